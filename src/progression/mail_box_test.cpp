#include "progression/mail_box.h"

#include <gtest/gtest.h>

#include "foundation/game/game_manager.h"
#include "foundation/localization/localization_manager.h"
#include "foundation/net/web_server_manager.h"
#include "progression/testing/online_fixture.h"

namespace ashvale {
namespace {

using engine::DateTime;
using Claim = MailBox::Claim;

class MailBoxTest : public testing::OnlineFixture {
  protected:
    void SetUp() override {
        OnlineFixture::SetUp();
        Publish();
        SaveManager::data().Save(GameManager::RegisterTimeSaveKey, DateTime(2026, 1, 1));
    }
    static Mail Gift(const std::string& key, std::int32_t gold = 100, std::int32_t crystal = 0) {
        Mail m;
        m.key = key;
        m.title_en = "Gift " + key;
        m.content_en = "For you.";
        m.slot1Type = "gold";
        m.slot1Value = gold;
        if (crystal) {
            m.slot2Type = "crystal";
            m.slot2Value = crystal;
        }
        return m;
    }
    static void Serve(std::vector<Mail> mails) { WebServerManager::MailListData.Mails = mails; }
    static std::vector<std::string> Listed() {
        std::vector<std::string> keys;
        for (const Mail* m : MailBox::ListedMails()) keys.push_back(m->key);
        return keys;
    }
};

// The visibility window and the register cut-off are strict; a mail published at this very
// moment is not visible yet.
TEST_F(MailBoxTest, VisibilityIsStrictAtEveryEdge) {
    const struct {
        const char* name;
        std::string publish, expire, cutoff;
        bool visible;
    } cases[] = {
        {"no limits", "", "", "", true},
        {"published now", "2026-12-30 10:00:00", "", "", false},
        {"published a second ago", "2026-12-30T09:59:59", "", "", true},
        {"expires now", "", "2026-12-30 10:00:00", "", false},
        {"expires later", "", "2026-12-31 00:00:00", "", true},
        {"registered at the cut-off", "", "", "2026-01-01 00:00:00", false},
        {"registered before the cut-off", "", "", "2026-01-01 00:00:01", true},
    };
    for (const auto& c : cases) {
        Mail m = Gift("m");
        m.publishDate = c.publish;
        m.expireDate = c.expire;
        m.playerCanSeeWhoRegisterBeforeThisDate = c.cutoff;
        EXPECT_EQ(MailBox::IsMailVisible(m), c.visible) << c.name;
    }
}

// Hostile or broken mails are hidden and change nothing: keys that would land on other save
// entries, amounts that are not positive, unknown slots, dates in other forms.
TEST_F(MailBoxTest, HostileMailsAreHiddenAndTouchNothing) {
    SaveManager::data().Save("Stats", std::string("kept"));
    const auto with = [](auto change) {
        Mail m = Gift("ok");
        change(m);
        return m;
    };
    const struct {
        const char* name;
        Mail mail;
    } cases[] = {
        {"a save key", with([](Mail& m) { m.key = "Stats"; })},  // plain, so allowed: see below
        {"a path", with([](Mail& m) { m.key = "../Stats"; })},
        {"a space", with([](Mail& m) { m.key = "Time/SaveTime x"; })},
        {"too long", with([](Mail& m) { m.key = std::string(65, 'k'); })},
        {"negative", with([](Mail& m) { m.slot1Value = -500; })},
        {"zero", with([](Mail& m) { m.slot1Value = 0; })},
        {"unknown slot", with([](Mail& m) { m.slot2Type = "leaf", m.slot2Value = 3; })},
        {"bad slot after a good one",
         with([](Mail& m) { m.slot3Type = "gems", m.slot3Value = 1; })},
        {"a date in another form", with([](Mail& m) { m.publishDate = "12/01/2026"; })},
        {"no date at all", with([](Mail& m) { m.expireDate = "soon"; })},
        {"a bad bonus date", with([](Mail& m) { m.bonusExpireDate = "2026-13-40 00:00:00"; })},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SaveManager::data().Clear();
        SaveManager::data().Save("Stats", std::string("kept"));
        Serve({c.mail});
        const bool plainKeyOnly = std::string(c.name) == "a save key";
        EXPECT_EQ(Listed().size(), plainKeyOnly ? 1u : 0u);
        MailBox::Open(c.mail);
        (void)MailBox::ClaimAttachments(c.mail);
        EXPECT_EQ(MailBox::GetAllAttachments(), 0);
        // Whatever the key, the player's state never lands on another entry.
        EXPECT_EQ(SaveManager::data().Load("Stats", std::string()), "kept");
        if (!plainKeyOnly) {
            EXPECT_EQ(Gold(), 0);
        } else {
            // A plain key like "Stats" is kept under "Mail/Stats".
            EXPECT_TRUE(SaveManager::data().KeyExists("Mail/Stats - Attachment Receive"));
        }
    }
}

TEST_F(MailBoxTest, TextsArePlainAndFallBackToEnglish) {
    Mail m = Gift("m");
    m.title_en = "<color=#FF0000>Big</color> <b>gift</b>";
    m.title_kr = "";
    m.content_en = "Hello";
    m.content_kr = "<size=200>안녕</size>";
    localization->ChangeLanguage(LocalizationManager::Korean);
    EXPECT_EQ(MailBox::Title(m), "Big gift");
    EXPECT_EQ(MailBox::Content(m), "안녕");
    m.title_kr = "선물";
    EXPECT_EQ(MailBox::Title(m), "선물");
}

// A claim pays every slot once and is saved with its mark; a second panel on the same mail, a
// claim without a hero or past the bonus expiry pays nothing.
TEST_F(MailBoxTest, AClaimPaysOnceIntoAWalletThatIsThere) {
    Mail m = Gift("m", 100, 5);
    Serve({m});
    walletThere = false;
    EXPECT_EQ(MailBox::ClaimAttachments(m), Claim::NoWallet);
    EXPECT_FALSE(MailBox::IsClaimed("m"));
    walletThere = true;
    EXPECT_EQ(MailBox::ClaimAttachments(m), Claim::Claimed);
    EXPECT_EQ(MailBox::ClaimAttachments(m), Claim::AlreadyClaimed);
    EXPECT_EQ(Gold(), 100);
    EXPECT_EQ(Crystal(), 5);
    EXPECT_EQ(OnDisk(QuestRewardType::Gold), 100);
    EXPECT_TRUE(Disk().Load(MailBox::ClaimedKey("m"), false));
    Restart();
    EXPECT_EQ(MailBox::ClaimAttachments(m), Claim::AlreadyClaimed);
    EXPECT_EQ(MailBox::GetAllAttachments(), 0);
    EXPECT_EQ(Gold(), 100);

    Mail late = Gift("late");
    late.bonusExpireDate = "2026-12-30 09:00:00";
    EXPECT_FALSE(MailBox::OffersAttachments(late));
    EXPECT_EQ(MailBox::ClaimAttachments(late), Claim::NothingToClaim);
}

// Claim-all pays the listed, unclaimed mails whose bonus is open, in one save, and marks them
// opened; deleting finished mails keeps new ones and those with attachments left.
TEST_F(MailBoxTest, ClaimAllAndDeleteAll) {
    Mail late = Gift("late", 1000);
    late.bonusExpireDate = "2026-12-30 09:00:00";
    Mail notice = Gift("notice");
    notice.slot1Type.clear();
    Mail hidden = Gift("hidden", 7);
    hidden.publishDate = "2027-01-01 00:00:00";
    Serve({Gift("a", 10), Gift("b", 20, 2), late, notice, hidden, Gift("kept", 40)});
    ASSERT_EQ(MailBox::ClaimAttachments(*MailBox::Find("kept")), Claim::Claimed);
    MailBox::SetState("kept", MailBox::State::Deleted);
    MailBox::Open(late);
    EXPECT_EQ(MailBox::GetAllAttachments(), 3);
    EXPECT_EQ(Gold(), 70);
    EXPECT_EQ(Crystal(), 2);
    ASSERT_EQ(notice.key, "notice");
    EXPECT_TRUE(MailBox::IsClaimed("notice"));
    EXPECT_FALSE(MailBox::IsClaimed("late"));
    EXPECT_EQ(OnDisk(QuestRewardType::Gold), 70);
    EXPECT_EQ(MailBox::DeleteAllMails(), 3);
    EXPECT_EQ(Listed(), std::vector<std::string>{"late"});
}

}  // namespace
}  // namespace ashvale
