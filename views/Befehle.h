// Every command of the program by its number in the menus, the ribbon, the views' strips and the keys:
// one name a number, one number a name (`tests/check_command_ids.py` holds both).
#pragma once

namespace Befehle {

// ---------------------------------------------------------------------------------------------------
// The main window.

// The document: open (also under a second id without menu entry), close (the standard close without
// a menu entry as well), a new vehicle or combination, uncouple, which vehicle of a combination is
// worked on, the recent files (the list's heading, then 16 commands from the first).
inline constexpr int kCmdOeffnen = 33101;
inline constexpr int kCmdOeffnenOhneMenue = 127;
inline constexpr int kCmdSchliessen = 33112;
inline constexpr int kCmdDateiSchliessen = 57602;
inline constexpr int kCmdNeuesFahrzeug = 33124;
inline constexpr int kCmdNeueKombination = 644;
inline constexpr int kCmdAbkoppeln = 123;
inline constexpr int kCmdZugfahrzeugAktiv = 531;
inline constexpr int kCmdAnhaengerAktiv = 532;
inline constexpr int kCmdZuletztGeoeffnetListe = 33271;
inline constexpr int kCmdZuletztGeoeffnet = 0xE110;
inline constexpr int kZuletztGeoeffnetAnzahl = 16;
inline constexpr int kCmdZuletztGeoeffnetLetzte = kCmdZuletztGeoeffnet + kZuletztGeoeffnetAnzahl - 1;
// The views in the splitter's upper row, and the rows swapped.
inline constexpr int kCmdVorlageZeigen = 119;
inline constexpr int kCmdPlanZeigen = 120;
inline constexpr int kCmdSicherungZeigen = 33288;
inline constexpr int kCmd3DZeigen = 121;
inline constexpr int kCmdZeilenTauschen = 122;
// The vehicle worked on: add an axle, remove the selected one (also the template view's), its group flag
// (also under a second id without menu entry), an equipment item, the usable load area, the permitted
// difference between the loads on the left and the right side.
inline constexpr int kCmdAchseHinzufuegen = 33128;
inline constexpr int kCmdAchseEntfernen = 33130;
inline constexpr int kCmdAchsGruppe = 33132;
inline constexpr int kCmdAchsGruppeOhneMenue = 33358;
inline constexpr int kCmdZLHinzufuegen = 831;
inline constexpr int kCmdNutzbareLF = 33148;
inline constexpr int kCmdSeitenDifferenz = 130;
// Reports, printing the view shown, the printer, import and export, mail.
inline constexpr int kCmdBericht = 892;
inline constexpr int kCmdAnsichtDrucken = 33095;
inline constexpr int kCmdDruckerEinrichten = 0xE106;
inline constexpr int kCmdImport = 655;
inline constexpr int kCmdExport = 656;
inline constexpr int kCmdMailEinstellungen = 1750;
// The catalogue browser of the extensions, the load-position dialog.
inline constexpr int kCmdErweiterungen = 33072;
inline constexpr int kCmdLastDlg = 33156;
// The program: help, about, exit (also under a second id), the tool bar and the status bar shown, the
// ribbon customised, the 3D settings and their deletion.
inline constexpr int kCmdHilfe = 633;
inline constexpr int kCmdUeber = 33333;
inline constexpr int kCmdBeenden = 0xE141;
inline constexpr int kCmdBeendenOhneMenue = 33096;
inline constexpr int kCmdSymbolleiste = 0xE800;
inline constexpr int kCmdStatusleiste = 0xE801;
inline constexpr int kCmdAnpassen = 9607;
inline constexpr int kCmd3DEinstellungen = 33269;
inline constexpr int kCmd3DEinstellungenLoeschen = 33338;
// The vehicle checks and notices that need an open document: the coupling check, the vehicle check,
// and the ones enabled by the vehicles of a combination (`DokumentBefehle::IstFahrzeugBefehlFrei`).
inline constexpr int kCmdKupplungsPruefung = 33070;
inline constexpr int kCmdFahrzeugPruefung = 33071;
inline constexpr int kCmdMotorfahrzeugVorn = 33080;
inline constexpr int kCmdAnhaengerBearbeitet = 33081;
inline constexpr int kCmdAnhaengerBearbeitetHinweis = 33099;
inline constexpr int kCmdAnhaengerGeaendert = 33110;
// Functions withdrawn from this edition: a notice (text 1401; kCmdZurueckgezogenHinweis text 1402) or
// nothing at all.
inline constexpr int kCmdZurueckgezogen[] = {
    33073, 33074, 33075, 33111, kCmdAnhaengerBearbeitetHinweis, kCmdAnhaengerGeaendert};
inline constexpr int kCmdZurueckgezogenHinweis = 33098;
inline constexpr int kCmdOhneWirkung[] = {33078, 33079, 33083, 33084, 33086, 33087, 33088,
                                          33089, 33092, 33094, 33097, 33100, 33107};
// Of those without effect, the ones shown enabled.
inline constexpr int kCmdOhneWirkungFrei[] = {33083, 33107};

// ---------------------------------------------------------------------------------------------------
// Every view that prints: print after the print dialog, print without it, the print preview.

inline constexpr int kCmdDrucken = 57607;
inline constexpr int kCmdDruckenDirekt = 57608;
inline constexpr int kCmdDruckvorschau = 57609;
// The help button of the template, plan, securing and 3D views.
inline constexpr int kCmdAnsichtHilfe = 827;

// ---------------------------------------------------------------------------------------------------
// The template view: its menu, its strips.

inline constexpr int kCmdBemerkung = 321;
inline constexpr int kCmdKupplungsversatz = 343;
// The share of the vehicle value and its reset: the vehicle holds no such value, so both stay disabled.
inline constexpr int kCmdWertanteil = 344;
inline constexpr int kCmdResetWertanteil = 345;
inline constexpr int kCmdZLMasse = 369;
inline constexpr int kCmdEditZL = 32846;
inline constexpr int kCmdDeleteZL = 32847;
inline constexpr int kCmdMoveZL = 32848;
inline constexpr int kCmdPlanFlag = 32873;
inline constexpr int kCmdNutzbareLFVorlage = 32950;
// A semi-trailer tractor's permissible fifth-wheel load.
inline constexpr int kCmdSattellast = 32964;
inline constexpr int kCmdLastDlgVorlage = 32978;
inline constexpr int kCmdDiagramm = 33255;

// ---------------------------------------------------------------------------------------------------
// The loading-plan view: its context menu, its strips.

// Strip button above the plan: the loading ramp beside the plan.
inline constexpr int kCmdRampe = 400;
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
inline constexpr int kCmdNutzbareLFPlan = 32952;
inline constexpr int kCmdUeberstand = 33265;
// The selection: delete (also under a second id without menu entry), turn, mass (also a load's double
// click), copy, rename, renumber, centre across, align.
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
// A form-fit item under the pointer (also its double click).
inline constexpr int kCmdFsmBearbeiten = 33310;

// ---------------------------------------------------------------------------------------------------
// The loading ramp beside the plan: the catalogue of load units and securing items, several copies.

inline constexpr int kCmdRampenKatalog = 878;
inline constexpr int kCmdMehrereHinzufuegen = 402;

// ---------------------------------------------------------------------------------------------------
// The securing view: zoom, secure, the result and the defects of a unit, dissolving it, the vehicle's
// lashing points, rails and devices, forming a unit and starting over.

inline constexpr int kCmdZoom100 = 338;
inline constexpr int kCmdZoomGroesser = 666;
inline constexpr int kCmdZoomKleiner = 667;
inline constexpr int kCmdSichern = 636;
inline constexpr int kCmdSicherungsErgebnis = 33317;
inline constexpr int kCmdEinheitAufloesen = 33318;
inline constexpr int kCmdMaengel = 33320;
inline constexpr int kCmdZurrpunkte = 397;
inline constexpr int kCmdZurrpunktBearbeiten = 33295;
inline constexpr int kCmdZurrschienen = 748;
inline constexpr int kCmdZurrmittel = 398;
inline constexpr int kCmdNeuerZurrpunkt = 33290;
inline constexpr int kCmdZurrpunktLoeschen = 33296;
inline constexpr int kCmdAlleZurrpunkteLoeschen = 33307;
inline constexpr int kCmdEinheitBilden = 406;
inline constexpr int kCmdNeuBeginnen = 407;

// ---------------------------------------------------------------------------------------------------
// The 3D view: the loading, the lashing, the parts of the scene shown, a screenshot.

inline constexpr int kCmd3DLadung = 825;
inline constexpr int kCmd3DZurrung = 826;
inline constexpr int kCmd3DSzene = 638;
inline constexpr int kCmd3DBildschirmfoto = 828;

} // namespace Befehle
