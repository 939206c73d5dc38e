#pragma once
// The server's mails as the player sees them: which are visible, their state (new, opened,
// deleted), their attachments and the claims. A mail is outside input, so it is read with
// care: its key must be plain and short (the player's state is kept under "Mail/" + key, never
// under the bare key), amounts must be positive, dates are read in one form and a mail whose
// date cannot be read is hidden; its texts are shown as plain text. A claim checks every
// attachment before it pays any, pays into the hero's wallet or not at all, and is saved with
// its claimed mark.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/time/datetime.h"
#include "foundation/net/server_files.h"
#include "foundation/shell/notice.h"

namespace ashvale {

class MailBox {
  public:
    static constexpr const char* kStatePrefix = "Mail/";
    static constexpr const char* kClaimedSuffix = " - Attachment Receive";
    static constexpr const char* kClaimReason = "Mail";
    static constexpr const char* kClaimAllReason = "GetAllAttachments";
    static constexpr const char* kGrantReason = "邮件";
    static constexpr std::size_t kMaxKeyLength = 64;
    static constexpr int kSlots = 3;

    enum class State { New = 0, Opened = 1, Deleted = 2 };
    enum class Claim { Claimed, AlreadyClaimed, NothingToClaim, BadAttachment, NoWallet };

    struct Attachment {
        std::string type;  // "gold", "crystal", "soul"
        std::int32_t amount = 0;
    };

    // Letters, digits, "_", "-" and ".", 1 to 64 of them.
    static bool IsKeyAcceptable(const std::string& key);
    // "yyyy-MM-dd HH:mm:ss" (or with "T"), device local time; nothing for any other text.
    static std::optional<engine::DateTime> ReadDate(const std::string& text);
    // The text without its markup tags ("<b>", "<color=...>" ...).
    static std::string PlainText(const std::string& text);

    // Key, dates and attachments all readable.
    static bool IsWellFormed(const Mail& mail);
    // Published before now, not yet expired, for a player who first started before the
    // cut-off (all strict), and well formed.
    static bool IsMailVisible(const Mail& mail);
    // The mails of the list in use that show: visible and not deleted, in server order.
    static std::vector<const Mail*> ListedMails();
    static const Mail* Find(const std::string& key);

    static State StateOf(const std::string& key);
    static void SetState(const std::string& key, State state);
    static bool IsClaimed(const std::string& key);
    static std::string StateKey(const std::string& key) { return kStatePrefix + key; }
    static std::string ClaimedKey(const std::string& key) {
        return kStatePrefix + key + kClaimedSuffix;
    }

    // The typed slots, in order 1 to 3; nothing when one of them is not a known type with a
    // positive amount.
    static std::optional<std::vector<Attachment>> Attachments(const Mail& mail);
    // Whether the details panel offers the attachments: some, and the bonus not expired.
    static bool OffersAttachments(const Mail& mail);

    // The player's language, the English text when that one is empty; plain text.
    static std::string Title(const Mail& mail);
    static std::string Content(const Mail& mail);

    // The details panel opened the mail.
    static void Open(const Mail& mail);
    // The panel's claim: the attachments of a mail that offers them, once.
    static Claim ClaimAttachments(const Mail& mail);
    // Every listed, unclaimed mail whose bonus has not expired; one save. Returns how many.
    static std::int32_t GetAllAttachments();
    // Opened, claimed mails become deleted. Returns how many.
    static std::int32_t DeleteAllMails();
    // Any listed mail still new (the page's own mark, beside the button's badge).
    static bool AnyNew();
};

}  // namespace ashvale
