#include "foundation/game/game_links.h"

#include "battle/hero.h"
#include "economy/ads_manager.h"
#include "economy/bonus_pop_up.h"
#include "economy/hero_wallet.h"
#include "economy/pay_manager.h"
#include "economy/sub_bonus.h"
#include "engine/core/game_object.h"
#include "engine/core/scene_manager.h"
#include "engine/static_state.h"
#include "foundation/game/game_manager.h"
#include "foundation/screens/scenes.h"
#include "progression/stats_manager.h"
#include "services/analytics_manager.h"
#include "services/service_manager.h"

namespace ashvale {
namespace {

// The hero as the economy's receiver of rewards (purchases, ads, bonus packs).
class HeroRewardWallet final : public IHeroWallet {
  public:
    void AddGold(std::int32_t amount) override { Require().AddGold(amount); }
    void AddSoul(std::int32_t amount, const std::string& reason) override {
        Require().AddSoul(amount, reason);
    }
    void AddCrystal(std::int32_t amount, const std::string& reason) override {
        Require().AddCrystal(amount, reason);
    }
    void AddLeaf(std::int32_t amount, const std::string& reason) override {
        Require().AddLeaf(amount, reason);
    }
    std::int32_t Skp() const override { return Require().Skp(); }
    void SetSkp(std::int32_t value) override { Require().SetSkp(value); }
    float GetTalentValue(const std::string& key, int effect, int levelOffset) override {
        return Require().GetTalentValue(key, effect, levelOffset);
    }

  private:
    static Hero& Require() {
        if (!Hero::Instance) throw NoRewardReceiverError("the hero is not in the game");
        return *Hero::Instance;
    }
};

struct State {
    bool installed = false;
    engine::Connection sceneLoaded, gameStarted, statsStarted;
    HeroRewardWallet wallet;
};
State& S() {
    static State s;
    return s;
}
const engine::StaticReset reset{"GameLinks", [] { GameLinks::Reset(); }};

void OnSceneBuilt(const engine::Scene& scene) {
    if (scene.name == Scenes::kFirstScene) {
        // The services start before the title page, as the managers of both scenes do.
        engine::GameObject::Create("ServiceManager")->AddComponent<ServiceManager>();
        engine::GameObject::Create("AnalyticsManager")->AddComponent<AnalyticsManager>();
    } else if (scene.name == Scenes::kHomeScene) {
        SubBonus::Init();
        engine::GameObject::Create("PayManager")->AddComponent<PayManager>();
        engine::GameObject::Create("AdsManager")->AddComponent<AdsManager>();
        engine::GameObject::Create("StatsManager")->AddComponent<StatsManager>();
        RewardReceivers::SetHeroWallet(&S().wallet);
    }
}
}  // namespace

void GameLinks::Install() {
    auto& s = S();
    if (s.installed) return;
    s.installed = true;
    EconomyTemplates::Register();
    s.sceneLoaded = engine::SceneManager::sceneLoaded().Connect(&OnSceneBuilt);
    s.gameStarted = GameManager::OnGameStart.Connect([] { PayManager::RestorePendingPurchases(); });
    s.statsStarted = GameManager::OnGameStart.Connect([] { StatsManager::OnGameStart(); });
}

bool GameLinks::Installed() {
    return S().installed;
}

void GameLinks::Reset() {
    auto& s = S();
    s.sceneLoaded.Disconnect();
    s.gameStarted.Disconnect();
    s.statsStarted.Disconnect();
    if (s.installed && RewardReceivers::HeroWallet() == &s.wallet)
        RewardReceivers::SetHeroWallet(nullptr);
    s.installed = false;
}

}  // namespace ashvale
