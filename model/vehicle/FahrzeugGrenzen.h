// The bounds of a vehicle's figures: what the forms that make and edit a vehicle take, and what a
// vehicle file may hold before it counts as damaged. One bound for each figure; forms refuse a typed
// figure outside it naming the range, the reader refuses a file that holds one.
#pragma once

#include "model/base/WertBereich.h"

class FahrzeugGrenzen
{
public:
    // The load area's width in millimetres, as the new-vehicle form and the plan's width handle take it.
    static constexpr WertBereich kLadeflaecheBreiteMm{1000.0, 5000.0};

    // The usable load area ("Usable load area"), in whole millimetres and whole counts: the margins and
    // the unusable lengths at each side, none wider than the widest load area, and the grid counts of a
    // side.
    static constexpr WertBereich kNutzbareLFRandMm{0.0, 5000.0};
    static constexpr WertBereich kNutzbareLFUnnutzbarMm{0.0, 5000.0};
    static constexpr WertBereich kNutzbareLFRasterAnzahl{0.0, 99.0};
    // A lashing point: its place on the load area in whole millimetres (no further than this, and on a
    // vehicle no further than its load area's length along it or its width across), its height above
    // the floor, its strength in daN, the spacing of a row of points and their count.
    static constexpr WertBereich kZurrpunktLageMm{0.0, 25000.0};
    static constexpr WertBereich kZurrpunktHoeheMm{0.0, 5000.0};
    static constexpr WertBereich kZurrpunktKraftDaN{0.0, 99999.0};
    static constexpr WertBereich kZurrpunktAbstandMm{1.0, 25000.0};
    static constexpr WertBereich kZurrpunktAnzahl{1.0, 999.0};

    // The figures of the vehicle record as the template view's sliders and menus take them (metres,
    // tonnes, per cent). A semi-trailer tractor has no load area: its length and width are 0.
    // The axles of the record, without the coupling record of a rigid-drawbar trailer or semi-trailer
    // (adding an axle stops at CFahrzeug::GetMaxAchsen, removing one at the last).
    static constexpr WertBereich kAchsanzahl{1.0, 4.0};
    // The load area's length, and for a tractor the length up to its fifth wheel. No vehicle with a load
    // area has one shorter than half a metre; a semi-trailer tractor, which has none, from 0 on.
    static constexpr WertBereich kLadeflaecheLaengeM{0.5, 15.0};
    // Each axle record's distance from the one before (the first: from the load area's front or the
    // coupling), 0 for the records behind the last axle.
    static constexpr WertBereich kAchsAbstandM{0.0, 15.0};
    // The coupling's distance behind the load area (ahead of it: negative) and the fifth wheel's offset.
    static constexpr WertBereich kKupplungsAbstandM{-15.0, 15.0};
    static constexpr WertBereich kSattelVersatzM{-15.0, 15.0};
    // The permissible total mass and the empty mass.
    static constexpr WertBereich kGesamtgewichtT{0.0, 999.0};
    // Each axle's empty and permissible load; the last record's empty load is the permissible train
    // mass of a towing vehicle (up to 100 t).
    static constexpr WertBereich kAchslastT{0.0, 999.999};
    // The permissible support or fifth-wheel load.
    static constexpr WertBereich kStuetzlastT{0.0, 99.0};
    // The least shares of the total mass on the front and rear axles.
    static constexpr WertBereich kAnteilProzent{0.0, 100.0};
    // Equipment fitted to a vehicle ("Equipment"), in whole millimetres and kilograms: the length and
    // width of an item of free size, its height when it has one, its mass, and the distance that places
    // a coupled item from its reference point (ahead of it is negative).
    static constexpr WertBereich kZLLaengeMm{100.0, 5000.0};
    static constexpr WertBereich kZLBreiteMm{100.0, 4000.0};
    static constexpr WertBereich kZLHoeheMm{1.0, 3000.0};
    static constexpr WertBereich kZLMasseKg{1.0, 10000.0};
    static constexpr WertBereich kZLAbstandMm{-5000.0, 5000.0};
    // The coupling distance a new combination's trailer keeps for the reports, in whole millimetres.
    static constexpr WertBereich kKombiKupplungMm{1.0, 99999.0};
    // The places and sizes of a lashing point, a lashing rail and a fitted item on the load area (its
    // distances from the load area's edges, its extent): no farther either way than the longest load
    // area is long.
    static constexpr WertBereich kLageM{-15.0, 15.0};

    // The side-load percentage as the menu offers it (steps from 1 to 50).
    static constexpr WertBereich kSeitenProzent{1.0, 50.0};
    // The overhang a load may have beyond the load area ("Overhang"), in whole millimetres: at the front,
    // and at the rear and either side.
    static constexpr WertBereich kUeberstandVornMm{0.0, 2000.0};
    static constexpr WertBereich kUeberstandMm{0.0, 5000.0};
    // The spacing of the lashing points a lashing rail places, in whole millimetres.
    static constexpr WertBereich kZurrschieneRasterMm{0.0, 4000.0};
    // The permissible train mass of a towing vehicle, in tonnes (the empty load of its last axle record).
    static constexpr WertBereich kZuggesamtgewichtT{0.0, 100.0};
    // The ways in (forms, sliders, drags) take a figure's range from its description (FigurBeschreibung),
    // which keeps within these bounds but starts a little inside them where a figure of 0 would make no
    // vehicle: an empty axle load from 10 kg, the fifth-wheel load from 1 kg, a least share from 1 % up
    // to 99 % (the other group keeps a share). The length ranges are narrower still: each follows from
    // the vehicle's other figures (the axles before and behind, the load area's end).
    // A lashing device's ratings and count are SicherungsGrenzen's.
};
