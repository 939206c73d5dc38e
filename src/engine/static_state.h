#pragma once
// Registry of resets for static state (manager instances, static events, flags).
// Every holder of static state registers a reset here; the test fixture calls
// ResetAll() between tests so no test sees what an earlier one left behind.
#include <functional>
#include <string>

namespace ashvale::engine {

class StaticState {
public:
    // Registers a reset under a name; registering the same name again replaces it.
    static void Register(const std::string& name, std::function<void()> reset);
    // Runs every registered reset, in registration order.
    static void ResetAll();
};

// Registers a reset at static-initialisation time:
//   static const ashvale::engine::StaticReset reset{"StatsManager", [] { ... }};
struct StaticReset {
    StaticReset(const std::string& name, std::function<void()> reset) {
        StaticState::Register(name, std::move(reset));
    }
};

}  // namespace ashvale::engine
