#include "engine/frame_hooks.h"

#include <array>
#include <exception>

#include "engine/log.h"
#include "engine/static_state.h"

namespace ashvale::engine {
namespace {
std::array<Event<>, static_cast<size_t>(FramePhase::Count)>& Phases() {
    static std::array<Event<>, static_cast<size_t>(FramePhase::Count)> phases;
    return phases;
}
const StaticReset reset{"FrameHooks", [] { FrameHooks::Reset(); }};
}  // namespace

Connection FrameHooks::Add(FramePhase phase, std::function<void()> hook) {
    return Phases()[static_cast<size_t>(phase)].Connect([h = std::move(hook)] {
        try {
            h();
        } catch (const std::exception& e) {
            Log::Error(std::string("[FrameHooks] hook failed: ") + e.what());
        } catch (...) {
            Log::Error("[FrameHooks] hook failed: unknown exception");
        }
    });
}

void FrameHooks::Run(FramePhase phase) {
    Phases()[static_cast<size_t>(phase)].Invoke();
}

std::size_t FrameHooks::Count(FramePhase phase) {
    return Phases()[static_cast<size_t>(phase)].ListenerCount();
}

void FrameHooks::Reset() {
    // Services re-register their hooks on first use after a reset.
    for (auto& p : Phases()) p.Clear();
}

}  // namespace ashvale::engine
