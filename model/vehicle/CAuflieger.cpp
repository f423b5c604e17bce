// A semi-trailer: its front group is the kingpin on the tractor's fifth wheel.
#include "model/vehicle/CAuflieger.h"

#include "model/archive/ArchiveReader.h"
#include "model/archive/ArchiveWriter.h"
#include "model/vehicle/CSattelzugmaschine.h"
#include "model/vehicle/SYs2X.h"

#include <algorithm>

CAuflieger::CAuflieger()
{
    m_dKupplungswert[0] = 0.0;
}

// The semi-trailer's own figures follow the vehicle record of the first file version.
void CAuflieger::Write(ArchiveWriter& ar) const
{
    CFahrzeug::Write(ar);
    for (int i : {0, 1, 2})
        ar.WriteDouble(m_dAufliegerWert[i]);
    ar.WriteInt(m_nAufliegerInt[1]);
    for (int i : {4, 3, 5})
        ar.WriteDouble(m_dAufliegerWert[i]);
    ar.WriteInt(m_nAufliegerInt[0]);
}

// Mirrors Write field by field, including the 4, 3, 5 order. A change to one must be made in the
// other, or every later field shifts.
void CAuflieger::Read(ArchiveReader& ar, unsigned schema)
{
    CFahrzeug::Read(ar, schema);
    for (int i : {0, 1, 2})
        m_dAufliegerWert[i] = ar.ReadDouble();
    m_nAufliegerInt[1] = ar.ReadInt();
    for (int i : {4, 3, 5})
        m_dAufliegerWert[i] = ar.ReadDouble();
    m_nAufliegerInt[0] = ar.ReadInt();
}

double CAuflieger::GetAufliegerMass(const CFahrzeug& f)
{
    // Only a CAuflieger whose kind is semi-trailer answers its measure; another class, or a
    // CAuflieger set to another kind, gives 0.
    const auto* p = dynamic_cast<const CAuflieger*>(&f);
    return p && p->GetArt() == FahrzeugArt::kAuflieger ? p->m_dAufliegerMass : 0.0;
}

double CAuflieger::GetGesamtlaenge(bool bMitPartner) const
{
    if (bMitPartner && GetPartner())
        return m_dLFLaenge + GetPartner()->GetVorbauLaenge() + GetPartner()->m_dKupplungsabstandGeo -
               m_Achsen[0].dAbstand;
    return m_dLFLaenge;
}

int CAuflieger::CheckGrenzwerte(bool bNurEigene)
{
    return CheckGrenzwerteAnhaenger(bNurEigene, true);
}

void CAuflieger::BuildGeometrie()
{
    BuildGeometrieBasis();
    CalcMomente();
    // Reset on each build, so an uncoupled semi-trailer keeps a permissible kingpin load of 0.
    m_dZulStuetzlast = 0.0;
    if (CFahrzeug* P = GetPartner()) {
        // The kingpin stands on the tractor's fifth wheel, which the tractor places behind its front-group
        // centre; its payload limits take positions from its load-area front.
        m_dKupplungsabstandGeo = P->m_dKupplungsabstandGeo;
        const double xSattel = P->m_dVorderachsPos + m_dKupplungsabstandGeo;
        // The tractor's payload at the fifth wheel, when its curve gives one, and its permissible
        // fifth-wheel load.
        const double dKurve = P->CalcNutzlastAnPosGesamt(xSattel);
        // A negative curve answer leaves the fifth-wheel load alone as the bound; otherwise the
        // smaller of the two counts, so a curve of 9000 and a fifth wheel of 12000 give 9000.
        m_dZulStuetzlast = dKurve >= 0.0 ? std::min(dKurve, P->m_dKupplungslast1) : P->m_dKupplungslast1;
        // The front limit drops to the kingpin load only when the front group could take more. It
        // is set in all three places the later steps read.
        if (m_dVorderZulSumme > m_dZulStuetzlast) {
            m_dZulLastVorn = m_dZulStuetzlast;
            m_Geo.dMergeZulLast[0] = m_dZulStuetzlast;
            m_dZulLastVorn2 = m_dZulStuetzlast;
        }
    }
    PruefeBerechenbar();
}

void CAuflieger::CalcKupplungsdaten()
{
    CFahrzeug* P = GetPartner();
    // Only a semi-trailer on a semi-trailer tractor gets coupling data; any other pairing keeps
    // the earlier values.
    if (!P || P->GetArt() != FahrzeugArt::kSattelzugmaschine || m_nArt != FahrzeugArt::kAuflieger)
        return;
    const double L = m_dRadstand, LP = P->m_dRadstand, k = m_dKupplungsabstandGeo;
    const double sV = P->m_dAnteilVorn, sH = P->m_dAnteilHinten;
    m_dGekoppelteMasse = m_dGrundmasse + P->m_dGrundmasse;
    m_dKupplungsWertL = L;
    m_bKupplungGueltig = 1;
    m_dKupplungsGrenze = -((sH * LP - k) * L) / k;
    double d = (1.0 - sV) * LP - k;
    const auto konstante = [&](double dd) {
        return ((LP * sV * P->m_dGrundmasse - P->m_dMomentHinten) * L - m_dMomentHinten * dd) / dd;
    };
    // konstante divides by d, so a d of exactly 0 takes the branch below.
    if (d != 0.0) {
        m_bKupplungRichtung = d > 0.0 ? 1 : 0;
        m_dKupplungsD = d;
        m_dKupplungsKonstante1 = konstante(d);
        return;
    }
    // At d = 0 the constant is taken with d = 0.001, only to ask GetKupplungsStatus whether a
    // point at x = 0 is accepted.
    d = 0.001;
    m_dKupplungsD = d;
    m_bKupplungRichtung = 1;
    m_dKupplungsKonstante1 = konstante(d);
    SYs2X pt;
    pt.m_dX = 0.0;
    pt.m_dMaxLast = m_dKupplungsKonstante1 / L;
    const int nStatus = GetKupplungsStatus(2, &pt);
    // Cleared after that test, so the coupling is valid only if the status was 0, and
    // CalcKingpinNutzlast then answers 0 / (L - x).
    m_dKupplungsD = 0.0;
    m_dKupplungsKonstante1 = 0.0;
    m_bKupplungGueltig = nStatus == 0 ? 1 : 0;
}

double CAuflieger::CalcZulLast(int nGruppe, double x) const
{
    const double L = m_dRadstand;
    if (nGruppe == 1) {
        // Group 1 is the front, any other the rear; -1 answers where the divisor is 0.
        if (L - x == 0.0)
            return -1.0;
        // When coupled, the front limit is the one BuildGeometrie may have reduced to the kingpin
        // load; uncoupled, the front group's own sum.
        const double P = IsSattelGekoppelt() ? m_dZulLastVorn : m_dVorderZulSumme;
        return (L * P - m_dMomentHinten) / (L - x);
    }
    if (x == 0.0)
        return -1.0;
    // L 8, rear sum 18000, front moment 40000 and x 4 give (144000 - 40000) / 4 = 26000.
    return (L * m_Geo.dHinterZulSumme - m_dMomentVorn) / x;
}

double CAuflieger::CalcNutzlastAnPos(double x, int* pGrenze) const
{
    // xa is the distance behind the front-group centre, xb the distance to the rear-group centre.
    const double L = m_dRadstand, xa = x - m_dVorderachsPos, xb = L - xa;
    double r[5] = {};
    m_Grenzen.CalcGrenzQuotient(xa, m_dMomentVorn, m_dZulLastHinten, &r[0]);
    m_Grenzen.CalcGrenzQuotient(xb, m_dMomentHinten, m_dZulLastVorn, &r[1]);
    m_Grenzen.CalcGrenzQuotient(xa - m_dMinAnteilHinten * L, m_dMomentVorn, m_dMinLastHinten, &r[2]);
    m_Grenzen.CalcGrenzQuotient(xb - m_dMinAnteilVorn * L, m_dMomentHinten, m_dMinLastVorn, &r[3]);
    int nGrenze = 0;
    // The smallest of the four quotients, with nGrenze telling which one; it is written out only
    // when the caller asks.
    const double d = m_Grenzen.WaehleMinimum(r, 4, &nGrenze);
    if (pGrenze)
        *pGrenze = nGrenze;
    return d;
}

int CAuflieger::CalcKurvenpunkt(SYs2X* pPunkt) const
{
    SGrenzRahmen r;
    const int a = m_Grenzen.CalcGrenzRahmen(pPunkt, m_dMomentVorn, m_dMomentHinten, true, true, &r);
    if (a != 0)
        return a;
    // No payload cap here, unlike the drawbar trailer: the coupling limit finishes the point.
    return m_Grenzen.KurvenpunktMitKupplung(pPunkt, r);
}

double CAuflieger::CalcKingpinNutzlast(int nModus, double x) const
{
    // Only mode 2 has a kingpin payload; the other modes get -1.
    if (nModus != 2)
        return -1.0;
    return m_dKupplungsKonstante1 / (m_dKupplungsWertL - x);
}

bool CAuflieger::IsKingpinUntergrenze(double x, double q) const
{
    const double xk = m_dKupplungsWertL;
    // Which side of the kingpin point bounds from below flips with m_bKupplungRichtung and the
    // payload's sign. With the flag set, x below xk and q positive give true.
    if (m_bKupplungRichtung)
        return (x < xk && q > 0.0) || (x > xk && q < 0.0);
    return (x < xk && q < 0.0) || (x > xk && q > 0.0);
}

int CAuflieger::GetKupplungsStatus(int nModus, SYs2X* pPunkt)
{
    // Uncoupled, the status is 0 and the point is untouched; coupled, a mode other than 2 gives 1.
    if (!IsSattelGekoppelt())
        return 0;
    if (nModus != 2)
        return 1;
    const double x = pPunkt->m_dX, xk = m_dKupplungsWertL;
    // The maximum starts at 0, so a point bounded only from below keeps no earlier maximum.
    pPunkt->m_dMaxLast = 0.0;

    double q6 = -1.0;
    bool b6 = false;
    // The kingpin bound counts only while the flag byte is 0; otherwise q6 stays -1 and b6 false.
    if (!m_bAufliegerFlag) {
        if (x != xk) {
            q6 = CalcKingpinNutzlast(2, x);
            b6 = IsKingpinUntergrenze(x, q6);
        } else {
            // At x equal to xk the quotient has no value. The side is judged just behind it and q6
            // is then reset to -1, so only b6 carries over.
            q6 = CalcKingpinNutzlast(2, x + 0.001);
            b6 = IsKingpinUntergrenze(x + 0.001, q6);
            q6 = -1.0;
        }
    }
    double q7 = -1.0;
    bool b7 = false;
    m_Grenzen.BewerteKupplungsgrenze(x, &q7, &b7);

    int r = CKurvenpunktGrenzen::KupplungsUntergrenzen(pPunkt, q6, b6, q7, b7);
    if (r == 32) {
        // A kingpin record bounding from below without a payload moves the point to the kingpin (16),
        // unless m_bKupplungRichtung is set.
        if (b6 && q6 < 0.0 && !m_bKupplungRichtung) {
            pPunkt->m_dX = xk;
            return 16;
        }
        return 32;
    }
    // A kingpin bound from above caps the maximum at q6, with limit code 6.
    if (!b6) {
        pPunkt->m_dMaxLast = q6;
        pPunkt->m_nGrenze = 6;
        r |= 2;
    }
    if (b7)
        return r;
    // The coupling bound takes over when the kingpin gives a lower bound or no payload, or q7 is
    // smaller. q6 9000 and q7 7000 give 7000 with code 7.
    if (b6 || q6 < 0.0 || (q7 >= 0.0 && q6 > q7)) {
        pPunkt->m_dMaxLast = q7;
        pPunkt->m_nGrenze = 7;
    }
    // Every answer that reaches here has bit 2 set.
    return r | 2;
}

void CAuflieger::Recalc()
{
    PrepareBerechnung();
    BuildGeometrie();
    // Coupling data are figured only with a partner; CalcKupplungsdaten checks the two kinds
    // itself.
    if (GetPartner()) {
        CalcKupplungsdaten();
        // Without a coupling constant the combination has no curve; the old one is not shown either.
        if (IsSattelGekoppelt() && !m_bKupplungGueltig) {
            GetNutzlastKurve().SetGueltig(false);
            GetNutzlastKurve().VerwerfeKurve();
            m_Diagramm.BuildCurve(0.0f);
            return;
        }
    }
    GetNutzlastKurve().BuildKurve();
    m_Diagramm.BuildCurve(0.0f);
}
