/*
 * Keeps the developer commands as one list of names, labels and closures, and runs them by name.
 * The list is built on first use; the panel takes its buttons from it, and Run finds an entry,
 * asks whether it is available at that moment and only then calls it. The closures reach live
 * instances, static subsystem functions or a slot filled from outside, so nothing about
 * availability is stored in the list. The clock shift takes typed text and therefore stands
 * outside the list, but it writes the same offset in TimeSync that backNow clears.
 */
#include "devtools/cheat_commands.h"

#include <cmath>

#include "battle/base_stage.h"
#include "battle/exception_stages.h"
#include "battle/hero.h"
#include "battle/hero_math.h"
#include "engine/log.h"
#include "engine/static_state.h"
#include "engine/time.h"
#include "foundation/game/game_manager.h"
#include "foundation/net/time_sync.h"
#include "progression/quest.h"
#include "progression/tutorial_manager.h"
#include "services/invariant_text.h"
#include "village/equipment_manager.h"
#include "village/scroll_model.h"
#include "village/spirits_controller.h"

namespace ashvale {

engine::Slot<void()> CheatCommands::showDebugViewer;

namespace {
const engine::StaticReset reset{"CheatCommands", [] { CheatCommands::Reset(); }};

bool HasHero() {
    return static_cast<bool>(Hero::Instance);
}
std::function<bool()> Always() {
    return [] { return true; };
}
// Holds the slot by reference, so a handler installed after the list was built still makes the
// command available. This needs a slot with static lifetime, such as showDebugViewer.
std::function<bool()> Filled(engine::Slot<void()>& slot) {
    return [&slot] { return static_cast<bool>(slot); };
}
std::function<void()> Call(engine::Slot<void()>& slot) {
    return [&slot] {
        if (slot) slot();
    };
}
// The closure dereferences Hero::Instance without a check, so available() must have returned true
// just before run() is called. The instance is looked up on each call and never kept.
template <typename F>
CheatCommands::Command HeroCommand(const char* name, const char* label, F f) {
    return {name, label, true, HasHero, [f] { f(*Hero::Instance); }};
}
// Sets the scale outright: x10 followed by x100 gives 100, not 1000.
CheatCommands::Command TimeScale(const char* name, const char* label, double scale) {
    return {name, label, true, Always(), [scale] { engine::Time::timeScale = scale; }};
}

// The order here is the order of the buttons, which the panel matches to this list by index. The
// layout also reads the names: one that begins with "add" gets the gold style.
std::vector<CheatCommands::Command> Build() {
    using C = CheatCommands;
    const char* r = C::kReason;
    std::vector<C::Command> all = {
        {"skipTutorial", "Skip tutorials", true, [] { return bool(TutorialsManager::Instance); },
         [] { TutorialsManager::Instance->Skip(); }},
        {"openExStage", "Open ex stage", true, Always(), [] { ExStage::OpenExStage(); }},
        {"clearAllStages", "Clear all stages", true, Always(), [] { BaseStage::UnlockAllStage(); }},
        {"unlockSkill", "Unlock scroll skills", true, Always(),
         [] { ScrollManager::CheatUnlockAll = !ScrollManager::CheatUnlockAll; }},
        {"unlockItem", "Unlock items", true, Always(), [] { EquipmentManager::UnlockAllItem(); }},
        {"lvUpItem", "Items +1 level", true, Always(), [] { EquipmentManager::LvUpAllItem(); }},
        {"maxItem", "Items to max", true, Always(), [] { EquipmentManager::MaxAllItem(); }},
        HeroCommand("beStrong", "Be strong",
                    [](Hero& h) {
                        h.SetSkillPower(999);
                        h.strRate() = h.comRate() = h.dexRate() = h.intRate() = 999.0f;
                    }),
        {"debugViewer", "Log viewer", true, Filled(C::showDebugViewer), Call(C::showDebugViewer)},
        TimeScale("timeScaleX1", "Speed x1", 1),
        TimeScale("timeScaleX10", "Speed x10", 10),
        TimeScale("timeScaleX100", "Speed x100", 100),
        HeroCommand("addExpX1", "Exp +10K", [](Hero& h) { h.AddExp(10000); }),
        HeroCommand("addExpX100", "Exp +1M", [](Hero& h) { h.AddExp(1000000); }),
        HeroCommand("addGoldX10", "Gold +100K", [](Hero& h) { h.AddGold(100000); }),
        HeroCommand("addGoldX1000", "Gold +10M", [](Hero& h) { h.AddGold(10000000); }),
        HeroCommand("addCrystalX1", "Crystal +10K", [r](Hero& h) { h.AddCrystal(10000, r); }),
        HeroCommand("addCrystalX100", "Crystal +1M", [r](Hero& h) { h.AddCrystal(1000000, r); }),
        HeroCommand("addSoulX1", "Soul +10K", [r](Hero& h) { h.AddSoul(10000, r); }),
        HeroCommand("addSoulX100", "Soul +1M", [r](Hero& h) { h.AddSoul(1000000, r); }),
        HeroCommand("addLeaf", "Leaf +30", [r](Hero& h) { h.AddLeaf(30, r); }),
        {"addSpirit12", "12 test spirits", false, Always(),
         [] {
             // Kinds 0 to 2 with levels 0 to 3 make 3 x 4 = 12 calls.
             for (int kind = 0; kind < 3; ++kind)
                 for (int level = 0; level < 4; ++level)
                     SpiritsController::AddCheatSpirit(kind, level);
         }},
        {"reduceExStageAppearTime", "Ex stage sooner", true, Always(),
         [] { ExStage::ReduceExStageAppearTime(); }},
        {"reduceExStageDisappearTime", "Ex ends sooner", true, Always(),
         [] { ExStage::ReduceExStageDisappearTime(); }},
        {"backNow", "Back to now", false, Always(), [] { C::BackToNow(); }},
        {"clearCurrentQuest", "Complete quest", false, Always(),
         [] { QuestsManager::SetCurrentQuestComplete(); }},
        {"toNextQuest", "Next quest", false, Always(), [] { QuestsManager::ToNextQuest(); }},
    };
    return all;
}
}  // namespace

const std::vector<CheatCommands::Command>& CheatCommands::All() {
    // Built once and never changed afterwards, so the pointers Find returns stay valid between
    // calls.
    static const std::vector<Command> all = Build();
    return all;
}

// Takes the first match, so names must be unique: a later duplicate could never be run.
const CheatCommands::Command* CheatCommands::Find(const std::string& name) {
    for (const auto& c : All())
        if (c.name == name) return &c;
    return nullptr;
}

bool CheatCommands::Run(const std::string& name) {
    const Command* c = Find(name);
    // Availability is asked again here because it may have changed since the panel set its
    // buttons.
    if (!c || !c->available()) return false;
    c->run();
    engine::Log::Infof("[Cheats] {}", name);
    return true;
}

bool CheatCommands::ShiftClock(const std::string& hoursText) {
    double hours = 0;
    // An infinite or NaN value is refused as well, since it has no whole number of seconds.
    // Returning here leaves the earlier shift in place.
    if (!ParseInvariantDouble(hoursText, hours) || !std::isfinite(hours)) {
        engine::Log::Warningf("[Cheats](ShiftClock) not a number of hours: \"{}\"", hoursText);
        return false;
    }
    const float seconds = static_cast<float>(hours) * 3600.0f;
    // Replaces the previous offset and does not add to it: shifting by 1 hour twice leaves 3600,
    // not 7200.
    TimeSync::cheatTime = battle_math::Trunc32(static_cast<double>(seconds));
    GameManager::UpdateGameDay();
    return true;
}

void CheatCommands::BackToNow() {
    TimeSync::cheatTime = 0;
}

// Makes debugViewer unavailable until DevTools::Install fills the slot again. The command list
// needs no rebuilding, as its closures refer to the slot itself.
void CheatCommands::Reset() {
    showDebugViewer.Reset();
}

}  // namespace ashvale
