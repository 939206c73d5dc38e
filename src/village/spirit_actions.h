#pragma once
// The rules of what the player does with spirits, apart from any window: which spirit the
// spirit page shows, linking a spirit to an equipment item for crystals, one spirit eating
// another, and releasing one. Each paid action checks, then takes the price with a checked
// spend, then changes the spirits, then writes the save once, so a stop at any moment leaves
// either nothing done or everything done and paid.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/enums.h"
#include "village/spirit_model.h"

namespace ashvale {

class EquipItemModel;

// The written form of a spirit's experience and the part of its bar that is filled.
struct SpiritExp {
    // 0 to 1; full when the spirit has no experience to gain (a maximum of 0, or level 20).
    static float Fill(const SpiritModel& spirit);
    // "exp/maxExp" in the general number form; "maxExp/maxExp" at level 20.
    static std::string Text(const SpiritModel& spirit);
};

// Which spirit the spirit page shows: kept by key, so a released or eaten spirit is never
// shown; when the kept one is gone (or none was chosen), the first of the collection.
class SpiritSelection {
  public:
    // The selected spirit, or none when the collection is empty.
    SpiritModel* Current();
    void Select(const std::string& key) { key_ = key; }
    void Clear() { key_.clear(); }
    const std::string& Key() const { return key_; }
    // Owned spirits against the capacity, "{0}/{1}".
    static std::string CountText();

  private:
    std::string key_;
};

class SpiritLink {
  public:
    enum class Outcome { Linked, Unlinked, NotEnoughCrystals };
    static constexpr const char* kSpendReason = "连结装备";
    static constexpr const char* kSaveReason = "Spirit Link";

    // The crystals a link costs (an unlink is free).
    static std::int32_t Price(const EquipItemModel& item);
    // Pressing for this spirit undoes the item's link.
    static bool Unlinks(const EquipItemModel& item, const SpiritModel& spirit);
    // The button is pressable while the balance holds the link price, for an unlink too.
    static bool CanPress(const EquipItemModel& item);
    // Links (paying first) or unlinks. A spirit linked elsewhere leaves that item, an item
    // that no longer exists is skipped; the item's former spirit is unlinked.
    static Outcome Apply(EquipItemModel& item, SpiritModel& spirit);
    // What the spirit would add to the item's slot (0 to 2): none when the slot is not open
    // yet, holds no effect, or the spirit has no line for its type.
    static std::optional<std::int32_t> Added(const EquipItemModel& item, int slot,
                                             const SpiritModel& spirit);
    // A slot's type is open at the item's level.
    static bool SlotOpen(const EquipItemModel& item, int slot);
};

// One spirit (the target) eats another (the material), by strengthening or evolution. The
// window holds one; spirits are named by key, so a list that changed under it is never read
// through a stale spirit.
class SpiritMerge {
  public:
    enum class Outcome { Merged, NoMaterial, TargetDone, NotEnoughCrystals };
    static constexpr const char* kSpendReason = "取消连结";
    static constexpr const char* kSaveReason = "Spirit Merge";

    SpiritMerge(std::string targetKey, CompromiseMode mode);

    CompromiseMode Mode() const { return mode_; }
    SpiritModel* Target() const;
    // The spirits the target may eat in this mode, in collection order.
    std::vector<SpiritModel*> Candidates() const;
    // The target can take a merge in this mode (below level 20, or fewer than 3 lines).
    bool TargetCanTake() const;
    // Chooses the material (none clears it) and previews the result.
    void Choose(SpiritModel* material);
    SpiritModel* Material() const;
    const SpiritModel* Preview() const { return preview_.get(); }
    // What the merge takes: the price plus the "tl-spirit-crystal" talent's share of it.
    std::int32_t Price() const { return price_; }
    bool CanAfford() const;
    // Checks the target, the material and the balance again, pays, merges and saves; on
    // success the first remaining candidate is chosen.
    Outcome Merge();
    // The price plus the talent's share, as the wallet takes it.
    static std::int32_t WithTalentShare(std::int32_t price);

  private:
    std::string targetKey_;
    CompromiseMode mode_;
    std::string materialKey_;
    std::unique_ptr<SpiritModel> preview_;
    std::int32_t price_ = 0;
};

enum class SpiritReleaseOutcome { Released, Locked, NoSuchSpirit };
// Releases a spirit for good: a locked one is refused; a linked one leaves its item first.
SpiritReleaseOutcome ReleaseSpirit(const std::string& key);

}  // namespace ashvale
