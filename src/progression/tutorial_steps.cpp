/*
 * Holds the tutorial's progress and rules: which steps are done, which are queued, which one runs
 * and which control groups stay covered. Load reads the done flags from the save. Watch then
 * queues steps whose trigger holds, Begin makes the lowest queued one current and lifts its
 * covers, Ended tells when the game's state completes it, and StepOver marks it done and stores
 * the flags. changes_ rises whenever the answer of Locked may change, so a caller can keep its
 * results until then.
 */
#include "progression/tutorial_steps.h"

#include <algorithm>
#include <array>

#include "engine/log.h"
#include "foundation/save/save_manager.h"
#include "foundation/save/store_read.h"
#include "services/analytics_manager.h"
#include "services/service_interfaces.h"

namespace ashvale {

namespace {

using T = TutorialTarget;
// The index is the step number, which is also the row in the table, the place in the saved flags
// and the case in Triggered, so rows cannot be reordered alone. A true at the end marks a step
// that ends on a tap instead of on a check in Ended.
constexpr std::array<TutorialStepInfo, TutorialSteps::kStepCount> kInfo = {{
    {T::Set, "grow"},                  // 0
    {T::SkillIcon, "", true},          // 1
    {T::Set, "map"},                   // 2
    {T::Set, "shop"},                  // 3
    {T::EquipUpBtn},                   // 4
    {T::Set, "shop"},                  // 5
    {T::Set, "scroll"},                // 6
    {T::Set, "grow"},                  // 7
    {T::Set, "talent"},                // 8
    {T::StatusTab},                    // 9
    {T::Set, "reborn"},                // 10
    {T::RefreshBtn, "", true},         // 11
    {T::Set, "map"},                   // 12
    {T::AreaContent, "", true},        // 13
    {T::Set, "shop"},                  // 14
    {T::Set, "equipConnect"},          // 15
    {T::Set, "buildPlan"},             // 16
    {T::BattleUpper},                  // 17
    {T::BookUpper, "", true},          // 18
    {T::Set, "grow"},                  // 19
    {T::Set, "click"},                 // 20
    {T::Set, "clickBtn", true},        // 21
}};

// Sent to analytics as guide_name, by step number; the steps from kFirstSilentStep on have no name
// and are not reported.
constexpr std::array<const char*, TutorialSteps::kFirstSilentStep> kGuideNames = {
    "Grow_skill", "Skill",      "Map_stage",   "Shop_equip",     "EquipDevelop",
    "Shop_scroll", "Scroll",    "Grow_talent", "Talent",         "Status",
    "统计Reborn",  "Reborn_change", "Map_exstage", "Exstage",    "Shop_spirit",
    "Spirit_connect", "BuildPlan", "Battle_book", "Book"};

bool Has(const char* key) {
    return SaveManager::data().KeyExists(key);
}
bool SpiritSeen() {
    return Has("Story/Spirit") || Has("HasBuySpirit");
}

}  // namespace

// done_ is sized from the member because the parameter has been moved from, which relies on locks_
// being declared before done_.
TutorialSteps::TutorialSteps(std::vector<std::vector<std::string>> locks)
    : locks_(std::move(locks)), done_(locks_.size(), false) {}

// Strips dashes from both ends and splits the rest at commas, dropping empty names. "-shop,map-"
// becomes "shop,map" and gives "shop" and "map"; a cell that is empty or only dashes gives no
// names.
std::vector<std::string> TutorialSteps::ParseLocks(const std::string& cell) {
    std::vector<std::string> out;
    const auto first = cell.find_first_not_of('-');
    if (first == std::string::npos) return out;
    const auto last = cell.find_last_not_of('-');
    const std::string inner = cell.substr(first, last - first + 1);
    std::size_t at = 0;
    while (at <= inner.size()) {
        // When no comma is left, find returns npos and min turns it into the end of the text. The
        // last name is then taken and at moves past the size, which ends the loop.
        const auto comma = std::min(inner.find(',', at), inner.size());
        if (comma > at) out.push_back(inner.substr(at, comma - at));
        at = comma + 1;
    }
    return out;
}

void TutorialSteps::Load() {
    // Raised before either path, so covers worked out from the earlier flags are worked out again.
    ++changes_;
    auto& data = SaveManager::data();
    if (!data.KeyExists(kSaveKey)) {
        done_.assign(locks_.size(), false);
        Store();
        return;
    }
    done_ = StoreRead(data, kSaveKey, std::vector<bool>(locks_.size(), false));
    // A table grown since the save adds steps not done; a longer stored array stays.
    if (done_.size() < locks_.size()) done_.resize(locks_.size(), false);
}

void TutorialSteps::Store() const {
    SaveManager::data().Save(kSaveKey, done_);
}

// Throws std::out_of_range for a number outside the list, including -1, which becomes a huge index
// after the cast.
const TutorialStepInfo& TutorialSteps::Info(int step) {
    return kInfo.at(static_cast<std::size_t>(step));
}

const char* TutorialSteps::GuideName(int step) {
    return step >= 0 && step < kFirstSilentStep ? kGuideNames[static_cast<std::size_t>(step)]
                                                : "";
}

bool TutorialSteps::CheckOverStep(int step) const {
    if (step < 0 || step >= Count()) {
        engine::Log::Warningf("[TutorialsManager](CheckOverStep) no step {}", step);
        return false;
    }
    return Done(step);
}

// Also true for an empty list, as std::all_of is.
bool TutorialSteps::AllDone() const {
    return std::all_of(done_.begin(), done_.end(), [](bool d) { return d; });
}

const std::vector<std::string>& TutorialSteps::LocksOf(int step) const {
    static const std::vector<std::string> none;
    return step >= 0 && step < static_cast<int>(locks_.size())
               ? locks_[static_cast<std::size_t>(step)]
               : none;
}

bool TutorialSteps::Pending(int step) const {
    return std::find(pending_.begin(), pending_.end(), step) != pending_.end();
}

// Tells whether a step may be queued now. Many steps follow another, such as 4 after 3, so
// finishing one brings up the next. Watch asks only until the step is queued; it then stays queued
// even if the condition stops holding, for example when the player leaves Forest_2 after step 3
// came due.
bool TutorialSteps::Triggered(int step, const TutorialWorld& w) const {
    const auto done = [this](int s) { return Done(s); };
    switch (step) {
        case 0: return w.HeroLevel() > 1;
        case 1: return done(0) && w.TabOn("grow");
        case 2: return w.StageCleared("Forest_1");
        case 3: return w.CurrentStage() == "Forest_2";
        case 4: return done(3);
        case 5: return w.StageCleared("Forest_2");
        case 6: return done(5);
        case 7: return w.HeroLevel() > 9;
        case 8: return done(7);
        case 9: return Has("Story/Reborn-1");
        case 10: return done(9);
        case 11: return done(10);
        case 12: return Has("Story/Exception-1");
        case 13: return done(12) && w.TabOn("map");
        case 14: return SpiritSeen();
        case 15: return done(14) && w.AnyItemUpgraded();
        case 16: return w.TalentLevel() >= 50.0f;
        case 17: return Has("Story/Forest");
        case 18: return done(17) && w.TabOn("book");
        case 19: return w.CurrentStage() == "Forest_4";
        case 20: return done(19) && w.TabOn("grow");
        case 21: return w.CurrentStage() == "Forest_3";
        default: return false;  // a row the steps do not know never triggers
    }
}

void TutorialSteps::Watch(const TutorialWorld& world) {
    // Bounded by both counts: extra table rows have no trigger here, and a shorter table has no
    // flags for the later steps.
    const int steps = std::min(Count(), kStepCount);
    for (int s = 0; s < steps; ++s)
        if (!Done(s) && !Pending(s) && Triggered(s, world)) pending_.push_back(s);
}

// Returns the step to run, or nothing when none is queued. The step stays in pending_ until
// StepOver removes it, so one displaced by a lower step comes up again later.
std::optional<int> TutorialSteps::Begin(TutorialWorld& world) {
    if (pending_.empty()) return std::nullopt;
    // Steps run by number and not by the order they came due: with 14 and 6 queued, 6 runs first.
    const int next = *std::min_element(pending_.begin(), pending_.end());
    // A step waiting for its control is asked for again and again; returning here keeps the work
    // below to the moment the step becomes current.
    if (next == current_) return current_;
    current_ = next;
    ++changes_;
    // Covers are lifted as the step begins, not when it ends, since the player must be able to
    // reach the control it points at.
    for (auto& name : LiftedBy(current_))
        if (std::find(lifted_.begin(), lifted_.end(), name) == lifted_.end())
            lifted_.push_back(std::move(name));
    if (current_ == kGiftStep) {
        auto& data = SaveManager::data();
        // The flag is read from the save and not from memory, so starting this step again after a
        // restart grants nothing more.
        if (!StoreRead(data, kGiftKey, false)) {
            world.GrantGift();
            data.Save(kGiftKey, true);
            // The gift and its flag reach the disk together; a restart neither loses nor
            // repeats it.
            SaveManager::Save("Tutorials");
        }
    }
    return current_;
}

bool TutorialSteps::Ended(const TutorialWorld& w) const {
    if (current_ < 0) return false;
    const TutorialStepInfo& info = Info(current_);
    // Tap steps are ended by the manager, which sees the tap; the game's state does not decide
    // them.
    if (info.endsOnTap) return false;
    switch (info.target) {
        case T::Set:
            // Step 10 points at the rebirth button and ends when its window shows.
            if (current_ == 10) return w.WindowOpen(TutorialWindow::Rebirth);
            if (current_ == 15) return w.WindowOpen(TutorialWindow::SpiritLink);
            if (current_ == 16) return w.WindowOpen(TutorialWindow::BuildPlan);
            // The other set steps end once the tab named like the set is on: step 2 points at
            // "map" and ends when the map tab opens.
            return w.TabOn(info.set);
        case T::StatusTab: return w.TabOn("status");
        case T::EquipUpBtn: return w.WindowOpen(TutorialWindow::Upgrade);
        // Step 17 ends when the player leaves the battle tab, or once the spirit story or purchase
        // is in the save.
        case T::BattleUpper: return !w.TabOn("battle") || SpiritSeen();
        default: return false;
    }
}

void TutorialSteps::StepOver() {
    if (current_ < 0) return;
    const int step = current_;
    if (step < Count()) done_[static_cast<std::size_t>(step)] = true;
    ++changes_;
    // The flag set above keeps Watch from queueing the step again once it has left the queue.
    pending_.erase(std::remove(pending_.begin(), pending_.end(), step), pending_.end());
    if (step < kFirstSilentStep) {
        ServiceData d;
        d.Set("guide_id", step);
        d.Set("guide_name", std::string(GuideName(step)));
        AnalyticsManager::Track("act_guide", d);
    }
    // Cleared so that the next Begin can choose a new step, even one with a higher number.
    current_ = -1;
    Store();
}

// Keeps the length of the flag list and reports no guides to analytics.
void TutorialSteps::Skip() {
    ++changes_;
    done_.assign(done_.size(), true);
    pending_.clear();
    current_ = -1;
    Store();
}

std::vector<std::string> TutorialSteps::LiftedBy(int step) const {
    std::vector<std::string> out = LocksOf(step);
    // These steps open the shop even if their table row does not list it: 3, 5 and 14 point at the
    // shop set and 4 at a button of its own. A name listed twice does no harm, as Begin adds it to
    // lifted_ once.
    if (step == 3 || step == 4 || step == 5 || step == 14) out.emplace_back("shop");
    return out;
}

// A set is locked while an unfinished step lists it, so with two such steps both must be done. A
// set lifted by a begun step is open regardless. Store writes only the done flags, not lifted_.
bool TutorialSteps::Locked(const std::string& set) const {
    if (std::find(lifted_.begin(), lifted_.end(), set) != lifted_.end()) return false;
    for (int s = 0; s < static_cast<int>(locks_.size()); ++s) {
        if (s >= Count() || Done(s)) continue;
        const auto& names = locks_[static_cast<std::size_t>(s)];
        if (std::find(names.begin(), names.end(), set) != names.end()) return true;
    }
    return false;
}

// Each name once, in the order the table first mentions it.
std::vector<std::string> TutorialSteps::SetNames() const {
    std::vector<std::string> out;
    for (const auto& row : locks_)
        for (const auto& n : row)
            if (std::find(out.begin(), out.end(), n) == out.end()) out.push_back(n);
    return out;
}

}  // namespace ashvale
