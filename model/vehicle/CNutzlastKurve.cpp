// A vehicle's permissible-payload curve: the builder, the refinement and the usable centre-of-gravity range.
#include "model/vehicle/CNutzlastKurve.h"

#include "model/plan/CQOR.h"
#include "model/vehicle/CFahrzeug.h"
#include "model/vehicle/SYs2X.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

// Upper bound of the samples of one curve; a load area of 10 km at the finest sensible step.
constexpr long MAX_PROBEN = 200000;

// A fresh point for a probe: every field 0.
SYs2X Nullpunkt(double x)
{
    return SYs2X(x, 0.0, 0, 0.0, 0);
}

} // namespace

void CNutzlastKurve::Reset()
{
    // Marks the curve valid and restores the 0.1 m step; the points themselves are left as they
    // are.
    m_bKurveGueltig = 1;
    m_dMaxNutzlast = 0.0;
    m_dKurvenSchritt = 0.1;
}

// ---- the curve ---------------------------------------------------------------------------------------

int CNutzlastKurve::BuildKurve()
{
    // The coupling limit depends on the two vehicles' geometry only, which stays as it is while the curve
    // is built: it is taken once, not at every point.
    struct SLauf
    {
        CFahrzeug& f;
        // BeginneLauf takes the coupling limit once, and the destructor's EndeLauf runs on every
        // return, the early one included.
        explicit SLauf(CFahrzeug& fz) : f(fz) { f.m_Grenzen.BeginneLauf(f.Kupplungsgrenze()); }
        ~SLauf() { f.m_Grenzen.EndeLauf(); }
        SLauf(const SLauf&) = delete;
        SLauf& operator=(const SLauf&) = delete;
    } lauf(m_Fahrzeug);
    // The part curve is emptied even when the full curve is kept.
    m_Teilkurve.RemoveAll();
    // A kept curve is reused only if one was built and the vehicle's computability is the same as
    // then; its validity is taken from that build.
    if (m_bKurveBehalten && m_bKurveGebaut && m_Fahrzeug.m_bBerechenbar == m_bBerechenbarBeiKurve) {
        m_bKurveGueltig = m_bKurveGueltigBeiKurve;
        return BuildKurveEnde();
    }
    m_Kurve.DeleteAll();
    m_BereichSpeicher.bGueltig = false;
    m_dMaxNutzlast = 0.0;
    m_fMaxNutzlastPos = 0.0f;

    double x = m_Fahrzeug.GetKurvenAnfang();
    const double h = m_dKurvenSchritt;
    const double E = m_Fahrzeug.m_dLFLaenge;
    // Values that would make the sampling endless or its points meaningless give no curve.
    if (!m_Fahrzeug.IsBerechenbar() || !(h > 0.0) || !std::isfinite(h) || !std::isfinite(E) ||
        (E - x) / h > static_cast<double>(MAX_PROBEN))
        m_bKurveGueltig = 0;
    else if (E >= x) {
        // The steps count from the last start so that rounding does not add up along the load area.
        double dBasis = x;
        long nSchritt = 0;
        for (;;) {
            // The point is worked out in its place at the tail and taken back unless it belongs to the curve.
            SYs2X& p = *m_Kurve.NeuerPunkt();
            p.m_dX = x;
            p.m_nMinGrenze = 0;
            const int a = m_Fahrzeug.CalcKurvenpunkt(&p);
            // Example: starting at 1.0 with step 0.1, the fifth point lies at 1.0 + 0.5, not at
            // five added tenths.
            double xNeu = dBasis + h * static_cast<double>(++nSchritt);
            bool bEnde = false;
            // A point is kept only with answer 1 and finite payloads. Answer 0 makes the curve
            // invalid and ends the run, 3 ends it, and 4 reports a jump to p.m_dX. Any other
            // answer just drops the point.
            if (a == 1 && std::isfinite(p.m_dMaxLast) && std::isfinite(p.m_dMinLast)) {
                // kept
            } else {
                const double xSprung = p.m_dX;
                m_Kurve.EntferneLetzten();
                if (a == 0) {
                    m_bKurveGueltig = 0;
                    bEnde = true;
                } else if (a == 3) {
                    bEnde = true;
                } else if (a == 4) {
                    // A jump never goes back: that could sample the same stretch for ever.
                    if (xSprung + h > xNeu) {
                        // Example: at 2.0 with step 0.1, a jump reported to 2.35 continues at
                        // 2.45, while a jump to 1.9 keeps the regular 2.1.
                        dBasis = xSprung;
                        nSchritt = 1;
                        xNeu = dBasis + h;
                    }
                }
            }
            if (bEnde)
                break;
            // When the next step overshoots, the last point lands exactly on E, and the loop stops
            // after it. Example: E 3.05 samples 3.0, then 3.05.
            if (xNeu <= E)
                x = xNeu;
            else if (x < E && xNeu < E + h)
                x = E;
            else
                break;
        }
    }

    // Maximum and position come from the sampled points, the first of equal maxima winning.
    // RefineKurve may raise m_dMaxNutzlast afterwards without moving m_fMaxNutzlastPos.
    if (m_bKurveGueltig) {
        if (m_Kurve.IsEmpty()) {
            m_bKurveGueltig = 0;
        } else {
            const SYs2X* pMax = nullptr;
            for (const SYs2X* p : m_Kurve.Punkte())
                if (!pMax || p->m_dMaxLast > pMax->m_dMaxLast)
                    pMax = p;
            m_dMaxNutzlast = pMax->m_dMaxLast;
            m_fMaxNutzlastPos = static_cast<float>(pMax->m_dX);
        }
    }
    // Refinement also runs on an invalid curve; on an empty one it returns at once.
    RefineKurve(&m_Kurve);
    // These three are what the kept-curve test at the top compares against next time.
    m_bKurveGebaut = true;
    m_bBerechenbarBeiKurve = m_Fahrzeug.m_bBerechenbar;
    m_bKurveGueltigBeiKurve = m_bKurveGueltig;
    return BuildKurveEnde();
}

int CNutzlastKurve::BuildKurveEnde()
{
    CalcNutzbarerBereich();
    BuildTeilkurve();

    // NimmLadungBewegt also clears the partner's flag. The result doubles as the chart's
    // out-of-date flag: 1, when no load moved, makes the next UpdateDiagramm rebuild the mesh.
    const int nErgebnis = m_Fahrzeug.NimmLadungBewegt() ? 0 : 1;
    m_Fahrzeug.m_bDiagrammVeraltet = nErgebnis;
    return nErgebnis;
}

void CNutzlastKurve::InsertRefinePunkt(CTupelList* pKurve, const SYs2X* pPunkt, int nVor)
{
    // With nVor at 0 or above, the point goes before that index. Otherwise it goes before the
    // first point with a larger x, and it is not inserted when there is no such point.
    if (nVor >= 0) {
        pKurve->InsertBefore(static_cast<std::size_t>(nVor), *pPunkt);
        return;
    }
    for (std::size_t i = 0; i < pKurve->GetCount(); ++i)
        if (pKurve->GetAt(i)->m_dX > pPunkt->m_dX) {
            pKurve->InsertBefore(i, *pPunkt);
            return;
        }
}

bool CNutzlastKurve::BerechneEckpunkt(const SYs2X& A, const SYs2X& B, double dProbe, SYs2X* pEcke)
{
    // Every limit of the curve is a payload m = a / (b + c x), a constant included: 1 / m runs straight.
    // A probe outside the pair on each side gives the two lines, and the lines meet at the corner. Where a
    // probe shows another limit, or the point there is not on the lines, the corner is left to the walk.
    SYs2X a = Nullpunkt(A.m_dX - dProbe), b = Nullpunkt(B.m_dX + dProbe);
    // Both probes must show the same limit as their pair point, and all four payloads must be
    // positive and finite so that their reciprocals exist.
    if (!(B.m_dX > A.m_dX) || m_Fahrzeug.CalcKurvenpunkt(&a) != 1 || a.m_nGrenze != A.m_nGrenze ||
        m_Fahrzeug.CalcKurvenpunkt(&b) != 1 || b.m_nGrenze != B.m_nGrenze)
        return false;
    for (double m : {A.m_dMaxLast, a.m_dMaxLast, B.m_dMaxLast, b.m_dMaxLast})
        if (!(m > 0.0) || !std::isfinite(m))
            return false;
    // sA and sB are the slopes of 1/m on A's side and on B's side. Example: A at 1.0 with 10 t and
    // slope 0.1, and B at 2.0 with 10 t and slope -0.1, meet at 1.5, where 1/m is 0.15 (about 6.67
    // t).
    const double sA = (1.0 / A.m_dMaxLast - 1.0 / a.m_dMaxLast) / (A.m_dX - a.m_dX);
    const double sB = (1.0 / b.m_dMaxLast - 1.0 / B.m_dMaxLast) / (b.m_dX - B.m_dX);
    if (!(sA != sB))
        return false;
    const double x = (1.0 / B.m_dMaxLast - 1.0 / A.m_dMaxLast + sA * A.m_dX - sB * B.m_dX) / (sA - sB);
    // A corner outside the open interval between A and B is rejected.
    if (!(x > A.m_dX && x < B.m_dX))
        return false;
    SYs2X e = Nullpunkt(x);
    if (m_Fahrzeug.CalcKurvenpunkt(&e) != 1 || (e.m_nGrenze != A.m_nGrenze && e.m_nGrenze != B.m_nGrenze))
        return false;
    const double dLinie = 1.0 / (1.0 / A.m_dMaxLast + sA * (x - A.m_dX));
    // The point worked out by the vehicle must match A's line to a relative 1e-9, or an absolute
    // 1e-9 below 1.
    if (!(std::fabs(e.m_dMaxLast - dLinie) <= 1e-9 * std::max(1.0, std::fabs(dLinie))))
        return false;
    *pEcke = e;
    return true;
}

int CNutzlastKurve::RefineKurve(CTupelList* pKurve)
{
    if (!pKurve || pKurve->IsEmpty())
        return 0;
    // The float literal widened to double, so the step is not exactly 0.005.
    const double dProbe = static_cast<double>(0.005f);
    for (std::size_t i = 0; i + 1 < pKurve->GetCount(); ++i) {
        // Only neighbours with different limits get a corner.
        if (pKurve->GetAt(i)->m_nGrenze == pKurve->GetAt(i + 1)->m_nGrenze)
            continue;
        const SYs2X A = *pKurve->GetAt(i);
        const SYs2X B = *pKurve->GetAt(i + 1);
        SYs2X neu;
        if (BerechneEckpunkt(A, B, dProbe, &neu)) {
            // Inserted points carry limit code 8, and ++i steps past them so that B is paired with
            // its own successor next.
            neu.m_nGrenze = 8;
            InsertRefinePunkt(pKurve, &neu, static_cast<int>(i + 1));
            if (neu.m_dMaxLast > m_dMaxNutzlast)
                m_dMaxNutzlast = neu.m_dMaxLast;
            ++i;
            continue;
        }
        // Without a line corner, the walk steps from A towards B by dProbe and stops at the first
        // probe whose rise over the previous one is smaller than the rise before. Example: rises
        // of 0.3, 0.3 and then 0.2 stop at the third probe. Reaching B leaves the pair without a
        // new point.
        SYs2X T = A;
        double px = A.m_dX + dProbe;
        double dBeste = -9999999999999.0;
        bool bKnick = false;
        while (B.m_dX > px) {
            SYs2X probe = Nullpunkt(px);
            // A position the vehicle cannot answer for ends the walk.
            if (m_Fahrzeug.CalcKurvenpunkt(&probe) == 0)
                break;
            const double dZunahme = probe.m_dMaxLast - T.m_dMaxLast;
            if (dBeste > dZunahme) {
                bKnick = true;
                break;
            }
            dBeste = dZunahme;
            T = probe;
            px += dProbe;
        }
        if (!bKnick)
            continue;
        // The new point lies midway between the last probe that rose fully and the probe where the
        // rise shrank; its answer code is not checked.
        neu = Nullpunkt((T.m_dX + px) * 0.5);
        m_Fahrzeug.CalcKurvenpunkt(&neu);
        neu.m_nGrenze = 8;
        InsertRefinePunkt(pKurve, &neu, static_cast<int>(i + 1));
        if (neu.m_dMaxLast > m_dMaxNutzlast)
            m_dMaxNutzlast = neu.m_dMaxLast;
        ++i; // the new point and B are not walked again
    }

    const SYs2X erster = *pKurve->GetHead();
    // When the head's m_dMinLast is -1, the ends are not extended.
    if (erster.m_dMinLast == -1.0)
        return 1;
    const double h = m_dKurvenSchritt;
    const double dEnde = static_cast<double>(0.24f);
    // Adds points at float 0.24 spacing before the head while they stay within one curve step of
    // it, and after the tail up to one step or the load-area end. Each side stops at the first
    // point not answered with 1. Example: step 0.1 adds none, step 0.5 adds two per side.
    for (double x = erster.m_dX - dEnde; x > erster.m_dX - h; x -= dEnde) {
        SYs2X p = Nullpunkt(x);
        if (m_Fahrzeug.CalcKurvenpunkt(&p) != 1)
            break;
        pKurve->AddHead(p);
    }
    const SYs2X letzter = *pKurve->GetTail();
    const double E = std::min(letzter.m_dX + h, m_Fahrzeug.m_dLFLaenge);
    for (double x = letzter.m_dX + dEnde; E >= x; x += dEnde) {
        SYs2X p = Nullpunkt(x);
        if (m_Fahrzeug.CalcKurvenpunkt(&p) != 1)
            break;
        pKurve->AddTail(p);
    }
    return 1;
}

// ---- emptying, and the simple curve of the base class ---------------------------------------------

void CNutzlastKurve::VerwerfeKurve()
{
    m_bKurveGebaut = false;
    m_BereichSpeicher.bGueltig = false;
    m_Teilkurve.RemoveAll();
    m_Kurve.DeleteAll();
    m_dMaxNutzlast = 0.0;
    m_fMaxNutzlastPos = 0.0f;
    // Status 1 has no bit 2, so BuildTeilkurve builds no part curve from it.
    m_nBereichStatus = 1;
}

void CNutzlastKurve::BuildEinfacheKurve()
{
    // Clearing m_bKurveGebaut makes a later BuildKurve sample anew, even while the curve is kept.
    m_bKurveGebaut = false;
    m_BereichSpeicher.bGueltig = false;
    m_Teilkurve.RemoveAll();
    m_Kurve.DeleteAll();
    m_dMaxNutzlast = 0.0;
    const double E = m_Fahrzeug.m_dLFLaenge;
    const double h = 0.1;
    // Samples from 0 at a fixed 0.1 m, with the last point on E; E 0 gives the single point at 0.
    // A negative, infinite or too long area gives an empty curve.
    if (E >= 0.0 && std::isfinite(E) && E / h <= static_cast<double>(MAX_PROBEN)) {
        double x = 0.0;
        for (long i = 1;; ++i) {
            int nGrenze = 0;
            const double p = m_Fahrzeug.CalcNutzlastAnPos(x, &nGrenze);
            m_Kurve.AddTail(SYs2X(x, p, nGrenze, 0.0, -1));
            const double xNeu = h * static_cast<double>(i);
            if (xNeu <= E)
                x = xNeu;
            else if (x < E)
                x = E;
            else
                break;
        }
    }
    RefineKurve(&m_Kurve);
    // The maximum is taken after refinement so that added points count; no position is recorded
    // here.
    for (const SYs2X* p : m_Kurve.Punkte())
        if (p->m_dMaxLast > m_dMaxNutzlast)
            m_dMaxNutzlast = p->m_dMaxLast;
}

// ---- usable centre-of-gravity range ---------------------------------------------------------------

CNutzlastKurve::SBereich CNutzlastKurve::BerechneBereich(bool* pGesetzt)
{
    if (!m_Fahrzeug.m_pQor || m_Kurve.IsEmpty()) {
        *pGesetzt = false;
        return SBereich();
    }
    SBereichSchluessel s;
    s.dMasse = m_Fahrzeug.m_pQor->GetMasse();
    for (int i = 0; i < 4; ++i)
        s.dRand[i] = m_Fahrzeug.GetRandabstand(i);
    s.dLFLaenge = m_Fahrzeug.m_dLFLaenge;
    s.fBreite = m_Fahrzeug.GetLFBreite();
    s.nSeitenProzent = m_Fahrzeug.m_nSeitenProzent;
    const SBereichSchluessel& t = m_BereichSpeicher.s;
    // The values are compared by their bytes, so 0.0 and -0.0 differ and a NaN equals itself.
    const bool bGleich = std::memcmp(&s.dMasse, &t.dMasse, sizeof s.dMasse) == 0 &&
                         std::memcmp(s.dRand, t.dRand, sizeof s.dRand) == 0 &&
                         std::memcmp(&s.dLFLaenge, &t.dLFLaenge, sizeof s.dLFLaenge) == 0 &&
                         std::memcmp(&s.fBreite, &t.fBreite, sizeof s.fBreite) == 0 &&
                         s.nSeitenProzent == t.nSeitenProzent;
    // Only while the curve is kept for moved loads: the vehicle's own data are as they were then.
    if (m_bKurveBehalten && m_BereichSpeicher.bGueltig && bGleich) {
        *pGesetzt = m_BereichSpeicher.bGesetzt;
        return m_BereichSpeicher.b;
    }
    m_BereichSpeicher.b = BerechneBereichNeu(pGesetzt);
    m_BereichSpeicher.s = s;
    // The result is stored with its key even while keeping is off, so a later kept call can reuse
    // it.
    m_BereichSpeicher.bGesetzt = *pGesetzt;
    m_BereichSpeicher.bGueltig = true;
    return m_BereichSpeicher.b;
}

CNutzlastKurve::SBereich CNutzlastKurve::BerechneBereichNeu(bool* pGesetzt)
{
    SBereich b;
    *pGesetzt = false;
    if (!m_Fahrzeug.m_pQor || m_Kurve.IsEmpty())
        return b;
    *pGesetzt = true;
    const double m = m_Fahrzeug.m_pQor->GetMasse();
    // Strictly greater: a load equal to the maximum payload does not count.
    const bool bMaxReicht = m_dMaxNutzlast > m;
    b.nStatus = 0;
    const auto& k = m_Kurve.Punkte();

    const SYs2X* pErster = nullptr;
    // The range starts at the first point whose payload exceeds m and whose lower limit, if it has
    // one, is at most m. Its end is searched from the tail with the lower limit strictly below m.
    for (const SYs2X* p : k)
        if (p->m_dMaxLast > m && (p->m_dMinLast == -1.0 || p->m_dMinLast <= m)) {
            pErster = p;
            break;
        }
    if (!pErster) {
        b.nStatus = 1;
        return b;
    }
    b.dVon = pErster->m_dX;
    const SYs2X* pLetzter = nullptr;
    for (auto it = k.rbegin(); it != k.rend(); ++it)
        if ((*it)->m_dMaxLast > m && ((*it)->m_dMinLast == -1.0 || (*it)->m_dMinLast < m)) {
            pLetzter = *it;
            break;
        }
    if (pLetzter) {
        b.dBis = pLetzter->m_dX;
        // Bit 2 marks that a range end was found; BuildTeilkurve needs it.
        b.nStatus |= 2;
    }

    const double dSchritt = 0.01;
    const double dRandVorn = m_Fahrzeug.GetRandabstand(0), dRandHinten = m_Fahrzeug.GetRandabstand(2);
    // The walk ends on the load area, whatever its rear margin (one below 0 would take it past the end).
    const double dEnde = std::min(m_Fahrzeug.m_dLFLaenge, m_Fahrzeug.m_dLFLaenge - dRandHinten);
    // A probe fails when m exceeds its payload, or when its lower limit, if any, exceeds m.
    const auto scheitert = [&](const SYs2X& p) {
        return m > p.m_dMaxLast || (p.m_dMinLast != -1.0 && p.m_dMinLast > m);
    };
    // Only a failing probe moves the start, to the step before it: a first point at 2.00 with the
    // probe at 1.97 failing gives 1.98. Reaching x below 0, or an answer other than 1 or 3, leaves
    // the start at the first point.
    for (int i = 1;; ++i) {
        const double x = pErster->m_dX - dSchritt * i;
        if (!(x >= 0.0))
            break;
        SYs2X p;
        p.m_dX = x;
        const int a = m_Fahrzeug.CalcKurvenpunkt(&p);
        if (scheitert(p)) {
            b.dVon = pErster->m_dX - dSchritt * (i - 1);
            break;
        }
        if (a != 1 && a != 3)
            break;
    }
    // The end is widened the same way in 1 cm steps towards dEnde.
    if (pLetzter) {
        for (int i = 1;; ++i) {
            const double x = pLetzter->m_dX + dSchritt * i;
            if (!(x <= dEnde))
                break;
            SYs2X p;
            p.m_dX = x;
            const int a = m_Fahrzeug.CalcKurvenpunkt(&p);
            if (scheitert(p)) {
                b.dBis = pLetzter->m_dX + dSchritt * (i - 1);
                break;
            }
            if (a != 1 && a != 3)
                break;
        }
    }
    // Both ends are clamped between the front margin and dEnde; the max keeps clamp's bounds in
    // order when the margin lies beyond dEnde.
    b.dVon = std::clamp(b.dVon, dRandVorn, std::max(dRandVorn, dEnde));
    b.dBis = std::clamp(b.dBis, dRandVorn, std::max(dRandVorn, dEnde));

    // A range that has shrunk to one place becomes, if the maximum payload exceeds m, 1 cm on
    // either side of the maximum's position.
    if (b.dBis == b.dVon) {
        if (!bMaxReicht) {
            b.nStatus = 1;
            return b;
        }
        b.dVon = static_cast<double>(m_fMaxNutzlastPos - 0.01f);
        b.dBis = static_cast<double>(m_fMaxNutzlastPos + 0.01f);
        b.nStatus |= 2;
        return b;
    }
    const float fBreite = m_Fahrzeug.GetLFBreite();
    m_Fahrzeug.m_Diagramm.SetParams(fBreite, static_cast<float>(m_Fahrzeug.m_nSeitenProzent), 1.4f, -1.0f,
                                    -1.0f);
    const float fm = static_cast<float>(m);
    // e is the lateral offset y at which K / (c + y) equals m, that is (K - c m) / m.
    const float e = (m_Fahrzeug.m_Diagramm.GetK() - m_Fahrzeug.m_Diagramm.GetC() * fm) / fm;
    const float a = fBreite * 0.5f;
    // The lateral range is centred on half the width, and each side is limited by e and by its
    // margin. Example: width 2.5, e 0.3 and margins 0.2 give 0.95 to 1.55.
    b.dQuerVon = a - std::min(e, a - static_cast<float>(m_Fahrzeug.GetRandabstand(1)));
    b.dQuerBis = a + std::min(e, a - static_cast<float>(m_Fahrzeug.GetRandabstand(3)));
    return b;
}

int CNutzlastKurve::CalcNutzbarerBereich()
{
    CNutzlastKurve* pQuelle = this;
    // A tractor takes its range from its trailer's curve. Without a trailer the status is 1 and
    // nothing else changes, the chart's sampling included.
    if (m_Fahrzeug.m_nArt == FahrzeugArt::kSattelzugmaschine) {
        CFahrzeug* pAnhaenger = m_Fahrzeug.GetDokAnhaenger();
        if (!pAnhaenger) {
            m_nBereichStatus = 1;
            return 1;
        }
        pQuelle = &pAnhaenger->m_NutzlastKurve;
    }
    bool bGesetzt = false;
    SBereich b;
    // A trailer's range is reused when it was remembered and set. Otherwise it is worked out, and
    // it is remembered only for this vehicle's own curve while remembering is on.
    if (pQuelle != this && pQuelle->m_bBereichGemerkt && pQuelle->m_bGemerktGesetzt) {
        b = pQuelle->m_GemerkterBereich;
        bGesetzt = true;
    } else {
        b = pQuelle->BerechneBereich(&bGesetzt);
        if (pQuelle == this && m_bBereichGemerkt && bGesetzt) {
            m_GemerkterBereich = b;
            m_bGemerktGesetzt = true;
        }
    }
    m_nBereichStatus = b.nStatus;
    if (bGesetzt) {
        m_dNutzbarVon = b.dVon;
        m_dNutzbarBis = b.dBis;
        // A range that is not worked out across (none, or the one place of the maximum payload) has
        // no lateral bounds: none are kept from an earlier load.
        m_dNutzbarQuerVon = b.dQuerVon;
        m_dNutzbarQuerBis = b.dQuerBis;
    }
    // The chart's offset limit is sampled only when there is a plan.
    if (m_Fahrzeug.m_pQor)
        m_Fahrzeug.m_Diagramm.SampleCurve();
    return b.nStatus;
}

int CNutzlastKurve::BuildTeilkurve()
{
    m_Teilkurve.RemoveAll();
    // A part curve needs a plan, bit 2 in the range status, and points.
    if (!m_Fahrzeug.m_pQor || !(m_nBereichStatus & 2) || m_Kurve.IsEmpty())
        return 0;
    const auto& k = m_Kurve.Punkte();
    std::size_t nVon = k.size();
    // Copies the points from the first at or after the usable start to the last at or before its
    // end. Fewer than two such points give no part curve.
    for (std::size_t i = 0; i < k.size(); ++i)
        if (k[i]->m_dX >= m_dNutzbarVon) {
            nVon = i;
            break;
        }
    if (nVon == k.size())
        return 0;
    std::size_t nBis = k.size();
    for (std::size_t i = k.size(); i-- > 0;)
        if (k[i]->m_dX <= m_dNutzbarBis) {
            nBis = i;
            break;
        }
    if (nBis == k.size() || nBis <= nVon)
        return 0;
    for (std::size_t i = nVon; i <= nBis; ++i)
        m_Teilkurve.AddTail(m_Kurve, i);
    return 1;
}
