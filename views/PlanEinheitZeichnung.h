// The plan painter's load units and the red frame of a load standing where no load may stand: the units'
// see-through boxes with their members' frames, the layout of their marks for a paint by each unit's
// verdict as it stands now, and the marks drawn over everything else.
#pragma once

#include "views/PlanEinheitMarken.h"
#include "views/PlanMassstab.h"

#include "model/plan/NutzbareFlaeche.h"
#include "model/plan/UnnutzbareZonen.h"

#include <QImage>
#include <QRect>

#include <vector>

class CFahrzeug;
class CLadeeinheit;
class CQOR;
class QPainter;
struct tagLGINFO;

class PlanEinheitZeichnung
{
public:
    // Reads the pattern of a unit's box; the pictures of the marks are read with the first plan that has
    // units.
    PlanEinheitZeichnung();

    // Takes the area the loads of `f` may stand on and its unusable zones, for the paint in progress.
    void SetFahrzeug(const CFahrzeug& f);
    const std::vector<SUnnutzbareZone>& GetZonen() const { return m_zonen; }
    // The red frame over the box `rc` of a load in a margin, off the load area or in an unusable zone.
    void ZeichneAusserhalb(QPainter& p, const QRect& rc, const tagLGINFO& lg) const;

    // A load's box in content pixels at the scale `m`.
    static QRect LadungRect(const PlanMassstab& m, const tagLGINFO& lg);
    // A unit's box in content pixels; empty for the unit of the id `nOhne` (the one the view draws itself)
    // and for one of no size.
    static QRect EinheitRect(const PlanMassstab& m, const CLadeeinheit& le, int nOhne);

    // The marks of the units of `plan` on the vehicle `f` (the unit `nOhne` left out) for their verdicts
    // now (GetSicherungsStand), beside the centre of gravity's target `rcZiel` where a unit has room.
    PlanEinheitMarken::Karte LegeMarken(const CQOR& plan, const CFahrzeug& f, const PlanMassstab& m,
                                        int nOhne, const QRect& rcZiel);
    // The see-through boxes of the units of `plan`, each member standing where no load may stand framed
    // red over its box as any load there.
    void ZeichneBoxen(QPainter& p, const CQOR& plan, const PlanMassstab& m, int nOhne) const;
    // The marks laid out in `karte`, in the order of the plan's units; each drawn mark goes to `marken`.
    void ZeichneMarken(QPainter& p, const CQOR& plan, const PlanEinheitMarken::Karte& karte,
                       std::vector<QRect>& marken) const;

private:
    // The pattern of a unit's box (a resource bitmap) and the pictures on the boxes: a unit in the plan's
    // securing (808) and, in its corners, a unit with defects (1410). Either may be missing from the
    // module; it is then left out.
    QImage m_musterEinheit;
    QImage m_bildEinheit;
    QImage m_bildMangel;
    bool m_bBilder = false; // both read
    SErlaubteFlaeche m_erlaubt;
    std::vector<SUnnutzbareZone> m_zonen;
};
