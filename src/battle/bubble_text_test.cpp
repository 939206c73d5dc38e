// The floating texts: per-style pools that are reused, a new text waiting while it would
// overlap one playing, the styles built from the art, a text whose anchor went away, the cap
// on waiting texts, a missing style reported once, and the level-up texts.
#include "battle/bubble_text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "battle/battle_templates.h"
#include "battle/character_sprite.h"
#include "battle/hero.h"
#include "battle/testing/battle_fixture.h"
#include "engine/core/resources.h"
#include "engine/render/sprite_renderer.h"
#include "engine/testing/allocation_counter.h"

namespace ashvale {
namespace {

class BubbleTextTest : public testing::BattleFixture {
  protected:
    void SetUp() override {
        BattleFixture::SetUp();
        PublishMonsters({});
        BattleTemplates::Register();
        BuildStage();
        manager = engine::Instantiate(engine::Resources::Load(BattleTemplates::kBubbleTextPath))
                      ->GetComponent<BubbleTextManager>();
        Frames(1);
    }
    engine::Transform* Anchor(const std::string& name, engine::Vector3 at) {
        auto* go = engine::GameObject::Create(name);
        go->transform()->SetPosition(at);
        return go->transform();
    }
    int ErrorsContaining(const std::string& text) {
        int n = 0;
        for (const auto& e : Errors()) n += e.find(text) != std::string::npos;
        return n;
    }
    BubbleTextManager* manager = nullptr;
};

TEST_F(BubbleTextTest, EveryLookOfTheArtIsAStyle) {
    for (const char* style :
         {"DamageNumber", "CriticalDamage", "RestoreNumber", "Miss", "MissMini", "Gold", "LevelUp",
          "Soul", "AtkCrtMini", "AtkMini", "MagCrtMini", "MagMini"}) {
        EXPECT_TRUE(manager->HasStyle(style)) << style;
        EXPECT_EQ(manager->FreeCount(style), 1u) << style;  // the template is the first bubble
    }
}

TEST_F(BubbleTextTest, TextsComeFromTheirPoolAndGoBackWhenTheirClipHasRun) {
    auto* a = Anchor("A", {539, 961, 0});
    auto* b = Anchor("B", {541, 961, 0});
    manager->Show("DamageNumber", a, "-12");
    manager->Show("DamageNumber", b, "-7");  // far enough apart to play together
    EXPECT_EQ(manager->PendingCount(), 2u);
    EXPECT_EQ(manager->FreeCount("DamageNumber"), 0u);
    Frames(1);
    ASSERT_EQ(manager->LiveCount(), 2u);
    auto objects = manager->LiveObjects();
    const auto& live = manager->LiveBubbles();
    EXPECT_EQ(live[0].text->text(), "-12");
    EXPECT_NEAR(objects[0]->transform()->position().x, 539, 1e-4f);
    EXPECT_TRUE(objects[0]->activeSelf());
    RunSeconds(1.0);  // the clip is 0.9 s
    EXPECT_EQ(manager->LiveCount(), 0u);
    EXPECT_EQ(manager->FreeCount("DamageNumber"), 2u);
    EXPECT_FALSE(objects[0]->activeSelf());
    // Shown again: the same two copies, no new one.
    manager->Show("DamageNumber", a, "-1");
    manager->Show("DamageNumber", b, "-2");
    Frames(1);
    auto again = manager->LiveObjects();
    EXPECT_EQ(std::set<engine::GameObject*>(again.begin(), again.end()),
              std::set<engine::GameObject*>(objects.begin(), objects.end()));
    EXPECT_EQ(manager->transform()->childCount(), 12 + 1);  // twelve styles and one copy
}

TEST_F(BubbleTextTest, TwoHitsOnOneAnchorPlayOneAfterTheOtherHasMovedAway) {
    auto* a = Anchor("Slime", {540, 961, 0});
    manager->Show("DamageNumber", a, "-12");
    manager->Show("DamageNumber", a, "-30");
    Frames(1);
    ASSERT_EQ(manager->LiveCount(), 1u);
    const Bubble first = manager->LiveBubbles().front();
    auto box = [](const Bubble& b) {
        return engine::Bounds(b.inner->position(), b.extents * 2.0f);
    };
    int waited = 1;
    while (manager->PendingCount() > 0 && waited < 120) {
        Frames(1);
        ++waited;
    }
    EXPECT_GT(waited, 3);  // held back while the first was in its way
    EXPECT_LE(waited * step, first.clipLength + 3 * step);
    const auto& live = manager->LiveBubbles();
    ASSERT_FALSE(live.empty());
    EXPECT_EQ(live.back().text->text(), "-30");
    // When it started, the first had moved out of its way or finished.
    if (live.size() == 2) {
        EXPECT_FALSE(box(live.front()).Intersects(box(live.back())));
    }
}

TEST_F(BubbleTextTest, ATextWhoseAnchorWentAwayPlaysWhereTheAnchorWas) {
    auto* a = Anchor("Coin", {540.3f, 961.2f, 0});
    manager->Show("Gold", a, "+5");
    engine::DestroyImmediate(a->gameObject());
    Frames(1);
    ASSERT_EQ(manager->LiveCount(), 1u);
    const auto p = manager->LiveObjects()[0]->transform()->position();
    EXPECT_NEAR(p.x, 540.3f, 1e-3f);
    EXPECT_NEAR(p.y, 961.2f, 1e-3f);
    RunSeconds(1.1);
    EXPECT_EQ(manager->LiveCount(), 0u);
    EXPECT_EQ(manager->FreeCount("Gold"), 1u);
}

TEST_F(BubbleTextTest, WaitingTextsAreCappedOldestFirst) {
    auto* a = Anchor("Boss", {540, 961, 0});
    const std::size_t n = BubbleTextManager::kMaxPending + 10;
    for (std::size_t i = 0; i < n; ++i) manager->Show("DamageNumber", a, "-" + std::to_string(i));
    EXPECT_EQ(manager->PendingCount(), BubbleTextManager::kMaxPending);
    // Each dropped text went back to its pool and served the next one: no copy beyond the cap.
    EXPECT_EQ(manager->FreeCount("DamageNumber"), 1u);
    EXPECT_EQ(manager->transform()->childCount(),
              12 + static_cast<int>(BubbleTextManager::kMaxPending));
    Frames(1);
    ASSERT_EQ(manager->LiveCount(), 1u);
    EXPECT_EQ(manager->LiveBubbles()[0].text->text(), "-10");  // the oldest kept
}

TEST_F(BubbleTextTest, AMissingStyleIsReportedOncePerStyleInAnyScene) {
    auto* a = Anchor("A", {540, 961, 0});
    for (int i = 0; i < 3; ++i) manager->Show("Sparkle", a, "x");
    manager->Show("Glitter", a, "x");
    EXPECT_EQ(ErrorsContaining("pools[Sparkle]"), 1);
    EXPECT_EQ(ErrorsContaining("pools[Glitter]"), 1);
    EXPECT_EQ(manager->PendingCount(), 0u);
}

TEST_F(BubbleTextTest, ALevelUpShowsItsTextAndTheSoulOfTheNewLevel) {
    auto* hero = Place(BattleTemplates::HeroPath(), {-0.4f, 0.2f, 0})->GetComponent<Hero>();
    Frames(2);
    ASSERT_TRUE(hero->isInitialized);
    hero->model().experience.Level = 9;
    hero->AddExp(hero->model().experience.GetExpNextLv() - hero->Exp());
    ASSERT_EQ(hero->Level(), 10);
    std::vector<std::string> asked;
    for (const auto& b : manager->PendingBubbles()) asked.push_back(b.object->name);
    const auto askedLevelUp = std::find(asked.begin(), asked.end(), "LevelUp");
    EXPECT_NE(askedLevelUp, asked.end());
    EXPECT_LT(askedLevelUp, std::find(asked.begin(), asked.end(), "Soul"));
    // Over the next frames both play, each once the texts over the hero leave it room.
    std::vector<std::string> shown;
    std::set<std::pair<engine::GameObject*, float>> seen;
    for (int i = 0; i < 120; ++i) {
        Frames(1);
        for (const auto& b : manager->LiveBubbles())
            if (seen.insert({b.object.Get(), b.startTime}).second)
                shown.push_back(b.object->name + " " + b.text->text());
    }
    const auto levelUp = std::find(shown.begin(), shown.end(), "LevelUp Level Up!");
    const auto soul =
        std::find(shown.begin(), shown.end(), "Soul +" + std::to_string(hero->CalSoulWithBuff(10)));
    EXPECT_NE(levelUp, shown.end());
    EXPECT_NE(soul, shown.end());
}

// Once every kind of text has played a few times, showing and playing more of them allocates
// nothing: the copies come from their pools with their laid-out texts, and the numbers fit the
// strings the copies already hold.
TEST_F(BubbleTextTest, ShowingAndPlayingTextsAllocatesNothingOnceWarm) {
    if (!engine::testing::kCountsAllocations)
        GTEST_SKIP() << "the sanitizer runtime owns operator new";
    // Six anchors: texts on one anchor also wait for each other.
    std::vector<engine::Transform*> anchors;
    for (int i = 0; i < 6; ++i)
        anchors.push_back(
            Anchor("A" + std::to_string(i), {535.0f + 2.0f * static_cast<float>(i), 961, 0}));
    struct Kind {
        std::string style;
        std::vector<std::string> texts;  // "" keeps the template's own text
    };
    const std::vector<Kind> kinds = {
        {"DamageNumber", {"-12", "-98765", "-3", "-40"}},
        {"CriticalDamage", {"-1234567", "-890"}},
        {"RestoreNumber", {"+25", "+1"}},
        {"Gold", {"+5", "+120"}},
        {"Miss", {""}},
        {"MissMini", {""}},
        {"AtkMini", {"77"}},
        {"MagCrtMini", {"6502"}},
        {"Soul", {"+31"}},
    };
    auto showAll = [&] {
        std::size_t at = 0;
        for (const Kind& kind : kinds)
            for (const std::string& text : kind.texts)
                manager->Show(kind.style, anchors[at++ % anchors.size()], text);
    };
    auto playOut = [&] {
        for (int i = 0; i < 1200 && manager->PendingCount() + manager->LiveCount() > 0; ++i)
            Frames(1);
        ASSERT_EQ(manager->PendingCount() + manager->LiveCount(), 0u);
    };
    for (int i = 0; i < 3; ++i) {
        showAll();
        playOut();
    }
    const int copies = manager->transform()->childCount();

    for (int i = 0; i < 2; ++i) {
        engine::testing::AllocationCount count;
        showAll();
        playOut();
        count.Stop();
        EXPECT_EQ(count.Made(), 0) << "round " << i;
    }
    EXPECT_EQ(manager->transform()->childCount(), copies);  // every text came from a pool
}

}  // namespace
}  // namespace ashvale
