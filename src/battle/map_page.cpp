/*
 * Shows the world map: it slides the picture to the selected area, fills the area and stage
 * buttons from MapModel, and sends a click on to the stage or exception stage it stands for. Awake
 * connects to the game's events, and Start wires the buttons and picks the first area. From then
 * on events and selections run the Refresh methods, which redraw from the current state.
 * selectedArea and recommendation are shared by them and must be set first. Buttons carry their
 * area or stage key as their object's name. ExStageOpenWindow closes through the map.
 */
#include "battle/map_page.h"

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "battle/base_stage.h"
#include "battle/exception_stages.h"
#include "battle/exstage_windows.h"
#include "battle/hero.h"
#include "battle/loop_stage.h"
#include "battle/stage_manager.h"
#include "engine/core/resources.h"
#include "engine/log.h"
#include "engine/render/asset_paths.h"
#include "engine/static_state.h"
#include "engine/time.h"
#include "foundation/config/table_registry.h"
#include "foundation/localization/localization_manager.h"
#include "foundation/localization/localize.h"
#include "foundation/save/stage_save_store.h"
#include "foundation/screens/main_shell.h"
#include "foundation/shell/modal.h"
#include "foundation/shell/page_kit.h"

namespace ashvale {

using namespace engine;

Ref<Map> Map::Instance;
Slot<void()> Map::OnTraceAllClear;

namespace {
const StaticReset reset{"Map", [] { Map::Reset(); }};

constexpr float kMoveSeconds = 1.2f;

// Starts fast and slows towards the end: t = 0.5 gives 1 - 0.125 = 0.875, while 0 and 1 map to
// themselves.
float Ease(float t) {
    return 1 - (1 - t) * (1 - t) * (1 - t);
}
}  // namespace

MapPage::Art MapPage::ReadArt() {
    Art art;
    std::ifstream in(AssetPaths::In("art", "map") + ".json", std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    // The last argument turns parse exceptions off. A missing file gives empty text, which comes
    // back as discarded and ends in the error branch with default art.
    const auto j = nlohmann::json::parse(text.str(), nullptr, false);
    if (j.is_discarded() || !j.is_object() || !j.contains("areas")) {
        Log::Error("[Map] art/map.json cannot be read; the picture stays centred");
        return art;
    }
    if (j.contains("size") && j["size"].is_array() && j["size"].size() == 2)
        art.size = {j["size"][0].get<float>(), j["size"][1].get<float>()};
    // Both places are optional for an area, so a key may be present in one table and absent from
    // the other.
    for (const auto& [key, v] : j["areas"].items()) {
        if (v.contains("spot"))
            art.spots[key] = {v["spot"][0].get<float>(), v["spot"][1].get<float>()};
        if (v.contains("centre"))
            art.centres[key] = {v["centre"][0].get<float>(), v["centre"][1].get<float>()};
    }
    return art;
}

void Map::Reset() {
    Instance.Reset();
    OnTraceAllClear.Reset();
}

// ---- the never-visited mark ----

void Map::StageButton::ShowHintPoint(bool show, GameObject* hintTemplate) {
    if (!show) {
        // Hiding keeps the object, so the next show can reuse it without a new copy.
        if (GameObject* mark = hintPoint.Get()) mark->SetActive(false);
        return;
    }
    // The mark is copied from the template the first time a button needs it. Without a template
    // and without an earlier mark nothing is shown.
    if (!hintPoint && hintTemplate && buttonGo) {
        GameObject* mark = Instantiate(hintTemplate, buttonGo->transform());
        mark->name = kHintPointName;
        hintPoint = mark;
    }
    if (GameObject* mark = hintPoint.Get()) mark->SetActive(true);
}

// ---- lifecycle ----

void Map::Awake() {
    Instance = this;
    // The handlers hold a Ref and test it when they run, so a call that comes after the page is
    // gone does nothing. They can also fire before Start, which is why several of them look at
    // started.
    Ref<Map> self(this);
    connections_ += StageManager::OnStageSwitched.Connect([self] {
        if (self) self->OnStageSwitched();
    });
    connections_ += BaseStage::OnStageClear.Connect([self](const std::string& id) {
        if (self) self->OnStageClear(id);
    });
    connections_ += ExStage::OnExStageAppear.Connect([self](ExStageProgress& p) {
        if (self) self->OnExStageChanged(p.stageKey);
    });
    connections_ += ExStage::OnExStageDisappear.Connect([self](ExStageProgress& p) {
        if (self) self->OnExStageChanged(p.stageKey);
    });
    connections_ += LocalizationManager::OnLanguageChange.Connect([self] {
        if (self && self->started) self->Refresh();
    });
}

void Map::Start() {
    // A save without a trace starts with these two entries, so neither stage gets the
    // never-visited mark.
    if (!StageSaveStore::HasTrace()) {
        StageSaveStore::SaveTrace("Forest_1");
        StageSaveStore::SaveTrace("Forest_2");
    }
    for (std::size_t i = 0; i < areaToggles.size(); ++i) {
        Toggle* t = areaToggles[i].Get();
        Ref<Map> self(this);
        // The key is copied into the handler, so it stays the name the button had when Start ran.
        const std::string key = t->gameObject()->name;
        (void)t->onValueChanged.AddListener([self, key](bool on) {
            if (self && on) self->SelectArea(key);
        });
    }
    for (int i = 0; i < static_cast<int>(stageButtons.size()); ++i) {
        Toggle* t = stageButtons[static_cast<std::size_t>(i)].toggle.Get();
        Ref<Map> self(this);
        // Button 0 belongs to the exception stage and reacts to both directions, since its handler
        // switches the toggle off again itself. The others react when switched on and hand over
        // their index.
        if (i == 0) {
            (void)t->onValueChanged.AddListener([self](bool) {
                if (self) self->OnExStageButtonClick();
            });
        } else {
            (void)t->onValueChanged.AddListener([self, i](bool on) {
                if (self && on) self->OnStageButtonClick(i);
            });
        }
    }
    Ref<Map> self(this);
    (void)exstageOpenWndButton->onClick.AddListener([self] {
        if (self) self->OpenExstageOpenWnd();
    });
    (void)exstageOpenAdBtn->onClick.AddListener([self] {
        if (self) self->WatchAdToOpenExStage();
    });
    (void)exstageOpenCrystalBtn->onClick.AddListener([self] {
        if (self) self->OpenNewExStageByCrystal();
    });
    (void)exstageOpenCloseBtn->onClick.AddListener([self] {
        if (self) self->CloseExstageOpenWnd();
    });
    // The area whose stages hold the current stage, else the first.
    const std::string current = BaseStage::CurrentStageId();
    std::string area = MapModel::AreaOf(current);
    if (TableRegistry::IsPublished()) {
        const auto& areas = TableRegistry::Current().AreaDataArray();
        auto it = std::find_if(areas.begin(), areas.end(), [&](const AreaData& a) {
            return std::find(a.Stages().begin(), a.Stages().end(), current) != a.Stages().end();
        });
        // Three cases: the area that lists the stage, else the area named by the id's prefix if
        // the table has it, else the first area. An id such as "Forest_Ex" that no area lists
        // still opens on Forest.
        if (it != areas.end())
            area = it->Key();
        else if (!TableRegistry::Current().AreaDataByKey().Find(area) && !areas.empty())
            area = areas.front().Key();
    }
    // Set once the buttons are wired; from here OnEnable and the event handlers may redraw the
    // page.
    started = true;
    SelectArea(area);
    Refresh();
}

void Map::OnEnable() {
    // The first enabling comes before Start, which does its own refresh at the end.
    if (started) Refresh();
}

void Map::OnDestroy() {
    connections_.Clear();
    // Another map may have taken the place in its Awake; that one must stay registered.
    if (Instance.Get() == this) Instance.Reset();
}

Vector2 Map::ClampedTarget() const {
    // Against the view as it is laid out now: at the first selection it may not be yet.
    auto* view = static_cast<RectTransform*>(_map->parent());
    const Vector2 v = view->rect().size();
    // Half of what overhangs the view on each axis is the farthest the picture may move without
    // baring an edge. A picture 2000 wide in a view of 1080 may move 460 either way, so a target
    // of 600 becomes 460. When the picture is smaller, the limit is 0 and it stays centred;
    // without the max, clamp would get its bounds in the wrong order.
    const float mx = std::max(0.0f, (artSize.x - v.x) / 2),
                my = std::max(0.0f, (artSize.y - v.y) / 2);
    return {std::clamp(target_.x, -mx, mx), std::clamp(target_.y, -my, my)};
}

// There are three states: not yet placed, at rest (moveTime_ below 0) and moving. The order of the
// tests matters, as the first placement must come before any movement.
void Map::Update() {
    if (!placed_) {
        // The first area is shown at once, in its view's laid-out size.
        _map->SetAnchoredPosition(ClampedTarget());
        placed_ = true;
        // Cancels the slide that SelectArea began in Start, so the page opens on its area without
        // moving.
        moveTime_ = -1;
        return;
    }
    if (moveTime_ < 0) {
        // Kept inside the view as its size settles (the first layout, a new screen size).
        const Vector2 at = ClampedTarget();
        if (at.x != _map->anchoredPosition().x || at.y != _map->anchoredPosition().y)
            _map->SetAnchoredPosition(at);
        return;
    }
    // Unscaled time keeps the slide at its own pace when the game's time scale changes.
    moveTime_ += static_cast<float>(Time::unscaledDeltaTime);
    const float t = std::min(1.0f, moveTime_ / kMoveSeconds);
    const float e = Ease(t);
    // Clamped anew in every frame, because the view may change size during the slide. Moving from
    // 0 to 400, half of the time puts the picture at 350.
    const Vector2 to = ClampedTarget();
    _map->SetAnchoredPosition(
        {moveFrom_.x + (to.x - moveFrom_.x) * e, moveFrom_.y + (to.y - moveFrom_.y) * e});
    if (t >= 1) moveTime_ = -1;
}

void Map::Refresh() {
    // Comes first because the area and stage refreshes read the recommendation it stores.
    UpdateRecommendStage();
    RefreshAreas();
    RefreshStage();
    RefreshMap();
    RefreshExStageOpenButton();
}

// ---- areas and stages ----

void Map::SelectArea(const std::string& area) {
    // Stored before anything else, as the refreshes at the end read it.
    selectedArea = area;
    if (areaPositions.count(area)) {
        // Starts from where the picture is now, so a selection made during a slide goes on without
        // a jump. An area without a position leaves the picture where it is.
        moveFrom_ = _map->anchoredPosition();
        target_ = areaPositions[area];
        moveTime_ = 0;
    }
    if (areaSpots.count(area)) {
        const Vector2 spot = areaSpots[area];
        // The spot is measured from the picture's top left corner with y downwards, the marker
        // from its centre with y upwards. On a picture of 2000 by 1000, the spot (1500, 200)
        // becomes (500, 300).
        marker->SetAnchoredPosition({spot.x - artSize.x / 2, artSize.y / 2 - spot.y});
    }
    RefreshMap();
    RefreshAreas();
    RefreshStage();
}

void Map::UpdateRecommendStage() {
    recommendation = MapModel::Recommend();
}

void Map::RefreshAreas() {
    if (!TableRegistry::IsPublished()) return;
    for (AreaButton& b : areaButtons) {
        Toggle* t = b.toggle.Get();
        GameObject* go = t->gameObject();
        const AreaData* row = TableRegistry::Current().AreaDataByKey().Find(go->name);
        // A button whose name has no row in the table keeps its present look.
        if (!row) continue;
        const MapModel::AreaState s = MapModel::Area(*row, recommendation);
        t->SetInteractable(s.unlocked);
        b.name->SetText(s.unlocked ? Localize::SelectName(*row)
                                   : Localize::Txt("MapPageUi_notSearch"));
        if (!s.unlocked)
            b.progress->SetText("? / ?");
        else if (s.exceptionOpen)
            b.progress->SetText(Localize::Txt("MapPageUi_exHappen"));
        else
            b.progress->SetText(std::to_string(s.cleared) + " / " + std::to_string(s.total));
        b.bgEx->gameObject()->SetActive(s.exceptionOpen);
        b.bg->gameObject()->SetActive(!s.exceptionOpen);
        // Follows the background that is shown, since the other one has just been made inactive.
        t->targetGraphic = Ref<Graphic>(s.exceptionOpen ? b.bgEx.Get() : b.bg.Get());
        b.recommend->SetActive(s.recommended);
        // Set without notifying: a notification would run SelectArea, which calls this method
        // again.
        t->SetIsOnWithoutNotify(go->name == selectedArea);
    }
}

void Map::RefreshExStageButton() {
    if (stageButtons.empty()) return;
    StageButton& b = stageButtons[0];
    ExStageProgress* slot = ExStage::GetProgress(selectedArea);
    if (!slot) return;
    // Until the player has clicked the slot, its name and level stay hidden and the mark draws
    // attention to it.
    if (!slot->clicked) {
        b.stageName->SetText(Localize::Txt("MapPageUi_exStage"));
        b.status->SetText("\xEF\xBC\x9F\xEF\xBC\x9F\xEF\xBC\x9F");
        b.ShowHintPoint(true, hintPoint.Get());
        return;
    }
    const ExceptionStageData* row = slot->CurrentStageData();
    b.stageName->SetText(Localize::Txt("MapPageUi_exStage") + " " +
                         (row ? row->ExceptionStageName() : ""));
    // Shows the level being played and not the number cleared: 2 cleared of 5 reads "3/5".
    b.status->SetText(std::to_string(slot->clearedLevel + 1) + "/" +
                      std::to_string(slot->MaxLevel()));
    b.ShowHintPoint(false, nullptr);
}

void Map::RefreshStage() {
    if (stageButtons.empty() || !TableRegistry::IsPublished()) return;
    const std::string current = BaseStage::CurrentStageId();
    // An area counts as current by the prefix of the running stage's id, so this also holds during
    // an exception stage of that area.
    const bool currentArea = MapModel::AreaOf(current) == selectedArea;
    // The exception stage's button.
    StageButton& ex = stageButtons[0];
    if (ExStage::HasException(selectedArea)) {
        ex.buttonGo->name = selectedArea + "_Ex";
        ex.bgEx->gameObject()->SetActive(true);
        ex.bg->gameObject()->SetActive(false);
        ex.toggle->SetIsOnWithoutNotify(false);
        ex.buttonGo->SetActive(true);
        RefreshExStageButton();
    } else {
        ex.buttonGo->SetActive(false);
    }
    const auto states = MapModel::Stages(selectedArea, recommendation);
    for (std::size_t i = 1; i < stageButtons.size(); ++i) {
        StageButton& b = stageButtons[i];
        // Button i shows stage i - 1, because button 0 is taken. An area with three stages uses
        // buttons 1 to 3 and the rest are hidden.
        if (i - 1 >= states.size()) {
            b.buttonGo->SetActive(false);
            continue;
        }
        const MapModel::StageState& s = states[i - 1];
        // OnStageButtonClick reads this name back as the id of the stage to enter.
        b.buttonGo->name = s.key;
        b.bg->gameObject()->SetActive(true);
        b.bgEx->gameObject()->SetActive(false);
        if (const StageData* row = TableRegistry::Current().StageDataByKey().Find(s.key))
            b.stageName->SetText(Localize::Select(*row));
        // Cleared wins over current, so replaying a finished stage still shows it as finished.
        if (s.reachable && s.cleared)
            b.status->SetText(Localize::Txt("MapPageUi_finishSearch"));
        else if (s.current)
            b.status->SetText(Localize::Txt("MapPageUi_inSearch"));
        else
            b.status->SetText("");
        b.toggle->SetInteractable(s.reachable);
        // Also undoes a click that did not lead to a stage change, since the state comes from the
        // running stage and not from the toggle.
        b.toggle->SetIsOnWithoutNotify(currentArea && s.current);
        b.buttonGo->SetActive(true);
        b.ShowHintPoint(s.neverVisited, hintPoint.Get());
        b.recommendIcon->SetActive(s.recommended);
    }
    ex.recommendIcon->SetActive(false);
}

void Map::RefreshMap() {
    if (!TableRegistry::IsPublished()) return;
    const auto& tables = TableRegistry::Current();
    if (const AreaData* row = tables.AreaDataByKey().Find(selectedArea)) {
        areaDesc->SetText(Localize::SelectDesc(*row));
        areaTitle->SetText(Localize::SelectName(*row));
    }
    // The names on the picture cover all areas, not just the selected one, because any of them may
    // have been unlocked since the last refresh.
    for (auto& [key, text] : areaNames)
        if (const AreaData* row = tables.AreaDataByKey().Find(key)) {
            const bool unlocked = LoopStage::IsAreaUnlocked(key);
            text->SetText(unlocked ? Localize::SelectName(*row)
                                   : Localize::Txt("MapPageUi_notSearch"));
        }
}

// ---- events ----

void Map::OnStageSwitched() {
    // The never-visited marks of the old trace go; each button makes a new one when it shows
    // one again.
    int destroyed = 0;
    for (StageButton& b : stageButtons)
        if (GameObject* mark = b.hintPoint.Get()) {
            DestroyImmediate(mark);
            b.hintPoint.Reset();
            ++destroyed;
        }
    if (destroyed == 1 && OnTraceAllClear) OnTraceAllClear();
    ExStageInfo::StaticClose();
    // A visible page gives way to the battle panel and is not redrawn here; OnEnable refreshes it
    // when it is next shown. A hidden page that has started is refreshed at once.
    if (gameObject()->activeInHierarchy() && UiManager::Instance)
        UiManager::SwitchPanel(UiManager::MainPanel::Battle);
    else if (started)
        Refresh();
}

void Map::OnStageClear(const std::string&) {
    // A hidden page can skip this, as OnEnable redraws everything when it is shown.
    if (!started || !gameObject()->activeInHierarchy()) return;
    UpdateRecommendStage();
    RefreshAreas();
    RefreshStage();
}

void Map::OnExStageChanged(const std::string& stageKey) {
    if (!started || !gameObject()->activeInHierarchy()) return;
    RefreshAreas();
    // The area buttons show whether an exception stage is open, so they are refreshed in any case;
    // the stage list changes just when the key belongs to the selected area.
    if (MapModel::AreaOf(stageKey) == selectedArea) RefreshStage();
}

void Map::OnExStageButtonClick() {
    // The toggle serves as a plain button: it goes back to off without notifying, or the handler
    // would call itself.
    if (!stageButtons.empty()) stageButtons[0].toggle->SetIsOnWithoutNotify(false);
    // The exception stage may have ended since the button was drawn.
    if (!ExStage::HasException(selectedArea)) return;
    ExStageInfo::Open(selectedArea);
    RefreshExStageButton();
}

void Map::OnStageButtonClick(int index) {
    // Index 0 is refused because the exception stage has its own handler.
    if (index <= 0 || index >= static_cast<int>(stageButtons.size())) return;
    StageButton& b = stageButtons[static_cast<std::size_t>(index)];
    const std::string id = b.buttonGo->name;
    if (id == BaseStage::CurrentStageId()) return;
    b.ShowHintPoint(false, nullptr);
    // Switched off until RefreshStage finds the stage running, so a failed load or a dismissed
    // dialog does not leave it lit.
    b.toggle->SetIsOnWithoutNotify(false);
    if (!ExStage::IsInExStage()) {
        Enter(id);
        return;
    }
    // Leaving an exception stage needs the player's consent. If the dialog cannot be shown, the
    // click has no effect and the exception stage goes on.
    if (!Modal::IsInitialized() || !Resources::Load(ExceptionStageCancelUi::kPath)) return;
    GameObject* dialog = Modal::Open(ExceptionStageCancelUi::kPath, false, true);
    auto* ui = dialog ? dialog->GetComponent<ExceptionStageCancelUi>() : nullptr;
    Ref<Map> self(this);
    if (ui && ui->goBtn)
        (void)ui->goBtn->onClick.AddListener([self, id] {
            if (self) self->Enter(id);
        });
}

void Map::Enter(const std::string& stageId) {
    // LoopStage::Enter keeps the current stage when the load fails, so logging is enough and the
    // page stays usable.
    try {
        LoopStage::Enter(stageId);
    } catch (const StageLoadError& e) {
        Log::Errorf("[Map](Enter) {}: {}", stageId, e.what());
    }
}

// ---- forced opening ----

void Map::RefreshExStageOpenButton() {
    exstageOpenWndButton->gameObject()->SetActive(ExStage::IsForcedOpenOffered());
}

void Map::OpenExstageOpenWnd() {
    const std::int32_t n = ExStage::ForcedOpensToday();
    // The first two forced openings of a day (n of 0 and 1) are offered for an ad; from the third
    // on they cost crystals, at a price that depends on n.
    const bool ad = n < 2;
    // The title and the buttons' texts are bound to their keys; the description follows the
    // price.
    exstageOpenDescTxt->GetComponent<kit::LocalizedText>()->Bind(ad ? ui_text::MapOpenDescAd
                                                                    : ui_text::MapOpenDescCrystal);
    exstageOpenAdBtn->gameObject()->SetActive(ad);
    exstageOpenCrystalBtn->gameObject()->SetActive(!ad);
    exstageOpenCostRow->SetActive(!ad);
    if (!ad) {
        const std::int32_t cost = ExStage::GetExstageOpenCost(n);
        exstageOpenCrystalCostTxt->SetText(std::to_string(cost));
        Hero* hero = Hero::Instance.Get();
        // A missing hero counts as too poor, which leaves the button disabled.
        const bool enough = hero && hero->Crystal() >= cost;
        exstageOpenCrystalBtn->SetInteractable(enough);
        exstageOpenCrystalCostTxt->SetColor(enough ? theme::Ink::Dark
                                                   : exstageOpenCostColorNotEnough);
    }
    exstageOpenWnd->SetActive(true);
}

void Map::CloseExstageOpenWnd() {
    exstageOpenWnd->SetActive(false);
    // An opening may have just been used, so the offer is checked again each time the window
    // closes.
    RefreshExStageOpenButton();
}

void Map::WatchAdToOpenExStage() {
    Ref<Map> self(this);
    // The window stays open until the callback reports back; the Ref covers a page that is gone by
    // then.
    ExStage::OpenByAd([self] {
        if (self) self->CloseExstageOpenWnd();
    });
}

void Map::OpenNewExStageByCrystal() {
    if (ExStage::OpenByCrystal())
        CloseExstageOpenWnd();
    else
        OpenExstageOpenWnd();  // the balance changed meanwhile: show the window as it is now
}

// ---- the open window ----

void ExStageOpenWindow::Close() {
    // Goes through the map so that the button offering the opening is refreshed too; without a map
    // the window merely hides itself.
    if (Map::Instance)
        Map::Instance->CloseExstageOpenWnd();
    else
        gameObject()->SetActive(false);
}

void ExStageOpenWindow::OnEnable() {
    // Tied to enabling, with the matching Pop in OnDisable, so the window leaves the navigation
    // stack however it gets hidden.
    NavigationManager::Push(this);
}

void ExStageOpenWindow::OnDisable() {
    NavigationManager::Pop(this);
}

}  // namespace ashvale
