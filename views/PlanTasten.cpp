// The keys of the plan view.
#include "views/PlanTasten.h"

#include "views/Befehle.h"
#include "views/CPlanDialoge.h"
#include "views/CQOR2View.h"
#include "views/PlanMasseEvent.h"

#include "model/document/CQOR1Doc.h"
#include "model/plan/PlanEingabe.h"
#include "model/plan/tagLGINFO.h"
#include "model/vehicle/CFahrzeug.h"
#include "model/vehicle/FahrzeugArt.h"
#include "platform/ResourceModule.h"
#include "ui/CommandEvent.h"

#include <QCoreApplication>
#include <QKeyEvent>

using namespace Befehle;

// Returns true for the weight key, Delete and the arrows even when they do nothing (no plan), so
// the view never passes these keys on.
bool PlanTasten::Taste(CQOR2View& v, IPlanDialogQuelle& dialoge, const QKeyEvent& e)
{
    CQOR* q = v.GetPlan();
    const bool bShift = e.modifiers().testFlag(Qt::ShiftModifier);
    const bool bCtrl = e.modifiers().testFlag(Qt::ControlModifier);
    // Any key closes the open sliders first.
    v.SchliesseRegler();
    // The weight key: G in the German module, W in the others.
    if (e.key() == (ResourceModule::GermanInterface() ? Qt::Key_G : Qt::Key_W)) {
        // Posted rather than run here, the mass command runs once the key handling has returned;
        // without a plan the key is still consumed.
        if (q)
            QCoreApplication::postEvent(&v, new CommandEvent(kCmdMasse));
        return true;
    }
    switch (e.key()) {
    case Qt::Key_Delete:
        CPlanDialoge::LoeschenMitFrage(dialoge, bShift);
        return true;
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down: {
        if (!q)
            return true;
        tagLGINFO* p = v.GetAuswahl();
        // Ctrl alone with a selection turns it (left, right) or changes its mass (up, down); Ctrl
        // with Shift, or no selection, falls through to moving.
        if (p && bCtrl && !bShift) {
            if (e.key() == Qt::Key_Left || e.key() == Qt::Key_Right)
                v.OnBefehl(e.key() == Qt::Key_Left ? kCmdLinksDrehen : kCmdRechtsDrehen);
            else {
                // The new mass comes from the current one and whether Down was pressed; the mass
                // event is posted only when the view accepts it.
                double t = PlanMasseNachTaste(p->m_dMasse, e.key() == Qt::Key_Down);
                if (v.SetMasse(t))
                    QCoreApplication::postEvent(&v, new PlanMasseEvent(p, t));
            }
            return true;
        }
        // The step depends on Shift and Ctrl; screen y grows downwards, so Up moves by -n, and
        // each key sets only one of dx and dy.
        const int n = PlanPfeilSchritt(bShift, bCtrl);
        const int dx = e.key() == Qt::Key_Left ? -n : (e.key() == Qt::Key_Right ? n : 0);
        const int dy = e.key() == Qt::Key_Up ? -n : (e.key() == Qt::Key_Down ? n : 0);
        v.VerschiebeAuswahl(dx, dy, true, false);
        return true;
    }
    default:
        return false;
    }
}

void PlanTasten::Tab(CQOR2View& v)
{
    v.SchliesseRegler();
    CQOR1Doc* pDoc = v.GetDocument();
    const CFahrzeug* pAnh = pDoc ? pDoc->GetAnhaenger() : nullptr;
    // With no trailer, or a semi-trailer, Tab only closes the sliders.
    if (pAnh && pAnh->GetArt() != FahrzeugArt::kAuflieger) {
        // Index 0 shows the trailer as index 1 does, so both switch to the towing vehicle.
        const bool bZug = pDoc->GetAktivIndex() == CQOR1Doc::kAktivZugfahrzeug;
        pDoc->SetAktivIndex(bZug ? CQOR1Doc::kAktivAnhaenger : CQOR1Doc::kAktivZugfahrzeug, true, true);
        // The hover is cleared and the viewport repainted so the newly active vehicle is drawn
        // without the old hover.
        v.SetHover(nullptr);
        v.viewport()->update();
    }
}
