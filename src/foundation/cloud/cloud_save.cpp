#include "foundation/cloud/cloud_save.h"

#include <exception>

#include "engine/log.h"
#include "engine/savefile/save_file.h"
#include "engine/static_state.h"
#include "engine/time/clock.h"
#include "foundation/cloud/cloud_storage_service.h"
#include "foundation/save/save_list_manager.h"
#include "foundation/save/save_manager.h"
#include "foundation/save/save_version.h"
#include "foundation/save/store_read.h"
#include "foundation/trusted_clock.h"

namespace ashvale {

using engine::DateTime;
using engine::SaveFile;
using engine::TimeSpan;

namespace {

struct State {
    std::optional<std::vector<std::uint8_t>> pending;
    bool autoSaveRunning = false;
    bool autoCloudSave = true;
};
State& S() {
    static State s;
    return s;
}
const engine::StaticReset reset{"CloudSaveManager", [] { CloudSaveManager::Reset(); }};

void Report(CloudSaveState state) {
    if (CloudSaveManager::cloudSaveCallBack) CloudSaveManager::cloudSaveCallBack(state);
}

// The version of a copy; a copy without one reads as "v0.0", as at start-up.
std::string VersionOf(const SaveFile& file) {
    if (file.TypeOf(SaveVersion::kKey) == "string")
        return file.Load<std::string>(SaveVersion::kKey);
    return "v0.0";
}

// Reads the copy on its own first, so that a damaged or foreign copy never reaches the save.
bool Acceptable(const std::vector<std::uint8_t>& bytes) {
    try {
        auto copy = SaveFile::CreateEmpty("CloudCopy");
        copy.ImportRawBytes(bytes);
        const auto version = VersionOf(copy);
        const auto minor = SaveVersion::Minor(version);
        const auto ours = SaveVersion::Minor(SaveVersion::kCurrent).value_or(0);
        if (!SaveVersion::IsSupported(version) || !minor) {
            engine::Log::Errorf("CloudReload failed :cloud copy of version {} is not accepted",
                                version);
            return false;
        }
        if (*minor > ours) {
            engine::Log::Errorf("CloudReload failed :cloud copy of version {} is newer than {}",
                                version, SaveVersion::kCurrent);
            return false;
        }
        return true;
    } catch (const std::exception& e) {
        engine::Log::Errorf("CloudReload failed :{}", e.what());
        return false;
    }
}

}  // namespace

engine::Slot<void(CloudSaveState)> CloudSaveManager::cloudSaveCallBack;

const std::optional<std::vector<std::uint8_t>>& CloudSaveManager::PendingCloudBytes() {
    return S().pending;
}

DateTime CloudSaveManager::LastSaveTime() {
    return StoreRead(LastSaveTimeKey, DateTime::MinValue);
}

void CloudSaveManager::SetLastSaveTime(DateTime time) {
    SaveManager::data().Save(LastSaveTimeKey, time);
    if (SaveManager::OnLastSaveTimeChanged) SaveManager::OnLastSaveTimeChanged();
}

DateTime CloudSaveManager::GetLastLoadTime() {
    return StoreRead(LastLoadTimeKey, DateTime::MinValue);
}

bool CloudSaveManager::IsAutoCloudSave() {
    S().autoCloudSave = StoreRead(AutoCloudSaveKey, S().autoCloudSave);
    return S().autoCloudSave;
}

void CloudSaveManager::SetIsAutoCloudSave(bool value) {
    S().autoCloudSave = value;
    SaveManager::data().Save(AutoCloudSaveKey, value);
}

bool CloudSaveManager::IsItSaveCdTime() {
    const auto last = LastSaveTime();
    if (last == DateTime::MinValue) return false;
    // The stored time is the trusted clock's; the device clock decides when it has passed.
    return (engine::Clock::Now() - last).TotalSeconds() <= 0;
}

bool CloudSaveManager::IsItLoadCdTime() {
    const auto last = GetLastLoadTime();
    if (last == DateTime::MinValue) return false;
    return (engine::Clock::Now() - last).TotalSeconds() <= 5;
}

engine::Task<bool> CloudSaveManager::PushToCloud() {
    const auto previous = LastSaveTime();
    // Stored before the save, so the pushed copy and the local file both carry it.
    SetLastSaveTime(TrustedClock::UtcNow());
    SaveManager::Save("CloudSave");
    const auto bytes = SaveManager::data().ExportRawBytes();
    engine::TaskCompletionSource<bool> done;
    CloudStorageService::PushData(bytes).ContinueWith(
        [done, previous](const engine::Task<bool>& t) mutable {
            const bool ok = t.IsSucceeded() && t.Result();
            // Kept in the cached object only; it reaches the disk with the next save.
            if (!ok) SetLastSaveTime(previous);
            if (t.IsFaulted())
                done.SetException(t.Exception());
            else
                done.SetResult(ok);
        });
    return done.task();
}

void CloudSaveManager::CloudSave() {
    if (!CloudStorageService::GetIsUseStorageService()) {
        Report(CloudSaveState::NotAuthenticate);
        return;
    }
    if (IsItSaveCdTime()) {
        Report(CloudSaveState::SaveCdTimeNow);
        return;
    }
    Report(CloudSaveState::Saving);
    PushToCloud().ContinueWith([](const engine::Task<bool>& t) {
        // A failure of the service was logged; the progress window stays for the player.
        if (t.IsFaulted()) return;
        Report(t.Result() ? CloudSaveState::SaveSucceed : CloudSaveState::SaveFailed);
    });
}

engine::Task<bool> CloudSaveManager::FetchFromCloud() {
    engine::TaskCompletionSource<bool> done;
    CloudStorageService::FetchData().ContinueWith(
        [done](const engine::Task<StorageBytes>& t) mutable {
            if (t.IsFaulted()) {
                S().pending.reset();
                done.SetException(t.Exception());
                return;
            }
            auto bytes = t.Result();
            if (bytes && !Acceptable(*bytes)) bytes.reset();
            S().pending = std::move(bytes);
            done.SetResult(S().pending.has_value());
        });
    return done.task();
}

void CloudSaveManager::CloudLoad() {
    if (!CloudStorageService::GetIsUseStorageService()) {
        Report(CloudSaveState::NotAuthenticate);
        return;
    }
    if (IsItLoadCdTime()) {
        Report(CloudSaveState::LoadCdTimeNow);
        return;
    }
    Report(CloudSaveState::Loading);
    FetchFromCloud().ContinueWith([](const engine::Task<bool>& t) {
        if (t.IsFaulted()) return;
        Report(t.Result() ? CloudSaveState::LoadSucceed : CloudSaveState::ReloadFailed);
    });
}

void CloudSaveManager::CloudReload() {
    if (!S().pending) return;
    // The copy is read and its version checked on its own before anything is replaced, and
    // the save as it is now is kept in the save list, so the player can go back to it.
    if (!Acceptable(*S().pending)) return;
    if (!SaveListManager::KeepCurrentSave()) {
        engine::Log::Error("CloudReload failed :the current save could not be kept");
        return;
    }
    try {
        // Merged into a copy first: bytes that do not read leave the cached save untouched.
        auto merged = SaveManager::data();
        merged.ImportRawBytes(*S().pending);
        const auto version = VersionOf(merged);
        SaveManager::data() = std::move(merged);
        // An older copy of this generation is brought up to date as at start-up.
        SaveVersion::SetVersion(version);
        SaveVersion::UpdateData();
        SaveManager::data().Save(SaveVersion::kKey, SaveVersion::Version());
        if (!SaveManager::LoadSaveData(SaveManager::data()))
            engine::Log::Error("CloudReload failed :the save file was not written");
    } catch (const std::exception& e) {
        engine::Log::Errorf("CloudReload failed :{}", e.what());
    }
}

void CloudSaveManager::AutoCloudSave() {
    if (S().autoSaveRunning) return;
    const auto last = LastSaveTime();
    if (last != DateTime::MinValue && (engine::Clock::Now() - last) <= TimeSpan::FromHours(48))
        return;
    S().autoSaveRunning = true;
    PushToCloud().ContinueWith([](const engine::Task<bool>&) { S().autoSaveRunning = false; });
}

void CloudSaveManager::Reset() {
    S() = State{};
    cloudSaveCallBack.Reset();
}

}  // namespace ashvale
