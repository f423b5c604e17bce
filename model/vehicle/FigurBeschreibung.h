// Each figure a planner edits, described once: what it is (the text naming it with its unit), its unit,
// the range it may take on a vehicle, its step and its rounding. Every way in (a form's field, the plan's
// inline fields, a value slider, a drag) takes these from here, and a form binds its fields to figures
// and borders by name, never by their order.
#pragma once

#include "model/base/WertBereich.h"

#include <cstdint>

class CFahrzeug;

enum class Figur
{
    kUeberstand,          // the overhang a load may have over a border, mm (the overhang form)
    kNutzbareLFRand,      // the usable area's margin at a border, mm (the usable-area form)
    kNutzbareLFUnnutzbar, // the usable area's unusable length at a border, mm (the usable-area form)
    kNutzbareLFRaster,    // the usable area's grid count at a border (the usable-area form)
    kAusrichtAbstand,     // the selection's distance from the border Align brings it to, mm (the plan)
    kLadeflaecheBreite,   // the load area's width, mm (the plan's width handle)
    kSattelVersatz,       // a semi-trailer tractor's fifth-wheel offset, m (the template's slider, drag)
    kSattellast,          // a semi-trailer tractor's permissible fifth-wheel load, t (the template's slider)
    kZuggesamtgewicht,    // the towing vehicle's permissible train mass, t (the template's slider)
    kMindestanteil,       // the least share of the total mass on the front or rear axles, % (the slider)
};

inline constexpr Figur kAlleFiguren[] = {
    Figur::kUeberstand,       Figur::kNutzbareLFRand,  Figur::kNutzbareLFUnnutzbar,
    Figur::kNutzbareLFRaster, Figur::kAusrichtAbstand, Figur::kLadeflaecheBreite,
    Figur::kSattelVersatz,    Figur::kSattellast,      Figur::kZuggesamtgewicht,
    Figur::kMindestanteil,
};

// The borders of the load area, numbered as the usable area's record and CFahrzeug::GetRandabstand.
enum class Rand
{
    kVorn = 0,
    kSeiteA = 1,
    kHinten = 2,
    kSeiteB = 3,
};

inline constexpr Rand kAlleRaender[] = {Rand::kVorn, Rand::kSeiteA, Rand::kHinten, Rand::kSeiteB};

enum class Rundung
{
    kNaechste, // to the nearest step
    kAbwaerts, // cut towards zero
};

struct FigurBeschreibung
{
    std::uint32_t nName = 0;   // the text naming the figure with its unit
    const char* pEinheit = ""; // "mm", "m", "t", "%"; empty for a count
    WertBereich bereich;       // what the figure may take on the vehicle asked about
    double dSchritt = 1.0;     // the step of the figure, in its unit
    Rundung eRundung = Rundung::kNaechste;

    // dWert in steps of the figure, rounded as the figure rounds (not brought within the range).
    double Runde(double dWert) const;
    // dWert rounded and brought within the range.
    double Klemme(double dWert) const;
};

// The description of eFigur on the vehicle pFahrzeug (null: the bounds every vehicle shares; a figure
// whose range follows from the vehicle then has no range) and, for a figure of a border, at eRand.
FigurBeschreibung BeschreibeFigur(Figur eFigur, const CFahrzeug* pFahrzeug, Rand eRand = Rand::kVorn);
