// Which of a vehicle's lashing points the load units of its plan hold, and their re-attachment.
#include "model/vehicle/ZurrpunktBelegung.h"

#include "model/plan/CLadeeinheit.h"
#include "model/plan/CQOR.h"
#include "model/plan/sFSParam.h"
#include "model/plan/sZPPtrTupel.h"
#include "model/plan/tagLGINFO.h"
#include "model/vehicle/CFahrzeug.h"
#include "model/vehicle/CZurrpunkt.h"
#include "model/vehicle/CZurrschiene.h"

#include <cmath>
#include <vector>

namespace {

// The points of a pair that lashes over the rails (its own points, made on the first and the last rail
// of the vehicle: CLgspReport) find their rails again: the first point the first rail, the second the
// last. A point linked already keeps its rail.
void VerbindeSchienen(CFahrzeug& f, sZPPtrTupel& t)
{
    if (f.GetZurrschienen().empty())
        return;
    CZurrschiene* pSchienen[2] = {f.GetZurrschienen().front(), f.GetZurrschienen().back()};
    CZurrpunkt* pPunkte[2] = {t.m_pZP1, t.m_pZP2};
    for (int i = 0; i < 2; ++i) {
        CZurrpunkt* p = pPunkte[i];
        if (p && (p->m_nFlags & CZurrpunkt::kAnSchiene) && !p->GetZurrschiene())
            p->SetZurrschiene(pSchienen[i]);
    }
}

} // namespace

void ZurrpunktBelegung::VerbindeEinheiten(CFahrzeug& f)
{
    CQOR* pQor = f.GetQor();
    if (!pQor || pQor->GetLadeeinheiten().empty())
        return;
    const double dBreite = f.GetLFBreite();

    // Every pair is looked up before any copy is deleted: a point that the file shared between pairs
    // must still be there when the later pair is looked up.
    struct Treffer
    {
        sZPPtrTupel* pPaar;
        CZurrpunkt* p1;
        CZurrpunkt* p2;
    };
    std::vector<Treffer> treffer;
    for (CLadeeinheit* le : pQor->GetLadeeinheiten()) {
        le->VerbindeLadungen(pQor);
        for (auto& t : le->m_ZPPtrTupel) {
            if (t->m_nBesitz != 0) {
                VerbindeSchienen(f, *t);
                continue;
            }
            CZurrpunkt* f1 = t->m_pZP1 ? f.FindZurrpunkt(*t->m_pZP1, kToleranz) : nullptr;
            CZurrpunkt* f2 = t->m_pZP2 ? f.FindZurrpunkt(*t->m_pZP2, kToleranz) : nullptr;
            treffer.push_back({t.get(), f1, f2});
        }
    }
    for (const Treffer& t : treffer) {
        if (t.p1 && t.p2)
            t.pPaar->SetFremdePunkte(t.p1, t.p2);
        else
            t.pPaar->LoeschePunkte(); // a pair that cannot be re-attached keeps no points
        t.pPaar->m_nEigen = 0;
    }

    for (CLadeeinheit* le : pQor->GetLadeeinheiten()) {
        for (int i = 0; i < 4; ++i) {
            CZurrpunkt* p = le->GetZurrpunkt(i, 0);
            if (!p)
                continue;
            if (p->m_nFlags & CZurrpunkt::kAnSchiene) {
                if (f.GetZurrschienen().empty())
                    continue;
                CZurrschiene* pErste = f.GetZurrschienen().front();
                CZurrschiene* pLetzte = f.GetZurrschienen().back();
                // The point's position across the load area (its lateral distance measured from the
                // edge its side flag names) against the rails' lateral distances.
                const double y = p->GetPosY(dBreite);
                if (std::fabs(y - pErste->GetSeitenAbstand(dBreite)) <= kToleranz)
                    p->SetZurrschiene(pErste);
                else if (std::fabs(y - pLetzte->GetSeitenAbstand(dBreite)) <= kToleranz)
                    p->SetZurrschiene(pLetzte);
                continue;
            }
            CZurrpunkt* pGefunden = f.FindZurrpunkt(*p, kToleranz);
            p->m_pFahrzeugPunkt = pGefunden;
            p->m_dFahrzeugPunktKraft = pGefunden ? pGefunden->GetSchienenDaN() : 0.0;
        }
        for (sFSParam& fs : le->m_Wizard.m_FS) {
            if (fs.m_nArt != sFSParam::kFsmItem)
                continue;
            if (fs.GetLg())
                continue; // linked while the plan is open: the item whatever its number is now
            if (tagLGINFO* lg = pQor->FindFsmByNummer(fs.m_nNummer))
                fs.SetLg(lg);
        }
    }
}

bool ZurrpunktBelegung::IsBelegt(const CFahrzeug& f, const CZurrpunkt* pPunkt, const CLadeeinheit* pEinheit,
                                 bool bMitVerfahren, int nVerfahren)
{
    const CQOR* pQor = f.GetQor();
    if (f.GetFahrzeugTyp() == FahrzeugArt::kSattelzugmaschine || !pQor)
        return false;
    const auto istGemeint = [&](const CZurrpunkt* p) {
        if (!p)
            return false;
        if (pPunkt)
            return p == pPunkt;
        for (const CZurrpunkt* q : f.GetZurrpunktListe())
            if (q == p)
                return true;
        return false;
    };
    for (const CLadeeinheit* le : pQor->GetLadeeinheiten()) {
        if (pEinheit && le != pEinheit)
            continue;
        const bool bGesichert = le->m_nSichgFlag != 0;
        if (bMitVerfahren != bGesichert)
            continue;
        const int nV = bMitVerfahren ? le->m_Wizard.m_nVerfahren : nVerfahren;
        if (nV == 0 || nV == -1)
            for (const auto& t : le->m_ZPPtrTupel)
                if (t->m_nAktiv && (istGemeint(t->m_pZP1) || istGemeint(t->m_pZP2)))
                    return true;
        if (nV == 1 || nV == -1)
            for (int i = 0; i < 4; ++i) {
                const CZurrpunkt* p = le->GetZurrpunkt(i, 0);
                if (p && !(p->m_nFlags & CZurrpunkt::kAnSchiene) && istGemeint(p->m_pFahrzeugPunkt))
                    return true;
            }
    }
    return false;
}
