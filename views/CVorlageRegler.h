// The template view's value sliders: which value of the vehicle each kind edits and in which range, and
// what the sliders' value messages do to the vehicle.
#pragma once

#include "views/IValueSlider.h"
#include "views/ReglerArt.h"
#include "views/VorlageZiel.h"

#include "model/vehicle/FigurBeschreibung.h"

#include <QPoint>
#include <QRect>

#include <memory>
#include <optional>

class CFahrzeug;
class DokumentBearbeitung;
class IVorlageReglerQuelle;
class QWidget;
class tagZLINFO;

class CVorlageRegler
{
public:
    // The template's labels of one figure each and the slider a click on one opens: the label, the target
    // and the kind, whether the slider hangs left of the label's bottom right corner (else below its
    // centre), and whether the click goes on to the view's further steps.
    struct SWertLabel
    {
        int nLabel;
        int nZiel;
        int nArt;
        bool bRechts;
        bool bWeiter;
    };
    static constexpr SWertLabel kWertLabels[] = {
        {45, VorlageZiel::kAchse1Abstand, ReglerArt::kAchse1Abstand, false, false},
        {46, VorlageZiel::kLFLaenge, ReglerArt::kLFLaenge, false, false},
        {48, VorlageZiel::kSattelVersatz, ReglerArt::kSattelVersatz, false, false},
        {55, VorlageZiel::kSattellast, ReglerArt::kSattellast, true, false},
        {49, VorlageZiel::kZulGesamtgewicht, ReglerArt::kZulGesamtgewicht, true, true},
        {50, VorlageZiel::kZuggesamtgewicht, ReglerArt::kZuggesamtgewicht, true, true},
    };

    // The sliders are made for pOwner, which gets their value messages and hands them to Nachricht.
    CVorlageRegler(IVorlageReglerQuelle& quelle, QWidget* pOwner);
    ~CVorlageRegler();

    // The range a length of the target (VorlageZiel: the first axle's distance, the load area's length,
    // the distance behind the first six axles, the coupling's distance, the fifth wheel's position) may
    // take; false for other targets.
    bool GetLaengenRange(int nTarget, double* pMin, double* pMax) const;
    // The figure a slider of kind nKind edits for the view's target and the item worked on, whose
    // description gives the slider its range; none for a kind that edits no figure of the vehicle.
    std::optional<FigurAmFahrzeug> FigurDerArt(int nKind) const;
    // A figure in its description's unit as the slider takes it (a fitted item's mass in tonnes).
    static double WertInReglerEinheit(Figur eFigur, double dWert);
    // Opens the value slider of a kind (ReglerArt) at a client point for the view's target; false when one
    // is open or the kind needs a selected item that is missing.
    bool OpenSlider(const QPoint& anchor, int nKind, bool bCompact);
    IValueSlider* GetSlider() const { return m_pSlider.get(); }
    int GetSliderKind() const { return m_nSliderKind; }
    // A value message of the open slider (SliderValueEvent); true when it was the sliders'.
    bool Nachricht(int nMsg, double dWert);
    // A click at `pt` on a value's label opens its slider (`nZiel`: the figure the view works on, for the
    // shares); true when the click ends there, false on no label or one that lets the click go on.
    bool OeffneAmLabel(const QPoint& pt, int nZiel);

    // Which axle value a kind-1 slider edits (0 empty, 1 permissible load, 2/3 the same of the axle
    // group), and which minimum share a kind-2 slider edits (true: the front's).
    int GetLastMode() const { return m_nLastMode; }
    void SetLastMode(int nMode) { m_nLastMode = nMode; }
    bool IsAnteil1() const { return m_bAnteil1; }
    void SetAnteil1(bool bAnteil1) { m_bAnteil1 = bAnteil1; }

    // The additional item being edited and the rectangle it was selected in (kept after the edit).
    tagZLINFO* GetEditZL() const { return m_pEditZL; }
    QRect GetEditZLRect() const { return m_rcEditZL; }
    void SetEditZL(tagZLINFO* pZL, const QRect& rc);
    // The item goes: its slider closes and it is no longer edited.
    void VergissZL(const tagZLINFO* pZL);

    // The values the drags and the sliders set, each reported to the edit the caller opened before it (a
    // slider's value, a drag's steps), whose close works it out, marks it and tells the views.
    void SetLFLaenge(DokumentBearbeitung& bearbeitung, double dWert);
    void SetKupplungsversatz(DokumentBearbeitung& bearbeitung, double dWert);
    void SetAchse1Abstand(DokumentBearbeitung& bearbeitung, double dWert);
    void SetKupplung(DokumentBearbeitung& bearbeitung, double dWert);
    // The item's position on the load area; opens the position slider when none is open.
    void SetZLPosition(DokumentBearbeitung& bearbeitung, double dWert);

private:
    // The length figure of a target (VorlageZiel), as GetLaengenRange describes it.
    std::optional<FigurAmFahrzeug> LaengenFigur(int nTarget) const;
    // Reports the change of `f` to the edit and repaints the slider's picture.
    void CommitChange(DokumentBearbeitung& bearbeitung, CFahrzeug& f);

    IVorlageReglerQuelle& m_Quelle;
    QWidget* m_pOwner = nullptr;
    std::unique_ptr<IValueSlider> m_pSlider;
    int m_nSliderKind = 0;
    int m_nEditTarget = 0;
    int m_nLastMode = 0;
    bool m_bAnteil1 = true;
    int m_nGruppe = 0;
    tagZLINFO* m_pEditZL = nullptr;
    QRect m_rcEditZL;
};
