// Rules of a vehicle's lashing-point list and its lashing rails.
#include "model/vehicle/ZurrpunktRegeln.h"

#include "model/vehicle/CZurrpunkt.h"

#include <cmath>

namespace {

bool Vorn(const CZurrpunkt* p)
{
    return (p->m_nFlags & CZurrpunkt::kVorn) != 0;
}

bool Links(const CZurrpunkt* p)
{
    return (p->m_nFlags & CZurrpunkt::kLinks) != 0;
}

// p goes before q on a load area L x W.
bool Vor(const CZurrpunkt* p, const CZurrpunkt* q, double L, double W)
{
    // Front points (flag 4) come first. Among them, the one nearer the centre goes first. Ties,
    // and pairs where only p is a front point, are ordered by the side and position checks below.
    if (Vorn(p) && !Vorn(q))
        return true;
    if (Vorn(p) && Vorn(q) && q->GetMittenAbstand(W) > p->GetMittenAbstand(W))
        return true;
    if (!Links(p) && Links(q))
        return true;
    if (Links(p) != Links(q))
        return false;
    // Positions along the vehicle within 5 mm count as equal. For example, with p at 2.000 m and q
    // at 2.004 m, dx is 0.004, so the lateral distance decides the order.
    const double dx = q->GetPosX(L) - p->GetPosX(L);
    if (dx > 0.005)
        return true;
    return std::abs(dx) <= 0.005 && q->m_dAbstandQuer > p->m_dAbstandQuer;
}

} // namespace

CZurrpunkt* InsertZurrpunktSorted(std::list<std::unique_ptr<CZurrpunkt>>& liste,
                                  std::unique_ptr<CZurrpunkt> p, double dLFLaenge, double dLFBreite)
{
    if (!p)
        return nullptr;
    auto it = liste.begin();
    // A point that precedes no entry is appended. Among points that compare equal, the new one
    // goes after the existing ones, so equal points keep their insertion order.
    while (it != liste.end() && !Vor(p.get(), it->get(), dLFLaenge, dLFBreite))
        ++it;
    CZurrpunkt* pNeu = liste.insert(it, std::move(p))->get();
    // Every insertion can shift later numbers within the new point's group, so the whole list is
    // renumbered.
    RenumberZurrpunkte(liste);
    return pNeu;
}

void RenumberZurrpunkte(const std::list<std::unique_ptr<CZurrpunkt>>& liste)
{
    int nNummer[4] = {0, 0, 0, 0};
    // The group index is 2 for a front point plus 1 for the left side: a left front point counts
    // in slot 3, a right rear one in slot 0.
    for (const auto& p : liste)
        p->m_nNummer = ++nNummer[(Vorn(p.get()) ? 2 : 0) + (Links(p.get()) ? 1 : 0)];
}

std::vector<CZurrpunkt*> FindNearZurrpunkte(const std::list<std::unique_ptr<CZurrpunkt>>& liste,
                                            const CZurrpunkt& p, const CZurrpunkt* pAusser, double dLFLaenge,
                                            double dLFBreite)
{
    std::vector<CZurrpunkt*> nah;
    for (const auto& pEintrag : liste) {
        CZurrpunkt* q = pEintrag.get();
        // The point itself is skipped by address. The bound is strict, so a point exactly 0.25 m
        // away is not near.
        if (q != pAusser && q != &p &&
            std::hypot(q->GetPosX(dLFLaenge) - p.GetPosX(dLFLaenge),
                       q->GetPosY(dLFBreite) - p.GetPosY(dLFBreite)) < kZurrpunktNah)
            nah.push_back(q);
    }
    return nah;
}

int ZurrpunktReiheAnzahl(double dLaenge, double dErste, double dAbstand, int nMax, bool bOhneGrenze)
{
    // Written with negations so that a NaN spacing or position also yields 0.
    if (!(dAbstand > 0.0) || !(dErste <= dLaenge))
        return 0;
    // The 0.01 keeps a quotient that rounding leaves just under a whole number from losing its
    // last point. For example, L 13.6, first 0.6 and spacing 1.0 give floor(13.01) + 1 = 14
    // points.
    const double n = std::floor((dLaenge - dErste) / dAbstand + 0.01) + 1.0;
    // A length of 13.6 m allows at most 1361 points.
    const double dGrenze = std::floor(dLaenge * 100.0) + 1.0;
    int nAnzahl = static_cast<int>(std::min(n, dGrenze));
    // A negative nMax gives 0 points.
    if (!bOhneGrenze && nMax < nAnzahl)
        nAnzahl = std::max(0, nMax);
    return nAnzahl;
}

std::vector<SNeuerZurrpunkt> NeueZurrpunkte(double dLaenge, int nFlags, double dX, bool bReihe,
                                            double dAbstand, int nAnzahl, bool bOhneGrenze, bool bBeideSeiten)
{
    const int nPunkte = bReihe ? ZurrpunktReiheAnzahl(dLaenge, dX, dAbstand, nAnzahl, bOhneGrenze) : 1;
    std::vector<SNeuerZurrpunkt> neue;
    for (int i = 0; i < nPunkte; ++i) {
        // A single point (not a row) has nPunkte 1 and stays at dX.
        const double x = dX + i * (bReihe ? dAbstand : 0.0);
        neue.push_back({nFlags, x});
        if (bBeideSeiten)
            neue.push_back({nFlags ^ CZurrpunkt::kLinks, x});
    }
    return neue;
}

double StandardZurrkraft(double dMasse)
{
    // The bounds are strict: exactly 12 t gives 1000.
    if (dMasse > 12.0)
        return 2000.0;
    if (dMasse > 7.5)
        return 1000.0;
    if (dMasse > 3.5)
        return 800.0;
    return 400.0;
}

SZurrpunktVorgabe ZurrpunktVorgabe(double x, double y, double dLaenge, double dBreite, double dMasse)
{
    SZurrpunktVorgabe v;
    // A point exactly at half width stays on the side without kLinks. For example, W 2.48 and y
    // 2.0 give kLinks with dQuer 0.48.
    if (y <= dBreite * 0.5)
        v.dQuer = y;
    else {
        v.nFlags |= CZurrpunkt::kLinks;
        v.dQuer = dBreite - y;
    }
    // Points within 0.25 m of the rear end are measured from there. For example, L 13.6 and x 13.5
    // give dLaengs 0.1 without kVonVorn.
    if (x <= dLaenge - kZurrpunktNah) {
        v.nFlags |= CZurrpunkt::kVonVorn;
        v.dLaengs = x;
    } else
        v.dLaengs = dLaenge - x;
    v.dDritte = dMasse > 3.5 && x < kZurrpunktNah ? 1.0 : 0.0;
    // Points within 0.25 m of the front get 1000 daN whatever the mass.
    v.dKraft = x < kZurrpunktNah ? 1000.0 : StandardZurrkraft(dMasse);
    return v;
}

void KorrigiereVornPunkt(int& nFlags, double& dQuer, double dBreite)
{
    if ((nFlags & CZurrpunkt::kVorn) && dQuer > dBreite * 0.5) {
        nFlags ^= CZurrpunkt::kLinks;
        dQuer = dBreite - dQuer;
    }
}

bool FuerJedenZurrpunktDesEintrags(
    const SZurrpunktEintrag& e, double dLaenge, double dBreite,
    const std::function<bool(const SNeuerZurrpunkt& punkt, double dQuer)>& jeder)
{
    int nFlags = e.nFlags;
    double dQuer = e.dY;
    // The correction comes first, so every generated point, twins included, uses the corrected
    // flags, and `jeder` receives the corrected distance.
    KorrigiereVornPunkt(nFlags, dQuer, dBreite);
    const std::vector<SNeuerZurrpunkt> punkte =
        e.bEdit ? std::vector<SNeuerZurrpunkt>{{nFlags, e.dX}}
                : NeueZurrpunkte(dLaenge, nFlags, e.dX, e.bReihe, e.dAbstand, e.nAnzahl, e.bOhneGrenze,
                                 e.bBeideSeiten);
    for (const SNeuerZurrpunkt& punkt : punkte)
        if (!jeder(punkt, dQuer))
            return false;
    return true;
}

bool EqualsWithin5mm(double a, double b)
{
    // For example, a = b + 0.005 exactly is not within range.
    return b - 0.005 < a && a < b + 0.005;
}
