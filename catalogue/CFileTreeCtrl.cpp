// A tree of the machine's folders and files: roots, lazy filling, history, editing and a folder watcher.
#include "catalogue/CFileTreeCtrl.h"

#include "catalogue/CDlgFileProperties.h"
#include "draw2d/ViewCursors.h"
#include "platform/CCmdUI.h"
#include "platform/MenuResource.h"
#include "platform/ResourceModule.h"
#include "platform/ShellFileOperation.h"
#include "ui/DesktopOpen.h"
#include "ui/DialogTemplateLoader.h"
#include "ui/IMessageBoxService.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QDrag>
#include <QDragLeaveEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QFileIconProvider>
#include <QHash>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QPainter>
#include <QRegularExpression>
#include <QSet>
#include <QSignalBlocker>
#include <QStandardPaths>
#include <QStorageInfo>

#include <algorithm>
#include <memory>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/statvfs.h>

namespace {

// Text ids for TreeText. Every call also passes the English text, which is used when the language
// module lacks the id.
constexpr quint32 kNewFolderText = 372;
constexpr quint32 kRenameExistsText = 33313;
constexpr quint32 kTrashQuestionText = 33314;
constexpr quint32 kDeleteQuestionText = 33315;
constexpr quint32 kTrashRefusedText = 33316;
constexpr quint32 kOperationFailedText = 33319;
constexpr quint32 kReplaceQuestionText = 33321;

// The text of a number from the language module, with the English text when no module is loaded.
QString TreeText(quint32 id, const char* english)
{
    // Falls back to the English text both when no module is current and when the current module
    // has no string for `id`.
    const ResourceModule* module = ResourceModule::Current();
    if (module && module->HasString(id))
        return module->String(id);
    return QString::fromUtf8(english);
}

QString WithoutTrailingSlash(QString path)
{
    // Strips every trailing slash but keeps a lone "/". For example, "/home/a//" becomes
    // "/home/a".
    while (path.size() > 1 && path.endsWith(QLatin1Char('/')))
        path.chop(1);
    return path;
}

// Whether `path` is `base` or lies below it, compared on whole components.
bool IsInside(const QString& path, const QString& base)
{
    // The root contains every absolute path. Any other base needs an exact match or a following
    // slash, so "/home/ab" is not inside "/home/a".
    if (base == QLatin1String("/"))
        return path.startsWith(QLatin1Char('/'));
    return path == base || path.startsWith(base + QLatin1Char('/'));
}

QString JoinPath(const QString& folder, const QString& name)
{
    // Avoids a doubled slash when the folder is "/": "/" and "etc" give "/etc".
    return folder.endsWith(QLatin1Char('/')) ? folder + name : folder + QLatin1Char('/') + name;
}

QFileIconProvider& IconProvider()
{
    // A single provider is created on first use and shared by every tree for all icon lookups.
    static QFileIconProvider provider;
    return provider;
}

} // namespace

CFileTreeCtrl::CFileTreeCtrl(QWidget* parent) : QTreeWidget(parent)
{
    setHeaderHidden(true);
    setColumnCount(1);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Dragging within the tree: the view scrolls near its edges and opens a folder after 900 ms.
    setDragEnabled(true);
    setAcceptDrops(true);
    setDropIndicatorShown(true);
    setDragDropMode(QAbstractItemView::InternalMove);
    setDefaultDropAction(Qt::MoveAction);
    setAutoScroll(true);
    setAutoExpandDelay(900);
    // The profile, documents and desktop paths are normalised once here. Later they are compared
    // with item paths through IsInside and used as prefix lengths in StartItemFor, so a trailing
    // slash would break both.
    m_strProfilePath = WithoutTrailingSlash(QDir::homePath());
    m_strDocumentsPath =
        WithoutTrailingSlash(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
    m_strDesktopPath =
        WithoutTrailingSlash(QStandardPaths::writableLocation(QStandardPaths::DesktopLocation));
    connect(this, &QTreeWidget::itemExpanded, this, &CFileTreeCtrl::OnItemExpanded);
    connect(this, &QTreeWidget::itemCollapsed, this, &CFileTreeCtrl::OnItemCollapsed);
    connect(this, &QTreeWidget::currentItemChanged, this, &CFileTreeCtrl::OnCurrentItemChanged);
    connect(&m_watcher, &QFileSystemWatcher::directoryChanged, this, &CFileTreeCtrl::OnDirectoryChanged);
    // Ends an in-place rename started by Rename. Only the item recorded in m_pEditItem is handled,
    // so itemChanged from other edits passes through.
    connect(this, &QTreeWidget::itemChanged, this, [this](QTreeWidgetItem* item, int) {
        if (item != m_pEditItem)
            return;
        m_pEditItem = nullptr;
        const QString text = item->text(0);
        {
            // The old name is shown again with signals blocked, and the item loses editability.
            // The label changes only if EndLabelEdit succeeds on disk.
            const QSignalBlocker blocker(this);
            item->setText(0, m_strEditOldText);
            item->setFlags(item->flags() & ~Qt::ItemIsEditable);
        }
        // An empty name or an unchanged name ends the edit with nothing done.
        if (text.isEmpty() || text == m_strEditOldText)
            return;
        // Applied once the editor has closed: the item may move to its place in the order.
        const QString path = Item(item)->Info().m_strFilePath;
        QMetaObject::invokeMethod(
            this,
            [this, path, text] {
                // The item is looked up again by path because the tree may have been rebuilt
                // before the queued call runs. The equality check rejects a match that
                // FindItemByPath found only by ignoring case.
                if (CFileTreeCtrlItem* edited = FindItemByPath(path);
                    edited && edited->Info().m_strFilePath == path)
                    EndLabelEdit(edited, text);
            },
            Qt::QueuedConnection);
    });
}

CFileTreeCtrl::~CFileTreeCtrl()
{
    // Removes every watch, so no directoryChanged can arrive for a destroyed tree.
    StopWatcher();
}

void CFileTreeCtrl::SetRootFolder(const QString& path, bool refresh)
{
    // An empty path clears the root folder. InsertRoots then builds the desktop, profile,
    // documents and drive roots instead.
    m_strRootFolder = path.isEmpty() ? QString() : WithoutTrailingSlash(path);
    if (refresh)
        Refresh();
}

void CFileTreeCtrl::AddRootFolder(const QString& path, bool sample)
{
    const QString folder = WithoutTrailingSlash(path);
    if (folder.isEmpty())
        return;
    // Duplicates and the main root folder are skipped. The sample list is kept separately and can
    // name a folder that is not an extra root.
    if (!m_moreRoots.contains(folder) && folder != m_strRootFolder)
        m_moreRoots.append(folder);
    if (sample && !m_sampleRoots.contains(folder))
        m_sampleRoots.append(folder);
}

void CFileTreeCtrl::SetRootName(const QString& path, const QString& name)
{
    const QString folder = WithoutTrailingSlash(path);
    // An empty name removes the override, and the root's label falls back to its default.
    if (name.isEmpty())
        m_rootNames.remove(folder);
    else
        m_rootNames.insert(folder, name);
}

void CFileTreeCtrl::ClearRootFolders()
{
    // Only the extra and sample roots are cleared. The main root folder and the root names stay,
    // and the tree is not rebuilt until Refresh.
    m_moreRoots.clear();
    m_sampleRoots.clear();
}

bool CFileTreeCtrl::IsSampleRoot(const QString& path) const
{
    return m_sampleRoots.contains(WithoutTrailingSlash(path));
}

void CFileTreeCtrl::SetFilePatterns(const QString& patterns, bool refresh)
{
    m_filePatterns.clear();
    // Splits on commas and semicolons and drops blank entries. For example, "*.txt; *.md,," gives
    // ["*.txt", "*.md"].
    for (QString entry : patterns.split(QRegularExpression(QStringLiteral("[,;]")))) {
        entry = entry.trimmed();
        if (!entry.isEmpty())
            m_filePatterns.append(entry);
    }
    if (refresh)
        Refresh();
}

void CFileTreeCtrl::AddFilePattern(const QString& pattern, bool refresh)
{
    // Appended as given, without trimming or de-duplication. MatchingFiles lists each file name
    // only once, so a repeated pattern adds no repeated items.
    m_filePatterns.append(pattern);
    if (refresh)
        Refresh();
}

void CFileTreeCtrl::SetExtensionMode(int mode, bool refresh)
{
    m_nExtensionMode = mode;
    if (refresh)
        Refresh();
}

void CFileTreeCtrl::SetShowDesktop(bool show, bool refresh)
{
    m_bShowDesktop = show;
    if (refresh)
        Refresh();
}

// ---- queries ---------------------------------------------------------------------------------------

QString CFileTreeCtrl::GetItemPath(QTreeWidgetItem* item) const
{
    // Every item in this tree is a CFileTreeCtrlItem. A null item gives an empty path.
    return item ? Item(item)->Info().m_strFilePath : QString();
}

QString CFileTreeCtrl::GetSelectedPath() const
{
    return GetItemPath(currentItem());
}

bool CFileTreeCtrl::IsFile(const QString& path) const
{
    // False for a path that does not exist and for a folder.
    const QFileInfo info(path);
    return info.exists() && !info.isDir();
}

bool CFileTreeCtrl::IsFolder(const QString& path) const
{
    return QFileInfo(path).isDir();
}

bool CFileTreeCtrl::IsDrive(const QString& path) const
{
    if (path.isEmpty())
        return false;
    // "/" always counts. Other paths must equal a mount point's root path exactly, so a trailing
    // slash or a path below a mount point does not count.
    if (path == QLatin1String("/"))
        return true;
    for (const QStorageInfo& volume : QStorageInfo::mountedVolumes())
        if (volume.rootPath() == path)
            return true;
    return false;
}

bool CFileTreeCtrl::IsDriveItem(QTreeWidgetItem* item) const
{
    if (!item)
        return false;
    // Decided by position: only a child of a Computer item is a drive item. Drives inserted at the
    // top level have no parent here and do not count.
    const QTreeWidgetItem* parent = item->parent();
    // Both conditions matter: a top-level item has no parent and is never a drive item.
    return parent &&
           Item(const_cast<QTreeWidgetItem*>(parent))->Info().m_nItemKind == CFileTreeCtrlItemInfo::kComputer;
}

namespace {

// The attribute bit `attribute` of statx for `path`: set only when the file system reports it.
bool HasStatxAttribute(const QString& path, quint64 attribute)
{
    if (path.isEmpty())
        return false;
    // Links are not followed, and AT_STATX_DONT_SYNC lets the file system answer from what it
    // already holds.
    struct statx stx = {};
    const QByteArray native = QFile::encodeName(path);
    if (statx(AT_FDCWD, native.constData(), AT_SYMLINK_NOFOLLOW | AT_STATX_DONT_SYNC, 0, &stx) != 0)
        return false;
    // The mask says whether the file system supports the attribute at all. An unsupported
    // attribute therefore reads as false rather than as an unset bit.
    return (stx.stx_attributes_mask & attribute) != 0 && (stx.stx_attributes & attribute) != 0;
}

} // namespace

bool CFileTreeCtrl::IsCompressed(const QString& path) const
{
    return HasStatxAttribute(path, STATX_ATTR_COMPRESSED);
}

bool CFileTreeCtrl::IsEncrypted(const QString& path) const
{
    return HasStatxAttribute(path, STATX_ATTR_ENCRYPTED);
}

// Returns 0 when the path is empty or either stat call fails. DriveChanged treats 0 as unknown.
quint64 CFileTreeCtrl::GetVolumeSerial(const QString& path) const
{
    struct stat st = {};
    struct statvfs vfs = {};
    const QByteArray native = QFile::encodeName(path);
    if (path.isEmpty() || stat(native.constData(), &st) != 0 || statvfs(native.constData(), &vfs) != 0)
        return 0;
    // The device and the file system's id: another medium at the same place changes one of them.
    const quint64 serial = (quint64(st.st_dev) * 0x9E3779B97F4A7C15ULL) ^ quint64(vfs.f_fsid);
    // A genuine result of 0 is turned into 1, so it cannot be mistaken for the failure value.
    return serial == 0 ? 1 : serial;
}

// Records the current serial for `path` on every call. It reports a change only when an earlier
// non-zero serial and a new non-zero serial differ.
bool CFileTreeCtrl::DriveChanged(const QString& path)
{
    const quint64 serial = GetVolumeSerial(path);
    const auto it = m_volumeSerials.constFind(path);
    // The first sight of a path, or an unknown serial on either side, gives false. For example,
    // stored 5 and now 7 gives true and stores 7, so the next call gives false.
    const bool changed = it != m_volumeSerials.constEnd() && serial != 0 && *it != 0 && *it != serial;
    m_volumeSerials.insert(path, serial);
    return changed;
}

// Returns a square picture with the cursor's hot spot at its centre, or a null pixmap when the
// cursor has no picture.
QPixmap CFileTreeCtrl::DragCursorPicture(int id)
{
    const QCursor cursor = ViewCursors::Load(id);
    const QPixmap picture = cursor.pixmap();
    if (picture.isNull())
        return QPixmap();
    const QPoint spot = cursor.hotSpot();
    // Half the side is the hot spot's greatest distance to any edge. For a 32×32 picture with hot
    // spot (4,4): half = max(4,4,28,28) = 28, so the result is 56×56 with the picture drawn at
    // (24,24). The hot spot then lands at (28,28).
    const int half = std::max({spot.x(), spot.y(), picture.width() - spot.x(), picture.height() - spot.y()});
    QPixmap padded(2 * half, 2 * half);
    // Filled transparent first, so the padding around the picture does not show.
    padded.fill(Qt::transparent);
    QPainter painter(&padded);
    painter.drawPixmap(half - spot.x(), half - spot.y(), picture);
    return padded;
}

bool CFileTreeCtrl::IsShared(const QString&) const
{
    // Always false here: no path is reported as shared.
    return false;
}

// ---- building ---------------------------------------------------------------------------------------

void CFileTreeCtrl::Initialise()
{
    Refresh();
}

void CFileTreeCtrl::Refresh()
{
    // The selection is remembered by path, because clearing destroys every item.
    const QString selected = GetSelectedPath();
    {
        // Signals are blocked so that clearing fires no currentItemChanged. That event would
        // otherwise add the vanishing item to the history and check it against the disk.
        const QSignalBlocker blocker(this);
        m_pEditItem = nullptr;
        clear();
    }
    // A rebuild starts a fresh history. RebuildKeepingState is the variant that preserves it.
    m_backHistory.clear();
    m_forwardHistory.clear();
    InsertRoots();
    if (!selected.isEmpty()) {
        // m_bNavigating stops OnCurrentItemChanged from recording the re-selection in the back
        // history.
        m_bNavigating = true;
        SelectPath(selected);
        m_bNavigating = false;
    }
}

void CFileTreeCtrl::InsertRoots()
{
    QTreeWidgetItem* top = invisibleRootItem();
    // In root-folder mode, the main root folder comes first, followed by the extra roots in the
    // order added. Each is expanded at once, which fills it through OnItemExpanded.
    if (!m_strRootFolder.isEmpty()) {
        for (const QString& root : QStringList{m_strRootFolder} + m_moreRoots) {
            CFileTreeCtrlItemInfo info;
            info.m_strFilePath = root;
            // An entry in m_rootNames wins. Otherwise the label is the folder's last component or
            // the full path, depending on m_bRootByName.
            info.m_strFileName = m_rootNames.value(root, m_bRootByName ? QFileInfo(root).fileName() : root);
            // "/" has no file name, so it would get an empty label; the path itself is used
            // instead.
            if (info.m_strFileName.isEmpty())
                info.m_strFileName = root;
            CFileTreeCtrlItem* item = InsertFileItem(top, info, true);
            item->setExpanded(true);
        }
        return;
    }
    if (m_bShowDesktop) {
        CFileTreeCtrlItemInfo info;
        info.m_nItemKind = CFileTreeCtrlItemInfo::kDesktop;
        info.m_strFilePath = m_strDesktopPath;
        info.m_strFileName = QStandardPaths::displayName(QStandardPaths::DesktopLocation);
        // With the desktop shown, the desktop item becomes the parent of every other root and of
        // the desktop folder's own entries.
        top = InsertFileItem(top, info, true);
    }
    auto addRoot = [&](int kind, const QString& path, const QString& name) {
        CFileTreeCtrlItemInfo info;
        info.m_nItemKind = kind;
        info.m_strFilePath = path;
        info.m_strFileName = name;
        InsertFileItem(top, info, true);
    };
    if (m_bShowProfile)
        addRoot(CFileTreeCtrlItemInfo::kProfile, m_strProfilePath,
                QStandardPaths::displayName(QStandardPaths::HomeLocation));
    if (m_bShowDocuments)
        addRoot(CFileTreeCtrlItemInfo::kDocuments, m_strDocumentsPath,
                QStandardPaths::displayName(QStandardPaths::DocumentsLocation));
    // A Computer item gets its drives lazily when it is first expanded. Without one, the drives
    // are listed directly under `top`.
    if (m_bShowComputer)
        addRoot(CFileTreeCtrlItemInfo::kComputer, QString(),
                QApplication::translate("CFileTreeCtrl", "Computer"));
    else
        InsertDrives(top);
    if (m_bShowDesktop) {
        // Called without deleteChildren, so the roots just added stay. FillFolder then sorts them
        // together with the desktop entries.
        FillFolder(m_strDesktopPath, top);
        top->setExpanded(true);
    }
}

void CFileTreeCtrl::InsertDrives(QTreeWidgetItem* parent)
{
    // "/" is always listed first. Each other mount point is added once, so two volumes reporting
    // the same root yield one item.
    QStringList paths{QStringLiteral("/")};
    for (const QStorageInfo& volume : QStorageInfo::mountedVolumes()) {
        // Volumes that are invalid or not ready are skipped. "/" is not subject to this check.
        if (!volume.isValid() || !volume.isReady())
            continue;
        const QString root = volume.rootPath();
        if (!paths.contains(root))
            paths.append(root);
    }
    for (const QString& path : paths) {
        if (!CanDisplayDrive(path))
            continue;
        CFileTreeCtrlItemInfo info;
        info.m_strFilePath = path;
        info.m_strFileName = path;
        // Without expand buttons the indicator is always shown. With buttons the drive is probed,
        // which reads its top folder.
        InsertFileItem(parent, info, !m_bHasButtons || HasSubEntries(path));
    }
    SortChildren(parent);
}

bool CFileTreeCtrl::CanDisplayDrive(const QString& path) const
{
    // A zero mask hides no drive type, and the file system is not queried.
    if (m_nHiddenDriveTypes == 0)
        return true;
    const QStorageInfo volume(path);
    const QByteArray type = volume.fileSystemType();
    // The kind starts at 2 and is replaced by another bit for some file system types and for
    // /dev/sr devices. A drive is hidden when its bit is set in m_nHiddenDriveTypes.
    unsigned kind = 2;
    if (type.startsWith("nfs") || type == "cifs" || type == "smb3" || type.startsWith("fuse.sshfs"))
        kind = 4;
    else if (type == "tmpfs" || type == "ramfs")
        kind = 32;
    else if (type == "iso9660" || type == "udf")
        kind = 16;
    else if (volume.device().startsWith("/dev/sr"))
        kind = 16;
    return (m_nHiddenDriveTypes & kind) == 0;
}

CFileTreeCtrlItem* CFileTreeCtrl::InsertFileItem(QTreeWidgetItem* parent, const CFileTreeCtrlItemInfo& info,
                                                 bool hasChildren)
{
    auto* item = new CFileTreeCtrlItem(info);
    item->setIcon(0, GetItemIcon(info));
    item->setChildIndicatorPolicy(hasChildren ? QTreeWidgetItem::ShowIndicator
                                              : QTreeWidgetItem::DontShowIndicatorWhenChildless);
    // The item is attached before colouring because IsDriveItem looks at the item's parent.
    // Checked any earlier, a drive would count as a plain folder.
    parent->addChild(item);
    // Compressed and encrypted files and folders (never drives) in their colours; a selected row keeps
    // the selection's colours.
    if (info.m_nItemKind == CFileTreeCtrlItemInfo::kFileSystem && !IsDriveItem(item)) {
        if (m_bColourEncrypted && IsEncrypted(info.m_strFilePath))
            item->setForeground(0, m_crEncrypted);
        else if (m_bColourCompressed && IsCompressed(info.m_strFilePath))
            item->setForeground(0, m_crCompressed);
    }
    return item;
}

QIcon CFileTreeCtrl::GetItemIcon(const CFileTreeCtrlItemInfo& info) const
{
    // Computer and network items have fixed icons. Every other kind gets the generic file icon or
    // the generic folder icon, depending on m_bFileItem.
    switch (info.m_nItemKind) {
    case CFileTreeCtrlItemInfo::kComputer:
        return IconProvider().icon(QFileIconProvider::Computer);
    case CFileTreeCtrlItemInfo::kNetwork:
        return IconProvider().icon(QFileIconProvider::Network);
    default:
        break;
    }
    if (info.m_bFileItem)
        return IconProvider().icon(QFileIconProvider::File);
    return IconProvider().icon(QFileIconProvider::Folder);
}

void CFileTreeCtrl::GetDisplayName(const QString& path, CFileTreeCtrlItemInfo& info) const
{
    // Reset first, so an info reused from an earlier item never keeps a stale flag.
    info.m_bExtensionHidden = false;
    if (m_nExtensionMode == 0 && info.m_bFileItem) {
        // Mode 0 hides the last extension of file items. For example, "report.tar.gz" shows
        // "report.tar". ".bashrc" has an empty base name and keeps its full name.
        const QString shortName = QFileInfo(path).completeBaseName();
        // The flag is set only when the shown name really differs. EndLabelEdit and
        // FindChildByName rely on it to restore or match the full name.
        if (!shortName.isEmpty() && shortName != info.m_strFileName) {
            info.m_strFileName = shortName;
            info.m_bExtensionHidden = true;
        }
    }
}

bool CFileTreeCtrl::CanDisplayFolder(const QFileInfo& entry) const
{
    // Folders whose names start with a dot are never shown.
    return entry.isDir() && !entry.fileName().startsWith(QLatin1Char('.'));
}

bool CFileTreeCtrl::CanDisplayFile(const QFileInfo& entry) const
{
    // Files appear only when m_bShowFiles is set, and files with a leading dot never appear.
    return m_bShowFiles && !entry.isDir() && !entry.fileName().startsWith(QLatin1Char('.'));
}

namespace {

QStringList NameFilters(const QString& pattern)
{
    // "*.*" means every name here, also those without a dot.
    if (pattern == QLatin1String("*.*"))
        return {QStringLiteral("*")};
    return {pattern};
}

} // namespace

bool CFileTreeCtrl::HasSubEntries(const QString& path) const
{
    const QDir dir(path);
    // Stops at the first displayable folder and only then looks for matching files. Hidden entries
    // are listed here but still pass through CanDisplayFolder's dot rule.
    const QFileInfoList folders = dir.entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden);
    for (const QFileInfo& entry : folders)
        if (CanDisplayFolder(entry))
            return true;
    return !MatchingFiles(path).isEmpty();
}

QFileInfoList CFileTreeCtrl::MatchingFiles(const QString& path) const
{
    QFileInfoList files;
    // With files hidden, the list is empty and no directory is read.
    if (!m_bShowFiles)
        return files;
    const QDir dir(path);
    // Patterns are applied in order. A file matched by several patterns is listed once, at the
    // position of the first one that matched.
    QSet<QString> seen;
    // An empty pattern list yields no files, even when files are shown.
    for (const QString& pattern : m_filePatterns)
        for (const QFileInfo& entry : dir.entryInfoList(NameFilters(pattern), QDir::Files | QDir::System))
            if (!seen.contains(entry.fileName()) && CanDisplayFile(entry)) {
                seen.insert(entry.fileName());
                files.append(entry);
            }
    return files;
}

void CFileTreeCtrl::FillFolder(const QString& path, QTreeWidgetItem* parent, bool deleteChildren)
{
    if (deleteChildren)
        qDeleteAll(parent->takeChildren());
    const QDir dir(path);
    int added = 0;
    // Folders come first in the listing, without hidden entries. Each folder is probed for
    // children when expand buttons are used.
    for (const QFileInfo& entry : dir.entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        if (!CanDisplayFolder(entry))
            continue;
        CFileTreeCtrlItemInfo info;
        info.m_strFilePath = entry.absoluteFilePath();
        info.m_strFileName = entry.fileName();
        InsertFileItem(parent, info, !m_bHasButtons || HasSubEntries(info.m_strFilePath));
        ++added;
    }
    for (const QFileInfo& entry : MatchingFiles(path)) {
        if (InsertFolderFile(parent, entry))
            ++added;
    }
    SortChildren(parent);
    // A folder with nothing to show loses its indicator, so the user sees it cannot be opened. The
    // invisible root has no indicator to change.
    if (added == 0 && parent != invisibleRootItem())
        parent->setChildIndicatorPolicy(QTreeWidgetItem::DontShowIndicator);
}

bool CFileTreeCtrl::InsertFolderFile(QTreeWidgetItem* parent, const QFileInfo& entry)
{
    CFileTreeCtrlItemInfo info;
    info.m_strFilePath = entry.absoluteFilePath();
    info.m_strFileName = entry.fileName();
    info.m_bFileItem = true;
    // Display name and extension flag are settled before the item is created, so its label already
    // reflects the extension mode.
    GetDisplayName(info.m_strFilePath, info);
    InsertFileItem(parent, info, false);
    return true;
}

void CFileTreeCtrl::RefillFolderKeepingItems(const QString& path, QTreeWidgetItem* parent)
{
    // Reloads one folder while keeping the existing item objects for entries that are still there.
    // Their subtrees, expansion and selection therefore survive the refresh.
    QTreeWidgetItem* current = currentItem();
    QHash<QString, CFileTreeCtrlItem*> byPath;
    QSet<QTreeWidgetItem*> expanded;
    // The old children are indexed by path and their expansion is noted before they are taken out.
    for (int i = 0; i < parent->childCount(); ++i) {
        CFileTreeCtrlItem* child = Item(parent->child(i));
        byPath.insert(child->Info().m_strFilePath, child);
        if (child->isExpanded())
            expanded.insert(child);
    }
    // Signals stay blocked for the whole swap, so neither selection changes nor expansions reach
    // the handlers.
    const QSignalBlocker blocker(this);
    QList<QTreeWidgetItem*> old = parent->takeChildren();
    FillFolder(path, parent);
    for (int i = 0; i < parent->childCount(); ++i) {
        CFileTreeCtrlItem* fresh = Item(parent->child(i));
        CFileTreeCtrlItem* same = byPath.take(fresh->Info().m_strFilePath);
        // An entry that changed between file and folder gets the fresh item. The old one then
        // counts as gone.
        if (!same || same->Info().m_bFileItem != fresh->Info().m_bFileItem)
            continue;
        // The old item takes the fresh item's data and replaces it at the same sorted position.
        // Its children and its expansion come with it.
        same->TakeOver(*fresh);
        delete parent->takeChild(i);
        parent->insertChild(i, same);
        old.removeOne(same);
        if (expanded.contains(same))
            same->setExpanded(true);
    }
    // What is left over stood for entries that are gone; a selection inside them moves to the folder.
    for (QTreeWidgetItem* up = current; up; up = up->parent())
        if (old.contains(up)) {
            current = parent == invisibleRootItem() ? nullptr : parent;
            break;
        }
    qDeleteAll(old);
    if (current && currentItem() != current)
        setCurrentItem(current);
}

void CFileTreeCtrl::SortChildren(QTreeWidgetItem* parent)
{
    // Taking the children out forgets their expansion and the selection among them: both come back.
    QTreeWidgetItem* current = currentItem();
    QList<QTreeWidgetItem*> children = parent->takeChildren();
    QList<QTreeWidgetItem*> expanded;
    for (QTreeWidgetItem* child : children)
        if (child->isExpanded())
            expanded.append(child);
    // Items that compare equal keep their previous order because the sort is stable.
    std::stable_sort(children.begin(), children.end(), [](QTreeWidgetItem* a, QTreeWidgetItem* b) {
        return CFileTreeCtrlItem::Before(*Item(a), *Item(b));
    });
    // Signals are blocked, so re-expanding fires no itemExpanded and restoring the current item
    // records no history.
    const QSignalBlocker blocker(this);
    parent->addChildren(children);
    for (QTreeWidgetItem* child : expanded)
        child->setExpanded(true);
    if (current && currentItem() != current)
        setCurrentItem(current);
}

void CFileTreeCtrl::OnItemExpanded(QTreeWidgetItem* item)
{
    // Children are read only when a folder is first opened. OnItemCollapsed deletes them, so every
    // new expansion reads the disk again.
    const CFileTreeCtrlItemInfo& info = Item(item)->Info();
    // Another medium in a drive: what was read from the old one goes.
    if (IsDriveItem(item) && DriveChanged(info.m_strFilePath) && item->childCount() > 0) {
        FillFolder(info.m_strFilePath, item, true);
        return;
    }
    // Already filled: nothing to read.
    if (item->childCount() > 0)
        return;
    // A Computer item lists the drives. A network item gets no children here. Every other kind
    // reads its folder from the disk.
    if (info.m_nItemKind == CFileTreeCtrlItemInfo::kComputer)
        InsertDrives(item);
    else if (info.m_nItemKind != CFileTreeCtrlItemInfo::kNetwork)
        FillFolder(info.m_strFilePath, item);
}

void CFileTreeCtrl::OnItemCollapsed(QTreeWidgetItem* item)
{
    // Walks up from the current item to see whether it lies inside the collapsed subtree.
    QTreeWidgetItem* current = currentItem();
    while (current && current != item)
        current = current->parent();
    // The selection moves to the collapsed item without signals, before its descendants are
    // deleted. This records no history and calls no selection handler.
    if (current == item && currentItem() != item)
        SelectQuietly(item);
    qDeleteAll(item->takeChildren());
    // The indicator is decided again now that the children are gone. With buttons, this probes the
    // disk.
    UpdateIndicator(item);
}

void CFileTreeCtrl::UpdateIndicator(QTreeWidgetItem* item)
{
    if (!item || item == invisibleRootItem())
        return;
    const CFileTreeCtrlItemInfo& info = Item(item)->Info();
    bool has = true;
    // Only file-system items are checked. Other kinds always keep the indicator.
    if (info.m_nItemKind == CFileTreeCtrlItemInfo::kFileSystem)
        has = !info.m_bFileItem &&
              (item->childCount() > 0 || !m_bHasButtons || HasSubEntries(info.m_strFilePath));
    item->setChildIndicatorPolicy(has ? QTreeWidgetItem::ShowIndicator : QTreeWidgetItem::DontShowIndicator);
}

// ---- lookups ----------------------------------------------------------------------------------------

CFileTreeCtrlItem* CFileTreeCtrl::FindChildByName(QTreeWidgetItem* parent, const QString& name) const
{
    if (!parent)
        return nullptr;
    // A name on the disk matches as well as the shown one (which may lack its extension).
    auto matches = [&name](const CFileTreeCtrlItemInfo& info, Qt::CaseSensitivity cs) {
        if (info.m_strFileName.compare(name, cs) == 0)
            return true;
        return info.m_bExtensionHidden && QFileInfo(info.m_strFilePath).fileName().compare(name, cs) == 0;
    };
    // All children are tried case-sensitively before any is tried ignoring case. Of the children
    // "readme" and "Readme", the name "Readme" finds the second.
    for (Qt::CaseSensitivity cs : {Qt::CaseSensitive, Qt::CaseInsensitive})
        for (int i = 0; i < parent->childCount(); ++i)
            if (matches(Item(parent->child(i))->Info(), cs))
                return Item(parent->child(i));
    return nullptr;
}

bool CFileTreeCtrl::HasChildWithName(QTreeWidgetItem* parent, const QString& name) const
{
    return FindChildByName(parent, name) != nullptr;
}

// Chooses the item where a path walk starts and cuts `rest` down to the part below that item. For
// root "/srv/data", the path "/srv/data/a/b" leaves rest "/a/b".
CFileTreeCtrlItem* CFileTreeCtrl::StartItemFor(QString& rest)
{
    QTreeWidgetItem* top = invisibleRootItem();
    if (!m_strRootFolder.isEmpty()) {
        // The root folder's item, or another root a derived tree added: the deepest that holds the path.
        CFileTreeCtrlItem* root = nullptr;
        for (int i = 0; i < top->childCount(); ++i) {
            CFileTreeCtrlItem* child = Item(top->child(i));
            const QString folder = child->Info().m_strFilePath;
            // When several roots contain the path, the longest root path wins.
            if (!folder.isEmpty() && IsInside(rest, folder) &&
                (!root || folder.size() > root->Info().m_strFilePath.size()))
                root = child;
        }
        // Without a containing root, `rest` stays unchanged and nullptr is returned.
        if (root)
            rest = rest.mid(root->Info().m_strFilePath.size());
        return root;
    }
    if (m_bShowDesktop && top->childCount() > 0 &&
        Item(top->child(0))->Info().m_nItemKind == CFileTreeCtrlItemInfo::kDesktop) {
        // A path inside the desktop folder starts at the desktop item. Any other path is looked
        // for among the desktop's children.
        if (IsInside(rest, m_strDesktopPath)) {
            rest = rest.mid(m_strDesktopPath.size());
            return Item(top->child(0));
        }
        top = top->child(0);
    }
    const QList<QPair<int, QString>> roots{{CFileTreeCtrlItemInfo::kProfile, m_strProfilePath},
                                           {CFileTreeCtrlItemInfo::kDocuments, m_strDocumentsPath}};
    // The deeper of profile and documents wins (documents usually lie in the profile).
    CFileTreeCtrlItem* best = nullptr;
    int bestLength = -1;
    for (int i = 0; i < top->childCount(); ++i) {
        CFileTreeCtrlItem* child = Item(top->child(i));
        for (const auto& root : roots)
            if (child->Info().m_nItemKind == root.first && IsInside(rest, root.second) &&
                root.second.size() > bestLength) {
                best = child;
                bestLength = int(root.second.size());
            }
    }
    if (best) {
        rest = rest.mid(bestLength);
        return best;
    }
    QTreeWidgetItem* drives = top;
    for (int i = 0; i < top->childCount(); ++i)
        if (Item(top->child(i))->Info().m_nItemKind == CFileTreeCtrlItemInfo::kComputer)
            drives = top->child(i);
    // The drives under a collapsed Computer item may not have been read yet, so they are inserted
    // here first.
    if (drives != top && drives->childCount() == 0)
        InsertDrives(drives);
    CFileTreeCtrlItem* drive = nullptr;
    for (int i = 0; i < drives->childCount(); ++i) {
        CFileTreeCtrlItem* child = Item(drives->child(i));
        const QString root = child->Info().m_strFilePath;
        // Only drive items count. When the drives sit directly under `top`, IsDriveItem rejects
        // them and no drive is found.
        if (child->Info().m_bFileItem || !IsDriveItem(child) || !IsInside(rest, root))
            continue;
        // The deepest mount point containing the path wins. With "/" and "/media/usb", the path
        // "/media/usb/x" starts at the second, leaving "/x".
        if (!drive || root.size() > drive->Info().m_strFilePath.size())
            drive = child;
    }
    if (!drive)
        return nullptr;
    // For "/" the whole path is kept. Splitting later skips empty parts either way.
    rest =
        rest.mid(drive->Info().m_strFilePath == QLatin1String("/") ? 0 : drive->Info().m_strFilePath.size());
    return drive;
}

CFileTreeCtrlItem* CFileTreeCtrl::SelectPath(const QString& path, bool expand)
{
    if (path.isEmpty())
        return nullptr;
    // Empty input or an unknown start gives nullptr, and the selection is left as it was.
    QString rest = WithoutTrailingSlash(path);
    CFileTreeCtrlItem* item = StartItemFor(rest);
    if (!item)
        return nullptr;
    for (const QString& name : rest.split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
        // Expanding an unread item fills it through itemExpanded.
        if (item->childCount() == 0 && item->childIndicatorPolicy() == QTreeWidgetItem::ShowIndicator)
            item->setExpanded(true);
        // When signals are blocked, as in RebuildKeepingState, expansion fires nothing, so the
        // folder is read directly here.
        if (item->childCount() == 0)
            OnItemExpanded(item);
        item->setExpanded(true);
        item = FindChildByName(item, name);
        // A missing component ends the walk with nullptr. The folders opened on the way stay open.
        if (!item)
            return nullptr;
    }
    // OnCurrentItemChanged can refuse the selection when the entry is gone from disk and delete
    // it. The check after the call catches that.
    setCurrentItem(item);
    if (currentItem() != item)
        return nullptr;
    if (expand)
        item->setExpanded(true);
    scrollToItem(item);
    return item;
}

CFileTreeCtrlItem* CFileTreeCtrl::FindItemByPath(const QString& path)
{
    // Only loaded items are searched: unlike SelectPath, no folder is read.
    QString rest = WithoutTrailingSlash(path);
    QTreeWidgetItem* top = invisibleRootItem();
    // Only items that exist: a walk over every item comparing paths, exact first.
    CFileTreeCtrlItem* folded = nullptr;
    QList<QTreeWidgetItem*> stack{top};
    while (!stack.isEmpty()) {
        QTreeWidgetItem* item = stack.takeLast();
        for (int i = 0; i < item->childCount(); ++i) {
            CFileTreeCtrlItem* child = Item(item->child(i));
            // An exact match anywhere returns at once. Otherwise the first match that differs only
            // in case is returned, and items with empty paths never match that way.
            if (child->Info().m_strFilePath == rest)
                return child;
            if (!folded && !child->Info().m_strFilePath.isEmpty() &&
                child->Info().m_strFilePath.compare(rest, Qt::CaseInsensitive) == 0)
                folded = child;
            stack.append(child);
        }
    }
    return folded;
}

// ---- selection and history --------------------------------------------------------------------------

void CFileTreeCtrl::SelectQuietly(QTreeWidgetItem* item)
{
    // Signals are blocked, so no history entry, disk check or OnSelectionChanged results.
    const QSignalBlocker blocker(this);
    setCurrentItem(item);
}

void CFileTreeCtrl::OnCurrentItemChanged(QTreeWidgetItem* current, QTreeWidgetItem* previous)
{
    // Set only while this handler undoes a selection. It stops the re-entrant call that
    // setCurrentItem(previous) triggers.
    if (m_bVetoing)
        return;
    if (current) {
        const CFileTreeCtrlItemInfo& info = Item(current)->Info();
        // Only file-system items below the top level are checked. Drives and special roots are
        // never removed here.
        if (info.m_nItemKind == CFileTreeCtrlItemInfo::kFileSystem && !IsDriveItem(current) &&
            current->parent() != nullptr && !QFileInfo::exists(info.m_strFilePath)) {
            // Gone from the disk: the item goes and the selection stays where it was.
            m_bVetoing = true;
            setCurrentItem(previous);
            QTreeWidgetItem* parent = current->parent();
            // Deleted after the selection has moved back, so the current item is never a dangling
            // pointer.
            delete current;
            UpdateIndicator(parent);
            m_bVetoing = false;
            return;
        }
        // A drive keeps its volume number; an exchanged medium is read again.
        if (IsDriveItem(current) && DriveChanged(info.m_strFilePath) && current->childCount() > 0)
            FillFolder(info.m_strFilePath, current, true);
    }
    // A user selection pushes the previous path onto the back history. GoBack, GoForward, Refresh
    // and RebuildKeepingState set m_bNavigating to suppress this.
    if (!m_bNavigating && previous) {
        if (m_backHistory.size() > m_nHistoryLimit)
            m_backHistory.removeFirst();
        m_backHistory.append(GetItemPath(previous));
    }
    // Called for every accepted change, with an empty path when the selection is cleared.
    OnSelectionChanged(GetItemPath(current));
}

// Does nothing here; it receives every accepted selection's path.
void CFileTreeCtrl::OnSelectionChanged(const QString&) {}

void CFileTreeCtrl::SetHistoryLimit(int n)
{
    // Negative limits become 0. Both histories are cut to the new limit by dropping entries from
    // their ends.
    m_nHistoryLimit = std::max(0, n);
    while (m_backHistory.size() > m_nHistoryLimit)
        m_backHistory.removeLast();
    while (m_forwardHistory.size() > m_nHistoryLimit)
        m_forwardHistory.removeLast();
}

void CFileTreeCtrl::GoBack()
{
    if (m_backHistory.isEmpty())
        return;
    // The path shown before the jump goes to the forward list. It is added even if the target can
    // no longer be selected.
    const QString before = GetSelectedPath();
    const QString target = m_backHistory.takeLast();
    // m_bNavigating stops the jump from being pushed back onto the back history.
    m_bNavigating = true;
    SelectPath(target);
    m_bNavigating = false;
    m_forwardHistory.append(before);
}

void CFileTreeCtrl::GoForward()
{
    if (m_forwardHistory.isEmpty())
        return;
    const QString before = GetSelectedPath();
    // Mirrors GoBack with the two lists swapped.
    const QString target = m_forwardHistory.takeLast();
    m_bNavigating = true;
    SelectPath(target);
    m_bNavigating = false;
    m_backHistory.append(before);
}

void CFileTreeCtrl::GoUp()
{
    QTreeWidgetItem* item = currentItem();
    // Not marked as navigation, so stepping up is recorded in the back history like a user
    // selection.
    if (item && item->parent())
        setCurrentItem(item->parent());
}

// ---- watcher ----------------------------------------------------------------------------------------

void CFileTreeCtrl::AddWatchedFolder(const QString& path)
{
    const QString folder = WithoutTrailingSlash(path);
    // Paths are normalised, so "/a/" and "/a" become one entry.
    if (!m_watchedFolders.contains(folder))
        m_watchedFolders.append(folder);
}

void CFileTreeCtrl::StartWatcher()
{
    QStringList paths;
    // With no folders added, only m_strWatchedPath is watched, without its sub-folders.
    if (m_watchedFolders.isEmpty()) {
        if (!m_strWatchedPath.isEmpty() && QFileInfo(m_strWatchedPath).isDir())
            paths.append(WithoutTrailingSlash(m_strWatchedPath));
    } else {
        // Watches do not reach into sub-folders, so each one is watched itself.
        for (const QString& folder : m_watchedFolders) {
            if (!QFileInfo(folder).isDir())
                continue;
            paths.append(folder);
            QDirIterator it(folder, QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden,
                            QDirIterator::Subdirectories);
            // Every sub-folder, including hidden ones, gets its own watch.
            while (it.hasNext())
                paths.append(it.next());
        }
    }
    const QStringList watched = m_watcher.directories();
    QStringList missing;
    // Only paths not yet watched are added. Calling this again later picks up folders created
    // since, without duplicating watches.
    for (const QString& p : paths)
        if (!watched.contains(p))
            missing.append(p);
    if (!missing.isEmpty())
        m_watcher.addPaths(missing); // folders that cannot be watched are left out
    // Set even when nothing could be watched, because OnDirectoryChanged only checks this flag.
    m_bWatching = true;
}

void CFileTreeCtrl::StopWatcher()
{
    const QStringList watched = m_watcher.directories();
    if (!watched.isEmpty())
        m_watcher.removePaths(watched);
    m_bWatching = false;
    // Clearing the pending flag makes an already queued HandlePendingChange do nothing.
    m_bChangePending = false;
}

// Does nothing here.
void CFileTreeCtrl::RestartWatcher(const QString&) {}

void CFileTreeCtrl::OnDirectoryChanged()
{
    // Ignored while stopped, or while a rebuild is already queued.
    if (!m_bWatching || m_bChangePending)
        return;
    // Notifications that arrive before this one is handled make one rebuild.
    m_bChangePending = true;
    QMetaObject::invokeMethod(this, &CFileTreeCtrl::HandlePendingChange, Qt::QueuedConnection);
}

void CFileTreeCtrl::HandlePendingChange()
{
    // Returns at once when StopWatcher ran between the notification and this call.
    if (!m_bChangePending)
        return;
    m_bChangePending = false;
    if (!m_watchedFolders.isEmpty()) {
        // Folders made or renamed since the start get their watches; gone ones lost theirs already.
        StartWatcher();
    }
    // folderRebuilt is emitted even when OnFolderChanged does nothing because watching is
    // disabled.
    OnFolderChanged();
    emit folderRebuilt();
}

void CFileTreeCtrl::OnFolderChanged()
{
    if (!m_bWatchEnabled)
        return;
    // With only m_strWatchedPath watched, the tree is rebuilt plainly and loses its expansion and
    // history. With watched folders, RebuildKeepingState keeps them.
    if (m_watchedFolders.isEmpty())
        Refresh();
    else
        RebuildKeepingState();
}

void CFileTreeCtrl::RebuildKeepingState()
{
    // Records what the user sees by path, because every item is destroyed and rebuilt.
    const QString selected = GetSelectedPath();
    QStringList expanded;
    QList<QTreeWidgetItem*> stack{invisibleRootItem()};
    while (!stack.isEmpty()) {
        // Breadth-first, so every parent's path is listed before its children's. Reopening in this
        // order finds each parent already loaded.
        QTreeWidgetItem* item = stack.takeFirst();
        for (int i = 0; i < item->childCount(); ++i) {
            QTreeWidgetItem* child = item->child(i);
            if (child->isExpanded() && !Item(child)->Info().m_strFilePath.isEmpty())
                expanded.append(Item(child)->Info().m_strFilePath);
            stack.append(child);
        }
    }
    // The history lists are saved and put back unchanged, so reopening and reselecting leave no
    // trace in them.
    const QStringList back = m_backHistory;
    const QStringList forward = m_forwardHistory;
    {
        const QSignalBlocker blocker(this);
        clear();
    }
    InsertRoots();
    m_bNavigating = true;
    for (const QString& path : expanded)
        if (CFileTreeCtrlItem* item = FindItemByPath(path); item || QFileInfo(path).isDir()) {
            if (!item) {
                const QSignalBlocker blocker(this);
                // Signals are blocked, so this walk opens the ancestors without changing the
                // visible selection or any history. SelectPath reads the folders itself because of
                // that.
                item = SelectPath(path);
            }
            if (item)
                item->setExpanded(true);
        }
    {
        const QSignalBlocker blocker(this);
        // The selection is cleared silently, so the real selection below is reported once through
        // OnSelectionChanged.
        setCurrentItem(nullptr);
    }
    if (!selected.isEmpty())
        SelectPath(selected);
    m_bNavigating = false;
    m_backHistory = back;
    m_forwardHistory = forward;
}

// ---- editing ----------------------------------------------------------------------------------------

namespace {

// Stops the watcher for a file operation and starts it again afterwards when it ran.
class WatcherPause
{
public:
    // Remembers whether the watcher ran, so the tree's own file change is not reported back to it
    // as an outside change.
    explicit WatcherPause(CFileTreeCtrl& tree) : m_tree(tree), m_bWasRunning(tree.IsWatching())
    {
        m_tree.StopWatcher();
    }
    ~WatcherPause()
    {
        // Runs on every exit, early returns included. A watcher that was stopped before stays
        // stopped.
        if (m_bWasRunning)
            m_tree.StartWatcher();
    }
    WatcherPause(const WatcherPause&) = delete;
    WatcherPause& operator=(const WatcherPause&) = delete;

private:
    CFileTreeCtrl& m_tree;
    bool m_bWasRunning;
};

} // namespace

int CFileTreeCtrl::Ask(const QString& text, bool yesNo) const
{
    // A question gets Yes and No buttons. Anything else is a warning with only OK. The return
    // value is the service's button code.
    return MessageBoxes().Show(const_cast<CFileTreeCtrl*>(this), QApplication::applicationDisplayName(), text,
                               yesNo ? IMessageBoxService::Icon::Question : IMessageBoxService::Icon::Warning,
                               yesNo ? IMessageBoxService::Buttons::YesNo : IMessageBoxService::Buttons::Ok);
}

int CFileTreeCtrl::RunFileOperation(const QString& source, const QString& target, unsigned operation,
                                    unsigned flags)
{
    // Both paths go to the file layer as std::string.
    return ShellFileOperation(source.toStdString(), target.toStdString(), operation, flags);
}

bool CFileTreeCtrl::WantsPermanentDelete() const
{
    // Decided by whether Shift is held at the moment of the call, not by the key that started the
    // command.
    return QApplication::keyboardModifiers().testFlag(Qt::ShiftModifier);
}

void CFileTreeCtrl::Rename(QTreeWidgetItem* item)
{
    // Drives, roots and special items cannot be renamed, and neither can anything when renaming is
    // disallowed.
    if (!m_bAllowRename || !CanChangeItem(item))
        return;
    // m_pEditItem lets the itemChanged handler in the constructor recognise this edit's end. The
    // old text is what it restores.
    m_pEditItem = item;
    m_strEditOldText = item->text(0);
    {
        const QSignalBlocker blocker(this);
        // The item is editable only for this one edit. The handler removes the flag again.
        item->setFlags(item->flags() | Qt::ItemIsEditable);
    }
    editItem(item, 0);
}

bool CFileTreeCtrl::EndLabelEdit(QTreeWidgetItem* item, const QString& text)
{
    // Asked again: the file may have been taken by a writer while the name was typed.
    if (!item || !CanChangeItem(item))
        return false;
    CFileTreeCtrlItemInfo& info = Item(item)->Info();
    // Names that are empty, contain a slash, or are "." or ".." are refused before the disk is
    // touched.
    if (text.isEmpty() || text.contains(QLatin1Char('/')) || text == QLatin1String(".") ||
        text == QLatin1String(".."))
        return false;
    const QString oldPath = info.m_strFilePath;
    QString newName = text;
    // A hidden extension is put back on. For example, "a.tar.gz" shown as "a.tar" and typed as
    // "b.tar" becomes "b.tar.gz".
    if (info.m_bExtensionHidden) {
        const QString suffix = QFileInfo(oldPath).suffix();
        if (!suffix.isEmpty())
            newName += QLatin1Char('.') + suffix;
    }
    const QString newPath = JoinPath(QFileInfo(oldPath).absolutePath(), newName);
    // Typing the same full name again does nothing.
    if (newPath == oldPath)
        return false;
    // The file layer would replace a file of that name: such a rename is refused.
    if (QFileInfo(newPath).exists() || QFileInfo(newPath).isSymLink()) {
        Ask(TreeText(kRenameExistsText,
                     "A file or folder named \"%1\" already exists here. The name was not changed.")
                .arg(newName),
            false);
        return false;
    }
    int result = 0;
    {
        // The watcher is paused only around the disk operation.
        const WatcherPause pause(*this);
        result = RunFileOperation(oldPath, newPath, FO_RENAME, FOF_ALLOWUNDO);
    }
    // On failure the item keeps its old path and label, and the error text from the file layer is
    // shown.
    if (result != SFO_OK) {
        Ask(TreeText(kOperationFailedText, "\"%1\" could not be changed: %2")
                .arg(oldPath, QString::fromStdString(ShellFileOperationErrorText(result))),
            false);
        return false;
    }
    info.m_strFilePath = newPath;
    // The label becomes the typed text, so a hidden extension stays hidden.
    info.m_strFileName = text;
    // The items below a renamed folder follow it.
    QList<QTreeWidgetItem*> below;
    for (int i = 0; i < item->childCount(); ++i)
        below.append(item->child(i));
    while (!below.isEmpty()) {
        QTreeWidgetItem* child = below.takeLast();
        CFileTreeCtrlItemInfo& childInfo = Item(child)->Info();
        // Only loaded descendants are rewritten. For example, old "/d/a" and new "/d/b" turn
        // "/d/a/x" into "/d/b/x".
        if (childInfo.m_strFilePath.startsWith(oldPath + QLatin1Char('/')))
            childInfo.m_strFilePath = newPath + childInfo.m_strFilePath.mid(oldPath.size());
        for (int i = 0; i < child->childCount(); ++i)
            below.append(child->child(i));
    }
    {
        const QSignalBlocker blocker(this);
        item->setText(0, text);
        if (!info.m_bExtensionHidden)
            item->setIcon(0, GetItemIcon(info));
    }
    // The new name may belong elsewhere in the sibling order. Top-level items have no siblings to
    // sort against.
    if (item->parent())
        SortChildren(item->parent());
    // Emitted with the full old and new paths, after the tree has been updated.
    emit itemRenamed(oldPath, newPath);
    return true;
}

void CFileTreeCtrl::RemoveItem(QTreeWidgetItem* item)
{
    QTreeWidgetItem* parent = item->parent();
    // The selection moves to the previous sibling, otherwise to the next one, otherwise to the
    // parent. A top-level item leaves the selection to the tree.
    const int index = parent ? parent->indexOfChild(item) : -1;
    QTreeWidgetItem* next = nullptr;
    if (parent) {
        if (index > 0)
            next = parent->child(index - 1);
        else if (index + 1 < parent->childCount())
            next = parent->child(index + 1);
        else
            next = parent;
    }
    {
        // Blocked, so the move records no history and is not checked against the disk.
        const QSignalBlocker blocker(this);
        if (next)
            setCurrentItem(next);
        delete item;
    }
    // The indicator is rechecked only when the parent has no children left.
    if (next == parent)
        UpdateIndicator(parent);
}

bool CFileTreeCtrl::Delete(QTreeWidgetItem* item)
{
    if (!m_bAllowDelete || !CanChangeItem(item))
        return false;
    const QString path = Item(item)->Info().m_strFilePath;
    // Read once, so the question and the operation agree even if Shift is released in between.
    const bool permanent = WantsPermanentDelete();
    const QString question =
        permanent ? TreeText(kDeleteQuestionText, "Delete \"%1\" permanently? This cannot be undone.")
                  : TreeText(kTrashQuestionText, "Move \"%1\" to the trash?");
    // The question can be switched off with m_bNoDeleteQuestion. Otherwise anything but Yes
    // cancels with nothing changed.
    if (!m_bNoDeleteQuestion && Ask(question.arg(path), true) != IMessageBoxService::kYes)
        return false;
    int result = 0;
    {
        const WatcherPause pause(*this);
        // Without Shift the undo flag is passed. SFO_TRASH_FAILED then means nothing was removed.
        result = RunFileOperation(path, QString(), FO_DELETE, permanent ? 0u : unsigned(FOF_ALLOWUNDO));
        if (result == SFO_TRASH_FAILED) {
            // The trash did not take it: nothing is gone yet, and only a yes deletes it for good.
            if (Ask(TreeText(kTrashRefusedText,
                             "\"%1\" cannot be moved to the trash. Delete it permanently instead?")
                        .arg(path),
                    true) != IMessageBoxService::kYes)
                return false;
            result = RunFileOperation(path, QString(), FO_DELETE, 0);
        }
    }
    if (result != SFO_OK) {
        Ask(TreeText(kOperationFailedText, "\"%1\" could not be changed: %2")
                .arg(path, QString::fromStdString(ShellFileOperationErrorText(result))),
            false);
        return false;
    }
    // The item is removed only after the disk operation succeeded.
    RemoveItem(item);
    return true;
}

QString CFileTreeCtrl::MakeNewFolderName(const QString& parentPath) const
{
    const QString parent = WithoutTrailingSlash(parentPath);
    const QString base = TreeText(kNewFolderText, "New folder");
    QString candidate = JoinPath(parent, base);
    // Counts from 2 until a free name is found: "New folder", then "New folder (2)", then "New
    // folder (3)". Dangling links also count as taken.
    for (int n = 2; QFileInfo::exists(candidate) || QFileInfo(candidate).isSymLink(); ++n)
        candidate = JoinPath(parent, QStringLiteral("%1 (%2)").arg(base).arg(n));
    return candidate;
}

CFileTreeCtrlItem* CFileTreeCtrl::CreateNewFolder(QTreeWidgetItem* item, const QString& path)
{
    // Network items and disallowed creation give nullptr. The caller is expected to pass a folder
    // item.
    if (!m_bAllowNewFolder || !item || Item(item)->Info().m_nItemKind == CFileTreeCtrlItemInfo::kNetwork)
        return nullptr;
    // An explicit path is used as given. Otherwise a free name is chosen inside the item's folder.
    const QString folder = path.isEmpty() ? MakeNewFolderName(Item(item)->Info().m_strFilePath) : path;
    CFileTreeCtrlItem* created = nullptr;
    {
        const WatcherPause pause(*this);
        // Only one level is made. A name that already exists or a missing parent makes the call
        // fail with nothing changed.
        if (!QDir().mkdir(folder))
            return nullptr;
        // Expanding an unread folder reads the disk, and the new folder is then already among the
        // children.
        item->setExpanded(true);
        created = FindChildByName(item, QFileInfo(folder).fileName());
        // The folder was already loaded, so its children miss the new folder. The item is added
        // and sorted by hand.
        if (!created) {
            CFileTreeCtrlItemInfo info;
            info.m_strFilePath = folder;
            info.m_strFileName = QFileInfo(folder).fileName();
            created = InsertFileItem(item, info, false);
            SortChildren(item);
        }
        item->setChildIndicatorPolicy(QTreeWidgetItem::ShowIndicator);
    }
    setCurrentItem(created);
    // The new folder is selected and its name opened for editing straight away.
    Rename(created);
    return created;
}

bool CFileTreeCtrl::CanChangeItem(QTreeWidgetItem* item) const
{
    // Only file-system items below the top level can change, and drive items cannot.
    return item && item->parent() && Item(item)->Info().m_nItemKind == CFileTreeCtrlItemInfo::kFileSystem &&
           !IsDriveItem(item);
}

bool CFileTreeCtrl::CanDragItem(QTreeWidgetItem* item, bool) const
{
    // Copy and move are treated alike: the item must be changeable either way.
    return CanChangeItem(item);
}

bool CFileTreeCtrl::IsDropTarget(QTreeWidgetItem* item) const
{
    // Only loaded folder items whose path exists on the disk as a folder can take a drop.
    if (!item || Item(item)->Info().m_bFileItem || Item(item)->Info().m_strFilePath.isEmpty() ||
        !IsFolder(Item(item)->Info().m_strFilePath))
        return false;
    // Outside a drag, any folder qualifies.
    if (!m_pDragItem)
        return true;
    // Dropping onto the current parent would leave the item where it is.
    if (item == m_pDragItem->parent())
        return false;
    // A folder cannot go into itself or into one of its own sub-folders.
    for (const QTreeWidgetItem* up = item; up; up = up->parent())
        if (up == m_pDragItem)
            return false;
    return true;
}

bool CFileTreeCtrl::DropOnto(QTreeWidgetItem* dragged, QTreeWidgetItem* target, bool copy)
{
    // The dragged item is set only for the IsDropTarget check and cleared at once.
    m_pDragItem = dragged;
    const bool accepted = CanDragItem(dragged, copy) && IsDropTarget(target);
    m_pDragItem = nullptr;
    if (!accepted)
        return false;
    const QString source = Item(dragged)->Info().m_strFilePath;
    const QString folder = Item(target)->Info().m_strFilePath;
    const QString name = QFileInfo(source).fileName();
    const QString destination = JoinPath(folder, name);
    // The file layer replaces what is there: only a yes lets it.
    if (QFileInfo::exists(destination) || QFileInfo(destination).isSymLink()) {
        if (Ask(TreeText(kReplaceQuestionText, "\"%1\" already exists in \"%2\". Replace it?")
                    .arg(name, folder),
                true) != IMessageBoxService::kYes)
            return false;
    }
    int result = 0;
    {
        const WatcherPause pause(*this);
        // Shift decides whether the undo flag is passed.
        const unsigned flags =
            FOF_SILENT | FOF_NOCONFIRMMKDIR | (WantsPermanentDelete() ? 0u : unsigned(FOF_ALLOWUNDO));
        result = RunFileOperation(source, folder, copy ? FO_COPY : FO_MOVE, flags);
    }
    if (result != SFO_OK) {
        Ask(TreeText(kOperationFailedText, "\"%1\" could not be changed: %2")
                .arg(source, QString::fromStdString(ShellFileOperationErrorText(result))),
            false);
        return false;
    }
    QTreeWidgetItem* oldParent = dragged->parent();
    // After a move, the selection goes to the old parent if it was on the dragged item, then the
    // item is deleted, all without signals.
    if (!copy) {
        const QSignalBlocker blocker(this);
        if (currentItem() == dragged)
            setCurrentItem(oldParent);
        delete dragged;
    }
    // A loaded or open target is reloaded while keeping its items. An unread target only needs its
    // indicator, since it reads the disk when opened.
    if (target->childCount() > 0 || target->isExpanded())
        RefillFolderKeepingItems(folder, target);
    else
        target->setChildIndicatorPolicy(QTreeWidgetItem::ShowIndicator);
    // The source folder may now be empty. A moved item always has a parent, because CanChangeItem
    // requires one.
    if (!copy)
        UpdateIndicator(oldParent);
    return true;
}

void CFileTreeCtrl::startDrag(Qt::DropActions supportedActions)
{
    QTreeWidgetItem* item = currentItem();
    // A copy is decided at the drop: here the item must at least leave as one.
    if (!CanDragItem(item, true))
        return;
    QMimeData* payload = mimeData({item});
    if (!payload)
        return;
    // Set for the whole blocking exec, so drag-move events check targets against this item.
    m_pDragItem = item;
    auto* drag = new QDrag(this);
    drag->setMimeData(payload);
    drag->setPixmap(item->icon(0).pixmap(16, 16));
    // The three cursor ids are passed as they stand to ViewCursors::Load.
    drag->setDragCursor(DragCursorPicture(33310), Qt::IgnoreAction);
    drag->setDragCursor(DragCursorPicture(33311), Qt::CopyAction);
    drag->setDragCursor(DragCursorPicture(33312), Qt::MoveAction);
    drag->exec(supportedActions, Qt::MoveAction);
    m_pDragItem = nullptr;
    // Clears any highlight the drag left behind, however it ended.
    SetDropHighlight(nullptr);
}

void CFileTreeCtrl::dragMoveEvent(QDragMoveEvent* event)
{
    // The base handler runs first, for the edge scrolling and delayed expanding set up in the
    // constructor. Its verdict is then replaced below.
    QTreeWidget::dragMoveEvent(event);
    QTreeWidgetItem* target = itemAt(event->position().toPoint());
    // Holding Ctrl copies. Anything else moves.
    const bool copy = (event->modifiers() & Qt::ControlModifier) != 0;
    // Drags from other sources are refused, as are targets that fail IsDropTarget.
    if (event->source() != this || !IsDropTarget(target) || !CanDragItem(m_pDragItem, copy)) {
        SetDropHighlight(nullptr);
        event->ignore();
        return;
    }
    SetDropHighlight(target);
    event->setDropAction(copy ? Qt::CopyAction : Qt::MoveAction);
    event->accept();
}

void CFileTreeCtrl::dragLeaveEvent(QDragLeaveEvent* event)
{
    SetDropHighlight(nullptr);
    QTreeWidget::dragLeaveEvent(event);
}

void CFileTreeCtrl::SetDropHighlight(QTreeWidgetItem* item)
{
    const QModelIndex index = item ? indexFromItem(item) : QModelIndex();
    // Nothing is repainted when the highlight stays on the same row.
    if (QModelIndex(m_dropHighlight) == index)
        return;
    // Only the old and the new rows are repainted. The persistent index follows its row when rows
    // are added or removed.
    if (m_dropHighlight.isValid())
        viewport()->update(visualRect(m_dropHighlight));
    m_dropHighlight = QPersistentModelIndex(index);
    if (index.isValid())
        viewport()->update(visualRect(index));
}

QTreeWidgetItem* CFileTreeCtrl::DropHighlight() const
{
    return m_dropHighlight.isValid() ? itemFromIndex(m_dropHighlight) : nullptr;
}

void CFileTreeCtrl::drawRow(QPainter* painter, const QStyleOptionViewItem& option,
                            const QModelIndex& index) const
{
    // The highlight is compared on column 0, so every column of the target's row counts.
    if (!m_dropHighlight.isValid() || index.siblingAtColumn(0) != QModelIndex(m_dropHighlight)) {
        QTreeWidget::drawRow(painter, option, index);
        return;
    }
    // The drop target is drawn as a selected row, framed.
    QStyleOptionViewItem highlighted(option);
    highlighted.state |= QStyle::State_Selected;
    QTreeWidget::drawRow(painter, highlighted, index);
    QRect frame = visualRect(index).adjusted(0, 0, -1, -1);
    // The frame starts at the viewport's left edge, taking in the row's indentation.
    frame.setLeft(0);
    painter->save();
    painter->setPen(QPen(palette().color(QPalette::Highlight).darker(150), 1));
    painter->setBrush(Qt::NoBrush);
    painter->drawRect(frame);
    painter->restore();
}

void CFileTreeCtrl::dropEvent(QDropEvent* event)
{
    SetDropHighlight(nullptr);
    QTreeWidgetItem* target = itemAt(event->position().toPoint());
    QTreeWidgetItem* dragged = m_pDragItem;
    const bool copy = (event->modifiers() & Qt::ControlModifier) != 0;
    // The tree's rows follow the file system, never the view's own move.
    event->setDropAction(Qt::IgnoreAction);
    event->accept();
    // Only drags started by this tree, with a recorded item, lead to an operation.
    if (event->source() == this && dragged)
        QMetaObject::invokeMethod(
            this,
            [this, path = GetItemPath(dragged), target, copy] {
                // Queued, so the drag has finished before any question box or file operation. The
                // dragged item is found again by path in case the tree changed.
                CFileTreeCtrlItem* item = FindItemByPath(path);
                if (item)
                    DropOnto(item, target, copy);
            },
            Qt::QueuedConnection);
}

void CFileTreeCtrl::RegisterTemplateClass()
{
    // Lets dialog templates create this control by the class name "CFileTreeCtrl".
    DialogTemplateLoader::RegisterClass(QStringLiteral("CFileTreeCtrl"),
                                        [](QWidget* parent) { return new CFileTreeCtrl(parent); });
}

void CFileTreeCtrl::UpdateCommand(CCmdUI* cmdUI, unsigned command)
{
    QTreeWidgetItem* item = currentItem();
    // With no current item, every command is disabled.
    if (!item) {
        cmdUI->Enable(false);
        return;
    }
    const CFileTreeCtrlItemInfo& info = Item(item)->Info();
    const bool editable = CanChangeItem(item);
    bool enable = false;
    switch (command) {
    case kCmdProperties:
        enable = m_bAllowProperties && info.m_nItemKind != CFileTreeCtrlItemInfo::kNetwork &&
                 !info.m_strFilePath.isEmpty();
        break;
    case kCmdOpen:
        enable = m_bAllowOpen && info.m_nItemKind != CFileTreeCtrlItemInfo::kNetwork &&
                 !info.m_strFilePath.isEmpty();
        break;
    case kCmdUp:
        enable = item->parent() != nullptr;
        break;
    case kCmdBack:
        enable = CanGoBack();
        break;
    case kCmdForward:
        enable = CanGoForward();
        break;
    case kCmdDelete:
        enable = m_bAllowDelete && editable;
        break;
    case kCmdRename:
        enable = m_bAllowRename && editable;
        break;
    case kCmdNewFolder:
        // New folder needs the selected path to be an existing folder on the disk.
        enable = m_bAllowNewFolder && IsFolder(info.m_strFilePath);
        break;
    default:
        // Commands not known here leave cmdUI untouched.
        return;
    }
    cmdUI->Enable(enable);
}

bool CFileTreeCtrl::OnCommand(unsigned command)
{
    QTreeWidgetItem* item = currentItem();
    switch (command) {
    case kCmdProperties:
        ShowProperties(item);
        return true;
    case kCmdUp:
        GoUp();
        return true;
    case kCmdBack:
        GoBack();
        return true;
    case kCmdForward:
        GoForward();
        return true;
    case kCmdOpen:
        Open(item);
        return true;
    case kCmdDelete:
        Delete(item);
        return true;
    case kCmdRename:
        Rename(item);
        return true;
    case kCmdNewFolder:
        // Checked again, because a command can arrive without its menu entry having been updated.
        if (m_bAllowNewFolder && item && IsFolder(GetItemPath(item)))
            CreateNewFolder(item);
        // Known commands report handled even when nothing happens. Unknown ones return false.
        return true;
    default:
        return false;
    }
}

void CFileTreeCtrl::Open(QTreeWidgetItem* item)
{
    if (!m_bAllowOpen || !item || GetItemPath(item).isEmpty())
        return;
    // File items go to m_fileOpener when one is set. Folders, and files without an opener, open on
    // the desktop.
    if (m_fileOpener && Item(item)->Info().m_bFileItem) {
        m_fileOpener(item);
        return;
    }
    OpenOnDesktop(this, GetItemPath(item));
}

void CFileTreeCtrl::ShowProperties(QTreeWidgetItem* item)
{
    if (!m_bAllowProperties || !item || GetItemPath(item).isEmpty())
        return;
    // Window-modal and not waited for: the tree's window goes on running.
    auto* dialog = new CDlgFileProperties(GetItemPath(item), this);
    // Deletes itself when closed, so the tree keeps no pointer to it.
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->open();
}

void CFileTreeCtrl::UpdateMenu(QMenu* menu)
{
    const QList<QAction*> actions = menu->actions();
    for (int i = 0; i < actions.size(); ++i) {
        // Submenus are updated recursively. Index and count refer to the action's own menu.
        if (QMenu* sub = actions[i]->menu()) {
            UpdateMenu(sub);
            continue;
        }
        const int command = MenuResource::CommandOf(actions[i]);
        // Actions without a positive command number are skipped.
        if (command <= 0)
            continue;
        CCmdUI query;
        query.m_nID = unsigned(command);
        query.m_nIndex = unsigned(i);
        query.m_nIndexMax = unsigned(actions.size());
        query.m_pMenu = menu;
        UpdateCommand(&query, unsigned(command));
    }
}

void CFileTreeCtrl::ShowContextMenu(QTreeWidgetItem* item, const QPoint& point)
{
    if (!item)
        return;
    QString error;
    const std::optional<MenuResource> resource = MenuResource::Load(m_nContextMenuId, &error);
    // A menu that cannot be loaded or built shows nothing, and the error text is not used.
    if (!resource)
        return;
    // The unique_ptr frees the popup after exec returns.
    std::unique_ptr<QMenu> menu(resource->BuildPopup(0, this));
    if (!menu)
        return;
    UpdateMenu(menu.get());
    // Dismissing the menu returns null, and no command runs.
    if (QAction* chosen = ExecMenu(menu.get(), viewport()->mapToGlobal(point)))
        OnCommand(unsigned(MenuResource::CommandOf(chosen)));
}

QAction* CFileTreeCtrl::ExecMenu(QMenu* menu, const QPoint& globalPoint)
{
    // Blocks until the menu closes and returns the chosen action.
    return menu->exec(globalPoint);
}

void CFileTreeCtrl::contextMenuEvent(QContextMenuEvent* event)
{
    QTreeWidgetItem* item = nullptr;
    QPoint point;
    // A mouse click selects the item under the pointer. The keyboard uses the current item and the
    // centre of its row.
    if (event->reason() == QContextMenuEvent::Mouse) {
        item = itemAt(event->pos());
        point = event->pos();
        if (item)
            setCurrentItem(item);
    } else {
        item = currentItem();
        // With no current item, ShowContextMenu returns on the null item.
        point = visualItemRect(item).center();
    }
    ShowContextMenu(item, point);
}

void CFileTreeCtrl::mouseDoubleClickEvent(QMouseEvent* event)
{
    QTreeWidgetItem* item = itemAt(event->pos());
    // Only a file item that is already current opens. Everything else gets the tree's normal
    // double-click, such as expanding.
    if (item && item == currentItem() && item->childIndicatorPolicy() != QTreeWidgetItem::ShowIndicator &&
        Item(item)->Info().m_bFileItem) {
        Open(item);
        return;
    }
    QTreeWidget::mouseDoubleClickEvent(event);
}

void CFileTreeCtrl::keyPressEvent(QKeyEvent* event)
{
    QTreeWidgetItem* item = currentItem();
    const Qt::KeyboardModifiers mods = event->modifiers();
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Alt+Enter shows properties and Enter opens. Both are consumed even with no current item.
        if (mods & Qt::AltModifier)
            ShowProperties(item);
        else
            Open(item);
        return;
    case Qt::Key_F10:
        // Shift+F10 opens the context menu at the current row. A plain F10 goes to the tree.
        if (mods & Qt::ShiftModifier) {
            ShowContextMenu(item, visualItemRect(item).center());
            return;
        }
        break;
    case Qt::Key_F2:
        Rename(item);
        return;
    case Qt::Key_F5:
        Refresh();
        return;
    case Qt::Key_Delete:
        Delete(item);
        return;
    case Qt::Key_Backspace:
        GoUp();
        return;
    case Qt::Key_Left:
        // Alt+Left and Alt+Right move in the history. Without Alt, the keys reach the tree for
        // normal navigation.
        if (mods & Qt::AltModifier) {
            GoBack();
            return;
        }
        break;
    case Qt::Key_Right:
        if (mods & Qt::AltModifier) {
            GoForward();
            return;
        }
        break;
    default:
        break;
    }
    // Keys not handled above go to the tree's own handling.
    QTreeWidget::keyPressEvent(event);
}
