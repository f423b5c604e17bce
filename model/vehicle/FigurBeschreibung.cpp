// The descriptions of the figures a planner edits: names, units, ranges, steps and roundings.
#include "model/vehicle/FigurBeschreibung.h"

#include "model/plan/FsmGrenzen.h"
#include "model/plan/PlanEingabe.h"
#include "model/plan/PlanGrid.h"
#include "model/plan/tagLGINFO.h"
#include "model/vehicle/CSattelzugmaschine.h"
#include "model/vehicle/FahrzeugArt.h"
#include "model/vehicle/FahrzeugGrenzen.h"
#include "model/vehicle/ZLPositionsBereich.h"
#include "model/vehicle/tagZLINFO.h"

#include <algorithm>
#include <cmath>

namespace {

// A rigid truck's rear coupling counts where it has a support load or tows the document's trailer.
bool HatHeckkupplung(const CFahrzeug& f)
{
    return f.GetArt() == FahrzeugArt::kZugmaschine && (f.m_dKupplungslast1 > 0.0 || f.GetDokAnhaenger());
}

// The room behind the last axle the axles and the coupling may still take: the overhang to the load
// area's end, less the rear coupling's distance (a sub-type's 0.35 m). A vehicle whose last axle stands
// behind its load-area end has none to give.
double Ueberhang(const CFahrzeug& f)
{
    double o = std::max(0.0, f.GetLFLaenge() - f.GetPosLetzteAchse());
    if (HatHeckkupplung(f))
        o -= f.IsArt5() ? 0.35 : f.m_dKupplungsabstand;
    return o;
}

// The least distance of an axle from the one before; a rigid-drawbar trailer behind a sub-type truck's
// coupling keeps its axles closer.
double KleinsterAchsAbstand(const CFahrzeug& f)
{
    const CFahrzeug* partner = f.GetPartner();
    return f.GetArt() == FahrzeugArt::kStarrdeichsel && partner && partner->IsArt5() ? 0.7 : 1.0;
}

// The farthest a first axle counted forwards stands ahead of the load area's front, m.
constexpr double kAchse1VornMax = 5.0;

WertBereich Achse1Bereich(const CFahrzeug& f)
{
    const double a1 = f.GetAchse1Abstand(), o = Ueberhang(f);
    const CFahrzeug* partner = f.GetPartner();
    switch (f.GetArt()) {
    case FahrzeugArt::kZugmaschine:
        return {f.IsArt5() ? 1.2
                           : std::max(0.25, a1 - o + (HatHeckkupplung(f) ? f.m_dKupplungsabstand : 0.0)),
                kAchse1VornMax};
    case FahrzeugArt::kStarrdeichsel: {
        double dMin = std::max(0.5, a1 - o);
        if (partner)
            dMin = partner->IsArt5() ? 0.5 : partner->m_dKupplungsabstand + 0.5;
        return {dMin, f.m_Achsen[1].dAbstand};
    }
    case FahrzeugArt::kAnhaenger:
    case FahrzeugArt::kAuflieger:
        // Counted backwards from the load area's front: axle 1 moves towards axle 2, which keeps its place,
        // no nearer than an axle distance may be.
        return {0.5, std::max(0.5, std::min(a1 + o, a1 + f.m_Achsen[1].dAbstand - KleinsterAchsAbstand(f)))};
    case FahrzeugArt::kSattelzugmaschine:
        // Counted forwards, as a truck's: axle 1 stands ahead of the point the tractor's lengths count
        // from. A tractor has no load area whose room behind the last axle would bound it; growing, axle 1
        // moves away from axle 2 as far as a truck's may, and shrinking, no nearer to it than an axle
        // distance may be.
        return {std::max(0.5, a1 - f.m_Achsen[1].dAbstand + KleinsterAchsAbstand(f)), kAchse1VornMax};
    default:
        return {0.5, a1 + o};
    }
}

WertBereich LaengenBereich(const CFahrzeug& f)
{
    using G = FahrzeugGrenzen;
    const bool bSattel = f.GetArt() == FahrzeugArt::kSattelzugmaschine;
    double dMin = f.GetPosLetzteAchse();
    if (HatHeckkupplung(f))
        dMin += std::max(0.0, f.IsArt5() ? 0.35 : f.m_dKupplungsabstand);
    // No shorter load area than the reader takes, however near the front the last axle stands; a
    // tractor's length is shown with its first axle's distance.
    if (!bSattel)
        dMin = std::max(dMin, G::kLadeflaecheLaengeM.dMin);
    return {dMin, G::kLadeflaecheLaengeM.dMax + (bSattel ? f.GetAchse1Abstand() : 0.0)};
}

// The rear coupling from the load area's end forwards to above the last axle; a trailer's first axle (or
// its drawbar's end) keeps half a metre from the load area's end. A sub-type truck's coupling stands
// behind the load area, up to half a metre.
WertBereich KupplungsBereich(const CFahrzeug& f)
{
    if (f.IsArt5())
        return {0.0, 0.5};
    double dMax = std::max(0.0, f.GetLFLaenge() - f.GetPosLetzteAchse());
    if (const CFahrzeug* anh = f.GetDokAnhaenger())
        dMax = std::min(dMax, anh->GetAchse1Abstand() - 0.5);
    return {0.0, dMax};
}

// How near a sub-type truck's second axle stands to either end of its load area, m.
constexpr double kUntertypAchse2Rand = 0.35;

// Record nRecord's distance from the record before: from the least distance to as far as the room
// behind the last axle lets it grow; record 0 is the first axle's.
WertBereich AchsAbstandBereich(const CFahrzeug& f, int nRecord)
{
    if (nRecord <= 0)
        return Achse1Bereich(f);
    const int i = std::min(nRecord, CFahrzeug::MAX_ACHSEN - 1);
    double dMin = KleinsterAchsAbstand(f);
    // A rigid-drawbar trailer's first axle stands no farther ahead than its load area's front, where
    // the drawbar's coupling (record 0) is as far ahead of it as the coupling's own range lets it be.
    if (i == 1 && f.GetArt() == FahrzeugArt::kStarrdeichsel)
        dMin = std::max(dMin, f.GetAchse1Abstand());
    double dMax = f.m_Achsen[i].dAbstand + Ueberhang(f);
    // A sub-type truck's second axle stands under its load area, kUntertypAchse2Rand from either end
    // (its first axle stands ahead of the front).
    if (i == 1 && f.GetArt() == FahrzeugArt::kZugmaschine && f.IsArt5()) {
        const double a1 = f.GetAchse1Abstand();
        dMin = std::max(dMin, a1 + kUntertypAchse2Rand);
        dMax = std::min(dMax, a1 + f.GetLFLaenge() - kUntertypAchse2Rand);
    }
    return {dMin, dMax};
}

// The range a figure of the vehicle takes, kept so that the figure the vehicle holds stays within reach.
WertBereich MitWert(WertBereich b)
{
    b.dMax = std::max(b.dMax, b.dMin);
    return b;
}

// A fitted item's places: the load area from its front to its end, for an item placed by its distance
// no farther than the distance's bound.
WertBereich ZLPositionsBereich(const CFahrzeug& f, const tagZLINFO* pZL)
{
    const WertBereich basis{0.0, f.GetLFLaenge()};
    return pZL ? GetZLPositionsBereich(f, *pZL, basis) : basis;
}

} // namespace

double FigurBeschreibung::Runde(double dWert) const
{
    const double n = dWert / dSchritt;
    return (eRundung == Rundung::kAbwaerts ? std::trunc(n) : std::round(n)) * dSchritt;
}

double FigurBeschreibung::Klemme(double dWert) const
{
    return std::clamp(Runde(dWert), bereich.dMin, std::max(bereich.dMin, bereich.dMax));
}

FigurBeschreibung BeschreibeFigur(Figur eFigur, const CFahrzeug* pFahrzeug, Rand eRand)
{
    return BeschreibeFigur(eFigur, pFahrzeug, FigurStelle{eRand});
}

FigurBeschreibung BeschreibeFigur(Figur eFigur, const CFahrzeug* pFahrzeug, const FigurStelle& stelle)
{
    using G = FahrzeugGrenzen;
    const Rand eRand = stelle.eRand;
    const int nRecord = std::clamp(stelle.nRecord, 0, CFahrzeug::MAX_ACHSEN - 1);
    // A figure whose range follows from the vehicle has none without one.
    const auto vom = [pFahrzeug](auto bereich) {
        return pFahrzeug ? MitWert(bereich(*pFahrzeug)) : WertBereich{};
    };
    switch (eFigur) {
    case Figur::kUeberstand:
        return {61549, "mm", eRand == Rand::kVorn ? G::kUeberstandVornMm : G::kUeberstandMm, 1.0};
    case Figur::kNutzbareLFRand:
        return {61546, "mm", G::kNutzbareLFRandMm, 1.0};
    case Figur::kNutzbareLFUnnutzbar:
        return {61547, "mm", G::kNutzbareLFUnnutzbarMm, 1.0};
    case Figur::kNutzbareLFRaster:
        return {61548, "", G::kNutzbareLFRasterAnzahl, 1.0};
    case Figur::kAusrichtAbstand:
        // No farther than the longest load area; shown and taken in millimetres on the step of a load's
        // place, the nearest, since the move puts the loads there.
        return {61553, "mm", {0.0, 25000.0}, 1000.0 / kLageSchritteJeMeter};
    case Figur::kLadeflaecheBreite:
        return {61522, "mm", G::kLadeflaecheBreiteMm, 1.0};
    case Figur::kSattelVersatz: {
        // A tractor has no load area to measure from: its own axles bound the offset, to the millimetre.
        const auto* s = dynamic_cast<const CSattelzugmaschine*>(pFahrzeug);
        return {61532, "m", s ? s->GetSattelVersatzBereich() : WertBereich{}, 0.001};
    }
    case Figur::kSattellast:
        // From a kilogram: a fifth-wheel load of 0 makes no vehicle.
        return {61529, "t", {0.001, G::kStuetzlastT.dMax}, 0.001};
    case Figur::kZuggesamtgewicht:
        return {61550, "t", G::kZuggesamtgewichtT, 0.001};
    case Figur::kMindestanteil:
        // Whole per cent, cut towards zero; from 1 % to 99 % (the other group keeps a share). The front
        // and the rear share are named each by its own text.
        return {eRand == Rand::kHinten ? 61534u : 61533u, "%", {1.0, 99.0}, 1.0, Rundung::kAbwaerts};
    case Figur::kLadeflaecheLaenge:
        return {61521, "m", vom(LaengenBereich), 0.001};
    case Figur::kAchse1Abstand:
        return {61524, "m", vom(Achse1Bereich), 0.001};
    case Figur::kAchsAbstand:
        return {61524, "m", vom([nRecord](const CFahrzeug& f) { return AchsAbstandBereich(f, nRecord); }),
                0.001};
    case Figur::kKupplungsAbstand:
        // Shown with its sign turned for a sub-type truck, whose coupling stands behind the load area.
        return {61531, "m", vom(KupplungsBereich), 0.001};
    case Figur::kAchsLeerlast:
        // From 10 kg: an axle without an empty load makes no vehicle; no more than it may carry.
        return {61527, "t", vom([nRecord](const CFahrzeug& f) {
                    return WertBereich{0.01, f.m_Achsen[nRecord].dZulLast};
                }),
                0.001};
    case Figur::kAchsZulLast:
        return {61528, "t", vom([nRecord](const CFahrzeug& f) {
                    return WertBereich{f.m_Achsen[nRecord].dLeerlast, G::kAchslastT.dMax};
                }),
                0.001};
    case Figur::kZulGesamtgewicht:
        // No less than the empty mass as the vehicle was last worked out.
        return {61525, "t", vom([](const CFahrzeug& f) {
                    return WertBereich{f.m_dLeergewicht, G::kGesamtgewichtT.dMax};
                }),
                0.001};
    case Figur::kZLPosition:
        return {61538, "m", vom([&stelle](const CFahrzeug& f) { return ZLPositionsBereich(f, stelle.pZL); }),
                0.001};
    case Figur::kZLMasse:
        return {61539, "kg", G::kZLMasseKg, 1.0};
    case Figur::kZLLaenge:
        return {61540, "mm", G::kZLLaengeMm, 1.0};
    case Figur::kZLBreite:
        return {61541, "mm", G::kZLBreiteMm, 1.0};
    case Figur::kZLHoehe:
        return {61552, "mm", G::kZLHoeheMm, 1.0};
    case Figur::kZLAbstand:
        return {61557, "mm", G::kZLAbstandMm, 1.0};
    case Figur::kLadungMasse:
        // Whole kilograms, cut towards zero as the mass slider shows a load's mass.
        return {61554, "kg", kLadungMasseKg, 1.0, Rundung::kAbwaerts};
    case Figur::kLadungAnzahl:
        return {61555, "", kLadungenAufEinmal, 1.0};
    case Figur::kLadungLageX:
    case Figur::kLadungLageY: {
        // Where the whole load stands on the area a drag lets it stand on.
        const bool bX = eFigur == Figur::kLadungLageX;
        const auto lage = [&stelle, bX](const CFahrzeug& f) {
            const double dExtent =
                stelle.pLadung ? (bX ? stelle.pLadung->GetDimX() : stelle.pLadung->GetDimY()) : 0.0;
            return PlanPositionsBereich(f, stelle.nRasterSeite, bX, dExtent);
        };
        return {bX ? 61556u : 61558u, "m", vom(lage), 1.0 / kLageSchritteJeMeter};
    }
    case Figur::kKombiKupplung:
        return {61564, "mm", G::kKombiKupplungMm, 1.0};
    case Figur::kLadungLaenge:
        return {61565, "mm", kLadungLaengeMm, 1.0};
    case Figur::kLadungBreite:
        return {61566, "mm", kLadungBreiteMm, 1.0};
    case Figur::kLadungHoehe:
        return {61567, "mm", kLadungHoeheMm, 1.0};
    case Figur::kLadungSPLaenge:
    case Figur::kLadungSPBreite:
    case Figur::kLadungSPHoehe: {
        // From the unit's edge to no farther than its size reaches; a form narrows it to the size typed.
        const int i = static_cast<int>(eFigur) - static_cast<int>(Figur::kLadungSPLaenge);
        const WertBereich groesse[] = {kLadungLaengeMm, kLadungBreiteMm, kLadungHoeheMm};
        return {61568u + static_cast<std::uint32_t>(i), "mm", {0.0, groesse[i].dMax}, 1.0};
    }
    case Figur::kFsmLaenge:
        return {61590, "mm", FsmGrenzen::kLaengeMm, 1.0};
    case Figur::kFsmBreite:
        return {61591, "mm", FsmGrenzen::kBreiteMm, 1.0};
    case Figur::kFsmHoehe:
        return {61592, "mm", FsmGrenzen::kHoeheMm, 1.0};
    case Figur::kFsmMasse:
        return {61593, "kg", FsmGrenzen::kMasseKg, 1.0};
    case Figur::kFsmZellen:
        return {61594, "", FsmGrenzen::kZellen, 1.0};
    }
    return {};
}
