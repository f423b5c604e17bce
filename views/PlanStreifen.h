// The two button strips at the top left of the loading plan: 399 with the ramp toggle, 635 with the help
// button (Befehle), made on the plan's surface and moved with its scrolling.
#pragma once

#include <QPoint>

class CRibBtnContainer;
class QWidget;

class PlanStreifen
{
public:
    // Makes both strips on the plan's surface `pFlaeche`; their commands and the idle update's question for
    // the ramp button's check mark go to the view `pAnsicht`.
    void Mache(QWidget* pAnsicht, QWidget* pFlaeche);

    CRibBtnContainer* GetAnsicht() const { return m_pAnsicht; }
    CRibBtnContainer* GetHilfe() const { return m_pHilfe; }
    // The host's insets, which the strips' places leave out.
    void SetInsets(QPoint insets) { m_insets = insets; }
    // The strips side by side at the top left, 10 pixels apart, scrolled with the plan by `scroll`: they
    // keep to the band above the drawing and never float over it.
    void Platziere(QPoint scroll);

private:
    CRibBtnContainer* m_pAnsicht = nullptr; // owned by the surface
    CRibBtnContainer* m_pHilfe = nullptr;
    QPoint m_insets;
};
