#pragma once
// The click skills: the player's own tap statistics, one per row of the click table. Each has
// an effect type and a level; the value of an effect type (the sum of effect times level of
// its skills, plus three per hero level for attack and magic) is what a tap reads. Levels rise
// only by draws. The skills sit on twelve lines: the paid line (-1), opened by a purchase, and
// lines 0 to 10, opened one after another once the hero's best power passes a threshold.
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/records.h"
#include "engine/core/component.h"
#include "engine/event.h"

namespace ashvale {

namespace engine {
class Sprite;
}


enum class ClickEffectType {
    Atk = 0,
    Mag,
    Crt,
    Pen,
    Hit,
    Auto,
    CrtDmg,
    NoDef,
    NoArm,
    Double,
    Animal,
    Plant,
    Matter,
    Humanoid,
    Supernatural,
    Null
};
constexpr int kClickEffectTypeCount = 16;

// The type's name as the table writes it ("Atk" ... "Null").
const char* ClickEffectTypeName(ClickEffectType type);
// The type of an exact name; none for any other text.
std::optional<ClickEffectType> ParseClickEffectType(std::string_view name);

class ClickSkillModel {
  public:
    // The model of the table row with this key, its level loaded from the save.
    explicit ClickSkillModel(const std::string& key);

    ClickEffectType EfType = ClickEffectType::Null;
    std::int32_t Lv = 0;

    // Raised after each level change (the skill's ball listens).
    engine::Event<> OnStatusUpdate;

    const ClickData* Row() const { return row_ ? &*row_ : nullptr; }
    const std::string& Key() const { return key_; }
    std::string Sprite() const;
    std::int32_t DefaultLv() const;
    std::int32_t UnlockLv() const;
    std::int32_t MaxLv() const;
    std::int32_t Ef() const;
    // The name in the current language.
    std::string Name() const;
    std::string SaveKey() const { return key_ + "_Lv"; }

    // Reads the level ("<key>_Lv", the row's default when absent). A stored level outside
    // 0 .. MaxLv, or of another type, is brought back into range with one warning and
    // written back, so the warning does not come again.
    void LoadLevel();
    void SaveLevel() const;
    // Adds count levels and stores them; nothing at or above the maximum. Answers whether
    // the level changed.
    bool LevelUp(std::int32_t count);

  private:
    std::string key_;
    std::optional<ClickData> row_;
};

// The engine component in the battle scene whose start opens line 0 and reads the feature
// flag; the rest is static: the registry of models and the reads of values and lines.
class ClickSkillController : public engine::Component {
  public:
    static constexpr int LineLevelMax = 11;  // lines 0 .. 10
    static constexpr int kPaidLine = -1;
    // The best power above which each line 0 .. 10 may be opened.
    static constexpr std::array<std::int32_t, LineLevelMax> RankUnlockPower = {
        0, 400, 700, 1000, 1500, 2100, 2700, 3500, 4500, 5700, 7000};
    static constexpr const char* EfTypeIconPathF = "UI/ClickIcon/{0}";
    static constexpr const char* kFeatureKey = "Story/Click";

    // Every click skill in table row order, built on first use and shared for the game.
    static std::vector<std::unique_ptr<ClickSkillModel>>& CurrentClickSkills();
    static ClickSkillModel* Find(const std::string& key);

    // Sum of Ef x Lv over every skill of the type (any line, open or not); plus three per
    // hero level for Atk and Mag. Saturates at the 32-bit ends.
    static std::int32_t GetClickSkillValue(ClickEffectType type);

    static std::string RankUnlockKey(int line);
    static bool GetRankUnlock(int line);
    static void SetRankUnlock(int line, bool unlocked);
    // The last of the lines 0, 1, ... that are open in a row from line 0; -1 when line 0 is
    // closed. The paid line is not part of it.
    static int GetHighestUnlockRank();
    // The first closed line among 0 .. 10, or none when all are open.
    static std::optional<int> FirstLockedRank();
    // Whether the first closed line's threshold is below the best power.
    static bool IsAnyRankCanUnlock();
    // Whether this line may be opened now: it is the first closed one and its threshold is
    // below the best power.
    static bool CanUnlockRank(int line);

    // The tap feature: true for good once "Story/Click" is read as true.
    static bool IsUnlocked();
    // Opens line 0 and reads the feature flag (the component's start).
    static void Init();

    // The localised name of a type; empty for Null. Throws std::out_of_range naming
    // "efType" for a value outside the enumeration.
    static std::string GetEfTypeName(ClickEffectType type);
    // The value text of a type: "7", "12%", "3/s"; empty for Null.
    static std::string GetEfString(ClickEffectType type, std::int64_t value);
    // The type's icon, none for Null.
    static std::shared_ptr<engine::Sprite> GetEfTypeIconSprite(ClickEffectType type);
    // The sprite path of a click icon name.
    static std::string IconPath(const std::string& name);
    static std::string EfTypeIconName(ClickEffectType type);

    // The hero's level and best power (the hero of the battle; 0 without one).
    static std::int32_t HeroLevel();
    static std::int32_t HighestPower();

    static void Reset();

  protected:
    void Start() override;
};

}  // namespace ashvale
