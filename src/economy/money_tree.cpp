/*
 * Grows gold by arithmetic instead of a timer: the amount follows from the last collection time, a
 * start value, a rate and a maximum. Collect is the way gold leaves the tree, and a finished ad
 * goes through it too. GetMoney checks and records the collection first, then the wallet is paid,
 * the model is saved and listeners are told. Init must run before this, since without a model
 * nothing is collected.
 */
#include "economy/money_tree.h"

#include <cmath>
#include <optional>

#include "economy/crystal_shop.h"
#include "economy/reward_receivers.h"
#include "economy/sub_bonus.h"
#include "engine/log.h"
#include "engine/static_state.h"
#include "foundation/save/counter_store.h"
#include "foundation/save/general_save_store.h"
#include "foundation/save/save_manager.h"
#include "foundation/text/math_helper.h"
#include "foundation/trusted_clock.h"

namespace ashvale {
namespace {

std::optional<MoneyTreeModel>& Held() {
    static std::optional<MoneyTreeModel> model;
    return model;
}
const engine::StaticReset reset{"MoneyTree", [] { MoneyTree::Reset(); }};

}  // namespace

engine::Event<> MoneyTree::onGotMoney;

std::int32_t MoneyTreeModel::MaxForScore(float score) {
    float value = 500;
    // From 200 up the second curve is added to the first, so there is no jump there: a score of
    // 300 gives about 6526 + 5000 = 11526 before rounding.
    if (score > 80) value = 2 * (score - 80) * std::sqrt(score - 80);
    if (score > 200) value += 5 * (score - 200) * std::sqrt(score - 200);
    // Just above 80 the curve starts near 0: a tree that holds nothing would never grow.
    return std::max(1, MathHelper::NumberRounding(CutToInt32(value)));
}

void MoneyTreeModel::NewInit() {
    lastGetDT = GeneralSaveStore::GameStartTime();
    todayGet = 0;
    allGet = 0;
    Recalculate();
}

void MoneyTreeModel::Recalculate() {
    curMax = MaxForScore(CrystalShopItemModel::Score());
    curStart = MathHelper::NumberRounding(CutToInt32(static_cast<float>(curMax) / 1.7f));
    // Whole gold per second: a maximum of 500 divides to 0 and is raised to 1, while 14400 gives
    // 2.
    curGrow = std::max(1, curMax / 7200);
}

std::int32_t MoneyTreeModel::CurMoney() const {
    const engine::TimeSpan since = TrustedClock::UtcNow() - lastGetDT;
    // A clock set back, or a maximum not above the start, leaves the start value.
    if (since.Ticks() <= 0 || curMax <= curStart) return std::max(curStart, 0);
    const std::int64_t seconds = since.Ticks() / engine::TimeSpan::TicksPerSecond;
    const std::int64_t room = static_cast<std::int64_t>(curMax) - curStart;
    // Bounded before multiplying: however long the tree waited, it holds curMax.
    if (curGrow <= 0) return curStart;
    // With start 300, maximum 500 and growth 1, the room is 200, so from 201 seconds on the tree
    // is simply full.
    if (seconds >= room / curGrow + 1) return curMax;
    return static_cast<std::int32_t>(std::min<std::int64_t>(curStart + curGrow * seconds, curMax));
}

std::int32_t MoneyTreeModel::TodayGet() {
    if (todayGet < 1) return todayGet;
    // The count is zeroed on reading, so this getter changes the model. A clock set back to an
    // earlier day keeps the count.
    if (DailyCounterStore::GameDay(TrustedClock::UtcNow()) >
        DailyCounterStore::GameDay(lastGetDT)) {
        todayGet = 0;
        return 0;
    }
    return todayGet;
}

std::int32_t MoneyTreeModel::MaxGet() const {
    return SaturatingAdd(DefaultMaxGet, SubBonus::AdGold());
}

std::int32_t MoneyTreeModel::RemainGet() {
    return std::max(0, MaxGet() - TodayGet());
}

bool MoneyTreeModel::GetMoney(std::int32_t amount) {
    // TodayGet must run before lastGetDT moves below; afterwards yesterday's count would pass for
    // today's.
    if (CurMoney() < amount || TodayGet() >= MaxGet()) return false;
    Recalculate();
    lastGetDT = TrustedClock::UtcNow();
    todayGet = SaturatingAdd(todayGet, 1);
    allGet = SaturatingAdd(allGet, 1);
    return true;
}

void MoneyTree::Init() {
    auto& d = SaveManager::data();
    MoneyTreeModel model;
    bool fresh = !d.KeyExists(kSaveKey);
    if (!fresh) {
        try {
            d.LoadInto(kSaveKey, model);
        } catch (const std::exception& e) {
            // A damaged record: the tree starts again rather than stopping the game.
            engine::Log::Warningf("[MoneyTree](Init) stored tree unreadable, made anew: {}",
                                  e.what());
            // Drops any fields the failed load may have filled before it threw.
            model = MoneyTreeModel{};
            fresh = true;
        }
    }
    if (fresh) model.NewInit();
    // Must come before SaveModel, which stores what Held contains.
    Held() = model;
    if (fresh) SaveModel();
    if (onGotMoney.HasListeners()) onGotMoney.Invoke();
}

MoneyTreeModel* MoneyTree::Model() {
    return Held() ? &*Held() : nullptr;
}

void MoneyTree::SaveModel() {
    if (Held()) SaveManager::data().Save(kSaveKey, *Held());
}

bool MoneyTree::Collect(std::int32_t amount) {
    MoneyTreeModel* m = Model();
    if (!m || amount <= 0) return false;
    // Fetched before GetMoney changes the model, so a failure here uses up no collection.
    IHeroWallet& hero = RewardReceivers::RequireHeroWallet("the money tree's gold");
    if (!m->GetMoney(amount)) return false;
    hero.AddGold(amount);
    SaveModel();
    SaveManager::Save(kSaveReason);
    if (onGotMoney.HasListeners()) onGotMoney.Invoke();
    return true;
}

bool MoneyTree::OnAdsFinish(const std::string& placement) {
    MoneyTreeModel* m = Model();
    if (placement != kAdPlacement || !m) return false;
    return Collect(m->CurMoney());
}

void MoneyTree::Reset() {
    Held().reset();
    onGotMoney.Clear();
}

}  // namespace ashvale
