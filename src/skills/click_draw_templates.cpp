// The layouts of a draw: the draw view (its ribbon over the stage the page's line panel is
// shown on) and the result popup (a slow glow behind the window, one row per drawn skill with
// its level and value before and after, and OK). Both are templates the draw instantiates,
// so their texts are written by their controllers when they show.
#include "engine/core/resources.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "foundation/shell/canvas_utils.h"
#include "foundation/shell/page_kit.h"
#include "skills/click_draw_view.h"

namespace ashvale {
using namespace engine;

namespace {
using theme::FontSize;
using theme::Gap;
using theme::Height;

constexpr Color kGain{0.16f, 0.55f, 0.2f, 1};
constexpr float kRowHeight = 150;
constexpr float kSlotSize = 118;

// The ribbon over a window's top edge, its title written by the window.
Text* Ribbon(kit::Box& frame, float width, float fontSize) {
    kit::Box ribbon = frame.Pin("Ribbon", {0.5f, 1}, {0, -10}, {width, Height::Ribbon});
    Text* t = UiKit::Ribbon(ribbon.go(), fontSize);
    t->SetHorizontalOverflow(Text::Overflow::Overflow);
    return t;
}

Text* Arrow(kit::Box& row, const std::string& name, float size) {
    Text* t = row.Text(name, {.size = size,
                              .color = theme::Ink::Soft,
                              .align = TextAnchor::MiddleCenter,
                              .bold = true,
                              .wrap = false});
    t->SetText("\xE2\x86\x92");  // an arrow
    kit::Box(&row.page(), t->gameObject()).Width(40);
    return t;
}

GameObject* BuildShow() {
    GameObject* go = kit::TemplateRoot("Click Draw Show", {1000, 1480});
    kit::Page page("Click Draw Show", go);
    kit::Box& root = page.root();
    auto* show = go->AddComponent<ClickDrawController>();
    UiKit::Panel(go)->SetRaycastTarget(true);
    page.Bind("titleTxt", show->titleTxt, Ribbon(root, 720, FontSize::Title - 6));
    kit::Box stage = root.Layer("Stage");
    stage.rect()->Stretch(44, 52, 44, Height::Ribbon);
    page.Bind("stageGo", show->stageGo, stage.rect());
    return go;
}

ClickSkillUpgradeInfoView* BuildRow(kit::Box& rows, int index) {
    kit::Page& page = rows.page();
    kit::Box row = rows.Row("Row " + std::to_string(index), Gap::Medium);
    row.Height(kRowHeight).Padding(18, 20, 0, 0);
    UiKit::Card(row.go())->SetRaycastTarget(false);
    auto* view = row.go()->AddComponent<ClickSkillUpgradeInfoView>();

    kit::Box slot = row.Column("Slot", 0);
    slot.Size(kSlotSize, kSlotSize);
    UiKit::Slot(slot.go())->SetRaycastTarget(false);
    page.Bind("iconImg", view->iconImg,
              UiKit::Icon(slot.Layer("Icon", 8).go(), "UI/ClickIcon/atk"));
    // How many levels the skill drew, on the slot's corner.
    kit::Box count = slot.Pin("Count", {1, 0}, {-34, 25}, {56, 42});
    count.Overlaps();  // a badge over the icon's corner
    UiKit::Toast(count.go());
    page.Bind("countTxt", view->countTxt,
              count.Text("Text", {.size = FontSize::Small,
                                  .color = theme::Ink::Gold,
                                  .align = TextAnchor::MiddleCenter,
                                  .bold = true,
                                  .wrap = false}));

    // The skill: its name over its level before and after.
    kit::Box skill = row.Column("Skill", 0);
    skill.Grow().Align(TextAnchor::MiddleLeft);
    page.Bind("titleTxt", view->titleTxt,
              skill.Text("Name", {.size = FontSize::Heading, .bold = true, .wrap = false}));
    kit::Box levels = skill.Row("Levels", Gap::Small);
    levels.Height(56);
    const kit::TextStyle level{.color = theme::Ink::Soft, .wrap = false};
    page.Bind("lvTxt", view->lvTxt, levels.Text("Lv", level));
    Arrow(levels, "Arrow", FontSize::Body);
    page.Bind("afterLvTxt", view->afterLvTxt,
              levels.Text("After Lv", {.color = kGain, .bold = true, .wrap = false}));

    // The effect: its icon and name over its value before and after.
    kit::Box effect = row.Column("Effect", 0);
    effect.Width(300).Align(TextAnchor::MiddleLeft);
    kit::Box type = effect.Row("Type", Gap::Small);
    type.Height(56);
    kit::Box typeIcon = type.Column("Type Icon", 0);
    typeIcon.Size(48, 48);
    page.Bind("efTypeIconImg", view->efTypeIconImg, UiKit::Icon(typeIcon.go(), "UI/ClickIcon/atk"));
    page.Bind(
        "efTypeTitleTxt", view->efTypeTitleTxt,
        type.Text("Type", {.size = FontSize::Small - 2, .color = theme::Ink::Soft, .wrap = false}));
    kit::Box values = effect.Row("Values", Gap::Small);
    values.Height(56);
    const kit::TextStyle value{
        .size = FontSize::Small + 4, .color = theme::Ink::Soft, .wrap = false};
    page.Bind("efTypeValueTxt", view->efTypeValueTxt, values.Text("Value", value));
    Arrow(values, "Value Arrow", FontSize::Small + 4);
    page.Bind(
        "afterEfTypeValueTxt", view->afterEfTypeValueTxt,
        values.Text("After Value",
                    {.size = FontSize::Small + 4, .color = kGain, .bold = true, .wrap = false}));
    return view;
}

GameObject* BuildPopup() {
    GameObject* go = kit::TemplateRoot(
        "Click Draw PopUp", {900, ClickDrawPopup::kChrome + ClickDrawPopup::kRowHeight * 5});
    kit::Page page("Click Draw PopUp", go);
    kit::Box& root = page.root();
    auto* popup = go->AddComponent<ClickDrawPopup>();
    // A slow-turning glow behind the window, small enough to stay on the screen at any turn.
    kit::Box glow = root.Pin("Glow", {0.5f, 0.5f}, {0, 0}, {760, 760});
    glow.Overlaps();
    UiKit::Icon(glow.go(), "Effects/LevelUp/Glow")->SetColor(Color{1, 0.86f, 0.45f, 0.85f});
    page.Bind("particle", popup->particle, glow.rect());
    kit::Box panel = root.Layer("Panel");
    UiKit::Panel(panel.go())->SetRaycastTarget(true);
    kit::Box chrome = panel.Layer("Chrome");
    page.Bind("titleTxt", popup->titleTxt, Ribbon(chrome, 600, FontSize::Title));
    // The window's height follows its rows (ClickDrawPopup::Setup): the ribbon and the
    // button take kChrome of it.
    panel.AsColumn(ClickDrawPopup::kRowHeight - kRowHeight)
        .Padding(46, 46, Height::Ribbon + Gap::Medium + 8, Gap::Large);
    for (int i = 0; i < ClickDrawPopup::kRows; ++i)
        page.Bind("clickSkillUpgradeInfoViews",
                  popup->clickSkillUpgradeInfoViews[static_cast<std::size_t>(i)],
                  BuildRow(panel, i));
    panel.Space("Rest", 0).Grow();
    kit::ButtonParts ok = panel.Button("OK Button", TextKey{}, UiKit::ButtonStyle::Confirm);
    kit::Box(&page, ok.button->gameObject()).Size(340, 132);
    page.Bind("okBtn", popup->okBtn, ok.button);
    page.Bind("okTxt", popup->okTxt, ok.label);
    return go;
}

}  // namespace

void ClickDrawTemplates::Register() {
    Resources::Register(ClickDrawController::kDefaultPath, [] { return BuildShow(); });
    Resources::Register(ClickDrawPopup::kDefaultPath, [] { return BuildPopup(); });
}

}  // namespace ashvale
