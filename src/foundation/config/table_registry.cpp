/*
 * Builds lookup tables over one loaded TableSet and publishes the result as a single registry for
 * the whole program. Publish must run before Current; a second Publish or an early Current throws
 * std::logic_error, and IsPublished tells which state holds.
 */
#include "foundation/config/table_registry.h"

#include <stdexcept>

#include "engine/static_state.h"

namespace ashvale {

namespace {

// A function-local static is built on first use, so start-up code in other files can run before or
// after this one.
std::shared_ptr<const TableRegistry>& Published() {
    static std::shared_ptr<const TableRegistry> registry;
    return registry;
}

// Emptying the slot lets Publish run again; references obtained from Current end with it.
const engine::StaticReset kReset{"TableRegistry", [] { Published().reset(); }};

template <typename R>
TableRegistry::ByKey<R> IndexByKey(const std::vector<R>& rows, const char* table) {
    return TableRegistry::ByKey<R>(
        rows, [](const R& row) { return row.Key(); }, table);
}

}  // namespace

// The parameter is moved from before the body runs, so the null test and the indexing read set_.
TableRegistry::TableRegistry(std::shared_ptr<const TableSet> set) : set_(std::move(set)) {
    if (!set_) throw std::invalid_argument("TableRegistry: no table set");
    const Config& c = set_->config;
    // Dictionaries in the registry's build order; the click skills come last.
    areaByKey_ = IndexByKey(c.area.dataArray, "Area");
    stageByKey_ = IndexByKey(c.stage.dataArray, "Stage");
    monsterByKey_ = IndexByKey(c.monster.dataArray, "Monster");
    itemByKey_ = IndexByKey(c.item.dataArray, "Item");
    skillBattleByKey_ = IndexByKey(c.skillBattle.dataArray, "SkillBattle");
    skillTalentByKey_ = IndexByKey(c.skillTalent.dataArray, "SkillTalent");
    efTypeByKey_ = IndexByKey(c.efType.dataArray, "EfType");
    statsByKey_ = IndexByKey(c.stats.dataArray, "Stats");
    achievementByKey_ = IndexByKey(c.achievement.dataArray, "Achievement");
    // Login bonuses are looked up by day, through Day() instead of Key().
    loginBonusByDay_ = ById<LoginBonusData>(
        c.loginBonus.dataArray, [](const LoginBonusData& row) { return row.Day(); }, "LoginBonus");
    infoByKey_ = IndexByKey(c.info.dataArray, "Info");
    spiritDropByKey_ = IndexByKey(c.spiritDrop.dataArray, "SpiritDrop");
    spiritNameById_ = ById<SpiritNameData>(
        c.spiritName.dataArray, [](const SpiritNameData& row) { return row.Key(); }, "SpiritName");
    spiritStatusByKey_ = IndexByKey(c.spiritStatus.dataArray, "SpiritStatus");
    questByKey_ = IndexByKey(c.quest.dataArray, "Quest");
    clickByKey_ = IndexByKey(c.click.dataArray, "Click");
}

void TableRegistry::Publish(std::shared_ptr<const TableSet> set) {
    if (Published())
        throw std::logic_error("TableRegistry::Publish: the registry is already built");
    // The registry is built in full before the slot changes, so a constructor that throws leaves
    // it empty.
    Published() = std::make_shared<const TableRegistry>(std::move(set));
}

bool TableRegistry::IsPublished() {
    return Published() != nullptr;
}

const TableRegistry& TableRegistry::Current() {
    if (!Published()) throw std::logic_error("TableRegistry::Current: the tables are not loaded");
    return *Published();
}

}  // namespace ashvale
