#pragma once
// The offline bonus: a return after at least five minutes away pays experience and gold for the
// time away (at most eight hours), grown by the hero's talents and level and by the packs'
// offline percentages, plus a drawn story's extra experience, gold or soul. The grant is saved
// with the quit time that marks the absence as paid before its window shows; a watched ad
// grants the same amounts once more.
//
// OfflineBonus holds the rules as plain functions of their inputs; OfflineBonusManager keeps
// the last bonus for the window and reaches the hero and the shop through OfflineBonusLinks,
// which the game's feature fills.
#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/object.h"
#include "engine/event.h"

namespace ashvale {

// The hero as the offline bonus pays it.
class OfflineBonusHero {
  public:
    virtual ~OfflineBonusHero() = default;
    virtual std::int32_t Level() const = 0;
    // A talent's first effect at its current level.
    virtual float TalentValue(const std::string& key) const = 0;
    // The amounts with the "tl-offline" talent (gold, experience) or "tl-soul" (soul) added,
    // as shown and as granted.
    virtual std::int32_t GoldWithOfflineBuff(std::int32_t x) const = 0;
    virtual std::int32_t ExpWithOfflineBuff(std::int32_t x) const = 0;
    virtual std::int32_t SoulWithBuff(std::int32_t x) const = 0;
    virtual void AddGoldWithOfflineBuff(std::int32_t x) = 0;
    virtual void AddExpWithOfflineBuff(std::int32_t x) = 0;
    virtual void AddSoulWithBuff(std::int32_t x, const std::string& reason) = 0;
};

struct OfflineBonusInput {
    // The talents "tl-level", "tl-grow", "tl-basic-str", "-int", "-com", "-dex".
    float talentLevel = 0, talentGrow = 0, str = 0, intel = 0, com = 0, dex = 0;
    std::int32_t heroLevel = 1;
    std::int32_t offlineSeconds = 0;
    // The packs' offline percentages.
    std::int32_t packExp = 0, packGold = 0;
};

struct OfflineBonusAmounts {
    std::int32_t goldDelta = 0, expDelta = 0;
    std::int32_t extraGold = 0, extraExp = 0, extraSoul = 0;
    int story = 0;  // 1 .. 14
    float hours = 0, bonusSeed = 0, expSeed = 0, goldSeed = 0;
};

class OfflineBonus {
  public:
    static constexpr std::int32_t kMinSeconds = 300;
    static constexpr float kMaxHours = 8;
    static constexpr int kStories = 14;

    static float BonusSeed(const OfflineBonusInput& in);
    static float ExpSeed(float bonusSeed);
    static float GoldSeed(float expSeed);
    // The amounts for the time away, drawn from engine::Random in a fixed order. Every amount
    // saturates at the 32-bit limits.
    static OfflineBonusAmounts Compute(const OfflineBonusInput& in);
    // The story for the hours away and the hero's level (1 .. 14).
    static int DrawStory(float hours, std::int32_t heroLevel);
    // Fills the story's extras from the seeds.
    static void DrawExtras(OfflineBonusAmounts& a);
};

// What the offline bonus reaches above it. Empty slots read as "no hero" (no bonus), "not
// busy" and "no pack bonus".
struct OfflineBonusLinks {
    static inline engine::Slot<OfflineBonusHero*()> hero;
    // A purchase in flight or a rewarded ad on screen (the return from a store dialog or an ad
    // is no absence).
    static inline engine::Slot<bool()> busy;
    static inline engine::Slot<std::int32_t()> packOfflineExp, packOfflineGold;
    // Shows a rewarded ad for the placement.
    static inline engine::Slot<void(const std::string& placement)> showAd;
    // Listens to every rewarded ad's placement for the owner's life.
    static inline engine::Slot<void(const engine::Object* owner,
                                    std::function<void(const std::string& placement)>)>
        listenAds;
    static void Reset();
};

class OfflineBonusManager {
  public:
    static constexpr const char* kAdPlacement = "doubleoffline";
    static constexpr const char* kWindowPath = "Prefabs/UI/Offline Bonus Wnd";
    static constexpr std::int32_t kLimitTipSeconds = 28799;

    static engine::Event<> OnObtainBonus;
    static engine::Event<> OnObtainAdBonus;

    // The start of a continued game and each return: pays a due bonus, saves it with the quit
    // time and opens the window. At start-up it waits for the game to have started, so the
    // save carries the hero.
    static void TryObtainOfflineBonus();
    // Whether a bonus is due; when it is, the amounts are drawn.
    static bool Calculate();
    // Whole seconds from the stored quit time to the stored start time (nearest, halves to
    // even, saturating).
    static std::int32_t GetOfflineSeconds();
    static void ObtainNonAdBonus();
    // The ad double, once per bonus: false (and nothing paid) for a second ad finish.
    static bool ObtainAdBonus();
    static void ResetAdBonus();

    // The figures the window shows, equal to what the grant pays.
    static std::int32_t getGold();
    static std::int32_t getExp();
    static std::int32_t getSoul();
    // The time away the last bonus paid, and the tip once it reached eight hours.
    static std::string GetTimeString();
    static std::string GetLimitString();
    static std::string GetStoryString();

    static const OfflineBonusAmounts& Amounts();
    static std::int32_t adGold();
    static std::int32_t adExp();
    static std::int32_t adSoul();
    static bool isAdDoubled();
    // The window is open: no other bonus meanwhile.
    static bool isWindowPopupNow();
    // Every close of the window (OK, a scene change, a destroy) clears the open flag.
    static void WindowClosed();

    static void Reset();
};

}  // namespace ashvale
