// The vehicle of the loading model: construction, accessors, axle loads, geometry and limit checks.
#include "model/vehicle/CFahrzeug.h"

#include "model/plan/CQOR.h"
#include "model/plan/SLadung.h"
#include "model/plan/tagLGINFO.h"
#include "model/text/TextFormat.h"
#include "model/vehicle/CZurrmittel.h"
#include "model/vehicle/CZurrpunkt.h"
#include "model/vehicle/CZurrschiene.h"
#include "model/vehicle/CZusLast.h"
#include "model/vehicle/FahrzeugArchiv.h"
#include "model/vehicle/FahrzeugArtName.h"
#include "model/vehicle/Grenzwert.h"
#include "model/vehicle/SYs2X.h"
#include "model/vehicle/UeberstandRand.h"
#include "model/vehicle/ZLBildLaenge.h"
#include "model/vehicle/tagZLINFO.h"

#include <algorithm>
#include <cmath>

// Reset runs first: it builds the diagram buffers, clears loads, links and working flags, and
// fills the device catalogue. The lines after it then set the fields Reset leaves alone, such as
// the name, kind, axle count, load-area length and record 0.
CFahrzeug::CFahrzeug() : m_Diagramm(this)
{
    Reset();
    m_strName.clear();
    m_nArt = -1;
    m_nAchsanzahl = 0;
    m_dLeergewicht = 0.0;
    m_dZulGesamtgewicht = 0.0;
    m_dLFLaenge = 0.0;
    for (SAchse& a : m_Achsen)
        a = SAchse{};
    m_strBemerkung.clear();
    m_strReserveTexte[0].clear();
    m_strReserveTexte[1].clear();
    m_bMitArbeitswerten = 1;
    std::fill(std::begin(m_nAchsFlags), std::end(m_nAchsFlags), 0);
    // Every coupling value starts at -1. CAuflieger's constructor runs after this one and sets the
    // first back to 0.
    std::fill(std::begin(m_dKupplungswert), std::end(m_dKupplungswert), -1.0);
    // Set after Reset, which clears it to 0, so a new vehicle starts with the second coupling load
    // chosen. m_bKupplungslast stays 0, so GetKupplungslast still answers 0 until that flag is
    // set.
    m_bKupplungslast2 = 1;
}

CFahrzeug::~CFahrzeug()
{
    delete m_pQor; // the plan clears m_pQor itself
    m_pQor = nullptr;
}

void CFahrzeug::Write(ArchiveWriter& ar) const
{
    FahrzeugArchiv::Write(ar, *this);
}

void CFahrzeug::Read(ArchiveReader& ar, unsigned)
{
    FahrzeugArchiv::Read(ar, *this);
}

// Keeps name, kind, axle count, record 0's distance and the load-area length; everything else
// listed here is cleared. Always answers 1.
int CFahrzeug::Reset()
{
    m_Diagramm.CreateBuffers();
    m_NutzlastKurve.Reset();
    for (int i = 0; i < MAX_ACHSEN; ++i) {
        m_Achsen[i].dLeerlast = 0.0;
        m_Achsen[i].dZulLast = 0.0;
        // Record 0's distance survives a reset, because GetAchsPosition and CalcPosRelAchse1 place
        // every axle from it.
        if (i > 0)
            m_Achsen[i].dAbstand = 0.0;
        m_nAchsFlags[i] = 0;
    }
    m_dGrundmasse = 0.0;
    m_dKupplungslast1 = 0.0;
    m_dKupplungslast2 = 0.0;
    m_dKupplungsabstand = 0.0;
    m_dKupplungsabstandGeo = 0.0;
    m_pFahrerhausBild.reset();
    m_pPartner = nullptr;
    m_pDoc = nullptr;
    m_bKombiFlag = 0;
    m_bMaskeHalten = 0;
    m_bKupplungslast2 = 0;
    m_bKupplungslast = 0;
    m_nGeladen = 0;
    m_bDiagrammVeraltet = 1;

    // The catalogue is the defaults alone (no file stores it): a repeated reset starts it again.
    m_ZurrmittelKatalog.clear();
    for (std::unique_ptr<CZurrmittel>& p : CZurrmittel::Standardkatalog())
        m_ZurrmittelKatalog.push_back(std::move(p));
    return 1;
}

// ---- accessors -------------------------------------------------------------------------------------

std::string CFahrzeug::GetArtName() const
{
    return GetFahrzeugArtName(GetFahrzeugTyp());
}

// Record 0's distance with a sign: negative for drawbar and semi-trailers, positive for the
// others. That is the opposite of the sign GetAchsPosition and CalcPosRelAchse1 give it.
float CFahrzeug::GetAchse1Position() const
{
    const float f = static_cast<float>(m_Achsen[0].dAbstand);
    return (m_nArt == FahrzeugArt::kAnhaenger || m_nArt == FahrzeugArt::kAuflieger) ? -f : f;
}

bool CFahrzeug::GetNutzbareLF(double* pLaenge, double* pBreite) const
{
    // A semi-trailer tractor has no usable load area: it answers false and leaves both outputs
    // untouched.
    if (m_nArt == FahrzeugArt::kSattelzugmaschine)
        return false;
    const SNutzbareLF& n = m_NutzLF;
    // Length less the front and rear margins (0 and 2), width less the side margins (3 and 1).
    // These are the stored margins, even where GetRandabstand would count a released one as 0.
    if (pLaenge)
        *pLaenge = m_dLFLaenge - n.m_dRand[0] - n.m_dRand[2];
    if (pBreite)
        *pBreite = m_fLFBreite - n.m_dRand[3] - n.m_dRand[1];
    return true;
}

bool CFahrzeug::GetNutzbareLFFloat(float* pLaenge, float* pBreite) const
{
    double l = 0.0, b = 0.0;
    if (!GetNutzbareLF(&l, &b))
        return false;
    if (pLaenge)
        *pLaenge = static_cast<float>(l);
    if (pBreite)
        *pBreite = static_cast<float>(b);
    return true;
}

double CFahrzeug::GetRadstandKorrigiert() const
{
    // Record 1's distance, plus record 2's only when there are exactly three axles, less the
    // correction. Any other axle count uses record 1 alone.
    double d = m_Achsen[1].dAbstand;
    if (m_nAchsanzahl == 3)
        d += m_Achsen[2].dAbstand;
    return d - m_dRadstandKorrektur;
}

void CFahrzeug::AddRandabstand(double* pX, double* pY) const
{
    if (pX)
        *pX += GetRandabstand(0);
    if (pY)
        *pY += GetRandabstand(1);
}

double CFahrzeug::GetRandabstand(int i) const
{
    // A margin released for this vehicle counts as 0. Indices 0 to 3 are single sides, 4 is front
    // plus rear, 5 the two sides together, and any other index gives 0.
    const auto rand = [this](int n) { return IstRandFreigegeben(*this, n) ? 0.0 : m_NutzLF.m_dRand[n]; };
    if (i >= 0 && i <= 3)
        return rand(i);
    if (i == 4)
        return rand(0) + rand(2);
    if (i == 5)
        return rand(1) + rand(3);
    return 0.0;
}

void CFahrzeug::SetUeberstaende(const double* pWerte, bool bMit)
{
    // With bMit, pWerte must hold four values. Without it, all four overhangs become 0 and pWerte
    // is not read.
    for (int i = 0; i < 4; ++i)
        m_Ueberstand.m_dWert[i] = bMit ? pWerte[i] : 0.0;
}

int CFahrzeug::GetRasterAnzahl(int nSeite) const
{
    // Sides are numbered 1 to 4 and stored at 0 to 3; any other side has 0 grid steps.
    if (nSeite < 1 || nSeite > 4)
        return 0;
    return m_NutzLF.m_nRaster[nSeite - 1];
}

// Side 3 measures from the front, so the position is the answer. Side 4 measures from the rear:
// length 13.6, margins 0.1 and 0.1, x 5 and length 2 give 13.6 - 0.2 - 5 - 2 = 6.4. Other sides
// give 0.
double CFahrzeug::GetAbstandLaengs(int nSeite, double x, double dLaenge) const
{
    if (nSeite == 3)
        return x;
    if (nSeite == 4)
        return m_dLFLaenge - GetRandabstand(0) - GetRandabstand(2) - x - dLaenge;
    return 0.0;
}

// Side 2 measures from the far side, side 1 from the centre line of the usable width, and any
// other side answers the position itself.
double CFahrzeug::GetAbstandQuer(int nSeite, double y, double dBreite) const
{
    if (nSeite == 2)
        return m_fLFBreite - GetRandabstand(1) - GetRandabstand(3) - y - dBreite;
    if (nSeite == 1)
        return m_fLFBreite / 2.0 - GetRandabstand(1) - y;
    return y;
}

double CFahrzeug::GetAbstandQuerLg(int nSeite, const tagLGINFO* p) const
{
    double dQuer = -1.0;
    // The size across the vehicle is the width at 0 or 180 degrees and the length at 90 or 270.
    // Any other turn passes -1 as the size.
    if (p->m_nDrehung == 0 || p->m_nDrehung == 180)
        dQuer = p->m_dBreite;
    else if (p->m_nDrehung == 90 || p->m_nDrehung == 270)
        dQuer = p->m_dLaenge;
    return GetAbstandQuer(nSeite, p->m_dPosY, dQuer);
}

double CFahrzeug::GetVorbauLaenge() const
{
    // A towing vehicle's cab picture decides when it has one; otherwise fixed lengths chosen by
    // IsArt5 apply. For rigid-drawbar and semi-trailers the part ahead is record 0's distance.
    switch (m_nArt) {
    case FahrzeugArt::kZugmaschine:
    case FahrzeugArt::kSattelzugmaschine:
        if (m_pFahrerhausBild && m_pFahrerhausBild->HatBild())
            return m_pFahrerhausBild->GetVorbauLaenge();
        return IsArt5() ? 0.71 : 1.46;
    case FahrzeugArt::kAnhaenger:
        return 0.5;
    case FahrzeugArt::kStarrdeichsel:
    case FahrzeugArt::kAuflieger:
        return m_Achsen[0].dAbstand;
    default:
        return 0.0;
    }
}

// Every trailer kind answers 0 for record 9; motor vehicles answer the stored empty load.
double CFahrzeug::GetAchse9Leerlast() const
{
    if (m_nArt == FahrzeugArt::kAnhaenger || m_nArt == FahrzeugArt::kStarrdeichsel ||
        m_nArt == FahrzeugArt::kAuflieger)
        return 0.0;
    return m_Achsen[9].dLeerlast;
}

// Axle numbers map to records differently by kind. Rigid-drawbar and semi-trailers use the number
// itself, the others number minus 1, so axle 1 of a truck is record 0. Only records 0 to 3 answer;
// anything else gives -1, and then the getters answer 0.
int CFahrzeug::AchsRecordOf(int n) const
{
    const int record =
        (m_nArt == FahrzeugArt::kStarrdeichsel || m_nArt == FahrzeugArt::kAuflieger) ? n : n - 1;
    return (record >= 0 && record <= 3) ? record : -1;
}

double CFahrzeug::GetAchsLeerlast(int n) const
{
    const int record = AchsRecordOf(n);
    return record >= 0 ? m_Achsen[record].dLeerlast : 0.0;
}

double CFahrzeug::GetAchsZulLast(int n) const
{
    const int record = AchsRecordOf(n);
    return record >= 0 ? m_Achsen[record].dZulLast : 0.0;
}

// The setters take a record index directly, unlike the getters, which take axle numbers. An index
// out of range is ignored.
void CFahrzeug::SetAchsLeerlast(int i, double v)
{
    if (i >= 0 && i < MAX_ACHSEN)
        m_Achsen[i].dLeerlast = v;
}

void CFahrzeug::SetAchsZulLast(int i, double v)
{
    if (i >= 0 && i < MAX_ACHSEN)
        m_Achsen[i].dZulLast = v;
}

// Rigid-drawbar and semi-trailers have one record more than axles. The result is clamped to
// 0..MAX_ACHSEN, so a negative count gives 0.
int CFahrzeug::GetRecordAnzahl() const
{
    // Counted wide: an axle count at the end of int's range gives no overflow.
    const long long n =
        static_cast<long long>(m_nAchsanzahl) +
        ((m_nArt == FahrzeugArt::kStarrdeichsel || m_nArt == FahrzeugArt::kAuflieger) ? 1 : 0);
    return static_cast<int>(std::clamp<long long>(n, 0, MAX_ACHSEN));
}

// Walks the records and counts those whose flag is 0, stopping at the first such record beyond the
// front-axle count; that index is the first of the rear group. Example, flags 0,1,0,0 with one
// front axle: record 0 counts 1, record 1 is skipped, record 2 makes 2, so it answers 2 with count
// 2.
int CFahrzeug::GetAchsgruppenTrennung(int* pAnzahl) const
{
    const int n = GetRecordAnzahl();
    int nAnzahl = 0;
    int i = 0;
    for (; i < n; ++i) {
        if (m_nAchsFlags[i] == 0) {
            ++nAnzahl;
            if (nAnzahl > m_nAnzahlVorderachsen)
                break;
        }
    }
    if (pAnzahl)
        *pAnzahl = nAnzahl;
    return i;
}

bool CFahrzeug::IsVorderachse(int i) const
{
    // With no records, only a negative index counts as a front axle.
    if (GetRecordAnzahl() == 0)
        return i < 0;
    return i < GetAchsgruppenTrennung();
}

bool CFahrzeug::HasZLTyp(int nTyp) const
{
    for (const auto& pItem : m_ZLInfos)
        if (pItem && pItem->m_nTyp == nTyp)
            return true;
    return false;
}

// The picture length is set before the item is stored. The vehicle then holds it, and the returned
// pointer stays valid until RemoveZL hands the item back.
tagZLINFO* CFahrzeug::AddZL(std::unique_ptr<tagZLINFO> pItem)
{
    if (!pItem)
        return nullptr;
    pItem->m_dLaenge = GetZLBildLaenge(*this, *pItem);
    m_ZLInfos.push_back(std::move(pItem));
    return m_ZLInfos.back().get();
}

bool CFahrzeug::HasZL(const tagZLINFO* pItem) const
{
    return pItem && std::any_of(m_ZLInfos.begin(), m_ZLInfos.end(),
                                [pItem](const auto& p) { return p.get() == pItem; });
}

// Gives ownership back to the caller. A null item, or one the list does not hold, gives null and
// leaves the list unchanged.
std::unique_ptr<tagZLINFO> CFahrzeug::RemoveZL(const tagZLINFO* pItem)
{
    auto it =
        std::find_if(m_ZLInfos.begin(), m_ZLInfos.end(), [pItem](const auto& p) { return p.get() == pItem; });
    if (!pItem || it == m_ZLInfos.end())
        return nullptr;
    std::unique_ptr<tagZLINFO> p = std::move(*it);
    m_ZLInfos.erase(it);
    return p;
}

bool CFahrzeug::HasUeberstand() const
{
    for (double d : m_Ueberstand.m_dWert)
        if (d != 0.0)
            return true;
    return false;
}

bool CFahrzeug::GetStatusFlag() const
{
    return m_bMaskeHalten != 0 || (m_pQor && m_pQor->m_bStatusFlag != 0);
}

// Without a plan the count answers 4.
float CFahrzeug::GetQorAnzahl() const
{
    return m_pQor ? static_cast<float>(m_pQor->m_nAnzahl) : 4.0f;
}

// With the partner counted, the answer is the smaller of the two curves' maxima.
double CFahrzeug::GetMaxNutzlast(bool bNurEigene) const
{
    if (!bNurEigene && m_pPartner)
        return std::min(m_NutzlastKurve.GetMaxNutzlast(), m_pPartner->m_NutzlastKurve.GetMaxNutzlast());
    return m_NutzlastKurve.GetMaxNutzlast();
}

namespace {

// The partner as the document couples it, const from a const vehicle: a motor vehicle's trailer, or a
// trailer's towing vehicle.
template <class F> auto DokAnhaenger(F& f) -> decltype(f.GetPartner())
{
    // A motor vehicle's partner counts only if it is a trailer kind. As a template, the const and
    // non-const getters share one body and keep the constness of the vehicle passed in.
    return f.IsMotorfahrzeug() && f.GetPartner() && f.GetPartner()->IsAnhaengerArt() ? f.GetPartner()
                                                                                     : nullptr;
}

template <class F> auto DokZugfahrzeug(F& f) -> decltype(f.GetPartner())
{
    return f.IsAnhaengerArt() && f.GetPartner() && f.GetPartner()->IsMotorfahrzeug() ? f.GetPartner()
                                                                                     : nullptr;
}

} // namespace

const CFahrzeug* CFahrzeug::GetDokAnhaenger() const
{
    return DokAnhaenger(*this);
}

CFahrzeug* CFahrzeug::GetDokAnhaenger()
{
    return DokAnhaenger(*this);
}

const CFahrzeug* CFahrzeug::GetDokZugfahrzeug() const
{
    return DokZugfahrzeug(*this);
}

CFahrzeug* CFahrzeug::GetDokZugfahrzeug()
{
    return DokZugfahrzeug(*this);
}

double CFahrzeug::GetQorMasse() const
{
    return m_pQor ? m_pQor->GetMasse() : 0.0;
}

double CFahrzeug::GetKupplungslast() const
{
    // Switched off, the coupling load is 0. Switched on, it is the second value when its flag is
    // set, else the first.
    if (!m_bKupplungslast)
        return 0.0;
    return m_bKupplungslast2 ? m_dKupplungslast2 : m_dKupplungslast1;
}

// ---- working values ---------------------------------------------------------------------------------

double CFahrzeug::CalcLeergewicht()
{
    const int n = GetRecordAnzahl();
    // Adds the empty loads of records 0 and 1, record 2 for three or four records, and record 3
    // for four. Records beyond 3 are not added.
    double d = m_Achsen[0].dLeerlast + m_Achsen[1].dLeerlast;
    if (n == 3 || n == 4)
        d += m_Achsen[2].dLeerlast;
    if (n == 4)
        d += m_Achsen[3].dLeerlast;
    m_dLeergewicht = d;
    return d;
}

void CFahrzeug::PrepareBerechnung()
{
    std::fill(std::begin(m_nGrenzeAktiv), std::end(m_nGrenzeAktiv), 0);
    CalcLeergewicht();
    // Record 0's distance is kept positive for towing vehicles and rigid-drawbar trailers and
    // negated for the others. The additional-load moments below depend on this sign.
    m_dAchse1Abstand = (m_nArt == FahrzeugArt::kZugmaschine || m_nArt == FahrzeugArt::kStarrdeichsel)
                           ? m_Achsen[0].dAbstand
                           : -m_Achsen[0].dAbstand;
    m_dMinAnteilVorn = static_cast<double>(m_nMinAnteilVorn) / 100.0;
    m_dMinAnteilHinten = static_cast<double>(m_nMinAnteilHinten) / 100.0;
    // Without working values only the payload is figured. It uses m_dZusLastMasse as a previous
    // run left it, since that sum is only rebuilt below.
    if (!m_bMitArbeitswerten) {
        m_dNutzlast = m_dZulGesamtgewicht - m_dLeergewicht - m_dZusLastMasse;
        return;
    }
    // Rear group: every record behind record 0, its centre weighted by the permissible loads.
    const int n = GetRecordAnzahl();
    double s = 0.0, dMoment = 0.0, dZul = 0.0, dLeer = 0.0;
    // s is each record's distance behind record 0, and the centre is weighted by permissible load.
    // Distances 3.6 and 1.3 with 11500 each give (3.6*11500 + 4.9*11500) / 23000 = 4.25.
    for (int i = 1; i < n; ++i) {
        s += m_Achsen[i].dAbstand;
        dMoment += s * m_Achsen[i].dZulLast;
        dZul += m_Achsen[i].dZulLast;
        dLeer += m_Achsen[i].dLeerlast;
    }
    // Fewer than two records gives a wheelbase of 0.
    m_dRadstand = n >= 2 ? dMoment / dZul : 0.0;
    m_dHinterLeerSumme = dLeer;
    m_dHinterZulSummePrep = dZul;

    m_dZusLastMasse = m_dZusMomentVorn = m_dZusMomentHinten = 0.0;
    for (const auto& p : m_ZusLasten) {
        const double pos = p->m_dPosition, m = p->m_dMasse;
        m_dZusLastMasse += m;
        // Each additional load adds to the moment about the front and about the rear, its position
        // shifted by record 0's signed distance.
        m_dZusMomentVorn += (pos + m_dAchse1Abstand) * m;
        m_dZusMomentHinten += (m_dRadstand - m_dAchse1Abstand - pos) * m;
    }
    // The empty centre of gravity relative to record 0 is the rear empty load times the wheelbase,
    // over the empty weight.
    m_Geo.dLeerSchwerpunktRel = m_dHinterLeerSumme * m_dRadstand / m_dLeergewicht;
    m_dNutzlast = m_dZulGesamtgewicht - m_dLeergewicht - m_dZusLastMasse;
}

double CFahrzeug::CalcSchwerpunkt(bool bMitLadung) const
{
    // Sums moments about the front group centre: the empty vehicle, the coupling load at the
    // coupling point, the built-on items, and with the load the plan's centre shifted by the front
    // margin. Answers the combined centre's distance from the front group.
    double m = m_dLeergewicht;
    double M = m_dLeerPos * m;
    if (m_bKupplungslast) {
        const double c = GetKupplungslast();
        m += c;
        M += c * (m_dLFLaenge - m_dKupplungsabstand - m_dVorderachsPos);
    }
    m += m_dZLMasse;
    M += m_dZLMasse * m_dZLPos;
    if (bMitLadung && m_pQor) {
        const double dLast = m_pQor->GetMasse();
        m += dLast;
        M += dLast * (m_pQor->GetSchwerpunktX() + GetRandabstand(0) - m_dVorderachsPos);
    }
    return M / m;
}

float CFahrzeug::GetSummeAchslasten()
{
    float v = 0.0f, h = 0.0f;
    CalcAchslasten(&v, &h);
    return v + h;
}

// The coupling load counts into the mass as it counts into the centre of gravity, so that the two group
// loads always add up to what stands on the axles.
void CFahrzeug::CalcAchslasten(float* pVorn, float* pHinten)
{
    // The lever rule splits the mass: rear = mass × centre / wheelbase, and the front takes the
    // rest. 10000 at 1.5 on a wheelbase of 5 gives 3000 rear and 7000 front.
    const double m = m_dGrundmasse + GetKupplungslast();
    const double x = CalcSchwerpunkt(false);
    const float fHinten = static_cast<float>(m * x / m_dRadstand);
    if (pHinten)
        *pHinten = fHinten;
    if (pVorn)
        *pVorn = static_cast<float>(m - fHinten);
}

void CFahrzeug::CalcAchslastenBeladen(double* pVorn, double* pHinten) const
{
    // The same split, with the plan's mass and its centre included.
    const double m = m_dGrundmasse + GetKupplungslast() + GetQorMasse();
    const double x = CalcSchwerpunkt(true);
    const double dHinten = m * x / m_dRadstand;
    if (pHinten)
        *pHinten = dHinten;
    if (pVorn)
        *pVorn = m - dHinten;
}

double CFahrzeug::GetZulAchsgruppenlast(bool bHinten)
{
    // The front answers record 0 alone. The rear sums records 1 to 3 by record count, or record 1
    // alone when there are fewer than three.
    if (!bHinten)
        return m_Achsen[0].dZulLast;
    const int n = GetRecordAnzahl();
    if (n == 4)
        return m_Achsen[1].dZulLast + m_Achsen[2].dZulLast + m_Achsen[3].dZulLast;
    if (n == 3)
        return m_Achsen[1].dZulLast + m_Achsen[2].dZulLast;
    return m_Achsen[1].dZulLast;
}

double CFahrzeug::GetGesamtmasse(bool bMitPartner) const
{
    double d = m_dGrundmasse + GetKupplungslast() + GetQorMasse();
    // Only the coupled trailer's own mass is added, so the partners never count each other twice.
    if (bMitPartner)
        if (const CFahrzeug* pAnh = GetDokAnhaenger())
            d += pAnh->GetGesamtmasse(false);
    return d;
}

void CFahrzeug::GetAchslastAnteile(float* pVorn, float* pHinten)
{
    double T = 0.0;
    // A coupled trailer's shares are of its own mass; a motor vehicle's are of the whole
    // combination. Both are in percent.
    if (GetDokZugfahrzeug())
        T = GetGesamtmasse(false);
    else
        T = GetGesamtmasse(true);
    if (pVorn)
        *pVorn = static_cast<float>(m_dAchslastVorn / T * 100.0);
    if (pHinten)
        *pHinten = static_cast<float>(m_dAchslastHinten / T * 100.0);
}

// ---- limit checks -----------------------------------------------------------------------------------

int CFahrzeug::CheckGrenzwerte(bool bNurEigene)
{
    return CheckGrenzwerteMotor(bNurEigene);
}

int CFahrzeug::CheckGrenzwerteMotor(bool bNurEigene)
{
    CFahrzeug* pAnh = GetDokAnhaenger();
    int nMaske = 0;
    // An invalid curve is no fault for a semi-trailer tractor, but a vehicle that is not
    // calculable always marks one.
    if ((!m_NutzlastKurve.IsGueltig() && m_nArt != FahrzeugArt::kSattelzugmaschine) || !IsBerechenbar())
        nMaske |= Grenzwert::kKurveUngueltig;
    if (m_dAchslastVorn > m_dVorderZulSumme || m_dAchslastHinten > m_Geo.dHinterZulSumme)
        nMaske |= Grenzwert::kAchsgruppeUeberlastet;
    // The front share is checked against the vehicle's own mass, the rear share against the
    // combination's.
    if (m_dAnteilVorn * GetGesamtmasse(false) > m_dAchslastVorn ||
        m_dAnteilHinten * GetGesamtmasse(true) > m_dAchslastHinten)
        nMaske |= Grenzwert::kMindestanteil;
    if (m_dAchslastVorn + m_dAchslastHinten > m_dZulGesamtgewicht)
        nMaske |= Grenzwert::kGesamtgewicht;
    // Only a towing vehicle with a trailer other than a drawbar trailer checks the trailer's front
    // load against the first coupling load.
    if (m_nArt == FahrzeugArt::kZugmaschine && pAnh && pAnh->GetArt() != FahrzeugArt::kAnhaenger &&
        pAnh->m_dAchslastVorn > m_dKupplungslast1)
        nMaske |= Grenzwert::kStuetzlast;
    if (m_nArt == FahrzeugArt::kSattelzugmaschine && pAnh && pAnh->m_dAchslastVorn > m_dKupplungslast1)
        nMaske |= Grenzwert::kSattellast;
    nMaske = PruefePartnerGrenzwerte(nMaske, bNurEigene, pAnh, Grenzwert::kBeimAnhaenger);
    if (m_pQor && m_nArt != FahrzeugArt::kSattelzugmaschine)
        nMaske = PruefeQuerGrenze(nMaske, Grenzwert::kBeimAnhaenger);
    return GrenzwertAntwort(nMaske, bNurEigene, Grenzwert::kBeimAnhaenger, Grenzwert::kBeimZugfahrzeug);
}

int CFahrzeug::CheckGrenzwerteAnhaenger(bool bNurEigene, bool bMitPartnerMasse)
{
    int nMaske = 0;
    if (!m_NutzlastKurve.IsGueltig() || !IsBerechenbar())
        nMaske |= Grenzwert::kKurveUngueltig;
    if (m_dAchslastVorn > m_dVorderZulSumme || m_dAchslastHinten > m_Geo.dHinterZulSumme)
        nMaske |= Grenzwert::kAchsgruppeUeberlastet;
    if (m_dAchslastVorn + m_dAchslastHinten > m_dZulGesamtgewicht)
        nMaske |= Grenzwert::kGesamtgewicht;
    // Both trailer overrides pass true, so the share check divides by the mass including the
    // partner's.
    const double T = GetGesamtmasse(bMitPartnerMasse);
    if (m_dAchslastVorn / T < m_dAnteilVorn || m_dAchslastHinten / T < m_dAnteilHinten)
        nMaske |= Grenzwert::kMindestanteil;
    nMaske = PruefePartnerGrenzwerte(nMaske, bNurEigene, m_pPartner, Grenzwert::kBeimZugfahrzeug);
    // A trailer without a plan is always marked kKeinPlan, so its check never passes.
    if (!m_pQor)
        nMaske |= Grenzwert::kKeinPlan;
    else
        nMaske = PruefeQuerGrenze(nMaske, Grenzwert::kBeimZugfahrzeug);
    return GrenzwertAntwort(nMaske, bNurEigene, Grenzwert::kBeimZugfahrzeug, Grenzwert::kBeimAnhaenger);
}

// When this vehicle's own records hold and the whole combination is asked, the partner's own check
// decides; its faults are marked with nPartnerBit.
int CFahrzeug::PruefePartnerGrenzwerte(int nMaske, bool bNurEigene, CFahrzeug* pPartner, int nPartnerBit)
{
    if (!bNurEigene && nMaske == 0 && pPartner) {
        // The partner is asked for its own records only, so it does not turn round and ask this
        // vehicle again.
        const int n = pPartner->CheckGrenzwerte(true);
        if (n != 0)
            nMaske = n | nPartnerBit;
    }
    return nMaske;
}

// With nothing else wrong (or only the partner's lateral fault), a load whose lateral centre of gravity
// fails marks Grenzwert::kQuerSchwerpunkt and the fault as this vehicle's. Needs the load.
int CFahrzeug::PruefeQuerGrenze(int nMaske, int nPartnerBit)
{
    if ((nMaske == 0 || nMaske == (nPartnerBit | Grenzwert::kQuerSchwerpunkt)) && m_pQor->GetMasse() != 0.0 &&
        CheckQuerSchwerpunkt() == 0) {
        nMaske &= ~nPartnerBit;
        nMaske |= Grenzwert::kQuerSchwerpunkt;
    }
    return nMaske;
}

// The answer of a limit check: the mask alone for the own records; else 1 when all holds, or the mask
// marked with whose fault it is (nPartnerBit already set, or nEigenBit).
int CFahrzeug::GrenzwertAntwort(int nMaske, bool bNurEigene, int nPartnerBit, int nEigenBit)
{
    if (bNurEigene)
        return nMaske;
    if (nMaske == 0)
        return Grenzwert::kAllesHaelt;
    // A towing vehicle's mask holding only kGesamtgewicht gets kBeimZugfahrzeug added. A mask that
    // already carries kBeimAnhaenger from the trailer is returned as it is.
    return (nMaske & nPartnerBit) ? nMaske : nMaske | nEigenBit;
}

int CFahrzeug::CheckLadung() const
{
    // Without a plan there is nothing to check, so it passes.
    if (!m_pQor)
        return 1;
    return CheckLadung(m_pQor->GetSchwerpunktX(), m_pQor->GetMasse());
}

int CFahrzeug::CheckLadung(double x, double m) const
{
    // Nothing fits a vehicle whose axle data give no finite loads.
    if (!IsBerechenbar())
        return 0;
    SYs2X pt;
    // The curve point is shifted onto the load area by the front margin.
    pt.m_dX = x + GetRandabstand(0);
    if (CalcKurvenpunkt(&pt) != 1)
        return 0;
    // Written negated, so a not-a-number maximum fails as well.
    if (!(pt.m_dMaxLast >= m))
        return 0;
    // A minimum of -1 means there is none, so any mass within the maximum fits.
    return (pt.m_dMinLast == -1.0 || m >= pt.m_dMinLast) ? 1 : 0;
}

int CFahrzeug::CheckQuerSchwerpunkt() const
{
    if (!m_pQor)
        return 1;
    const float m = static_cast<float>(m_pQor->GetMasse());
    // An empty plan has nothing to tip over.
    if (m == 0.0f)
        return 1;
    const float y = static_cast<float>(m_pQor->GetSchwerpunktY());
    const float W = m_fLFBreite;
    const float e = static_cast<float>(GetRandabstand(1));
    const float K = m_Diagramm.GetK();
    const float c = m_Diagramm.GetC();
    // Passes when (K - c·m)/m reaches the distance of the load's lateral centre from the centre
    // line. K 6000, c 1 and m 2000 give 2.0, so an offset of |W/2 - y - e| up to 2.0 passes.
    return (K - c * m) / m >= std::fabs(W * 0.5f - y - e) ? 1 : 0;
}

int CFahrzeug::CalcAktiveGrenzen()
{
    return CalcAktiveGrenzenMit(true);
}

int CFahrzeug::CalcAktiveGrenzenMit(bool bAnteile)
{
    const double L = m_dRadstand;
    int nMaske = 0;
    // Bit 1 is set when the front group's limit is higher 2 than 1 before the wheelbase, bit 4
    // when the rear group's is higher at 2 than at 1. With bAnteile, bits 2 and 8 make the same
    // test on the share limits. The mask is also kept in m_nGrenzMaske.
    if (CalcZulLast(1, L - 2.0) > CalcZulLast(1, L - 1.0))
        nMaske |= 1;
    if (CalcZulLast(0, 2.0) > CalcZulLast(0, 1.0))
        nMaske |= 4;
    if (bAnteile) {
        const double aV = m_dAnteilVorn, aH = m_dAnteilHinten;
        if (CalcNutzlastAnteilgrenze(0, (1.0 - aV) * L + 2.0, aV) >
            CalcNutzlastAnteilgrenze(0, (1.0 - aV) * L + 1.0, aV))
            nMaske |= 2;
        if (CalcNutzlastAnteilgrenze(1, aH * L - 2.0, aH) > CalcNutzlastAnteilgrenze(1, aH * L - 1.0, aH))
            nMaske |= 8;
    }
    m_nGrenzMaske = nMaske;
    return nMaske;
}

// ---- combination --------------------------------------------------------------------------------------

double CFahrzeug::CalcKombination1(int nFall, CFahrzeug* A, CFahrzeug* B, double x)
{
    // A missing vehicle answers 0. Case 1 divides by x and by LA - L0A, case 2 by its own
    // denominator, and any other case gives 0.
    if (!A || !B)
        return 0.0;
    const double LA = A->m_dRadstand, LB = B->m_dRadstand, L0A = A->m_dSattelVersatz;
    const double k = m_dKupplungsabstandGeo;
    if (nFall == 1)
        return ((B->m_dVorderLeerSumme + x) * (LA - L0A) + B->m_dMomentHinten -
                (B->m_dGekoppelteMasse + x) * A->m_dAnteilVorn * LA) *
               LB / (LA - L0A) / x;
    if (nFall == 2)
        return (A->m_dMomentHinten * LB + B->m_dMomentHinten * (LA - k) -
                LB * LA * A->m_dAnteilVorn * A->m_dGrundmasse) /
               (((A->m_dAnteilVorn - 1.0) * LA + k) * LB + (LA - k) * x);
    return 0.0;
}

double CFahrzeug::CalcKombination2(int nFall, CFahrzeug* A, CFahrzeug* B, double x)
{
    if (!A || !B)
        return 0.0;
    const double LA = A->m_dRadstand, LB = B->m_dRadstand, L0A = A->m_dSattelVersatz;
    if (nFall == 1)
        return ((B->m_dVorderLeerSumme + x) * L0A + B->m_dMomentVorn -
                A->m_dAnteilHinten * LA * (B->m_dGekoppelteMasse + x)) *
               LB / L0A / x;
    if (nFall == 2)
        return Kombination2Bruch(A, B).An(x);
    return 0.0;
}

// One fraction serves both CalcKombination2 case 2 and Kupplungsgrenze; in the latter the partner
// is A and this vehicle B.
CFahrzeug::SBruch CFahrzeug::Kombination2Bruch(CFahrzeug* A, CFahrzeug* B) const
{
    const double LA = A->m_dRadstand, LB = B->m_dRadstand, k = m_dKupplungsabstandGeo;
    const double h = A->m_dAnteilHinten * LA;
    return {(A->m_dMomentVorn - B->m_dGekoppelteMasse * h) * LB + B->m_dMomentHinten * k, (h - k) * LB, k};
}

CFahrzeug::SBruch CFahrzeug::Kupplungsgrenze()
{
    // Without a partner it answers a zero fraction with its flag false.
    if (!m_pPartner)
        return {0.0, 0.0, 0.0, false};
    return Kombination2Bruch(m_pPartner, this);
}

// Only the semi-trailer override computes coupling data.
void CFahrzeug::CalcKupplungsdaten() {}

// ---- geometry -----------------------------------------------------------------------------------------

double CFahrzeug::CalcPosRelAchse1()
{
    const double d0 = m_Achsen[0].dAbstand;
    // The empty centre of gravity is measured from the load-area front: the relative centre
    // shifted by record 0's distance, positive for drawbar and semi-trailers.
    m_Geo.dLeerSchwerpunkt =
        m_Geo.dLeerSchwerpunktRel +
        ((m_nArt == FahrzeugArt::kAnhaenger || m_nArt == FahrzeugArt::kAuflieger) ? d0 : -d0);
    return m_Geo.dLeerSchwerpunkt;
}

int CFahrzeug::GetAnzahlVorderachsen() const
{
    if (m_nArt == FahrzeugArt::kStarrdeichsel || m_nArt == FahrzeugArt::kAuflieger)
        return 1;
    // Rigid-drawbar and semi-trailers always have one front group; the other kinds count theirs
    // from the merged distances.
    return SAchsGeometrie::VorderGruppenAnzahl(m_Geo.dMergeAbstand + 1, m_Geo.nMergeAnzahl);
}

int CFahrzeug::CalcAnzahlVorderachsen()
{
    m_nAnzahlVorderachsen = GetAnzahlVorderachsen();
    return m_nAnzahlVorderachsen;
}

double CFahrzeug::CalcHinterachsgruppe(bool bCached)
{
    // With bCached the stored rear-group position is reused, so an uncached call must have run
    // before.
    if (!bCached) {
        double pos[MAX_ACHSEN] = {};
        m_Geo.MergePositionen(GetAchsPosition(0), pos);
        // The rear group's centre is weighted by permissible load over the merged records after
        // the front ones, and their load sum also becomes dHinterZulSumme.
        m_Geo.dHinterachsPos = SAchsGeometrie::GewichtetesMittel(
            pos, m_Geo.dMergeZulLast, m_nAnzahlVorderachsen, m_Geo.nMergeAnzahl, &m_Geo.dHinterLastSumme);
        m_Geo.dHinterZulSumme = m_Geo.dHinterLastSumme;
    }
    // Answers the distance between the two group centres, which callers take as the wheelbase.
    return m_Geo.dHinterachsPos - m_dVorderachsPos;
}

double CFahrzeug::GetAchsPosition(int i) const
{
    const double d0 = m_Achsen[0].dAbstand;
    const double s = (m_nArt == FahrzeugArt::kAnhaenger || m_nArt == FahrzeugArt::kAuflieger) ? d0 : -d0;
    if (i < 0 || i >= MAX_ACHSEN)
        return 0.0;
    double x = s;
    for (int j = 1; j <= i; ++j)
        x += m_Achsen[j].dAbstand;
    return x;
}

double CFahrzeug::GetPosLetzteAchse() const
{
    const double d0 = m_Achsen[0].dAbstand;
    // A semi-trailer tractor starts at 0, the others at record 0's signed distance. With 3 to 7
    // records every further distance is added, otherwise record 1's alone.
    double x = m_nArt == FahrzeugArt::kSattelzugmaschine
                   ? 0.0
                   : ((m_nArt == FahrzeugArt::kAnhaenger || m_nArt == FahrzeugArt::kAuflieger) ? d0 : -d0);
    const int n = GetRecordAnzahl();
    if (n >= 3 && n <= 7) {
        for (int j = 1; j < n; ++j)
            x += m_Achsen[j].dAbstand;
    } else {
        x += m_Achsen[1].dAbstand;
    }
    return x;
}

double CFahrzeug::GetZLPosition(const tagZLINFO& zl) const
{
    const double dPos = zl.GetPositionX();
    // Items counted from the end are measured back from the load-area end, and on a towing vehicle
    // record 0's distance is added.
    if (!zl.m_nVomEnde)
        return dPos;
    double x = m_dLFLaenge - dPos;
    if (m_nArt == FahrzeugArt::kSattelzugmaschine)
        x += m_Achsen[0].dAbstand;
    return x;
}

void CFahrzeug::BuildGeometrie()
{
    // Only the shared geometry, then the check; the trailer overrides add their own steps between
    // the two.
    BuildGeometrieBasis();
    PruefeBerechenbar();
}

void CFahrzeug::BuildGeometrieBasis()
{
    // The curve and the calculable flag start valid, and PruefeBerechenbar may clear both at the
    // end of the build.
    m_NutzlastKurve.SetGueltig(true);
    m_bBerechenbar = 1;
    m_dLeergewicht = m_Geo.Uebernimm(m_Achsen, m_nAchsFlags, GetRecordAnzahl());
    CalcPosRelAchse1();

    m_dGrundmasse = m_dLeergewicht;
    CalcAnzahlVorderachsen();
    {
        double pos[MAX_ACHSEN] = {};
        m_Geo.MergePositionen(GetAchsPosition(0), pos);
        // The front-group centre is weighted by empty load over the first nV merged records, with
        // nV capped at the merged count.
        const int nV = std::min(m_nAnzahlVorderachsen, m_Geo.nMergeAnzahl);
        m_dVorderachsPos =
            SAchsGeometrie::GewichtetesMittel(pos, m_Geo.dMergeLeerlast, 0, nV, &m_dVorderLeerSumme);
        m_dVorderZulSumme = 0.0;
        for (int i = 0; i < nV; ++i)
            m_dVorderZulSumme += m_Geo.dMergeZulLast[i];
    }
    // Must follow the front-group position, since the wheelbase is measured from it.
    m_dRadstand = CalcHinterachsgruppe(false);

    m_dLeerPos = m_Geo.dLeerSchwerpunkt - m_dVorderachsPos;
    m_dKupplungsX = m_dLFLaenge - m_dKupplungsabstand - m_dVorderachsPos;

    m_dZLMasse = 0.0;
    double dZLMoment = 0.0;
    for (const auto& pItem : m_ZLInfos) {
        if (!pItem)
            continue;
        // Each item's position and picture length are refreshed before summing, because the
        // vehicle data behind them may have changed.
        pItem->SetPositionAusAbstand();
        pItem->m_dLaenge = GetZLBildLaenge(*this, *pItem);
        double x = GetZLPosition(*pItem);
        // A tractor's items keep their load-area position; on other kinds they are measured from
        // the front-group centre.
        if (m_nArt != FahrzeugArt::kSattelzugmaschine)
            x -= m_dVorderachsPos;
        m_dZLMasse += pItem->m_dMasse;
        dZLMoment += pItem->m_dMasse * x;
    }
    m_dZLPos = m_dZLMasse != 0.0 ? dZLMoment / m_dZLMasse : 0.0;

    m_dGrundmasse += m_dZLMasse;
    const double c = GetKupplungslast();
    m_dKupplungslastGeo = c;
    // The base centre of gravity from the front group combines the built-on items, the empty
    // vehicle and the coupling load at the coupling point, each weighted by its mass.
    m_dGrundSchwerpunkt = (m_dZLPos * m_dZLMasse + m_dLeerPos * m_dLeergewicht + c * m_dKupplungsX) /
                          (m_dLeergewicht + m_dZLMasse + c);
    m_dNutzlast = m_dZulGesamtgewicht - m_dLeergewicht - m_dZLMasse;

    // Figured here before the share limits, and again in PruefeBerechenbar after the class's own
    // geometry steps.
    CalcAchslastenBeladen(&m_dAchslastVorn, &m_dAchslastHinten);

    m_dZulLastHinten = m_Geo.dHinterZulSumme;
    m_dZulLastVorn = m_dVorderZulSumme;
    m_dZulLastVorn2 = m_dVorderZulSumme;
    m_dAnteilVorn = static_cast<double>(m_nMinAnteilVorn) / 100.0;
    m_dMinLastVorn = m_dAnteilVorn * m_dGrundmasse;
    m_dAnteilHinten = static_cast<double>(m_nMinAnteilHinten) / 100.0;
    m_dMinLastHinten = m_dAnteilHinten * m_dGrundmasse;
    // A semi-trailer tractor carries no plan load of its own here.
    m_dPlanLast = (m_nArt != FahrzeugArt::kSattelzugmaschine && m_pQor) ? m_pQor->GetMasse() : 0.0;

    // Clears the held mask, so GetStatusFlag depends on the plan alone until it is set again.
    m_bMaskeHalten = 0;
}

void CFahrzeug::CalcMomente()
{
    const double L = m_dRadstand;
    m_dMomentVorn = m_dZLMasse * m_dZLPos + m_dLeergewicht * m_dLeerPos;
    // The moment about the rear uses each mass's lever L - position, so both moments share the
    // front-group origin.
    m_dMomentHinten = (L - m_dZLPos) * m_dZLMasse + (L - m_dLeerPos) * m_dLeergewicht;
    m_dMomentVornBeladen = m_dMomentVorn;
    m_dMomentHintenBeladen = m_dMomentHinten;
}

void CFahrzeug::PruefeBerechenbar()
{
    // The laden group loads come last: the class parts of the geometry may have changed their inputs.
    CalcAchslastenBeladen(&m_dAchslastVorn, &m_dAchslastHinten);
    const double werte[] = {m_dLeergewicht, m_dRadstand,         m_dVorderachsPos, m_dLeerPos,
                            m_dGrundmasse,  m_dGrundSchwerpunkt, m_dAchslastVorn,  m_dAchslastHinten,
                            m_dMomentVorn,  m_dMomentHinten,     m_dNutzlast};
    // Calculable needs a positive wheelbase and empty weight, at least one front group, more
    // merged groups than front ones, and every listed figure finite; otherwise the curve is marked
    // invalid too.
    bool bOk = m_dRadstand > 0.0 && m_dLeergewicht > 0.0 && m_nAnzahlVorderachsen >= 1 &&
               m_Geo.nMergeAnzahl > m_nAnzahlVorderachsen;
    for (double d : werte)
        if (!std::isfinite(d))
            bOk = false;
    m_bBerechenbar = bOk ? 1 : 0;
    if (!bOk)
        m_NutzlastKurve.SetGueltig(false);
}

double CFahrzeug::GetGesamtlaenge(bool) const
{
    // The base vehicle has no length of its own here; the trailer kinds override it.
    return 0.0;
}
