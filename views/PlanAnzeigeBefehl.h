// The loading plan's display commands: toggles and grid options written into the plan's display options.
#pragma once

#include "views/Befehle.h"

class CPlanAnzeige;

namespace PlanAnzeigeBefehl {

// The grid cell presets (along, across, metres) in the order of their menu items.
struct SRasterVorgabe
{
    int nId;
    double dX, dY;
};
inline constexpr SRasterVorgabe kRasterVorgaben[] = {
    {Befehle::kCmdRaster400x400, 0.4, 0.4},   {Befehle::kCmdRaster200x200, 0.2, 0.2},
    {Befehle::kCmdRaster1000x1000, 1.0, 1.0}, {Befehle::kCmdRaster500x500, 0.5, 0.5},
    {Befehle::kCmdRaster800x1200, 0.8, 1.2},  {Befehle::kCmdRaster1200x800, 1.2, 0.8}};

// Runs display command nId (Befehle) on `anz`; false for a command that is none of them. The
// centre-of-gravity toggle is the view's own (it recalculates first).
bool Fuehre(CPlanAnzeige& anz, int nId);

} // namespace PlanAnzeigeBefehl
