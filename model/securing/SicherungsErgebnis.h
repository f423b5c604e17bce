// What a securing calculation works out for a load unit, held apart from the unit.
#pragma once

#include "model/plan/sZPPtrTupel.h"

#include <memory>
#include <vector>

class CLadeeinheit;
class CLgsMangel;

// The figures the securing calculation (`CLgspReport`) works out for a load unit when a report or a
// picture only reads the unit: its lashing-point pairs, its three lashing parameters (the lashings'
// count first) and its defects. Made from a unit, it starts from what the unit holds (the calculation
// builds on it): the unit's pairs as pairs that own nothing and refer to the unit's points, which must
// outlive it, and copies of its defects. The unit is only read, then and after.
class SicherungsErgebnis
{
public:
    explicit SicherungsErgebnis(const CLadeeinheit& le);
    ~SicherungsErgebnis();
    SicherungsErgebnis(const SicherungsErgebnis&) = delete;
    SicherungsErgebnis& operator=(const SicherungsErgebnis&) = delete;

    // As the unit's queries of the same names, over the result.
    int GetZurrParameter(int* p2, int* p3, int* pCount) const;
    double GetMinZurrpunktWert(int nMode) const { return MinZurrpunktWert(m_Paare, nMode); }
    double GetMinZurrpunktWert2(int nMode) const { return MinZurrpunktWert2(m_Paare, nMode); }

    // Hands the result to `le`, the unit it was made from, which must still hold the points its pairs
    // refer to: the unit's pairs, lashing parameters and defects become what a calculation straight into
    // the unit would have left there. A pair taken over from the unit stays the unit's own pair, marked
    // in use as the result marked it; the unit's pairs the result dropped go with their points. The
    // result is empty afterwards.
    void UebergibAn(CLadeeinheit& le);

    ZPPaarListe m_Paare;
    std::vector<std::unique_ptr<CLgsMangel>> m_Maengel;
    int m_nZurrParam[3] = {-1, -1, 0};
};
