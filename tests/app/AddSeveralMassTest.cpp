// Loads added from the ramp's add-several panel with a mass of their own, in the running program: every
// place that shows a load's mass (the plan's label, the load's menu, the mass field, the hover card, the
// load-plan report, the saved file) shows the mass the plan's total and the axle loads are figured with.
#include "app/CChildFrame.h"
#include "app/CMainFrame.h"
#include "app/RunningProgram.h"
#include "catalogue/CDlgTooltipAddMultiLg.h"
#include "catalogue/CHListbox.h"
#include "catalogue/CHlbAdapter.h"
#include "catalogue/CLaderampe3.h"
#include "model/document/CQOR1Doc.h"
#include "model/files/FahrzeugImpExp.h"
#include "model/plan/CQOR.h"
#include "model/plan/PlanEingabe.h"
#include "model/plan/SchwerpunktVersatz.h"
#include "model/plan/tagLGINFO.h"
#include "model/text/TextFormat.h"
#include "model/vehicle/CFahrzeug.h"
#include "platform/MenuResource.h"
#include "reports/PlanReportAuswahl.h"
#include "reports/PlanReportHtml.h"
#include "tests/app/PlanTabSupport.h"
#include "tests/app/SampleTruckProgramTest.h"
#include "tests/support/ProgramSandbox.h"
#include "tests/views/TextRecordingDevice.h"
#include "ui/CEditLast.h"
#include "views/Befehle.h"
#include "views/CPlanToolTip.h"
#include "views/CQOR2View.h"
#include "views/CTabbedViewView.h"
#include "views/IValueSlider.h"

#include <QAction>
#include <QCoreApplication>
#include <QMenu>
#include <QPainter>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

class AddSeveralMassTest : public SampleTruckProgramTest
{
protected:
    static CQOR1Doc* Doc() { return CMainFrame::GetActiveDoc(); }
    static CFahrzeug* Fahrzeug() { return Doc()->GetFahrzeug(); }
    static CQOR* Plan() { return Fahrzeug()->GetQor(); }

    // The plan tab with the loading ramp shown.
    CQOR2View* PlanMitRampe() { return PlanTabWithRamp(m_program->MainFrame(), QSize(1600, 1000)); }

    // The texts one paint of the plan draws.
    static std::vector<DrawnText> Texte(CQOR2View& plan)
    {
        struct Zugang : CGetAnsView
        {
            static void Male(CGetAnsView& v, QPainter& p) { (v.*&Zugang::OnDraw)(p); }
        };
        TextRecordingDevice geraet(plan.viewport()->size());
        {
            QPainter painter(&geraet);
            painter.translate(-plan.GetScrollPosition());
            Zugang::Male(plan, painter);
        }
        return geraet.Texts();
    }

    // The report's load distribution of the vehicle, which lists its loads.
    static PlanReportAuswahl C1()
    {
        PlanReportAuswahl a;
        a.bC1 = true;
        return a;
    }
};

} // namespace

TEST_F(AddSeveralMassTest, EveryPlaceShowsTheMassTheAxleLoadsAreFiguredWith)
{
    CQOR2View* plan = PlanMitRampe();
    ASSERT_TRUE(plan);
    auto* rampe = plan->findChild<CLaderampe3*>(QStringLiteral("id_100"));
    ASSERT_TRUE(rampe && rampe->isVisible());
    ASSERT_GE(rampe->Liste()->GetItemCount(), 2);

    // Each tile with a mass of its own typed into the panel: heavier than the tile, and lighter.
    const struct
    {
        int nKachel;
        int nKg;
    } faelle[] = {{0, 2000}, {1, 150}};
    for (const auto& fall : faelle) {
        SCOPED_TRACE("tile " + std::to_string(fall.nKachel) + ", " + std::to_string(fall.nKg) + " kg");
        const double dTonnen = fall.nKg / 1000.0;
        rampe->Liste()->SelectItem(fall.nKachel);
        rampe->Liste()->PerformDeferredSelection();
        QCoreApplication::processEvents();
        ASSERT_TRUE(rampe->GetEintrag());
        const int nKachelKg = static_cast<int>(std::lround(rampe->GetEintrag()->item.m_dMasse * 1000.0));
        ASSERT_NE(nKachelKg, fall.nKg) << "the typed mass differs from the tile's";

        const double dPlanVorher = Plan()->GetMasse();
        double dVornVorher = 0.0, dHintenVorher = 0.0;
        Fahrzeug()->CalcAchslastenBeladen(&dVornVorher, &dHintenVorher);

        rampe->OnBefehl(Befehle::kCmdMehrereHinzufuegen);
        QCoreApplication::processEvents();
        CDlgTooltipAddMultiLg* popup = rampe->Popup();
        ASSERT_TRUE(popup->isVisible());
        popup->AnzahlFeld()->setText(QStringLiteral("1"));
        popup->MasseFeld()->setText(QString::number(fall.nKg));
        popup->Hinzufuegen();
        popup->HidePopup();
        SettlePlan(plan);

        // The load added is the one selected.
        ASSERT_EQ(Plan()->CountSelectedLgInfo(true), 1);
        tagLGINFO* p = Plan()->GetFirstSelectedLgInfo();
        ASSERT_TRUE(p);
        EXPECT_DOUBLE_EQ(p->m_dSPMasse, dTonnen) << "the mass figured with";
        EXPECT_DOUBLE_EQ(p->m_dMasse, dTonnen) << "the mass shown";

        // The plan's total (status bar, 3D) and the axle loads by the lever rule about the front axle.
        EXPECT_NEAR(Plan()->GetMasse() - dPlanVorher, dTonnen, 1e-9);
        double dVorn = 0.0, dHinten = 0.0;
        Fahrzeug()->CalcAchslastenBeladen(&dVorn, &dHinten);
        double dx = 0.0, dy = 0.0;
        GetSchwerpunktVersatz(*p, p->m_nDrehung, &dx, &dy);
        const double dHebel = p->m_dPosX + dx + Fahrzeug()->GetRandabstand(0) - Fahrzeug()->m_dVorderachsPos;
        EXPECT_NEAR(dHinten - dHintenVorher, dTonnen * dHebel / Fahrzeug()->m_dRadstand, 1e-6);
        EXPECT_NEAR(dVorn - dVornVorher, dTonnen * (1.0 - dHebel / Fahrzeug()->m_dRadstand), 1e-6);

        // The plan's label of the load.
        const QRect rc = plan->GetGuiLg().at(p).rc;
        const QString kg = QString::number(fall.nKg) + QStringLiteral(" kg");
        bool bBeschriftet = false;
        for (const DrawnText& t : Texte(*plan)) {
            if (!QRectF(rc.adjusted(-2, -2, 2, 2)).contains(t.rect))
                continue;
            EXPECT_NE(t.text, QString::number(nKachelKg) + QStringLiteral(" kg"))
                << "the tile's mass on the plan";
            bBeschriftet = bBeschriftet || t.text == kg;
        }
        EXPECT_TRUE(bBeschriftet) << "no label " << kg.toStdString() << " on the load";

        // Its menu.
        {
            std::unique_ptr<QMenu> menu(plan->KontextMenu(rc.center()));
            ASSERT_TRUE(menu);
            QAction* masse = MenuResource::FindAction(menu.get(), Befehle::kCmdMasse);
            ASSERT_TRUE(masse);
            EXPECT_EQ(masse->text().toStdString(), FormatResChecked(32, {double(fall.nKg)}));
        }

        // Its mass field.
        plan->EditMasse();
        ASSERT_TRUE(plan->GetRegler());
        EXPECT_DOUBLE_EQ(plan->GetRegler()->GetValue(), PlanMasseFuerRegler(dTonnen));
        plan->SchliesseRegler();
        QCoreApplication::processEvents();

        // Its hover card: as of a load whose one mass is the one figured with.
        tagLGINFO gleich = *p;
        gleich.m_dMasse = gleich.m_dSPMasse;
        EXPECT_EQ(CPlanToolTip::Html(plan->GetHtmlVorlageLg(), *p, Fahrzeug()),
                  CPlanToolTip::Html(plan->GetHtmlVorlageLg(), gleich, Fahrzeug()));

        // The load-plan report's row of the load.
        const std::string html = PlanReportHtml::BuildPlanReportHtml(Fahrzeug(), nullptr, C1());
        const std::string zeile = "<TD>" + p->GetDisplayName() + "</TD>";
        const std::size_t n = html.find(zeile);
        ASSERT_NE(n, std::string::npos) << zeile;
        const std::string rest = html.substr(n, html.find("</TR>", n) - n);
        EXPECT_NE(rest.find("<TD>" + std::to_string(fall.nKg) + "</TD>"), std::string::npos) << rest;
    }

    // The saved file holds each load with the mass it showed.
    std::vector<double> gezeigt;
    for (const tagLGINFO* p : Plan()->GetLgInfos())
        gezeigt.push_back(p->m_dMasse);
    ASSERT_EQ(Doc()->SaveFahrzeugDateien(false), CQOR1Doc::kGespeichert);
    std::unique_ptr<CFahrzeug> gelesen =
        LoadFahrzeugFromFile(Doc()->GetPathName(), 0, nullptr, nullptr, false, nullptr);
    ASSERT_TRUE(gelesen && gelesen->GetQor());
    std::vector<double> gespeichert;
    for (const tagLGINFO* p : gelesen->GetQor()->GetLgInfos())
        gespeichert.push_back(p->m_dMasse);
    EXPECT_EQ(gespeichert, gezeigt);
}
