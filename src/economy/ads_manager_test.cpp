#include "economy/ads_manager.h"

#include <gtest/gtest.h>

#include "economy/testing/economy_fixture.h"
#include "village/village_links.h"

namespace ashvale {
namespace {

class AdsManagerTest : public testing::EconomyFixture {
  protected:
    void SetUp() override {
        EconomyFixture::SetUp();
        InitModal();
        manager = AdsManager::Instance();
        // Both handlers write to members of this test, so their connections are kept in the
        // fixture's bag.
        bag +=
            manager->onAdsFinish.Connect([this](const std::string& p) { finished.push_back(p); });
        bag += manager->onAdsFailed.Connect([this](const std::string& p) { failed.push_back(p); });
        // One frame lets the manager's Start run, which is what the first test checks.
        Frames(1);
    }
    AdsManager* manager = nullptr;
    std::vector<std::string> finished, failed;
};

TEST_F(AdsManagerTest, StartInitialisesTheServiceForTwoParallelAds) {
    // A count, not a flag: a second initialisation would fail here.
    EXPECT_EQ(ads->initialized, 1);
    EXPECT_EQ(ads->maxParallel, 2);
}

TEST_F(AdsManagerTest, ARewardRaisesTheWholePlacementAndTracksByTag) {
    manager->ShowAds("doubleachieve:Achievement_3");
    EXPECT_TRUE(AdsManager::isShowingAd());
    // Complete plays a full ad: the events expected below include show and reward, and the showing
    // flag is clear afterwards.
    ads->Complete();
    EXPECT_EQ(finished, std::vector<std::string>{"doubleachieve:Achievement_3"});
    EXPECT_TRUE(failed.empty());
    EXPECT_FALSE(AdsManager::isShowingAd());
    // The order is part of the check: click, show, reward, each first under rwdall and then under
    // the tag, without the achievement key.
    EXPECT_EQ(analytics->events,
              (std::vector<std::string>{"iaa_rwdall_click", "iaa_doubleachieve_click",
                                        "iaa_rwdall_show", "iaa_doubleachieve_show",
                                        "iaa_rwdall_reward", "iaa_doubleachieve_reward"}));
    EXPECT_EQ(AdsManager::Tag("wishtree"), "wishtree");
}

TEST_F(AdsManagerTest, TheVillageHearsEveryReward) {
    std::vector<std::string> village;
    bag += VillageLinks::OnAdsFinish.Connect([&](const std::string& p) { village.push_back(p); });
    manager->ShowAds("speedup:Sword_1");
    ads->Complete();
    EXPECT_EQ(village, std::vector<std::string>{"speedup:Sword_1"});
}

// The null tracker shows that the service was never asked. The event list is empty because the
// permission is checked before the click is tracked.
TEST_F(AdsManagerTest, WithTheSkipPermissionTheRewardComesAtOnceWithoutAnalytics) {
    AdsManager::SetAdSkipPermission();
    manager->ShowAds("wishtree");
    EXPECT_EQ(finished, std::vector<std::string>{"wishtree"});
    EXPECT_TRUE(analytics->events.empty());
    EXPECT_EQ(ads->tracker, nullptr);
}

// An ad that ends without its reward clears the flag, tells the caller and rewards nothing,
// also when a reward callback comes late.
TEST_F(AdsManagerTest, AnAdWithoutARewardClearsShowingAndTellsTheCaller) {
    struct Case {
        const char* name;
        std::function<void(IRewardedAdTracker&)> play;
        // Whether the last event must be the tag's adfail. For the ad closed early the last one is
        // iaa_automatic_show.
        bool adfail;
    };
    const Case cases[] = {
        {"failed to load", [](auto& t) { t.OnFailedToLoad("no fill"); }, true},
        {"failed to open", [](auto& t) { t.OnFailedToOpen("busy"); }, true},
        {"closed early",
         [](auto& t) {
             t.OnOpening();
             t.OnClosed();
         },
         false},
    };
    // The cases share one manager, so a showing flag left set by one case would make the next
    // request be refused.
    for (const Case& c : cases) {
        finished.clear();
        failed.clear();
        analytics->events.clear();
        manager->ShowAds("automatic");
        ASSERT_TRUE(ads->tracker) << c.name;
        // A separate handle to the tracker, so the late callback below can still be sent once the
        // ad is over.
        auto tracker = ads->tracker;
        c.play(*tracker);
        EXPECT_FALSE(AdsManager::isShowingAd()) << c.name;
        EXPECT_EQ(failed, std::vector<std::string>{"automatic"}) << c.name;
        tracker->OnRewarded();  // too late: that ad is over
        EXPECT_TRUE(finished.empty()) << c.name;
        EXPECT_EQ(analytics->events.back() == "iaa_automatic_adfail", c.adfail) << c.name;
    }
}

// The first ad is left open while the second is requested. The refusal must fail just "refresh"
// and leave "draw" able to collect its reward.
TEST_F(AdsManagerTest, OneAdAtATime) {
    manager->ShowAds("draw");
    auto first = ads->tracker;
    manager->ShowAds("refresh");
    EXPECT_EQ(ads->tracker, first) << "the second request shows nothing";
    EXPECT_EQ(failed, std::vector<std::string>{"refresh"});
    ads->Complete();
    EXPECT_EQ(finished, std::vector<std::string>{"draw"});
    // Complete has already rewarded and closed this ad, so the repeated callback must add nothing.
    first->OnRewarded();
    EXPECT_EQ(finished.size(), 1u) << "one reward per ad";
}

TEST_F(AdsManagerTest, AnAdThatIsNotReadySaysSo) {
    ads->available = false;
    manager->ShowAds("freeleaf");
    EXPECT_EQ(failed, std::vector<std::string>{"freeleaf"});
    EXPECT_FALSE(AdsManager::isShowingAd());
    ASSERT_FALSE(OpenMessages().empty());
    EXPECT_EQ(OpenMessages().back(), Txt("Ad_NotReady"));
    // Two events for one click: iaa_rwdall_click and iaa_freeleaf_click.
    EXPECT_EQ(analytics->events.size(), 2u) << "the click is still tracked";
    // With the service gone, IsAdsReady has to answer through its null check instead of asking the
    // service.
    RemoveService(typeid(IAdService));
    EXPECT_FALSE(manager->IsAdsReady());
}

}  // namespace
}  // namespace ashvale
