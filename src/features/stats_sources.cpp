/*
 * Subscribes the statistics to the events of the village, battle and skill code, so those classes
 * need not know who counts them. Most events go straight to a StatsManager handler with their
 * arguments unchanged; a few pass through a lambda that looks up, recounts or drops something
 * first. The connections are collected in the caller's bag.
 */
#include "features/stats_sources.h"

#include <string>

#include "battle/base_stage.h"
#include "battle/character.h"
#include "battle/character_state.h"
#include "battle/exception_stages.h"
#include "battle/hero.h"
#include "battle/rebirth.h"
#include "progression/stats_manager.h"
#include "skills/active_skill_show.h"
#include "skills/skill_tree_model.h"
#include "village/equip_item_model.h"
#include "village/equipment_manager.h"
#include "village/scroll_model.h"
#include "village/spirit_model.h"

namespace ashvale {

// Each call connects every handler anew; nothing here checks for an earlier call.
void ConnectStatsSources(engine::ConnectionBag& c) {
    using S = StatsManager;
    // The event tells only the kind of item, so the highest level is read from EquipmentManager
    // when it fires: an Armor event passes ArmorMaxLv(). A kind other than these three passes 0.
    c += EquipItemModel::OnLvUp.Connect([](ItemType kind) {
        const std::int32_t highest = kind == ItemType::Weapon  ? EquipmentManager::WeaponMaxLv()
                                     : kind == ItemType::Armor ? EquipmentManager::ArmorMaxLv()
                                     : kind == ItemType::Accessory
                                         ? EquipmentManager::AccessoryMaxLv()
                                         : 0;
        S::OnEquipLevelUp(kind, highest);
    });
    // The event's two strings are ignored and the whole list is counted again. The handler
    // therefore gets a total, not a step: with five scrolls of which two are finished it receives
    // 2, however often the event comes.
    c += ScrollModel::OnUpgradeFinish.Connect([](const std::string&, const std::string&) {
        std::int32_t finished = 0;
        for (auto* m : ScrollManager::Models()) finished += m->CheckFinished() ? 1 : 0;
        S::OnScrollsFinished(finished);
    });
    // Handlers connected directly must accept what their event sends; if an event's arguments
    // change, change its handler or adapt them in a lambda as above.
    c += EquipItemModel::OnRebuilds.Connect(&S::OnEquipRebuild);
    c += EquipItemModel::OnReRare.Connect(&S::OnEquipReRare);
    c += EquipItemModel::OnReEf.Connect(&S::OnEquipReEffect);
    c += SpiritModel::OnCreateNew.Connect(&S::OnSpiritCreated);

    c += BaseStage::OnEnemyDieAction.Connect(&S::OnEnemyDieAction);
    c += ActiveSkillShow::OnMiss.Connect(&S::OnMiss);
    c += AttackState::OnSkillUsed.Connect(&S::OnSkillUsed);
    // Which skill was learned is dropped; the handler takes no argument.
    c += BattleSkillTree::OnSkillLearned.Connect([](const std::string&) { S::OnSkillLearned(); });
    c += Rebirth::OnReborn.Connect(&S::OnReborn);
    c += ExStage::OnExStageEnter.Connect(&S::OnExStageEnter);
    c += ExStage::OnExStageWin.Connect(&S::OnExStageWin);
    c += ExStage::OnExStageLose.Connect(&S::OnExStageLose);
    c += ExStage::OnLeavesUsed.Connect(&S::OnLeavesUsed);
    // These events belong to the class, not to one character, so a single connection serves every
    // instance, including those created later.
    c += Character::OnDieString.Connect(&S::OnDieString);
    c += Character::OnGetHpRec.Connect(&S::OnGetHpRec);
    c += Character::OnDotDamage.Connect(&S::UpdateDotDamage);
    c += Hero::OnGoldReduce.Connect(&S::OnGoldReduce);
    c += Hero::OnSoulReduce.Connect(&S::OnSoulReduce);
    c += Hero::OnCrystalReduce.Connect(&S::OnCrystalReduce);
    c += Hero::OnLevelUpInt.Connect(&S::OnLevelUpInt);
    c += Hero::OnAddExpInt.Connect(&S::OnAddExpInt);
    c += Hero::OnGetAtk.Connect(&S::OnGetAtk);
    c += Hero::OnGetMag.Connect(&S::OnGetMag);
    c += Hero::OnGetDef.Connect(&S::OnGetDef);
    c += Hero::OnGetMad.Connect(&S::OnGetMad);
    c += Hero::OnGetCrt.Connect(&S::OnGetCrt);
    c += Hero::OnGetAmr.Connect(&S::OnGetAmr);
    c += Hero::OnGetPen.Connect(&S::OnGetPen);
    c += Hero::OnGetHit.Connect(&S::OnGetHit);
    c += Hero::OnGetAvd.Connect(&S::OnGetAvd);
    c += Hero::OnGetRes.Connect(&S::OnGetRes);
    c += Hero::OnGetCdRed.Connect(&S::OnGetCdRed);
}

}  // namespace ashvale
