// The ribbon widget: groups and their controls, run-time groups, commands and tooltips.
#include "platform/ribbon/RibbonBar.h"
#include "platform/ribbon/QuickAccessBar.h"
#include "platform/ribbon/RibbonGroup.h"
#include "platform/ribbon/RibbonToolTip.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QCursor>
#include <QDataStream>
#include <QEvent>
#include <QIODevice>
#include <QMenu>
#include <QToolButton>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

// A ribbon that notes the controls it made.
class NamingRibbon : public RibbonBar
{
public:
    // Holds the ids in the order OnControlAdded received them, one entry per created control, tab
    // row controls included.
    std::vector<int> added;

protected:
    // Runs for each control the ribbon creates. It records the id and names the widget "id_<id>",
    // so Controls() and this list can be compared entry by entry.
    void OnControlAdded(QWidget* control, int id) override
    {
        added.push_back(id);
        control->setObjectName(QStringLiteral("id_%1").arg(id));
    }
};

// Builds a control spec captioned "Command <id>" with a 32 by 32 dark blue icon. By default it
// makes a button with automatic style that continues the current column; for example Spec(10)
// gives caption "Command 10".
RibbonControlSpec Spec(int id, int type = RIBBON_BUTTON, int style = RIBBON_STYLE_AUTO,
                       bool beginGroup = false)
{
    RibbonControlSpec spec;
    spec.id = id;
    spec.type = type;
    spec.style = style;
    spec.beginGroup = beginGroup;
    spec.caption = QStringLiteral("Command %1").arg(id);
    // The pixmap is 32 pixels: large buttons are expected to show it at 32x32 and small ones scale
    // it to 16x16.
    QPixmap pixmap(32, 32);
    pixmap.fill(Qt::darkBlue);
    spec.icon = QIcon(pixmap);
    return spec;
}

// Every test gets a new ribbon with one tab, and a menu whose two actions carry command ids in
// their data.
class RibbonBarTest : public testing::Test
{
protected:
    void SetUp() override
    {
        // A width of 900 gives the groups the tests add room to stay open, and the height follows
        // the ribbon's own size hint.
        m_ribbon.resize(900, m_ribbon.sizeHint().height());
        // Groups go onto a tab, so a tab has to exist before any AddGroup call.
        m_ribbon.AddTab(QStringLiteral("Start"));
        // An action's data is the id the ribbon reports when that item is triggered; the second
        // item's id is the one the command test expects.
        m_menu.addAction(QStringLiteral("Print"))->setData(1);
        m_menu.addAction(QStringLiteral("Printer setup"))->setData(57606);
    }

    NamingRibbon m_ribbon;
    QMenu m_menu;
};

TEST_F(RibbonBarTest, ControlsAreMadeByKindAndStyle)
{
    RibbonGroup* group = m_ribbon.AddGroup(7, QStringLiteral("Vehicle"));
    // A large button puts its text under the icon, shows the full 32 pixel icon and spans every
    // row of the group.
    auto* large =
        qobject_cast<QToolButton*>(m_ribbon.AddControl(group, Spec(10, RIBBON_BUTTON, RIBBON_STYLE_LARGE)));
    auto* small = qobject_cast<QToolButton*>(m_ribbon.AddControl(group, Spec(11)));
    // The third argument gives a split or popup button its menu.
    auto* split =
        qobject_cast<QToolButton*>(m_ribbon.AddControl(group, Spec(12, RIBBON_SPLIT_POPUP), &m_menu));
    auto* check = qobject_cast<QCheckBox*>(m_ribbon.AddControl(group, Spec(13, RIBBON_CHECK_BOX)));
    auto* combo =
        qobject_cast<QComboBox*>(m_ribbon.AddControl(group, Spec(14, RIBBON_COMBO, RIBBON_STYLE_CAPTION)));
    // AddTabRowControl puts the control in the tab row, not in a group, yet it still passes the
    // naming hook and is found by id.
    auto* popup = qobject_cast<QToolButton*>(m_ribbon.AddTabRowControl(Spec(15, RIBBON_POPUP), &m_menu));
    // qobject_cast gives null when a kind was made as a different widget class, so this checks
    // each kind's widget class before the looks are compared.
    ASSERT_TRUE(large && small && split && check && combo && popup);

    EXPECT_EQ(large->toolButtonStyle(), Qt::ToolButtonTextUnderIcon);
    EXPECT_EQ(large->iconSize(), QSize(32, 32));
    // The heights follow the rows: a large button is kRows times kRowHeight tall, a small one
    // exactly kRowHeight.
    EXPECT_EQ(large->height(), RibbonGroup::kRowHeight * RibbonGroup::kRows);
    EXPECT_EQ(small->iconSize(), QSize(16, 16));
    EXPECT_EQ(small->height(), RibbonGroup::kRowHeight);
    EXPECT_EQ(split->popupMode(), QToolButton::MenuButtonPopup);
    EXPECT_EQ(split->menu(), &m_menu);
    EXPECT_EQ(popup->popupMode(), QToolButton::InstantPopup);
    EXPECT_GE(combo->width(), 64);
    // The caption style wraps a label and the combo in a parent widget, so that parent is wider
    // than the combo's 64 pixel minimum.
    EXPECT_GE(combo->parentWidget()->width(), 150); // with its caption

    // Every control is found by its id and was handed to the naming hook once, in order.
    EXPECT_EQ(m_ribbon.added, (std::vector<int>{10, 11, 12, 13, 14, 15}));
    // Controls() keeps creation order, and Control(id) returns the same widget as the matching
    // entry; an id never added, such as 99, gives null.
    const QList<RibbonBar::ControlRef> controls = m_ribbon.Controls();
    ASSERT_EQ(controls.size(), 6);
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(controls[i].spec.id, 10 + i);
        EXPECT_EQ(m_ribbon.Control(10 + i), controls[i].widget);
    }
    EXPECT_EQ(m_ribbon.Control(99), nullptr);
}

TEST_F(RibbonBarTest, SmallControlsStackThreeToAColumnAndABeginGroupStartsANewOne)
{
    RibbonGroup* group = m_ribbon.AddGroup(7, QStringLiteral("Vehicle"));
    QList<QWidget*> w;
    for (int id = 1; id <= 4; ++id)
        w << m_ribbon.AddControl(group, Spec(id));
    // beginGroup forces a new column even though the second column still has two free rows.
    w << m_ribbon.AddControl(group, Spec(5, RIBBON_BUTTON, RIBBON_STYLE_AUTO, true));
    w << m_ribbon.AddControl(group, Spec(6, RIBBON_BUTTON, RIBBON_STYLE_LARGE));
    // Column 1: 1, 2, 3 top down; column 2: 4; column 3 (behind a line): 5; column 4: the large one.
    EXPECT_EQ(w[0]->x(), w[1]->x());
    EXPECT_EQ(w[1]->x(), w[2]->x());
    EXPECT_LT(w[0]->y(), w[1]->y());
    EXPECT_LT(w[1]->y(), w[2]->y());
    EXPECT_GT(w[3]->x(), w[2]->x());
    EXPECT_EQ(w[3]->y(), w[0]->y());
    // The begin-group column starts right of the previous column's right edge, which leaves the
    // gap for its line.
    EXPECT_GT(w[4]->x(), w[3]->geometry().right());
    EXPECT_EQ(w[4]->y(), w[0]->y());
    EXPECT_GT(w[5]->x(), w[4]->geometry().right());
    // The group holds every control above its caption band.
    for (QWidget* control : w)
        EXPECT_LE(control->geometry().bottom(), group->CaptionRect().top());
    EXPECT_GE(group->width(), w[5]->geometry().right());
}

TEST_F(RibbonBarTest, GroupsAreAddedOnceAndRemovedAtRunTime)
{
    RibbonGroup* first = m_ribbon.AddGroup(1, QStringLiteral("One"));
    m_ribbon.AddControl(first, Spec(10));
    RibbonGroup* second = m_ribbon.AddGroup(2, QStringLiteral("Two"));
    m_ribbon.AddControl(second, Spec(20));
    // Adding an id that already exists returns the group already there; it adds no second group
    // and keeps the list at two.
    EXPECT_EQ(m_ribbon.AddGroup(2, QStringLiteral("Two again")), second);
    ASSERT_EQ(m_ribbon.Groups().size(), 2);
    EXPECT_EQ(m_ribbon.Groups()[1], second);

    // Removing a group also drops its controls from the id lookup. A second removal of the same id
    // finds nothing and returns false.
    EXPECT_TRUE(m_ribbon.RemoveGroup(2));
    EXPECT_FALSE(m_ribbon.RemoveGroup(2));
    EXPECT_EQ(m_ribbon.Group(2), nullptr);
    EXPECT_EQ(m_ribbon.Control(20), nullptr);
    EXPECT_EQ(m_ribbon.Controls().size(), 1);

    // Added again, it comes behind the groups there.
    RibbonGroup* again = m_ribbon.AddGroup(2, QStringLiteral("Two"));
    m_ribbon.AddControl(again, Spec(20));
    EXPECT_EQ(m_ribbon.Groups().last(), again);
    EXPECT_NE(m_ribbon.Control(20), nullptr);
}

TEST_F(RibbonBarTest, ClicksMenuItemsAndComboEntriesAreCommands)
{
    RibbonGroup* group = m_ribbon.AddGroup(7, QStringLiteral("Vehicle"));
    auto* button = qobject_cast<QToolButton*>(m_ribbon.AddControl(group, Spec(10)));
    auto* split =
        qobject_cast<QToolButton*>(m_ribbon.AddControl(group, Spec(12, RIBBON_SPLIT_POPUP), &m_menu));
    auto* check = qobject_cast<QCheckBox*>(m_ribbon.AddControl(group, Spec(13, RIBBON_CHECK_BOX)));
    auto* combo = qobject_cast<QComboBox*>(m_ribbon.AddControl(group, Spec(14, RIBBON_COMBO)));
    // The combo's entries, so index 1 below refers to "1 %".
    combo->addItems({QStringLiteral("n/a"), QStringLiteral("1 %")});
    std::vector<std::pair<int, int>> commands;
    // Command carries the control's id and an index; the index is -1 for everything but a combo
    // entry.
    QObject::connect(&m_ribbon, &RibbonBar::Command,
                     [&](int id, int index) { commands.emplace_back(id, index); });

    button->click();
    // A click on the split part reports the split's own id, while a menu item reports the id in
    // its data, 57606 here, not the split's.
    split->click();
    m_menu.actions()[1]->trigger();
    check->click();
    // activated is emitted directly with entry 1, so the ribbon reports id 14 with index 1.
    emit combo->activated(1);
    const std::vector<std::pair<int, int>> expected = {{10, -1}, {12, -1}, {57606, -1}, {13, -1}, {14, 1}};
    EXPECT_EQ(commands, expected);
}

// An item of a popup button's menu may open a modal window at once, and the pointer leaves the button
// unseen: when the menu has gone the button keeps its hover look only while the pointer is on it.
TEST_F(RibbonBarTest, APopupButtonKeepsItsHoverLookOnlyWithThePointerOnItAfterItsMenu)
{
    RibbonGroup* group = m_ribbon.AddGroup(7, QStringLiteral("Vehicle"));
    QMenu andere;
    andere.addAction(QStringLiteral("Customise"))->setData(9607);
    // One popup button sits in the tab row and one in a group, each with its own menu; the loop
    // checks both.
    auto* zeile = qobject_cast<QToolButton*>(m_ribbon.AddTabRowControl(Spec(15, RIBBON_POPUP), &andere));
    auto* gruppe = qobject_cast<QToolButton*>(m_ribbon.AddControl(group, Spec(12, RIBBON_POPUP), &m_menu));
    ASSERT_TRUE(zeile && gruppe);
    m_ribbon.show();
    for (const auto& [button, menu] : {std::pair{zeile, &andere}, std::pair{gruppe, &m_menu}}) {
        for (const bool bDarauf : {false, true}) {
            SCOPED_TRACE(std::string(button == zeile ? "tab row" : "group") + (bDarauf ? ", on it" : ""));
            // The point 3000,3000 is taken to be off the button. WA_UnderMouse is then set by hand
            // to stand for the hover state left over from before the menu opened.
            QCursor::setPos(bDarauf ? button->mapToGlobal(button->rect().center()) : QPoint(3000, 3000));
            button->setAttribute(Qt::WA_UnderMouse, true);
            // aboutToHide is emitted directly instead of really showing and closing the menu. At
            // that moment the ribbon has to compare the pointer with the button.
            emit menu->aboutToHide();
            // Pending events run before the check, in case the ribbon does the comparison through
            // a queued step.
            QCoreApplication::processEvents();
            EXPECT_EQ(button->testAttribute(Qt::WA_UnderMouse), bDarauf);
        }
    }
}

TEST_F(RibbonBarTest, ACollapsedGroupDropsDownItsOwnControlsAndACommandClosesTheDropDown)
{
    RibbonGroup* small = m_ribbon.AddGroup(1, QStringLiteral("Small"));
    m_ribbon.AddControl(small, Spec(10));
    RibbonGroup* large = m_ribbon.AddGroup(2, QStringLiteral("Large"));
    QList<QWidget*> controls;
    for (int id = 20; id < 30; ++id)
        controls << m_ribbon.AddControl(large, Spec(id, RIBBON_BUTTON, RIBBON_STYLE_LARGE));
    std::vector<int> commands;
    QObject::connect(&m_ribbon, &RibbonBar::Command, [&](int id, int) { commands.push_back(id); });
    m_ribbon.show();
    // Sets room for both groups open plus 20 spare pixels, so neither collapses.
    m_ribbon.resize(large->ExpandedWidth() + small->ExpandedWidth() + 20, m_ribbon.sizeHint().height());
    QCoreApplication::processEvents();
    EXPECT_FALSE(small->IsCollapsed());
    EXPECT_FALSE(large->IsCollapsed());

    // Too narrow for both: the larger group collapses, the smaller stays open.
    m_ribbon.resize(large->ExpandedWidth(), m_ribbon.sizeHint().height());
    QCoreApplication::processEvents();
    EXPECT_FALSE(small->IsCollapsed());
    ASSERT_TRUE(large->IsCollapsed());
    EXPECT_LT(large->width(), large->ExpandedWidth());
    // Even collapsed and narrower, the large group still sits to the right of the small one.
    EXPECT_GT(large->x(), small->geometry().right());
    // The drop-down holds the same widgets, laid out as in the open group.
    const int gap = controls[1]->x() - controls[0]->x();
    // A click on the collapsed button opens the drop-down, and the group's own widgets move into
    // it rather than copies.
    large->CollapsedButton()->click();
    ASSERT_TRUE(large->DropDown()->isVisible());
    for (QWidget* control : controls)
        EXPECT_TRUE(control->isVisible() && large->DropDown()->isAncestorOf(control));
    EXPECT_EQ(controls[1]->x() - controls[0]->x(), gap);
    // A command from a control inside the drop-down is still reported with that control's id, and
    // it also closes the drop-down.
    qobject_cast<QToolButton*>(controls[3])->click();
    EXPECT_EQ(commands, std::vector<int>{23});
    EXPECT_FALSE(large->DropDown()->isVisible());

    // Room again: the controls return to the open group.
    m_ribbon.resize(large->ExpandedWidth() + small->ExpandedWidth() + 20, m_ribbon.sizeHint().height());
    QCoreApplication::processEvents();
    EXPECT_FALSE(large->IsCollapsed());
    EXPECT_TRUE(large->isAncestorOf(controls[0]));
    EXPECT_TRUE(controls[0]->isVisible());
    EXPECT_FALSE(large->CollapsedButton()->isVisible());
}

TEST_F(RibbonBarTest, ToolTipShowsTitleTextAndIconWithinItsWidth)
{
    RibbonGroup* group = m_ribbon.AddGroup(7, QStringLiteral("Vehicle"));
    RibbonControlSpec spec = Spec(10);
    spec.tipTitle = QStringLiteral("Open");
    spec.tipText = QStringLiteral("Opens a vehicle or combination file that was saved before, and shows its "
                                  "loading plan with every placed load unit.");
    QWidget* withTip = m_ribbon.AddControl(group, spec);
    QWidget* without = m_ribbon.AddControl(group, Spec(11));
    m_ribbon.show();

    RibbonToolTip* tip = m_ribbon.ToolTip();
    // ShowFor returns whether a tip was shown. A control whose spec sets neither a tip title nor a
    // tip text gets none, and ShowFor returns false for it.
    ASSERT_TRUE(tip->ShowFor(withTip));
    EXPECT_EQ(tip->Shown(), withTip);
    EXPECT_EQ(tip->Title(), spec.tipTitle);
    EXPECT_EQ(tip->Text(), spec.tipText);
    EXPECT_TRUE(tip->HasIcon());
    EXPECT_LE(tip->width(), RibbonToolTip::kMaxWidth);
    // More than three text lines of height shows the long description was wrapped to stay within
    // kMaxWidth.
    EXPECT_GT(tip->height(), 3 * tip->fontMetrics().height()); // the description wraps

    EXPECT_FALSE(tip->ShowFor(without));
    // Leaving the control closes its tip.
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(withTip, &leave);
    EXPECT_EQ(tip->Shown(), nullptr);
}

} // namespace

TEST_F(RibbonBarTest, ADoubleClickOnATabMinimisesAndTheLayoutKeepsIt)
{
    RibbonGroup* group = m_ribbon.AddGroup(7, QStringLiteral("File"));
    m_ribbon.AddControl(group, Spec(1));
    m_ribbon.show();
    // The full height with the groups shown, measured before minimising.
    const int whole = m_ribbon.sizeHint().height();
    std::vector<bool> told;
    QObject::connect(&m_ribbon, &RibbonBar::MinimizedChanged, [&](bool on) { told.push_back(on); });

    // Emitting the tab bar's signal with index 0 stands for a double click on the first tab; each
    // such click toggles the minimised state.
    emit m_ribbon.Tabs()->tabBarDoubleClicked(0);
    EXPECT_TRUE(m_ribbon.IsMinimized());
    EXPECT_FALSE(group->isVisible());
    EXPECT_LT(m_ribbon.sizeHint().height(), whole);
    // The layout saved while minimised also serves below as the base of the damaged cases.
    const QByteArray minimized = m_ribbon.SaveLayout();
    // Index -1 is a double click that hit no tab, and the ribbon ignores it.
    emit m_ribbon.Tabs()->tabBarDoubleClicked(-1); // beside the tabs: nothing
    EXPECT_TRUE(m_ribbon.IsMinimized());
    emit m_ribbon.Tabs()->tabBarDoubleClicked(0);
    EXPECT_FALSE(m_ribbon.IsMinimized());
    EXPECT_TRUE(group->isVisible());
    EXPECT_EQ(m_ribbon.sizeHint().height(), whole);
    // MinimizedChanged fires once per real change, with the new state.
    EXPECT_EQ(told, (std::vector<bool>{true, false}));
    const QByteArray shown = m_ribbon.SaveLayout();

    // A layout it wrote comes back; anything else leaves the ribbon as it is.
    QByteArray otherVersion = minimized;
    // The stream is big-endian with a 4 byte mark, a 2 byte version and 4 byte flags, so byte 5 is
    // the version's low byte and byte 9 the flags' low byte.
    otherVersion[5] = char(otherVersion[5] + 1);
    QByteArray unknownFlag = minimized;
    // 0x05 sets bit 0, which is minimised (Layout(1, 1) restores minimised), together with bit 2,
    // which the restore rejects.
    unknownFlag[9] = char(0x05); // the flags' low byte: minimised and a bit no version knows
    // Each case holds the bytes, whether RestoreLayout accepts them, and the minimised state
    // expected afterwards.
    struct Fall
    {
        const char* what;
        QByteArray layout;
        bool taken;
        bool minimizedAfter;
    };
    const Fall faelle[] = {
        {"minimised", minimized, true, true},
        {"whole", shown, true, false},
        {"empty", QByteArray(), false, false},
        {"cut short", minimized.left(minimized.size() - 1), false, false},
        {"one byte more", minimized + '\0', false, false},
        {"another version", otherVersion, false, false},
        {"an unknown flag", unknownFlag, false, false},
        {"another program's bytes", QByteArray("<CommandBars><Ribbon minimized=\"1\"/></CommandBars>"), false,
         false},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.what);
        // Each case starts from a shown ribbon, so a rejected layout must leave it shown. The
        // second case then proves that a layout can turn minimised off again.
        m_ribbon.SetMinimized(false);
        EXPECT_EQ(m_ribbon.RestoreLayout(f.layout), f.taken);
        EXPECT_EQ(m_ribbon.IsMinimized(), f.minimizedAfter);
    }
}

namespace {

QKeySequence Key(const char* text)
{
    // PortableText parses names such as "Ctrl+O" the same way on every platform.
    return QKeySequence::fromString(QString::fromLatin1(text), QKeySequence::PortableText);
}

// A saved layout written by hand: mark, version, flags and, unless `version` is 1, the quick access
// commands and the keys.
QByteArray Layout(quint16 version, quint32 flags, const QList<qint32>& quick = {},
                  const QList<QPair<qint32, QString>>& keys = {}, quint32 mark = 0x51524C59)
{
    // A version 1 layout is 4+2+4 = 10 bytes. Version 2 adds a 4 byte count and 4 bytes per quick
    // access id, then a 4 byte count and an id plus a serialised QString per key.
    QByteArray layout;
    QDataStream out(&layout, QIODevice::WriteOnly);
    // Fixing the stream version keeps the written bytes the same whatever Qt version runs the
    // test.
    out.setVersion(QDataStream::Qt_6_0);
    out << mark << version << flags;
    if (version == 1)
        return layout;
    // Each list is preceded by its count, so a count with fewer entries behind it makes the layout
    // too short.
    out << quint32(quick.size());
    for (qint32 id : quick)
        out << id;
    out << quint32(keys.size());
    for (const auto& [id, key] : keys)
        out << id << key;
    return layout;
}

// A ribbon that knows the commands 1 to 20 and binds Ctrl+O to 1 and F1 to 2 unless told otherwise.
void Prepare(RibbonBar& ribbon)
{
    // The ribbon knows only the commands this describer returns a spec for, that is ids 1 to 20;
    // any other id gets nullopt.
    ribbon.SetCommandDescriber([](int id) -> std::optional<RibbonControlSpec> {
        if (id < 1 || id > 20)
            return std::nullopt;
        // Command 13 is described as a check box, so its quick access button is expected to be
        // checkable.
        return Spec(id, id == 13 ? RIBBON_CHECK_BOX : RIBBON_BUTTON);
    });
    ribbon.Keys().SetDefaults({{1, Key("Ctrl+O")}, {2, Key("F1")}});
}

// Gathers everything a layout saves, so a whole restore can be compared with one equality.
struct LayoutState
{
    bool minimized;
    bool below;
    QList<int> quick;
    QList<KeyBindings::Binding> keys;
    bool operator==(const LayoutState&) const = default;
};

LayoutState StateOf(const RibbonBar& ribbon)
{
    return {ribbon.IsMinimized(), ribbon.IsQuickAccessBelow(), ribbon.QuickAccessCommands(),
            ribbon.Keys().Bindings()};
}

} // namespace

TEST_F(RibbonBarTest, TheQuickAccessBarStandsAboveOrBelowWithTheCommandsTheRibbonKnows)
{
    Prepare(m_ribbon);
    RibbonGroup* group = m_ribbon.AddGroup(7, QStringLiteral("File"));
    m_ribbon.AddControl(group, Spec(1));
    int changed = 0;
    QObject::connect(&m_ribbon, &RibbonBar::QuickAccessChanged, [&] { ++changed; });
    std::vector<std::pair<int, int>> commands;
    QObject::connect(&m_ribbon, &RibbonBar::Command,
                     [&](int id, int index) { commands.emplace_back(id, index); });

    // Unknown commands and repeats are left out; the order is kept.
    m_ribbon.SetQuickAccessCommands({5, 99, 13, 5, 0, 3});
    EXPECT_EQ(m_ribbon.QuickAccessCommands(), (QList<int>{5, 13, 3}));
    // changed counts QuickAccessChanged signals: one for the set that altered the list.
    EXPECT_EQ(changed, 1);
    m_ribbon.SetQuickAccessCommands({5, 13, 3});
    EXPECT_EQ(changed, 1); // the same commands: nothing to tell
    QuickAccessBar* quick = m_ribbon.QuickAccess();
    ASSERT_EQ(quick->Buttons().size(), 3);
    EXPECT_FALSE(quick->Button(5)->icon().isNull());
    EXPECT_TRUE(quick->Button(13)->isCheckable()); // a check box's command shows its state
    EXPECT_FALSE(quick->Button(5)->isCheckable());
    // A quick access button click is reported like any other button, with index -1.
    quick->Button(3)->click();
    EXPECT_EQ(commands, (std::vector<std::pair<int, int>>{{3, -1}}));

    m_ribbon.show();
    QCoreApplication::processEvents();
    const int whole = m_ribbon.sizeHint().height();
    // Maps a widget's origin into ribbon coordinates, because the quick access bar and the groups
    // have different parents.
    auto topInRibbon = [&](QWidget* w) { return w->mapTo(&m_ribbon, QPoint(0, 0)).y(); };
    // Above: in the tab row, before the groups.
    EXPECT_LT(topInRibbon(quick), topInRibbon(group));
    EXPECT_TRUE(quick->isVisible());

    m_ribbon.SetQuickAccessBelow(true);
    EXPECT_EQ(changed, 2);
    m_ribbon.resize(900, m_ribbon.sizeHint().height());
    QCoreApplication::processEvents();
    // Placing the bar below adds one row of kButtonSize to the height hint.
    EXPECT_EQ(m_ribbon.sizeHint().height(), whole + QuickAccessBar::kButtonSize);
    EXPECT_GE(topInRibbon(quick), topInRibbon(group) + group->height());
    EXPECT_TRUE(quick->isVisible());
    // Minimised, the row below stays under the tab row.
    m_ribbon.SetMinimized(true);
    m_ribbon.resize(900, m_ribbon.sizeHint().height());
    QCoreApplication::processEvents();
    EXPECT_TRUE(quick->isVisible());
    // A minimised ribbon still keeps enough height for the row below to fit inside it.
    EXPECT_LE(topInRibbon(quick) + quick->height(), m_ribbon.height());
    m_ribbon.SetMinimized(false);

    m_ribbon.SetQuickAccessBelow(false);
    m_ribbon.resize(900, m_ribbon.sizeHint().height());
    QCoreApplication::processEvents();
    EXPECT_EQ(m_ribbon.sizeHint().height(), whole);
    EXPECT_LT(topInRibbon(quick), topInRibbon(group));
    EXPECT_EQ(m_ribbon.QuickAccessCommands(), (QList<int>{5, 13, 3}));
}

TEST_F(RibbonBarTest, TheWholeLayoutComesBackAndAFirstVersionLayoutStillLoads)
{
    Prepare(m_ribbon);
    m_ribbon.SetMinimized(true);
    m_ribbon.SetQuickAccessBelow(true);
    m_ribbon.SetQuickAccessCommands({7, 2});
    m_ribbon.Keys().Bind(7, Key("Ctrl+Shift+F5"));
    // Binding a key that another command holds moves it: command 1 loses Ctrl+O, and command 7
    // ends with both keys.
    m_ribbon.Keys().Bind(7, Key("Ctrl+O")); // taken from command 1
    const LayoutState saved = StateOf(m_ribbon);
    const QByteArray layout = m_ribbon.SaveLayout();

    RibbonBar other;
    Prepare(other);
    int keysChanged = 0;
    QObject::connect(&other, &RibbonBar::KeysChanged, [&] { ++keysChanged; });
    // The restore must bring every part back, emit KeysChanged once, and save to the very same
    // bytes again.
    ASSERT_TRUE(other.RestoreLayout(layout));
    EXPECT_EQ(StateOf(other), saved);
    EXPECT_EQ(keysChanged, 1);
    EXPECT_EQ(other.SaveLayout(), layout);

    // The first version held only the minimised state: the rest stays as it is.
    RibbonBar older;
    Prepare(older);
    older.SetQuickAccessCommands({4});
    // Version 1 with flags 1 sets only minimised. The quick access {4} and the default keys stay
    // as they were.
    ASSERT_TRUE(older.RestoreLayout(Layout(1, 1)));
    EXPECT_EQ(StateOf(older), (LayoutState{true, false, {4}, older.Keys().Defaults()}));
    // ... and knew no other flag.
    EXPECT_FALSE(older.RestoreLayout(Layout(1, 3)));
    EXPECT_FALSE(older.IsQuickAccessBelow());
}

TEST_F(RibbonBarTest, ADamagedOrForeignLayoutChangesNothing)
{
    Prepare(m_ribbon);
    m_ribbon.SetQuickAccessCommands({3});
    const LayoutState before = StateOf(m_ribbon);
    // Version 2 with flags 3, that is minimised and below, plus two quick access commands and two
    // keys.
    const QByteArray good =
        Layout(2, 3, {7, 2}, {{7, QStringLiteral("Ctrl+Shift+F5")}, {1, QStringLiteral("F2")}});
    {
        RibbonBar probe;
        Prepare(probe);
        // Restored on a separate ribbon so m_ribbon keeps its state. This shows each case below
        // fails for its own fault, not for a fault in the base layout.
        ASSERT_TRUE(probe.RestoreLayout(good)); // the hand-written layout is a sound one
        EXPECT_EQ(probe.Keys().CommandOf(Key("Ctrl+Shift+F5")), 7);
    }

    struct Fall
    {
        std::string what;
        QByteArray layout;
    };
    std::vector<Fall> faelle = {
        {"another mark", Layout(2, 0, {}, {}, 0x51524C5A)},
        {"a later version", Layout(3, 0)},
        {"version 0", Layout(0, 0)},
        {"an unknown flag", Layout(2, 4)},
        {"a command twice on the bar", Layout(2, 0, {7, 7})},
        {"command 0 on the bar", Layout(2, 0, {0})},
        {"a key twice", Layout(2, 0, {}, {{7, QStringLiteral("F2")}, {8, QStringLiteral("F2")}})},
        {"a key no program writes", Layout(2, 0, {}, {{7, QStringLiteral("Ctrl+Nonsense")}})},
        {"no key", Layout(2, 0, {}, {{7, QString()}})},
        {"a key for command 0", Layout(2, 0, {}, {{0, QStringLiteral("F2")}})},
        {"a huge count", Layout(1, 0) + QByteArray("\xff\xff\xff\xff", 4)},
        {"a byte more", good + '\0'},
        {"all bits set", QByteArray(64, '\xff')},
        {"text", QByteArray("<CommandBars><QuickAccess id=\"7\"/></CommandBars>")},
    };
    // Layout(1, 0) is 10 bytes. Setting byte 5 to 2 makes it version 2, so the four 0xff bytes
    // read as a quick access count of 4294967295 with nothing behind it.
    faelle[10].layout[5] = 2; // the version of the huge count's layout
    // Cut off anywhere.
    for (qsizetype n = 0; n < good.size(); ++n)
        faelle.push_back({"cut to " + std::to_string(n) + " bytes", good.left(n)});
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.what);
        // Every rejection must also leave the whole state unchanged, with no part taken before the
        // fault was found.
        EXPECT_FALSE(m_ribbon.RestoreLayout(f.layout));
        EXPECT_EQ(StateOf(m_ribbon), before);
    }
}

// An item of the system popup that opens a file runs while the popup has the pointer; the pointer is
// elsewhere when it closes, and the window system may tell the button of no leave. The button is then
// shown hot only while the pointer is on it.
TEST_F(RibbonBarTest, TheSystemButtonIsNotLeftHotAfterAnItemOfItsPopupRan)
{
    QMenu popup;
    QAction* zuletzt = popup.addAction(QStringLiteral("1 Truck.qor"));
    QPixmap pixmap(20, 20);
    pixmap.fill(Qt::darkBlue);
    // SetSystemButton makes the ribbon's system button with the given id, icon and popup and
    // returns it.
    QToolButton* knopf = m_ribbon.SetSystemButton(128, QIcon(pixmap), &popup);
    ASSERT_TRUE(knopf);
    // The pointer away from the ribbon before it shows: no enter or leave reaches the button but the
    // test's.
    QCursor::setPos(QPoint(1000, 700));
    m_ribbon.move(0, 0);
    m_ribbon.show();
    QCoreApplication::processEvents();
    ASSERT_FALSE(m_ribbon.frameGeometry().contains(QCursor::pos()));
    for (const bool bAufKnopf : {false, true}) {
        SCOPED_TRACE(bAufKnopf ? "pointer back on the button" : "pointer elsewhere");
        if (bAufKnopf)
            QCursor::setPos(knopf->mapToGlobal(knopf->rect().center()));
        // Hot as the pointer was on it when it was pressed.
        knopf->setAttribute(Qt::WA_UnderMouse, true);
        // Showing the popup, triggering its item and hiding it stands for the user picking an item
        // that closes the popup.
        popup.popup(QPoint(600, 500));
        zuletzt->trigger();
        popup.hide();
        QCoreApplication::processEvents();
        EXPECT_EQ(knopf->underMouse(), bAufKnopf);
    }
}
