#include "devtools/scripted_player.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdio>
#include <cstdlib>

#include "battle/base_stage.h"
#include "battle/battle_page.h"
#include "battle/hero.h"
#include "battle/hero_talents.h"
#include "battle/loop_stage.h"
#include "battle/map_model.h"
#include "battle/map_page.h"
#include "battle/rebirth.h"
#include "battle/status_page.h"
#include "devtools/cheats_panel.h"
#include "economy/bonus_pop_up.h"
#include "engine/core/game_object.h"
#include "engine/frame_hooks.h"
#include "engine/input/input.h"
#include "engine/time.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_system.h"
#include "engine/ui/event_system.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/widgets.h"
#include "data/records.h"
#include "foundation/config/table_registry.h"
#include "foundation/game/game_manager.h"
#include "foundation/screens/main_shell.h"
#include "foundation/screens/title_page.h"
#include "foundation/screens/view_manager.h"
#include "foundation/shell/common_confirm_window.h"
#include "foundation/shell/modal.h"
#include "foundation/shell/navigation_manager.h"
#include "progression/story_panel.h"
#include "progression/tutorial_manager.h"
#include "skills/skill_page.h"

namespace ashvale {

using engine::GameObject;
using engine::Vector2;

namespace {
constexpr std::array<const char*, 4> kStyleNames = {"idle", "active", "spender", "offers"};

engine::Toggle* TabToggle(int tab) {
    return BottomBar::Toggles[static_cast<std::size_t>(tab)].Get();
}
// Names of the buttons that close or acknowledge a window.
bool IsWayOut(std::string name) {
    std::transform(name.begin(), name.end(), name.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    for (const char* word : {"close", "ok", "confirm", "back", "cancel", "stay"})
        if (name.find(word) != std::string::npos) return true;
    return false;
}
bool TabOn(int tab) {
    engine::Toggle* t = TabToggle(tab);
    return t && t->isOn();
}
bool Shown(const engine::Ref<GameObject>& go) { return go && go->activeInHierarchy(); }
template <typename T>
bool Shown(const engine::Ref<T>& c) {
    return c && c->gameObject()->activeInHierarchy();
}
}  // namespace

std::optional<PlayStyle> ParsePlayStyle(std::string_view text) {
    for (std::size_t i = 0; i < kStyleNames.size(); ++i)
        if (text == kStyleNames[i]) return static_cast<PlayStyle>(i);
    return std::nullopt;
}

const char* PlayStyleName(PlayStyle style) {
    return kStyleNames[static_cast<std::size_t>(style)];
}

std::string PlayStyleNames() {
    std::string s;
    for (const char* n : kStyleNames) s += (s.empty() ? "" : ", ") + std::string(n);
    return s;
}

ScriptedPlayer::ScriptedPlayer(PlayStyle style)
    : style_(style), trace_(std::getenv("PLAY_TRACE") != nullptr) {}

ScriptedPlayer::~ScriptedPlayer() { Stop(); }

void ScriptedPlayer::Start() {
    Stop();
    running_ = true;
    lastFrameAt_ = -1;
    nextActionAt_ = 0;
    pointerUp_.reset();
    backUp_ = false;
    talentsTriedAt_ = skillsTriedAt_ = rebirthTriedAt_ = -1e9;
    // A restart of the game starts its clocks again: the player's times go on from its own
    // play time.
    connections_ += StoryPanelUiController::OnShown.Connect(
        [this](StoryPanelUiController* panel) { story_ = engine::Ref<StoryPanelUiController>(panel); });
    connections_ += BaseStage::OnNewClearStage.Connect([this](const std::string& id) {
        ++counts_.newStages;
        stageGap_ = counts_.playSeconds - GrowingSince();
        counts_.lastNewStage = id;
        counts_.lastNewStageAt = counts_.playSeconds;
        counts_.deathsSinceNewStage = 0;
        bossAfter_ = 0;
        if (Hero* hero = Hero::Instance.Get()) clearedAtLevel_.try_emplace(id, hero->Level());
    });
    connections_ += LoopStage::OnEnter.Connect([this](const std::string&) {
        deathsHere_ = 0;
        mapScrolls_ = 0;
    });
    connections_ += LoopStage::OnHeroDie.Connect([this](Hero*) {
        ++deathsHere_;
        ++counts_.deaths;
        ++counts_.deathsSinceNewStage;
        bossAfter_ = counts_.playSeconds +
                     std::min(kBossWaitMostSeconds, kBossWaitSeconds * counts_.deathsSinceNewStage);
    });
    connections_ += Rebirth::OnReborn.Connect([this] {
        ++counts_.rebirths;
        rebirthSoon_ = false;
        rebornFromLevel_ = level_;
        regrownAt_ = -1;
        // A new life starts its search for the next stage now.
        counts_.lastNewStageAt = counts_.playSeconds;
        counts_.deathsSinceNewStage = 0;
    });
    frameHook_ = engine::FrameHooks::Add(engine::FramePhase::Update,
                                         engine::HookPriority::kGameHooks + 50,
                                         [this] { OnFrame(); });
}

void ScriptedPlayer::Stop() {
    running_ = false;
    frameHook_.Disconnect();
    connections_.Clear();
}

bool ScriptedPlayer::AbsenceDue() const {
    return style_ != PlayStyle::Idle && counts_.playSeconds >= nextAbsenceAt_;
}

void ScriptedPlayer::AbsenceTaken() {
    ++counts_.absences;
    nextAbsenceAt_ = counts_.playSeconds + kAbsenceEverySeconds;
}

// ---- the player's eyes ----

std::optional<Vector2> ScriptedPlayer::TapPoint(GameObject* go) {
    engine::UiSystem::UpdateLayoutIfChanged();
    return HitPoint(go);
}

std::optional<Vector2> ScriptedPlayer::HitPoint(GameObject* go) {
    if (!go || !go->activeInHierarchy()) return std::nullopt;
    auto* rt = engine::AsRect(go->transform());
    if (!rt) return std::nullopt;
    const Vector2 at = rt->WorldRect().center();
    engine::Graphic* hit = engine::EventSystem::RaycastTopmost(at);
    // A tutorial's cover over the control (or inside it) takes the tap, not the control.
    std::vector<GameObject*> covers;
    if (TutorialsManager* m = TutorialsManager::Instance.Get(); m && m->Started())
        for (const std::string& set : m->Steps().SetNames())
            if (GameObject* cover = m->LockOf(set)) covers.push_back(cover);
    for (engine::Transform* t = hit ? hit->transform() : nullptr; t; t = t->parent()) {
        if (std::find(covers.begin(), covers.end(), t->gameObject()) != covers.end())
            return std::nullopt;
        if (t == go->transform()) return at;
    }
    return std::nullopt;
}

bool ScriptedPlayer::ModalShown() {
    GameObject* dim = Modal::IsInitialized() ? Modal::Background() : nullptr;
    return dim && dim->activeInHierarchy();
}

GameObject* ScriptedPlayer::TopModal() {
    if (!ModalShown()) return nullptr;
    GameObject* dim = Modal::Background();
    engine::Transform* layer = dim->transform()->parent();
    for (int k = layer->childCount() - 1; k >= 0; --k) {
        GameObject* w = layer->GetChild(k)->gameObject();
        if (w != dim && w->activeSelf()) return w;
    }
    return nullptr;
}

std::optional<Vector2> ScriptedPlayer::CloseTopModalPoint() {
    engine::UiSystem::UpdateLayoutIfChanged();
    return ModalClosePoint();
}

std::optional<Vector2> ScriptedPlayer::ModalClosePoint() {
    GameObject* top = TopModal();
    if (!top) return std::nullopt;
    for (engine::Button* b : top->GetComponentsInChildren<engine::Button>())
        if (b->gameObject()->name == "Close")
            if (auto at = HitPoint(b->gameObject())) return at;
    if (!Modal::IsCloseOnBackground(top)) return std::nullopt;
    GameObject* dim = Modal::Background();
    const engine::Rect r = static_cast<engine::RectTransform*>(dim->transform())->WorldRect();
    return Vector2{r.xMin() + 4, r.yMin() + 4};
}

// ---- the hands ----

void ScriptedPlayer::Tap(Vector2 at) {
    engine::Input::Feed(engine::input_events::PointerDown{0, {at.x, at.y}});
    pointerUp_ = at;
    ++counts_.taps;
}

void ScriptedPlayer::LayOut() {
    // The controls' places as drawn now: one layout pass per action at most, and none for an
    // action that looks at no control.
    if (laidOut_) return;
    engine::UiSystem::UpdateLayoutIfChanged();
    laidOut_ = true;
}

bool ScriptedPlayer::Resting(GameObject* go) {
    std::erase_if(resting_, [this](const Rest& r) {
        return !r.go || r.until <= counts_.playSeconds;
    });
    return std::any_of(resting_.begin(), resting_.end(),
                       [go](const Rest& r) { return r.go.Get() == go; });
}

bool ScriptedPlayer::TapOn(GameObject* go) {
    if (!go || Resting(go) || !go->activeInHierarchy()) return false;
    LayOut();
    const auto at = HitPoint(go);
    if (!at) return false;
    // A control tapped again and again without the game moving on is left alone for a while,
    // as a player gives up on a button that does nothing (also when it is one of a round of
    // controls that lead back to each other).
    std::erase_if(recentTaps_, [this](const Rest& t) {
        return t.until <= counts_.playSeconds - kTapWindowSeconds;
    });
    const auto same = std::count_if(recentTaps_.begin(), recentTaps_.end(),
                                    [go](const Rest& t) { return t.go.Get() == go; });
    if (same >= kTapsBeforeRest) {
        resting_.push_back({engine::Ref<GameObject>(go), counts_.playSeconds + kRestSeconds});
        return false;
    }
    recentTaps_.push_back({engine::Ref<GameObject>(go), counts_.playSeconds});
    if (trace_) std::printf("[play] %.1f tap %s\n", counts_.playSeconds, go->name.c_str());
    Tap(*at);
    return true;
}

bool ScriptedPlayer::ScrollToward(GameObject* go, int& scrolls) {
    auto* view = go->GetComponentInParent<engine::ScrollRect>();
    auto* rt = engine::AsRect(go->transform());
    if (!view || !rt || scrolls >= kMostScrolls) return false;
    auto* box = engine::AsRect(view->transform());
    if (!box) return false;
    ++scrolls;
    // The wheel over the list, toward the control (down shows what is below).
    const Vector2 middle = box->WorldRect().center();
    const float dy = rt->WorldRect().center().y < middle.y ? -3.0f : 3.0f;
    engine::Input::Feed(engine::input_events::PointerMove{0, {middle.x, middle.y}});
    engine::Input::Feed(engine::input_events::Wheel{dy, false});
    return true;
}

void ScriptedPlayer::BackKey() {
    engine::Input::Feed(engine::input_events::KeyDown{engine::KeyCode::Escape});
    backUp_ = true;
}

// ---- the loop ----

void ScriptedPlayer::OnFrame() {
    if (!running_) return;
    const double now = engine::Time::unscaledTime;
    if (lastFrameAt_ >= 0 && now > lastFrameAt_) counts_.playSeconds += now - lastFrameAt_;
    lastFrameAt_ = now;
    // A tap or key press takes two frames: down on one, up on the next.
    if (pointerUp_) {
        engine::Input::Feed(engine::input_events::PointerUp{0, {pointerUp_->x, pointerUp_->y}});
        pointerUp_.reset();
        return;
    }
    if (backUp_) {
        engine::Input::Feed(engine::input_events::KeyUp{engine::KeyCode::Escape});
        backUp_ = false;
        return;
    }
    if (counts_.playSeconds < nextActionAt_) return;
    nextActionAt_ = counts_.playSeconds + kActionSeconds;
    (void)Act();
}

bool ScriptedPlayer::Act() {
    laidOut_ = false;
    if (EnterFromTitle()) return true;
    if (!GameManager::IsGameStarted || !ViewManager::SceneChangeDone()) return false;
    if (Rebirth::InProgress()) return false;
    if (auto* cheats = Find(cheats_, 60); cheats && cheats->closeBtn &&
                                      TapOn(cheats->closeBtn->gameObject()))
        return true;
    if (ReadStory()) return true;
    if (FollowGuide()) return true;
    if (AnswerConfirm()) return true;
    if (PressBoss()) return true;
    if (RebirthWhenSlowed()) return true;
    if (style_ >= PlayStyle::Active && ClaimInWindow()) return true;
    if (style_ >= PlayStyle::Spender && PayInOpenWindow()) return true;
    if (CloseWindows()) return true;
    if (GoToNextStage()) return true;
    if (LearnSkills()) return true;
    if (LearnTalents()) return true;
    if (style_ >= PlayStyle::Active && (TakeClaims() || TapMonsters())) return true;
    if (style_ >= PlayStyle::Spender && Spend()) return true;
    return BackToBattle();
}

bool ScriptedPlayer::EnterFromTitle() {
    if (GameManager::IsGameStarted) return false;
    auto* title = Find(title_);
    if (!title) return false;
    if (Shown(title->continueBtn) && title->continueBtn->interactable() &&
        TapOn(title->continueBtn->gameObject()))
        return true;
    return Shown(title->newGameBtn) && TapOn(title->newGameBtn->gameObject());
}

bool ScriptedPlayer::ReadStory() {
    auto* story = story_.Get();
    if (!story || !story->IsShowing() || !story->closeButton) return false;
    return TapOn(story->closeButton->gameObject());
}

bool ScriptedPlayer::AnswerConfirm() {
    GameObject* modal = TopModal();
    for (auto* ask : {dynamic_cast<CommonConfirmWindow*>(NavigationManager::Top()),
                      modal ? modal->GetComponent<CommonConfirmWindow>() : nullptr}) {
        if (!ask || !ask->gameObject()->activeInHierarchy()) continue;
        // Yes to what a guided control asks; no to everything else (the quit question).
        TutorialsManager* m = TutorialsManager::Instance.Get();
        const bool guided = m && m->GuideObject() && m->GuideTarget();
        engine::Button* answer = guided ? ask->applyButton.Get() : ask->cancelButton.Get();
        if (answer && TapOn(answer->gameObject())) return true;
        if (ask->applyButton && TapOn(ask->applyButton->gameObject())) return true;
    }
    return false;
}

bool ScriptedPlayer::FollowGuide() {
    TutorialsManager* m = TutorialsManager::Instance.Get();
    if (!m || !m->GuideObject() || !m->GuideTarget() || !m->GuideObject()->activeInHierarchy())
        return false;
    if (AnswerConfirm()) return true;
    if (TapOn(m->GuideTarget())) return true;
    // A window over the guided control is closed first, as a player would.
    if (CloseWindows()) return true;
    // The guided control is on a page not showing: the player looks round the tabs now and
    // then (a step may also wait for the game rather than a page).
    static constexpr std::array<int, 5> kTabs = {BottomBar::Skill, BottomBar::Village,
                                                 BottomBar::Status, BottomBar::Map,
                                                 BottomBar::Battle};
    if (looked_ % 5 == 0 && counts_.playSeconds - lookedAt_ < 30) return false;
    lookedAt_ = counts_.playSeconds;
    engine::Toggle* tab = TabToggle(kTabs[static_cast<std::size_t>(looked_++ % 5)]);
    return tab && TapOn(tab->gameObject());
}

bool ScriptedPlayer::ShowTab(int tab) {
    if (TabOn(tab)) return false;
    engine::Toggle* t = TabToggle(tab);
    return t && TapOn(t->gameObject());
}

bool ScriptedPlayer::PressBoss() {
    auto* page = Find(battlePage_);
    if (!page || page->boss.state() != BossChallenge::State::Ready) return false;
    // After a lost boss fight the hero grows a while on the stage before the next try, the
    // longer the more fights were lost.
    if (counts_.playSeconds < bossAfter_) return false;
    // A stage that keeps killing the hero is left, not challenged (its search may be full
    // from an earlier life).
    if (deathsHere_ >= kDeathsBeforeRetreat) return false;
    if (!TabOn(BottomBar::Battle)) {
        if (ModalShown() || NavigationManager::Top()) return false;  // windows close first
        return ShowTab(BottomBar::Battle);
    }
    return page->bossBtn && TapOn(page->bossBtn->gameObject());
}

bool ScriptedPlayer::CloseWindows() {
    if (auto* bonus = dynamic_cast<BonusPopUp*>(NavigationManager::Top())) {
        // The offers style doubles a reward with its ad where the popup offers one.
        if (style_ == PlayStyle::Offers && bonus->adBtn && TapOn(bonus->adBtn->gameObject()))
            return true;
        if (bonus->oKBtn && TapOn(bonus->oKBtn->gameObject())) return true;
    }
    if (ModalShown()) {
        LayOut();
        if (auto at = ModalClosePoint()) {
            Tap(*at);
            return true;
        }
    }
    INavigationWindow* top = NavigationManager::Top();
    if (!top) return false;
    // The window's own way out: a button that closes or acknowledges it.
    if (auto* window = dynamic_cast<engine::Component*>(top))
        for (engine::Button* b : window->gameObject()->GetComponentsInChildren<engine::Button>())
            if (IsWayOut(b->gameObject()->name) && TapOn(b->gameObject())) return true;
    if (!top->IsCanBack()) return false;
    BackKey();
    return true;
}

std::string ScriptedPlayer::ChooseStage() const {
    Hero* hero = Hero::Instance.Get();
    const auto& tables = TableRegistry::Current();
    const auto hard = [this](const std::string& stage) {
        const auto it = hardUntil_.find(stage);
        return it != hardUntil_.end() && counts_.playSeconds < it->second;
    };
    // The first stage the player may enter and has not cleared, in the map's order; and the
    // strongest open stage the hero can hold, to grow on: one it first cleared at the hero's
    // level or below (a hero just reborn is weaker than its power says), else one it
    // outpowers.
    std::string frontier, farm, first;
    std::int64_t farmPower = -1;
    const MapModel::Recommendation none;
    for (const MapModel::AreaState& a : MapModel::Areas(none)) {
        if (!a.unlocked) continue;
        for (const MapModel::StageState& s : MapModel::Stages(a.key, none)) {
            if (!s.reachable || hard(s.key)) continue;
            if (first.empty()) first = s.key;
            if (!s.cleared && frontier.empty()) frontier = s.key;
            const StageData* row = tables.StageDataByKey().Find(s.key);
            const auto seen = clearedAtLevel_.find(s.key);
            const bool holds = hero && row &&
                               (seen != clearedAtLevel_.end() ? seen->second <= hero->Level()
                                                              : row->Power() <= hero->Power());
            if (holds && row->Power() > farmPower) {
                farmPower = row->Power();
                farm = s.key;
            }
        }
    }
    if (!frontier.empty()) return frontier;
    return farm.empty() ? first : farm;
}

bool ScriptedPlayer::GoToNextStage() {
    const std::string current = BaseStage::CurrentStageId();
    if (current.empty()) return false;
    // The player moves on from a cleared stage, and away from one that keeps killing the hero.
    std::erase_if(hardUntil_, [this](const auto& s) { return s.second <= counts_.playSeconds; });
    const bool beaten = deathsHere_ >= kDeathsBeforeRetreat;
    if (beaten) hardUntil_.try_emplace(current, counts_.playSeconds + kRetreatSeconds);
    if (!BaseStage::IsStageCleared(current) && !beaten) return false;
    const std::string stage = ChooseStage();
    if (stage.empty() || stage == current) return false;
    const std::string area = MapModel::AreaOf(stage);
    if (!TabOn(BottomBar::Map)) return ShowTab(BottomBar::Map);
    Map* map = Map::Instance.Get();
    if (!map) return false;
    if (map->selectedArea != area) {
        for (const Map::AreaButton& b : map->areaButtons)
            if (b.toggle && b.toggle->gameObject()->name == area)
                return TapOn(b.toggle->gameObject()) ||
                       ScrollToward(b.toggle->gameObject(), mapScrolls_);
        return false;
    }
    for (const Map::StageButton& b : map->stageButtons)
        if (b.buttonGo && b.buttonGo->name == stage)
            return TapOn(b.buttonGo.Get()) || ScrollToward(b.buttonGo.Get(), mapScrolls_);
    return false;
}

bool ScriptedPlayer::LearnSkills() {
    Hero* hero = Hero::Instance.Get();
    if (!hero || hero->Skp() <= 0) return false;
    if (counts_.playSeconds - skillsTriedAt_ < 30) return false;
    SkillManager* page = SkillManager::Instance.Get();
    if (!TabOn(BottomBar::Skill)) return ShowTab(BottomBar::Skill);
    if (!page) return false;
    if (page->skillToggle && !page->skillToggle->isOn()) return TapOn(page->skillToggle->gameObject());
    // The selected node's learn button when it can act, else the next node to learn.
    if (Shown(page->info) && page->info->action && page->info->action->IsInteractable() &&
        !SkillManager::CurSkill.empty())
        for (const auto& icon : page->BattleIcons)
            if (icon && icon->SkillId == SkillManager::CurSkill && icon->learnMark &&
                icon->learnMark->activeSelf())
                return TapOn(page->info->action->gameObject());
    for (const auto& icon : page->BattleIcons)
        if (icon && icon->learnMark && icon->learnMark->activeSelf() &&
            icon->SkillId != SkillManager::CurSkill && TapOn(icon->gameObject()))
            return true;
    skillsTriedAt_ = counts_.playSeconds;  // nothing more to learn for now
    return false;
}

bool ScriptedPlayer::LearnTalents() {
    if (counts_.playSeconds - talentsTriedAt_ < 120) return false;
    Hero* hero = Hero::Instance.Get();
    if (!hero) return false;
    // What the talent page shows: a talent open to the hero whose next level the soul pays
    // (the page's red point only tells of talents not yet learnt).
    const TalentTree& tree = SkillManager::Talents();
    // The level cap is raised only when the hero comes near it: the rebirth opens at half
    // the cap, so a cap raised early puts it off.
    const auto payable = [&](const std::string& key) {
        if (key == HeroTalents::kLevel &&
            hero->GetTalentValue(key, 1, 0) > static_cast<float>(hero->Level() + kCapMargin))
            return false;
        return tree.Check(key, *hero) == TalentOutcome::Raised;
    };
    if (std::none_of(tree.Nodes().begin(), tree.Nodes().end(),
                     [&](const TalentTree::Node& n) { return payable(n.key); }))
        return false;
    SkillManager* page = SkillManager::Instance.Get();
    if (!TabOn(BottomBar::Skill)) return ShowTab(BottomBar::Skill);
    if (!page) return false;
    if (page->talentToggle && !page->talentToggle->isOn()) {
        if (TapOn(page->talentToggle->gameObject())) return true;
        talentsTriedAt_ = counts_.playSeconds;  // the talent tab is not open yet
        return false;
    }
    // One level for the talent just picked, then the next one: the soul goes round them.
    if (talentPicked_ && Shown(page->info) && page->info->action &&
        page->info->action->IsInteractable() && payable(SkillManager::CurSkill)) {
        talentPicked_ = false;
        return TapOn(page->info->action->gameObject());
    }
    const std::size_t n = page->TalentIcons.size();
    for (std::size_t k = 0; k < n; ++k) {
        const auto& icon = page->TalentIcons[(talentCursor_ + k) % n];
        if (!icon || !payable(icon->SkillId)) continue;
        talentCursor_ = (talentCursor_ + k + 1) % n;
        // The talent shown already is raised without a tap on its icon.
        if ((icon->SkillId == SkillManager::CurSkill && Shown(page->info)) ||
            TapOn(icon->gameObject()))
            return talentPicked_ = true;
    }
    talentsTriedAt_ = counts_.playSeconds;
    return false;
}

double ScriptedPlayer::GrowingSince() const {
    return regrownAt_ >= 0 ? std::max(counts_.lastNewStageAt, regrownAt_) : counts_.lastNewStageAt;
}

bool ScriptedPlayer::RebirthWhenSlowed() {
    Hero* hero = Hero::Instance.Get();
    if (!hero) return false;
    const double now = counts_.playSeconds;
    if (hero->Level() != level_) {
        level_ = hero->Level();
        levelAt_ = now;
    }
    if (level_ >= rebornFromLevel_ && regrownAt_ < 0) regrownAt_ = now;
    // The growth has slowed: once the hero is back at the level of its last life, no new
    // stage for a while (twice as long as the last one took, one to three kRebirthAfterSeconds);
    // before that, no new level for kRebirthAfterSeconds.
    const bool slowed =
        regrownAt_ >= 0 ? now - GrowingSince() >= std::clamp(2 * stageGap_, kRebirthAfterSeconds,
                                                              3 * kRebirthAfterSeconds)
                        : now - levelAt_ >= kRebirthAfterSeconds;
    if (!rebirthSoon_ && !slowed) return false;
    if (counts_.playSeconds - rebirthTriedAt_ < 60) return false;
    if (hero->Level() < hero->MinRebornLv() || hero->CalRebornSoulWithBuff() <= 0) return false;
    auto* status = Find(status_);
    if (!status) return false;
    if (Shown(status->rebornWindow)) {
        if (status->rebornBtn && status->rebornBtn->IsInteractable() &&
            TapOn(status->rebornBtn->gameObject()))
            return true;
        rebirthTriedAt_ = counts_.playSeconds;
        return false;
    }
    if (ModalShown() || NavigationManager::Top()) return false;  // other windows close first
    if (!TabOn(BottomBar::Status)) return ShowTab(BottomBar::Status);
    if (status->rebornWndBtn && status->rebornWndBtn->IsInteractable() &&
        TapOn(status->rebornWndBtn->gameObject()))
        return true;
    rebirthTriedAt_ = counts_.playSeconds;
    return false;
}

bool ScriptedPlayer::BackToBattle() {
    if (ModalShown()) return false;
    if (ShowTab(BottomBar::Battle)) return true;
    // Now and then the player taps the battle tab it is on, as players do (the game answers
    // that with a story at times).
    if (counts_.playSeconds - glancedAt_ < kGlanceSeconds) return false;
    glancedAt_ = counts_.playSeconds;
    engine::Toggle* battle = TabToggle(BottomBar::Battle);
    return battle && TapOn(battle->gameObject());
}

}  // namespace ashvale
