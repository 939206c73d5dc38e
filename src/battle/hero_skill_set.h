/*
 * Holds two independent sets of skill keys, the mastered and the conflicted, and a bit mask
 * derived from the first. One macro list produces both the StatNode enumerators and the key table
 * in the .cpp, so a node's number picks its key and its bit alike. Has() answers from the bit by
 * number, while IsSkillMastered() looks the string up and so also covers keys that are not stat
 * nodes. Changes to the mastered set go through Master, ClearMastered or SetMastered, which keep
 * the mask true to it.
 */
#pragma once
// The hero's mastered and conflicted battle skills. The stat sheet asks for about a hundred
// skill-tree nodes on every recompute, so the set keeps one bit per node the sheet reads,
// updated whenever the set changes, instead of hashing a hundred keys per frame.
#include <bitset>
#include <cstddef>
#include <string>
#include <string_view>

#include "engine/savefile/ordered_set.h"

namespace ashvale {

// The skill-tree nodes the stat sheet reads, with their keys.
// clang-format off
#define ASHVALE_STAT_NODES(X) \
    X(SoulInt, "soul-int") \
    X(SoulAtk, "soul-atk") \
    X(SoulMag, "soul-mag") \
    X(SoulCrt, "soul-crt") \
    X(StrE1, "str-e-1") \
    X(StrN1, "str-n-1") \
    X(StrW1, "str-w-1") \
    X(StrW2, "str-w-2") \
    X(IntNe1, "int-ne-1") \
    X(IntNe2, "int-ne-2") \
    X(IntNe3, "int-ne-3") \
    X(ComN1, "com-n-1") \
    X(ComNe1, "com-ne-1") \
    X(ComNw1, "com-nw-1") \
    X(ComSw1, "com-sw-1") \
    X(AtkN1, "atk-n-1") \
    X(AtkN2, "atk-n-2") \
    X(AtkNe1, "atk-ne-1") \
    X(AtkSe1, "atk-se-1") \
    X(AtkLow1, "atk-low-1") \
    X(AtkLow2, "atk-low-2") \
    X(AtkLow3, "atk-low-3") \
    X(StrIntBuff1, "str-int-buff-1") \
    X(StrIntBuff2, "str-int-buff-2") \
    X(StrIntBuff3, "str-int-buff-3") \
    X(StrIntBuff4, "str-int-buff-4") \
    X(DexBuffStr1, "dex-buff-str-1") \
    X(DexBuffStr2, "dex-buff-str-2") \
    X(DexBuffStr3, "dex-buff-str-3") \
    X(Exlow1, "exlow-1") \
    X(Exlow2, "exlow-2") \
    X(Exlow3, "exlow-3") \
    X(MagNe1, "mag-ne-1") \
    X(MagS1, "mag-s-1") \
    X(MagS2, "mag-s-2") \
    X(MagSw1, "mag-sw-1") \
    X(MagLow1, "mag-low-1") \
    X(MagLow2, "mag-low-2") \
    X(MagLow3, "mag-low-3") \
    X(DexBuffInt1, "dex-buff-int-1") \
    X(DexBuffInt2, "dex-buff-int-2") \
    X(DexBuffInt3, "dex-buff-int-3") \
    X(DefNe1, "def-ne-1") \
    X(DefS1, "def-s-1") \
    X(DefSe1, "def-se-1") \
    X(DefSw1, "def-sw-1") \
    X(DefW1, "def-w-1") \
    X(DefE1, "def-e-1") \
    X(StrBuffDef1, "str-buff-def-1") \
    X(StrBuffDef2, "str-buff-def-2") \
    X(StrBuffDef3, "str-buff-def-3") \
    X(MadE1, "mad-e-1") \
    X(MadNw1, "mad-nw-1") \
    X(MadS1, "mad-s-1") \
    X(MadS2, "mad-s-2") \
    X(MadSe1, "mad-se-1") \
    X(CrtLow1, "crt-low-1") \
    X(CrtLow2, "crt-low-2") \
    X(CrtLow3, "crt-low-3") \
    X(CrtLow4, "crt-low-4") \
    X(CrtN1, "crt-n-1") \
    X(CrtN2, "crt-n-2") \
    X(CrtNw1, "crt-nw-1") \
    X(CrtW1, "crt-w-1") \
    X(ArmW1, "arm-w-1") \
    X(ArmNw1, "arm-nw-1") \
    X(ArmSe1, "arm-se-1") \
    X(ArmSe2, "arm-se-2") \
    X(ArmSe3, "arm-se-3") \
    X(ArmSw1, "arm-sw-1") \
    X(ArmLow1, "arm-low-1") \
    X(ArmLow2, "arm-low-2") \
    X(ArmLow3, "arm-low-3") \
    X(ArmLow4, "arm-low-4") \
    X(PenE1, "pen-e-1") \
    X(PenE2, "pen-e-2") \
    X(PenN1, "pen-n-1") \
    X(PenN2, "pen-n-2") \
    X(PenNe2, "pen-ne-2") \
    X(PenSw1, "pen-sw-1") \
    X(PenW1, "pen-w-1") \
    X(PenNe1, "pen-ne-1") \
    X(HitLow1, "hit-low-1") \
    X(HitLow2, "hit-low-2") \
    X(HitLow3, "hit-low-3") \
    X(HitE1, "hit-e-1") \
    X(HitN1, "hit-n-1") \
    X(HitN2, "hit-n-2") \
    X(HitNw1, "hit-nw-1") \
    X(HitNw2, "hit-nw-2") \
    X(HitNw3, "hit-nw-3") \
    X(HitSe1, "hit-se-1") \
    X(HitS1, "hit-s-1") \
    X(HitS2, "hit-s-2") \
    X(IntBuffHitAvd1, "int-buff-hit-avd-1") \
    X(IntBuffHitAvd2, "int-buff-hit-avd-2") \
    X(IntBuffHitAvd3, "int-buff-hit-avd-3") \
    X(IntBuffHitAvd4, "int-buff-hit-avd-4") \
    X(AvdLow1, "avd-low-1") \
    X(AvdLow2, "avd-low-2") \
    X(AvdLow3, "avd-low-3") \
    X(AvdNe1, "avd-ne-1") \
    X(AvdNe2, "avd-ne-2") \
    X(AvdNe3, "avd-ne-3") \
    X(AvdSe1, "avd-se-1") \
    X(AvdSw1, "avd-sw-1") \
    X(AvdS1, "avd-s-1") \
    X(ResNw1, "res-nw-1") \
    X(ResS1, "res-s-1") \
    X(ResSe1, "res-se-1") \
    X(ResSw1, "res-sw-1") \
    X(ResSw2, "res-sw-2") \
    X(ResSw3, "res-sw-3") \
    X(HpRecE1, "hp-rec-e-1") \
    X(HpRecN1, "hp-rec-n-1") \
    X(HpRecNe1, "hp-rec-ne-1") \
    X(HpRecNw1, "hp-rec-nw-1") \
    X(HpRecSe1, "hp-rec-se-1") \
    X(HpRecW1, "hp-rec-w-1") \
    X(HpRecSw1, "hp-rec-sw-1") \
    X(HpRecLow1, "hp-rec-low-1") \
    X(HpRecLow2, "hp-rec-low-2") \
    X(HpRecLow3, "hp-rec-low-3") \
    X(CdNw1, "cd-nw-1") \
    X(CdNe1, "cd-ne-1") \
    X(CdNe2, "cd-ne-2") \
    X(CdNw2, "cd-nw-2") \
    X(CdNw3, "cd-nw-3") \
    X(CdS1, "cd-s-1") \
    X(CdSe1, "cd-se-1") \
    X(CdSe2, "cd-se-2") \
    X(CdSw1, "cd-sw-1") \
    X(CdSw2, "cd-sw-2") \
    X(NoKnockBack, "no-knock-back")
// clang-format on

enum class StatNode : std::size_t {
// Enumerators count from 0 in list order (SoulInt is 0, SoulAtk is 1), and Count, coming last,
// equals the number of rows. A new row in the list therefore extends the enum, the key table and
// the bitset together.
#define ASHVALE_STAT_NODE_ENUM(name, key) name,
    ASHVALE_STAT_NODES(ASHVALE_STAT_NODE_ENUM)
#undef ASHVALE_STAT_NODE_ENUM
        Count
};

class HeroSkillSet {
  public:
    // Nothing in this class adds this key by itself: after ClearMastered the set is empty until a
    // caller masters the skill again.
    static constexpr const char* kDefaultSkill = "mee1";
    static constexpr std::size_t kNodeCount = static_cast<std::size_t>(StatNode::Count);

    // The key of a node.
    static std::string_view KeyOf(StatNode node);

    // Builds a std::string from the view on each call, which Has() avoids for stat nodes.
    bool IsSkillMastered(std::string_view key) const {
        return mastered_.Contains(std::string(key));
    }
    // The node must be below Count, because the bitset's operator[] does no range check.
    bool Has(StatNode node) const { return nodes_[static_cast<std::size_t>(node)]; }
    // Returns false when the key was already mastered.
    bool Master(const std::string& key);
    void ClearMastered();
    void SetMastered(const engine::OrderedSet<std::string>& keys);
    // Handed out read-only, since a key added to the set directly would leave its bit in nodes_
    // unset.
    const engine::OrderedSet<std::string>& Mastered() const { return mastered_; }
    // The mastered skills less one, so the default skill is not counted.
    std::int32_t GetMasteredSkillCount() const {
        // The size is cast to a signed type before the subtraction, so an empty set gives -1 and
        // not a huge unsigned number; three mastered keys give 2. The one is taken off whether or
        // not kDefaultSkill is in the set.
        return static_cast<std::int32_t>(mastered_.Size()) - 1;
    }

    // Adds the key when on, removes it when off; the mastered set and its bits are not touched, so
    // a skill can be in both sets.
    void ConflictSkill(const std::string& key, bool on);
    bool IsSkillConflicted(std::string_view key) const {
        return conflicted_.Contains(std::string(key));
    }
    void ClearConflicted() { conflicted_.Clear(); }
    // A plain assignment is enough here because no bits are derived from the conflicted keys,
    // unlike in SetMastered.
    void SetConflicted(const engine::OrderedSet<std::string>& keys) { conflicted_ = keys; }
    const engine::OrderedSet<std::string>& Conflicted() const { return conflicted_; }

  private:
    void MarkNode(std::string_view key);

    // Holds every mastered key, stat node or not; this is the set that nodes_ is derived from.
    engine::OrderedSet<std::string> mastered_;
    engine::OrderedSet<std::string> conflicted_;
    // Bit i is set exactly when the key of node i is in mastered_.
    std::bitset<kNodeCount> nodes_;
};

}  // namespace ashvale
