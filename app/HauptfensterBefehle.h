// The main window's commands by their number in its menu, its ribbon and its keys.
#pragma once

#include "views/VorlageBefehle.h"

namespace HauptfensterBefehle {

// The document: open (also under a second id without menu entry), close, a new vehicle or combination,
// uncouple, and which vehicle of a combination is worked on.
inline constexpr int kCmdOeffnen = 33101;
inline constexpr int kCmdOeffnenOhneMenue = 127;
inline constexpr int kCmdSchliessen = 33112;
inline constexpr int kCmdNeuesFahrzeug = 33124;
inline constexpr int kCmdNeueKombination = 644;
inline constexpr int kCmdAbkoppeln = 123;
inline constexpr int kCmdZugfahrzeugAktiv = 531;
inline constexpr int kCmdAnhaengerAktiv = 532;
// The views in the splitter's upper row, and the rows swapped.
inline constexpr int kCmdVorlageZeigen = 119;
inline constexpr int kCmdPlanZeigen = 120;
inline constexpr int kCmdSicherungZeigen = 33288;
inline constexpr int kCmd3DZeigen = 121;
inline constexpr int kCmdZeilenTauschen = 122;
// The vehicle worked on: add an axle, remove the selected one, its group flag (also under a second id
// without menu entry), an equipment item, the usable load area.
inline constexpr int kCmdAchseHinzufuegen = 33128;
inline constexpr int kCmdAchseEntfernen = VorlageBefehle::kCmdAchseEntfernen;
inline constexpr int kCmdAchsGruppe = 33132;
inline constexpr int kCmdAchsGruppeOhneMenue = 33358;
inline constexpr int kCmdZLHinzufuegen = 831;
inline constexpr int kCmdNutzbareLF = 33148;
// Reports, printing, import and export, mail.
inline constexpr int kCmdBericht = 892;
inline constexpr int kCmdDrucken = 33095;
inline constexpr int kCmdDruckerEinrichten = 0xE106;
inline constexpr int kCmdImport = 655;
inline constexpr int kCmdExport = 656;
inline constexpr int kCmdMailEinstellungen = 1750;
// The catalogue browser of the extensions, the load-position dialog.
inline constexpr int kCmdErweiterungen = 33072;
inline constexpr int kCmdLastDlg = 33156;
// The program: help, about, exit (also under a second id), the 3D settings and their deletion.
inline constexpr int kCmdHilfe = 633;
inline constexpr int kCmdUeber = 33333;
inline constexpr int kCmdBeendenOhneMenue = 33096;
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
// Functions withdrawn from this edition: a notice (text 1401; 33098 text 1402) or nothing at all.
inline constexpr int kCmdZurueckgezogen[] = {
    33073, 33074, 33075, 33111, kCmdAnhaengerBearbeitetHinweis, kCmdAnhaengerGeaendert};
inline constexpr int kCmdZurueckgezogenHinweis = 33098;
inline constexpr int kCmdOhneWirkung[] = {33078, 33079, 33083, 33084, 33086, 33087, 33088,
                                          33089, 33092, 33094, 33097, 33100, 33107};
// Of those without effect, the ones shown enabled.
inline constexpr int kCmdOhneWirkungFrei[] = {33083, 33107};

} // namespace HauptfensterBefehle
