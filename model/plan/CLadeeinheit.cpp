// Load units: members, box, attachment points, lashing-point pairs, defects and the archive layout.
#include "model/plan/CLadeeinheit.h"

#include "model/archive/ArchiveReader.h"
#include "model/archive/ArchiveWriter.h"
#include "model/archive/EmbeddedRecord.h"
#include "model/plan/CAnschlagpunkt.h"
#include "model/plan/CQOR.h"
#include "model/plan/SchwerpunktVersatz.h"
#include "model/plan/sFSParam.h"
#include "model/plan/sLg.h"
#include "model/plan/sZPPtrTupel.h"
#include "model/plan/tagLGINFO.h"
#include "model/securing/CLgsMangel.h"
#include "model/vehicle/CZurrpunkt.h"
#include "model/vehicle/CZurrschiene.h"

#include <algorithm>
#include <cmath>

// Schema 3 is the layout Write produces; Read also takes schemas 0 to 2 and leaves the fields that
// came later at their defaults.
QOR_IMPLEMENT_SERIAL(CLadeeinheit, 3, true)

namespace {

// Valid corners are the four slots of m_Anschlagpunkte, so every accessor below answers null for
// any other index instead of reading past the array.
bool EckeGueltig(int n)
{
    return n >= 0 && n <= 3;
}

// The box of a unit's member loads where they stand: smallest and largest x and y, highest top, mass.
struct Rahmen
{
    double dMinX = 0.0, dMinY = 0.0, dMaxXEnde = 0.0, dMaxYEnde = 0.0, dHoehe = 0.0, dMasse = 0.0;
};

// The first load seeds every value, so the minimums do not start at 0; an empty list leaves all
// six at 0. Example: loads spanning x 1000..2200 and 2200..3400 give dMinX 1000 and dMaxXEnde
// 3400.
Rahmen BerechneRahmen(const std::vector<const tagLGINFO*>& lasten)
{
    Rahmen r;
    bool bErste = true;
    for (const tagLGINFO* p : lasten) {
        const double x = p->m_dPosX, y = p->m_dPosY, xe = p->GetEndX(), ye = p->GetEndY();
        const double top = p->m_dPosZ + p->m_dHoehe;
        if (bErste) {
            r = {x, y, xe, ye, top, p->m_dSPMasse};
            bErste = false;
            continue;
        }
        r.dMinX = std::min(r.dMinX, x);
        r.dMinY = std::min(r.dMinY, y);
        r.dMaxXEnde = std::max(r.dMaxXEnde, xe);
        r.dMaxYEnde = std::max(r.dMaxYEnde, ye);
        r.dHoehe = std::max(r.dHoehe, top);
        r.dMasse += p->m_dSPMasse;
    }
    return r;
}

// The member loads of `le` in the order of their keys, each once (const or writable as T is).
template <class T, class Unit> std::vector<T*> LadungenVon(Unit& le)
{
    // Pairs sort by key, then by pointer, so repeated entries of one load lie side by side and
    // unique keeps one of them; members not linked to a plan load are left out.
    std::vector<std::pair<std::string, T*>> liste;
    for (const auto& lg : le.m_Lgs)
        if (tagLGINFO* p = lg->m_pLadung)
            liste.emplace_back(FormatLgKey(p->m_strName, p->m_nNummer), p);
    std::sort(liste.begin(), liste.end());
    liste.erase(std::unique(liste.begin(), liste.end(),
                            [](const auto& a, const auto& b) { return a.second == b.second; }),
                liste.end());
    std::vector<T*> out;
    out.reserve(liste.size());
    for (const auto& [key, p] : liste)
        out.push_back(p);
    return out;
}

} // namespace

// Each attachment point is made with its own corner index, so slot i holds corner i until Read
// replaces the set.
CLadeeinheit::CLadeeinheit()
{
    for (int i = 0; i < 4; ++i)
        m_Anschlagpunkte[i] = std::make_unique<CAnschlagpunkt>(i);
}

CLadeeinheit::CLadeeinheit(int nId) : CLadeeinheit()
{
    m_nId = nId;
}

CLadeeinheit::~CLadeeinheit()
{
    ClearZPPtrTupel();
}

// The order here must match Read field for field. The corner count goes ahead of the four objects
// so that Read can take them back as one object list and check the count.
void CLadeeinheit::Write(ArchiveWriter& ar) const
{
    ar.WriteInt(m_nId);
    ar.WriteInt(m_bVorhanden);
    SerializeEmbeddedStore(ar, m_Wizard);
    ar.WriteObjectList(m_Lgs);
    ar.WriteObjectList(m_ZPPtrTupel);
    ar.WriteCount(m_Anschlagpunkte.size());
    for (const auto& p : m_Anschlagpunkte)
        ar.WriteObject(p.get());
    for (int v : m_nZurrParam)
        ar.WriteInt(v);
    ar.WriteObjectList(m_Maengel);
}

void CLadeeinheit::Read(ArchiveReader& ar, unsigned schema)
{
    // A schema-0 record stores nothing, and the unit keeps the values it was constructed with.
    if (schema == 0)
        return;
    m_nId = ar.ReadInt();
    m_bVorhanden = ar.ReadInt();
    SerializeEmbedded(ar, m_Wizard);
    m_Lgs.clear();
    ar.ReadObjectList(m_Lgs);
    // Pairs already held are dropped before the stored ones are read, so a second Read does not
    // stack lists.
    ClearZPPtrTupel();
    ar.ReadObjectList(m_ZPPtrTupel);
    for (auto& p : m_ZPPtrTupel)
        p->m_nEigen = 1;
    std::vector<std::unique_ptr<CAnschlagpunkt>> ecken;
    // The offset where the corner list starts goes into the error, which is raised for any count
    // other than four.
    const std::size_t at = ar.Position();
    ar.ReadObjectList(ecken);
    if (ecken.size() != m_Anschlagpunkte.size())
        ar.Fail(ArchiveError::Kind::Corrupt, at, "a load unit needs exactly four attachment points");
    for (std::size_t i = 0; i < ecken.size(); ++i)
        m_Anschlagpunkte[i] = std::move(ecken[i]);
    // Files before schema 2 keep the default lashing parameters {-1, -1, 0}.
    if (schema >= 2)
        for (int& v : m_nZurrParam)
            v = ar.ReadInt();
    if (schema >= 3) {
        m_Maengel.clear();
        ar.ReadObjectList(m_Maengel);
        // Each defect read gets its back link to this unit, as AddMangel gives it.
        for (auto& p : m_Maengel)
            p->m_pEinheit = this;
    }
}

// The duplicate test depends on p. With p, only a member already linked to p counts. Without p,
// only an unlinked member with the same key counts. Adding ("A", 3, nullptr) twice therefore
// stores one member.
void CLadeeinheit::AddLadung(const char* pszName, int nNr, tagLGINFO* p)
{
    const std::string key = FormatLgKey(pszName ? pszName : "", nNr);
    for (const auto& lg : m_Lgs)
        if (p ? lg->m_pLadung == p : (!lg->m_pLadung && lg->FormatKey() == key))
            return;
    auto neu = std::make_unique<sLg>(pszName ? pszName : "", nNr);
    neu->m_pLadung = p;
    m_Lgs.push_back(std::move(neu));
}

void CLadeeinheit::AddMangel(CLgsMangel* p, bool bReplace)
{
    // The defect is only linked back to this unit when FuegeMangelEin answers with the record it
    // kept in the list; on a null answer nothing is linked.
    if (CLgsMangel* neu = FuegeMangelEin(m_Maengel, std::unique_ptr<CLgsMangel>(p), bReplace))
        neu->m_pEinheit = this;
}

void CLadeeinheit::SetLgFlagBits(int nId)
{
    // Only linked members are reached, each once, through GetLadungen.
    for (tagLGINFO* p : GetLadungen())
        p->SetLeId(nId);
}

void CLadeeinheit::ClearZPPtrTupel()
{
    m_ZPPtrTupel.clear(); // each pair deletes the points it owns
}

std::array<CLadeeinheit::EckZurrpunkt, 4> CLadeeinheit::GetEckZurrpunkte() const
{
    std::array<EckZurrpunkt, 4> punkte;
    // Each corner reports sub-index 0, the only sub-index CAnschlagpunkt serves.
    for (int i = 0; i < 4; ++i)
        punkte[static_cast<std::size_t>(i)] = {i, 0, GetZurrpunkt(i, 0)};
    return punkte;
}

const CAnschlagpunkt* CLadeeinheit::GetAnschlagpunkt(int nCorner) const
{
    return EckeGueltig(nCorner) ? m_Anschlagpunkte[nCorner].get() : nullptr;
}

CAnschlagpunkt* CLadeeinheit::GetAnschlagpunkt(int nCorner)
{
    return EckeGueltig(nCorner) ? m_Anschlagpunkte[nCorner].get() : nullptr;
}

const CZurrpunkt* CLadeeinheit::GetZurrpunkt(int nCorner, int nSub) const
{
    const CAnschlagpunkt* p = GetAnschlagpunkt(nCorner);
    return p ? p->GetZurrpunkt(nSub) : nullptr;
}

CZurrpunkt* CLadeeinheit::GetZurrpunkt(int nCorner, int nSub)
{
    CAnschlagpunkt* p = GetAnschlagpunkt(nCorner);
    return p ? p->GetZurrpunkt(nSub) : nullptr;
}

void CLadeeinheit::SetZurrpunkt(int nCorner, int nSub, const CZurrpunkt* p)
{
    if (CAnschlagpunkt* a = GetAnschlagpunkt(nCorner))
        a->SetZurrpunkt(nSub, p);
}

int CLadeeinheit::CountZurrpunkte() const
{
    int n = 0;
    for (const auto& a : m_Anschlagpunkte)
        if (a && a->GetZurrpunkt(0))
            ++n;
    return n;
}

int CLadeeinheit::GetSichgModus(int* pFlag) const
{
    if (pFlag)
        *pFlag = m_nSichgFlag;
    return m_nSichgModus;
}

void CLadeeinheit::SetSichgModus(int nModus, int nFlag)
{
    m_nSichgModus = nModus;
    m_nSichgFlag = nFlag;
}

bool CLadeeinheit::GetAnschlagpunktPos(int nCorner, double* pX, double* pY, double* pZ) const
{
    const CAnschlagpunkt* a = GetAnschlagpunkt(nCorner);
    if (!a)
        return false;
    // Corners 1 and 3 measure x back from the box's far x end, and corners 2 and 3 measure y back
    // from the far y end. z is measured down from the highest top. Example: box x 1000..3400,
    // corner 1, offset 100 gives x 3300.
    const Rahmen r = BerechneRahmen(GetLadungen());
    const double o1 = a->m_dVersatz1, o2 = a->m_dVersatz2;
    const bool bHintenX = nCorner == 1 || nCorner == 3;
    const bool bHintenY = nCorner == 2 || nCorner == 3;
    if (pX)
        *pX = bHintenX ? r.dMaxXEnde - o1 : r.dMinX + o1;
    if (pY)
        *pY = bHintenY ? r.dMaxYEnde - o2 : r.dMinY + o2;
    if (pZ)
        *pZ = r.dHoehe - a->m_dVersatz3;
    return true;
}

bool CLadeeinheit::GetAnschlagpunktPosVersetzt(int nCorner, double dx, double dy, double dz, double* pX,
                                               double* pY, double* pZ) const
{
    // dx and dy move the point toward the box's inside: corners 0 and 2 add dx, 1 and 3 subtract
    // it, and similarly for dy. Example: corner 3 at x 3300 with dx 50 gives 3250. dz always
    // lowers the point.
    double x = 0.0, y = 0.0, z = 0.0;
    if (!GetAnschlagpunktPos(nCorner, &x, &y, &z))
        return false;
    if (pX)
        *pX = (nCorner == 0 || nCorner == 2) ? x + dx : x - dx;
    if (pY)
        *pY = (nCorner == 0 || nCorner == 1) ? y + dy : y - dy;
    if (pZ)
        *pZ = z - dz;
    return true;
}

void CLadeeinheit::GetAbmessungen(double* pX, double* pY, double* pLaenge, double* pBreite, double* pHoehe,
                                  double* pMasse) const
{
    // Length and width are the spans between the box's smallest start and largest end, so gaps
    // between members count toward them.
    const Rahmen r = BerechneRahmen(GetLadungen());
    if (pX)
        *pX = r.dMinX;
    if (pY)
        *pY = r.dMinY;
    if (pLaenge)
        *pLaenge = r.dMaxXEnde - r.dMinX;
    if (pBreite)
        *pBreite = r.dMaxYEnde - r.dMinY;
    if (pHoehe)
        *pHoehe = r.dHoehe;
    if (pMasse)
        *pMasse = r.dMasse;
}

void CLadeeinheit::GetRechteck(double* pX, double* pY, double* pLaenge, double* pBreite) const
{
    GetAbmessungen(pX, pY, pLaenge, pBreite, nullptr, nullptr);
}

bool CLadeeinheit::CalcSchwerpunkt(double* pX, double* pY, double* pZ) const
{
    // Each load's centre is its position plus the offset GetSchwerpunktVersatz gives for its
    // rotation. Example: 100 kg centred at x 500 and 300 kg at x 1500 give 1250, from which the
    // box's dMinX is then subtracted.
    const std::vector<const tagLGINFO*> lasten = GetLadungen();
    double sx = 0.0, sy = 0.0, sz = 0.0, sm = 0.0;
    for (const tagLGINFO* p : lasten) {
        double dx = 0.0, dy = 0.0;
        GetSchwerpunktVersatz(*p, p->m_nDrehung, &dx, &dy);
        const double m = p->m_dSPMasse;
        sx += m * (p->m_dPosX + dx);
        sy += m * (p->m_dPosY + dy);
        sz += m * (p->m_dPosZ + p->m_dSPHoehe);
        sm += m;
    }
    // Written as !(sm > 0) so that a zero, negative or NaN mass sum all answer false.
    if (!(sm > 0.0))
        return false;
    const Rahmen r = BerechneRahmen(lasten);
    if (pX)
        *pX = sx / sm - r.dMinX;
    if (pY)
        *pY = sy / sm - r.dMinY;
    if (pZ)
        *pZ = sz / sm;
    return true;
}

double CLadeeinheit::GetMinZurrpunktWert(int nMode) const
{
    return MinZurrpunktWert(m_ZPPtrTupel, nMode);
}

double CLadeeinheit::GetMinZurrpunktWert2(int nMode) const
{
    return MinZurrpunktWert2(m_ZPPtrTupel, nMode);
}

int CLadeeinheit::GetZurrParameter(int* p2, int* p3, int* pCount) const
{
    return ZurrParameter(m_nZurrParam, m_ZPPtrTupel, p2, p3, pCount);
}

const tagLGINFO* CLadeeinheit::GetNextLadung(std::size_t& pos) const
{
    // pos advances even past an unlinked member, so a null answer before pos reaches the member
    // count is not the end.
    return pos < m_Lgs.size() ? m_Lgs[pos++]->m_pLadung : nullptr;
}

tagLGINFO* CLadeeinheit::GetNextLadung(std::size_t& pos)
{
    return pos < m_Lgs.size() ? m_Lgs[pos++]->m_pLadung : nullptr;
}

std::vector<const tagLGINFO*> CLadeeinheit::GetLadungen() const
{
    return LadungenVon<const tagLGINFO>(*this);
}

std::vector<tagLGINFO*> CLadeeinheit::GetLadungen()
{
    return LadungenVon<tagLGINFO>(*this);
}

bool CLadeeinheit::HatLadungen() const
{
    return std::any_of(m_Lgs.begin(), m_Lgs.end(), [](const auto& lg) { return lg->m_pLadung != nullptr; });
}

void CLadeeinheit::VerbindeLadungen(CQOR* pPlan)
{
    if (!pPlan)
        return;
    // Linked members are skipped. A found load that another member already holds is not linked a
    // second time, so no two members share one load.
    for (const auto& lg : m_Lgs) {
        if (lg->m_pLadung)
            continue;
        tagLGINFO* p = pPlan->FindLgInfoByName(lg->m_strName, lg->m_nNummer);
        const bool bSchonDa = std::any_of(m_Lgs.begin(), m_Lgs.end(),
                                          [p](const auto& andere) { return andere->m_pLadung == p; });
        if (p && !bSchonDa)
            lg->m_pLadung = p;
    }
}

void CLadeeinheit::LadungGeht(const tagLGINFO* p)
{
    if (!p)
        return;
    // Blocking records that named the load also lose their number (-1), not only their pointer.
    std::erase_if(m_Lgs, [p](const auto& lg) { return lg->m_pLadung == p; });
    for (sFSParam& fs : m_Wizard.m_FS)
        if (fs.GetLg() == p) {
            fs.SetLg(nullptr);
            fs.m_nNummer = -1;
        }
}

void CLadeeinheit::ClearMaengel()
{
    m_Maengel.clear();
}

int CLadeeinheit::CountMaengel(int nCode) const
{
    // Counts defects whose code is at least nCode, not just equal to it.
    return static_cast<int>(std::count_if(m_Maengel.begin(), m_Maengel.end(),
                                          [&](const auto& m) { return m->m_nCode >= nCode; }));
}

bool CLadeeinheit::IsLgMarkiert() const
{
    // Only the first member in stored order decides, not the first in key order; an unlinked first
    // member reads as not marked.
    return !m_Lgs.empty() && m_Lgs.front()->m_pLadung && m_Lgs.front()->m_pLadung->m_bSelected == 1;
}

void CLadeeinheit::SetLgMarkiert(unsigned char b)
{
    for (tagLGINFO* p : GetLadungen())
        p->m_bSelected = b;
}
