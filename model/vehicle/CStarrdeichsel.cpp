// A rigid-drawbar (centre-axle) trailer: its front group is the drawbar eye on the towing vehicle.
#include "model/vehicle/CStarrdeichsel.h"

#include <algorithm>

// The trailer's drawbar load is bounded by its towing partner. BuildGeometrie derives the
// permissible drawbar load from the partner's rear-group limit, its coupling load and its front
// share, and lowers the front-group limits to it where needed. CalcKupplungsdaten then stores the
// coupled mass and the two constants behind Kupplungsgrenze. Recalc runs these in that order
// before the payload curve and the chart are built. For a truck partner, GetKupplungsStatus turns
// the combination formula and the coupling limit into bounds on one curve point.
CStarrdeichsel::CStarrdeichsel()
{
    m_dKupplungswert[0] = 0.0;
}

double CStarrdeichsel::GetGesamtlaenge(bool bMitPartner) const
{
    // Drawbar length (first axle distance) plus load area; with a partner, add its length minus
    // the part overlapped up to its coupling.
    double d = m_Achsen[0].dAbstand + m_dLFLaenge;
    if (bMitPartner && GetPartner())
        d += GetPartner()->GetGesamtlaenge(false) - GetPartner()->m_dKupplungsabstand;
    return d;
}

int CStarrdeichsel::CheckGrenzwerte(bool bNurEigene)
{
    return CheckGrenzwerteAnhaenger(bNurEigene, false);
}

double CStarrdeichsel::CalcKombination1(int nFall, CFahrzeug* A, CFahrzeug* B, double x)
{
    // Only case 2 with both vehicles has a formula; -1 means no bound, as GetKupplungsStatus reads
    // q6 < 0.
    if (nFall != 2 || !A || !B)
        return -1.0;
    const double LA = A->m_dRadstand, LB = B->m_dRadstand;
    const double w = (1.0 - A->m_dAnteilVorn) * LA - B->m_dKupplungsabstandGeo;
    // The denominator (LB - x) * w is zero at x == LB, which is why GetKupplungsStatus probes
    // 0.001 further at the wheelbase.
    return ((LA * A->m_dAnteilVorn * A->m_dGrundmasse - A->m_dMomentHinten) * LB - B->m_dMomentHinten * w) /
           ((LB - x) * w);
}

double CStarrdeichsel::CalcKombination2(int nFall, CFahrzeug*, CFahrzeug*, double x)
{
    if (nFall != 2)
        return 0.0;
    return Kupplungsgrenze().An(x);
}

CFahrzeug::SBruch CStarrdeichsel::Kupplungsgrenze()
{
    // The fraction built from the two constants CalcKupplungsdaten stores and the coupling
    // distance; until that has run they hold whatever they held before.
    return {m_dKupplungsKonstante2, m_dKupplungsKonstante1, m_dKupplungsabstandGeo};
}

void CStarrdeichsel::BuildGeometrie()
{
    BuildGeometrieBasis();
    CalcMomente();
    if (CFahrzeug* P = GetPartner()) {
        const double LP = P->m_dRadstand, kP = P->m_dKupplungsX;
        m_dKupplungsabstandGeo = kP;
        // The drawbar load at which the partner's rear group reaches its permissible load, using
        // its laden front moment.
        const double dHinten = (P->m_dZulLastHinten * LP - P->m_dMomentVornBeladen) / kP;
        const double dAnteil =
            (P->m_dMomentHintenBeladen -
             P->m_dMinAnteilVorn * LP * (P->m_dLeergewicht + P->m_dZLMasse + P->GetQorMasse())) /
            ((P->m_dMinAnteilVorn - 1.0) * LP + kP);
        // The tightest of three bounds: partner rear-group limit, partner coupling load and
        // partner minimum front share.
        m_dZulStuetzlast = std::min({dHinten, P->m_dKupplungslast1, dAnteil});
        // Front-group limits are only lowered to the drawbar limit, never raised.
        if (m_dVorderZulSumme > m_dZulStuetzlast) {
            m_dZulLastVorn = m_dZulStuetzlast;
            m_Geo.dMergeZulLast[0] = m_dZulStuetzlast;
            m_dZulLastVorn2 = m_dZulStuetzlast;
        }
    }
    PruefeBerechenbar();
}

void CStarrdeichsel::CalcKupplungsdaten()
{
    CFahrzeug* P = GetPartner();
    if (!P)
        return;
    const double L = m_dRadstand, LP = P->m_dRadstand, k = m_dKupplungsabstandGeo;
    const double sH = P->m_dAnteilHinten;
    m_dGekoppelteMasse = P->m_dGrundmasse + m_dGrundmasse + P->GetQorMasse();
    m_dKupplungsWertL = L;
    // Equals -m_dKupplungsKonstante1 / k, the constant set on the next line divided by the
    // coupling distance.
    m_dKupplungsGrenze = -((sH * LP - k) * L) / k;
    m_dKupplungsKonstante1 = (sH * LP - k) * L;
    m_dKupplungsKonstante2 =
        (P->m_dMomentVornBeladen - sH * LP * m_dGekoppelteMasse) * L + m_dMomentHinten * k;
}

int CStarrdeichsel::CalcKurvenpunkt(SYs2X* pPunkt) const
{
    SGrenzRahmen r;
    const int a = m_Grenzen.CalcGrenzRahmen(pPunkt, m_dMomentVorn, m_dMomentHinten, false, true, &r);
    if (a != 0)
        return a;
    return m_Grenzen.KurvenpunktMitKupplung(pPunkt, r);
}

int CStarrdeichsel::GetKupplungsStatus(int nModus, SYs2X* pPunkt)
{
    CFahrzeug* P = GetPartner();
    // Only a truck partner of a rigid-drawbar trailer has a coupling status; any other mode than 2
    // just reports 1.
    if (!P || P->GetArt() != FahrzeugArt::kZugmaschine || m_nArt != FahrzeugArt::kStarrdeichsel)
        return 0;
    if (nModus != 2)
        return 1;
    const double x = pPunkt->m_dX;
    pPunkt->m_dMaxLast = 0.0;

    const double x6 = m_dRadstand;
    double q6 = CalcKombination1(2, P, this, x);
    // The formula bounds from below when its sign is negative in front of the wheelbase or
    // positive behind it.
    bool b6 = (x < x6 && q6 < 0.0) || (x > x6 && q6 > 0.0);
    // At the wheelbase itself the formula's denominator vanishes, so the side is taken from a
    // point 1 mm behind.
    if (x == x6) {
        q6 = -1.0;
        b6 = CalcKombination1(2, P, this, x + 0.001) > 0.0;
    }
    double q7 = -1.0;
    bool b7 = false;
    m_Grenzen.BewerteKupplungsgrenze(x, &q7, &b7);

    int r = CKurvenpunktGrenzen::KupplungsUntergrenzen(pPunkt, q6, b6, q7, b7);
    // 32 from the lower-bound check ends the evaluation with no upper bound set.
    if (r == 32)
        return 32;
    // Only a formula that gives a payload bounds it from above.
    if (!b6 && q6 >= 0.0) {
        pPunkt->m_dMaxLast = q6;
        pPunkt->m_nGrenze = 6;
        r |= 2;
    }
    if (!b7 && q7 >= 0.0) {
        // The coupling limit replaces the formula's payload only when it is smaller or the formula
        // gave none.
        if (b6 || q6 < 0.0 || q7 < q6) {
            pPunkt->m_dMaxLast = q7;
            pPunkt->m_nGrenze = 7;
        }
        r |= 2;
    }
    // No bit set means neither bound applied, reported as 64.
    return r == 0 ? 64 : r;
}

void CStarrdeichsel::Recalc()
{
    PrepareBerechnung();
    BuildGeometrie();
    if (GetPartner())
        CalcKupplungsdaten();
    GetNutzlastKurve().BuildKurve();
    m_Diagramm.BuildCurve(0.0f);
}
