// A motor vehicle with a load area (rigid truck or van), which may tow a trailer.
#include "model/vehicle/CZugmaschine.h"

#include "model/plan/CQOR.h"

// The laden truck combines its own masses with a support load at the coupling. AktuelleStuetzlast
// takes it from a rigid-drawbar trailer in the document, or, without a trailer, from
// m_dKupplungslast2 when m_bKupplungslast is set. BuildGeometrie stores that load as m_dStuetzlast
// with its moments, payload and minimum axle loads; CalcNutzlastAnPos, GetGesamtmasse and
// CalcKurvenpunkt read these stored values, so Recalc runs BuildGeometrie before building the
// curve. Lever-rule helpers give each group's payload limit at a position, and m_Grenzen picks the
// tightest.
CZugmaschine::CZugmaschine()
{
    m_dStuetzlast = 0.0;
}

double CZugmaschine::AktuelleStuetzlast() const
{
    if (const CFahrzeug* pAnh = GetDokAnhaenger()) {
        // Any other trailer kind puts no support load on this vehicle here.
        if (pAnh->GetArt() != FahrzeugArt::kStarrdeichsel)
            return 0.0;
        double v = 0.0, h = 0.0;
        pAnh->CalcAchslastenBeladen(&v, &h);
        return v;
    }
    return m_bKupplungslast ? m_dKupplungslast2 : 0.0;
}

void CZugmaschine::Verteile(double m, double x, double* pVorn, double* pHinten) const
{
    // Lever rule: m = 10000 at x = 1.8 on wheelbase 3.6 gives rear 5000 and front 5000.
    const double dHinten = m * x / m_dRadstand;
    if (pHinten)
        *pHinten = dHinten;
    if (pVorn)
        *pVorn = m - dHinten;
}

void CZugmaschine::CalcAchslasten(float* pVorn, float* pHinten)
{
    const double S = AktuelleStuetzlast();
    const double m = m_dGrundmasse + S;
    const double x = (m_dLeerPos * m_dLeergewicht + m_dZLPos * m_dZLMasse + S * m_dKupplungsX) / m;
    // The rear load is rounded to float first and the front is m minus that rounded value, so the
    // two still add up to m.
    const float fHinten = static_cast<float>(m * x / m_dRadstand);
    if (pHinten)
        *pHinten = fHinten;
    if (pVorn)
        *pVorn = static_cast<float>(m - fHinten);
}

double CZugmaschine::SchwerpunktBeladen(double* pMasse) const
{
    const double S = AktuelleStuetzlast();
    double m = m_dGrundmasse + S;
    double M = m_dLeerPos * m_dLeergewicht + m_dZLPos * m_dZLMasse + S * m_dKupplungsX;
    if (GetQor()) {
        const double dLast = GetQor()->GetMasse();
        m += dLast;
        // The plan's centre of gravity is moved from load-area coordinates to the front-group
        // centre: plus the front margin, minus the front-group position.
        M += dLast * (GetQor()->GetSchwerpunktX() + GetRandabstand(0) - m_dVorderachsPos);
    }
    *pMasse = m;
    return M / m;
}

double CZugmaschine::CalcSchwerpunkt(bool bMitLadung) const
{
    if (!bMitLadung)
        return CFahrzeug::CalcSchwerpunkt(false);
    double m = 0.0;
    return SchwerpunktBeladen(&m);
}

void CZugmaschine::CalcAchslastenBeladen(double* pVorn, double* pHinten) const
{
    double m = 0.0;
    const double x = SchwerpunktBeladen(&m);
    Verteile(m, x, pVorn, pHinten);
}

double CZugmaschine::GetGesamtmasse(bool bMitPartner) const
{
    double d = m_dGrundmasse + m_dStuetzlast + GetQorMasse();
    if (bMitPartner)
        if (const CFahrzeug* pAnh = GetDokAnhaenger()) {
            d += pAnh->GetGesamtmasse(false);
            // The trailer's own total already holds the load it puts on this vehicle.
            if (pAnh->GetArt() == FahrzeugArt::kStarrdeichsel || pAnh->GetArt() == FahrzeugArt::kAuflieger)
                d -= m_dStuetzlast;
        }
    return d;
}

int CZugmaschine::CalcAktiveGrenzen()
{
    return CalcAktiveGrenzenMit(!IsDokZugfahrzeug());
}

double CZugmaschine::GetGesamtlaenge(bool) const
{
    // A cab image with a picture gives the length outright; the drawbar partner is never added.
    if (GetFahrerhausBild() && GetFahrerhausBild()->HatBild())
        return GetFahrerhausBild()->GetLaenge();
    return GetVorbauLaenge() + m_Achsen[0].dAbstand + m_dLFLaenge;
}

void CZugmaschine::BuildGeometrie()
{
    BuildGeometrieBasis();
    CalcMomente();
    const double L = m_dRadstand;
    if (GetQor()) {
        const double dLast = GetQor()->GetMasse();
        const double x = GetQor()->GetSchwerpunktX() + GetRandabstand(0) - m_dVorderachsPos;
        // Laden moments are updated only with a plan; without one this method leaves them as they
        // are.
        m_dMomentVornBeladen = m_dMomentVorn + x * dLast;
        m_dMomentHintenBeladen = m_dMomentHinten + (L - x) * dLast;
    }
    CFahrzeug* pAnh = GetDokAnhaenger();
    const double S = AktuelleStuetzlast();
    m_dStuetzlast = S;
    m_dKupplMomentVorn = m_dKupplungsX * S;
    m_dKupplMomentHinten = (L - m_dKupplungsX) * S;
    m_dGekoppelteMasse = m_dGrundmasse;
    if (pAnh)
        m_dGekoppelteMasse += pAnh->m_dGrundmasse + pAnh->GetQorMasse();
    // Payload after empty weight, m_dZLMasse and the support load are taken from the permissible
    // total.
    m_dNutzlast = m_dZulGesamtgewicht - m_dLeergewicht - m_dZLMasse - S;
    // With a trailer the rear minimum share is taken of the coupled mass rather than of own mass
    // plus support load.
    m_dMinLastHinten = m_dAnteilHinten * (pAnh ? m_dGekoppelteMasse : m_dGrundmasse + S);
    m_dMinLastVorn = m_dAnteilVorn * (S + m_dGrundmasse);
    PruefeBerechenbar();
}

double CZugmaschine::CalcZulLastMitStuetzlast(int nGruppe, double x, double F) const
{
    const double L = m_dRadstand, s = GetKupplungsPosition();
    const double me = m_dLeergewicht, e = m_dLeerPos, mz = m_dZLMasse, z = m_dZLPos;
    if (nGruppe == 1) {
        if (x >= L)
            return -1.0;
        // Front-group moment balance solved for the load at x: L = 4, front sum 6000, empty 5000
        // at 1.5, no other mass, x = 2 give (24000 - 12500) / 2 = 5750; x >= L gives -1.
        return (L * m_dVorderZulSumme - me * (L - e) - mz * (L - z) - F * (L - s)) / (L - x);
    }
    if (x <= 0.0)
        return -1.0;
    // Rear-group balance about the front group; x <= 0 has no lever and gives -1.
    return (L * m_Geo.dHinterZulSumme - me * e - mz * z - F * s) / x;
}

double CZugmaschine::CalcAnteilgrenzeMitStuetzlast(int nGruppe, double x, double p, double F) const
{
    const double L = m_dRadstand, s = GetKupplungsPosition();
    const double me = m_dLeergewicht, e = m_dLeerPos, mz = m_dZLMasse, z = m_dZLPos;
    // The minimum share p of the wheelbase-weighted mass, before the load under test.
    const double dAnteil = L * p * (mz + me + F);
    if (nGruppe == 1) {
        const double d = L * p - x;
        // A zero lever leaves the share limit undefined, reported as -1.
        if (d == 0.0)
            return -1.0;
        return (e * me + s * F + z * mz - dAnteil) / d;
    }
    const double d = (p - 1.0) * L + x;
    if (d == 0.0)
        return -1.0;
    return ((L - e) * me + (L - s) * F + (L - z) * mz - dAnteil) / d;
}

double CZugmaschine::CalcNutzlastAnPos(double x, int* pGrenze) const
{
    const double xa = x - m_dVorderachsPos, F = m_dStuetzlast;
    double r[5] = {CalcZulLastMitStuetzlast(0, xa, F), CalcZulLastMitStuetzlast(1, xa, F),
                   CalcAnteilgrenzeMitStuetzlast(0, xa, m_dMinAnteilVorn, F),
                   CalcAnteilgrenzeMitStuetzlast(1, xa, m_dMinAnteilHinten, F), 0.0};
    int nGrenze = 0;
    // The tightest of the first four candidates, the two permissible-load limits and the two share
    // limits.
    const double d = m_Grenzen.WaehleMinimum(r, 4, &nGrenze);
    if (pGrenze)
        *pGrenze = nGrenze;
    return d;
}

int CZugmaschine::CalcKurvenpunkt(SYs2X* pPunkt) const
{
    // A coupled semi-trailer turns off both share limits of the frame.
    const bool bAnteile = !IsAufliegerGekoppelt();
    SGrenzRahmen r;
    const int a = m_Grenzen.CalcGrenzRahmen(pPunkt, m_dMomentVorn + m_dKupplMomentVorn,
                                            m_dMomentHinten + m_dKupplMomentHinten, bAnteile, bAnteile, &r);
    if (a != 0)
        return a;
    return CKurvenpunktGrenzen::UebernimmGrenzen(pPunkt, r);
}

void CZugmaschine::Recalc()
{
    PrepareBerechnung();
    BuildGeometrie();
    // BuildKurve follows BuildGeometrie because the curve points read the moments and coupling
    // moments it stores.
    GetNutzlastKurve().BuildKurve();
    m_Diagramm.BuildCurve(0.0f);
}
