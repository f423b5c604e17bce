// The file-choice, new-combination and folder dialogs over copies of the sample vehicles.
#include "catalogue/CDlgFileAction2.h"
#include "catalogue/CDlgKombiNeu.h"
#include "catalogue/CDlgSelectFolder.h"
#include "catalogue/CFileTreeCtrlFilter.h"
#include "catalogue/FolderPaths.h"
#include "model/base/LockedFile.h"
#include "model/text/TextProvider.h"
#include "tests/support/ScopedLanguageModule.h"
#include "ui/ControlId.h"
#include "ui/ScriptedMessageBoxService.h"

#include "VehicleCatalogueSandbox.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

namespace {

// Loads a resource string as a QString. The tests compare against these instead of literals, so
// they hold in whichever language module is current.
QString Text(quint32 id)
{
    return QString::fromStdString(LoadResString(id));
}

// Returns the catalogue artifact folder and creates it on every call. mkpath also succeeds when
// the folder already exists.
QString Artifacts()
{
    const QString folder = QStringLiteral(QOR_TEST_ARTIFACT_DIR "/catalogue");
    QDir().mkpath(folder);
    return folder;
}

// KickIdle runs the dialog's idle update first, so control states reflect the last selection. A
// control that is not found reads as disabled.
bool Enabled(CDlgBase& dialog, int id)
{
    dialog.KickIdle();
    QWidget* control = ControlId::Find(&dialog, id);
    return control && control->isEnabled();
}

// Runs the idle update before clicking, as Enabled does. A missing or non-button control fails the
// assertion, which ends only this helper and not the calling test.
void Click(CDlgBase& dialog, int id)
{
    dialog.KickIdle();
    auto* button = qobject_cast<QAbstractButton*>(ControlId::Find(&dialog, id));
    ASSERT_NE(button, nullptr) << id;
    button->click();
}

// Returns null when the id is not found or the control is not a QLineEdit.
QLineEdit* Edit(CDlgBase& dialog, int id)
{
    return qobject_cast<QLineEdit*>(ControlId::Find(&dialog, id));
}

class FileDialogs : public ::testing::Test
{
protected:
    // Copies vehicle kinds 0 to 4 into "My vehicles" as k0.qor to k4.qor. It writes a combination
    // of kinds 0 and 1 named "Road train", and puts copies of kinds 0 and 3 in the sample root.
    // The tests below rely on which of these a truck or a tractor unit can draw.
    void SetUp() override
    {
        m_my = m_box.Folders().vehicles + QStringLiteral("/My vehicles");
        m_myKombi = m_box.Folders().combinations + QStringLiteral("/My combinations");
        for (int kind = 0; kind <= 4; ++kind)
            m_kinds[kind] = m_box.CopyVehicle(kind, m_my, QStringLiteral("k%1.qor").arg(kind));
        ASSERT_TRUE(m_box.WriteKombination(0, 1, m_myKombi + QStringLiteral("/Road train.kmb")));
        m_box.CopyVehicle(0, m_box.Folders().sampleVehicleRoot, QStringLiteral("Sample truck.qor"));
        m_box.CopyVehicle(3, m_box.Folders().sampleVehicleRoot, QStringLiteral("Sample semi-trailer.qor"));
    }

    VehicleCatalogueSandbox m_box;
    // Records each message box the dialogs raise. Tests clear it before an action and read
    // Records() after.
    ScriptedMessageBoxService m_boxes;
    QString m_my;
    QString m_myKombi;
    // Holds the path of the copy of each kind, indexed by kind.
    QString m_kinds[5];
};

} // namespace

TEST(FolderPathsTest, InsideByWholeComponents)
{
    struct Case
    {
        const char* path;
        const char* base;
        bool inside;
    };
    // IsInside matches whole path components. "/u/vehicles2" is not inside "/u/vehicles" although
    // it begins with it. A trailing slash still counts as inside. A ".." that leads out is
    // refused, and so is an empty path.
    const Case cases[] = {
        {"/u/vehicles", "/u/vehicles", true},
        {"/u/vehicles/My vehicles/", "/u/vehicles", true},
        {"/u/vehicles2", "/u/vehicles", false},
        {"/x/u/vehicles", "/u/vehicles", false},
        {"/u/vehicles/../combinations", "/u/vehicles", false},
        {"", "/u/vehicles", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(FolderPaths::IsInside(QString::fromUtf8(c.path), QString::fromUtf8(c.base)), c.inside);
    }
    EXPECT_EQ(
        FolderPaths::Relative(QStringLiteral("/u/vehicles/My vehicles/"), QStringLiteral("/u/vehicles")),
        QStringLiteral("My vehicles"));
}

TEST_F(FileDialogs, ChoosingAFileNeedsAFreeFile)
{
    // Holding k1 open read-write keeps it locked for the whole test, so the dialog must treat it
    // as not free.
    auto held = LockedFile::Open(m_kinds[1].toStdString(), LockedFile::Mode::ReadWrite);
    ASSERT_TRUE(held);
    CDlgFileAction2 dialog(CDlgFileAction2::kChoose, false, m_box.Folders());
    dialog.InitDialog();
    EXPECT_EQ(dialog.windowTitle(), Text(76));
    // In choose mode the name field is hidden, but it still receives the chosen file's base name
    // (checked below).
    EXPECT_TRUE(ControlId::Find(&dialog, CDlgFileAction2::kIdName)->isHidden());
    CFileTreeCtrlFilter* tree = dialog.Tree();
    ASSERT_NE(tree, nullptr);
    EXPECT_EQ(tree->GetSelectedPath(), m_my) << "starts in the vehicle folder";
    struct Case
    {
        QString path;
        bool ok;
    };
    // Neither a folder nor the locked k1 enables OK, while the free k3 and k0 do. k0 comes last so
    // that it stays selected, and its name shows as "k0" without the extension.
    const QList<Case> cases{{m_my, false}, {m_kinds[1], false}, {m_kinds[3], true}, {m_kinds[0], true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        ASSERT_NE(tree->SelectPath(c.path), nullptr);
        EXPECT_EQ(Enabled(dialog, CDlgBase::kIdOk), c.ok);
    }
    EXPECT_EQ(Edit(dialog, CDlgFileAction2::kIdName)->text(), QStringLiteral("k0"));
    Click(dialog, CDlgBase::kIdOk);
    // The dialog ends with the OK button's id as its result, not QDialog::Accepted.
    EXPECT_EQ(dialog.result(), CDlgBase::kIdOk);
    EXPECT_EQ(dialog.ChosenFile(), m_kinds[0]);
}

// Return or a double click on a vehicle file opens it as the Open button does: the program opens its
// own files, never the desktop (which has no program for them and said so in a message).
TEST_F(FileDialogs, ADoubleClickedFileIsChosenByTheDialog)
{
    CDlgFileAction2 dialog(CDlgFileAction2::kChoose, false, m_box.Folders());
    dialog.InitDialog();
    CFileTreeCtrlFilter* tree = dialog.Tree();
    ASSERT_NE(tree, nullptr);
    QTreeWidgetItem* item = tree->SelectPath(m_kinds[3]);
    ASSERT_NE(item, nullptr);
    // Open drives the same path as a double click or Return. The file is chosen and the dialog
    // ends with kIdOk, with no message box.
    tree->Open(item);
    EXPECT_EQ(dialog.result(), CDlgBase::kIdOk);
    EXPECT_EQ(dialog.ChosenFile(), m_kinds[3]);
    EXPECT_TRUE(m_boxes.Records().empty()) << "a message came instead of the file";
}

TEST_F(FileDialogs, TheRadioGroupRefillsTheTree)
{
    CDlgFileAction2 dialog(CDlgFileAction2::kChoose, false, m_box.Folders());
    dialog.InitDialog();
    CFileTreeCtrlFilter* tree = dialog.Tree();
    // Vehicle mode lists *.qor and adds the sample root as a further root. Combination mode lists
    // *.kmb from the combinations folder with no further roots, and changes the title and the OK
    // text.
    EXPECT_EQ(tree->FilePatterns(), QStringList{QStringLiteral("*.qor")});
    EXPECT_EQ(tree->RootFolders(), QStringList{m_box.Folders().sampleVehicleRoot});
    Click(dialog, CDlgFileAction2::kIdKombination);
    EXPECT_TRUE(dialog.IsKombination());
    EXPECT_EQ(tree->RootFolder(), m_box.Folders().combinations);
    EXPECT_EQ(tree->FilePatterns(), QStringList{QStringLiteral("*.kmb")});
    EXPECT_TRUE(tree->RootFolders().isEmpty());
    EXPECT_EQ(dialog.windowTitle(), Text(55));
    EXPECT_EQ(qobject_cast<QAbstractButton*>(ControlId::Find(&dialog, CDlgBase::kIdOk))->text(), Text(645));
    EXPECT_NE(tree->SelectPath(m_myKombi + QStringLiteral("/Road train.kmb")), nullptr)
        << "the combination is listed";
    EXPECT_TRUE(Enabled(dialog, CDlgBase::kIdOk));
    EXPECT_EQ(Edit(dialog, CDlgFileAction2::kIdName)->text(), QStringLiteral("Road train"));
    // Switching back restores the vehicle root and the vehicle title.
    Click(dialog, CDlgFileAction2::kIdVehicle);
    EXPECT_EQ(tree->RootFolder(), m_box.Folders().vehicles);
    EXPECT_EQ(dialog.windowTitle(), Text(76));
}

TEST_F(FileDialogs, ANewNameIsRefusedWhenItExistsOrIsBlank)
{
    // A k0.kmb among the combinations makes "k0" taken for combinations, while "Road train" exists
    // only as a combination and is free for vehicles.
    QFile::copy(m_kinds[0], m_myKombi + QStringLiteral("/k0.kmb"));
    struct Case
    {
        const char* name;
        bool kombination;
        QString entered;
        QString text; // the message, empty when the dialog closes
    };
    // Each row has the mode, the typed name and the message expected. A taken name fills %s in
    // text 648 (vehicles) or 642 (combinations). A blank name gives text 79 with '!'. An empty
    // message means OK must close the dialog.
    const QList<Case> cases{
        {"existing vehicle", false, QStringLiteral("k2"),
         Text(648).replace(QLatin1String("%s"), QStringLiteral("k2"))},
        {"existing combination", true, QStringLiteral("k0"),
         Text(642).replace(QLatin1String("%s"), QStringLiteral("k0"))},
        {"blanks", false, QStringLiteral("   "), Text(79) + QLatin1Char('!')},
        {"a vehicle name free among vehicles", false, QStringLiteral("Road train"), QString()},
        {"new", false, QStringLiteral(" New truck "), QString()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        m_boxes.Clear();
        CDlgFileAction2 dialog(CDlgFileAction2::kNewName, c.kombination, m_box.Folders());
        // SetName must come before InitDialog, which puts the preset in the name field.
        dialog.SetName(QStringLiteral("preset"));
        dialog.InitDialog();
        EXPECT_EQ(Edit(dialog, CDlgFileAction2::kIdName)->text(), QStringLiteral("preset"));
        EXPECT_EQ(dialog.windowTitle(), Text(c.kombination ? 56 : 73));
        // In new-name mode the radio for the other file type is disabled, so the mode fixed by the
        // constructor holds.
        EXPECT_FALSE(ControlId::Find(&dialog, c.kombination ? CDlgFileAction2::kIdVehicle
                                                            : CDlgFileAction2::kIdKombination)
                         ->isEnabled());
        ASSERT_TRUE(Enabled(dialog, CDlgBase::kIdOk)) << "the start folder is a target";
        Edit(dialog, CDlgFileAction2::kIdName)->setText(c.entered);
        Click(dialog, CDlgBase::kIdOk);
        if (c.text.isEmpty()) {
            EXPECT_TRUE(m_boxes.Records().isEmpty());
            EXPECT_EQ(dialog.result(), CDlgBase::kIdOk);
            // The name is trimmed: " New truck " becomes "New truck.qor" in the start folder.
            EXPECT_EQ(dialog.NewPath(),
                      m_my + QLatin1Char('/') + c.entered.trimmed() + QStringLiteral(".qor"));
        } else {
            ASSERT_EQ(m_boxes.Records().size(), 1);
            EXPECT_EQ(m_boxes.Records()[0].text, c.text);
            EXPECT_NE(dialog.result(), CDlgBase::kIdOk);
        }
    }
}

TEST_F(FileDialogs, ANewFileNeverGoesOutsideTheBaseFolder)
{
    CDlgFileAction2 dialog(CDlgFileAction2::kNewName, false, m_box.Folders());
    dialog.SetName(QStringLiteral("Mine"));
    dialog.InitDialog();
    CFileTreeCtrlFilter* tree = dialog.Tree();
    // The sample folder lies outside the vehicle folder and holds samples only.
    ASSERT_NE(tree->SelectPath(m_box.Folders().sampleVehicleRoot), nullptr);
    EXPECT_TRUE(dialog.TargetFolder().isEmpty());
    EXPECT_FALSE(Enabled(dialog, CDlgBase::kIdOk));
    Edit(dialog, CDlgFileAction2::kIdName)->setText(QStringLiteral("Mine"));
    Click(dialog, CDlgBase::kIdOk);
    EXPECT_NE(dialog.result(), CDlgBase::kIdOk) << "no file at the file-system root";
    // The name field keeps separators out.
    QLineEdit* name = Edit(dialog, CDlgFileAction2::kIdName);
    name->clear();
    // The name field drops the '/' characters as they are typed.
    QTest::keyClicks(name, QStringLiteral("../x/y"));
    EXPECT_FALSE(name->text().contains(QLatin1Char('/')));
    ASSERT_NE(tree->SelectPath(m_box.Folders().vehicles), nullptr);
    // A folder inside the base becomes the target, with a trailing '/'.
    EXPECT_EQ(dialog.TargetFolder(), m_box.Folders().vehicles + QLatin1Char('/'));
    EXPECT_TRUE(Enabled(dialog, CDlgBase::kIdOk));
    // Selecting a file empties the name and disables OK again.
    ASSERT_NE(tree->SelectPath(m_kinds[0]), nullptr);
    EXPECT_TRUE(name->text().isEmpty()) << "a file item empties the name";
    EXPECT_FALSE(Enabled(dialog, CDlgBase::kIdOk));
}

TEST_F(FileDialogs, TheNewCombinationIsNamedFromBothVehicles)
{
    CDlgKombiNeu dialog(m_box.Folders());
    dialog.InitDialog();
    CFileTreeCtrlFilter* zug = dialog.ZugTree();
    CFileTreeCtrlFilter* anh = dialog.AnhTree();
    ASSERT_TRUE(zug && anh);
    // The default target is "My combinations" with a trailing '/'. The folder field shows it
    // relative to the combinations folder.
    EXPECT_EQ(dialog.TargetFolder(), m_myKombi + QLatin1Char('/'));
    EXPECT_EQ(Edit(dialog, CDlgKombiNeu::kIdFolder)->text(), QStringLiteral("My combinations"));
    // The trailer boxes offer the kinds the towing vehicle's kind can tow, ticked; the others greyed.
    const auto expectBoxes = [&dialog](bool sattel) {
        // For a tractor unit only the semi-trailer box is ticked and enabled. Otherwise the
        // drawbar and rigid-drawbar boxes are, and the semi-trailer box is neither.
        for (const auto& [id, passt] :
             {std::pair{CDlgKombiNeu::kIdDrawbar, !sattel}, std::pair{CDlgKombiNeu::kIdRigidDrawbar, !sattel},
              std::pair{CDlgKombiNeu::kIdSemiTrailer, sattel}}) {
            SCOPED_TRACE(id);
            const auto* box = qobject_cast<QAbstractButton*>(ControlId::Find(&dialog, id));
            ASSERT_NE(box, nullptr);
            EXPECT_EQ(box->isChecked(), passt);
            EXPECT_EQ(box->isEnabled(), passt);
        }
    };
    expectBoxes(false);
    // In truck mode k4 is not in the towing tree, so SelectPath finds nothing.
    EXPECT_EQ(zug->SelectPath(m_kinds[4]), nullptr) << "the truck button hides tractor units";
    ASSERT_NE(zug->SelectPath(m_kinds[0]), nullptr);
    // The proposed name joins text 639, the towing vehicle and the trailer with '_'. With no
    // trailer chosen it ends in "_k0__", and with k1 in "_k0_k1".
    EXPECT_EQ(Edit(dialog, CDlgKombiNeu::kIdName)->text(), Text(639) + QStringLiteral("_k0__"));
    // The dialog is not ready and OK stays disabled until a trailer is chosen as well.
    EXPECT_FALSE(dialog.IsReady());
    EXPECT_FALSE(Enabled(dialog, CDlgBase::kIdOk));
    // A truck draws drawbar and rigid-drawbar trailers.
    struct Case
    {
        QString path;
        bool listed;
    };
    for (const Case& c : QList<Case>{{m_kinds[1], true}, {m_kinds[2], true}, {m_kinds[3], false}}) {
        SCOPED_TRACE(c.path.toStdString());
        EXPECT_EQ(VehicleCatalogueSandbox::ItemOf(*anh, c.path) != nullptr, c.listed);
    }
    ASSERT_NE(anh->SelectPath(m_kinds[1]), nullptr);
    EXPECT_EQ(Edit(dialog, CDlgKombiNeu::kIdName)->text(), Text(639) + QStringLiteral("_k0_k1"));
    EXPECT_TRUE(Enabled(dialog, CDlgBase::kIdOk));
    // The rigid-drawbar box off: only drawbar trailers.
    Click(dialog, CDlgKombiNeu::kIdRigidDrawbar);
    // Unticking the rigid-drawbar box drops k2 from the trailer tree and clears the trailer's name
    // field.
    EXPECT_EQ(VehicleCatalogueSandbox::ItemOf(*anh, m_kinds[2]), nullptr);
    EXPECT_TRUE(Edit(dialog, CDlgKombiNeu::kIdAnhName)->text().isEmpty());
    // A tractor unit draws semi-trailers, the sample one too.
    Click(dialog, CDlgKombiNeu::kIdTractor);
    // Switching to tractor unit flips the boxes and empties the proposed name, because the truck
    // k0 no longer fits.
    expectBoxes(true);
    EXPECT_TRUE(Edit(dialog, CDlgKombiNeu::kIdName)->text().isEmpty());
    ASSERT_NE(zug->SelectPath(m_kinds[4]), nullptr);
    const QString sampleTrailer =
        m_box.Folders().sampleVehicleRoot + QStringLiteral("/Sample semi-trailer.qor");
    // A tractor unit lists the semi-trailers, k3 and the sample copy in the sample root, and no
    // longer the drawbar trailer k1.
    for (const Case& c : QList<Case>{{m_kinds[1], false}, {m_kinds[3], true}, {sampleTrailer, true}}) {
        SCOPED_TRACE(c.path.toStdString());
        EXPECT_EQ(VehicleCatalogueSandbox::ItemOf(*anh, c.path) != nullptr, c.listed);
    }
    ASSERT_NE(anh->SelectPath(m_kinds[3]), nullptr);
    EXPECT_TRUE(dialog.IsReady());
    const QString picture = Artifacts() + QStringLiteral("/new_combination.png");
    EXPECT_TRUE(Enabled(dialog, CDlgBase::kIdOk));
    EXPECT_TRUE(dialog.grab().save(picture));
    // Back to a truck: its two trailer kinds are offered ticked again.
    Click(dialog, CDlgKombiNeu::kIdTruck);
    // Switching back to truck ticks and enables its two trailer kinds again.
    expectBoxes(false);
}

namespace {

// Replaces the folder picker: ChooseFolder hands back whatever the test put in answer and always
// reports a choice, so the dialog's check of the chosen folder can be driven without a window.
class ScriptedKombiNeu : public CDlgKombiNeu
{
public:
    using CDlgKombiNeu::CDlgKombiNeu;
    QString answer;

protected:
    bool ChooseFolder(QString& folder) override
    {
        folder = answer;
        return true;
    }
};

} // namespace

TEST_F(FileDialogs, TheNewCombinationChecksItsNameFolderAndCoupling)
{
    ScriptedKombiNeu dialog(m_box.Folders());
    dialog.InitDialog();
    ASSERT_NE(dialog.ZugTree()->SelectPath(m_kinds[0]), nullptr);
    ASSERT_NE(dialog.AnhTree()->SelectPath(m_kinds[1]), nullptr);
    // A folder outside the combinations keeps the default; one inside becomes the target.
    dialog.answer = m_box.Folders().vehicles;
    // The vehicle folder lies outside the combinations folder, so the target stays the default.
    Click(dialog, CDlgKombiNeu::kIdChooseFolder);
    EXPECT_EQ(dialog.TargetFolder(), dialog.DefaultTarget());
    dialog.answer = m_box.Folders().combinations;
    Click(dialog, CDlgKombiNeu::kIdChooseFolder);
    // The combinations folder itself is accepted. Its path relative to itself is empty, so the
    // folder field is empty.
    EXPECT_EQ(dialog.TargetFolder(), m_box.Folders().combinations + QLatin1Char('/'));
    EXPECT_TRUE(Edit(dialog, CDlgKombiNeu::kIdFolder)->text().isEmpty());
    dialog.answer = m_myKombi;
    // "My combinations" becomes the target for the cases below, which is where the "Road train"
    // that is already there lies.
    Click(dialog, CDlgKombiNeu::kIdChooseFolder);

    struct Case
    {
        const char* name;
        QString entered;
        QString coupling;
        QString text;
    };
    // The coupling distance must be a whole number from 1 to 99999. Each kind of bad entry has its
    // own leading sentence, matched as a substring, so the empty and too-long rows check only the
    // part they share. Taken and empty names are checked after a valid coupling of 900.
    const QList<Case> cases{
        // A coupling distance the field does not take names the whole millimetres it takes.
        {"coupling 0", QStringLiteral("New train"), QStringLiteral("0"),
         QStringLiteral("0 lies outside the range this entry takes. Enter a whole number from 1 to 99999.")},
        {"coupling decimal comma", QStringLiteral("New train"), QStringLiteral("1200,5"),
         QStringLiteral("\u201c1200,5\u201d is not a whole number. Enter a whole number from 1 to 99999.")},
        {"coupling decimal point", QStringLiteral("New train"), QStringLiteral("1200.5"),
         QStringLiteral("\u201c1200.5\u201d is not a whole number. Enter a whole number from 1 to 99999.")},
        {"coupling letters", QStringLiteral("New train"), QStringLiteral("12a"),
         QStringLiteral("\u201c12a\u201d cannot be read as a number. Enter a whole number from 1 to 99999.")},
        {"coupling empty", QStringLiteral("New train"), QString(),
         QStringLiteral("cannot be read as a number. Enter a whole number from 1 to 99999.")},
        {"coupling too long", QStringLiteral("New train"), QStringLiteral("100000"),
         QStringLiteral("Enter a whole number from 1 to 99999.")},
        {"existing name", QStringLiteral("Road train"), QStringLiteral("900"),
         Text(642).replace(QLatin1String("%s"), QStringLiteral("Road train"))},
        {"empty name", QString(), QStringLiteral("900"), Text(79) + QLatin1Char('!')},
        {"accepted", QStringLiteral("New train"), QStringLiteral("900"), QString()},
    };
    // One dialog serves every row. The accepted row comes last, because it closes the dialog.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        m_boxes.Clear();
        Edit(dialog, CDlgKombiNeu::kIdName)->setText(c.entered);
        Edit(dialog, CDlgKombiNeu::kIdInteger)->setText(c.coupling);
        Click(dialog, CDlgBase::kIdOk);
        if (c.text.isEmpty()) {
            EXPECT_TRUE(m_boxes.Records().isEmpty());
            EXPECT_EQ(dialog.result(), CDlgBase::kIdOk);
        } else {
            ASSERT_EQ(m_boxes.Records().size(), 1);
            const auto& box = m_boxes.Records()[0];
            // An HTML box must also name the entry (text 61501, escaped) and leave the typed text
            // in the field. A plain box must match the text exactly.
            if (box.isHtml) {
                EXPECT_TRUE(box.html.text.contains(c.text)) << box.html.text.toStdString();
                EXPECT_TRUE(box.html.text.contains(Text(61501).toHtmlEscaped())) << "it says which entry";
                EXPECT_EQ(Edit(dialog, CDlgKombiNeu::kIdInteger)->text(), c.coupling) << "the text stays";
            } else {
                EXPECT_EQ(box.text, c.text);
            }
            EXPECT_NE(dialog.result(), CDlgBase::kIdOk);
        }
    }
    // After acceptance the getters return the combination path in the chosen folder, the coupling
    // 900, and the two vehicles chosen at the start.
    EXPECT_EQ(dialog.NewPath(), m_myKombi + QStringLiteral("/New train.kmb"));
    EXPECT_EQ(dialog.Integer(), 900);
    EXPECT_EQ(dialog.ZugPath(), m_kinds[0]);
    EXPECT_EQ(dialog.AnhaengerPath(), m_kinds[1]);
}

TEST_F(FileDialogs, TheNewCombinationProposesACouplingDistanceItAccepts)
{
    CDlgKombiNeu dialog(m_box.Folders());
    dialog.InitDialog();
    ASSERT_NE(dialog.ZugTree()->SelectPath(m_kinds[0]), nullptr);
    ASSERT_NE(dialog.AnhTree()->SelectPath(m_kinds[1]), nullptr);
    m_boxes.Clear();
    // Without typing a coupling, OK is accepted at once. The proposed value is above 0 and equals
    // the number shown in the field.
    Click(dialog, CDlgBase::kIdOk);
    EXPECT_TRUE(m_boxes.Records().isEmpty());
    EXPECT_EQ(dialog.result(), CDlgBase::kIdOk);
    EXPECT_GT(dialog.Integer(), 0);
    EXPECT_EQ(Edit(dialog, CDlgKombiNeu::kIdInteger)->text().toInt(), dialog.Integer());
}

TEST_F(FileDialogs, TheFolderDialogChoosesFoldersOnly)
{
    struct Case
    {
        int mode;
        QString root;
        QString pattern;
        QString sub;
    };
    // Each mode has its root, its file pattern, and the subfolder, named by a resource text, that
    // the dialog starts on.
    const VehicleFolders& f = m_box.Folders();
    const QList<Case> cases{
        {CDlgSelectFolder::kVehicles, f.vehicles, QStringLiteral("*.qor"), Text(229)},
        {CDlgSelectFolder::kLoadUnits, f.loadUnits, QStringLiteral("*.lgs"), Text(231)},
        {CDlgSelectFolder::kKombinationen, f.combinations, QStringLiteral("*.kmb"), Text(640)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        // The third argument becomes the OK button's text, here text 454. The title is text 467 in
        // every mode.
        CDlgSelectFolder dialog(c.mode, f, 454);
        dialog.InitDialog();
        EXPECT_EQ(dialog.windowTitle(), Text(467));
        EXPECT_EQ(qobject_cast<QAbstractButton*>(ControlId::Find(&dialog, CDlgBase::kIdOk))->text(),
                  Text(454));
        ASSERT_NE(dialog.Tree(), nullptr);
        EXPECT_EQ(dialog.Tree()->RootFolder(), c.root);
        EXPECT_EQ(dialog.Tree()->FilePatterns(), QStringList{c.pattern});
        EXPECT_EQ(dialog.Tree()->GetSelectedPath(), c.root + QLatin1Char('/') + c.sub);
        EXPECT_TRUE(Enabled(dialog, CDlgBase::kIdOk));
        if (c.mode == CDlgSelectFolder::kVehicles) {
            // Selecting a file disables both OK and the new-folder button. The test then goes back
            // to a folder so that OK can close the dialog.
            ASSERT_NE(dialog.Tree()->SelectPath(m_kinds[0]), nullptr);
            EXPECT_FALSE(Enabled(dialog, CDlgBase::kIdOk)) << "a file is no folder";
            EXPECT_FALSE(Enabled(dialog, CDlgSelectFolder::kIdNewFolder));
            dialog.Tree()->SelectPath(m_my);
        }
        Click(dialog, CDlgBase::kIdOk);
        EXPECT_EQ(dialog.result(), CDlgBase::kIdOk);
        // The chosen folder is whatever is selected in the tree when OK is clicked.
        EXPECT_EQ(dialog.Folder(), dialog.Tree()->GetSelectedPath());
    }
    // Mode 3 is none of the three handled, and the dialog is left without a tree.
    CDlgSelectFolder other(3, f);
    other.InitDialog();
    EXPECT_EQ(other.Tree(), nullptr) << "another mode leaves the dialog empty";
}

// The roots of the vehicle and combination trees carry the language's names of the user's folders, which
// keep their names on disk; the sample root keeps its own name.
TEST_F(FileDialogs, TreeRootsShowTheLanguagesNamesOfTheUserFolders)
{
    struct Sprache
    {
        const char* code;
        const char* fahrzeuge;
        const char* kombinationen;
    };
    const VehicleFolders& f = m_box.Folders();
    for (const Sprache& s : {Sprache{"EN", "Vehicles", "Combinations"}, Sprache{"DE", "Fahrzeuge", "Züge"}}) {
        SCOPED_TRACE(s.code);
        // The module current before is current again however a round ends.
        const ScopedLanguageModule modul(QString::fromLatin1(s.code));
        // The module for the code must exist, or the names below cannot be compared.
        ASSERT_NE(modul.Module(), nullptr);
        // Root path and shown name of every root of a tree, in order.
        const auto wurzeln = [](const CFileTreeCtrl* tree) {
            // Collects the path and shown name of each root in order. A null tree yields an empty
            // list.
            std::vector<std::pair<QString, QString>> w;
            for (int i = 0; tree && i < tree->topLevelItemCount(); ++i) {
                const auto* item = CFileTreeCtrl::Item(tree->topLevelItem(i));
                w.emplace_back(item->Info().m_strFilePath, item->text(0));
            }
            return w;
        };
        const QString fahrzeuge = QString::fromUtf8(s.fahrzeuge);
        // The vehicle folder shows the language's name, and the sample root shows its own folder
        // name. Both vehicle trees of the new-combination dialog expect the same list.
        const std::vector<std::pair<QString, QString>> fahrzeugWurzeln = {
            {f.vehicles, fahrzeuge}, {f.sampleVehicleRoot, QFileInfo(f.sampleVehicleRoot).fileName()}};
        {
            CDlgFileAction2 oeffnen(CDlgFileAction2::kChoose, false, f);
            oeffnen.InitDialog();
            EXPECT_EQ(wurzeln(oeffnen.Tree()), fahrzeugWurzeln) << "open a vehicle";
        }
        {
            // Combination mode has a single root, the combinations folder, shown under the
            // language's name.
            CDlgFileAction2 oeffnen(CDlgFileAction2::kChoose, true, f);
            oeffnen.InitDialog();
            const std::vector<std::pair<QString, QString>> erwartet = {
                {f.combinations, QString::fromUtf8(s.kombinationen)}};
            EXPECT_EQ(wurzeln(oeffnen.Tree()), erwartet) << "open a combination";
        }
        {
            CDlgKombiNeu neu(f);
            neu.InitDialog();
            EXPECT_EQ(wurzeln(neu.ZugTree()), fahrzeugWurzeln) << "new combination, towing vehicle";
            EXPECT_EQ(wurzeln(neu.AnhTree()), fahrzeugWurzeln) << "new combination, trailer";
        }
        // Only the shown names change: the folders keep their names on disk.
        EXPECT_EQ(QFileInfo(f.vehicles).fileName(), QStringLiteral("vehicles")) << "the name on disk stays";
        EXPECT_EQ(QFileInfo(f.combinations).fileName(), QStringLiteral("combinations"));
    }
}
