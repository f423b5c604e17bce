// The catalogue adapter: filling, loading, drawing, selection, deleting and keeping adapters in step.
#include "catalogue/CHlbAdapter.h"

#include "draw2d/FontTable.h"

#include "catalogue/CDlgLadung.h"
#include "catalogue/CHListbox.h"
#include "catalogue/CHlbSearchFields.h"
#include "catalogue/IHlbAdapterOwner.h"
#include "catalogue/QImageItemPicture.h"
#include "model/base/ProgramFolders.h"
#include "model/files/FsmEditing.h"
#include "model/files/LadungEditing.h"
#include "model/plan/LoadUnitTypes.h"
#include "model/text/TextProvider.h"
#include "platform/ShellFileOperation.h"
#include "ui/IMessageBoxService.h"
#include "ui/ResourcePictures.h"

#include <QFileInfo>
#include <QImageReader>
#include <QPainter>

#include <algorithm>

namespace {
// Every adapter from construction to destruction. Others reads this list to find the adapters that
// share a catalogue.
std::vector<CHlbAdapter*>& Registry()
{
    static std::vector<CHlbAdapter*> adapters;
    return adapters;
}

QString Text(std::uint32_t id)
{
    return QString::fromStdString(LoadResString(id));
}

// Puts the arguments in place of the text's "%s" markers, in order.
QString FillIn(QString text, const QStringList& args)
{
    // The search goes on after each inserted argument, so a "%s" inside an argument is not
    // replaced. Example: "Delete %s (%s)?" with {"a%s","kind"} becomes "Delete a%s (kind)?". Extra
    // arguments are ignored, and markers left over stay as they are.
    int from = 0;
    for (const QString& arg : args) {
        const int at = text.indexOf(QLatin1String("%s"), from);
        if (at < 0)
            break;
        text.replace(at, 2, arg);
        from = at + static_cast<int>(arg.size());
    }
    return text;
}

// The bounds MeasureItem clamps a tile's width to.
const int kTileWidth = 110;
const int kTileMaxWidth = 220;

// Length, width and height of an item in millimetres, as its tile shows them.
QString MaszText(const tagItemData& item)
{
    // Example: 1.2, 0.8 and 0.144 give "1200×800×144".
    return QString::asprintf("%.0f×%.0f×%.0f", item.m_dLaenge * 1000.0, item.m_dBreite * 1000.0,
                             item.m_dHoehe * 1000.0);
}
// How long DeleteAllItems may wait for running loaders.
const int kDeleteWaitMs = 2000;
} // namespace

CHlbAdapter::CHlbAdapter(std::shared_ptr<CHlbCatalogue> catalogue) : m_catalogue(std::move(catalogue))
{
    Registry().push_back(this);
}

// Unregistering first keeps this adapter out of Others. The last attached adapter of a catalogue
// clears it.
CHlbAdapter::~CHlbAdapter()
{
    auto& adapters = Registry();
    adapters.erase(std::remove(adapters.begin(), adapters.end(), this), adapters.end());
    // The strip loses its owner before its tiles are deleted.
    if (m_list) {
        m_list->SetOwner(nullptr);
        m_list->DeleteAllItems(kDeleteWaitMs);
    }
    if (m_attached && Others().empty())
        m_catalogue->Clear();
}

std::vector<CHlbAdapter*> CHlbAdapter::Others() const
{
    std::vector<CHlbAdapter*> others;
    // Two catalogues are the same only when the shared pointers point to one object.
    for (CHlbAdapter* a : Registry())
        if (a != this && a->m_attached && a->m_catalogue == m_catalogue)
            others.push_back(a);
    return others;
}

// The catalogue is built only when no other attached adapter shares it. m_attached is set after
// that check and before FillList; the first tile is then selected without scrolling.
void CHlbAdapter::Attach(CHListbox* list, IHlbAdapterOwner* owner)
{
    m_list = list;
    m_owner = owner;
    m_list->SetOwner(this);
    // A catalogue strip shows its tiles from the left edge, with no blank beside them.
    m_list->SetTilesToEdges(true);
    m_list->SetItemLoader(&CHlbAdapter::LoadItemPicture);
    m_list->SelectItem(-1);
    m_list->SetDefaultEasing(0, 350);
    LoadTilePictures();
    if (Others().empty())
        m_catalogue->Build();
    m_attached = true;
    if (FillList() > 0)
        SelectItem(0, false);
}

// With notify, the other adapters of the catalogue take the same filter through OnSync, which does
// not notify again.
void CHlbAdapter::SetFilter(int category, const QString& text, bool selectFirst, bool notify)
{
    m_category = category;
    m_search = text;
    FillList();
    if (selectFirst && m_list->GetItemCount() > 0)
        SelectItem(0);
    if (notify)
        NotifyOtherAdapters({kSyncRefill, category, text, nullptr, nullptr});
}

void CHlbAdapter::GetFilter(int* category, QString* text) const
{
    if (category)
        *category = m_category;
    if (text)
        *text = m_search;
}

// Returns how many entries are shown, or 0 without a strip.
int CHlbAdapter::FillList()
{
    if (!m_list)
        return 0;
    m_typedHit = -1;
    m_hot = nullptr; // the strip forgets its hover area with its tiles
    m_list->DeleteAllItems(kDeleteWaitMs);
    // The old tiles are gone, so the entries they showed may go too.
    m_shown = m_catalogue->Filter(m_category, m_search.toStdString());
    // The scaled pictures are keyed by entry address and go with the old entries.
    m_scaled.clear();
    for (const auto& entry : m_shown)
        m_list->AddItem(QString::fromStdString(CHlbCatalogue::DisplayName(entry->item)), entry.get(), 0);
    if (m_fields)
        m_fields->ShowFilterText(m_search);
    if (m_owner)
        m_owner->ListRefilled();
    return static_cast<int>(m_shown.size());
}

void CHlbAdapter::SelectItem(int index, bool scroll)
{
    if (!m_list)
        return;
    m_list->SelectItem(index);
    // A negative index selects nothing and does not scroll.
    if (scroll && index >= 0)
        m_list->ScrollToItem(index, 9);
}

const sHLBItemData* CHlbAdapter::SelectedEntry() const
{
    if (!m_list)
        return nullptr;
    const int index = m_list->GetCurSel();
    // A selection outside m_shown gives no entry.
    if (index < 0 || index >= static_cast<int>(m_shown.size()))
        return nullptr;
    return m_shown[static_cast<std::size_t>(index)].get();
}

// The shared pointer of the selected entry, found by address; null when nothing is selected.
CHlbCatalogue::Entry CHlbAdapter::SelectedSharedEntry() const
{
    const sHLBItemData* entry = SelectedEntry();
    for (const auto& e : m_shown)
        if (e.get() == entry)
            return e;
    return nullptr;
}

bool CHlbAdapter::BeginDrag(const HListboxDrag& drag)
{
    // Only an owner and an index inside m_shown can start a drag.
    if (!m_owner || drag.index < 0 || drag.index >= static_cast<int>(m_shown.size()))
        return false;
    return m_owner->TileDragStart(m_shown[static_cast<std::size_t>(drag.index)], drag.globalPos);
}

void CHlbAdapter::DragMove(const HListboxDrag& drag)
{
    if (m_owner)
        m_owner->TileDragMove(drag.globalPos);
}

void CHlbAdapter::EndDrag(const HListboxDrag& drag)
{
    if (m_owner)
        m_owner->TileDragEnd(drag.globalPos);
}

bool CHlbAdapter::Shows(const sHLBItemData* entry) const
{
    // A null entry is never shown.
    return entry &&
           std::any_of(m_shown.begin(), m_shown.end(), [entry](const auto& e) { return e.get() == entry; });
}

bool CHlbAdapter::IsSelectedItemStandard() const
{
    const sHLBItemData* entry = SelectedEntry();
    return entry && entry->standard;
}

void CHlbAdapter::SetViewMode(int mode, bool noNotify)
{
    m_viewMode = mode;
    // Cached scalings are dropped, because the tile sizes depend on the view mode.
    m_scaled.clear();
    if (m_list)
        m_list->Canvas()->update();
    if (m_owner)
        m_owner->ViewModeChanged(mode);
    // OnSync passes true here, so the adapters do not notify each other in a circle.
    if (!noNotify)
        NotifyOtherAdapters({kSyncViewMode, mode, {}, nullptr, nullptr});
}

bool CHlbAdapter::DeleteSelectedItem(QString* error)
{
    const sHLBItemData* entry = SelectedEntry();
    // Returns false when the entry may not be deleted, when the user declines, and when the file
    // cannot be removed.
    if (!CHlbCatalogue::CanDelete(entry))
        return false;
    // Category 0 names the kind with text 286, every other category with text 447.
    const QString kind = Text(m_category == 0 ? 286 : 447);
    const QString question =
        FillIn(Text(477), {QString::fromStdString(CHlbCatalogue::DisplayName(entry->item)), kind});
    // The program's plain box: the name is the user's and never read as markup.
    const bool yes =
        m_confirm ? m_confirm(Text(425), question)
                  : MessageBoxes().Show(m_list.data(), Text(425), question, IMessageBoxService::Icon::Warning,
                                        IMessageBoxService::Buttons::YesNo) == IMessageBoxService::kYes;
    if (!yes)
        return false;
    // The file goes first: an entry whose file stays would come back at the next start.
    const int result = ShellFileOperation(entry->path, {}, FO_DELETE, FOF_NOCONFIRMATION | FOF_SILENT);
    // A file that is already missing counts as removed, so its entry is dropped all the same.
    if (result != SFO_OK && result != SFO_SOURCE_MISSING) {
        const QString reason = QString::fromStdString(ShellFileOperationErrorText(result));
        // A caller that passes error gets the reason there instead of a message box.
        if (error)
            *error = reason;
        else
            MessageBoxes().Show(m_list.data(), Text(425), reason, IMessageBoxService::Icon::Warning,
                                IMessageBoxService::Buttons::Ok);
        return false;
    }
    m_catalogue->Remove(entry);
    // The old index is taken before refilling and then clamped. Deleting the last of 5 tiles
    // (index 4) leaves 4 tiles and selects index 3.
    const int index = m_list->GetCurSel();
    FillList();
    if (m_list->GetItemCount() > 0)
        SelectItem(std::min(index, m_list->GetItemCount() - 1), false);
    // Every other adapter on the catalogue refills, keeping its selection where it can.
    NotifyOtherAdapters({kSyncRefillAll, -1, {}, nullptr, nullptr});
    return true;
}

void CHlbAdapter::NotifyOtherAdapters(const SyncNote& note)
{
    for (CHlbAdapter* other : Others())
        other->OnSync(note);
}

void CHlbAdapter::OnSync(const SyncNote& note)
{
    switch (note.code) {
    case kSyncViewMode:
        SetViewMode(note.value, true);
        break;
    case kSyncRefill:
        // The filter is set directly, not through SetFilter, so nothing is sent back.
        m_category = note.value;
        m_search = note.text;
        RefillKeeping(nullptr);
        break;
    case kSyncEdited:
        // The edited entry stays selected where its old record was.
        RefillKeeping(SelectedEntry() == note.replaced ? note.entry : nullptr);
        break;
    case kSyncRefillAll:
        RefillKeeping(nullptr);
        break;
    default:
        break;
    }
}

void CHlbAdapter::RefillKeeping(const sHLBItemData* prefer)
{
    // Holds the selected entry while the tiles go, so its address cannot be taken by another.
    CHlbCatalogue::Entry selected;
    // Holds the shared pointer while FillList replaces m_shown.
    if (const sHLBItemData* current = SelectedEntry())
        for (const auto& e : m_shown)
            if (e.get() == current)
                selected = e;
    FillList();
    int index = -1;
    // The preferred entry wins wherever it stands; the old selection counts only if no match came
    // earlier. Failing both, the first tile is chosen, and -1 when the list is empty.
    for (std::size_t i = 0; i < m_shown.size(); ++i)
        if (m_shown[i].get() == prefer || (index < 0 && m_shown[i] == selected))
            index = static_cast<int>(i);
    if (index < 0 && !m_shown.empty())
        index = 0;
    SelectItem(index, false);
}

int CHlbAdapter::EntrySaved(const sHLBItemData* replaced, CHlbCatalogue::Entry entry)
{
    const sHLBItemData* saved = entry.get();
    // A replaced entry takes the old one's place in the catalogue, and a new one is inserted.
    if (replaced)
        m_catalogue->Replace(replaced, entry);
    else
        m_catalogue->Insert(entry);
    // The filter is widened so the saved entry shows. A kind below 5 switches to category 0, any
    // other to 1, and a search the name fails is cleared.
    if (!CHlbCatalogue::InCategory(saved->item, m_category))
        m_category = saved->item.m_nArt < 5 ? 0 : 1;
    if (!CHlbCatalogue::MatchesSearch(CHlbCatalogue::DisplayName(saved->item), m_search.toStdString()))
        m_search.clear();
    FillList();
    int index = -1;
    for (std::size_t i = 0; i < m_shown.size(); ++i)
        if (m_shown[i].get() == saved)
            index = static_cast<int>(i);
    // Selects and scrolls to the saved entry, giving -1 when it is still not shown.
    SelectItem(index);
    NotifyOtherAdapters({kSyncEdited, -1, {}, replaced, saved});
    return index;
}

namespace {

CHlbAdapter::FsmItemEditor& FsmEditorSlot()
{
    // One editor for every adapter, empty until SetFsmItemEditor is called.
    static CHlbAdapter::FsmItemEditor editor;
    return editor;
}

} // namespace

void CHlbAdapter::SetFsmItemEditor(FsmItemEditor editor)
{
    FsmEditorSlot() = std::move(editor);
}

bool CHlbAdapter::HasFsmItemEditor()
{
    return bool(FsmEditorSlot());
}

bool CHlbAdapter::CanEditItem(int mode) const
{
    // Any category other than 0 needs the FSM editor to be set.
    if (m_category != 0 && !HasFsmItemEditor())
        return false;
    const sHLBItemData* selected = SelectedEntry();
    switch (mode) {
    // Mode 0 edits a selected entry of the user's own, mode 1 creates a new entry, and mode 2
    // copies the selection.
    case 0:
        return selected && !selected->standard;
    case 1:
        return true;
    case 2:
        return CHlbCatalogue::CanCopy(selected);
    default:
        return false;
    }
}

// Returns the saved entry's index from EntrySaved, or -1 when the edit is not allowed, is
// cancelled or fails.
int CHlbAdapter::EditItem(int mode, QWidget* parent)
{
    if (!CanEditItem(mode))
        return -1;
    const CatalogueFolders& folders = m_catalogue->Folders();
    // Held for the time the editor runs.
    CHlbCatalogue::Entry selected;
    // A new item starts empty, with no selection held.
    if (mode != 1)
        for (const CHlbCatalogue::Entry& shown : m_shown)
            if (shown.get() == SelectedEntry())
                selected = shown;
    tagItemData item;
    if (selected) {
        item = selected->item;
        // A picture its tile has not loaded yet is read now, so the save keeps it.
        if (!item.m_pBild && !item.m_strBildDatei.empty()) {
            QImageReader reader(PicturePath(folders, item.m_strBildDatei));
            const QImage picture = reader.read();
            if (!picture.isNull())
                item.m_pBild = std::make_unique<QImageItemPicture>(picture);
        }
    }
    std::filesystem::path path;
    if (m_category == 0) {
        CDlgLadung dialog(item, mode, folders, parent);
        // The dialog edits item in place, and its path is taken from it.
        if (dialog.exec() != CDlgLadung::kIdSave)
            return -1;
        path = item.m_strPfad;
    } else {
        // A template from AddItemFromLoadUnit fills the new item.
        if (mode == 1 && m_neuVorlage)
            item = *m_neuVorlage;
        if (mode == 1)
            item.m_nArt = 6;
        FsmEditRequest request;
        request.parent = parent;
        request.mode = mode;
        request.item = &item;
        request.itemPath = [&folders](const std::string& name) {
            return FsmItemPath(folders.fsmItems, name);
        };
        if (!FsmEditorSlot()(request))
            return -1;
        // Only editing in mode 0 has a current file; new items and copies start with an empty
        // path.
        const std::filesystem::path current =
            mode == 0 && selected ? std::filesystem::path(selected->path) : "";
        const PictureWriter writer = [](const ItemPicture& picture, const std::filesystem::path& target) {
            return QImageItemPicture::Of(&picture).save(QString::fromStdString(target.string()), "PNG");
        };
        bool pictureKept = false;
        if (!SaveFsmItem(item, current, request.newPath, request.pictureChanged, folders.pictures, writer,
                         &pictureKept)) {
            const QString where =
                QString::fromStdString((request.newPath.empty() ? current : request.newPath).string());
            MessageBoxes().Show(parent, Text(273), Text(9470).replace(QLatin1String("%s"), where),
                                IMessageBoxService::Icon::Error, IMessageBoxService::Buttons::Ok);
            return -1;
        }
        // The item was saved, but the user is still warned with text 9471.
        if (pictureKept)
            MessageBoxes().Show(parent, Text(273), Text(9471), IMessageBoxService::Icon::Warning,
                                IMessageBoxService::Buttons::Ok);
        path = request.newPath.empty() ? current : request.newPath;
    }
    // A fresh entry: the catalogue's existing entry is never changed in place. The item's own path
    // is kept equal to the entry's.
    auto entry = std::make_shared<sHLBItemData>();
    entry->item = item;
    entry->path = path.string();
    entry->item.m_strPfad = entry->path;
    // Only mode 0 replaces its old record; new items and copies are inserted.
    return EntrySaved(mode == 0 ? selected.get() : nullptr, std::move(entry));
}

int CHlbAdapter::AddItemFromLoadUnit(const tagItemData& loadUnit, QWidget* parent)
{
    if (!HasFsmItemEditor())
        return -1;
    // The FSM editor runs as for a new FSM item; a cancel leaves the strip as it was.
    const int category = m_category;
    // Category 1 makes EditItem take the FSM branch. After a save, EntrySaved has already made the
    // category fit the new item.
    m_category = 1;
    m_neuVorlage = std::make_unique<tagItemData>(FsmAusLadeeinheit(loadUnit));
    const int index = EditItem(1, parent);
    m_neuVorlage.reset();
    if (index < 0)
        m_category = category;
    return index;
}

QString CHlbAdapter::PicturePath(const CatalogueFolders& folders, const std::string& pictureName)
{
    // Only the file name after the last slash or backslash is used. "sub\\a.png" becomes a.png in
    // the pictures folder, and "", "." or ".." give no path.
    const auto at = pictureName.find_last_of("\\/");
    const std::string file = at == std::string::npos ? pictureName : pictureName.substr(at + 1);
    if (file.empty() || file == "." || file == ".." || folders.pictures.empty())
        return {};
    return QString::fromStdString((folders.pictures / file).string());
}

QString CHlbAdapter::LoadPath(const CatalogueFolders& folders, const sHLBItemData& entry)
{
    // A picture the entry names comes first. Otherwise only standard entries of the listed kinds
    // get their type's standard picture, and an empty path means nothing to load.
    if (!entry.item.m_strBildDatei.empty())
        return PicturePath(folders, entry.item.m_strBildDatei);
    if (!entry.standard)
        return {};
    static const int kTyped[] = {0, 1, 2, 5, 8, 9, 10, 11, 12};
    if (std::find(std::begin(kTyped), std::end(kTyped), entry.item.m_nArt) == std::end(kTyped))
        return {};
    return QString::fromStdString((StandardPictureFolder() / GetLadungTypBild(entry.item.m_nArt)).string());
}

// Runs on a worker thread and is static, so it touches no adapter. It always reports success: an
// empty path or an unreadable file leaves output empty.
bool CHlbAdapter::LoadItemPicture(const HListboxLoadRequest& request, QVariant* output)
{
    const QString path = request.input.toString();
    if (path.isEmpty())
        return true;
    QImageReader reader(path, "PNG");
    QImage image = reader.read();
    if (!image.isNull())
        *output = image;
    return true;
}

void CHlbAdapter::MacheMetriken()
{
    // Built once, with the fonts DrawItem uses for the name and the dimensions.
    if (!m_nameMetrics) {
        m_nameMetrics = std::make_unique<QFontMetrics>(FontTable::MakeFont("Arial", -14));
        m_maszMetrics = std::make_unique<QFontMetrics>(FontTable::MakeFont("Segoe UI", -12));
    }
}

bool CHlbAdapter::MeasureItem(const HListboxItem& tile, int /*state*/, int* width)
{
    // As wide as its name and its dimensions need, so that neither is cut; within reason.
    *width = kTileWidth;
    if (const auto* entry = static_cast<const sHLBItemData*>(tile.ownerData)) {
        const tagItemData& item = entry->item;
        const QString name = QString::fromStdString(CHlbCatalogue::DisplayName(item));
        MacheMetriken();
        const int nName = m_nameMetrics->horizontalAdvance(name);
        const int nMasze = m_maszMetrics->horizontalAdvance(MaszText(item));
        *width = std::clamp(std::max(nName, nMasze) + 12, kTileWidth, kTileMaxWidth);
    }
    return true;
}

bool CHlbAdapter::MayLoad(const HListboxItem& tile)
{
    const auto* entry = static_cast<const sHLBItemData*>(tile.ownerData);
    // Only an entry without a picture is loaded.
    return entry == nullptr || entry->item.m_pBild == nullptr;
}

QVariant CHlbAdapter::LoadInput(const HListboxItem& tile)
{
    const auto* entry = static_cast<const sHLBItemData*>(tile.ownerData);
    if (!entry || entry->item.m_pBild)
        return {};
    // This path goes to LoadItemPicture as the request's input.
    return LoadPath(m_catalogue->Folders(), *entry);
}

void CHlbAdapter::ItemLoadChanged(const HListboxItem* tile, int state)
{
    // Only a loaded tile with an entry is handled; failures and the null-tile notices are ignored.
    if (!tile || state != kTileLoaded || !tile->ownerData)
        return;
    // The tile still shows the entry (the strip drops late results), so the entry is alive in m_shown.
    auto* entry = static_cast<sHLBItemData*>(tile->ownerData);
    const QImage image = tile->loadOutput.value<QImage>();
    // An empty result or a picture that is already there is left as it is.
    if (!image.isNull() && !entry->item.m_pBild)
        entry->item.m_pBild = std::make_unique<QImageItemPicture>(image);
    // The other strips showing this entry may draw it now.
    for (CHlbAdapter* other : Others())
        if (other->m_list)
            other->m_list->Canvas()->update();
}

// Sets a kind for each listed reason and always answers false. An unlisted reason leaves the kind
// unchanged.
bool CHlbAdapter::ScrollRequest(HListboxScroll& request)
{
    switch (request.reason) {
    case 1:
        request.kind = 1;
        return false;
    case 2:
    case 4:
    case 6:
        request.kind = 3;
        return false;
    case 3:
        request.kind = 1;
        return false;
    case 5:
        request.kind = 0;
        return false;
    default:
        return false;
    }
}

void CHlbAdapter::SelectionChanged(int /*oldIndex*/, int /*newIndex*/)
{
    if (m_owner)
        m_owner->SelectionChanged(SelectedEntry());
}

void CHlbAdapter::ItemActivated(int index)
{
    if (m_owner && index >= 0 && index < static_cast<int>(m_shown.size()))
        m_owner->EntryActivated(m_shown[static_cast<std::size_t>(index)].get());
}

void CHlbAdapter::TypedSearch(const QString& text)
{
    m_typedHit = -1;
    const std::string key = text.toStdString();
    // The first match in display order wins; if none matches, nothing is selected.
    for (std::size_t i = 0; i < m_shown.size(); ++i) {
        if (CHlbCatalogue::MatchesSearch(CHlbCatalogue::DisplayName(m_shown[i]->item), key)) {
            m_typedHit = static_cast<int>(i);
            break;
        }
    }
    if (m_owner)
        m_owner->TypedSearchResult(text, m_typedHit >= 0);
    if (m_fields)
        m_fields->ShowTypedSearch(text, m_typedHit >= 0);
    if (m_typedHit >= 0)
        SelectItem(m_typedHit);
}

void CHlbAdapter::EndTypedSearch()
{
    m_typedHit = -1;
    if (m_owner)
        m_owner->SearchCleared();
}

bool CHlbAdapter::HoverAreaEntered(int index, const QPoint& point, QRect* area)
{
    if (!m_list || index < 0 || index >= static_cast<int>(m_shown.size()))
        return false;
    // The whole tile is the hover area, and only a point inside the tile enters it.
    const QRect tile = m_list->GetItemRect(index);
    if (!tile.contains(point))
        return false;
    *area = tile;
    m_hot = m_shown[static_cast<std::size_t>(index)].get();
    // A redraw is needed because the hot tile is drawn white and may show the magnifier.
    m_list->Canvas()->update();
    return true;
}

void CHlbAdapter::HoverAreaLeft(int /*index*/)
{
    m_hot = nullptr;
    if (m_list)
        m_list->Canvas()->update();
}

bool CHlbAdapter::FindQuery(int index, const QString& key, bool /*flag*/)
{
    // An index outside m_shown never matches.
    if (index < 0 || index >= static_cast<int>(m_shown.size()))
        return false;
    return CHlbCatalogue::MatchesSearch(
        CHlbCatalogue::DisplayName(m_shown[static_cast<std::size_t>(index)]->item), key.toStdString());
}

void CHlbAdapter::LoadTilePictures()
{
    for (const quint32 id :
         {kBildStandard, kBildKeinBildKlein, kBildBenutzer, kBildLupe, kBildGewaehltBenutzer,
          kBildGewaehltStandard, kBildLaedt, kBildFehlt, kBildFsm, kBildLadeeinheit})
        m_tileBilder[id] = LoadCxImageFromResource(id, PICTURE_FORMAT_BITMAP);
}

const QImage& CHlbAdapter::TileBild(quint32 id) const
{
    // An unknown id gives a null image, and the reference stays valid for every caller.
    static const QImage none;
    const auto it = m_tileBilder.find(id);
    return it == m_tileBilder.end() ? none : it->second;
}

quint32 CHlbAdapter::PlatzhalterBild(const sHLBItemData& entry, int loadState, int viewMode)
{
    // 0 means the entry has its own picture. Otherwise, a tile not yet loaded or still loading
    // shows the loading picture.
    if (entry.item.m_pBild)
        return 0;
    if (loadState == kTileNotLoaded || loadState == kTileLoading)
        return kBildLaedt;
    // Loaded and still without a picture: a picture the entry names could not be read; else the kind.
    if (!entry.item.m_strBildDatei.empty())
        return kBildFehlt;
    if (viewMode != 0)
        return kBildKeinBildKlein;
    return entry.item.m_nArt >= 5 ? kBildFsm : kBildLadeeinheit;
}

QString CHlbAdapter::KachelName(const QString& name, int nBreite)
{
    // The name's line keeps 4 pixels on either side of the tile.
    MacheMetriken();
    // Example: on a 110 px tile the name gets 102 px and is shortened in the middle.
    return m_nameMetrics->elidedText(name, Qt::ElideMiddle, nBreite - 8);
}

QString CHlbAdapter::TooltipText(int index)
{
    if (!m_list || index < 0 || index >= static_cast<int>(m_shown.size()))
        return {};
    const QString name =
        QString::fromStdString(CHlbCatalogue::DisplayName(m_shown[static_cast<std::size_t>(index)]->item));
    // A tooltip only when the tile shortens the name.
    return KachelName(name, m_list->GetItemRect(index).width()) == name ? QString() : name;
}

bool CHlbAdapter::DrawItem(HListboxDraw& draw)
{
    const auto* entry = static_cast<const sHLBItemData*>(draw.ownerData);
    // Without an entry or a painter, nothing is drawn.
    if (!entry || !draw.painter)
        return false;
    QPainter& p = *draw.painter;
    const QRect r = draw.rect;
    const bool selected = draw.stateBits & kDrawSelected;
    const bool hot = entry == m_hot;
    QColor background = hot ? QColor(Qt::white) : QColor(245, 245, 245);
    // A selected tile is green when standard and blue when the user's own, even when hot.
    if (selected)
        background = entry->standard ? QColor(216, 251, 210) : QColor(189, 207, 234);
    p.fillRect(r, background);
    p.setPen(hot ? QColor(48, 10, 7) : QColor(180, 180, 180));
    p.drawRect(r.adjusted(0, 0, -1, -1));

    const QFont nameFont = FontTable::MakeFont("Arial", -14);
    const QFont smallFont = FontTable::MakeFont("Segoe UI", -12);
    const int band = QFontMetrics(nameFont).height();
    int top = r.top() + 2;
    // The marks: the entry's kind (standard or the user's own) at the left, the selection at the right;
    // on the title band in the large tiles, in the picture's corners in the compact ones.
    const QImage& kind = TileBild(entry->standard ? kBildStandard : kBildBenutzer);
    const QImage& tick = TileBild(entry->standard ? kBildGewaehltStandard : kBildGewaehltBenutzer);
    QPoint kindAt(r.left() + 3, r.top() + 3);
    QPoint tickAt(r.right() - 2 - tick.width(), r.top() + 3);
    // Only view mode 0 draws the coloured title band and moves the picture down below it.
    if (m_viewMode == 0) {
        p.fillRect(QRect(r.left() + 1, r.top() + 1, r.width() - 2, band),
                   entry->standard ? QColor(50, 111, 47) : QColor(57, 107, 181));
        kindAt.setY(r.top() + 1 + (band - kind.height()) / 2);
        tickAt.setY(r.top() + 1 + (band - tick.height()) / 2);
        top += band;
    }
    const int textLines = 3 * QFontMetrics(smallFont).height();
    // The picture keeps 6 px on each side and leaves room below for three small lines of text.
    const QRect pictureArea(r.left() + 6, top + 2, r.width() - 12, r.bottom() - textLines - top - 6);
    const QImage picture = QImageItemPicture::Of(entry->item.m_pBild.get());
    // An area 4 px high or less draws no picture. The placeholder then gives 0 too, so that space
    // stays empty.
    if (!picture.isNull() && pictureArea.height() > 4) {
        // Scaled once per entry; it is scaled again only when the image's cacheKey or the area's
        // size changes, and m_scalings counts those scalings.
        ScaledPicture& cached = m_scaled[entry];
        if (cached.source != picture.cacheKey() || cached.size != pictureArea.size()) {
            cached = {picture.cacheKey(), pictureArea.size(),
                      picture.scaled(pictureArea.size(), Qt::KeepAspectRatio, Qt::SmoothTransformation)};
            ++m_scalings;
        }
        const QImage& scaled = cached.image;
        const QRect placed(pictureArea.left() + (pictureArea.width() - scaled.width()) / 2,
                           pictureArea.top() + (pictureArea.height() - scaled.height()) / 2, scaled.width(),
                           scaled.height());
        p.drawImage(placed.topLeft(), scaled);
        // The pointer resting on a tile with a picture: the magnifier at the picture's lower right.
        const QImage& lupe = TileBild(kBildLupe);
        if (hot && !lupe.isNull())
            p.drawImage(std::min(placed.right(), pictureArea.right()) - lupe.width() + 1,
                        std::min(placed.bottom(), pictureArea.bottom()) - lupe.height() + 1, lupe);
    } else if (const quint32 id = PlatzhalterBild(*entry, draw.loadState, m_viewMode); id != 0) {
        const QImage& bild = TileBild(id);
        if (!bild.isNull())
            p.drawImage(pictureArea.left() + (pictureArea.width() - bild.width()) / 2,
                        pictureArea.top() + (pictureArea.height() - bild.height()) / 2, bild);
    }
    if (!kind.isNull())
        p.drawImage(kindAt, kind);
    if (selected && !tick.isNull())
        p.drawImage(tickAt, tick);
    QRect text(r.left() + 4, pictureArea.bottom() + 2, r.width() - 8, r.bottom() - pictureArea.bottom() - 2);
    p.setPen(Qt::black);
    p.setFont(nameFont);
    const QString name = QString::fromStdString(CHlbCatalogue::DisplayName(entry->item));
    p.drawText(text, Qt::AlignLeft | Qt::AlignTop, KachelName(name, r.width()));
    p.setFont(smallFont);
    text.setTop(text.top() + QFontMetrics(nameFont).height());
    const tagItemData& item = entry->item;
    // The mass times 1000, with no decimals.
    const QString masse = QString::asprintf("%.0f kg", item.m_dMasse * 1000.0);
    const QString masze = MaszText(item);
    p.setPen(QColor(48, 10, 7));
    p.drawText(text, Qt::AlignLeft | Qt::AlignTop, masse);
    text.setTop(text.top() + QFontMetrics(smallFont).height());
    // Figures are never cut: dimensions wider than the tile take a smaller font.
    QFont maszFont = smallFont;
    const int breite = QFontMetrics(smallFont).horizontalAdvance(masze);
    // Example: with 100 px for text, 150 px of dimensions and a 12 px font, the font drops to 8
    // px, and never below 7.
    if (breite > text.width() && text.width() > 0)
        maszFont.setPixelSize(std::max(7, smallFont.pixelSize() * text.width() / breite));
    p.setFont(maszFont);
    p.drawText(text, Qt::AlignLeft | Qt::AlignTop, masze);
    // The dotted focus frame is drawn only on the selected tile.
    if ((draw.stateBits & kDrawFocused) && selected) {
        p.setPen(QPen(QColor(48, 10, 7), 1, Qt::DotLine));
        p.drawRect(r.adjusted(2, 2, -3, -3));
    }
    return true;
}
