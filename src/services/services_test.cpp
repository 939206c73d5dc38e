// Device code, the service manager's start-up with its published managers, the notification
// manager and the store review's trigger.
#include <gtest/gtest.h>

#include "engine/bridge/native_bridge.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/time/clock.h"
#include "foundation/save/store_read.h"
#include "foundation/save/testing/save_fixture.h"
#include "services/device_code.h"
#include "services/notification_manager.h"
#include "services/quillmarsh_integration.h"
#include "services/service_manager.h"
#include "services/service_resolver.h"
#include "services/testing/recording_native_object.h"

namespace ashvale {
namespace {

// Seven bytes print as fourteen hex digits, so the text for "abc" is the first seven digest bytes
// in upper case. The two bytes C3 A9 are one UTF-8 character and must hash as a single "?", not as
// two.
TEST(DeviceCodeTest, IsTheFirstSevenBytesOfTheIdentifiersDigest) {
    // SHA-256("abc") begins ba 78 16 bf 8f 01 cf.
    EXPECT_EQ(DeviceCode::FromIdentifier("abc").ToString(), "BA7816BF8F01CF");
    // Outside ASCII every character counts as "?".
    EXPECT_EQ(DeviceCode::FromIdentifier("\xC3\xA9"), DeviceCode::FromIdentifier("?"));
    // Guards against a code that ignores its input, which the equalities above could not tell
    // apart on their own.
    EXPECT_NE(DeviceCode::FromIdentifier("a"), DeviceCode::FromIdentifier("b"));
}

// Create takes its identifier from the installed provider, so two calls under one provider must
// agree with each other and with FromIdentifier on the same string.
TEST(DeviceCodeTest, TheSameDeviceGivesTheSameCode) {
    engine::DeviceIdentity::SetProvider([] { return std::string("4b1d8e2f"); });
    const auto a = DeviceCode::Create();
    const auto b = DeviceCode::Create();
    EXPECT_EQ(a, b);
    EXPECT_EQ(a.ToString(), b.ToString());
    EXPECT_EQ(a.ToString().size(), 14u);
    EXPECT_EQ(a, DeviceCode::FromIdentifier("4b1d8e2f"));
}

// Runs the engine on a hand-driven clock: real time moves only when a test calls Frames, so no
// result depends on how fast the machine is.
class ServicesTest : public testing::SaveFixture {
  protected:
    void SetUp() override {
        SaveFixture::SetUp();
        engine::Clock::SetSteadyClock([this] { return realNow; });
    }
    // The installed clock captures this fixture, so it has to be removed before the fixture is
    // destroyed; otherwise a later read would go through a dangling pointer.
    void TearDown() override { engine::Clock::SetSteadyClock(nullptr); }
    // Moves the real clock and the engine step by the same sixtieth of a second, clock first, so
    // code reading either one sees the same elapsed time. Frames(3) advances both by 0.05 s.
    void Frames(int n = 1) {
        for (int i = 0; i < n; ++i) {
            realNow += 1.0 / 60;
            engine::Engine::Step(1.0 / 60);
        }
    }
    double realNow = 0;
};

TEST_F(ServicesTest, TheServiceManagerStartsOnceAndPublishesItsManagers) {
    // The recording object has to be registered before the host is activated, because the
    // start-up's first tracked event is checked on it below.
    auto sdk = testing::RegisterRecording(QuillmarshIntegration::AnalyticServiceName,
                                          {"initialize", "appendData", "trackEvent", "clearData"});
    // Stored before the start-up so that the request id checked at the end can only have come from
    // the save, through the storedRequestId handler.
    SaveManager::data().Save(NotificationManager::ComeBackRequestIdKey, std::string("req-7"));
    auto* managers = engine::GameObject::Create("Managers");
    auto* notifications = managers->AddComponent<NotificationManager>();
    notifications->storedRequestId = [] {
        return StoreRead(NotificationManager::ComeBackRequestIdKey, std::string());
    };
    auto* host = engine::GameObject::Create("ServiceManager");
    // The host is inactive while the component is added and its field is set, so the manager
    // already has its notificationManager when activation wakes it.
    host->SetActive(false);
    auto* manager = host->AddComponent<ServiceManager>();
    manager->notificationManager = notifications;
    host->SetActive(true);
    Frames();

    EXPECT_EQ(ServiceManager::NotificationManager.Get(), notifications);
    EXPECT_TRUE(host->IsDontDestroyOnLoad());
    EXPECT_EQ(ServiceResolver::Default().DefaultDomain(), "quillmarsh");
    EXPECT_EQ(sdk->CallsOf("trackEvent").at(0)->Text(0), "af_activate");
    EXPECT_EQ(notifications->ComeBackRequestId(), "req-7");

    // A second manager on an active object must not repeat the start-up: the count of tracked
    // events stays at the one recorded above.
    auto* second = engine::GameObject::Create("Another")->AddComponent<ServiceManager>();
    (void)second;
    EXPECT_EQ(sdk->CallsOf("trackEvent").size(), 1u) << "the start-up runs once";
}

TEST_F(ServicesTest, AManagerWakingAfterAnEarlyStartStillPublishesItsManagers) {
    auto sdk = testing::RegisterRecording(QuillmarshIntegration::AnalyticServiceName,
                                          {"initialize", "appendData", "trackEvent", "clearData"});
    // Starts the services with no manager in the scene. The manager activated later must still
    // publish its field and persist across scenes, yet add no second "trackEvent" call.
    ServiceManager::StartServices();
    auto* notifications =
        engine::GameObject::Create("Managers")->AddComponent<NotificationManager>();
    auto* host = engine::GameObject::Create("ServiceManager");
    host->SetActive(false);
    host->AddComponent<ServiceManager>()->notificationManager = notifications;
    host->SetActive(true);
    Frames();
    EXPECT_EQ(ServiceManager::NotificationManager.Get(), notifications);
    EXPECT_TRUE(host->IsDontDestroyOnLoad());
    EXPECT_EQ(sdk->CallsOf("trackEvent").size(), 1u) << "the start-up still runs once";
}

}  // namespace
}  // namespace ashvale
