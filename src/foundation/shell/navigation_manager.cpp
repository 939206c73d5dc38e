#include "foundation/shell/navigation_manager.h"

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <stdexcept>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/input/input.h"
#include "engine/log_base.h"
#include "engine/static_state.h"
#include "engine/time.h"
#include "foundation/localization/localize.h"
#include "foundation/shell/common_confirm_window.h"
#include "foundation/shell/modal.h"

namespace ashvale {
using namespace engine;

namespace {
// The owner handle guards the raw interface: an entry left behind by an out-of-order pop
// reads as gone once its window is destroyed, instead of pointing at freed memory.
struct Entry {
    Ref<Component> owner;
    INavigationWindow* window;
};
std::vector<Entry>& Stack() {
    static std::vector<Entry> s;
    return s;
}
// The frame whose back key was handled: with a manager in each of two scenes, one press must
// not open the quit question and close it again in the same frame.
std::int64_t& HandledFrame() {
    static std::int64_t f = -1;
    return f;
}
const StaticReset reset{"NavigationManager", [] { NavigationManager::Reset(); }};

void DropDeadTop() {
    auto& s = Stack();
    while (!s.empty() && !s.back().owner) s.pop_back();
}
}  // namespace

void NavigationManager::Reset() {
    Stack().clear();
    HandledFrame() = -1;
}

void NavigationManager::Push(INavigationWindow* window) {
    if (!window) throw std::invalid_argument("NavigationManager::Push: no window");
    auto* owner = dynamic_cast<Component*>(window);
    if (!owner) throw std::invalid_argument("NavigationManager::Push: the window is no component");
    Stack().push_back({owner, window});
}

void NavigationManager::Pop(INavigationWindow* window) {
    auto& s = Stack();
    const auto it = std::find_if(s.rbegin(), s.rend(),
                                 [window](const Entry& e) { return e.window == window; });
    if (it != s.rend()) s.erase(std::next(it).base());
}

std::size_t NavigationManager::Count() {
    return Stack().size();
}

INavigationWindow* NavigationManager::Top() {
    DropDeadTop();
    return Stack().empty() ? nullptr : Stack().back().window;
}

void NavigationManager::Back() {
    INavigationWindow* top = Top();
    if (!top) {
        ShowQuitConfirm();
        return;
    }
    if (top->IsCanBack()) top->Close();
}

void NavigationManager::ShowQuitConfirm() {
    if (!Modal::IsInitialized()) {
        // Nowhere to show the question: a window outside the layer would only sit on the stack.
        Log::Error("[NavigationManager](ShowQuitConfirm) 模态层未初始化");
        return;
    }
    CommonConfirmWindow* window = CommonConfirmWindow::Create(
        Localize::Txt("Quit_Title"), Localize::Txt("Quit_Desc"), [] { Application::Quit(); },
        nullptr);
    Modal::Open(window->gameObject(), false, true);
}

void NavigationManager::Start() {
    if (!transform()->parent()) DontDestroyOnLoad(gameObject());
}

void NavigationManager::Update() {
    if (!Input::GetKeyDown(KeyCode::Escape) || HandledFrame() == Time::frameCount) return;
    HandledFrame() = Time::frameCount;
    Back();
}

}  // namespace ashvale
