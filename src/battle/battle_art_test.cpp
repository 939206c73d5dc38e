// The battle's art is complete: every monster key and the hero have a rig with the clips and
// events their skills need, every area has its background and map spot, every floating-text
// style has a look, and every battle sprite renders (not blank, at the size its file gives,
// which is known before it is rasterised).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <regex>
#include <set>
#include <sstream>

#include "engine/animation/rig.h"
#include "engine/render/asset_paths.h"
#include "engine/render/sprite.h"
#include "engine/testing/world_fixture.h"
#include "foundation/config/config_loader.h"
#include "source_dir.h"

namespace ashvale {
namespace {
using engine::AnimationClip;
using engine::Rigs;
using engine::Sprites;
namespace fs = std::filesystem;

nlohmann::json ReadJson(const std::string& relative) {
    std::ifstream in(engine::AssetPaths::In("art", relative) + ".json");
    std::stringstream text;
    text << in.rdbuf();
    return nlohmann::json::parse(text.str());
}

// Times of an event in a clip (-1 when it has none).
float EventTime(const AnimationClip& c, const std::string& function, const std::string& text = "") {
    for (const auto& e : c.events)
        if (e.functionName == function && e.stringParameter == text) return e.time;
    return -1;
}

void ExpectSpriteFile(const std::string& path) {
    EXPECT_TRUE(fs::exists(engine::AssetPaths::In("sprites", path) + ".svg"))
        << "missing sprite " << path;
}

class BattleArt : public engine::testing::WorldFixture {
  protected:
    void SetUp() override {
        WorldFixture::SetUp();
        old = engine::AssetPaths::Root();
        engine::AssetPaths::SetRoot(std::string(ASHVALE_SOURCE_DIR) + "/assets");
        tables = ConfigLoader::Load(ConfigLoader::DefaultFolder());
    }
    void TearDown() override {
        engine::AssetPaths::SetRoot(old);
        WorldFixture::TearDown();
    }
    std::string old;
    std::shared_ptr<const TableSet> tables;
};

// A monster's rig: the four clips (Idle first, the default state), the attack's events for its
// skill, the bullet's picture for a shooter, the bar's and the stun mark's anchors.
void ExpectMonsterRig(const std::string& key) {
    SCOPED_TRACE(key);
    auto rig = Rigs::Load(key);
    for (const char* clip : {"Idle", "Move", "Attack", "Dead"})
        ASSERT_TRUE(rig->FindClip(clip)) << "no clip " << clip;
    EXPECT_EQ(rig->clips.front()->name, "Idle");  // the default state
    auto attack = rig->FindClip("Attack");
    float end = EventTime(*attack, "OnSkillEnd");
    EXPECT_GT(end, 0);
    const std::string skill = rig->info.count("skill") ? rig->info.at("skill") : "";
    if (skill == "Melee") {
        float hit = EventTime(*attack, "OnSkillEvent", "Hit");
        EXPECT_GT(hit, 0);
        EXPECT_LT(hit, end);
    } else {
        ASSERT_EQ(skill, "Bullet");
        EXPECT_LT(EventTime(*attack, "OnSkillEvent", "Hit"), 0);  // the bullet hits
        ExpectSpriteFile(rig->info.at("bullet"));
        EXPECT_TRUE(rig->anchors.count("Muzzle"));
    }
    EXPECT_FALSE(rig->FindClip("Idle")->loop == false);
    EXPECT_FALSE(rig->FindClip("Dead")->loop);
    EXPECT_TRUE(rig->anchors.count("HP") && rig->anchors.count("Dizzy"));
    EXPECT_GT(rig->size.y, 0);
}

TEST_F(BattleArt, EveryMonsterHasARigWithTheClipsAndEventsOfItsSkill) {
    ASSERT_FALSE(tables->config.monster.dataArray.empty());
    for (const auto& m : tables->config.monster.dataArray) ExpectMonsterRig(m.Key());
}

// Creatures are drawn ahead of the rows that name them (another area's monsters): every rig
// besides the hero's is a whole monster, and a boss is drawn boss-sized, above the tallest
// normal monster any area has.
TEST_F(BattleArt, EveryCreatureRigIsAWholeMonsterAndBossesStandAboveTheRest) {
    float tallestNormal = 0;
    std::vector<std::shared_ptr<const engine::Rig>> bosses;
    for (const auto& entry : fs::directory_iterator(engine::AssetPaths::In("art", "rigs"))) {
        const std::string key = entry.path().stem().string();
        if (key == "Hero") continue;
        ExpectMonsterRig(key);
        auto rig = Rigs::Load(key);
        if (rig->info.count("boss"))
            bosses.push_back(rig);
        else
            tallestNormal = std::max(tallestNormal, rig->size.y);
    }
    ASSERT_FALSE(bosses.empty());
    for (const auto& rig : bosses) EXPECT_GT(rig->size.y, tallestNormal) << rig->name;
}

TEST_F(BattleArt, BossesAreBiggerThanTheirKind) {
    std::map<std::string, float> tallest;  // by monster kind, normal monsters only
    std::vector<std::pair<std::string, std::shared_ptr<const engine::Rig>>> bosses;
    for (const auto& m : tables->config.monster.dataArray) {
        auto rig = Rigs::Load(m.Key());
        if (rig->info.count("boss"))
            bosses.emplace_back(m.Type(), rig);
        else
            tallest[m.Type()] = std::max(tallest[m.Type()], rig->size.y);
    }
    ASSERT_FALSE(bosses.empty());
    for (const auto& [kind, rig] : bosses) {
        SCOPED_TRACE(rig->name);
        ASSERT_TRUE(tallest.count(kind));
        EXPECT_GE(rig->size.y, 1.4f * tallest[kind]);
    }
}

TEST_F(BattleArt, TheHeroHasItsSixClipsAndTwoBullets) {
    auto hero = Rigs::Load("Hero");
    for (const char* name : {"MeleeAttack1", "MeleeAttack2"}) {
        auto c = hero->FindClip(name);
        ASSERT_TRUE(c) << name;
        float hit = EventTime(*c, "OnSkillEvent", "Hit"), end = EventTime(*c, "OnSkillEnd");
        EXPECT_GT(hit, 0) << name;
        EXPECT_GT(end, hit) << name;
    }
    auto magic = hero->FindClip("MagicBallAttack");
    ASSERT_TRUE(magic);
    EXPECT_GT(EventTime(*magic, "OnSkillEnd"), 0);
    for (const char* name : {"Idle", "Move", "Dead"}) EXPECT_TRUE(hero->FindClip(name)) << name;
    ExpectSpriteFile("Bullets/HeroBall1");
    ExpectSpriteFile("Bullets/HeroBall2");
}

TEST_F(BattleArt, EveryAreaHasABackgroundAndASpotOnTheMap) {
    auto stages = ReadJson("stages");
    auto map = ReadJson("map");
    ASSERT_FALSE(tables->config.area.dataArray.empty());
    for (const auto& a : tables->config.area.dataArray) {
        SCOPED_TRACE(a.Key());
        ASSERT_TRUE(stages["areas"].contains(a.Key()));
        auto sprite = Sprites::Load(stages["areas"][a.Key()]["sprite"].get<std::string>());
        ASSERT_FALSE(sprite->IsPlaceholder());
        EXPECT_EQ(sprite->Width(), stages["size"][0].get<float>());
        EXPECT_EQ(sprite->Height(), stages["size"][1].get<float>());
        EXPECT_TRUE(map["areas"].contains(a.Key()));
    }
    EXPECT_FALSE(Sprites::Load(map["sprite"].get<std::string>())->IsPlaceholder());
}

TEST_F(BattleArt, EveryFloatingTextStyleHasALook) {
    auto styles = ReadJson("bubble_text")["styles"];
    for (const char* style :
         {"DamageNumber", "CriticalDamage", "RestoreNumber", "Miss", "MissMini", "Gold", "LevelUp",
          "Soul", "AtkCrtMini", "AtkMini", "MagCrtMini", "MagMini"}) {
        SCOPED_TRACE(style);
        ASSERT_TRUE(styles.contains(style));
        EXPECT_GT(styles[style]["clip"]["length"].get<float>(), 0);
        EXPECT_GT(styles[style]["size"].get<float>(), 0);
    }
}

TEST_F(BattleArt, EverySpriteARigNamesExists) {
    for (const auto& entry : fs::directory_iterator(engine::AssetPaths::In("art", "rigs"))) {
        auto rig = Rigs::Load(entry.path().stem().string());
        for (const auto& p : rig->parts)
            if (!p.sprite.empty()) ExpectSpriteFile(p.sprite);
        for (const auto& c : rig->clips)
            for (const auto& f : c->frames) ExpectSpriteFile(f.sprite);
    }
}

// Draws each battle sprite once: it must not be blank and must come at its file's size.
TEST_F(BattleArt, EveryBattleSpriteRendersAtItsSize) {
    const std::regex size(R"re(<svg[^>]* width="([0-9.]+)" height="([0-9.]+)")re");
    int count = 0;
    for (const char* folder : {"Creatures", "Bullets", "Battle", "Stages", "Effects", "Map"}) {
        fs::path root = engine::AssetPaths::In("sprites", folder);
        ASSERT_TRUE(fs::exists(root)) << folder;
        for (const auto& e : fs::recursive_directory_iterator(root)) {
            if (e.path().extension() != ".svg") continue;
            std::string path = fs::relative(e.path(), engine::AssetPaths::In("sprites", ""))
                                   .replace_extension()
                                   .generic_string();
            SCOPED_TRACE(path);
            std::ifstream in(e.path());
            std::string head(300, '\0');
            in.read(head.data(), static_cast<std::streamsize>(head.size()));
            std::smatch m;
            ASSERT_TRUE(std::regex_search(head, m, size));
            auto sprite = Sprites::Load(path);
            // Its size is known before it is rasterised (templates read it) and is the size
            // it is drawn at.
            EXPECT_FALSE(sprite->IsRasterised());
            const float known[] = {sprite->Width(), sprite->Height()};
            ASSERT_FALSE(sprite->IsPlaceholder());
            EXPECT_EQ(sprite->Width(), std::ceil(std::stof(m[1].str())));
            EXPECT_EQ(sprite->Height(), std::ceil(std::stof(m[2].str())));
            EXPECT_EQ(sprite->Width(), known[0]);
            EXPECT_EQ(sprite->Height(), known[1]);
            bool lit = false;
            const auto& bmp = *sprite->Image();
            for (int y = 0; y < bmp.Height() && !lit; y += 2)
                for (int x = 0; x < bmp.Width() && !lit; x += 2)
                    lit = (bmp.PixelRGBA(x, y) & 0xFF) > 0;
            EXPECT_TRUE(lit) << "blank";
            ++count;
        }
    }
    EXPECT_GT(count, 0);
}

}  // namespace
}  // namespace ashvale
