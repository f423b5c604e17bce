// The load-securing view's hit test: which object of the regions the last paint left lies under a
// point, in the order the view asks, with the cursor shown there; and the plan's or the vehicle's own
// object that a region names.
#pragma once

#include "loadsecuring/LgSichgSkizze.h"

#include <QPoint>

class CFahrzeug;
class CLadeeinheit;
class CZurrpunkt;
class CZurrschiene;
struct tagLGINFO;

// What lies under the mouse, as the plan's and the vehicle's own objects.
struct LgSichgHover
{
    int nEcke = -1;                       // attachment corner of the active unit
    CLadeeinheit* pEinheit = nullptr;     // load unit
    tagLGINFO* pLadung = nullptr;         // placed load
    CZurrpunkt* pPunkt = nullptr;         // lashing point of the vehicle
    CZurrpunkt* pSchienenpunkt = nullptr; // rail point of the active unit
    CZurrschiene* pSchiene = nullptr;     // lashing rail
    bool bFreieFlaeche = false;           // the free load area
};

class LgSichgTreffer
{
public:
    // Cursors by number.
    static constexpr int kCursorAktiv = 196;
    static constexpr int kCursorAnderer = 254;
    static constexpr int kCursorSchiene = 768;
    static constexpr int kCursorPunktWahl = 769;
    static constexpr int kCursorWert = 1032;

    // Over the vehicle shown (null: none) and its plan.
    explicit LgSichgTreffer(CFahrzeug* pFahrzeug) : m_pFahrzeug(pFahrzeug) {}

    // The plan's or the vehicle's own object that a region of the sketch (which draws from a read-only
    // plan) names, to act on; null when it is gone. A rail point is one of the active unit's corners.
    tagLGINFO* ImPlan(const tagLGINFO* p) const;
    CLadeeinheit* ImPlan(const CLadeeinheit* p) const;
    CZurrpunkt* AmFahrzeug(const CZurrpunkt* p) const;
    CZurrschiene* AmFahrzeug(const CZurrschiene* p) const;
    CZurrpunkt* AnAktiverEinheit(const CZurrpunkt* p) const;

    // The hit test at `pt` (picture coordinates) over the regions `r`: the corners of the active unit,
    // the units (the active one first), the loads, the vehicle's points, the active unit's rail points,
    // the rails and the free load area, each only where `frage` (the view's rules) allows it. Fills
    // `hover` with what was hit and answers the cursor number (0 for the default arrow).
    // `pAuswahlPunkt` is the selected point, which shows the active cursor.
    int Teste(const LgSichgRegionen& r, QPoint pt, const CZurrpunkt* pAuswahlPunkt,
              const LgSichgSkizze::Frage& frage, LgSichgHover& hover) const;

private:
    CFahrzeug* m_pFahrzeug;
};
