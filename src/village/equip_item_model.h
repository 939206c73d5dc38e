#pragma once
// One weapon, armour or accessory: its item-table row, its level (0 = not made yet), the
// timed upgrade that raises the level by one, its prices and limits from the row's
// formulas, its three effect slots, its lock by prerequisite items, its new mark and its
// link to a spirit. The equipment manager creates each model once; every change of a
// stored field is written into the cached save file at once (the disk write waits for
// SaveManager::Save).
#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "data/enums.h"
#include "data/records.h"
#include "engine/event.h"
#include "engine/formula/formula_engine.h"
#include "engine/savefile/save_file.h"
#include "engine/savefile/save_types.h"
#include "village/equip_effect_type.h"
#include "village/timer_item_model.h"

namespace ashvale {

class SpiritModel;

// The stored form of an equipment item, under the item key.
struct EquipItemRecord {
    bool isUpgrading = false;
    engine::DateTime beginTime = engine::DateTime::MaxValue;
    bool someThingNew = false;
    std::string key;
    std::int32_t itemType = 0;
    bool isEquiped = false;
    std::int32_t lv = 0;
    std::vector<std::int32_t> efs{0, 0, 0};
    std::string spiritKey;
    std::int32_t _ef1LimitMax = 0;
    std::int32_t _ef2LimitMax = 0;
    std::int32_t _ef3LimitMax = 0;
    std::int32_t _efsRank = 0;
    std::int32_t _ef1Key = 1;
    std::int32_t _ef2Key = 3;
    std::int32_t _ef3Key = 2;
    std::vector<std::string> efTypeList;
    std::vector<std::string> efLimitList;
    ASHVALE_SAVE_RECORD(EquipItemRecord, "EquipItemModel", isUpgrading, beginTime, someThingNew,
                        key, itemType, isEquiped, lv, efs, spiritKey, _ef1LimitMax, _ef2LimitMax,
                        _ef3LimitMax, _efsRank, _ef1Key, _ef2Key, _ef3Key, efTypeList, efLimitList)
};

class EquipItemModel : public TimerItemModel {
  public:
    static constexpr const char* iconPathF = "UI/ItemIcon/{0}";
    static constexpr std::int32_t kMaxRank = 4;

    // Builds the model of an item-table row, from its stored record when there is one
    // (repaired field by field when it does not fit, with one warning naming the key).
    // An unknown key logs "[Equip] ..." and leaves a model without a row (HasRow false).
    explicit EquipItemModel(const std::string& key);
    EquipItemModel(const EquipItemModel&) = delete;
    EquipItemModel& operator=(const EquipItemModel&) = delete;

    bool HasRow() const { return itemData != nullptr; }
    const ItemData* ItemDataRow() const { return itemData; }

    const std::string& Key() const { return key; }
    ashvale::ItemType ItemType() const { return itemType; }
    std::int32_t Lv() const { return lv; }
    std::int32_t MaxLv() const;
    bool IsEquip() const override { return isEquiped; }
    bool IsEquiped() const { return isEquiped; }
    bool IsFirst() const override { return lv < 1; }
    bool IsLock() const override;
    std::string IconPath() const override;
    const std::map<std::string, std::int32_t>& PreItems() const { return _preItems; }
    const std::string& SpiritKey() const { return spiritKey; }
    std::int32_t Ef1UnlockLv() const;
    std::int32_t Ef2UnlockLv() const;
    std::int32_t Ef3UnlockLv() const;

    // Prices. UgCost is in crystals every 5th level (UgCostCrystal), else in gold; both
    // after their talent. The rebuild prices also follow their talents; the re-rarity and
    // re-effect prices are used as computed.
    std::int32_t UgCost() const;
    bool UgCostCrystal() const { return _ugCostCrystal; }
    std::int32_t ReCostGold() const;
    std::int32_t ReCostCrystal() const;
    // The spirit-link price in crystals: the square root of ReCostGold, truncated.
    std::int32_t ConnectCostCrystal() const;
    std::int32_t ReRareCostGold() const { return _reRareCostGold; }
    std::int32_t ReRareCostCrystal() const { return _reRareCostCrystal; }
    std::int32_t ReEfCostGold() const { return _reEfCostGold; }
    std::int32_t ReEfCostCrystal() const { return _reEfCostCrystal; }

    // Starts the timed upgrade on the trusted clock; the caller has checked and spends the
    // price. Refused (false) while one runs, at the maximum level and before the clock syncs.
    bool Upgrade();
    std::int32_t RemainTime() override;
    // Minutes one speed-up ad takes off the running upgrade.
    std::int32_t GetReduceUpgradeTimeByMinutes() const;
    // Listener of the ads' finished placements: "speedup:" + this key moves the start back.
    void AdsUpgrade(const std::string& placement);
    // The placement this item's speed-up ad is shown with.
    std::string SpeedUpPlacement() const { return std::string(TimerItemKey) + ":" + key; }

    void LvUp();
    void CheatLvMax();
    void CheatUnlock();
    void Equip();
    void Unequip();
    void ConnectSpirit(const std::string& spiritKey);
    void DisconnectSpirit();
    bool CheckSomethingNew();

    // Effect slots.
    EquipEffectType Ef1Type() const { return efTypeList[_ef1Key]; }
    EquipEffectType Ef2Type() const { return efTypeList[_ef2Key]; }
    EquipEffectType Ef3Type() const { return efTypeList[_ef3Key]; }
    std::int32_t Ef1Value() const { return efs[0]; }
    std::int32_t Ef2Value() const { return efs[1]; }
    std::int32_t Ef3Value() const { return efs[2]; }
    std::int32_t Ef1Limit() const { return _ef1LimitMax; }
    std::int32_t Ef2Limit() const { return _ef2LimitMax; }
    std::int32_t Ef3Limit() const { return _ef3LimitMax; }
    std::int32_t EfsRank() const { return _efsRank; }
    // The candidate each slot holds: 0 (empty) to 6.
    std::int32_t Ef1Key() const { return _ef1Key; }
    std::int32_t Ef2Key() const { return _ef2Key; }
    std::int32_t Ef3Key() const { return _ef3Key; }
    // The linked spirit, or none (also when the linked spirit was released).
    SpiritModel* Spirit() const;
    std::int32_t Ef1SpiritValue() const { return SpiritValue(0); }
    std::int32_t Ef2SpiritValue() const { return SpiritValue(1); }
    std::int32_t Ef3SpiritValue() const { return SpiritValue(2); }
    // The third slot's info text with its value, and with "???" in its place.
    std::string Ef3Info() const;
    std::string Ef3InfoLock() const;
    const std::string& Ef3InfoRaw() const { return _ef3Info; }
    // Per effect type: slot value plus its spirit part at each slot's type, 0 elsewhere.
    // Rewritten on every read.
    const std::array<std::int32_t, kEquipEffectTypeCount>& Efs31() const;

    void ReBuild(bool keep1, bool keep2, bool keep3);
    void ReBuildCrystal(bool keep1, bool keep2, bool keep3);
    // The change of the rank: +1, 0 or -1.
    std::int32_t ReRare(bool crystal);
    // The same with the draw given (uniform in [0, 1]; success below the chance).
    std::int32_t ReRare(bool crystal, float roll);
    // Re-draws the types of slots 2 and 3 that are not kept. Empty when done; otherwise the
    // reason nothing was drawn (no type left that a slot may take), and nothing changed.
    std::string ReEf(bool crystal, bool keep1, bool keep2, bool keep3);
    std::array<std::int32_t, 3> UpgradeEfs() const;
    std::array<std::int32_t, 3> UpRareEfs() const;
    void UpdateLocalizeData();

    // The current language's name of an item-table row.
    static std::string GetItemName(const std::string& key);

    // Events for any item, with the item's kind, then the item's own.
    static engine::Event<ashvale::ItemType> OnLvUp;
    static engine::Event<ashvale::ItemType> OnDevelop;
    static engine::Event<ashvale::ItemType> OnRebuilds;
    static engine::Event<ashvale::ItemType> OnReRare;
    static engine::Event<ashvale::ItemType> OnReEf;
    engine::Event<> OnLvUpSelf;
    engine::Event<> OnDevelopSelf;
    engine::Event<> OnRebuildsSelf;
    engine::Event<> OnReRareSelf;
    engine::Event<> OnReEfSelf;

    // The item-table columns of the thirteen languages.
#define ASHVALE_EQUIP_TEXT(Lang)            \
    const std::string& Name##Lang() const { \
        return itemData->Name##Lang();      \
    }                                       \
    const std::string& Desc##Lang() const { \
        return itemData->Desc##Lang();      \
    }
    ASHVALE_EQUIP_TEXT(Sc)
    ASHVALE_EQUIP_TEXT(Tc)
    ASHVALE_EQUIP_TEXT(Jp)
    ASHVALE_EQUIP_TEXT(En)
    ASHVALE_EQUIP_TEXT(Kr)
    ASHVALE_EQUIP_TEXT(Ru)
    ASHVALE_EQUIP_TEXT(Es)
    ASHVALE_EQUIP_TEXT(Vi)
    ASHVALE_EQUIP_TEXT(It)
    ASHVALE_EQUIP_TEXT(Pt)
    ASHVALE_EQUIP_TEXT(Fr)
    ASHVALE_EQUIP_TEXT(Th)
    ASHVALE_EQUIP_TEXT(Ar)
#undef ASHVALE_EQUIP_TEXT

    void Save() const;
    EquipItemRecord ToRecord() const;

    // Whether Upgrade() would start now: none running, below the top level, clock synced.
    bool CanUpgrade() const;
    // Why ReEf with these keep flags would draw nothing (empty when it would draw), so a
    // caller can refuse before it takes a payment.
    std::string ReEfRefusal(bool keep2, bool keep3) const;

  private:
    void LoadStored(const engine::SaveFile& file);
    void InitialData();
    void CalCostsAndLimits();
    void BindVariables(engine::FormulaEngine& f, std::int32_t level, std::int32_t rank) const;
    std::int32_t SlotUnlockLv(int slot) const;
    std::int32_t& SlotKey(int slot);
    std::int32_t SlotKey(int slot) const;
    std::int32_t& SlotLimit(int slot);
    void Rebuild(double slot1K, double slot1B, double otherK, double otherB, bool keep1, bool keep2,
                 bool keep3);
    void UpdateEf3Info();
    std::int32_t SpiritValue(int slot) const;
    void RaiseLvUpEvents();

    std::string key;
    ashvale::ItemType itemType = ashvale::ItemType::Weapon;
    bool isEquiped = false;
    std::int32_t lv = 0;
    std::array<std::int32_t, 3> efs{0, 0, 0};
    std::string spiritKey;
    const ItemData* itemData = nullptr;
    std::int32_t _ugGold = 0;
    std::int32_t _ugCrystal = 0;
    std::int32_t _reRareCostGold = 0;
    std::int32_t _reRareCostCrystal = 0;
    std::int32_t _reEfCostGold = 0;
    std::int32_t _reEfCostCrystal = 0;
    bool _ugCostCrystal = false;
    std::int32_t _ef1LimitMax = 0;
    std::int32_t _ef2LimitMax = 0;
    std::int32_t _ef3LimitMax = 0;
    std::int32_t _efsRank = 0;
    std::int32_t _ef1Key = 1;
    std::int32_t _ef2Key = 3;
    std::int32_t _ef3Key = 2;
    std::array<EquipEffectType, 7> efTypeList{};
    std::array<std::string, 7> efLimitList;
    std::map<std::string, std::int32_t> _preItems;
    std::string _ef3Info;
    mutable std::array<std::int32_t, kEquipEffectTypeCount> _efs31{};
    // Where the linked spirit stood in the collection at the last lookup.
    mutable std::size_t spiritHint_ = 0;
};

}  // namespace ashvale
