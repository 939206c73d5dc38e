#include "battle/map_page.h"

#include <algorithm>
#include <cmath>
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
#include "engine/ui/canvas.h"
#include "engine/ui/layout.h"
#include "engine/ui/scroll_rect.h"
#include "foundation/config/table_registry.h"
#include "foundation/localization/localization_manager.h"
#include "foundation/localization/localize.h"
#include "foundation/save/stage_save_store.h"
#include "foundation/screens/main_shell.h"
#include "foundation/shell/canvas_utils.h"
#include "foundation/shell/modal.h"
#include "foundation/shell/ui_kit.h"

namespace ashvale {

using namespace engine;

Ref<Map> Map::Instance;
Slot<void()> Map::OnTraceAllClear;

namespace {
const StaticReset reset{"Map", [] { Map::Reset(); }};

constexpr float kMoveSeconds = 1.2f;
constexpr Color kRed{0.878f, 0.322f, 0.310f, 1};

std::string Txt(const char* key) {
    return Localize::Txt(key);
}
template <typename T>
void SetText(const Ref<T>& t, const std::string& s) {
    if (t) t->SetText(s);
}
void Show(GameObject* go, bool on) {
    if (go && go->activeSelf() != on) go->SetActive(on);
}
Text* ChildText(GameObject* go, int index) {
    if (!go || index >= go->transform()->childCount()) return nullptr;
    return go->transform()->GetChild(index)->gameObject()->GetComponent<Text>();
}
GameObject* ChildObject(GameObject* go, int index) {
    if (!go || index >= go->transform()->childCount()) return nullptr;
    return go->transform()->GetChild(index)->gameObject();
}

// Each area's spot in the world picture (pixels from its top left) and the picture's position
// that brings the spot to the view's centre.
struct MapArt {
    Vector2 size{1080, 2400};
    std::map<std::string, Vector2> spots, centres;
};
const MapArt& Art() {
    static std::string readFor;
    static MapArt art;
    if (readFor == AssetPaths::Root()) return art;
    readFor = AssetPaths::Root();
    art = MapArt{};
    std::ifstream in(AssetPaths::In("art", "map") + ".json", std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    const auto j = nlohmann::json::parse(text.str(), nullptr, false);
    if (j.is_discarded() || !j.is_object() || !j.contains("areas")) {
        Log::Error("[Map] art/map.json cannot be read; the picture stays centred");
        return art;
    }
    if (j.contains("size") && j["size"].is_array() && j["size"].size() == 2)
        art.size = {j["size"][0].get<float>(), j["size"][1].get<float>()};
    for (const auto& [key, v] : j["areas"].items()) {
        if (v.contains("spot")) art.spots[key] = {v["spot"][0].get<float>(), v["spot"][1].get<float>()};
        if (v.contains("centre"))
            art.centres[key] = {v["centre"][0].get<float>(), v["centre"][1].get<float>()};
    }
    return art;
}

// The picture's position for an area, kept so that the picture covers the whole view.
Vector2 Clamped(Vector2 p, Vector2 view) {
    const Vector2 size = Art().size;
    const float mx = std::max(0.0f, (size.x - view.x) / 2), my = std::max(0.0f, (size.y - view.y) / 2);
    return {std::clamp(p.x, -mx, mx), std::clamp(p.y, -my, my)};
}

float Ease(float t) {
    return 1 - (1 - t) * (1 - t) * (1 - t);
}
}  // namespace

void Map::Reset() {
    Instance.Reset();
    OnTraceAllClear.Reset();
}

// ---- the never-visited mark ----

void Map::StageButton::ShowHintPoint(bool show, GameObject* hintTemplate) {
    if (!show) {
        if (GameObject* mark = hintPoint.Get()) mark->SetActive(false);
        return;
    }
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
    if (!StageSaveStore::HasTrace()) {
        StageSaveStore::SaveTrace("Forest_1");
        StageSaveStore::SaveTrace("Forest_2");
    }
    const MapArt& art = Art();
    areaPositions = art.centres;
    areaSpots = art.spots;
    for (std::size_t i = 0; i < areaToggles.size(); ++i) {
        Toggle* t = areaToggles[i].Get();
        if (!t) continue;
        Ref<Map> self(this);
        const std::string key = t->gameObject()->name;
        (void)t->onValueChanged.AddListener([self, key](bool on) {
            if (self && on) self->SelectArea(key);
        });
    }
    for (int i = 0; i < static_cast<int>(stageButtons.size()); ++i) {
        Toggle* t = stageButtons[static_cast<std::size_t>(i)].toggle.Get();
        if (!t) continue;
        Ref<Map> self(this);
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
    if (exstageOpenWndButton)
        (void)exstageOpenWndButton->onClick.AddListener([self] {
            if (self) self->OpenExstageOpenWnd();
        });
    if (exstageOpenAdBtn)
        (void)exstageOpenAdBtn->onClick.AddListener([self] {
            if (self) self->WatchAdToOpenExStage();
        });
    if (exstageOpenCrystalBtn)
        (void)exstageOpenCrystalBtn->onClick.AddListener([self] {
            if (self) self->OpenNewExStageByCrystal();
        });
    if (exstageOpenCloseBtn)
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
        if (it != areas.end())
            area = it->Key();
        else if (!TableRegistry::Current().AreaDataByKey().Find(area) && !areas.empty())
            area = areas.front().Key();
    }
    started = true;
    SelectArea(area);
    if (_map && areaPositions.count(area)) _map->SetAnchoredPosition(moveTo_);
    moveTime_ = -1;
    Refresh();
}

void Map::OnEnable() {
    if (started) Refresh();
}

void Map::OnDestroy() {
    connections_.Clear();
    if (Instance.Get() == this) Instance.Reset();
}

void Map::Update() {
    if (moveTime_ < 0 || !_map) return;
    moveTime_ += static_cast<float>(Time::unscaledDeltaTime);
    const float t = std::min(1.0f, moveTime_ / kMoveSeconds);
    const float e = Ease(t);
    _map->SetAnchoredPosition({moveFrom_.x + (moveTo_.x - moveFrom_.x) * e,
                               moveFrom_.y + (moveTo_.y - moveFrom_.y) * e});
    if (t >= 1) moveTime_ = -1;
}

void Map::Refresh() {
    UpdateRecommendStage();
    RefreshAreas();
    RefreshStage();
    RefreshMap();
    RefreshExStageOpenButton();
}

// ---- areas and stages ----

void Map::SelectArea(const std::string& area) {
    selectedArea = area;
    if (_map && areaPositions.count(area)) {
        moveFrom_ = _map->anchoredPosition();
        auto* view = static_cast<RectTransform*>(_map->parent());
        moveTo_ = Clamped(areaPositions[area], view ? view->rect().size() : Vector2{});
        moveTime_ = 0;
    }
    if (marker && areaSpots.count(area)) {
        const Vector2 spot = areaSpots[area];
        const Vector2 size = Art().size;
        marker->SetAnchoredPosition({spot.x - size.x / 2, size.y / 2 - spot.y});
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
    for (const auto& ref : areaToggles) {
        Toggle* t = ref.Get();
        if (!t) continue;
        GameObject* go = t->gameObject();
        const AreaData* row = TableRegistry::Current().AreaDataByKey().Find(go->name);
        if (!row) continue;
        const MapModel::AreaState s = MapModel::Area(*row, recommendation);
        t->SetInteractable(s.unlocked);
        if (Text* name = ChildText(go, 3))
            name->SetText(s.unlocked ? Localize::SelectName(*row) : Txt("MapPageUi_notSearch"));
        if (Text* progress = ChildText(go, 4)) {
            if (!s.unlocked)
                progress->SetText("? / ?");
            else if (s.exceptionOpen)
                progress->SetText(Txt("MapPageUi_exHappen"));
            else
                progress->SetText(std::to_string(s.cleared) + " / " + std::to_string(s.total));
        }
        GameObject* bgEx = ChildObject(go, 0);
        GameObject* bg = ChildObject(go, 1);
        Show(bgEx, s.exceptionOpen);
        Show(bg, !s.exceptionOpen);
        if (GameObject* target = s.exceptionOpen ? bgEx : bg)
            t->targetGraphic = Ref<Graphic>(target->GetComponent<Graphic>());
        Show(ChildObject(go, 5), s.recommended);
        t->SetIsOnWithoutNotify(go->name == selectedArea);
    }
}

void Map::RefreshExStageButton() {
    if (stageButtons.empty()) return;
    StageButton& b = stageButtons[0];
    ExStageProgress* slot = ExStage::GetProgress(selectedArea);
    if (!slot) return;
    if (!slot->clicked) {
        SetText(b.stageName, Txt("MapPageUi_exStage"));
        SetText(b.status, "\xEF\xBC\x9F\xEF\xBC\x9F\xEF\xBC\x9F");
        b.ShowHintPoint(true, hintPoint.Get());
        return;
    }
    const ExceptionStageData* row = slot->CurrentStageData();
    SetText(b.stageName, Txt("MapPageUi_exStage") + " " + (row ? row->ExceptionStageName() : ""));
    SetText(b.status, std::to_string(slot->clearedLevel + 1) + "/" + std::to_string(slot->MaxLevel()));
    b.ShowHintPoint(false, nullptr);
}

void Map::RefreshStage() {
    if (stageButtons.empty() || !TableRegistry::IsPublished()) return;
    const std::string current = BaseStage::CurrentStageId();
    const bool currentArea = MapModel::AreaOf(current) == selectedArea;
    // The exception stage's button.
    StageButton& ex = stageButtons[0];
    if (ExStage::HasException(selectedArea)) {
        if (ex.buttonGo) ex.buttonGo->name = selectedArea + "_Ex";
        if (ex.bgEx) Show(ex.bgEx->gameObject(), true);
        if (ex.bg) Show(ex.bg->gameObject(), false);
        if (ex.toggle) ex.toggle->SetIsOnWithoutNotify(false);
        Show(ex.buttonGo.Get(), true);
        RefreshExStageButton();
    } else {
        Show(ex.buttonGo.Get(), false);
    }
    const auto states = MapModel::Stages(selectedArea, recommendation);
    for (std::size_t i = 1; i < stageButtons.size(); ++i) {
        StageButton& b = stageButtons[i];
        if (i - 1 >= states.size()) {
            Show(b.buttonGo.Get(), false);
            continue;
        }
        const MapModel::StageState& s = states[i - 1];
        if (b.buttonGo) b.buttonGo->name = s.key;
        if (b.bg) Show(b.bg->gameObject(), true);
        if (b.bgEx) Show(b.bgEx->gameObject(), false);
        if (const StageData* row = TableRegistry::Current().StageDataByKey().Find(s.key))
            SetText(b.stageName, Localize::Select(*row));
        if (s.reachable && s.cleared)
            SetText(b.status, Txt("MapPageUi_finishSearch"));
        else if (s.current)
            SetText(b.status, Txt("MapPageUi_inSearch"));
        else
            SetText(b.status, "");
        if (b.toggle) {
            b.toggle->SetInteractable(s.reachable);
            b.toggle->SetIsOnWithoutNotify(currentArea && s.current);
        }
        Show(b.buttonGo.Get(), true);
        b.ShowHintPoint(s.neverVisited, hintPoint.Get());
        Show(b.recommendIcon.Get(), s.recommended);
    }
    Show(ex.recommendIcon.Get(), false);
}

void Map::RefreshMap() {
    if (!TableRegistry::IsPublished()) return;
    const auto& tables = TableRegistry::Current();
    if (const AreaData* row = tables.AreaDataByKey().Find(selectedArea)) {
        SetText(areaDesc, Localize::SelectDesc(*row));
        SetText(areaTitle, Localize::SelectName(*row));
    }
    for (auto& [key, text] : areaNames)
        if (const AreaData* row = tables.AreaDataByKey().Find(key)) {
            const bool unlocked = LoopStage::IsAreaUnlocked(key);
            SetText(text, unlocked ? Localize::SelectName(*row) : Txt("MapPageUi_notSearch"));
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
    if (gameObject()->activeInHierarchy() && UiManager::Instance)
        UiManager::SwitchPanel(UiManager::MainPanel::Battle);
    else if (started)
        Refresh();
}

void Map::OnStageClear(const std::string&) {
    if (!started || !gameObject()->activeInHierarchy()) return;
    UpdateRecommendStage();
    RefreshAreas();
    RefreshStage();
}

void Map::OnExStageChanged(const std::string& stageKey) {
    if (!started || !gameObject()->activeInHierarchy()) return;
    RefreshAreas();
    if (MapModel::AreaOf(stageKey) == selectedArea) RefreshStage();
}

void Map::OnExStageButtonClick() {
    if (!stageButtons.empty() && stageButtons[0].toggle)
        stageButtons[0].toggle->SetIsOnWithoutNotify(false);
    if (!ExStage::HasException(selectedArea)) return;
    ExStageInfo::Open(selectedArea);
    RefreshExStageButton();
}

void Map::OnStageButtonClick(int index) {
    if (index <= 0 || index >= static_cast<int>(stageButtons.size())) return;
    StageButton& b = stageButtons[static_cast<std::size_t>(index)];
    if (!b.buttonGo) return;
    const std::string id = b.buttonGo->name;
    if (id == BaseStage::CurrentStageId()) return;
    b.ShowHintPoint(false, nullptr);
    if (b.toggle) b.toggle->SetIsOnWithoutNotify(false);
    if (!ExStage::IsInExStage()) {
        Enter(id);
        return;
    }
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
    try {
        LoopStage::Enter(stageId);
    } catch (const StageLoadError& e) {
        Log::Errorf("[Map](Enter) {}: {}", stageId, e.what());
    }
}

// ---- forced opening ----

void Map::RefreshExStageOpenButton() {
    if (exstageOpenWndButton) Show(exstageOpenWndButton->gameObject(), ExStage::IsForcedOpenOffered());
}

void Map::OpenExstageOpenWnd() {
    SetText(exstageOpenTitleTxt, Txt("Map_ExstageOpen_Title"));
    const std::int32_t n = ExStage::ForcedOpensToday();
    const bool ad = n < 2;
    SetText(exstageOpenDescTxt, Txt(ad ? "Map_ExstageOpen_Desc_Ad" : "Map_ExstageOpen_Desc_Crystal"));
    if (exstageOpenAdBtn) Show(exstageOpenAdBtn->gameObject(), ad);
    if (exstageOpenCrystalBtn) Show(exstageOpenCrystalBtn->gameObject(), !ad);
    SetText(exstageOpenAdBtnTxt, Txt("Map_ExstageOpen_Btn"));
    SetText(exstageOpenCrystalBtnTxt, Txt("Map_ExstageOpen_Btn"));
    if (!ad) {
        const std::int32_t cost = ExStage::GetExstageOpenCost(n);
        SetText(exstageOpenCrystalCostTxt, std::to_string(cost));
        Hero* hero = Hero::Instance.Get();
        const bool enough = hero && hero->Crystal() >= cost;
        if (exstageOpenCrystalBtn) exstageOpenCrystalBtn->SetInteractable(enough);
        if (exstageOpenCrystalCostTxt)
            exstageOpenCrystalCostTxt->SetColor(enough ? UiKit::Ink::Light : kRed);
    }
    Show(exstageOpenWnd.Get(), true);
}

void Map::CloseExstageOpenWnd() {
    Show(exstageOpenWnd.Get(), false);
    RefreshExStageOpenButton();
}

void Map::WatchAdToOpenExStage() {
    Ref<Map> self(this);
    ExStage::OpenByAd([self] {
        if (self) self->CloseExstageOpenWnd();
    });
}

void Map::OpenNewExStageByCrystal() {
    if (ExStage::OpenByCrystal()) CloseExstageOpenWnd();
    else OpenExstageOpenWnd();  // the balance changed meanwhile: show the window as it is now
}

// ---- the open window ----

void ExStageOpenWindow::Close() {
    if (Map::Instance)
        Map::Instance->CloseExstageOpenWnd();
    else
        gameObject()->SetActive(false);
}

void ExStageOpenWindow::OnEnable() {
    NavigationManager::Push(this);
}

void ExStageOpenWindow::OnDisable() {
    NavigationManager::Pop();
}

}  // namespace ashvale

// ---- building the page ----

namespace ashvale {

using namespace engine;

namespace {
using ui_place::Child;
using ui_place::Fill;

RectTransform* RT(GameObject* go) {
    return static_cast<RectTransform*>(go->transform());
}

using ui_place::At;

Text* ButtonText(Button* b) {
    Transform* t = b->gameObject()->transform()->Find("Text");
    return t ? t->gameObject()->GetComponent<Text>() : nullptr;
}

constexpr Color kExTint{0.86f, 0.70f, 1.0f, 1};   // the anomaly's violet over the paper
constexpr Color kGreen{0.27f, 0.55f, 0.25f, 1};

void BuildView(GameObject* page, Map* map) {
    GameObject* view = Child("View", page, {0, 1}, {1, 1}, 0, -660, 0, 64);
    UiKit::Slot(view)->SetRaycastTarget(false);
    GameObject* clip = Fill("Clip", view, 10);
    clip->AddComponent<RectMask2D>();
    const MapArt& art = Art();
    GameObject* world = At("World", clip, {0.5f, 0.5f}, 0, 0, art.size.x, art.size.y);
    UiKit::Icon(world, "Map/World", static_cast<int>(art.size.x), static_cast<int>(art.size.y));
    map->_map = Ref<RectTransform>(RT(world));
    GameObject* marker = At("Marker", world, {0.5f, 0.5f}, 0, 0, 220, 220);
    Image* glow = UiKit::Icon(marker, "Effects/LevelUp/Glow", 220, 220);
    glow->SetColor(Color{1, 0.86f, 0.35f, 0.9f});
    map->marker = Ref<RectTransform>(RT(marker));
    for (const auto& [key, spot] : art.spots) {
        GameObject* plate = At("Area " + key, world, {0.5f, 0.5f}, spot.x - art.size.x / 2,
                               art.size.y / 2 - spot.y - 78, 280, 60);
        UiKit::Toast(plate)->SetRaycastTarget(false);
        map->areaNames[key] =
            Ref<Text>(UiKit::Label(Fill("Text", plate, 6), 32, UiKit::Ink::Light, TextAnchor::MiddleCenter, true));
    }
    Button* open = UiKit::MakeButton(At("Exstage Open Btn", view, {1, 1}, -200, -74, 370, 110),
                                     UiKit::ButtonStyle::Gold, 32);
    map->exstageOpenWndButton = Ref<Button>(open);
    map->exstageOpenWndButtonTxt = Ref<Text>(ButtonText(open));
}

void BuildDesc(GameObject* page, Map* map) {
    GameObject* card = Child("Info", page, {0, 1}, {1, 1}, 0, -772, 0, 656);
    UiKit::Card(card)->SetRaycastTarget(false);
    map->areaTitle = Ref<Text>(UiKit::Label(Child("Name", card, {0, 0}, {0.3f, 1}, 30, 0, 0, 0), 44,
                                     UiKit::Ink::Dark, TextAnchor::MiddleLeft, true));
    map->areaDesc = Ref<Text>(UiKit::Label(Child("Text", card, {0.3f, 0}, {1, 1}, 10, 0, 30, 0), 32,
                                    UiKit::Ink::Soft, TextAnchor::MiddleLeft, false));
}

void BuildAreaTabs(GameObject* page, Map* map) {
    GameObject* strip = Child("Areas", page, {0, 1}, {1, 1}, 0, -952, 0, 790);
    strip->AddComponent<RectMask2D>();
    auto* hit = strip->AddComponent<Image>();
    hit->SetColor(Color{1, 1, 1, 0});
    auto* scroll = strip->AddComponent<ScrollRect>();
    scroll->horizontal = true;
    scroll->vertical = false;
    GameObject* content = CreateUiObject("Content", strip->transform());
    RectTransform* crt = RT(content);
    crt->SetAnchors({0, 0}, {0, 1});
    crt->SetPivot({0, 0.5f});
    auto* group = content->AddComponent<ToggleGroup>();
    scroll->content = Ref<RectTransform>(crt);
    map->areaContent = Ref<GameObject>(content);
    float x = 0;
    if (!TableRegistry::IsPublished()) return;
    for (const AreaData& area : TableRegistry::Current().AreaDataArray()) {
        GameObject* tile = CreateUiObject(area.Key(), content->transform());
        RectTransform* rt = RT(tile);
        rt->SetAnchors({0, 0}, {0, 1});
        rt->SetPivot({0, 0.5f});
        rt->SetOffsetMin({x, 4});
        rt->SetOffsetMax({x + 210, -4});
        Image* bgEx = UiKit::SlicedImage(Fill("BgEx", tile), "UI/Kit/Card");
        bgEx->SetColor(kExTint);
        Image* bg = UiKit::SlicedImage(Fill("Bg", tile), "UI/Kit/Card");
        bg->SetRaycastTarget(true);
        bgEx->SetRaycastTarget(true);
        GameObject* check = Fill("Check", tile);
        Image* on = UiKit::SlicedImage(check, "UI/Kit/Tab/Selected");
        on->SetRaycastTarget(false);
        UiKit::Label(Child("Name", tile, {0, 0.45f}, {1, 1}, 8, 0, 8, 10), 28, UiKit::Ink::Dark,
              TextAnchor::MiddleCenter, true);
        UiKit::Label(Child("Progress", tile, {0, 0}, {1, 0.45f}, 8, 10, 8, 0), 28, UiKit::Ink::Soft,
              TextAnchor::MiddleCenter, false);
        UiKit::Icon(At("Recommend", tile, {1, 1}, -24, -24, 48, 48), "UI/Source/top_bar_skp", 48, 48);
        auto* toggle = tile->AddComponent<Toggle>();
        toggle->targetGraphic = Ref<Graphic>(bg);
        toggle->graphic = Ref<Graphic>(on);
        toggle->SetGroup(group);
        map->areaToggles.emplace_back(toggle);
        x += 218;
    }
    crt->SetOffsetMin({0, 0});
    crt->SetOffsetMax({x, 0});
}

void BuildStageList(GameObject* page, Map* map) {
    GameObject* list = Child("Locations", page, {0, 0}, {1, 1}, 0, 0, 0, 968);
    auto* column = list->AddComponent<VerticalLayoutGroup>();
    column->spacing = 10;
    column->childForceExpandHeight = false;
    column->childControlHeight = true;
    map->locations = Ref<GameObject>(list);
    for (int i = 0; i < Map::kStageButtons; ++i) {
        GameObject* go = CreateUiObject(i == 0 ? "Exception" : "Stage " + std::to_string(i), list->transform());
        go->AddComponent<LayoutElement>()->SetPreferredHeight(i == 0 ? 100 : 86);
        Map::StageButton b;
        b.buttonGo = Ref<GameObject>(go);
        Image* bgEx = UiKit::SlicedImage(Fill("BgEx", go), "UI/Kit/Card");
        bgEx->SetColor(kExTint);
        bgEx->SetRaycastTarget(true);
        Image* bg = UiKit::SlicedImage(Fill("Bg", go), "UI/Kit/Card");
        bg->SetRaycastTarget(true);
        b.bgEx = Ref<Image>(bgEx);
        b.bg = Ref<Image>(bg);
        GameObject* check = Child("Check", go, {0, 0}, {0, 1}, 8, 10, -22, 10);
        auto* stripe = check->AddComponent<Image>();
        stripe->SetColor(UiKit::Ink::Gold);
        stripe->cornerRadius = 6;
        stripe->SetRaycastTarget(false);
        b.stageName = Ref<Text>(UiKit::Label(Child("Name", go, {0, 0}, {i == 0 ? 0.8f : 0.62f, 1}, 44, 0, 0, 0), i == 0 ? 36 : 40,
                                      i == 0 ? Color{0.45f, 0.16f, 0.55f, 1} : UiKit::Ink::Dark,
                                      TextAnchor::MiddleLeft, true));
        b.status = Ref<Text>(UiKit::Label(Child("Status", go, {i == 0 ? 0.8f : 0.62f, 0}, {1, 1}, 0, 0, i == 0 ? 36.0f : 100.0f, 0), 34,
                                   i == 0 ? Color{0.45f, 0.16f, 0.55f, 1} : kGreen,
                                   TextAnchor::MiddleRight, true));
        GameObject* rec = At("Recommend", go, {1, 0.5f}, -56, 0, 56, 56);
        UiKit::Icon(rec, "UI/Source/top_bar_skp", 56, 56);
        b.recommendIcon = Ref<GameObject>(rec);
        (void)UiKit::Label(Child("Recommend Txt", go, {0, 0}, {0, 0}, 0, 0, 0, 0), 10, UiKit::Ink::Dark,
                    TextAnchor::MiddleCenter, false);
        auto* toggle = go->AddComponent<Toggle>();
        toggle->targetGraphic = Ref<Graphic>(bg);
        toggle->graphic = Ref<Graphic>(stripe);
        b.toggle = Ref<Toggle>(toggle);
        map->stageButtons.push_back(b);
    }
}

void BuildOpenWindow(GameObject* page, Map* map) {
    GameObject* root = Fill("Exstage Open Wnd", page, -80);
    UiKit::Dim(root)->SetRaycastTarget(true);
    root->AddComponent<ExStageOpenWindow>();
    GameObject* panel = At("Panel", root, {0.5f, 0.5f}, 0, 0, 860, 640);
    UiKit::Panel(panel)->SetRaycastTarget(true);
    map->exstageOpenTitleTxt = Ref<Text>(
        UiKit::Ribbon(Child("Header", panel, {0.5f, 1}, {0.5f, 1}, -330, -84, -330, -36), 52));
    map->exstageOpenDescTxt = Ref<Text>(UiKit::Label(Child("Desc", panel, {0, 1}, {1, 1}, 70, -380, 70, 130),
                                              44, UiKit::Ink::Dark, TextAnchor::MiddleCenter, false));
    Button* ad = UiKit::MakeButton(At("Ad Btn", panel, {0.5f, 0}, 0, 120, 400, 132),
                                   UiKit::ButtonStyle::Blue, 46);
    map->exstageOpenAdBtn = Ref<Button>(ad);
    map->exstageOpenAdBtnTxt = Ref<Text>(ButtonText(ad));
    Button* crystal = UiKit::MakeButton(At("Crystal Btn", panel, {0.5f, 0}, 0, 120, 400, 132),
                                        UiKit::ButtonStyle::Gold, 46);
    if (Text* t = ButtonText(crystal)) {
        RT(t->gameObject())->SetOffsetMax({-150, 0});
        map->exstageOpenCrystalBtnTxt = Ref<Text>(t);
    }
    GameObject* cost = At("Cost", crystal->gameObject(), {1, 0.5f}, -90, 6, 150, 80);
    UiKit::Toast(cost)->SetRaycastTarget(false);
    UiKit::Icon(Child("Icon", cost, {0, 0.5f}, {0, 0.5f}, 6, -26, -58, -26), "UI/Source/top_bar_crystal", 52, 52);
    map->exstageOpenCrystalCostTxt = Ref<Text>(
        UiKit::Label(Child("Text", cost, {0, 0}, {1, 1}, 58, 0, 6, 0), 38, UiKit::Ink::Light, TextAnchor::MiddleCenter, true));
    map->exstageOpenCrystalBtn = Ref<Button>(crystal);
    map->exstageOpenCloseBtn = Ref<Button>(UiKit::CloseButton(At("Close", panel, {1, 1}, -30, -30, 104, 104)));
    map->exstageOpenWnd = Ref<GameObject>(root);
    root->SetActive(false);
}

GameObject* BuildHintPoint(GameObject* page) {
    GameObject* mark = CreateUiObject("UiHintPoint", page->transform());
    RectTransform* rt = RT(mark);
    rt->SetAnchors({1, 1}, {1, 1});
    rt->SetPivot({0.5f, 0.5f});
    rt->SetSizeDelta({40, 40});
    rt->SetAnchoredPosition({-14, -14});
    mark->AddComponent<LayoutElement>()->ignoreLayout = true;
    UiKit::SlicedImage(mark, "UI/Kit/Badge/Dot")->SetRaycastTarget(false);
    mark->SetActive(false);
    return mark;
}
}  // namespace

void MapPage::Build(GameObject* panel) {
    const bool wasActive = panel->activeSelf();
    panel->SetActive(false);
    Transform* content = panel->transform()->Find("Frame/Content");
    GameObject* page = Fill("Map Page", content ? content->gameObject() : panel, content ? 0 : 60);
    auto* map = page->AddComponent<Map>();
    BuildView(page, map);
    BuildDesc(page, map);
    BuildAreaTabs(page, map);
    BuildStageList(page, map);
    map->hintPoint = Ref<GameObject>(BuildHintPoint(page));
    BuildOpenWindow(page, map);
    SetText(map->exstageOpenWndButtonTxt, Localize::Txt("Map_ExstageOpen_Title"));
    panel->SetActive(wasActive);
}

}  // namespace ashvale
