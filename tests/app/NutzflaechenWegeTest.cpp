// The usable load area edited in the running program by each way to its form (the ribbon, the vehicle
// tab's menu, the plan's menu): each ends with the same vehicle, the same loads and the same views told.
#include "AufzeichnenderHost.h"
#include "SampleTruckProgramTest.h"

#include "app/CChildFrame.h"
#include "app/CMainFrame.h"
#include "catalogue/CDlgNutzbareLF.h"
#include "catalogue/CPlanEditDialogs.h"
#include "model/document/CQOR1Doc.h"
#include "model/document/DocumentHost.h"
#include "model/plan/CQOR.h"
#include "model/plan/NutzbareFlaeche.h"
#include "model/plan/tagLGINFO.h"
#include "model/vehicle/CFahrzeug.h"
#include "tests/support/LadungBau.h"
#include "tests/support/MarkenTestZugang.h"
#include "ui/CDlgBase.h"
#include "ui/CEditLast.h"
#include "ui/CommandEvent.h"
#include "ui/ControlId.h"
#include "views/Befehle.h"
#include "views/CQOR1View.h"
#include "views/CQOR2View.h"
#include "views/CTabbedViewView.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

namespace {

// What one way to the form left.
struct Ergebnis
{
    // The usable-area record as the vehicle holds it after the form closes.
    SNutzbareLF lf;
    // The vehicle's margins read back one by one, in the same index order as lf.m_dRand, so the
    // two can be compared entry by entry.
    double raender[4] = {};
    // Four values per load. The vehicle position is the plan position plus the front margin (index
    // 0) and the side A margin (index 1).
    std::vector<double> positionen; // each load's corner on the vehicle (x, y) and in plan coordinates
    double dAchseVorn = 0.0, dAchseHinten = 0.0;
    bool bDokumentGeaendert = false, bFahrzeugGeaendert = false;
    // The count of loads lying outside the usable area after the change.
    int nAusserhalb = 0;
    // A copy of the recording host's log, compared across ways so that each way must tell the
    // views the same things.
    std::vector<std::string> log;
};

// Each test runs in a started program with the sample truck, working on the active document's
// vehicle.
class NutzflaechenWegeTest : public SampleTruckProgramTest
{
protected:
    CMainFrame* Frame() const { return m_program->MainFrame(); }
    CQOR1Doc* Doc() const { return CMainFrame::GetActiveDoc(); }
    // The tabbed view of the active child window. Selecting its tab decides which view's menu the
    // test uses.
    CTabbedViewView* Host() const { return Frame()->ActiveChild()->GetTabbedView(); }

    // Margins 250/150/50/150 mm, no overhang, and pallets (1.2 m x 0.8 m) in two rows from the usable
    // front, one against side A and one against side B; nothing marked modified.
    int Richte(CFahrzeug& f)
    {
        f.SetNutzbareLF(SNutzbareLF({0.25, 0.15, 0.05, 0.15}, {0.0f, 0.0f, 0.0f, 0.0f}, {0, 0, 0, 0}));
        const double keine[4] = {0.0, 0.0, 0.0, 0.0};
        f.SetUeberstaende(keine, false);
        CQOR* q = f.GetQor();
        // The load pointers are copied first, so removing loads does not change the sequence being
        // walked.
        std::vector<const tagLGINFO*> alte(q->GetLgInfos().begin(), q->GetLgInfos().end());
        for (const tagLGINFO* lg : alte)
            q->RemoveLgInfo(lg);
        double L = 0.0, W = 0.0;
        EXPECT_TRUE(f.GetNutzbareLF(&L, &W));
        // Pallets per row, limited by the usable length and at most 8. For example, a usable
        // length of 6.0 m gives int(5.0) = 5 pallets per row, 10 in all.
        const int nProReihe = std::min(8, int(L / 1.2));
        for (int i = 0; i < 2 * nProReihe; ++i)
            SetzeLadung(*q, "Palette", (i / 2) * 1.2, i % 2 == 0 ? 0.0 : W - 0.8, 1.2, 0.8, 0.4);
        q->UpdateSchwerpunkt();
        Doc()->OnFahrzeugChanged(true);
        // Setting up marks the vehicle and its plan as modified. They are cleared here so the
        // modified expectations later come from the form alone.
        MarkenTestZugang::Setze(f, false);
        MarkenTestZugang::Setze(*q, false);
        Doc()->LoescheMarken();
        Doc()->UpdateFrameTitle();
        return nProReihe;
    }

    // Takes a snapshot of the vehicle, the document and the host's log, to be compared across the
    // ways.
    Ergebnis Stand(CFahrzeug& f, const AufzeichnenderHost& host) const
    {
        Ergebnis e;
        e.lf = f.m_NutzLF;
        for (int i = 0; i < 4; ++i)
            e.raender[i] = f.GetRandabstand(i);
        for (const tagLGINFO* lg : f.GetQor()->GetLgInfos())
            e.positionen.insert(e.positionen.end(),
                                {lg->m_dPosX + f.GetRandabstand(0), lg->m_dPosY + f.GetRandabstand(1),
                                 lg->m_dPosX, lg->m_dPosY});
        f.CalcAchslastenBeladen(&e.dAchseVorn, &e.dAchseHinten);
        e.bDokumentGeaendert = Doc()->IsModified();
        e.bFahrzeugGeaendert = CQOR1Doc::IsFahrzeugModified(&f);
        e.nAusserhalb = ZaehleLadungenAusserhalb(f);
        e.log = host.log;
        return e;
    }
};

TEST_F(NutzflaechenWegeTest, SideAGrownUnderAPalletRowGivesTheSameResultOnEveryWay)
{
    CFahrzeug* f = Doc()->GetAktivFahrzeug(true);
    ASSERT_TRUE(f && f->GetQor());
    enum Weg
    {
        kRibbon,
        kVorlage,
        kPlan
    };
    std::vector<Ergebnis> ergebnisse;
    for (Weg weg : {kRibbon, kVorlage, kPlan}) {
        SCOPED_TRACE(weg);
        // The ribbon and the template ways run with the template tab selected, the plan way with
        // the plan tab.
        ASSERT_TRUE(Host()->SelectTab(weg == kPlan ? CTabbedViewView::kPlan : CTabbedViewView::kTemplate));
        const int nProReihe = Richte(*f);
        ASSERT_GE(nProReihe, 4);
        std::vector<double> vorher;
        for (const tagLGINFO* lg : f->GetQor()->GetLgInfos())
            vorher.insert(vorher.end(), {lg->m_dPosX + 0.25, lg->m_dPosY + 0.15});
        double dVorn = 0.0, dHinten = 0.0;
        f->CalcAchslastenBeladen(&dVorn, &dHinten);
        // Side A 150 -> 400 mm, typed into the form as a planner does.
        int nGezeigt = 0;
        // The hook stands in for running the form. It fills the form, commits the typed text,
        // sends OK as a command event, and returns the form's result to the caller.
        Frame()->PlanDialogs().SetAusfuehren([&](QDialog& d) {
            auto& lf = dynamic_cast<CDlgNutzbareLF&>(d);
            lf.InitDialog();
            ++nGezeigt;
            EXPECT_EQ(lf.Feld(CDlgNutzbareLF::kIdLaengen + CDlgNutzbareLF::kVorn)->text(),
                      QStringLiteral("250"));
            EXPECT_EQ(lf.Feld(CDlgNutzbareLF::kIdLaengen + CDlgNutzbareLF::kSeiteA)->text(),
                      QStringLiteral("150"));
            CEditLast* feld = lf.Feld(CDlgNutzbareLF::kIdLaengen + CDlgNutzbareLF::kSeiteA);
            feld->setText(QStringLiteral("400"));
            feld->CommitText(false);
            CommandEvent ok{quint32(CDlgBase::kIdOk)};
            QCoreApplication::sendEvent(&d, &ok);
            return d.result();
        });
        DocumentHost* echt = Doc()->GetHost();
        ASSERT_TRUE(echt);
        AufzeichnenderHost host(*echt);
        // A recording host wraps the real one for the command only, capturing what the document
        // tells the views.
        Doc()->SetHost(&host);
        switch (weg) {
        case kRibbon:
            EXPECT_TRUE(Frame()->OnCommand(Befehle::kCmdNutzbareLF));
            break;
        case kVorlage:
            EXPECT_TRUE(Host()->FindView<CQOR1View>()->OnBefehl(Befehle::kCmdNutzbareLFVorlage));
            break;
        case kPlan:
            EXPECT_TRUE(Host()->FindView<CQOR2View>()->OnBefehl(Befehle::kCmdNutzbareLFPlan));
            break;
        }
        // The real host goes back before Stand reads the log, so later work is not recorded.
        Doc()->SetHost(echt);
        // The hook is cleared because its lambda holds this round's locals by reference.
        Frame()->PlanDialogs().SetAusfuehren({});
        EXPECT_EQ(nGezeigt, 1);
        Ergebnis e = Stand(*f, host);
        // No load moved on the vehicle, so no axle load changed; the row against side A stands in the
        // grown margin, and nothing stands past the vehicle's side B.
        EXPECT_DOUBLE_EQ(e.lf.m_dRand[CDlgNutzbareLF::kSeiteA], 0.4);
        for (int k = 0; k < 4; ++k)
            EXPECT_EQ(e.raender[k], e.lf.m_dRand[k]) << k;
        // There are four values per load in the snapshot and two in vorher, so both describe the
        // same loads.
        ASSERT_EQ(e.positionen.size(), 2 * vorher.size());
        for (std::size_t i = 0; i < vorher.size() / 2; ++i) {
            EXPECT_NEAR(e.positionen[4 * i], vorher[2 * i], 1e-9) << i;
            EXPECT_NEAR(e.positionen[4 * i + 1], vorher[2 * i + 1], 1e-9) << i;
            EXPECT_LE(e.positionen[4 * i + 1] + 0.8, double(f->GetLFBreite()) + 1e-9) << i;
        }
        EXPECT_NEAR(e.dAchseVorn, dVorn, 1e-9);
        EXPECT_NEAR(e.dAchseHinten, dHinten, 1e-9);
        // Side A grows by 0.25 m, so the row against side A keeps its place on the vehicle but
        // moves to plan y -0.25. That puts exactly nProReihe loads outside.
        EXPECT_EQ(e.nAusserhalb, nProReihe);
        EXPECT_TRUE(e.bDokumentGeaendert);
        EXPECT_TRUE(e.bFahrzeugGeaendert);
        // Exactly one recorded message carries the count of loads outside, so the user is told
        // once.
        EXPECT_EQ(std::count_if(e.log.begin(), e.log.end(),
                                [&](const std::string& s) {
                                    return s.rfind("message ", 0) == 0 &&
                                           s.find(": " + std::to_string(nProReihe) + ".") !=
                                               std::string::npos;
                                }),
                  1);
        ergebnisse.push_back(e);
    }
    ASSERT_EQ(ergebnisse.size(), 3u);
    for (std::size_t i = 1; i < ergebnisse.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(ergebnisse[i].lf == ergebnisse[0].lf);
        for (int k = 0; k < 4; ++k)
            EXPECT_EQ(ergebnisse[i].raender[k], ergebnisse[0].raender[k]) << k;
        EXPECT_EQ(ergebnisse[i].positionen, ergebnisse[0].positionen);
        // Exact equality, not a tolerance: every way must compute the same axle loads.
        EXPECT_EQ(ergebnisse[i].dAchseVorn, ergebnisse[0].dAchseVorn);
        EXPECT_EQ(ergebnisse[i].dAchseHinten, ergebnisse[0].dAchseHinten);
        EXPECT_EQ(ergebnisse[i].log, ergebnisse[0].log);
    }
}

} // namespace

// After an overhang frees a border the form says so on every way to it: that border's margin field is
// greyed and keeps the stored margin, the note beside the buttons tells why, and OK with nothing typed
// changes nothing.
TEST_F(NutzflaechenWegeTest, ABorderAnOverhangFreesShowsGreyedWithItsNoteOnEveryWay)
{
    CFahrzeug* f = Doc()->GetAktivFahrzeug(true);
    ASSERT_TRUE(f && f->GetQor());
    struct Fall
    {
        const char* was;
        // The overhang order differs from the field order, so "rear" sets overhang index 1 but
        // frees field index 2.
        double ueberstand[4]; // front, rear, side B, side A
        bool frei[4];         // front, side A, rear, side B
    };
    const Fall faelle[] = {
        {"none", {0.0, 0.0, 0.0, 0.0}, {false, false, false, false}},
        {"rear", {0.0, 0.4, 0.0, 0.0}, {false, false, true, false}},
        {"front and side A", {0.2, 0.0, 0.0, 0.3}, {true, true, false, false}},
    };
    for (const Fall& fall : faelle)
        for (int weg = 0; weg < 3; ++weg) {
            SCOPED_TRACE(std::string(fall.was) + " way " + std::to_string(weg));
            ASSERT_TRUE(Host()->SelectTab(weg == 2 ? CTabbedViewView::kPlan : CTabbedViewView::kTemplate));
            Richte(*f);
            // The overhangs are applied after Richte, which clears them.
            f->SetUeberstaende(fall.ueberstand, true);
            // Marks are cleared after the overhang, so the IsModified check at the end sees only
            // what OK did.
            Doc()->LoescheMarken();
            int nGezeigt = 0;
            Frame()->PlanDialogs().SetAusfuehren([&](QDialog& d) {
                auto& lf = dynamic_cast<CDlgNutzbareLF&>(d);
                lf.InitDialog();
                ++nGezeigt;
                const char* randMm[4] = {"250", "150", "50", "150"};
                for (int k = 0; k < 4; ++k) {
                    CEditLast* feld = lf.Feld(CDlgNutzbareLF::kIdLaengen + k);
                    // A freed border's field is disabled but still shows the margin Richte stored.
                    EXPECT_EQ(feld->isEnabled(), !fall.frei[k]) << k;
                    EXPECT_EQ(feld->text(), QString::fromLatin1(randMm[k])) << k;
                }
                QWidget* hinweis = ControlId::Find(&lf, CDlgNutzbareLF::kIdFreiHinweis);
                EXPECT_TRUE(hinweis);
                // The note should show when any border is freed.
                const bool bFrei =
                    std::find(std::begin(fall.frei), std::end(fall.frei), true) != std::end(fall.frei);
                // isHidden is used instead of isVisible because the form is never shown on screen
                // while the hook runs it.
                EXPECT_EQ(hinweis && !hinweis->isHidden(), bFrei);
                CommandEvent ok{quint32(CDlgBase::kIdOk)};
                QCoreApplication::sendEvent(&d, &ok);
                return d.result();
            });
            switch (weg) {
            case 0:
                EXPECT_TRUE(Frame()->OnCommand(Befehle::kCmdNutzbareLF));
                break;
            case 1:
                EXPECT_TRUE(Host()->FindView<CQOR1View>()->OnBefehl(Befehle::kCmdNutzbareLFVorlage));
                break;
            default:
                EXPECT_TRUE(Host()->FindView<CQOR2View>()->OnBefehl(Befehle::kCmdNutzbareLFPlan));
                break;
            }
            Frame()->PlanDialogs().SetAusfuehren({});
            EXPECT_EQ(nGezeigt, 1);
            // OK with nothing typed must leave the document unmodified on every way.
            EXPECT_FALSE(Doc()->IsModified());
        }
}
