// The red-point rules over a fake game: nothing lights before the trusted clock syncs; a
// target this build has no control for is skipped while the others work; the equipment
// re-checks wait for the tutorial's village step (a missing tutorial reads as not done); the
// shop hands a new item's flag to its sub-tab only while that tab is not showing; a save from
// an older build that lacks targets is completed.
#include "progression/red_points.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <set>
#include <string>

#include "engine/core/engine.h"
#include "engine/core/resources.h"
#include "engine/static_state.h"
#include "engine/time.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/widgets.h"
#include "foundation/save/save_manager.h"
#include "foundation/save/testing/save_fixture.h"
#include "foundation/shell/red_point.h"
#include "foundation/trusted_clock.h"
#include "progression/tutorial_manager.h"

namespace ashvale {
namespace {

using engine::GameObject;
using T = RedPointTarget;

class FakeWorld : public RedPointWorld {
  public:
    std::map<T, GameObject*> aims;
    std::set<T> newMarks, upgradable;
    bool anyNewItemCanUpgrade = false, skillPoints = false;
    std::string stage = "Forest_1";

    std::optional<GameObject*> Aim(T t) const override {
        const auto it = aims.find(t);
        if (it == aims.end()) return std::nullopt;
        return it->second;
    }
    std::string CurrentStageId() const override { return stage; }
    bool HasSomethingNew(T t) const override { return newMarks.count(t) > 0; }
    bool AnyNewItemCanUpgrade() const override { return anyNewItemCanUpgrade; }
    bool HasSkillPoints() const override { return skillPoints; }
    bool CurrentCanUpgrade(T t) const override { return upgradable.count(t) > 0; }
};

class RedPointsTest : public testing::SaveFixture {
  protected:
    void SetUp() override {
        engine::StaticState::ResetAll();
        SaveFixture::SetUp();
        TrustedClock::Install([this] { return trustedNow; }, [this] { return synced; });
        engine::Resources::Register(RedPoint::kTemplate, RedPoint::BuildTemplate);
        // Every target but the mail button has a tab of its own.
        for (int i = 0; i < kRedPointTargetCount; ++i) {
            const auto t = static_cast<T>(i);
            if (t == T::mail) continue;
            GameObject* tab = GameObject::Create<engine::RectTransform>(RedPointTargetName(t));
            tabs[t] = tab->AddComponent<engine::Toggle>();
            world->aims[t] = tab;
        }
    }
    void TearDown() override { TrustedClock::Uninstall(); }
    RedPointManager* Make() {
        auto* m = GameObject::Create("RedPointManager")->AddComponent<RedPointManager>();
        m->world = world;
        Frames(1);
        return m;
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine::Engine::Step(1.0 / 60.0);
    }
    static bool Shown(const RedPointManager* m, T t) {
        const GameObject* badge = m->Model(t).redPoint.Get();
        return badge && badge->activeSelf();
    }

    bool synced = false;
    std::shared_ptr<FakeWorld> world = std::make_shared<FakeWorld>();
    std::map<T, engine::Toggle*> tabs;
};

TEST_F(RedPointsTest, NothingLightsBeforeTheClockSyncs) {
    world->newMarks = {T::weapon};
    RedPointManager* m = Make();
    m->OnLevelUp();
    m->OnBossReady();
    m->OnNewSpirit();
    Frames(2);
    EXPECT_FALSE(m->Listening());
    for (T t : {T::skill, T::battle, T::spirit, T::village}) EXPECT_FALSE(m->IsOn(t));
    EXPECT_FALSE(SaveManager::data().KeyExists(RedPointManager::kStageKey));

    synced = true;
    Frames(1);
    ASSERT_TRUE(m->Listening());
    EXPECT_TRUE(m->IsOn(T::village)) << "a mark already on lights at the first frame";
    EXPECT_TRUE(Shown(m, T::village));
    m->OnLevelUp();
    Frames(1);
    EXPECT_TRUE(Shown(m, T::skill));
}

TEST_F(RedPointsTest, AMissingControlIsSkippedAndTheOthersWork) {
    synced = true;
    RedPointManager* m = Make();
    EXPECT_EQ(m->Model(T::mail).redPoint.Get(), nullptr);
    m->SetToggle(T::mail, true);
    m->ShowTogglePoint(T::mail);  // no control, no toggle: it is simply on
    Frames(1);
    EXPECT_TRUE(m->IsOn(T::mail));
    m->OnLevelUp();
    Frames(1);
    EXPECT_TRUE(Shown(m, T::skill));
    // An open tab puts its badge out on that frame.
    tabs[T::skill]->SetIsOn(true);
    Frames(1);
    EXPECT_FALSE(m->IsOn(T::skill));
    EXPECT_FALSE(Shown(m, T::skill));
    // Lighting a target whose tab is open leaves it off.
    m->OnLevelUp();
    EXPECT_FALSE(m->IsOn(T::skill));
}

// The three equipment rules of the 120-second check wait for the tutorial's village step;
// without a tutorial manager that step reads as not done. The new-item marks still light the
// village through their event rule.
TEST_F(RedPointsTest, TheEquipmentReChecksWaitForTheVillageStep) {
    synced = true;
    world->upgradable = {T::weapon, T::armor, T::accessory};
    world->anyNewItemCanUpgrade = true;
    RedPointManager* m = Make();
    ASSERT_EQ(TutorialsManager::Instance.Get(), nullptr);
    m->RunShortCheck();
    m->RunLongCheck();
    for (T t : {T::weapon, T::armor, T::accessory, T::village}) EXPECT_FALSE(m->IsOn(t));
    world->newMarks = {T::armor};
    Frames(1);
    EXPECT_TRUE(m->IsOn(T::village));
    EXPECT_FALSE(m->IsOn(T::armor));
}

// The re-checks run on game time: 120 s after the sync, not while the game is paused.
TEST_F(RedPointsTest, TheShortReCheckRunsEvery120GameSeconds) {
    synced = true;
    world->skillPoints = true;
    RedPointManager* m = Make();
    engine::Time::timeScale = 0;
    Frames(60 * 130);
    EXPECT_FALSE(m->IsOn(T::skill)) << "the wait stands still while the game is paused";
    engine::Time::timeScale = 1;
    Frames(60 * 110);
    EXPECT_FALSE(m->IsOn(T::skill));
    Frames(60 * 11);
    EXPECT_TRUE(m->IsOn(T::skill));
    EXPECT_TRUE(m->IsOn(T::skillTag));
    // And again: the check lights a badge the player has put out.
    m->SetToggle(T::skill, false);
    Frames(60 * 121);
    EXPECT_TRUE(m->IsOn(T::skill));
}

// The shop opens on the weapon tab: the weapon's flag stays for a later opening, the armor's
// flag lights the armor tab.
TEST_F(RedPointsTest, TheShopHandsFlagsToTabsThatAreNotShowing) {
    synced = true;
    RedPointManager* m = Make();
    world->newMarks = {T::weapon, T::armor};
    Frames(1);
    EXPECT_TRUE(m->IsOn(T::village));
    tabs[T::village]->SetIsOn(true);
    tabs[T::weapon]->SetIsOn(true);
    Frames(1);
    m->OnShopTabEnabled();
    EXPECT_FALSE(m->IsOn(T::weapon));
    EXPECT_TRUE(m->IsOn(T::armor));
    tabs[T::weapon]->SetIsOn(false);
    m->OnShopTabEnabled();
    EXPECT_TRUE(m->IsOn(T::weapon));
}

// A save from a build with fewer targets is completed, and what is stored is names, all off.
TEST_F(RedPointsTest, AnOlderSavesBadgesAreCompleted) {
    SaveManager::data().Save(RedPointManager::kFixKey,
                             std::map<std::string, bool>{{"skill", true}});
    synced = true;
    RedPointManager* m = Make();
    EXPECT_FALSE(m->IsOn(T::skill));
    const auto fix =
        SaveManager::data().Load(RedPointManager::kFixKey, std::map<std::string, bool>{});
    EXPECT_EQ(fix.size(), static_cast<std::size_t>(kRedPointTargetCount));
    for (const auto& [name, on] : fix) EXPECT_FALSE(on) << name;
}

// An open tab puts its badge out every frame; the toggle found under the control is kept
// between frames, so each change below it (or above it) must be seen on the next check.
TEST_F(RedPointsTest, AnOpenTabIsSeenAfterEveryChangeUnderItsControl) {
    struct Case {
        const char* what;
        std::function<void(GameObject* control, GameObject* holder, GameObject* outer)> change;
        bool open;
    };
    const Case cases[] = {
        {"a toggle that is on added to a new child put first",
         [](GameObject* control, GameObject*, GameObject*) {
             GameObject* child = GameObject::Create<engine::RectTransform>("New");
             child->transform()->SetParent(control->transform());
             child->AddComponent<engine::Toggle>()->SetIsOn(true);
             child->transform()->SetSiblingIndex(0);
         },
         true},
        {"the toggle turned on",
         [](GameObject*, GameObject* holder, GameObject*) {
             holder->GetComponent<engine::Toggle>()->SetIsOn(true);
         },
         true},
        {"the open toggle destroyed at once",
         [](GameObject*, GameObject* holder, GameObject*) {
             holder->GetComponent<engine::Toggle>()->SetIsOn(true);
             engine::DestroyImmediate(holder->GetComponent<engine::Toggle>());
         },
         false},
        {"the open toggle's object moved out",
         [](GameObject*, GameObject* holder, GameObject* outer) {
             holder->GetComponent<engine::Toggle>()->SetIsOn(true);
             holder->transform()->SetParent(outer->transform());
         },
         false},
        {"the open toggle's object switched off",
         [](GameObject*, GameObject* holder, GameObject*) {
             holder->GetComponent<engine::Toggle>()->SetIsOn(true);
             holder->SetActive(false);
         },
         false},
        {"the control's parent switched off",
         [](GameObject*, GameObject* holder, GameObject* outer) {
             holder->GetComponent<engine::Toggle>()->SetIsOn(true);
             outer->SetActive(false);
         },
         false},
        {"an earlier open toggle added on the control itself",
         [](GameObject* control, GameObject*, GameObject*) {
             control->AddComponent<engine::Toggle>()->SetIsOn(true);
         },
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameObject* outer = GameObject::Create<engine::RectTransform>("Outer");
        GameObject* control = GameObject::Create<engine::RectTransform>("Control");
        control->transform()->SetParent(outer->transform());
        GameObject* holder = GameObject::Create<engine::RectTransform>("Holder");
        holder->transform()->SetParent(control->transform());
        holder->AddComponent<engine::Toggle>();
        RedPointModel model;
        model.aimTransform = engine::Ref<GameObject>(control);
        EXPECT_FALSE(model.toggleIson());
        c.change(control, holder, outer);
        EXPECT_EQ(model.toggleIson(), c.open);
        engine::DestroyImmediate(outer);
    }
}

}  // namespace
}  // namespace ashvale
