// The character views: the damage flash and the hit-point bar, the floating number of each
// kind of change, the hold on the field, the coin split of a kill's gold with its impulses,
// a death playing out, and the tap on a monster (which a UI element over it takes first).
#include "battle/character_sprite.h"

#include <gtest/gtest.h>

#include <numeric>
#include <set>

#include "battle/bubble_text.h"
#include "battle/coin_sprite.h"
#include "battle/monster.h"
#include "battle/monster_spawn.h"
#include "battle/stage_events.h"
#include "battle/stage_manager.h"
#include "battle/testing/battle_fixture.h"
#include "battle/testing/view_fixture.h"
#include "engine/input/input.h"
#include "engine/physics/battlefield_input.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/random/random.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/widgets.h"

namespace ashvale {
namespace {
using C = CharacterStateCode;
using testing::Dummy;
using testing::MakeView;

// Compares all four channels exactly, alpha included and with no tolerance, so a colour that was
// blended or only partly restored counts as different.
bool SameColor(engine::Color a, engine::Color b) {
    return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
}

// Each test gets a stage, the registered battle templates and one monster row, Slime, whose last
// two arguments, 100 and 3, are the gold and the coin count that ADeathPlaysOut expects from a
// kill.
class ViewTest : public testing::BattleFixture {
  protected:
    // The base fixture goes first, and Register comes before the Load below, which asks for the
    // text manager by a BattleTemplates path.
    void SetUp() override {
        BattleFixture::SetUp();
        PublishMonsters({testing::MonsterRow("Slime", 40, 6, 100, 3)});
        BattleTemplates::Register();
        BuildStage();
        texts = engine::Instantiate(engine::Resources::Load(BattleTemplates::kBubbleTextPath))
                    ->GetComponent<BubbleTextManager>();
    }
    // Runs frames and returns the texts that started meanwhile: style and text, in order.
    std::vector<std::pair<std::string, std::string>> Shown(double seconds = 0) {
        std::vector<std::pair<std::string, std::string>> out;
        // Rounds to the nearest whole frame and runs at least one: 0 seconds gives int(0.5) = 0,
        // which max raises to 1.
        const int frames = std::max(1, static_cast<int>(seconds / step + 0.5));
        for (int i = 0; i < frames; ++i) {
            Frames(1);
            for (const auto& b : texts->LiveBubbles()) {
                // The start time is part of the key because an object may be used again for a
                // later text; by its pointer alone, the second text would be taken for the first
                // and left out.
                auto key = std::make_pair(b.object.Get(), b.startTime);
                if (!b.object || seen.count(key)) continue;
                seen.insert(key);
                out.emplace_back(b.object->name, b.text ? b.text->text() : "");
            }
        }
        return out;
    }
    // Makes a fresh slot for each call and spawns a single monster from it, so two calls give two
    // independent monsters. The Slime template must be registered by then, as SetUp does.
    Monster* SpawnSlime() {
        auto* go = engine::GameObject::Create("Slot");
        auto* slot = go->AddComponent<MonsterSpawn>();
        slot->monsterTemplate = engine::Resources::Load(BattleTemplates::MonsterPath("Slime"));
        slot->count = 1;
        return slot->Spawn().front();
    }
    BubbleTextManager* texts = nullptr;
    // Bubbles already reported, kept from one Shown call to the next: a text still on screen when
    // the next call starts is not returned twice, so results of successive calls can be joined.
    std::set<std::pair<engine::GameObject*, float>> seen;
};

// The colour is checked straight after SetHp with no frame between, so the view has to react
// inside the call. Only the return to the base colour needs time to pass.
TEST_F(ViewTest, DamageFlashesTheCreatureAndScalesItsBar) {
    CharacterSprite* view = MakeView("Knight", {0, 0.3f, 0}, true, stageRoot);
    view->damageColor = {1, 0, 0, 1};
    view->clickColor = {0, 0, 1, 1};
    Frames(1);
    auto* hero = static_cast<Dummy*>(view->GetCharacter());
    auto* body = view->bodyRenderer.Get();
    // Taken before the first hit; read any later, it could be the flash colour itself.
    const engine::Color base = body->color;

    // 75 of 100 points leave three quarters of the bar's full x scale of 0.8, which is 0.6.
    hero->SetHp(75);
    EXPECT_TRUE(SameColor(body->color, view->damageColor));
    EXPECT_FLOAT_EQ(view->HpBarTransform()->localScale().x, 0.8f * 0.75f);
    // The two waits bracket the length of an ordinary flash: still on after 0.35 s, over by 0.45
    // s.
    RunSeconds(0.35);
    EXPECT_TRUE(SameColor(body->color, view->damageColor));
    RunSeconds(0.1);
    EXPECT_TRUE(SameColor(body->color, base));

    // A hit marked as a click uses the other colour and a shorter flash, already over at 0.2 s,
    // when an ordinary one would still be showing.
    hero->isClickDmg = true;
    hero->SetHp(50);
    EXPECT_TRUE(SameColor(body->color, view->clickColor));
    RunSeconds(0.2);
    EXPECT_TRUE(SameColor(body->color, base));
    hero->isClickDmg = false;

    // Out of range values are clamped at both ends: -20 draws an empty bar, not a mirrored one,
    // and 1000 a full bar of 0.8.
    hero->SetHp(-20);
    EXPECT_FLOAT_EQ(view->HpBarTransform()->localScale().x, 0);
    hero->SetHp(1000);  // healing never flashes
    EXPECT_FLOAT_EQ(view->HpBarTransform()->localScale().x, 0.8f);
}

// The cases form one chain on the same character, so their order matters: each text is the
// difference from the previous row's value. From 100 to 90 shows 10, 60 to 45 shows -15, 40 to 47
// shows +7. Moving or inserting a row changes the text expected of the row after it.
TEST_F(ViewTest, EachChangeShowsItsFloatingNumber) {
    CharacterSprite* view = MakeView("Knight", {0, 0.3f, 0}, true, stageRoot);
    Frames(1);
    auto* c = static_cast<Dummy*>(view->GetCharacter());
    struct Case {
        // With click set, atk chooses between the Atk and Mag styles and big between their Crt and
        // plain forms, and the number has no sign. Without click, crit chooses the style of a
        // loss, and the sign is shown.
        bool click, atk, big, crit;
        std::int64_t to;
        std::string style, text;
    };
    const Case cases[] = {
        {true, true, true, false, 90, "AtkCrtMini", "10"},
        {true, true, false, false, 80, "AtkMini", "10"},
        {true, false, true, false, 70, "MagCrtMini", "10"},
        {true, false, false, false, 60, "MagMini", "10"},
        {false, false, false, true, 45, "CriticalDamage", "-15"},
        {false, false, false, false, 40, "DamageNumber", "-5"},
        {false, false, false, false, 47, "RestoreNumber", "+7"},
        {false, false, false, false, 0, "DamageNumber", "-47"},
        {false, false, false, false, 30, "RestoreNumber", "+30"},  // a revival
    };
    for (const auto& k : cases) {
        // All four flags are written for every case, so none is left over from the row before, and
        // they are set ahead of SetHp because the view reacts during that call.
        c->isClickDmg = k.click;
        c->isClickAtk = k.atk;
        c->isClickBig = k.big;
        c->isOnCriticalDamage = k.crit;
        c->SetHp(k.to);
        auto shown = Shown(1.5);  // each plays out before the next
        // Exactly one text per change; this also stops the test before shown[0] is read from an
        // empty list.
        ASSERT_EQ(shown.size(), 1u) << k.style;
        EXPECT_EQ(shown[0].first, k.style);
        EXPECT_EQ(shown[0].second, k.text);
    }
    // The revival pushed a reborn state, which scouted.
    EXPECT_TRUE(view->StateMachine().IsStateActive(C::Scout));
    // 30 is the value the last case left behind.
    c->SetHp(30);  // no change: no event, no number
    EXPECT_TRUE(Shown(0.2).empty());
}

// The field's sides are at 0.74 and -0.74. A living character beyond one is put back on it and
// turned inward: direction -1 at the right side, 1 at the left.
TEST_F(ViewTest, ALivingCharacterIsHeldOnTheField) {
    CharacterSprite* view = MakeView("Knight", {0.9f, 0.3f, 0}, true, stageRoot);
    Frames(1);
    EXPECT_FLOAT_EQ(view->transform()->localPosition().x, 0.74f);
    EXPECT_EQ(view->Direction(), -1);
    // Breaks two limits at once, the left side and the fall limit, so a single frame has to
    // correct x and y together.
    view->transform()->SetLocalPosition({-0.8f, -2.5f, 0});
    Frames(1);
    EXPECT_FLOAT_EQ(view->transform()->localPosition().x, -0.74f);
    EXPECT_EQ(view->Direction(), 1);
    // Fell through: drops in again from above, under the header.
    EXPECT_LE(view->transform()->localPosition().y, CharacterSprite::kDropInY);
    // The new height lies above the fall limit, or the next frame would count as another fall. The
    // upper bound is on the top of the figure, not its origin, with a small allowance for
    // rounding.
    EXPECT_GT(view->transform()->localPosition().y, CharacterSprite::kFallLimitY);
    EXPECT_LE(StageManager::TopOf(*view->gameObject()), StageManager::FieldTop() + 1e-3f);
    view->GetCharacter()->SetHp(0);
    // Again outside both limits, this time with no hit points left: x has to stay near 0.9 where a
    // living character would be moved to 0.74.
    view->transform()->SetLocalPosition({0.9f, -3, 0});
    Frames(1);
    EXPECT_NEAR(view->transform()->localPosition().x, 0.9f, 1e-4f);  // the dead fall away
}

// The number of coins is the request clamped to 1 to 8, then cut to the gold so that no coin is
// worth nothing; gold of zero or less gives no coins. 11 coins for 50 gold become 8, and 8 coins
// for 3 gold become 3.
TEST(CoinSplit, CoinsCarryAtLeastOneGoldAndSumToTheKillsGold) {
    // A fixed seed makes the random splits the same on each run, so a failing draw can be
    // repeated.
    engine::Random::InitState(7);
    struct Case {
        std::int32_t coins, gold;
        std::size_t count;
    };
    const Case cases[] = {
        {1, 100, 1},  {3, 100, 3},
        {8, 1000, 8}, {11, 50, 8},  // a buffed boss's 8 + 3 coins: clamped to the table, not none
        {0, 10, 1},   {-4, 10, 1},  // too few: one coin
        {8, 3, 3},    {3, 1, 1},    // more coins than gold: one gold each
        {5, 0, 0},    {2, -7, 0},   // nothing to show
    };
    for (const auto& c : cases) {
        // A split is random, so each case is drawn many times; one draw could meet the bounds by
        // chance.
        for (int draw = 0; draw < 200; ++draw) {
            auto v = MonsterSprite::SplitCoins(c.coins, c.gold);
            ASSERT_EQ(v.size(), c.count) << c.coins << " coins, " << c.gold << " gold";
            // An empty split adds up to 0, which would not equal a gold of -7, so the sum is
            // checked only where there are coins.
            if (v.empty()) continue;
            EXPECT_EQ(std::accumulate(v.begin(), v.end(), 0), c.gold);
            for (auto x : v) ASSERT_GE(x, 1) << c.coins << " coins, " << c.gold << " gold";
        }
    }
    // Three coins of 100: the first is 1 + a draw from 100 / 4 to below 100 / 3.
    for (int draw = 0; draw < 200; ++draw) {
        auto v = MonsterSprite::SplitCoins(3, 100);
        // In whole numbers 100 / 4 is 25 and 100 / 3 is 33. The upper end is excluded, so the draw
        // is 25 to 32 and the coin 26 to 33.
        EXPECT_GE(v[0], 26);
        EXPECT_LE(v[0], 33);
    }
    // The list has one force for each coin, so its length has to match the count asked for.
    EXPECT_EQ(MonsterSprite::CoinForces(1), std::vector<int>{3});
    EXPECT_EQ(MonsterSprite::CoinForces(5), (std::vector<int>{20, 20, 20, 20, 3}));
    EXPECT_EQ(MonsterSprite::CoinForces(8), (std::vector<int>{30, 30, 30, 30, 30, 30, 10, 10}));
}

// Follows one kill in time order: the events inside SetHp, the dead state a frame later, the
// coins, the body leaving the field, and last the gold numbers. Each step relies on the time
// already run by the steps before it.
TEST_F(ViewTest, ADeathPlaysOut) {
    Monster* m = SpawnSlime();
    auto* view = m->GetComponent<MonsterSprite>();
    // Held as a Ref because the object leaves the field during the test; the checks below test the
    // Ref before using it.
    engine::Ref<engine::GameObject> object = m->gameObject();
    std::vector<std::string> events;
    listeners += Monster::OnMonsterRemoved.Connect([&](Monster*) { events.push_back("removed"); });
    listeners += m->OnDie.Connect([&](Character*) { events.push_back("die"); });
    // Gives the slime time to drop and land, which the next line requires before the kill.
    RunSeconds(1);
    ASSERT_TRUE(view->IsOnGround());
    engine::Ref<engine::Collider2D> collider = view->GetCollider();

    // Both events have to arrive inside this call, the monster's own before the one for its
    // removal.
    m->SetHp(0);
    EXPECT_EQ(events, (std::vector<std::string>{"die", "removed"}));  // gone from the live list
    // A pushed state waits in the machine's queue until the view's next update, so the dead state
    // and the disabled collider appear one frame after the kill.
    Frames(1);
    EXPECT_TRUE(view->StateMachine().IsStateActive(C::Dead));
    EXPECT_FALSE(collider->enabled());

    // Three coins within 0.2 s, each pushed up and sideways, together worth the gold.
    std::vector<engine::Ref<CoinSprite>> coins;
    std::map<CoinSprite*, engine::Vector2> firstVelocity;
    for (int i = 0; i < 20; ++i) {
        Frames(1);
        for (auto* c : engine::FindObjectsOfType<CoinSprite>())
            if (!firstVelocity.count(c)) {
                // Kept from the first frame a coin is seen. A later reading would include gravity
                // and contacts and no longer give the starting impulse.
                firstVelocity[c] = c->GetComponent<engine::Rigidbody2D>()->velocity();
                coins.emplace_back(c);
            }
    }
    ASSERT_EQ(coins.size(), 3u);
    std::int32_t sum = 0;
    for (auto& c : coins) sum += c->value;
    EXPECT_EQ(sum, 100);
    for (auto& [c, v] : firstVelocity) {
        // The impulse: a whole number in [15, 25) up and in [-force, force) sideways, over the
        // mass.
        const float mass = c->GetComponent<engine::Rigidbody2D>()->mass();
        // An impulse changes velocity by impulse / mass, so multiplying by the mass gives it back:
        // an impulse of 18 on a mass of 2 is a velocity of 9, and 9 * 2 is 18.
        const float up = v.y * mass, side = v.x * mass;
        EXPECT_GE(up, 15 - 1e-3f);
        EXPECT_LT(up, 25);
        EXPECT_NEAR(up, std::round(up), 1e-3f);
        EXPECT_LE(std::abs(side), 15);  // three coins: forces 3, 15, 15
        EXPECT_NEAR(side, std::round(side), 1e-3f);
        EXPECT_EQ(c->gameObject()->name, "Coin");
        EXPECT_EQ(c->transform()->parent(), stageRoot);
    }
    std::int32_t shown = 0;
    // This local list hides the fixture's text manager of the same name; Shown still uses the
    // member. The frames since the kill plus this half second stay short of the one second mark,
    // and the next half second passes it.
    auto texts = Shown(0.5);
    // A second after the death, not sooner, it leaves the field for its template's pool.
    EXPECT_TRUE(object && object->activeInHierarchy());
    for (auto& t : Shown(0.5)) texts.push_back(t);
    EXPECT_FALSE(object && object->activeInHierarchy());
    // The coins show their gold and go.
    for (auto& t : Shown(2)) texts.push_back(t);
    for (auto& c : coins) EXPECT_FALSE(c && c->gameObject()->activeInHierarchy());  // pooled
    // The texts of all three calls are added up, since coins may show their gold in any of them.
    // substr(1) drops the plus sign, so "+33" counts as 33.
    for (auto& [style, text] : texts)
        if (style == "Gold") shown += std::stoi(text.substr(1));
    EXPECT_EQ(shown, 100);
}

// The first coin has its value set to zero and still shows a number, +0. The second keeps the
// template's value, so two texts are expected, in the order the coins were made.
TEST_F(ViewTest, ACoinShowsItsValueOrGoesWithTheStage) {
    auto* coinTemplate = engine::Resources::Load(BattleTemplates::kCoinPath);
    auto* zero = engine::Instantiate(coinTemplate, stageRoot)->GetComponent<CoinSprite>();
    zero->value = 0;
    engine::Ref<CoinSprite> staying =
        engine::Instantiate(coinTemplate, stageRoot)->GetComponent<CoinSprite>();
    auto shown = Shown(2.1);
    EXPECT_FALSE(staying);
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0], (std::pair<std::string, std::string>{"Gold", "+0"}));

    engine::Ref<CoinSprite> flying =
        engine::Instantiate(coinTemplate, stageRoot)->GetComponent<CoinSprite>();
    Frames(5);
    // Destroying the stage removes a coin in flight without paying it out. The 2.5 s wait is
    // longer than the 2.1 s in which the coins above showed their numbers, so a late text would be
    // caught.
    StageEvents::OnStageDestroy.Invoke();
    Frames(1);
    EXPECT_FALSE(flying);
    EXPECT_TRUE(Shown(2.5).empty());
}

// The order counts down from 0 for each stage: 0, then -1. It starts again at 0 when currentStage
// returns a different object.
TEST_F(ViewTest, MonstersAreDrawnEachBehindThePreviousOne) {
    engine::GameObject* stage = engine::GameObject::Create("Forest_1");
    StageEvents::currentStage = [&] { return stage; };
    Monster* a = SpawnSlime();
    Monster* b = SpawnSlime();
    Frames(1);
    EXPECT_EQ(a->GetComponent<engine::SpriteRenderer>()->sortingOrder, 0);
    EXPECT_EQ(b->GetComponent<engine::SpriteRenderer>()->sortingOrder, -1);
    engine::GameObject* next = engine::GameObject::Create("Forest_2");
    StageEvents::currentStage = [&] { return next; };
    Monster* c = SpawnSlime();
    Frames(1);
    EXPECT_EQ(c->GetComponent<engine::SpriteRenderer>()->sortingOrder, 0);
}

TEST_F(ViewTest, ADeathByDamageOverTimeKnocksTheMonsterUp) {
    Monster* m = SpawnSlime();
    engine::Ref<Monster> alive = m;
    RunSeconds(1);
    m->dot = 100;
    // The Ref is tested before the raw pointer, because m may be used only while the monster
    // exists. The limit of 300 frames ends the loop if the damage never kills.
    for (int i = 0; i < 300 && alive && !m->IsDead(); ++i) Frames(1);
    ASSERT_TRUE(alive);
    ASSERT_TRUE(m->IsDead());
    // One more frame lets the machine take the queued knock-back, which the transition table
    // allows beside the dead state.
    Frames(1);
    auto* knock = dynamic_cast<KnockBackState*>(
        m->GetComponent<MonsterSprite>()->StateMachine().GetState(C::KnockBack));
    ASSERT_NE(knock, nullptr);
    // Force holds the push as requested. The limit on the lift works on a copy, so 50 is expected
    // here whatever height the monster could really rise to.
    EXPECT_FLOAT_EQ(knock->Force.x, 0);
    EXPECT_FLOAT_EQ(knock->Force.y, 50);
}

class TapTest : public ViewTest {
  protected:
    // Press and release go to the same screen point in separate frames, so each is handled by a
    // frame of its own. A tap therefore costs two frames.
    void Tap(engine::Vector3 world) {
        auto* cam = engine::Camera::main();
        engine::Vector3 screen = cam->WorldToScreenPoint(world);
        engine::Input::Feed(engine::input_events::PointerDown{0, {screen.x, screen.y}});
        Frames(1);
        engine::Input::Feed(engine::input_events::PointerUp{0, {screen.x, screen.y}});
        Frames(1);
    }
};

TEST_F(TapTest, ATapOpensTheCompendiumUnlessAUiElementTakesIt) {
    std::vector<std::string> opened;
    bool allowed = true;
    MonsterSprite::compendiumTapAllowed = [&] { return allowed; };
    MonsterSprite::openCompendium = [&](const std::string& key) { opened.push_back(key); };
    Monster* m = SpawnSlime();
    RunSeconds(1);
    const engine::Vector3 at = m->transform()->position();

    // The monster's age is counted on the wall clock, which the second of frames above does not
    // move: only 0.1 s has passed by that clock, so the tap is ignored. One more second takes it
    // past the limit.
    AdvanceWall(0.1);  // within its first quarter second
    Tap(at);
    EXPECT_TRUE(opened.empty());
    AdvanceWall(1);
    Tap(at);
    EXPECT_EQ(opened, std::vector<std::string>{"Slime"});
    allowed = false;  // another panel or window is showing
    Tap(at);
    EXPECT_EQ(opened.size(), 1u);
    allowed = true;

    // A button over the monster takes the tap; the monster hears nothing.
    auto* canvasGo = engine::CreateRootCanvas("Canvas");
    auto* buttonGo = engine::CreateUiObject("Button", canvasGo->transform());
    auto* rt = static_cast<engine::RectTransform*>(buttonGo->transform());
    // Anchors from corner to corner with no extra size stretch the button over the whole canvas,
    // so it covers the monster wherever that stands.
    rt->SetAnchors({0, 0}, {1, 1});
    rt->SetSizeDelta({0, 0});
    buttonGo->AddComponent<engine::Image>();
    int clicks = 0;
    buttonGo->AddComponent<engine::Button>()->onClick.AddListener([&] { ++clicks; });
    Tap(at);
    // The click count proves that the tap arrived and went to the button; the unchanged list alone
    // could also mean a tap that missed.
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(opened.size(), 1u);

    engine::Destroy(canvasGo);
    // Lets the canvas go before the last tap. With the button still there, it would take the tap
    // and the check on the dead monster would pass for the wrong reason.
    Frames(1);
    m->SetHp(0);  // a dead monster opens nothing
    Tap(m->transform()->position());
    EXPECT_EQ(opened.size(), 1u);
}

}  // namespace
}  // namespace ashvale
