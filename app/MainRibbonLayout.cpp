// What the main window's ribbon holds.
#include "app/MainRibbonLayout.h"

#include "app/CQORRibbonBar.h"
#include "app/CQORRibbonSystemPopupBar.h"
#include "app/DokumentBefehle.h"
#include "app/LanguageMenu.h"
#include "model/text/TextProvider.h"
#include "platform/MenuResource.h"
#include "platform/ribbon/QuickAccessBar.h"
#include "platform/ribbon/RibbonGroup.h"
#include "platform/ribbon/RibbonToolTip.h"
#include "ui/CRibBtn.h"
#include "ui/ImageManager.h"
#include "views/Befehle.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QMenu>
#include <QPixmap>
#include <QToolButton>

#include <algorithm>
#include <optional>

using namespace Befehle;

namespace {

// Sets only id, kind, style, icon bitmap and group start; captions, tips and the icon itself come
// later from Describe. A negative `icon` means the command's own id, so Control(kCmdOeffnen) uses
// bitmap kCmdOeffnen while Control(kCmdAchseHinzufuegen, ..., 564, true) uses bitmap 564.
RibbonControlSpec Control(int id, int type = RIBBON_BUTTON, int style = RIBBON_STYLE_AUTO, int icon = -1,
                          bool beginGroup = false)
{
    RibbonControlSpec spec;
    spec.id = id;
    spec.type = type;
    spec.style = style;
    spec.iconId = icon < 0 ? id : icon;
    spec.beginGroup = beginGroup;
    return spec;
}

// Texts of the quick access toolbar's menu.
constexpr std::uint32_t kShowBelow = 1539;
constexpr std::uint32_t kMinimizeRibbon = 1540;
constexpr std::uint32_t kShowAbove = 1544;
constexpr std::uint32_t kQuickAccessMenuTip = 1545;

// Loads the resource string and converts it from a standard string.
QString Text(std::uint32_t id)
{
    return QString::fromStdString(LoadResString(id));
}

// The items of a menu popup that are commands one can place or bind, sub-menus left out.
void MenuCommands(const QList<MenuResource::Item>& items, QList<int>* ids)
{
    // Only the direct items of one popup are looked at. The recent files' heading and ids already
    // collected are skipped, so each command appears once per category.
    for (const MenuResource::Item& item : items) {
        if (item.kind == MenuResource::Item::ITEM && item.id > 0 &&
            item.id != Befehle::kCmdZuletztGeoeffnetListe && !ids->contains(item.id))
            ids->append(item.id);
    }
}

// Unlike MenuCommands, this descends into sub-popups. Each item with a positive id and a non-empty
// shortcut is appended in menu order, and repeated ids are kept.
void MenuKeys(const QList<MenuResource::Item>& items, QList<KeyBindings::Binding>* keys)
{
    for (const MenuResource::Item& item : items) {
        if (item.kind == MenuResource::Item::POPUP)
            MenuKeys(item.children, keys);
        else if (item.kind == MenuResource::Item::ITEM && item.id > 0 && !item.shortcut.isEmpty())
            keys->append({item.id, item.shortcut});
    }
}

} // namespace

QList<MainRibbonLayout::Group> MainRibbonLayout::TabGroups()
{
    // A new list is built on each call, so callers may append to it without changing later
    // results. Groups are given by their caption ids 347, 107 and 136. A true last argument starts
    // a new section inside a group, as for the print split button and for import.
    return {
        {347, {Control(kCmdZugfahrzeugAktiv), Control(kCmdAnhaengerAktiv)}},
        {107,
         {Control(kCmdNeuesFahrzeug), Control(kCmdNeueKombination), Control(kCmdOeffnen),
          Control(kCmdKupplungsPruefung), Control(kCmdFahrzeugPruefung), Control(kCmdSchliessen),
          Control(kCmdAnsichtDrucken, RIBBON_SPLIT_POPUP, RIBBON_STYLE_AUTO, -1, true), Control(kCmdBericht),
          Control(kCmdImport, RIBBON_BUTTON, RIBBON_STYLE_AUTO, -1, true), Control(kCmdExport)}},
        {136,
         {Control(kCmdAchseHinzufuegen, RIBBON_BUTTON, RIBBON_STYLE_AUTO, 564, true),
          Control(kCmdAchseEntfernen, RIBBON_BUTTON, RIBBON_STYLE_AUTO, 565),
          Control(kCmdAchsGruppe, RIBBON_CHECK_BOX, RIBBON_STYLE_AUTO, 566),
          Control(kCmdNutzbareLF, RIBBON_BUTTON, RIBBON_STYLE_LARGE, -1, true),
          Control(kCmdErweiterungen, RIBBON_BUTTON, RIBBON_STYLE_LARGE, 732),
          Control(kCmdZLHinzufuegen, RIBBON_BUTTON, RIBBON_STYLE_LARGE),
          Control(kCmdSeitenDifferenz, RIBBON_COMBO, RIBBON_STYLE_CAPTION, 559, true),
          Control(kCmdLastDlg, RIBBON_CHECK_BOX, RIBBON_STYLE_AUTO, 560)}},
    };
}

MainRibbonLayout::Group MainRibbonLayout::ViewGroup()
{
    return {kViewGroup,
            {Control(kCmdVorlageZeigen), Control(kCmdPlanZeigen), Control(kCmd3DZeigen),
             Control(kCmdSicherungZeigen), Control(kCmdZeilenTauschen)}};
}

QList<RibbonControlSpec> MainRibbonLayout::TabRowControls()
{
    // The options popup passes icon 0, which is not negative and so stays 0; LoadIcons and
    // Describe skip ids at or below zero, so this control has no icon.
    return {Control(kOptionsPopup, RIBBON_POPUP, RIBBON_STYLE_CAPTION, 0),
            Control(kCmdHilfe, RIBBON_BUTTON, RIBBON_STYLE_ICON)};
}

QStringList MainRibbonLayout::PercentEntries()
{
    // The first entry says that no side difference is given.
    QStringList entries = {QString::fromStdString(LoadResString(559))};
    // Index 0 of the combo is string 559, and index i+1 is the value kProzente[i] shown as "n %".
    for (int n : DokumentBefehle::kProzente)
        entries << QStringLiteral("%1 %").arg(n);
    return entries;
}

void MainRibbonLayout::LoadIcons()
{
    // These icons belong to no ribbon control: the system button, printer setup, exit, the first
    // language item, the 3D settings, their deletion, and about.
    QList<int> ids = {
        kSystemIcon,         kCmdDruckerEinrichten,       kCmdBeenden, LanguageMenu::kFirstCommand,
        kCmd3DEinstellungen, kCmd3DEinstellungenLoeschen, kCmdUeber};
    auto add = [&ids](const RibbonControlSpec& spec) {
        if (spec.iconId > 0)
            ids << spec.iconId;
    };
    for (const Group& group : TabGroups())
        std::for_each(group.controls.begin(), group.controls.end(), add);
    const Group views = ViewGroup();
    std::for_each(views.controls.begin(), views.controls.end(), add);
    for (const RibbonControlSpec& spec : TabRowControls())
        add(spec);
    // Only ids the image manager does not have yet are registered, so duplicate ids and repeated
    // calls register nothing twice.
    for (int id : ids) {
        if (!ImageManager::HasIcon(quint32(id)))
            ImageManager::SetIcons(quint32(id));
    }
}

RibbonControlSpec MainRibbonLayout::Describe(RibbonControlSpec spec)
{
    QString caption, title, text;
    CRibBtn::TextsFromString(quint32(spec.id), true, &caption, &title, &text);
    // Menus mark commands that open a dialog with "..."; the ribbon's captions go without.
    spec.caption = caption.endsWith(QLatin1String("...")) ? caption.chopped(3) : caption;
    spec.tipTitle = title;
    spec.tipText = text;
    // For the options popup, the menu caption 692 replaces the caption taken from its own string.
    if (spec.id == kOptionsPopup)
        spec.caption = MenuResource::Caption(692);
    if (spec.iconId > 0) {
        const QImage normal = ImageManager::Icon(quint32(spec.iconId));
        // The icon is set only when the image manager has an image for the bitmap; the disabled
        // state uses the image manager's second variant of the same bitmap.
        if (!normal.isNull()) {
            QIcon icon;
            icon.addPixmap(QPixmap::fromImage(normal), QIcon::Normal);
            icon.addPixmap(QPixmap::fromImage(ImageManager::Icon(quint32(spec.iconId), true)),
                           QIcon::Disabled);
            spec.icon = icon;
        }
    }
    return spec;
}

bool MainRibbonLayout::Build(CQORRibbonBar* ribbon, const MenuResource& menu)
{
    // Popup 0 fills the system button and popup 1 the options control. With fewer than two popups,
    // nothing in the ribbon is touched.
    if (menu.Popups().size() < 2)
        return false;
    // Icons must be registered first so that Describe finds them for every control below.
    LoadIcons();
    const RibbonControlSpec system = Describe(Control(kSystemIcon));
    CQORRibbonSystemPopupBar* popup = ribbon->AddSystemButton(kSystemButton, system.icon);
    // The popup is emptied before popup 0 of the menu fills it, so it holds only that popup's
    // items.
    popup->clear();
    menu.FillPopup(0, popup);
    // Every action with a positive command id gets the icon Describe finds for that id; other
    // actions keep what they had.
    for (QAction* action : popup->actions()) {
        if (const int id = MenuResource::CommandOf(action); id > 0)
            action->setIcon(Describe(Control(id)).icon);
    }
    ribbon->ToolTip()->Watch(ribbon->SystemButton(), system.tipTitle, system.tipText, system.icon);

    ribbon->AddTab(MenuResource::Caption(kTabCaption));
    for (const Group& group : TabGroups()) {
        RibbonGroup* made = ribbon->AddGroup(group.id, MenuResource::Caption(group.id));
        for (const RibbonControlSpec& spec : group.controls) {
            QMenu* controlPopup = nullptr;
            // Only the print split button gets its own menu: print and printer setup, each
            // carrying its command id as data. The menu has the ribbon as parent.
            if (spec.id == kCmdAnsichtDrucken) {
                controlPopup = new QMenu(ribbon);
                for (int id : {kCmdAnsichtDrucken, kCmdDruckerEinrichten}) {
                    const RibbonControlSpec item = Describe(Control(id));
                    controlPopup->addAction(item.icon, item.caption)->setData(id);
                }
            }
            QWidget* control = ribbon->AddControl(made, Describe(spec), controlPopup);
            // AddControl returns the widget it made; only the combo, which is the side difference,
            // gets the percentage entries.
            if (auto* combo = qobject_cast<QComboBox*>(control))
                combo->addItems(PercentEntries());
        }
    }
    for (const RibbonControlSpec& spec : TabRowControls()) {
        QMenu* controlPopup = nullptr;
        // Only the popup-type control (the options) gets popup 1 of the menu; help gets none.
        if (spec.type == RIBBON_POPUP)
            controlPopup = menu.BuildPopup(1, ribbon);
        ribbon->AddTabRowControl(Describe(spec), controlPopup);
    }
    return true;
}

bool MainRibbonLayout::AddViewGroup(CQORRibbonBar* ribbon)
{
    // When the group is already present, nothing changes and false is returned, so repeated calls
    // add it only once.
    if (ribbon->Group(kViewGroup))
        return false;
    const Group group = ViewGroup();
    RibbonGroup* made = ribbon->AddGroup(group.id, MenuResource::Caption(group.id));
    for (const RibbonControlSpec& spec : group.controls)
        ribbon->AddControl(made, Describe(spec));
    return true;
}

bool MainRibbonLayout::RemoveViewGroup(CQORRibbonBar* ribbon)
{
    return ribbon->RemoveGroup(kViewGroup);
}

QList<RibbonCustomizeSheet::Category> MainRibbonLayout::CustomizeCategories(const MenuResource& menu)
{
    QList<RibbonCustomizeSheet::Category> categories;
    // Categories are merged by name. When a later popup or group has the caption of an earlier
    // one, its ids are appended to that category, without duplicates, and categories keep the
    // order in which they first appear.
    auto add = [&categories](const QString& name, const QList<int>& ids) {
        auto there =
            std::find_if(categories.begin(), categories.end(),
                         [&name](const RibbonCustomizeSheet::Category& c) { return c.name == name; });
        if (there == categories.end()) {
            categories.append({name, {}});
            there = categories.end() - 1;
        }
        for (int id : ids) {
            if (!there->commands.contains(id))
                there->commands.append(id);
        }
    };
    const QList<MenuResource::Item>& popups = menu.Popups();
    for (int i = 0; i < popups.size(); ++i) {
        QList<int> ids;
        MenuCommands(popups[i].children, &ids);
        // The second popup also takes the tab row's non-popup controls, which here is only help.
        if (i == 1) {
            for (const RibbonControlSpec& spec : TabRowControls()) {
                if (spec.type != RIBBON_POPUP)
                    ids.append(spec.id);
            }
        }
        add(MenuResource::Caption(popups[i].id), ids);
    }
    QList<Group> groups = TabGroups();
    groups.append(ViewGroup());
    for (const Group& group : groups) {
        QList<int> ids;
        for (const RibbonControlSpec& spec : group.controls) {
            // Combos and popups are left out, so the side-difference combo never becomes a
            // category command; the split print button stays in.
            if (spec.type != RIBBON_COMBO && spec.type != RIBBON_POPUP)
                ids.append(spec.id);
        }
        add(MenuResource::Caption(group.id), ids);
    }
    return categories;
}

RibbonControlSpec MainRibbonLayout::CommandLook(int id)
{
    QList<Group> groups = TabGroups();
    groups.append(ViewGroup());
    // The tab-row controls are searched last, as a group with id 0, and the first match wins.
    groups.append({0, TabRowControls()});
    for (const Group& group : groups) {
        for (RibbonControlSpec spec : group.controls) {
            if (spec.id != id)
                continue;
            // Standing alone, a split button becomes a plain button and no new section is started.
            if (spec.type == RIBBON_SPLIT_POPUP)
                spec.type = RIBBON_BUTTON;
            spec.beginGroup = false;
            return Describe(spec);
        }
    }
    // An id found in no group becomes a plain button with the icon of its own id.
    return Describe(Control(id));
}

QList<KeyBindings::Binding> MainRibbonLayout::DefaultKeys(const MenuResource& menu)
{
    QList<KeyBindings::Binding> keys;
    for (const MenuResource::Item& popup : menu.Popups())
        MenuKeys(popup.children, &keys);
    // F1 for help is appended after the menu shortcuts; if a menu item also uses F1, both stay in
    // the list.
    keys.append({kCmdHilfe, QKeySequence(Qt::Key_F1)});
    return keys;
}

QMenu* MainRibbonLayout::OptionsPopup(CQORRibbonBar* ribbon)
{
    // Null before Build has made the control, or when the control is not a tool button.
    auto* button = qobject_cast<QToolButton*>(ribbon->Control(kOptionsPopup));
    return button ? button->menu() : nullptr;
}

void MainRibbonLayout::SetCommandLooks(CQORRibbonBar* ribbon,
                                       const QList<RibbonCustomizeSheet::Category>& categories)
{
    // Each id is described once, at this call. The lambda takes a copy of the hash, so later icon
    // or text changes show only after another call. Ids outside the categories answer nullopt.
    QHash<int, RibbonControlSpec> looks;
    for (const RibbonCustomizeSheet::Category& category : categories) {
        for (int id : category.commands) {
            if (!looks.contains(id))
                looks.insert(id, CommandLook(id));
        }
    }
    ribbon->SetCommandDescriber([looks](int id) -> std::optional<RibbonControlSpec> {
        const auto there = looks.constFind(id);
        return there == looks.constEnd() ? std::nullopt : std::optional<RibbonControlSpec>(*there);
    });
}

void MainRibbonLayout::BuildQuickAccessMenu(CQORRibbonBar* ribbon, const std::function<void()>& customise)
{
    QuickAccessBar* quick = ribbon->QuickAccess();
    quick->MenuButton()->setToolTip(Text(kQuickAccessMenuTip));
    QMenu* quickMenu = quick->Menu();
    // The placement item starts without text; its text is set each time the menu is about to show.
    QAction* place = quickMenu->addAction(QString());
    QAction* minimize = quickMenu->addAction(Text(kMinimizeRibbon));
    minimize->setCheckable(true);
    quickMenu->addSeparator();
    QAction* customize = quickMenu->addAction(MenuResource::Caption(Befehle::kCmdAnpassen));
    QObject::connect(quickMenu, &QMenu::aboutToShow, ribbon, [ribbon, place, minimize] {
        // When the toolbar is below, the text offers "above" (1544), otherwise "below" (1539); the
        // minimise check is synced to the ribbon's current state.
        place->setText(Text(ribbon->IsQuickAccessBelow() ? kShowAbove : kShowBelow));
        minimize->setChecked(ribbon->IsMinimized());
    });
    QObject::connect(place, &QAction::triggered, ribbon,
                     [ribbon] { ribbon->SetQuickAccessBelow(!ribbon->IsQuickAccessBelow()); });
    // The triggered signal carries the new checked state, which is passed straight on.
    QObject::connect(minimize, &QAction::triggered, ribbon, [ribbon](bool on) { ribbon->SetMinimized(on); });
    QObject::connect(customize, &QAction::triggered, ribbon, [customise] { customise(); });
}

QString MainRibbonLayout::RecentFileText(const QStringList& files, int index)
{
    // `index` must be a valid position in `files`; it is used unchecked.
    const QFileInfo file(files[index]);
    const QString name = file.fileName();
    // Only entries whose full string differs and whose file name is the same count. For example,
    // "a/x.qor" and "b/x.qor" both show their folder, while an identical path repeated does not.
    const bool bGleich = std::any_of(files.begin(), files.end(), [&](const QString& other) {
        return other != files[index] && QFileInfo(other).fileName() == name;
    });
    if (!bGleich)
        return name;
    // Two files of one name (a sample and its copy): each shows its folder, shortened in the middle.
    const QString folder = QDir::toNativeSeparators(file.absolutePath());
    // With 48 characters, a longer folder keeps its first 23 characters, an ellipsis and its last
    // 24 characters, which is 48 in all.
    const QString kurz =
        folder.size() > kRecentFolderChars
            ? folder.left(kRecentFolderChars / 2 - 1) + QChar(0x2026) + folder.right(kRecentFolderChars / 2)
            : folder;
    return QStringLiteral("%1  (%2)").arg(name, kurz);
}

void MainRibbonLayout::FillRecentFiles(CQORRibbonSystemPopupBar* popup, const QStringList& files,
                                       const std::function<void(int)>& command)
{
    // A null popup leaves everything unchanged.
    if (!popup)
        return;
    QAction* anchor = nullptr;
    // actions() returns a list by value, so deleting earlier recent-file items during the loop
    // does not change the list being walked. The heading is remembered as the anchor.
    for (QAction* action : popup->actions()) {
        const int id = MenuResource::CommandOf(action);
        if (id == Befehle::kCmdZuletztGeoeffnetListe)
            anchor = action;
        else if (id >= Befehle::kCmdZuletztGeoeffnet && id <= Befehle::kCmdZuletztGeoeffnetLetzte)
            delete action;
    }
    // Without the heading, the old entries are still removed but no new ones are inserted.
    if (!anchor)
        return;
    // The item kCmdZuletztGeoeffnetListe is the list's heading; the files follow it, newest first.
    QAction* before = nullptr;
    const QList<QAction*> actions = popup->actions();
    const qsizetype at = actions.indexOf(anchor);
    // Each item is inserted before the action after the heading, or appended when the heading is
    // last. So i=0 comes first, and each later item goes below the one before it.
    before = at + 1 < actions.size() ? actions[at + 1] : nullptr;
    // At most kZuletztGeoeffnetAnzahl files are shown, with ids kCmdZuletztGeoeffnet + i.
    const QStringList shown = files.mid(0, Befehle::kZuletztGeoeffnetAnzahl);
    for (int i = 0; i < shown.size(); ++i) {
        const int id = Befehle::kCmdZuletztGeoeffnet + i;
        // The number i+1 serves as the mnemonic. Name clashes are checked only among the shown
        // files.
        auto* item = new QAction(QStringLiteral("&%1  %2").arg(i + 1).arg(RecentFileText(shown, i)), popup);
        item->setData(id);
        item->setToolTip(files[i]);
        popup->insertAction(before, item);
        // The command receives the item's id, not its index in `files`.
        QObject::connect(item, &QAction::triggered, popup, [command, id] { command(id); });
    }
    // Refreshes the popup's command states after its items have changed.
    popup->UpdateCommandUI();
}
