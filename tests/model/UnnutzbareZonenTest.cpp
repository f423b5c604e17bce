// The unusable zones of a load area and whether a placed load stands in one.
#include "model/plan/UnnutzbareZonen.h"

#include "model/plan/tagLGINFO.h"
#include "model/vehicle/CFahrzeug.h"
#include "model/vehicle/FahrzeugArt.h"
#include "model/vehicle/SNutzbareLF.h"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

namespace {

// A trailer with a load area of 7.0 x 2.4 m, margins front 250, side A 150, rear 50, side B 150 mm, and
// the unusable lengths given (m; front, side A, rear, side B).
void Richte(CFahrzeug& f, float vorn, float seiteA, float hinten, float seiteB)
{
    f.m_nArt = FahrzeugArt::kAnhaenger;
    f.m_dLFLaenge = 7.0;
    f.m_fLFBreite = 2.4f;
    f.SetNutzbareLF(SNutzbareLF({0.25, 0.15, 0.05, 0.15}, {vorn, seiteA, hinten, seiteB}, {0, 0, 0, 0}));
}

tagLGINFO Last(double x, double y, double l, double b, int nDrehung = 0, int nTyp = 0)
{
    tagLGINFO lg;
    lg.m_nTyp = nTyp;
    lg.m_dPosX = x;
    lg.m_dPosY = y;
    lg.m_dLaenge = l;
    lg.m_dBreite = b;
    lg.m_nDrehung = nDrehung;
    return lg;
}

} // namespace

// Each zone is a band of its length from the load area's edge on its side, along the whole side; plan
// coordinates start at the usable area's corner, so the margins shift every edge.
TEST(UnnutzbareZonen, EachLengthIsABandAlongItsSideFromTheLoadAreasEdge)
{
    CFahrzeug f;
    Richte(f, 0.3f, 0.2f, 0.4f, 0.5f);
    const std::vector<SUnnutzbareZone> zonen = GetUnnutzbareZonen(f);
    ASSERT_EQ(zonen.size(), 4u);
    struct Fall
    {
        int nSeite;
        double vonX, vonY, bisX, bisY;
    };
    // The load area runs from x -0.25 to 6.75 and y -0.15 to 2.25.
    const Fall faelle[] = {
        {0, -0.25, -0.15, 0.05, 2.25},
        {1, -0.25, -0.15, 6.75, 0.05},
        {2, 6.35, -0.15, 6.75, 2.25},
        {3, -0.25, 1.75, 6.75, 2.25},
    };
    for (std::size_t i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        const Fall& e = faelle[i];
        EXPECT_EQ(zonen[i].nSeite, e.nSeite);
        // The lengths are 4-byte reals: equal to a millionth of a metre.
        EXPECT_NEAR(zonen[i].dVonX, e.vonX, 1e-6);
        EXPECT_NEAR(zonen[i].dVonY, e.vonY, 1e-6);
        EXPECT_NEAR(zonen[i].dBisX, e.bisX, 1e-6);
        EXPECT_NEAR(zonen[i].dBisY, e.bisY, 1e-6);
    }
}

TEST(UnnutzbareZonen, OnlyLengthsGreaterThanNothingMakeZonesWithinTheLoadArea)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    CFahrzeug f;
    // None, a length that is no number, a negative one: no zone.
    Richte(f, 0.0f, nan, -0.2f, 0.0f);
    EXPECT_TRUE(GetUnnutzbareZonen(f).empty());
    // Longer than the load area: cut at its far edge.
    Richte(f, 0.0f, 0.0f, 9.0f, 3.0f);
    const std::vector<SUnnutzbareZone> zonen = GetUnnutzbareZonen(f);
    ASSERT_EQ(zonen.size(), 2u);
    EXPECT_DOUBLE_EQ(zonen[0].dVonX, -0.25);
    EXPECT_NEAR(zonen[1].dVonY, -0.15, 1e-6);
    // A semi-trailer tractor has no load area and so no zones.
    Richte(f, 0.3f, 0.3f, 0.3f, 0.3f);
    f.m_nArt = FahrzeugArt::kSattelzugmaschine;
    EXPECT_TRUE(GetUnnutzbareZonen(f).empty());
}

// Placing margins dropped for an overhang move the plan's corner, not the zones on the vehicle.
TEST(UnnutzbareZonen, AZoneKeepsItsPlaceOnTheVehicleWhenThePlacingMarginsChange)
{
    CFahrzeug f;
    Richte(f, 0.3f, 0.0f, 0.0f, 0.5f);
    const double ueberstand[4] = {0.1, 0.1, 0.1, 0.1};
    f.SetUeberstaende(ueberstand, true);
    ASSERT_EQ(f.GetRandabstand(0), 0.0);
    const std::vector<SUnnutzbareZone> zonen = GetUnnutzbareZonen(f);
    ASSERT_EQ(zonen.size(), 2u);
    EXPECT_NEAR(zonen[0].dBisX + f.GetRandabstand(0), 0.3, 1e-6);
    EXPECT_NEAR(zonen[1].dVonY + f.GetRandabstand(1), 2.4 - 0.5, 1e-6);
}

TEST(UnnutzbareZonen, ALoadStandsInAZoneWhenItsBoxReachesIntoIt)
{
    CFahrzeug f;
    // Front 300 mm (0.3 is no exact 4-byte real) and side B 500 mm: the front zone ends at x 0.05, side
    // B's begins at y 1.75.
    Richte(f, 0.3f, 0.0f, 0.0f, 0.5f);
    struct Fall
    {
        const char* was;
        tagLGINFO lg;
        bool bDrin;
    };
    const Fall faelle[] = {
        {"a pallet in the middle", Last(2.0, 0.4, 1.2, 0.8), false},
        {"a pallet reaching 250 mm into side B's zone", Last(2.0, 1.2, 1.2, 0.8), true},
        {"a pallet against side B's zone", Last(2.0, 0.95, 1.2, 0.8), false},
        {"a pallet 1 mm into side B's zone", Last(2.0, 0.951, 1.2, 0.8), true},
        {"turned a quarter, its length reaches into side B's zone", Last(2.0, 0.6, 1.2, 0.8, 90), true},
        {"not turned, the same place is clear", Last(2.0, 0.6, 1.2, 0.8, 0), false},
        {"at the usable area's front, in the front zone", Last(0.0, 0.4, 1.2, 0.8), true},
        {"against the front zone's edge", Last(0.05, 0.4, 1.2, 0.8), false},
        {"past the rear, where no zone is", Last(6.0, 0.4, 1.2, 0.8), false},
        {"a form-fit item in side B's zone", Last(2.0, 1.9, 0.3, 0.3, 0, tagLGINFO::kFsmTyp), false},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.was);
        EXPECT_EQ(StehtInUnnutzbarerZone(f, fall.lg), fall.bDrin);
    }
    // Without zones no load stands in one.
    Richte(f, 0.0f, 0.0f, 0.0f, 0.0f);
    EXPECT_FALSE(StehtInUnnutzbarerZone(f, Last(0.0, 1.6, 1.2, 0.8)));
}
