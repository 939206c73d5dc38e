// The templates of the battle page's windows: the lose window (its choices in two rows, the stay
// choice under them) and the auto-boss offer (one row per way to activate, each with its price).
#include "battle/battle_page.h"
#include "battle/battle_windows.h"
#include "engine/core/resources.h"
#include "engine/ui/image.h"
#include "foundation/config/table_registry.h"
#include "foundation/shell/canvas_utils.h"
#include "foundation/shell/ui_kit.h"

namespace ashvale {

using namespace engine;

namespace {
using ui_place::At;
using ui_place::Child;

Image* Plate(GameObject* go) {
    Image* img = UiKit::Toast(go);
    img->SetRaycastTarget(false);
    return img;
}

GameObject* BuildLoseWindow() {
    GameObject* root = ui_place::Root("Battle Lose Wnd", 920, 1060);
    auto* w = root->AddComponent<BattleLoseWnd>();
    UiKit::Panel(root)->SetRaycastTarget(true);
    w->titleTxt = Ref<Text>(
        UiKit::Ribbon(Child("Header", root, {0.5f, 1}, {0.5f, 1}, -330, -84, -330, -36), 60));
    w->descTxt = Ref<Text>(UiKit::Label(Child("Desc", root, {0, 1}, {1, 1}, 80, -330, 80, 130), 46,
                                        UiKit::Ink::Dark, TextAnchor::MiddleCenter, false));
    w->hintTxt = Ref<Text>(UiKit::Label(Child("Hint", root, {0, 1}, {1, 1}, 80, -410, 80, 340), 40,
                                        UiKit::Ink::Soft, TextAnchor::MiddleCenter, true));
    struct Choice {
        const char* name;
        UiKit::ButtonStyle style;
        float x, y;
        Ref<Button>& button;
        Ref<Text>& text;
    };
    Choice choices[] = {
        {"Skill Btn", UiKit::ButtonStyle::Confirm, -200, -510, w->skillBtn, w->skillTxt},
        {"Shop Btn", UiKit::ButtonStyle::Gold, 200, -510, w->shopBtn, w->shopTxt},
        {"Map Btn", UiKit::ButtonStyle::Blue, -200, -660, w->mapBtn, w->mapTxt},
        {"Pack Btn", UiKit::ButtonStyle::Neutral, 200, -660, w->packBtn, w->packTxt},
        {"Stay Btn", UiKit::ButtonStyle::Cancel, 0, -860, w->stayBtn, w->stayTxt},
    };
    for (auto& c : choices) {
        Button* b = UiKit::MakeButton(At(c.name, root, {0.5f, 1}, c.x, c.y, 390, 132), c.style, 40);
        c.button = Ref<Button>(b);
        c.text = Ref<Text>(UiKit::LabelOf(b));
    }
    return root;
}

// One option row of the auto-boss offer: the whole row is the button, its description on the
// left and its price on a dark pill on the right.
Button* OfferRow(GameObject* root, const char* name, UiKit::ButtonStyle style, float y,
                 Ref<Text>& desc, Ref<Text>& cost, const char* icon) {
    Button* b = UiKit::MakeButton(At(name, root, {0.5f, 1}, 0, y, 800, 140), style, 42);
    if (Text* t = UiKit::LabelOf(b)) {
        auto* rt = static_cast<RectTransform*>(t->gameObject()->transform());
        rt->SetOffsetMin({44, 0});
        rt->SetOffsetMax({-300, 0});
        t->SetAlignment(TextAnchor::MiddleLeft);
        desc = Ref<Text>(t);
    }
    GameObject* pill = At("Cost", b->gameObject(), {1, 0.5f}, -150, 6, 250, 92);
    Plate(pill);
    float left = 16;
    if (icon) {
        UiKit::Icon(Child("Icon", pill, {0, 0.5f}, {0, 0.5f}, 14, -32, -78, -32), icon, 64, 64);
        left = 84;
    }
    cost = Ref<Text>(UiKit::Label(Child("Text", pill, {0, 0}, {1, 1}, left, 0, 16, 0), 40,
                                  UiKit::Ink::Light, TextAnchor::MiddleCenter, true));
    return b;
}

GameObject* BuildAutoBossWindow() {
    GameObject* root = ui_place::Root("Auto Boss Wnd", 920, 1180);
    auto* w = root->AddComponent<AutoBossPopup>();
    UiKit::Panel(root)->SetRaycastTarget(true);
    w->titleTxt = Ref<Text>(
        UiKit::Ribbon(Child("Header", root, {0.5f, 1}, {0.5f, 1}, -330, -84, -330, -36), 60));
    w->descTxt = Ref<Text>(UiKit::Label(Child("Desc", root, {0, 1}, {1, 1}, 80, -300, 80, 120), 42,
                                        UiKit::Ink::Dark, TextAnchor::MiddleCenter, false));
    w->leftTimesTxt = Ref<Text>(UiKit::Label(Child("Left", root, {0, 1}, {1, 1}, 80, -370, 80, 310),
                                             38, UiKit::Ink::Soft, TextAnchor::MiddleCenter, true));
    w->freeBtn = Ref<Button>(OfferRow(root, "Free Btn", UiKit::ButtonStyle::Confirm, -450,
                                      w->freeDescTxt, w->freeCostTxt, nullptr));
    w->adBtn = Ref<Button>(OfferRow(root, "Ad Btn", UiKit::ButtonStyle::Blue, -450, w->adDescTxt,
                                    w->adCostTxt, "UI/ButtonIcon/btnRow"));
    w->crystalBtn =
        Ref<Button>(OfferRow(root, "Crystal Btn", UiKit::ButtonStyle::Gold, -610, w->crystalDescTxt,
                             w->crystalCostTxt, "UI/Source/top_bar_crystal"));
    w->vipBtn = Ref<Button>(OfferRow(root, "Vip Btn", UiKit::ButtonStyle::Neutral, -770,
                                     w->vipDescTxt, w->vipCostTxt, nullptr));
    Button* cancel = UiKit::MakeButton(At("Cancel Btn", root, {0.5f, 0}, 0, 110, 340, 132),
                                       UiKit::ButtonStyle::Cancel, 46);
    w->cancelBtn = Ref<Button>(cancel);
    w->cancelTxt = Ref<Text>(UiKit::LabelOf(cancel));
    return root;
}

std::string WithoutExtension(const std::string& path) {
    const auto dot = path.rfind('.');
    const auto slash = path.rfind('/');
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return path;
    return path.substr(0, dot);
}
}  // namespace

void BattlePage::RegisterTemplates() {
    Resources::Register(BattlePageUiController::kLoseWindowPath, [] { return BuildLoseWindow(); });
    std::string autoBoss =
        TableRegistry::IsPublished()
            ? WithoutExtension(TableRegistry::Current().GetConfig().autoBossPopup)
            : std::string();
    if (autoBoss.empty()) autoBoss = "Prefabs/UI/Auto Boss Wnd";
    Resources::Register(autoBoss, [] { return BuildAutoBossWindow(); });
}

}  // namespace ashvale
