// Vehicle classes: defaults, the lashing-device catalogue, accessors, kind texts and the geometry.
#include "FahrzeugTestSupport.h"

#include "model/plan/tagLGINFO.h"
#include "model/text/TextProvider.h"
#include "model/vehicle/CAnhaenger.h"
#include "model/vehicle/CAuflieger.h"
#include "model/vehicle/CSattelzugmaschine.h"
#include "model/vehicle/CStarrdeichsel.h"
#include "model/vehicle/CZugmaschine.h"
#include "model/vehicle/CZurrmittel.h"
#include "model/vehicle/CZurrpunkt.h"
#include "model/vehicle/tagZLINFO.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

using namespace fahrzeugtest;

namespace {

// The fixture installs an English text table for the duration of each test, so that kind names and
// catalogue names resolve to the strings listed here. m_scope is declared after m_texts, so the
// table is built before the scope takes its address and is destroyed after it.
class FahrzeugTest : public ::testing::Test
{
protected:
    // Each pair maps a text id to its string. GetArtName answers "unknown" for kind -1 and for
    // kind 7, which is the string stored under 69.
    FahrzeugTest()
        : m_texts({{69, "unknown"},
                   {241, "Centre-axle trailer"},
                   {242, "Drawbar trailer"},
                   {243, "Semi-trailer"},
                   {266, "Van"},
                   {293, "Semi-trailer tractor"},
                   {294, "Rigid truck"},
                   {393, "Lashing strap"},
                   {394, "Lashing chain"}}),
          m_scope(&m_texts)
    {
    }

    CTableTextProvider m_texts;
    ScopedTextProvider m_scope;
};

// Each call builds a fresh vehicle, base class first, so the SCOPED_TRACE counters in the loops
// read 0 for CFahrzeug through 5 for CAuflieger. Two calls to the same factory give independent
// instances, which lets a used vehicle be compared with a new one.
std::vector<std::function<std::unique_ptr<CFahrzeug>()>> AlleKlassen()
{
    return {[] { return std::make_unique<CFahrzeug>(); },
            [] { return std::make_unique<CZugmaschine>(); },
            [] { return std::make_unique<CSattelzugmaschine>(); },
            [] { return std::make_unique<CStarrdeichsel>(); },
            [] { return std::make_unique<CAnhaenger>(); },
            [] { return std::make_unique<CAuflieger>(); }};
}

} // namespace

// What the constructors of each class build beyond their members' initial values: kind, texts, the
// lashing-device catalogue and the coupling values of the classes that couple.
TEST_F(FahrzeugTest, NewVehiclesOfEveryClassHaveTheirDefaults)
{
    struct Geraet
    {
        int nTyp;
        const char* name;
        double d1, d2;
    };
    // These are the seven entries in the order GetZurrmittelKatalog yields them: two straps of
    // type 0, then five chains of type 1. d1 is checked against m_dVorspannkraft and d2 against
    // m_dZurrkraft.
    const Geraet katalog[] = {{0, "Lashing strap", 250, 2500},  {0, "Lashing strap", 350, 3500},
                              {1, "Lashing chain", 1500, 3000}, {1, "Lashing chain", 2500, 5000},
                              {1, "Lashing chain", 2800, 8000}, {1, "Lashing chain", 3600, 13000},
                              {1, "Lashing chain", 3600, 20000}};
    int nKlasse = 0;
    for (const auto& neu : AlleKlassen()) {
        SCOPED_TRACE(nKlasse++);
        auto v = neu();
        EXPECT_EQ(v->GetArt(), -1);
        EXPECT_EQ(v->GetFahrzeugTyp(), -1);
        EXPECT_EQ(v->GetArtName(), "unknown");
        // Reset() clears the flag; the constructor sets it again after its call.
        EXPECT_EQ(v->m_bKupplungslast2, 1);
        EXPECT_EQ(v->GetQor(), nullptr);
        EXPECT_EQ(v->GetPartner(), nullptr);
        EXPECT_TRUE(v->m_ZurrmittelBenutzt.empty());
        // This is an ASSERT rather than an EXPECT because the loop below indexes katalog by the
        // running count, and a longer catalogue would read past the seven entries.
        ASSERT_EQ(v->m_ZurrmittelKatalog.size(), 7u);
        size_t i = 0;
        for (const CZurrmittel* z : v->GetZurrmittelKatalog()) {
            SCOPED_TRACE(i);
            EXPECT_EQ(z->m_nKennung, 1);
            EXPECT_EQ(z->m_nTyp, katalog[i].nTyp);
            EXPECT_EQ(z->m_nTypZusatz, 0);
            EXPECT_EQ(z->m_strName, katalog[i].name);
            EXPECT_DOUBLE_EQ(z->m_dVorspannkraft, katalog[i].d1);
            EXPECT_DOUBLE_EQ(z->m_dZurrkraft, katalog[i].d2);
            EXPECT_DOUBLE_EQ(z->m_dWert3, 0.0);
            EXPECT_EQ(z->m_nAnzahl, 0);
            ++i;
        }
        // Only the rigid-drawbar and semi-trailer classes start coupling value 0 at 0.0; every
        // other class starts it at -1.0. Value 3 is -1.0 in all six classes.
        const bool bKupplung = dynamic_cast<CStarrdeichsel*>(v.get()) || dynamic_cast<CAuflieger*>(v.get());
        EXPECT_DOUBLE_EQ(v->m_dKupplungswert[0], bKupplung ? 0.0 : -1.0);
        EXPECT_DOUBLE_EQ(v->m_dKupplungswert[3], -1.0);
    }
}

// A reset of a vehicle in use starts the catalogue again instead of appending the defaults once more,
// and lets go of the cab picture it owns.
TEST_F(FahrzeugTest, ResetAgainKeepsEachDefaultDeviceOnceAndReleasesTheCabPicture)
{
    // The picture counts its own destruction through the pointer, so the test can see whether the
    // vehicle deleted it exactly once.
    struct Bild : IFahrerhausBild
    {
        explicit Bild(int* pWeg) : m_pWeg(pWeg) {}
        ~Bild() override { ++*m_pWeg; }
        bool HatBild() const override { return true; }
        double GetVorbauLaenge() const override { return 1.0; }
        double GetLaenge() const override { return 2.0; }
        int* m_pWeg;
    };
    int nKlasse = 0;
    for (const auto& neu : AlleKlassen()) {
        SCOPED_TRACE(nKlasse++);
        auto v = neu();
        auto frisch = neu();
        int nWeg = 0;
        v->SetFahrerhausBild(std::make_unique<Bild>(&nWeg));
        // The first Reset returns 1, destroys the owned picture once and leaves the vehicle
        // without one.
        EXPECT_EQ(v->Reset(), 1);
        EXPECT_EQ(nWeg, 1);
        EXPECT_EQ(v->GetFahrerhausBild(), nullptr);
        // A second Reset on a used vehicle must rebuild the catalogue rather than append to it.
        // Any duplicated defaults would show up as a size difference against the fresh instance.
        v->Reset();
        // This is an ASSERT because the iterator a walks in step with frisch's list and must not
        // run past the end of v's list.
        ASSERT_EQ(v->m_ZurrmittelKatalog.size(), frisch->m_ZurrmittelKatalog.size());
        auto a = v->m_ZurrmittelKatalog.begin();
        for (const auto& b : frisch->m_ZurrmittelKatalog) {
            EXPECT_EQ((*a)->m_nTyp, b->m_nTyp);
            EXPECT_EQ((*a)->m_strName, b->m_strName);
            EXPECT_DOUBLE_EQ((*a)->m_dVorspannkraft, b->m_dVorspannkraft);
            EXPECT_DOUBLE_EQ((*a)->m_dZurrkraft, b->m_dZurrkraft);
            ++a;
        }
    }
}

TEST_F(FahrzeugTest, KindsTypesTextsAndFrontLengths)
{
    struct Fall
    {
        int nArt;
        bool bSubTyp;
        int nTyp;
        const char* text;
        double dVorbau;
    };
    // Each case gives the kind, whether flag 9 marks the sub-type, the expected type, its text and
    // the front length. Kind 0 with the flag becomes type 5 "Van" with 0.71, while kind 4 stays
    // type 4 with or without the flag. For kinds 2 and 3 the expected 1.8 equals the first
    // record's distance set below.
    const Fall faelle[] = {
        {0, false, 0, "Rigid truck", 1.46},         {0, true, 5, "Van", 0.71},
        {1, false, 1, "Drawbar trailer", 0.5},      {2, false, 2, "Centre-axle trailer", 1.8},
        {3, false, 3, "Semi-trailer", 1.8},         {4, false, 4, "Semi-trailer tractor", 1.46},
        {4, true, 4, "Semi-trailer tractor", 1.46}, {7, false, 7, "unknown", 0.0}};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.text);
        CFahrzeug v;
        v.m_nArt = f.nArt;
        v.m_nAchsFlags[9] = f.bSubTyp ? 1 : 0;
        v.m_Achsen[0].dAbstand = 1.8;
        EXPECT_EQ(v.GetFahrzeugTyp(), f.nTyp);
        // IsArt5 holds only in the flagged kind-0 case, the one whose type is the tractor
        // sub-type.
        EXPECT_EQ(v.IsArt5(), f.nTyp == FahrzeugArt::kZugmaschineUntertyp);
        EXPECT_EQ(v.GetArtName(), f.text);
        EXPECT_DOUBLE_EQ(v.GetVorbauLaenge(), f.dVorbau);
    }
}

TEST_F(FahrzeugTest, Accessors)
{
    CFahrzeug v;
    v.m_nArt = 0;
    v.m_dLFLaenge = 7.0;
    v.m_fLFBreite = 2.5f;
    // The first group holds four margins (0.1, 0.2, 0.3, 0.4), the middle group is left empty, and
    // the last group holds the raster counts 1 to 4.
    v.m_NutzLF = {{0.1, 0.2, 0.3, 0.4}, {}, {1, 2, 3, 4}};
    v.m_Achsen[0].dAbstand = 1.2;

    // Index 4 sums margins 0 and 2 along the load area, and index 5 sums margins 1 and 3 across
    // it. Any other index, such as 6, gives 0.
    EXPECT_DOUBLE_EQ(v.GetRandabstand(4), 0.1 + 0.3);
    EXPECT_DOUBLE_EQ(v.GetRandabstand(5), 0.2 + 0.4);
    EXPECT_DOUBLE_EQ(v.GetRandabstand(6), 0.0);
    // Raster counts are looked up by 1 to 4. Index 0 and index 5 both answer 0.
    EXPECT_EQ(v.GetRasterAnzahl(1), 1);
    EXPECT_EQ(v.GetRasterAnzahl(4), 4);
    EXPECT_EQ(v.GetRasterAnzahl(0), 0);
    EXPECT_EQ(v.GetRasterAnzahl(5), 0);
    // Mode 3 returns the first distance unchanged. Mode 4 gives the room left over: 7.0 − 0.1 −
    // 0.3 − 1.0 − 2.0 = 3.6. Mode 1 gives 0.
    EXPECT_DOUBLE_EQ(v.GetAbstandLaengs(3, 1.0, 2.0), 1.0);
    EXPECT_DOUBLE_EQ(v.GetAbstandLaengs(4, 1.0, 2.0), 7.0 - 0.1 - 0.3 - 1.0 - 2.0);
    EXPECT_DOUBLE_EQ(v.GetAbstandLaengs(1, 1.0, 2.0), 0.0);
    // Across the load area, mode 2 subtracts both margins and both distances from the full 2.5 m
    // width. Mode 1 measures from the centre instead: 1.25 − 0.2 − 0.5. Mode 3 returns the first
    // distance.
    EXPECT_DOUBLE_EQ(v.GetAbstandQuer(2, 0.5, 1.0), 2.5 - 0.2 - 0.4 - 0.5 - 1.0);
    EXPECT_DOUBLE_EQ(v.GetAbstandQuer(1, 0.5, 1.0), 1.25 - 0.2 - 0.5);
    EXPECT_DOUBLE_EQ(v.GetAbstandQuer(3, 0.5, 1.0), 0.5);
    tagLGINFO last;
    last.m_dLaenge = 1.2;
    last.m_dBreite = 0.8;
    last.m_dPosY = 0.5;
    // The load's cross extent depends on its rotation. At 0° and 180° it is the width 0.8, at 90°
    // and 270° it is the length 1.2, and any other angle is passed as -1.0. Trace for 45°: 45 %
    // 180 and 45 % 90 are both 45, so dQuer is -1.0.
    for (int nDrehung : {0, 90, 180, 270, 45}) {
        SCOPED_TRACE(nDrehung);
        last.m_nDrehung = nDrehung;
        const double dQuer = nDrehung % 180 == 0 ? 0.8 : (nDrehung % 90 == 0 ? 1.2 : -1.0);
        EXPECT_DOUBLE_EQ(v.GetAbstandQuerLg(2, &last), v.GetAbstandQuer(2, 0.5, dQuer));
    }

    double l = 0, b = 0;
    // The usable area is the load area less both pairs of margins: 7.0 − 0.1 − 0.3 = 6.6 long and
    // 2.5 − 0.2 − 0.4 = 1.9 wide.
    EXPECT_TRUE(v.GetNutzbareLF(&l, &b));
    EXPECT_DOUBLE_EQ(l, 7.0 - 0.1 - 0.3);
    EXPECT_DOUBLE_EQ(b, 2.5 - 0.2 - 0.4);
    // An overhang frees its border of the placing margins; the usable area's record stays, and taken
    // back, the overhang gives the border its margin again.
    const double ueberstaende[4] = {0.3, 0.0, 0.2, 0.0}; // front, rear, side B, side A
    // The front overhang of 0.3 zeroes margin 0, and the side B overhang of 0.2 zeroes margin 3.
    // Margins 1 and 2 keep 0.2 and 0.3. The sums then become index 4 = 0 + 0.3 and index 5 = 0.2 +
    // 0.
    v.SetUeberstaende(ueberstaende, true);
    EXPECT_EQ(v.GetRandabstand(0), 0.0);
    EXPECT_DOUBLE_EQ(v.GetRandabstand(1), 0.2);
    EXPECT_DOUBLE_EQ(v.GetRandabstand(2), 0.3);
    EXPECT_EQ(v.GetRandabstand(3), 0.0);
    EXPECT_DOUBLE_EQ(v.GetRandabstand(4), 0.3);
    EXPECT_DOUBLE_EQ(v.GetRandabstand(5), 0.2);
    EXPECT_DOUBLE_EQ(v.m_NutzLF.m_dRand[0], 0.1);
    v.SetUeberstaende(ueberstaende, false);
    EXPECT_DOUBLE_EQ(v.GetRandabstand(0), 0.1);
    EXPECT_DOUBLE_EQ(v.GetRandabstand(3), 0.4);
    // For kind 0 the first axle lies 1.2 ahead, and kind 3 reports the same distance with a
    // negative sign.
    EXPECT_FLOAT_EQ(v.GetAchse1Position(), 1.2f);
    v.m_nArt = 3;
    EXPECT_FLOAT_EQ(v.GetAchse1Position(), -1.2f);
    // Kind 4 has no usable load area: GetNutzbareLF fails and the width reads 0.
    v.m_nArt = 4;
    EXPECT_FALSE(v.GetNutzbareLF(&l, &b));
    EXPECT_FLOAT_EQ(v.GetLFBreite(), 0.0f);

    // The weight raster is 0.025 up to and including 3.5 t, and 0.5 for anything above it.
    v.m_dZulGesamtgewicht = 3.5;
    EXPECT_DOUBLE_EQ(v.GetGewichtsRaster(), 0.025);
    v.m_dZulGesamtgewicht = 3.5000001;
    EXPECT_DOUBLE_EQ(v.GetGewichtsRaster(), 0.5);

    EXPECT_FLOAT_EQ(v.GetQorAnzahl(), 4.0f);
    EXPECT_FALSE(v.HasUeberstand());
    v.m_Ueberstand.m_dWert[3] = 0.2;
    // Any one of the four overhang values being non-zero is enough for HasUeberstand; here side A
    // alone has a value.
    EXPECT_TRUE(v.HasUeberstand());
    // Index 10 is outside the records, so reading it gives 0 and setting it does nothing.
    EXPECT_DOUBLE_EQ(v.GetAchsLeerlast(10), 0.0);
    v.SetAchsZulLast(10, 5.0); // ignored
    v.SetAchsZulLast(9, 5.0);
    EXPECT_DOUBLE_EQ(v.m_Achsen[9].dZulLast, 5.0);
    EXPECT_DOUBLE_EQ(v.GetAchsZulLast(9), 0.0); // beyond the four records that answer
    // Record 9's empty load is reported for kind 0, but kind 2 answers 0.
    v.m_Achsen[9].dLeerlast = 40.0;
    EXPECT_DOUBLE_EQ(v.GetAchse9Leerlast(), 40.0);
    v.m_nArt = 2;
    EXPECT_DOUBLE_EQ(v.GetAchse9Leerlast(), 0.0);
}

TEST_F(FahrzeugTest, AxleLoadsByNumberCountFromTheCouplingForTrailersWithOneAndFromOneOtherwise)
{
    CZugmaschine v;
    // Record i gets empty load 1 + i and permissible load 10 + i, so each expected value below
    // names its record. For example, 4.0 and 13.0 belong to record 3.
    for (int i = 0; i < 10; ++i) {
        v.SetAchsLeerlast(i, 1.0 + i);
        v.SetAchsZulLast(i, 10.0 + i);
    }
    struct Case
    {
        int nArt;
        int n;
        double leer;
        double zul;
    };
    // For kinds 0, 1 and 4, axle n reads record n − 1: kind 0 axle 4 gives 4.0 and 13.0. For kind
    // 2, numbering starts at 0 with record 0, so axle 3 reads record 3. Numbers outside each
    // kind's range, such as 0 and 5 for kind 0 or 4 and -1 for kind 3, give 0.
    const Case cases[] = {
        {0, 1, 1.0, 10.0}, {0, 4, 4.0, 13.0}, {0, 0, 0.0, 0.0},  {0, 5, 0.0, 0.0}, {4, 1, 1.0, 10.0},
        {1, 2, 2.0, 11.0}, {2, 0, 1.0, 10.0}, {2, 3, 4.0, 13.0}, {3, 4, 0.0, 0.0}, {3, -1, 0.0, 0.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "kind " << c.nArt << " axle " << c.n);
        v.m_nArt = c.nArt;
        EXPECT_DOUBLE_EQ(v.GetAchsLeerlast(c.n), c.leer);
        EXPECT_DOUBLE_EQ(v.GetAchsZulLast(c.n), c.zul);
    }
}

TEST_F(FahrzeugTest, MaximumPayloadTakesTheSmallerWithAPartner)
{
    CZugmaschine lkw;
    CAnhaenger anh;
    lkw.GetNutzlastKurve().SetMaxNutzlast(10.0);
    anh.GetNutzlastKurve().SetMaxNutzlast(8.0);
    // Uncoupled, the truck reports its own 10 t. Once coupled, the default call takes the smaller
    // of the truck's 10 t and the partner's 8 t, while passing true still gives the truck's own
    // value.
    EXPECT_DOUBLE_EQ(lkw.GetMaxNutzlast(false), 10.0);
    CFahrzeug::Koppeln(lkw, anh);
    EXPECT_DOUBLE_EQ(lkw.GetMaxNutzlast(false), 8.0);
    EXPECT_DOUBLE_EQ(lkw.GetMaxNutzlast(true), 10.0);
}

TEST_F(FahrzeugTest, CouplingNamesBothAndLetsEarlierPartnersGo)
{
    CZugmaschine lkw;
    CAnhaenger anh;
    CStarrdeichsel zp;
    CFahrzeug::Koppeln(lkw, anh);
    EXPECT_EQ(lkw.GetPartner(), &anh);
    EXPECT_EQ(anh.GetPartner(), &lkw);
    CFahrzeug::Koppeln(lkw, anh); // again: nothing changes
    EXPECT_EQ(lkw.GetPartner(), &anh);
    EXPECT_EQ(anh.GetPartner(), &lkw);
    // Another trailer behind the truck: the first one no longer names it.
    CFahrzeug::Koppeln(lkw, zp);
    EXPECT_EQ(lkw.GetPartner(), &zp);
    EXPECT_EQ(zp.GetPartner(), &lkw);
    EXPECT_EQ(anh.GetPartner(), nullptr);
    // Parting works from either side, and twice.
    zp.Entkoppeln();
    EXPECT_EQ(lkw.GetPartner(), nullptr);
    EXPECT_EQ(zp.GetPartner(), nullptr);
    zp.Entkoppeln();
    EXPECT_EQ(zp.GetPartner(), nullptr);

    // A tractor that showed its semi-trailer's plan lets it go with the semi-trailer, which keeps it.
    CSattelzugmaschine szm;
    CAuflieger auf;
    // The kinds are set by hand because a newly built vehicle of any class has kind -1.
    szm.m_nArt = FahrzeugArt::kSattelzugmaschine;
    auf.m_nArt = FahrzeugArt::kAuflieger;
    auf.SetQor(new CQOR(&auf, 0, "Plan"));
    CFahrzeug::Koppeln(szm, auf);
    // The tractor now points at the same plan that the semi-trailer was created with.
    szm.SetQor(auf.GetQor());
    auf.Entkoppeln();
    EXPECT_EQ(szm.GetQor(), nullptr);
    EXPECT_NE(auf.GetQor(), nullptr);
    EXPECT_EQ(szm.GetPartner(), nullptr);
}

TEST_F(FahrzeugTest, DestroyingATractorLeavesItsSemiTrailersPlan)
{
    // The plan is created for the semi-trailer. The tractor only shares the pointer inside the
    // inner block, and leaving that block destroys the tractor.
    CAuflieger auf;
    auf.m_nArt = 3;
    auf.SetQor(new CQOR(&auf, 0, "Plan"));
    {
        CSattelzugmaschine sz;
        sz.m_nArt = 4;
        sz.SetQor(auf.GetQor());
    }
    ASSERT_NE(auf.GetQor(), nullptr);
    EXPECT_EQ(auf.GetQor()->GetFahrzeug(), &auf);
}

TEST_F(FahrzeugTest, MergedAxlesLeaveOutFlaggedRecords)
{
    // Four axles; record 2 is flagged: the merged list is records 0, 1 and 3, the third 1.3 + 1.4 behind
    // the second.
    auto v = Erzeuge({0, {{1.0, 4.0, 7.0}, {3.0, 3.0, 9.0}, {1.3, 2.0, 8.0}, {1.4, 1.0, 9.0}}, 32.0, 8.0});
    v->m_nAchsFlags[2] = 1;
    Berechne(*v);
    EXPECT_FAHRZEUG_INVARIANTEN(*v);
    EXPECT_EQ(v->GetAchsGeometrie().nMergeAnzahl, 3);
    EXPECT_DOUBLE_EQ(v->GetAchsGeometrie().dMergeAbstand[2], 1.3 + 1.4);
    EXPECT_DOUBLE_EQ(v->GetAchsGeometrie().dMergeZulLast[2], 9.0);
    EXPECT_DOUBLE_EQ(v->GetAchsGeometrie().dMergeLeerlast[2], 1.0);
    // The empty mass is 4 + 3 + 2 + 1 = 10, so the flagged record still counts even though it is
    // left out of the merged list.
    EXPECT_DOUBLE_EQ(v->m_dLeergewicht, 10.0);
    EXPECT_EQ(v->m_nAnzahlVorderachsen, 1);
    // Rear group: records 1 and 3 at 3.0 and 5.7 m, weighted 9 : 9.
    EXPECT_NEAR(v->m_dRadstand, 4.35, 1e-12);
}

TEST_F(FahrzeugTest, FrontGroupEndsAtTheLargestGap)
{
    struct Fall
    {
        const char* name;
        std::vector<Achse> achsen;
        int nVorn;
    };
    // The expected counts are: 1 for two axles; 2 for twin steer, whose gaps are 1.8, 4 and 1.3; 2
    // when all gaps are equal; and 1 when the gaps 3, 1, 3 have two equal largest ones, where the
    // first of them ends the group.
    const Fall faelle[] = {
        {"two axles", {{1, 4, 8}, {4, 4, 8}}, 1},
        {"tandem behind", {{1, 4, 8}, {4, 4, 8}, {1.3, 4, 8}}, 1},
        {"twin steer", {{1, 4, 8}, {1.8, 4, 8}, {4, 4, 8}, {1.3, 4, 8}}, 2},
        {"all gaps equal", {{1, 4, 8}, {2, 4, 8}, {2, 4, 8}, {2, 4, 8}}, 2},
        {"first of equal largest", {{1, 4, 8}, {3, 4, 8}, {1, 4, 8}, {3, 4, 8}}, 1},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        auto v = Erzeuge({0, f.achsen, 40.0, 8.0});
        Berechne(*v);
        EXPECT_FAHRZEUG_INVARIANTEN(*v);
        EXPECT_EQ(v->m_nAnzahlVorderachsen, f.nVorn);
        EXPECT_EQ(v->CalcAnzahlVorderachsen(), f.nVorn);
        EXPECT_TRUE(v->IsVorderachse(f.nVorn - 1));
        EXPECT_FALSE(v->IsVorderachse(f.nVorn));
    }
    // A vehicle without axles counts index -1 as a front axle and index 0 as not one.
    CFahrzeug leer;
    EXPECT_TRUE(leer.IsVorderachse(-1));
    EXPECT_FALSE(leer.IsVorderachse(0));
}

TEST_F(FahrzeugTest, AxlePositionsAndLengths)
{
    auto lkw = Erzeuge({0, {{1.0, 4, 8}, {3.7, 3, 9}, {1.3, 3, 9}}, 26.0, 7.2});
    // Positions count from 1.0 behind the first axle. Record 0 is at -1.0, and record 2 is at -1.0
    // + 3.7 + 1.3 = 4.0. An index outside the records, such as 10, gives 0.
    EXPECT_DOUBLE_EQ(lkw->GetAchsPosition(0), -1.0);
    EXPECT_DOUBLE_EQ(lkw->GetAchsPosition(2), 4.0);
    EXPECT_DOUBLE_EQ(lkw->GetAchsPosition(10), 0.0);
    EXPECT_DOUBLE_EQ(lkw->GetPosLetzteAchse(), 4.0);
    // The truck's length is its 1.46 front length, plus the 1.0 to its first axle, plus the 7.2
    // load area, which makes 9.66.
    EXPECT_DOUBLE_EQ(lkw->GetGesamtlaenge(false), 1.46 + 1.0 + 7.2);

    auto anh = Erzeuge({1, {{1.0, 2, 9}, {5.0, 2, 9}}, 18.0, 7.0});
    EXPECT_DOUBLE_EQ(anh->GetGesamtlaenge(false), 8.28);
    EXPECT_DOUBLE_EQ(anh->GetAchsPosition(1), 6.0);
    EXPECT_DOUBLE_EQ(anh->GetPosLetzteAchse(), 6.0);
    CFahrzeug::Koppeln(*lkw, *anh);
    // Coupled, the trailer's overall length adds the truck's 9.66.
    EXPECT_DOUBLE_EQ(anh->GetGesamtlaenge(true), 8.28 + 9.66);

    auto zp = Erzeuge({2, {{2.0, 0.5, 1.5}, {5.0, 1.5, 9.0}, {1.0, 1.5, 9.0}}, 18.0, 6.0});
    lkw->m_dKupplungsabstand = -0.5;
    CFahrzeug::Koppeln(*lkw, *zp);
    EXPECT_DOUBLE_EQ(zp->GetGesamtlaenge(false), 8.0);
    // A coupling distance of -0.5 adds 0.5 m to the combination, on top of 8.0 + 9.66.
    EXPECT_DOUBLE_EQ(zp->GetGesamtlaenge(true), 8.0 + 9.66 + 0.5);
}

TEST_F(FahrzeugTest, RigidDrawbarTrailerFrontLimitIsCutToWhatTheTruckAllows)
{
    auto lkw = Erzeuge({0, {{1.0, 4.0, 7.5}, {4.0, 4.0, 11.5}}, 18.0, 7.0});
    lkw->m_dKupplungsabstand = -0.5;
    lkw->m_dKupplungslast1 = 0.8; // the truck permits 0.8 t at its coupling
    auto anh = Erzeuge({2, {{2.0, 0.5, 1.5}, {5.0, 1.5, 9.0}, {1.0, 1.5, 9.0}}, 18.0, 6.0});
    Kopple(*lkw, *anh);
    EXPECT_FAHRZEUG_INVARIANTEN(*anh);
    // With the truck allowing only 0.8 t at its coupling, the trailer's permissible support load,
    // its front load and its first merged record are all cut to 0.8.
    EXPECT_DOUBLE_EQ(anh->m_dZulStuetzlast, 0.8);
    EXPECT_DOUBLE_EQ(anh->m_dZulLastVorn, 0.8);
    EXPECT_DOUBLE_EQ(anh->GetAchsGeometrie().dMergeZulLast[0], 0.8);

    // The rear axle's limit: (11.5 * 4 - 16) / 8.5 = 3.53 t; a coupling that permits more is not the limit.
    lkw->m_dKupplungslast1 = 5.0;
    Kopple(*lkw, *anh);
    // With the coupling allowing 5 t, the trailer's own first record, 1.5 t, becomes the smaller
    // limit.
    EXPECT_NEAR(anh->m_dZulLastVorn, 1.5, 1e-12);
    lkw->m_Achsen[1].dZulLast = 4.5;
    Kopple(*lkw, *anh);
    // With a rear axle limit of 4.5 t, the truck's limit is (4.5 × 4 − 16) / 8.5 ≈ 0.235 t. This
    // is now below both 1.5 t and 5 t.
    EXPECT_NEAR(anh->m_dZulLastVorn, (4.5 * 4.0 - 16.0) / 8.5, 1e-12);
}

TEST_F(FahrzeugTest, ZLItemsCountIntoTheUnladenMass)
{
    auto v = Erzeuge({0, {{1.0, 4.0, 7.5}, {4.0, 4.0, 11.5}}, 18.0, 7.0});
    Berechne(*v);
    EXPECT_DOUBLE_EQ(v->m_dZLMasse, 0.0);
    // With no items, the unladen mass equals the empty mass.
    EXPECT_DOUBLE_EQ(v->m_dGrundmasse, v->m_dLeergewicht);

    // A loading crane of 1 t positioned 0.5 m from the end of the load area: x = 6.5, 7.5 m behind the
    // front axle.
    auto* zl = new tagZLINFO;
    zl->m_nTyp = 1;
    zl->m_dAbstand = 0.5;
    zl->m_nVomEnde = 1;
    zl->m_dMasse = 1.0;
    v->AddZL(std::unique_ptr<tagZLINFO>(zl));
    Berechne(*v);
    EXPECT_FAHRZEUG_INVARIANTEN(*v);
    EXPECT_DOUBLE_EQ(v->m_dZLMasse, 1.0);
    EXPECT_DOUBLE_EQ(v->m_dZLPos, 7.5);
    // The unladen mass is the empty mass of 8 plus the 1 t crane.
    EXPECT_DOUBLE_EQ(v->m_dGrundmasse, 9.0);
    EXPECT_DOUBLE_EQ(v->m_dNutzlast, 18.0 - 8.0 - 1.0);
    // The rear load combines the moment 16 with the crane's 1 t at 7.5 m, divided by the 4 m
    // wheelbase, which gives 5.875 t.
    EXPECT_NEAR(v->m_dAchslastHinten, (16.0 + 7.5) / 4.0, 1e-12);
    EXPECT_TRUE(v->HasZLTyp1());
    EXPECT_FALSE(v->HasZLTyp(5));
}

// An item's distance as the equipment form takes it and the report prints it counts toward the rear
// from its reference point, whatever way its type stores it: set, it places the item there (on a load
// area of 7 m) and reads back the same; a distance of 0 is stored as +0.
TEST_F(FahrzeugTest, AnItemsDistanceCountsTowardTheRearFromItsReferencePointForEveryType)
{
    auto v = Erzeuge({0, {{1.0, 4.0, 7.5}, {4.0, 4.0, 11.5}}, 18.0, 7.0});
    struct Fall
    {
        int nTyp;
        int nVomEnde;
        double dAbstand;
        double dPosition;    // metres from the load area's front
        double dGespeichert; // m_dAbstand (types 1 and 5) or m_dPosX
    };
    // Working from the end, type 1 stores the distance negated (-3 becomes 3), while type 5 stores
    // it as given. Working from the front, it is the other way round. Type 2 keeps the value in
    // m_dPosX. Positions from the end add to the 7 m length: -3 gives 4 and 1 gives 8.
    const Fall faelle[] = {
        {1, 1, -3.0, 4.0, 3.0}, {1, 1, 1.0, 8.0, -1.0}, {5, 1, -3.0, 4.0, -3.0},
        {5, 1, 1.0, 8.0, 1.0},  {1, 0, 2.0, 2.0, 2.0},  {5, 0, 2.0, 2.0, -2.0},
        {2, 0, 3.5, 3.5, 3.5},  {1, 1, 0.0, 7.0, 0.0},  {5, 1, 0.0, 7.0, 0.0},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(std::to_string(fall.nTyp) + (fall.nVomEnde ? " from the end " : " from the front ") +
                     std::to_string(fall.dAbstand));
        tagZLINFO zl;
        zl.m_nTyp = fall.nTyp;
        zl.m_nVomEnde = fall.nVomEnde;
        zl.SetBezugsAbstand(fall.dAbstand);
        EXPECT_DOUBLE_EQ(zl.GetBezugsAbstand(), fall.dAbstand);
        EXPECT_DOUBLE_EQ(v->GetZLPosition(zl), fall.dPosition);
        const double dGespeichert = fall.nTyp == 1 || fall.nTyp == 5 ? zl.m_dAbstand : zl.m_dPosX;
        EXPECT_DOUBLE_EQ(dGespeichert, fall.dGespeichert);
        // Negating 0 would give −0, so the zero cases check the sign bit of both the stored value
        // and the read-back value.
        if (fall.dAbstand == 0.0) {
            EXPECT_FALSE(std::signbit(zl.m_dAbstand)) << "stored as +0";
            EXPECT_FALSE(std::signbit(zl.GetBezugsAbstand())) << "printed as 0";
        }
        EXPECT_DOUBLE_EQ(zl.m_dPosX, zl.GetPositionX()) << "stored where the recalculation puts it";
    }
}

TEST_F(FahrzeugTest, EquipmentKeepsTheOrderItWasAddedInAndIsHandedBackWhenRemoved)
{
    auto v = Erzeuge({0, {{1.0, 4.0, 7.5}, {4.0, 4.0, 11.5}}, 18.0, 7.0});
    std::vector<tagZLINFO*> items;
    for (const char* name : {"C", "A", "B"}) {
        auto zl = std::make_unique<tagZLINFO>();
        zl->m_strName = name;
        // AddZL returns the pointer it now owns, so items can later be used to name each entry for
        // removal.
        items.push_back(v->AddZL(std::move(zl)));
    }
    std::vector<std::string> namen;
    for (const auto& zl : v->m_ZLInfos)
        namen.push_back(zl->m_strName);
    EXPECT_EQ(namen, (std::vector<std::string>{"C", "A", "B"}));

    // RemoveZL gives the entry back with its ownership. Asking again for the same pointer, or
    // passing null, returns null and leaves the list unchanged.
    std::unique_ptr<tagZLINFO> weg = v->RemoveZL(items[1]);
    EXPECT_EQ(weg.get(), items[1]);
    EXPECT_FALSE(v->HasZL(items[1]));
    EXPECT_TRUE(v->HasZL(items[2]));
    EXPECT_EQ(v->RemoveZL(items[1]), nullptr); // no longer the vehicle's
    EXPECT_EQ(v->RemoveZL(nullptr), nullptr);
    EXPECT_EQ(v->m_ZLInfos.size(), 2u);

    // Lashing points: the one removed comes back, the others stay, a stranger is refused.
    auto* p = v->m_Zurrpunkte.emplace_back(std::make_unique<CZurrpunkt>(0)).get();
    v->m_Zurrpunkte.emplace_back(std::make_unique<CZurrpunkt>(0));
    CZurrpunkt fremd(0);
    // A point that is not in the vehicle's list is refused with null, and the list keeps both of
    // its points.
    EXPECT_EQ(v->RemoveZurrpunkt(&fremd), nullptr);
    EXPECT_EQ(v->RemoveZurrpunkt(p).get(), p);
    EXPECT_EQ(v->GetZurrpunktListe().size(), 1u);
    EXPECT_NE(v->GetZurrpunktListe().front(), p);
}
