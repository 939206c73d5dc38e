// Monsters take their stats from the table by their object's name, spawn along the top of the
// logical battlefield frame, grow in exception stages, carry the boss buff, and fail loudly
// when their row, template or art is missing.
#include "battle/monster.h"

#include <gtest/gtest.h>

#include <cmath>

#include "battle/battle_templates.h"
#include "battle/character_sprite.h"
#include "battle/monster_spawn.h"
#include "battle/stage_manager.h"
#include "battle/testing/battle_fixture.h"
#include "engine/core/resources.h"
#include "engine/physics/collider2d.h"
#include "engine/time.h"
#include "engine/ui/screen.h"
#include "foundation/config/table_checks.h"
#include "foundation/config/table_load_error.h"

namespace ashvale {
namespace {
using testing::MonsterRow;

class MonsterTest : public testing::BattleFixture {
  protected:
    void SetUp() override {
        BattleFixture::SetUp();
        MonsterData slime = MonsterRow("Slime", 40, 6, 12, 3);
        slime.Cd() = 2.5f;  // a whole number of seconds, halves to even: 2
        slime.Hit() = 7;
        slime.Avd() = 3;
        slime.Res() = 4;
        slime.Def() = 2;
        slime.KnockBackForceX() = 4;
        slime.Speed() = 0.9f;
        slime.HpRecInterval() = 7;
        MonsterData mage = MonsterRow("Mushroom", 100, 0, 30, 5);
        mage.Mag() = 100;
        MonsterData wolf = MonsterRow("Wolf", 60, 10);
        wolf.Mag() = 7;
        PublishMonsters({slime, mage, wolf, MonsterRow("Treant", 500, 30)});
        BattleTemplates::Register();
        BuildStage();
        listeners +=
            Monster::OnMonsterCreated.Connect([this](Monster* m) { created.push_back(m); });
    }

    MonsterSpawn* Slot(const std::string& key, int count) {
        auto* go = engine::GameObject::Create(key + " Slot");
        auto* spawn = go->AddComponent<MonsterSpawn>();
        spawn->monsterTemplate = engine::Resources::Load(BattleTemplates::MonsterPath(key));
        spawn->count = count;
        return spawn;
    }

    std::vector<Monster*> created;
};

TEST_F(MonsterTest, SpawnedMonstersTakeTheirRowAtTheTopOfTheField) {
    MonsterSpawn* slot = Slot("Slime", 3);
    std::vector<Monster*> announced;
    listeners += slot->onEnemySpawn.Connect([&](Monster* m) { announced.push_back(m); });
    const float e = slot->monsterTemplate->GetComponent<engine::Collider2D>()->bounds().extents.x;
    ASSERT_GT(e, 0);

    auto monsters = slot->Spawn();
    ASSERT_EQ(monsters.size(), 3u);
    EXPECT_EQ(announced, monsters);
    EXPECT_EQ(created, monsters);  // each woke with its stats and told the stage host
    for (Monster* m : monsters) {
        EXPECT_EQ(m->gameObject()->name, "Slime");  // the plain key, for later lookups
        EXPECT_EQ(m->Key(), "Slime");               // found while it was still "Slime(Clone)"
        EXPECT_EQ(m->transform()->parent(), stageRoot);
        const auto p = m->transform()->position();
        EXPECT_GE(p.x, BattlefieldFrame::SpawnCentreX() - e);
        EXPECT_LE(p.x, BattlefieldFrame::SpawnCentreX() + e);
        // At the top of the field the player sees: bar and all just under the header.
        EXPECT_NEAR(StageManager::TopOf(*m->gameObject()), StageManager::FieldTop(), 1e-3f);
        EXPECT_EQ(m->Hp(), 40);
        EXPECT_EQ(m->MaxHp(), 40);
        EXPECT_EQ(m->atk, 6);
        EXPECT_EQ(m->Hit(), 7);
        EXPECT_EQ(m->Avd(), 3);
        EXPECT_EQ(m->Res(), 4);
        EXPECT_EQ(m->CdRed(), 0);
        EXPECT_EQ(m->def, 2);
        EXPECT_EQ(m->cd, 2);
        EXPECT_EQ(m->gold, 12);
        EXPECT_EQ(m->coin, 3);
        EXPECT_EQ(m->knockBackForceX, 4);
        EXPECT_FLOAT_EQ(m->speed, 0.9f);
        EXPECT_FLOAT_EQ(m->hpRecInterval, 7);
        EXPECT_EQ(m->localName, "Slime");
        EXPECT_FALSE(m->isBuffed);
    }
    EXPECT_TRUE(Slot("Slime", 0)->Spawn().empty());
    EXPECT_TRUE(Slot("Slime", -2)->Spawn().empty());
}

TEST_F(MonsterTest, SpawnsUseTheLogicalFrameWhateverTheWindowSize) {
    engine::Screen::SetSize(2400, 700);  // a desktop window dragged wide and short
    auto monsters = Slot("Slime", 20)->Spawn();
    engine::Screen::SetSize(1080, 1920);
    const float e = monsters.front()->GetComponent<engine::Collider2D>()->bounds().extents.x;
    for (Monster* m : monsters) {
        EXPECT_NEAR(m->transform()->position().x, BattlefieldFrame::SpawnCentreX(), e + 1e-4f);
        // Dropped in from the top of the field the player sees, bar and all under the header.
        EXPECT_NEAR(StageManager::TopOf(*m->gameObject()), StageManager::FieldTop(), 1e-3f);
    }
}

TEST_F(MonsterTest, TheBossBuffRaisesTheBuffedStatsAndShowsItsLook) {
    struct Case {
        std::string key;
        std::int32_t atk, mag;  // after the buff
    };
    const Case cases[] = {
        {"Slime", 6 + 5, 0},        // 6 + trunc(0.9 + 5); magic 0 stays 0
        {"Mushroom", 0, 100 + 20},  // attack 0 stays 0
        {"Wolf", 10 + 6, 7 + 6},    // 10 + trunc(6.5), 7 + trunc(6.05)
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        Monster* m = Slot(c.key, 1)->Spawn().front();
        auto* view = m->GetComponent<MonsterSprite>();
        const std::int32_t exp = m->exp, gold = m->gold, maxHp = m->maxHp, res = m->res,
                           hit = m->hit, avd = m->avd, coin = m->coin;
        const float scale = m->transform()->localScale().x;
        const float bar = view->HpBarTransform()->localScale().x;
        m->ApplyBossBuff();
        EXPECT_EQ(m->atk, c.atk);
        EXPECT_EQ(m->mag, c.mag);
        EXPECT_EQ(m->exp, exp * 3);
        EXPECT_EQ(m->gold, gold * 3);
        EXPECT_EQ(m->maxHp, maxHp * 2);
        EXPECT_EQ(m->Hp(), maxHp * 2);
        EXPECT_EQ(m->res, res + 10);
        EXPECT_EQ(m->hit, hit + 10);
        EXPECT_EQ(m->avd, avd + 5);
        EXPECT_EQ(m->coin, coin + 3);
        EXPECT_TRUE(m->isBuffed);
        EXPECT_NEAR(m->transform()->localScale().x, scale * 1.6f, 1e-5f);
        EXPECT_NEAR(view->hpBarMaxScale, bar * 2.5f, 1e-5f);
        EXPECT_NEAR(view->HpBarTransform()->localScale().x, bar * 2.5f, 1e-5f);
    }
}

TEST_F(MonsterTest, ABossDrawnAtItsFinalSizeShowsItOnceBuffed) {
    // The boss art is drawn 1.6 times its kind; its template starts at 1 / 1.6 of it.
    auto* t = engine::Resources::Load(BattleTemplates::MonsterPath("Treant"));
    ASSERT_NE(t, nullptr);
    EXPECT_NEAR(t->transform()->localScale().x, 1 / 1.6f, 1e-5f);
    // ActiveBuff's rule: below 1.15 grows by 1.4, below 1.5 by 0.2 more.
    struct Case {
        float before, after;
    };
    for (Case c :
         {Case{1 / 1.6f, 1}, Case{1, 1.6f}, Case{1.2f, 1.2f * 1.4f}, Case{1.6f, 1.6f * 1.2f}}) {
        auto* go = engine::GameObject::Create("Look");
        go->transform()->SetLocalScale({c.before, c.before, 1});
        auto* view = go->AddComponent<CharacterSprite>();
        view->ActiveBuff(10, 10);
        EXPECT_NEAR(go->transform()->localScale().x, c.after, 1e-5f) << c.before;
        EXPECT_NEAR(go->transform()->localScale().y, c.after, 1e-5f) << c.before;
    }
}

TEST_F(MonsterTest, ExceptionLevelsAddTheirBonusAndGrowOncePerSecondOfGameTime) {
    ExceptionLevelData level;
    level.MaxHp() = 60;
    level.Atk() = 4;
    level.Res() = 5;
    level.DizzyDuration() = 2;
    level.AtkPerSecond() = 3;
    level.HitPerSecond() = 1;
    Monster::currentExceptionLevel = [&] { return &level; };
    Monster* m = Slot("Slime", 1)->Spawn().front();
    EXPECT_EQ(m->maxHp, 100);
    EXPECT_EQ(m->Hp(), 100);
    EXPECT_EQ(m->atk, 10);
    EXPECT_EQ(m->res, 9);
    EXPECT_FLOAT_EQ(m->dizzyDuration, 2);

    RunSeconds(10.01);
    EXPECT_EQ(m->atk, 10 + 30);  // one step per elapsed second, never two in a frame
    EXPECT_EQ(m->hit, 7 + 10);
    engine::Time::timeScale = 0;
    RunSeconds(5);
    EXPECT_EQ(m->atk, 40);  // a paused game grows nothing
    engine::Time::timeScale = 1;

    Monster::currentExceptionLevel.Reset();
    Monster* plain = Slot("Slime", 1)->Spawn().front();
    RunSeconds(3);
    EXPECT_EQ(plain->atk, 6);
}

TEST_F(MonsterTest, TapsSkipAMonsterInItsFirstQuarterSecondOnTheDeviceClock) {
    Monster* m = Slot("Slime", 1)->Spawn().front();
    AdvanceWall(0.2);
    EXPECT_TRUE(m->IsInInvincibleTime());
    AdvanceWall(0.05);
    EXPECT_FALSE(m->IsInInvincibleTime());
}

TEST_F(MonsterTest, AMonsterLeavesTheLiveListOnceWhateverEndsIt) {
    std::vector<Monster*> removed;
    listeners += Monster::OnMonsterRemoved.Connect([&](Monster* m) { removed.push_back(m); });
    auto monsters = Slot("Slime", 2)->Spawn();
    Frames(2);
    engine::Destroy(monsters[0]->gameObject());  // a stage recovery or teardown
    Frames(1);
    ASSERT_EQ(removed.size(), 1u);
    monsters[1]->SetHp(0);  // a death plays out: removed at once, destroyed a second later
    Frames(1);
    ASSERT_EQ(removed.size(), 2u);
    EXPECT_EQ(removed[1], monsters[1]);
    RunSeconds(1.2);
    EXPECT_EQ(removed.size(), 2u);
}

TEST_F(MonsterTest, MissingRowsTemplatesAndArtFailWithTheKey) {
    // An object whose name has no row: its creation reports the key (the engine logs a
    // throwing creation callback and goes on). The key is one no area names, so it has neither
    // a row nor art.
    engine::GameObject::Create("NoSuchMonster")->AddComponent<Monster>();
    ASSERT_FALSE(Errors().empty());
    EXPECT_NE(Errors().back().find("no row \"NoSuchMonster\""), std::string::npos)
        << Errors().back();

    // The templates' path of a key the table lacks.
    try {
        engine::Resources::Load(BattleTemplates::MonsterPath("NoSuchMonster"));
        FAIL() << "no error";
    } catch (const BattleTemplateError& e) {
        EXPECT_NE(std::string(e.what()).find("\"NoSuchMonster\""), std::string::npos) << e.what();
    }
    // The start-up check: a row without art.
    try {
        BattleTemplates::CheckMonsterArt({MonsterRow("Slime", 1, 1), MonsterRow("NoSuchMonster", 1, 1)});
        FAIL() << "no error";
    } catch (const BattleTemplateError& e) {
        EXPECT_NE(std::string(e.what()).find("\"NoSuchMonster\""), std::string::npos) << e.what();
    }
    // The same check among the start-up checks of the tables.
    TableSet tables;
    tables.config.monster.dataArray = {MonsterRow("Slime", 1, 1), MonsterRow("NoSuchMonster", 1, 1)};
    try {
        table_checks::MonsterArt(tables);
        FAIL() << "no error";
    } catch (const TableLoadError& e) {
        EXPECT_NE(std::string(e.what()).find("\"NoSuchMonster\""), std::string::npos) << e.what();
    }
    // A slot without its template throws instead of making a copy without a model.
    auto* slot = Slot("Slime", 1);
    slot->monsterTemplate.Reset();
    EXPECT_THROW(slot->Spawn(), std::logic_error);
}

TEST_F(MonsterTest, TheGamesMonstersAllHaveTheirArt) {
    auto tables = ConfigLoader::Load(ConfigLoader::DefaultFolder());
    EXPECT_NO_THROW(BattleTemplates::CheckMonsterArt(tables->config.monster.dataArray));
}

}  // namespace
}  // namespace ashvale
