// Helpers of the tile strip tests: an owner that records what it is told, a gate that holds loaders.
#include "StripTestSupport.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

void Gate::Wait()
{
    std::unique_lock lock(m_mutex);
    // Raising the count and notifying before blocking lets AwaitWaiting wake as soon as the count
    // reaches its n.
    ++m_waiting;
    m_changed.notify_all();
    // The wait ends after kLimit even if the gate stays shut; the loader then goes on as if it had
    // been opened.
    m_changed.wait_for(lock, kLimit, [this] { return m_open; });
    // The count drops whether the gate opened or the wait timed out.
    --m_waiting;
}

void Gate::Open()
{
    std::lock_guard lock(m_mutex);
    m_open = true;
    m_changed.notify_all();
}

int Gate::Waiting()
{
    std::lock_guard lock(m_mutex);
    return m_waiting;
}

bool Gate::AwaitWaiting(int n)
{
    std::unique_lock lock(m_mutex);
    return m_changed.wait_for(lock, kLimit, [&] { return m_waiting >= n; });
}

bool RecordingOwner::MeasureItem(const HListboxItem& tile, int, int* width)
{
    ++measures;
    // An owner value with no entry in widths answers false and leaves *width as it was.
    const auto found = widths.find(static_cast<int>(tile.ownerValue));
    if (found == widths.end())
        return false;
    *width = found->second;
    return true;
}

void RecordingOwner::ItemLoadChanged(const HListboxItem* tile, int state)
{
    // A null tile is noted as index -1 with an empty output.
    loads.push_back({tile ? tile->index : -1, state, tile ? tile->loadOutput : QVariant()});
}

bool RecordingOwner::EasingCurve(int, float* fraction)
{
    // The fraction is written only when easingGiven is set, so the strip keeps its own value
    // otherwise.
    if (easingGiven)
        *fraction = easingFraction;
    return easingGiven;
}

void RecordingOwner::SelectionChanged(int oldIndex, int newIndex)
{
    selections.emplace_back(oldIndex, newIndex);
}

bool RecordingOwner::MayLoad(const HListboxItem&)
{
    return mayLoad;
}

bool RecordingOwner::MayUnload(const HListboxItem& tile)
{
    // Every offer is noted, even those refused.
    unloadOffers.push_back(tile.index);
    return mayUnload;
}

QVariant RecordingOwner::LoadInput(const HListboxItem& tile)
{
    return tile.text;
}

void RecordingOwner::TypedSearch(const QString& text)
{
    searches.push_back(text);
}

void RecordingOwner::FreeItem(int index, void* ownerData)
{
    freed.emplace_back(index, ownerData);
}

bool RecordingOwner::FindQuery(int index, const QString&, bool)
{
    return index == matchIndex;
}

StripWindow::StripWindow(int flags, IHListboxOwner* owner) : window(std::make_unique<QWidget>())
{
    window->resize(440, 150);
    list = new CHListbox;
    list->SetOwner(owner);
    list->Create(flags, QRect(10, 10, 420, 130), window.get(), 1341);
}

StripWindow::~StripWindow()
{
    window.reset();
    DrainLoaders();
}

int StripWindow::CanvasWidth() const
{
    return list->Canvas()->width();
}

void DrainLoaders()
{
    // The 30-second limit fails the test without stopping it, and posted events are still
    // delivered afterwards.
    EXPECT_TRUE(CHListbox::WaitForLoaderPool(30000)) << "a loader thread is still running";
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
}

std::thread OpenGateWhenAStripWaits(Gate& gate)
{
    // The gate is captured by reference, so it must outlive the thread until the caller joins it.
    return std::thread([&gate] {
        const auto limit = std::chrono::steady_clock::now() + Gate::kLimit;
        while (!CHListbox::IsWaitingForLoaders() && std::chrono::steady_clock::now() < limit)
            std::this_thread::yield();
        // The gate opens even when no strip waited within kLimit, so no loader stays held.
        gate.Open();
    });
}
