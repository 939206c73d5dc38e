/*
 * Runs the spirit draws, one kind started by a finished ad and one paid with crystals or a daily
 * VIP draw. Both check the drop rows and their limit or payment first, then meet in Draw, which
 * creates the batch, saves, and only then shows it. During a paid draw a scoped flag tells
 * SpiritsController to apply the guarantee, and GuaranteeCheck updates the stored count after each
 * spirit. Install must run before the draws, since it connects the ad listener and hands over the
 * guarantee callbacks.
 */
#include "village/spirits_gacha.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <utility>

#include "engine/log.h"
#include "engine/static_state.h"
#include "foundation/game/game_manager.h"
#include "foundation/save/counter_store.h"
#include "foundation/save/save_manager.h"
#include "foundation/trusted_clock.h"
#include "services/analytics_manager.h"
#include "village/spirit_model.h"
#include "village/spirits_controller.h"
#include "village/village_links.h"

namespace ashvale {

engine::Event<> SpiritsGachaController::OnGachaFinish;

namespace {
struct State {
    SpiritsGachaLinks links;
    engine::ScopedConnection adsFinish;
    bool isGachaing = false;
    bool sLine = false;  // a spirit of the draw in progress has an S line
};
State& S() {
    static State s;
    return s;
}
const engine::StaticReset reset{"SpiritsGachaController", [] {
                                    S().adsFinish.Disconnect();
                                    S() = State{};
                                    SpiritsGachaController::OnGachaFinish.Clear();
                                }};

// Sets IsGachaing for the creation of a paid draw's spirits and clears it on every way out,
// a throw included.
class Gachaing {
  public:
    // The S-line mark is cleared at the start and not at the end, so Draw judges only its own
    // spirits.
    Gachaing() {
        S().isGachaing = true;
        S().sLine = false;
    }
    ~Gachaing() { S().isGachaing = false; }
    Gachaing(const Gachaing&) = delete;
    Gachaing& operator=(const Gachaing&) = delete;
};
}  // namespace

void SpiritsGachaController::SetLinks(SpiritsGachaLinks links) {
    S().links = std::move(links);
}

void SpiritsGachaController::Install() {
    // One listener for the game's life, not one per panel start.
    S().adsFinish = VillageLinks::OnAdsFinish.Connect([](const std::string& p) { FinishAd(p); });
    SpiritsController::SetGacha(
        {.isGachaing = &IsGachaing, .gachaTimes = &GachaTimes, .guaranteeCheck = &GuaranteeCheck});
}

std::int32_t SpiritsGachaController::TodayGet() {
    const std::int32_t n = SaveManager::data().Load<std::int32_t>(kTodayGetKey, 0);
    // Reading has a side effect: a count left from an earlier game day is written back as 0. With
    // 2 stored yesterday, the first call today saves and returns 0.
    if (n > 0 && DailyCounterStore::GameDay(TrustedClock::UtcNow()) >
                     DailyCounterStore::GameDay(LastGetDateTime())) {
        SetTodayGet(0);
        return 0;
    }
    return n;
}
void SpiritsGachaController::SetTodayGet(std::int32_t n) {
    SaveManager::data().Save(kTodayGetKey, n);
}
engine::DateTime SpiritsGachaController::LastGetDateTime() {
    // A player without a stored ad draw gets the registration time, so there is a date to compare
    // with.
    return SaveManager::data().Load<engine::DateTime>(kLastGetKey, GameManager::RegisterTime());
}
void SpiritsGachaController::SetLastGetDateTime(engine::DateTime time) {
    SaveManager::data().Save(kLastGetKey, time);
}
std::int32_t SpiritsGachaController::VipDrawCountEveryDay() {
    return DailyCounterStore::GetTodayCount(kVipCounterKey);
}
void SpiritsGachaController::SetVipDrawCountEveryDay(std::int32_t n) {
    DailyCounterStore::SetTodayCount(kVipCounterKey, n);
}
std::int32_t SpiritsGachaController::GachaTimes() {
    return SaveManager::data().Load<std::int32_t>(kGachaTimesKey, 0);
}
void SpiritsGachaController::SetGachaTimes(std::int32_t n) {
    SaveManager::data().Save(kGachaTimesKey, n);
}
bool SpiritsGachaController::CanAdGetToday() {
    return TodayGet() < AdGetMaxLimit;
}
bool SpiritsGachaController::IsGachaing() {
    return S().isGachaing;
}

bool SpiritsGachaController::VipPackBought() {
    const auto& bought = S().links.vipPackBought;
    return bought && bought();
}
bool SpiritsGachaController::VipDrawDue() {
    // The pack is asked first, so without it the daily counter is not read.
    return VipPackBought() && VipDrawCountEveryDay() < VipDrawCountLimit;
}

std::int32_t SpiritsGachaController::Price(std::int32_t count) {
    if (count == 10) return VipDrawDue() ? 0 : TenDrawCost;
    if (count == 1) return CrystalCost;
    // Multiplied in 64 bits and capped at the largest 32-bit value, so a huge count cannot wrap to
    // a small or negative price. A negative count costs 0.
    const std::int64_t price = std::int64_t{std::max(count, 0)} * CrystalCost;
    return static_cast<std::int32_t>(
        std::min<std::int64_t>(price, std::numeric_limits<std::int32_t>::max()));
}

bool SpiritsGachaController::CanPay(std::int32_t count) {
    // A count of 0 would cost 0 and look affordable, so it is refused before the price is
    // compared.
    return count > 0 && VillageLinks::Crystal() >= Price(count);
}

void SpiritsGachaController::ShowAd() {
    if (S().links.showAd) S().links.showAd(kAdPlacement);
}

void SpiritsGachaController::CloseOffers() {
    if (S().links.closeOffers) S().links.closeOffers();
}

void SpiritsGachaController::FinishAd(const std::string& placement) {
    // The listener receives the finish of other ads too, and only this placement pays a draw.
    if (placement == kAdPlacement) (void)GachaByAd();
}

SpiritsGachaController::Outcome SpiritsGachaController::GachaByAd() {
    if (!CanAdGetToday()) {
        engine::Log::Errorf("SpiritsGachaController: 已达今日最大获取次数（{}/{}）", TodayGet(),
                            AdGetMaxLimit);
        return Outcome::NoAdDrawLeft;
    }
    if (!SpiritsController::HasDropRow(kFreeDrop)) {
        engine::Log::Errorf("[SpiritsGacha](GachaByAd) no spirit drop row \"{}\"", kFreeDrop);
        return Outcome::NoDropRow;
    }
    // The count is raised before the date is written, because TodayGet compares the stored date
    // with today to drop an old count. The new date would make yesterday's count look like
    // today's.
    SetTodayGet(TodayGet() + 1);
    SetLastGetDateTime(TrustedClock::UtcNow());
    // An ad draw passes false, so it neither uses the guarantee row nor moves the guarantee count.
    return Draw(1, kFreeDrop, false);
}

SpiritsGachaController::Outcome SpiritsGachaController::GachaByCrystal(std::int32_t count) {
    if (count <= 0) return Outcome::NoDropRow;
    // Both rows a paid draw may use are there before anything is paid.
    for (const char* row : {kCrystalDrop, kGuaranteeDrop}) {
        if (!SpiritsController::HasDropRow(row)) {
            engine::Log::Errorf("[SpiritsGacha](GachaByCrystal) no spirit drop row \"{}\"", row);
            return Outcome::NoDropRow;
        }
    }
    // Kept in a variable because the next step raises the counter and may use up the last free
    // draw; asked again later, VipDrawDue could then say no.
    const bool vip = count == 10 && VipDrawDue();
    if (vip) {
        SetVipDrawCountEveryDay(VipDrawCountEveryDay() + 1);
    } else if (!VillageLinks::SpendCrystal(Price(count), kSpendReason)) {
        // The spend checks the balance as it pays, so a balance changed since the button was
        // drawn pays nothing.
        engine::Log::Error("SpiritsGachaController: 当前碎片不足");
        return Outcome::NotEnoughCrystals;
    }
    const Outcome drawn = Draw(count, kCrystalDrop, true);
    // Only a ten-draw paid with crystals triggers the promotion, not a free VIP one.
    if (count == 10 && !vip && S().links.triggerPromotion)
        S().links.triggerPromotion("Pr_GachaVip");
    return drawn;
}

SpiritsGachaController::Outcome SpiritsGachaController::Draw(std::int32_t count,
                                                             const std::string& dropKey,
                                                             bool guaranteed) {
    // Declared outside the block so that the batch outlives the flag: IsGachaing is false again
    // before the save and the popup.
    SpiritsController::ModelList made;
    {
        std::optional<Gachaing> gachaing;
        if (guaranteed) gachaing.emplace();
        made = SpiritsController::CreateRandomBatch(count, dropKey,
                                                    SpiritsController::CurrentAreaKey());
        // GuaranteeCheck sets the count to 0 at an S line, but later spirits of the batch raise it
        // again. With the S line fourth of ten, it stands at 6 here and goes back to 0.
        if (guaranteed && S().sLine) ResetGuarantee();
    }
    // The payment, the counters and the spirits reach the disk together, before the popup.
    if (!SaveManager::Save("Spirit Gacha"))
        engine::Log::Warning("[SpiritsGacha] the draw waits for the next save");
    // Ownership of the spirits passes on here; without a presenter they join the collection before
    // OnGachaFinish runs.
    SpiritsController::ShowNewSpirits(std::move(made));
    if (OnGachaFinish.HasListeners()) OnGachaFinish();
    return Outcome::Drawn;
}

SpiritsGachaController::Outcome SpiritsGachaController::PayDraw(std::int32_t count) {
    const Outcome outcome = GachaByCrystal(count);
    if (outcome != Outcome::Drawn) return outcome;
    // Only a taken draw is counted.
    const std::string event = count == 10 ? "act_elf_draw10" : "act_elf_draw1";
    const std::int32_t n = CounterStore::Count(event, 1);
    AnalyticsManager::Track(event, ServiceData{{"times", n}});
    return outcome;
}

void SpiritsGachaController::GuaranteeCheck(SpiritModel& model) {
    // Saturating, so a count at its upper limit stays there instead of overflowing.
    SetGachaTimes(SaturatingAdd(GachaTimes(), 1));
    if (model.IsAnySRank()) {
        S().sLine = true;
        // Written at once, so the next spirit of the same batch is back on the plain row.
        SetGachaTimes(0);
    }
}

void SpiritsGachaController::ResetGuarantee() {
    SetGachaTimes(0);
}

}  // namespace ashvale
