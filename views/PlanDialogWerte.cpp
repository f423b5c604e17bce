// The values the plan view's dialogs edit, read from and written back to the vehicle, its plan and its loads.
#include "views/PlanDialogWerte.h"

#include "model/document/CQOR1Doc.h"
#include "model/document/NutzflaechenBearbeitung.h"
#include "model/plan/CQOR.h"
#include "model/plan/FsmAnlage.h"
#include "model/plan/tagLGINFO.h"
#include "model/vehicle/CFahrzeug.h"
#include "model/vehicle/FahrzeugArt.h"
#include "model/vehicle/UeberstandRand.h"
#include "model/vehicle/tagZLINFO.h"
#include "views/ILastDlg.h"

#include <cmath>
#include <memory>
#include <vector>

// The item's own values are copied first. Only when a vehicle is given is its placement asked for
// the offered side, contact kind and occupied cells; otherwise those fields keep FsmValues'
// defaults.
IPlanDialogs::FsmValues PlanDialogWerte::FsmWerte(tagLGINFO& lg, const CFahrzeug* f, CQOR* q)
{
    IPlanDialogs::FsmValues werte;
    werte.nTyp = lg.m_nTyp;
    werte.strName = lg.m_strName;
    werte.dLaenge = lg.m_dLaenge;
    werte.dBreite = lg.m_dBreite;
    werte.dHoehe = lg.m_dHoehe;
    werte.dMasse = lg.m_dMasse;
    werte.strText = lg.m_strZusatzText;
    lg.GetBildDatei(werte.strBild);
    werte.nSeite = lg.GetFsmSeite();
    werte.nKontakt = lg.GetFuellmittel();
    werte.nZellen = lg.m_nZusatzInt;
    // Where the element lies gives the side, contact kind and cells the dialog offers beside the item's.
    if (f) {
        int nArt = 0;
        // GetFsmAnlage answers the side and writes the contact kind into nArt.
        const int nSeite = GetFsmAnlage(*f, q, lg, &nArt);
        werte.nKatSeite = nSeite;
        werte.nKatKontakt = nArt;
        // Occupied cells and the height override are taken only for contact kind 1.
        if (nArt == 1) {
            int nAnzahl = 0, nBelegt = 0;
            GetFsmRaster(*f, lg, nSeite, &nAnzahl, &nBelegt);
            werte.nKatZellen = nBelegt;
            if (lg.m_nTyp == 5)
                werte.dHoehe = static_cast<double>(nSeite == 3 ? 1.2f : 0.85f);
        }
    }
    return werte;
}

void PlanDialogWerte::UebernimmFsm(tagLGINFO& lg, const IPlanDialogs::FsmValues& werte)
{
    // Only the name, height, mass, texts, cells, side and contact kind are written. Type, length,
    // width and picture stay as they were.
    lg.m_strName = werte.strName;
    lg.m_dHoehe = werte.dHoehe;
    lg.m_dMasse = werte.dMasse;
    lg.m_dSPMasse = werte.dMasse;
    // The tool tip and the reports show the first text, the file keeps the second: both change.
    lg.m_strText = werte.strText;
    lg.m_strZusatzText = werte.strText;
    lg.m_nZusatzInt = werte.nZellen;
    if (werte.nSeite >= 0)
        lg.m_nState = (lg.m_nState & ~(7 << 9)) | ((werte.nSeite & 7) << 9);
    // The contact kind always overwrites the three bits starting at bit 12, and values above 7
    // keep only their low three bits.
    lg.m_nState = (lg.m_nState & ~(7 << 12)) | ((werte.nKontakt & 7) << 12);
}

IPlanDialogs::NutzbareLFValues PlanDialogWerte::NutzbareLF(const CFahrzeug& f)
{
    // The borders come from the stored record, and each edge is then marked with whether it is
    // released on this vehicle.
    IPlanDialogs::NutzbareLFValues werte = NutzbareLF(f.m_NutzLF);
    for (int i = 0; i < 4; ++i)
        werte.bFreigegeben[i] = IstRandFreigegeben(f, i);
    return werte;
}

IPlanDialogs::NutzbareLFValues PlanDialogWerte::NutzbareLF(const SNutzbareLF& lf)
{
    IPlanDialogs::NutzbareLFValues werte;
    for (int i = 0; i < 4; ++i) {
        werte.dLaengen[i] = lf.m_dRand[i];
        werte.fWerte[i] = lf.m_fWert[i];
        werte.nWerte[i] = lf.m_nRaster[i];
    }
    return werte;
}

// A new record is built from all four edges. A non-finite or negative border voids the whole edit,
// and an unchanged record also answers none.
std::optional<SNutzbareLF> PlanDialogWerte::NeueNutzbareLF(const SNutzbareLF& alt,
                                                           const IPlanDialogs::NutzbareLFValues& werte)
{
    SNutzbareLF neu;
    for (int i = 0; i < 4; ++i) {
        if (!std::isfinite(werte.dLaengen[i]) || werte.dLaengen[i] < 0.0)
            return std::nullopt; // a border the dialog should not have let through changes nothing
        neu.m_dRand[i] = werte.dLaengen[i];
        neu.m_fWert[i] = werte.fWerte[i];
        neu.m_nRaster[i] = werte.nWerte[i];
    }
    if (neu == alt)
        return std::nullopt;
    return neu;
}

bool PlanDialogWerte::UebernimmNutzbareLF(CQOR1Doc& doc, CFahrzeug& f,
                                          const IPlanDialogs::NutzbareLFValues& werte, ILastDlg* pLastDlg)
{
    const std::optional<SNutzbareLF> neu = NeueNutzbareLF(f.m_NutzLF, werte);
    // The document operation runs only for a new valid record, and its refusal also answers false.
    if (!neu || !BearbeiteNutzbareLF(doc, f, *neu))
        return false;
    // The load dialog re-evaluates only once the change is in.
    if (pLastDlg)
        pLastDlg->UpdateFromPosition(true);
    return true;
}

bool PlanDialogWerte::KannZLDazu(const CQOR1Doc& doc, int nArt)
{
    const CFahrzeug* pVorn = doc.GetFirstFahrzeug();
    const CFahrzeug* f = doc.GetAktivFahrzeug(false);
    // Without a vehicle worked on, nothing may be added.
    if (!f)
        return false;
    // A small vehicle takes a tail lift only, and one of it.
    if (pVorn && pVorn->IsArt5())
        return nArt == 1 && !pVorn->HasZLTyp(1);
    const bool bZugmaschine = f->GetFahrzeugTyp() == FahrzeugArt::kSattelzugmaschine;
    if (nArt == 1)
        return !f->HasZLTyp(1) && !bZugmaschine;
    // A crane is refused on a tractor, when one is already present, or on the front vehicle while
    // the document has a trailer. Kinds other than 1 and 5 are always allowed.
    if (nArt == 5)
        return !f->HasZLTyp(5) && !bZugmaschine && !(f == pVorn && doc.GetAnhaenger());
    return true;
}

std::unique_ptr<tagZLINFO> PlanDialogWerte::NeuesZL(const IPlanDialogs::ZLValues& werte)
{
    auto p = std::make_unique<tagZLINFO>();
    p->m_nTyp = werte.nArt;
    p->m_strName = werte.strName;
    // dLaengen holds length, width and distance in that order, and nWert also seeds its copy.
    p->m_dLaenge = werte.dLaengen[0];
    p->m_dBreite = werte.dLaengen[1];
    p->m_dAbstand = werte.dLaengen[2];
    p->m_dMasse = werte.dMasse;
    p->m_nWert = werte.nWert;
    p->m_nWertKopie = werte.nWert;
    p->m_dHoehe = werte.dHoehe;
    if (werte.nArt == 5 || werte.nArt == 1) {
        // Placed by the distance typed, from the load area's end toward the rear.
        p->m_nVomEnde = 1;
        p->m_nTyp1 = werte.nArt == 1 ? 1 : 0;
        p->SetBezugsAbstand(werte.dLaengen[2]);
    } else {
        // Other kinds get the fixed position 3.5 with no end reference. Their typed distance is
        // stored only in m_dAbstand.
        p->m_dPosX = 3.5;
        p->m_nVomEnde = 0;
        p->m_nTyp1 = 0;
    }
    return p;
}

IPlanDialogs::AddZLValues PlanDialogWerte::ZLWerte(const CFahrzeug& f, const tagZLINFO& zl)
{
    IPlanDialogs::AddZLValues werte;
    // The position is computed by the vehicle from the item rather than read from a field, while
    // the two flags pass through unchanged.
    werte.dPosition = f.GetZLPosition(zl);
    werte.nFlag1 = zl.m_nVomEnde;
    werte.nFlag2 = zl.m_nTyp1;
    werte.strName = zl.m_strName;
    return werte;
}
