/*
 * Decides who may draw click-skill levels, takes the payment and hands the levels out. The public
 * draws check their conditions, spend a daily chance or crystals, and then call Take, which rolls,
 * applies, counts and saves in that order. Rolling changes no skill, so limits are checked against
 * the current level plus the picks already in the result. The skills belong to
 * ClickSkillController; results hold plain pointers to them.
 */
#include "skills/click_draw.h"

#include <algorithm>

#include "battle/hero.h"
#include "economy/sub_bonus.h"
#include "engine/log_base.h"
#include "engine/random/random.h"
#include "engine/static_state.h"
#include "foundation/save/counter_store.h"
#include "foundation/save/save_manager.h"
#include "services/analytics_manager.h"
#include "skills/click_skill.h"

namespace ashvale {

engine::Slot<void(const std::string&)> ClickDraws::promotionTrigger;

namespace {
const engine::StaticReset reset{"ClickDraws", [] { ClickDraws::Reset(); }};

// A balance equal to the price is enough. True also means that a hero exists, which the draws rely
// on when they use Hero::Instance right after this check.
bool CanPay(std::int32_t price) {
    return Hero::Instance && Hero::Instance->Crystal() >= price;
}

// Rolls, applies and saves a paid draw, then counts it for analytics.
ClickDrawResult Take(std::int32_t count, const char* counter) {
    // The caller has already paid. The save comes last so that it covers the payment and the new
    // levels together. A null counter, as in the free draw, skips the analytics.
    ClickDrawResult result = ClickDraws::RollDraws(count);
    ClickDraws::Apply(result);
    if (counter) {
        const std::int32_t times = CounterStore::Count(counter, 1);
        AnalyticsManager::Track(counter, ServiceData{{"times", times}});
    }
    (void)SaveManager::Save(ClickDraws::kSaveReason);
    return result;
}
}  // namespace

std::int32_t ClickDrawResult::Total() const {
    std::int32_t n = 0;
    for (const auto& p : picks) n += p.count;
    return n;
}

std::int32_t ClickDrawResult::CountOf(const std::string& key) const {
    for (const auto& p : picks)
        if (p.model && p.model->Key() == key) return p.count;
    return 0;
}

std::int32_t ClickDraws::FreeDrawCountEveryDay() {
    return DailyCounterStore::GetTodayCount(FreeDrawCounterKey);
}

std::int32_t ClickDraws::VipDrawCountEveryDay() {
    return DailyCounterStore::GetTodayCount(VipDrawCounterKey);
}

bool ClickDraws::IsLineOpen(int line) {
    return ClickSkillController::GetRankUnlock(line);
}

std::vector<ClickSkillModel*> ClickDraws::DrawableSkills() {
    std::vector<ClickSkillModel*> out;
    for (auto& m : ClickSkillController::CurrentClickSkills())
        if (IsLineOpen(m->UnlockLv()) && m->Lv < m->MaxLv()) out.push_back(m.get());
    return out;
}

std::int64_t ClickDraws::RemainingLevels() {
    std::int64_t left = 0;
    for (auto& m : ClickSkillController::CurrentClickSkills())
        if (IsLineOpen(m->UnlockLv())) left += std::max<std::int64_t>(0, m->MaxLv() - m->Lv);
    return left;
}

std::pair<std::int64_t, std::int64_t> ClickDraws::LevelTotals() {
    std::int64_t lv = 0, max = 0;
    for (auto& m : ClickSkillController::CurrentClickSkills()) {
        if (!IsLineOpen(m->UnlockLv())) continue;
        lv += m->Lv;
        max += m->MaxLv();
    }
    return {lv, max};
}

bool ClickDraws::HasGachaVip() {
    const PayPackData* pack = SubBonus::GachaVipData();
    return pack && SubBonus::IsPaid(pack->Key());
}

bool ClickDraws::VipDrawAvailable() {
    return HasGachaVip() && VipDrawCountEveryDay() < VipDrawsPerDay;
}

std::int32_t ClickDraws::FreeDrawsLeft() {
    return std::max(0, FreeDrawsPerDay - FreeDrawCountEveryDay());
}

std::int32_t ClickDraws::VipDrawsLeft() {
    return std::max(0, VipDrawsPerDay - VipDrawCountEveryDay());
}

bool ClickDraws::CanFreeDraw() {
    return FreeDrawCountEveryDay() < FreeDrawsPerDay && RemainingLevels() >= 1;
}

bool ClickDraws::CanDrawOne() {
    return RemainingLevels() >= 1 && CanPay(Draw1Cost);
}

bool ClickDraws::CanDrawFive() {
    // Five open levels are required even when the draw is free, so a paid or VIP draw can hand out
    // all five.
    return RemainingLevels() >= 5 && (VipDrawAvailable() || CanPay(Draw5Cost));
}

std::int32_t ClickDraws::Draw5Price() {
    return VipDrawAvailable() ? 0 : Draw5Cost;
}

ClickDrawResult ClickDraws::RollDraws(std::int32_t count) {
    ClickDrawResult result;
    for (ClickSkillModel* m : DrawableSkills()) result.drawable.push_back(m->Key());
    std::vector<ClickSkillModel*> candidates;
    for (std::int32_t i = 0; i < count; ++i) {
        candidates.clear();
        for (auto& m : ClickSkillController::CurrentClickSkills()) {
            if (!IsLineOpen(m->UnlockLv())) continue;
            // Levels picked earlier in this roll count as if already given. A skill at level 8 of
            // 10 can be picked twice and then drops out. The 64-bit sum cannot overflow.
            if (std::int64_t{m->Lv} + result.CountOf(m->Key()) < m->MaxLv())
                candidates.push_back(m.get());
        }
        if (candidates.empty()) {
            engine::Log::Error("没有可以抽的能力了！");
            break;
        }
        // Each candidate is listed once however many levels it has left. The index relies on Range
        // leaving out its upper bound.
        ClickSkillModel* pick = candidates[static_cast<std::size_t>(
            engine::Random::Range(0, static_cast<int>(candidates.size())))];
        auto at = std::find_if(result.picks.begin(), result.picks.end(),
                               [pick](const ClickDrawPick& p) { return p.model == pick; });
        if (at == result.picks.end())
            result.picks.push_back({pick, 1, pick->Lv});
        else
            ++at->count;
    }
    return result;
}

void ClickDraws::Apply(const ClickDrawResult& result) {
    for (const ClickDrawPick& p : result.picks)
        if (p.model) (void)p.model->LevelUp(p.count);
}

std::optional<ClickDrawResult> ClickDraws::TakeFreeDraw() {
    if (!CanFreeDraw()) return std::nullopt;
    // Counted before Take, so the chance is used up by the time the game is saved.
    DailyCounterStore::SetTodayCount(FreeDrawCounterKey, FreeDrawCountEveryDay() + 1);
    return Take(1, nullptr);
}

std::optional<ClickDrawResult> ClickDraws::DrawOneWithCrystal() {
    if (!CanDrawOne()) return std::nullopt;
    Hero::Instance->ReduceCrystal(Draw1Cost, kSpendReason);
    return Take(1, kDraw1Counter);
}

std::optional<ClickDrawResult> ClickDraws::DrawFive() {
    if (RemainingLevels() < 5) return std::nullopt;
    // A VIP chance is used before crystals. The balance is checked only without one, and a refusal
    // returns before anything is spent.
    if (VipDrawAvailable()) {
        DailyCounterStore::SetTodayCount(VipDrawCounterKey, VipDrawCountEveryDay() + 1);
    } else {
        if (!CanPay(Draw5Cost)) return std::nullopt;
        Hero::Instance->ReduceCrystal(Draw5Cost, kSpendReason);
    }
    ClickDrawResult result = Take(5, kDraw5Counter);
    // Runs after VIP and crystal draws alike, once the result is saved. An empty slot is skipped.
    if (promotionTrigger) promotionTrigger(kVipPromotion);
    return result;
}

void ClickDraws::Reset() {
    promotionTrigger.Reset();
}

}  // namespace ashvale
