// The figures the loading plan's sliders edit; each slider takes its range from its figure's description.
#pragma once

#include "views/IValueSlider.h"

#include "model/base/WertBereich.h"
#include "model/vehicle/FigurBeschreibung.h"

#include <QPoint>

#include <memory>
#include <optional>

class ProgramRun;
class QWidget;

// What a plan slider works on: the vehicle, the load, and the grid side the plan counts across from.
struct PlanReglerOrt
{
    const CFahrzeug* pFahrzeug = nullptr;
    const tagLGINFO* pLadung = nullptr;
    int nRasterSeite = 0;
};

// The figure a plan slider of kind nKind (ReglerArt) edits: the load's place along or across, the load
// area's width, a load's mass; none for a kind the plan opens no slider of, or without a vehicle.
std::optional<FigurAmFahrzeug> PlanReglerFigur(int nKind, const PlanReglerOrt& ort);
// The figure's range as its description gives it, in the unit the slider takes (metres, tonnes).
WertBereich PlanReglerBereich(const FigurAmFahrzeug& figur);
// A compact slider of the kind showing dWert, with the range of its figure; null without a figure.
std::unique_ptr<IValueSlider> OeffnePlanRegler(const ProgramRun& run, int nKind, double dWert,
                                               const PlanReglerOrt& ort, QPoint anker, QWidget* pOwner);
