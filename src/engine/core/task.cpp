#include "engine/core/task.h"

#include <atomic>
#include <mutex>
#include <vector>

#include "engine/log_base.h"
#include "engine/static_state.h"

namespace ashvale::engine {
namespace {
// `queued` mirrors items.size() so the loop's call on a frame with nothing queued neither
// locks nor allocates; `batch` is the list a run walks, reused from frame to frame.
struct Queue {
    std::mutex mutex;
    std::vector<std::function<void()>> items;
    std::atomic<std::size_t> queued{0};
    std::vector<std::function<void()>> batch;
    bool running = false;
};
Queue& Q() {
    static Queue q;
    return q;
}
const StaticReset reset{"Dispatcher", [] { Dispatcher::Reset(); }};
}  // namespace

void Dispatcher::Post(std::function<void()> work) {
    std::lock_guard lock(Q().mutex);
    Q().items.push_back(std::move(work));
    Q().queued.store(Q().items.size(), std::memory_order_release);
}

std::size_t Dispatcher::RunPending() {
    Queue& q = Q();
    if (q.queued.load(std::memory_order_acquire) == 0) return 0;
    // Work run from queued work (a nested call) gets a batch of its own.
    std::vector<std::function<void()>> nested;
    auto& batch = q.running ? nested : q.batch;
    {
        std::lock_guard lock(q.mutex);
        batch.swap(q.items);
        q.queued.store(0, std::memory_order_release);
    }
    struct Running {
        bool& flag;
        bool was;
        explicit Running(bool& f) : flag(f), was(f) { flag = true; }
        ~Running() { flag = was; }
    } running{q.running};
    const std::size_t count = batch.size();
    for (auto& work : batch) {
        try {
            work();
        } catch (const std::exception& e) {
            Log::Error(std::string("[Dispatcher] queued work failed: ") + e.what());
        } catch (...) {
            Log::Error("[Dispatcher] queued work failed: unknown exception");
        }
    }
    batch.clear();  // keeps the capacity for the next frame
    return count;
}

std::size_t Dispatcher::PendingCount() {
    std::lock_guard lock(Q().mutex);
    return Q().items.size();
}

void Dispatcher::Reset() {
    std::vector<std::function<void()>> dropped;
    std::lock_guard lock(Q().mutex);
    dropped.swap(Q().items);
    Q().queued.store(0, std::memory_order_release);
}

namespace detail {
std::string DescribeException(const std::exception_ptr& e) {
    try {
        std::rethrow_exception(e);
    } catch (const std::exception& x) {
        return x.what();
    } catch (...) {
        return "unknown exception";
    }
}
}  // namespace detail

}  // namespace ashvale::engine
