#pragma once
// Awakening: one ability slot for every ten levels above level 50 (the slot of level 50
// opens once the hero passes 50, the next past 60, ...). A slot is filled by choosing one
// of up to four abilities offered at random from the awakening table, limited by the
// hero's level and level cap; the choice is kept for good (until a rebirth). The abilities
// are shown only: nothing else reads them.
//
// The store is static, like the other save stores: the awakening page and its selection
// window share it. Every operation reports what it did, and a refused confirm changes
// nothing.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "data/records.h"
#include "engine/savefile/save_types.h"

namespace ashvale {

// One offered ability as the save file keeps it: the six columns of its table row.
struct AwakenAbility {
    std::string key;
    std::string name;
    std::string desc;
    std::string icon;
    std::int32_t minLv = 0;
    std::int32_t maxLv = 0;
    ASHVALE_SAVE_RECORD(AwakenAbility, "AwakenData", key, name, desc, icon, minLv, maxLv)

    static AwakenAbility FromRow(const AwakenData& row);
    friend bool operator==(const AwakenAbility&, const AwakenAbility&) = default;
};

enum class AwakenConfirmResult {
    Mastered,
    NothingSelected,  // no ability chosen: nothing happens
    SlotNotOpen,      // the hero has not passed the slot's level (or it is no slot level)
    SlotTaken,        // the slot holds its ability already
    AlreadyMastered,  // the ability fills another slot
    NotOffered,       // the ability is not in the current offer
};

class Awakening {
  public:
    static constexpr const char* kSaveKey = "Awaken";
    static constexpr const char* kSelectedAbilitiesKey = "Awaken/Selected Abilities";
    static constexpr std::int32_t FirstAwakenLevel = 50;
    static constexpr std::int32_t AwakenLevelStep = 10;
    // Abilities offered at most.
    static constexpr int kElementNumber = 4;
    static constexpr const char* kLevelCapTalent = "tl-level";

    // Open slots at this level: 0 up to 50, then one more past each ten.
    static std::int32_t GetAwakenSlotCount(std::int32_t heroLevel);
    // The slot levels open at this level, in order (50, 60, ...).
    static std::vector<std::int32_t> SlotLevels(std::int32_t heroLevel);
    // The level of the next slot to open.
    static std::int32_t NextAwakenLevel(std::int32_t heroLevel);
    static bool IsSlotLevel(std::int32_t level);

    // Reads the kept abilities from the cached save file. An entry that is no slot level, or
    // an ability kept in two slots, comes from a damaged file: it is dropped with one warning
    // and the repaired map is stored.
    static void Load();
    // Slot level -> ability key.
    static const std::map<std::int32_t, std::string>& MasteredAbilities();
    static std::optional<std::string> MasteredAt(std::int32_t slotLevel);
    static bool IsMastered(const std::string& abilityKey);

    // The current offer: the stored one when there is one (less any ability kept since),
    // else up to four eligible abilities drawn at random, stored at once, so closing the
    // window and opening it again shows the same offer. Eligible: not kept, not offered yet,
    // minLv <= the hero's level and maxLv <= the level cap.
    static std::vector<AwakenAbility> GetOffer(const std::vector<AwakenData>& table,
                                               std::int32_t heroLevel, float levelCap);
    // Keeps the chosen ability in the slot and stores it; the used offer is discarded, so the
    // next slot gets a fresh one that cannot hold it.
    static AwakenConfirmResult Confirm(std::int32_t slotLevel,
                                       const std::optional<AwakenAbility>& selected,
                                       std::int32_t heroLevel);
    // The rebirth: both keys deleted, no ability kept.
    static void ResetForRebirth();
    // Forgets the memory (tests; static state between runs).
    static void Reset();

  private:
    static void StoreMastered();
};

}  // namespace ashvale
