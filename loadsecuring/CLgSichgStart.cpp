// The start of load securing from the securing view: the questions before the wizard, in their order.
#include "loadsecuring/CLgSichgStart.h"

#include "loadsecuring/ILgSichgStartQuelle.h"
#include "loadsecuring/ISecuringDialogs.h"
#include "views/Befehle.h"
#include "views/CTabbedViewView.h"
#include "views/IViewShell.h"

#include "model/document/CQOR1Doc.h"
#include "model/plan/CLadeeinheit.h"
#include "model/plan/CQOR.h"
#include "model/plan/tagLGINFO.h"
#include "model/securing/AusserhalbMangel.h"
#include "model/vehicle/CFahrzeug.h"
#include "model/vehicle/FahrzeugArt.h"
#include "ui/ProgramRun.h"

using namespace Befehle;

void CLgSichgStart::Starte(ILgSichgStartQuelle& v)
{
    if (v.GetWizard()) {
        if (!v.IsWizardShown())
            v.ShowWizard(true, false, 0);
        return;
    }
    CQOR1Doc* pDoc = v.GetViewDocument();
    CFahrzeug* f = v.GetFahrzeug();
    CQOR* q = v.GetPlan();
    if (!pDoc || !f || !q || f->GetFahrzeugTyp() == FahrzeugArt::kSattelzugmaschine)
        return;
    ISecuringDialogs& dlg = ISecuringDialogs::Of(&v.GetViewProgramRun());
    // 1. A unit is active: go on with it, dissolve it or see its defects.
    if (CLadeeinheit* le = q->GetAktiveLadeeinheit()) {
        const int r = ZaehleAktuelleMaengel(*le, *f, 1) != 0
                          ? v.FrageBox(695, 273, {{879, 874}, {821, 883}, {880, 877}, {705, 705}})
                          : v.FrageBox(695, 273, {{879, 874}, {821, 883}, {705, 705}});
        if (r == 879)
            v.ShowWizard(true, false, 3);
        else if (r == 821)
            v.LoescheAktiveEinheit();
        else if (r == 880)
            v.ShowMaengel(le);
        return;
    }
    // 2. How load securing works, unless the user asked not to see it again.
    ProgramRun::Antworten& antworten = v.GetViewProgramRun().GetAntworten();
    if (!antworten.bSicherungsHinweisAus && !(IViewShell::Of(&v.GetViewProgramRun()).GetFrameFlags() & 1)) {
        bool bNicht = false;
        const int r = v.FrageBox(533, 273, {{668, 668}, {708, 708}}, true, &bNicht);
        antworten.bSicherungsHinweisAus = bNicht;
        if (r != 668)
            return;
    }
    // 3. Nothing on the plan.
    if (q->GetLgInfos().empty()) {
        if (v.FrageBox(534, 273, {{791, 791}, {705, 705}}) == 791)
            if (CTabbedViewView* host = v.GetViewHost())
                host->SelectTab(kTabPlan);
        return;
    }
    // 4. No lashing points and no rails: the editors may add them, the question comes again.
    while (f->GetZurrpunktListe().empty() && f->m_Zurrschienen.empty()) {
        int r = 0;
        if (dlg.HasEditor(kCmdZurrpunkte) && dlg.HasEditor(kCmdZurrschienen))
            r = v.FrageBox(535, 273,
                           {{kCmdZurrpunkte, 537}, {kCmdZurrschienen, 536}, {770, 538}, {705, 705}});
        else
            r = v.FrageBox(535, 273, {{770, 538}, {705, 705}});
        if (r == kCmdZurrpunkte || r == kCmdZurrschienen) {
            if (r == kCmdZurrpunkte)
                v.EditZurrpunkte(false);
            else
                v.EditZurrschienen();
            continue;
        }
        if (r == 770)
            break;
        return;
    }
    // 5. No lashing devices of its own.
    while (f->m_ZurrmittelBenutzt.empty() && !antworten.bZurrmittelHinweisAus) {
        bool bNicht = false;
        const int r =
            dlg.HasEditor(kCmdZurrmittel)
                ? v.FrageBox(688, 273, {{kCmdZurrmittel, 689}, {770, 538}, {705, 705}}, true, &bNicht, 814)
                : v.FrageBox(688, 273, {{770, 538}, {705, 705}}, true, &bNicht, 814);
        antworten.bZurrmittelHinweisAus = bNicht;
        if (r == kCmdZurrmittel) {
            v.EditZurrmittel();
            continue;
        }
        if (r == 770)
            break;
        return;
    }
    // 6. The plan's only unit holds every load: it becomes active.
    if (q->GetLadeeinheiten().size() == 1 && q->CountFreeLgInfo(false) == 0) {
        q->m_nAktiveLadeeinheit = q->GetLadeeinheiten().front()->GetId();
        v.RepaintView();
        v.ShowWizard(true, false, 2);
        return;
    }
    // 7. A single load of no unit gets a unit of its own; otherwise the wizard helps choose.
    tagLGINFO* pEinzeln = nullptr;
    int nFrei = 0;
    for (tagLGINFO* p : q->GetLgInfos())
        if (p->m_nTyp < tagLGINFO::kFsmTyp && p->GetLeId() == 0) {
            ++nFrei;
            pEinzeln = p;
        }
    if (nFrei == 1) {
        if (v.BildeEinheit(pEinzeln))
            v.ShowWizard(true, false, 1);
        return;
    }
    v.ShowWizard(true, false, 0);
}
