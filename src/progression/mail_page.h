#pragma once
// The mail page: the server's mails the player may see, new or opened, with the claim-all and
// delete-all buttons; a tap opens the mail's details window with its text, its attachments
// and the claim. Both show MailBox and hand the taps to it; the claim is looked up by key at
// the moment of the tap, so a list replaced under an open window, or a second window on the
// same mail, cannot pay twice. The mail button with its badge opens the page.
#include <array>
#include <string>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/event.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/widgets.h"
#include "foundation/net/server_files.h"
#include "foundation/shell/page_kit.h"

namespace ashvale {

class MailPageUiController;

class MailDetailsPanelUiController : public kit::BackKeyWindow {
  public:
    engine::Ref<engine::Text> title, content, confirmText, expiredText;
    engine::Ref<engine::Button> confirm, deleteBtn;
    engine::Ref<engine::GameObject> attachment;
    std::array<engine::Ref<engine::GameObject>, 3> slots;
    std::array<engine::Ref<engine::Image>, 3> slotIcons;
    std::array<engine::Ref<engine::Text>, 3> slotTexts;
    std::string mailKey;

    // Shows the mail and marks it opened.
    void Initialize(const Mail& mail);
    // The confirm button: claims the mail shown, once.
    void ClaimAttachments();
    void DeleteMail();
    void Close() override;

  private:
    friend class MailPageUiController;
    void ShowClaimed(bool claimed);
    engine::Ref<MailPageUiController> page_;
};

class MailPageUiController : public kit::BackKeyWindow {
  public:
    engine::Ref<engine::GameObject> mailContent, emptyText;
    engine::Ref<engine::Button> getAllAttachmentsBtn, deleteAllMailsBtn;
    engine::Ref<MailDetailsPanelUiController> detailsPanel;

    // Builds the hidden page and its details window over `parent`.
    static MailPageUiController* Build(engine::Transform* parent);

    // Shows the page, keeps the server's list as the one the player saw, and lists it.
    void Open();
    void ShowMailList();
    void OpenMail(const std::string& key);
    void GetAllAttachments();
    void DeleteAllMails();
    // The list's items in order (their mail keys).
    const std::vector<std::string>& ListedKeys() const { return listed_; }

  protected:
    void Start() override;

  private:
    void AddItem(const Mail& mail);
    std::vector<std::string> listed_;
};

// The mail button's badge: on when a mail list arrives that differs from the one the player
// saw, or, at the first answer of the server, when the list holds a key the stored one lacks;
// off when the page opens.
class MailBtnUiController : public engine::Component {
  public:
    engine::Ref<engine::GameObject> badge;
    // What the button opens (the game's mail page).
    std::function<void()> open;

    void OnClick();

  protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override { connections_.Clear(); }

  private:
    bool checked_ = false;
    engine::ConnectionBag connections_;
};

}  // namespace ashvale
