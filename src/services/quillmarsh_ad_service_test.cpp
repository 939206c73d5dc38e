#include "services/quillmarsh_ad_service.h"

#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/frame_hooks.h"
#include "engine/log_base.h"
#include "engine/settings/settings.h"
#include "services/quillmarsh_integration.h"
#include "services/testing/recording_ad_tracker.h"
#include "services/testing/recording_native_object.h"

namespace ashvale {
namespace {

using testing::RegisterRecording;

using Tracker = testing::RecordingAdTracker;

struct AdServiceTest : ::testing::Test {
    std::shared_ptr<testing::RecordingNativeObject> sdk = RegisterRecording(
        QuillmarshIntegration::AdServiceName,
        {"setCallbackProtocol", "initializeAds", "initializePangle", "initializeIronSource",
         "setAdmobRewardedVideoAdId", "setIronSourceRewardedVideoAdPlacement",
         "isRewardedVideoAdAvailable", "setMaxParallelAds", "showRewardedVideoAd",
         "onApplicationPaused", "onApplicationResumed"});
    QuillmarshAdService service;

    void Send(const std::string& message, const std::string& text = "") {
        engine::NativeBridge::SendMessage(service.Callback()->gameObject()->name, message, text);
    }
    static void Frame() { engine::FrameHooks::Run(engine::FramePhase::Input); }
};

TEST_F(AdServiceTest, AvailabilityBeforeInitialisationIsFalseWithoutANativeCall) {
    EXPECT_FALSE(service.IsRewardedAdAvailable());
    EXPECT_TRUE(sdk->calls.empty());
}

TEST_F(AdServiceTest, InitialisesOnceWithTheConfiguredAccountValues) {
    QuillmarshIntegration::SetAccount({"1234567", "Ashvale", "0a1b2c3d4", "ca-app/1", "ca-app/2"});
    service.InitializeAds();
    service.InitializeAds();
    ASSERT_EQ(sdk->Methods(),
              (std::vector<std::string>{"setCallbackProtocol", "initializeAds", "initializePangle",
                                        "initializeIronSource", "setAdmobRewardedVideoAdId",
                                        "setIronSourceRewardedVideoAdPlacement"}));
    const auto& protocol = sdk->calls[0];
    EXPECT_TRUE(protocol.Text(0).starts_with("QuillmarshAdCallback_"));
    EXPECT_EQ(protocol.Text(0), service.Callback()->gameObject()->name);
    const std::vector<std::string> names{"OnFailedToLoad", "OnClosed", "OnOpening", "OnRewarded",
                                         "OnFailedToOpen"};
    for (std::size_t i = 0; i < names.size(); ++i) EXPECT_EQ(protocol.Text(i + 1), names[i]);
    EXPECT_EQ(sdk->calls[2].Text(0), "1234567");
    EXPECT_EQ(sdk->calls[3].Text(0), "0a1b2c3d4");
    EXPECT_EQ(sdk->calls[4].Text(1), "ca-app/2");
    EXPECT_EQ(sdk->calls[5].Text(0), "DefaultRewardedVideo");

    sdk->Returns("isRewardedVideoAdAvailable", true);
    EXPECT_TRUE(service.IsRewardedAdAvailable());
    service.SetMaxParallelAds(2);
    EXPECT_EQ(std::get<std::int32_t>(sdk->calls.back().args[0]), 2);
}

TEST_F(AdServiceTest, AccountValuesAreEmptyByDefault) {
    service.InitializeAds();
    for (auto method : {"initializePangle", "initializeIronSource", "setAdmobRewardedVideoAdId"})
        for (const auto& arg : sdk->CallsOf(method).at(0)->args)
            EXPECT_EQ(std::get<std::string>(arg), "") << method;
}

TEST_F(AdServiceTest, AccountValuesComeFromTheSdkSettings) {
    engine::Settings::Set("sdk.ironSourceAppKey", "a1b2c3d4e");
    engine::Settings::Set("sdk.admobRewardedAdUnitId2", "ca-app-pub-0/1234567890");
    service.InitializeAds();
    EXPECT_EQ(sdk->CallsOf("initializeIronSource").at(0)->Text(0), "a1b2c3d4e");
    EXPECT_EQ(sdk->CallsOf("setAdmobRewardedVideoAdId").at(0)->Text(1), "ca-app-pub-0/1234567890");
}

TEST_F(AdServiceTest, AnAccountValueThatIsNoTextIsLeftEmptyWithoutShowingIt) {
    std::vector<engine::LogLine> logs;
    const int listener =
        engine::Log::AddListener([&](const engine::LogLine& l) { logs.push_back(l); });
    engine::Settings::Set("sdk.pangleAppId", 7654321);
    engine::Settings::Set("sdk.ironSourceAppKey", "a1b2c3d4e");
    EXPECT_NO_THROW(service.InitializeAds());
    engine::Log::RemoveListener(listener);
    EXPECT_EQ(sdk->CallsOf("initializePangle").at(0)->Text(0), "");
    EXPECT_EQ(sdk->CallsOf("initializeIronSource").at(0)->Text(0), "a1b2c3d4e");
    int named = 0;
    for (const auto& l : logs) {
        named += l.message.find("sdk.pangleAppId") != std::string::npos;
        EXPECT_EQ(l.message.find("7654321"), std::string::npos) << l.message;
    }
    EXPECT_EQ(named, 1);
}

TEST_F(AdServiceTest, MessagesReachTheTrackerOnALaterFrame) {
    struct Case {
        std::vector<std::pair<std::string, std::string>> messages;
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        // The reward closes the ad once; the SDK's own closed message then finds no tracker.
        {{{"OnOpening", ""}, {"OnRewarded", ""}, {"OnClosed", ""}},
         {"opening", "rewarded", "closed"}},
        {{{"OnOpening", ""}, {"OnClosed", ""}, {"OnRewarded", ""}}, {"opening", "closed"}},
        {{{"OnFailedToLoad", "no fill"}, {"OnClosed", ""}}, {"failedToLoad:no fill"}},
        {{{"OnFailedToOpen", "busy"}}, {"failedToOpen:busy"}},
    };
    service.InitializeAds();
    for (const auto& c : cases) {
        auto tracker = std::make_shared<Tracker>();
        service.ShowRewardedAd(tracker);
        for (auto& [m, t] : c.messages) Send(m, t);
        EXPECT_TRUE(tracker->got.empty());
        Frame();
        EXPECT_EQ(tracker->got, c.expected);
    }
    EXPECT_EQ(sdk->CallsOf("showRewardedVideoAd").size(), 4u);
}

TEST_F(AdServiceTest, ASecondShowTakesOverTheMessages) {
    service.InitializeAds();
    auto first = std::make_shared<Tracker>();
    auto second = std::make_shared<Tracker>();
    service.ShowRewardedAd(first);
    service.ShowRewardedAd(second);
    Send("OnOpening");
    Send("OnRewarded");
    Frame();
    EXPECT_TRUE(first->got.empty());
    EXPECT_EQ(second->got, (std::vector<std::string>{"opening", "rewarded", "closed"}));
}

TEST_F(AdServiceTest, PauseAndResumeReachTheSdk) {
    service.InitializeAds();
    service.Callback()->OnApplicationPause(true);
    service.Callback()->OnApplicationPause(false);
    EXPECT_EQ(sdk->CallsOf("onApplicationPaused").size(), 1u);
    EXPECT_EQ(sdk->CallsOf("onApplicationResumed").size(), 1u);
}

}  // namespace
}  // namespace ashvale
