/*
 * Filters the server's mail list for the player, keeps each mail's state in the save and pays out
 * attachments. IsWellFormed is the gate: ListedMails and Find pass on only mails that clear it,
 * and later code dereferences optional dates and slots on the strength of that. State and claimed
 * mark are two separate save entries built from the mail's key, so reading or deleting a mail does
 * not touch its claim. Both claim paths check the wallet, then pay, then mark, then save. The mail
 * pointers handed out point into WebServerManager::MailListData and must not be kept once that
 * list is replaced.
 */
#include "progression/mail_box.h"

#include <algorithm>
#include <cctype>
#include <regex>

#include "engine/log.h"
#include "foundation/game/game_manager.h"
#include "foundation/localization/localization_manager.h"
#include "foundation/localization/localize.h"
#include "foundation/net/web_server_manager.h"
#include "foundation/save/save_manager.h"
#include "foundation/save/store_read.h"
#include "foundation/trusted_clock.h"
#include "progression/online_links.h"
#include "progression/quest_links.h"

namespace ashvale {
using engine::DateTime;

namespace {
// Exact, case-sensitive match: "Gold" gives nullopt, which makes Attachments refuse the whole
// mail.
std::optional<QuestRewardType> Currency(const std::string& type) {
    if (type == "gold") return QuestRewardType::Gold;
    if (type == "crystal") return QuestRewardType::Crystal;
    if (type == "soul") return QuestRewardType::Soul;
    return std::nullopt;
}

// An empty date is no limit: `whenEmpty` (the minimum or the maximum date).
std::optional<DateTime> DateOr(const std::string& text, DateTime whenEmpty) {
    if (text.empty()) return whenEmpty;
    return MailBox::ReadDate(text);
}

// The choice is made on the raw text and the tags are stripped afterwards, so the English text
// gets the same stripping.
std::string Fallback(std::string chosen, const std::string& english) {
    return MailBox::PlainText(chosen.empty() ? english : chosen);
}

// Precondition: the slots come from Attachments, which has already refused unknown types. Currency
// is dereferenced here without a check.
void Grant(const std::vector<MailBox::Attachment>& slots) {
    for (const auto& a : slots)
        (void)ProgressLinks::Pay(*Currency(a.type), a.amount, MailBox::kGrantReason);
}
}  // namespace

// The key becomes part of a save entry's name. Since it can hold no space, the state entry of one
// mail can never equal the claimed entry of another, whose suffix contains spaces.
bool MailBox::IsKeyAcceptable(const std::string& key) {
    if (key.empty() || key.size() > kMaxKeyLength) return false;
    // The character is taken as unsigned because std::isalnum is undefined for negative values,
    // which bytes of non-ASCII text can be where char is signed.
    return std::all_of(key.begin(), key.end(), [](unsigned char c) {
        return std::isalnum(c) || c == '_' || c == '-' || c == '.';
    });
}

std::optional<DateTime> MailBox::ReadDate(const std::string& text) {
    static const std::regex kForm(R"(\d{4}-\d{2}-\d{2}[T ]\d{2}:\d{2}:\d{2})");
    // The pattern checks only the shape and must match the whole text. "2026-13-40 00:00:00"
    // passes here and is left for TryParse to refuse.
    if (!std::regex_match(text, kForm)) return std::nullopt;
    return DateTime::TryParse(text);
}

// A "<" always opens a tag, and an unclosed one drops the rest: "1 < 2" becomes "1 ". A ">"
// outside a tag is kept. Working byte by byte leaves UTF-8 text whole, as no byte of a multi-byte
// character equals either sign.
std::string MailBox::PlainText(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    bool inTag = false;
    for (char c : text) {
        if (c == '<') {
            inTag = true;
        } else if (c == '>' && inTag) {
            inTag = false;
        } else if (!inTag) {
            out += c;
        }
    }
    return out;
}

// An empty vector means the mail has no attachments; nullopt means a slot is bad. Slots without a
// type are skipped whatever their value, so the result is packed: with slots 1 and 3 filled, slot
// 3 lands at index 1.
std::optional<std::vector<MailBox::Attachment>> MailBox::Attachments(const Mail& mail) {
    const std::pair<const std::string*, std::int32_t> slots[kSlots] = {
        {&mail.slot1Type, mail.slot1Value},
        {&mail.slot2Type, mail.slot2Value},
        {&mail.slot3Type, mail.slot3Value}};
    std::vector<Attachment> out;
    for (const auto& [type, amount] : slots) {
        if (type->empty()) continue;
        if (!Currency(*type) || amount <= 0) return std::nullopt;
        out.push_back({*type, amount});
    }
    return out;
}

bool MailBox::IsWellFormed(const Mail& mail) {
    return IsKeyAcceptable(mail.key) && DateOr(mail.publishDate, DateTime::MinValue) &&
           DateOr(mail.expireDate, DateTime::MaxValue) &&
           DateOr(mail.bonusExpireDate, DateTime::MaxValue) &&
           DateOr(mail.playerCanSeeWhoRegisterBeforeThisDate, DateTime::MaxValue) &&
           Attachments(mail).has_value();
}

bool MailBox::IsMailVisible(const Mail& mail) {
    // Must come first: the dates below are dereferenced, and an unreadable one would be nullopt.
    if (!IsWellFormed(mail)) return false;
    const DateTime now = TrustedClock::UtcNow();
    return *DateOr(mail.publishDate, DateTime::MinValue) < now &&
           now < *DateOr(mail.expireDate, DateTime::MaxValue) &&
           GameManager::RegisterTime() <
               *DateOr(mail.playerCanSeeWhoRegisterBeforeThisDate, DateTime::MaxValue);
}

std::vector<const Mail*> MailBox::ListedMails() {
    std::vector<const Mail*> out;
    for (const Mail& m : WebServerManager::MailListData.Mails)
        if (IsMailVisible(m) && StateOf(m.key) != State::Deleted) out.push_back(&m);
    return out;
}

// Looks at form only, not at dates or state, so it also returns expired or deleted mails. With
// duplicate keys the first well-formed one wins.
const Mail* MailBox::Find(const std::string& key) {
    for (const Mail& m : WebServerManager::MailListData.Mails)
        if (m.key == key && IsWellFormed(m)) return &m;
    return nullptr;
}

MailBox::State MailBox::StateOf(const std::string& key) {
    const std::int32_t v = StoreRead(SaveManager::data(), StateKey(key), std::int32_t{0});
    // A missing entry reads as 0, and any value other than 1 or 2 also counts as New.
    return v == 1 ? State::Opened : v == 2 ? State::Deleted : State::New;
}

void MailBox::SetState(const std::string& key, State state) {
    if (!IsKeyAcceptable(key)) return;
    SaveManager::data().Save(StateKey(key), static_cast<std::int32_t>(state));
}

bool MailBox::IsClaimed(const std::string& key) {
    return StoreRead(SaveManager::data(), ClaimedKey(key), false);
}

bool MailBox::OffersAttachments(const Mail& mail) {
    const auto slots = Attachments(mail);
    if (!slots || slots->empty()) return false;
    const auto until = DateOr(mail.bonusExpireDate, DateTime::MaxValue);
    // The last moment still counts: with the clock exactly at the bonus date the attachments are
    // offered, unlike the strict limits of IsMailVisible.
    return until && !(TrustedClock::UtcNow() > *until);
}

std::string MailBox::Title(const Mail& mail) {
    return Fallback(Localize::SelectTitle(mail), mail.title_en);
}

std::string MailBox::Content(const Mail& mail) {
    return Fallback(Localize::SelectContent(mail), mail.content_en);
}

void MailBox::Open(const Mail& mail) {
    SetState(mail.key, State::Opened);
}

MailBox::Claim MailBox::ClaimAttachments(const Mail& mail) {
    // BadAttachment also stands for an unacceptable key or an unreadable date, since the whole
    // mail is checked here.
    if (!IsWellFormed(mail)) return Claim::BadAttachment;
    // The save decides, not the panel: a second panel on the same mail finds it claimed.
    if (IsClaimed(mail.key)) return Claim::AlreadyClaimed;
    if (!OffersAttachments(mail)) return Claim::NothingToClaim;
    // Checked before anything is paid or marked, so a claim without a wallet can be repeated
    // later.
    if (!BonusLinks::WalletReady()) return Claim::NoWallet;
    Grant(*Attachments(mail));
    // The mark is set before SaveNow so that payment and mark go out in the same save.
    SaveManager::data().Save(ClaimedKey(mail.key), true);
    ProgressLinks::SaveNow(kClaimReason);
    return Claim::Claimed;
}

std::int32_t MailBox::GetAllAttachments() {
    if (!BonusLinks::WalletReady()) return 0;
    std::int32_t claimed = 0;
    Notice::Reward total;
    for (const Mail* m : ListedMails()) {
        // Read afresh for each mail, so a second mail with the same key finds the mark set by the
        // first and is skipped.
        if (IsClaimed(m->key)) continue;
        const auto until = DateOr(m->bonusExpireDate, DateTime::MaxValue);
        if (!until || TrustedClock::UtcNow() > *until) continue;
        const auto slots = Attachments(*m);
        // A mail without attachments has an empty vector here: it pays nothing but is still marked
        // and counted, which lets DeleteAllMails remove it.
        Grant(*slots);
        for (const auto& a : *slots) {
            const auto c = *Currency(a.type);
            std::int32_t& sum = c == QuestRewardType::Gold      ? total.gold
                                : c == QuestRewardType::Crystal ? total.crystal
                                                                : total.soul;
            // The sum is made in 64 bits and capped: 2,000,000,000 + 500,000,000 shows as
            // 2,147,483,647. It feeds only the notice; Grant has already paid each amount by
            // itself.
            sum = static_cast<std::int32_t>(
                std::min<std::int64_t>(static_cast<std::int64_t>(sum) + a.amount, INT32_MAX));
        }
        SetState(m->key, State::Opened);
        SaveManager::data().Save(ClaimedKey(m->key), true);
        ++claimed;
    }
    if (claimed == 0) return 0;
    ProgressLinks::SaveNow(kClaimAllReason);
    // When only mails without attachments were handled, all three totals are 0 and no notice
    // appears.
    if (ProgressLinks::notice && (total.gold > 0 || total.crystal > 0 || total.soul > 0))
        ProgressLinks::notice->ShowReward(total);
    return claimed;
}

std::int32_t MailBox::DeleteAllMails() {
    std::int32_t n = 0;
    for (const Mail* m : ListedMails()) {
        // Both marks are needed: an opened mail with unclaimed attachments stays. The list was
        // collected before the loop, so changing states here does not disturb it.
        if (StateOf(m->key) != State::Opened || !IsClaimed(m->key)) continue;
        SetState(m->key, State::Deleted);
        ++n;
    }
    return n;
}

bool MailBox::AnyNew() {
    for (const Mail* m : ListedMails())
        if (StateOf(m->key) == State::New) return true;
    return false;
}

}  // namespace ashvale
