// The vehicle tree: vehicle and combination files with a picture for each kind and a mark for files in
// use; the sample folders are protected.
#include "catalogue/CFileTreeCtrlMM.h"

#include "catalogue/CatalogueImages.h"
#include "model/files/CanOpenFile.h"
#include "model/files/VehicleFiles.h"

#include <QDir>
#include <QKeyEvent>

// Roots are shown by name, and the context menu of this tree is kVehicleMenu; both fields are set
// on the base tree.
CFileTreeCtrlMM::CFileTreeCtrlMM(QWidget* parent) : CFileTreeCtrl(parent)
{
    m_bRootByName = true;
    m_nContextMenuId = kVehicleMenu;
}

CFileTreeCtrlMM::~CFileTreeCtrlMM() = default;

// Null for a null item, and also for an item whose info is only the base record and not a
// CFileTreeCtrlItemInfoMM.
CFileTreeCtrlItemInfoMM* CFileTreeCtrlMM::InfoOf(QTreeWidgetItem* item)
{
    return item ? dynamic_cast<CFileTreeCtrlItemInfoMM*>(&Item(item)->Info()) : nullptr;
}

// The sample mark is copied from the parent when an item is inserted, so every item below a sample
// root counts as sample.
bool CFileTreeCtrlMM::IsSampleItem(QTreeWidgetItem* item) const
{
    const CFileTreeCtrlItemInfoMM* info = InfoOf(item);
    return info && info->m_bSample;
}

// Opening for reading while denying others reading fails when another holder has the file open.
// Any other failure to open, such as a missing file, also counts as in use.
bool CFileTreeCtrlMM::IsFileInUse(const QString& path)
{
    return !CanOpenFile(path.toStdString(), OpenFlags::kRead | OpenFlags::kShareDenyRead);
}

// Pictures are indexes from CatalogueImages::First(). For example, kind 0 with 3 further vehicles,
// in use, gives First()+kKombiZug+2, and kind 2 not in use gives First()+2+kFree.
int CFileTreeCtrlMM::IconFor(const CFileTreeCtrlItemInfoMM& record)
{
    const int first = CatalogueImages::First();
    const int kind = record.m_nFahrzeugTyp;
    if ((kind == 0 || kind == 4) && record.m_nMoreVehicles > 0)
        return first + (kind == 0 ? CatalogueImages::kKombiZug : CatalogueImages::kKombiSzm) +
               (record.m_bInUse ? 2 : 0);
    return first + kind + (record.m_bInUse ? CatalogueImages::kInUse : CatalogueImages::kFree);
}

bool CFileTreeCtrlMM::ReadVehicleFile(const QString& path, CFileTreeCtrlItemInfoMM& record) const
{
    // In use first: a file another writer holds is only read, never written back.
    record.m_bInUse = IsFileInUse(path);
    int count = 0;
    // count receives the number of further vehicles.
    const int kind = ReadFileFahrzeugTyp(path.toStdString(), 0, &count, !record.m_bInUse);
    // A kind outside 0..5 makes the file unreadable for the tree, and InsertFolderFile then leaves
    // it out.
    if (kind < 0 || kind > 5)
        return false;
    record.m_nFahrzeugTyp = kind;
    record.m_nMoreVehicles = count;
    record.m_nFile = 1;
    record.m_nIcon = IconFor(record);
    return true;
}

// Every readable file is accepted here. An override runs after the picture is set, so if it
// changes m_bInUse it must also set m_nIcon again, for example with IconFor.
bool CFileTreeCtrlMM::AcceptFile(CFileTreeCtrlItemInfoMM&) const
{
    return true;
}

// A file is listed only if it can be read and is accepted; otherwise it is skipped and the result
// is false.
bool CFileTreeCtrlMM::InsertFolderFile(QTreeWidgetItem* parent, const QFileInfo& entry)
{
    CFileTreeCtrlItemInfoMM record;
    record.m_strFilePath = entry.absoluteFilePath();
    record.m_strFileName = entry.fileName();
    record.m_bFileItem = true;
    record.m_bSample = IsSampleItem(parent);
    if (!ReadVehicleFile(record.m_strFilePath, record) || !AcceptFile(record))
        return false;
    GetDisplayName(record.m_strFilePath, record);
    // The record is already a CFileTreeCtrlItemInfoMM, so InsertFileItem passes it straight to the
    // base. A file item gets no children.
    InsertFileItem(parent, record, false);
    return true;
}

// Every base record is converted into a CFileTreeCtrlItemInfoMM, so every item inserted through
// this tree carries a sample mark.
CFileTreeCtrlItem* CFileTreeCtrlMM::InsertFileItem(QTreeWidgetItem* parent, const CFileTreeCtrlItemInfo& info,
                                                   bool hasChildren)
{
    if (dynamic_cast<const CFileTreeCtrlItemInfoMM*>(&info))
        return CFileTreeCtrl::InsertFileItem(parent, info, hasChildren);
    CFileTreeCtrlItemInfoMM record;
    // The base part is copied. The added fields keep their defaults until set below.
    static_cast<CFileTreeCtrlItemInfo&>(record) = info;
    // A top-level item is sample when its path is a sample root; a deeper item inherits the mark
    // from its parent.
    record.m_bSample =
        parent == invisibleRootItem() ? IsSampleRoot(info.m_strFilePath) : IsSampleItem(parent);
    // Folders get the folder picture, or the sample-folder picture when they are sample; files
    // keep the picture that ReadVehicleFile set.
    if (record.m_nItemKind == CFileTreeCtrlItemInfo::kFileSystem && !record.m_bFileItem)
        record.m_nIcon = CatalogueImages::First() +
                         (record.m_bSample ? CatalogueImages::kSampleFolder : CatalogueImages::kFolder);
    return CFileTreeCtrl::InsertFileItem(parent, record, hasChildren);
}

QIcon CFileTreeCtrlMM::GetItemIcon(const CFileTreeCtrlItemInfo& info) const
{
    const auto* record = dynamic_cast<const CFileTreeCtrlItemInfoMM*>(&info);
    // A picture index that CatalogueImages does not have falls back to the base icon.
    if (record && CatalogueImages::Has(record->m_nIcon))
        return CatalogueImages::Icon(record->m_nIcon);
    return CFileTreeCtrl::GetItemIcon(info);
}

void CFileTreeCtrlMM::OnSelectionChanged(const QString& path)
{
    // Set before the base handler runs, so renaming is refused for a sample item.
    m_bAllowRename = !IsSampleItem(currentItem());
    CFileTreeCtrl::OnSelectionChanged(path);
}

bool CFileTreeCtrlMM::CanChangeItem(QTreeWidgetItem* item) const
{
    if (!CFileTreeCtrl::CanChangeItem(item) || IsSampleItem(item))
        return false;
    // Folders can be changed. Files can be changed only when not in use, and this check opens the
    // file on every call.
    return !Item(item)->Info().m_bFileItem || !IsFileInUse(Item(item)->Info().m_strFilePath);
}

bool CFileTreeCtrlMM::CanDragItem(QTreeWidgetItem* item, bool copy) const
{
    // Only items below a parent that are file-system items and not drives can be dragged.
    if (!item || !item->parent() || IsDriveItem(item) ||
        Item(item)->Info().m_nItemKind != CFileTreeCtrlItemInfo::kFileSystem)
        return false;
    const CFileTreeCtrlItemInfo& info = Item(item)->Info();
    // A sample file leaves only as a copy; a sample folder stays; a file in use is not moved.
    if (IsSampleItem(item))
        return info.m_bFileItem && copy;
    // For example, a non-sample file in use can be copied but not moved, and a non-sample folder
    // can always be moved.
    return copy || !info.m_bFileItem || !IsFileInUse(info.m_strFilePath);
}

bool CFileTreeCtrlMM::IsDropTarget(QTreeWidgetItem* item) const
{
    // Nothing can be dropped onto a file or into a sample subtree; in every other case the base
    // decides.
    if (!item || IsSampleItem(item) || Item(item)->Info().m_bFileItem)
        return false;
    return CFileTreeCtrl::IsDropTarget(item);
}

CFileTreeCtrlItem* CFileTreeCtrlMM::CreateNewFolder(QTreeWidgetItem* item, const QString& path)
{
    // No folder can be created under a sample item or a null item.
    if (!item || IsSampleItem(item))
        return nullptr;
    return CFileTreeCtrl::CreateNewFolder(item, path);
}

void CFileTreeCtrlMM::keyPressEvent(QKeyEvent* event)
{
    // Deleting goes through the delete command only.
    if (event->key() == Qt::Key_Delete) {
        // Accepting the key keeps it from reaching the parent widget, and the base handler never
        // sees it.
        event->accept();
        return;
    }
    CFileTreeCtrl::keyPressEvent(event);
}
