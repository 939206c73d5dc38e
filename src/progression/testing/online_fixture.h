#pragma once
// The daily bonuses' and the mail's test world: the progress fixture (a save in a fresh folder,
// a wallet kept in the cached save, recorded notices and ads) with a trusted clock the test
// sets, the wallet's presence, talents the test sets, and the spirit grants and prize popups
// recorded. Restart() ends the process as a crash would and starts it again on the same folder.
#include <map>
#include <string>
#include <vector>

#include "engine/time/datetime.h"
#include "foundation/trusted_clock.h"
#include "progression/online_links.h"
#include "progression/testing/progress_fixture.h"

namespace ashvale::testing {

class OnlineFixture : public ProgressFixture {
  protected:
    void SetUp() override {
        ProgressFixture::SetUp();
        Links();
    }
    void TearDown() override {
        TrustedClock::Uninstall();
        ProgressFixture::TearDown();
    }
    void Restart() {
        ProgressFixture::Restart();
        Links();
    }
    void Links() {
        TrustedClock::Install([this] { return now; }, [] { return true; });
        BonusLinks::walletReady = [this] { return walletThere; };
        BonusLinks::talentValue = [this](const std::string& key) {
            auto it = talents.find(key);
            return it == talents.end() ? 0.0f : it->second;
        };
        BonusLinks::grantSpirits = [this](std::int32_t count, const std::string& rarity) {
            spirits.push_back(std::to_string(count) + rarity);
        };
        BonusLinks::showAdReward = [this](const Notice::Reward& r, const std::string& adKey) {
            prizes.push_back(r);
            prizeAds.push_back(adKey);
        };
    }
    static std::int32_t Gold() { return Balance(QuestRewardType::Gold); }
    static std::int32_t Crystal() { return Balance(QuestRewardType::Crystal); }
    static std::int32_t Soul() { return Balance(QuestRewardType::Soul); }
    static std::int32_t Leaf() { return Balance(QuestRewardType::Leaf); }

    engine::DateTime now{2026, 12, 30, 10, 0, 0};
    std::map<std::string, float> talents;
    std::vector<std::string> spirits;
    std::vector<Notice::Reward> prizes;
    std::vector<std::string> prizeAds;
};

}  // namespace ashvale::testing
