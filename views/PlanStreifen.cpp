// The loading plan's two button strips: made, and placed at the plan's top left.
#include "views/PlanStreifen.h"

#include "views/Befehle.h"

#include "ui/CRibBtnContainer.h"

void PlanStreifen::Mache(QWidget* pAnsicht, QWidget* pFlaeche)
{
    // The two strips above the plan; their commands reach the view through its command handling.
    m_pAnsicht = new CRibBtnContainer(true, true, true);
    if (m_pAnsicht->Create(399, pFlaeche, 0, 0, 0)) {
        m_pAnsicht->AddButton(Befehle::kCmdRampe, pAnsicht);
        m_pAnsicht->SetButtonCheckMode(Befehle::kCmdRampe, 1);
    }
    // The idle update asks the view (not the surface the strip lives on) for the ramp button's check mark.
    m_pAnsicht->SetNotifyWindow(pAnsicht);
    m_pHilfe = new CRibBtnContainer(true, true, true);
    if (m_pHilfe->Create(635, pFlaeche, 0, 0, 0))
        m_pHilfe->AddButton(Befehle::kCmdAnsichtHilfe, pAnsicht);
}

void PlanStreifen::Platziere(QPoint scroll)
{
    int x = 15 - m_insets.x() - scroll.x();
    for (CRibBtnContainer* strip : {m_pAnsicht, m_pHilfe})
        if (strip && strip->HasWindow()) {
            strip->SetWindowPosAndShape(x, 10 - m_insets.y() - scroll.y());
            x += strip->width() + 10;
        }
}
