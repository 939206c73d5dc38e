#include "progression/mail_page.h"

#include <gtest/gtest.h>

#include <fstream>

#include "economy/testing/offers_fixture.h"
#include "engine/http/testing/local_http_server.h"
#include "engine/render/sdl_renderer.h"
#include "engine/savefile/testing/temp_folder.h"
#include "engine/settings/paths.h"
#include "engine/settings/settings.h"
#include "engine/testing/sheets.h"
#include "engine/tween/tween.h"
#include "engine/ui/ui_system.h"
#include "features/bonus_tabs.h"
#include "features/quest_sources.h"
#include "foundation/game/game_manager.h"
#include "foundation/net/web_server_manager.h"
#include "foundation/shell/layout_check.h"
#include "progression/mail_box.h"

namespace ashvale {
namespace {

using engine::DateTime;
using engine::testing::LocalHttpServer;
using engine::testing::PumpUntil;

const std::string kMailPath = "/ashvale/global//mail.html";

// A mail list as the server writes it: one sound gift of gold and crystals, a plain key that
// is also the name of a save entry, a title with markup, and the hostile ones: a path for a
// key, a negative amount, a date in another form, a bad slot after a good one.
const char* kServed = R"({"Mails":[
  {"key":"welcome","title_en":"Welcome","title_ja":"ようこそ","content_en":"A gift for the road.",
   "content_ja":"旅の贈り物。","slot1Type":"gold","slot1Value":500,"slot2Type":"crystal",
   "slot2Value":20,"publishDate":"2026-12-01 00:00:00","bonusExpireDate":"2027-01-31 00:00:00"},
  {"key":"Stats","title_en":"Stats","content_en":"Plain key.","slot1Type":"soul","slot1Value":30},
  {"key":"tagged","title_en":"<color=#FF0000>Big</color> <b>news</b>","content_en":"<i>Read</i> me"},
  {"key":"../Stats","title_en":"Path","slot1Type":"gold","slot1Value":999},
  {"key":"minus","title_en":"Minus","slot1Type":"gold","slot1Value":-500},
  {"key":"baddate","title_en":"Bad date","publishDate":"12/01/2026","slot1Type":"gold","slot1Value":7},
  {"key":"badslot","title_en":"Bad slot","slot1Type":"gold","slot1Value":5,"slot2Type":"gems","slot2Value":1}
]})";

// The mail page over the offers' world, its list fetched from a local file server that the
// player's settings.json names.
class MailPageTest : public testing::OffersFixture {
  protected:
    void SetUp() override {
        OffersFixture::SetUp();
        InstallProgressLinks();
        InstallBonusTabs();
        std::ofstream(data.Path() / "settings.json")
            << R"({"servers":{"fileServer":")" + server.Url("/") + R"("}})";
        engine::Settings::Load(engine::Paths::AssetsDir(), data.Path());
        SaveManager::data().Save(GameManager::RegisterTimeSaveKey, DateTime(2026, 1, 1));
        UseLanguage(language);
        page = MailPageUiController::Build(canvas->transform());
        Frames(1);
    }
    void Fetch() {
        ASSERT_TRUE(WebServerManager::GetFileFromWeb(WebServerManager::FileNameMail));
        ASSERT_TRUE(PumpUntil(
            [] { return !WebServerManager::RequestPending(WebServerManager::FileNameMail); }));
    }
    static std::int32_t Gold() { return testing::SavedWallet::Read("Gold"); }
    static std::int32_t Crystal() { return testing::SavedWallet::Read("Crystal"); }
    static std::int32_t Soul() { return testing::SavedWallet::Read("Soul"); }
    static void Press(engine::Button* b) {
        if (b->IsInteractable() && b->isActiveAndEnabled()) b->onClick.Invoke();
    }
    MailDetailsPanelUiController* Details() const { return page->detailsPanel.Get(); }
    void CheckLayout(engine::GameObject* go, const char* state) {
        SCOPED_TRACE(state);
        const auto problems = LayoutCheck::InEveryLanguage(go, "Mail", [&] { Frames(2); });
        EXPECT_TRUE(problems.empty()) << LayoutCheck::Report(problems);
    }

    engine::testing::TempFolder data;
    LocalHttpServer server;
    MailPageUiController* page = nullptr;
    std::string language{LocalizationManager::English};
};

// The whole way: fetched, listed, opened, claimed; killed and started again, the mail is
// claimed once. The hostile mails are hidden and touch nothing; the plain key "Stats" keeps
// its state under "Mail/" and never reaches the game's own entry.
TEST_F(MailPageTest, AMailFromTheServerIsClaimedOnceAcrossARestart) {
    SaveManager::data().Save("Stats", std::string("kept"));
    server.Serve(kMailPath, 200, kServed);
    Fetch();
    page->Open();
    Frames(1);
    EXPECT_EQ(page->ListedKeys(), (std::vector<std::string>{"welcome", "Stats", "tagged"}));
    page->OpenMail("tagged");
    EXPECT_EQ(Details()->title->text(), "Big news");
    EXPECT_EQ(Details()->content->text(), "Read me");
    EXPECT_FALSE(Details()->attachment->activeSelf()) << "no attachments, nothing to claim";
    Details()->Close();

    page->OpenMail("welcome");
    ASSERT_TRUE(Details()->gameObject()->activeSelf());
    EXPECT_TRUE(Details()->slots[0]->activeSelf());
    EXPECT_TRUE(Details()->slots[1]->activeSelf());
    EXPECT_FALSE(Details()->slots[2]->activeSelf());
    EXPECT_EQ(Details()->slotTexts[0]->text(), "500");
    Press(Details()->confirm.Get());
    EXPECT_EQ(Gold(), 500);
    EXPECT_EQ(Crystal(), 20);
    EXPECT_FALSE(Details()->confirm->interactable());
    EXPECT_EQ(Details()->confirmText->text(), Txt("Mails_HasBeenGotAttachments"));
    // A second window on the same mail (a stale tap) finds it claimed.
    Details()->ClaimAttachments();
    EXPECT_EQ(Gold(), 500);

    Restart();
    server.Serve(kMailPath, 200, kServed);
    Fetch();
    page->Open();
    Frames(1);
    page->OpenMail("welcome");
    EXPECT_FALSE(Details()->confirm->interactable());
    Press(Details()->confirm.Get());
    Details()->Close();
    // Claim-all pays the one left with attachments, not the claimed one again.
    Press(page->getAllAttachmentsBtn.Get());
    EXPECT_EQ(Gold(), 500);
    EXPECT_EQ(Crystal(), 20);
    EXPECT_EQ(Soul(), 30);
    EXPECT_EQ(SaveManager::data().Load("Stats", std::string()), "kept");
    EXPECT_TRUE(SaveManager::data().Load("Mail/Stats - Attachment Receive", false));
    for (const char* key : {"../Stats", "minus", "baddate", "badslot"}) {
        EXPECT_FALSE(SaveManager::data().KeyExists(std::string("Mail/") + key)) << key;
        EXPECT_FALSE(MailBox::IsClaimed(key)) << key;
    }
    // Claim-all also marked the mail without attachments claimed, so delete-all takes all
    // three.
    Press(page->deleteAllMailsBtn.Get());
    EXPECT_TRUE(page->ListedKeys().empty());
}

// A list that is not there yet, or empty, shows the empty line.
TEST_F(MailPageTest, NoMailShowsTheEmptyLine) {
    page->Open();
    Frames(1);
    EXPECT_TRUE(page->ListedKeys().empty());
    EXPECT_TRUE(page->emptyText->activeSelf());
    CheckLayout(page->gameObject(), "empty");
}

TEST_F(MailPageTest, ThePageAndAMailFitInEveryLanguage) {
    server.Serve(kMailPath, 200, kServed);
    Fetch();
    page->Open();
    Frames(1);
    EXPECT_FALSE(page->emptyText->activeSelf());
    CheckLayout(page->gameObject(), "the list");
    page->OpenMail("welcome");
    Frames(1);
    CheckLayout(Details()->gameObject(), "a mail with gifts");
    Press(Details()->confirm.Get());
    Frames(1);
    CheckLayout(Details()->gameObject(), "claimed");
}

// The mail button's badge: at the server's first answer it lights for a key the stored list
// lacks (or when nothing is stored), a changed list lights it, and a tap puts it out and
// opens the page.
TEST_F(MailPageTest, TheMailButtonsBadge) {
    const auto listOf = [](std::vector<std::string> keys) {
        ServerMailList list;
        for (const auto& k : keys) {
            Mail m;
            m.key = k;
            list.Mails.push_back(m);
        }
        return list;
    };
    const struct {
        const char* name;
        bool stored;
        std::vector<std::string> seen, served;
        bool lit;
    } cases[] = {{"nothing stored, no mail", false, {}, {}, true},
                 {"the same keys", true, {"a"}, {"a"}, false},
                 {"a key removed", true, {"a", "b"}, {"a"}, false},
                 {"a new key", true, {"a"}, {"a", "b"}, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SaveManager::data().Clear();
        if (c.stored) MailListStore::Store(listOf(c.seen));
        WebServerManager::MailListData = listOf(c.served);
        WebServerManager::firstGotten = false;
        engine::GameObject* go = engine::GameObject::Create("Mail Btn");
        auto* btn = go->AddComponent<MailBtnUiController>();
        engine::GameObject* badge = engine::GameObject::Create("Badge");
        badge->SetActive(false);
        btn->badge = engine::Ref<engine::GameObject>(badge);
        int opened = 0;
        btn->open = [&opened] { ++opened; };
        Frames(2);
        EXPECT_FALSE(badge->activeSelf()) << "not before the server answers";
        WebServerManager::firstGotten = true;
        Frames(1);
        EXPECT_EQ(badge->activeSelf(), c.lit);
        btn->OnClick();
        EXPECT_FALSE(badge->activeSelf());
        EXPECT_EQ(opened, 1);
        WebServerManager::OnGetNewMailAction.Invoke();
        EXPECT_TRUE(badge->activeSelf());
        engine::Destroy(go);
        engine::Destroy(badge);
        Frames(1);
    }
}

// Pictures of the list, and of a mail before and after its claim (mail_*.png), in English and
// Japanese.
class MailPageRender : public MailPageTest {};

TEST_F(MailPageRender, TheListAndAMailBeforeAndAfterItsClaim) {
    engine::SdlRenderer renderer{1080, 1920};
    const auto shot = [&](const std::string& file) {
        Frames(1);
        engine::Tween::KillAll(true);
        Frames(1);
        ASSERT_TRUE(engine::testing::SaveSheet(renderer, file));
    };
    for (const std::string& shown :
         {std::string(LocalizationManager::English), std::string(LocalizationManager::Japanese)}) {
        const std::string tag = shown == LocalizationManager::English ? "" : "_ja";
        SaveManager::DestroyData();
        language = shown;
        Restart();
        engine::Graphics::SetRenderer(&renderer);
        engine::Graphics::clearColor = engine::Color{0.45f, 0.70f, 0.92f, 1};
        server.Serve(kMailPath, 200, kServed);
        Fetch();
        page->Open();
        MailBox::Open(*MailBox::Find("tagged"));
        page->ShowMailList();
        shot("mail_list" + tag + ".png");
        page->OpenMail("welcome");
        shot("mail_open" + tag + ".png");
        Press(Details()->confirm.Get());
        shot("mail_claimed" + tag + ".png");
    }
    engine::Graphics::SetRenderer(nullptr);
}

}  // namespace
}  // namespace ashvale
