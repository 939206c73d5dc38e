#pragma once
// The money tree: gold grows on it in real time from a start value up to a maximum, both
// following the hero's talent score; the player collects the whole amount a few times a game
// day, the first time free and then for a rewarded ad ("wishtree"). The model is the saved
// state; MoneyTree holds the run's model, collects, and tells the top bar's badge.
#include <cstdint>
#include <string>

#include "engine/event.h"
#include "engine/savefile/save_types.h"
#include "engine/time/datetime.h"

namespace ashvale {

struct MoneyTreeModel {
    static constexpr std::int32_t DefaultMaxGet = 5;

    engine::DateTime lastGetDT;
    std::int32_t curStart = 0;
    std::int32_t curGrow = 0;
    std::int32_t curMax = 0;
    std::int32_t todayGet = 0;
    std::int32_t allGet = 0;
    ASHVALE_SAVE_RECORD(MoneyTreeModel, "MoneyTree", lastGetDT, curStart, curGrow, curMax, todayGet,
                        allGet)

    // The maximum for a talent score: 500 up to 80, then the curves; at least 1.
    static std::int32_t MaxForScore(float score);

    void NewInit();
    void Recalculate();
    // The gold on the tree now, between curStart and curMax.
    std::int32_t CurMoney() const;
    // Collections made on the current game day (the count restarts at 06:00).
    std::int32_t TodayGet();
    std::int32_t MaxGet() const;
    std::int32_t RemainGet();
    // Records one collection of `amount`; false, and nothing changes, when the tree holds
    // less or the day's collections are used up.
    bool GetMoney(std::int32_t amount);
};

class MoneyTree {
  public:
    static constexpr const char* kSaveKey = "MoneyTree";
    static constexpr const char* kAdPlacement = "wishtree";
    static constexpr const char* kSaveReason = "GotMoneyByMoneyTree";

    // Raised after every collection and once the model is loaded.
    static engine::Event<> onGotMoney;

    // Loads the model from "MoneyTree", or makes and stores a new one (the registry's start).
    static void Init();
    // The run's model; null before Init.
    static MoneyTreeModel* Model();
    static void SaveModel();

    // Collects `amount` into the hero's gold, then saves: false, and no gold, when the model
    // refuses.
    static bool Collect(std::int32_t amount);
    // A finished "wishtree" ad collects what the tree holds, when a collection remains.
    static bool OnAdsFinish(const std::string& placement);

    static void Reset();
};

}  // namespace ashvale
