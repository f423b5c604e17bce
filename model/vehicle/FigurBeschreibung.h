// Each figure a planner edits, described once: what it is (the text naming it with its unit), its unit,
// the range it may take on a vehicle, its step and its rounding. Every way in (a form's field, the plan's
// inline fields, a value slider, a drag) takes these from here, and a form binds its fields to figures
// and borders by name, never by their order.
#pragma once

#include "model/base/WertBereich.h"

#include <cstddef>
#include <cstdint>
#include <iterator>

class CFahrzeug;
class tagLGINFO;
class tagZLINFO;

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
    kMindestanteil,       // the least share of the total mass on the front (Rand::kVorn) or the rear axles
                          // (Rand::kHinten), % (the slider)
    kLadeflaecheLaenge,   // the load area's length, m (a tractor's: up to its fifth wheel with the first
                          // axle's distance); the template's slider and the end's drag
    kAchse1Abstand,       // the first axle's distance from the load area's front or the coupling, m
    kAchsAbstand,         // an axle record's distance from the record before it, m (of a record)
    kKupplungsAbstand,    // the rear coupling's distance ahead of the load area's end, m
    kAchsLeerlast,        // an axle's empty load, t (of a record)
    kAchsZulLast,         // an axle's permissible load, t (of a record)
    kZulGesamtgewicht,    // the permissible total mass, t
    kZLPosition,          // a fitted item's place along the load area, m (of an item)
    kZLMasse,             // a fitted item's mass, kg (the equipment form; the slider shows it in tonnes)
    kZLLaenge,            // a fitted item's length, mm (the equipment form)
    kZLBreite,            // a fitted item's width, mm (the equipment form)
    kZLHoehe,             // a fitted item's height, mm (the equipment form)
    kZLAbstand,           // a fitted item's distance from its reference point, mm (the equipment form)
    kLadungMasse,         // a load's mass, kg (the plan's mass slider, keys and forms)
    kLadungAnzahl,        // the number of loads added at once (the plan's popup)
    kLadungLageX,         // a load's place along the load area, m (the plan's position slider; of a load)
    kLadungLageY,         // a load's place across it, m, from the side the plan's grid counts from
    kKombiKupplung,       // the coupling distance a new combination's trailer keeps, mm (the form)
    kLadungLaenge,        // a load unit's length, mm (the load-unit editor)
    kLadungBreite,        // a load unit's width, mm (the load-unit editor)
    kLadungHoehe,         // a load unit's height, mm (the load-unit editor)
    kLadungSPLaenge,      // its centre of gravity along its length, mm, within the length
    kLadungSPBreite,      // its centre of gravity across its width, mm, within the width
    kLadungSPHoehe,       // the height of its centre of gravity, mm, within the height
    kFsmLaenge,           // a form-fit item's length, mm (the form-fit item editor)
    kFsmBreite,           // a form-fit item's width, mm (the form-fit item editor)
    kFsmHoehe,            // a form-fit item's height, mm (the form-fit item editor)
    kFsmMasse,            // a form-fit item's mass, kg (the form-fit item editor)
    kFsmZellen,           // the cells a placed form-fit item covers (the form-fit item editor)
};

inline constexpr Figur kAlleFiguren[] = {
    Figur::kUeberstand,       Figur::kNutzbareLFRand,    Figur::kNutzbareLFUnnutzbar,
    Figur::kNutzbareLFRaster, Figur::kAusrichtAbstand,   Figur::kLadeflaecheBreite,
    Figur::kSattelVersatz,    Figur::kSattellast,        Figur::kZuggesamtgewicht,
    Figur::kMindestanteil,    Figur::kLadeflaecheLaenge, Figur::kAchse1Abstand,
    Figur::kAchsAbstand,      Figur::kKupplungsAbstand,  Figur::kAchsLeerlast,
    Figur::kAchsZulLast,      Figur::kZulGesamtgewicht,  Figur::kZLPosition,
    Figur::kZLMasse,          Figur::kZLLaenge,          Figur::kZLBreite,
    Figur::kZLHoehe,          Figur::kZLAbstand,         Figur::kLadungMasse,
    Figur::kLadungAnzahl,     Figur::kLadungLageX,       Figur::kLadungLageY,
    Figur::kKombiKupplung,    Figur::kLadungLaenge,      Figur::kLadungBreite,
    Figur::kLadungHoehe,      Figur::kLadungSPLaenge,    Figur::kLadungSPBreite,
    Figur::kLadungSPHoehe,    Figur::kFsmLaenge,         Figur::kFsmBreite,
    Figur::kFsmHoehe,         Figur::kFsmMasse,          Figur::kFsmZellen,
};
static_assert(std::size(kAlleFiguren) == static_cast<std::size_t>(Figur::kFsmZellen) + 1,
              "every figure is listed, in the order of its enumerator");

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

// Where on the vehicle a figure that stands more than once is meant: at a border of the load area (for
// the least share: the front or the rear axles), of an axle record (0: the first axle or the coupling
// point), of a fitted item, or of a load on the plan (with the side the plan's grid counts across from,
// CPlanAnzeige's grid side).
struct FigurStelle
{
    Rand eRand = Rand::kVorn;
    int nRecord = 0;
    const tagZLINFO* pZL = nullptr;
    const tagLGINFO* pLadung = nullptr;
    int nRasterSeite = 0;
};

// A figure of a vehicle where it stands, as a way in edits it.
struct FigurAmFahrzeug
{
    Figur eFigur = Figur::kUeberstand;
    const CFahrzeug* pFahrzeug = nullptr;
    FigurStelle stelle;
};

// The description of eFigur on the vehicle pFahrzeug (null: the bounds every vehicle shares; a figure
// whose range follows from the vehicle then has no range) at `stelle`. The range follows from the
// vehicle as it stands, with the vehicle it is coupled to in its document.
FigurBeschreibung BeschreibeFigur(Figur eFigur, const CFahrzeug* pFahrzeug, const FigurStelle& stelle);
// The same for a figure of a border, at eRand.
FigurBeschreibung BeschreibeFigur(Figur eFigur, const CFahrzeug* pFahrzeug, Rand eRand = Rand::kVorn);
