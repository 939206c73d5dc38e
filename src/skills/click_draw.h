#pragma once
// The draws of click-skill levels: one or five single levels handed out at random among the
// click skills of open lines that are below their maximum. A draw costs crystals, or comes
// free: five a day after a rewarded ad, and two five-draws a day for holders of the gacha VIP
// pack.
//
// A draw is rolled, applied and saved in the moment it is paid: the animation and the result
// popup that follow only show it, so quitting during the animation loses nothing and nothing
// is given twice. Every condition (open levels, the day's free draws, the balance) is checked
// again when the draw is taken, not only when its button was drawn.
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/event.h"

namespace ashvale {

class ClickSkillModel;

// One click skill of a draw: the levels it got and its level before them.
struct ClickDrawPick {
    ClickSkillModel* model = nullptr;
    std::int32_t count = 0;
    std::int32_t lvBefore = 0;
};

struct ClickDrawResult {
    // In the order the skills were first picked.
    std::vector<ClickDrawPick> picks;
    // The keys of the skills that could be drawn when the draw was rolled (the animation
    // lights these in its random patterns).
    std::vector<std::string> drawable;
    std::int32_t Total() const;
    std::int32_t CountOf(const std::string& key) const;
};

class ClickDraws {
  public:
    static constexpr std::int32_t Draw1Cost = 100;
    static constexpr std::int32_t Draw5Cost = 450;
    static constexpr std::int32_t FreeDrawsPerDay = 5;
    static constexpr std::int32_t VipDrawsPerDay = 2;
    static constexpr const char* FreeDrawCounterKey = "Click_FreeDrawCount";
    static constexpr const char* VipDrawCounterKey = "Click_VipDraw5Counter";
    static constexpr const char* FreeDrawAdPlacement = "clickdraw";
    static constexpr const char* kSpendReason = "抽取点击能力";
    static constexpr const char* kSaveReason = "Click draw";
    static constexpr const char* kDraw1Counter = "act_click_draw1";
    static constexpr const char* kDraw5Counter = "act_click_draw5";
    static constexpr const char* kVipPromotion = "Pr_GachaVip";

    // Today's counts of the daily counters (0 after the 06:00 day boundary).
    static std::int32_t FreeDrawCountEveryDay();
    static std::int32_t VipDrawCountEveryDay();

    // Whether a line's skills may be drawn (-1 the paid line, 0 .. 10).
    static bool IsLineOpen(int line);
    // The skills of open lines below their maximum, in table order.
    static std::vector<ClickSkillModel*> DrawableSkills();
    // Over the open lines: the levels left (sum of MaxLv - Lv), and the level total against
    // the sum of maxima.
    static std::int64_t RemainingLevels();
    static std::pair<std::int64_t, std::int64_t> LevelTotals();

    static bool HasGachaVip();
    // A free VIP five-draw is left today.
    static bool VipDrawAvailable();
    static std::int32_t FreeDrawsLeft();
    static std::int32_t VipDrawsLeft();
    static bool CanFreeDraw();
    static bool CanDrawOne();
    static bool CanDrawFive();
    // The five-draw's price now: 0 while a free VIP draw is left.
    static std::int32_t Draw5Price();

    // Picks count single levels among the drawable skills, never beyond a maximum. Runs out
    // with the error "没有可以抽的能力了！", keeping the picks made so far.
    static ClickDrawResult RollDraws(std::int32_t count);
    // Gives the picked levels (each skill's LevelUp) and saves the game.
    static void Apply(const ClickDrawResult& result);

    // The draws. Each checks its conditions now; refused: nothing is spent or counted and no
    // result comes back. Taken: paid, rolled, applied and saved before it returns.
    // The free draw after its ad's reward.
    static std::optional<ClickDrawResult> TakeFreeDraw();
    static std::optional<ClickDrawResult> DrawOneWithCrystal();
    static std::optional<ClickDrawResult> DrawFive();

    // The promotion trigger a five-draw records (the offers fill it; without them nothing).
    static engine::Slot<void(const std::string&)> promotionTrigger;

    static void Reset();
};

}  // namespace ashvale
