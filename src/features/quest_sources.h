#pragma once
// Where the achievements and the quests get their counts, their payments and their ads: the
// hero's wallet, levels, spending and skills, the stages' clears and kills, exception stages,
// the village's equipment, scrolls and spirits, rebirths, the talents and the rewarded ads.
// Both stand below all of these, so the connections are made here, above them.
#include "engine/event.h"

namespace ashvale {

// ProgressLinks filled from the game: the hero's wallet pays, the ads show, the stages and the
// village answer the re-counts, the game's reward popup shows what a claim paid.
void InstallProgressLinks();
// AchievementManager::Sources of the game.
void ConnectAchievementSources(engine::ConnectionBag& connections);
// QuestsManager::Sources of the game.
void ConnectQuestSources(engine::ConnectionBag& connections);

}  // namespace ashvale
