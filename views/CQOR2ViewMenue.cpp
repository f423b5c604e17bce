// The loading-plan view's context menu (PlanKontextMenue).
#include "views/CQOR2View.h"

#include "views/PlanKontextMenue.h"

#include <QContextMenuEvent>

QMenu* CQOR2View::KontextMenu(QPoint pt)
{
    return PlanKontextMenue::AnPunkt(*this, pt);
}

// The event position is mapped into the viewport for the menu's hit test; the chosen id goes to
// OnBefehl.
void CQOR2View::contextMenuEvent(QContextMenuEvent* e)
{
    ZeigeKontextMenu(KontextMenu(viewport()->mapFrom(this, e->pos())), e->globalPos(),
                     [this](int nId) { OnBefehl(nId); });
}
