#include "foundation/screens/view_manager.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/scene_manager.h"
#include "engine/log.h"
#include "engine/static_state.h"
#include "engine/time.h"
#include "engine/time/clock.h"
#include "engine/ui/camera_fade.h"
#include "foundation/game/game_manager.h"
#include "foundation/game/game_stage.h"
#include "foundation/localization/localization_manager.h"
#include "foundation/localization/localize.h"
#include "foundation/net/time_sync.h"
#include "foundation/shell/modal.h"
#include "foundation/shell/page_kit.h"
#include "services/analytics_manager.h"

namespace ashvale {
using engine::GameObject;
using engine::Log;

engine::Ref<ViewManager> ViewManager::Instance;

namespace {
struct State {
    std::vector<PageReadiness::Page> pages;
    bool changeStarted = false;
    bool changeDone = false;
};
State& S() {
    static State s;
    return s;
}
const engine::StaticReset reset{"ViewManager", [] {
                                    ViewManager::Reset();
                                    PageReadiness::Reset();
                                }};

double SecondsSince(engine::DateTime t) {
    return (engine::Clock::Now() - t).TotalSeconds();
}

PageReadiness::Page* FindPage(const std::string& name) {
    for (auto& p : S().pages)
        if (p.name == name) return &p;
    return nullptr;
}
}  // namespace

// ---- PageReadiness ----

void PageReadiness::Expect(const std::string& name, UiManager::MainPanel panel) {
    if (auto* p = FindPage(name)) {
        p->panel = panel;
        p->ready = false;
        return;
    }
    S().pages.push_back({name, panel, false});
}

void PageReadiness::ReportReady(const std::string& name) {
    if (auto* p = FindPage(name)) {
        p->ready = true;
        return;
    }
    Log::Warningf("[ViewManager] page \"{}\" reported ready but was not expected", name);
}

bool PageReadiness::IsReady(const std::string& name) {
    const auto* p = FindPage(name);
    return p && p->ready;
}

const std::vector<PageReadiness::Page>& PageReadiness::Pages() {
    return S().pages;
}

void PageReadiness::Reset() {
    S().pages.clear();
}

// ---- LoadingPageUiController ----

void LoadingPageUiController::Show(TextKey key) {
    // Bound to the key, so the text also follows a language change while the page is up.
    auto* t = LoadingText();
    if (!t) return;
    auto* label = t->gameObject()->GetComponent<kit::LocalizedText>();
    if (!label) label = t->gameObject()->AddComponent<kit::LocalizedText>();
    label->Bind(key);
}

void LoadingPageUiController::ShowTimeSyncText() {
    Show(ui_text::LoadingTimeSync);
}

void LoadingPageUiController::ShowLoadingText() {
    Show(ui_text::Loading);
}

void LoadingPageUiController::OnEnable() {
    NavigationManager::Push(this);
}

void LoadingPageUiController::OnDisable() {
    NavigationManager::Pop(this);
}

void LoadingPageUiController::Start() {
    // The clock syncs once: when it already has, the page would otherwise wait for an event
    // that never comes again and say "syncing" for good.
    if (TimeSync::Synced()) {
        ShowLoadingText();
    } else {
        ShowTimeSyncText();
    }
    synced_ = TimeSync::onSynced.Connect(this, [this] { ShowLoadingText(); });
}

void LoadingPageUiController::OnDestroy() {
    synced_.Disconnect();
}

// ---- ViewManager ----

void ViewManager::Reset() {
    Instance = {};
    S().changeStarted = S().changeDone = false;
}

void ViewManager::Awake() {
    if (Instance && Instance.Get() != this) {
        engine::DestroyImmediate(gameObject());
        return;
    }
    Instance = engine::Ref<ViewManager>(this);
    isInstance_ = true;
    engine::DontDestroyOnLoad(gameObject());
    Modal::Init(transform());
}

void ViewManager::OnDestroy() {
    if (isInstance_) Instance = {};
}

void ViewManager::Open(GameObject* go) {
    if (go) go->SetActive(true);
}

void ViewManager::Close(GameObject* go) {
    if (go) go->SetActive(false);
}

GameObject* ViewManager::OpenWithTemplate(const GameObject* tmpl) {
    if (!tmpl) return nullptr;
    GameObject* go = engine::Instantiate(tmpl, Instance ? Instance->transform() : nullptr);
    go->name = tmpl->name;
    return go;
}

void ViewManager::CloseWithTemplate(GameObject* go) {
    if (go) engine::Destroy(go);
}

bool ViewManager::SceneChangeStarted() {
    return S().changeStarted;
}

bool ViewManager::SceneChangeDone() {
    return S().changeDone;
}

engine::Routine ViewManager::ChangeScene(bool isNewGame) {
    if (S().changeStarted) {
        Log::Warning("[ViewManager](ChangeScene) the game has already been entered");
        co_return;
    }
    S().changeStarted = true;
    engine::DateTime step = engine::Clock::Now();
    const engine::DateTime start = step;
    auto record = [&step](const char* name) {
        AnalyticsManager::AddLoadTimeTrack(name, SecondsSince(step));
        step = engine::Clock::Now();
    };

    auto* loading = Instance ? Instance->loadingPageUiController.Get() : nullptr;
    if (loading) loading->gameObject()->SetActive(true);
    // The game fades in from black once its first stage is entered.
    engine::CameraFade::Fade(1, 1, 0);
    GameManager::IsNewGame = isNewGame;
    auto* localization = LocalizationManager::Instance();
    const std::string language = localization ? localization->language : std::string();

    co_await engine::SceneManager::LoadSceneAsync(kHomeScene);
    if (auto* l = LocalizationManager::Instance(); l && !language.empty()) l->language = language;

    // The battle: the clock may take its time (the loading page says so), but once it is
    // synced a hero or stage that never comes must not keep the page up.
    double syncedAt = -1;
    while (!GameManager::IsSceneLoadingComplete()) {
        if (TimeSync::Synced()) {
            if (syncedAt < 0) syncedAt = engine::Time::realtimeSinceStartup;
            if (engine::Time::realtimeSinceStartup - syncedAt >= kBattleDeadlineSeconds) {
                Log::Errorf(
                    "[ViewManager](ChangeScene) the battle is not ready after {} s "
                    "(hero {}, stage {}); going on",
                    kBattleDeadlineSeconds, GameStage::CurrentHero() ? "there" : "missing",
                    GameManager::EnteredStage().empty() ? "missing" : "entered");
                break;
            }
        }
        co_await engine::NextFrame{};
    }
    record("GameManager");

    // Every page that exists builds its rows while the loading page is up; each one has a
    // deadline, after which it is named in the log and the change goes on.
    for (std::size_t i = 0; i < PageReadiness::Pages().size(); ++i) {
        const PageReadiness::Page page = PageReadiness::Pages()[i];
        UiManager::SwitchPanel(page.panel);
        const double began = engine::Time::realtimeSinceStartup;
        while (!PageReadiness::IsReady(page.name)) {
            if (engine::Time::realtimeSinceStartup - began >= PageReadiness::kDeadlineSeconds) {
                Log::Errorf(
                    "[ViewManager](ChangeScene) page \"{}\" is not ready after {} s; going "
                    "on without waiting for it",
                    page.name, PageReadiness::kDeadlineSeconds);
                break;
            }
            co_await engine::NextFrame{};
        }
        record(page.name.c_str());
    }

    co_await engine::NextFrame{};
    if (UiManager::Instance) UiManager::SwitchPanel(UiManager::MainPanel::Battle);
    co_await engine::NextFrame{};
    if (GameStage::startTutorials) GameStage::startTutorials();
    record("Other");
    if (auto* l = Instance ? Instance->loadingPageUiController.Get() : nullptr)
        l->gameObject()->SetActive(false);
    AnalyticsManager::AddLoadTimeTrack("SumTime", SecondsSince(start));
    AnalyticsManager::TrackLoadTime();
    if (Instance && Instance->titlePage) Instance->titlePage->SetActive(false);
    // The game manager fades in once the stage is entered; when the battle never came (the
    // deadline above), the screen must still not stay black.
    if (engine::CameraFade::alpha() > 0 && !engine::CameraFade::IsFading())
        engine::CameraFade::FadeIn(kFadeInSeconds);
    S().changeDone = true;
}

}  // namespace ashvale
