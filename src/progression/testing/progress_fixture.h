#pragma once
// The achievements' and the quests' test world: a save system in a fresh folder, small tables
// of the test's own, a wallet kept in the cached save (so a payment reaches the disk with the
// save that follows it), a set of cleared stages, recorded ad requests and reward notices.
// Restart() ends the process as a crash would (all static state gone, the save file stays)
// and starts it again on the same folder.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "data/tables.h"
#include "engine/log_base.h"
#include "engine/static_state.h"
#include "foundation/config/table_registry.h"
#include "foundation/localization/language_store.h"
#include "foundation/localization/localization_manager.h"
#include "foundation/save/save_manager.h"
#include "foundation/save/testing/save_fixture.h"
#include "foundation/shell/testing/recording_notice.h"
#include "progression/quest_links.h"

namespace ashvale::testing {

class ProgressFixture : public SaveFixture {
  protected:
    void SetUp() override {
        SaveFixture::SetUp();
        tables = std::make_shared<TableSet>();
        Install();
    }

    // The links as the game fills them, with the fakes of this fixture.
    void Install() {
        ProgressLinks::pay = [this](QuestRewardType t, std::int32_t amount, const std::string& r) {
            if (!walletThere) return false;
            const std::string key = WalletKey(t);
            SaveManager::data().Save(key, SaveManager::data().Load(key, std::int32_t{0}) + amount);
            reasons.push_back(r);
            return true;
        };
        ProgressLinks::isStageCleared = [this](const std::string& id) {
            return cleared.count(id) > 0;
        };
        ProgressLinks::masteredSkillCount = [this] { return mastered; };
        ProgressLinks::finishedScrollCount = [this] { return scrolls; };
        ProgressLinks::showAd = [this](const std::string& p) { ads.push_back(p); };
        notice = std::make_shared<RecordingNotice>();
        ProgressLinks::notice = notice;
        localization.reset();
        localization = std::make_unique<LocalizationManager>();
        localization->Initialize(tables, std::make_shared<MemoryLanguageStore>(
                                             std::string(LocalizationManager::English)));
    }
    void Publish() { TableRegistry::Publish(tables); }

    // The process ends after its last save and starts again on the same folder.
    void Restart() {
        engine::StaticState::ResetAll();
        SaveFixture::SetUp();
        Install();
        Publish();
    }

    static std::string WalletKey(QuestRewardType t) {
        switch (t) {
            case QuestRewardType::Gold:
                return "Wallet/Gold";
            case QuestRewardType::Crystal:
                return "Wallet/Crystal";
            case QuestRewardType::Soul:
                return "Wallet/Soul";
            case QuestRewardType::Leaf:
                return "Wallet/Leaf";
        }
        return "Wallet/?";
    }
    static std::int32_t Balance(QuestRewardType t) {
        return SaveManager::data().Load(WalletKey(t), std::int32_t{0});
    }
    std::int32_t OnDisk(QuestRewardType t) { return Disk().Load(WalletKey(t), std::int32_t{0}); }
    static std::size_t ErrorsContaining(const std::string& text) {
        std::size_t n = 0;
        for (const auto& l : engine::Log::Recent())
            if (l.type == engine::LogType::Error && l.message.find(text) != std::string::npos) ++n;
        return n;
    }

    std::shared_ptr<TableSet> tables;
    bool walletThere = true;
    std::set<std::string> cleared;
    std::int32_t mastered = 0, scrolls = 0;
    std::vector<std::string> ads, reasons;
    std::shared_ptr<RecordingNotice> notice;
    std::unique_ptr<LocalizationManager> localization;
};

}  // namespace ashvale::testing
