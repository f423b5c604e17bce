// Forming a load unit from marked loads, and the limits of the wizard's entered values.
#include "model/securing/EinheitBildung.h"
#include "model/plan/tagLGINFO.h"
#include "model/securing/SicherungsEingaben.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace {

struct Ladung
{
    double x, y, l, b, h;
    int nDrehung;
};

struct BildungsFall
{
    const char* name;
    std::vector<Ladung> loads;
    bool bBildet;
};

} // namespace

TEST(EinheitBildung, FlushLoadsOfOneHeightFormAUnitAtEveryZoom)
{
    // In the gap cases the loads span x 1.0 to 3.0, so a 0.1 m gap is 5 % of the 2.0 m box and a
    // 0.04 m gap is 2 %; only the smaller one still forms a unit.
    const std::vector<BildungsFall> faelle = {
        {"two pallets side by side", {{1.0, 0.0, 1.2, 0.8, 1.0, 0}, {1.0, 0.8, 1.2, 0.8, 1.0, 0}}, true},
        {"one turned pallet closes the block",
         {{1.0, 0.0, 1.2, 0.8, 1.0, 0}, {2.2, 0.0, 1.2, 0.8, 1.0, 90}, {1.0, 0.8, 1.2, 0.4, 1.0, 0}},
         true},
        {"a gap of 5 % of the box", {{1.0, 0.0, 1.0, 1.0, 1.0, 0}, {2.1, 0.0, 0.9, 1.0, 1.0, 0}}, false},
        {"a gap of 2 % of the box", {{1.0, 0.0, 1.0, 1.0, 1.0, 0}, {2.04, 0.0, 0.96, 1.0, 1.0, 0}}, true},
        {"loads in a diagonal", {{1.0, 0.0, 1.0, 1.0, 1.0, 0}, {2.0, 1.0, 1.0, 1.0, 1.0, 0}}, false},
        {"tops 0.02 m apart", {{1.0, 0.0, 1.2, 0.8, 1.00, 0}, {1.0, 0.8, 1.2, 0.8, 1.02, 0}}, true},
        {"tops 0.03 m apart", {{1.0, 0.0, 1.2, 0.8, 1.00, 0}, {1.0, 0.8, 1.2, 0.8, 1.03, 0}}, false},
        {"one load", {{3.0, 0.5, 1.2, 0.8, 1.0, 270}}, true},
        {"a load without area", {{3.0, 0.5, 0.0, 0.8, 1.0, 0}}, false},
        {"no loads", {}, false},
    };
    for (double zoom : {0.5, 1.5}) {
        // Converts metres to whole screen units by flooring 97 × metres × zoom, so 1.2 m gives 58
        // at zoom 0.5 and 174 at zoom 1.5; each case must come out the same at both zooms, so the
        // result may not hang on this rounding.
        const auto mzp = [zoom](double m) { return int(std::floor(97.0 * m * zoom)); };
        for (const BildungsFall& f : faelle) {
            SCOPED_TRACE(std::string(f.name) + " at zoom " + std::to_string(zoom));
            // Keeps the loads alive for the check, since the list passed to KannBilden holds only
            // raw pointers into them.
            std::vector<std::unique_ptr<tagLGINFO>> owned;
            std::vector<const tagLGINFO*> loads;
            for (const Ladung& l : f.loads) {
                auto lg = std::make_unique<tagLGINFO>();
                lg->m_dPosX = l.x;
                lg->m_dPosY = l.y;
                lg->m_dLaenge = l.l;
                lg->m_dBreite = l.b;
                lg->m_dHoehe = l.h;
                lg->m_nDrehung = l.nDrehung;
                // The pointer is taken before the move because `lg` is empty afterwards.
                loads.push_back(lg.get());
                owned.push_back(std::move(lg));
            }
            EXPECT_EQ(EinheitBildung::KannBilden(loads, mzp), f.bBildet);
        }
    }
}

TEST(SicherungsEingaben, CoefficientsAreKeptWithinTheirLimits)
{
    struct Case
    {
        int nIndex;
        double dWert;
        int nNorm;
        double dErgebnis;
    };
    // Each case gives a coefficient index, a typed value, a norm and the expected result: index 5
    // is raised to 1.0 under norm 2 but to 1.5 under norm 0, and indices 4, 8 and 9 come back as
    // given here.
    const Case cases[] = {
        {0, 0.05, 2, 0.10}, {1, 1.3, 2, 1.0},   {3, 0.5, 2, 0.5}, {5, 2.5, 2, 2.0}, {5, 0.8, 2, 1.0},
        {5, 1.2, 0, 1.5},   {5, 2.5, 0, 2.0},   {5, 0.4, 1, 0.4}, {5, 2.1, 1, 2.0}, {6, 0.5, 2, 1.0},
        {7, 1.4, 2, 1.4},   {4, 0.05, 2, 0.05}, {8, 9.0, 2, 9.0}, {9, 0.0, 2, 0.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("c" + std::to_string(c.nIndex) + " = " + std::to_string(c.dWert) + " norm " +
                     std::to_string(c.nNorm));
        EXPECT_DOUBLE_EQ(SicherungsEingaben::KlemmeKoeffizient(c.nIndex, c.dWert, c.nNorm), c.dErgebnis);
    }
}

// The range a coefficient is typed in lies within the limits kept for coefficients from elsewhere: no
// figure the field takes is changed by them.
TEST(SicherungsEingaben, TheTypedRangeOfACoefficientIsLeftAsItIsByItsLimits)
{
    // Covers norms 0 to 2 for each of the coefficient indices 0 to 9.
    for (int nNorm = 0; nNorm < 3; ++nNorm)
        for (int i = 0; i < 10; ++i) {
            SCOPED_TRACE("c" + std::to_string(i) + " norm " + std::to_string(nNorm));
            const auto bereich = SicherungsEingaben::KoeffizientBereich(i, nNorm);
            // Indices 4 and 9 have no typed range, so the range comes back empty.
            if (i == 4 || i == 9) {
                EXPECT_FALSE(bereich) << "never typed";
                continue;
            }
            // Stops here so an empty range is never dereferenced below.
            ASSERT_TRUE(bereich);
            EXPECT_LT(bereich->first, bereich->second);
            // Both ends and the midpoint must pass the clamp unchanged, which holds only if the
            // typed range lies inside the clamp limits.
            for (double d : {bereich->first, (bereich->first + bereich->second) / 2, bereich->second})
                EXPECT_DOUBLE_EQ(SicherungsEingaben::KlemmeKoeffizient(i, d, nNorm), d) << d;
        }
    // The ranges the pages name.
    EXPECT_EQ(SicherungsEingaben::KoeffizientBereich(5, 0), std::make_pair(1.5, 2.0));
    EXPECT_EQ(SicherungsEingaben::KoeffizientBereich(5, 2), std::make_pair(1.0, 2.0));
    EXPECT_EQ(SicherungsEingaben::KoeffizientBereich(0, 2), std::make_pair(0.1, 1.0));
}

TEST(SicherungsEingaben, FrictionIsKeptWithinItsLimits)
{
    struct Case
    {
        double dWert;
        int nNorm;
        bool bHoeher;
        double dErgebnis;
    };
    // Under norm 1 without the higher flag, friction is capped at 0.20; the flag lifts that cap.
    // Every norm caps at 0.99, and negative or NaN input gives 0.0.
    const Case cases[] = {
        {0.35, 1, false, 0.20}, {0.35, 1, true, 0.35}, {0.35, 0, false, 0.35}, {1.2, 0, false, 0.99},
        {1.2, 1, true, 0.99},   {-0.1, 2, false, 0.0}, {0.0, 1, false, 0.0},   {NAN, 0, false, 0.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.dWert) + " norm " + std::to_string(c.nNorm) +
                     (c.bHoeher ? " higher" : ""));
        EXPECT_DOUBLE_EQ(SicherungsEingaben::KlemmeReibung(c.dWert, c.nNorm, c.bHoeher), c.dErgebnis);
    }
}
