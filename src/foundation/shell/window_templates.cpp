#include "foundation/shell/window_templates.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <type_traits>

#include "engine/animation/animation_clip.h"
#include "engine/animation/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/resources.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/layout.h"
#include "engine/ui/text.h"
#include "engine/ui/widgets.h"
#include "foundation/shell/canvas_utils.h"
#include "foundation/shell/common_confirm_window.h"
#include "foundation/shell/info_manager.h"
#include "foundation/shell/loading_mini.h"
#include "foundation/shell/page_kit.h"
#include "foundation/shell/popup_message.h"
#include "foundation/shell/red_point.h"
#include "foundation/shell/ui_kit.h"
#include "foundation/shell/ui_theme.h"

namespace ashvale {
using namespace engine;

namespace {
// As wide as the frame allows beside its corners.
constexpr float kRibbonWidth = 720;

// A dialog button whose text its controller writes (a caller's answer), so no text key.
Button* DialogButton(kit::Box& row, const std::string& name, UiKit::ButtonStyle style) {
    GameObject* go = CreateUiObject(name, row.go()->transform());
    kit::Box(&row.page(), go).Size(theme::Width::Button, theme::Height::Button + 20);
    return UiKit::MakeButton(go, style);
}

// The wooden panel on parchment with the title ribbon across its top edge, and the body
// column under it; a caller's title stays on its ribbon: one line, made smaller when it is long.
kit::FrameParts Frame(kit::Page& page, float ribbonWidth = kRibbonWidth) {
    return kit::Frame(page.root(), {.ribbonWidth = ribbonWidth,
                                    .ribbonTop = -24,
                                    .ribbonName = "Header",
                                    .oneLineTitle = true,
                                    .takesTaps = false,
                                    .underRibbon = theme::Gap::Small});
}

// The dialog frame shared by the confirm window and its review form.
template <typename W>
GameObject* BuildConfirm(const std::string& name, bool rewardLine) {
    GameObject* root =
        kit::TemplateRoot(name, {theme::Width::Dialog + 40, rewardLine ? 800.0f : 700.0f});
    kit::Page page(name, root);
    auto* w = root->AddComponent<W>();
    kit::FrameParts f = Frame(page);
    page.Bind("titleText", w->titleText, f.title);

    Text* desc = f.body.Text("Desc", {.size = theme::FontSize::Body + 6,
                                      .align = TextAnchor::MiddleCenter,
                                      .lineSpacing = 1.15f});
    kit::Box(&page, desc->gameObject()).Grow();
    page.Bind("descText", w->descText, desc);

    if constexpr (std::is_same_v<W, ReviewPopup>) {
        kit::Box line = f.body.Card("Reward").AsRow();
        line.Height(theme::Height::Row).Padding(theme::Gap::Medium, theme::Gap::Medium, 0, 0);
        const kit::TextStyle value{.size = theme::FontSize::Heading + 6, .bold = true};
        kit::TextStyle res = value;
        res.color = theme::Ink::Soft;
        Text* resTxt = line.Text("Res", res);
        kit::Box(&page, resTxt->gameObject()).Grow();
        kit::TextStyle amount = value;
        amount.align = TextAnchor::MiddleRight;
        Text* valueTxt = line.Text("Value", amount);
        kit::Box(&page, valueTxt->gameObject()).Grow();
        page.Bind("resTxt", w->resTxt, resTxt);
        page.Bind("resValueTxt", w->resValueTxt, valueTxt);
    }

    kit::Box row = f.body.Row("Buttons", theme::Gap::Large + theme::Gap::Medium);
    row.Height(theme::Height::Button + 20).Align(TextAnchor::MiddleCenter);
    page.Bind("cancelButton", w->cancelButton,
              DialogButton(row, "Cancel Button", UiKit::ButtonStyle::Cancel));
    page.Bind("applyButton", w->applyButton,
              DialogButton(row, "Apply Button", UiKit::ButtonStyle::Confirm));
    return root;
}

GameObject* BuildBlackBG() {
    GameObject* root = GameObject::Create<RectTransform>("BlackBG");
    kit::Page("BlackBG", root).root().rect()->Stretch();
    UiKit::Dim(root);
    return root;
}

GameObject* BuildInfoWindow() {
    constexpr float kWidth = 900;
    GameObject* root = kit::TemplateRoot("Info Wnd", {kWidth, 1100});
    kit::Page page("Info Wnd", root);
    auto* w = root->AddComponent<InfoPopupWnd>();
    // Clear of the close button on the corner.
    kit::FrameParts f = Frame(page, kWidth - 2 * (theme::Width::Close + theme::Gap::Small));
    page.Bind("titleText", w->titleText, f.title);
    // The window shrinks to its text by the room the text leaves in this area.
    kit::Box area = f.body.Space("Body", 0);
    area.Grow();
    Text* desc = area.Text(
        "Desc",
        {.size = theme::FontSize::Body + 6, .align = TextAnchor::UpperLeft, .lineSpacing = 1.15f});
    page.Bind("descText", w->descText, desc);
    // A round close button sitting on the top-right corner of the frame.
    kit::Box close =
        page.root().Pin("Close", {1, 1}, {-52, -52}, {theme::Width::Close, theme::Width::Close});
    page.Bind("closeButton", w->closeButton, UiKit::CloseButton(close.go()));
    return root;
}

GameObject* BuildPopupMessage() {
    GameObject* root = GameObject::Create<RectTransform>("PopupMessage");
    kit::Page page("PopupMessage", root);
    page.root().rect()->Stretch();
    // Low on the screen, clear of the bottom bar, tall enough for a message of two lines; the
    // text fills the toast inside its rim.
    kit::Box toast = page.root().Pin("Toast", {0.5f, 0}, {0, 460}, {840, 160});
    UiKit::Toast(toast.go())->SetRaycastTarget(false);
    UiKit::Label(toast.Layer("Text", 20).go(), theme::FontSize::Body + 8, theme::Ink::OnToast,
                 TextAnchor::MiddleCenter, false);
    root->AddComponent<PopupMessage>();
    return root;
}

GameObject* BuildLoadingMini() {
    GameObject* root = GameObject::Create<RectTransform>("LoadingMini");
    kit::Page page("LoadingMini", root);
    page.root().rect()->Stretch();
    auto* canvas = root->AddComponent<Canvas>();
    canvas->overrideSorting = true;
    canvas->sortingOrder = 900;
    kit::Box ring = page.root().Pin("Ring", {0.5f, 0.5f}, {0, 0}, {180, 180});
    AnimationClip spin;
    spin.name = "Spin";
    spin.length = 0.8f;
    spin.loop = true;
    constexpr int kDots = 8;
    constexpr float kRadius = 70;
    for (int i = 0; i < kDots; ++i) {
        const float a = 6.2831853f * static_cast<float>(i) / kDots;
        const float x = std::sin(a) * kRadius, y = std::cos(a) * kRadius;
        const std::string name = "Dot" + std::to_string(i);
        kit::Box dot = ring.Pin(name, {0.5f, 0.5f}, {x, y}, {28, 28});
        UiKit::Paint(dot.go(), theme::Ink::Gold, 14)->SetRaycastTarget(false);
        // Each dot brightens in turn, so the ring seems to turn.
        AnimationCurve c;
        c.path = "Ring/" + name;
        c.property = AnimatedProperty::ColorA;
        const float t = spin.length * static_cast<float>(i) / kDots;
        c.keys = {{0, 0.25f},
                  {t, 0.25f},
                  {t + 0.05f, 1},
                  {std::min(t + 0.3f, spin.length), 0.25f},
                  {spin.length, 0.25f}};
        spin.curves.push_back(std::move(c));
    }
    auto* animator = root->AddComponent<Animator>();
    animator->updateMode = Animator::UpdateMode::UnscaledTime;
    animator->AddState("Spin", std::make_shared<AnimationClip>(std::move(spin)));
    auto* mini = root->AddComponent<LoadingMini>();
    mini->_loadingCanvas = canvas;
    mini->_animator = animator;
    return root;
}
}  // namespace

void ShellTemplates::Register() {
    Resources::Register(kBlackBG, BuildBlackBG);
    Resources::Register(kConfirmWindow, [] {
        return BuildConfirm<CommonConfirmWindow>("Common Confirm Window", false);
    });
    Resources::Register(kReviewPopup,
                        [] { return BuildConfirm<ReviewPopup>("ReviewPopup", true); });
    Resources::Register(kInfoWindow, BuildInfoWindow);
    Resources::Register(kPopupMessage, BuildPopupMessage);
    Resources::Register(kLoadingMini, BuildLoadingMini);
    Resources::Register(RedPoint::kTemplate, RedPoint::BuildTemplate);
}

}  // namespace ashvale
