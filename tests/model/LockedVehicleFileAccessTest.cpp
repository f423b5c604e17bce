// The document over real vehicle files: saving a new combination, reopening, the close-time write-back
// of the entry last worked on (never into a file opened for reading only, nor into one opened and closed
// without a change), a changed figure of either vehicle of a combination, and an unreadable trailer entry.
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
#include "model/vehicle/FahrzeugArt.h"
#include "tests/support/FileBytes.h"
#include "tests/support/MarkenTestZugang.h"

#include <gtest/gtest.h>

#include <climits>
#include <filesystem>
#include <fstream>
#include <functional>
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
    bool AskSaveOhnePartner(const std::string& path, int nEintrag) override
    {
        m_fragenOhnePartner.push_back(path + " " + std::to_string(nEintrag));
        return m_bOhnePartner;
    }
    std::string m_strOrdner;
    std::string m_strName = "Zug";
    int m_nErsetzenGefragt = 0;
    bool m_bErsetzen = false;
    std::vector<std::string> m_fragenOhnePartner;
    bool m_bOhnePartner = false;
};

using Bytes = std::vector<std::uint8_t>;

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
        MarkenTestZugang::Setze(*doc.GetFahrzeug(), true);
        EXPECT_EQ(doc.SaveFahrzeugDateien(false), CQOR1Doc::kGespeichert);
        return m_ordner / (name + ".kmb");
    }

    // Writes a combination of the two vehicles (towing vehicle first) with the program's writer, under
    // the root value `nWert`, and lets `aendere` alter its root as a damaged or hand-made file would hold
    // it.
    fs::path SchreibeKombination(const std::string& name, CFahrzeug& zug, CFahrzeug& anh, int nWert,
                                 const std::function<void(CImpExp&)>& aendere = {})
    {
        int nZug = -1, nAnh = -1;
        const FahrzeugEintrag eintraege[] = {{&zug, &nZug, zug.m_strName}, {&anh, &nAnh, anh.m_strName}};
        const fs::path path = m_ordner / name;
        {
            std::unique_ptr<LockedFile> offen;
            EXPECT_TRUE(WriteFahrzeugeToFile(eintraege, m_ordner, name, &offen, nWert));
        }
        if (aendere) {
            auto datei = LockedFile::Open(path, LockedFile::Mode::Read);
            CImpExp root;
            ReadImpExpFile(*datei, root);
            datei.reset();
            aendere(root);
            EXPECT_TRUE(SaveImpExpFile(path, root));
        }
        return path;
    }

    // Opens the vehicle or combination file into `doc` as the main window does: the first entry holds
    // the file, a combination's trailer is read from its entry and coupled.
    void Oeffne(CQOR1Doc& doc, const fs::path& path, CQOR1Doc::OeffnenErgebnis* pErgebnis = nullptr)
    {
        std::unique_ptr<LockedFile> datei;
        int nWert = 0;
        auto v = LoadFahrzeugFromFile(path, 0, &datei, &nWert, true, nullptr);
        ASSERT_NE(v, nullptr);
        ASSERT_TRUE(datei && datei->IsWritable());
        const CQOR1Doc::OeffnenErgebnis ergebnis =
            doc.Oeffne(std::move(v), std::make_unique<LockedVehicleFile>(std::move(datei)), path.string(),
                       nWert, -1, false);
        if (pErgebnis)
            *pErgebnis = ergebnis;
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
        MarkenTestZugang::Setze(*doc.GetFahrzeug(), true);
        ASSERT_EQ(doc.SaveFahrzeugDateien(false), CQOR1Doc::kGespeichert);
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
        MarkenTestZugang::Setze(*doc.GetFahrzeug(), true);
        EXPECT_EQ(doc.SaveFahrzeugDateien(false), CQOR1Doc::kFehler);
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
        MarkenTestZugang::Setze(*doc.GetFahrzeug(), true);
        ASSERT_EQ(doc.SaveFahrzeugDateien(false), CQOR1Doc::kGespeichert);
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
    const Bytes gespeichert = ReadBytes(path);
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
                    MarkenTestZugang::Setze(*v[i], true);
                }
            }
            ASSERT_EQ(doc.SaveFahrzeugDateien(false), CQOR1Doc::kGespeichert);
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
    const Bytes lkwBytes = ReadBytes(lkw);
    const Bytes fremd = ReadBytes(SpeichereKombination("Fremd"));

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
            MarkenTestZugang::Setze(*doc.GetFahrzeug(), true);
            SchreibeAmOrt(lkw, fremd);
            EXPECT_EQ(doc.SaveFahrzeugDateien(false),
                      bErsetzen ? CQOR1Doc::kGespeichert : CQOR1Doc::kAbgelehnt);
            EXPECT_EQ(m_host.m_nErsetzenGefragt, 1);
            if (!bErsetzen) {
                // Closed without its changes: the close notes nothing in the other program's file.
                MarkenTestZugang::Setze(*doc.GetFahrzeug(), false);
            }
        }
        if (!bErsetzen) {
            EXPECT_EQ(ReadBytes(lkw), fremd);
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
        MarkenTestZugang::Setze(*doc.GetFahrzeug(), true);
        ASSERT_EQ(::chmod(lkw.c_str(), 0444), 0);
        EXPECT_EQ(doc.SaveFahrzeugDateien(false), CQOR1Doc::kFehler);
        EXPECT_EQ(m_host.m_nErsetzenGefragt, 0);
        MarkenTestZugang::Setze(*doc.GetFahrzeug(), false);
    }
    EXPECT_EQ(ReadBytes(lkw), lkwBytes);
    ::chmod(lkw.c_str(), 0644);
}

// A figure of one vehicle of a combination changed while the other one is worked on, as the template
// view and its dialogs change the limits, coupling, fifth-wheel and kingpin figures drawn over both: the
// edit marks the vehicle worked on, and the save still writes the vehicle that holds the figure.
TEST_F(LockedVehicleFileAccessTest, AFigureOfEitherVehicleIsSavedWhicheverVehicleIsWorkedOn)
{
    using Feld = double& (*)(CFahrzeug&);
    struct Figur
    {
        const char* name;
        bool bSattel; // tractor and semi-trailer, else truck and drawbar trailer
        bool bAmZug;  // the figure is the towing vehicle's
        double dNeu;  // the figure's new value
        Feld wert;    // where the vehicle keeps it
    };
    const Figur figuren[] = {
        // The combination limit is kept as the empty load of axle record 9.
        {"combination limit", false, true, 44.0,
         [](CFahrzeug& v) -> double& { return v.m_Achsen[9].dLeerlast; }},
        {"permissible total mass", false, true, 19.0,
         [](CFahrzeug& v) -> double& { return v.m_dZulGesamtgewicht; }},
        {"rear axle's permissible load", false, true, 9.5,
         [](CFahrzeug& v) -> double& { return v.m_Achsen[1].dZulLast; }},
        {"coupling distance", false, true, 0.8,
         [](CFahrzeug& v) -> double& { return v.m_dKupplungsabstand; }},
        {"permissible support load", false, true, 1.2,
         [](CFahrzeug& v) -> double& { return v.m_dKupplungslast1; }},
        {"trailer's load-area length", false, false, 7.0,
         [](CFahrzeug& v) -> double& { return v.m_dLFLaenge; }},
        {"trailer's permissible total mass", false, false, 17.0,
         [](CFahrzeug& v) -> double& { return v.m_dZulGesamtgewicht; }},
        {"fifth-wheel load", true, true, 9.5, [](CFahrzeug& v) -> double& { return v.m_dKupplungslast1; }},
        {"fifth-wheel offset", true, true, 0.7, [](CFahrzeug& v) -> double& { return v.m_dSattelVersatz; }},
        // The kingpin stands at the distance of the semi-trailer's first record.
        {"kingpin distance", true, false, 1.7,
         [](CFahrzeug& v) -> double& { return v.m_Achsen[0].dAbstand; }},
    };
    std::vector<std::uint8_t> bytes[2];
    fs::path path[2];
    for (const bool bSattel : {false, true}) {
        auto z = bSattel ? fahrzeugtest::Erzeuge({4, {{1.0, 4.5, 7.5}, {3.6, 3.0, 11.5}}, 18.0, 0.0})
                         : fahrzeugtest::Erzeuge({0, {{1.2, 4, 8}, {3.6, 3, 9}}, 18.0, 7.2});
        auto t = bSattel ? fahrzeugtest::Erzeuge(
                               {3, {{1.5, 2.5, 12.0}, {6.0, 1.5, 8.0}, {1.31, 1.5, 8.0}}, 36.0, 13.6})
                         : fahrzeugtest::Erzeuge({1, {{1.5, 2, 8}, {4.0, 2, 8}}, 18.0, 6.0});
        z->m_strName = "towing vehicle";
        t->m_strName = "trailer";
        if (bSattel) {
            z->m_dSattelVersatz = 0.5;
            z->m_dKupplungslast1 = 8.0;
        } else {
            z->m_Achsen[9].dLeerlast = 40.0;
            z->m_dKupplungsabstand = 0.5;
            z->m_dKupplungslast1 = 1.0;
        }
        path[bSattel] = SchreibeKombination(bSattel ? "sattel.kmb" : "zug.kmb", *z, *t, 2);
        bytes[bSattel] = ReadBytes(path[bSattel]);
    }
    for (const Figur& figur : figuren) {
        for (const int nAktiv : {CQOR1Doc::kAktivZugfahrzeug, CQOR1Doc::kAktivAnhaenger}) {
            SCOPED_TRACE(std::string(figur.name) +
                         (nAktiv == CQOR1Doc::kAktivZugfahrzeug ? ", towing vehicle" : ", trailer") +
                         " worked on");
            const fs::path& datei = path[figur.bSattel];
            SchreibeAmOrt(datei, bytes[figur.bSattel]);
            {
                CQOR1Doc doc(&m_host, &m_access);
                ASSERT_NO_FATAL_FAILURE(Oeffne(doc, datei));
                ASSERT_TRUE(doc.GetZugfahrzeug() && doc.GetAnhaenger());
                doc.SetAktivIndex(nAktiv, false, false);
                CFahrzeug* v = figur.bAmZug ? doc.GetZugfahrzeug() : doc.GetAnhaenger();
                ASSERT_NE(figur.wert(*v), figur.dNeu);
                figur.wert(*v) = figur.dNeu;
                // What the template view marks: the vehicle worked on.
                MarkenTestZugang::Setze(*doc.GetAktivFahrzeug(false), true);
                doc.OnFahrzeugChanged(false);
                ASSERT_EQ(doc.SaveFahrzeugDateien(false), CQOR1Doc::kGespeichert);
            }
            auto zurueck =
                LoadFahrzeugFromFile(datei, figur.bAmZug ? 0 : 1, nullptr, nullptr, false, nullptr);
            ASSERT_NE(zurueck, nullptr);
            EXPECT_EQ(figur.wert(*zurueck), figur.dNeu);
        }
    }
}

// Files as a careful tester makes them with the program's own writer: a trailer entry that points at no
// record, records or entries in the other order, root values no close of this program writes. Opened
// and closed without a change, each keeps its bytes; what could not be read is named.
TEST_F(LockedVehicleFileAccessTest, AFileOpenedAndClosedWithoutAChangeKeepsItsBytes)
{
    const auto trailerEintrag = [](int nIndex) {
        return [nIndex](CImpExp& root) { root.m_Verzeichnis[1]->m_nIndex = nIndex; };
    };
    const auto rootWert = [](int nWert) { return [nWert](CImpExp& root) { root.m_nWert = nWert; }; };
    struct Fall
    {
        const char* name;
        std::function<void(CImpExp&)> aendere;
        int nNichtLesbar; // the partner entry named as unreadable, -1 for none
        bool bKombination;
        int nAnhaengerArt = FahrzeugArt::kAnhaenger; // the kind of the record stored as the trailer
    };
    const Fall faelle[] = {
        {"trailer entry at record 2", trailerEintrag(2), 1, false},
        {"trailer entry at record -1", trailerEintrag(-1), 1, false},
        {"trailer entry at record 5", trailerEintrag(5), 1, false},
        {"records in the other order",
         [](CImpExp& root) {
             std::swap(root.m_Records[0], root.m_Records[1]);
             root.m_Verzeichnis[0]->m_nIndex = 1;
             root.m_Verzeichnis[1]->m_nIndex = 0;
         },
         -1, true},
        {"trailer entry first",
         [](CImpExp& root) { std::swap(root.m_Verzeichnis[0], root.m_Verzeichnis[1]); }, -1, false},
        {"root value 3", rootWert(3), -1, false},
        {"root value -1", rootWert(-1), -1, false},
        {"root value 2^31-1", rootWert(INT_MAX), -1, false},
        {"root value naming entry 9", rootWert(CQOR1Doc::SchreibeStartWert({false, 9})), 9, false},
        {"plain combination", {}, -1, true},
        // A truck, or a semi-trailer behind a truck, is no trailer the truck can pull.
        {"a truck stored as the trailer", {}, 1, false, FahrzeugArt::kZugmaschine},
        {"a semi-trailer stored behind a truck", {}, 1, false, FahrzeugArt::kAuflieger},
        {"a rigid-drawbar trailer", {}, -1, true, FahrzeugArt::kStarrdeichsel},
    };
    int nDatei = 0;
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        auto z = fahrzeugtest::Erzeuge({0, {{1.2, 4, 8}, {3.6, 3, 9}}, 18.0, 7.2});
        auto t = fahrzeugtest::Erzeuge({fall.nAnhaengerArt, {{1.5, 2, 8}, {4.0, 2, 8}}, 18.0, 6.0});
        z->m_strName = "truck";
        t->m_strName = "trailer";
        fahrzeugtest::GibLast(*t, 2.0, 2.0, 1.0);
        const fs::path path =
            SchreibeKombination("datei" + std::to_string(++nDatei) + ".kmb", *z, *t, 2, fall.aendere);
        const Bytes vorher = ReadBytes(path);
        {
            CQOR1Doc doc(&m_host, &m_access);
            CQOR1Doc::OeffnenErgebnis ergebnis;
            ASSERT_NO_FATAL_FAILURE(Oeffne(doc, path, &ergebnis));
            EXPECT_EQ(doc.GetAnhaenger() != nullptr, fall.bKombination);
            EXPECT_EQ(ergebnis.bPartnerNichtLesbar, fall.nNichtLesbar > 0);
            EXPECT_EQ(ergebnis.nPartnerEintrag, fall.nNichtLesbar);
            EXPECT_FALSE(doc.IstGeaendert());
            // A close saves what is marked, which here is nothing.
            EXPECT_EQ(doc.SaveFahrzeugDateien(false), CQOR1Doc::kGespeichert);
        }
        EXPECT_TRUE(ReadBytes(path) == vorher) << "the root value is now " << RootWert(path);
    }
    EXPECT_TRUE(m_host.m_fragenOhnePartner.empty());
}

// The towing vehicle saved alone over a file whose trailer entry could not be read leaves that entry
// out of the file's next opening: the save asks first, and a refusal writes nothing.
TEST_F(LockedVehicleFileAccessTest, ASaveThatWouldDropAnUnreadableTrailerAsksFirst)
{
    auto z = fahrzeugtest::Erzeuge({0, {{1.2, 4, 8}, {3.6, 3, 9}}, 18.0, 7.2});
    auto t = fahrzeugtest::Erzeuge({1, {{1.5, 2, 8}, {4.0, 2, 8}}, 18.0, 6.0});
    const fs::path path =
        SchreibeKombination("zug.kmb", *z, *t, 2, [](CImpExp& root) { root.m_Verzeichnis[1]->m_nIndex = 5; });
    const Bytes vorher = ReadBytes(path);
    struct Fall
    {
        const char* name;
        bool bHost;
        bool bJa;
    };
    for (const Fall& fall : {Fall{"no one to ask", false, true}, Fall{"the planner declines", true, false},
                             Fall{"the planner agrees", true, true}}) {
        SCOPED_TRACE(fall.name);
        SchreibeAmOrt(path, vorher);
        m_host.m_fragenOhnePartner.clear();
        m_host.m_bOhnePartner = fall.bJa;
        {
            CQOR1Doc doc(fall.bHost ? &m_host : nullptr, &m_access);
            ASSERT_NO_FATAL_FAILURE(Oeffne(doc, path));
            ASSERT_EQ(doc.GetAnhaenger(), nullptr);
            doc.GetFahrzeug()->m_strBemerkung = "changed";
            MarkenTestZugang::Setze(*doc.GetFahrzeug(), true);
            const bool bGespeichert = fall.bHost && fall.bJa;
            // Without anyone to ask the save fails; the planner's no is an answer of its own.
            const CQOR1Doc::SaveResult erwartet = bGespeichert ? CQOR1Doc::kGespeichert
                                                  : fall.bHost ? CQOR1Doc::kAbgelehnt
                                                               : CQOR1Doc::kFehler;
            EXPECT_EQ(doc.SaveFahrzeugDateien(false), erwartet);
            EXPECT_EQ(m_host.m_fragenOhnePartner, fall.bHost ? std::vector<std::string>{path.string() + " 1"}
                                                             : std::vector<std::string>{});
            if (!bGespeichert) {
                EXPECT_EQ(ReadBytes(path), vorher);
                MarkenTestZugang::Setze(*doc.GetFahrzeug(), false); // closed without the change
                continue;
            }
        }
        // Saved: the truck with its change, opened alone from now on.
        EXPECT_EQ(RootWert(path), 0);
        auto zurueck = LoadFahrzeugFromFile(path, 0, nullptr, nullptr, false, nullptr);
        ASSERT_NE(zurueck, nullptr);
        EXPECT_EQ(zurueck->m_strBemerkung, "changed");
    }
    // Closed without the change: the file as it was.
    SchreibeAmOrt(path, vorher);
    {
        CQOR1Doc doc(&m_host, &m_access);
        ASSERT_NO_FATAL_FAILURE(Oeffne(doc, path));
    }
    EXPECT_EQ(ReadBytes(path), vorher);
}

} // namespace
