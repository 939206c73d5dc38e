/*
 * Forwards the village's questions and payments to callables that the hero and the stages install.
 * Each forward first checks that its own callable is set and otherwise gives 0 or false or does
 * nothing, so a partly filled source works too. The reset entry empties both sources and the three
 * events together, so no listener or callable is carried past it.
 */
#include "village/village_links.h"

#include "engine/static_state.h"

namespace ashvale {

namespace {
VillageHeroSource& Hero() {
    static VillageHeroSource source;
    return source;
}
std::function<bool(const std::string&)>& StageCleared() {
    static std::function<bool(const std::string&)> f;
    return f;
}
// The events cleared here are defined further down, so the callback must run later, not while this
// object is being constructed.
const engine::StaticReset reset{"VillageLinks", [] {
                                    Hero() = {};
                                    StageCleared() = {};
                                    VillageLinks::OnNewClearStage.Clear();
                                    VillageLinks::OnTalentLevelUp.Clear();
                                    VillageLinks::OnAdsFinish.Clear();
                                }};
}  // namespace

engine::Event<const std::string&> VillageLinks::OnNewClearStage;
engine::Event<> VillageLinks::OnTalentLevelUp;
engine::Event<const std::string&> VillageLinks::OnAdsFinish;

void VillageLinks::InstallHero(VillageHeroSource source) {
    // Replaces the whole source: a callable left empty in the new one does not fall back to the
    // earlier one.
    Hero() = std::move(source);
}
bool VillageLinks::HasHero() {
    // The gold callable stands for the hero as a whole; a source without it counts as no hero.
    return static_cast<bool>(Hero().gold);
}

float VillageLinks::GetTalentValue(const std::string& key) {
    return Hero().getTalentValue ? Hero().getTalentValue(key, 1, 0) : 0.0f;
}
std::int32_t VillageLinks::Gold() {
    return Hero().gold ? Hero().gold() : 0;
}
std::int32_t VillageLinks::Crystal() {
    return Hero().crystal ? Hero().crystal() : 0;
}
void VillageLinks::ReduceGold(std::int32_t amount) {
    if (Hero().reduceGold) Hero().reduceGold(amount);
}
void VillageLinks::UpdateHighestPowerInHistory() {
    if (Hero().updateHighestPowerInHistory) Hero().updateHighestPowerInHistory();
}

bool VillageLinks::SpendGold(std::int32_t amount) {
    return Hero().spendGold && Hero().spendGold(amount);
}
bool VillageLinks::SpendCrystal(std::int32_t amount, const std::string& reason) {
    return Hero().spendCrystal && Hero().spendCrystal(amount, reason);
}

void VillageLinks::InstallStages(std::function<bool(const std::string&)> isStageCleared) {
    StageCleared() = std::move(isStageCleared);
}
bool VillageLinks::IsStageCleared(const std::string& stageId) {
    return StageCleared() && StageCleared()(stageId);
}

}  // namespace ashvale
