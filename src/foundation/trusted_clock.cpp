/*
 * Answers time queries from one pair of callbacks shared by the process. Install replaces the pair
 * as a whole, and Uninstall, which the static reset also runs, empties it.
 */
#include "foundation/trusted_clock.h"

#include <utility>

#include "engine/log_base.h"
#include "engine/static_state.h"

namespace ashvale {
namespace {
struct Source {
    std::function<engine::DateTime()> now;
    std::function<bool()> synced;
};
Source& Installed() {
    static Source s;
    return s;
}
const engine::StaticReset reset{"TrustedClock", [] { TrustedClock::Uninstall(); }};
}  // namespace

engine::DateTime TrustedClock::UtcNow() {
    auto& s = Installed();
    if (!s.now || !Synced()) {
        engine::Log::Error("[TimeSync](UtcNow) Not synced yet!");
        return engine::DateTime::MinValue;
    }
    return s.now();
}

bool TrustedClock::Synced() {
    auto& s = Installed();
    // Both callbacks are tested before the call, since calling an empty std::function throws; a
    // source lacking either one counts as not synced.
    return s.now && s.synced && s.synced();
}

void TrustedClock::Install(std::function<engine::DateTime()> now, std::function<bool()> synced) {
    Installed() = Source{std::move(now), std::move(synced)};
}

void TrustedClock::Uninstall() {
    Installed() = Source{};
}

}  // namespace ashvale
