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
#include "foundation/shell/popup_message.h"
#include "foundation/shell/ui_kit.h"

namespace ashvale {
using namespace engine;

namespace {
RectTransform* RT(GameObject* go) {
    return static_cast<RectTransform*>(go->transform());
}

using ui_place::Child;
using ui_place::Fill;
using ui_place::Root;

Image* Panel(GameObject* go, Color color, float radius) {
    auto* img = go->AddComponent<Image>();
    img->SetColor(color);
    img->cornerRadius = radius;
    return img;
}

Text* Label(GameObject* go, float size, Color color, TextAnchor align, bool bold) {
    return UiKit::Label(go, size, color, align, bold);
}

Button* DialogButton(const std::string& name, GameObject* parent, UiKit::ButtonStyle style) {
    GameObject* go = CreateUiObject(name, parent->transform());
    auto* le = go->AddComponent<LayoutElement>();
    le->preferredWidthValue = 340;
    le->preferredHeightValue = 132;
    return UiKit::MakeButton(go, style);
}

// The window frame every dialog shares: the wooden panel on parchment and the title ribbon
// across its top edge; returns the ribbon's title.
Text* Frame(GameObject* root, float titleSize) {
    UiKit::Panel(root);
    GameObject* ribbon = Child("Header", root, {0.5f, 1}, {0.5f, 1}, -330, -84, -330, -36);
    return UiKit::Ribbon(ribbon, titleSize);
}

// The dialog frame shared by the confirm window and its review form.
template <typename W>
GameObject* BuildConfirm(const std::string& name, bool rewardLine) {
    const float width = 920, height = rewardLine ? 800 : 700;
    GameObject* root = Root(name, width, height);
    auto* w = root->AddComponent<W>();
    w->titleText = Frame(root, 60);

    const float bottomArea = 210;
    const float descBottom = rewardLine ? bottomArea + 100 : bottomArea;
    w->descText = Label(Child("Desc", root, {0, 0}, {1, 1}, 80, descBottom, 80, 130), 46,
                        UiKit::Ink::Dark, TextAnchor::MiddleCenter, false);
    w->descText->SetLineSpacing(1.15f);

    if constexpr (std::is_same_v<W, ReviewPopup>) {
        GameObject* line =
            Child("Reward", root, {0, 0}, {1, 0}, 120, bottomArea + 10, 120, -(bottomArea + 90));
        UiKit::Card(line)->SetRaycastTarget(false);
        w->resTxt = Label(Child("Res", line, {0, 0}, {0.5f, 1}, 30, 0, 10, 0), 44, UiKit::Ink::Soft,
                          TextAnchor::MiddleLeft, true);
        w->resValueTxt = Label(Child("Value", line, {0.5f, 0}, {1, 1}, 10, 0, 30, 0), 44,
                               UiKit::Ink::Dark, TextAnchor::MiddleRight, true);
    }

    GameObject* row = Child("Buttons", root, {0, 0}, {1, 0}, 40, 56, 40, -(56 + 132));
    auto* layout = row->AddComponent<HorizontalLayoutGroup>();
    layout->spacing = 64;
    layout->childAlignment = TextAnchor::MiddleCenter;
    layout->childForceExpandWidth = false;
    layout->childForceExpandHeight = false;
    w->cancelButton = DialogButton("Cancel Button", row, UiKit::ButtonStyle::Cancel);
    w->applyButton = DialogButton("Apply Button", row, UiKit::ButtonStyle::Confirm);
    return root;
}

GameObject* BuildBlackBG() {
    GameObject* root = GameObject::Create<RectTransform>("BlackBG");
    RT(root)->Stretch();
    UiKit::Dim(root);
    return root;
}

GameObject* BuildInfoWindow() {
    GameObject* root = Root("Info Wnd", 900, 1100);
    auto* w = root->AddComponent<InfoPopupWnd>();
    w->titleText = Frame(root, 58);
    GameObject* body = Child("Body", root, {0, 0}, {1, 1}, 70, 70, 70, 130);
    w->descText = Label(Fill("Desc", body), 42, UiKit::Ink::Dark, TextAnchor::UpperLeft, false);
    w->descText->SetLineSpacing(1.15f);
    // A round close button sitting on the top-right corner of the frame.
    GameObject* close = Child("Close", root, {1, 1}, {1, 1}, -76, -76, -28, -28);
    w->closeButton = UiKit::CloseButton(close);
    return root;
}

GameObject* BuildPopupMessage() {
    GameObject* root = GameObject::Create<RectTransform>("PopupMessage");
    RT(root)->Stretch();
    GameObject* toast = Child("Toast", root, {0.5f, 0}, {0.5f, 0}, -420, 380, -420, -(380 + 130));
    UiKit::Toast(toast)->SetRaycastTarget(false);
    Label(Fill("Text", toast, 20), 44, UiKit::Ink::OnToast, TextAnchor::MiddleCenter, false);
    root->AddComponent<PopupMessage>();
    return root;
}

GameObject* BuildLoadingMini() {
    GameObject* root = GameObject::Create<RectTransform>("LoadingMini");
    RT(root)->Stretch();
    auto* canvas = root->AddComponent<Canvas>();
    canvas->overrideSorting = true;
    canvas->sortingOrder = 900;
    GameObject* ring = Child("Ring", root, {0.5f, 0.5f}, {0.5f, 0.5f}, -90, -90, -90, -90);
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
        GameObject* dot =
            Child(name, ring, {0.5f, 0.5f}, {0.5f, 0.5f}, x - 14, y - 14, -(x + 14), -(y + 14));
        Panel(dot, UiKit::Ink::Gold, 14)->SetRaycastTarget(false);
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
}

}  // namespace ashvale
