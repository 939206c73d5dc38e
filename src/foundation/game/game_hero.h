#pragma once
// The hero as the start-up, the save and the shell read it, without knowing the battle: the
// hero registers itself (GameStage::hero) while it is the hero.
#include <cstdint>
#include <string_view>

namespace ashvale {

class GameHero {
  public:
    virtual ~GameHero() = default;

    // Whether the hero has its level and model (loaded or new), so that it may be saved.
    virtual bool IsInitialized() const = 0;
    // Writes the hero into the cached save document.
    virtual void Save() = 0;

    virtual std::int32_t Level() const = 0;
    virtual std::int32_t Gold() const = 0;
    virtual std::int32_t Crystal() const = 0;
    virtual std::int32_t Soul() const = 0;
    virtual std::int32_t Leaf() const = 0;
    virtual std::int32_t Skp() const = 0;
    virtual std::int32_t GetTalentLv(std::string_view key) const = 0;
    virtual float GetTalentValue(std::string_view key, int effect,
                                 std::int32_t extraLevels) const = 0;
    // The soul a rebirth at `level` pays, with its buffs.
    virtual std::int32_t CalSoulWithBuff(std::int32_t level) const = 0;
    // Seconds until the next leaf grows.
    virtual std::int32_t GetNextLeafTime() const = 0;
};

}  // namespace ashvale
