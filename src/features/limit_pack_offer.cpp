/*
 * Turns the hero's spending and death events into limited pack offers. Install wires the events to
 * handlers that decide whether to try, and Offer makes the final check, sets up the pack and shows
 * it.
 */
#include "features/limit_pack_offer.h"

#include "battle/battle_page.h"
#include "battle/hero.h"
#include "battle/loop_stage.h"
#include "economy/limited_pack.h"
#include "economy/limited_pack_window.h"
#include "engine/random/random.h"

namespace ashvale {

bool LimitPackOffer::Offer(std::int32_t kind) {
    if (!LimitPack::IsCanActive()) return false;
    LimitPack::InitPackToday(kind);
    // With no window the result is still true, so a spend handler raises its level anyway.
    if (LimitPackWnd* w = LimitPackWnd::Instance()) (void)w->Show();
    return true;
}

void LimitPackOffer::OnSoulSpent(Hero& hero) {
    const HeroWallet& w = hero.wallet();
    // Either condition is enough: at 99 soul an offer is tried even below the spend level, at 100
    // only above it.
    if (w.sumSoulToday <= w.sumSoulTriger && hero.Soul() > kLastSoul) return;
    // The level rises only when an offer really opened.
    if (Offer(0)) hero.IncreaseSumSoulTriger();
}

void LimitPackOffer::OnCrystalSpent(Hero& hero) {
    const HeroWallet& w = hero.wallet();
    if (w.sumCrystalToday <= w.sumCrystalTriger && hero.Crystal() > kLastCrystal) return;
    if (Offer(1)) hero.IncreaseSumCrystalTriger();
}

void LimitPackOffer::OnHeroDie() {
    // Checked before Offer does so that no random number is drawn in vain.
    if (!LimitPack::IsCanActive()) return;
    (void)Offer(engine::Random::Range(0, 2));
}

void LimitPackOffer::Install(engine::ConnectionBag& c) {
    c += Hero::OnSoulReduce.Connect([](std::int32_t) {
        if (Hero* h = Hero::Instance.Get()) OnSoulSpent(*h);
    });
    c += Hero::OnCrystalReduce.Connect([](std::int32_t) {
        if (Hero* h = Hero::Instance.Get()) OnCrystalSpent(*h);
    });
    c += LoopStage::OnHeroDie.Connect([](Hero*) { OnHeroDie(); });
    // Assigned directly, so not held by the bag.
    BattlePageUiController::limitPackCountdown = []() -> std::optional<std::string> {
        const std::int32_t left = LimitPack::CountDownSecond();
        if (left < 1) return std::nullopt;
        return LimitPack::CountDownStr(left);
    };
    BattlePageUiController::openLimitPack = [] { OpenPackWnd(); };
}

}  // namespace ashvale
