// The views' dialog seam with the real forms: each call fills its form from the view's values and reads
// the form back on OK, leaves them alone on Cancel; the loading-plan view's commands run through it.
#include "catalogue/CDlgAddZLs.h"
#include "catalogue/CDlgBemerkungenFhzg.h"
#include "catalogue/CDlgEditGewicht.h"
#include "catalogue/CDlgLgRename.h"
#include "catalogue/CDlgLgUeberstand.h"
#include "catalogue/CDlgNutzbareLF.h"
#include "catalogue/CDlgZL.h"
#include "catalogue/CPlanEditDialogs.h"
#include "ui/DialogPlacement.h"
#include "ui/ProgramRun.h"

#include "FormTestSupport.h"

#include "model/plan/CQOR.h"
#include "model/plan/tagLGINFO.h"
#include "views/Befehle.h"
#include "views/CGetAnsView.h"
#include "views/CQOR2View.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QPlainTextEdit>

#include <functional>

namespace {

// Tests the plan-edit dialog seam with the real forms. The fixture installs a CPlanEditDialogs as
// the IPlanDialogs service of a ProgramRun and replaces its dialog runner with a script. The
// script initialises the form, counts the opening in `geoeffnet`, lets the test's `fuellen`
// callback check and fill it, then cancels or presses OK. Each test assigns `fuellen` (and
// `abbrechen`) before the seam call that opens the form, because the runner reads them at that
// moment. The view's commands reach the same runner once the view is given `run`.
class PlanEditDialogsTest : public FormTest
{
protected:
    PlanEditDialogsTest()
    {
        run.Install<IPlanDialogs>(&dialogs);
        // A form is filled by the test's script, then OK (or Cancel) is pressed.
        dialogs.SetAusfuehren([this](QDialog& d) {
            // CDlgBase forms are initialised before the script runs, so the script sees the values
            // the seam put into the fields. Other QDialogs are passed on as they are.
            if (auto* base = dynamic_cast<CDlgBase*>(&d))
                base->InitDialog();
            ++geoeffnet;
            if (fuellen)
                fuellen(d);
            // Cancel goes through reject(). CDlgBase forms get the OK command through Befehl. Any
            // other dialog has the button with control id 1 clicked, if it has one.
            if (abbrechen) {
                d.reject();
            } else if (dynamic_cast<CDlgBase*>(&d)) {
                Befehl(&d, CDlgBase::kIdOk);
            } else if (auto* ok = qobject_cast<QAbstractButton*>(ControlId::Find(&d, 1))) {
                ok->click();
            }
            // The dialog's own result stands in for what exec would have returned, so the seam's
            // OK/Cancel handling runs unchanged.
            return d.result();
        });
    }
    CPlanEditDialogs dialogs;
    ProgramRun run;
    std::function<void(QDialog&)> fuellen;
    bool abbrechen = false;
    int geoeffnet = 0;
};

TEST_F(PlanEditDialogsTest, EachFormReadsBackOnOkAndLeavesValuesOnCancel)
{
    CGetAnsView view;
    IPlanDialogs& seam = IPlanDialogs::Of(&run);
    ASSERT_EQ(&seam, &dialogs);
    for (bool cancel : {false, true}) {
        SCOPED_TRACE(cancel ? "cancel" : "ok");
        abbrechen = cancel;

        IPlanDialogs::ZLValues zl;
        fuellen = [](QDialog& d) {
            auto& dlg = dynamic_cast<CDlgZL&>(d);
            EXPECT_EQ(dlg.GewaehlteArt(), 5);
            // The form shows values 1000 times the stored ones: 800 typed becomes a mass of 0.8,
            // and -1200 becomes a distance of -1.2.
            Tippe(&dlg, CDlgZL::kIdMasse, QStringLiteral("800"));
            Tippe(&dlg, CDlgZL::kIdAbstand, QStringLiteral("-1200"));
        };
        EXPECT_EQ(seam.EditZL(&view, zl), !cancel);
        EXPECT_EQ(zl.nArt, 5);
        EXPECT_EQ(zl.dMasse, cancel ? 0.0 : 0.8);
        // The distance is what places a kind-5 item on the vehicle; the height stays empty.
        EXPECT_EQ(zl.dLaengen[2], cancel ? 0.0 : -1.2);
        EXPECT_EQ(zl.dHoehe, 0.0);
        EXPECT_EQ(zl.strName, cancel ? std::string() : LoadResString(622));

        double t = 2.0;
        fuellen = [](QDialog& d) {
            auto& dlg = dynamic_cast<CDlgEditGewicht&>(d);
            // A stored value of 2.0 shows as 2000, and 3500 typed reads back as 3.5.
            EXPECT_EQ(dlg.Feld()->text(), QStringLiteral("2000"));
            Tippe(&dlg, CDlgEditGewicht::kIdMasse, QStringLiteral("3500"));
        };
        EXPECT_EQ(seam.EditGewicht(&view, t), !cancel);
        EXPECT_EQ(t, cancel ? 2.0 : 3.5);

        std::string name = "Kiste";
        fuellen = [](QDialog& d) {
            auto& dlg = dynamic_cast<CDlgLgRename&>(d);
            EXPECT_EQ(dlg.Feld()->text(), QStringLiteral("Kiste"));
            // The trailing space is dropped on read-back, so the name becomes "Palette".
            dlg.Feld()->setText(QStringLiteral("Palette "));
        };
        EXPECT_EQ(seam.EditName(&view, name), !cancel);
        EXPECT_EQ(name, cancel ? "Kiste" : "Palette");

        double ueber[4] = {0.1, 0.2, 0.3, 0.4};
        int flag = 0;
        fuellen = [](QDialog& d) {
            auto& dlg = dynamic_cast<CDlgLgUeberstand&>(d);
            // Side A's field shows 400, which only the last entry 0.4 of `ueber` yields. The first
            // field typed as 2000 reads back as ueber[0] = 2.0, and OK sets the flag from 0 to 1.
            EXPECT_EQ(dlg.Feld(Rand::kSeiteA)->GetFloat(), 400.0f);
            Tippe(&dlg, CDlgLgUeberstand::kIdErstes, QStringLiteral("2000"));
        };
        EXPECT_EQ(seam.EditUeberstand(&view, ueber, flag), !cancel);
        EXPECT_EQ(ueber[0], cancel ? 0.1 : 2.0);
        EXPECT_EQ(flag, cancel ? 0 : 1);

        IPlanDialogs::NutzbareLFValues lf;
        lf.dLaengen[0] = 0.25;
        lf.nWerte[2] = 3;
        fuellen = [](QDialog& d) {
            auto& dlg = dynamic_cast<CDlgNutzbareLF&>(d);
            // With the last argument true the lengths field is disabled, so dLaengen[0] keeps 0.25
            // on OK too.
            EXPECT_FALSE(dlg.Feld(CDlgNutzbareLF::kIdLaengen)->isEnabled());
            EXPECT_EQ(dlg.Feld(CDlgNutzbareLF::kIdRaster + 2)->GetInt(), 3);
            // The third value field typed as 600 becomes fWerte[2] = 0.6, while the raster field
            // keeps nWerte[2] at 3.
            Tippe(&dlg, CDlgNutzbareLF::kIdWerte + 2, QStringLiteral("600"));
        };
        EXPECT_EQ(seam.EditNutzbareLF(&view, lf, true), !cancel);
        EXPECT_EQ(lf.dLaengen[0], 0.25);
        // The rear's values are the rear's; side B keeps its own.
        EXPECT_EQ(lf.nWerte[2], 3);
        EXPECT_EQ(lf.nWerte[3], 0);
        EXPECT_FLOAT_EQ(lf.fWerte[2], cancel ? 0.0f : 0.6f);
        EXPECT_FLOAT_EQ(lf.fWerte[3], 0.0f);

        IPlanDialogs::AddZLValues add;
        add.nFlag1 = 1;
        add.nFlag2 = 0;
        // Clicking control 1036 turns nFlag2 from 0 to 1, which takes effect only on OK; nFlag1
        // stays 1 either way.
        fuellen = [](QDialog& d) { dynamic_cast<CDlgAddZLs&>(d).Klick(1036); };
        EXPECT_EQ(seam.EditAddZL(&view, add), !cancel);
        EXPECT_EQ(add.nFlag1, 1);
        EXPECT_EQ(add.nFlag2, cancel ? 0 : 1);

        std::string text = "alt";
        bool changed = false;
        // The form opens beside the link it was opened from.
        const QRect link(300, 200, 60, 14);
        fuellen = [&link](QDialog& d) {
            auto& dlg = dynamic_cast<CDlgBemerkungenFhzg&>(d);
            EXPECT_EQ(dlg.windowTitle(), QStringLiteral("Remarks on LKW"));
            // The expected place comes from the same helper the seam uses, fed with the form's
            // size, the link and the screen under the link's centre.
            EXPECT_EQ(dlg.pos(),
                      PlaceBesideAnchorDownwards(dlg.size(), link, AvailableScreenAt(link.center())));
            EXPECT_NE(dlg.pos(), QPoint(0, 0));
            dlg.Feld()->setPlainText(QStringLiteral("neu"));
        };
        EXPECT_EQ(seam.EditBemerkungen(&view, "Remarks on LKW", text, changed, link), !cancel);
        EXPECT_EQ(text, cancel ? "alt" : "neu");
        // `changed` is set only when the form was confirmed.
        EXPECT_EQ(changed, !cancel);
    }
    EXPECT_EQ(geoeffnet, 14);
}

// The remarks form beside its link, opening downwards from the link's top: never at the top of the screen
// away from a link lower down, moved up only where the screen ends below it.
TEST_F(PlanEditDialogsTest, TheRemarksFormOpensBesideItsLinkDownwardsFromIt)
{
    const QRect screen(0, 20, 1000, 700);
    const QSize size(300, 200);
    const struct
    {
        const char* what;
        QRect anchor;
        QSize size;
        QPoint expected;
    } faelle[] = {
        {"right of it, tops aligned", QRect(100, 400, 50, 30), size, QPoint(150, 400)},
        {"near the top", QRect(100, 60, 50, 14), size, QPoint(150, 60)},
        {"left of it at the right edge", QRect(800, 300, 50, 14), size, QPoint(500, 300)},
        {"near the bottom: up to the screen's bottom", QRect(100, 650, 50, 14), size, QPoint(150, 520)},
        {"partly above the screen", QRect(100, 10, 50, 14), size, QPoint(150, 20)},
        {"taller than the screen", QRect(100, 300, 50, 14), QSize(300, 900), QPoint(150, 20)},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.what);
        // Screen x from 0 to 1000 and y from 20 to 720. A link at x 800 wide 50 leaves 150 to the
        // right, less than 300, so the form goes left: 800 - 300 = 500. A link at y 650 would end
        // at 850, so the form moves up to 720 - 200 = 520. y 10 is clamped to the top, 20, and a
        // form 900 high also starts at 20.
        EXPECT_EQ(PlaceBesideAnchorDownwards(fall.size, fall.anchor, screen), fall.expected);
    }

    // Through the seam, with the link where the template view shows it: a form taller than the room
    // above the link opens at the link, not at the top of the screen.
    CGetAnsView view;
    // The link sits 200 right of and 120 below the top-left of the screen at the origin.
    const QRect bildschirm = AvailableScreenAt(QPoint(0, 0));
    const QRect link(bildschirm.left() + 200, bildschirm.top() + 120, 60, 14);
    QPoint lage;
    QSize groesse;
    fuellen = [&](QDialog& d) {
        lage = d.pos();
        groesse = d.size();
    };
    std::string text = "alt";
    bool changed = false;
    EXPECT_TRUE(IPlanDialogs::Of(&run).EditBemerkungen(&view, "Remarks on LKW", text, changed, link));
    // Guards the premise: if the form did not fit below the link, it would be moved up and the
    // next check would not apply.
    ASSERT_LT(link.top() + groesse.height(), bildschirm.bottom()) << "the screen has room below the link";
    // QRect::right() is left + width - 1, hence the + 1 for the first pixel beside the link.
    EXPECT_EQ(lage, QPoint(link.right() + 1, link.top()));
}

TEST_F(PlanEditDialogsTest, AllZeroOverhangAskedForStaysRefused)
{
    CGetAnsView view;
    double ueber[4] = {0.0, 0.0, 0.0, 0.0};
    int flag = 1;
    fuellen = nullptr;
    // With all four overhangs zero and the flag set, the call returns false and one box with
    // caption resource 88 is recorded. The flag keeps its value.
    EXPECT_FALSE(IPlanDialogs::Of(&run).EditUeberstand(&view, ueber, flag));
    ASSERT_EQ(boxes.Records().size(), 1);
    EXPECT_EQ(boxes.Records().back().caption, ResText(88));
    EXPECT_EQ(flag, 1);
}

TEST_F(PlanEditDialogsTest, PlanViewRenamesAndWeighsThroughTheForms)
{
    auto f = Beispiel(QStringLiteral("LKW"));
    ASSERT_TRUE(f && f->GetQor());
    CQOR1Doc doc;
    // release() hands the vehicle to the document, and `plan` below refers into it.
    doc.SetFahrzeug(f.release());
    doc.OnDocumentOpened();
    CQOR2View view(&doc);
    // Without the run the view would not reach the scripted seam.
    view.SetProgramRun(&run);
    view.resize(1400, 700);
    CQOR& plan = *doc.GetFahrzeug()->GetQor();
    std::vector<tagLGINFO*> lasten;
    for (double x : {1.0, 3.0}) {
        auto* p = new tagLGINFO;
        p->m_strName = "Box";
        p->m_dLaenge = 1.0;
        p->m_dBreite = 0.8;
        p->m_dHoehe = 1.0;
        p->m_dMasse = p->m_dSPMasse = 0.5;
        p->m_dPosX = x;
        p->m_dPosY = 0.5;
        // The raw pointers kept in `lasten` stay valid while `plan` owns the loads.
        plan.AddLgInfo(std::unique_ptr<tagLGINFO>(p), false);
        p->m_bSelected = 1;
        lasten.push_back(p);
    }
    // Several loads chosen: the mass form sets each of them.
    fuellen = [](QDialog& d) { Tippe(&d, CDlgEditGewicht::kIdMasse, QStringLiteral("1750")); };
    // One form opens for both selected loads, and 1750 typed becomes 1.75 on each.
    EXPECT_TRUE(view.OnBefehl(Befehle::kCmdMasse));
    EXPECT_EQ(geoeffnet, 1);
    for (tagLGINFO* p : lasten)
        EXPECT_DOUBLE_EQ(p->m_dMasse, 1.75);

    fuellen = [](QDialog& d) { dynamic_cast<CDlgLgRename&>(d).Feld()->setText(QStringLiteral("Kiste")); };
    EXPECT_TRUE(view.OnBefehl(Befehle::kCmdUmbenennen));
    EXPECT_EQ(geoeffnet, 2);
    for (tagLGINFO* p : lasten)
        EXPECT_EQ(p->m_strName, "Kiste");
}

} // namespace
