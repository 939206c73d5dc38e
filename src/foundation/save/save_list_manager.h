#pragma once
// Snapshots: after every auto-save the save file is copied to "SaveList/" + the local
// time "yyMMddHHmmss" + ".es3"; the newest 60 stay, listed oldest first under "SaveList"
// in "SaveList/ManagerData.es3". The save-list window shows some of them and loads one in
// place of the save file.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/savefile/save_file.h"

namespace ashvale {

// The component sits on an object of the first scene; its state is static.
class SaveListManager : public engine::Component {
  public:
    // Runs Init, then keeps the object through scene loads.
    void Start() override;

    static constexpr const char* SLMSaveFolder = "SaveList/";
    static constexpr const char* kListFile = "SaveList/ManagerData.es3";
    static constexpr const char* kListKey = "SaveList";
    static constexpr std::size_t kMaxSnapshots = 60;

    // Loads the list, subscribes the snapshot to auto-saves and writes the list back.
    static void Init();
    // Copies the save file to a new snapshot; a failed copy logs, leaves the list and
    // throws the error on.
    static void SnapshotSaveFile();
    // Drops the oldest names beyond 60: the list is written first, then their files go.
    static void TrimSnapshots();
    static std::vector<std::string> GetSaveList();
    // The snapshot files in the folder, by their time (the list file aside: it may be what
    // cannot be read), oldest first or newest first.
    static std::vector<std::string> SnapshotsOnDisk(bool newestFirst = false);
    // Makes the snapshot the save file, after the current save (the cached object, as the
    // game holds it now) was kept as the newest snapshot, so a wrong choice can be undone from
    // the list. Without that copy nothing is replaced (false).
    static bool LoadSaveData(engine::SaveFile file);
    // Writes the cached save object as a new snapshot at the head of the list; false (logged)
    // when it cannot be written. The cloud reload keeps its backup through it too.
    static bool KeepCurrentSave();

    // A snapshot name: twelve digits and ".es3". Only such names become paths.
    static bool IsSnapshotName(const std::string& name);
    // The names the save-list window shows: newest first, every tenth, at most five.
    static std::vector<std::string> RowNames();

    // What one row shows of a snapshot; a missing or unreadable file reads as empty.
    struct SnapshotInfo {
        std::string saveTime;
        std::int32_t level = 0;
        std::int32_t levelLimit = 0;
    };
    static SnapshotInfo ReadSnapshotInfo(const std::string& name);

    static void Reset();
};

}  // namespace ashvale
