// The game's service bridges against the desktop SDK and games service, end to end through the
// native bridge and its messages.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/core/task.h"
#include "engine/frame_hooks.h"
#include "engine/log_base.h"
#include "engine/savefile/save_file.h"
#include "engine/savefile/testing/temp_folder.h"
#include "engine/settings/paths.h"
#include "engine/static_state.h"
#include "foundation/cloud/cloud_save.h"
#include "foundation/cloud/cloud_storage_service.h"
#include "foundation/save/save_manager.h"
#include "foundation/trusted_clock.h"
#include "platform/desktop_games_service.h"
#include "platform/desktop_platform.h"
#include "platform/desktop_sdk.h"
#include "services/analytics_manager.h"
#include "services/quillmarsh_integration.h"
#include "services/service_manager.h"
#include "services/service_resolver.h"
#include "services/testing/recording_ad_tracker.h"

namespace ashvale::platform {
namespace {

using engine::testing::TempFolder;

using Tracker = ashvale::testing::RecordingAdTracker;

// Every test gets its own temporary data folder and a fresh start over it. The services answer
// most calls on a later frame, so a test makes the call, runs Frames, then reads the task.
struct DesktopSdkTest : ::testing::Test {
    TempFolder dir;
    std::int64_t nowMs = 1'700'000'000'000;
    std::vector<engine::LogLine> logs;
    // Declared after logs, because members are initialised in declaration order and the callback
    // appends to logs.
    int listener =
        engine::Log::AddListener([this](const engine::LogLine& l) { logs.push_back(l); });

    DesktopSdkTest() { Start(); }
    // The callback holds this fixture's address, so it must be gone before the fixture is.
    ~DesktopSdkTest() override { engine::Log::RemoveListener(listener); }

    // A process start: fresh static state, the platform registered over the same data folder.
    void Start(std::function<void(DesktopPlatformOptions&)> adjust = {}) {
        // The reset comes first, so the listener, options and services set up below belong to the
        // new start.
        engine::StaticState::ResetAll();
        // The new id replaces the old one, because the destructor removes whatever id is held
        // last.
        listener =
            engine::Log::AddListener([this](const engine::LogLine& l) { logs.push_back(l); });
        DesktopPlatformOptions o;
        o.dataFolder = dir.Path();
        o.deviceId = "device-a";
        // Reads the field at each call, so a test moves the platform's time by changing nowMs,
        // with no new registration.
        o.nowUnixMs = [this] { return nowMs; };
        // Prices are in millionths of a dollar: 990000 is shown as $0.99 and 4990000 is $4.99.
        o.catalogue = {{"ashvale.first", "Pay_First", "Pay_First_Desc", 990000},
                       {"ashvale.vip", "Pay_Vip", "Pay_Vip_Desc", 4990000}};
        // Runs after the defaults are filled in and before they are registered, so whatever it
        // changes wins.
        if (adjust) adjust(o);
        RegisterDesktopPlatform(o);
        ServiceManager::StartServices();
    }
    // Runs the hooks of the Input phase only. It doesn't advance nowMs.
    static void Frames(int n = 3) {
        for (int i = 0; i < n; ++i) engine::FrameHooks::Run(engine::FramePhase::Input);
    }
    template <typename T>
    std::shared_ptr<T> Resolve(std::string_view domain = {}) {
        // Stays null when no service is found. The check below is not fatal, so a test that must
        // stop there asserts on the pointer itself.
        std::shared_ptr<T> s;
        EXPECT_TRUE(ServiceResolver::Default().TryGetService(s, domain));
        return s;
    }
    // Matches any part of a message, over all lines gathered since logs was last cleared.
    bool Logged(const std::string& text) const {
        for (auto& l : logs)
            if (l.message.find(text) != std::string::npos) return true;
        return false;
    }
};

// ---- analytics

TEST_F(DesktopSdkTest, AnalyticsEventsAreJournalledWithLowerCasedKeysAndTextValues) {
    // Mixed-case keys with an int, a float and a bool, so the lower-casing and each conversion to
    // text can be seen in the journal.
    ServiceData data{{"Level", 12}, {"Price", 0.99f}, {"IsFirst", true}};
    AnalyticsManager::Track("Act_Pay", data);
    std::ifstream in(dir / kAnalyticsJournalFile);
    std::vector<nlohmann::json> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::json::parse(line));
    // Fatal on purpose: the lines are indexed next, and a missing one would be read out of bounds.
    ASSERT_EQ(lines.size(), 2u);
    // This event comes from outside the test body and carries no values, which is why the tracked
    // event is the second line.
    EXPECT_EQ(lines[0]["event"], "af_activate");
    EXPECT_TRUE(lines[0]["values"].empty());
    // Only the keys of the values are lower-cased; the event's own name keeps its capitals.
    EXPECT_EQ(lines[1]["event"], "Act_Pay");
    EXPECT_EQ(lines[1]["values"],
              nlohmann::json::parse(R"({"level":"12","price":"0.99","isfirst":"true"})"));
    EXPECT_EQ(lines[1]["time"], nowMs);
}

TEST_F(DesktopSdkTest, AnUnwritableJournalIsLoggedAndTheGameGoesOn) {
    // The options stay live after registration, so the folder can be changed under running
    // services. Neither level of this path exists, so the journal cannot be opened there.
    CurrentPlatformOptions().dataFolder = dir / "missing" / "deeper";
    EXPECT_NO_THROW(AnalyticsManager::Track("act_x"));
    EXPECT_TRUE(Logged("[AnalyticsManager](Track) act_x not sent"));
}

// ---- rewarded ads

TEST_F(DesktopSdkTest, ARewardedAdEndToEnd) {
    const QuillmarshAccount account{"7654321", "AshvaleTitle", "9f8e7d6c5", "ca-app/1111111111",
                                    "ca-app/2222222222"};
    QuillmarshIntegration::SetAccount(account);
    auto ads = Resolve<IAdService>();
    ASSERT_TRUE(ads);
    // Setting the account is not enough; ads become available only after InitializeAds.
    EXPECT_FALSE(ads->IsRewardedAdAvailable());
    ads->InitializeAds();
    ads->SetMaxParallelAds(2);
    ASSERT_TRUE(ads->IsRewardedAdAvailable());
    auto tracker = std::make_shared<Tracker>();
    ads->ShowRewardedAd(tracker);
    EXPECT_TRUE(tracker->got.empty()) << "answers come on a later frame";
    Frames();
    // The whole list is compared, so the order counts: the reward is reported after the opening
    // and before the close, and nothing is reported twice.
    EXPECT_EQ(tracker->got, (std::vector<std::string>{"opening", "rewarded", "closed"}));
    for (const auto& secret : {account.pangleAppId, account.ironSourceAppKey,
                               account.admobRewardedAdUnitId1, account.admobRewardedAdUnitId2})
        EXPECT_FALSE(Logged(secret)) << "account values are never logged";
}

TEST_F(DesktopSdkTest, AdOutcomesFromTheSettingsReachTheTracker) {
    struct Case {
        bool available;
        AdOutcome outcome;
        std::vector<std::string> expected;
    };
    // The last row shows which setting wins: with ads unavailable even the Rewarded outcome ends
    // as "no fill".
    const Case cases[] = {
        {true, AdOutcome::Closed, {"opening", "closed"}},
        {true, AdOutcome::FailedToLoad, {"failedToLoad:no fill"}},
        {true, AdOutcome::FailedToOpen, {"failedToOpen:ad could not be shown"}},
        {false, AdOutcome::Rewarded, {"failedToLoad:no fill"}},
    };
    auto ads = Resolve<IAdService>();
    ads->InitializeAds();
    for (const auto& c : cases) {
        // Both settings are changed after InitializeAds, and the same service object must follow
        // them at the next query and show.
        CurrentPlatformOptions().adsAvailable = c.available;
        CurrentPlatformOptions().adOutcome = c.outcome;
        EXPECT_EQ(ads->IsRewardedAdAvailable(), c.available);
        // A new tracker for each case, because the expected list is the complete record of a
        // single ad.
        auto tracker = std::make_shared<Tracker>();
        ads->ShowRewardedAd(tracker);
        Frames();
        EXPECT_EQ(tracker->got, c.expected);
    }
}

// ---- billing

TEST_F(DesktopSdkTest, APurchaseEndToEnd) {
    auto billing = Resolve<IBillingService>();
    ASSERT_TRUE(billing);
    billing->Initialize();
    // The unknown id is left out of the answer instead of failing the request, so three ids give
    // two products, with the first one asked for at index 0.
    auto products = billing->GetProductsAsync({"ashvale.first", "unknown.id", "ashvale.vip"},
                                              ProductType::InAppProduct);
    EXPECT_FALSE(products.IsCompleted()) << "the store answers on a later frame";
    Frames();
    ASSERT_TRUE(products.IsCompleted());
    ASSERT_EQ(products.Result().size(), 2u);
    // A reference into the task's result, so products must stay alive as long as first is used.
    const auto& first = products.Result()[0];
    EXPECT_EQ(first->Id(), "ashvale.first");
    EXPECT_EQ(first->Title(), "Pay_First");
    EXPECT_EQ(first->PriceTag(), "$0.99");
    EXPECT_EQ(first->PriceMicros(), 990000);
    EXPECT_EQ(first->Type(), ProductType::InAppProduct);

    auto none = billing->GetPendingPurchasesAsync();
    Frames();
    EXPECT_TRUE(none.Result().empty());

    // price_usd and user_id end up in ledger fields of their own (price, userId), while level is
    // kept under arguments. Numbers are stored as text: 0.99f as "0.99" and 3.0f as "3".
    ServiceData data{{"price_usd", 0.99f}, {"user_id", std::string("0011223344AABB")},
                     {"level", 3.0f},      {"reborn", 0},
                     {"times", 1},         {"day", 2}};
    auto bought = billing->PurchaseProductAsync(*first, &data);
    EXPECT_FALSE(bought.IsCompleted());
    Frames();
    ASSERT_TRUE(bought.IsCompleted());
    auto purchase = bought.Result();
    EXPECT_EQ(purchase->Status(), OrderStatus::Purchased);
    EXPECT_FALSE(purchase->Id().empty());
    EXPECT_EQ(purchase->Products(), std::vector<std::string>{"ashvale.first"});

    // The ledger keeps what the store was told.
    std::ifstream in(dir / kBillingLedgerFile);
    // Read before the purchase is consumed, while its entry is still the first in the ledger.
    const auto ledger = nlohmann::json::parse(in);
    EXPECT_EQ(ledger["purchases"][0]["price"], "0.99");
    EXPECT_EQ(ledger["purchases"][0]["userId"], "0011223344AABB");
    EXPECT_EQ(ledger["purchases"][0]["arguments"]["level"], "3");

    auto consumed = billing->ConsumePurchaseAsync(*purchase);
    EXPECT_FALSE(consumed.IsCompleted());
    Frames();
    EXPECT_TRUE(consumed.Result());
    // The second attempt still completes normally; the refusal is the false result, not a fault.
    auto again = billing->ConsumePurchaseAsync(*purchase);
    Frames();
    EXPECT_FALSE(again.Result()) << "a purchase is consumed once";
    auto after = billing->GetPendingPurchasesAsync();
    Frames();
    EXPECT_TRUE(after.Result().empty());
}

TEST_F(DesktopSdkTest, PendingAndFailedPurchases) {
    auto billing = Resolve<IBillingService>();
    billing->Initialize();
    auto products = billing->GetProductsAsync({"ashvale.vip"}, ProductType::InAppProduct);
    Frames();
    ServiceData data{{"price_usd", 4.99f}, {"user_id", std::string("u1")}};

    CurrentPlatformOptions().purchaseOutcome = PurchaseOutcome::Failed;
    // at(0) throws if the store returned no product, where an index would read past the end.
    auto failed = billing->PurchaseProductAsync(*products.Result().at(0), &data);
    Frames();
    // A failed purchase is an ordinary answer: the task completes with a purchase whose status is
    // Invalid and whose id is empty.
    EXPECT_EQ(failed.Result()->Status(), OrderStatus::Invalid);
    EXPECT_EQ(failed.Result()->Id(), "");

    CurrentPlatformOptions().purchaseOutcome = PurchaseOutcome::Pending;
    auto pending = billing->PurchaseProductAsync(*products.Result().at(0), &data);
    Frames();
    EXPECT_EQ(pending.Result()->Status(), OrderStatus::Pending);
    auto consumed = billing->ConsumePurchaseAsync(*pending.Result());
    Frames();
    EXPECT_FALSE(consumed.Result()) << "a purchase not paid yet cannot be consumed";
    // Exactly one entry is expected: the failed purchase left none, and the refused consume did
    // not remove the pending one.
    auto list = billing->GetPendingPurchasesAsync();
    Frames();
    ASSERT_EQ(list.Result().size(), 1u);
    EXPECT_EQ(list.Result()[0]->Status(), OrderStatus::Pending);
}

TEST_F(DesktopSdkTest, AnUnconsumedPurchaseSurvivesARestartUntilConsumed) {
    // Kept outside the block below, so the id outlives the first run's service and tasks and can
    // be compared after the restart.
    std::string token;
    {
        auto billing = Resolve<IBillingService>();
        billing->Initialize();
        auto products = billing->GetProductsAsync({"ashvale.first"}, ProductType::InAppProduct);
        Frames();
        ServiceData data{{"price_usd", 0.99f}, {"user_id", std::string("u1")}};
        auto bought = billing->PurchaseProductAsync(*products.Result().at(0), &data);
        Frames();
        token = bought.Result()->Id();
    }
    Start();  // the game quit before consuming
    auto billing = Resolve<IBillingService>();
    billing->Initialize();
    auto pending = billing->GetPendingPurchasesAsync();
    Frames();
    ASSERT_EQ(pending.Result().size(), 1u);
    const auto purchase = pending.Result()[0];
    // The static state was reset in between, so the same id can only have come back through the
    // data folder.
    EXPECT_EQ(purchase->Id(), token);
    EXPECT_EQ(purchase->Status(), OrderStatus::Purchased);
    auto consumed = billing->ConsumePurchaseAsync(*purchase);
    Frames();
    EXPECT_TRUE(consumed.Result());

    // A third start, to show that the consume itself was written down and the purchase does not
    // come back.
    Start();
    auto later = Resolve<IBillingService>()->GetPendingPurchasesAsync();
    Frames();
    EXPECT_TRUE(later.Result().empty());
}

TEST_F(DesktopSdkTest, AnUnreadableLedgerIsNeverOverwritten) {
    dir.Write(kBillingLedgerFile, "{ not json");
    auto billing = Resolve<IBillingService>();
    auto pending = billing->GetPendingPurchasesAsync();
    // No frame is run before this check: the unreadable ledger makes the query fault at once.
    EXPECT_TRUE(pending.IsFaulted());
    // The product list does not depend on the ledger, so it still answers and gives the purchase
    // below something to buy.
    auto products = billing->GetProductsAsync({"ashvale.first"}, ProductType::InAppProduct);
    Frames();
    ServiceData data{{"price_usd", 0.99f}, {"user_id", std::string("u1")}};
    auto bought = billing->PurchaseProductAsync(*products.Result().at(0), &data);
    Frames();
    // The store refuses to sell what it cannot record, and reports that as Invalid.
    EXPECT_EQ(bought.Result()->Status(), OrderStatus::Invalid);
    // Compared as a whole, so neither the query nor the purchase may have touched the file.
    EXPECT_EQ(dir.Read(kBillingLedgerFile), "{ not json");
}

// ---- cloud storage over the games service

struct CloudTest : DesktopSdkTest {
    // The base class is constructed first and its constructor calls Start, so the service is
    // already registered when this member is initialised.
    std::shared_ptr<IStorageService> storage = Resolve<IStorageService>("corvenant-games");
    // The same object serves both interfaces. The cast to a reference throws std::bad_cast if the
    // service has no sign-in.
    IAuthenticatedService& Auth() { return dynamic_cast<IAuthenticatedService&>(*storage); }
    bool SignIn() {
        auto t = Auth().AuthenticateAsync();
        Frames();
        return t.Result();
    }
    bool Push(const std::vector<std::uint8_t>& bytes) {
        auto t = storage->PushAsync(bytes, 0, static_cast<std::int32_t>(bytes.size()));
        Frames();
        // An unfinished task counts as a failed push, and its result is not read.
        return t.IsCompleted() && t.Result();
    }
    StorageBytes Fetch() {
        auto t = storage->FetchAsync();
        Frames();
        EXPECT_TRUE(t.IsCompleted());
        return t.Result();
    }
};

TEST_F(CloudTest, APushAndALoadThroughTheSavedGamesFolder) {
    ASSERT_TRUE(storage);
    EXPECT_FALSE(Auth().IsAuthenticated());
    ASSERT_TRUE(SignIn());
    EXPECT_TRUE(Auth().IsAuthenticated());
    // nullopt means that there is no copy at all, which is different from a copy of zero bytes.
    EXPECT_EQ(Fetch(), std::nullopt) << "nothing pushed yet";

    std::vector<std::uint8_t> bytes(100);
    for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<std::uint8_t>(i);
    // Start 10 and length 10 select bytes 10 to 19, so a push that ignored the range would show in
    // the comparison below.
    auto push = storage->PushAsync(bytes, 10, 10);
    EXPECT_FALSE(push.IsCompleted());
    Frames();
    ASSERT_TRUE(push.Result());
    const auto fetched = Fetch();
    ASSERT_TRUE(fetched);
    EXPECT_EQ(*fetched, std::vector<std::uint8_t>(bytes.begin() + 10, bytes.begin() + 20));

    // Each copy is a pair of files named after the writer id: the bytes in .bin, the description
    // and time in .json.
    const auto copy = "saved-games/default/" + SavedGameWriterId("device-a");
    const auto meta = nlohmann::json::parse(dir.Read(copy + ".json"));
    EXPECT_TRUE(meta["description"].get<std::string>().starts_with("Game saved at "));
    EXPECT_EQ(meta["modified"], nowMs);
    // The folder may be shared between devices: the device id itself never shows there.
    for (const auto& entry : std::filesystem::directory_iterator(dir / "saved-games/default"))
        EXPECT_EQ(entry.path().filename().string().find("device-a"), std::string::npos)
            << entry.path();
    // Two devices must get different names, or one would overwrite the other's copy in a shared
    // folder.
    EXPECT_NE(SavedGameWriterId("device-a"), SavedGameWriterId("device-b"));
}

TEST_F(CloudTest, ThePushChecksItsByteRange) {
    ASSERT_TRUE(SignIn());
    const std::vector<std::uint8_t> bytes(10, 7);
    // Over ten bytes: a negative start, a negative length, a range ending at 11, and a start past
    // the end, which is refused even with length 0.
    const std::pair<int, int> bad[] = {{-1, 2}, {0, -1}, {5, 6}, {11, 0}};
    for (auto [start, length] : bad) {
        auto t = storage->PushAsync(bytes, start, length);
        // No frame is run: a bad range is refused at once.
        ASSERT_TRUE(t.IsCompleted());
        EXPECT_FALSE(t.Result()) << start << "+" << length;
    }
    // The folder was never created, so none of the four calls got as far as writing.
    EXPECT_FALSE(dir.Exists("saved-games/default"));
}

TEST_F(CloudTest, TheMostRecentlySavedCopyWins) {
    ASSERT_TRUE(SignIn());
    ASSERT_TRUE(Push({1, 1}));
    // A second device writes later.
    CurrentPlatformOptions().deviceId = "device-b";
    // The copies are ranked by their modified time, so the clock must move between two writes for
    // one to be the later.
    nowMs += 1000;
    ASSERT_TRUE(Push({2, 2}));
    EXPECT_EQ(Fetch(), (std::vector<std::uint8_t>{2, 2}));
    // The first device now replaces its own older copy, which makes it 1000 ms newer than the
    // second device's.
    CurrentPlatformOptions().deviceId = "device-a";
    nowMs += 1000;
    ASSERT_TRUE(Push({3}));
    EXPECT_EQ(Fetch(), (std::vector<std::uint8_t>{3}));
}

TEST_F(CloudTest, AFailedSignInLeavesTheStateAsItWas) {
    CurrentPlatformOptions().signIn = engine::SignInStatus::Canceled;
    EXPECT_FALSE(SignIn());
    EXPECT_FALSE(Auth().IsAuthenticated());
    CurrentPlatformOptions().signIn = engine::SignInStatus::Success;
    ASSERT_TRUE(SignIn());
    // A later failure must not undo the earlier sign-in; only ResetAuthentication does that here.
    CurrentPlatformOptions().signIn = engine::SignInStatus::InternalError;
    EXPECT_FALSE(SignIn());
    EXPECT_TRUE(Auth().IsAuthenticated());
    Auth().ResetAuthentication();
    EXPECT_FALSE(Auth().IsAuthenticated());
    EXPECT_FALSE(Push({1})) << "signed out, the games service refuses";
    EXPECT_TRUE(Logged("打开云存档失败：AuthenticationError"));
}

TEST_F(CloudTest, GamesServiceFailuresEndAsNothingWithOneLine) {
    ASSERT_TRUE(SignIn());
    struct Case {
        engine::SavedGameRequestStatus open, read, commit;
        const char* line;
    };
    using S = engine::SavedGameRequestStatus;
    // Each row fails a single step and names the line it must log. Opening is shared by push and
    // fetch, reading matters to the fetch, and committing to the push.
    const Case cases[] = {
        {S::TimeoutError, S::Success, S::Success, "打开云存档失败：TimeoutError"},
        {S::Success, S::InternalError, S::Success, "读取云存档失败：InternalError"},
        {S::Success, S::Success, S::BadInputError, "写入云存档失败：BadInputError"},
    };
    for (const auto& c : cases) {
        auto& o = CurrentPlatformOptions();
        // The statuses of the previous row are still set, so they are cleared before the known
        // copy {9} is pushed.
        o.openStatus = o.readStatus = o.commitStatus = S::Success;
        ASSERT_TRUE(Push({9}));
        // The lines of earlier rows would otherwise satisfy the check for this one.
        logs.clear();
        o.openStatus = c.open;
        o.readStatus = c.read;
        o.commitStatus = c.commit;
        const bool pushed = Push({5});
        const auto fetched = Fetch();
        EXPECT_TRUE(Logged(c.line)) << c.line;
        // The fetch works in this row, so it shows what the failed commit left behind: {9}, not
        // {5}.
        if (c.commit != S::Success) {
            EXPECT_FALSE(pushed);
            EXPECT_EQ(fetched, (std::vector<std::uint8_t>{9})) << "a failed commit keeps the copy";
        }
        if (c.open != S::Success) {
            EXPECT_FALSE(pushed);
        }
        // Either failure ends the fetch with no bytes, although the copy itself is still stored.
        if (c.open != S::Success || c.read != S::Success) {
            EXPECT_EQ(fetched, std::nullopt);
        }
    }
}

}  // namespace
}  // namespace ashvale::platform

// ---- the cloud save over the desktop games service

namespace ashvale::platform {
namespace {

// Runs the cloud save manager over the same desktop services and records each state it reports.
// SetUp runs after the base constructor's reset, so the settings made here are not wiped by it.
struct CloudSaveEndToEnd : DesktopSdkTest {
    std::vector<CloudSaveState> states;
    void SetUp() override {
        engine::SaveFileSettings s;
        s.folder = dir.Path();
        engine::SaveFile::SetDefaultSettings(s);
        engine::Paths::SetDataDir(dir.Path());
        // A fixed time, independent of nowMs, which stamps the copies in the saved games folder.
        TrustedClock::Install([] { return engine::DateTime(2026, 12, 30, 12, 0, 0); },
                              [] { return true; });
        CloudSaveManager::cloudSaveCallBack = [this](CloudSaveState st) { states.push_back(st); };
    }
    // A step finished in a frame may queue work on the dispatcher, and that work may ask the
    // service again, so the two are run in turns. Six rounds are enough for the sign-in, save and
    // load here.
    static void Pump() {
        for (int i = 0; i < 6; ++i) {
            engine::FrameHooks::Run(engine::FramePhase::Input);
            engine::Dispatcher::RunPending();
        }
    }
};

TEST_F(CloudSaveEndToEnd, PushThenLoadAnotherDevicesCopy) {
    CloudStorageService::AuthenticateAsync();
    Pump();
    ASSERT_TRUE(CloudStorageService::GetIsUseStorageService());
    SaveManager::data().Save("version", std::string("v1.1"));
    SaveManager::data().Save("Hero/Gold", 10);
    CloudSaveManager::CloudSave();
    Pump();
    // Compares the full sequence, so a missing, repeated or extra state fails as well.
    ASSERT_EQ(states,
              (std::vector<CloudSaveState>{CloudSaveState::Saving, CloudSaveState::SaveSucceed}));
    EXPECT_TRUE(dir.Exists("saved-games/default/" + SavedGameWriterId("device-a") + ".bin"));

    // A second device pushes a later copy into the same saved game.
    auto other = engine::SaveFile::CreateEmpty("Other");
    other.Save("version", std::string("v1.1"));
    other.Save("Hero/Gold", 777);
    // Exported in the save file's raw form, since the load has to read these bytes as a save.
    const auto bytes = other.ExportRawBytes();
    dir.Write("saved-games/default/device-b.bin", std::string(bytes.begin(), bytes.end()));
    // Sixty seconds later than the first device's copy, so the load must pick this one and not the
    // 10 gold pushed above.
    dir.Write("saved-games/default/device-b.json",
              nlohmann::json{{"description", "Game saved at later"}, {"modified", nowMs + 60'000}}
                  .dump());

    // Leaves only the states of the load for the next comparison.
    states.clear();
    CloudSaveManager::CloudLoad();
    Pump();
    ASSERT_EQ(states,
              (std::vector<CloudSaveState>{CloudSaveState::Loading, CloudSaveState::LoadSucceed}));
    CloudSaveManager::CloudReload();
    // Opens the save file anew, so the 777 is read from what the reload left there and not from an
    // object held since before.
    EXPECT_EQ(engine::SaveFile(SaveManager::kSaveFileName).Load<int>("Hero/Gold"), 777);
}

}  // namespace
}  // namespace ashvale::platform
