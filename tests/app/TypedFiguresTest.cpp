// What the planner types into a form of the running program is what the program uses: a fitted item's
// distance stands in the model, the axle loads, the file and the report; the usable-area figures typed at
// New vehicle are the new vehicle's; the payload-at-position dialog stays above its main window and takes
// the place picked with the mouse.
#include "SampleTruckProgramTest.h"

#include "app/CChildFrame.h"
#include "app/CMainFrame.h"
#include "catalogue/CDlgDataOnNewFzg.h"
#include "catalogue/CDlgNutzbareLF.h"
#include "catalogue/CDlgZL.h"
#include "catalogue/CLastDlg.h"
#include "catalogue/CPlanEditDialogs.h"
#include "model/document/CQOR1Doc.h"
#include "model/document/FormularBearbeitung.h"
#include "model/files/FahrzeugImpExp.h"
#include "model/plan/UnnutzbareZonen.h"
#include "model/text/TextProvider.h"
#include "model/vehicle/CFahrzeug.h"
#include "model/vehicle/FahrzeugArt.h"
#include "model/vehicle/SYs2X.h"
#include "model/vehicle/tagZLINFO.h"
#include "reports/PlanReportHtml.h"
#include "tests/support/ProcessUntil.h"
#include "ui/CDlgBase.h"
#include "ui/CEditLast.h"
#include "ui/CommandEvent.h"
#include "ui/ControlId.h"
#include "ui/ScriptedMessageBoxService.h"
#include "views/Befehle.h"
#include "views/CQOR1View.h"
#include "views/CTabbedViewView.h"
#include "views/ILastDlg.h"
#include "views/IPlanDialogs.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QLineEdit>
#include <QTest>
#include <QWindow>

#include <cmath>
#include <filesystem>
#include <memory>
#include <string>

namespace {

class TypedFiguresTest : public SampleTruckProgramTest
{
protected:
    CMainFrame* Frame() const { return m_program->MainFrame(); }
    CQOR1Doc* Doc() const { return CMainFrame::GetActiveDoc(); }
    CTabbedViewView* Host() const { return Frame()->ActiveChild()->GetTabbedView(); }

    static std::unique_ptr<CFahrzeug> ReadBack(const std::string& path)
    {
        return LoadFahrzeugFromFile(std::filesystem::path(path), 0, nullptr, nullptr, false, nullptr);
    }

    // Types into a number field of a form and leaves it, as the planner does.
    static void Tippe(CEditLast* feld, const QString& text)
    {
        ASSERT_NE(feld, nullptr);
        feld->setText(text);
        feld->CommitText(false);
    }

    static int Bestaetige(QDialog& d)
    {
        CommandEvent ok{quint32(CDlgBase::kIdOk)};
        QCoreApplication::sendEvent(&d, &ok);
        return d.result();
    }

    // The equipment form run by the ribbon's Add equipment: the kind chosen, the mass and the distance
    // typed, then OK.
    void FuegeZLHinzu(int nArt, const QString& masse, const QString& abstand)
    {
        Frame()->PlanDialogs().SetAusfuehren([=](QDialog& d) {
            auto& zl = dynamic_cast<CDlgZL&>(d);
            zl.InitDialog();
            zl.WaehleArt(nArt);
            Tippe(zl.Feld(CDlgZL::kIdMasse), masse);
            Tippe(zl.Feld(CDlgZL::kIdAbstand), abstand);
            return Bestaetige(d);
        });
        EXPECT_TRUE(Frame()->OnCommand(Befehle::kCmdZLHinzufuegen));
        Frame()->PlanDialogs().SetAusfuehren({});
    }

    // The vehicle-data row the load-plan report prints for the item.
    static std::string BerichtsZeile(const std::string& name, const std::string& masse,
                                     const std::string& abstand)
    {
        return "<TR><TD>" + name + "</TD><TD>" + masse + "</TD><TD>" + abstand + "</TD><TD>" +
               LoadResString(224) + "</TD></TR>";
    }

    static std::string Bericht(CFahrzeug* f)
    {
        PlanReportAuswahl alle;
        alle.bA1 = alle.bB1 = alle.bC1 = true;
        return PlanReportHtml::BuildPlanReportHtml(f, nullptr, alle);
    }
};

// Hand figures of the sample "Rigid truck 18 t": empty 4,300 kg front and 3,200 kg rear; wheelbase
// 4,800 mm; the load area's end 8,000 mm behind the front axle. An item of 500 kg at `d` mm from the end
// (toward the rear) adds 500 x (8,000 + d) / 4,800 kg to the rear axle and the rest to the front.
TEST_F(TypedFiguresTest, AFittedItemStandsAtTheDistanceTypedAndTheAxleLoadsFollowIt)
{
    CFahrzeug* f = Doc()->GetAktivFahrzeug(true);
    ASSERT_NE(f, nullptr);
    ASSERT_TRUE(Host()->SelectTab(CTabbedViewView::kTemplate));
    double dVorn = 0.0, dHinten = 0.0;
    f->CalcAchslastenBeladen(&dVorn, &dHinten);
    ASSERT_NEAR(dVorn * 1000.0, 4300.0, 0.5);
    ASSERT_NEAR(dHinten * 1000.0, 3200.0, 0.5);
    const double L = f->GetLFLaenge();
    struct Fall
    {
        int nArt; // 1 tail lift, 5 forklift carrier
        double dAbstandMm;
    };
    for (const Fall& fall :
         {Fall{1, -3000.0}, Fall{1, 1000.0}, Fall{5, -3000.0}, Fall{5, 1000.0}, Fall{1, 0.0}}) {
        SCOPED_TRACE(std::to_string(fall.nArt) + " at " + std::to_string(fall.dAbstandMm));
        ASSERT_TRUE(f->m_ZLInfos.empty());
        FuegeZLHinzu(fall.nArt, QStringLiteral("500"), QString::number(fall.dAbstandMm, 'f', 0));
        ASSERT_EQ(f->m_ZLInfos.size(), 1u);
        tagZLINFO& zl = *f->m_ZLInfos.front();
        EXPECT_NEAR(f->GetZLPosition(zl), L + fall.dAbstandMm / 1000.0, 1e-9);
        EXPECT_NEAR(zl.GetBezugsAbstand() * 1000.0, fall.dAbstandMm, 1e-6);
        const double dHintenPlus = 500.0 * (8000.0 + fall.dAbstandMm) / 4800.0;
        f->CalcAchslastenBeladen(&dVorn, &dHinten);
        EXPECT_NEAR(dVorn * 1000.0, 4300.0 + 500.0 - dHintenPlus, 0.5);
        EXPECT_NEAR(dHinten * 1000.0, 3200.0 + dHintenPlus, 0.5);
        EXPECT_TRUE(Doc()->IsModified());
        // The vehicle data of the report print the distance used.
        const std::string abstand = std::to_string(int(fall.dAbstandMm));
        EXPECT_NE(Bericht(f).find(BerichtsZeile(zl.m_strName, "500", abstand)), std::string::npos) << abstand;
        // Deleted as the item's Delete does: the drawing lets go of it first.
        Host()->FindView<CQOR1View>()->ResetDIBFahrzeug();
        ASSERT_TRUE(LoescheZL(*Doc(), *f, &zl));
    }

    // Saved with the window closed and opened again, the tail lift typed at -3000 stands where it stood.
    const std::string pfad = Doc()->GetPathName();
    FuegeZLHinzu(1, QStringLiteral("500"), QStringLiteral("-3000"));
    ASSERT_TRUE(Frame()->CloseActiveChild());
    const std::unique_ptr<CFahrzeug> gelesen = ReadBack(pfad);
    ASSERT_NE(gelesen, nullptr);
    ASSERT_EQ(gelesen->m_ZLInfos.size(), 1u);
    EXPECT_NEAR(gelesen->m_ZLInfos.front()->GetBezugsAbstand(), -3.0, 1e-9);
    ASSERT_TRUE(Frame()->OpenFile(QString::fromStdString(pfad), -1, false));
    f = Doc()->GetAktivFahrzeug(true);
    ASSERT_EQ(f->m_ZLInfos.size(), 1u);
    EXPECT_NEAR(f->GetZLPosition(*f->m_ZLInfos.front()), L - 3.0, 1e-9);
    f->CalcAchslastenBeladen(&dVorn, &dHinten);
    EXPECT_NEAR(dHinten * 1000.0, 3200.0 + 500.0 * 5000.0 / 4800.0, 0.5);
    EXPECT_NE(Bericht(f).find(BerichtsZeile(f->m_ZLInfos.front()->m_strName, "500", "-3000")),
              std::string::npos);
}

// New vehicle, then the usable-area form that follows it: the unusable length and the grid count typed
// there are the new vehicle's as much as its margins are; its file keeps them, its plan has the zone,
// and the ribbon's form shows them again.
TEST_F(TypedFiguresTest, EveryFigureOfTheUsableAreaFormAtNewVehicleIsTheNewVehicles)
{
    // A form that refuses its figures says so in a box: recorded here, where it would wait for an answer.
    ScriptedMessageBoxService boxes;
    const QString ordner = m_sandbox.Path(QStringLiteral("neu")) + QLatin1Char('/');
    QDir().mkpath(ordner);
    Frame()->Services().askSaveName = [&](QWidget*, bool, const QString&, QString& folder, QString& name) {
        folder = ordner;
        name = QStringLiteral("Typed");
        return true;
    };
    Frame()->PlanDialogs().SetAusfuehren([&](QDialog& d) {
        if (auto* base = dynamic_cast<CDlgBase*>(&d))
            base->InitDialog();
        if (auto* daten = dynamic_cast<CDlgDataOnNewFzg*>(&d)) {
            daten->WaehleEintrag(0); // a rigid truck
            // The form takes no vehicle without a name.
            auto* name = qobject_cast<QLineEdit*>(ControlId::Find(daten, CDlgDataOnNewFzg::kIdName));
            EXPECT_NE(name, nullptr);
            if (name)
                name->setText(QStringLiteral("Typed"));
        } else if (auto* lf = dynamic_cast<CDlgNutzbareLF*>(&d)) {
            Tippe(lf->Feld(CDlgNutzbareLF::kIdWerte + CDlgNutzbareLF::kSeiteB), QStringLiteral("500"));
            Tippe(lf->Feld(CDlgNutzbareLF::kIdRaster + CDlgNutzbareLF::kSeiteA), QStringLiteral("3"));
            Tippe(lf->Feld(CDlgNutzbareLF::kIdLaengen + CDlgNutzbareLF::kHinten), QStringLiteral("120"));
        }
        return Bestaetige(d);
    });
    ASSERT_TRUE(Frame()->OnCommand(Befehle::kCmdNeuesFahrzeug));
    Frame()->PlanDialogs().SetAusfuehren({});
    for (const ScriptedMessageBoxService::Record& r : boxes.Records())
        ADD_FAILURE() << "box: " << r.ShownText().toStdString();
    ASSERT_NE(Doc(), nullptr);
    const auto pruefe = [](const CFahrzeug& f) {
        EXPECT_EQ(f.GetArt(), FahrzeugArt::kZugmaschine);
        EXPECT_FLOAT_EQ(f.m_NutzLF.m_fWert[CDlgNutzbareLF::kSeiteB], 0.5f);
        EXPECT_EQ(f.m_NutzLF.m_nRaster[CDlgNutzbareLF::kSeiteA], 3);
        EXPECT_DOUBLE_EQ(f.m_NutzLF.m_dRand[CDlgNutzbareLF::kHinten], 0.12);
        const std::vector<SUnnutzbareZone> zonen = GetUnnutzbareZonen(f);
        ASSERT_EQ(zonen.size(), 1u);
        EXPECT_EQ(zonen.front().nSeite, CDlgNutzbareLF::kSeiteB);
        EXPECT_NEAR(zonen.front().dBisY - zonen.front().dVonY, 0.5, 1e-6);
    };
    {
        SCOPED_TRACE("new");
        pruefe(*Doc()->GetFirstFahrzeug());
    }
    ASSERT_TRUE(Frame()->CloseActiveChild());
    const QString pfad = ordner + QStringLiteral("Typed.qor");
    {
        SCOPED_TRACE("read back");
        const std::unique_ptr<CFahrzeug> gelesen = ReadBack(pfad.toStdString());
        ASSERT_NE(gelesen, nullptr);
        pruefe(*gelesen);
    }
    // The ribbon's form opens with the figures typed at New vehicle.
    ASSERT_TRUE(Frame()->OpenFile(pfad, -1, false));
    int nGezeigt = 0;
    Frame()->PlanDialogs().SetAusfuehren([&](QDialog& d) {
        auto& lf = dynamic_cast<CDlgNutzbareLF&>(d);
        lf.InitDialog();
        ++nGezeigt;
        EXPECT_EQ(lf.Feld(CDlgNutzbareLF::kIdWerte + CDlgNutzbareLF::kSeiteB)->text(), QStringLiteral("500"));
        EXPECT_EQ(lf.Feld(CDlgNutzbareLF::kIdRaster + CDlgNutzbareLF::kSeiteA)->text(), QStringLiteral("3"));
        EXPECT_EQ(lf.Feld(CDlgNutzbareLF::kIdLaengen + CDlgNutzbareLF::kHinten)->text(),
                  QStringLiteral("120"));
        return int(QDialog::Rejected);
    });
    EXPECT_TRUE(Frame()->OnCommand(Befehle::kCmdNutzbareLF));
    Frame()->PlanDialogs().SetAusfuehren({});
    EXPECT_EQ(nGezeigt, 1);
}

// The payload-at-position dialog is a tool window of the main window (the window system keeps it above
// it, so a click into the main window leaves it in sight); ticked "Pick with the mouse", a click on the
// chart gives it the position clicked and the payload there, and the pick ends.
TEST_F(TypedFiguresTest, ThePayloadDialogStaysAboveItsMainWindowAndShowsThePlacePicked)
{
    ASSERT_TRUE(Host()->SelectTab(CTabbedViewView::kTemplate));
    auto* vorlage = Host()->FindView<CQOR1View>();
    ASSERT_NE(vorlage, nullptr);
    ASSERT_TRUE(Frame()->OnCommand(Befehle::kCmdLastDlg));
    auto* dlg = dynamic_cast<CLastDlg*>(IPlanDialogs::Of(&Frame()->GetProgramRun()).GetLastDlg());
    ASSERT_NE(dlg, nullptr);
    ASSERT_TRUE(ProcessUntil([&] { return dlg->isVisible(); }));
    EXPECT_TRUE(dlg->isWindow());
    EXPECT_EQ(dlg->parentWidget(), Frame());
    EXPECT_EQ(dlg->windowType(), Qt::Tool);
    ASSERT_NE(dlg->windowHandle(), nullptr);
    EXPECT_EQ(dlg->windowHandle()->transientParent(), Frame()->windowHandle());

    auto* pick = qobject_cast<QCheckBox*>(ControlId::Find(dlg, CLastDlg::kIdPickMode));
    ASSERT_NE(pick, nullptr);
    QTest::mouseClick(pick, Qt::LeftButton);
    ASSERT_TRUE(dlg->IsPickMode());
    const CFahrzeug* f = Doc()->GetAktivFahrzeug(true);
    (void)vorlage->grab();
    const QRect lf = vorlage->GetLadeflaecheRect();
    ASSERT_GT(lf.width(), 0);
    const double L = f->GetLFLaenge();
    const QPoint pt(lf.left() + int(std::lround(2.5 / L * lf.width())), lf.bottom() - 10);
    QTest::mouseMove(vorlage->viewport(), pt);
    QTest::mouseClick(vorlage->viewport(), Qt::LeftButton, Qt::NoModifier, pt);
    EXPECT_FALSE(dlg->IsPickMode());
    EXPECT_FALSE(pick->isChecked());
    const double dPosition = dlg->GetPosition();
    EXPECT_NEAR(dPosition, 2500.0, 1000.0 * L / lf.width() + 10.0);
    EXPECT_EQ(dlg->Feld(CLastDlg::kIdPosition)->text(), QString::number(dPosition, 'f', 0));
    SYs2X punkt;
    punkt.m_dX = dPosition / 1000.0;
    ASSERT_EQ(f->CalcKurvenpunkt(&punkt), 1);
    EXPECT_EQ(dlg->Feld(CLastDlg::kIdNutzlast)->text(),
              QString::number(CLastDlg::Kuerze(punkt.m_dMaxLast) * 1000.0, 'f', 0));
    EXPECT_NEAR(vorlage->GetPickX(), lf.left() + dPosition / 1000.0 / L * lf.width(), 2.0);
    // Moved on without picking, the line stays on the dialog's position.
    const int nLinie = vorlage->GetPickX();
    QTest::mouseMove(vorlage->viewport(), pt + QPoint(60, 0));
    EXPECT_EQ(vorlage->GetPickX(), nLinie);
    ASSERT_TRUE(Frame()->OnCommand(Befehle::kCmdLastDlg));
}

} // namespace
