// Which of a vehicle's lashing points the load units of its plan hold, and the units' re-attachment to the
// vehicle's points, rails and blocking items after loading.
#pragma once

class CFahrzeug;
class CLadeeinheit;
class CZurrpunkt;

class ZurrpunktBelegung
{
public:
    // Metres within which a point read with a load unit is taken for the vehicle's point.
    static constexpr double kToleranz = 0.005;

    // Re-attaches the plan's load units to the vehicle's lashing points, rails and blocking items.
    static void VerbindeEinheiten(CFahrzeug& f);
    // Whether a load unit (the given one, or any) uses the lashing point (the given one, or any of the
    // vehicle's): of the units secured (bMitVerfahren) by their own method, else by nVerfahren (0 the
    // pairs, 1 the corner points, -1 both).
    static bool IsBelegt(const CFahrzeug& f, const CZurrpunkt* pPunkt, const CLadeeinheit* pEinheit,
                         bool bMitVerfahren, int nVerfahren);
};
