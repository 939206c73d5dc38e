#pragma once
// The save manager's side of the cloud copy: push the save file to the games service, fetch
// the copy back and, after the player confirms, merge it into the local save. Every stage
// is reported to the settings panel as a CloudSaveState.
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/task.h"
#include "engine/event.h"
#include "engine/time/datetime.h"

namespace ashvale {

enum class CloudSaveState : std::int32_t {
    LoadCdTimeNow = 0,
    Loading = 1,
    SavedataNotInCloud = 2,
    LoadSucceed = 3,
    ReloadFailed = 4,
    SaveCdTimeNow = 5,
    Saving = 6,
    SaveSucceed = 7,
    SaveFailed = 8,
    NotAuthenticate = 9,
};

class CloudSaveManager {
  public:
    static constexpr const char* LastSaveTimeKey = "Cloud_LastSaveTime";
    static constexpr const char* LastLoadTimeKey = "Cloud_LastLoadTime";
    static constexpr const char* AutoCloudSaveKey = "isAutoCloudSave";

    // Push with state reports.
    static void CloudSave();
    // Fetch with state reports; the settings panel asks the player first.
    static void CloudLoad();
    // Merges the fetched copy into the local save, writes it and raises onReloaded.
    static void CloudReload();
    static engine::Task<bool> PushToCloud();
    // True when a copy arrived and was accepted: it must read as a save file of a version
    // this game can load ("v1." with a minor not above ours).
    static engine::Task<bool> FetchFromCloud();
    // The automatic push, at most every 48 hours of the device clock.
    static void AutoCloudSave();

    static bool IsItSaveCdTime();
    static bool IsItLoadCdTime();
    static engine::DateTime LastSaveTime();
    static void SetLastSaveTime(engine::DateTime time);
    static engine::DateTime GetLastLoadTime();
    static bool IsAutoCloudSave();
    static void SetIsAutoCloudSave(bool value);

    // The settings panel's handler (assigned, not added).
    static engine::Slot<void(CloudSaveState)> cloudSaveCallBack;

    // The last accepted copy, until the process ends.
    static const std::optional<std::vector<std::uint8_t>>& PendingCloudBytes();

    static void Reset();
};

}  // namespace ashvale
