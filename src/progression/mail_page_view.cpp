// The mail page's layout: a framed window with the list of mails (each a paper card with the
// new or opened envelope and the title), the line shown when there is none, and the claim-all
// and delete-all buttons at its foot; over it the mail's own window: the text on a card, the
// attachments' row of icons and amounts (or the note that they expired), the delete and the
// claim buttons.
#include "foundation/shell/page_kit.h"
#include "progression/mail_box.h"
#include "progression/mail_page.h"

namespace ashvale {
using namespace engine;

namespace {
using Style = UiKit::ButtonStyle;
using theme::FontSize;
using theme::Gap;

constexpr Vector2 kPageSize{theme::Width::Window, 1600};
constexpr Vector2 kDetailsSize{theme::Width::Dialog, 1300};
// A slot is a square of this side, holding the icon with its amount. The icon size below is also
// used for the envelopes in the list, and mail_page.cpp loads the attachment sprites with its own
// constant of the same value, so change the two together.
constexpr float kSlot = 200;
constexpr float kSlotIcon = 96;
constexpr float kButtonWidth = 340;

// Builds the window once and binds its widgets to the controller's fields;
// MailDetailsPanelUiController::Initialize fills them for each mail. The page's controller must
// already exist, as the last step stores this window in it.
void BuildDetails(kit::Page& page, MailPageUiController* c) {
    kit::WindowParts w = page.Window("Mail Details", ui_text::MailTitle, kDetailsSize, false);
    auto* d = w.root->AddComponent<MailDetailsPanelUiController>();
    // The mail's own title on the ribbon, on one line.
    w.title->GetComponent<kit::LocalizedText>()->SetEnabled(false);
    w.title->SetHorizontalOverflow(Text::Overflow::Overflow);
    w.title->SetFontSize(FontSize::Heading);
    page.Bind("title", d->title, w.title);
    // The close listener is added here, once. Initialize clears only the listeners of the delete
    // and confirm buttons, so this one survives from mail to mail.
    Button* close = w.CloseButton();
    (void)close->onClick.AddListener([d] { d->Close(); });

    kit::Box text = w.body.Card("Content");
    text.Grow();
    page.Bind("content", d->content,
              text.Text("Text", {.size = FontSize::Body, .lineSpacing = 1.15f}));
    text.Space("Rest", 0).Grow();

    kit::Box gifts = w.body.Column("Attachment", Gap::Small).Align(TextAnchor::MiddleCenter);
    // The whole column is bound, heading included, so a single SetActive hides everything about
    // the attachments.
    page.Bind("attachment", d->attachment, gifts.go());
    gifts.Label(
        "Title", ui_text::MailAttachments,
        {.size = FontSize::Small, .color = theme::Ink::Soft, .align = TextAnchor::MiddleCenter});
    kit::Box row = gifts.Row("Slots", Gap::Medium).Align(TextAnchor::MiddleCenter);
    // The slot count comes from the controller's array, and slotIcons and slotTexts must be just
    // as long. Names count from 1: index 0 is "Slot 1". That is a place in the row, not the mail's
    // slot number, since Attachments closes gaps.
    for (std::size_t i = 0; i < d->slots.size(); ++i) {
        kit::Box slot =
            row.Column("Slot " + std::to_string(i + 1), Gap::Small).Align(TextAnchor::MiddleCenter);
        slot.Size(kSlot, kSlot).Padding(Gap::Small);
        // The slot's background is only decoration and takes no taps.
        UiKit::Toast(slot.go())->SetRaycastTarget(false);
        // The gold icon is a placeholder; Initialize sets the sprite that fits the attachment's
        // type.
        Image* icon = slot.Picture("Icon", ui_art::GoldIcon, static_cast<int>(kSlotIcon),
                                   static_cast<int>(kSlotIcon));
        kit::Box(&page, icon->gameObject()).Size(kSlotIcon, kSlotIcon);
        page.Bind("slotIcons", d->slotIcons[i], icon);
        page.Bind("slotTexts", d->slotTexts[i],
                  slot.Text("Amount", {.size = FontSize::Small,
                                       .color = theme::Ink::OnToast,
                                       .align = TextAnchor::MiddleCenter,
                                       .bold = true,
                                       .wrap = false}));
        page.Bind("slots", d->slots[i], slot.go());
    }
    // Placed in the window's body beside the attachments' column, not inside it: the note is shown
    // exactly when that column is hidden, and as its child it would vanish too.
    page.Bind("expiredText", d->expiredText,
              w.body.Label("Expired", ui_text::MailExpired,
                           {.size = FontSize::Small,
                            .color = theme::Ink::Soft,
                            .align = TextAnchor::MiddleCenter}));

    kit::Box buttons = w.body.Row("Buttons", Gap::Large).Align(TextAnchor::MiddleCenter);
    buttons.Height(theme::Height::Button);
    // Neither this button nor the confirm button gets a listener here. Initialize adds them for
    // each mail, after clearing the previous ones.
    kit::ButtonParts del = buttons.Button("Delete Btn", ui_text::MailDelete, Style::Cancel);
    kit::Box(&page, del.button->gameObject()).Width(kButtonWidth);
    page.Bind("deleteBtn", d->deleteBtn, del.button);
    kit::ButtonParts get = buttons.Button("Confirm Btn", ui_text::OffersGet, Style::Confirm);
    // Claim or claimed: the window's label, not the key's.
    get.label->GetComponent<kit::LocalizedText>()->SetEnabled(false);
    kit::Box(&page, get.button->gameObject()).Width(kButtonWidth);
    page.Bind("confirm", d->confirm, get.button);
    // ShowClaimed writes this label and switches the button off once the mail is claimed.
    page.Bind("confirmText", d->confirmText, get.label);
    page.Bind("detailsPanel", c->detailsPanel, d);
}
}  // namespace

MailPageUiController* MailPageUiController::Build(Transform* parent) {
    kit::Page page("Mail", parent);
    kit::WindowParts w = page.Window("Mail Page", ui_text::MailTitle, kPageSize, false);
    // The controller sits on the window's root, so switching its own gameObject on or off, as Open
    // does, shows or hides the whole window.
    auto* c = w.root->AddComponent<MailPageUiController>();
    Button* close = w.CloseButton();
    (void)close->onClick.AddListener([c] { c->Close(); });

    kit::Box list = w.body.ScrollList("List", 0, Gap::Medium);
    // ShowMailList destroys every child of this object when it rebuilds the list, so nothing but
    // mail items may be placed in it. The line for an empty list is therefore a child of the
    // window's body.
    page.Bind("mailContent", c->mailContent, list.go());
    page.Bind("emptyText", c->emptyText,
              w.body
                  .Label("Empty", ui_text::MailEmpty,
                         {.size = FontSize::Body,
                          .color = theme::Ink::Soft,
                          .align = TextAnchor::MiddleCenter})
                  ->gameObject());

    kit::Box buttons = w.body.Row("Buttons", Gap::Large).Align(TextAnchor::MiddleCenter);
    buttons.Height(theme::Height::Button);
    kit::ButtonParts del = buttons.Button("Delete All", ui_text::MailDeleteAll, Style::Cancel);
    kit::Box(&page, del.button->gameObject()).Width(kButtonWidth);
    // The two foot buttons are only bound here; MailPageUiController::Start adds their listeners,
    // so both fields must be set before it runs.
    page.Bind("deleteAllMailsBtn", c->deleteAllMailsBtn, del.button);
    kit::ButtonParts all = buttons.Button("Get All", ui_text::MailGetAll, Style::Confirm);
    kit::Box(&page, all.button->gameObject()).Width(kButtonWidth);
    page.Bind("getAllAttachmentsBtn", c->getAllAttachmentsBtn, all.button);

    BuildDetails(page, c);
    // Must follow BuildDetails, which sets detailsPanel. Without this link, closing the details
    // window would hide it but leave the list behind it as it was before the mail was opened or
    // deleted.
    c->detailsPanel->page_ = Ref<MailPageUiController>(c);
    return c;
}

// One list item: a card that is a button, the envelope and the title.
void MailPageUiController::AddItem(const Mail& mail) {
    // Runs once per listed mail at each rebuild. The item hangs directly under mailContent, where
    // the next rebuild finds and removes it.
    kit::Page page("Mail Item", mailContent.Get());
    kit::Box list(&page, mailContent.Get());
    kit::Box card = list.Card("Mail " + mail.key, 0);
    card.Height(theme::Height::Button + Gap::Large);
    // The whole card takes the tap.
    card.go()->GetComponent<Image>()->SetRaycastTarget(true);
    auto* button = card.go()->AddComponent<Button>();
    kit::Box row = card.Row("Row", Gap::Medium);
    row.Grow().Align(TextAnchor::MiddleLeft);
    // Copied, and captured by value below: the Mail belongs to the server's list, which may be
    // replaced while the item is still on screen.
    const std::string key = mail.key;
    (void)button->onClick.AddListener([this, key] { OpenMail(key); });
    // Listed mails are never in the Deleted state, so anything not opened is new: it gets the
    // closed envelope and a dark, bold title, while an opened one is softer and not bold.
    const bool opened = MailBox::StateOf(mail.key) == MailBox::State::Opened;
    Image* icon = row.Picture("Icon", opened ? ui_art::MailOpened : ui_art::MailNew,
                              static_cast<int>(kSlotIcon), static_cast<int>(kSlotIcon));
    kit::Box(&page, icon->gameObject()).Size(kSlotIcon, kSlotIcon);
    Text* title = row.Text("Title", {.size = FontSize::Body,
                                     .color = opened ? theme::Ink::Soft : theme::Ink::Dark,
                                     .bold = !opened});
    kit::Box(&page, title->gameObject()).Grow();
    // MailBox::Title strips the tags and falls back to English, so the raw title fields of the
    // mail should not be used here.
    title->SetText(MailBox::Title(mail));
}

}  // namespace ashvale
