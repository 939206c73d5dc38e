#pragma once
// A headless world for the start-up and the screens: the game's own tables published, a
// fresh data folder holding the save file, analytics recorded, and the trusted clock either
// synced from the device (no time server configured, the shipped default) or held unsynced
// until the test lets it sync.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "battle/display_battle_area.h"
#include "engine/settings/paths.h"
#include "foundation/config/table_registry.h"
#include "foundation/game/game_manager.h"
#include "foundation/net/time_sync.h"
#include "foundation/save/save_manager.h"
#include "foundation/screens/scenes.h"
#include "foundation/shell/testing/shell_fixture.h"
#include "services/service_resolver.h"

namespace ashvale::testing {

class RecordingAnalytics : public IAnalyticsService, public IExternalService {
  public:
    std::string Name() const override { return "RecordingAnalytics"; }
    void Initialize() override {}
    void TrackEvent(const std::string& name, const ServiceData*) override {
        events.push_back(name);
    }
    int Count(const std::string& name) const {
        int n = 0;
        for (const auto& e : events) n += e == name;
        return n;
    }
    std::vector<std::string> events;
};

class AnalyticsResolver : public ServiceResolverBase {
  public:
    explicit AnalyticsResolver(std::shared_ptr<RecordingAnalytics> a) : analytics_(std::move(a)) {}
    bool TryGetServiceObject(std::type_index type, const std::string&, std::string_view,
                             std::shared_ptr<IExternalService>& service) override {
        if (type != typeid(IAnalyticsService)) return false;
        service = analytics_;
        return true;
    }

  private:
    std::shared_ptr<RecordingAnalytics> analytics_;
};

class GameFixture : public ShellFixture {
  protected:
    void SetUp() override {
        ShellFixture::SetUp();
        engine::Paths::SetDataDir(dir.Path());
        TableRegistry::Publish(GameTables());
        // "Home" shows the hero on the stage's background; a fixture with the stage host
        // installs the real battlefield over it.
        DisplayBattleArea::Install();
        ServiceResolver::SetDefaultResolver(std::make_unique<AnalyticsResolver>(analytics));
        savedReasons = std::make_shared<std::vector<std::string>>();
        auto reasons = savedReasons;
        saved = SaveManager::OnSaveSucceeded.Connect(
            [reasons](const std::string& r) { reasons->push_back(r); });
    }
    void TearDown() override {
        saved.Disconnect();
        ShellFixture::TearDown();
    }

    // Keeps the clock from syncing until ReleaseClock (a time server that never answers).
    static void HoldClock() {
        for (auto s : {TimeSource::UtcIso, TimeSource::EpochMillis, TimeSource::ChinaTime})
            TimeSync::SetEndpointUrl(s, "http://127.0.0.1:9/time");
    }
    static void ReleaseClock() { TimeSync::SetOfflineMode(true); }

    // Builds "Home" as the scene change does, for a new or a continued game.
    void EnterHome(bool newGame) {
        GameManager::IsNewGame = newGame;
        Scenes::BuildHome();
    }
    // Frames until the game has started (at most a few seconds).
    void RunUntilStarted() {
        for (int i = 0; i < 300 && !GameManager::IsGameStarted; ++i) Frames(1);
        ASSERT_TRUE(GameManager::IsGameStarted);
    }

    std::shared_ptr<RecordingAnalytics> analytics = std::make_shared<RecordingAnalytics>();
    std::shared_ptr<std::vector<std::string>> savedReasons;
    engine::Connection saved;
};

}  // namespace ashvale::testing
