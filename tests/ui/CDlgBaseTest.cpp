// The dialog base: strips from placeholders, keyboard order, commands, idle update, look.
#include "UiTestModule.h"

#include "PlainButtonStrip.h"
#include "PlainStripFactory.h"
#include "model/text/TextProvider.h"
#include "ui/CDlgBase.h"
#include "ui/CEditLast.h"
#include "ui/CRbcPlaceholder.h"
#include "ui/CommandUpdateEvent.h"
#include "ui/ControlId.h"

#include <QCheckBox>
#include <QDir>
#include <QGroupBox>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

namespace {

// Records every hook the base calls, in call order, in public vectors and counters so each test
// can check what the dialog base did; swallowInHook, swallowMouse and update let a test steer the
// base's decisions instead.
class TestDialog : public CDlgBase
{
public:
    // The dialog base's tests look at the plain stand-in strips, whose buttons are ordinary push buttons.
    TestDialog() : CDlgBase(kToolkitTestDialog) { SetStripFactory(&PlainStripFactory::Instance()); }

    // Ids reaching OnCommand, pushed before the base handles them, so an id is recorded even when
    // the base goes on to close the dialog.
    std::vector<int> commands;
    // One entry per strip the base creates, with the id of the placeholder it was made from; the
    // placeholder test expects strips 0, 1 and 2 in that order.
    std::vector<std::pair<IButtonStrip*, int>> created;
    // Button ids in the order the base adds them, across all strips.
    std::vector<int> added;
    // The value as the edit field committed it, captured before OnEditCommit caps it at 10.
    std::vector<std::pair<int, double>> editCommits;
    // Left empty, idle-update queries go unanswered and controls keep their state.
    std::function<void(CommandUpdateEvent&)> update;
    // No id in these tests is -1, so by default OnCommandHook claims nothing; one close case sets
    // it to 668 to keep the dialog open.
    int swallowInHook = -1;
    int oks = 0;
    int cancels = 0;
    // Stays -1 until a subclassed control is painted through OnPaintCtrl.
    int paintedId = -1;
    // Counts mouse presses seen by OnCtrlMessage, whether or not they are swallowed.
    int seenMouseDown = 0;
    bool swallowMouse = false;

protected:
    // Returning true for the chosen id stops the command before OnCommand: in the hook case
    // neither OnOK nor OnCancel runs and the dialog stays visible.
    bool OnCommandHook(int id) override { return id == swallowInHook; }
    // Forwards to the base after recording so the command keeps its normal effect, such as closing
    // the dialog for 668 or 705.
    bool OnCommand(int id, int code, QObject* control) override
    {
        commands.push_back(id);
        return CDlgBase::OnCommand(id, code, control);
    }
    // Records only; the base is not called.
    void OnRibBtnContainerCreated(IButtonStrip* strip, int id) override { created.emplace_back(strip, id); }
    // Calls the base after recording; that base call is what leaves each button with the tooltip
    // mode the placeholder test checks.
    void OnRibBtnAdded(IButtonStrip* strip, int id) override
    {
        added.push_back(id);
        CDlgBase::OnRibBtnAdded(strip, id);
    }
    // Records the committed value, then caps it at 10 through the reference: after typing 25 the
    // Return test reads 10 back from the field, so a change here reaches the field.
    void OnEditCommit(int id, EditValue& value, int) override
    {
        editCommits.emplace_back(id, value.d);
        value.d = std::min(value.d, 10.0);
    }
    // Hands each query to the test's callback when one is set.
    void OnUpdateCommand(CommandUpdateEvent& query) override
    {
        if (update)
            update(query);
    }
    // Counts, then calls the base so the dialog still closes and sets its result; OnCancel below
    // works the same way.
    void OnOK() override
    {
        ++oks;
        CDlgBase::OnOK();
    }
    void OnCancel() override
    {
        ++cancels;
        CDlgBase::OnCancel();
    }
    // Fills the top-left 4 by 4 pixels red and returns true; the subclass test reads red at (1, 1)
    // and the dialog background at (10, 10).
    bool OnPaintCtrl(QWidget*, int id, QPainter& painter) override
    {
        paintedId = id;
        painter.fillRect(QRect(0, 0, 4, 4), Qt::red);
        return true;
    }
    // Only mouse presses are counted and may be swallowed; returning swallowMouse as true keeps
    // the press from the control, so a clicked check box stays unchecked. Every other event
    // returns false.
    bool OnCtrlMessage(QWidget*, QEvent* event) override
    {
        if (event->type() == QEvent::MouseButtonPress) {
            ++seenMouseDown;
            return swallowMouse;
        }
        return false;
    }
};

// Members are built in declaration order: the template module and the text table are in place
// before the dialog is made, m_texts exists before m_scopedTexts takes its address, and the
// dialog, declared last, is destroyed first.
class CDlgBaseTest : public ::testing::Test
{
public:
    // 668 gets a one-part text; 705's text has three newline-separated parts, and the placeholder
    // test expects only "Cancel" as its strip caption.
    CDlgBaseTest()
        : m_templates(UiTestModule()), m_texts(std::map<std::uint32_t, std::string>{
                                           {668, "OK"}, {705, "Leave without saving\nCancel\nCancel"}}),
          m_scopedTexts(&m_texts)
    {
    }

    // Searches direct children only, by the object name ControlId gives the id; strip buttons are
    // reached through Button instead.
    QWidget* Ctrl(int id)
    {
        return dialog->findChild<QWidget*>(ControlId::ObjectName(id), Qt::FindDirectChildrenOnly);
    }
    // Asks the dialog which strip holds the id, then that strip's button widget; nullptr when no
    // strip holds it.
    QWidget* Button(int id)
    {
        IButtonStrip* strip = dialog->FindRibBtnContainer(id);
        return strip ? strip->ButtonWindow(id) : nullptr;
    }
    // The static_cast relies on TestDialog installing PlainStripFactory; a missing strip stays
    // nullptr.
    PlainButtonStrip* Strip(int index) { return static_cast<PlainButtonStrip*>(dialog->Strip(index)); }
    // Key and focus tests need an active window; as a gtest ASSERT inside a void helper, a failed
    // wait returns only from this helper, not from the test.
    void ShowActive()
    {
        dialog->show();
        dialog->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(dialog.get()));
    }
    // Asserting the focus first makes a failure show that the focus never arrived rather than that
    // the key went astray.
    void Press(QWidget* focus, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        focus->setFocus();
        ASSERT_EQ(QApplication::focusWidget(), focus);
        QTest::keyClick(focus, Qt::Key(key), modifiers);
    }

    ScopedDialogTemplateModule m_templates;
    CTableTextProvider m_texts;
    ScopedTextProvider m_scopedTexts;
    std::unique_ptr<TestDialog> dialog = std::make_unique<TestDialog>();
};

TEST_F(CDlgBaseTest, PlaceholdersBecomeStripsCaptionsAndSeparators)
{
    // Checked first so a broken template reports its message instead of failing every case below.
    ASSERT_TRUE(dialog->TemplateError().isEmpty()) << dialog->TemplateError().toStdString();
    dialog->InitDialog();

    struct Case
    {
        int index;
        bool autoWidth, iconBeside, titleBand;
        const char* title;
        QList<int> entries;
        QList<QString> captions;
    };
    // In entries, -1 sits between the buttons of strip 0's two placeholders, 2020 and 668; strips
    // 1 and 2 come from one placeholder each.
    const Case cases[] = {
        {0, true, true, false, "", {2020, -1, 668}, {"Apply", "OK"}}, // two placeholders, one strip
        {1, true, false, true, "", {705}, {"Cancel"}},                // eight characters: texts by id
        {2, true, true, true, "Options", {2030}, {"More"}},           // title and caption
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        PlainButtonStrip* strip = Strip(c.index);
        ASSERT_TRUE(strip);
        EXPECT_EQ(strip->AutoWidth(), c.autoWidth);
        EXPECT_EQ(strip->IconBesideText(), c.iconBeside);
        EXPECT_EQ(strip->TitleBand(), c.titleBand);
        EXPECT_EQ(strip->Title(), QString::fromUtf8(c.title));
        // An empty title must be a null QString, not only an empty one, and a given title must not
        // be null.
        EXPECT_EQ(strip->Title().isNull(), *c.title == 0);
        EXPECT_EQ(strip->Entries(), c.entries);
        QList<QString> captions;
        for (int id : strip->ButtonIds())
            captions.append(strip->Caption(id));
        EXPECT_EQ(captions, c.captions);
        for (int id : strip->ButtonIds()) {
            EXPECT_EQ(strip->ToolTipMode(id), 0); // OnRibBtnAdded's default
            EXPECT_EQ(dialog->FindRibBtnContainer(id), strip);
        }
    }
    // The remaining strip slots up to kStripCount stay unused.
    for (int i = 3; i < CDlgBase::kStripCount; ++i)
        EXPECT_EQ(dialog->Strip(i), nullptr);
    EXPECT_EQ(dialog->FindRibBtnContainer(4242), nullptr);

    // The strip stands on the placeholder's bottom edge.
    EXPECT_EQ(Strip(0)->Window()->x(), 10);
    // QRect's bottom() is the last row inside, so a strip standing on the edge at 270 has bottom()
    // 269.
    EXPECT_EQ(Strip(0)->Window()->geometry().bottom() + 1, 270);

    // Used placeholders are gone; those with a bad index or bad flags stay visible as they were.
    QList<int> left;
    // What is left after InitDialog: the two placeholders with a bad index or bad flags, still
    // shown.
    for (CRbcPlaceholder* p : dialog->findChildren<CRbcPlaceholder*>()) {
        left.append(ControlId::Of(p));
        EXPECT_FALSE(p->isHidden());
    }
    std::sort(left.begin(), left.end());
    EXPECT_EQ(left, (QList<int>{2031, 2032}));

    // One creation per strip; strip 0 is reported with 2020, its first placeholder, though 668
    // joins it later.
    ASSERT_EQ(dialog->created.size(), 3u);
    EXPECT_EQ(dialog->created[0], std::make_pair(dialog->Strip(0), 2020));
    EXPECT_EQ(dialog->created[1], std::make_pair(dialog->Strip(1), 705));
    EXPECT_EQ(dialog->created[2], std::make_pair(dialog->Strip(2), 2030));
    // Buttons are added in strip order, 2020 and 668 to strip 0 before 705 and 2030.
    EXPECT_EQ(dialog->added, (std::vector<int>{2020, 668, 705, 2030}));

    // Anchors: after the radio run, then each after the button made before it.
    EXPECT_EQ(Strip(0)->GetButtonRadioGroup(2020), 2010);
    // Each anchor is the button made just before it, across strip boundaries: 668 follows 2020,
    // 705 follows 668, 2030 follows 705; the first button, 2020, follows the radio run starting at
    // 2010.
    EXPECT_EQ(Strip(0)->GetButtonRadioGroup(668), 2020);
    EXPECT_EQ(Strip(1)->GetButtonRadioGroup(705), 668);
    EXPECT_EQ(Strip(2)->GetButtonRadioGroup(2030), 705);
}

TEST_F(CDlgBaseTest, AStripThatCannotBeMadeLeavesItsPlaceholder)
{
    // Only the next creation fails, which hits strip 0's first placeholder 2020; the second
    // placeholder, 668, then makes strip 0, whose entries hold just 668 with no separator.
    PlainStripFactory::Instance().FailNextCreate();
    dialog->InitDialog();
    // The first placeholder of strip 0 failed and stays; the second one made the strip.
    EXPECT_TRUE(Ctrl(2020) && qobject_cast<CRbcPlaceholder*>(Ctrl(2020)));
    ASSERT_TRUE(Strip(0));
    EXPECT_EQ(Strip(0)->Entries(), (QList<int>{668}));
}

TEST_F(CDlgBaseTest, NavigationListJoinsControlsAndStripButtons)
{
    dialog->InitDialog();
    QList<QWidget*> expected;
    // The order runs: controls 2003, 2004 and 2005, then the radio run, listed once by its first
    // radio 2010, then all strip buttons in strip order, then 2040 and 2050.
    for (int id : {2003, 2004, 2005, 2010})
        expected.append(Ctrl(id));
    for (int id : {2020, 668, 705, 2030})
        expected.append(Button(id));
    for (int id : {2040, 2050})
        expected.append(Ctrl(id));
    EXPECT_EQ(dialog->NavigationList(), expected);
}

TEST_F(CDlgBaseTest, TabShiftTabAndArrowsMoveThroughOneOrder)
{
    struct Case
    {
        const char* name;
        int from; // negative: the strip button of that id
        int key;
        Qt::KeyboardModifiers modifiers;
        std::function<void(CDlgBaseTest&)> setup;
        int expected; // negative: the strip button of that id
    };
    // Setup makers: each returns a function that changes one control of the fresh dialog before
    // the key is pressed.
    auto disable = [](int id) { return [id](CDlgBaseTest& t) { t.Ctrl(id)->setEnabled(false); }; };
    auto hide = [](int id) { return [id](CDlgBaseTest& t) { t.Ctrl(id)->hide(); }; };
    auto none = [](CDlgBaseTest&) {};
    // Writing -1 through DDXRadioGroup unchecks every radio in the run starting at 2010, so Left
    // from strip button 2020 finds no checked radio to land on.
    auto uncheckAll = [](CDlgBaseTest& t) {
        int index = -1;
        t.dialog->DDXRadioGroup(false, 2010, &index);
    };
    // All ids are positive, so a negative from or expected marks a strip button. Tab from 2005
    // lands on 2011, the radio checked at start, not on 2010 at the run's head.
    const Case cases[] = {
        {"Tab to the next control", 2003, Qt::Key_Tab, {}, none, 2004},
        {"Shift+Tab wraps round to the last", 2003, Qt::Key_Tab, Qt::ShiftModifier, none, 2050},
        {"Backtab wraps round to the last", 2003, Qt::Key_Backtab, Qt::ShiftModifier, none, 2050},
        {"disabled controls are skipped", 2003, Qt::Key_Tab, Qt::ShiftModifier, disable(2050), 2040},
        {"Tab into a radio run goes to the checked one", 2005, Qt::Key_Tab, {}, none, 2011},
        {"Right on the last radio leaves the group", 2012, Qt::Key_Right, {}, none, -2020},
        {"Left on the first radio leaves the group", 2010, Qt::Key_Left, {}, none, 2005},
        {"Tab from a strip button to a control", -2030, Qt::Key_Tab, {}, none, 2040},
        {"Tab from strip button to strip button", -705, Qt::Key_Tab, {}, none, -2030},
        {"Down from strip button to strip button", -2020, Qt::Key_Down, {}, none, -668},
        {"Shift+Tab from a control to a strip button", 2040, Qt::Key_Tab, Qt::ShiftModifier, none, -2030},
        {"from a strip into a radio run: the checked one", -2020, Qt::Key_Tab, Qt::ShiftModifier, none, 2011},
        {"from a strip into a run without check: stays", -2020, Qt::Key_Left, {}, uncheckAll, -2020},
        {"disabled control skipped after a strip", -2030, Qt::Key_Tab, {}, disable(2040), 2050},
        {"hidden controls are skipped", 2003, Qt::Key_Tab, {}, hide(2004), 2005},
        {"hidden control skipped after a strip", -2030, Qt::Key_Tab, {}, hide(2040), 2050},
        {"arrows stay in an edit field", 2004, Qt::Key_Right, {}, none, 2004},
    };
    ShowActive();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh dialog per case, so disabled, hidden and checked state from an earlier case
        // never carries over; the assignment destroys the previous dialog.
        dialog = std::make_unique<TestDialog>();
        ShowActive();
        c.setup(*this);
        QWidget* from = c.from < 0 ? Button(-c.from) : Ctrl(c.from);
        QWidget* expected = c.expected < 0 ? Button(-c.expected) : Ctrl(c.expected);
        ASSERT_TRUE(from && expected);
        Press(from, c.key, c.modifiers);
        // On failure, prints the object name of whatever has the focus, or "none".
        EXPECT_EQ(QApplication::focusWidget(), expected)
            << (QApplication::focusWidget() ? QApplication::focusWidget()->objectName().toStdString()
                                            : "none");
    }
}

TEST_F(CDlgBaseTest, ArrowsInsideARadioRunStayWithTheRun)
{
    ShowActive();
    Press(Ctrl(2011), Qt::Key_Left);
    QWidget* focus = QApplication::focusWidget();
    // Any of the three radios passes; the test asks only that Left keeps the focus inside the run.
    EXPECT_TRUE(focus == Ctrl(2010) || focus == Ctrl(2011) || focus == Ctrl(2012));
}

TEST_F(CDlgBaseTest, ReturnPressesWhatHasTheFocusOrTheDefaultStripButton)
{
    ShowActive();
    // A focused push button gives its command; the dialog stays open.
    Press(Ctrl(2040), Qt::Key_Return);
    // The push button's own id arrives as the command, and 2040 does not close the dialog.
    EXPECT_EQ(dialog->commands, std::vector<int>{2040});
    EXPECT_TRUE(dialog->isVisible());

    // A multi-line edit takes the line break itself.
    Press(Ctrl(2050), Qt::Key_Return);
    EXPECT_TRUE(static_cast<QPlainTextEdit*>(Ctrl(2050))->toPlainText().contains(QLatin1Char('\n')));
    // The count is still 1: the line break produced no command.
    EXPECT_EQ(dialog->commands.size(), 1u);

    // Elsewhere: the default strip button when it is enabled, nothing when it is not.
    Strip(2)->SetDefaultButton(2030);
    // Return in check box 2005 presses the marked default, 2030 of strip 2.
    Press(Ctrl(2005), Qt::Key_Return);
    EXPECT_EQ(dialog->commands.back(), 2030);
    Button(2030)->setEnabled(false);
    Press(Ctrl(2005), Qt::Key_Return);
    // With 2030 disabled nothing is pressed and the count stays at two.
    EXPECT_EQ(dialog->commands.size(), 2u);
    // Enabled again for the edit-field case below.
    Button(2030)->setEnabled(true);

    // An edit field commits first, then the default button is pressed.
    auto* edit = static_cast<CEditLast*>(Ctrl(2003));
    // Number format with one decimal; selecting all first makes the typed "25" replace the old
    // text.
    edit->SetFormat(3, QStringLiteral("%.1f"));
    edit->setFocus();
    edit->selectAll();
    QTest::keyClicks(edit, QStringLiteral("25"));
    QTest::keyClick(edit, Qt::Key_Return);
    // The commit comes before the command: the recorded 25 is the raw value, the field then holds
    // the capped 10, and 2030 follows as the third command.
    ASSERT_EQ(dialog->editCommits.size(), 1u);
    EXPECT_EQ(dialog->editCommits[0], std::make_pair(2003, 25.0));
    EXPECT_EQ(edit->GetDouble(), 10.0); // the dialog changed the value through the message
    EXPECT_EQ(dialog->commands.back(), 2030);
    EXPECT_EQ(dialog->commands.size(), 3u);

    // A focused strip button with id 668 closes the dialog through OnOK.
    Press(Button(668), Qt::Key_Return);
    // 668 is handled through OnOK, which accepts and hides the dialog.
    EXPECT_EQ(dialog->oks, 1);
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    EXPECT_FALSE(dialog->isVisible());
}

TEST_F(CDlgBaseTest, WithoutAMarkedDefaultReturnPressesTheDialogsOk)
{
    ShowActive();
    // Nothing marked: Return in a check box, a one-line field or an edit field is the OK, nothing while
    // the OK is disabled; a multi-line field keeps its line break.
    Button(668)->setEnabled(false);
    // With the OK button 668 disabled, Return in the check box, in the edit field and in the
    // multi-line field 2050 produces no command and leaves the dialog open.
    Press(Ctrl(2005), Qt::Key_Return);
    auto* edit = static_cast<CEditLast*>(Ctrl(2003));
    edit->SetFormat(3, QStringLiteral("%.1f"));
    Press(edit, Qt::Key_Return);
    Press(Ctrl(2050), Qt::Key_Return);
    EXPECT_TRUE(dialog->commands.empty());
    EXPECT_TRUE(dialog->isVisible());
    Button(668)->setEnabled(true);
    const int fields[] = {2005, 2003};
    // Each pass shows the dialog again, since the previous pass's accept hid it, and clears the
    // recorded commands.
    for (int id : fields) {
        SCOPED_TRACE(id);
        dialog->commands.clear();
        ShowActive();
        Press(Ctrl(id), Qt::Key_Return);
        // The command is the dialog's kIdOk, and the dialog closes accepted.
        EXPECT_EQ(dialog->commands, std::vector<int>{CDlgBase::kIdOk});
        EXPECT_EQ(dialog->result(), QDialog::Accepted);
        EXPECT_FALSE(dialog->isVisible());
    }
    // One OnOK per field.
    EXPECT_EQ(dialog->oks, 2);
}

TEST_F(CDlgBaseTest, OkAndCancelCloseTheDialogFromAnyButton)
{
    struct Case
    {
        const char* name;
        int id;
        int swallow;
        int oks, cancels;
        QDialog::DialogCode result;
    };
    const Case cases[] = {
        {"strip button 705", 705, -1, 0, 1, QDialog::Rejected},
        {"strip button 668", 668, -1, 1, 0, QDialog::Accepted},
        {"a hook may keep the dialog open", 668, 668, 0, 0, QDialog::Rejected},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        dialog = std::make_unique<TestDialog>();
        dialog->swallowInHook = c.swallow;
        dialog->show();
        // The click sends the strip button's command as a user's click would.
        static_cast<QPushButton*>(Button(c.id))->click();
        EXPECT_EQ(dialog->oks, c.oks);
        EXPECT_EQ(dialog->cancels, c.cancels);
        EXPECT_EQ(dialog->result(), c.result);
        // The dialog stays visible only when neither OnOK nor OnCancel ran.
        EXPECT_EQ(dialog->isVisible(), c.oks + c.cancels == 0);
    }
    // An ordinary button with id 705 closes it too.
    dialog = std::make_unique<TestDialog>();
    // A plain QPushButton owned by the dialog; tagging it with kIdCancel is enough for its click
    // to reach OnCancel.
    auto* close = new QPushButton(QStringLiteral("Close"), dialog.get());
    ControlId::Set(close, CDlgBase::kIdCancel);
    dialog->show();
    close->click();
    EXPECT_EQ(dialog->cancels, 1);
}

TEST_F(CDlgBaseTest, IdleUpdateReachesControlsAndStripButtons)
{
    dialog->show();
    std::vector<int> asked;
    // Disables control 2040 and strip button 2030, checks 2005 and sets the text of 2002; all
    // other ids are only recorded.
    dialog->update = [&asked](CommandUpdateEvent& query) {
        asked.push_back(int(query.Id()));
        if (query.Id() == 2040 || query.Id() == 2030)
            query.Enable(false);
        if (query.Id() == 2005)
            query.SetCheck(1);
        if (query.Id() == 2002)
            query.SetText(QStringLiteral("Length (mm)"));
    };
    dialog->KickIdle();
    EXPECT_FALSE(Ctrl(2040)->isEnabled());
    EXPECT_FALSE(Button(2030)->isEnabled());
    EXPECT_TRUE(static_cast<QCheckBox*>(Ctrl(2005))->isChecked());
    EXPECT_EQ(Ctrl(2002)->property("text").toString(), QStringLiteral("Length (mm)"));
    // 2003 is asked although the callback leaves it alone.
    EXPECT_NE(std::find(asked.begin(), asked.end(), 2003), asked.end());

    asked.clear();
    // With idle update off, KickIdle asks nothing, so the callback is never reached.
    dialog->SetIdleUpdate(false);
    dialog->KickIdle();
    EXPECT_TRUE(asked.empty());
}

TEST_F(CDlgBaseTest, RadioGroupExchangeAndSubclassedControls)
{
    dialog->InitDialog();
    int index = -2;
    // Reading returns true and the index of the checked radio: 1 for 2011, the second of 2010,
    // 2011 and 2012; starting at -2 shows the read overwrote it.
    EXPECT_TRUE(dialog->DDXRadioGroup(true, 2010, &index));
    EXPECT_EQ(index, 1);
    index = 2;
    // Writing 2 checks 2012, the third radio, and unchecks 2011.
    dialog->DDXRadioGroup(false, 2010, &index);
    EXPECT_TRUE(static_cast<QRadioButton*>(Ctrl(2012))->isChecked());
    EXPECT_FALSE(static_cast<QRadioButton*>(Ctrl(2011))->isChecked());
    index = -1;
    // Writing -1 unchecks all, and reading back then gives -1.
    dialog->DDXRadioGroup(false, 2010, &index);
    dialog->DDXRadioGroup(true, 2010, &index);
    EXPECT_EQ(index, -1);

    // An unknown id makes SubclassCtrl return false; InvalidateCtrl is called with the same id.
    EXPECT_FALSE(dialog->SubclassCtrl(4242));
    dialog->InvalidateCtrl(4242);
    ASSERT_TRUE(dialog->SubclassCtrl(2002));
    // Grabbing paints 2002 through OnPaintCtrl: red inside its 4 by 4 square, the dialog
    // background beyond it.
    const QImage picture = Ctrl(2002)->grab().toImage();
    EXPECT_EQ(dialog->paintedId, 2002);
    EXPECT_EQ(picture.pixelColor(1, 1), QColor(Qt::red));
    EXPECT_EQ(picture.pixelColor(10, 10), CDlgBase::BackgroundColor());

    dialog->show();
    QTest::mouseClick(Ctrl(2002), Qt::LeftButton);
    // A press on subclassed 2002 reaches OnCtrlMessage.
    EXPECT_EQ(dialog->seenMouseDown, 1);

    // The dialog sees a subclassed control's events first and may swallow them.
    auto* box = static_cast<QCheckBox*>(Ctrl(2005));
    ASSERT_TRUE(dialog->SubclassCtrl(2005));
    dialog->swallowMouse = true;
    // With swallowMouse set the press is counted but kept from the box, so the click does not
    // toggle it; once cleared, the same click checks it.
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(8, 10));
    EXPECT_FALSE(box->isChecked());
    EXPECT_EQ(dialog->seenMouseDown, 2);
    dialog->swallowMouse = false;
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(8, 10));
    EXPECT_TRUE(box->isChecked());
}

TEST_F(CDlgBaseTest, PictureShowsBackgroundFramesAndFonts)
{
    dialog->InitDialog();
    // The newline splits the format into number and suffix, as in the edit field's own format
    // tests.
    static_cast<CEditLast*>(Ctrl(2003))->SetFormat(3, QStringLiteral("%.2f\n m"));
    static_cast<CEditLast*>(Ctrl(2003))->SetDouble(7.5);
    static_cast<CEditLast*>(Ctrl(2004))->SetBkColor(QColor(0xFF, 0xF0, 0xB0)); // a field's own background
    dialog->show();
    // RGB32 drops alpha, so pixelColor compares equal with the opaque colours below.
    const QImage picture = dialog->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QString dir = QStringLiteral(QOR_TEST_ARTIFACT_DIR);
    QDir().mkpath(dir);
    // Saved to the artifact directory for a person to look at; the checks below do not read the
    // file.
    picture.save(dir + QStringLiteral("/dialog_base.png"));

    // The grab has the template's size, 450 by 290.
    EXPECT_EQ(picture.size(), QSize(450, 290));
    const QColor background = CDlgBase::BackgroundColor();
    EXPECT_EQ(background, QColor(0xC8, 0xD8, 0xED));
    EXPECT_EQ(picture.pixelColor(5, 5), background);
    EXPECT_EQ(picture.pixelColor(440, 280), background);
    // The edit field's inside is white.
    EXPECT_EQ(picture.pixelColor(100 + 60, 34 + 11), QColor(Qt::white));
    // Field 2004 sits 28 pixels below 2003 and shows its own background instead of white.
    EXPECT_EQ(picture.pixelColor(100 + 60, 62 + 11), QColor(0xFF, 0xF0, 0xB0));
    // The group box frame at (10, 8): the dark line outside, the light line inside, left edge mid-height.
    EXPECT_EQ(picture.pixelColor(10, 8 + 60), dialog->FrameColor2());
    EXPECT_EQ(picture.pixelColor(11, 8 + 60), dialog->FrameColor1());
    EXPECT_EQ(picture.pixelColor(12, 8 + 60), background);
    // The bottom: dark line, then the light line under it.
    EXPECT_EQ(picture.pixelColor(10 + 150, 8 + 118 - 2), dialog->FrameColor2());
    // The box is 118 high, so its last row, y 125 (8 + 118 - 1), is light, with the dark line just
    // above at 124.
    EXPECT_EQ(picture.pixelColor(10 + 150, 8 + 118 - 1), dialog->FrameColor1());
    // The caption interrupts the top line: some pixel of the line there is not the frame colour.
    int captionInk = 0;
    // Scans row 14, the top line's height, from x 19 to 69 and counts pixels that are not the dark
    // frame colour; more than 20 must differ where the caption sits, while at x 210 the line runs
    // unbroken.
    for (int x = 10 + 9; x < 10 + 60; ++x)
        captionInk += picture.pixelColor(x, 8 + 6) != dialog->FrameColor2();
    EXPECT_GT(captionInk, 20);
    EXPECT_EQ(picture.pixelColor(10 + 200, 8 + 6), dialog->FrameColor2());
}

TEST_F(CDlgBaseTest, OpensCentredOverItsParentOnItsScreenUnlessPlaced)
{
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    const QSize size(450, 290); // the template's size
    // The cases need room for a 450 by 290 dialog plus offsets, so a smaller screen stops the
    // test.
    ASSERT_GE(screen.width(), 600);
    ASSERT_GE(screen.height(), 400);
    struct Case
    {
        const char* what;
        QRect parent;
        QPoint placed; // (-1, -1): the code does not place it
        QRect expected;
    };
    // Used only by the parentless dialog at the end.
    const QRect centre(screen.center() - QPoint(size.width() / 2, size.height() / 2), size);
    // First case: centred on the parent's centre, with one pixel of adjustment per axis; second:
    // centring over a parent in the bottom-right corner would overrun, so the dialog is expected
    // flush with the screen's bottom-right; third: a move before show is kept.
    const Case cases[] = {
        {"over the parent", QRect(screen.x() + 100, screen.y() + 80, 500, 320), QPoint(-1, -1),
         QRect(QRect(screen.x() + 100, screen.y() + 80, 500, 320).center() -
                   QPoint(size.width() / 2 - 1, size.height() / 2 - 1),
               size)},
        {"a parent at the screen's corner keeps the dialog on the screen",
         QRect(screen.right() - 150, screen.bottom() - 100, 150, 100), QPoint(-1, -1),
         QRect(screen.bottomRight() - QPoint(size.width() - 1, size.height() - 1), size)},
        {"placed by its code", QRect(screen.x() + 100, screen.y() + 80, 500, 320),
         QPoint(screen.x() + 7, screen.y() + 9), QRect(QPoint(screen.x() + 7, screen.y() + 9), size)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QWidget parent;
        parent.setGeometry(c.parent);
        parent.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&parent));
        // Built with the parent for each case, so centring can use it.
        CDlgBase placedDialog(kToolkitTestDialog, &parent);
        placedDialog.SetStripFactory(&PlainStripFactory::Instance());
        ASSERT_TRUE(placedDialog.TemplateError().isEmpty());
        if (c.placed != QPoint(-1, -1))
            placedDialog.move(c.placed);
        placedDialog.show();
        const QRect got = placedDialog.frameGeometry();
        // Centring may round and the frame may add a few pixels.
        EXPECT_LE((got.topLeft() - c.expected.topLeft()).manhattanLength(), 6)
            << got.x() << "," << got.y() << " instead of " << c.expected.x() << "," << c.expected.y();
        // In every case the dialog's geometry lies inside the screen's available area.
        EXPECT_TRUE(screen.contains(placedDialog.geometry())) << got.x() << "," << got.y();
        // Shown again after closing, it comes back over the parent, not where it was first drawn.
        placedDialog.hide();
        // The parent moves by (-20, -10) while the dialog is hidden; only the first case checks
        // that the dialog follows it.
        parent.move(parent.pos() + QPoint(-20, -10));
        placedDialog.show();
        if (&c == &cases[0]) {
            const QPoint moved = c.expected.topLeft() - QPoint(20, 10);
            EXPECT_LE((placedDialog.frameGeometry().topLeft() - moved).manhattanLength(), 6);
        }
    }

    // Without a parent, over the screen's middle (no other window is active).
    CDlgBase lonely(kToolkitTestDialog);
    lonely.SetStripFactory(&PlainStripFactory::Instance());
    lonely.show();
    // Relies on no other window being active; expects the screen centre within 6 pixels.
    EXPECT_LE((lonely.frameGeometry().topLeft() - centre.topLeft()).manhattanLength(), 6);
}

} // namespace
