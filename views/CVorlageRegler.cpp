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
#include "model/vehicle/ZLPositionsBereich.h"
#include "model/vehicle/tagZLINFO.h"

#include <algorithm>
#include <cmath>

namespace {

// How far ahead of the load area's front a fitted item's slider reaches, in metres.
constexpr double kZLPositionVorLF = -2.0;

bool HatKupplung(const CFahrzeug& f, const CQOR1Doc* pDoc)
{
    return f.GetArt() == FahrzeugArt::kZugmaschine &&
           (f.m_dKupplungslast1 > 0.0 || (pDoc && pDoc->GetAnhaenger() && pDoc->GetZugfahrzeug() == &f));
}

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

bool CVorlageRegler::GetLaengenRange(int nTarget, double* pMin, double* pMax) const
{
    CQOR1Doc* pDoc = m_Quelle.GetReglerDokument();
    CFahrzeug* f = m_Quelle.GetAktivFahrzeug();
    if (!f || !pMin || !pMax)
        return false;
    const int art = f->GetArt();
    const double L = f->GetLFLaenge();
    const double P = f->GetPosLetzteAchse();
    const bool bKupplung = HatKupplung(*f, pDoc);
    // A vehicle whose last axle stands behind its load-area end has no overhang to give.
    double o = std::max(0.0, L - P);
    if (bKupplung)
        o -= f->IsArt5() ? 0.35 : f->m_dKupplungsabstand;
    const double a1 = f->GetAchse1Abstand();
    const CFahrzeug* zug = pDoc ? pDoc->GetZugfahrzeug() : nullptr;
    const CFahrzeug* partner = f->GetPartner();
    switch (nTarget) {
    case VorlageZiel::kAchse1Abstand:
        if (art == FahrzeugArt::kZugmaschine) {
            *pMin = f->IsArt5() ? 1.2 : std::max(0.25, a1 - o + (bKupplung ? f->m_dKupplungsabstand : 0.0));
            *pMax = 5.0;
        } else if (art == FahrzeugArt::kStarrdeichsel) {
            *pMin = std::max(0.5, a1 - o);
            if (partner)
                *pMin = partner->IsArt5() ? 0.5 : partner->m_dKupplungsabstand + 0.5;
            *pMax = f->m_Achsen[1].dAbstand;
        } else {
            *pMin = 0.5;
            *pMax = a1 + o;
        }
        break;
    case VorlageZiel::kLFLaenge:
        *pMin = P + (bKupplung ? std::max(0.0, f->IsArt5() ? 0.35 : f->m_dKupplungsabstand) : 0.0);
        // No shorter load area than the reader takes, however near the front the last axle stands.
        if (art != FahrzeugArt::kSattelzugmaschine)
            *pMin = std::max(*pMin, FahrzeugGrenzen::kLadeflaecheLaengeM.dMin);
        // The slider of a semi-trailer tractor shows the length with its first axle's distance.
        *pMax = FahrzeugGrenzen::kLadeflaecheLaengeM.dMax +
                (art == FahrzeugArt::kSattelzugmaschine ? f->GetAchse1Abstand() : 0.0);
        break;
    case VorlageZiel::kKupplungsabstand: {
        *pMin = 0.0;
        const CFahrzeug* anh = pDoc ? pDoc->GetAnhaenger() : nullptr;
        if (f->IsArt5())
            *pMax = 0.5;
        else if (anh && zug == f)
            *pMax = anh->GetAchse1Abstand() - 0.5;
        else
            *pMax = o;
        break;
    }
    case VorlageZiel::kSattelVersatz: {
        // A tractor has no load area to measure from: its own axles bound the offset.
        if (f->GetArt() != FahrzeugArt::kSattelzugmaschine)
            return false;
        const WertBereich b = BeschreibeFigur(Figur::kSattelVersatz, f).bereich;
        *pMin = b.dMin;
        *pMax = b.dMax;
        break;
    }
    default:
        if (nTarget < VorlageZiel::Achse(0) || nTarget > VorlageZiel::Achse(5))
            return false;
        *pMin = art == FahrzeugArt::kStarrdeichsel && partner && partner->IsArt5() ? 0.7 : 1.0;
        *pMax = f->m_Achsen[std::clamp(nTarget - VorlageZiel::kAchse1 + 1, 0, CFahrzeug::MAX_ACHSEN - 1)]
                    .dAbstand +
                o;
        break;
    }
    // A vehicle already outside its range keeps its value within reach.
    *pMax = std::max(*pMax, *pMin);
    return true;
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
    double v = 0.0, lo = 0.0, hi = 0.0;
    const int rec = std::clamp(m_nEditTarget - VorlageZiel::kAchse1, 0, CFahrzeug::MAX_ACHSEN - 1);
    switch (nKind) {
    case ReglerArt::kAchslast: {
        const SAchse& a = f->m_Achsen[rec];
        if (m_nLastMode == 0) {
            v = a.dLeerlast, lo = 0.01, hi = a.dZulLast;
        } else if (m_nLastMode == 1) {
            v = a.dZulLast, lo = a.dLeerlast, hi = FahrzeugGrenzen::kAchslastT.dMax;
        } else {
            int von = 0, bis = 0;
            Gruppe(*f, m_nGruppe, &von, &bis);
            double maxLeer = 0.0, minZul = FahrzeugGrenzen::kAchslastT.dMax;
            for (int i = von; i < bis; ++i) {
                maxLeer = std::max(maxLeer, f->m_Achsen[i].dLeerlast);
                minZul = std::min(minZul, f->m_Achsen[i].dZulLast);
            }
            if (m_nLastMode == 2)
                v = maxLeer, lo = 0.01, hi = std::max(v, minZul);
            else
                v = minZul, lo = std::min(v, maxLeer), hi = FahrzeugGrenzen::kAchslastT.dMax;
        }
        break;
    }
    case ReglerArt::kMindestanteil: {
        const WertBereich b = BeschreibeFigur(Figur::kMindestanteil, f).bereich;
        v = m_bAnteil1 ? f->m_nMinAnteilVorn : f->m_nMinAnteilHinten, lo = b.dMin, hi = b.dMax;
        break;
    }
    case ReglerArt::kAchsabstand: {
        const CFahrzeug* partner = f->GetPartner();
        v = f->m_Achsen[rec].dAbstand;
        lo = f->GetArt() == FahrzeugArt::kStarrdeichsel && partner && partner->IsArt5() ? 0.7 : 1.0;
        hi = 9.99;
        break;
    }
    case ReglerArt::kAchsabstandDahinter:
        v = f->m_Achsen[std::clamp(m_nEditTarget - VorlageZiel::kAchse1 + 1, 0, CFahrzeug::MAX_ACHSEN - 1)]
                .dAbstand;
        GetLaengenRange(m_nEditTarget, &lo, &hi);
        break;
    case ReglerArt::kKupplungsabstand:
        v = f->IsArt5() ? -f->m_dKupplungsabstand : f->m_dKupplungsabstand;
        GetLaengenRange(VorlageZiel::kKupplungsabstand, &lo, &hi);
        break;
    case ReglerArt::kAchse1Abstand:
        v = f->GetAchse1Abstand();
        GetLaengenRange(VorlageZiel::kAchse1Abstand, &lo, &hi);
        break;
    case ReglerArt::kLFLaenge: {
        const double a1 = f->GetArt() == FahrzeugArt::kSattelzugmaschine ? f->GetAchse1Abstand() : 0.0;
        v = f->GetLFLaenge() + a1;
        GetLaengenRange(VorlageZiel::kLFLaenge, &lo, &hi);
        break;
    }
    case ReglerArt::kZulGesamtgewicht:
        v = f->m_dZulGesamtgewicht, lo = f->CalcLeergewicht(), hi = FahrzeugGrenzen::kGesamtgewichtT.dMax;
        break;
    case ReglerArt::kZLPosition:
        if (!m_Quelle.GetSelZL())
            return false;
        m_pEditZL = m_Quelle.GetSelZL();
        m_rcEditZL = m_Quelle.GetSelZLRect();
        {
            // An item placed by its distance goes no farther than the distance's bound.
            const WertBereich b = GetZLPositionsBereich(*f, *m_pEditZL, {0.0, f->GetLFLaenge()});
            v = f->GetZLPosition(*m_pEditZL), lo = b.dMin, hi = b.dMax;
            break;
        }
    case ReglerArt::kSattelVersatz:
        if (auto* s = dynamic_cast<CSattelzugmaschine*>(f))
            v = s->m_dSattelVersatz;
        GetLaengenRange(VorlageZiel::kSattelVersatz, &lo, &hi);
        break;
    case ReglerArt::kZLMasse:
        if (!m_Quelle.GetSelZL())
            return false;
        m_pEditZL = m_Quelle.GetSelZL();
        m_rcEditZL = m_Quelle.GetSelZLRect();
        v = m_pEditZL->m_dMasse, lo = 0.01, hi = FahrzeugGrenzen::kZLMasseKg.dMax / 1000.0;
        break;
    case ReglerArt::kSattellast:
        if (f->GetFahrzeugTyp() != FahrzeugArt::kSattelzugmaschine)
            return false;
        v = f->m_dKupplungslast1, lo = BeschreibeFigur(Figur::kSattellast, f).bereich.dMin,
        hi = BeschreibeFigur(Figur::kSattellast, f).bereich.dMax;
        break;
    case ReglerArt::kZuggesamtgewicht: {
        const CFahrzeug* vorn = pDoc->GetFirstFahrzeug();
        if (!vorn)
            return false;
        v = vorn->GetAchse9Leerlast(), lo = BeschreibeFigur(Figur::kZuggesamtgewicht, vorn).bereich.dMin,
        hi = BeschreibeFigur(Figur::kZuggesamtgewicht, vorn).bereich.dMax;
        break;
    }
    default:
        // The reserved kinds stand for values the vehicle does not hold: no slider rather than one
        // whose entries would be dropped.
        return false;
    }
    m_pSlider = ISliderFactory::Of(&m_Quelle.GetReglerProgramRun())
                    .Create(nKind, v, lo, std::max(lo, hi), anchor, m_pOwner, bCompact);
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
    // Axle 2 keeps its place.
    const double alt = f->m_Achsen[0].dAbstand;
    f->SetAchsAbstand(0, dWert);
    f->SetAchsAbstand(1, f->m_Achsen[1].dAbstand + dWert - alt);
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
    // The slider opened here takes the places from 2 m ahead of the load area to its end; for an item
    // placed by its distance, only those the distance's bound allows, and a drag or a typed figure
    // beyond them stops at their end.
    const WertBereich bereich = GetZLPositionsBereich(*f, *p, {kZLPositionVorLF, f->GetLFLaenge()});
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
        const double dAnteil = BeschreibeFigur(Figur::kMindestanteil, f).Runde(dWert);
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
