/*
 * Checks the cloud copy from sign-in to reload against a storage service held in memory. A call
 * goes from CloudSaveManager through CloudStorageService to the fake, which the resolver hands
 * out; Pump then runs the continuations, and the reported states collect in a list the tests
 * compare. Most tests sign in first, set the fake's answers, make a call and pump before they look
 * at anything. Two clocks matter: the trusted one stamps a push, while the device clock decides
 * whether a waiting time has passed.
 */
#include "foundation/cloud/cloud_save.h"

#include <gtest/gtest.h>

#include "engine/core/task.h"
#include "engine/frame_hooks.h"
#include "engine/prefs/preferences.h"
#include "engine/settings/paths.h"
#include "foundation/cloud/cloud_storage_service.h"
#include "foundation/save/save_list_manager.h"
#include "foundation/save/save_version.h"
#include "foundation/save/testing/save_fixture.h"
#include "services/service_resolver.h"

namespace ashvale {
namespace {

using engine::DateTime;
using engine::SaveFile;
using engine::Task;
using engine::TimeSpan;

// A storage service whose answers the test sets; every call completes at once.
class FakeStorage : public IStorageService, public IAuthenticatedService, public IExternalService {
  public:
    std::string Name() const override { return "FakeStorage"; }
    bool IsAuthenticated() const override { return authenticated; }
    // There are two ways to fail: failSignIn gives a faulted task, a false signInResult a task
    // that completes with false. The attempt is counted before either, so signIns shows how often
    // the service was really reached.
    Task<bool> AuthenticateAsync() override {
        ++signIns;
        if (failSignIn)
            return Task<bool>::FromException(
                std::make_exception_ptr(std::runtime_error("no network")));
        if (signInResult) authenticated = true;
        return Task<bool>::FromResult(signInResult);
    }
    void ResetAuthentication() override { authenticated = false; }
    // An empty cloud value stands for a player who has no copy yet; it is an answer, not an error.
    Task<StorageBytes> FetchAsync() override {
        ++fetches;
        return Task<StorageBytes>::FromResult(cloud);
    }
    // Copies the bytes from start up to start + length. A refused push is still recorded in pushes
    // but leaves the cloud copy alone; a faulted one is not recorded at all.
    Task<bool> PushAsync(const std::vector<std::uint8_t>& data, std::int32_t start,
                         std::int32_t length) override {
        if (failPush)
            return Task<bool>::FromException(std::make_exception_ptr(std::runtime_error("quota")));
        pushes.emplace_back(data.begin() + start, data.begin() + start + length);
        if (pushResult) cloud = pushes.back();
        return Task<bool>::FromResult(pushResult);
    }

    // By default every call succeeds and the player is signed out, so a test sets only what it
    // wants to go wrong.
    bool authenticated = false, signInResult = true, failSignIn = false, pushResult = true,
         failPush = false;
    int signIns = 0, fetches = 0;
    StorageBytes cloud;
    std::vector<std::vector<std::uint8_t>> pushes;
};

class StorageResolver : public ServiceResolverBase {
  public:
    explicit StorageResolver(std::shared_ptr<FakeStorage> s) : storage_(std::move(s)) {}
    // Answers for the storage interface in one domain only; any other request gets false and
    // leaves the service pointer untouched.
    bool TryGetServiceObject(std::type_index type, const std::string&, std::string_view domain,
                             std::shared_ptr<IExternalService>& service) override {
        if (type != typeid(IStorageService) || domain != "corvenant-games") return false;
        service = storage_;
        return true;
    }

  private:
    // Shared with the fixture, so a test can still change the answers after the resolver has been
    // given away.
    std::shared_ptr<FakeStorage> storage_;
};

class CloudSaveTest : public testing::SaveFixture {
  protected:
    void SetUp() override {
        SaveFixture::SetUp();
        engine::Paths::SetDataDir(dir.Path());
        ServiceResolver::SetDefaultResolver(std::make_unique<StorageResolver>(storage));
        // The slot holds one handler, so this takes the settings panel's place and records each
        // state in the order it is reported.
        CloudSaveManager::cloudSaveCallBack = [this](CloudSaveState s) { states.push_back(s); };
    }
    // The fake's tasks are complete at once, but their continuations still need the frame hook and
    // the dispatcher. Several rounds are run because one continuation may queue the next.
    static void Pump() {
        for (int i = 0; i < 6; ++i) {
            engine::FrameHooks::Run(engine::FramePhase::Input);
            engine::Dispatcher::RunPending();
        }
    }
    void SignIn() {
        CloudStorageService::AuthenticateAsync();
        Pump();
        ASSERT_TRUE(CloudStorageService::GetIsUseStorageService());
    }
    // A cloud copy as another device would have pushed it.
    static std::vector<std::uint8_t> Copy(const std::function<void(SaveFile&)>& fill) {
        // Built in a file object of its own, so filling it does not touch the local save.
        auto f = SaveFile::CreateEmpty("Other");
        fill(f);
        return f.ExportRawBytes();
    }

    std::shared_ptr<FakeStorage> storage = std::make_shared<FakeStorage>();
    std::vector<CloudSaveState> states;
};

using S = CloudSaveState;

TEST_F(CloudSaveTest, SignInRecordsItsResultAndAnnouncesIt) {
    int announced = 0;
    auto c = CloudStorageService::OnAuthenticateAsynced.Connect([&] { ++announced; });
    storage->signInResult = false;
    CloudStorageService::AuthenticateAsync();
    Pump();
    EXPECT_FALSE(CloudStorageService::GetIsUseStorageService());
    // The fallback of -1 tells a stored refusal (0) from a result that was never written.
    EXPECT_EQ(engine::Preferences::GetInt("AuthResult", -1), 0);
    storage->signInResult = true;
    CloudStorageService::AuthenticateAsync();
    Pump();
    EXPECT_TRUE(CloudStorageService::GetIsUseStorageService());
    EXPECT_EQ(engine::Preferences::GetInt("AuthResult", -1), 1);
    // Two announcements for two attempts: a refused sign-in is announced as well.
    EXPECT_EQ(announced, 2);
    CloudStorageService::Logout();
    EXPECT_FALSE(CloudStorageService::GetIsUseStorageService());
    EXPECT_FALSE(storage->authenticated);
    EXPECT_EQ(engine::Preferences::GetInt("AuthResult", -1), 0);
}

TEST_F(CloudSaveTest, ASecondSignInWaitsForTheFirstAndAnErrorIsLogged) {
    storage->failSignIn = true;
    // The task is kept to show that the caller sees the fault too, besides the log entry.
    auto first = CloudStorageService::AuthenticateAsync();
    CloudStorageService::AuthenticateAsync();  // still running: ignored
    Pump();
    EXPECT_EQ(storage->signIns, 1);
    EXPECT_TRUE(first.IsFaulted());
    EXPECT_TRUE(LoggedPrefix("SSM: AuthenticateAsyncError - no network"));
    storage->failSignIn = false;
    CloudStorageService::AuthenticateAsync();
    Pump();
    EXPECT_EQ(storage->signIns, 2) << "the running flag was cleared";
}

TEST_F(CloudSaveTest, PushOrFetchWhileSignedOutOnlyReportsIt) {
    CloudSaveManager::CloudSave();
    CloudSaveManager::CloudLoad();
    Pump();
    EXPECT_EQ(states, (std::vector<S>{S::NotAuthenticate, S::NotAuthenticate}));
    // The sign-in check comes before the push, which would have stored a new time and written the
    // file.
    EXPECT_FALSE(SaveFile::FileExists(SaveManager::kSaveFileName)) << "nothing was saved";
    EXPECT_TRUE(storage->pushes.empty());
    EXPECT_EQ(storage->fetches, 0);
}

TEST_F(CloudSaveTest, APushSavesAndSendsTheFileWithItsTime) {
    SignIn();
    SaveManager::data().Save("Hero/Gold", 120);
    CloudSaveManager::CloudSave();
    Pump();
    EXPECT_EQ(states, (std::vector<S>{S::Saving, S::SaveSucceed}));
    ASSERT_EQ(storage->pushes.size(), 1u);
    auto pushed = SaveFile::CreateEmpty("Pushed");
    pushed.ImportRawBytes(storage->pushes[0]);
    EXPECT_EQ(pushed.Load<int>("Hero/Gold"), 120);
    // The time is stored before the file is saved and exported, so the pushed copy and the file on
    // disk carry the same one. Were it stored afterwards, both would hold the time of the push
    // before.
    EXPECT_EQ(pushed.Load<DateTime>("Cloud_LastSaveTime"), trustedNow);
    EXPECT_EQ(Disk().Load<DateTime>("Cloud_LastSaveTime"), trustedNow);
}

TEST_F(CloudSaveTest, ADeviceClockBehindTheTrustedClockHoldsTheNextPush) {
    SignIn();
    // The first push has no stored time and goes through. It stores the trusted time, so to a
    // device ten minutes behind the last save lies 600 seconds ahead; a difference of 0 or less
    // holds the next push.
    clock.SetNow(trustedNow - TimeSpan::FromMinutes(10));
    CloudSaveManager::CloudSave();
    Pump();
    CloudSaveManager::CloudSave();
    Pump();
    EXPECT_EQ(states, (std::vector<S>{S::Saving, S::SaveSucceed, S::SaveCdTimeNow}));
    // One second past the stored time the difference is 1, and the push is let through.
    clock.SetNow(trustedNow + TimeSpan::FromSeconds(1));
    CloudSaveManager::CloudSave();
    Pump();
    EXPECT_EQ(states.back(), S::SaveSucceed);
    EXPECT_EQ(storage->pushes.size(), 2u);
}

TEST_F(CloudSaveTest, ARefusedPushRestoresTheLastSaveTime) {
    SignIn();
    const DateTime earlier{2026, 12, 1, 8, 0, 0};
    CloudSaveManager::SetLastSaveTime(earlier);
    int changes = 0;
    // Set only after the earlier time was stored, so that call is not counted.
    SaveManager::OnLastSaveTimeChanged = [&] { ++changes; };
    storage->pushResult = false;
    CloudSaveManager::CloudSave();
    Pump();
    EXPECT_EQ(states, (std::vector<S>{S::Saving, S::SaveFailed}));
    EXPECT_EQ(CloudSaveManager::LastSaveTime(), earlier);
    // One change puts in the new time before the push, the other puts the earlier time back after
    // the refusal.
    EXPECT_EQ(changes, 2);
}

TEST_F(CloudSaveTest, AServiceErrorDuringAPushIsLoggedWithoutAFinalState) {
    SignIn();
    storage->failPush = true;
    CloudSaveManager::CloudSave();
    Pump();
    // A faulted push ends without SaveSucceed or SaveFailed, unlike a refused one, which reports
    // SaveFailed.
    EXPECT_EQ(states, (std::vector<S>{S::Saving}));
    EXPECT_TRUE(LoggedPrefix("SSM: PushDataError - quota"));
    // The time is put back after a fault too; there was no earlier push, so that is MinValue.
    EXPECT_EQ(CloudSaveManager::LastSaveTime(), DateTime::MinValue);
}

TEST_F(CloudSaveTest, AFetchWithoutACloudCopyFails) {
    SignIn();
    CloudSaveManager::CloudLoad();
    Pump();
    // A missing copy is reported as ReloadFailed, the same state as a copy that is not accepted.
    EXPECT_EQ(states, (std::vector<S>{S::Loading, S::ReloadFailed}));
    EXPECT_FALSE(CloudSaveManager::PendingCloudBytes());
}

TEST_F(CloudSaveTest, ConfirmingALoadMergesTheCopyIntoTheLocalSave) {
    SignIn();
    // The three values cover the merge: gold is in both saves and the cloud's wins, OnlyLocal has
    // to survive, and OnlyCloud has to be added.
    SaveManager::data().Save("version", std::string("v1.1"));
    SaveManager::data().Save("Hero/Gold", 5);
    SaveManager::data().Save("OnlyLocal", std::string("kept"));
    storage->cloud = Copy([](SaveFile& f) {
        f.Save("version", std::string("v1.1"));
        f.Save("Hero/Gold", 900);
        f.Save("OnlyCloud", true);
    });
    int reloaded = 0;
    auto c = SaveManager::onReloaded.Connect([&] { ++reloaded; });
    CloudSaveManager::CloudLoad();
    Pump();
    ASSERT_EQ(states, (std::vector<S>{S::Loading, S::LoadSucceed}));
    // LoadSucceed means only that an accepted copy is waiting; CloudReload is the step that
    // changes the save.
    EXPECT_EQ(SaveManager::data().Load<int>("Hero/Gold"), 5)
        << "nothing changes before the player confirms";

    CloudSaveManager::CloudReload();
    EXPECT_EQ(reloaded, 1);
    auto disk = Disk();
    EXPECT_EQ(disk.Load<int>("Hero/Gold"), 900);
    EXPECT_TRUE(disk.Load<bool>("OnlyCloud"));
    EXPECT_EQ(disk.Load<std::string>("OnlyLocal"), "kept");
    EXPECT_EQ(SaveManager::data().Load<int>("Hero/Gold"), 900);
    // The save as it was before the reload is kept in the save list.
    const auto list = SaveListManager::GetSaveList();
    ASSERT_EQ(list.size(), 1u);
    // The list entry holds the old gold of 5, because the save is kept before the copy is merged.
    EXPECT_EQ(SaveFile("SaveList/" + list.back()).Load<int>("Hero/Gold"), 5);
}

TEST_F(CloudSaveTest, ACopyThatCannotBeLoadedIsRefusedAndTheSaveStaysAsItWas) {
    struct Case {
        const char* what;
        std::vector<std::uint8_t> bytes;
    };
    const auto withVersion = [](const char* v) {
        return Copy([v](SaveFile& f) {
            f.Save("version", std::string(v));
            f.Save("Hero/Gold", 1);
        });
    };
    // Each case stops at a different check: bytes that do not read throw on import, v2.0 is not a
    // supported version, v1.5 has a higher minor than the game's, and a copy with no version
    // counts as "v0.0".
    const Case cases[] = {
        {"not a save file", {'n', 'o', 't', ' ', 'j', 's', 'o', 'n'}},
        {"another generation", withVersion("v2.0")},
        {"a newer minor version", withVersion("v1.5")},
        {"no version", Copy([](SaveFile& f) { f.Save("Hero/Gold", 1); })},
    };
    SignIn();
    SaveManager::data().Save("Hero/Gold", 5);
    // Written to disk first, so the file can be compared as well as the cached save.
    SaveManager::Save("test");
    for (const auto& c : cases) {
        states.clear();
        storage->cloud = c.bytes;
        CloudSaveManager::CloudLoad();
        Pump();
        EXPECT_EQ(states, (std::vector<S>{S::Loading, S::ReloadFailed})) << c.what;
        EXPECT_FALSE(CloudSaveManager::PendingCloudBytes()) << c.what;
        // With nothing pending the reload returns at once, so confirming after a refused fetch
        // changes nothing.
        CloudSaveManager::CloudReload();
        EXPECT_EQ(SaveManager::data().Load<int>("Hero/Gold"), 5) << c.what;
        EXPECT_EQ(Disk().Load<int>("Hero/Gold"), 5) << c.what;
    }
}

TEST_F(CloudSaveTest, AnOlderCopyIsMigratedAsAtStartUp) {
    SignIn();
    // The local save is already at v1.1, but the merge brings in the copy's v1.0. The update
    // starts from that merged version; starting from the local one would leave the old names in
    // place.
    SaveManager::data().Save("version", std::string("v1.1"));
    storage->cloud = Copy([](SaveFile& f) {
        f.Save("version", std::string("v1.0"));
        // Written raw in the older form, with the spelling that the update is expected to replace.
        f.SetRaw("Spirit/1", "record", engine::SaveJson{{"status", {"ItemSKill_K2", "Atk"}}});
    });
    CloudSaveManager::CloudLoad();
    Pump();
    ASSERT_EQ(states.back(), S::LoadSucceed);
    CloudSaveManager::CloudReload();
    auto disk = Disk();
    EXPECT_EQ(disk.Load<std::string>("version"), "v1.1");
    EXPECT_EQ((*disk.RawValue("Spirit/1"))["status"][0], "ItemSkill_k2");
}

TEST_F(CloudSaveTest, TheLoadCoolDownFollowsTheLastLoadTime) {
    SignIn();
    // Three seconds ago lies within the 5 seconds, so the load is held; after 3 more the
    // difference is 6 and the fetch goes ahead.
    SaveManager::data().Save("Cloud_LastLoadTime", clock.Now() - TimeSpan::FromSeconds(3));
    CloudSaveManager::CloudLoad();
    Pump();
    EXPECT_EQ(states, (std::vector<S>{S::LoadCdTimeNow}));
    clock.AdvanceSeconds(3);
    CloudSaveManager::CloudLoad();
    Pump();
    // The fake has no copy, so ReloadFailed is the sign that the fetch was really made.
    EXPECT_EQ(states.back(), S::ReloadFailed);
}

TEST_F(CloudSaveTest, TheAutomaticPushRunsOnceEvery48Hours) {
    SignIn();
    CloudSaveManager::AutoCloudSave();
    CloudSaveManager::AutoCloudSave();  // the first still runs
    Pump();
    EXPECT_EQ(storage->pushes.size(), 1u);
    EXPECT_TRUE(states.empty()) << "the automatic push reports nothing";
    // Counted from the trusted time, since that is what the push stored: after 47 hours nothing is
    // sent, after 49 a second push goes out.
    clock.SetNow(trustedNow + TimeSpan::FromHours(47));
    CloudSaveManager::AutoCloudSave();
    Pump();
    EXPECT_EQ(storage->pushes.size(), 1u);
    clock.SetNow(trustedNow + TimeSpan::FromHours(49));
    CloudSaveManager::AutoCloudSave();
    Pump();
    EXPECT_EQ(storage->pushes.size(), 2u);
}

TEST_F(CloudSaveTest, TheAutomaticSwitchIsStoredInTheSave) {
    // Nothing is stored yet, so this reads the default, which is on.
    EXPECT_TRUE(CloudSaveManager::IsAutoCloudSave());
    CloudSaveManager::SetIsAutoCloudSave(false);
    // The switch goes into the cached save at once; no write to disk is needed to read it back.
    EXPECT_FALSE(SaveManager::data().Load<bool>("isAutoCloudSave"));
    EXPECT_FALSE(CloudSaveManager::IsAutoCloudSave());
}

}  // namespace
}  // namespace ashvale
