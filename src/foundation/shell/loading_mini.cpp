/*
 * The static calls reach the spinner through the instance recorded in Awake and do nothing while
 * there is none. A timed display is a coroutine that compares its own token with the current one
 * after the wait.
 */
#include "foundation/shell/loading_mini.h"

#include "engine/static_state.h"

namespace ashvale {
using namespace engine;

namespace {
struct State {
    Ref<LoadingMini> instance;
    int nextToken = 1;
    int currentToken = 0;
};
State& S() {
    static State s;
    return s;
}
const StaticReset reset{"LoadingMini", [] { S() = State{}; }};
}  // namespace

void LoadingMini::Awake() {
    S().instance = this;
}

LoadingMini* LoadingMini::Instance() {
    return S().instance.Get();
}

void LoadingMini::Show() {
    if (_loadingCanvas) _loadingCanvas->SetEnabled(true);
    if (_animator) _animator->SetEnabled(true);
}

void LoadingMini::Hide() {
    if (_loadingCanvas) _loadingCanvas->SetEnabled(false);
    if (_animator) _animator->SetEnabled(false);
}

bool LoadingMini::IsShown() const {
    return _loadingCanvas && _loadingCanvas->enabled();
}

void LoadingMini::Display() {
    if (auto* m = Instance()) m->Show();
}

void LoadingMini::Clear() {
    if (auto* m = Instance()) m->Hide();
}

Coroutine LoadingMini::DisplayFor(double seconds) {
    LoadingMini* m = Instance();
    // The negated comparison refuses NaN along with zero and negative times.
    if (!(seconds > 0) || !m) return {};
    auto& s = S();
    const int token = s.nextToken++;
    s.currentToken = token;
    return m->StartCoroutine(m->HideAfter(seconds, token));
}

Routine LoadingMini::HideAfter(double seconds, int token) {
    Show();
    co_await WaitForSeconds(seconds);
    // Two overlapping calls take tokens 1 and 2. When the first wait ends, currentToken is already
    // 2, so that routine leaves the spinner on for the second.
    if (S().currentToken == token) {
        Hide();
        S().currentToken = 0;
    }
}

}  // namespace ashvale
