// The loading plan of a vehicle: placed loads, load units and their centre of gravity.
#include "model/plan/CQOR.h"

#include "model/plan/CLadeeinheit.h"
#include "model/plan/SchwerpunktVersatz.h"
#include "model/plan/tagLGINFO.h"
#include "model/vehicle/CFahrzeug.h"

#include <algorithm>
#include <iterator>

// The name is copied, and a null one becomes empty. Display block A gets its values here because
// InitDefaults never touches m_AnzeigeA, so they survive every later reset.
CQOR::CQOR(CFahrzeug* pOwner, int nNummer, const char* pszName)
    : m_nNummer(nNummer), m_strName(pszName ? pszName : ""), m_pFahrzeug(pOwner)
{
    m_AnzeigeA.dWert1 = 0.4;
    m_AnzeigeA.dWert2 = 0.4;
    InitDefaults();
}

// Resets the centre of gravity to -1 on each axis and the mass to 0 until the first calculation,
// and drops the current load. Display block B is rebuilt from its defaults with its own values.
// Loads, units, name, display block A and the grid step are left as they are.
void CQOR::InitDefaults()
{
    m_dSchwerpunkt[0] = m_dSchwerpunkt[1] = m_dSchwerpunkt[2] = -1.0;
    m_dMasse = 0.0;
    m_nReserveFahrzeug = 0;
    m_pAktuell = nullptr;
    m_nAnzahl = 4;
    m_nReserveAnzeige = 0;
    m_nReserveEnde[0] = m_nReserveEnde[1] = 0;
    m_AnzeigeB = SAnzeigeBlock{};
    m_AnzeigeB.dWert1 = 1.2;
    m_AnzeigeB.dWert2 = 0.8;
    m_AnzeigeB.bFlags2[2] = 1;
    m_dAnzeigeB = 0.5;
    m_nAktiveLadeeinheit = 0;
}

CQOR::~CQOR()
{
    // The drag source hears of the end first, while the plan still holds every load.
    if (m_pZiehQuelle)
        m_pZiehQuelle->PlanGeht(this);
    // The vehicle is unhooked only when it still points at this plan, so a vehicle that has since
    // taken another plan keeps it.
    if (m_pFahrzeug && m_pFahrzeug->GetQor() == this)
        m_pFahrzeug->SetQor(nullptr);
    m_LgInfos.clear();
    m_Ladeeinheiten.clear();
    m_pAktuell = nullptr;
    // The plan view keeps display records of its own for the vehicle it shows: it lets go of them now.
    if (m_pAnzeige) {
        // As IQorAnzeige requires, PlanGeht comes before GibAnzeigeFrei.
        m_pAnzeige->PlanGeht(this);
        if (m_pFahrzeug)
            m_pAnzeige->GibAnzeigeFrei(m_pFahrzeug);
    }
    m_Anzeige.clear();
}

// A null load changes nothing and answers the current load. Form-fit items count on from the
// highest form-fit number, so the first is 1. Any other load is numbered by its namesakes: none
// gives 0, one renumbers that one to 1 and gives 2, more give the highest plus one. For example,
// with "Kiste" 1 and 2 present, the new one gets 3.
tagLGINFO* CQOR::AddLgInfo(std::unique_ptr<tagLGINFO> pNeu, bool bAktuell)
{
    if (!pNeu)
        return m_pAktuell;
    tagLGINFO* p = pNeu.get();
    tagLGINFO* pVorher = m_pAktuell;
    if (p->IsFsm()) {
        p->m_nNummer = GetMaxFsmNummer() + 1;
    } else {
        int n = 0;
        const int h = GetMaxNummer(p->m_strName.c_str(), &n);
        if (n == 0) {
            p->m_nNummer = 0;
        } else if (n == 1) {
            RenumberLgInfo(p->m_strName.c_str(), 1);
            p->m_nNummer = 2;
        } else {
            p->m_nNummer = h + 1;
        }
    }
    // The list owns the object from here on, and p still points at it, so it can become current.
    InsertLgInfoNachName(std::move(pNeu));
    if (bAktuell)
        m_pAktuell = p;
    // The current load from before the call, whether or not the new load became current.
    return pVorher;
}

// Keeps loads of one name together: the new load goes right behind the last load already bearing
// its name, or at the end when none does.
tagLGINFO* CQOR::InsertLgInfoNachName(std::unique_ptr<tagLGINFO> p)
{
    if (!p)
        return nullptr;
    auto itLetzter = m_LgInfos.end();
    for (auto it = m_LgInfos.begin(); it != m_LgInfos.end(); ++it)
        if ((*it)->m_strName == p->m_strName)
            itLetzter = it;
    const auto itNeu =
        m_LgInfos.insert(itLetzter == m_LgInfos.end() ? itLetzter : std::next(itLetzter), std::move(p));
    return itNeu->get();
}

std::unique_ptr<tagLGINFO> CQOR::RemoveLgInfo(const tagLGINFO* p)
{
    // The current load is cleared before the search, even when the plan turns out not to hold p.
    if (m_pAktuell == p)
        m_pAktuell = nullptr;
    const auto it =
        std::find_if(m_LgInfos.begin(), m_LgInfos.end(), [p](const auto& pLg) { return pLg.get() == p; });
    if (!p || it == m_LgInfos.end())
        return nullptr;
    // The units let go of the load while it is still in the plan. Only then is ownership handed to
    // the caller.
    for (CLadeeinheit* le : GetLadeeinheiten())
        le->LadungGeht(p);
    std::unique_ptr<tagLGINFO> pRaus = std::move(*it);
    m_LgInfos.erase(it);
    return pRaus;
}

void CQOR::BenenneLgInfo(tagLGINFO* p, const std::string& name, int nNr)
{
    const auto it =
        std::find_if(m_LgInfos.begin(), m_LgInfos.end(), [p](const auto& pLg) { return pLg.get() == p; });
    if (!p || it == m_LgInfos.end())
        return;
    p->m_strName = name;
    p->m_nNummer = nNr;
    // Behind the last other load of the name, as a new load of it stands; the load itself stays the same
    // object, so every reference to it holds.
    auto itLetzter = m_LgInfos.end();
    // The load itself is skipped, so its own place does not count as "the last of the name". With
    // no other bearer it moves to the end.
    for (auto i = m_LgInfos.begin(); i != m_LgInfos.end(); ++i)
        if (i != it && (*i)->m_strName == name)
            itLetzter = i;
    // splice relinks the node without copying, so every pointer to the load stays valid.
    m_LgInfos.splice(itLetzter == m_LgInfos.end() ? itLetzter : std::next(itLetzter), m_LgInfos, it);
}

CLadeeinheit* CQOR::InsertLadeeinheit(std::unique_ptr<CLadeeinheit> p, int nPos)
{
    if (!p)
        return nullptr;
    CLadeeinheit* pEinheit = p.get();
    const int nAnzahl = static_cast<int>(m_Ladeeinheiten.size());
    // Clamps nPos. For example, with 3 units, nPos 5 appends and nPos 1 inserts before the second
    // unit.
    if (nPos <= 0)
        m_Ladeeinheiten.push_front(std::move(p));
    else if (nPos >= nAnzahl)
        m_Ladeeinheiten.push_back(std::move(p));
    else
        m_Ladeeinheiten.insert(std::next(m_Ladeeinheiten.begin(), nPos), std::move(p));
    return pEinheit;
}

std::unique_ptr<CLadeeinheit> CQOR::RemoveAktiveLadeeinheit(int* pIndex)
{
    // Id 0 means no unit is active.
    if (m_nAktiveLadeeinheit == 0)
        return nullptr;
    int i = 0;
    for (auto it = m_Ladeeinheiten.begin(); it != m_Ladeeinheiten.end(); ++it, ++i) {
        if ((*it)->GetId() == m_nAktiveLadeeinheit) {
            std::unique_ptr<CLadeeinheit> p = std::move(*it);
            m_Ladeeinheiten.erase(it);
            // The index is the unit's position before removal, so InsertLadeeinheit at that index
            // puts it back in the same place.
            if (pIndex)
                *pIndex = i;
            return p;
        }
    }
    return nullptr;
}

namespace {

// The first element of `liste` that `pred` takes, as the range hands it out (const from a const plan);
// null when none does.
template <class Range, class Pred> typename Range::Pointer FindeIn(Range liste, Pred pred)
{
    // Range::Pointer is a const pointer for a ConstRawPointerRange, which is how the const lookups
    // stay read-only.
    for (const auto p : liste)
        if (pred(*p))
            return p;
    return nullptr;
}

template <class Range> typename Range::Pointer FindeEinheit(Range liste, int nId)
{
    // Id 0 never names a unit, so no search is made for it.
    return nId == 0 ? nullptr : FindeIn(liste, [nId](const CLadeeinheit& le) { return le.GetId() == nId; });
}

} // namespace

const CLadeeinheit* CQOR::GetAktiveLadeeinheit() const
{
    return FindLadeeinheit(m_nAktiveLadeeinheit);
}

CLadeeinheit* CQOR::GetAktiveLadeeinheit()
{
    return FindLadeeinheit(m_nAktiveLadeeinheit);
}

const CLadeeinheit* CQOR::FindLadeeinheit(int nId) const
{
    return FindeEinheit(GetLadeeinheiten(), nId);
}

CLadeeinheit* CQOR::FindLadeeinheit(int nId)
{
    return FindeEinheit(GetLadeeinheiten(), nId);
}

int CQOR::GetFreeLadeeinheitId() const
{
    // Answers the smallest unused id from 1 to 63; for example, with ids 1, 2 and 4 taken it
    // answers 3. When all 63 are taken it answers 0, the id that names no unit.
    for (int nId = 1; nId <= 63; ++nId)
        if (!FindLadeeinheit(nId))
            return nId;
    return 0;
}

namespace {

template <class Range> typename Range::Pointer FindeNachName(Range liste, const std::string& name, int nNr)
{
    return FindeIn(liste, [&](const tagLGINFO& lg) { return lg.m_strName == name && lg.m_nNummer == nNr; });
}

template <class Range> typename Range::Pointer FindeFsm(Range liste, int nNr)
{
    return FindeIn(liste, [nNr](const tagLGINFO& lg) { return lg.IsFsm() && lg.m_nNummer == nNr; });
}

} // namespace

const tagLGINFO* CQOR::FindLgInfoByName(const std::string& name, int nNr) const
{
    return FindeNachName(GetLgInfos(), name, nNr);
}

tagLGINFO* CQOR::FindLgInfoByName(const std::string& name, int nNr)
{
    return FindeNachName(GetLgInfos(), name, nNr);
}

const tagLGINFO* CQOR::FindFsmByNummer(int nNr) const
{
    return FindeFsm(GetLgInfos(), nNr);
}

tagLGINFO* CQOR::FindFsmByNummer(int nNr)
{
    return FindeFsm(GetLgInfos(), nNr);
}

int CQOR::GetMaxFsmNummer() const
{
    // Starts at 0, so without form-fit items the next one AddLgInfo numbers is 1.
    int nMax = 0;
    for (const tagLGINFO* p : GetLgInfos())
        if (p->IsFsm())
            nMax = std::max(nMax, p->m_nNummer);
    return nMax;
}

// Counts every load of the name, form-fit items included. A null name is taken as the empty name.
// It answers -1 when no load bears the name.
int CQOR::GetMaxNummer(const char* pszName, int* pCount) const
{
    const std::string name = pszName ? pszName : "";
    int nAnzahl = 0, nMax = -1;
    for (const tagLGINFO* p : GetLgInfos()) {
        if (p->m_strName != name)
            continue;
        ++nAnzahl;
        nMax = std::max(nMax, p->m_nNummer);
    }
    if (pCount)
        *pCount = nAnzahl;
    return nAnzahl == 0 ? -1 : nMax;
}

void CQOR::RenumberLgInfo(const char* pszName, int nStart)
{
    const std::string name = pszName ? pszName : "";
    int nNr = nStart;
    for (tagLGINFO* p : GetLgInfos()) {
        // Form-fit items keep their numbers and take no number from the sequence.
        if (p->m_strName != name || p->IsFsm())
            continue;
        p->m_nNummer = nNr++;
        // With nStart 0, only the first bearer is set to 0.
        if (nStart == 0)
            break;
    }
}

// The first pass counts each name in plan order and, unless only counting, numbers its loads 1, 2,
// ... The second pass sets the single bearer of a name to 0, in both modes. For example, A, B, A
// becomes A 1, B 0, A 2.
void CQOR::NumberEqualNames(bool bNurZaehlen)
{
    // Counting only (after an edit), the form-fit items keep their own numbers.
    const auto zaehlt = [bNurZaehlen](const tagLGINFO* p) { return !bNurZaehlen || !p->IsFsm(); };
    std::map<std::string, int> zaehler;
    for (tagLGINFO* p : GetLgInfos()) {
        if (!zaehlt(p))
            continue;
        const int n = ++zaehler[p->m_strName];
        if (!bNurZaehlen)
            p->m_nNummer = n;
    }
    for (const auto& [name, n] : zaehler) {
        if (n != 1)
            continue;
        for (tagLGINFO* p : GetLgInfos())
            if (p->m_strName == name && zaehlt(p)) {
                p->m_nNummer = 0;
                break;
            }
    }
}

const tagLGINFO* CQOR::GetFirstSelectedLgInfo() const
{
    return FindeIn(GetLgInfos(), [](const tagLGINFO& lg) { return lg.m_bSelected != 0; });
}

tagLGINFO* CQOR::GetFirstSelectedLgInfo()
{
    return FindeIn(GetLgInfos(), [](const tagLGINFO& lg) { return lg.m_bSelected != 0; });
}

namespace {

// With bAll false the count stops at the first match, so the answer is 0 or 1.
template <typename Pred> int CountIf(ConstRawPointerRange<CQOR::LgInfoListe> liste, bool bAll, Pred pred)
{
    int n = 0;
    for (const tagLGINFO* p : liste) {
        if (!pred(p))
            continue;
        ++n;
        if (!bAll)
            break;
    }
    return n;
}

} // namespace

int CQOR::CountSelectedLgInfo(bool bAll) const
{
    return CountIf(GetLgInfos(), bAll, [](const tagLGINFO* p) { return p->m_bSelected != 0; });
}

int CQOR::CountSelectedFsm(bool bAll) const
{
    return CountIf(GetLgInfos(), bAll, [](const tagLGINFO* p) { return p->m_bSelected != 0 && p->IsFsm(); });
}

int CQOR::CountFreeLgInfo(bool bAll) const
{
    return CountIf(GetLgInfos(), bAll, [](const tagLGINFO* p) { return p->GetLeId() == 0; });
}

int CQOR::CountMarkedLgInfo() const
{
    // A load is marked when bit 0 of m_nState is set.
    return CountIf(GetLgInfos(), true, [](const tagLGINFO* p) { return (p->m_nState & 1) != 0; });
}

bool CQOR::HasSelectedAssignedLgInfo() const
{
    for (const tagLGINFO* p : GetLgInfos())
        if (p->m_bSelected && p->GetLeId() != 0)
            return true;
    return false;
}

void CQOR::ReleaseFsm(int nId)
{
    for (tagLGINFO* p : GetLgInfos())
        if (p->IsFsm() && p->GetLeId() == nId)
            p->m_nState &= ~(0x3F << 1);
}

void CQOR::StoreSelection(bool bClear)
{
    for (tagLGINFO* p : GetLgInfos())
        p->m_bSavedSelected = bClear ? 0 : p->m_bSelected;
}

int CQOR::SelectAllFsm(int nMode)
{
    int n = 0;
    for (tagLGINFO* p : GetLgInfos()) {
        if (!p->IsFsm())
            continue;
        // Mode 1 selects; any other mode deselects. The answer counts all the form-fit items
        // touched.
        p->m_bSelected = nMode == 1 ? 1 : 0;
        ++n;
    }
    return n;
}

int CQOR::SelectAssignedLgInfo(int nMode, bool bOnlyExisting)
{
    int n = 0;
    for (tagLGINFO* p : GetLgInfos()) {
        const int nId = p->GetLeId();
        // Loads without a unit are never touched.
        if (nId == 0)
            continue;
        if (bOnlyExisting) {
            // A load whose unit is gone is left alone.
            const CLadeeinheit* pEinheit = FindLadeeinheit(nId);
            if (!pEinheit || !pEinheit->m_bVorhanden)
                continue;
        }
        p->m_bSelected = nMode == 1 ? 1 : 0;
        ++n;
    }
    return n;
}

int CQOR::UpdateSchwerpunkt()
{
    // Writes the result into the plan's own mass and centre of gravity and passes on the change
    // flags.
    return CalcSchwerpunkt(&m_dMasse, &m_dSchwerpunkt[0], &m_dSchwerpunkt[1], &m_dSchwerpunkt[2]);
}

// Each load adds its mass times its position plus the centre-of-gravity offset for its rotation,
// and its mass times its height. The sums divided by the total mass give the centre. The dragged
// load is summed last, and only when this plan holds it.
int CQOR::CalcSchwerpunkt(double* pMasse, double* pX, double* pY, double* pZ)
{
    tagLGINFO* pGezogen = m_pZiehQuelle ? m_pZiehQuelle->GetGezogeneLadung() : nullptr;
    double sx = 0.0, sy = 0.0, sz = 0.0, sm = 0.0;
    const auto addiere = [&](const tagLGINFO* p) {
        const double m = p->m_dSPMasse, gh = p->m_dSPHoehe;
        double dx = 0.0, dy = 0.0;
        GetSchwerpunktVersatz(*p, p->m_nDrehung, &dx, &dy);
        sx += m * (p->m_dPosX + dx);
        sy += m * (p->m_dPosY + dy);
        sz += m * gh;
        sm += m;
    };
    bool bGezogenDrin = false;
    for (const tagLGINFO* p : GetLgInfos()) {
        if (p == pGezogen) {
            bGezogenDrin = true;
            continue;
        }
        addiere(p);
    }
    if (bGezogenDrin)
        addiere(pGezogen);

    double x = 0.0, y = 0.0, z = 0.0;
    // Without any mass, every coordinate comes out 0, not the -1 that InitDefaults sets.
    if (sm != 0.0) {
        x = sx / sm;
        y = sy / sm;
        z = sz / sm;
    }
    if (pMasse)
        *pMasse = sm;
    if (pX)
        *pX = x;
    if (pY)
        *pY = y;
    if (pZ)
        *pZ = z;

    // The flags compare against the last result. A moved x or y gives 8|32 = 40, a changed mass
    // alone gives 48, both together give 56, and no change gives 0. A change in height only
    // updates the cache and raises no flag.
    int nFlags = 0;
    if (x != m_dCacheX || y != m_dCacheY) {
        nFlags = 8;
        m_dCacheX = x;
        m_dCacheY = y;
    }
    if (z != m_dCacheZ)
        m_dCacheZ = z;
    if (sm != m_dCacheMasse) {
        m_dCacheMasse = sm;
        return nFlags | 48;
    }
    return (nFlags & 8) ? nFlags | 32 : 0;
}
