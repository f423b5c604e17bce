// The change of a vehicle's usable load area: no placed load moves on the vehicle, and the loads that then
// stand in a margin, off the load area or in an unusable zone are found.
#include "model/plan/NutzbareFlaeche.h"
#include "model/base/LockedFile.h"
#include "model/files/FahrzeugImpExp.h"
#include "model/files/VehicleFiles.h"
#include "model/plan/CPlanAnzeige.h"
#include "model/plan/CQOR.h"
#include "model/plan/tagLGINFO.h"
#include "model/vehicle/CFahrzeug.h"
#include "model/vehicle/FahrzeugArt.h"
#include "tests/support/LadungBau.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <limits>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <unistd.h>

namespace {

const std::filesystem::path kSamples = QOR_SAMPLES_DIR;

SNutzbareLF Raender(double vorn, double seiteA, double hinten, double seiteB)
{
    return SNutzbareLF({vorn, seiteA, hinten, seiteB}, {0.0f, 0.0f, 0.0f, 0.0f}, {0, 0, 0, 0});
}

// Where a placed load stands on the vehicle: its corner from the load area's front and side A.
struct Stand
{
    double x, y;
};

// The sample semi-trailer with margins 250/150/50/150 mm and 16 pallets (1.2 m x 0.8 m) in two rows,
// one row against side A and one against side B, from the front of the usable area.
class NutzbareFlaecheTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        f = LoadFahrzeugFromFile(kSamples / "Vehicles" / "SAH.qor", 0, nullptr, nullptr, false, nullptr);
        ASSERT_TRUE(f && f->GetQor());
        f->SetNutzbareLF(Raender(0.25, 0.15, 0.05, 0.15));
        double L = 0.0, W = 0.0;
        ASSERT_TRUE(f->GetNutzbareLF(&L, &W));
        ASSERT_GT(L, 8 * 1.2);
        for (int i = 0; i < 16; ++i)
            Palette("Palette", (i / 2) * 1.2, i % 2 == 0 ? 0.0 : W - 0.8);
        f->GetQor()->UpdateSchwerpunkt();
        f->Recalc();
        MerkeRecord();
    }

    tagLGINFO* Palette(const char* name, double x, double y, int nDrehung = 0)
    {
        return SetzeLadung(*f->GetQor(), name, x, y, 1.2, 0.8, 0.5, nDrehung);
    }

    std::vector<Stand> Staende() const
    {
        std::vector<Stand> v;
        for (const tagLGINFO* lg : std::as_const(*f).GetQor()->GetLgInfos())
            v.push_back({lg->m_dPosX + f->GetRandabstand(0), lg->m_dPosY + f->GetRandabstand(1)});
        return v;
    }

    std::pair<double, double> Achslasten()
    {
        f->Recalc();
        double vorn = 0.0, hinten = 0.0;
        f->CalcAchslastenBeladen(&vorn, &hinten);
        return {vorn, hinten};
    }

    // The vehicle's file record now, and whether it changed since: what the edit scope marks.
    void MerkeRecord() { m_record = FahrzeugRecordBytes(f.get()); }
    bool RecordGeaendert() const { return FahrzeugRecordBytes(f.get()) != m_record; }

    std::unique_ptr<CFahrzeug> f;
    std::vector<std::uint8_t> m_record;
};

TEST_F(NutzbareFlaecheTest, AMarginChangedMovesNoLoadOnTheVehicleAndFindsThoseStandingOutside)
{
    struct Fall
    {
        const char* was;
        SNutzbareLF neu;
        int nAusserhalb;
    };
    const Fall faelle[] = {
        // Side A grown under the row against it: the pallets stay, the eight of that row are outside.
        {"side A 150 -> 400", Raender(0.25, 0.40, 0.05, 0.15), 8},
        // The front grown by 750 mm: the first row (x 0 to 1.2 m from the usable front) reaches into it.
        {"front 250 -> 1000", Raender(1.0, 0.15, 0.05, 0.15), 2},
        {"side B 150 -> 300", Raender(0.25, 0.15, 0.05, 0.30), 8},
        // The rear grown until 7 m stay usable: the last three rows reach into it.
        {"rear grown", Raender(0.25, 0.15, f->GetLFLaenge() - 0.25 - 7.0, 0.15), 6},
        {"every margin smaller", Raender(0.0, 0.0, 0.0, 0.0), 0},
        // The row against side A and the first pallet against side B.
        {"front and side A grown, rear shrunk", Raender(0.3, 0.2, 0.0, 0.15), 9},
    };
    const std::vector<Stand> vorher = Staende();
    const auto lastenVorher = Achslasten();
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.was);
        SetUp();
        MerkeRecord();
        ASSERT_TRUE(AenderNutzbareLF(*f, fall.neu));
        EXPECT_TRUE(f->m_NutzLF == fall.neu);
        EXPECT_TRUE(RecordGeaendert());
        const std::vector<Stand> nachher = Staende();
        ASSERT_EQ(nachher.size(), vorher.size());
        for (std::size_t i = 0; i < vorher.size(); ++i) {
            EXPECT_NEAR(nachher[i].x, vorher[i].x, 1e-9) << i;
            EXPECT_NEAR(nachher[i].y, vorher[i].y, 1e-9) << i;
        }
        const auto lasten = Achslasten();
        EXPECT_NEAR(lasten.first, lastenVorher.first, 1e-9);
        EXPECT_NEAR(lasten.second, lastenVorher.second, 1e-9);
        EXPECT_EQ(ZaehleLadungenAusserhalb(*f), fall.nAusserhalb);
        // No load stands past the vehicle's sides.
        for (const Stand& s : nachher) {
            EXPECT_GE(s.y, -1e-9);
            EXPECT_LE(s.y + 0.8, double(f->GetLFBreite()) + 1e-9);
        }
    }
}

TEST_F(NutzbareFlaecheTest, AnEditThatChangesNothingOrIsNoLengthIsRefusedAndChangesNothing)
{
    const SNutzbareLF alt = f->m_NutzLF;
    const double nan = std::numeric_limits<double>::quiet_NaN();
    for (const SNutzbareLF& neu : {alt, Raender(0.25, -0.1, 0.05, 0.15), Raender(nan, 0.15, 0.05, 0.15),
                                   Raender(0.25, 0.15, std::numeric_limits<double>::infinity(), 0.15)}) {
        const std::vector<Stand> vorher = Staende();
        EXPECT_FALSE(AenderNutzbareLF(*f, neu));
        EXPECT_TRUE(f->m_NutzLF == alt);
        EXPECT_FALSE(RecordGeaendert());
        EXPECT_EQ(Staende().front().x, vorher.front().x);
    }
    // A semi-trailer tractor has no load area to edit.
    auto szm = LoadFahrzeugFromFile(kSamples / "Vehicles" / "SZM.qor", 0, nullptr, nullptr, false, nullptr);
    ASSERT_TRUE(szm);
    ASSERT_EQ(szm->GetArt(), FahrzeugArt::kSattelzugmaschine);
    EXPECT_FALSE(AenderNutzbareLF(*szm, Raender(0.1, 0.1, 0.1, 0.1)));
    EXPECT_EQ(ZaehleLadungenAusserhalb(*szm), 0);
}

TEST_F(NutzbareFlaecheTest, ABorderAnOverhangFreesStaysFreeAndItsLoadsStay)
{
    // Front and side A overhangs of 0.5 m free those borders of the placing margins.
    const double ueberstaende[4] = {0.5, 0.0, 0.0, 0.5};
    f->SetUeberstaende(ueberstaende, true);
    // Plan coordinates now start at the load area's corner: the loads move there to keep their place.
    for (tagLGINFO* lg : f->GetQor()->GetLgInfos()) {
        lg->m_dPosX += 0.25;
        lg->m_dPosY += 0.15;
    }
    ASSERT_EQ(f->GetRandabstand(0), 0.0);
    const std::vector<Stand> vorher = Staende();
    ASSERT_TRUE(AenderNutzbareLF(*f, Raender(0.6, 0.3, 0.05, 0.15)));
    EXPECT_DOUBLE_EQ(f->m_NutzLF.m_dRand[0], 0.6);
    EXPECT_EQ(f->GetRandabstand(0), 0.0);
    EXPECT_EQ(f->GetRandabstand(1), 0.0);
    EXPECT_DOUBLE_EQ(f->GetRandabstand(2), 0.05);
    const std::vector<Stand> nachher = Staende();
    for (std::size_t i = 0; i < vorher.size(); ++i) {
        EXPECT_EQ(nachher[i].x, vorher[i].x) << i;
        EXPECT_EQ(nachher[i].y, vorher[i].y) << i;
    }
    // Over a freed border a load may stand up to the overhang past the load area.
    EXPECT_EQ(ZaehleLadungenAusserhalb(*f), 0);
}

TEST_F(NutzbareFlaecheTest, OverhangsFreeTheirBordersAndNoLoadMovesOnTheVehicle)
{
    CQOR& q = *f->GetQor();
    // The grid counted from side B changes nothing of where the loads stand.
    CPlanAnzeige(q).SetRasterSeite(2);
    const auto lastenVorher = Achslasten();
    const double mVorher = q.GetSchwerpunktY() + f->GetRandabstand(1);
    struct Fall
    {
        const char* was;
        double werte[4]; // front, rear, side B, side A
        bool bMit;
    };
    const Fall faelle[] = {
        {"side A freed", {0.0, 0.0, 0.0, 0.3}, true},
        {"front and side B freed", {0.5, 0.0, 0.3, 0.0}, true},
        {"every border freed", {0.5, 0.4, 0.3, 0.3}, true},
        {"taken back", {0.5, 0.4, 0.3, 0.3}, false},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.was);
        const std::vector<Stand> vorher = Staende();
        MerkeRecord();
        ASSERT_TRUE(AenderUeberstaende(*f, fall.werte, fall.bMit));
        EXPECT_TRUE(RecordGeaendert());
        EXPECT_EQ(f->GetRandabstand(1), fall.bMit && fall.werte[3] != 0.0 ? 0.0 : 0.15);
        const std::vector<Stand> nachher = Staende();
        for (std::size_t i = 0; i < vorher.size(); ++i) {
            EXPECT_NEAR(nachher[i].x, vorher[i].x, 1e-9) << i;
            EXPECT_NEAR(nachher[i].y, vorher[i].y, 1e-9) << i;
        }
        // The centre of gravity the axle loads and the lateral check read is the loads' own.
        double m = 0.0, x = 0.0, y = 0.0, z = 0.0;
        q.CalcSchwerpunkt(&m, &x, &y, &z);
        EXPECT_NEAR(q.GetSchwerpunktX(), x, 1e-12);
        EXPECT_NEAR(q.GetSchwerpunktY(), y, 1e-12);
        EXPECT_NEAR(q.GetSchwerpunktY() + f->GetRandabstand(1), mVorher, 1e-9);
        const auto lasten = Achslasten();
        EXPECT_NEAR(lasten.first, lastenVorher.first, 1e-9);
        EXPECT_NEAR(lasten.second, lastenVorher.second, 1e-9);
        EXPECT_EQ(ZaehleLadungenAusserhalb(*f), 0);
    }
    // A pallet moved into side B's overhang stands outside once the overhang is taken back.
    const double seiteB[4] = {0.0, 0.0, 0.3, 0.0};
    ASSERT_TRUE(AenderUeberstaende(*f, seiteB, true));
    q.GetLgInfos().back()->m_dPosY += 0.2;
    EXPECT_EQ(ZaehleLadungenAusserhalb(*f), 0);
    const double keine[4] = {0.0, 0.0, 0.0, 0.0};
    ASSERT_TRUE(AenderUeberstaende(*f, keine, false));
    EXPECT_EQ(ZaehleLadungenAusserhalb(*f), 1);
    // A value that is no length changes nothing.
    const double falsch[4] = {0.0, -0.1, 0.0, 0.0};
    const double yJetzt = q.GetLgInfos().front()->m_dPosY;
    EXPECT_FALSE(AenderUeberstaende(*f, falsch, true));
    EXPECT_FALSE(f->HasUeberstand());
    EXPECT_EQ(q.GetLgInfos().front()->m_dPosY, yJetzt);
    // The overhangs it holds, confirmed again (none, or the same figures), are no change.
    MerkeRecord();
    EXPECT_FALSE(AenderUeberstaende(*f, keine, false));
    ASSERT_TRUE(AenderUeberstaende(*f, seiteB, true));
    MerkeRecord();
    EXPECT_FALSE(AenderUeberstaende(*f, seiteB, true));
    EXPECT_FALSE(RecordGeaendert());
}

// The file keeps the usable area's record and the overhangs, not the placing margins the plan measures its
// loads from: read back, a border an overhang freed stays free, so every load stands where it stood on the
// vehicle, the axle loads and the usable range are the same, and the vehicle gives the record it was
// written from.
TEST_F(NutzbareFlaecheTest, OverhangsComeBackFromTheFileWithEveryLoadWhereItStood)
{
    const std::filesystem::path ordner =
        std::filesystem::temp_directory_path() / ("qor_overhang_" + std::to_string(::getpid()));
    std::filesystem::remove_all(ordner);
    std::filesystem::create_directories(ordner);
    struct Fall
    {
        const char* was;
        double werte[4]; // front, rear, side B, side A
    };
    const Fall faelle[] = {
        {"front", {0.3, 0.0, 0.0, 0.0}},         {"rear", {0.0, 0.2, 0.0, 0.0}},
        {"side B", {0.0, 0.0, 0.2, 0.0}},        {"side A", {0.0, 0.0, 0.0, 0.25}},
        {"every border", {0.3, 0.2, 0.2, 0.25}},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.was);
        ASSERT_TRUE(AenderUeberstaende(*f, fall.werte, true));
        const std::vector<Stand> vorher = Staende();
        const auto lastenVorher = Achslasten();
        const double dVon = f->GetNutzlastKurve().GetNutzbarVon(),
                     dBis = f->GetNutzlastKurve().GetNutzbarBis();
        const std::vector<std::uint8_t> record = FahrzeugRecordBytes(f.get());
        int nIndex = -1;
        const FahrzeugEintrag eintrag[] = {{f.get(), &nIndex, "SAH"}};
        const std::string name = "SAH" + std::to_string(&fall - faelle) + ".qor";
        std::unique_ptr<LockedFile> datei;
        ASSERT_TRUE(WriteFahrzeugeToFile(eintrag, ordner, name, &datei, 0));
        datei.reset();
        std::unique_ptr<CFahrzeug> g =
            LoadFahrzeugFromFile(ordner / name, 0, nullptr, nullptr, false, nullptr);
        ASSERT_TRUE(g && g->GetQor());
        g->GetQor()->UpdateSchwerpunkt();
        // A file of one vehicle names it after the file.
        g->m_strName = f->m_strName;
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(g->GetRandabstand(i), f->GetRandabstand(i)) << "border " << i;
        std::swap(f, g);
        const std::vector<Stand> nachher = Staende();
        ASSERT_EQ(nachher.size(), vorher.size());
        for (std::size_t i = 0; i < vorher.size(); ++i) {
            EXPECT_NEAR(nachher[i].x, vorher[i].x, 1e-9) << i;
            EXPECT_NEAR(nachher[i].y, vorher[i].y, 1e-9) << i;
        }
        const auto lasten = Achslasten();
        EXPECT_NEAR(lasten.first, lastenVorher.first, 1e-9);
        EXPECT_NEAR(lasten.second, lastenVorher.second, 1e-9);
        EXPECT_NEAR(f->GetNutzlastKurve().GetNutzbarVon(), dVon, 1e-9);
        EXPECT_NEAR(f->GetNutzlastKurve().GetNutzbarBis(), dBis, 1e-9);
        EXPECT_EQ(FahrzeugRecordBytes(f.get()), record);
        EXPECT_EQ(ZaehleLadungenAusserhalb(*f), 0);
    }
    std::filesystem::remove_all(ordner);
}

// An unusable length grown under the row against side B puts that row where no load may stand; a margin
// grown over the same row counts each of its loads once, and no other load is counted.
TEST_F(NutzbareFlaecheTest, LoadsInAnUnusableZoneAreCountedOnceWithThoseInAMargin)
{
    SNutzbareLF lf = Raender(0.25, 0.15, 0.05, 0.15);
    lf.m_fWert[3] = 0.5f; // 0.35 m into the usable area from side B
    ASSERT_TRUE(AenderNutzbareLF(*f, lf));
    EXPECT_EQ(ZaehleLadungenAusserhalb(*f), 8);
    int nImRand = 0;
    for (const tagLGINFO* lg : f->GetQor()->GetLgInfos()) {
        EXPECT_EQ(StehtNichtAufNutzflaeche(*f, *lg), lg->m_dPosY > 0.0);
        nImRand += IstAusserhalbNutzflaeche(*f, *lg) ? 1 : 0;
    }
    EXPECT_EQ(nImRand, 0);
    lf.m_dRand[3] = 0.4;
    ASSERT_TRUE(AenderNutzbareLF(*f, lf));
    EXPECT_EQ(ZaehleLadungenAusserhalb(*f), 8);
    // Without the zone only the margin counts.
    lf.m_fWert[3] = 0.0f;
    ASSERT_TRUE(AenderNutzbareLF(*f, lf));
    EXPECT_EQ(ZaehleLadungenAusserhalb(*f), 8);
    lf.m_dRand[3] = 0.15;
    ASSERT_TRUE(AenderNutzbareLF(*f, lf));
    EXPECT_EQ(ZaehleLadungenAusserhalb(*f), 0);
}

TEST(NutzbareFlaeche, ALoadStandsOutsideWhenItReachesPastTheAllowedArea)
{
    // A trailer 10 m x 2.4 m with margins 0.5 m front, 0.2 m each side, 0.3 m rear: 9.2 m x 2.0 m usable.
    CFahrzeug f;
    f.m_nArt = FahrzeugArt::kAnhaenger;
    f.m_dLFLaenge = 10.0;
    f.m_fLFBreite = 2.4f;
    f.SetNutzbareLF(Raender(0.5, 0.2, 0.3, 0.2));
    const double W = 2.4f - 0.4;
    struct Fall
    {
        const char* was;
        double x, y;
        int nDrehung;
        bool bAusserhalb;
    };
    const Fall faelle[] = {
        {"inside", 1.0, 0.5, 0, false},
        {"flush with the front and side A", 0.0, 0.0, 0, false},
        {"flush with the rear and side B", 9.2 - 1.2, W - 0.8, 0, false},
        {"flush with side B, turned a quarter", 3.0, W - 1.2, 90, false},
        {"a millimetre into the front margin", -0.001, 0.0, 0, true},
        {"into side A's margin", 2.0, -0.1, 0, true},
        {"off the load area at side B", 2.0, W, 0, true},
        {"into the rear margin", 8.5, 0.0, 0, true},
        {"turned a quarter across side B", 3.0, W - 0.8, 90, true},
        {"a rounding past the rear", 9.2 - 1.2 + 1e-9, 0.0, 0, false},
        {"less than half a millimetre past the rear, flush as with a zone", 9.2 - 1.2 + 0.0004, 0.0, 0,
         false},
        {"no number", std::numeric_limits<double>::quiet_NaN(), 0.0, 0, true},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.was);
        tagLGINFO lg;
        lg.m_dLaenge = 1.2;
        lg.m_dBreite = 0.8;
        lg.m_dPosX = fall.x;
        lg.m_dPosY = fall.y;
        lg.m_nDrehung = fall.nDrehung;
        EXPECT_EQ(IstAusserhalbNutzflaeche(f, lg), fall.bAusserhalb);
    }
    // With an overhang at the rear, a load may reach it.
    const double ueberstaende[4] = {0.0, 0.4, 0.0, 0.0};
    f.SetUeberstaende(ueberstaende, true);
    tagLGINFO hinten;
    hinten.m_dLaenge = 1.2;
    hinten.m_dBreite = 0.8;
    hinten.m_dPosX = 9.2 + 0.3 + 0.4 - 1.2;
    EXPECT_FALSE(IstAusserhalbNutzflaeche(f, hinten));
    hinten.m_dPosX += 0.01;
    EXPECT_TRUE(IstAusserhalbNutzflaeche(f, hinten));
}

} // namespace
