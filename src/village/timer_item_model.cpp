/*
 * Turns a start time and a base duration into the seconds left: the talent value is taken off the
 * duration in percent, the elapsed clock time is subtracted, and the result is clamped and flagged
 * when due.
 */
#include "village/timer_item_model.h"

#include <algorithm>
#include <limits>

#include "foundation/trusted_clock.h"
#include "village/village_links.h"
#include "village/village_numbers.h"

namespace ashvale {

std::int32_t TimerItemModel::UgTimeAfterTalent() const {
    const float t = VillageLinks::GetTalentValue("tl-village-time");
    // A talent value of 20 turns 600 seconds into (100 - 20) * 600 / 100 = 480; a fraction of a
    // second is cut off.
    return village::TruncToInt32((100.0f - t) * static_cast<float>(ugTime) / 100.0f);
}

std::int64_t TimerItemModel::ElapsedSeconds() const {
    const engine::TimeSpan span = TrustedClock::UtcNow() - beginTime;
    return std::max<std::int64_t>(0, span.Ticks() / engine::TimeSpan::TicksPerSecond);
}

std::int32_t TimerItemModel::Remaining(std::int64_t elapsed, bool& due) const {
    const std::int64_t left = static_cast<std::int64_t>(UgTimeAfterTalent()) - elapsed;
    due = left < 1;
    return static_cast<std::int32_t>(
        std::clamp<std::int64_t>(left, 0, std::numeric_limits<std::int32_t>::max()));
}

std::string TimerItemModel::CountTimeText(std::int32_t seconds) {
    return engine::TimeSpan::FromSeconds(seconds < 0 ? 0 : seconds).ToString();
}

}  // namespace ashvale
