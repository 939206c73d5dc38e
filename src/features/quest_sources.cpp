/*
 * Joins the battle, skill, village and ad code to the achievements and quests in two directions.
 * InstallProgressLinks hands over callables for a payment, an ad or a fresh count, while the two
 * Connect functions subscribe to game events and turn them into counter updates or handler calls.
 * Those subscriptions go into the caller's bag. Some events, such as a rebirth or a learned skill,
 * feed both sides, and a claimed achievement reward is itself an event that the quests listen to.
 */
#include "features/quest_sources.h"

#include <memory>
#include <string>

#include "battle/base_stage.h"
#include "battle/character.h"
#include "battle/exception_stages.h"
#include "battle/hero.h"
#include "battle/rebirth.h"
#include "economy/ads_manager.h"
#include "economy/game_notice.h"
#include "economy/reward_receivers.h"
#include "progression/achievement.h"
#include "progression/quest.h"
#include "progression/quest_links.h"
#include "progression/stats_manager.h"
#include "skills/base_skill.h"
#include "skills/skill_tree_model.h"
#include "skills/talent_tree_model.h"
#include "village/equip_item_model.h"
#include "village/equipment_manager.h"
#include "village/scroll_model.h"
#include "village/spirit_model.h"

namespace ashvale {

namespace {
// Counts over the models afresh on each call, so no running total has to be kept in step; no
// models gives 0.
std::int32_t FinishedScrolls() {
    std::int32_t finished = 0;
    for (auto* m : ScrollManager::Models()) finished += m->CheckFinished() ? 1 : 0;
    return finished;
}

// The result tells the caller whether a wallet call was made: false means nothing was paid,
// because there is no wallet or the currency has no case.
bool PayIntoWallet(QuestRewardType currency, std::int32_t amount, const std::string& reason) {
    IHeroWallet* wallet = RewardReceivers::HeroWallet();
    if (!wallet) return false;
    switch (currency) {
        case QuestRewardType::Gold:
            wallet->AddGold(amount);
            return true;
        case QuestRewardType::Crystal:
            wallet->AddCrystal(amount, reason);
            return true;
        case QuestRewardType::Soul:
            wallet->AddSoul(amount, reason);
            return true;
        case QuestRewardType::Leaf:
            wallet->AddLeaf(amount, reason);
            return true;
    }
    return false;
}
}  // namespace

void InstallProgressLinks() {
    ProgressLinks::pay = &PayIntoWallet;
    // Looks the ads manager up when an ad is asked for, so it may appear after the install;
    // without one the request does nothing.
    ProgressLinks::showAd = [](const std::string& placement) {
        if (AdsManager* ads = AdsManager::Instance()) ads->ShowAds(placement);
    };
    ProgressLinks::masteredSkillCount = [] {
        const Hero* hero = Hero::Instance.Get();
        return hero ? hero->GetMasteredSkillCount() : 0;
    };
    ProgressLinks::finishedScrollCount = &FinishedScrolls;
    ProgressLinks::isStageCleared = &BaseStage::IsStageCleared;
    ProgressLinks::notice = std::make_shared<GameNotice>();
}

void ConnectAchievementSources(engine::ConnectionBag& c) {
    using A = AchievementManager;
    // Makes a listener that forwards the event's own number to the key's counter. It holds only
    // the pointer, so the key must outlive the connection, as a string literal does.
    const auto count = [](const char* key) {
        return [key](std::int32_t value) { A::CounterUpdate(key, value); };
    };
    // For events without a payload: each firing passes 1. Events that carry arguments need their
    // own lambda to drop them.
    const auto once = [](const char* key) { return [key] { A::CounterUpdate(key, 1); }; };
    c += BaseStage::OnStageClear.Connect(&A::OnStageCleared);
    c += Hero::OnLevelUpInt.Connect(count("Achievement_13"));
    c += Hero::OnAddExpInt.Connect(count("Achievement_14"));
    c += Hero::OnGoldReduce.Connect(count("Achievement_15"));
    c += Hero::OnSoulReduce.Connect(count("Achievement_16"));
    c += ExStage::OnLeavesUsed.Connect(count("Achievement_17"));
    c += Hero::OnCrystalReduce.Connect(count("Achievement_18"));
    c += BattleSkillTree::OnSkillLearned.Connect([](const std::string&) {
        A::CounterUpdate("Achievement_19", 1);
        A::CounterUpdate("Achievement_22", 1);
    });
    c += ExStage::OnLeavesObtained.Connect(once("Achievement_21"));
    c += TalentTree::OnTalentLevelUp.Connect(
        [](const std::string&) { A::CounterUpdate("Achievement_23", 1); });
    c += Rebirth::OnReborn.Connect(once("Achievement_24"));
    // A new spirit updates two counters whatever its lines, and a third picked by the line count:
    // 2 lines give 59 + 2, so "Achievement_61". The range check keeps that third key within 60 to
    // 62; with 0 or 4 lines only 25 and 59 are updated.
    c += SpiritModel::OnCreateNew.Connect([](std::int32_t lines) {
        A::CounterUpdate("Achievement_25", 1);
        A::CounterUpdate("Achievement_59", 1);
        if (lines >= 1 && lines <= 3)
            A::CounterUpdate("Achievement_" + std::to_string(59 + lines), 1);
    });
    c += ExStage::OnExStageEnter.Connect(once("Achievement_26"));
    c += BaseStage::OnEnemyDieAction.Connect([](const std::string& name, const std::string& kind) {
        A::CounterUpdate("Achievement_27", 1);
        A::OnEnemyDie(name, kind);
    });
    c += ExStage::OnExStageWin.Connect(
        [](const std::string&) { A::CounterUpdate("Achievement_34", 1); });
    // The event carries just the kind, so the value passed is read from EquipmentManager at that
    // moment, not a step of 1. Kinds such as Scroll match no branch and are ignored.
    c += EquipItemModel::OnLvUp.Connect([](ItemType kind) {
        if (kind == ItemType::Weapon)
            A::CounterUpdate("Achievement_52", EquipmentManager::WeaponMaxLv());
        else if (kind == ItemType::Armor)
            A::CounterUpdate("Achievement_54", EquipmentManager::ArmorMaxLv());
        else if (kind == ItemType::Accessory)
            A::CounterUpdate("Achievement_56", EquipmentManager::AccessoryMaxLv());
    });
    c += EquipItemModel::OnDevelop.Connect([](ItemType kind) {
        if (kind == ItemType::Weapon)
            A::CounterUpdate("Achievement_53", 1);
        else if (kind == ItemType::Armor)
            A::CounterUpdate("Achievement_55", 1);
        else if (kind == ItemType::Accessory)
            A::CounterUpdate("Achievement_57", 1);
    });
    c += ScrollModel::OnUpgradeFinish.Connect(
        [](const std::string&, const std::string&) { A::OnScrollsFinished(); });
    c += HeroSkill::OnPhysicalDamage.Connect(&A::UpdatePhysicalDamage);
    c += HeroSkill::OnMagicalDamage.Connect(&A::UpdateMagicalDamage);
    c += HeroSkill::OnCriticalDamage.Connect(&A::UpdateCriticalDamage);
    c += Character::OnDotDamage.Connect(&A::UpdateDotDamage);
    // Unlike showAd, this looks once: the ads manager must exist by now for finished ads to be
    // connected here.
    if (AdsManager* ads = AdsManager::Instance()) c += ads->onAdsFinish.Connect(&A::AdsFinish);
    c += A::OnGetReward.Connect(&StatsManager::OnGetReward);
}

void ConnectQuestSources(engine::ConnectionBag& c) {
    using Q = QuestsManager;
    c += BattleSkillTree::OnSkillLearned.Connect([](const std::string&) { Q::OnSkillLearned(); });
    c += Rebirth::OnReborn.Connect(&Q::OnReborn);
    c += AchievementManager::OnGetReward.Connect([](std::int32_t) { Q::OnAchievementClaimed(); });
    c += BaseStage::OnEnemyDieAction.Connect(
        [](const std::string&, const std::string&) { Q::OnEnemyDie(); });
    c += BaseStage::OnStageClearEverytime.Connect(&Q::OnStageClearEverytime);
    c += EquipItemModel::OnLvUp.Connect(&Q::OnEquipLevelUp);
    c += EquipItemModel::OnRebuilds.Connect([](ItemType kind) {
        if (kind == ItemType::Weapon) Q::OnWeaponRebuilt();
    });
    c += ScrollModel::OnUpgradeFinish.Connect(
        [](const std::string&, const std::string&) { Q::OnScrollFinished(); });
    c += TalentTree::OnTalentLevelUp.Connect([](const std::string&) { Q::OnTalentLevelUp(); });
}

}  // namespace ashvale
