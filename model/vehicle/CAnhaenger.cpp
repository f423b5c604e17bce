// A drawbar trailer: two axle groups of its own, no vertical load on the towing vehicle.
#include "model/vehicle/CAnhaenger.h"

#include <algorithm>

double CAnhaenger::GetGesamtlaenge(bool bMitPartner) const
{
    // The load-area length plus 2.28, less record 0's distance, but never less than the load-area
    // length: with a distance of 3.0 the sum falls short, so m_dLFLaenge stands.
    double d = std::max(m_dLFLaenge, m_dLFLaenge + 2.28 - m_Achsen[0].dAbstand);
    // The partner adds its own length without its partner, so the two never call each other back.
    if (bMitPartner && GetPartner())
        d += GetPartner()->GetGesamtlaenge(false);
    return d;
}

int CAnhaenger::CheckGrenzwerte(bool bNurEigene)
{
    return CheckGrenzwerteAnhaenger(bNurEigene, true);
}

void CAnhaenger::BuildGeometrie()
{
    BuildGeometrieBasis();
    CalcMomente();
    m_dMinLastVorn = m_dAnteilVorn * m_dGrundmasse;
    m_dMinLastHinten = m_dAnteilHinten * m_dGrundmasse;
    m_dNutzlastGrenze = m_dNutzlast;
    CFahrzeug* P = GetPartner();
    // Only a drawbar trailer behind a towing truck with a minimum rear share gets a reduced cap,
    // one that keeps the truck's rear group at that share of the combined masses.
    if (m_nArt == FahrzeugArt::kAnhaenger && P && P->GetArt() == FahrzeugArt::kZugmaschine &&
        P->m_dMinAnteilHinten > 0.0) {
        const double sH = P->m_dMinAnteilHinten;
        // Rear load 10000, masses 20000 in all and share 0.25 give (10000 - 5000) / 0.25 = 20000.
        m_dNutzlastGrenze =
            (P->m_dAchslastHinten - (m_dGrundmasse + P->m_dGrundmasse + P->GetQorMasse()) * sH) / sH;
    }
    PruefeBerechenbar();
}

int CAnhaenger::CalcKurvenpunkt(SYs2X* pPunkt) const
{
    SGrenzRahmen r;
    // Any nonzero answer from the frame calculation is passed on as it is.
    int a = m_Grenzen.CalcGrenzRahmen(pPunkt, m_dMomentVorn, m_dMomentHinten, true, true, &r);
    if (a != 0)
        return a;
    a = CKurvenpunktGrenzen::UebernimmGrenzen(pPunkt, r);
    if (a != 1)
        return a;
    const double T = GetNutzlastGrenze();
    // A negative cap means none: the point keeps the frame's maximum and answers 0.
    if (T < 0.0)
        return 0;
    if (pPunkt->m_dMaxLast > T) {
        pPunkt->m_dMaxLast = T;
        // Limit code 6 marks the payload cap as this point's bound.
        pPunkt->m_nGrenze = 6;
    }
    // A minimum above the cap leaves nothing that fits here; behind a front-share minimum, nothing
    // further back either.
    if (pPunkt->m_dMinLast != -1.0 && pPunkt->m_dMinLast > pPunkt->m_dMaxLast)
        return pPunkt->m_nMinGrenze == 5 ? 3 : 2;
    return 1;
}

void CAnhaenger::Recalc()
{
    PrepareBerechnung();
    BuildGeometrie();
    GetNutzlastKurve().BuildKurve();
    m_Diagramm.BuildCurve(0.0f);
}
