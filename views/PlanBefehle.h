// The loading-plan view's commands by their number in its context menu, its strips and the ribbon.
#pragma once

namespace PlanBefehle {

// Strip buttons above the plan: the loading ramp beside the plan, the help text.
inline constexpr int kCmdRampe = 400;
inline constexpr int kCmdHilfe = 827;
// Display toggles of the plan.
inline constexpr int kCmdNurUmrisse = 2000;
inline constexpr int kCmdRampenModus = 32862;
inline constexpr int kCmdSchwerpunktZeigen = 32872;
inline constexpr int kCmdRichtungZeigen = 32875;
inline constexpr int kCmdZulBereich = 32892;
inline constexpr int kCmdLadungenZeigen = 32907;
inline constexpr int kCmdBeschriftungZeigen = 33285;
// The grid: the first of the 14 grid steps (CQOR2View::kRasterSchritte), shown, labelled, the origin
// side (side B also under a second id without menu entry) and the cell presets (along x across, mm).
inline constexpr int kCmdRasterSchritt = 32878;
inline constexpr int kCmdRasterZeigen = 32894;
inline constexpr int kCmdRasterSeiteA = 32895;
inline constexpr int kCmdRasterSeiteB = 32896;
inline constexpr int kCmdRasterSeiteBOhneMenue = 32897;
inline constexpr int kCmdRaster400x400 = 32899;
inline constexpr int kCmdRaster200x200 = 32900;
inline constexpr int kCmdRaster1000x1000 = 32904;
inline constexpr int kCmdRaster500x500 = 32906;
inline constexpr int kCmdRasterBeschriftung = 32908;
inline constexpr int kCmdRaster800x1200 = 33340;
inline constexpr int kCmdRaster1200x800 = 33342;
// The vehicle's load area: its width, the usable area, the overhangs.
inline constexpr int kCmdLadeflaechenBreite = 32909;
inline constexpr int kCmdNutzbareLF = 32952;
inline constexpr int kCmdUeberstand = 33265;
// The selection: delete (also under a second id without menu entry), turn, mass, copy, rename,
// renumber, centre across, align.
inline constexpr int kCmdLoeschen = 32863;
inline constexpr int kCmdLoeschenOhneMenue = 33311;
inline constexpr int kCmdLinksDrehen = 32866;
inline constexpr int kCmdRechtsDrehen = 32867;
inline constexpr int kCmdHalbDrehen = 32868;
inline constexpr int kCmdMasse = 33010;
inline constexpr int kCmdKopieren = 33279;
inline constexpr int kCmdUmbenennen = 33281;
inline constexpr int kCmdUmnummerieren = 33283;
inline constexpr int kCmdMitteQuer = 33345;
inline constexpr int kCmdAusrichten = 33357;
// A form-fit item under the pointer.
inline constexpr int kCmdFsmBearbeiten = 33310;

} // namespace PlanBefehle
