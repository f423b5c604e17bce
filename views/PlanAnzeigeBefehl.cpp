// The loading plan's display commands: toggles and grid options written into the plan's display options.
#include "views/PlanAnzeigeBefehl.h"

#include "model/plan/CPlanAnzeige.h"
#include "views/Befehle.h"

using namespace Befehle;

// Each case flips or sets options in `anz` and answers true. An id that the switch lacks is looked
// up among the grid presets, and only an id found nowhere gives false, with `anz` untouched.
bool PlanAnzeigeBefehl::Fuehre(CPlanAnzeige& anz, int nId)
{
    switch (nId) {
    case kCmdNurUmrisse:
        anz.SetNurUmrisse(!anz.GetNurUmrisse());
        return true;
    case kCmdRichtungZeigen:
        anz.SetRichtungZeigen(!anz.GetRichtungZeigen());
        return true;
    case kCmdZulBereich:
        anz.SetZulBereich(!anz.GetZulBereich());
        return true;
    case kCmdRasterZeigen: {
        // Showing the grid and labelling it switch together: both take the new shown state.
        const bool b = !anz.GetRasterZeigen();
        anz.SetRasterZeigen(b);
        anz.SetRasterBeschriftung(b);
        return true;
    }
    case kCmdRasterSeiteA:
    case kCmdRasterSeiteB:
    case kCmdRasterSeiteBOhneMenue:
        anz.SetRasterZeigen(true);
        // Side A is stored as 0, and both ids of side B are stored as 2. Either choice also turns
        // the grid on.
        anz.SetRasterSeite(nId == kCmdRasterSeiteA ? 0 : 2);
        return true;
    case kCmdLadungenZeigen:
        anz.SetLadungenZeigen(!anz.GetLadungenZeigen());
        return true;
    case kCmdRasterBeschriftung: {
        const bool b = !anz.GetRasterBeschriftung();
        anz.SetRasterBeschriftung(b);
        // Turning the labels on also shows the grid; turning them off leaves the grid as it is.
        if (b)
            anz.SetRasterZeigen(true);
        return true;
    }
    default:
        break;
    }
    // For example, kCmdRaster800x1200 sets cells of 0.8 m along and 1.2 m across and shows the
    // grid.
    for (const SRasterVorgabe& v : kRasterVorgaben)
        if (v.nId == nId) {
            anz.SetRasterX(v.dX);
            anz.SetRasterY(v.dY);
            anz.SetRasterZeigen(true);
            return true;
        }
    return false;
}
