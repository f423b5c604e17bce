// The loading yard around the vehicles: what of it rises above the ground stands beyond the camera's reach,
// so that it never comes between the camera and the vehicles, at the start or after any turn.
#include "model/mesh/ModelTable.h"
#include "model/mesh/Q3dFile.h"
#include "model/mesh/Q3dModel.h"
#include "view3d/CCamera.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <numbers>
#include <string>
#include <vector>

namespace {

struct Quader
{
    std::string name;
    tbVector3 lo, hi;
};

// The parts of the yard that rise above the ground, as boxes around their vertices.
std::vector<Quader> HoheTeile()
{
    constexpr int kVerladehof = 31;
    const std::filesystem::path datei =
        std::filesystem::path(QOR_MODELS_DIR) / ModelTable::RelativePath(kVerladehof);
    Q3dModel hof;
    std::string fehler;
    EXPECT_TRUE(Q3dFile::ReadFile(datei.string(), hof, fehler)) << fehler;
    std::vector<Quader> teile;
    for (const Q3dModel::Part& teil : hof.parts) {
        if (teil.vertices.empty())
            continue;
        tbVector3 lo = teil.vertices.front().position, hi = lo;
        for (const Q3dModel::Vertex& v : teil.vertices) {
            lo = {std::min(lo.x, v.position.x), std::min(lo.y, v.position.y), std::min(lo.z, v.position.z)};
            hi = {std::max(hi.x, v.position.x), std::max(hi.y, v.position.y), std::max(hi.z, v.position.z)};
        }
        if (hi.y > 0.01f) // the paving lies under the vehicles, never in front of them
            teile.push_back({teil.name, lo, hi});
    }
    return teile;
}

// Whether the segment from a to b passes through the box (slab test).
bool Trifft(const tbVector3& a, const tbVector3& b, const Quader& q)
{
    float t0 = 0.0f, t1 = 1.0f;
    const float pa[3] = {a.x, a.y, a.z}, pb[3] = {b.x, b.y, b.z};
    const float lo[3] = {q.lo.x, q.lo.y, q.lo.z}, hi[3] = {q.hi.x, q.hi.y, q.hi.z};
    for (int i = 0; i < 3; ++i) {
        const float d = pb[i] - pa[i];
        if (std::fabs(d) < 1e-6f) {
            if (pa[i] < lo[i] || pa[i] > hi[i])
                return false;
            continue;
        }
        float u = (lo[i] - pa[i]) / d, v = (hi[i] - pa[i]) / d;
        if (u > v)
            std::swap(u, v);
        t0 = std::max(t0, u);
        t1 = std::min(t1, v);
        if (t0 > t1)
            return false;
    }
    return true;
}

} // namespace

TEST(Verladehof, NothingOfTheYardCanComeBetweenTheCameraAndTheVehicles)
{
    // Where the eye can be: its target at most TARGET_X_LIMIT beside the vehicles and between the front
    // limit and the rear margin behind a scene of up to 30 m (longer than any road train), the eye at
    // most MAX_DISTANCE from it. The vehicles stand inside that area too.
    constexpr float kSzene = 30.0f;
    const float xMax = CCamera::TARGET_X_LIMIT + CCamera::MAX_DISTANCE;
    const float zVorn = CCamera::TARGET_Z_FRONT + CCamera::MAX_DISTANCE;
    const float zHinten = -(CCamera::TARGET_Z_REAR_MARGIN + kSzene + CCamera::MAX_DISTANCE);
    const std::vector<Quader> teile = HoheTeile();
    for (const Quader& q : teile) {
        SCOPED_TRACE(q.name);
        const bool bAusserhalb = q.hi.x < -xMax || q.lo.x > xMax || q.hi.z < zHinten || q.lo.z > zVorn;
        EXPECT_TRUE(bAusserhalb) << "x " << q.lo.x << " .. " << q.hi.x << ", z " << q.lo.z << " .. " << q.hi.z
                                 << " lies within the camera's reach (|x| <= " << xMax << ", z " << zHinten
                                 << " .. " << zVorn << ")";
    }
    EXPECT_FALSE(teile.empty()) << "the yard has its dock and hall";
}

// The camera itself, turned all round its target at the middle of a truck, a combination and a road train,
// from the lowest to the highest eye and from the nearest first view to the farthest: no sight line from
// the eye to a corner or the middle of the vehicles' box passes through the dock or the hall.
TEST(Verladehof, NoSightLineFromTheTurnedCameraToTheVehiclesPassesThroughTheYard)
{
    const std::vector<Quader> teile = HoheTeile();
    ASSERT_FALSE(teile.empty());
    constexpr float kPi = std::numbers::pi_v<float>;
    for (const float laenge : {7.0f, 18.0f, 25.0f})
        for (const float abstand : {15.0f, 26.0f, CCamera::MAX_DISTANCE}) {
            SCOPED_TRACE(std::to_string(laenge) + " m long, seen from " + std::to_string(abstand) + " m");
            // The vehicles' box: 2.6 m wide, 4 m high, from the front at z = 0 backwards.
            std::vector<tbVector3> ziele{{0.0f, 2.0f, -laenge / 2.0f}};
            for (const float x : {-1.3f, 1.3f})
                for (const float y : {0.0f, 4.0f})
                    for (const float z : {0.0f, -laenge})
                        ziele.push_back({x, y, z});
            // The lowest eye the camera allows stands at the ground height.
            const float tiefste = std::acos(-0.1f * CCamera::GROUND_HEIGHT / abstand);
            int nBlicke = 0;
            for (int g = 0; g < 72; ++g)
                for (const float polar : {CCamera::MIN_POLAR, 0.8f, 1.4f, tiefste}) {
                    CCamera kamera;
                    kamera.SetSceneLength(laenge);
                    kamera.SetTarget({0.0f, CCamera::GROUND_HEIGHT * 1.1f, -laenge / 2.0f});
                    kamera.SetDistance(abstand);
                    kamera.SetAngles(-kPi + g * kPi / 36.0f, polar);
                    // Without input the update only places the eye.
                    kamera.Update(0.0f, nullptr, kamera.Target(), true);
                    const tbVector3 auge = kamera.Eye();
                    ASSERT_GT(auge.y, CCamera::GROUND_HEIGHT - 0.01f);
                    ++nBlicke;
                    for (const Quader& q : teile)
                        for (const tbVector3& ziel : ziele)
                            ASSERT_FALSE(Trifft(auge, ziel, q))
                                << q.name << " stands between the eye at " << auge.x << ", " << auge.y << ", "
                                << auge.z << " and " << ziel.x << ", " << ziel.y << ", " << ziel.z;
                }
            EXPECT_EQ(nBlicke, 72 * 4);
        }
}
