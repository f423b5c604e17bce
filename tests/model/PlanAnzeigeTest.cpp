// The loading plan's display options: written only over a plan that may change, read over any.
#include "model/plan/CPlanAnzeige.h"
#include "model/plan/CQOR.h"
#include "model/vehicle/CFahrzeug.h"

#include <gtest/gtest.h>

#include <limits>
#include <type_traits>

namespace {

// A writer over a plan that is only read does not compile; a reader takes either.
static_assert(!std::is_constructible_v<CPlanAnzeige, const CQOR&>);
static_assert(std::is_constructible_v<CPlanAnzeige, CQOR&>);
static_assert(std::is_constructible_v<CPlanAnzeigeLeser, const CQOR&>);

TEST(PlanAnzeige, WhatTheWriterStoresTheReaderOfTheSamePlanReads)
{
    CFahrzeug fahrzeug;
    CQOR plan(&fahrzeug, 0, "Plan");
    const CQOR& gelesen = plan;
    CPlanAnzeige anz(plan);
    anz.SetSchwerpunktZeigen(false);
    anz.SetLadungenZeigen(false);
    anz.SetRasterSeite(2);
    anz.SetRasterX(0.8);
    anz.SetZoom(2.5);
    const CPlanAnzeigeLeser leser(gelesen);
    EXPECT_FALSE(leser.GetSchwerpunktZeigen());
    EXPECT_FALSE(leser.GetLadungenZeigen());
    EXPECT_EQ(leser.GetRasterSeite(), 2);
    EXPECT_DOUBLE_EQ(leser.GetRasterX(), 0.8);
    EXPECT_DOUBLE_EQ(leser.GetZoom(), 2.5);
    // Stored values the view cannot draw by read as its defaults.
    struct Fall
    {
        double dZoom;
        double dRaster;
        double dZoomGelesen;
        double dRasterGelesen;
    };
    for (const Fall& f : {Fall{0.4, 0.0, CPlanAnzeige::kStandardZoom, 0.1}, Fall{10.5, -1.0, 1.5, 0.1},
                          Fall{std::numeric_limits<double>::quiet_NaN(), 0.3, 1.5, 0.3}}) {
        SCOPED_TRACE(f.dZoom);
        anz.SetZoom(f.dZoom);
        anz.SetRasterY(f.dRaster);
        EXPECT_DOUBLE_EQ(leser.GetZoom(), f.dZoomGelesen);
        EXPECT_DOUBLE_EQ(leser.GetRasterY(), f.dRasterGelesen);
    }
}

} // namespace
