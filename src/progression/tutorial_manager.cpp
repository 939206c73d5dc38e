/*
 * Runs the tutorial over the main UI. Awake builds the step list from the scene tables; Update
 * then expires the lock hint, keeps bubbles on their controls, covers or uncovers locked controls
 * and, once StartTur was called and a world is set, drives the current step. RunStep asks
 * TutorialSteps which step is due, finds its control and shows a bubble, and a later frame ends
 * the step through StepOver. Progress and rules live in steps_, while this code owns the objects
 * on screen. Covers are recorded in both locks_ and lockSets_, which have to agree.
 */
#include "progression/tutorial_manager.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/resources.h"
#include "engine/time.h"
#include "engine/log.h"
#include "engine/static_state.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/layout.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/widgets.h"
#include "foundation/config/table_registry.h"
#include "foundation/localization/localization_manager.h"
#include "foundation/localization/localize.h"
#include "foundation/text/rich_text_formatter.h"

namespace ashvale {
using namespace engine;

Ref<TutorialsManager> TutorialsManager::Instance;
Event<int> TutorialsManager::OnStepOver;

namespace {
const StaticReset reset{"TutorialsManager", [] { TutorialsManager::Reset(); }};

// The root of the UI the control is drawn in: the bubbles go there, above every page and
// window.
GameObject* UiRootOf(GameObject* go) {
    Transform* t = go->transform();
    while (t->parent()) t = t->parent();
    return t->gameObject();
}
}  // namespace

// The static members outlive a single manager, so without this an old instance and old OnStepOver
// listeners would carry over into the next run.
void TutorialsManager::Reset() {
    Instance = nullptr;
    OnStepOver.Clear();
}

// ---- the guide bubble ----

void TutorialsLogView::SetDir(Direction d) {
    // Forgets the last placement, so the next PointAt places the bubble for the new corner even if
    // neither rectangle has moved.
    placedFrom_.reset();
    dir_ = d;
}

void TutorialsLogView::SetStr(const Texts& t) {
    texts = t;
}

void TutorialsLogView::UpdateUi() {
    if (!text || !LocalizationManager::Instance()) return;
    // The indexes follow the order in which TextsOf fills the array: Sc, Tc, Jp, En, Kr, Ru, Es,
    // Vi, It, Pt, Fr, Th, Ar. Changing one order means changing the other.
    const LanguageTexts select{texts[0], texts[1], texts[2], texts[3],  texts[4],
                               texts[5], texts[6], texts[7], texts[8],  texts[9],
                               texts[10], texts[11], texts[12]};
    text->SetText(Localize::AutoFormat(RichTextFormatter::ReplaceTags(Localize::Select(select))));
}

void TutorialsLogView::Start() {
    isDone = false;
    // ShowBubble fills the text itself; this listener only renews it when the language changes
    // while the bubble is open.
    languageChanged_ = LocalizationManager::OnLanguageChange.Connect(this, [this] { UpdateUi(); });
}

void TutorialsLogView::Update() {}

// ---- the lock button ----

void LockBtnUiView::SetRect() {
    if (back) back->SetActive(true);
    if (lock) lock->SetActive(true);
}

// Despite the name, this hides both pictures. PlaceLocks uses it for "equipSpirit", whose cover
// takes taps without being seen.
void LockBtnUiView::SetLock() {
    if (back) back->SetActive(false);
    if (lock) lock->SetActive(false);
}

void LockBtnUiView::SetRound() {
    if (back) back->SetActive(true);
    if (lock) lock->SetActive(false);
}

// ---- the manager ----

void TutorialsManager::Awake() {
    // The first manager to wake becomes the shared one; isInstance_ remembers that, so a second
    // manager going away leaves Instance alone.
    if (!Instance) {
        Instance = this;
        isInstance_ = true;
    }
    std::vector<std::vector<std::string>> locks;
    // Without published tables the list stays empty and no step carries locks.
    if (TableRegistry::IsPublished())
        for (const auto& row : TableRegistry::Current().GetSceneTables().tutorialsInfo.dataArray)
            locks.push_back(TutorialSteps::ParseLocks(row.Unlockbtn()));
    steps_ = std::make_shared<TutorialSteps>(std::move(locks));
    steps_->Load();
}

void TutorialsManager::OnDestroy() {
    if (isInstance_ && Instance.Get() == this) Instance = nullptr;
}

// Can be asked at any time: with no manager, or before its Awake has made the steps, the answer is
// false.
bool TutorialsManager::CheckOverStep(int step) {
    return Instance && Instance->steps_ && Instance->steps_->CheckOverStep(step);
}

GameObject* TutorialsManager::LockOf(const std::string& set) const {
    const auto it = locks_.find(set);
    return it == locks_.end() ? nullptr : it->second.Get();
}

// The lowest unfinished step that lists the set, or -1. With "shop" listed by steps 3 and 5 and
// step 3 done, the result is 5, so the hint speaks of the step still ahead.
int TutorialsManager::StepLocking(const std::string& set) const {
    for (int s = 0; s < steps_->Count(); ++s) {
        if (steps_->CheckOverStep(s)) continue;
        const auto& names = steps_->LocksOf(s);
        if (std::find(names.begin(), names.end(), set) != names.end()) return s;
    }
    return -1;
}

void TutorialsManager::PlaceLocks() {
    // Locked walks the whole table, so its answers are kept until the change count moves. The
    // names come from the table and are gathered once; only the locked flags are worked out again.
    if (lockChanges_ != steps_->Changes()) {
        if (lockSets_.empty())
            for (std::string& name : steps_->SetNames()) lockSets_.push_back({std::move(name)});
        for (LockSet& set : lockSets_) set.locked = steps_->Locked(set.name);
        lockChanges_ = steps_->Changes();
    }
    for (LockSet& set : lockSets_) {
        const std::string& name = set.name;
        GameObject* cover = set.cover.Get();
        if (!set.locked) {
            if (cover) {
                Destroy(cover);
                // Both records of the cover go together, or LockOf would still look up a set that
                // is open.
                locks_.erase(name);
                set.cover = nullptr;
            }
            continue;
        }
        if (cover) continue;
        // Pages build their controls as they open; a set is covered once it is there.
        if (set.missedAt == detail::StructureVersion()) continue;
        // A null here covers both a control not built yet and one that does not exist; either way
        // the search rests until the structure version changes.
        GameObject* parent = SetRoot(name);
        if (!parent) {
            set.missedAt = detail::StructureVersion();
            continue;
        }
        GameObject* tmpl = Resources::Load(LockBtnUiView::kTemplate);
        if (!tmpl) return;
        GameObject* go = Instantiate(tmpl, parent->transform());
        go->name = name;
        // Last among its siblings, so the cover is drawn over the control and gets the tap first.
        go->transform()->SetAsLastSibling();
        auto* view = go->GetComponent<LockBtnUiView>();
        if (name == "equipSpirit")
            view->SetLock();
        else
            view->SetRect();
        if (auto* button = go->GetComponent<Button>())
            (void)button->onClick.AddListener([this, name] { TapLock(name); });
        locks_[name] = go;
        set.cover = go;
    }
}

// One row of the table in all 13 languages, either the lock's hint or the guide's text. A step
// outside the table gives empty strings.
TutorialsLogView::Texts TutorialsManager::TextsOf(int step, bool hint) const {
    TutorialsLogView::Texts t;
    const auto& rows = TableRegistry::Current().GetSceneTables().tutorialsInfo.dataArray;
    if (step < 0 || step >= static_cast<int>(rows.size())) return t;
    const auto& r = rows[static_cast<std::size_t>(step)];
    if (hint)
        t = {r.HintSc(), r.HintTc(), r.HintJp(), r.HintEn(), r.HintKr(), r.HintRu(), r.HintEs(),
             r.HintVi(), r.HintIt(), r.HintPt(), r.HintFr(), r.HintTh(), r.HintAr()};
    else
        t = {r.TextSc(), r.TextTc(), r.TextJp(), r.TextEn(), r.TextKr(), r.TextRu(), r.TextEs(),
             r.TextVi(), r.TextIt(), r.TextPt(), r.TextFr(), r.TextTh(), r.TextAr()};
    return t;
}

TutorialsLogView::Direction TutorialsManager::DirOf(int step) const {
    const auto& rows = TableRegistry::Current().GetSceneTables().tutorialsInfo.dataArray;
    if (step < 0 || step >= static_cast<int>(rows.size())) return TutorialsLogView::Direction::LU;
    // The cell is clamped before the cast so that it always names a real corner: 7 becomes 3 (RD)
    // and -1 becomes 0 (LU).
    return static_cast<TutorialsLogView::Direction>(
        std::clamp<int>(rows[static_cast<std::size_t>(step)].Logdir(), 0, 3));
}

// Used for both guides and lock hints. The target must not be null, as its root is where the
// bubble is placed; the result is null when the template cannot be loaded.
GameObject* TutorialsManager::ShowBubble(const TutorialsLogView::Texts& texts,
                                         TutorialsLogView::Direction dir, GameObject* at) {
    GameObject* tmpl = Resources::Load(TutorialsLogView::kTemplate);
    if (!tmpl) return nullptr;
    GameObject* go = Instantiate(tmpl, UiRootOf(at)->transform());
    go->transform()->SetAsLastSibling();
    auto* view = go->GetComponent<TutorialsLogView>();
    view->SetDir(dir);
    view->SetStr(texts);
    // The text goes in before the layout is forced, so the bubble is measured with its real
    // content when PointAt places it.
    view->UpdateUi();
    // The control's place as laid out now (the layout otherwise runs only before a draw).
    Canvas::ForceUpdateCanvases();
    if (auto* rt = at->GetComponent<RectTransform>()) view->PointAt(*rt);
    return go;
}

void TutorialsManager::TapLock(const std::string& set) {
    const int step = StepLocking(set);
    GameObject* parent = SetRoot(set);
    if (step < 0 || !parent) return;
    // At most one hint shows at a time: the old one goes at once, before its replacement is made.
    if (lockHint_) DestroyImmediate(lockHint_.Get());
    const auto dir = set == "spirit" ? TutorialsLogView::Direction::RD : DirOf(step);
    lockHint_ = ShowBubble(TextsOf(step, true), dir, parent);
    hintTarget_ = parent;
    // Counted in real time. A tap at 12.0 seconds shows the hint until 13.0, when Update removes
    // it.
    hintEnds_ = Time::realtimeSinceStartup + kHintSeconds;
}

// Flattens "no such control" and "not built yet" into null, which is enough for covers and hints.
// TargetOf keeps the two apart because a step reacts differently to each.
GameObject* TutorialsManager::SetRoot(const std::string& set) const {
    if (!controls.set) return nullptr;
    return controls.set(set).value_or(nullptr);
}

// An empty result means there is nothing to point at and RunStep ends the step; a result holding
// null means wait. A callback that was never set leaves the result empty.
TutorialControls::Found TutorialsManager::TargetOf(int step) const {
    const TutorialStepInfo& info = TutorialSteps::Info(step);
    TutorialControls::Found found;
    if (info.target == TutorialTarget::Set) {
        if (controls.set) found = controls.set(info.set);
    } else if (controls.target) {
        found = controls.target(info.target);
    }
    if (info.target == TutorialTarget::AreaContent && found && *found) {
        // The list fills as the map opens: the step waits for its first area (the first
        // toggle: the areas stand in rows) and points at it.
        Toggle* first = (*found)->GetComponentInChildren<Toggle>();
        // With no toggle yet, a null pointer is assigned, not an empty optional, so the step waits
        // for the list instead of ending.
        found = first ? first->gameObject() : nullptr;
    }
    return found;
}

void TutorialsManager::ShowGuide(GameObject* target) {
    const int step = steps_->CurrentStep();
    guideObject_ = ShowBubble(TextsOf(step, false), DirOf(step), target);
    guideTarget_ = target;
    // Cleared for each guide, or the tap that ended the previous one would end this one too.
    tapped_ = false;
    if (!TutorialSteps::Info(step).endsOnTap) return;
    Button* button = nullptr;
    Toggle* toggle = nullptr;
    // For the book's upper part the search is skipped, so a button somewhere inside it is not
    // mistaken for the target and the catcher below is used.
    if (TutorialSteps::Info(step).target != TutorialTarget::BookUpper) {
        button = target->GetComponentInChildren<Button>();
        if (!button) toggle = target->GetComponentInChildren<Toggle>();
    }
    if (!button) {
        // The book's upper part is no button, and a list's row is a toggle that may be on
        // already (a tap then changes nothing): a clear button over the control takes the
        // tap, turns the row on as the tap would, and goes with the guide.
        GameObject* catcher = CreateUiObject("Tutorial Tap", target->transform());
        catcher->GetComponent<RectTransform>()->Stretch();
        // Keeps a layout group on the target from giving the catcher a place of its own and
        // shifting the real contents.
        catcher->AddComponent<LayoutElement>()->ignoreLayout = true;
        auto* image = catcher->AddComponent<Image>();
        image->SetColor({1, 1, 1, 0});
        button = catcher->AddComponent<Button>();
        tapCatcher_ = catcher;
    }
    Ref<Toggle> row = toggle;
    // On a real button this listener runs beside the button's own, and row is null. The step is
    // not ended here: RunStep sees tapped_ on a later check.
    tapConnection_ = button->onClick.AddListener([this, row] {
        tapped_ = true;
        if (row) row->SetIsOn(true);
    });
}

// Can be called with no guide open. The disconnect matters when the tap was taken by the control's
// own button, which outlives the guide and would keep setting tapped_.
void TutorialsManager::EndGuide() {
    tapConnection_.Disconnect();
    if (tapCatcher_) Destroy(tapCatcher_.Get());
    if (guideObject_) Destroy(guideObject_.Get());
    guideObject_ = nullptr;
    guideTarget_ = nullptr;
}

void TutorialsManager::StepOver() {
    // Read first, because steps_->StepOver resets the current step to -1. The event comes last, so
    // a listener that calls CheckOverStep already sees the step as done.
    const int step = steps_->CurrentStep();
    if (step < 0) return;
    EndGuide();
    steps_->StepOver();
    engine::Log::Infof("[TutorialsManager] step {} done", step);
    OnStepOver.Invoke(step);
}

void TutorialsManager::RunStep() {
    // Begin is asked only while no guide shows, so a lower step that comes due cannot take over an
    // open bubble. It can take over a step still waiting for its target.
    if (!guideObject_ && !steps_->Begin(*world)) return;
    const int step = steps_->CurrentStep();
    if (!guideObject_) {
        const TutorialControls::Found found = TargetOf(step);
        if (!found) {
            // This build has nothing for the step to point at: it must not hold back the rest.
            engine::Log::Infof("[TutorialsManager] step {} has no control to point at; done",
                               step);
            StepOver();
            return;
        }
        // A target not built yet or inactive waits (its page is closed); the same check runs
        // next frame, in this same call: one wait per step, never a new routine per frame.
        GameObject* target = *found;
        if (target && target->activeInHierarchy()) ShowGuide(target);
        return;
    }
    auto* view = ViewOf(guideObject_.Get(), guideView_);
    // A step ends on a tap, on its condition in the world, on its bubble being done, or when its
    // control vanishes or is hidden. In the last case it counts as done and is not shown again.
    if (tapped_ || steps_->Ended(*world) || (view && view->isDone) || !guideTarget_ ||
        !guideTarget_->activeInHierarchy())
        StepOver();
}

// The steps are marked first, which moves the change count, so the next PlaceLocks finds each set
// open and builds no new covers. OnStepOver is not raised for steps finished this way.
void TutorialsManager::Skip() {
    steps_->Skip();
    EndGuide();
    if (lockHint_) Destroy(lockHint_.Get());
    for (auto& [name, cover] : locks_)
        if (cover) Destroy(cover.Get());
    locks_.clear();
    engine::Log::Info("[TutorialsManager] the tutorial is skipped: every step done");
}

TutorialsLogView* TutorialsManager::ViewOf(GameObject* bubble, Ref<TutorialsLogView>& kept) {
    if (!bubble) return nullptr;
    // The component is searched again only when the bubble is a different object from the one the
    // kept view sits on.
    if (!kept || kept->gameObject() != bubble)
        kept = Ref<TutorialsLogView>(bubble->GetComponent<TutorialsLogView>());
    return kept.Get();
}

// A bubble follows its control as the pages lay themselves out or scroll.
void TutorialsManager::Follow(GameObject* bubble, Ref<TutorialsLogView>& kept, GameObject* target) {
    if (!bubble || !target) return;
    auto* view = ViewOf(bubble, kept);
    auto* rt = target->GetComponent<RectTransform>();
    if (view && rt) view->PointAt(*rt);
}

void TutorialsManager::Update() {
    if (lockHint_ && Time::realtimeSinceStartup >= hintEnds_) {
        Destroy(lockHint_.Get());
        lockHint_ = nullptr;
    }
    Follow(lockHint_.Get(), hintView_, hintTarget_.Get());
    Follow(guideObject_.Get(), guideView_, guideTarget_.Get());
    // Runs before the check of started_, so covers are in place before the tutorial begins. It
    // also runs before the manager disables itself, so the last step's covers are lifted first.
    PlaceLocks();
    if (!started_ || !world) return;
    if (steps_->AllDone() && steps_->CurrentStep() < 0) {
        EndGuide();
        SetEnabled(false);  // silent from now on: every step is done
        return;
    }
    // While a guide shows, the steps that come due only queue behind it: their triggers are
    // looked at a few times a second, not on every frame.
    const double now = Time::unscaledTime;
    // With no guide open the triggers are looked at on each update. With one open, a look at 10.0
    // is followed by the next at 10.25 or later; the last test restarts the wait if the clock has
    // gone back.
    if (!guideObject_ || now - watchedAt_ >= kGuidedWatchSeconds || now < watchedAt_) {
        watchedAt_ = now;
        steps_->Watch(*world);
    }
    RunStep();
}

}  // namespace ashvale
