/*
 * Opens help windows from rows of the info table. InfoManager::Start has to run first, because it
 * loads the shared window template that ShowInfo copies. ShowInfo fills the copy's texts, gives it
 * to the modal layer and starts the coroutine that fits its height. While the window is enabled it
 * is registered with NavigationManager, and its close button destroys it.
 */
#include "foundation/shell/info_manager.h"

#include <stdexcept>

#include "engine/core/game_object.h"
#include "engine/core/resources.h"
#include "engine/log.h"
#include "engine/static_state.h"
#include "engine/ui/canvas.h"
#include "foundation/config/table_registry.h"
#include "foundation/localization/localize.h"
#include "foundation/shell/modal.h"
#include "foundation/text/common_utils.h"
#include "foundation/text/rich_text_formatter.h"

namespace ashvale {
using namespace engine;

namespace {
struct State {
    Ref<GameObject> windowTemplate;
};
State& S() {
    static State s;
    return s;
}
// Drops the template and the handlers together; ShowInfo then throws until Start has loaded a
// template again.
const StaticReset reset{"InfoManager", [] {
                            S() = State{};
                            InfoManager::OnClicked.Clear();
                        }};
}  // namespace

void InfoManager::Start() {
    const std::string path =
        CommonUtils::GetPathWithoutExtension(TableRegistry::Current().GetConfig().infoWnd);
    GameObject* tmpl = Resources::Load(path);
    if (!tmpl) throw std::runtime_error("没有找到资源：" + path);
    S().windowTemplate = tmpl;
}

InfoPopupWnd* InfoManager::ShowInfo(const std::string& key) {
    const InfoData* row = TableRegistry::Current().InfoDataByKey().Find(key);
    if (!row) throw std::invalid_argument("没有找到对应的帮助信息Key：" + key);
    GameObject* tmpl = S().windowTemplate.Get();
    if (!tmpl) throw std::logic_error("[InfoManager](ShowInfo) no info window template loaded");
    // Tested before the copy is made, so a missing modal layer leaves no stray window behind.
    if (!Modal::IsInitialized()) {
        Log::Errorf("[InfoManager](ShowInfo) 模态层未初始化，无法显示 '{}'", key);
        return nullptr;
    }
    GameObject* go = Instantiate(tmpl);
    auto* wnd = go->GetComponent<InfoPopupWnd>();
    if (!wnd) {
        // The copy already exists here, so it is removed before the throw.
        DestroyImmediate(go);
        throw std::logic_error("[InfoManager](ShowInfo) the info template has no InfoPopupWnd");
    }
    if (wnd->titleText) wnd->titleText->SetText(Localize::SelectTitle(*row));
    if (wnd->descText)
        wnd->descText->SetText(
            Localize::AutoFormat(RichTextFormatter::ReplaceTags(Localize::SelectDesc(*row))));
    // The texts are set before the window opens, and the fit starts after it, since the coroutine
    // is started only on an active window.
    Modal::Open(go, true, true);
    if (wnd->isActiveAndEnabled()) wnd->StartCoroutine(wnd->FitHeightToText());
    if (OnClicked.HasListeners()) OnClicked.Invoke(key);
    return wnd;
}

void InfoPopupWnd::Start() {
    if (closeButton) {
        Ref<InfoPopupWnd> self = this;
        closeButton->onClick.AddListener([self] {
            if (self) self->DestroyWindow();
        });
    }
}

void InfoPopupWnd::DestroyWindow() {
    Destroy(gameObject());
}

void InfoPopupWnd::UpdateUi() {
    // Ends a fit still waiting for its frame, so only the one for the new text runs.
    StopAllCoroutines();
    if (isActiveAndEnabled()) StartCoroutine(FitHeightToText());
}

Routine InfoPopupWnd::FitHeightToText() {
    // The text is tested after the wait because it may have gone during that frame.
    co_await NextFrame{};
    if (!descText) co_return;
    auto* area = dynamic_cast<RectTransform*>(descText->transform()->parent());
    auto* window = dynamic_cast<RectTransform*>(transform());
    if (!area || !window) co_return;
    Canvas::ForceUpdateCanvases();
    const float areaHeight = area->rect().height;
    const float textHeight = descText->preferredHeight();
    if (areaHeight < textHeight) co_return;
    // With an area of 500, a text of 320 and a window of 800, the window becomes 800 - (500 - 320)
    // = 620.
    window->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical,
                                      window->rect().height - (areaHeight - textHeight));
}

void InfoPopupWnd::OnEnable() {
    NavigationManager::Push(this);
}

void InfoPopupWnd::OnDisable() {
    NavigationManager::Pop(this);
}

void InfoButton::Start() {
    if (auto* button = GetComponent<Button>()) {
        Ref<InfoButton> self = this;
        button->onClick.AddListener([self] {
            if (self) self->ShowInfo();
        });
    }
}

void InfoButton::ShowInfo() {
    // The object's name is the key, so renaming the object changes the row it shows, and a name
    // without a row throws from the click.
    InfoManager::ShowInfo(gameObject()->name);
}

}  // namespace ashvale
