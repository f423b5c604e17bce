// The load-securing view's hit test over the regions of its last paint.
#include "loadsecuring/LgSichgTreffer.h"

#include "model/plan/CLadeeinheit.h"
#include "model/plan/CQOR.h"
#include "model/plan/tagLGINFO.h"
#include "model/vehicle/CFahrzeug.h"
#include "model/vehicle/CZurrpunkt.h"
#include "model/vehicle/CZurrschiene.h"

#include <algorithm>

namespace {

// The element of `liste` that is `p`, as the list holds it; null when the list has none.
template <class Liste, class T> auto Eigenes(const Liste& liste, const T* p) -> decltype(*liste.begin())
{
    // A null object is answered with null before any search, so a null region key never resolves
    // to a list entry.
    if (!p)
        return nullptr;
    // The search compares addresses only, so the result is the list's own non-const pointer to the
    // same object, or null once the object has left the list.
    const auto it = std::find(liste.begin(), liste.end(), p);
    return it != liste.end() ? *it : nullptr;
}

} // namespace

tagLGINFO* LgSichgTreffer::ImPlan(const tagLGINFO* p) const
{
    // Without a vehicle or without a plan there is nothing to resolve against, so the result is
    // null.
    CQOR* q = m_pFahrzeug ? m_pFahrzeug->GetQor() : nullptr;
    return q ? Eigenes(q->GetLgInfos(), p) : nullptr;
}

CLadeeinheit* LgSichgTreffer::ImPlan(const CLadeeinheit* p) const
{
    CQOR* q = m_pFahrzeug ? m_pFahrzeug->GetQor() : nullptr;
    return q ? Eigenes(q->GetLadeeinheiten(), p) : nullptr;
}

CZurrpunkt* LgSichgTreffer::AmFahrzeug(const CZurrpunkt* p) const
{
    // Lashing points and rails are looked up on the vehicle itself, so no plan is needed here.
    return m_pFahrzeug ? Eigenes(m_pFahrzeug->GetZurrpunktListe(), p) : nullptr;
}

CZurrschiene* LgSichgTreffer::AmFahrzeug(const CZurrschiene* p) const
{
    return m_pFahrzeug ? Eigenes(m_pFahrzeug->GetZurrschienen(), p) : nullptr;
}

CZurrpunkt* LgSichgTreffer::AnAktiverEinheit(const CZurrpunkt* p) const
{
    CQOR* q = m_pFahrzeug ? m_pFahrzeug->GetQor() : nullptr;
    CLadeeinheit* le = q ? q->GetAktiveLadeeinheit() : nullptr;
    if (!p || !le)
        return nullptr;
    // Only the four corners at second index 0 are compared; a rail point that is not one of them
    // resolves to null.
    for (int i = 0; i < 4; ++i)
        if (le->GetZurrpunkt(i, 0) == p)
            return le->GetZurrpunkt(i, 0);
    return nullptr;
}

int LgSichgTreffer::Teste(const LgSichgRegionen& r, QPoint pt, const CZurrpunkt* pAuswahlPunkt,
                          const LgSichgSkizze::Frage& frage, LgSichgHover& hover) const
{
    CQOR* q = m_pFahrzeug ? m_pFahrzeug->GetQor() : nullptr;
    CLadeeinheit* pAktiv = q ? q->GetAktiveLadeeinheit() : nullptr;
    // Each question goes to the view's rules without a message; `bDefault` is the answer used when
    // the rules give none.
    const auto erlaubt = [&](LgSichgAktion eAktion, const LgSichgWert& wert, bool bDefault) {
        return frage(eAktion, wert, bDefault, nullptr);
    };
    // The attachment corners of the active unit.
    if (pAktiv && erlaubt(LgSichgAktion::kEckeWaehlbar, pAktiv->GetId(), false))
        for (int i = 0; i < 4; ++i)
            if (r.ecken[static_cast<std::size_t>(i)].contains(pt)) {
                // The corner index is 0 to 3, matching the order of `r.ecken`; corners are only
                // tried when corner selection is allowed, which defaults to no.
                hover.nEcke = i;
                return kCursorWert;
            }
    // Load units, the active one first.
    CLadeeinheit* pEinheit = nullptr;
    // The active unit is tried before the others so that it wins where unit regions overlap.
    if (pAktiv && r.einheiten.count(pAktiv) && r.einheiten.at(pAktiv).contains(pt))
        pEinheit = pAktiv;
    // If a hit unit no longer exists in the plan, `ImPlan` gives null and the loop keeps looking
    // at later units.
    for (const auto& [le, rc] : r.einheiten)
        if (!pEinheit && rc.contains(pt))
            pEinheit = ImPlan(le);
    if (pEinheit) {
        hover.pEinheit = pEinheit;
        // The hovered unit is recorded even when clicking it is refused; the arrow is returned
        // then, and no later category is tried.
        if (!erlaubt(LgSichgAktion::kEinheitAnklickbar, pEinheit->GetId(), true))
            return 0;
        return pEinheit == pAktiv ? kCursorAktiv : kCursorAnderer;
    }
    for (const auto& [lg, rc] : r.ladungen)
        if (rc.contains(pt)) {
            hover.pLadung = ImPlan(lg);
            // The first load region under the point ends the test; the value cursor needs both
            // permission and a type below `kFsmTyp`, otherwise the arrow shows.
            return erlaubt(LgSichgAktion::kLadungAnklickbar, hover.pLadung, true) &&
                           lg->m_nTyp < tagLGINFO::kFsmTyp
                       ? kCursorWert
                       : 0;
        }
    if (erlaubt(LgSichgAktion::kZurrpunktWaehlbar, std::intptr_t(0), true))
        for (const auto& [zp, rc] : r.punkte)
            if (rc.adjusted(-2, -2, 2, 2).contains(pt)) {
                hover.pPunkt = AmFahrzeug(zp);
                if (erlaubt(LgSichgAktion::kZurrpunktZuordnen, hover.pPunkt, false))
                    return kCursorPunktWahl;
                // The selection check compares the region's pointer, not the resolved one, with
                // `pAuswahlPunkt`.
                return zp == pAuswahlPunkt ? kCursorAktiv : kCursorAnderer;
            }
    if (erlaubt(LgSichgAktion::kSchienenpunktWaehlbar, std::intptr_t(0), false))
        for (const auto& [zp, rc] : r.schienenpunkte)
            if (rc.contains(pt)) {
                // Rail points resolve against the active unit's corners, not against the vehicle's
                // list.
                hover.pSchienenpunkt = AnAktiverEinheit(zp);
                return erlaubt(LgSichgAktion::kSchienenpunktZuordnen, hover.pSchienenpunkt, false)
                           ? kCursorSchiene
                           : 0;
            }
    if (erlaubt(LgSichgAktion::kSchieneWaehlbar, std::intptr_t(0), false))
        for (const auto& [s, rc] : r.schienen)
            if (rc.contains(pt)) {
                hover.pSchiene = AmFahrzeug(s);
                return kCursorWert;
            }
    // The free load area is tried last, and only after the point lies inside it is the rule asked.
    if (r.rcLadeflaeche.contains(pt) && erlaubt(LgSichgAktion::kFreieFlaeche, std::intptr_t(0), true)) {
        hover.bFreieFlaeche = true;
        return kCursorAktiv;
    }
    return 0;
}
