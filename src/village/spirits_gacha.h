#pragma once
// The spirit draws: a free draw after a rewarded ad (ten per game day), paid draws of one
// spirit for 100 crystals or ten for 900, and one free ten-draw a day for holders of the
// gacha-VIP pack. From the 30th paid spirit in a row without an S line, the spirits come from
// the guarantee row until one has an S line.
//
// A draw checks everything it needs first, then pays with a checked spend (or takes the ad's
// or the VIP's daily use), then creates the spirits and writes the save, and only then shows
// them: a stop at any moment leaves either nothing paid or the spirits paid and kept.
#include <cstdint>
#include <functional>
#include <string>

#include "engine/event.h"
#include "engine/time/datetime.h"

namespace ashvale {

class SpiritModel;

// What the draws need of the offers and the ads, filled by the game's features.
struct SpiritsGachaLinks {
    // AdsManager.ShowAds(placement).
    std::function<void(const std::string& placement)> showAd;
    // The gacha-VIP pack is bought.
    std::function<bool()> vipPackBought;
    // PrController.Trigger(key).
    std::function<void(const std::string& key)> triggerPromotion;
    // Closes the offers window (its shop buttons lead to the village).
    std::function<void()> closeOffers;
};

class SpiritsGachaController {
  public:
    static constexpr std::int32_t CrystalCost = 100;
    static constexpr std::int32_t TenDrawCost = 900;
    static constexpr std::int32_t AdGetMaxLimit = 10;
    static constexpr std::int32_t VipDrawCountLimit = 1;
    static constexpr std::int32_t GuaranteeTimes = 30;

    static constexpr const char* kFreeDrop = "Gacha-Free";
    static constexpr const char* kCrystalDrop = "Gacha-Crystal";
    static constexpr const char* kGuaranteeDrop = "Gacha-CrystalS";
    static constexpr const char* kAdPlacement = "draw";
    static constexpr const char* kSpendReason = "精灵抽奖";

    static constexpr const char* kTodayGetKey = "SpiritsGachaController_TodayGet";
    static constexpr const char* kLastGetKey = "SpiritsGachaController_LastGetDateTime";
    static constexpr const char* kGachaTimesKey = "SpiritsGachaController_GachaTimes";
    static constexpr const char* kVipCounterKey = "SpiritsGachaController_VipDraw5Counter";

    enum class Outcome { Drawn, NoAdDrawLeft, NotEnoughCrystals, NoDropRow };

    static void SetLinks(SpiritsGachaLinks links);
    // Listens once to the finished ads (VillageLinks::OnAdsFinish); again after a reset.
    static void Install();

    // Ad draws made on the game day of the last one; 0 (and stored) once a later game day
    // has begun.
    static std::int32_t TodayGet();
    static void SetTodayGet(std::int32_t n);
    static engine::DateTime LastGetDateTime();
    static void SetLastGetDateTime(engine::DateTime time);
    // The VIP's free ten-draws made today.
    static std::int32_t VipDrawCountEveryDay();
    static void SetVipDrawCountEveryDay(std::int32_t n);
    static std::int32_t GachaTimes();
    static void SetGachaTimes(std::int32_t n);
    static bool CanAdGetToday();
    static bool VipPackBought();
    // The VIP's free ten-draw is open today.
    static bool VipDrawDue();
    // What a draw of `count` spirits costs: 100 for one, 900 for ten, else 100 each; 0 for a
    // ten-draw while the VIP draw is due.
    static std::int32_t Price(std::int32_t count);
    // The one rule of the buttons and the draw: the VIP draw is due or the balance holds the
    // price (exactly enough is enough).
    static bool CanPay(std::int32_t count);
    static bool IsGachaing();

    static void ShowAd();
    static void CloseOffers();
    // For "draw": the ad draw; other placements are not the draws'.
    static void FinishAd(const std::string& placement);
    static Outcome GachaByAd();
    static Outcome GachaByCrystal(std::int32_t count);
    // A press of a pay button: the draw, and when it was taken, the press counted
    // ("act_elf_draw1" / "act_elf_draw10") and sent to analytics.
    static Outcome PayDraw(std::int32_t count);
    static void GuaranteeCheck(SpiritModel& model);
    static void ResetGuarantee();

    // Raised after every completed draw.
    static engine::Event<> OnGachaFinish;

  private:
    static Outcome Draw(std::int32_t count, const std::string& dropKey, bool guaranteed);
};

}  // namespace ashvale
