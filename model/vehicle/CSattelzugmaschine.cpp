// A semi-trailer tractor: no load area of its own; carries its semi-trailer's kingpin load.
#include "model/vehicle/CSattelzugmaschine.h"

#include <algorithm>

// The tractor's laden state comes from its semi-trailer. AktuelleSattellast asks the document's
// trailer for its front-group load, and SchwerpunktMitSattellast places that load at the fifth
// wheel; CalcSchwerpunkt and CalcAchslastenBeladen build on these two. BuildGeometrie stores the
// same load as m_dStuetzlast with its coupling moments and minimum axle loads, which
// GetGesamtmasse and CalcNutzlastAnPos then read, so BuildGeometrie must run first for them to be
// current. The payload at a position is chosen among five candidate limits by CKurvenpunktGrenzen.
CSattelzugmaschine::CSattelzugmaschine() = default;

CSattelzugmaschine::~CSattelzugmaschine()
{
    // The plan belongs to the semi-trailer.
    SetQor(nullptr);
}

WertBereich CSattelzugmaschine::GetSattelVersatzBereich() const
{
    // The last axle from the front group's centre (the records GetPosLetzteAchse adds up).
    const int n = GetRecordAnzahl();
    // Three to seven records take record n - 1 and any other count takes record 1; subtracting
    // m_dVorderachsPos measures that axle from the front-group centre.
    const double dLetzteAchse = GetAchsPosition(n >= 3 && n <= 7 ? n - 1 : 1) - m_dVorderachsPos;
    // The offset that puts the fifth wheel exactly above the last axle, because GetSattelPosition
    // = m_dRadstand - offset = dLetzteAchse.
    const double dMin = m_dRadstand - dLetzteAchse;
    // std::max keeps the range from inverting: wheelbase 0.4 with the last axle at 0.4 gives dMin
    // 0 and 0.4 - 0.5 = -0.1, raised to 0.
    return {dMin, std::max(dMin, m_dRadstand - kSattelAbstandVorn)};
}

double CSattelzugmaschine::GetGesamtmasse(bool bMitPartner) const
{
    double d = m_dGrundmasse + m_dStuetzlast;
    if (bMitPartner)
        if (const CFahrzeug* pAnh = GetDokAnhaenger()) {
            d += pAnh->GetGesamtmasse(false);
            // The trailer's own total already holds the kingpin or drawbar load, so it is taken
            // off once.
            if (pAnh->GetArt() == FahrzeugArt::kStarrdeichsel || pAnh->GetArt() == FahrzeugArt::kAuflieger)
                d -= m_dStuetzlast;
        }
    return d;
}

double CSattelzugmaschine::AktuelleSattellast() const
{
    double S = 0.0;
    if (const CFahrzeug* pAnh = GetDokAnhaenger()) {
        double h = 0.0;
        // Only the first output, the trailer's front-group load, is kept as the kingpin load.
        pAnh->CalcAchslastenBeladen(&S, &h);
    }
    return S;
}

double CSattelzugmaschine::SchwerpunktMitSattellast(double S) const
{
    // Mass-weighted mean position: S = 10000 at 3.0, empty 7000 at 1.5 and no m_dZLMasse give
    // (30000 + 10500) / 17000 ≈ 2.38.
    return (GetSattelPosition() * S + m_dLeerPos * m_dLeergewicht + m_dZLPos * m_dZLMasse) /
           (m_dZLMasse + m_dLeergewicht + S);
}

double CSattelzugmaschine::CalcSchwerpunkt(bool bMitLadung) const
{
    if (!bMitLadung)
        return CZugmaschine::CalcSchwerpunkt(false);
    return SchwerpunktMitSattellast(AktuelleSattellast());
}

void CSattelzugmaschine::CalcAchslastenBeladen(double* pVorn, double* pHinten) const
{
    const double S = AktuelleSattellast();
    Verteile(m_dGrundmasse + S, SchwerpunktMitSattellast(S), pVorn, pHinten);
}

void CSattelzugmaschine::BuildGeometrie()
{
    BuildGeometrieBasis();
    CalcMomente();
    double S = 0.0;
    // Uncoupled flags first; a semi-trailer in the document flips both below.
    m_nSattelFlag = 1;
    m_nSattelGekoppelt = 0;
    m_dKupplungsabstandGeo = GetSattelPosition();
    if (CFahrzeug* pAnh = GetDokAnhaenger()) {
        m_nSattelFlag = 0;
        m_nSattelGekoppelt = 1;
        double h = 0.0;
        pAnh->CalcAchslastenBeladen(&S, &h);
    }
    // Kingpin load S at distance k: k = 3.0, L = 3.6, S = 10000 give front moment 30000 and rear
    // moment 6000.
    const double k = m_dKupplungsabstandGeo, L = m_dRadstand;
    m_dStuetzlast = S;
    m_dKupplMomentVorn = k * S;
    m_dKupplMomentHinten = (L - k) * S;
    m_dMinLastVorn = m_dAnteilVorn * (m_dGrundmasse + S);
    m_dMinLastHinten = m_dAnteilHinten * (m_dGrundmasse + S);
    PruefeBerechenbar();
}

double CSattelzugmaschine::CalcNutzlastAnPos(double x, int* pGrenze) const
{
    // xa counts from the front-group centre and xb from the rear-group centre.
    const double L = m_dRadstand, xa = x - m_dVorderachsPos, xb = L - xa;
    const double Mv = m_dMomentVorn + m_dKupplMomentVorn, Mh = m_dMomentHinten + m_dKupplMomentHinten;
    // Five candidates with limit ids 4, 2, 3, 1, 5; the third is the fixed payload, the others
    // stay -1 until a quotient fills them.
    SYs2X R[5] = {SYs2X(0.0, -1.0, 4, -1.0, 0), SYs2X(0.0, -1.0, 2, -1.0, 0),
                  SYs2X(0.0, m_dNutzlast, 3, -1.0, 0), SYs2X(0.0, -1.0, 1, -1.0, 0),
                  SYs2X(0.0, -1.0, 5, -1.0, 0)};
    m_Grenzen.CalcGrenzQuotient(xa, Mv, m_dZulLastHinten, &R[0].m_dMaxLast);
    m_Grenzen.CalcGrenzQuotient(xb, Mh, m_dZulLastVorn, &R[1].m_dMaxLast);
    // The minimum-share limits apply only without a coupled semi-trailer; otherwise R[3] and R[4]
    // remain -1.
    if (!IsAufliegerGekoppelt()) {
        m_Grenzen.CalcGrenzQuotient(xa - m_dMinAnteilHinten * L, Mv, m_dMinLastHinten, &R[3].m_dMaxLast);
        m_Grenzen.CalcGrenzQuotient(xb - m_dMinAnteilVorn * L, Mh, m_dMinLastVorn, &R[4].m_dMaxLast);
    }
    SYs2X g;
    double d = 0.0;
    int nGrenze = 0;
    // When no candidate set is chosen, the payload is 0 and the limit id 0.
    if (CKurvenpunktGrenzen::WaehleGrenzsatz(R, 5, &g)) {
        d = g.m_dMaxLast;
        nGrenze = g.m_nGrenze;
    }
    if (pGrenze)
        *pGrenze = nGrenze;
    return d;
}

double CSattelzugmaschine::CalcNutzlastAnPosGesamt(double x)
{
    const double xa = x - m_dVorderachsPos;
    // The total-payload limits use no support load (F = 0).
    double r[5] = {CalcZulLastMitStuetzlast(0, xa, 0.0), CalcZulLastMitStuetzlast(1, xa, 0.0), 0.0, 0.0, 0.0};
    int n = 2;
    // The two minimum-share limits join only while IsDokZugfahrzeug is false; otherwise the
    // minimum is taken over the two permissible-load limits.
    if (!IsDokZugfahrzeug()) {
        r[2] = CalcAnteilgrenzeMitStuetzlast(0, xa, m_dMinAnteilVorn, 0.0);
        r[3] = CalcAnteilgrenzeMitStuetzlast(1, xa, m_dMinAnteilHinten, 0.0);
        n = 4;
    }
    int nGrenze = 0;
    return m_Grenzen.WaehleMinimum(r, n, &nGrenze);
}
