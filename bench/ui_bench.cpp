// Frame cost of a built UI page: 300 rows (background image with a button, an icon and a
// text each) in a scroll view, drawn by the null renderer, idle and scrolled; the same page
// inactive; and 1000 components that override no frame callback.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/core/runtime.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/static_state.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/layout.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_system.h"
#include "engine/ui/widgets.h"

namespace {

using namespace ashvale::engine;

constexpr double kFrame = 1.0 / 60;

RectTransform* Rt(GameObject* go) {
    return static_cast<RectTransform*>(go->transform());
}

struct Page {
    GameObject* root = nullptr;
    ScrollRect* scroll = nullptr;
};

// A page as the game builds its lists: a scroll view over a vertical group of rows.
Page BuildPage(int rows) {
    Page page;
    page.root = CreateRootCanvas("Page");
    GameObject* view = CreateUiObject("Scroll View", page.root->transform());
    Rt(view)->Stretch();
    view->AddComponent<Image>()->SetColor(Color{0.1f, 0.1f, 0.1f, 1});
    view->AddComponent<RectMask2D>();
    page.scroll = view->AddComponent<ScrollRect>();
    GameObject* content = CreateUiObject("Content", view->transform());
    Rt(content)->SetAnchors({0, 1}, {1, 1});
    Rt(content)->SetPivot({0.5f, 1});
    auto* group = content->AddComponent<VerticalLayoutGroup>();
    group->spacing = 8;
    group->childForceExpandHeight = false;
    content->AddComponent<ContentSizeFitter>()->verticalFit =
        ContentSizeFitter::FitMode::PreferredSize;
    page.scroll->content = Rt(content);
    page.scroll->viewport = Rt(view);
    for (int i = 0; i < rows; ++i) {
        GameObject* row = CreateUiObject("Row", content->transform());
        auto* element = row->AddComponent<LayoutElement>();
        element->preferredHeightValue = 120;
        auto* background = row->AddComponent<Image>();
        background->cornerRadius = 12;
        row->AddComponent<Button>()->targetGraphic = background;
        GameObject* icon = CreateUiObject("Icon", row->transform());
        Rt(icon)->SetAnchors({0, 0.5f}, {0, 0.5f});
        Rt(icon)->SetSizeDelta({96, 96});
        Rt(icon)->SetAnchoredPosition({60, 0});
        icon->AddComponent<Image>()->SetColor(Color{0.9f, 0.7f, 0.2f, 1});
        GameObject* label = CreateUiObject("Label", row->transform());
        Rt(label)->Stretch(130, 10, 20, 10);
        label->AddComponent<Text>()->SetText("Skill node " + std::to_string(i + 1));
    }
    return page;
}

void BM_UiPageIdle(benchmark::State& state) {
    StaticState::ResetAll();
    NullRenderer renderer;
    Graphics::SetRenderer(&renderer);
    BuildPage(static_cast<int>(state.range(0)));
    for (int i = 0; i < 3; ++i) Engine::Step(kFrame);  // lays out, starts, draws texts once
    for (auto _ : state) Engine::Step(kFrame);
    StaticState::ResetAll();
}
BENCHMARK(BM_UiPageIdle)->Arg(300)->Unit(benchmark::kMicrosecond);

void BM_UiPageScrolled(benchmark::State& state) {
    StaticState::ResetAll();
    NullRenderer renderer;
    Graphics::SetRenderer(&renderer);
    Page page = BuildPage(static_cast<int>(state.range(0)));
    for (int i = 0; i < 3; ++i) Engine::Step(kFrame);
    float position = 1;
    for (auto _ : state) {
        position = position <= 0 ? 1 : position - 0.01f;
        page.scroll->SetVerticalNormalizedPosition(position);
        Engine::Step(kFrame);
    }
    StaticState::ResetAll();
}
BENCHMARK(BM_UiPageScrolled)->Arg(300)->Unit(benchmark::kMicrosecond);

void BM_UiPageInactive(benchmark::State& state) {
    StaticState::ResetAll();
    NullRenderer renderer;
    Graphics::SetRenderer(&renderer);
    Page page = BuildPage(static_cast<int>(state.range(0)));
    for (int i = 0; i < 3; ++i) Engine::Step(kFrame);
    page.root->SetActive(false);
    Engine::Step(kFrame);
    for (auto _ : state) Engine::Step(kFrame);
    StaticState::ResetAll();
}
BENCHMARK(BM_UiPageInactive)->Arg(300)->Unit(benchmark::kMicrosecond);

// The idle page over a battle that spawns a coin and clears the last one every frame (the
// tree's structure changes each frame, somewhere else than the page).
void BM_UiPageOverSpawns(benchmark::State& state) {
    StaticState::ResetAll();
    NullRenderer renderer;
    Graphics::SetRenderer(&renderer);
    BuildPage(static_cast<int>(state.range(0)));
    GameObject* field = GameObject::Create("Battlefield");
    for (int i = 0; i < 3; ++i) Engine::Step(kFrame);
    GameObject* last = nullptr;
    for (auto _ : state) {
        if (last) Destroy(last);
        last = GameObject::Create("Coin", field->transform());
        last->AddComponent<SpriteRenderer>();
        Engine::Step(kFrame);
    }
    StaticState::ResetAll();
}
BENCHMARK(BM_UiPageOverSpawns)->Arg(300)->Unit(benchmark::kMicrosecond);

// Components that hold data and react to calls, as most game components do.
class Idle : public Component {
  public:
    int value = 0;
};

void BM_IdleComponents(benchmark::State& state) {
    StaticState::ResetAll();
    for (int i = 0; i < state.range(0); ++i) GameObject::Create("Idle")->AddComponent<Idle>();
    Engine::Step(kFrame);
    for (auto _ : state) Engine::Step(kFrame);
    state.SetItemsProcessed(state.iterations() * state.range(0));
    StaticState::ResetAll();
}
BENCHMARK(BM_IdleComponents)->Arg(1000)->Unit(benchmark::kMicrosecond);

void BM_EmptyFrame(benchmark::State& state) {
    StaticState::ResetAll();
    Engine::Step(kFrame);
    for (auto _ : state) Engine::Step(kFrame);
    StaticState::ResetAll();
}
BENCHMARK(BM_EmptyFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
