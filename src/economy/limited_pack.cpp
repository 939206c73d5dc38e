/*
 * Keeps one timed offer as two values, its kind and its opening time, held in memory and copied to
 * the save data. Init restores both, InitPackToday sets and saves both, and OnDelivered clears the
 * kind alone. The time left is worked out from the opening time on each call, so nothing here has
 * to tick. Init must run before the other calls can see an offer stored by an earlier run.
 */
#include "economy/limited_pack.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

#include "economy/sub_bonus.h"
#include "engine/log.h"
#include "engine/static_state.h"
#include "foundation/save/counter_store.h"
#include "foundation/save/save_manager.h"
#include "foundation/save/store_read.h"
#include "foundation/trusted_clock.h"
#include "services/analytics_manager.h"

namespace ashvale {
namespace {

struct State {
    std::int32_t todayPack = -1;
    engine::DateTime activeTime = engine::DateTime::MinValue;
};
State& S() {
    static State s;
    return s;
}
const engine::StaticReset reset{"LimitPack", [] { LimitPack::Reset(); }};

bool ValidKind(std::int32_t kind) {
    return kind == 0 || kind == 1;
}

}  // namespace

void LimitPack::Init() {
    // Read before the kind is checked: a bad kind drops the offer, but its opening time still
    // counts in IsCanActive.
    S().activeTime = StoreRead(kActiveTimeKey, engine::DateTime::MinValue);
    const std::int32_t stored = StoreRead(kTodayPackKey, std::int32_t{-1});
    if (stored != -1 && !ValidKind(stored)) {
        engine::Log::Errorf("[LimitPack](Init) 限时礼包数据处理错误: {}", stored);
        S().todayPack = -1;
        return;
    }
    S().todayPack = stored;
}

std::int32_t LimitPack::TodayPack() {
    return S().todayPack;
}

engine::DateTime LimitPack::ActiveTime() {
    return S().activeTime;
}

const PayPackData* LimitPack::Row() {
    const auto& rows = SubBonus::LimitPackData();
    const std::int32_t kind = S().todayPack;
    // The table may hold fewer rows than there are kinds: kind 1 with a single row gives null.
    return ValidKind(kind) && static_cast<std::size_t>(kind) < rows.size() ? &rows[kind] : nullptr;
}

std::int32_t LimitPack::CountDownSecond() {
    if (!TrustedClock::Synced() || !ValidKind(S().todayPack)) return -1;
    const engine::TimeSpan since = TrustedClock::UtcNow() - S().activeTime;
    // A clock turned back counts as no time passed, never as more time left.
    const std::int64_t seconds =
        std::max<std::int64_t>(0, since.Ticks()) / engine::TimeSpan::TicksPerSecond;
    // 600 seconds after opening this gives 1200. The lower bound matters when the opening time is
    // still MinValue, whose distance in seconds does not fit 32 bits.
    return static_cast<std::int32_t>(
        std::max<std::int64_t>(kOfferSeconds - seconds, std::numeric_limits<std::int32_t>::min()));
}

std::string LimitPack::CountDownStr(std::int32_t seconds) {
    return std::to_string(seconds / 60) + ":" + std::to_string(seconds % 60);
}

bool LimitPack::IsCanActive() {
    if (CountDownSecond() > 0) return false;
    const engine::DateTime active = S().activeTime;
    if (active == engine::DateTime::MinValue) return true;
    // Game days are compared, not 24-hour spans: opened at 05:50, an offer belongs to the day that
    // ends at 06:00.
    return DailyCounterStore::GameDay(active) < DailyCounterStore::GameDay(TrustedClock::UtcNow());
}

void LimitPack::InitPackToday(std::int32_t kind) {
    // Refused before any state changes, so a running offer survives a bad call.
    if (!ValidKind(kind)) throw std::invalid_argument("LimitPack::InitPackToday: kind");
    S().todayPack = kind;
    S().activeTime = TrustedClock::UtcNow();
    auto& d = SaveManager::data();
    d.Save(kTodayPackKey, kind);
    d.Save(kActiveTimeKey, S().activeTime);
    // Written now: a restart must not open a second offer the same day.
    SaveManager::Save("LimitPackOpen");
    AnalyticsManager::Track(kind != 0 ? "act_diamondpack_open" : "act_soulpack_open");
}

bool LimitPack::Pay() {
    const PayPackData* row = Row();
    if (!row || CountDownSecond() < 1) return false;
    SubBonus::Pay(*row);
    return true;
}

void LimitPack::OnDelivered() {
    // The opening time stays, which is what keeps IsCanActive false until the next game day.
    S().todayPack = -1;
    SaveManager::data().Save(kTodayPackKey, std::int32_t{-1});
    SaveManager::Save(kSaveReason);
}

bool LimitPack::IsLimitPackProduct(const std::string& productId) {
    if (productId.empty()) return false;
    for (const PayPackData& row : SubBonus::LimitPackData())
        if (row.Productid() == productId) return true;
    return false;
}

void LimitPack::Reset() {
    S() = State{};
}

}  // namespace ashvale
