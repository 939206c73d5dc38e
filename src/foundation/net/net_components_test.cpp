// The scene components over the clock and the server files, in a running world.
#include <gtest/gtest.h>

#include <functional>
#include <optional>

#include "engine/core/runtime.h"
#include "engine/http/http_client.h"
#include "engine/http/testing/local_http_server.h"
#include "engine/savefile/save_file.h"
#include "engine/savefile/testing/temp_folder.h"
#include "engine/settings/settings.h"
#include "engine/testing/fake_clock.h"
#include "engine/testing/world_fixture.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "foundation/net/announcement_panel_ui_controller.h"
#include "foundation/net/time_sync.h"
#include "foundation/net/time_sync_display.h"
#include "foundation/net/web_server_manager.h"
#include "foundation/trusted_clock.h"

namespace ashvale {
namespace {

using engine::DateTime;
using engine::GameObject;
using engine::testing::FakeClock;
using engine::testing::LocalHttpServer;
using engine::testing::ScopedTimeZone;

// Gives each test a running world with a fake clock, a local HTTP server and a temporary save
// folder, so neither the real time nor a real network or save file plays a part.
class NetComponentsTest : public engine::testing::WorldFixture {
  protected:
    void SetUp() override {
        // The override has to call the base itself, and first: the fake clock made below must come
        // after the reset done there.
        WorldFixture::SetUp();
        clock.emplace(DateTime(2030, 1, 1, 0, 0, 0), 100.0);
        engine::SaveFileSettings saves;  // the seen mail list lives in the save file
        saves.folder = dir.Path();
        engine::SaveFile::SetDefaultSettings(saves);
    }
    // Frames until `done`, waiting on socket activity between them (bounded).
    bool FramesUntil(const std::function<bool()>& done) {
        // Stops after 500 rounds, so a reply that never comes fails the test instead of hanging
        // it. If done holds at the start, no frame runs.
        for (int i = 0; i < 500 && !done(); ++i) {
            engine::Http::WaitForActivity(20);
            Frames(1);
        }
        // Asked once more, so that the effect of the last frame still counts.
        return done();
    }

    // Waits until neither the mail nor the announcement request is open. Hits are counted and the
    // clock is moved after this, so a request still under way cannot blur the numbers.
    bool Settle() {
        return FramesUntil([] {
            return !WebServerManager::RequestPending(WebServerManager::FileNameMail) &&
                   !WebServerManager::RequestPending(WebServerManager::FileNameAnnouncement);
        });
    }

    engine::testing::TempFolder dir;
    // With local time equal to UTC, the clock text expected further down does not depend on the
    // machine's time zone.
    ScopedTimeZone zone{"UTC0"};
    std::optional<FakeClock> clock;  // made after the fixture's reset
    LocalHttpServer server;
};

TEST_F(NetComponentsTest, TimeSyncComponentSyncsWhenItWakes) {
    server.Serve("/utc", 200, R"({"utc_datetime":"2026-12-25T10:00:00+00:00"})");
    // The other two endpoints are held back, so the sync has to succeed with a single answer out
    // of three.
    server.Hold("/millis");
    server.Hold("/china");
    // The addresses are set before AddComponent, because the component sends its requests as it
    // wakes: three are pending right after that call.
    TimeSync::SetEndpointUrl(TimeSource::UtcIso, server.Url("/utc"));
    TimeSync::SetEndpointUrl(TimeSource::EpochMillis, server.Url("/millis"));
    TimeSync::SetEndpointUrl(TimeSource::ChinaTime, server.Url("/china"));

    auto* manager = GameObject::Create("GameManager");
    auto* sync = manager->AddComponent<TimeSync>();
    EXPECT_EQ(TimeSync::Instance.Get(), sync);
    EXPECT_EQ(TimeSync::PendingRequests(), 3);
    ASSERT_TRUE(FramesUntil([] { return TimeSync::Synced(); }));
    // The fake device clock stands in 2030, so a time in 2026 can come only from the server's
    // answer.
    EXPECT_EQ(TrustedClock::UtcNow(), DateTime(2026, 12, 25, 10, 0, 0));
    server.Release("/millis");
    server.Release("/china");
}

TEST_F(NetComponentsTest, WebServerManagerPollsFromStartUntilDestroyed) {
    // The double slash belongs to the requested path, and both the served files and the hit counts
    // are looked up under this exact spelling.
    const std::string mailPath = "/ashvale/global//mail.html";
    const std::string announcementPath = "/ashvale/global//announcement.html";
    server.Serve(mailPath, 200, R"({"Mails":[]})");
    server.Serve(announcementPath, 200, R"({"Title":"T"})");
    WebServerManager::SetBaseAddress(server.Url("/"));

    auto* go = GameObject::Create("WebServer");
    auto* manager = go->AddComponent<WebServerManager>();
    EXPECT_EQ(manager->mailIntervalSec, 5) << "the shipped setting";
    // Different intervals let the two polls be told apart. They are set before the first frame
    // runs.
    manager->announcementIntervalSec = 3;
    manager->mailIntervalSec = 7;
    EXPECT_TRUE(go->IsDontDestroyOnLoad());
    ASSERT_TRUE(FramesUntil([&] { return WebServerManager::firstGotten; }));
    ASSERT_TRUE(Settle());
    EXPECT_EQ(server.Hits(announcementPath), 1);
    EXPECT_EQ(server.Hits(mailPath), 1);

    // Two steps of 3.5 seconds: the announcement, at 3 seconds, is due after both, giving 1 + 2 =
    // 3 hits. Mail, at 7 seconds, is not due at 3.5 but is at 7.0, giving 1 + 1 = 2.
    for (int i = 0; i < 2; ++i) {
        clock->AdvanceSeconds(3.5);
        Frames(1);
        ASSERT_TRUE(Settle());
    }
    EXPECT_EQ(server.Hits(announcementPath), 3);
    EXPECT_EQ(server.Hits(mailPath), 2);

    engine::Destroy(go);
    Frames(1);
    // Sixty seconds exceed both intervals, so a poll that outlived its object would raise the
    // counts.
    clock->AdvanceSeconds(60);
    Frames(3);
    EXPECT_EQ(server.Hits(announcementPath), 3);
    EXPECT_EQ(server.Hits(mailPath), 2);
}

TEST_F(NetComponentsTest, WebServerManagerIntervalBelowOneSecondFallsBackToTheDefault) {
    const std::string mailPath = "/ashvale/global//mail.html";
    server.Serve(mailPath, 200, R"({"Mails":[]})");
    server.Serve("/ashvale/global//announcement.html", 200, R"({"Title":"T"})");
    WebServerManager::SetBaseAddress(server.Url("/"));
    // Zero and a negative number both lie below one second and must both end up as 5. They are set
    // before the component is added, which takes them over as it wakes.
    engine::Settings::Set("servers.mailIntervalSec", 0);
    engine::Settings::Set("servers.announcementIntervalSec", -3);

    auto* go = GameObject::Create("WebServer");
    auto* manager = go->AddComponent<WebServerManager>();
    EXPECT_EQ(manager->mailIntervalSec, 5);
    EXPECT_EQ(manager->announcementIntervalSec, 5);
    // Both files are still polled.
    ASSERT_TRUE(FramesUntil([&] { return server.Hits(mailPath) == 1; }));
    ASSERT_TRUE(Settle());
    // Moves the clock by exactly the fallback interval, so the second mail hit shows that 5 is
    // really used for polling and not just stored in the field.
    clock->AdvanceSeconds(5);
    Frames(1);
    ASSERT_TRUE(Settle());
    EXPECT_EQ(server.Hits(mailPath), 2);
}

TEST_F(NetComponentsTest, AnnouncementPanelShowsTheAnnouncement) {
    auto* canvas = engine::CreateRootCanvas("Canvas");
    auto* panel = engine::CreateUiObject("Announcement", canvas->transform());
    auto* title = engine::CreateUiObject("Title", panel->transform())->AddComponent<engine::Text>();
    auto* body =
        engine::CreateUiObject("Content", panel->transform())->AddComponent<engine::Text>();
    auto* controller = panel->AddComponent<AnnouncementPanelUiController>();
    // The test fills in the two references that are otherwise set on the scene object.
    controller->title = title;
    controller->content = body;
    // Hidden first, so that the active panel checked below must be the work of Initialize, which
    // can be called while the panel is inactive.
    panel->SetActive(false);
    Frames(1);

    controller->Initialize(ServerAnnouncement{std::nullopt, "Maintenance", "Back at 10:00"});
    EXPECT_TRUE(panel->activeSelf());
    EXPECT_EQ(title->text(), "Maintenance");
    EXPECT_EQ(body->text(), "Back at 10:00");
}

TEST_F(NetComponentsTest, TimeSyncDisplayBringsItsClockAndShowsIt) {
    // Offline mode is on before the component exists, so the sync completes with no endpoint set
    // up and the text shows the fake device time of 2030.
    TimeSync::SetOfflineMode(true);
    auto* canvas = engine::CreateRootCanvas("Canvas");
    auto* go = engine::CreateUiObject("Clock", canvas->transform());
    auto* text = go->AddComponent<engine::Text>();
    go->AddComponent<TimeSyncDisplay>();
    // The test never adds a TimeSync; adding the display is what puts one on the same object.
    EXPECT_NE(go->GetComponent<TimeSync>(), nullptr);
    Frames(2);
    EXPECT_TRUE(TimeSync::Synced());
    EXPECT_EQ(text->text(), "01/01/2030 00:00:00");
}

}  // namespace
}  // namespace ashvale
