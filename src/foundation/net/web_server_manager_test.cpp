/*
 * Runs WebServerManager against a local HTTP server under a fake clock, so fetches, polling and
 * time-outs are checked without real waiting. A test serves or holds a path, starts a request by
 * hand or by polling, moves time with Tick and lets answers in with Settle. It then compares the
 * manager's static records and the fixture's event counters with what was served. The mail tests
 * also depend on the save data, because a fetched list counts as new only against the list stored
 * there.
 */
#include "foundation/net/web_server_manager.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/frame_hooks.h"
#include "engine/http/http_client.h"
#include "engine/http/testing/local_http_server.h"
#include "engine/savefile/save_file.h"
#include "engine/savefile/testing/temp_folder.h"
#include "engine/testing/fake_clock.h"
#include "engine/time/clock.h"
#include "foundation/save/save_manager.h"

namespace ashvale {
namespace {

using engine::FrameHooks;
using engine::FramePhase;
using engine::testing::FakeClock;
using engine::testing::LocalHttpServer;
using engine::testing::PumpUntil;

// The double slash belongs to the path the manager asks for. The server serves and counts hits by
// this exact text, so a joined-up single slash would no longer match.
const std::string kMailPath = "/ashvale/global//mail.html";
const std::string kAnnouncementPath = "/ashvale/global//announcement.html";

// The key is pasted into the JSON without escaping, so it must hold no quotes or backslashes.
// MailList("m1", 100) gives one mail with key m1 and slot1Value 100.
std::string MailList(const std::string& key, int gold) {
    return R"({"Mails":[{"key":")" + key +
           R"(","title_en":"Gift","slot1Type":"Gold","slot1Value":)" + std::to_string(gold) + "}]}";
}

// GoogleTest builds a new fixture for each test, so the folder, the server and the counters start
// fresh every time.
class WebServerManagerTest : public ::testing::Test {
  protected:
    engine::ConnectionBag listening;
    void SetUp() override {
        WebServerManager::SetBaseAddress(server.Url("/"));
        // This is the version the manager appends to a served PlayableVersion list; the
        // announcement test expects it as the last entry.
        WebServerManager::SetApplicationVersion("1.0.5");
        engine::SaveFileSettings saves;
        saves.folder = dir.Path();
        engine::SaveFile::SetDefaultSettings(saves);
        // Compound assignment groups from the right: the handler is added to the event first, and
        // the connection that yields goes into the bag.
        listening += WebServerManager::OnGetAnnouncementAction += [this] { ++announcements; };
        listening += WebServerManager::OnGetNewMailAction += [this] { ++newMail; };
        listening += WebServerManager::OnGetFileFailedAction += [this] { ++failures; };
    }

    // Lets the answers now due arrive (bounded by the pump's rounds).
    void Settle() {
        // A failed ASSERT leaves only this helper, not the test that called it, so the test's own
        // checks still run afterwards.
        ASSERT_TRUE(PumpUntil([] {
            return !WebServerManager::RequestPending(WebServerManager::FileNameMail) &&
                   !WebServerManager::RequestPending(WebServerManager::FileNameAnnouncement);
        }));
    }
    // One call is one frame however many seconds it covers: the clock moves first, then both
    // phases run once and see the new time.
    void Tick(double seconds) {
        clock.AdvanceSeconds(seconds);
        FrameHooks::Run(FramePhase::Input);
        FrameHooks::Run(FramePhase::Routines);
    }

    // The list the player last saw, as the mail page stores it.
    static void StoreSeen(const std::string& json) {
        // The parsed result is dereferenced unchecked, so json must be a readable mail list.
        MailListStore::Store(*ReadServerMailList(json));
    }

    engine::testing::TempFolder dir;
    FakeClock clock;
    LocalHttpServer server;
    int announcements = 0, newMail = 0, failures = 0;
};

TEST_F(WebServerManagerTest, AnnouncementKeepsTheServersListBesideTheAppendedCopy) {
    server.Serve(kAnnouncementPath, 200,
                 R"({"PlayableVersion":["1.0.3"],"Title":"Hello","Content":"News"})");
    // True means a request was started; other tests show false while one is out or no server is
    // set.
    EXPECT_TRUE(WebServerManager::GetFileFromWeb(WebServerManager::FileNameAnnouncement));
    Settle();
    ASSERT_TRUE(WebServerManager::AnnouncementData.has_value());
    const auto& a = *WebServerManager::AnnouncementData;
    EXPECT_EQ(a.Title, "Hello");
    EXPECT_EQ(a.Content, "News");
    EXPECT_EQ(a.PlayableVersion, (std::vector<std::string>{"1.0.3", "1.0.5"}));
    EXPECT_EQ(WebServerManager::AnnouncementServerVersions, (std::vector<std::string>{"1.0.3"}));
    EXPECT_EQ(announcements, 1);
    EXPECT_TRUE(WebServerManager::firstGotten);
    // The served list names the versions that do not get the announcement. The check has to use
    // the list without the appended copy, or 1.0.5 would find itself there and be left out.
    EXPECT_TRUE(WebServerManager::ShowAnnouncementTo("1.0.5"));
    EXPECT_FALSE(WebServerManager::ShowAnnouncementTo("1.0.3"));

    // Without a list nothing is appended and every version sees it.
    server.Serve(kAnnouncementPath, 200, R"({"Title":"Plain"})");
    WebServerManager::GetFileFromWeb(WebServerManager::FileNameAnnouncement);
    Settle();
    EXPECT_FALSE(WebServerManager::AnnouncementData->PlayableVersion.has_value());
    // The second answer replaces the whole record; the earlier "News" must not survive a body that
    // has no Content.
    EXPECT_EQ(WebServerManager::AnnouncementData->Content, "");
    EXPECT_TRUE(WebServerManager::ShowAnnouncementTo("1.0.5"));
    EXPECT_EQ(announcements, 2);
    EXPECT_EQ(server.Hits(kAnnouncementPath), 2) << "fetched from the base address and path";
}

TEST_F(WebServerManagerTest, AChangedMailListIsNewOnEveryPollUntilStored) {
    StoreSeen(MailList("m1", 100));
    server.Serve(kMailPath, 200, MailList("m1", 100));
    // Polling asks at once: the first answer arrives here without any Tick.
    WebServerManager::StartPolling(WebServerManager::FileNameMail, 5);
    Settle();
    EXPECT_EQ(newMail, 0) << "the same list as the stored one";
    // The flag records that a file arrived, even when its content is no news.
    EXPECT_TRUE(WebServerManager::firstGotten);
    ASSERT_EQ(WebServerManager::MailListData.Mails.size(), 1u);
    EXPECT_EQ(WebServerManager::MailListData.Mails[0].slot1Value, 100);

    server.Serve(kMailPath, 200, MailList("m2", 250));
    Tick(4.5);
    Settle();
    EXPECT_EQ(server.Hits(kMailPath), 1) << "not before the interval";
    // 4.5 + 0.5 reaches the interval of 5 exactly, which is enough to be due.
    Tick(0.5);
    Settle();
    EXPECT_EQ(newMail, 1);
    EXPECT_EQ(WebServerManager::MailListData.Mails[0].key, "m2");
    Tick(5);
    Settle();
    EXPECT_EQ(newMail, 2) << "raised again while the difference lasts";

    // The mail page stores the list when the player opens it; then the news stops.
    MailListStore::Store(WebServerManager::MailListData);
    Tick(5);
    Settle();
    EXPECT_EQ(newMail, 2);
    EXPECT_EQ(WebServerManager::MailListData.Mails[0].key, "m2");
    // One request at the start and one each at 5, 10 and 15 seconds.
    EXPECT_EQ(server.Hits(kMailPath), 4);
    // The type name is kept with the value, which is how a value of another type under this key
    // can be told apart.
    EXPECT_EQ(SaveManager::data().TypeOf(WebServerManager::MailListKey), "ServerMailList");
}

TEST_F(WebServerManagerTest, EmptyListsAreEqualWhateverTheirSpelling) {
    for (const char* body : {R"({"Mails":[]})", "{}", R"({"Mails":null,"extra":1})"}) {
        // With the key gone, each body is compared with no stored list at all rather than with one
        // left from an earlier round.
        SaveManager::data().DeleteKey(WebServerManager::MailListKey);
        server.Serve(kMailPath, 200, body);
        WebServerManager::GetFileFromWeb(WebServerManager::FileNameMail);
        Settle();
        EXPECT_EQ(newMail, 0) << body;
        EXPECT_TRUE(WebServerManager::MailListData.Mails.empty()) << body;
    }
    // The server's field order, spacing and spelled-out defaults do not make a list new.
    StoreSeen(MailList("m1", 100));
    // The text differs from the stored list in every respect but meaning, so the comparison has to
    // work on parsed mails.
    server.Serve(kMailPath, 200,
                 R"({ "Mails" : [ {"slot1Value":100,"slot2Value":0,"slot1Type":"Gold",
                     "title_sc":"","title_en":"Gift","key":"m1"} ]})");
    WebServerManager::GetFileFromWeb(WebServerManager::FileNameMail);
    Settle();
    EXPECT_EQ(newMail, 0);

    // A stored value of another type counts as no list seen.
    SaveManager::data().Save(WebServerManager::MailListKey, std::string("garbage"));
    WebServerManager::GetFileFromWeb(WebServerManager::FileNameMail);
    Settle();
    // The counter has run since the start of the test, so this is the first time the event was
    // raised in it.
    EXPECT_EQ(newMail, 1);
}

// One row of the failure table. A request that brings no usable status (404, 500, time-out) raises
// the failed event, while a 200 answer with an unusable body is dropped without it.
struct FailureCase {
    // Becomes the suffix of the test's name, so it must be unique and made of letters, digits or
    // underscores.
    const char* name;
    int status;  // served status; 0 holds the request until it times out
    std::string body;
    bool failedEvent;  // OnGetFileFailedAction expected
};

class WebServerFailureTest : public WebServerManagerTest,
                             public ::testing::WithParamInterface<FailureCase> {};

TEST_P(WebServerFailureTest, LeavesTheRecordsAsTheyWere) {
    const auto& c = GetParam();
    StoreSeen(MailList("m1", 100));
    for (const auto& path : {kMailPath, kAnnouncementPath}) {
        if (c.status == 0) {
            server.Hold(path);
        } else {
            server.Serve(path, c.status, c.body);
        }
    }
    WebServerManager::GetFileFromWeb(WebServerManager::FileNameMail);
    WebServerManager::GetFileFromWeb(WebServerManager::FileNameAnnouncement);
    if (c.status == 0) {
        // Both requests must have reached the server before the clock moves, so that the time-out
        // is measured on requests that are really out.
        ASSERT_TRUE(PumpUntil(
            [&] { return server.Hits(kMailPath) == 1 && server.Hits(kAnnouncementPath) == 1; }));
        // Stops 0.1 s short of the limit, where nothing may have failed yet; the next 0.2 s ends
        // 0.1 s past it.
        Tick(WebServerManager::kRequestTimeoutSeconds - 0.1);
        EXPECT_EQ(failures, 0);
        Tick(0.2);
    }
    Settle();
    // Two, because the mail and the announcement each fail once.
    EXPECT_EQ(failures, c.failedEvent ? 2 : 0);
    EXPECT_EQ(newMail, 0);
    EXPECT_EQ(announcements, 0);
    EXPECT_FALSE(WebServerManager::firstGotten);
    EXPECT_FALSE(WebServerManager::AnnouncementData.has_value());
    EXPECT_TRUE(WebServerManager::MailListData.Mails.empty());
    // The paths stay held until the checks are done, so no late answer can take part in them.
    if (c.status == 0) {
        server.Release(kMailPath);
        server.Release(kAnnouncementPath);
    }
}

// Each body is served for both files, so WrongTypes carries one bad field for each: slot1Value for
// the mail and Title for the announcement. The "{}" sent with 500 would be a valid empty list
// under 200, so there the status alone must decide.
INSTANTIATE_TEST_SUITE_P(
    Answers, WebServerFailureTest,
    ::testing::Values(FailureCase{"NotFound", 404, "", true},
                      FailureCase{"ServerError", 500, "{}", true},
                      FailureCase{"TimeOut", 0, "", true},
                      FailureCase{"Oversized", 200, std::string(256 * 1024 + 1, ' '), false},
                      FailureCase{"NotJson", 200, "<html>It works!</html>", false},
                      FailureCase{"NotAnObject", 200, R"(["Mails"])", false},
                      FailureCase{"WrongTypes", 200,
                                  R"({"Mails":[{"slot1Value":"ten"}],"Title":5})", false}),
    [](const auto& info) { return std::string(info.param.name); });

// The time-out of 10 seconds is longer than the polling interval of 4, so polls fall due while the
// first request is still unanswered.
TEST_F(WebServerManagerTest, OneRequestPerFileAndPollingGoesOnAfterFailures) {
    server.Hold(kMailPath);
    WebServerManager::StartPolling(WebServerManager::FileNameMail, 4);
    ASSERT_TRUE(PumpUntil([&] { return server.Hits(kMailPath) == 1; }));
    Tick(4);  // due, but the first request is still out
    Tick(4);  // past its 10-second time-out only at 10
    EXPECT_EQ(server.Hits(kMailPath), 1);
    // Asking by hand is refused too while the file's request is out.
    EXPECT_FALSE(WebServerManager::GetFileFromWeb(WebServerManager::FileNameMail));
    // 4 + 4 + 2.1 = 10.1 seconds since the start. The time-out is reported within Tick itself, so
    // no Settle is needed before the check.
    Tick(2.1);
    EXPECT_EQ(failures, 1);
    server.Release(kMailPath);

    server.Serve(kMailPath, 404, "");
    // Each round covers a full interval, and Settle ends its request before the next one is due.
    // Three 404 answers plus the earlier time-out make 4.
    for (int i = 0; i < 3; ++i) {
        Tick(4);
        Settle();
    }
    EXPECT_EQ(failures, 4) << "every interval fails anew";
    server.Serve(kMailPath, 200, MailList("m1", 1));
    Tick(4);
    Settle();
    // This test stored no list, so the first one to arrive is new.
    EXPECT_EQ(newMail, 1);
    EXPECT_TRUE(WebServerManager::firstGotten);
}

TEST_F(WebServerManagerTest, FileAddressKeepsTheDoubleSlash) {
    WebServerManager::Reset();  // back to the shipped settings: no file server
    EXPECT_FALSE(WebServerManager::IsConfigured());
    EXPECT_FALSE(WebServerManager::GetFileFromWeb("mail.html"));  // nothing is asked
    EXPECT_FALSE(WebServerManager::RequestPending("mail.html"));
    WebServerManager::SetBaseAddress("https://files.example.test");
    EXPECT_EQ(WebServerManager::FileUrl("mail.html"),
              "https://files.example.test/ashvale/global//mail.html");
    // A base address with or without a closing slash gives one slash at the joint, while the
    // double slash before the file name stays.
    WebServerManager::SetBaseAddress("https://files.example.test/cdn/");
    EXPECT_EQ(WebServerManager::FileUrl("announcement.html"),
              "https://files.example.test/cdn/ashvale/global//announcement.html");
}

}  // namespace
}  // namespace ashvale
