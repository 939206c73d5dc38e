#pragma once
// Scrolls: village items read once. Reading costs gold, runs for a time on the trusted clock,
// and when it ends the battle skill the scroll teaches becomes available to the hero. The
// manager builds the scroll models from the item table, marks a scroll new when its stage is
// first cleared, and tells the hero which skills unread scrolls still hold back.
#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "data/records.h"
#include "engine/event.h"
#include "engine/savefile/save_types.h"
#include "village/timer_item_model.h"

namespace ashvale {

// The stored form of a scroll under "Shop/" + key. It shares the shop-item record of that
// key family (the older scroll shop cells write it too), so it carries that record's name.
struct ScrollRecord {
    bool isFinished = false;
    bool isUpgrading = false;
    engine::DateTime beginTime = engine::DateTime::MaxValue;
    bool someThingNew = false;
    ASHVALE_SAVE_RECORD(ScrollRecord, "ShopItem", isFinished, isUpgrading, beginTime, someThingNew)
};

class ScrollModel : public TimerItemModel {
  public:
    static constexpr const char* kSaveKeyFormat = "Shop/{0}";

    explicit ScrollModel(const std::string& key);
    ScrollModel(const ScrollModel&) = delete;
    ScrollModel& operator=(const ScrollModel&) = delete;

    bool HasRow() const { return row_ != nullptr; }
    const std::string& Key() const { return key; }
    const std::string& Name() const { return name_; }
    const std::string& Desc() const { return desc_; }
    const std::string& PreStage() const { return preStage_; }
    const std::string& Scroll() const { return scroll_; }
    bool IsFinished() const { return isFinished; }

    // Starts reading and spends the price. Refused (false) when locked, when reading or read
    // already, when the hero's gold does not cover the price, and before the clock syncs.
    bool StartInterpret();
    std::int32_t RemainTime() override;
    bool CheckFinished();
    bool CheckSomethingNew();
    std::int32_t UgGoldAfterTalent() const;
    // The unlocking stage is not cleared yet; a scroll without one is never locked.
    bool IsLock() const override;
    bool IsFirst() const override { return !isFinished; }
    bool IsEquip() const override { return false; }
    std::string IconPath() const override { return "UI/ItemIcon/" + key; }
    void UpdateLocalizeData();
    // The detail's unlock line in the current language: where the scroll is found ("area-stage")
    // and how long it reads after talents (minutes and seconds). A scroll without an unlocking
    // stage, or whose stage no table row names, still gets a line. Needs the localisation.
    std::string UnlockInfo() const;
    void Save() const;
    ScrollRecord ToRecord() const;

    // (scroll key, skill key), when a reading ends.
    static engine::Event<const std::string&, const std::string&> OnUpgradeFinish;

  private:
    void LoadStored();

    bool isFinished = false;
    std::string key;
    const ItemData* row_ = nullptr;
    std::string name_;
    std::string desc_;
    std::int32_t goldPrice_ = 0;
    std::string preStage_;
    std::string scroll_;
};

class ScrollManager {
  public:
    using ModelList = std::vector<ScrollModel*>;

    // Every scroll in table order; the first read builds them and follows first clears.
    static const ModelList& Models();
    // A scroll is being read; a reading whose time is over ends here and does not count.
    static bool HasUpdate();
    // How many scrolls are not locked.
    static std::int32_t GetUnlockedCount();
    static bool HasSomethingNew();
    // The skills of the scrolls not read yet; none while CheatUnlockAll is set.
    static std::set<std::string> LockedScrollSkills();
    static bool IsAnyCanUpgrade();

    // Developer flag: every scroll counts as read.
    static bool CheatUnlockAll;
};

}  // namespace ashvale
