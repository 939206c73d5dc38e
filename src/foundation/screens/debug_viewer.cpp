/*
 * Turns log lines into rich text, keeps them in a small fixed array and shows that array as one
 * text widget. Enabling the component subscribes it to the engine log. Each line then goes through
 * OnLogMessage, which formats it, shifts the stored lines and rewrites the widget from Text.
 * Disabling ends the subscription but leaves the stored lines in place.
 */
#include "foundation/screens/debug_viewer.h"

#include <stdexcept>

#include "engine/log_base.h"
#include "foundation/shell/page_kit.h"

namespace ashvale {

namespace {
// Under the top bar, tall enough for five short messages.
constexpr float kTop = 120;
constexpr engine::Vector2 kSize{1040, 560};
}  // namespace

DebugViewerUiController* DebugViewerUiController::Build(engine::Transform* parent) {
    kit::Page page("Debug Viewer", parent);
    // The root is switched off before the component is added, so the viewer does not start
    // listening until someone activates it.
    page.root().go()->SetActive(false);
    auto* c = page.root().go()->AddComponent<DebugViewerUiController>();
    // The offset is -120 - 560 / 2 = -400, which puts the plate's centre 400 below the parent's
    // top edge and its upper edge 120 below.
    kit::Box plate =
        page.root().Pin("Plate", {0.5f, 1}, {0, -kTop - kSize.y / 2}, kSize).AsColumn();
    plate.Padding(theme::Gap::Medium);
    UiKit::Toast(plate.go())->SetRaycastTarget(false);
    engine::Text* text = plate.Text("Context", {.size = theme::FontSize::Fine,
                                                .color = theme::Ink::OnToast,
                                                .align = engine::TextAnchor::UpperLeft});
    kit::Box(&page, text->gameObject()).Grow();
    page.Bind("context", c->context, text);
    return c;
}

void DebugViewerUiController::OnLogMessage(const std::string& message,
                                           const std::string& stackTrace, LogType type) {
    // The range check comes before anything is shifted, so a rejected kind leaves the stored lines
    // as they were.
    const auto kind = static_cast<std::int32_t>(type);
    if (kind < 0 || kind > static_cast<std::int32_t>(LogType::Exception))
        throw std::out_of_range("type");
    std::string line;
    switch (type) {
        case LogType::Error:
            line = "<color=#FFFFFF>" + message + "\n" + stackTrace + "</color>";
            break;
        case LogType::Warning:
            line = "<color=#FFEB04>" + message + "\n" + stackTrace + "</color>";
            break;
        default:
            line = message;
            break;
    }
    // Runs from the oldest slot down, so slot 4 takes slot 3 before slot 3 is overwritten; the
    // opposite direction would carry the newest line to the end.
    for (std::size_t i = kLines - 1; i > 0; --i) lines_[i] = std::move(lines_[i - 1]);
    lines_[0] = std::move(line);
    if (context) context->SetText(Text());
}

std::string DebugViewerUiController::Text() const {
    std::string text;
    for (const auto& l : lines_) text += l + "\n";
    return text;
}

void DebugViewerUiController::OnEnable() {
    // The listener holds a Ref instead of a bare pointer, so a call that arrives after the
    // component is gone does nothing.
    engine::Ref<DebugViewerUiController> self(this);
    listener_ = engine::Log::AddListener([self](const engine::LogLine& l) {
        if (!self) return;
        const LogType type = l.type == engine::LogType::Error     ? LogType::Error
                             : l.type == engine::LogType::Warning ? LogType::Warning
                                                                  : LogType::Log;
        self->OnLogMessage(l.message, l.stackText, type);
    });
}

void DebugViewerUiController::OnDisable() {
    if (listener_ >= 0) engine::Log::RemoveListener(listener_);
    // A negative id means no subscription, so a repeated disable removes nothing twice.
    listener_ = -1;
}

}  // namespace ashvale
