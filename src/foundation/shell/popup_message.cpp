/*
 * Runs a toast through static state: Awake records the instance and finds the toast child and its
 * text, Show fills and activates that child, and Update hides it once the time since the last Show
 * exceeds kShowSeconds.
 */
#include "foundation/shell/popup_message.h"

#include "engine/core/game_object.h"
#include "engine/log.h"
#include "engine/static_state.h"
#include "engine/time.h"

namespace ashvale {
using namespace engine;

namespace {
struct State {
    Ref<PopupMessage> instance;
    double lastShowTime = 0;
};
State& S() {
    static State s;
    return s;
}
const StaticReset reset{"PopupMessage", [] { S() = State{}; }};
}  // namespace

void PopupMessage::Awake() {
    S().instance = this;
    if (transform()->childCount() == 0) {
        Log::Errorf("[PopupMessage](Awake) '{}' has no toast child", gameObject()->name);
        return;
    }
    toast_ = transform()->GetChild(0)->gameObject();
    // Only the child is hidden; this object stays active, so Update keeps running.
    toast_->SetActive(false);
    if (toast_->transform()->childCount() > 0)
        text_ = toast_->transform()->GetChild(0)->GetComponent<Text>();
}

PopupMessage* PopupMessage::Instance() {
    return S().instance.Get();
}

bool PopupMessage::IsShowing() const {
    return toast_ && toast_->activeSelf();
}

void PopupMessage::Show(const std::string& text) {
    PopupMessage* self = S().instance.Get();
    if (!self) {
        Log::Warningf("[PopupMessage](Show) no toast in the scene: {}", text);
        return;
    }
    if (self->text_) self->text_->SetText(text);
    if (self->toast_) self->toast_->SetActive(true);
    // Each Show restarts the wait: shown at 0 s and again at 0.8 s, the toast goes after 1.8 s.
    S().lastShowTime = Time::time;
}

void PopupMessage::Update() {
    if (toast_ && toast_->activeSelf() && Time::time - S().lastShowTime > kShowSeconds)
        toast_->SetActive(false);
}

}  // namespace ashvale
