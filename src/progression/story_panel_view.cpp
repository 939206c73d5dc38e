// The story panel's layout: the night backdrop over the whole screen (it takes every tap), the
// story's picture in a wooden frame across the upper half, the text on a paper card under it
// and the button that goes on at the foot.
#include "engine/core/resources.h"
#include "foundation/shell/page_kit.h"
#include "progression/story_panel.h"

namespace ashvale {
using namespace engine;

namespace {
using theme::Gap;

constexpr Vector2 kCanvas{1080, 1920};
constexpr float kPicture = 960;
constexpr float kFrame = 24;  // the wood around the picture
constexpr float kCardHeight = 420;
// A deep dusk behind the picture: the battle stands still under it.
constexpr Color kNight{0.078f, 0.071f, 0.125f, 0.84f};
}  // namespace

StoryPanelUiController* StoryPanelUiController::Build(GameObject* root) {
    kit::Page page("Story Panel", root);
    auto* c = root->AddComponent<StoryPanelUiController>();
    kit::Box backdrop = page.root().Layer("Backdrop");
    UiKit::Paint(backdrop.go(), kNight);

    const float top = kCanvas.y / 2 - Gap::Window - theme::Height::Line - kPicture / 2;
    kit::Box frame = page.root().Pin("Frame", {0.5f, 0.5f}, {0, top}, {kPicture, kPicture});
    UiKit::Panel(frame.go())->SetRaycastTarget(false);
    kit::Box picture = frame.Layer("Picture", kFrame);
    page.Bind("illustration", c->illustration,
              UiKit::Picture(picture.go(), ui_art::StoryIntro, 0, 0));

    const float cardTop = top - kPicture / 2 - Gap::Large - kCardHeight / 2;
    kit::Box card = page.root()
                        .Pin("Story", {0.5f, 0.5f}, {0, cardTop}, {kPicture, kCardHeight})
                        .AsColumn()
                        .Padding(Gap::Window, Gap::Window, Gap::Large, Gap::Large)
                        .Align(TextAnchor::MiddleCenter);
    UiKit::Card(card.go())->SetRaycastTarget(false);
    page.Bind("description", c->description,
              card.Text("Description", {.size = theme::FontSize::Heading,
                                        .align = TextAnchor::MiddleCenter,
                                        .lineSpacing = 1.15f}));

    const float buttonY = cardTop - kCardHeight / 2 - Gap::Large - theme::Height::Button / 2;
    kit::Box foot = page.root().Pin("Foot", {0.5f, 0.5f}, {0, buttonY},
                                    {theme::Width::ButtonWide, theme::Height::Button});
    kit::ButtonParts next =
        foot.Button("Continue Btn", ui_text::StoryContinue, UiKit::ButtonStyle::Confirm);
    page.Bind("closeButton", c->closeButton, next.button);
    return c;
}

void StoryPanelUiController::RegisterTemplates() {
    Resources::Register(kPath, [] {
        GameObject* root = kit::TemplateRoot("Story Panel", kCanvas);
        Build(root);
        return root;
    });
}

}  // namespace ashvale
