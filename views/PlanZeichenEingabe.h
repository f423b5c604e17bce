// What a paint of the loading plan draws from: the plan view's state and the model's answers for the
// vehicle drawn, gathered into the plan painter's input record.
#pragma once

#include "views/CPlanPainter.h"

class CFahrzeug;
class CQOR2View;

class PlanZeichenEingabe
{
public:
    // The input of a paint of `v` in `ansicht`: for the screen, or (bExport) for the export picture, which
    // draws at zoom 1 on a scale of its own.
    static CPlanPainter::SEingabe Aus(CQOR2View& ansicht, CFahrzeug& v, bool bExport);
};
