// The skill bar's layout: four round buttons in a row, each the skill's icon with a radial mask
// of the same icon and the seconds over it; above the row, one description card per skill
// (icon, text, the automatic-use switch), hidden until its button is tapped.
#include <array>

#include "battle/hero_skill_bar.h"
#include "engine/ui/image.h"
#include "foundation/shell/page_kit.h"
#include "skills/hero_skill_ui.h"

namespace ashvale {
using namespace engine;

namespace {
using theme::FontSize;
using theme::Gap;

constexpr float kButton = 160;
constexpr Vector2 kCard{900, 420};
// The cards stand on the bar, over the board's upper rows.
constexpr float kCardBottom = 236;
constexpr Color kMaskInk{0.05f, 0.04f, 0.10f, 0.68f};

// The description over the bar; a tap on it closes it.
void BuildDescription(kit::Page& page, kit::Box& cards, const std::string& icon, HeroSkillUi* ui) {
    kit::Box desc = cards.Pin(std::string(ui->gameObject()->name) + " Desc", {0.5f, 0},
                              {0, kCardBottom + kCard.y / 2}, kCard);
    desc.AsColumn(Gap::Small).Padding(Gap::Large, Gap::Large, Gap::Medium, Gap::Small);
    Image* card = UiKit::Card(desc.go());
    card->SetRaycastTarget(true);
    auto* close = desc.go()->AddComponent<Button>();
    close->targetGraphic = Ref<Graphic>(card);
    Ref<HeroSkillUi> self(ui);
    (void)close->onClick.AddListener([self] {
        if (self) self->HideDescription();
    });
    kit::Box body = desc.Row("Body", Gap::Medium).Align(TextAnchor::UpperLeft);
    body.Grow();
    kit::Box(&page, body.Picture("Icon", icon, 100, 100)->gameObject()).Size(100, 100);
    Text* text = body.Text(
        "Text", {.size = FontSize::Small, .align = TextAnchor::UpperLeft, .lineSpacing = 1.15f});
    kit::Box(&page, text->gameObject()).Grow();
    page.Bind("skillDescText", ui->skillDescText, text);
    page.Bind("skillAutoToggle", ui->skillAutoToggle,
              desc.Switch("Auto", ui_text::SkillAuto, {.bold = true}));
    desc.go()->SetActive(false);
    page.Bind("skillDesc", ui->skillDesc, desc.go());
}
}  // namespace

void HeroSkillBarView::Build(GameObject* battlePanel) {
    Transform* battlePage = battlePanel->transform()->Find(kPagePath);
    kit::Page page("Hero Skills", battlePage ? battlePage->gameObject() : battlePanel);
    Transform* slot = page.root().go()->transform()->Find(kSlotPath);
    kit::Box bar = slot ? kit::Box(&page, slot->gameObject())
                        : page.root().Pin("Hero Skills", {0.5f, 0}, {0, 112}, {760, 170});
    // Over everything the page holds, outside its layout.
    kit::Box cards = page.root().Layer("Skill Descriptions");
    bar.AsRow(Gap::Medium).Align(TextAnchor::MiddleCenter);
    constexpr std::array<HeroSkillBar::Slot, 4> kOrder = {
        HeroSkillBar::Slot::Mee1, HeroSkillBar::Slot::Mee2, HeroSkillBar::Slot::Ball1,
        HeroSkillBar::Slot::Ball2};
    for (const HeroSkillBar::Slot s : kOrder) {
        const auto& info = HeroSkillBar::Info(s);
        const std::string icon = std::string(ui_art::kSkillIconFolder) + info.skillKey;
        kit::Box b = bar.Space(info.objectName, kButton).Width(kButton);
        b.go()->SetActive(false);  // wakes once its fields are set
        Image* face =
            UiKit::Icon(b.go(), icon, static_cast<int>(kButton), static_cast<int>(kButton));
        face->SetRaycastTarget(true);
        auto* button = b.go()->AddComponent<Button>();
        button->targetGraphic = Ref<Graphic>(face);
        auto* ui = b.go()->AddComponent<HeroSkillUi>();
        // The mask: the icon's own shape, darkened, as a pie of the cool-down left.
        Image* mask = b.Picture("Mask", icon, static_cast<int>(kButton), static_cast<int>(kButton));
        mask->SetColor(kMaskInk);
        mask->SetRaycastTarget(false);
        mask->type = Image::Type::Filled;
        mask->fillMethod = Image::FillMethod::Radial360;
        mask->fillOrigin = 2;
        mask->fillClockwise = false;
        page.Bind("skillMask", ui->skillMask, mask);
        page.Bind("skillText", ui->skillText,
                  b.Text("Text", {.size = FontSize::Button,
                                  .color = theme::Ink::Light,
                                  .align = TextAnchor::MiddleCenter,
                                  .bold = true,
                                  .wrap = false}));
        BuildDescription(page, cards, icon, ui);
        b.go()->SetActive(true);
    }
}

}  // namespace ashvale
