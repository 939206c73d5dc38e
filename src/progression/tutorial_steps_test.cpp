// The tutorial's rules over a fake game: the triggers' edges, the order of pending steps, the
// analytics of each step, step 12's gift paid once across restarts, a skip that ends the
// tutorial for good, and stored flags shorter or longer than the table.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/static_state.h"
#include "foundation/save/save_manager.h"
#include "foundation/save/testing/save_fixture.h"
#include "progression/tutorial_manager.h"
#include "progression/tutorial_steps.h"
#include "services/service_resolver.h"

namespace ashvale {
namespace {

struct Guide {
    std::string name;
    int id = -1;
    std::string guideName;
};

class GuideAnalytics : public IAnalyticsService, public IExternalService {
  public:
    std::string Name() const override { return "GuideAnalytics"; }
    void Initialize() override {}
    void TrackEvent(const std::string& name, const ServiceData* data) override {
        Guide g{name};
        if (data) {
            if (const auto* v = data->Find("guide_id"); v && std::holds_alternative<std::int32_t>(*v))
                g.id = std::get<std::int32_t>(*v);
            if (const auto* v = data->Find("guide_name"); v && std::holds_alternative<std::string>(*v))
                g.guideName = std::get<std::string>(*v);
        }
        events.push_back(g);
    }
    std::vector<Guide> events;
};

class GuideResolver : public ServiceResolverBase {
  public:
    explicit GuideResolver(std::shared_ptr<GuideAnalytics> a) : a_(std::move(a)) {}
    bool TryGetServiceObject(std::type_index type, const std::string&, std::string_view,
                             std::shared_ptr<IExternalService>& service) override {
        if (type != typeid(IAnalyticsService)) return false;
        service = a_;
        return true;
    }

  private:
    std::shared_ptr<GuideAnalytics> a_;
};

// What the steps read of the game. The gift goes into the save, as the hero's wallet does.
class FakeWorld : public TutorialWorld {
  public:
    int level = 1;
    float talent = 1;
    std::set<std::string> cleared;
    std::string stage = "Forest_1";
    bool upgraded = false;
    std::set<std::string> tabs;
    std::set<TutorialWindow> windows;

    int HeroLevel() const override { return level; }
    float TalentLevel() const override { return talent; }
    bool StageCleared(const std::string& id) const override { return cleared.count(id) > 0; }
    std::string CurrentStage() const override { return stage; }
    bool AnyItemUpgraded() const override { return upgraded; }
    bool TabOn(const std::string& name) const override { return tabs.count(name) > 0; }
    bool WindowOpen(TutorialWindow w) const override { return windows.count(w) > 0; }
    void GrantGift() override {
        SaveManager::data().Save("Fake/Soul", Gifts() + 50);
    }
    static int Gifts() { return SaveManager::data().Load("Fake/Soul", 0); }
};

// The rows' lock sets as the shipped table has them.
std::vector<std::vector<std::string>> ShippedLocks() {
    std::vector<std::vector<std::string>> l(TutorialSteps::kStepCount);
    l[0] = {"grow"};
    l[2] = {"map"};
    l[3] = {"shop"};
    l[6] = {"scroll"};
    l[7] = {"talent"};
    l[9] = {"reborn"};
    l[14] = {"spirit"};
    l[15] = {"equipConnect"};
    l[16] = {"buildPlan"};
    l[19] = {"click"};
    l[21] = {"clickBtn"};
    return l;
}

class TutorialStepsTest : public testing::SaveFixture {
  protected:
    void SetUp() override {
        SaveFixture::SetUp();
        Install();
    }
    void Install() {
        ServiceResolver::SetDefaultResolver(std::make_unique<GuideResolver>(analytics));
        steps = std::make_unique<TutorialSteps>(ShippedLocks());
        steps->Load();
    }
    // The process is killed: what it wrote to disk stays, nothing more.
    void Restart() {
        steps.reset();
        engine::StaticState::ResetAll();
        SaveFixture::SetUp();
        Install();
    }
    // One frame of the watcher: triggers, then the lowest pending step begins.
    std::optional<int> Frame() {
        steps->Watch(world);
        return steps->Begin(world);
    }
    std::vector<Guide> GuideEvents() const {
        std::vector<Guide> out;
        for (const auto& e : analytics->events)
            if (e.name == "act_guide") out.push_back(e);
        return out;
    }

    std::shared_ptr<GuideAnalytics> analytics = std::make_shared<GuideAnalytics>();
    FakeWorld world;
    std::unique_ptr<TutorialSteps> steps;
};

TEST_F(TutorialStepsTest, NewGameHasEveryStepNotDoneStoredAtOnceAndEverySetLocked) {
    EXPECT_EQ(steps->Count(), 22);
    for (int s = 0; s < 22; ++s) EXPECT_FALSE(steps->CheckOverStep(s)) << s;
    EXPECT_TRUE(SaveManager::data().KeyExists("Tutorials"));
    const std::vector<std::string> sets = steps->SetNames();
    EXPECT_EQ(sets.size(), 11u);
    for (const auto& name : sets) EXPECT_TRUE(steps->Locked(name)) << name;
    EXPECT_FALSE(steps->Locked("status"));  // no row names it
}

TEST_F(TutorialStepsTest, TriggersFireAtTheirEdges) {
    struct Case {
        const char* what;
        int step;
        std::function<void(FakeWorld&)> before, at;
    };
    const std::vector<Case> cases = {
        {"level 1 is no level-up, 2 is", 0, [](FakeWorld& w) { w.level = 1; },
         [](FakeWorld& w) { w.level = 2; }},
        {"tl-level 49.99 is short of 50.0", 16, [](FakeWorld& w) { w.talent = 49.99f; },
         [](FakeWorld& w) { w.talent = 50.0f; }},
        {"level 9 is short of 10", 7, [](FakeWorld& w) { w.level = 9; },
         [](FakeWorld& w) { w.level = 10; }},
        {"Forest_1 cleared", 2, [](FakeWorld&) {}, [](FakeWorld& w) { w.cleared.insert("Forest_1"); }},
        {"Forest_4 entered", 19, [](FakeWorld& w) { w.stage = "Forest_3_5"; },
         [](FakeWorld& w) { w.stage = "Forest_4"; }},
    };
    for (const auto& c : cases) {
        FakeWorld w;
        TutorialSteps s(ShippedLocks());
        s.Load();
        c.before(w);
        s.Watch(w);
        const auto& p = s.PendingSteps();
        EXPECT_EQ(std::count(p.begin(), p.end(), c.step), 0) << c.what;
        c.at(w);
        s.Watch(w);
        EXPECT_EQ(std::count(s.PendingSteps().begin(), s.PendingSteps().end(), c.step), 1)
            << c.what;
        s.Watch(w);  // a trigger fires once: the step is pending, not twice
        EXPECT_EQ(std::count(s.PendingSteps().begin(), s.PendingSteps().end(), c.step), 1)
            << c.what;
    }
}

TEST_F(TutorialStepsTest, PendingStepsRunLowestFirstAndAWaitingStepGivesWay) {
    world.stage = "Forest_2";
    EXPECT_EQ(Frame(), 3);
    EXPECT_FALSE(steps->Locked("shop"));  // lifted as its step starts
    world.stage = "Forest_3";             // step 21 fires while step 3 runs
    EXPECT_EQ(Frame(), 3);
    steps->StepOver();
    EXPECT_TRUE(steps->CheckOverStep(3));
    EXPECT_EQ(Frame(), 4);  // step 4 fired meanwhile and runs before 21
    steps->StepOver();
    EXPECT_EQ(Frame(), 21);
    // Step 21's control is still covered: while it waits, step 19 comes up and runs first.
    world.stage = "Forest_4";
    EXPECT_EQ(Frame(), 19);
    EXPECT_FALSE(steps->Locked("click"));
}

TEST_F(TutorialStepsTest, StepsEndOnTheirOwnConditions) {
    struct Case {
        int step;
        std::function<void(FakeWorld&)> trigger, end;
    };
    const std::vector<Case> cases = {
        {0, [](FakeWorld& w) { w.level = 2; }, [](FakeWorld& w) { w.tabs.insert("grow"); }},
        {4, [](FakeWorld& w) { w.stage = "Forest_2"; },
         [](FakeWorld& w) { w.windows.insert(TutorialWindow::Upgrade); }},
        {16, [](FakeWorld& w) { w.talent = 50; },
         [](FakeWorld& w) { w.windows.insert(TutorialWindow::BuildPlan); }},
    };
    for (const auto& c : cases) {
        Restart();
        FakeWorld w;
        c.trigger(w);
        if (c.step == 4) {  // step 3 first
            steps->Watch(w);
            steps->Begin(w);
            steps->StepOver();
        }
        steps->Watch(w);
        ASSERT_EQ(steps->Begin(w), c.step);
        EXPECT_FALSE(steps->Ended(w)) << c.step;
        c.end(w);
        EXPECT_TRUE(steps->Ended(w)) << c.step;
    }
    // A step that ends on a tap never ends by itself.
    Restart();
    FakeWorld w;
    w.level = 2;
    w.tabs.insert("grow");
    steps->Watch(w);
    steps->Begin(w);
    steps->StepOver();  // step 0
    steps->Watch(w);
    ASSERT_EQ(steps->Begin(w), 1);
    EXPECT_FALSE(steps->Ended(w));
}

TEST_F(TutorialStepsTest, EveryStepSendsItsGuideNameExceptTheLastThree) {
    // Each step in turn, in a world where only its trigger holds.
    for (int s = 0; s < 22; ++s) {
        FakeWorld w;
        switch (s) {
            case 0: w.level = 2; break;
            case 2: w.cleared.insert("Forest_1"); break;
            case 3: w.stage = "Forest_2"; break;
            case 5: w.cleared = {"Forest_1", "Forest_2"}; break;
            case 7: w.level = 10; break;
            case 16: w.talent = 50; break;
            case 19: w.stage = "Forest_4"; break;
            case 21: w.stage = "Forest_3"; break;
            default: break;
        }
        if (s == 9) SaveManager::data().Save("Story/Reborn-1", true);
        if (s == 12) SaveManager::data().Save("Story/Exception-1", true);
        if (s == 14) SaveManager::data().Save("Story/Spirit", true);
        if (s == 17) SaveManager::data().Save("Story/Forest", true);
        if (s == 1 || s == 20) w.tabs.insert("grow");
        if (s == 13) w.tabs.insert("map");
        if (s == 15) w.upgraded = true;
        if (s == 18) w.tabs.insert("book");
        steps->Watch(w);
        ASSERT_EQ(steps->Begin(w), s) << "step " << s << " did not come up";
        steps->StepOver();
    }
    EXPECT_TRUE(steps->AllDone());
    const auto guides = GuideEvents();
    ASSERT_EQ(guides.size(), 19u);
    for (int s = 0; s < 19; ++s) EXPECT_EQ(guides[static_cast<std::size_t>(s)].id, s);
    EXPECT_EQ(guides[0].guideName, "Grow_skill");
    EXPECT_EQ(guides[10].guideName, "统计Reborn");
    EXPECT_EQ(guides[18].guideName, "Book");
    ASSERT_TRUE(SaveManager::Save("test"));  // the flags travel with the game's next save
    Restart();
    EXPECT_TRUE(steps->AllDone());
}

TEST_F(TutorialStepsTest, StepTwelvesGiftIsPaidOnceWhileItWaitsAndAcrossRestarts) {
    SaveManager::data().Save("Story/Exception-1", true);
    EXPECT_EQ(Frame(), 12);
    EXPECT_EQ(FakeWorld::Gifts(), 50);
    // Its guide cannot show (the map tab is closed): the step begins again every frame.
    for (int i = 0; i < 10; ++i) EXPECT_EQ(Frame(), 12);
    EXPECT_EQ(FakeWorld::Gifts(), 50);
    // The process dies before the step ends: the gift and its flag reached the disk together.
    Restart();
    EXPECT_EQ(FakeWorld::Gifts(), 50);
    EXPECT_FALSE(steps->CheckOverStep(12));
    EXPECT_EQ(Frame(), 12);
    EXPECT_EQ(FakeWorld::Gifts(), 50);
    steps->StepOver();
    // Killed before the game saved the step's end: the step runs again, its gift does not.
    Restart();
    EXPECT_FALSE(steps->CheckOverStep(12));
    EXPECT_EQ(Frame(), 12);
    EXPECT_EQ(FakeWorld::Gifts(), 50);
    steps->StepOver();
    ASSERT_TRUE(SaveManager::Save("test"));
    Restart();
    EXPECT_TRUE(steps->CheckOverStep(12));
    EXPECT_EQ(Frame(), std::nullopt);
    EXPECT_EQ(FakeWorld::Gifts(), 50);
}

TEST_F(TutorialStepsTest, SkipEndsTheTutorialForGoodAndLiftsEveryLock) {
    world.stage = "Forest_2";
    EXPECT_EQ(Frame(), 3);
    steps->Skip();
    EXPECT_TRUE(steps->AllDone());
    EXPECT_EQ(steps->CurrentStep(), -1);
    EXPECT_TRUE(steps->PendingSteps().empty());
    for (const auto& name : steps->SetNames()) EXPECT_FALSE(steps->Locked(name)) << name;
    ASSERT_TRUE(SaveManager::Save("test"));
    Restart();
    EXPECT_TRUE(steps->AllDone());
    world.level = 20;
    EXPECT_EQ(Frame(), std::nullopt);  // nothing starts over
}

TEST_F(TutorialStepsTest, StoredFlagsArePaddedOrKeptAndStepIndexesAreChecked) {
    SaveManager::data().Save("Tutorials", std::vector<bool>{true, true, true});
    ASSERT_TRUE(SaveManager::Save("test"));
    Restart();
    EXPECT_EQ(steps->Count(), 22);
    EXPECT_TRUE(steps->CheckOverStep(2));
    EXPECT_FALSE(steps->CheckOverStep(3));
    EXPECT_FALSE(steps->Locked("map"));    // its step is done
    EXPECT_TRUE(steps->Locked("scroll"));  // its step is not
}

TEST_F(TutorialStepsTest, LongerStoredArraysStayAndOutOfRangeStepsReadAsNotDone) {
    SaveManager::data().Save("Tutorials", std::vector<bool>(25, true));
    ASSERT_TRUE(SaveManager::Save("test"));
    Restart();
    EXPECT_EQ(steps->Count(), 25);
    EXPECT_TRUE(steps->AllDone());
    EXPECT_FALSE(steps->CheckOverStep(-1));
    EXPECT_FALSE(steps->CheckOverStep(25));
    EXPECT_TRUE(LoggedPrefix("[TutorialsManager](CheckOverStep) no step 25"));
}

TEST_F(TutorialStepsTest, WithoutAManagerEveryStepReadsAsNotDone) {
    ASSERT_FALSE(TutorialsManager::Instance);
    steps->Skip();  // a model alone is no manager
    for (int s : {-1, 0, 3, 21, 22}) EXPECT_FALSE(TutorialsManager::CheckOverStep(s)) << s;
}

TEST(TutorialLocksCell, TrimsDashesAndSplitsAtCommas) {
    using V = std::vector<std::string>;
    EXPECT_EQ(TutorialSteps::ParseLocks("-"), V{});
    EXPECT_EQ(TutorialSteps::ParseLocks(""), V{});
    EXPECT_EQ(TutorialSteps::ParseLocks("grow"), V{"grow"});
    EXPECT_EQ(TutorialSteps::ParseLocks("-click,clickBtn-"), (V{"click", "clickBtn"}));
    EXPECT_EQ(TutorialSteps::ParseLocks("a,,b"), (V{"a", "b"}));
}

}  // namespace
}  // namespace ashvale
