// The quest label's layout: a dark plate over the grass at the bottom of the field, framed in
// gold when its quest is complete: the quest scroll, the title with the claim hint and the
// description with its progress, and the reward (its currency over the amount) at the end.
#include "engine/ui/layout.h"
#include "foundation/shell/page_kit.h"
#include "foundation/shell/ui_catalogue.h"
#include "foundation/shell/ui_kit.h"
#include "progression/quest_label.h"

namespace ashvale {
using namespace engine;

namespace {
using theme::FontSize;
using theme::Gap;

constexpr float kHeight = 176;
constexpr float kIcon = 112;
constexpr float kReward = 150;
constexpr float kRewardIcon = 72;
constexpr float kFrame = 6;  // the gold frame's width around the plate
constexpr float kCorner = 28;
}  // namespace

QuestLabel* QuestLabel::Build(kit::Box& row) {
    kit::Page& page = row.page();
    kit::Box side = row.Column("Quest Side", 0);
    side.Grow().FillAcross();
    (void)side.Space("Above", 0).Grow();
    kit::Box root = side.Space("Quest Label", kHeight);
    auto* label = root.go()->AddComponent<QuestLabel>();
    page.Bind("completeFrame", label->completeFrame,
              UiKit::Paint(root.go(), theme::Ink::Gold, kCorner));

    kit::Box plate = root.Layer("Plate", kFrame);
    plate.AsRow(Gap::Medium).Padding(Gap::Medium, Gap::Medium, Gap::Small, Gap::Small);
    plate.Align(TextAnchor::MiddleLeft);
    Image* back = UiKit::Toast(plate.go());
    back->SetRaycastTarget(true);
    auto* button = plate.go()->AddComponent<Button>();
    button->targetGraphic = Ref<Graphic>(back);
    page.Bind("questBtn", label->questBtn, button);

    kit::Box(&page, plate.Picture("Icon", ui_art::QuestIcon, kIcon, kIcon)->gameObject())
        .Size(kIcon, kIcon);

    kit::Box text = plate.Column("Text", 0);
    text.Grow();
    kit::Box head = text.Row("Head", Gap::Medium);
    head.Height(theme::Height::Line);
    Text* title =
        head.Label("Title", ui_text::QuestTitle,
                   {.size = FontSize::Small, .color = theme::Ink::OnToast, .wrap = false});
    title->GetComponent<LayoutElement>()->flexibleWidthValue = 0;  // as wide as its text
    Text* hint = head.Label("Complete Hint", ui_text::QuestClaim,
                            {.size = FontSize::Small,
                             .color = theme::Ink::Gold,
                             .align = TextAnchor::MiddleRight,
                             .bold = true,
                             .wrap = false});
    kit::Box(&page, hint->gameObject()).Grow();
    page.Bind("completeHint", label->completeHint, hint->gameObject());
    Text* desc =
        text.Text("Desc", {.size = FontSize::Body, .color = theme::Ink::Light, .bold = true});
    kit::Box(&page, desc->gameObject()).Grow();
    page.Bind("descText", label->descText, desc);

    kit::Box reward = plate.Column("Reward", 0).Align(TextAnchor::MiddleCenter);
    reward.Width(kReward);
    Image* icon = reward.Picture("Icon", ui_art::GoldIcon, kRewardIcon, kRewardIcon);
    kit::Box(&page, icon->gameObject()).Size(kRewardIcon, kRewardIcon);
    page.Bind("rewardIcon", label->rewardIcon, icon);
    Text* amount = reward.Text("Amount", {.size = FontSize::Small,
                                          .color = theme::Ink::Gold,
                                          .align = TextAnchor::MiddleCenter,
                                          .bold = true,
                                          .wrap = false});
    kit::Box(&page, amount->gameObject()).Height(theme::Height::Line);
    page.Bind("rewardTxt", label->rewardTxt, amount);
    return label;
}

}  // namespace ashvale
