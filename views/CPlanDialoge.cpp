// The plan view's forms and questions: deleting the selection, renaming it, the vehicle's overhangs.
#include "views/CPlanDialoge.h"

#include "views/ILastDlg.h"
#include "views/IPlanDialogQuelle.h"
#include "views/IPlanDialogs.h"

#include "model/document/CQOR1Doc.h"
#include "model/document/FormularBearbeitung.h"
#include "model/document/NutzflaechenBearbeitung.h"
#include "model/plan/CQOR.h"
#include "model/plan/LoadUnitTypes.h"
#include "model/plan/tagLGINFO.h"
#include "model/text/TextFormat.h"
#include "model/text/TextProvider.h"
#include "model/vehicle/CFahrzeug.h"
#include "model/vehicle/FahrzeugArt.h"
#include "ui/ProgramRun.h"

#include <QWidget>

#include <cstdint>

namespace {

// The message that a load unit's loads move and go only with their unit.
constexpr std::uint32_t kTextEinheitFest = 61642;

} // namespace

int CPlanDialoge::GewaehlteEinheit(const CQOR& q)
{
    // The first selected load with a non-zero unit id wins, in the order GetLgInfos returns them.
    for (const tagLGINFO* p : q.GetLgInfos())
        if (p->m_bSelected && p->GetLeId() != 0)
            return p->GetLeId();
    return 0;
}

void CPlanDialoge::MeldeEinheitFest(IPlanDialogQuelle& v, int nLeId)
{
    // Resource 273 supplies the title, and the unit's id is formatted into the checked message
    // text.
    v.MeldeLadeeinheit(LoadResString(273), FormatResChecked(kTextEinheitFest, {nLeId}));
}

bool CPlanDialoge::LoeschenMitFrage(IPlanDialogQuelle& v, bool bShift)
{
    CQOR* q = v.GetPlan();
    if (!q)
        return false;
    // A form-fit item of a load unit goes only with its unit.
    if (tagLGINFO* h = v.GetHover(); h && h->m_nTyp >= LADUNGTYP_FSM_FIRST && h->GetLeId() != 0) {
        // The hovered item is checked before the selection, so pointing at such an item refuses
        // the deletion even when nothing of a unit is selected.
        v.MeldeLadeeinheit(LoadResString(273), FormatResChecked(621, {h->GetLeId()}));
        return false;
    }
    // The loads of a load unit go only with their unit: the planner learns so instead of nothing happening.
    if (const int nEinheit = GewaehlteEinheit(*q)) {
        MeldeEinheitFest(v, nEinheit);
        return false;
    }
    // Nothing selected means nothing to delete, and no question is asked.
    const int nAnzahl = q->CountSelectedLgInfo(true);
    if (nAnzahl == 0)
        return false;
    // Holding Shift, or a stored answer not to ask again, skips the question and deletes at once.
    if (!bShift && !v.GetDialogProgramRun().GetAntworten().bLoeschenNichtFragen) {
        std::string text;
        if (nAnzahl > 1) {
            const int nFsm = q->CountSelectedFsm(true);
            // The text depends on the mix: no form-fit items, only form-fit items, or both.
            // Example: 3 selected with 1 form-fit gives text 451.
            const int nId = nFsm == 0 ? 33 : (nFsm == nAnzahl ? 449 : 451);
            text = FormatResChecked(nId, {nAnzahl});
        } else {
            const tagLGINFO* p = q->GetFirstSelectedLgInfo();
            const std::string typ = GetLadungTypText(p->m_nTyp, 0);
            // A user-defined form-fit item is named by its own name, other form-fit items by their
            // type text. Plain loads show name and type, plus the number when it is positive.
            if (p->m_nTyp >= LADUNGTYP_FSM_FIRST)
                text = FormatResChecked(529, {p->m_nTyp == LADUNGTYP_FSM_USER ? p->m_strName : typ});
            else if (p->m_nNummer > 0)
                text = FormatResChecked(35, {p->m_strName, p->m_nNummer, typ});
            else
                text = FormatResChecked(34, {p->m_strName, typ});
        }
        bool bNichtMehr = false;
        const bool bJa = v.FrageLoeschen(LoadResString(425), text, bNichtMehr);
        // The not-again box is stored whatever the answer, so it holds after a No as well.
        v.GetDialogProgramRun().GetAntworten().bLoeschenNichtFragen = bNichtMehr;
        if (!bJa)
            return false;
    }
    return v.LoeschenAuswahl();
}

void CPlanDialoge::Umbenennen(IPlanDialogQuelle& v)
{
    CQOR* q = v.GetPlan();
    if (!q)
        return;
    tagLGINFO* pErste = q->GetFirstSelectedLgInfo();
    tagLGINFO* pAktuell = v.GetAuswahl();
    if (!pErste && !pAktuell)
        return;
    std::string name = (pErste ? pErste : pAktuell)->m_strName;
    CFahrzeug* f = v.GetFahrzeug();
    CQOR1Doc* pDoc = v.GetDialogDokument();
    // The name dialog opens only with a vehicle and a document. The renaming runs only when the
    // dialog was confirmed, and stops the rest when it fails.
    if (!f || !pDoc || !IPlanDialogs::Of(&v.GetDialogProgramRun()).EditName(v.GetDialogFenster(), name) ||
        !BenenneLadungenUm(*pDoc, *f, pErste, pAktuell, name))
        return;
    // With a selection renamed, the current load is cleared. Then the plan surface repaints.
    if (pErste)
        v.ClearAktuell(true);
    v.GetDialogFlaeche()->update();
}

void CPlanDialoge::EditUeberstand(IPlanDialogQuelle& v)
{
    CFahrzeug* f = v.GetFahrzeug();
    CQOR1Doc* pDoc = v.GetDialogDokument();
    // A semitrailer tractor gets no overhang dialog.
    if (!f || !pDoc || f->GetArt() == FahrzeugArt::kSattelzugmaschine)
        return;
    double werte[4];
    // The dialog edits a copy of the four overhang values, so a cancel leaves the vehicle
    // untouched.
    for (int i = 0; i < 4; ++i)
        werte[i] = f->m_Ueberstand.m_dWert[i];
    int nFlag = f->HasUeberstand() ? 1 : 0;
    IPlanDialogs& dialoge = IPlanDialogs::Of(&v.GetDialogProgramRun());
    // The document operation takes the edited values and the flag only after the dialog was
    // confirmed.
    if (!dialoge.EditUeberstand(v.GetDialogFenster(), werte, nFlag) ||
        !BearbeiteUeberstaende(*pDoc, *f, werte, nFlag != 0))
        return;
    // An open load dialog refreshes its position data from the changed vehicle.
    if (ILastDlg* last = dialoge.GetLastDlg())
        last->UpdateFromPosition(true);
}
