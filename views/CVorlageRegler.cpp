// The template view's value sliders: which value each kind edits and in which range, and what the value
// messages do to the vehicle.
#include "views/CVorlageRegler.h"

#include "views/CVorlagePainter.h"
#include "views/ISliderFactory.h"
#include "views/IVorlageReglerQuelle.h"
#include "views/ReglerArt.h"
#include "views/SliderValueEvent.h"
#include "views/VorlageZiel.h"

#include "ui/ProgramRun.h"

#include "model/document/CQOR1Doc.h"
#include "model/document/DokumentBearbeitung.h"
#include "model/vehicle/CFahrzeug.h"
#include "model/vehicle/CSattelzugmaschine.h"
#include "model/vehicle/FahrzeugArt.h"
#include "model/vehicle/FahrzeugGrenzen.h"
#include "model/vehicle/FigurBeschreibung.h"
#include "model/vehicle/tagZLINFO.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace {

// The records of one axle group: the front group up to the split, or the rest.
void Gruppe(const CFahrzeug& f, int nGruppe, int* pVon, int* pBis)
{
    const int trenn = f.GetAchsgruppenTrennung();
    if (nGruppe == 0) {
        *pVon = 0;
        *pBis = std::clamp(trenn, 0, CFahrzeug::MAX_ACHSEN);
    } else {
        *pVon = std::clamp(trenn, 0, CFahrzeug::MAX_ACHSEN);
        *pBis = std::min(f.GetRecordAnzahl(), CFahrzeug::MAX_ACHSEN);
    }
}

} // namespace

CVorlageRegler::CVorlageRegler(IVorlageReglerQuelle& quelle, QWidget* pOwner)
    : m_Quelle(quelle), m_pOwner(pOwner)
{
}

CVorlageRegler::~CVorlageRegler() = default;

void CVorlageRegler::SetEditZL(tagZLINFO* pZL, const QRect& rc)
{
    m_pEditZL = pZL;
    m_rcEditZL = rc;
}

void CVorlageRegler::VergissZL(const tagZLINFO* pZL)
{
    if (m_pSlider && (m_pEditZL == pZL)) {
        m_pSlider.reset();
        m_nSliderKind = 0;
    }
    if (m_pEditZL == pZL)
        m_pEditZL = nullptr;
}

std::optional<FigurAmFahrzeug> CVorlageRegler::LaengenFigur(int nTarget) const
{
    const CFahrzeug* f = m_Quelle.GetAktivFahrzeug();
    if (!f)
        return std::nullopt;
    switch (nTarget) {
    case VorlageZiel::kAchse1Abstand:
        return FigurAmFahrzeug{Figur::kAchse1Abstand, f, {}};
    case VorlageZiel::kLFLaenge:
        return FigurAmFahrzeug{Figur::kLadeflaecheLaenge, f, {}};
    case VorlageZiel::kKupplungsabstand:
        return FigurAmFahrzeug{Figur::kKupplungsAbstand, f, {}};
    case VorlageZiel::kSattelVersatz:
        // A tractor has no load area to measure from: its own axles bound the offset.
        if (f->GetArt() != FahrzeugArt::kSattelzugmaschine)
            return std::nullopt;
        return FigurAmFahrzeug{Figur::kSattelVersatz, f, {}};
    default:
        // The distance behind one of the first six axles.
        if (nTarget < VorlageZiel::Achse(0) || nTarget > VorlageZiel::Achse(5))
            return std::nullopt;
        return FigurAmFahrzeug{Figur::kAchsAbstand, f,
                               FigurStelle{.nRecord = nTarget - VorlageZiel::kAchse1 + 1}};
    }
}

bool CVorlageRegler::GetLaengenRange(int nTarget, double* pMin, double* pMax) const
{
    const std::optional<FigurAmFahrzeug> figur = LaengenFigur(nTarget);
    if (!figur || !pMin || !pMax)
        return false;
    const WertBereich b = BeschreibeFigur(figur->eFigur, figur->pFahrzeug, figur->stelle).bereich;
    *pMin = b.dMin;
    *pMax = b.dMax;
    return true;
}

std::optional<FigurAmFahrzeug> CVorlageRegler::FigurDerArt(int nKind) const
{
    CQOR1Doc* pDoc = m_Quelle.GetReglerDokument();
    const CFahrzeug* f = m_Quelle.GetAktivFahrzeug();
    if (!pDoc || !f)
        return std::nullopt;
    const int rec = std::clamp(m_nEditTarget - VorlageZiel::kAchse1, 0, CFahrzeug::MAX_ACHSEN - 1);
    const tagZLINFO* pZL = m_pEditZL ? m_pEditZL : m_Quelle.GetSelZL();
    switch (nKind) {
    case ReglerArt::kAchslast: {
        // A group's value stands at each of its records; the range is that of the group's first.
        int von = rec, bis = rec;
        if (m_nLastMode >= 2)
            Gruppe(*f, m_nGruppe, &von, &bis);
        const Figur e = m_nLastMode % 2 == 0 ? Figur::kAchsLeerlast : Figur::kAchsZulLast;
        return FigurAmFahrzeug{e, f, FigurStelle{.nRecord = von}};
    }
    case ReglerArt::kMindestanteil:
        return FigurAmFahrzeug{Figur::kMindestanteil, f,
                               FigurStelle{m_bAnteil1 ? Rand::kVorn : Rand::kHinten}};
    case ReglerArt::kAchsabstand:
        return FigurAmFahrzeug{Figur::kAchsAbstand, f, FigurStelle{.nRecord = rec}};
    case ReglerArt::kAchsabstandDahinter:
        return LaengenFigur(m_nEditTarget);
    case ReglerArt::kKupplungsabstand:
        return LaengenFigur(VorlageZiel::kKupplungsabstand);
    case ReglerArt::kAchse1Abstand:
        return LaengenFigur(VorlageZiel::kAchse1Abstand);
    case ReglerArt::kLFLaenge:
        return LaengenFigur(VorlageZiel::kLFLaenge);
    case ReglerArt::kZulGesamtgewicht:
        return FigurAmFahrzeug{Figur::kZulGesamtgewicht, f, {}};
    case ReglerArt::kZLPosition:
        if (!pZL)
            return std::nullopt;
        return FigurAmFahrzeug{Figur::kZLPosition, f, FigurStelle{.pZL = pZL}};
    case ReglerArt::kSattelVersatz:
        return LaengenFigur(VorlageZiel::kSattelVersatz);
    case ReglerArt::kZLMasse:
        if (!pZL)
            return std::nullopt;
        return FigurAmFahrzeug{Figur::kZLMasse, f, FigurStelle{.pZL = pZL}};
    case ReglerArt::kSattellast:
        if (f->GetFahrzeugTyp() != FahrzeugArt::kSattelzugmaschine)
            return std::nullopt;
        return FigurAmFahrzeug{Figur::kSattellast, f, {}};
    case ReglerArt::kZuggesamtgewicht:
        // A figure of the combination's front vehicle.
        if (const CFahrzeug* vorn = pDoc->GetFirstFahrzeug())
            return FigurAmFahrzeug{Figur::kZuggesamtgewicht, vorn, {}};
        return std::nullopt;
    default:
        // The reserved kinds stand for values the vehicle does not hold.
        return std::nullopt;
    }
}

double CVorlageRegler::WertInReglerEinheit(Figur eFigur, double dWert)
{
    // The slider takes masses in tonnes; a fitted item's mass is described in kilograms.
    return eFigur == Figur::kZLMasse ? dWert / 1000.0 : dWert;
}

bool CVorlageRegler::OpenSlider(const QPoint& anchor, int nKind, bool bCompact)
{
    if (m_pSlider)
        return false;
    CQOR1Doc* pDoc = m_Quelle.GetReglerDokument();
    CFahrzeug* f = m_Quelle.GetAktivFahrzeug();
    if (!pDoc || !f)
        return false;
    m_nEditTarget = m_Quelle.GetTarget();
    if (nKind == ReglerArt::kZLPosition || nKind == ReglerArt::kZLMasse) {
        if (!m_Quelle.GetSelZL())
            return false;
        m_pEditZL = m_Quelle.GetSelZL();
        m_rcEditZL = m_Quelle.GetSelZLRect();
    }
    // Each slider takes its range from the description of the figure it edits.
    const std::optional<FigurAmFahrzeug> figur = FigurDerArt(nKind);
    if (!figur)
        return false;
    const WertBereich b = BeschreibeFigur(figur->eFigur, figur->pFahrzeug, figur->stelle).bereich;
    double lo = WertInReglerEinheit(figur->eFigur, b.dMin), hi = WertInReglerEinheit(figur->eFigur, b.dMax);
    double v = 0.0;
    const int rec = std::clamp(m_nEditTarget - VorlageZiel::kAchse1, 0, CFahrzeug::MAX_ACHSEN - 1);
    switch (nKind) {
    case ReglerArt::kAchslast:
        if (m_nLastMode < 2) {
            v = m_nLastMode == 0 ? f->m_Achsen[rec].dLeerlast : f->m_Achsen[rec].dZulLast;
        } else {
            // One value for the whole group: within every record's range, and the group's value (the
            // largest empty load, the smallest permissible load) within reach.
            int von = 0, bis = 0;
            Gruppe(*f, m_nGruppe, &von, &bis);
            v = m_nLastMode == 2 ? 0.0 : FahrzeugGrenzen::kAchslastT.dMax;
            for (int i = von; i < bis; ++i) {
                const WertBereich r = BeschreibeFigur(figur->eFigur, f, FigurStelle{.nRecord = i}).bereich;
                lo = std::max(lo, r.dMin), hi = std::min(hi, r.dMax);
                v = m_nLastMode == 2 ? std::max(v, f->m_Achsen[i].dLeerlast)
                                     : std::min(v, f->m_Achsen[i].dZulLast);
            }
        }
        break;
    case ReglerArt::kMindestanteil:
        v = m_bAnteil1 ? f->m_nMinAnteilVorn : f->m_nMinAnteilHinten;
        break;
    case ReglerArt::kAchsabstand:
        v = f->m_Achsen[rec].dAbstand;
        break;
    case ReglerArt::kAchsabstandDahinter:
        v = f->m_Achsen[std::min(rec + 1, CFahrzeug::MAX_ACHSEN - 1)].dAbstand;
        break;
    case ReglerArt::kKupplungsabstand:
        v = f->IsArt5() ? -f->m_dKupplungsabstand : f->m_dKupplungsabstand;
        break;
    case ReglerArt::kAchse1Abstand:
        v = f->GetAchse1Abstand();
        break;
    case ReglerArt::kLFLaenge:
        v = f->GetLFLaenge() + (f->GetArt() == FahrzeugArt::kSattelzugmaschine ? f->GetAchse1Abstand() : 0.0);
        break;
    case ReglerArt::kZulGesamtgewicht:
        v = f->m_dZulGesamtgewicht;
        break;
    case ReglerArt::kZLPosition:
        v = f->GetZLPosition(*m_pEditZL);
        break;
    case ReglerArt::kSattelVersatz:
        v = f->m_dSattelVersatz;
        break;
    case ReglerArt::kZLMasse:
        v = m_pEditZL->m_dMasse;
        break;
    case ReglerArt::kSattellast:
        v = f->m_dKupplungslast1;
        break;
    case ReglerArt::kZuggesamtgewicht:
        v = figur->pFahrzeug->GetAchse9Leerlast();
        break;
    default:
        return false;
    }
    // The figure as the vehicle holds it stays within reach: the slider's first step moves it by a step,
    // not to the range's end.
    const WertBereich reichweite = WertBereich{lo, hi}.ReichtBis(v);
    m_pSlider = ISliderFactory::Of(&m_Quelle.GetReglerProgramRun())
                    .Create(nKind, v, reichweite.dMin, std::max(reichweite.dMin, reichweite.dMax), anchor,
                            m_pOwner, bCompact);
    m_nSliderKind = m_pSlider ? nKind : 0;
    // A field typed into: Return applies the value and closes it, as on the loading plan.
    if (m_pSlider)
        m_pSlider->SetCloseOnReturn(true);
    return m_pSlider != nullptr;
}

void CVorlageRegler::CommitChange(DokumentBearbeitung& bearbeitung, CFahrzeug& f)
{
    // The edit's close (a slider's value) or the drag's step works the vehicle out again and tells the
    // views; the slider's own picture follows at once.
    bearbeitung.Geaendert(f, Nachrechnung::kFahrzeug);
    m_Quelle.ReglerNeuzeichnen();
}

void CVorlageRegler::SetLFLaenge(DokumentBearbeitung& bearbeitung, double dWert)
{
    CFahrzeug* f = m_Quelle.GetAktivFahrzeug();
    if (!f)
        return;
    if (f->GetArt() == FahrzeugArt::kSattelzugmaschine)
        dWert -= f->GetAchse1Abstand();
    f->SetLFLaenge(dWert);
    CommitChange(bearbeitung, *f);
}

void CVorlageRegler::SetKupplungsversatz(DokumentBearbeitung& bearbeitung, double dWert)
{
    auto* s = dynamic_cast<CSattelzugmaschine*>(m_Quelle.GetAktivFahrzeug());
    if (!s)
        return;
    s->SetSattelVersatz(dWert);
    CommitChange(bearbeitung, *s);
}

void CVorlageRegler::SetAchse1Abstand(DokumentBearbeitung& bearbeitung, double dWert)
{
    CFahrzeug* f = m_Quelle.GetAktivFahrzeug();
    if (!f)
        return;
    // Axle 2 keeps its place, whichever way the vehicle counts its first axle's distance (a trailer's and
    // a semi-trailer's backwards from the load area's front, the others' forwards).
    const double dAchse2 = f->GetAchsPosition(1);
    f->SetAchsAbstand(0, dWert);
    f->SetAchsAbstand(1, dAchse2 - f->GetAchsPosition(0));
    CommitChange(bearbeitung, *f);
}

void CVorlageRegler::SetKupplung(DokumentBearbeitung& bearbeitung, double dWert)
{
    CFahrzeug* f = m_Quelle.GetAktivFahrzeug();
    if (!f)
        return;
    f->SetKupplungsabstand(f->IsArt5() ? -dWert : dWert);
    CommitChange(bearbeitung, *f);
}

void CVorlageRegler::SetZLPosition(DokumentBearbeitung& bearbeitung, double dWert)
{
    CFahrzeug* f = m_Quelle.GetAktivFahrzeug();
    tagZLINFO* p = m_pEditZL ? m_pEditZL : m_Quelle.GetSelZL();
    if (!f || !p || !f->HasZL(p))
        return;
    // The item's places as its description gives them; a drag or a typed figure beyond them stops at
    // their end, and the slider opened here takes the same.
    const WertBereich bereich = BeschreibeFigur(Figur::kZLPosition, f, FigurStelle{.pZL = p}).bereich;
    dWert = std::clamp(dWert, bereich.dMin, std::max(bereich.dMin, bereich.dMax));
    // The place the item shows already keeps its stored figures as they are (one measured from the end
    // would not come back to the last digit).
    if (dWert != f->GetZLPosition(*p)) {
        double x = dWert;
        if (p->m_nVomEnde) {
            x = f->GetLFLaenge() - dWert;
            if (f->GetArt() == FahrzeugArt::kSattelzugmaschine)
                x += f->GetAchse1Abstand();
        }
        p->m_dPosX = x;
        if (p->m_nTyp == 1)
            p->m_dAbstand = x;
        else if (p->m_nTyp == 5)
            p->m_dAbstand = -x;
    }
    bearbeitung.Geaendert(*f, Nachrechnung::kFahrzeug);
    if (!m_pSlider) {
        m_pEditZL = p;
        m_rcEditZL = m_Quelle.GetSelZLRect();
        m_pSlider =
            ISliderFactory::Of(&m_Quelle.GetReglerProgramRun())
                .Create(ReglerArt::kZLPosition, dWert, bereich.dMin, bereich.dMax,
                        QPoint(m_Quelle.GetSelZLRect().center().x(), m_Quelle.GetSelZLRect().bottom() + 1),
                        m_pOwner, true);
        m_nSliderKind = m_pSlider ? ReglerArt::kZLPosition : 0;
        if (m_pSlider)
            m_pSlider->SetCloseOnReturn(true);
    } else {
        m_pSlider->SetValue(dWert);
    }
    m_Quelle.ReglerNeuzeichnen();
    m_Quelle.DrawPositionMarker(p);
}

bool CVorlageRegler::OeffneAmLabel(const QPoint& pt, int nZiel)
{
    const auto label = [this](int nHot) { return m_Quelle.GetReglerLabel(nHot); };
    const auto unten = [](const QRect& rc) { return QPoint(rc.left() + rc.width() / 2, rc.bottom() + 1); };
    const auto oeffne = [this, &label, &unten](int nFigur, int nArt, int nHot) {
        m_Quelle.OeffneRegler(nFigur, nArt, unten(label(nHot)));
        return true;
    };
    const CFahrzeug* f = m_Quelle.GetAktivFahrzeug();
    const int n = f ? std::min(f->GetRecordAnzahl(), 10) : 0;
    using P = SVorlageErgebnis;
    for (int i = 0; i + 1 < n; ++i)
        if (label(P::kHotAbstand + i).contains(pt))
            return oeffne(VorlageZiel::Achse(i), ReglerArt::kAchsabstandDahinter, P::kHotAbstand + i);
    for (int nModus : {0, 1})
        for (int i = 0; i < n; ++i) {
            const int nHot = (nModus == 0 ? P::kHotLeerlast : P::kHotZulLast) + i;
            if (label(nHot).contains(pt)) {
                m_nLastMode = nModus;
                return oeffne(VorlageZiel::Achse(i), ReglerArt::kAchslast, nHot);
            }
        }
    for (const bool bAnteil1 : {true, false})
        if (label(bAnteil1 ? 41 : 42).contains(pt) &&
            (bAnteil1 || !f || f->GetArt() != FahrzeugArt::kStarrdeichsel)) {
            m_bAnteil1 = bAnteil1;
            return oeffne(nZiel, ReglerArt::kMindestanteil, bAnteil1 ? 41 : 42);
        }
    // A label that lets the click go on (bWeiter) opens its slider and answers false.
    for (const SWertLabel& w : kWertLabels)
        if (label(w.nLabel).contains(pt)) {
            const QRect rc = label(w.nLabel);
            m_Quelle.OeffneRegler(w.nZiel, w.nArt, w.bRechts ? rc.bottomRight() + QPoint(-20, 1) : unten(rc));
            if (!w.bWeiter)
                return true;
        }
    return false;
}

bool CVorlageRegler::Nachricht(int nMsg, double dWert)
{
    CQOR1Doc* pDoc = m_Quelle.GetReglerDokument();
    CFahrzeug* f = m_Quelle.GetAktivFahrzeug();
    if (nMsg == SliderValueEvent::kClosed) {
        m_pSlider.reset();
        m_nSliderKind = 0;
        m_nEditTarget = 0;
        m_pEditZL = nullptr;
        m_Quelle.DrawPositionMarker(nullptr);
        m_Quelle.ReglerNeuzeichnen();
        return true;
    }
    if (!pDoc || !f || !std::isfinite(dWert))
        return nMsg >= SliderValueEvent::kFirstValue && nMsg <= SliderValueEvent::kLastValue;
    // Each value is one edit, opened before it changes the vehicle: its close marks what changed in the
    // file, works the vehicle out again and tells every view.
    DokumentBearbeitung bearbeitung(*pDoc);
    const int rec = std::clamp(m_nEditTarget - VorlageZiel::kAchse1, 0, CFahrzeug::MAX_ACHSEN - 1);
    switch (nMsg) {
    case 0x8066:
        f->SetAchsLeerlast(rec, dWert);
        CommitChange(bearbeitung, *f);
        return true;
    case 0x8067:
        f->SetAchsZulLast(rec, dWert);
        CommitChange(bearbeitung, *f);
        // A permissible axle load changed: the regulations hint follows when the slider closes.
        m_Quelle.GetReglerProgramRun().SetSliderHinweisAnstehend(true);
        return true;
    case 0x806F:
    case 0x8070: {
        int von = 0, bis = 0;
        Gruppe(*f, m_nGruppe, &von, &bis);
        for (int i = von; i < bis; ++i)
            if (f->m_nAchsFlags[i] == 0) {
                if (nMsg == 0x806F)
                    f->SetAchsLeerlast(i, dWert);
                else
                    f->SetAchsZulLast(i, dWert);
            }
        CommitChange(bearbeitung, *f);
        return true;
    }
    case 0x806C:
    case 0x806D: {
        // Shares are whole percent, cut towards zero, as their description says.
        const double dAnteil =
            BeschreibeFigur(Figur::kMindestanteil, f, nMsg == 0x806C ? Rand::kVorn : Rand::kHinten)
                .Runde(dWert);
        const auto n = static_cast<unsigned>(std::clamp(static_cast<int>(dAnteil), 0, 100));
        if (nMsg == 0x806C)
            f->SetMinAnteilVorn(n);
        else
            f->SetMinAnteilHinten(n);
        CommitChange(bearbeitung, *f);
        return true;
    }
    case 0x8074:
        f->SetAchsAbstand(rec, dWert);
        CommitChange(bearbeitung, *f);
        return true;
    case 0x8075:
        f->SetAchsAbstand(std::clamp(m_nEditTarget - VorlageZiel::kAchse1 + 1, 0, CFahrzeug::MAX_ACHSEN - 1),
                          dWert);
        CommitChange(bearbeitung, *f);
        // So does an axle distance.
        m_Quelle.GetReglerProgramRun().SetSliderHinweisAnstehend(true);
        return true;
    case 0x8076:
        SetLFLaenge(bearbeitung, dWert);
        return true;
    case 0x8077:
        SetKupplung(bearbeitung, f->IsArt5() ? -dWert : dWert);
        return true;
    case 0x8078:
        f->SetZulGesamtgewicht(dWert);
        CommitChange(bearbeitung, *f);
        return true;
    case 0x8079:
        SetAchse1Abstand(bearbeitung, dWert);
        return true;
    case 0x807A:
        SetZLPosition(bearbeitung, dWert);
        return true;
    case 0x807F:
        SetKupplungsversatz(bearbeitung, dWert);
        return true;
    case 0x8082:
        if (m_pEditZL && f->HasZL(m_pEditZL)) {
            m_pEditZL->m_dMasse = dWert;
            CommitChange(bearbeitung, *f);
        }
        return true;
    case 0x8083:
        if (f->GetFahrzeugTyp() == FahrzeugArt::kSattelzugmaschine) {
            f->SetKupplungslast1(dWert);
            CommitChange(bearbeitung, *f);
        }
        return true;
    case 0x8084:
        if (CFahrzeug* vorn = pDoc->GetFirstFahrzeug(); vorn && !vorn->IsAnhaengerArt()) {
            vorn->SetAchse9Leerlast(dWert);
            CommitChange(bearbeitung, *vorn);
        }
        return true;
    default:
        // 0x8071, 0x8072 and 0x8081 stand for values the vehicle does not hold; nothing is taken, so
        // nothing looks saved that was not.
        return nMsg >= SliderValueEvent::kFirstValue && nMsg <= SliderValueEvent::kLastValue;
    }
}
