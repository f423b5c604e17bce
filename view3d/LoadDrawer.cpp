// Placed loads on the load area: footprint from the load's position and extents, a model per type.
#include "view3d/LoadDrawer.h"

#include "model/plan/CAnschlagpunkt.h"
#include "model/plan/CLadeeinheit.h"
#include "model/plan/tagLGINFO.h"
#include "model/vehicle/CFahrzeug.h"
#include "model/vehicle/CZurrpunkt.h"
#include "model/vehicle/CZurrschiene.h"
#include "model/vehicle/ZurrpunktBelegung.h"
#include "platform/gl/IRenderDevice.h"
#include "view3d/CFahrzeug3D.h"
#include "view3d/ModelCache.h"

#include <cmath>
#include <numbers>

namespace {

// Checks only the load's length, width, height and its two plan positions; the extent returned by
// GetDimX is checked separately by the caller.
bool Finite(const tagLGINFO& load)
{
    return std::isfinite(load.m_dLaenge) && std::isfinite(load.m_dBreite) && std::isfinite(load.m_dHoehe) &&
           std::isfinite(load.m_dPosX) && std::isfinite(load.m_dPosY);
}

// Turns negative values, zero and NaN into 0, since NaN fails the `> 0.0` test, so later `<= 0`
// checks catch bad input as well.
float NonNegative(double v)
{
    return v > 0.0 ? static_cast<float>(v) : 0.0f;
}

} // namespace

// Types 8 to 12 are pallet rows and get their pallet count here; every other type gets 0, which
// RowPalletLength also relies on to tell row types from others.
int LoadDrawer::RowPalletCount(int type)
{
    switch (type) {
    case 8:
    case 9:
        return 1;
    case 10:
    case 11:
        return 2;
    case 12:
        return 3;
    default:
        return 0;
    }
}

// Types 9 and 10 step 1.2 per pallet and the other row types 0.8; for example, type 11 gives two
// pallets 0.8 apart. Non-row types get 0.
float LoadDrawer::RowPalletLength(int type)
{
    if (type == 9 || type == 10)
        return 1.2f;
    return RowPalletCount(type) > 0 ? 0.8f : 0.0f;
}

// Plan x runs along the vehicle into scene -z and plan y runs across into scene x, mirrored about
// the area's middle. For example, with width 2.4, both offsets and start 0, posX 1, posY 0 and
// extents 1.2 x 0.8: x = (2.4 - 0.8) / 2 = 0.8 and z = -(1 + 0.6) = -1.6. The point sits on the
// floor height.
tbVector3 LoadDrawer::FootprintCentre(const tagLGINFO& load, const LoadArea& area)
{
    const double along = load.GetDimX();
    const double across = load.GetDimY();
    const double z = -(area.sceneOffset + area.start + load.m_dPosX + along * 0.5);
    const double x = (area.width - across) * 0.5 - area.sideOffset - load.m_dPosY;
    return tbVector3{static_cast<float>(x), static_cast<float>(area.FloorHeight()), static_cast<float>(z)};
}

// Builds the matrix as scale, then yaw, then translation; the area's matrices a and b are appended
// only when they are set.
tbMatrix LoadDrawer::World(const tbVector3& scale, float yaw, const tbVector3& at, const LoadArea& area)
{
    tbMatrix world = tbMatrixScaling(scale) * tbMatrixRotationY(yaw) * tbMatrixTranslation(at);
    if (area.a)
        world = world * *area.a;
    if (area.b)
        world = world * *area.b;
    return world;
}

// Returns 1 when the cache reports an error or gives no model. The world transform must be set
// before DrawModel, because the draw uses the device's current transform.
int LoadDrawer::Draw(IRenderDevice& device, int model, const tbMatrix& world, bool opaque, bool blended)
{
    const DeviceModel* m = nullptr;
    if (m_cache.GetModell(model, &m) != 0 || !m)
        return 1;
    device.SetTransform(TransformKind::World, world);
    device.DrawModel(*m, IRenderDevice::ALL_PARTS, IRenderDevice::ALL_PARTS, opaque, blended);
    return 0;
}

// Null entries are skipped. The first load that fails stops the loop, so the loads after it are
// not drawn.
int LoadDrawer::DrawLadungen(IRenderDevice& device, const std::list<tagLGINFO*>& loads, const LoadArea& area,
                             bool opaque, bool blended)
{
    for (const tagLGINFO* load : loads)
        if (load && DrawLadung(device, *load, area, opaque, blended) != 0)
            return 1;
    return 0;
}

int LoadDrawer::DrawLadung(IRenderDevice& device, const tagLGINFO& load, const LoadArea& area, bool opaque,
                           bool blended)
{
    // A negative extent or a non-finite field skips the load and returns 0, which counts as
    // success rather than failure.
    if (load.GetDimX() < 0.0 || !Finite(load))
        return 0;
    const bool formFit = load.m_nTyp == 5 || load.m_nTyp == 6;
    // Form-fit items are see-through and belong to the blended pass; everything else to the opaque one.
    if (formFit ? !blended : !opaque)
        return 0;
    // Converts degrees to radians, so 90 becomes pi/2.
    const float yaw = static_cast<float>(load.m_nDrehung) * std::numbers::pi_v<float> / 180.0f;
    const tbVector3 centre = FootprintCentre(load, area);
    const float length = NonNegative(load.m_dLaenge);
    const float width = NonNegative(load.m_dBreite);
    const float height = NonNegative(load.m_dHoehe);

    switch (load.m_nTyp) {
    case 0: {
        // Type 0 is a pallet at model scale with a carton on top that is scaled to the load's
        // width, its remaining height and its length.
        if (Draw(device, MODEL_PALLET, World({1, 1, 1}, yaw, centre, area), opaque, blended) != 0)
            return 1;
        const float carton = height - PALLET_HEIGHT;
        // When the load is no taller than a pallet, only the pallet is drawn.
        if (carton <= 0.0f || length <= 0.0f || width <= 0.0f)
            return 0;
        return Draw(device, MODEL_CARTON,
                    World({width, carton, length}, yaw, centre + tbVector3{0, PALLET_HEIGHT, 0}, area),
                    opaque, blended);
    }
    case 2:
        // The mesh box keeps its model size whatever the load's extents are.
        return Draw(device, MODEL_MESH_BOX, World({1, 1, 1}, yaw, centre, area), opaque, blended);
    case 5:
    case 6: {
        // The model is scaled to 1 mm less than the load's height; when nothing is left, nothing
        // is drawn.
        const float h = height - 0.001f;
        if (h <= 0.0f || length <= 0.0f || width <= 0.0f)
            return 0;
        return Draw(device, load.m_nTyp == 5 ? MODEL_FORM_FIT_VARIABLE : MODEL_FORM_FIT,
                    World({width, h, length}, yaw, centre, area), opaque, blended);
    }
    case 8:
    case 9:
    case 10:
    case 11:
    case 12: {
        const int count = RowPalletCount(load.m_nTyp);
        const float step = RowPalletLength(load.m_nTyp);
        // The row runs along the load's length; its pallets stand upright, their long side along the row
        // for 1.2 m pallets and across it for 0.8 m ones.
        const bool rowAlongVehicle = load.m_nDrehung == 0 || load.m_nDrehung == 180;
        // The pallets stay unturned when "long pallet" and "row along the vehicle" agree. For
        // example, type 9 at 0° gets yaw 0, type 8 at 90° gets yaw 0, and type 8 at 0° gets pi/2.
        // Turns other than 0 and 180 count as across.
        const float palletYaw = (step > 1.0f) == rowAlongVehicle ? 0.0f : std::numbers::pi_v<float> / 2;
        for (int i = 0; i < count; ++i) {
            // The pallets are spread evenly around the centre; with count 3 and step 0.8 the
            // offsets are -0.8, 0 and 0.8.
            const float offset = (static_cast<float>(i) - static_cast<float>(count - 1) * 0.5f) * step;
            const tbVector3 at =
                centre + (rowAlongVehicle ? tbVector3{0, 0, offset} : tbVector3{offset, 0, 0});
            if (Draw(device, MODEL_PALLET, World({1, 1, 1}, palletYaw, at, area), opaque, blended) != 0)
                return 1;
        }
        // The body above the pallets is 2 mm wider and longer than the load. It is skipped when
        // the load is no taller than a pallet.
        const float body = height - PALLET_HEIGHT;
        if (body <= 0.0f || length <= 0.0f || width <= 0.0f)
            return 0;
        return Draw(device, MODEL_FORM_FIT,
                    World({width + 0.002f, body, length + 0.002f}, yaw,
                          centre + tbVector3{0, PALLET_HEIGHT, 0}, area),
                    opaque, blended);
    }
    default:
        if (length <= 0.0f || width <= 0.0f || height <= 0.0f)
            return 0;
        return Draw(device, MODEL_CRATE, World({width, height, length}, yaw, centre, area), opaque, blended);
    }
}

int LoadDrawer::DrawLadeflaeche(IRenderDevice& device, const LoadArea& area, bool opaque, bool blended)
{
    // Non-finite or negative sizes become 0, and the walls that take that span are then skipped
    // further down.
    const float width = std::isfinite(area.width) ? NonNegative(area.width) : 0.0f;
    const float length = std::isfinite(area.length) ? NonNegative(area.length) : 0.0f;
    const double front = -(area.sceneOffset + area.start);
    const double middle = -area.sideOffset;
    if (!std::isfinite(front) || !std::isfinite(middle))
        return 0;
    // Each wall is moved inward by half its scaled thickness plus 1 mm, so that it stands inside
    // the area's edges.
    const float inset = 0.001f + WALL_THICKNESS * WALL_THICKNESS_SCALE * 0.5f;
    const float y = static_cast<float>(area.FloorHeight());
    const float zFront = static_cast<float>(front) - inset;
    const float zEnd = static_cast<float>(front) - length + inset;
    const float zMiddle = static_cast<float>(front) - length * 0.5f;
    const float x = static_cast<float>(middle);
    const float halfWidth = width * 0.5f - inset;
    struct Wall
    {
        float span;
        float yaw;
        tbVector3 at;
    };
    // The walls are, in order, front, one side, the other side and the end. The side walls are
    // turned 90° and span the length.
    const Wall walls[] = {
        {width, 0.0f, {x, y, zFront}},
        {length, std::numbers::pi_v<float> / 2, {x + halfWidth, y, zMiddle}},
        {length, std::numbers::pi_v<float> / 2, {x - halfWidth, y, zMiddle}},
        {width, 0.0f, {x, y, zEnd}},
    };
    for (const Wall& wall : walls) {
        if (wall.span <= 0.0f)
            continue;
        if (Draw(device, MODEL_WALL,
                 World({wall.span, WALL_HEIGHT, WALL_THICKNESS_SCALE}, wall.yaw, wall.at, area), opaque,
                 blended) != 0)
            return 1;
    }
    return 0;
}

// Returns nothing for a zero or non-finite length. This lets DrawStrap and DrawChain divide by
// `length` without a check of their own.
std::optional<LoadDrawer::Lashing> LoadDrawer::MakeLashing(const tbVector3& from, const tbVector3& to)
{
    const tbVector3 d = to - from;
    const float length = std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
    if (!std::isfinite(length) || length <= 0.0f)
        return std::nullopt;
    Lashing lashing;
    lashing.from = from;
    lashing.to = to;
    lashing.length = length;
    // This is the angle above the horizontal; for example, d = (0, 1, 1) gives atan2(1, 1) = pi/4.
    lashing.slope = std::atan2(d.y, std::sqrt(d.x * d.x + d.z * d.z));
    // Rows: where the model's x, y and z axes go. Its -z goes along the lashing.
    const tbVector3 z = d / -length;
    tbVector3 x{z.z, 0.0f, -z.x}; // up × z
    const float across = std::sqrt(x.x * x.x + x.z * x.z);
    // When the lashing is vertical, up × z vanishes, so the world x axis is used instead to keep
    // the basis defined.
    x = across > 1e-6f ? x / across : tbVector3{1.0f, 0.0f, 0.0f};
    // y = z × x completes the basis from the two unit axes above.
    const tbVector3 y{z.y * x.z - z.z * x.y, z.z * x.x - z.x * x.z, z.x * x.y - z.y * x.x};
    tbMatrix r = tbMatrixIdentity();
    const tbVector3 rows[3] = {x, y, z};
    for (int i = 0; i < 3; ++i) {
        r.m[i][0] = rows[i].x;
        r.m[i][1] = rows[i].y;
        r.m[i][2] = rows[i].z;
    }
    lashing.rotation = r;
    return lashing;
}

int LoadDrawer::ChainLinkCount(float length)
{
    // Whatever length is left after the first link, the hook and its tip is counted in whole
    // pitches; a NaN or non-positive result gives 0 links.
    const float n = (length - CHAIN_FIRST_LINK - CHAIN_HOOK_LENGTH - CHAIN_HOOK_TIP) / CHAIN_PITCH;
    // A small allowance keeps a length that is a whole number of pitches from losing its last link to
    // rounding.
    return std::isfinite(n) && n > 0.0f ? static_cast<int>(std::floor(n + 1e-4f)) : 0;
}

// x is kept within half a marker of both ends of the length, and y within half a marker of both
// sides of the width. z passes through unchanged, and each output is written only when its pointer
// is non-null.
void LoadDrawer::ClampZurrpunktPos(double length, double width, double x, double y, double z, double* outX,
                                   double* outY, double* outZ)
{
    const auto clamp = [](double v, double low, double high) {
        return v < low ? low : (v > high ? high : v);
    };
    if (outX)
        *outX = clamp(x, MARKER_HALF_LENGTH, length - MARKER_HALF_LENGTH);
    if (outY)
        *outY = clamp(y, MARKER_HALF_WIDTH, width - MARKER_HALF_WIDTH);
    if (outZ)
        *outZ = z;
}

int LoadDrawer::DrawStrap(IRenderDevice& device, const Lashing& lashing, const LoadArea& area, bool opaque,
                          bool blended)
{
    // Straps are drawn only in the opaque pass.
    if (!opaque)
        return 0;
    const tbVector3 along = (lashing.to - lashing.from) / lashing.length;
    const auto place = [&](const tbVector3& scale, const tbVector3& at) {
        tbMatrix world = tbMatrixScaling(scale) * lashing.rotation * tbMatrixTranslation(at);
        if (area.a)
            world = world * *area.a;
        if (area.b)
            world = world * *area.b;
        return world;
    };
    // The strap is stretched along its local z to the lashing's length from `from`, with a hook at
    // each end. The first failing draw returns 1.
    if (Draw(device, MODEL_STRAP, place({1, 1, lashing.length}, lashing.from), opaque, blended) != 0 ||
        Draw(device, MODEL_STRAP_HOOK, place({1, 1, 1}, lashing.from), opaque, blended) != 0 ||
        Draw(device, MODEL_STRAP_HOOK, place({1, 1, 1}, lashing.to), opaque, blended) != 0)
        return 1;
    // The ratchet sits 1 cm along the lashing from its start.
    return Draw(device, MODEL_RATCHET, place({1, 1, 1}, lashing.from + along * 0.01f), opaque, blended);
}

int LoadDrawer::DrawChain(IRenderDevice& device, const Lashing& lashing, const LoadArea& area, bool opaque,
                          bool blended)
{
    if (!opaque)
        return 0;
    const tbVector3 along = (lashing.to - lashing.from) / lashing.length;
    const auto at = [&](float s) {
        // Each piece keeps the lashing's rotation and is moved a distance `s` along it from
        // `from`.
        tbMatrix world = lashing.rotation * tbMatrixTranslation(lashing.from + along * s);
        if (area.a)
            world = world * *area.a;
        if (area.b)
            world = world * *area.b;
        return world;
    };
    // For example, if the length leaves 0.5 after the fixed parts and the pitch is 0.1, then 5
    // links are drawn starting at CHAIN_FIRST_LINK.
    const int links = ChainLinkCount(lashing.length);
    const float afterLinks = CHAIN_FIRST_LINK + static_cast<float>(links) * CHAIN_PITCH;
    const struct
    {
        int model;
        float s;
    } pieces[] = {
        {MODEL_LASHING_EYE, 0.0f},
        {MODEL_TENSIONER, 0.0f},
        {MODEL_CHAIN_END_LINK, CHAIN_FIRST_LINK - 0.08f},
    };
    for (const auto& piece : pieces)
        if (Draw(device, piece.model,
                 piece.model == MODEL_LASHING_EYE ? Eye(lashing.from, area) : at(piece.s), opaque,
                 blended) != 0)
            return 1;
    for (int i = 0; i < links; ++i)
        if (Draw(device, MODEL_CHAIN_LINK, at(CHAIN_FIRST_LINK + static_cast<float>(i) * CHAIN_PITCH), opaque,
                 blended) != 0)
            return 1;
    // The middle link follows the last link and is drawn only when there is at least one link.
    if (links > 0 && Draw(device, MODEL_CHAIN_MIDDLE_LINK, at(afterLinks), opaque, blended) != 0)
        return 1;
    // The hook is drawn one hook length short of the far end, and the attachment is drawn at the
    // far end itself.
    if (Draw(device, MODEL_CHAIN_HOOK, at(lashing.length - CHAIN_HOOK_LENGTH), opaque, blended) != 0)
        return 1;
    return Draw(device, MODEL_ATTACHMENT, at(lashing.length), opaque, blended);
}

tbMatrix LoadDrawer::Eye(const tbVector3& at, const LoadArea& area)
{
    return World({1, 1, 1}, 0.0f, at, area);
}

// This is the same mapping as FootprintCentre, but for a point: width/2 - sideOffset - y equals
// FootprintCentre's x when y is the load's middle. The given height is added to the floor height.
tbVector3 LoadDrawer::PlanPoint(const LoadArea& area, double x, double y, double height)
{
    return tbVector3{static_cast<float>(area.width * 0.5 - area.sideOffset - y),
                     static_cast<float>(area.FloorHeight() + height),
                     static_cast<float>(-(area.sceneOffset + area.start + x))};
}

bool LoadDrawer::UnitFootprint(const CLadeeinheit& unit, const LoadArea& area, double* x, double* y,
                               double* length, double* width)
{
    double ux = 0.0, uy = 0.0, ul = 0.0, uw = 0.0;
    unit.GetRechteck(&ux, &uy, &ul, &uw);
    // On false the outputs are left untouched, so callers must not read them.
    if (!std::isfinite(ux) || !std::isfinite(uy) || !std::isfinite(ul) || !std::isfinite(uw))
        return false;
    // Neither starting before the load area nor ending beyond it.
    const double x0 = std::max(0.0, ux), x1 = std::min(area.length, ux + ul);
    const double y0 = std::max(0.0, uy), y1 = std::min(area.width, uy + uw);
    if (x1 <= x0 || y1 <= y0)
        return false;
    *x = x0;
    *y = y0;
    *length = x1 - x0;
    *width = y1 - y0;
    return true;
}

int LoadDrawer::DrawLadeeinheiten(IRenderDevice& device, const std::list<CLadeeinheit*>& units,
                                  const LoadArea& area, bool opaque, bool blended)
{
    for (const CLadeeinheit* unit : units) {
        // Null units and units whose m_bVorhanden is 0 are skipped.
        if (unit == nullptr || unit->m_bVorhanden == 0)
            continue;
        double x = 0.0, y = 0.0, l = 0.0, w = 0.0;
        if (!UnitFootprint(*unit, area, &x, &y, &l, &w))
            continue;
        double dHoehe = 0.0;
        unit->GetAbmessungen(nullptr, nullptr, nullptr, nullptr, &dHoehe, nullptr);
        const float height = NonNegative(dHoehe);
        // Mats are drawn only in the opaque pass and only when GetLgSichgValue is non-zero. Each
        // mat covers MAT_SHARE of the length, and the draw is forced opaque.
        if (opaque && CFahrzeug3D::GetLgSichgValue(unit) != 0) {
            // A mat under the front and one under the rear part of the footprint.
            const double part = l * MAT_SHARE;
            for (const double start : {x, x + l - part}) {
                const tbVector3 at = PlanPoint(area, start + part * 0.5, y + w * 0.5, 0.0);
                if (Draw(device, MODEL_MAT,
                         World({static_cast<float>(w), MAT_THICKNESS, static_cast<float>(part)}, 0.0f, at,
                               area),
                         true, false) != 0)
                    return 1;
            }
        }
        // The unit body is drawn only in the blended pass and forced to it, so it is drawn
        // see-through over the loads.
        if (blended && height > 0.0f) {
            const tbVector3 at = PlanPoint(area, x + l * 0.5, y + w * 0.5, 0.0);
            if (Draw(device, MODEL_UNIT_BODY,
                     World({static_cast<float>(w), height, static_cast<float>(l)}, 0.0f, at, area), false,
                     true) != 0)
                return 1;
        }
        // The flag chooses chains over straps, and a failure aborts the remaining units.
        if (DrawZurrmittel(device, *unit, area, CFahrzeug3D::IsLgSichgFlagSet(unit) != 0, opaque, blended) !=
            0)
            return 1;
    }
    return 0;
}

int LoadDrawer::DrawZurrmittel(IRenderDevice& device, const CLadeeinheit& unit, const LoadArea& area,
                               bool chains, bool opaque, bool blended)
{
    // The pieces every lashing needs: without them nothing of the unit's lashing is drawn.
    const DeviceModel* probe = nullptr;
    // A missing piece returns 1, which DrawLadeeinheiten treats as a failure, so the units after
    // this one are not drawn either.
    for (const int model : {MODEL_STRAP_HOOK, MODEL_STRAP, MODEL_TENSIONER})
        if (m_cache.GetModell(model, &probe) != 0 || probe == nullptr)
            return 1;
    for (int corner = 0; corner < 4; ++corner) {
        const CAnschlagpunkt* anschlag = unit.GetAnschlagpunkt(corner);
        const CZurrpunkt* punkt = anschlag ? anschlag->GetZurrpunkt(0) : nullptr;
        double ax = 0.0, ay = 0.0, az = 0.0;
        // Only the first lashing point of each of the four corners is used. A corner without one,
        // or whose position is not available, is skipped.
        if (punkt == nullptr || !unit.GetAnschlagpunktPosVersetzt(corner, 0.0, 0.0, 0.0, &ax, &ay, &az))
            continue;
        double px = 0.0, py = 0.0, pz = 0.0;
        // The lashing runs from the clamped lashing point, at its height, to the corner's
        // position.
        ClampZurrpunktPos(area.length, area.width, punkt->GetPosX(area.length), punkt->GetPosY(area.width),
                          punkt->m_dHoehe, &px, &py, &pz);
        const std::optional<Lashing> lashing =
            MakeLashing(PlanPoint(area, px, py, pz), PlanPoint(area, ax, ay, az));
        if (!lashing)
            continue;
        const int result = chains ? DrawChain(device, *lashing, area, opaque, blended)
                                  : DrawStrap(device, *lashing, area, opaque, blended);
        if (result != 0)
            return 1;
    }
    return 0;
}

int LoadDrawer::DrawZurrschienen(IRenderDevice& device, CFahrzeug& vehicle, const LoadArea& area)
{
    for (const CZurrschiene* rail : vehicle.GetZurrschienen()) {
        if (rail == nullptr)
            continue;
        const double across = rail->GetSeitenAbstand(area.width);
        const double start = std::max(0.0, rail->GetAnfang());
        // Negative start or end distances count as 0, and a rail that ends at or before its start
        // is skipped.
        const double end = area.length - std::max(0.0, rail->GetEndAbstand());
        const double thickness = std::max(static_cast<double>(RAIL_MIN_THICKNESS), rail->m_dWeitereWerte[2]);
        if (across < 0.0 || end <= start || !std::isfinite(across) || !std::isfinite(thickness))
            continue;
        // Kept inside the load area by half its thickness, as the lashing points are.
        const double y =
            std::clamp(across, thickness * 0.5, std::max(thickness * 0.5, area.width - thickness * 0.5));
        const tbVector3 at = PlanPoint(area, start, y, 0.0);
        // The rail is forced into the opaque pass.
        if (Draw(device, MODEL_RAIL,
                 World({static_cast<float>(thickness), RAIL_HEIGHT, static_cast<float>(end - start)}, 0.0f,
                       at, area),
                 true, false) != 0)
            return 1;
    }
    return 0;
}

int LoadDrawer::DrawZurrpunkte(IRenderDevice& device, CFahrzeug& vehicle, const LoadArea& area)
{
    for (CZurrpunkt* punkt : vehicle.GetZurrpunktListe()) {
        if (punkt == nullptr)
            continue;
        double x = 0.0, y = 0.0, z = 0.0;
        ClampZurrpunktPos(area.length, area.width, punkt->GetPosX(area.length), punkt->GetPosY(area.width),
                          punkt->m_dHoehe, &x, &y, &z);
        if (!std::isfinite(x) || !std::isfinite(y) || !std::isfinite(z))
            continue;
        // A point counts as used when either of the two IsBelegt queries, with true or with false,
        // reports it.
        const int model = (ZurrpunktBelegung::IsBelegt(vehicle, punkt, nullptr, true, 0) ||
                           ZurrpunktBelegung::IsBelegt(vehicle, punkt, nullptr, false, 0))
                              ? MODEL_POINT_USED
                              : MODEL_POINT_FREE;
        // Lashing points are always drawn opaque at model scale.
        if (Draw(device, model, World({1, 1, 1}, 0.0f, PlanPoint(area, x, y, z), area), true, false) != 0)
            return 1;
    }
    return 0;
}
