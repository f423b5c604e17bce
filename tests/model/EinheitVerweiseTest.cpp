// A secured load unit keeps its member loads, its form-fit blocking item and its lashings over the rails
// whatever names and numbers the plan gives its loads, through the save and the reopening; its frame is
// where its loads stand, also right after the usable load area changed.
#include "FahrzeugTestSupport.h"

#include "model/base/LockedFile.h"
#include "model/document/CQOR1Doc.h"
#include "model/document/FormularBearbeitung.h"
#include "model/document/NutzflaechenBearbeitung.h"
#include "model/files/FahrzeugImpExp.h"
#include "model/files/SIMPEXP_FZG.h"
#include "model/files/VehicleFiles.h"
#include "model/plan/CLadeeinheit.h"
#include "model/plan/CQOR.h"
#include "model/plan/sFSParam.h"
#include "model/plan/sZPPtrTupel.h"
#include "model/plan/tagLGINFO.h"
#include "model/securing/CLgspReport.h"
#include "model/securing/SLgspWerte.h"
#include "model/text/TextProvider.h"
#include "model/vehicle/CFahrzeug.h"
#include "model/vehicle/CZurrpunkt.h"
#include "model/vehicle/CZurrschiene.h"
#include "model/vehicle/SNutzbareLF.h"
#include "tests/support/EinheitBau.h"
#include "tests/support/FahrzeugStand.h"
#include "tests/support/LadungBau.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

constexpr double kMitteX = 2.5; // the secured pallet's place on the plan
constexpr double kMitteY = 0.85;

// A rigid truck 7.2 x 2.5 m with two lashing rails and a plan of Euro pallets (the middle one secured),
// two mesh boxes, a wedge blocking the secured pallet in front and an edge protector elsewhere.
class EinheitVerweiseTest : public ::testing::Test
{
public:
    void SetUp() override
    {
        m_dir = fs::temp_directory_path() / ("qor-einheit-" + std::to_string(::getpid()) + "-" +
                                             ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(m_dir);
        fs::create_directories(m_dir);
        SIMPEXP_FZG::s_strSprache = "EN";

        auto v = fahrzeugtest::Erzeuge({0, {{1.2, 4, 8}, {3.6, 3, 9}}, 18.0, 7.2, 2.5f});
        f = v.get();
        m_pDoc = std::make_unique<CQOR1Doc>();
        m_pDoc->SetFahrzeug(v.release());
        q = new CQOR(f, -1, "Plan"); // numbered as the reader numbers it
        f->SetQor(q);
        for (const int nSeite : {0, 2}) {
            auto s = std::make_unique<CZurrschiene>();
            s->m_nSeite = nSeite;
            s->m_dPosition = 0.05;
            s->m_nZulKraft = nSeite == 0 ? 2000 : 1500;
            f->m_Zurrschienen.push_back(std::move(s));
        }
        m_pKante = Last("Edge protector", 6.0, 1.5, 8);
        m_pVorne = Last("Euro pallet", 0.5, kMitteY);
        m_pPalette = Last("Euro pallet", kMitteX, kMitteY);
        m_pHinten = Last("Euro pallet", 4.5, kMitteY);
        m_pGitter = Last("Mesh box", 0.5, 1.7);
        Last("Mesh box", 2.5, 1.7);
        m_pKeil = Last("Wedge", kMitteX - 0.1, kMitteY, 5);
    }

    void TearDown() override
    {
        m_pDoc.reset();
        SIMPEXP_FZG::s_strSprache.clear();
        fs::remove_all(m_dir);
    }

    tagLGINFO* Last(const char* name, double x, double y, int nTyp = 0)
    {
        tagLGINFO* p = SetzeLadung(*q, name, x, y, nTyp ? 0.1 : 1.2, 0.8, nTyp ? 0.01 : 0.5, 0, nTyp);
        p->m_dHoehe = nTyp ? 0.1 : 1.0;
        p->m_dSPHoehe = p->m_dHoehe / 2;
        return p;
    }

    // Secures the middle pallet as unit 1 the way the wizard leaves it: blocked in front by the wedge,
    // lashed over the rails by one pair made on the first and the last rail.
    CLadeeinheit* Sichere()
    {
        CLadeeinheit* neu = SichereEinheit(*q, 1, 0, {m_pPalette}, {0, 0.3f, 250, 500});
        neu->m_nSichgFlag = 1;
        CWizardParams& wp = neu->m_Wizard;
        wp.m_nQuerQuelle = 1;
        wp.m_bBlockiert = 1;
        wp.m_FS[0].m_nArt = sFSParam::kFsmItem;
        wp.m_FS[0].SetLg(m_pKeil);
        wp.m_FS[0].m_nKapazitaet = 800;
        auto* p1 = new CZurrpunkt(0);
        auto* p2 = new CZurrpunkt(0);
        for (CZurrpunkt* p : {p1, p2}) {
            p->m_dAbstandLaengs = kMitteX + 0.6;
            p->m_dAbstandQuer = 0.05;
        }
        p2->m_nFlags |= CZurrpunkt::kLinks;
        p1->SetZurrschiene(f->GetZurrschienen().front());
        p2->SetZurrschiene(f->GetZurrschienen().back());
        auto paar = std::make_unique<sZPPtrTupel>(p1, p2, 1);
        paar->m_nAktiv = 1;
        neu->m_ZPPtrTupel.push_back(std::move(paar));
        q->m_nAktiveLadeeinheit = 1;
        return neu;
    }

    void Loesche(std::vector<const tagLGINFO*> weg) { ASSERT_TRUE(LoescheLadungen(*m_pDoc, *f, weg)); }

    void BenenneUm(tagLGINFO* p, const char* name)
    {
        for (tagLGINFO* lg : q->GetLgInfos())
            lg->m_bSelected = lg == p ? 1 : 0;
        ASSERT_TRUE(BenenneLadungenUm(*m_pDoc, *f, p, p, name));
        p->m_bSelected = 0;
    }

    void Umnummerieren(const std::string& name)
    {
        int n = 0;
        q->GetMaxNummer(name.c_str(), &n);
        q->RenumberLgInfo(name.c_str(), n != 1 ? 1 : 0);
    }

    std::vector<std::uint8_t> Dateiinhalt(const fs::path& p)
    {
        std::ifstream in(p, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    // Writes the vehicle into a file of its own and reads it back as opening it does, keeping the file
    // open for writing when `pFile` is given.
    std::unique_ptr<CFahrzeug> SpeichereUndOeffne(CFahrzeug& v, const std::string& name,
                                                  std::unique_ptr<LockedFile>* pFile = nullptr)
    {
        int index = -1;
        std::unique_ptr<LockedFile> file;
        EXPECT_TRUE(WriteFahrzeugToFile(&v, m_dir, &index, name, &file, 0, ""));
        file.reset();
        return LoadFahrzeugFromFile(m_dir / name, 0, pFile, nullptr, pFile != nullptr, nullptr);
    }

    CTableTextProvider m_texte{{{179, "Plan"}}};
    ScopedTextProvider m_scope{&m_texte};
    fs::path m_dir;
    std::unique_ptr<CQOR1Doc> m_pDoc;
    CFahrzeug* f = nullptr;
    CQOR* q = nullptr;
    tagLGINFO* m_pKante = nullptr;
    tagLGINFO* m_pVorne = nullptr;
    tagLGINFO* m_pPalette = nullptr;
    tagLGINFO* m_pHinten = nullptr;
    tagLGINFO* m_pGitter = nullptr;
    tagLGINFO* m_pKeil = nullptr;
};

// The securing figures of a unit that rest on its members, its blocking and its rails.
struct Sicherung
{
    float fMasse = 0.0f;
    float fFb[4] = {};
    float fFr[4] = {};
    double dSchienenKraft = 0.0;
    double dSchienenLage = 0.0;
};

Sicherung Rechne(CFahrzeug& v, CLadeeinheit& u)
{
    Sicherung s;
    // The rails' figures as the report prints them, before the calculation makes its own pairs.
    s.dSchienenKraft = u.GetMinZurrpunktWert(1);
    s.dSchienenLage = u.GetMinZurrpunktWert2(1);
    CLgspReport report(nullptr);
    report.SetFahrzeug(&v);
    report.SetLadeeinheit(&u);
    EXPECT_TRUE(report.CalcLgsWerte());
    const SLgspWerte& w = *report.GetWerte();
    s.fMasse = w.m_fMasse;
    for (int d = 0; d < 4; ++d) {
        s.fFb[d] = w.m_Richtung[d].m_fFb;
        s.fFr[d] = w.m_Richtung[d].m_fFr;
    }
    return s;
}

} // namespace

TEST_F(EinheitVerweiseTest, AUnitKeepsItsLoadsBlockingAndRailsThroughRenamingRenumberingAndTheSave)
{
    struct Fall
    {
        const char* was;
        std::function<void(EinheitVerweiseTest&)> vorher; // before the securing
        std::function<void(EinheitVerweiseTest&)> danach; // after it, before the save
    };
    const std::function<void(EinheitVerweiseTest&)> nichts = [](EinheitVerweiseTest&) {};
    const Fall faelle[] = {
        {"another pallet placed (the secured one, alone of its name, becomes 01)",
         [](EinheitVerweiseTest& t) {
             t.Loesche({t.m_pVorne, t.m_pHinten});
         },
         [](EinheitVerweiseTest& t) { t.Last("Euro pallet", 5.5, kMitteY); }},
        {"pallets deleted down to the secured one (02 becomes 0)", nichts,
         [](EinheitVerweiseTest& t) {
             t.Loesche({t.m_pVorne, t.m_pHinten});
         }},
        {"the secured pallet renamed", nichts,
         [](EinheitVerweiseTest& t) { t.BenenneUm(t.m_pPalette, "Crate"); }},
        {"another load renamed to the secured pallet's name",
         [](EinheitVerweiseTest& t) {
             t.Loesche({t.m_pVorne, t.m_pHinten});
         },
         [](EinheitVerweiseTest& t) { t.BenenneUm(t.m_pGitter, "Euro pallet"); }},
        {"Renumber all (02 becomes 01, 03 becomes 02)",
         [](EinheitVerweiseTest& t) { t.Loesche({t.m_pVorne}); },
         [](EinheitVerweiseTest& t) { t.Umnummerieren("Euro pallet"); }},
        {"another form-fit item deleted", nichts, [](EinheitVerweiseTest& t) { t.Loesche({t.m_pKante}); }},
    };
    int n = 0;
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.was);
        TearDown();
        SetUp();
        fall.vorher(*this);
        CLadeeinheit* u = Sichere();
        const Sicherung vorher = Rechne(*f, *u);
        fall.danach(*this);

        // While the vehicle is open the unit holds its pallet and its wedge.
        std::size_t pos = 0;
        EXPECT_EQ(u->GetNextLadung(pos), m_pPalette);
        EXPECT_EQ(u->m_Wizard.m_FS[0].GetLg(), m_pKeil);
        const std::size_t nPaare = u->m_ZPPtrTupel.size();
        ASSERT_GT(nPaare, 0u);

        const std::string name = "v" + std::to_string(n++) + ".qor";
        std::unique_ptr<LockedFile> file;
        auto g = SpeichereUndOeffne(*f, name, &file);
        ASSERT_TRUE(g);
        ASSERT_TRUE(g->GetQor());
        CLadeeinheit* r = g->GetQor()->FindLadeeinheit(1);
        ASSERT_NE(r, nullptr);

        // The same pallet, found by its place on the vehicle.
        const std::vector<tagLGINFO*> lasten = r->GetLadungen();
        EXPECT_EQ(lasten.size(), 1u) << "the unit's members";
        for (const tagLGINFO* lg : lasten) {
            EXPECT_DOUBLE_EQ(lg->m_dPosX, kMitteX);
            EXPECT_DOUBLE_EQ(lg->m_dPosY, kMitteY);
            EXPECT_EQ(lg->m_strName, m_pPalette->m_strName);
            EXPECT_EQ(lg->GetLeId(), 1);
        }
        // The same wedge.
        const sFSParam& block = r->m_Wizard.m_FS[0];
        EXPECT_EQ(block.m_nArt, sFSParam::kFsmItem);
        EXPECT_NE(block.GetLg(), nullptr) << "the blocking item";
        if (block.GetLg()) {
            EXPECT_EQ(block.GetLg()->m_strName, "Wedge");
            EXPECT_DOUBLE_EQ(block.GetLg()->m_dPosX, kMitteX - 0.1);
        }
        // The pairs' points on the rails they were made on.
        ASSERT_EQ(r->m_ZPPtrTupel.size(), nPaare);
        for (const auto& paar : r->m_ZPPtrTupel) {
            ASSERT_TRUE(paar->IsVollstaendig());
            EXPECT_EQ(paar->m_pZP1->GetZurrschiene(), g->GetZurrschienen().front()) << "the first rail";
            EXPECT_EQ(paar->m_pZP2->GetZurrschiene(), g->GetZurrschienen().back()) << "the last rail";
        }

        // Written back into its file unchanged, the file is the same to the byte.
        const std::vector<std::uint8_t> erste = Dateiinhalt(m_dir / name);
        ASSERT_TRUE(file && file->IsWritable());
        g->m_strName = f->m_strName;
        int index = 0;
        ASSERT_TRUE(WriteFahrzeugToFile(g.get(), fs::path(), &index, "", &file, 0, ""));
        file.reset();
        EXPECT_EQ(Dateiinhalt(m_dir / name), erste);

        const Sicherung nachher = Rechne(*g, *r);
        EXPECT_EQ(nachher.fMasse, vorher.fMasse);
        EXPECT_EQ(nachher.dSchienenKraft, vorher.dSchienenKraft);
        EXPECT_EQ(nachher.dSchienenLage, vorher.dSchienenLage);
        for (int d = 0; d < 4; ++d) {
            EXPECT_EQ(nachher.fFb[d], vorher.fFb[d]) << d;
            EXPECT_EQ(nachher.fFr[d], vorher.fFr[d]) << d;
        }
    }
}

// The record the edit scope compares reads the members' names through their loads: making it leaves the
// plan as it was, units and their stored names included, and it names the loads as the plan does now.
TEST_F(EinheitVerweiseTest, MakingTheRecordToCompareLeavesThePlanAsItWas)
{
    struct Fall
    {
        const char* was;
        std::function<void(EinheitVerweiseTest&)> danach;
    };
    // Changed on the plan directly, with no edit around them that would have made a record already.
    const Fall faelle[] = {
        {"the secured pallet renamed",
         [](EinheitVerweiseTest& t) { t.q->BenenneLgInfo(t.m_pPalette, "Crate", 0); }},
        {"Renumber all", [](EinheitVerweiseTest& t) { t.Umnummerieren("Euro pallet"); }},
        {"the wedge renumbered", [](EinheitVerweiseTest& t) { t.q->BenenneLgInfo(t.m_pKeil, "Wedge", 7); }},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.was);
        TearDown();
        SetUp();
        CLadeeinheit* u = Sichere();
        fall.danach(*this);

        const std::vector<std::uint8_t> stand = FahrzeugStand(*f);
        const std::vector<std::uint8_t> record = FahrzeugRecordBytes(f);
        EXPECT_EQ(FahrzeugStand(*f), stand) << "the plan after making the record";
        EXPECT_EQ(FahrzeugRecordBytes(f), record) << "the record made twice";

        // The file names the unit's loads as the plan names them now.
        auto g = SpeichereUndOeffne(*f, "stand.qor");
        ASSERT_TRUE(g && g->GetQor());
        CLadeeinheit* r = g->GetQor()->FindLadeeinheit(1);
        ASSERT_NE(r, nullptr);
        ASSERT_EQ(r->m_Lgs.size(), u->m_Lgs.size());
        EXPECT_EQ(r->m_Lgs.front()->m_strName, m_pPalette->m_strName);
        EXPECT_EQ(r->m_Lgs.front()->m_nNummer, m_pPalette->m_nNummer);
        EXPECT_EQ(r->m_Wizard.m_FS[0].m_nNummer, m_pKeil->m_nNummer);
    }
}

TEST_F(EinheitVerweiseTest, ALoadThatLeavesThePlanLeavesTheUnitsThatReferToIt)
{
    CLadeeinheit* u = Sichere();
    Loesche({m_pKeil});
    EXPECT_EQ(u->m_Wizard.m_FS[0].GetLg(), nullptr);
    EXPECT_EQ(u->m_Wizard.m_FS[0].m_nNummer, -1);
    // The form-fit item placed next takes the free number; the unit does not take it for its wedge.
    Last("Wedge", 6.5, 0.5, 5);
    auto g = SpeichereUndOeffne(*f, "weg.qor");
    ASSERT_TRUE(g);
    CLadeeinheit* r = g->GetQor()->FindLadeeinheit(1);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->m_Wizard.m_FS[0].GetLg(), nullptr);
    EXPECT_EQ(r->GetLadungen().size(), 1u);
}

TEST_F(EinheitVerweiseTest, TheFrameStaysOnItsLoadsWhenTheUsableAreaChanges)
{
    CLadeeinheit* u = Sichere();
    struct Fall
    {
        const char* was;
        int nRand;
        double dRand;
    };
    for (const Fall& fall : {Fall{"side A 300 mm", 1, 0.3}, Fall{"front 450 mm", 0, 0.45},
                             Fall{"side A back to 0", 1, 0.0}, Fall{"front back to 0", 0, 0.0}}) {
        SCOPED_TRACE(fall.was);
        SNutzbareLF neu = f->m_NutzLF;
        neu.m_dRand[fall.nRand] = fall.dRand;
        ASSERT_TRUE(BearbeiteNutzbareLF(*m_pDoc, *f, neu));
        double x = 0, y = 0, l = 0, b = 0;
        u->GetRechteck(&x, &y, &l, &b);
        EXPECT_DOUBLE_EQ(x, m_pPalette->m_dPosX);
        EXPECT_DOUBLE_EQ(y, m_pPalette->m_dPosY);
        EXPECT_DOUBLE_EQ(l, 1.2);
        EXPECT_DOUBLE_EQ(b, 0.8);
        // Measured on the vehicle, the frame has not moved.
        f->AddRandabstand(&x, &y);
        EXPECT_NEAR(x, kMitteX, 1e-9);
        EXPECT_NEAR(y, kMitteY, 1e-9);
        double ax = 0, ay = 0;
        ASSERT_TRUE(u->GetAnschlagpunktPos(0, &ax, &ay, nullptr));
        EXPECT_DOUBLE_EQ(ax, m_pPalette->m_dPosX);
    }
}
