// A form's number field bound to the figure it edits, by the figure's name: the field takes its range
// from the figure's one description, and a walk over a form's fields finds each field's figure.
#pragma once

#include "model/vehicle/FigurBeschreibung.h"

#include <optional>

class QLineEdit;
class QWidget;

struct FeldBindung
{
    Figur eFigur = Figur::kUeberstand;
    Rand eRand = Rand::kVorn; // for a figure of a border
    double dFaktor = 1.0;     // the field's unit in the description's (1000: kilograms of tonnes)
};

// Binds `feld` to the figure: it takes the figure's range as the description gives it for every vehicle,
// in the unit the field shows, narrowed to `grenzen` (in the field's unit) where the form keeps to less.
// An edit field of the toolkit (CEditLast) refuses by that range itself; a plain line edit is marked
// with it (FieldRange), and its dialog checks what is typed against that mark.
void BindeFeld(QLineEdit& feld, const FeldBindung& bindung,
               std::optional<WertBereich> grenzen = std::nullopt);
// The figure a field is bound to; none for a field bound to none.
std::optional<FeldBindung> GebundeneFigur(const QWidget& feld);
// The range of a bound figure in the field's unit, as BindeFeld gives it without narrower limits.
WertBereich FeldBereich(const FeldBindung& bindung);
