// Loading of tile content on a pool of worker threads, and the strip's timers.
#include "CHListbox.h"

#include "HListboxLoadJob.h"
#include "ui/FadeClock.h"

#include <QCoreApplication>
#include <QThreadPool>

#include <algorithm>
#include <atomic>
#include <chrono>

namespace {

// Shared by every strip in the process: WaitForLoaders sets it with a compare-exchange, so only
// one wait can run at a time, and any second caller gets kWaitNested back at once.
std::atomic<bool> s_waiting{false};
// One counter for all strips, starting at 1 and raised atomically, so each generation number names
// exactly one load job. A result can then be matched to its tile without mixing strips.
std::atomic<quint64> s_nextGeneration{1};

// Created on first use by LoaderPool and deleted only by ShutDownLoaderPool.
QThreadPool* s_pool = nullptr;

// At the end of the program the idle workers go; one stuck in a decoder is left to the process exit.
void ShutDownLoaderPool()
{
    // The pool is deleted only if every worker ends within 2000 ms. Deleting a QThreadPool waits
    // for its running tasks, so a pool that is still busy is kept.
    if (s_pool && s_pool->waitForDone(2000)) {
        delete s_pool;
        s_pool = nullptr;
    }
}

// The workers of every strip. It outlives every window, so no window waits for it.
QThreadPool* LoaderPool()
{
    if (!s_pool) {
        s_pool = new QThreadPool;
        // At least two workers, whatever thread count the machine reports.
        s_pool->setMaxThreadCount(std::max(2, QThread::idealThreadCount()));
        // Workers left idle for 2 s end their threads.
        s_pool->setExpiryTimeout(2000);
        // Runs ShutDownLoaderPool when the QCoreApplication is destroyed.
        qAddPostRoutine(ShutDownLoaderPool);
    }
    return s_pool;
}

// Runs on a worker thread. The loader works without the lock, so a slow decode blocks nobody. The
// result, the done flag and the queue of ended generations are then written under the link's
// mutex. That is the same mutex the GUI side holds in OnLoaderFinished, StopItemLoader and
// WaitForLoaders.
void RunLoad(const std::shared_ptr<HListboxLoadJob>& job, const CHListbox::ItemLoader& loader)
{
    QVariant output;
    // A job without a loader counts as failed.
    const bool ok = loader ? loader(job->request, &output) : false;
    HListboxLoaderLink& link = *job->link;
    std::lock_guard lock(link.mutex);
    job->ok = ok;
    job->output = std::move(output);
    job->done = true;
    // StopItemLoader and WaitForLoaders wait on this one condition variable, and each checks its
    // own predicate again after waking.
    link.finished.notify_all();
    if (CHListbox* list = link.list) {
        link.ended.push_back(job->request.generation);
        // Many finishes share one posted TakeEndedLoads. TakeEndedLoads clears the flag under this
        // mutex, so a job that ends after that clearing posts a new call.
        if (!link.takePosted) {
            link.takePosted = true;
            // A call posted to the list is dropped with it when the list is destroyed first.
            QMetaObject::invokeMethod(list, &CHListbox::TakeEndedLoads, Qt::QueuedConnection);
        }
    }
}

} // namespace

// ---- loaders -------------------------------------------------------------------------------------

void CHListbox::StartItemLoad(HListboxItem& tile)
{
    // The job is shared between the tile and the worker, so the tile can drop it while the worker
    // still writes into it.
    auto job = std::make_shared<HListboxLoadJob>();
    job->link = m_link;
    job->request.controlId = m_controlId;
    job->request.ownerValue = tile.ownerValue;
    job->request.index = tile.index;
    job->request.generation = s_nextGeneration++;
    job->request.input = LoadInput(tile);
    // When a tile is restarted, its old generation leaves m_running. The old job's late result
    // then finds no tile in OnLoaderFinished and is dropped.
    if (tile.job)
        m_running.erase(tile.job->request.generation);
    tile.job = job;
    // A raw tile pointer: StopItemLoader removes the entry before a tile may go.
    m_running[job->request.generation] = &tile;
    tile.state = kTileLoading;
    tile.loadTick = FadeClock::Now();
    // A zero width makes OnLoaderFinished measure the tile again once the load ends.
    tile.measuredWidth = 0;
    if (!m_loadingTimer.isActive())
        m_loadingTimer.start();
    // The loader is copied into the task, so a later SetItemLoader does not reach jobs that are
    // already queued.
    LoaderPool()->start([job, loader = m_loader] { RunLoad(job, loader); });
}

void CHListbox::TakeEndedLoads()
{
    {
        std::lock_guard lock(m_link->mutex);
        m_link->takePosted = false;
        // If the last batch was handed out in full, a swap takes the new one without copying.
        // Otherwise the new generations go after the unhanded ones, keeping their order. For
        // example, with 5 taken, m_endedNext 3 and 2 new, the queue holds 7 and goes on from index
        // 3.
        if (m_endedNext == m_ended.size()) {
            m_ended.swap(m_link->ended);
            m_endedNext = 0;
        } else {
            m_ended.insert(m_ended.end(), m_link->ended.begin(), m_link->ended.end());
        }
        m_link->ended.clear();
    }
    // An owner's answer may run the event loop, and this again: every step reads the members afresh.
    for (int handed = 0; handed < kEndsPerTurn && m_endedNext < m_ended.size(); ++handed) {
        const quint64 generation = m_ended[m_endedNext++];
        OnLoaderFinished(generation);
    }
    // Leftovers come back in a later turn of the event loop, so one call hands out at most
    // kEndsPerTurn.
    if (m_endedNext < m_ended.size()) {
        QMetaObject::invokeMethod(this, &CHListbox::TakeEndedLoads, Qt::QueuedConnection);
    } else {
        m_ended.clear();
        m_endedNext = 0;
    }
}

void CHListbox::OnLoaderFinished(quint64 generation)
{
    // An unknown generation belongs to a job that was stopped or replaced, or to a tile that was
    // deleted. Its result is ignored.
    const auto running = m_running.find(generation);
    if (running == m_running.end())
        return;
    HListboxItem* tile = running->second;
    m_running.erase(running);
    // The tile must still hold this very job; a newer job on the same tile wins.
    if (!tile->job || tile->job->request.generation != generation)
        return;
    bool ok = false;
    {
        // Read under the mutex because the worker wrote these fields under it.
        std::lock_guard lock(m_link->mutex);
        ok = tile->job->ok;
        tile->loadOutput = std::move(tile->job->output);
    }
    tile->job.reset();
    const int wasState = tile->state;
    if (ok) {
        // A tile already marked failed keeps that state even on success.
        if (tile->state != kTileFailed)
            tile->state = kTileLoaded;
        tile->offeredForUnload = false;
        const int wasWidth = tile->width;
        if (tile->measuredWidth > 0)
            tile->width = tile->measuredWidth;
        else
            Measure(*tile, tile->state);
        tile->loadTick = 0;
        // Only a tile that changed its width moves the others: laying out every tile again after each
        // load would make loading them all take the square of their number.
        if (tile->width != wasWidth)
            m_layoutDirty = true;
        m_canvas->update();
        // The owner gets a copy of the tile as it stands now, not a pointer to the strip's own
        // tile.
        const HListboxItem copy = *tile;
        ItemLoadChanged(&copy, kTileLoaded);
        // Once no running loader is still loading, the owner is also told with a null tile and
        // state 3.
        if (!AnyLoading())
            ItemLoadChanged(nullptr, 3);
    } else {
        // Only a tile that was loading is measured again for the failed state.
        if (wasState == kTileLoading)
            Measure(*tile, kTileFailed);
        tile->state = kTileFailed;
        m_canvas->update();
        const HListboxItem copy = *tile;
        ItemLoadChanged(&copy, kTileFailed);
    }
}

bool CHListbox::AnyLoading() const
{
    // Only a tile with a running loader is loading.
    return std::any_of(m_running.begin(), m_running.end(),
                       [](const auto& running) { return running.second->state == kTileLoading; });
}

// The job is detached from the tile and m_running first, so whatever it finishes with later is
// dropped. Then this waits at most waitMs for it, with a negative value treated as 0.
void CHListbox::StopItemLoader(HListboxItem& tile, int waitMs)
{
    if (!tile.job)
        return;
    const std::shared_ptr<HListboxLoadJob> job = tile.job;
    m_running.erase(job->request.generation);
    tile.job.reset();
    std::unique_lock lock(m_link->mutex);
    m_link->finished.wait_for(lock, std::chrono::milliseconds(std::max(0, waitMs)),
                              [&] { return job->done; });
    // A loader still running is left to finish on its own; nothing it writes reaches a tile.
}

int CHListbox::WaitForLoaders(const std::vector<std::shared_ptr<HListboxLoadJob>>& jobs, bool waitAll,
                              int timeoutMs)
{
    // A wait already running anywhere, in any strip, answers kWaitNested here.
    bool expected = false;
    if (!s_waiting.compare_exchange_strong(expected, true))
        return kWaitNested;
    int answer = kWaitTimedOut;
    {
        std::unique_lock lock(m_link->mutex);
        // Gives the lowest index among done jobs, which is not always the job that finished first.
        auto finishedOne = [&]() -> int {
            for (size_t i = 0; i < jobs.size(); ++i) {
                if (jobs[i]->done)
                    return static_cast<int>(i);
            }
            return -1;
        };
        auto allFinished = [&] {
            // With an empty list this is true at once, so waitAll returns 0 without waiting.
            // finishedOne instead stays at -1 until the timeout.
            return std::all_of(jobs.begin(), jobs.end(), [](auto& j) { return j->done; });
        };
        // One fixed deadline, so wakeups that find nothing done do not lengthen the total wait.
        const auto deadline =
            std::chrono::steady_clock::now() + std::chrono::milliseconds(std::max(0, timeoutMs));
        if (waitAll) {
            if (m_link->finished.wait_until(lock, deadline, allFinished))
                answer = 0;
        } else if (m_link->finished.wait_until(lock, deadline, [&] { return finishedOne() >= 0; })) {
            answer = finishedOne();
        }
    }
    // Reset only after the mutex is released.
    s_waiting = false;
    return answer;
}

bool CHListbox::IsWaitingForLoaders()
{
    return s_waiting;
}

bool CHListbox::WaitForLoaderPool(int timeoutMs)
{
    // Waits for the jobs of every strip, since all strips share the pool.
    return LoaderPool()->waitForDone(timeoutMs);
}

void CHListbox::ReserveLoaderThreads(int count)
{
    QThreadPool* pool = LoaderPool();
    // Can only raise the thread limit, never lower it.
    if (pool->maxThreadCount() < count)
        pool->setMaxThreadCount(count);
}

// ---- timers --------------------------------------------------------------------------------------

void CHListbox::OnLoadingTimer()
{
    // Lays out first, so the tile rects tested below are current.
    if (m_layoutDirty)
        Layout();
    bool loading = false;
    // The view in strip coordinates; each repaint is moved back by m_offset into canvas
    // coordinates.
    const QRect view(m_offset, 0, CanvasWidth(), m_canvas->height());
    for (auto& tile : m_items) {
        if (tile->state != kTileLoading)
            continue;
        loading = true;
        if (tile->rect.intersects(view))
            m_canvas->update(tile->rect.translated(-m_offset, 0));
    }
    // With no tile loading, the timer stops and the owner is told with a null tile and state 2.
    if (!loading) {
        m_loadingTimer.stop();
        ItemLoadChanged(nullptr, 2);
    }
}

void CHListbox::OnUnloadTimer()
{
    if (!(m_flags & kHlbOwnerDrawn))
        return;
    if (m_layoutDirty)
        Layout();
    // A height of at least 1, because an empty QRect intersects nothing.
    const QRect view(m_offset, 0, CanvasWidth(), std::max(1, m_canvas->height()));
    for (auto& tile : m_items) {
        QRect span = tile->rect;
        // Taking the view's height makes only the horizontal position decide, so a flat tile still
        // counts as visible.
        span.setHeight(view.height());
        // A loaded tile that is out of sight goes back to not loaded if the owner allows it.
        if (tile->state == kTileLoaded && !span.intersects(view) && MayUnload(*tile)) {
            tile->state = kTileNotLoaded;
            tile->loadOutput.clear();
        }
    }
}

void CHListbox::OnTypedSearchTimer()
{
    m_searchTimer.stop();
    // The text is copied before m_typed is cleared.
    const QString text = m_typed;
    m_typed.clear();
    if (!text.isEmpty()) {
        // Records that a search ran, so EndSearchIfTyped ends it later.
        m_searchRan = true;
        TypedSearch(text);
    }
}

void CHListbox::EndSearchIfTyped()
{
    m_searchTimer.stop();
    m_typed.clear();
    // Without a search since the last end, the owner is not told again.
    if (!m_searchRan)
        return;
    m_searchRan = false;
    EndTypedSearch();
}
