/*
 * Decides which tabs and buttons carry a red badge. Game events and two timed checks set a model's
 * isOn; at the end of each Update the models tick, which puts a badge out while its tab is open
 * and passes the result to the badge object. The rules start only once the trusted clock is
 * synced, while badges are bound to their controls from Start on, again and again for pages built
 * later. Boss stages and achievement goals already announced are kept in the save, so that they do
 * not light a badge again after a restart.
 */
#include "progression/red_points.h"

#include <algorithm>

#include "engine/log.h"
#include "engine/static_state.h"
#include "engine/time.h"
#include "engine/ui/widgets.h"
#include "foundation/config/table_registry.h"
#include "foundation/save/monster_book_store.h"
#include "foundation/save/save_manager.h"
#include "foundation/save/store_read.h"
#include "foundation/shell/red_point.h"
#include "foundation/trusted_clock.h"
#include "progression/achievement.h"
#include "progression/book_manager.h"
#include "progression/tutorial_manager.h"

namespace ashvale {

using namespace engine;
using T = RedPointTarget;

Ref<RedPointManager> RedPointManager::Instance;

namespace {

const StaticReset reset{"RedPointManager", [] { RedPointManager::Reset(); }};

// Indexed by the value of RedPointTarget, so the order has to follow that enum. The names are also
// keys in the save, and Start makes a string of each: an entry left out would be a null pointer
// there.
constexpr std::array<const char*, kRedPointTargetCount> kNames = {
    "skill", "battle",    "village",  "book",      "map",          "weapon",
    "armor", "accessory", "scroll",   "spirit",    "illustration", "achievement",
    "diary", "mail",      "skillTag", "talentTag", "clickTag"};

// The village's new-item marks, in the order of `newMarks_`.
constexpr std::array<T, 4> kMarkTabs = {T::weapon, T::armor, T::accessory, T::scroll};

// Bindings are looked for again every this many frames while a page is not built yet.
constexpr std::int64_t kBindEveryFrames = 30;

// With `children` the search goes on below the object; without it only a toggle on the object
// itself counts.
Toggle* ToggleOn(GameObject* go, bool children) {
    if (!go) return nullptr;
    return children ? go->GetComponentInChildren<Toggle>() : go->GetComponent<Toggle>();
}

}  // namespace

const char* RedPointTargetName(RedPointTarget t) {
    const auto i = static_cast<std::size_t>(t);
    return i < kNames.size() ? kNames[i] : "";
}

bool RedPointModel::toggleIson() const {
    GameObject* aim = aimTransform.Get();
    // An inactive control finds nothing whatever is below it (its parents move no version).
    if (!aim || !aim->activeInHierarchy()) return false;
    // The toggle found is kept until the subtree's version changes or the toggle is destroyed; 0
    // means nothing was looked up yet. A search that found none is remembered too, through
    // hadToggle_, so a control without a toggle is not searched every frame.
    if (toggleFor_ == 0 || toggleFor_ != aim->SubtreeVersion() || (hadToggle_ && !toggle_)) {
        toggle_ = Ref<Toggle>(ToggleOn(aim, true));
        hadToggle_ = static_cast<bool>(toggle_);
        toggleFor_ = aim->SubtreeVersion();
    }
    Toggle* toggle = toggle_.Get();
    return toggle && toggle->isOn();
}

void RedPointModel::Tick() {
    GameObject* badge = redPoint.Get();
    if (!badge) return;
    if (isOn && toggleIson()) isOn = false;  // the player has the tab open
    // The badge object is touched only when the state differs from the one last passed to it.
    if (shown_ != isOn) {
        shown_ = isOn;
        badge->SetActive(isOn);
    }
}

void RedPointManager::Reset() {
    Instance = nullptr;
}

void RedPointManager::Awake() {
    if (Instance && Instance.Get() != this) {
        Log::Warning("[RedPointManager](Awake) a second manager is ignored");
        return;
    }
    Instance = this;
    // Stays false on an ignored second manager, so destroying that one does not clear the Instance
    // of the first.
    isInstance_ = true;
}

void RedPointManager::OnDestroy() {
    if (isInstance_) Instance = nullptr;
}

void RedPointManager::Start() {
    auto& data = SaveManager::data();
    // Stored by name with every badge off: a start begins with all badges out and the rules
    // light them again. A save that lacks targets is completed.
    std::map<std::string, bool> fix = StoreRead(data, kFixKey, std::map<std::string, bool>{});
    for (const char* name : kNames) fix[name] = false;
    data.Save(kFixKey, fix);
    // Unlike the badges, these two records are carried over from the last session.
    seenBossStages_ = StoreRead(data, kStageKey, std::vector<std::string>{});
    badgedAchievementGoals_ =
        StoreRead(data, kAchievementKey, std::map<std::string, std::int32_t>{});
    BindAims();
}

void RedPointManager::BindAims() {
    if (!world) return;
    for (int i = 0; i < kRedPointTargetCount; ++i) {
        RedPointModel& m = models_[static_cast<std::size_t>(i)];
        // A bound target is passed over. Should its badge be destroyed with the page, the
        // reference reads as empty and the target is bound again.
        if (skipped_[static_cast<std::size_t>(i)] || m.redPoint) continue;
        const auto aim = world->Aim(static_cast<T>(i));
        if (!aim) {
            skipped_[static_cast<std::size_t>(i)] = true;  // this build has no such control
            continue;
        }
        if (!*aim) continue;  // its page is not built yet
        m.aimTransform = *aim;
        m.redPoint = RedPoint::AddTo(*aim);
    }
}

void RedPointManager::Listen() {
    listening_ = true;
    // Both waits begin full, so the first timed check comes one whole interval after the rules
    // start.
    shortWait_ = kShortCheckSeconds;
    longWait_ = kLongCheckSeconds;
    connections_ += Achievement::OnComplete.Connect(
        [this](const std::string& key, std::int32_t goal) { OnAchievementComplete(key, goal); });
    connections_ += BookManager::OnEnableTab.Connect([this] { OnBookEnabled(); });
    connections_ += MonsterBookStore::OnRedPoint.Connect(
        [this](const std::string&) { OnMonsterFirstDefeat(); });
}

void RedPointManager::Update() {
    if (Time::frameCount % kBindEveryFrames == 0) BindAims();
    // Until this succeeds the handlers of game events return at once, and what they were told is
    // not kept for later.
    if (!listening_ && TrustedClock::Synced()) Listen();
    if (listening_ && world) {
        // A new-item mark lights the village when it turns on (also when already on at the
        // first frame the rules listen).
        for (std::size_t i = 0; i < kMarkTabs.size(); ++i) {
            // Only the change from off to on counts: a mark read as off, on, on lights the village
            // once, at the second reading. It has to go off before it can light the village again.
            // The tab's flag set with it waits for OnShopTabEnabled.
            const bool mark = world->HasSomethingNew(kMarkTabs[i]);
            if (mark && !newMarks_[i]) {
                Light(T::village);
                (i == 0   ? weaponTabOn_
                 : i == 1 ? armorTabOn_
                 : i == 2 ? acceTabOn_
                          : scrollTabOn_) = true;
            }
            newMarks_[i] = mark;
        }
        shortWait_ -= Time::deltaTime;
        longWait_ -= Time::deltaTime;
        if (longWait_ <= 0) {
            // Starts again from the full interval, not from the overshoot, so one very long frame
            // causes one check and not several.
            longWait_ = kLongCheckSeconds;
            RunLongCheck();
        }
        if (shortWait_ <= 0) {
            shortWait_ = kShortCheckSeconds;
            RunShortCheck();
        }
    }
    // Comes after the rules, so a badge lit above shows in the same frame. It also runs before the
    // rules listen.
    for (RedPointModel& m : models_) m.Tick();
}

void RedPointManager::Light(RedPointTarget t) {
    RedPointModel& m = Model(t);
    // Sets the badge both ways: with the tab open, a call to light it puts it out.
    m.isOn = !m.toggleIson();
}

void RedPointManager::ShowTogglePoint(RedPointTarget t) {
    RedPointModel& m = Model(t);
    // Looks only at a toggle on the control itself, where Light also accepts one below it. A
    // control without its own toggle gets the badge.
    Toggle* own = ToggleOn(m.aimTransform.Get(), false);
    m.isOn = !(own && own->isOn());
}

bool RedPointManager::StepDone(int step) {
    // Without a tutorial manager a step reads as not done.
    return TutorialsManager::CheckOverStep(step);
}

void RedPointManager::OnLevelUp() {
    if (!listening_) return;
    Light(T::skill);
}

void RedPointManager::OnBossReady() {
    if (!listening_ || !world) return;
    const std::string id = world->CurrentStageId();
    // A stage is announced once. It joins the list even if the battle tab was open and Light left
    // the badge out, so it will not be announced later either.
    if (std::find(seenBossStages_.begin(), seenBossStages_.end(), id) != seenBossStages_.end())
        return;
    Light(T::battle);
    seenBossStages_.push_back(id);
    SaveManager::data().Save(kStageKey, seenBossStages_);
}

void RedPointManager::OnBossGroupBeaten(const std::string& stageId) {
    if (!listening_ || !world) return;
    // Asks whether the stage already counts as cleared, so the win has to be reported before the
    // stage is marked; afterwards the map stays dark.
    if (!world->StageCleared(stageId)) Light(T::map);
}

void RedPointManager::OnExStageAppear() {
    if (!listening_) return;
    Light(T::map);
}

void RedPointManager::OnNewSpirit() {
    if (!listening_) return;
    Light(T::spirit);
    // Remembered for the village badge, which OnShopTabEnabled lights when the shop opens.
    spiritTabOn_ = true;
}

void RedPointManager::OnShopTabEnabled() {
    if (!listening_) return;
    const std::array<std::pair<T, bool*>, 4> tabs = {{{T::weapon, &weaponTabOn_},
                                                      {T::armor, &armorTabOn_},
                                                      {T::accessory, &acceTabOn_},
                                                      {T::scroll, &scrollTabOn_}}};
    // A flag whose tab is showing stays set, for the next time the shop opens elsewhere.
    for (const auto& [tab, flag] : tabs) {
        if (*flag && !Model(tab).toggleIson()) {
            Model(tab).isOn = true;
            *flag = false;
        }
    }
    // The spirit's flag lights the village and not a tab of the shop, and like the others it is
    // spent only when the badge is lit.
    if (spiritTabOn_ && !Model(T::village).toggleIson()) {
        Model(T::village).isOn = true;
        spiritTabOn_ = false;
    }
}

void RedPointManager::OnMonsterFirstDefeat() {
    // Connected only in Listen, so it needs no check of listening_; the same holds for
    // OnAchievementComplete.
    Light(T::illustration);
}

void RedPointManager::OnAchievementComplete(const std::string& key, std::int32_t goal) {
    const auto it = badgedAchievementGoals_.find(key);
    // Each achievement keeps the highest goal announced. With 10 stored, a report of 10 or 5 ends
    // here, while 20 lights the book and replaces the 10.
    if (it != badgedAchievementGoals_.end() && it->second >= goal) return;
    badgedAchievementGoals_[key] = goal;
    Light(T::book);
    achieTabOn_ = true;
    SaveManager::data().Save(kAchievementKey, badgedAchievementGoals_);
}

void RedPointManager::OnBookEnabled() {
    // Copies the flag, so the first opening after a completed goal shows the badge, and the next
    // one puts it out unless another goal was completed between them.
    Model(T::achievement).isOn = achieTabOn_;
    achieTabOn_ = false;
}

void RedPointManager::OnNewClearStage(const std::string& stageId) {
    if (!listening_ || !TableRegistry::IsPublished()) return;
    for (const DiaryData& row : TableRegistry::Current().DiaryDatas()) {
        if (row.Clearstageid() == stageId) {
            Light(T::book);
            Light(T::diary);
            // One matching diary row is enough, as further rows would light the same two badges.
            return;
        }
    }
}

void RedPointManager::OnHighestPowerUpdate() {
    if (!listening_ || !world || !world->ClickRankCanUnlock()) return;
    Light(T::skill);
    Light(T::clickTag);
}

void RedPointManager::RunLongCheck() {
    if (!world) return;
    // Each of the two rules waits for its own tutorial step, 7 for talents and 3 for items. A
    // talent lights the page's tab and the tag inside it, so the player can follow the badges
    // down.
    if (world->AnyTalentCanLearn() && StepDone(7)) {
        Light(T::skill);
        Light(T::talentTag);
    }
    if (StepDone(3) && world->AnyNewItemCanUpgrade()) Light(T::village);
}

void RedPointManager::RunShortCheck() {
    if (!world) return;
    // These rules ask for the present state and not for a change. A badge put out by opening its
    // tab therefore lights again at a later check, if the tab is closed and the reason still
    // holds.
    if (world->HasSkillPoints()) {
        Light(T::skill);
        Light(T::skillTag);
    }
    if (world->AnyScrollCanUpgrade() && StepDone(5)) {
        Light(T::village);
        Light(T::scroll);
    }
    // The table is asked about first, so achievements are not looked at before their data is
    // published.
    if (TableRegistry::IsPublished() && AchievementManager::IsAnyAchievementCanGetReward()) {
        Light(T::book);
        Light(T::achievement);
    }
    if (StepDone(3)) {
        // Every tab is judged by itself, and any one that can upgrade is enough to light the
        // village.
        for (T tab : {T::weapon, T::armor, T::accessory}) {
            if (world->CurrentCanUpgrade(tab)) {
                Light(tab);
                Light(T::village);
            }
        }
    }
    if (world->AnyStageNeverGo() && StepDone(2)) Light(T::map);
}

}  // namespace ashvale
