// The length of an item that the template draws at its picture's size: a query of the vehicle, taken as
// the item's length where the vehicle takes the item and in each recalculation.
#include "model/vehicle/ZLBildLaenge.h"
#include "model/vehicle/CStarrdeichsel.h"
#include "model/vehicle/CZugmaschine.h"
#include "model/vehicle/FahrzeugArt.h"
#include "model/vehicle/tagZLINFO.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

tagZLINFO Item(int nTyp)
{
    tagZLINFO zl;
    zl.m_nTyp = nTyp;
    zl.m_dLaenge = 0.123;
    return zl;
}

} // namespace

// Every kind at the plain scale and at the van's: the picture's width over its pixels per metre, the
// van's own tail lift with its own picture, and a trailer behind a van at the van's scale. The crane
// (kind 0) and unknown kinds keep their own length.
TEST(ZLBildLaenge, EachKindOnATruckAVanAndATrailerBehindAVan)
{
    CZugmaschine lkw;
    CZugmaschine van;
    van.m_nArt = FahrzeugArt::kZugmaschine;
    van.m_nAchsFlags[9] = 1;
    ASSERT_TRUE(van.IsArt5());
    CStarrdeichsel anhaenger;
    CStarrdeichsel hinterVan;
    CFahrzeug::Koppeln(van, hinterVan);
    const double s = 400.0 / 194.0;
    const struct
    {
        const char* name;
        const CFahrzeug* f;
        int nTyp;
        double dLaenge;
    } faelle[] = {
        {"crane", &lkw, 0, 0.123},
        {"tail lift", &lkw, 1, 40.0 / 49.0},
        {"kind 2", &lkw, 2, 130.0 / 146.0},
        {"kind 3", &lkw, 3, 130.0 / 146.0},
        {"kind 4", &lkw, 4, 1.0},
        {"forklift", &lkw, 5, 70.0 / 49.0},
        {"kind 6", &lkw, 6, 130.0 / 160.0},
        {"unknown kind", &lkw, 7, 0.123},
        {"no kind", &lkw, -1, 0.123},
        {"trailer's tail lift", &anhaenger, 1, 40.0 / 49.0},
        {"van's crane", &van, 0, 0.123},
        {"van's tail lift", &van, 1, 100.0 * s / 136.0},
        {"van's kind 4", &van, 4, 130.0 * s / 130.0},
        {"tail lift behind a van", &hinterVan, 1, 40.0 * s / 49.0},
        {"forklift behind a van", &hinterVan, 5, 70.0 * s / 49.0},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.name);
        const tagZLINFO zl = Item(fall.nTyp);
        EXPECT_DOUBLE_EQ(GetZLBildLaenge(*fall.f, zl), fall.dLaenge);
        EXPECT_EQ(zl.m_dLaenge, 0.123) << "a query";
    }
    // To the bit as the template scales the picture: the width at the scale first.
    EXPECT_EQ(GetZLBildLaenge(van, Item(1)), 100 * 400.0 / 194 / 136.0);
}

// The vehicle takes the picture's length as the item's length where it takes the item and in each
// recalculation, which follows a coupling.
TEST(ZLBildLaenge, TheVehicleTakesItWhereItTakesTheItemAndInTheRecalculation)
{
    CZugmaschine van;
    van.m_nArt = FahrzeugArt::kZugmaschine;
    van.m_nAchsFlags[9] = 1;
    CStarrdeichsel anhaenger;
    auto item = std::make_unique<tagZLINFO>(Item(1));
    tagZLINFO* lift = anhaenger.AddZL(std::move(item));
    auto kran = std::make_unique<tagZLINFO>(Item(0));
    tagZLINFO* pKran = anhaenger.AddZL(std::move(kran));
    EXPECT_EQ(lift->m_dLaenge, 40.0 / 49.0);
    EXPECT_EQ(pKran->m_dLaenge, 0.123);
    CFahrzeug::Koppeln(van, anhaenger);
    anhaenger.BuildGeometrie();
    EXPECT_EQ(lift->m_dLaenge, GetZLBildLaenge(anhaenger, *lift));
    EXPECT_DOUBLE_EQ(lift->m_dLaenge, 40.0 * 400.0 / 194.0 / 49.0);
    EXPECT_EQ(pKran->m_dLaenge, 0.123);
}
