/*
 * Keeps a flag for each key in memory and the trigger and show counts in the daily store: Trigger
 * raises the flag and its count, and IsShouldShow spends the flag before it checks the counts.
 */
#include "economy/promotion.h"

#include <map>

#include "engine/log.h"
#include "engine/static_state.h"
#include "foundation/save/counter_store.h"

namespace ashvale {
namespace {

std::map<std::string, bool>& Armed() {
    static std::map<std::string, bool> armed;
    return armed;
}
const engine::StaticReset reset{"PrController", [] {
                                    Armed().clear();
                                    PrController::showGachaVip.Reset();
                                }};

}  // namespace

engine::Slot<void()> PrController::showGachaVip;

void PrController::Trigger(const std::string& key) {
    const std::string counter = TriggerTimesKey(key);
    DailyCounterStore::SetTodayCount(counter, DailyCounterStore::GetTodayCount(counter) + 1);
    Armed()[key] = true;
}

bool PrController::IsArmed(const std::string& key) {
    const auto it = Armed().find(key);
    return it != Armed().end() && it->second;
}

bool PrController::IsShouldShow(const std::string& key) {
    if (!IsArmed(key)) return false;
    // The flag is spent even if a check below refuses, so a new Trigger is needed before the next
    // try.
    Armed()[key] = false;
    const std::int32_t triggers = DailyCounterStore::GetTodayCount(TriggerTimesKey(key));
    const std::int32_t shows = DailyCounterStore::GetTodayCount(ShowTimesKey(key));
    // Three triggers and no show pass; once shows is 1, further triggers are refused until the
    // day's counts start over.
    if (key != kGachaVip || shows >= 1 || triggers <= 0) return false;
    DailyCounterStore::SetTodayCount(ShowTimesKey(key), shows + 1);
    if (showGachaVip)
        showGachaVip();
    else
        engine::Log::Warning("[PrController](IsShouldShow) nothing shows the promotion");
    return true;
}

}  // namespace ashvale
