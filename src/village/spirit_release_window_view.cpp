// The release window's layout: the spirit's picture and name, the question (or why it
// cannot go), the note of its link, and Back beside Release.
#include "foundation/shell/page_kit.h"
#include "village/spirit_page_cells.h"
#include "village/spirit_release_window.h"

namespace ashvale {
using namespace engine;

namespace {
using theme::FontSize;
using theme::Gap;
}  // namespace

// Binds every field that Init writes to, so Init must run only on a window built here. All the
// texts are laid out together, and Init then chooses which of them show.
SpiritByeUiView* SpiritByeUiView::Build() {
    SpiritWindowFrame w("Spirit Release Window", {theme::Width::Dialog, 860},
                        ui_text::SpiritRelease);
    kit::Page& page = w.page;
    auto* c = w.root->AddComponent<SpiritByeUiView>();
    kit::Box& body = w.body;
    body.Align(TextAnchor::UpperCenter);
    kit::Box frame = body.Column("Picture", 0);
    frame.Size(176, 176);
    UiKit::Slot(frame.go())->SetRaycastTarget(false);
    // An inset of 12 on each side of 176 leaves 152, just enough for the icon of 150. Init loads
    // the spirit's own picture at 150 by 150, so these sizes change together.
    page.Bind("icon", c->icon, UiKit::Icon(frame.Layer("Icon", 12).go(), ui_art::Spirit, 150, 150));
    Text* name = body.Text("Name", {.size = FontSize::Heading,
                                    .align = TextAnchor::MiddleCenter,
                                    .bold = true,
                                    .wrap = false});
    kit::Box(&page, name->gameObject()).Height(60);
    page.Bind("NameText", c->NameText, name);
    Text* notice =
        body.Label("Notice", ui_text::SpiritReleaseNotice, {.align = TextAnchor::MiddleCenter});
    kit::Box(&page, notice->gameObject()).Height(150);
    page.Bind("NoticeText", c->NoticeText, notice);
    Text* locked =
        body.Label("Locked", ui_text::SpiritReleaseLocked, {.align = TextAnchor::MiddleCenter});
    // The same height as the question above. Init shows exactly one of the two, so what follows
    // keeps its place.
    kit::Box(&page, locked->gameObject()).Height(150);
    // Init only switches this text on or off, so the field holds the object and not the Text.
    page.Bind("LockedText", c->LockedText, locked->gameObject());
    Text* linked = body.Label(
        "Linked", ui_text::SpiritReleaseLinked,
        {.size = FontSize::Small, .color = theme::Ink::Soft, .align = TextAnchor::MiddleCenter});
    kit::Box(&page, linked->gameObject()).Height(theme::Height::Line);
    page.Bind("LinkedText", c->LinkedText, linked);
    // Takes the spare height, which keeps the buttons at the bottom.
    body.Space("Gap", 0).go()->GetComponent<LayoutElement>()->flexibleHeightValue = 1;
    kit::Box buttons = body.Row("Buttons", Gap::Medium).Align(TextAnchor::MiddleCenter);
    buttons.Height(theme::Height::Button);
    kit::ButtonParts back = buttons.Button("Cancel", ui_text::Back, UiKit::ButtonStyle::Neutral);
    // Both buttons have this width in a centred row, so Back moves to the middle when Init hides
    // the other.
    kit::Box(&page, back.button->gameObject()).Width(theme::Width::Button - 40);
    page.Bind("cancel", c->cancel, back.button);
    // Cancel here is only the style: this is the button that releases the spirit, while the one
    // named Cancel is the neutral Back.
    kit::ButtonParts ok =
        buttons.Button("Ok", ui_text::SpiritReleaseOk, UiKit::ButtonStyle::Cancel);
    kit::Box(&page, ok.button->gameObject()).Width(theme::Width::Button - 40);
    page.Bind("ok", c->ok, ok.button);
    return c;
}

}  // namespace ashvale
