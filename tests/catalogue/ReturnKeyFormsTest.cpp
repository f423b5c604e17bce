// Return in the program's forms: wherever the caret stands, Return presses the form's default button,
// and a save form opens on its name, selected.
#include "catalogue/CDlgDataOnNewFzg.h"
#include "catalogue/CDlgFileAction2.h"
#include "catalogue/CDlgNutzbareLF.h"

#include "FormTestSupport.h"
#include "VehicleCatalogueSandbox.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>

#include <functional>
#include <memory>

namespace {

// Checks that Return presses a form's default button whichever field holds the caret, and that the
// save-as form opens with its proposed name selected. The fixture adds a vehicle-catalogue sandbox
// whose folders the save form works in. ZeigeMitCaret shows a form, waits for it to be active and
// focuses a field, because key clicks go to QApplication::focusWidget(). Each case builds a fresh
// form, so no state carries over between cases.
class ReturnKeyForms : public FormTest
{
protected:
    // Shows the form as the planner sees it and gives the field the caret.
    static void ZeigeMitCaret(CDlgBase& dialog, int id)
    {
        dialog.show();
        dialog.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
        QWidget* feld = ControlId::Find(&dialog, id);
        ASSERT_NE(feld, nullptr) << id;
        feld->setFocus();
        ASSERT_EQ(QApplication::focusWidget(), feld) << id;
    }

    VehicleCatalogueSandbox m_box;
};

TEST_F(ReturnKeyForms, ReturnInAnyFieldPressesTheFormsDefaultButton)
{
    struct Fall
    {
        const char* name;
        std::function<std::unique_ptr<CDlgBase>()> mache;
        int feld;
        // The save form reports CDlgBase::kIdOk and the other forms QDialog::Accepted.
        int ergebnis; // the result of the button Return presses
    };
    const auto neuesFahrzeug = [] {
        auto dlg = std::make_unique<CDlgDataOnNewFzg>();
        dlg->m_strName = QStringLiteral("Truck");
        return dlg;
    };
    const auto nutzbareLF = [] { return std::make_unique<CDlgNutzbareLF>(); };
    const auto speichernUnter = [this] {
        auto dlg = std::make_unique<CDlgFileAction2>(CDlgFileAction2::kNewName, false, m_box.Folders());
        dlg->SetName(QStringLiteral("New truck"));
        return dlg;
    };
    std::vector<Fall> faelle{
        {"New vehicle, caret in Name", neuesFahrzeug, CDlgDataOnNewFzg::kIdName, QDialog::Accepted},
        {"New vehicle, caret in Width", neuesFahrzeug, CDlgDataOnNewFzg::kIdBreite, QDialog::Accepted},
        {"Save vehicle as, caret in the name", speichernUnter, CDlgFileAction2::kIdName, CDlgBase::kIdOk},
    };
    // Four columns times three field kinds add 12 cases for the usable-load-area form, whose ids
    // run consecutively from each first id.
    for (int i = 0; i < 4; ++i)
        for (int erstes : {CDlgNutzbareLF::kIdLaengen, CDlgNutzbareLF::kIdRaster, CDlgNutzbareLF::kIdWerte})
            faelle.push_back({"Usable load area", nutzbareLF, erstes + i, QDialog::Accepted});
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(testing::Message() << fall.name << ", field " << fall.feld);
        boxes.Clear();
        const std::unique_ptr<CDlgBase> dlg = fall.mache();
        ZeigeMitCaret(*dlg, fall.feld);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        // The streamed text is built only when the check fails, so front() is reached only if a
        // box was recorded.
        EXPECT_TRUE(boxes.Records().isEmpty()) << boxes.Records().front().ShownText().toStdString();
        EXPECT_FALSE(dlg->isVisible());
        EXPECT_EQ(dlg->result(), fall.ergebnis);
    }
}

TEST_F(ReturnKeyForms, TheSaveFormOpensOnItsNameSelectedAndReturnSavesUnderIt)
{
    CDlgFileAction2 dlg(CDlgFileAction2::kNewName, false, m_box.Folders());
    dlg.SetName(QStringLiteral("Rigid truck 18 t"));
    dlg.show();
    dlg.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dlg));
    auto* name = qobject_cast<QLineEdit*>(ControlId::Find(&dlg, CDlgFileAction2::kIdName));
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(QApplication::focusWidget(), name);
    EXPECT_EQ(name->selectedText(), QStringLiteral("Rigid truck 18 t"));
    // Typing replaces the proposal; Return saves under the name typed.
    QTest::keyClicks(name, QStringLiteral("Mine"));
    QTest::keyClick(name, Qt::Key_Return);
    EXPECT_EQ(dlg.result(), CDlgBase::kIdOk);
    EXPECT_EQ(dlg.Name(), QStringLiteral("Mine"));
    // The new path is the chosen folder plus the typed name with the .qor suffix.
    EXPECT_TRUE(dlg.NewPath().endsWith(QStringLiteral("/Mine.qor"))) << dlg.NewPath().toStdString();
}

} // namespace
