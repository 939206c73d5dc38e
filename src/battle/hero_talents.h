#pragma once
// The hero's talent store: talent key -> level, with the value, cost and buff lookups over
// the talent table. Values are formulas of the level; a value is evaluated once per level
// and kept, because the stat sheet reads several talents on every recompute.
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "data/records.h"

namespace ashvale {

class HeroTalents {
  public:
    // Keys the hero itself reads.
    static constexpr const char* kLevel = "tl-level";
    static constexpr const char* kBasicStr = "tl-basic-str";
    static constexpr const char* kBasicInt = "tl-basic-int";
    static constexpr const char* kBasicCom = "tl-basic-com";
    static constexpr const char* kBasicDex = "tl-basic-dex";
    static constexpr const char* kSoul = "tl-soul";
    static constexpr const char* kGold = "tl-gold";
    static constexpr const char* kExp = "tl-exp";
    static constexpr const char* kCrystal = "tl-crystal";
    static constexpr const char* kOffline = "tl-offline";
    static constexpr const char* kSpiritCrystal = "tl-spirit-crystal";
    static constexpr const char* kLeafGet = "tl-leaf-get";
    static constexpr const char* kLeafMax = "tl-leaf-max";
    static constexpr const char* kDefaultLv = "tl-defalt-lv";

    HeroTalents() = default;
    // The talent table the store reads; the rows must outlive the store.
    explicit HeroTalents(const std::vector<SkillTalentData>* table) { SetTable(table); }
    void SetTable(const std::vector<SkillTalentData>* table);
    const std::vector<SkillTalentData>& Table() const;

    // Every table key at level 0, then "tl-level" at 1.
    void InitializeTalents();

    std::int32_t GetTalentLv(std::string_view key) const;  // 0 when absent
    bool IsTalentUnlocked(std::string_view key) const { return Find(key) != nullptr; }
    // Throws std::out_of_range for a key the store does not hold.
    bool IsTalentMastered(std::string_view key) const;
    // maxLv of the key's row; throws std::out_of_range for a key without a row.
    std::int32_t GetTalentMaxLv(std::string_view key) const;

    // The row's effect formula 1, 2 or 3 at the talent's level plus `extraLevels`, in single
    // precision. Another effect number throws "没有找到天赋效果 {n}"; a key without a row
    // throws std::out_of_range.
    float GetTalentValue(std::string_view key, int effect, std::int32_t extraLevels) const;
    // Soul for the next level, brought down to the display step.
    std::int32_t GetTalentCost(std::string_view key) const;
    // Soul paid for levels 1 to `level` (saturating).
    std::int32_t GetTalentCostFromLv1(std::string_view key, std::int32_t level) const;

    // The talent buff of an amount: amount x t / 100 in single precision, to the nearest
    // whole number (halves to even), t being effect 1 of the talent at its level.
    std::int32_t Bonus(std::string_view key, std::int32_t amount) const;

    // Sets a level, adding the key when absent.
    void SetLevel(std::string_view key, std::int32_t level);
    // Adds the key at level 0; throws std::logic_error when it is already present.
    void Add(std::string_view key);
    bool Remove(std::string_view key);
    // Clears every level.
    void Clear() {
        levels_.clear();
        ++levelsVersion_;
    }

    // Key -> level in insertion order (table order after InitializeTalents).
    const std::vector<std::pair<std::string, std::int32_t>>& Levels() const { return levels_; }

  private:
    struct Cached {
        std::int32_t level = 0;
        float value = 0;
        bool valid = false;
        // The levels as of which it was last read, and the extra levels asked for then: the
        // top bar and the leaf timer read talents every frame, and a level changes seldom.
        std::uint64_t levelsVersion = 0;
        std::int32_t extraLevels = 0;
    };
    struct KeyHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view key) const {
            return std::hash<std::string_view>{}(key);
        }
    };
    const SkillTalentData& Row(std::string_view key, std::size_t* index = nullptr) const;
    const std::pair<std::string, std::int32_t>* Find(std::string_view key) const;
    static float Evaluate(const std::string& formula, std::int32_t level);

    const std::vector<SkillTalentData>* table_ = nullptr;
    std::unordered_map<std::string, std::size_t, KeyHash, std::equal_to<>> rowIndex_;
    std::vector<std::pair<std::string, std::int32_t>> levels_;
    std::uint64_t levelsVersion_ = 1;  // moves with every change of levels_
    // Per row and effect, the value last evaluated and its level.
    mutable std::vector<std::array<Cached, 3>> cache_;
};

}  // namespace ashvale
