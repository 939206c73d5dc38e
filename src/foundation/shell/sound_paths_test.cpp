// Every sound the tables and the game's code name is a file that loads, with a length that
// fits what plays it.
#include "foundation/shell/sound_paths.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "engine/audio/audio.h"
#include "engine/render/asset_paths.h"
#include "foundation/config/config_loader.h"
#include "foundation/config/table_registry.h"

namespace ashvale {
namespace {

struct Expect {
    double minSeconds, maxSeconds;
    bool stream;
};

class ShippedSounds : public ::testing::Test {
  protected:
    // Through the mixer on SDL's dummy device, as CI and a silent desktop have it.
    static void SetUpTestSuite() {
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        opened = engine::Audio::OpenDevice();
        set = ConfigLoader::Load(ConfigLoader::DefaultFolder());
    }
    static void TearDownTestSuite() {
        engine::AudioClips::Clear();
        engine::Audio::Shutdown();
        set.reset();
    }
    void SetUp() override {
        ASSERT_TRUE(opened);
        ASSERT_NE(set, nullptr);
        engine::AudioClips::Clear();
    }

    static void ExpectClip(const std::string& path, Expect e) {
        auto clip = engine::AudioClips::Load(path);
        ASSERT_TRUE(clip) << path;
        EXPECT_GE(clip->length(), e.minSeconds) << path;
        EXPECT_LE(clip->length(), e.maxSeconds) << path;
        EXPECT_EQ(clip->isStream(), e.stream) << path;
    }

    static inline bool opened = false;
    static inline std::shared_ptr<const TableSet> set;
};

// Music streams (longer than the mixer's chunk limit) and loops of a few bars.
constexpr Expect kMusic{15.5, 40, true};
// Effects play as chunks and are short, so they start at once and overlap little.
constexpr Expect kEffect{0.03, 3, false};

TEST_F(ShippedSounds, TitleAndEveryAreaHaveMusic) {
    ExpectClip(SoundPaths::kTitleBgm, kMusic);
    const TableRegistry registry(set);
    std::set<std::string> themes;
    for (const auto& area : registry.AreaDataArray()) {
        themes.insert(SoundPaths::StageBgm(area.Key()));
        ExpectClip(SoundPaths::StageBgm(area.Key()), kMusic);
    }
    // The areas do not all share one tune.
    EXPECT_GE(themes.size(), 4u);
    for (const auto& theme : SoundPaths::StageThemes()) ExpectClip(theme, kMusic);
}

TEST_F(ShippedSounds, EveryMonsterKindHasAnAttackSound) {
    const TableRegistry registry(set);
    for (const auto& monster : registry.MonsterDataArray())
        ExpectClip(SoundPaths::MonsterAttack(monster.Key()), kEffect);
}

// A creature is drawn with its sound, ahead of the rows that name it.
TEST_F(ShippedSounds, EveryCreatureRigHasAnAttackSound) {
    int monsters = 0;
    for (const auto& entry :
         std::filesystem::directory_iterator(engine::AssetPaths::In("art", "rigs"))) {
        const std::string key = entry.path().stem().string();
        if (key == "Hero") continue;
        ExpectClip(SoundPaths::MonsterAttack(key), kEffect);
        ++monsters;
    }
    EXPECT_GT(monsters, 0);
}

TEST_F(ShippedSounds, HeroSkillsAndGameEffectsLoad) {
    const TableRegistry registry(set);
    for (const char* skill : {"mee1", "mee2", "ball1", "ball2"}) {
        EXPECT_TRUE(registry.SkillBattleDataByKey().ContainsKey(std::string(skill))) << skill;
        ExpectClip(SoundPaths::HeroSkill(skill), kEffect);
    }
    for (const auto& effect : SoundPaths::Effects()) ExpectClip(effect, kEffect);
}

TEST(SoundPathsTest, AreasMapToTheirThemes) {
    struct Case {
        const char* area;
        const char* theme;
    };
    const Case cases[] = {
        {"Forest", "bgm/stage_meadow"},     {"Relic", "bgm/stage_ruins"},
        {"Island", "bgm/stage_waters"},     {"DragonCave", "bgm/stage_depths"},
        {"NoSuchArea", "bgm/stage_meadow"},
    };
    for (const Case& c : cases) EXPECT_EQ(SoundPaths::StageBgm(c.area), c.theme) << c.area;
}

}  // namespace
}  // namespace ashvale
