/*
 * Runs the mail list, the details window and the button's badge on top of MailBox, which holds the
 * rules and the state. List items and the details window keep a mail's key rather than a pointer,
 * and look the mail up again on a tap, because the server's list may have been replaced since.
 * After a change the list is rebuilt through ShowMailList, the details window reaching it through
 * page_ when it closes. Opening the page stores the current server list, and the button compares
 * later lists with that stored copy.
 */
#include "progression/mail_page.h"

#include "engine/log.h"
#include "engine/render/sprite.h"
#include "foundation/localization/localization_manager.h"
#include "foundation/localization/localize.h"
#include "foundation/net/web_server_manager.h"
#include "foundation/save/save_manager.h"
#include "foundation/shell/ui_catalogue.h"
#include "progression/mail_box.h"

namespace ashvale {
using namespace engine;

namespace {
constexpr int kSlotIcon = 96;

// Gold is the fallback, but Attachments lets through only the three known types.
const char* IconOf(const std::string& type) {
    if (type == "crystal") return ui_art::CrystalIcon;
    if (type == "soul") return ui_art::SoulIcon;
    return ui_art::GoldIcon;
}
}  // namespace

void MailDetailsPanelUiController::Initialize(const Mail& mail) {
    mailKey = mail.key;
    MailBox::Open(mail);
    title->SetText(MailBox::Title(mail));
    content->SetText(MailBox::Content(mail));
    // One window serves every mail, so listeners from the previous one must go first; otherwise a
    // single tap would run the action several times.
    confirm->onClick.RemoveAllListeners();
    deleteBtn->onClick.RemoveAllListeners();
    (void)deleteBtn->onClick.AddListener([this] { DeleteMail(); });
    const auto gifts = MailBox::Attachments(mail);
    const bool any = gifts && !gifts->empty();
    const bool offered = MailBox::OffersAttachments(mail);
    attachment->SetActive(offered);
    // Attachments past their date: say so rather than show an empty window.
    expiredText->gameObject()->SetActive(any && !offered);
    // The confirm button stays without a listener here. The slots keep their old contents, hidden
    // along with the attachment object that holds them.
    if (!offered) {
        confirm->gameObject()->SetActive(false);
        return;
    }
    confirm->gameObject()->SetActive(true);
    // The gifts are packed from index 0: with two of them, slots 0 and 1 are filled and slot 2 is
    // hidden. Being offered implies that gifts has a value.
    for (std::size_t i = 0; i < slots.size(); ++i) {
        const bool shown = i < gifts->size();
        slots[i]->SetActive(shown);
        if (!shown) continue;
        slotIcons[i]->SetSprite(Sprites::Load(IconOf((*gifts)[i].type), kSlotIcon, kSlotIcon));
        slotTexts[i]->SetText(std::to_string((*gifts)[i].amount));
    }
    (void)confirm->onClick.AddListener([this] { ClaimAttachments(); });
    ShowClaimed(MailBox::IsClaimed(mail.key));
}

void MailDetailsPanelUiController::ShowClaimed(bool claimed) {
    confirmText->SetText(Localize::Txt(claimed ? "Mails_HasBeenGotAttachments" : "Common_Get"));
    confirm->SetInteractable(!claimed);
}

void MailDetailsPanelUiController::ClaimAttachments() {
    // The mail as the server lists it now: a mail gone from the list is not claimed.
    const Mail* mail = MailBox::Find(mailKey);
    if (!mail) {
        Log::Warningf("[Mail] {} is no longer listed", mailKey);
        Close();
        return;
    }
    const MailBox::Claim result = MailBox::ClaimAttachments(*mail);
    // After any other result, such as NoWallet, the button stays active so that the player can try
    // again.
    ShowClaimed(result == MailBox::Claim::Claimed || result == MailBox::Claim::AlreadyClaimed);
}

void MailDetailsPanelUiController::DeleteMail() {
    // Set before Close, whose rebuild of the list then leaves this mail out.
    MailBox::SetState(mailKey, MailBox::State::Deleted);
    Close();
}

void MailDetailsPanelUiController::Close() {
    gameObject()->SetActive(false);
    // The list behind was drawn before Initialize marked the mail opened; rebuilding it updates
    // the envelope and title.
    if (page_) page_->ShowMailList();
}

void MailPageUiController::Start() {
    (void)getAllAttachmentsBtn->onClick.AddListener([this] { GetAllAttachments(); });
    (void)deleteAllMailsBtn->onClick.AddListener([this] { DeleteAllMails(); });
}

void MailPageUiController::Open() {
    MailListStore::Store(WebServerManager::MailListData);
    gameObject()->SetActive(true);
    detailsPanel->gameObject()->SetActive(false);
    ShowMailList();
}

void MailPageUiController::ShowMailList() {
    // Destroyed at the frame's end: renamed and hidden so the new items stand alone now.
    Transform* list = mailContent->transform();
    // Destroy takes effect later, so childCount and the indexes hold steady during the loop. Items
    // from an earlier rebuild in the same frame are still children and are skipped.
    for (int i = 0; i < list->childCount(); ++i) {
        GameObject* old = list->GetChild(i)->gameObject();
        if (old->IsDestroyPending()) continue;
        old->SetActive(false);
        Destroy(old);
    }
    listed_.clear();
    for (const Mail* m : MailBox::ListedMails()) {
        AddItem(*m);
        listed_.push_back(m->key);
    }
    emptyText->SetActive(listed_.empty());
}

void MailPageUiController::OpenMail(const std::string& key) {
    const Mail* mail = MailBox::Find(key);
    // The mail may have expired or left the list since the item was drawn. Find does not check the
    // dates, hence the second test; a stale item only refreshes the list.
    if (!mail || !MailBox::IsMailVisible(*mail)) {
        ShowMailList();
        return;
    }
    detailsPanel->gameObject()->SetActive(true);
    detailsPanel->Initialize(*mail);
}

void MailPageUiController::GetAllAttachments() {
    (void)MailBox::GetAllAttachments();
    ShowMailList();
}

void MailPageUiController::DeleteAllMails() {
    (void)MailBox::DeleteAllMails();
    ShowMailList();
}

void MailBtnUiController::Awake() {
    // The connection captures this, so it is kept in connections_, which OnDestroy clears.
    connections_ += WebServerManager::OnGetNewMailAction.Connect([this] {
        if (badge) badge->SetActive(true);
    });
}

void MailBtnUiController::Update() {
    // Waits frame by frame for the server's first answer, then runs once.
    if (checked_ || !WebServerManager::firstGotten) return;
    checked_ = true;
    bool fresh = !SaveManager::data().KeyExists(WebServerManager::MailListKey);
    if (!fresh) {
        const ServerMailList seen = MailListStore::Load();
        for (const Mail& m : WebServerManager::MailListData.Mails) {
            bool known = false;
            // Only keys are compared. With a and b stored, a list of b and c lights the badge
            // because of c; a list of b alone does not.
            for (const Mail& s : seen.Mails) known = known || s.key == m.key;
            fresh = fresh || !known;
        }
    }
    if (fresh && badge) badge->SetActive(true);
}

void MailBtnUiController::OnClick() {
    if (badge) badge->SetActive(false);
    if (open) open();
}

}  // namespace ashvale
