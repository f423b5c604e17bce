// The one description of each editable figure: its rounding to the step and its range.
#include "model/vehicle/FigurBeschreibung.h"

#include "model/vehicle/CSattelzugmaschine.h"
#include "model/vehicle/CZugmaschine.h"
#include "model/vehicle/FahrzeugArt.h"
#include "model/vehicle/FahrzeugGrenzen.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

TEST(FigurBeschreibung, RoundsToItsStepAsItsFigureRoundsAndKeepsWithinItsRange)
{
    struct Fall
    {
        Figur eFigur;
        Rand eRand;
        double dWert, dGerundet, dGeklemmt;
    };
    const Fall faelle[] = {
        // Millimetres to the nearest: a figure that the decimals do not hold exactly comes back whole.
        {Figur::kAusrichtAbstand, Rand::kVorn, 4689.9999999, 4690.0, 4690.0},
        {Figur::kAusrichtAbstand, Rand::kVorn, 4689.5, 4690.0, 4690.0},
        {Figur::kAusrichtAbstand, Rand::kVorn, 30000.0, 30000.0, 25000.0},
        {Figur::kUeberstand, Rand::kVorn, 2400.4, 2400.0, 2000.0},
        {Figur::kUeberstand, Rand::kHinten, 2400.4, 2400.0, 2400.0},
        {Figur::kUeberstand, Rand::kSeiteB, 6000.0, 6000.0, 5000.0},
        {Figur::kNutzbareLFRand, Rand::kSeiteA, -3.0, -3.0, 0.0},
        // Shares are whole per cent, cut towards zero, from 1 to 99.
        {Figur::kMindestanteil, Rand::kVorn, 37.9, 37.0, 37.0},
        {Figur::kMindestanteil, Rand::kVorn, 0.4, 0.0, 1.0},
        // Tonnes to the kilogram.
        {Figur::kSattellast, Rand::kVorn, 10.0004, 10.0, 10.0},
        {Figur::kZuggesamtgewicht, Rand::kVorn, 120.0, 120.0, 100.0},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(std::to_string(static_cast<int>(fall.eFigur)) + " " + std::to_string(fall.dWert));
        const FigurBeschreibung b = BeschreibeFigur(fall.eFigur, nullptr, fall.eRand);
        EXPECT_NEAR(b.Runde(fall.dWert), fall.dGerundet, 1e-9);
        EXPECT_NEAR(b.Klemme(fall.dWert), fall.dGeklemmt, 1e-9);
        EXPECT_EQ(b.Runde(b.Runde(fall.dWert)), b.Runde(fall.dWert)) << "a rounded figure stays";
    }
}

TEST(FigurBeschreibung, EveryFigureHasANameAUnitAStepAndARange)
{
    CSattelzugmaschine sz;
    sz.m_nAchsanzahl = 2;
    sz.m_Achsen[0].dAbstand = 0.0;
    sz.m_Achsen[1].dAbstand = 3.6;
    for (int i : {0, 1}) {
        sz.m_Achsen[i].dLeerlast = 4.0;
        sz.m_Achsen[i].dZulLast = 8.0;
    }
    sz.BuildGeometrie();
    for (Figur e : kAlleFiguren)
        for (Rand r : kAlleRaender) {
            SCOPED_TRACE(std::to_string(static_cast<int>(e)) + " border " +
                         std::to_string(static_cast<int>(r)));
            const FigurBeschreibung b = BeschreibeFigur(e, &sz, r);
            EXPECT_NE(b.nName, 0u);
            EXPECT_NE(b.pEinheit, nullptr);
            EXPECT_GT(b.dSchritt, 0.0);
            EXPECT_LE(b.bereich.dMin, b.bereich.dMax);
            // The bounds are figures the step reaches.
            EXPECT_NEAR(b.Runde(b.bereich.dMin), b.bereich.dMin, 1e-9);
        }
    // A fifth wheel from half a metre behind the front axle to above the rear axle, whatever the axles.
    const WertBereich v = BeschreibeFigur(Figur::kSattelVersatz, &sz).bereich;
    EXPECT_NEAR(v.dMin, 0.0, 1e-9);
    EXPECT_NEAR(v.dMax, 3.1, 1e-9);
    EXPECT_EQ(BeschreibeFigur(Figur::kSattelVersatz, nullptr).bereich.dMax, 0.0) << "no tractor, no range";
}

// The length figures of a rigid truck follow from where its axles and its coupling stand: the load area
// no shorter than to its last axle and the coupling behind it, no longer than the reader takes; an axle
// and the coupling no farther back than the load area's end.
TEST(FigurBeschreibung, ATrucksLengthFiguresFollowItsAxlesAndItsCoupling)
{
    struct Fall
    {
        double dKupplungslast, dKupplungsabstand;
        Figur eFigur;
        int nRecord;
        double dMin, dMax;
    };
    const Fall faelle[] = {
        // Axle 1 1.2 m ahead of the load area's front, axle 2 4.5 m behind it: at 3.3 m on a 7 m load area.
        {0.0, 0.0, Figur::kLadeflaecheLaenge, 0, 3.3, 15.0},
        {0.0, 0.0, Figur::kAchsAbstand, 1, 1.0, 8.2},
        {0.0, 0.0, Figur::kKupplungsAbstand, 0, 0.0, 3.7},
        {0.0, 0.0, Figur::kAchse1Abstand, 0, 0.25, 5.0},
        // A coupling with a support load 0.5 m ahead of the end takes that room from the axles.
        {1.0, 0.5, Figur::kLadeflaecheLaenge, 0, 3.8, 15.0},
        {1.0, 0.5, Figur::kAchsAbstand, 1, 1.0, 7.7},
        // The coupling itself reaches forward to above the last axle, wherever it stands now.
        {1.0, 0.5, Figur::kKupplungsAbstand, 0, 0.0, 3.7},
        // The permissible axle loads from the empty load up, the empty loads up to the permissible.
        {0.0, 0.0, Figur::kAchsZulLast, 1, 5.0, 999.999},
        {0.0, 0.0, Figur::kAchsLeerlast, 1, 0.01, 11.5},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(std::to_string(static_cast<int>(fall.eFigur)) + " record " +
                     std::to_string(fall.nRecord) + " coupling load " + std::to_string(fall.dKupplungslast));
        CZugmaschine lkw;
        lkw.m_nArt = FahrzeugArt::kZugmaschine;
        lkw.m_nAchsanzahl = 2;
        lkw.m_Achsen[0].dAbstand = 1.2;
        lkw.m_Achsen[1].dAbstand = 4.5;
        lkw.m_Achsen[1].dLeerlast = 5.0;
        lkw.m_Achsen[1].dZulLast = 11.5;
        lkw.SetLFLaenge(7.0);
        lkw.m_dKupplungslast1 = fall.dKupplungslast;
        lkw.m_dKupplungsabstand = fall.dKupplungsabstand;
        const WertBereich b =
            BeschreibeFigur(fall.eFigur, &lkw, FigurStelle{.nRecord = fall.nRecord}).bereich;
        EXPECT_NEAR(b.dMin, fall.dMin, 1e-9);
        EXPECT_NEAR(b.dMax, fall.dMax, 1e-9);
    }
    // A figure whose range follows from the vehicle has none without one.
    EXPECT_EQ(BeschreibeFigur(Figur::kLadeflaecheLaenge, nullptr).bereich.dMax, 0.0);
}

// A tractor counts its first axle forwards as a truck does, ahead of the point its lengths count from,
// with no load area to bound it: up to a truck's 5 m, and down to half a metre or as near axle 2 as an
// axle distance may be. A sub-type truck's second axle stands under its load area, 0.35 m from either
// end, whether or not it has a coupling.
TEST(FigurBeschreibung, ATractorsFirstAxleAndASubTypeTrucksSecondAxleTakeTheirKindsRange)
{
    struct Fall
    {
        int nArt;
        bool bArt5;
        double a1, d12, dLaenge, dKupplungslast;
        Figur eFigur;
        int nRecord;
        double dMin, dMax;
    };
    const Fall faelle[] = {
        {FahrzeugArt::kSattelzugmaschine, false, 1.0, 3.6, 0.0, 0.0, Figur::kAchse1Abstand, 0, 0.5, 5.0},
        // A short wheelbase: axle 1 no nearer to axle 2 than 1 m.
        {FahrzeugArt::kSattelzugmaschine, false, 1.0, 1.2, 0.0, 0.0, Figur::kAchse1Abstand, 0, 0.8, 5.0},
        {FahrzeugArt::kZugmaschine, true, 1.2, 2.0, 3.4, 0.0, Figur::kAchsAbstand, 1, 1.55, 4.25},
        {FahrzeugArt::kZugmaschine, true, 1.2, 2.0, 3.4, 0.5, Figur::kAchsAbstand, 1, 1.55, 4.25},
        // Axle 1 near the front: the least axle distance keeps axle 2 more than 0.35 m behind it.
        {FahrzeugArt::kZugmaschine, true, 0.5, 2.0, 3.4, 0.0, Figur::kAchsAbstand, 1, 1.0, 3.55},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(std::to_string(fall.nArt) + " axle 1 " + std::to_string(fall.a1) + " axle 2 " +
                     std::to_string(fall.d12) + " support load " + std::to_string(fall.dKupplungslast));
        std::unique_ptr<CFahrzeug> f;
        if (fall.nArt == FahrzeugArt::kSattelzugmaschine)
            f = std::make_unique<CSattelzugmaschine>();
        else
            f = std::make_unique<CZugmaschine>();
        f->m_nArt = fall.nArt;
        f->m_nAchsanzahl = 2;
        f->m_nAchsFlags[9] = fall.bArt5 ? 1 : 0;
        f->m_Achsen[0].dAbstand = fall.a1;
        f->m_Achsen[1].dAbstand = fall.d12;
        f->SetLFLaenge(fall.dLaenge);
        f->m_dKupplungslast1 = fall.dKupplungslast;
        const WertBereich b =
            BeschreibeFigur(fall.eFigur, f.get(), FigurStelle{.nRecord = fall.nRecord}).bereich;
        EXPECT_NEAR(b.dMin, fall.dMin, 1e-9);
        EXPECT_NEAR(b.dMax, fall.dMax, 1e-9);
    }
}

// A figure that stands twice on a vehicle names each place by its own text: the least share of the front
// axles and the one of the rear axles are two entries of the language module.
TEST(FigurBeschreibung, TheFrontAndTheRearLeastShareEachNameTheirOwnFigure)
{
    struct Fall
    {
        Rand eRand;
        std::uint32_t nName;
    };
    for (const Fall& fall : {Fall{Rand::kVorn, 61533}, Fall{Rand::kHinten, 61534}}) {
        SCOPED_TRACE(static_cast<int>(fall.eRand));
        const FigurBeschreibung b = BeschreibeFigur(Figur::kMindestanteil, nullptr, fall.eRand);
        EXPECT_EQ(b.nName, fall.nName);
        EXPECT_STREQ(b.pEinheit, "%");
        EXPECT_EQ(b.bereich.dMin, 1.0);
        EXPECT_EQ(b.bereich.dMax, 99.0);
    }
}
