#include "engine/core/task.h"

#include <deque>
#include <mutex>

#include "engine/log.h"
#include "engine/static_state.h"

namespace ashvale::engine {
namespace {
struct Queue {
    std::mutex mutex;
    std::deque<std::function<void()>> items;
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
}

std::size_t Dispatcher::RunPending() {
    std::deque<std::function<void()>> batch;
    {
        std::lock_guard lock(Q().mutex);
        batch.swap(Q().items);
    }
    for (auto& work : batch) {
        try {
            work();
        } catch (const std::exception& e) {
            Log::Error(std::string("[Dispatcher] queued work failed: ") + e.what());
        } catch (...) {
            Log::Error("[Dispatcher] queued work failed: unknown exception");
        }
    }
    return batch.size();
}

std::size_t Dispatcher::PendingCount() {
    std::lock_guard lock(Q().mutex);
    return Q().items.size();
}

void Dispatcher::Reset() {
    std::deque<std::function<void()>> dropped;
    std::lock_guard lock(Q().mutex);
    dropped.swap(Q().items);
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
