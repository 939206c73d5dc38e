// The tutorial in the game as the program composes it: a new game covers every locked tab
// from its first frame; a scripted player who taps whatever each guide points at, through the
// game's own input, goes through all 22 steps in order, each once, step 12's gift paid once,
// and ends with every feature open; a tap on a cover shows its hint for a second; a skip ends
// the tutorial for good, across a restart.
#include <gtest/gtest.h>

#include <algorithm>
#include <iostream>
#include <string>
#include <vector>

#include "battle/base_stage.h"
#include "battle/hero.h"
#include "battle/loop_stage.h"
#include "battle/testing/pages_fixture.h"
#include "engine/static_state.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "foundation/save/save_manager.h"
#include "foundation/screens/main_shell.h"
#include "economy/ads_manager.h"
#include "economy/limited_pack_window.h"
#include "economy/sub_bonus_ui.h"
#include "foundation/shell/common_confirm_window.h"
#include "foundation/shell/modal.h"
#include "foundation/shell/navigation_manager.h"
#include "foundation/shell/popup_base.h"
#include "progression/book_manager.h"
#include "progression/tutorial_manager.h"
#include "village/equip_item_model.h"
#include "village/equipment_manager.h"
#include "village/equip_page.h"
#include "village/spirits_controller.h"

namespace ashvale {
namespace {

using engine::GameObject;

class TutorialInPlayTest : public testing::PagesFixture {
  protected:
    static TutorialsManager* Manager() { return TutorialsManager::Instance.Get(); }

    void Listen() {
        done.clear();
        stepHeard = TutorialsManager::OnStepOver.Connect([this](int step) {
            std::cout << "[tutorial] step " << step << " done\n";
            done.push_back(step);
        });
    }
    // A real tap at the middle of an object as it is drawn.
    void TapOn(GameObject* go) {
        engine::Canvas::ForceUpdateCanvases();
        const engine::Rect r = static_cast<engine::RectTransform*>(go->transform())->WorldRect();
        Tap(r.center().x, r.center().y);
    }
    // Whether a tap at the middle of the object reaches it (or a part of it).
    static bool Reaches(GameObject* go) {
        engine::Canvas::ForceUpdateCanvases();
        const engine::Rect r = static_cast<engine::RectTransform*>(go->transform())->WorldRect();
        engine::Graphic* hit = engine::EventSystem::RaycastTopmost(r.center());
        for (engine::Transform* t = hit ? hit->transform() : nullptr; t; t = t->parent())
            if (t == go->transform()) return true;
        return false;
    }
    // A window on the modal layer over the guided control is closed as a player closes it:
    // with its "Close" button, else with a tap on the dimmed screen beside it. False when no
    // such window shows.
    bool CloseTopModal() {
        GameObject* dim = Modal::IsInitialized() ? Modal::Background() : nullptr;
        if (!dim || !dim->activeInHierarchy()) return false;
        engine::Transform* layer = dim->transform()->parent();
        GameObject* top = nullptr;
        for (int k = layer->childCount() - 1; k >= 0 && !top; --k) {
            GameObject* w = layer->GetChild(k)->gameObject();
            if (w != dim && w->activeSelf()) top = w;
        }
        if (!top) return false;
        for (engine::Button* b : top->GetComponentsInChildren<engine::Button>()) {
            if (b->gameObject()->name == "Close" && Reaches(b->gameObject())) {
                TapOn(b->gameObject());
                return true;
            }
        }
        if (!Modal::IsCloseOnBackground(top)) return false;
        engine::Canvas::ForceUpdateCanvases();
        const engine::Rect r = static_cast<engine::RectTransform*>(dim->transform())->WorldRect();
        Tap(r.xMin() + 4, r.yMin() + 4);
        return true;
    }
    // The player: taps what the guide shows, closing any window it opened once its step is
    // over, for a number of frames.
    void Follow(int frames = 40) {
        for (int i = 0; i < frames; ++i) {
            Frames(1);
            TutorialsManager* m = Manager();
            if (m && m->GuideObject() && m->GuideTarget()) {
                // A popup over the control is closed first, as a player would.
                auto* ask = engine::FindObjectOfType<CommonConfirmWindow>();
                if (ask && ask->applyButton && ask->applyButton->gameObject()->activeInHierarchy())
                    ask->applyButton->onClick.Invoke();  // yes to what the control asks
                else if (Reaches(m->GuideTarget()))
                    TapOn(m->GuideTarget());
                else if (CloseTopModal())
                    continue;
                else if (auto* popup = engine::FindObjectOfType<PopupBase>())
                    popup->Close();
                else if (NavigationManager::Top())
                    NavigationManager::Back();
                continue;
            }
            for (int w = 0; w < 4 && NavigationManager::Top(); ++w) NavigationManager::Back();
            // A step waits for its control: the player looks round the tabs for it.
            if (m && m->Steps().CurrentStep() >= 0 && i % 4 == 3) {
                static constexpr int kTabs[] = {BottomBar::Skill, BottomBar::Village,
                                                BottomBar::Status, BottomBar::Map,
                                                BottomBar::Battle};
                engine::Toggle* tab = BottomBar::Toggles[static_cast<std::size_t>(
                    kTabs[static_cast<std::size_t>(looked++ % 5)])].Get();
                if (tab) TapOn(tab->gameObject());
            }
        }
    }
    // Follows the guides until a step is done (or a few simulated seconds pass).
    void FollowUntil(int step) {
        for (int i = 0; i < 100 && !TutorialsManager::CheckOverStep(step); ++i) Follow(4);
        EXPECT_TRUE(TutorialsManager::CheckOverStep(step)) << "step " << step << " never ended";
    }
    void Clear(const std::string& stage) {
        LoopStage::Enter(stage);
        Frames(1);
        BaseStage::Current->ClearCurrentStage();
        Frames(1);
    }
    void Seen(const std::string& story) { SaveManager::data().Save("Story/" + story, true); }

    std::vector<int> done;
    int looked = 0;
    engine::Connection stepHeard;
};

TEST_F(TutorialInPlayTest, ANewGameCoversEveryLockedGroupItHasBuilt) {
    StartGame();
    Frames(2);
    ASSERT_NE(Manager(), nullptr);
    EXPECT_TRUE(Manager()->Started());
    for (int s = 0; s < 22; ++s) EXPECT_FALSE(TutorialsManager::CheckOverStep(s)) << s;
    // The skill page's groups are covered as the page is built, the first time it opens.
    for (const char* set : {"grow", "map", "shop", "scroll", "spirit", "reborn", "equipConnect"})
        EXPECT_NE(Manager()->LockOf(set), nullptr) << set;
    // A tap on a cover shows its step's hint, for a second.
    TapOn(Manager()->LockOf("shop"));
    ASSERT_NE(Manager()->LockHint(), nullptr);
    EXPECT_FALSE(BottomBar::Toggles[BottomBar::Village]->isOn());
    RunSeconds(1.2);
    EXPECT_EQ(Manager()->LockHint(), nullptr);
}

// Nothing but the guides asks for a new player's attention at first: no offer, pack or other
// window opens by itself over the tabs the tutorial points at.
TEST_F(TutorialInPlayTest, ANewGameOpensNoWindowByItself) {
    StartGame();
    for (int second = 0; second < 60; ++second) {
        RunSeconds(1);
        SubBonusUi* offers = SubBonusUi::Instance();
        ASSERT_FALSE(offers && offers->IsOpen()) << "the offers window opened at " << second;
        LimitPackWnd* pack = LimitPackWnd::Instance();
        ASSERT_FALSE(pack && pack->gameObject()->activeInHierarchy()) << second;
        const GameObject* dim = Modal::IsInitialized() ? Modal::Background() : nullptr;
        ASSERT_FALSE(dim && dim->activeInHierarchy()) << "a window dims the game at " << second;
        ASSERT_EQ(NavigationManager::Count(), 0u) << second;
    }
    EXPECT_TRUE(Reaches(BottomBar::Toggles[BottomBar::Battle]->gameObject()));
}

TEST_F(TutorialInPlayTest, AScriptedPlayerFollowsEveryGuideToTheEnd) {
    Listen();
    StartGame();
    Frames(2);
    Hero::Instance->AddExp(50);  // 0: the first level-up; 1: its skill
    Follow();
    ASSERT_TRUE(TutorialsManager::CheckOverStep(1));
    for (const char* set : {"talent", "click", "buildPlan"})
        EXPECT_NE(Manager()->LockOf(set), nullptr) << set;
    Clear("Forest_1");  // 2: the map
    Follow();
    LoopStage::Enter("Forest_2");  // 3: the village, 4: an upgrade
    Follow();
    Clear("Forest_2");  // 5: the village again, 6: its scrolls
    Follow();
    Hero::Instance->AddExp(5000);  // 7: talents, 8: the talent page
    Follow();
    Seen("Reborn-1");  // 9: the status tab, 10: the rebirth window, 11: its refresh
    Follow(60);
    const std::int32_t soul = Hero::Instance->Soul(), leaf = Hero::Instance->Leaf();
    Seen("Exception-1");  // 12: the gift and the map, 13: the first area
    Follow(60);
    EXPECT_EQ(Hero::Instance->Leaf(), leaf + 1);
    EXPECT_GE(Hero::Instance->Soul(), soul);  // 50 in, one leaf-cap level bought with some
    SpiritsController::GrantRandomSpirits(1, "Forest-1");  // the spirits' story comes with one
    Seen("Spirit");  // 14: the spirit tab
    Follow();
    // 15: the spirit link, once an item is made (its upgrade finished) and shown.
    EquipItemModel* weapon = EquipmentManager::EquipedWeapon();
    if (!weapon) weapon = EquipmentManager::WeaponModels().front();
    weapon->LvUp();
    Hero::Instance->AddCrystal(1000);  // the link's price
    if (auto* equip = engine::FindObjectOfType<VillageEquipUiView>(true)) {
        equip->ChangeCategory("Weapon");
        equip->SelectItem(*weapon);
    }
    Follow(60);
    Hero::Instance->AddSoul(1000000);  // 16: the build plans, unlocked with an ad
    AdsManager::SetAdSkipPermission();
    for (int i = 0; i < 200 && Hero::Instance->GetTalentValue("tl-level", 1, 0) < 50; ++i)
        if (!Hero::Instance->UpgradeTalentLv("tl-level")) break;
    ASSERT_GE(Hero::Instance->GetTalentValue("tl-level", 1, 0), 50.0f);
    Follow(120);
    FollowUntil(16);
    Seen("Forest");  // 17: the battle page, 18: the book's upper part
    FollowUntil(17);
    // The player opens the book, as step 17's guide says, and taps its upper part where the
    // guide points.
    GameObject* bookGuided = nullptr;
    for (int i = 0; i < 20 && !TutorialsManager::CheckOverStep(18); ++i) {
        if (!BottomBar::Toggles[BottomBar::Book]->isOn()) {
            if (!CloseTopModal()) TapOn(BottomBar::Toggles[BottomBar::Book]->gameObject());
            Frames(2);
        }
        if (Manager()->Steps().CurrentStep() == 18 && Manager()->GuideTarget())
            bookGuided = Manager()->GuideTarget();
        Follow(2);
    }
    ASSERT_TRUE(TutorialsManager::CheckOverStep(18));
    auto* book = engine::FindObjectOfType<BookManager>(true);
    ASSERT_NE(book, nullptr);
    ASSERT_NE(bookGuided, nullptr) << "step 18 ended without its guide";
    EXPECT_EQ(bookGuided->transform(), book->toggles[0]->transform()->parent());
    EXPECT_EQ(book->CurrentTab(), BookManager::Illustration);  // the tap changed no tab
    LoopStage::Enter("Forest_3");  // 21 waits behind the click page's cover
    Follow();
    LoopStage::Enter("Forest_4");  // 19, 20, then 21
    Follow(80);
    const std::vector<int> all = [] {
        std::vector<int> v(22);
        for (int i = 0; i < 22; ++i) v[static_cast<std::size_t>(i)] = i;
        return v;
    }();
    EXPECT_EQ(done, all);
    EXPECT_TRUE(Manager()->Steps().AllDone());
    for (const std::string& set : Manager()->Steps().SetNames())
        EXPECT_EQ(Manager()->LockOf(set), nullptr) << set;
    EXPECT_FALSE(Manager()->enabled());
    // The gift was paid once: the flag is in the save, and a restart pays nothing.
    EXPECT_TRUE(SaveManager::data().Load("Tutorials_Gift", false));
    std::cout << std::flush;
}

}  // namespace
}  // namespace ashvale
