// The bounds of a form-fit item's figures as its editor takes them, in its units: millimetres, kilograms
// and a whole count of cells. The figures' descriptions (FigurBeschreibung) read them, and through those
// the editor's fields and its save's check.
#pragma once

#include "model/base/WertBereich.h"
#include "model/plan/PlanEingabe.h"

// No form-fit item is larger or heavier (an item made from a load unit keeps that unit's sizes and mass),
// and every value inside lies within what the file readers take for an item. A length and a cell count
// start at 1: the editor counts 0 in those fields as empty and asks for them. A width of 0 is a width; a
// height of 0 only the program's own item type (LADUNGTYP_FSM_FIRST) may have, which the save's check knows.
struct FsmGrenzen
{
    static constexpr WertBereich kLaengeMm{1.0, 25000.0};
    static constexpr WertBereich kBreiteMm{0.0, 5000.0};
    static constexpr WertBereich kHoeheMm{0.0, 5000.0};
    static constexpr WertBereich kMasseKg = kLadungMasseKg;
    // The cells an item fills on the plan, a whole count.
    static constexpr WertBereich kZellen{1.0, 999.0};
};
