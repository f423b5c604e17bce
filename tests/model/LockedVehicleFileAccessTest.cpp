// The document over real vehicle files: saving a new combination, reopening, and the close-time
// write-back of the entry last worked on, never into a file opened for reading only.
#include "FahrzeugTestSupport.h"

#include "model/base/LockedFile.h"
#include "model/document/CQOR1Doc.h"
#include "model/document/DocumentHost.h"
#include "model/document/LockedVehicleFileAccess.h"
#include "model/files/CImpExp.h"
#include "model/files/FahrzeugImpExp.h"
#include "model/files/VehicleFiles.h"
#include "model/plan/CQOR.h"
#include "model/plan/tagLGINFO.h"
#include "model/vehicle/CFahrzeug.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <string>

namespace {

namespace fs = std::filesystem;

class SpeichernHost : public DocumentHost
{
public:
    int AskFileName(bool, const std::string&, const std::string&, std::string& folder,
                    std::string& name) override
    {
        folder = m_strOrdner;
        name = m_strName;
        return kButtonOk;
    }
    bool AskReplaceChangedFile(const std::string&) override
    {
        ++m_nErsetzenGefragt;
        return m_bErsetzen;
    }
    std::string m_strOrdner;
    std::string m_strName = "Zug";
    int m_nErsetzenGefragt = 0;
    bool m_bErsetzen = false;
};

using Bytes = std::vector<std::uint8_t>;

Bytes LiesBytes(const fs::path& p)
{
    std::ifstream in(p, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), {});
}

// Writes into the file itself, keeping its inode, as cp, a shell redirect or rsync --inplace do.
void SchreibeAmOrt(const fs::path& p, const Bytes& b)
{
    std::ofstream out(p, std::ios::binary | std::ios::in | std::ios::out | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(b.data()), static_cast<std::streamsize>(b.size()));
}

int RootWert(const fs::path& path)
{
    auto f = LockedFile::Open(path, LockedFile::Mode::Read);
    CImpExp root;
    ReadImpExpFile(*f, root);
    return root.m_nWert;
}

class LockedVehicleFileAccessTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A folder of this test's own: ctest runs the tests of this file side by side.
        m_ordner =
            fs::temp_directory_path() /
            ("qor_docfile_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) +
             "_" + std::to_string(std::random_device{}()));
        fs::remove_all(m_ordner);
        fs::create_directories(m_ordner);
        m_host.m_strOrdner = m_ordner.string() + "/";
    }
    void TearDown() override { fs::remove_all(m_ordner); }

    // Saves a new combination of a truck and a drawbar trailer named `name` in the test's folder through
    // the document, each vehicle with a load the reader leaves out (a mass of 2,000 t) beside a sound one.
    fs::path SpeichereKombination(const std::string& name)
    {
        m_host.m_strName = name;
        CQOR1Doc doc(&m_host, &m_access);
        auto z = fahrzeugtest::Erzeuge({0, {{1.2, 4, 8}, {3.6, 3, 9}}, 18.0, 7.2});
        auto t = fahrzeugtest::Erzeuge({1, {{1.5, 2, 8}, {4.0, 2, 8}}, 18.0, 6.0});
        z->m_strName = name + " truck";
        t->m_strName = name + " trailer";
        for (CFahrzeug* f : {z.get(), t.get()}) {
            fahrzeugtest::GibLast(*f, 2.0, 2.0, 1.0);
            fahrzeugtest::GibLast(*f, 2000.0, 4.0, 1.0)->m_LgInfos.back()->m_strName =
                f->m_strName + " air bag";
        }
        CFahrzeug::Koppeln(*z, *t);
        doc.SetFahrzeug(t.release());
        z.release();
        doc.GetFahrzeug()->m_bModified = 1;
        EXPECT_EQ(doc.SaveFahrzeugDateien(false, false, true), CQOR1Doc::kGespeichert);
        return m_ordner / (name + ".kmb");
    }

    // Opens the vehicle or combination file into `doc` as the main window does: the first entry holds
    // the file, a combination's trailer is read from its entry and coupled.
    void Oeffne(CQOR1Doc& doc, const fs::path& path)
    {
        std::unique_ptr<LockedFile> datei;
        int nWert = 0;
        auto v = LoadFahrzeugFromFile(path, 0, &datei, &nWert, true, nullptr);
        ASSERT_NE(v, nullptr);
        ASSERT_TRUE(datei && datei->IsWritable());
        doc.Oeffne(std::move(v), std::make_unique<LockedVehicleFile>(std::move(datei)), path.string(), nWert,
                   -1, false);
    }

    fs::path m_ordner;
    SpeichernHost m_host;
    LockedVehicleFileAccess m_access;
};

TEST_F(LockedVehicleFileAccessTest, NewCombinationIsSavedReopenedAndRemembersItsLastEntry)
{
    const fs::path path = m_ordner / "Zug.kmb";
    {
        CQOR1Doc doc(&m_host, &m_access);
        auto z = fahrzeugtest::Erzeuge({0, {{1.2, 4, 8}, {3.6, 3, 9}}, 18.0, 7.2});
        auto t = fahrzeugtest::Erzeuge({1, {{1.5, 2, 8}, {4.0, 2, 8}}, 18.0, 6.0});
        z->m_strName = "Motorwagen";
        CFahrzeug::Koppeln(*z, *t);
        doc.SetFahrzeug(t.release());
        z.release();
        doc.GetFahrzeug()->m_bModified = 1;
        ASSERT_EQ(doc.SaveFahrzeugDateien(false, false, true), CQOR1Doc::kGespeichert);
        EXPECT_EQ(doc.GetPathName(), path.string());
        EXPECT_EQ(doc.GetVornIndex(), 0);
        EXPECT_EQ(doc.GetAnhaengerIndex(), 1);
        // While the document holds the file, another opener gets it for reading only.
        std::unique_ptr<LockedFile> zweite;
        int nWert = -1;
        std::string name;
        auto v = LoadFahrzeugFromFile(path, 1, &zweite, &nWert, true, &name);
        ASSERT_NE(v, nullptr);
        EXPECT_EQ(v->m_strName, "Zug");
        EXPECT_EQ(v->GetArt(), 1);
        ASSERT_NE(zweite, nullptr);
        EXPECT_FALSE(zweite->IsWritable());
    }
    // Closed with the trailer's entry 1: bit 0 of the value stays, entry 1 above it.
    EXPECT_EQ(RootWert(path), (2 & 1) | (1 << 1));

    // Reopened as a single vehicle of entry 0, and closed again.
    {
        std::unique_ptr<LockedFile> datei;
        int nWert = 0;
        auto v = LoadFahrzeugFromFile(path, 0, &datei, &nWert, true, nullptr);
        ASSERT_NE(v, nullptr);
        ASSERT_TRUE(datei && datei->IsWritable());
        CQOR1Doc doc(&m_host, &m_access);
        doc.SetFahrzeug(v.release());
        doc.SetOpenFile(std::make_unique<LockedVehicleFile>(std::move(datei)), path.string(), 0, -1);
    }
    EXPECT_EQ(RootWert(path), 0);

    // A document that could only read the file leaves it alone.
    {
        auto halter = LockedFile::Open(path, LockedFile::Mode::ReadWrite);
        ASSERT_NE(halter, nullptr);
        std::unique_ptr<LockedFile> datei;
        int nWert = 0;
        auto v = LoadFahrzeugFromFile(path, 1, &datei, &nWert, true, nullptr);
        ASSERT_NE(v, nullptr);
        ASSERT_FALSE(datei->IsWritable());
        CQOR1Doc doc(&m_host, &m_access);
        doc.SetFahrzeug(v.release());
        doc.SetOpenFile(std::make_unique<LockedVehicleFile>(std::move(datei)), path.string(), 1, -1);
        doc.GetFahrzeug()->m_bModified = 1;
        EXPECT_EQ(doc.SaveFahrzeugDateien(false, false, true), CQOR1Doc::kFehler);
    }
    EXPECT_EQ(RootWert(path), 0);
}

// A combination saved with loads on both plans and opened again through the document shows the laden
// axle loads it had before: the plans' centres of gravity are brought up to date on opening.
TEST_F(LockedVehicleFileAccessTest, OpenedCombinationKeepsTheAxleLoadsOfItsLoads)
{
    struct Achslasten
    {
        double vorn[2], hinten[2], plan[2];
    };
    const auto messe = [](CQOR1Doc& doc) {
        Achslasten a{};
        const CFahrzeug* v[2] = {doc.GetZugfahrzeug(), doc.GetAnhaenger()};
        for (int i = 0; i < 2; ++i) {
            a.vorn[i] = v[i]->m_dAchslastVorn;
            a.hinten[i] = v[i]->m_dAchslastHinten;
            a.plan[i] = v[i]->GetQorMasse();
        }
        return a;
    };
    const fs::path path = m_ordner / "Zug.kmb";
    Achslasten vorher{};
    {
        CQOR1Doc doc(&m_host, &m_access);
        auto z = fahrzeugtest::Erzeuge({0, {{1.2, 4, 8}, {3.6, 3, 9}}, 18.0, 7.2});
        auto t = fahrzeugtest::Erzeuge({1, {{1.5, 2, 8}, {4.0, 2, 8}}, 18.0, 6.0});
        fahrzeugtest::GibLast(*z, 4.0, 5.5, 1.2);
        fahrzeugtest::GibLast(*t, 3.0, 1.0, 1.0);
        CFahrzeug::Koppeln(*z, *t);
        doc.SetFahrzeug(t.release());
        z.release();
        doc.OnFahrzeugChanged(false);
        vorher = messe(doc);
        ASSERT_NEAR(vorher.plan[0], 4.0, 1e-9);
        ASSERT_NEAR(vorher.plan[1], 3.0, 1e-9);
        doc.GetFahrzeug()->m_bModified = 1;
        ASSERT_EQ(doc.SaveFahrzeugDateien(false, false, true), CQOR1Doc::kGespeichert);
    }

    std::unique_ptr<LockedFile> datei;
    auto z = LoadFahrzeugFromFile(path, 0, nullptr, nullptr, false, nullptr);
    auto t = LoadFahrzeugFromFile(path, 1, &datei, nullptr, true, nullptr);
    ASSERT_TRUE(z && t && datei);
    ASSERT_EQ(z->GetQor()->GetLgInfos().size(), 1u) << "the load is in the file";
    CFahrzeug::Koppeln(*z, *t);
    CQOR1Doc doc(&m_host, &m_access);
    doc.SetFahrzeug(t.release());
    z.release();
    doc.SetOpenFile(std::make_unique<LockedVehicleFile>(std::move(datei)), path.string(), 0, 1);
    doc.OnDocumentOpened();
    const Achslasten nachher = messe(doc);
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i == 0 ? "towing vehicle" : "trailer");
        EXPECT_NEAR(nachher.plan[i], vorher.plan[i], 1e-9);
        EXPECT_NEAR(nachher.vorn[i], vorher.vorn[i], 1e-9);
        EXPECT_NEAR(nachher.hinten[i], vorher.hinten[i], 1e-9);
    }
    EXPECT_FALSE(doc.IsModified());
}

// A load the reader left out of a plan stays in the file while its vehicle is not changed: a save of
// the other vehicle of the combination writes the unchanged one back as it was read.
TEST_F(LockedVehicleFileAccessTest, AVehicleLeftUnchangedIsWrittenBackAsItWasRead)
{
    const fs::path path = SpeichereKombination("Zug");
    const Bytes gespeichert = LiesBytes(path);
    struct Fall
    {
        const char* name;
        bool bZugGeaendert;
        bool bAnhaengerGeaendert;
    };
    const Fall faelle[] = {{"the truck changed", true, false},
                           {"the trailer changed", false, true},
                           {"both changed", true, true}};
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        {
            std::ofstream(path, std::ios::binary | std::ios::trunc)
                .write(reinterpret_cast<const char*>(gespeichert.data()),
                       static_cast<std::streamsize>(gespeichert.size()));
        }
        {
            CQOR1Doc doc(&m_host, &m_access);
            ASSERT_NO_FATAL_FAILURE(Oeffne(doc, path));
            CFahrzeug* v[2] = {doc.GetZugfahrzeug(), doc.GetAnhaenger()};
            ASSERT_TRUE(v[0] && v[1]);
            const bool geaendert[2] = {fall.bZugGeaendert, fall.bAnhaengerGeaendert};
            for (int i = 0; i < 2; ++i) {
                ASSERT_EQ(v[i]->GetQor()->m_AusgelasseneLadungen.size(), 1u);
                v[i]->GetQor()->m_AusgelasseneLadungen.clear(); // as the window does once it told them
                if (geaendert[i]) {
                    v[i]->m_strBemerkung = "changed";
                    v[i]->m_bModified = 1;
                }
            }
            ASSERT_EQ(doc.SaveFahrzeugDateien(false, false, true), CQOR1Doc::kGespeichert);
        }
        const bool geaendert[2] = {fall.bZugGeaendert, fall.bAnhaengerGeaendert};
        for (int i = 0; i < 2; ++i) {
            SCOPED_TRACE(i == 0 ? "truck" : "trailer");
            auto zurueck = LoadFahrzeugFromFile(path, i, nullptr, nullptr, false, nullptr);
            ASSERT_NE(zurueck, nullptr);
            EXPECT_EQ(zurueck->m_strBemerkung, geaendert[i] ? "changed" : "");
            ASSERT_NE(zurueck->GetQor(), nullptr);
            EXPECT_EQ(zurueck->GetQor()->GetLgInfos().size(), 1u);
            // The changed vehicle is saved as its plan holds it; the other keeps the load left out.
            EXPECT_EQ(zurueck->GetQor()->m_AusgelasseneLadungen.size(), geaendert[i] ? 0u : 1u);
        }
    }
}

// A file another program wrote into in place (its inode kept) or made read-only while it is open: the
// save asks first, and writes the file as it was opened with the changes, never with what the other
// program put there; a read-only file is not written at all.
TEST_F(LockedVehicleFileAccessTest, AFileRewrittenInPlaceOrMadeReadOnlyIsNotWrittenUnasked)
{
    // A single truck of the user's, and another program's combination.
    const fs::path lkw = m_ordner / "lkw.qor";
    {
        auto f = fahrzeugtest::Erzeuge({0, {{1.2, 4, 8}, {3.6, 3, 9}}, 18.0, 7.2});
        int nIndex = -1;
        std::unique_ptr<LockedFile> datei;
        ASSERT_TRUE(WriteFahrzeugToFile(f.get(), m_ordner, &nIndex, "lkw.qor", &datei, 0, ""));
    }
    const Bytes lkwBytes = LiesBytes(lkw);
    const Bytes fremd = LiesBytes(SpeichereKombination("Fremd"));

    for (const bool bErsetzen : {false, true}) {
        SCOPED_TRACE(bErsetzen ? "replaced" : "left");
        SchreibeAmOrt(lkw, lkwBytes);
        m_host.m_nErsetzenGefragt = 0;
        m_host.m_bErsetzen = bErsetzen;
        {
            CQOR1Doc doc(&m_host, &m_access);
            ASSERT_NO_FATAL_FAILURE(Oeffne(doc, lkw));
            ASSERT_EQ(doc.GetAnhaenger(), nullptr);
            doc.GetFahrzeug()->m_strBemerkung = "changed";
            doc.GetFahrzeug()->m_bModified = 1;
            SchreibeAmOrt(lkw, fremd);
            EXPECT_EQ(doc.SaveFahrzeugDateien(false, false, true),
                      bErsetzen ? CQOR1Doc::kGespeichert : CQOR1Doc::kFehler);
            EXPECT_EQ(m_host.m_nErsetzenGefragt, 1);
            if (!bErsetzen) {
                // Closed without its changes: the close notes nothing in the other program's file.
                doc.GetFahrzeug()->m_bModified = 0;
            }
        }
        if (!bErsetzen) {
            EXPECT_EQ(LiesBytes(lkw), fremd);
            continue;
        }
        // The user's single truck with its change, not a combination with the other file's trailer.
        int nLetzter = -1;
        EXPECT_EQ(ReadFileFahrzeugTyp(lkw, 0, &nLetzter, false), 0);
        EXPECT_EQ(nLetzter, 0) << "one entry, as opened";
        auto zurueck = LoadFahrzeugFromFile(lkw, 0, nullptr, nullptr, false, nullptr);
        ASSERT_NE(zurueck, nullptr);
        EXPECT_EQ(zurueck->m_strBemerkung, "changed");
        EXPECT_EQ(zurueck->GetQor() ? zurueck->GetQor()->GetLgInfos().size() : 0u, 0u);
    }

    // Made read-only while open: not written, and not asked about (there is nothing to write over).
    SchreibeAmOrt(lkw, lkwBytes);
    m_host.m_nErsetzenGefragt = 0;
    m_host.m_bErsetzen = true;
    {
        CQOR1Doc doc(&m_host, &m_access);
        ASSERT_NO_FATAL_FAILURE(Oeffne(doc, lkw));
        doc.GetFahrzeug()->m_strBemerkung = "changed";
        doc.GetFahrzeug()->m_bModified = 1;
        ASSERT_EQ(::chmod(lkw.c_str(), 0444), 0);
        EXPECT_EQ(doc.SaveFahrzeugDateien(false, false, true), CQOR1Doc::kFehler);
        EXPECT_EQ(m_host.m_nErsetzenGefragt, 0);
        doc.GetFahrzeug()->m_bModified = 0;
    }
    EXPECT_EQ(LiesBytes(lkw), lkwBytes);
    ::chmod(lkw.c_str(), 0644);
}

} // namespace
