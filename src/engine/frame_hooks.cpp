#include "engine/frame_hooks.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <exception>
#include <memory>
#include <vector>

#include "engine/log_base.h"
#include "engine/static_state.h"

namespace ashvale::engine {
namespace {
struct Hook : detail::ListenerBase {
    int priority = 0;
    std::function<void()> fn;
};

// One phase's hooks sorted by priority (stable, so equal ones keep their order of adding).
// Run walks the list by index over the hooks present when it began: no copy per frame.
struct Phase {
    std::vector<std::shared_ptr<Hook>> hooks;
    int running = 0;
    bool stale = false;  // disconnected hooks wait to be dropped until no run is under way
};

std::array<Phase, static_cast<size_t>(FramePhase::Count)>& Phases() {
    static std::array<Phase, static_cast<size_t>(FramePhase::Count)> phases;
    return phases;
}
const StaticReset reset{"FrameHooks", [] { FrameHooks::Reset(); }};

void Call(const Hook& h) {
    try {
        h.fn();
    } catch (const std::exception& e) {
        Log::Error(std::string("[FrameHooks] hook failed: ") + e.what());
    } catch (...) {
        Log::Error("[FrameHooks] hook failed: unknown exception");
    }
}

void Compact(Phase& p) {
    if (p.running > 0) return;
    std::erase_if(p.hooks, [](const std::shared_ptr<Hook>& h) { return !h->connected; });
    p.stale = false;
}
}  // namespace

Connection FrameHooks::Add(FramePhase phase, int priority, std::function<void()> hook) {
    Phase& p = Phases()[static_cast<size_t>(phase)];
    auto h = std::make_shared<Hook>();
    h->priority = priority;
    h->fn = std::move(hook);
    if (p.running > 0) {
        // Appended so the run under way (which walks the first hooks only) does not reach it;
        // sorted into place once the run ends.
        p.hooks.push_back(h);
        p.stale = true;
    } else {
        auto at =
            std::upper_bound(p.hooks.begin(), p.hooks.end(), priority,
                             [](int v, const std::shared_ptr<Hook>& x) { return v < x->priority; });
        p.hooks.insert(at, h);
    }
    return Connection(h);
}

void FrameHooks::Run(FramePhase phase) {
    Phase& p = Phases()[static_cast<size_t>(phase)];
    const std::size_t n = p.hooks.size();
    ++p.running;
    for (std::size_t i = 0; i < n && i < p.hooks.size(); ++i) {
        std::shared_ptr<Hook> h = p.hooks[i];  // held: the hook may disconnect itself
        if (h->connected)
            Call(*h);
        else
            p.stale = true;
    }
    if (--p.running == 0 && (p.stale || p.hooks.size() != n)) {
        Compact(p);
        std::stable_sort(p.hooks.begin(), p.hooks.end(),
                         [](const auto& a, const auto& b) { return a->priority < b->priority; });
    }
}

std::size_t FrameHooks::Count(FramePhase phase) {
    const Phase& p = Phases()[static_cast<size_t>(phase)];
    return static_cast<std::size_t>(
        std::count_if(p.hooks.begin(), p.hooks.end(), [](const auto& h) { return h->connected; }));
}

void FrameHooks::Reset() {
    // Services re-register their hooks on first use after a reset.
    for (Phase& p : Phases()) {
        for (auto& h : p.hooks) h->connected = false;
        if (p.running == 0) p.hooks.clear();
    }
}

}  // namespace ashvale::engine
