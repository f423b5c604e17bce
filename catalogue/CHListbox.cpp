// A horizontal strip of tiles that asks its owner what to show and loads tile content off the window's
// thread.
#include "CHListbox.h"

#include "HListboxLoadJob.h"
#include "StripButton.h"
#include "ui/FadeClock.h"

#include <QAbstractButton>
#include <QScrollBar>

#include <algorithm>

// m_link is shared with the loader jobs. A worker reaches the strip through m_link->list, which
// the destructor clears under the mutex.
CHListbox::CHListbox(QWidget* parent) : QWidget(parent), m_link(std::make_shared<HListboxLoaderLink>())
{
    m_link->list = this;
    m_canvas = new QWidget(this);
    m_canvas->setObjectName(QStringLiteral("CanvasWnd"));
    m_canvas->setFocusPolicy(Qt::StrongFocus);
    m_canvas->setAttribute(Qt::WA_OpaquePaintEvent);
    m_canvas->setMouseTracking(true);
    // Canvas events go through this object's eventFilter.
    m_canvas->installEventFilter(this);
    m_left = CreateStripButton(QStringLiteral("<"), kLeftButtonId, this);
    m_right = CreateStripButton(QStringLiteral(">"), kRightButtonId, this);
    m_scrollBar = new QScrollBar(Qt::Horizontal, this);
    // The scroll bar stays disabled with an empty range until the first tile is added.
    m_scrollBar->setEnabled(false);
    m_scrollBar->setRange(0, 0);
    connect(m_scrollBar, &QScrollBar::valueChanged, this, [this](int value) {
        // UpdateScrollBar and SetOffset block the bar's signals, so this handler runs only when
        // the user moves the bar.
        if (value != m_offset) {
            m_offset = value;
            m_canvas->update();
        }
    });
    connect(m_scrollBar, &QScrollBar::sliderReleased, this, [this] {
        // When the slider is released, a scroll to the selected tile is asked for, with reason 10.
        if (m_selected >= 0)
            ScrollToItem(m_selected, 10);
    });
    // The loading, unload and animation timers repeat; the search, click-hold and hover timers
    // fire once. The click-hold interval is set elsewhere, and the unload timer starts only in
    // Create, and only with kHlbUnloadInvisible.
    m_loadingTimer.setInterval(100);
    connect(&m_loadingTimer, &QTimer::timeout, this, &CHListbox::OnLoadingTimer);
    m_unloadTimer.setInterval(5000);
    connect(&m_unloadTimer, &QTimer::timeout, this, &CHListbox::OnUnloadTimer);
    m_searchTimer.setSingleShot(true);
    m_searchTimer.setInterval(250);
    connect(&m_searchTimer, &QTimer::timeout, this, &CHListbox::OnTypedSearchTimer);
    m_clickTimer.setSingleShot(true);
    connect(&m_clickTimer, &QTimer::timeout, this, &CHListbox::OnClickHoldTimer);
    m_hoverTimer.setSingleShot(true);
    m_hoverTimer.setInterval(400);
    connect(&m_hoverTimer, &QTimer::timeout, this, &CHListbox::OnHoverTimer);
    m_animTimer.setInterval(10);
    connect(&m_animTimer, &QTimer::timeout, this, &CHListbox::AnimationStep);
    m_queue.Setup(kQueueId, kQueueCapacity, true, {});
}

CHListbox::~CHListbox()
{
    {
        // The link is cleared before waiting, so a loader that ends later finds no strip to
        // notify.
        std::lock_guard lock(m_link->mutex);
        m_link->list = nullptr;
    }
    m_unloadTimer.stop();
    // Waits at most m_destroyWaitMs for running loaders, then abandons them.
    DeleteAllItems(m_destroyWaitMs);
}

bool CHListbox::Create(int flags, const QRect& rect, QWidget* parent, int controlId)
{
    // m_controlId must be set before AddItem, which copies it into each tile.
    m_flags = flags;
    m_controlId = controlId;
    if (parent)
        setParent(parent);
    setGeometry(rect);
    ArrangeChildren();
    if (flags & kHlbUnloadInvisible)
        m_unloadTimer.start();
    show();
    return true;
}

// ---- notifications -------------------------------------------------------------------------------

bool CHListbox::MeasureItem(const HListboxItem& tile, int state, int* width)
{
    // Each notification below forwards to m_owner. With no owner, the bool ones answer false,
    // LoadInput and TooltipText answer an empty value, and the rest do nothing.
    return m_owner && m_owner->MeasureItem(tile, state, width);
}
void CHListbox::ItemLoadChanged(const HListboxItem* tile, int state)
{
    if (m_owner)
        m_owner->ItemLoadChanged(tile, state);
}
bool CHListbox::DrawBackground(HListboxDraw& draw)
{
    return m_owner && m_owner->DrawBackground(draw);
}
bool CHListbox::DrawItem(HListboxDraw& draw)
{
    return m_owner && m_owner->DrawItem(draw);
}
bool CHListbox::ScrollRequest(HListboxScroll& request)
{
    return m_owner && m_owner->ScrollRequest(request);
}
bool CHListbox::EasingCurve(int value, float* fraction)
{
    return m_owner && m_owner->EasingCurve(value, fraction);
}
void CHListbox::SelectionChanged(int oldIndex, int newIndex)
{
    if (m_owner)
        m_owner->SelectionChanged(oldIndex, newIndex);
}
void CHListbox::ItemActivated(int index)
{
    if (m_owner)
        m_owner->ItemActivated(index);
}
bool CHListbox::MayLoad(const HListboxItem& tile)
{
    return m_owner && m_owner->MayLoad(tile);
}
bool CHListbox::MayUnload(const HListboxItem& tile)
{
    return m_owner && m_owner->MayUnload(tile);
}
QVariant CHListbox::LoadInput(const HListboxItem& tile)
{
    return m_owner ? m_owner->LoadInput(tile) : QVariant();
}
void CHListbox::TypedSearch(const QString& text)
{
    if (m_owner)
        m_owner->TypedSearch(text);
}
void CHListbox::EndTypedSearch()
{
    if (m_owner)
        m_owner->EndTypedSearch();
}
void CHListbox::CanvasCommand(int id)
{
    if (m_owner)
        m_owner->CanvasCommand(id);
}
bool CHListbox::HoverAreaEntered(int index, const QPoint& point, QRect* area)
{
    return m_owner && m_owner->HoverAreaEntered(index, point, area);
}
void CHListbox::HoverAreaLeft(int index)
{
    if (m_owner)
        m_owner->HoverAreaLeft(index);
}
bool CHListbox::PointerAreaEntered(int index, const QPoint& point, QRect* area)
{
    return m_owner && m_owner->PointerAreaEntered(index, point, area);
}
void CHListbox::PointerAreaLeft(int index)
{
    if (m_owner)
        m_owner->PointerAreaLeft(index);
}
void CHListbox::FreeItem(int index, void* ownerData)
{
    if (m_owner)
        m_owner->FreeItem(index, ownerData);
}
bool CHListbox::FindQuery(int index, const QString& key, bool flag)
{
    return m_owner && m_owner->FindQuery(index, key, flag);
}
QString CHListbox::TooltipText(int index)
{
    return m_owner ? m_owner->TooltipText(index) : QString();
}

bool CHListbox::BeginDrag(const HListboxDrag& drag)
{
    return m_owner && m_owner->BeginDrag(drag);
}
void CHListbox::DragMove(const HListboxDrag& drag)
{
    if (m_owner)
        m_owner->DragMove(drag);
}
void CHListbox::EndDrag(const HListboxDrag& drag)
{
    if (m_owner)
        m_owner->EndDrag(drag);
}
void CHListbox::ContextMenu(int index, const QPoint& globalPos)
{
    if (m_owner)
        m_owner->ContextMenu(index, globalPos);
}

// ---- items ---------------------------------------------------------------------------------------

int CHListbox::AddItem(const QString& text, void* ownerData, qintptr ownerValue, int width)
{
    auto tile = std::make_unique<HListboxItem>();
    tile->text = text;
    tile->controlId = m_controlId;
    tile->ownerData = ownerData;
    tile->ownerValue = ownerValue;
    tile->width = width;
    // The index is the count before the push, so the new tile is last.
    tile->index = GetItemCount();
    tile->insertTick = FadeClock::Now();
    HListboxItem& added = *tile;
    m_items.push_back(std::move(tile));
    // Only the first tile enables the bar, and it stays enabled until the strip is destroyed.
    if (m_items.size() == 1)
        m_scrollBar->setEnabled(true);
    // A tile the owner does not draw, or one the owner will not let load, counts as loaded at
    // once. Any other tile stays unloaded until Layout asks for its width and so starts its load.
    if (!(m_flags & kHlbOwnerDrawn) || !MayLoad(added))
        MarkLoaded(added);
    // Only marked dirty here: the width is measured at the next Layout.
    m_layoutDirty = true;
    m_canvas->update();
    return added.index;
}

void CHListbox::MarkLoaded(HListboxItem& tile)
{
    tile.state = kTileLoaded;
    // Clearing the offer lets the unload timer offer the tile again later.
    tile.offeredForUnload = false;
    if (m_flags & kHlbOwnerDrawn)
        Measure(tile, kTileLoaded);
}

HListboxItem* CHListbox::GetItem(int index)
{
    if (index < 0 || index >= GetItemCount())
        return nullptr;
    return m_items[static_cast<size_t>(index)].get();
}

int CHListbox::DeleteItem(int index)
{
    if (index < 0 || index >= GetItemCount())
        return -1;
    // Laying out first makes the tile's width current, and freed below depends on it.
    if (m_layoutDirty)
        Layout();
    std::unique_ptr<HListboxItem> tile = std::move(m_items[static_cast<size_t>(index)]);
    m_items.erase(m_items.begin() + index);
    for (int i = index; i < GetItemCount(); ++i)
        m_items[static_cast<size_t>(i)]->index = i;
    // For example, with tile 5 selected, deleting tile 2 selects tile 4, while deleting tile 5
    // leaves nothing selected.
    if (m_selected == index)
        m_selected = -1;
    else if (m_selected > index)
        --m_selected;
    // Indexes after the deleted tile move down by one; one that named it is dropped.
    for (int* held : {&m_pressed, &m_pendingClickScroll, &m_hoverArea.index, &m_pointerArea.index}) {
        if (*held == index)
            *held = -1;
        else if (*held > index)
            --*held;
    }
    // Waits up to m_deleteWaitMs for the tile's loader.
    StopItemLoader(*tile, m_deleteWaitMs);
    if (tile->ownerData)
        FreeItem(index, tile->ownerData);
    // The width plus its one-pixel separator column. For example, deleting a 90-pixel tile moves
    // the offset back by 91, but never below 0.
    const int freed = tile->width + 1;
    tile.reset();
    m_layoutDirty = true;
    Layout();
    SetOffset(m_offset - freed);
    m_canvas->update();
    return GetItemCount();
}

void CHListbox::DeleteAllItems(int timeoutMs)
{
    EndAnimation();
    m_loadingTimer.stop();
    m_deferred.reset();
    m_clickTimer.stop();
    m_hoverTimer.stop();
    // Pending clicks, hovers and the deferred selection are dropped before the wait, so none of
    // them acts on tiles about to be freed.
    m_pendingClickScroll = -1;
    m_hoverArea = {};
    m_pointerArea = {};
    std::vector<std::shared_ptr<HListboxLoadJob>> jobs;
    for (auto& tile : m_items) {
        if (tile->job)
            jobs.push_back(tile->job);
    }
    if (!jobs.empty())
        WaitForLoaders(jobs, true, timeoutMs);
    // Whatever still runs is abandoned: its result only reaches the job it shares with no tile now.
    m_running.clear();
    std::vector<std::unique_ptr<HListboxItem>> items;
    // m_items is already empty while FreeItem runs, so during those calls GetItemCount answers 0.
    items.swap(m_items);
    for (auto& tile : items) {
        // Dropping the tile's share of the job leaves any late result in a job no tile holds.
        tile->job.reset();
        if (tile->ownerData)
            FreeItem(tile->index, tile->ownerData);
    }
    items.clear();
    m_selected = -1;
    m_pressed = -1;
    m_offset = 0;
    m_layoutDirty = true;
    m_canvas->update();
}

int CHListbox::FindItem(const QString& key, bool flag)
{
    // A linear search; the first tile the owner matches wins.
    for (int i = 0; i < GetItemCount(); ++i) {
        if (FindQuery(i, key, flag))
            return i;
    }
    return -1;
}

// ---- layout and hit-testing ----------------------------------------------------------------------

int CHListbox::CanvasWidth() const
{
    return m_canvas->width();
}

QRect CHListbox::CanvasRect() const
{
    return m_canvas->rect();
}

bool CHListbox::CanvasFocused() const
{
    return m_canvas->hasFocus();
}

void CHListbox::Measure(HListboxItem& tile, int state)
{
    int width = 0;
    // A width of zero or less falls back to kDefaultTileWidth, which is 90. A width measured while
    // loading is also kept in measuredWidth.
    if (MeasureItem(tile, state, &width) && width > 0) {
        tile.width = width;
        if (state == kTileLoading)
            tile.measuredWidth = width;
    } else {
        tile.width = kDefaultTileWidth;
    }
}

int CHListbox::EnsureItemLoaded(HListboxItem& tile, bool start)
{
    // A load starts only for a tile that is not loaded and only when start is set. The tile is
    // measured at its current state on every call.
    if (tile.state == kTileNotLoaded && start)
        StartItemLoad(tile);
    Measure(tile, tile.state);
    return tile.state;
}

int CHListbox::TileWidth(HListboxItem& tile)
{
    // For owner-drawn tiles, asking for the width starts the load, which is how Layout starts
    // loaders.
    if (m_flags & kHlbOwnerDrawn) {
        EnsureItemLoaded(tile, true);
        return tile.width;
    }
    if (m_flags & kHlbFixedWidth)
        return kDefaultTileWidth + 4;
    return fontMetrics().horizontalAdvance(tile.text) + 2 * 2;
}

void CHListbox::Layout()
{
    m_layoutDirty = false;
    const int canvasWidth = CanvasWidth();
    const int height = m_canvas->height();
    // With no tiles, the extent equals the canvas width, so the scroll range is 0.
    if (m_items.empty()) {
        m_leftMargin = 0;
        m_extent = canvasWidth;
        UpdateScrollBar();
        return;
    }
    for (auto& tile : m_items)
        tile->width = TileWidth(*tile);
    // The leading margin lets the first tile reach the right edge. With a 500-pixel canvas and
    // 90-pixel tiles, the margin is 409, so at offset 0 the first tile fills columns 409..498.
    m_leftMargin = std::max(0, canvasWidth - m_items.front()->width - 1);
    int x = m_leftMargin;
    for (auto& tile : m_items) {
        tile->rect = QRect(x, 0, tile->width, height);
        // Each tile is followed by a one-pixel separator column.
        x += tile->width + 1;
    }
    // A trailing margin of the same kind lets the last tile reach the left edge. For example,
    // three 90-pixel tiles end at x 682, so the extent is 1091 and the maximum offset is 591,
    // which is exactly the left edge of the third tile.
    m_extent = x + std::max(0, canvasWidth - m_items.back()->width - 1);
    // Skipped during an animation, which moves m_offset itself.
    if (m_tilesToEdges && !m_anim.active)
        m_offset = ClampToTiles(m_offset);
    UpdateScrollBar();
}

int CHListbox::ClampToTiles(int offset) const
{
    // While the tiles are wider than the canvas, the first keeps to the left edge and the last to the
    // right edge; else they stand from the left edge.
    const int view = CanvasWidth(), maxOffset = std::max(0, m_extent - view);
    if (m_items.empty())
        return std::clamp(offset, 0, maxOffset);
    const HListboxItem& last = *m_items.back();
    const int lo = std::min(m_items.front()->rect.left(), maxOffset);
    // With a 200-pixel canvas and five 90-pixel tiles, the tiles' left edges run from 109 to 473,
    // so offsets are held between 109 and 364. With three tiles on a 500-pixel canvas, both bounds
    // are 409.
    const int hi = std::max(lo, std::min(last.rect.left() + last.width + 1 - view, maxOffset));
    return std::clamp(offset, lo, hi);
}

int CHListbox::Extent()
{
    if (m_layoutDirty)
        Layout();
    return m_extent;
}

int CHListbox::LeadingMargin()
{
    if (m_layoutDirty)
        Layout();
    return m_leftMargin;
}

int CHListbox::MaxScrollOffset()
{
    return std::max(0, Extent() - CanvasWidth());
}

void CHListbox::UpdateScrollBar()
{
    // Signals are blocked so that setting the value does not run the valueChanged handler. The
    // offset is clamped to the new range.
    const QSignalBlocker block(m_scrollBar);
    m_scrollBar->setRange(0, std::max(0, m_extent - CanvasWidth()));
    m_scrollBar->setPageStep(std::max(1, CanvasWidth()));
    m_scrollBar->setSingleStep(10);
    m_offset = std::clamp(m_offset, 0, m_scrollBar->maximum());
    m_scrollBar->setValue(m_offset);
}

void CHListbox::SetOffset(int offset)
{
    // MaxScrollOffset lays out first when the layout is dirty.
    m_offset = std::clamp(offset, 0, MaxScrollOffset());
    const QSignalBlocker block(m_scrollBar);
    m_scrollBar->setValue(m_offset);
    m_canvas->update();
}

QRect CHListbox::GetItemRect(int index)
{
    HListboxItem* tile = GetItem(index);
    if (!tile)
        return {};
    if (m_layoutDirty)
        Layout();
    // Layout positions are shifted by the offset into canvas coordinates.
    return tile->rect.translated(-m_offset, 0);
}

HListboxHit CHListbox::HitTest(int x, int y)
{
    HListboxHit hit;
    if (m_layoutDirty)
        Layout();
    // Code 4 is returned for a point above or below the canvas.
    if (y < 0 || y >= m_canvas->height()) {
        hit.code = 4;
        return hit;
    }
    // The canvas x is turned into a layout position.
    const int px = x + m_offset;
    const int view = CanvasWidth();
    for (auto& tile : m_items) {
        const int left = tile->rect.left();
        const int right = left + tile->width; // the separator's column
        if (px < left || px > right)
            continue;
        hit.index = tile->index;
        // The right column is the tile's separator, which counts as a hit on that tile.
        hit.onSeparator = px == right;
        // Code 3 means the tile covers the whole view, 0 that it lies fully inside the view, 2
        // that it lies fully outside, and 1 that it is partly shown. For example, at offset 100
        // with a 500-pixel view, a tile at 150..240 gives code 0.
        if (left <= m_offset && right >= m_offset + view)
            hit.code = 3;
        else if (left >= m_offset && right <= m_offset + view)
            hit.code = 0;
        else if (right <= m_offset || left >= m_offset + view)
            hit.code = 2;
        else
            hit.code = 1;
        return hit;
    }
    // A point between or past the tiles returns the default hit.
    return hit;
}
