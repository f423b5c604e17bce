// The main window's ribbon: its groups and controls in order, the view group, tooltips, the update pass
// and what it looks like.
#include "tests/support/ScopedLanguageModule.h"

#include "app/CQORRibbonBar.h"
#include "app/CQORRibbonSystemPopupBar.h"
#include "app/MainRibbonLayout.h"
#include "platform/CommandTable.h"
#include "platform/MenuResource.h"
#include "platform/ribbon/RibbonGroup.h"
#include "platform/ribbon/RibbonToolTip.h"
#include "ui/CCmdUIEx.h"
#include "ui/ControlId.h"
#include "views/Befehle.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFrame>
#include <QMenu>
#include <QScreen>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <climits>

namespace {

// Each test gets a ribbon built from menu resource 128, sized to 1100 pixels wide and its own
// preferred height, so the layout has already run at a known width before the test starts.
class MainRibbonTest : public testing::Test
{
protected:
    void SetUp() override
    {
        QString error;
        // When the load fails, the reason is written into `error`, and the assertion below prints
        // it.
        m_menu = MenuResource::Load(128, &error);
        ASSERT_TRUE(m_menu) << error.toStdString();
        // Build returns false when the layout cannot be made from the menu. The assertion stops
        // the fixture there, so no test runs against a half-built ribbon.
        ASSERT_TRUE(MainRibbonLayout::Build(&m_ribbon, *m_menu));
        m_ribbon.resize(1100, m_ribbon.sizeHint().height());
    }

    // Declared before the menu and the ribbon, so the English module is in place while they are
    // built and their captions and tooltips are read, and it is destroyed only after both.
    EnglishModule m_module;
    std::optional<MenuResource> m_menu;
    CQORRibbonBar m_ribbon;
};

TEST_F(MainRibbonTest, GroupsAndControlsStandInOrderWithKindStyleAndIcon)
{
    struct Row
    {
        int group, id, type, style, bitmap;
    };
    // Short local names keep the table below one row per line. Most controls are plain buttons in
    // the automatic style.
    const int B = RIBBON_BUTTON, A = RIBBON_STYLE_AUTO;
    const Row rows[] = {
        {347, Befehle::kCmdZugfahrzeugAktiv, B, A, 531},
        {347, Befehle::kCmdAnhaengerAktiv, B, A, 532},
        {107, Befehle::kCmdNeuesFahrzeug, B, A, 33124},
        {107, Befehle::kCmdNeueKombination, B, A, 644},
        {107, Befehle::kCmdOeffnen, B, A, 33101},
        {107, Befehle::kCmdKupplungsPruefung, B, A, 33070},
        {107, Befehle::kCmdFahrzeugPruefung, B, A, 33071},
        {107, Befehle::kCmdSchliessen, B, A, 33112},
        {107, Befehle::kCmdAnsichtDrucken, RIBBON_SPLIT_POPUP, A, 33095},
        {107, Befehle::kCmdBericht, B, A, 892},
        {107, Befehle::kCmdImport, B, A, 655},
        {107, Befehle::kCmdExport, B, A, 656},
        {136, Befehle::kCmdAchseHinzufuegen, B, A, 564},
        {136, Befehle::kCmdAchseEntfernen, B, A, 565},
        {136, Befehle::kCmdAchsGruppe, RIBBON_CHECK_BOX, A, 566},
        {136, Befehle::kCmdNutzbareLF, B, RIBBON_STYLE_LARGE, 33148},
        {136, Befehle::kCmdErweiterungen, B, RIBBON_STYLE_LARGE, 732},
        {136, Befehle::kCmdZLHinzufuegen, B, RIBBON_STYLE_LARGE, 831},
        {136, Befehle::kCmdSeitenDifferenz, RIBBON_COMBO, RIBBON_STYLE_CAPTION, 559},
        {136, Befehle::kCmdLastDlg, RIBBON_CHECK_BOX, A, 560},
        {0, 802, RIBBON_POPUP, RIBBON_STYLE_CAPTION, 0},
        {0, Befehle::kCmdHilfe, B, RIBBON_STYLE_ICON, 633},
    };
    // Controls come in ribbon order: every group's controls in group order, then the two tab-row
    // controls, which belong to no group.
    const QList<RibbonBar::ControlRef> controls = m_ribbon.Controls();
    // The count is checked first, so a control that was added or lost fails here rather than
    // shifting every later row.
    ASSERT_EQ(controls.size(), int(std::size(rows)));
    QList<int> groups;
    for (RibbonGroup* group : m_ribbon.Groups())
        groups << group->Id();
    EXPECT_EQ(groups, (QList<int>{347, 107, 136}));
    EXPECT_EQ(m_ribbon.Group(347)->Caption(), QStringLiteral("Work on"));
    for (int i = 0; i < int(std::size(rows)); ++i) {
        const Row& row = rows[i];
        const RibbonBar::ControlRef& control = controls[i];
        SCOPED_TRACE(row.id);
        EXPECT_EQ(control.spec.id, row.id);
        EXPECT_EQ(control.spec.type, row.type);
        EXPECT_EQ(control.spec.style, row.style);
        EXPECT_EQ(control.spec.iconId, row.bitmap);
        // Group 0 marks the options popup and help. They sit outside any group, so there is
        // nothing to check them against.
        if (row.group != 0) {
            EXPECT_TRUE(m_ribbon.Group(row.group)->isAncestorOf(control.widget));
        }
        // Named by its command id, with a caption, a tooltip and (but for the popup) an icon.
        EXPECT_EQ(ControlId::Find(&m_ribbon, row.id), control.widget);
        EXPECT_FALSE(control.spec.caption.isEmpty());
        EXPECT_FALSE(control.spec.tipTitle.isEmpty());
        EXPECT_FALSE(control.spec.tipText.isEmpty());
        // The icon is null exactly when the row's bitmap is 0. In this table that is only the
        // options popup, 802.
        EXPECT_EQ(control.spec.icon.isNull(), row.bitmap == 0);
        // This text is the fallback description a control gets when its string is not found.
        EXPECT_NE(control.spec.tipText, QStringLiteral("This command has no description."))
            << "string missing";
    }
    auto* combo = qobject_cast<QComboBox*>(m_ribbon.Control(Befehle::kCmdSeitenDifferenz));
    ASSERT_TRUE(combo);
    // Thirteen entries, from "n/a" in slot 0 to "50 %" in slot 12.
    EXPECT_EQ(combo->count(), 13);
    EXPECT_EQ(combo->itemText(0), QStringLiteral("n/a"));
    EXPECT_EQ(combo->itemText(12), QStringLiteral("50 %"));
    auto* print = qobject_cast<QToolButton*>(m_ribbon.Control(Befehle::kCmdAnsichtDrucken));
    ASSERT_TRUE(print && print->menu());
    ASSERT_EQ(print->menu()->actions().size(), 2);
    // The print split button's menu has two items, and the second one opens printer setup.
    EXPECT_EQ(MenuResource::CommandOf(print->menu()->actions()[1]), Befehle::kCmdDruckerEinrichten);
}

TEST_F(MainRibbonTest, SystemAndOptionsPopupsHoldTheirCommands)
{
    ASSERT_TRUE(m_ribbon.SystemButton());
    // The system button carries the menu resource's id, 128, as its control id.
    EXPECT_EQ(ControlId::Of(m_ribbon.SystemButton()), 128);
    QList<int> ids;
    for (QAction* action : m_ribbon.SystemPopup()->actions())
        ids << MenuResource::CommandOf(action);
    // Items whose command is 0 are dropped, so only the order of real commands is compared.
    ids.removeAll(0);
    EXPECT_EQ(ids, (QList<int>{Befehle::kCmdNeuesFahrzeug, Befehle::kCmdNeueKombination, Befehle::kCmdOeffnen,
                               Befehle::kCmdSchliessen, Befehle::kCmdBericht, Befehle::kCmdDruckerEinrichten,
                               Befehle::kCmdImport, Befehle::kCmdExport, Befehle::kCmdZuletztGeoeffnetListe,
                               Befehle::kCmdBeenden}));
    QMenu* options = MainRibbonLayout::OptionsPopup(&m_ribbon);
    ASSERT_TRUE(options);
    ASSERT_TRUE(options->actions().value(0) && options->actions()[0]->menu());
    // The options popup's first item is a submenu whose first command is 1400, the first language
    // command the language menu uses.
    EXPECT_EQ(MenuResource::CommandOf(options->actions()[0]->menu()->actions().value(0)), 1400);
    ids.clear();
    for (QAction* action : options->actions())
        ids << MenuResource::CommandOf(action);
    ids.removeAll(0);
    EXPECT_EQ(ids, (QList<int>{Befehle::kCmd3DEinstellungen, Befehle::kCmd3DEinstellungenLoeschen,
                               Befehle::kCmdMailEinstellungen, Befehle::kCmdAnpassen, Befehle::kCmdUeber}));
}

TEST_F(MainRibbonTest, ViewGroupIsAddedOnceAtTheEndAndRemoved)
{
    EXPECT_TRUE(MainRibbonLayout::AddViewGroup(&m_ribbon));
    // Adding the view group a second time returns false and does not add a duplicate group.
    EXPECT_FALSE(MainRibbonLayout::AddViewGroup(&m_ribbon));
    ASSERT_EQ(m_ribbon.Groups().size(), 4);
    // The view group is appended after the three built-in groups and has id 118.
    RibbonGroup* views = m_ribbon.Groups().last();
    EXPECT_EQ(views->Id(), 118);
    QList<int> ids;
    for (const RibbonGroup::Entry& entry : views->Entries())
        ids << entry.spec.id;
    EXPECT_EQ(ids, (QList<int>{Befehle::kCmdVorlageZeigen, Befehle::kCmdPlanZeigen, Befehle::kCmd3DZeigen,
                               Befehle::kCmdSicherungZeigen, Befehle::kCmdZeilenTauschen}));
    // A lookup by command id finds the view group's own control, so the ribbon-wide search sees
    // controls added later.
    EXPECT_EQ(ControlId::Find(&m_ribbon, Befehle::kCmdSicherungZeigen),
              views->Control(Befehle::kCmdSicherungZeigen));

    EXPECT_TRUE(MainRibbonLayout::RemoveViewGroup(&m_ribbon));
    // Removal can be repeated: the second call returns false and changes nothing.
    EXPECT_FALSE(MainRibbonLayout::RemoveViewGroup(&m_ribbon));
    EXPECT_EQ(m_ribbon.Groups().size(), 3);
    // The removed group's controls can no longer be found by id.
    EXPECT_EQ(ControlId::Find(&m_ribbon, Befehle::kCmdVorlageZeigen), nullptr);
}

// The group of a control, null for the tab row's.
RibbonGroup* GroupOf(const CQORRibbonBar& ribbon, int id)
{
    // Searches the groups in order. The popup and help controls are in no group, so they give
    // null.
    for (RibbonGroup* group : ribbon.Groups())
        if (group->Control(id))
            return group;
    return nullptr;
}

// Whether `widget` shows whole inside `area` (global coordinates).
bool ShowsWithin(const QWidget* widget, const QRect& area)
{
    // The whole rectangle must lie inside, so a widget that is clipped counts as not shown. The
    // widget's top-left corner is mapped to screen coordinates and paired with its size.
    return widget->isVisible() && area.contains(QRect(widget->mapToGlobal(QPoint(0, 0)), widget->size()));
}

TEST_F(MainRibbonTest, EveryControlIsReachableAtEveryWidthAndTheLargestGroupsCollapseFirst)
{
    MainRibbonLayout::AddViewGroup(&m_ribbon);
    // The widths go from wide to narrow, so each step can only collapse as many groups as the last
    // one did, or more.
    for (int width : {1920, 1200, 1024}) {
        SCOPED_TRACE(width);
        m_ribbon.resize(width, m_ribbon.sizeHint().height());
        m_ribbon.show();
        // Lets the resize and show be laid out before any geometry is read.
        QCoreApplication::processEvents();
        const QRect ribbonArea(m_ribbon.mapToGlobal(QPoint(0, 0)), m_ribbon.size());
        for (const RibbonBar::ControlRef& ref : m_ribbon.Controls()) {
            SCOPED_TRACE(ref.spec.id);
            RibbonGroup* group = GroupOf(m_ribbon, ref.spec.id);
            // The update pass reaches it wherever it stands.
            EXPECT_TRUE(m_ribbon.ShowsControl(ref.widget));
            // A control in the tab row or in an open group must lie fully on the ribbon.
            if (!group || !group->IsCollapsed()) {
                EXPECT_TRUE(ShowsWithin(ref.widget, ribbonArea));
                continue;
            }
            // A collapsed group's button shows on the ribbon and drops the control down on the screen.
            EXPECT_TRUE(ShowsWithin(group->CollapsedButton(), ribbonArea));
            // Clicking the collapsed group's button opens its drop-down holding the group's
            // controls.
            QTest::mouseClick(group->CollapsedButton(), Qt::LeftButton);
            ASSERT_TRUE(group->DropDown() && group->DropDown()->isVisible());
            const QRect screen = group->CollapsedButton()->screen()->availableGeometry();
            EXPECT_TRUE(screen.contains(group->DropDown()->frameGeometry()))
                << group->DropDown()->frameGeometry().x() << "," << group->DropDown()->frameGeometry().y()
                << " " << group->DropDown()->frameGeometry().width() << "x"
                << group->DropDown()->frameGeometry().height() << " on " << screen.width() << "x"
                << screen.height();
            EXPECT_TRUE(ShowsWithin(ref.widget, group->DropDown()->geometry()));
            // The drop-down is hidden before the next control, so each click opens it afresh.
            group->DropDown()->hide();
        }
        // Open groups fit side by side; none of them is wider than a collapsed one.
        int open = 0, widestOpen = 0, narrowestCollapsed = INT_MAX;
        for (RibbonGroup* group : m_ribbon.Groups()) {
            EXPECT_TRUE(ShowsWithin(group, ribbonArea)) << group->Id();
            if (group->IsCollapsed()) {
                narrowestCollapsed = std::min(narrowestCollapsed, group->ExpandedWidth());
            } else {
                ++open;
                widestOpen = std::max(widestOpen, group->ExpandedWidth());
            }
        }
        // Each open group is no wider than any collapsed one, so collapsing takes the widest
        // first. For example, with expanded widths 300, 500 and 700 and one group collapsed, it
        // must be the 700.
        EXPECT_LE(widestOpen, narrowestCollapsed);
        if (width == 1920) {
            EXPECT_EQ(open, m_ribbon.Groups().size()) << "room for every group, none collapses";
        }
    }
    // Narrowed and widened again, the groups open again.
    m_ribbon.resize(1920, m_ribbon.sizeHint().height());
    QCoreApplication::processEvents();
    for (RibbonGroup* group : m_ribbon.Groups())
        EXPECT_FALSE(group->IsCollapsed()) << group->Id();
}

// Counts how often a widget's enabled state changes.
class EnableCounter : public QObject
{
public:
    int changes = 0;

protected:
    // Returning false passes each event on, so counting leaves the widget's behaviour unchanged.
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::EnabledChange)
            ++changes;
        return false;
    }
};

TEST_F(MainRibbonTest, UpdatePassAppliesTheLastAnswerOnceAndTheViewsWin)
{
    // On registers a command handler and OnUpdate an update handler. Help has a handler but no
    // update handler, Open has neither.
    CommandTable table;
    table.On(Befehle::kCmdHilfe, [](unsigned) {});
    table.On(Befehle::kCmdExport, [](unsigned) {});
    table.OnUpdate(Befehle::kCmdExport,
                   [](CCmdUI& ui) { ui.Enable(false); }); // no document: the frame says no
    table.OnUpdate(Befehle::kCmdLastDlg, [](CCmdUI& ui) {
        ui.Enable(true);
        ui.SetCheck(1);
    });
    int viewsAsked = 0;
    // The frame's table answers first and the views' route second. Through the views, only export
    // changes its answer.
    m_ribbon.SetUpdateRoute([&table](CCmdUI& ui) { table.UpdateOrDefault(ui); },
                            [&viewsAsked](CCmdUI& ui) {
                                ++viewsAsked;
                                if (ui.m_nID == Befehle::kCmdExport)
                                    ui.Enable(true); // the view handles the export
                            });
    QWidget* exportButton = m_ribbon.Control(Befehle::kCmdExport);
    EnableCounter counter;
    exportButton->installEventFilter(&counter);

    // One pass settles each control's final state before applying it. A count of 0 below shows the
    // button was never disabled and then enabled again.
    m_ribbon.UpdateCommandUI();
    EXPECT_TRUE(exportButton->isEnabled());
    EXPECT_EQ(counter.changes, 0); // the frame's "no" was never applied
    // Help is enabled by default because it has a handler, even though it has no update handler.
    EXPECT_TRUE(m_ribbon.Control(Befehle::kCmdHilfe)->isEnabled());
    EXPECT_TRUE(m_ribbon.Control(802)->isEnabled()); // the popup carries no command of its own
    EXPECT_FALSE(m_ribbon.Control(Befehle::kCmdOeffnen)->isEnabled()); // no handler in this table
    EXPECT_FALSE(m_ribbon.Control(Befehle::kCmdSeitenDifferenz)->isEnabled());
    EXPECT_TRUE(qobject_cast<QCheckBox*>(m_ribbon.Control(Befehle::kCmdLastDlg))->isChecked());
    // The views are asked once for every control except the options popup, which has no command.
    EXPECT_EQ(viewsAsked, m_ribbon.Controls().size() - 1);

    // The system popup's items go the same way when it opens.
    m_ribbon.SystemPopup()->UpdateCommandUI();
    // Only export ends enabled here: it is the only command in the system popup that the views
    // enable. Help and the load dialog do not appear in that popup.
    for (QAction* action : m_ribbon.SystemPopup()->actions()) {
        if (MenuResource::CommandOf(action) > 0) {
            EXPECT_EQ(action->isEnabled(), MenuResource::CommandOf(action) == Befehle::kCmdExport)
                << MenuResource::CommandOf(action);
        }
    }
}

TEST_F(MainRibbonTest, PictureShowsCaptionsIconsAndDisabledButtons)
{
    CommandTable table;
    table.On(Befehle::kCmdOeffnen, [](unsigned) {});
    m_ribbon.SetUpdateRoute([&table](CCmdUI& ui) { table.UpdateOrDefault(ui); }, {});
    MainRibbonLayout::AddViewGroup(&m_ribbon);
    m_ribbon.UpdateCommandUI();
    m_ribbon.resize(1280, m_ribbon.sizeHint().height());
    m_ribbon.show();
    // Grabbing renders the widget into a pixmap. The image is saved as a test artifact so a
    // failure can be looked at.
    const QImage picture = m_ribbon.grab().toImage();
    QDir().mkpath(QStringLiteral(QOR_TEST_ARTIFACT_DIR));
    picture.save(QStringLiteral(QOR_TEST_ARTIFACT_DIR "/main_ribbon.png"));

    // Each group's caption band is the ribbon's blue with dark text in it.
    for (RibbonGroup* group : m_ribbon.Groups()) {
        SCOPED_TRACE(group->Id());
        // CaptionRect is in the group's coordinates, so it is moved by the group's offset into the
        // ribbon's coordinates, which the picture uses.
        const QRect band = group->CaptionRect().translated(group->mapTo(&m_ribbon, QPoint()));
        // Sampled 2 pixels in from the band's left edge, at its middle row, where no caption text
        // is expected.
        const QColor middle = picture.pixelColor(band.left() + 2, band.center().y());
        EXPECT_GT(middle.blue(), middle.red() + 20);
        int dark = 0;
        for (int x = band.left(); x < band.right(); ++x) {
            for (int y = band.top(); y < band.bottom(); ++y)
                dark += picture.pixelColor(x, y).lightness() < 110 ? 1 : 0;
        }
        EXPECT_GT(dark, 10) << "the caption is not drawn";
    }
    // The enabled open button's icon keeps its colour; the disabled close button's icon is grey.
    auto saturation = [&](int id) {
        QWidget* button = m_ribbon.Control(id);
        // A 16 by 16 square, 3 pixels in from the button's corner, where the small icon is
        // expected.
        const QRect r(button->mapTo(&m_ribbon, QPoint(3, 3)), QSize(16, 16));
        int most = 0;
        for (int x = r.left(); x <= r.right(); ++x) {
            for (int y = r.top(); y <= r.bottom(); ++y)
                most = std::max(most, picture.pixelColor(x, y).hsvSaturation());
        }
        return most;
    };
    EXPECT_GT(saturation(Befehle::kCmdOeffnen), Befehle::kCmdPlanZeigen);
    // Greyed icons lose colour, so even the most saturated pixel stays below 60.
    EXPECT_LT(saturation(Befehle::kCmdSchliessen), 60);

    // A tooltip: title, icon and the wrapped description within 180 pixels.
    RibbonToolTip* tip = m_ribbon.ToolTip();
    // ShowFor returns whether a tooltip was shown for that control.
    ASSERT_TRUE(tip->ShowFor(m_ribbon.Control(Befehle::kCmdNutzbareLF)));
    const QImage tipPicture = tip->grab().toImage();
    tipPicture.save(QStringLiteral(QOR_TEST_ARTIFACT_DIR "/main_ribbon_tooltip.png"));
    EXPECT_LE(tipPicture.width(), RibbonToolTip::kMaxWidth);
    EXPECT_EQ(tip->Title(), QStringLiteral("Usable load area"));
}

} // namespace
