#include "foundation/save/save_manager.h"

#include <sys/stat.h>

#include <optional>
#include <stdexcept>

#include "engine/log.h"
#include "engine/settings/settings.h"
#include "engine/static_state.h"
#include "engine/tween/tween.h"
#include "foundation/save/save_analytics.h"
#include "foundation/save/save_list_manager.h"
#include "foundation/save/save_version.h"
#include "foundation/save/stage_save_store.h"

namespace ashvale {
using engine::Log;
using engine::SaveFile;

bool SaveManager::canStart = false;
engine::Event<const std::string&> SaveManager::OnSaveSucceeded;
engine::Event<> SaveManager::onReloaded;
engine::Slot<void()> SaveManager::OnLastSaveTimeChanged;
engine::Slot<void()> SaveManager::collectGameState;
engine::Slot<void(const engine::OrderedSet<std::string>&)> SaveManager::clearedStagesWriter;

namespace {
// Identifies one version of a file on disk. Every write of the save file replaces it by a
// rename (a new inode and change time), so an equal stamp means the same bytes.
struct FileStamp {
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = -1;
    timespec modified{};
    timespec changed{};
    bool operator==(const FileStamp& o) const {
        return device == o.device && inode == o.inode && size == o.size &&
               modified.tv_sec == o.modified.tv_sec && modified.tv_nsec == o.modified.tv_nsec &&
               changed.tv_sec == o.changed.tv_sec && changed.tv_nsec == o.changed.tv_nsec;
    }
};

std::optional<FileStamp> StampOf(const std::filesystem::path& path) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) return std::nullopt;
    return FileStamp{st.st_dev, st.st_ino, st.st_size, st.st_mtim, st.st_ctim};
}

// What the stage check needs of the file on disk, kept from the last read or write of it
// so each save does not read and parse the whole file again.
struct DiskView {
    FileStamp stamp;
    bool unreadable = false;  // the file could not be opened or its version read
    // The cleared set it holds; empty when it holds none or a damaged one (no clear of it
    // can be read, so none can be lost).
    std::optional<engine::OrderedSet<std::string>> cleared;
};

struct State {
    std::optional<SaveFile> data;
    bool diskUnreadable = false;   // the last check could not read the file on disk
    std::optional<DiskView> disk;  // the file as last read or written, while it is unchanged
    bool autoSaveStarted = false;
    float autoSaveValue = 0;  // the looping value; only its loop ends matter
    engine::Tween autoSaveTween;
    int holds = 0;  // open SaveManager::Hold scopes
    // The last write of the save file and the stamp it left, for copies of it.
    std::vector<std::uint8_t> written;
    std::optional<FileStamp> writtenStamp;
    SaveManager::Recovery recovery = SaveManager::Recovery::None;
};
State& S() {
    static State s;
    return s;
}
const engine::StaticReset reset{"SaveManager", [] { SaveManager::Reset(); }};

std::string ErrorType(const std::exception& e) {
    if (auto* se = dynamic_cast<const engine::SaveError*>(&e)) return se->TypeName();
    return "Exception";
}

// The version decides which migrations run, so a file whose version claims to be text but
// holds something else cannot be trusted: it counts as unreadable, like a file that is not
// JSON. Throws SaveFormatError.
void CheckVersionReadable(const SaveFile& f) {
    if (f.TypeOf(SaveVersion::kKey) == engine::SaveType<std::string>::Name())
        (void)f.Load<std::string>(SaveVersion::kKey);
}

// Opens a save file and checks that it can be trusted; throws SaveError when not.
SaveFile OpenChecked(const std::filesystem::path& path) {
    SaveFile f(path);
    CheckVersionReadable(f);
    return f;
}

// The view of a file's content for the stage check; logs what cannot be read.
DiskView ViewOf(const SaveFile& f, bool logDamage) {
    DiskView view;
    try {
        CheckVersionReadable(f);
    } catch (const std::exception&) {
        view.unreadable = true;
        return view;
    }
    if (!f.KeyExists(SaveManager::kClearedStagesKey)) return view;
    try {
        view.cleared = f.Load<engine::OrderedSet<std::string>>(SaveManager::kClearedStagesKey);
    } catch (const std::exception& e) {
        if (logDamage) Log::Warningf("[SAVE] 磁盘存档的通关信息已损坏: {}", e.what());
    }
    return view;
}

// The newest snapshot that opens as a trusted save, bound to the save file's name; logs each
// newer one that cannot be read.
std::optional<std::pair<std::string, SaveFile>> NewestReadableSnapshot() {
    for (const auto& name : SaveListManager::SnapshotsOnDisk(/*newestFirst=*/true)) {
        try {
            auto f = OpenChecked(SaveListManager::SLMSaveFolder + name);
            f.SetPath(SaveManager::kSaveFileName);
            return std::pair{name, std::move(f)};
        } catch (const std::exception& e) {
            Log::Warningf("[SAVE] the snapshot {} cannot be read either: {}", name, e.what());
        }
    }
    return std::nullopt;
}

// Puts a snapshot under the save file's name; a failure is logged, and the next save writes it.
void CopySnapshotOver(const std::string& name) {
    try {
        SaveFile::CopyFile(SaveListManager::SLMSaveFolder + name, SaveManager::kSaveFileName);
    } catch (const std::exception& e) {
        Log::Errorf("[SAVE] 无法复制快照存档: {}", e.what());
    }
}

// Writes the cached object to the save file with settings and keeps the bytes and stamp of
// the write. Throws SaveError.
void WriteSaveFile(const engine::SaveFileSettings& settings) {
    auto& s = S();
    s.writtenStamp.reset();
    s.written = s.data->Sync(settings);
    s.writtenStamp = StampOf(SaveFile::Resolve(SaveManager::kSaveFileName));
}

// Opens the save file; on failure gives the error's type name and text.
std::optional<SaveFile> TryOpen(std::string& errorType, std::string& errorText) {
    try {
        return OpenChecked(SaveManager::kSaveFileName);
    } catch (const std::exception& e) {
        errorType = ErrorType(e);
        errorText = e.what();
        return std::nullopt;
    }
}
}  // namespace

std::string SaveManager::CorruptedCopyName() {
    if (!SaveFile::FileExists(kCorruptedFileName)) return kCorruptedFileName;
    const std::string stem = "CorruptedBackup";
    for (int n = 2;; ++n) {
        std::string name = stem + "_" + std::to_string(n) + ".es3";
        if (!SaveFile::FileExists(name)) return name;
    }
}

SaveManager::Recovery SaveManager::LastRecovery() {
    return S().recovery;
}

SaveFile SaveManager::LoadSaveFile() {
    std::string errorType, errorText;
    if (auto f = TryOpen(errorType, errorText)) return std::move(*f);

    Log::Error(errorText);
    Log::Error("[SAVE] 存档加载失败，尝试读取备份存档");
    SaveEventValues record{{"error_type", errorType}};

    // The unreadable file is moved aside before anything is copied over it, so it is never
    // lost, whatever the backup turns out to hold.
    // Earlier damaged copies stay: a second one is numbered like the moved-aside versions.
    bool movedAside = false;
    try {
        const std::string aside = CorruptedCopyName();
        SaveFile::RenameFile(kSaveFileName, aside);
        Log::Warningf("[SAVE] the unreadable save file was kept as {}", aside);
        movedAside = true;
    } catch (const std::exception& e) {
        Log::Errorf("[SAVE] 无法移走损坏的存档: {}", e.what());
    }

    const auto backup = SaveFile::BackupPath(kSaveFileName);
    if (SaveFile::FileExists(backup)) {
        // The backup is read where it lies, so a backup that cannot be read leaves no broken
        // copy behind, and one that cannot be copied is still used (the next save writes it).
        std::string backupType, backupText;
        std::optional<SaveFile> f;
        try {
            f.emplace(OpenChecked(backup));
            f->SetPath(kSaveFileName);
        } catch (const std::exception& e) {
            backupType = ErrorType(e);
            backupText = e.what();
        }
        if (f) {
            // Nothing is copied over a broken file that could not be moved aside.
            if (movedAside) {
                try {
                    SaveFile::RestoreBackup(kSaveFileName);
                } catch (const std::exception& e) {
                    Log::Errorf("[SAVE] 无法复制备份存档: {}", e.what());
                }
            }
            Log::Info("[SAVE] 成功从备份恢复");
            S().recovery = Recovery::RestoredFromBackup;
            record.emplace_back("result", "restored_from_backup");
            SaveAnalytics::CustomEvent("SaveData_Corrupted", record);
            return std::move(*f);
        }
        Log::Error(backupText);
        Log::Error("[SAVE] 从备份恢复时失败");
        record.emplace_back("result", "backup_restore_failed");
        record.emplace_back("backup_error_type", backupType);
    } else {
        Log::Warning("[SAVE] 备份存档不存在");
        record.emplace_back("result", "backup_not_exists");
    }
    // The auto-saves' snapshots are copies too, at most half a minute of play older.
    auto snapshot = NewestReadableSnapshot();
    if (snapshot) {
        if (movedAside) CopySnapshotOver(snapshot->first);
        Log::Warningf(
            "[SAVE] neither the save file nor its backup can be read; loaded the newest "
            "readable snapshot, {}",
            snapshot->first);
        record.emplace_back("snapshot", snapshot->first);
        S().recovery = Recovery::RestoredFromBackup;
    } else {
        Log::Error(
            "[SAVE] neither the save file, nor its backup, nor any snapshot can be read; "
            "the game starts empty");
        S().recovery = Recovery::StartedEmpty;
    }
    SaveAnalytics::CustomEvent("SaveData_Corrupted", record);
    return snapshot ? std::move(snapshot->second) : SaveFile::CreateEmpty(kSaveFileName);
}

void SaveManager::ConfigureFromSettings() {
    using engine::Settings;
    engine::SaveFileSettings s;  // files in the data folder
    // Whatever the player wrote there may have meant some protection: writing the save in
    // plain text would be a silent downgrade, so anything but the two known values (a wrong
    // section, a value that is not text) stops the game.
    const auto refuse = [](const char* path, const std::string& what) {
        throw std::invalid_argument("the setting \"" + std::string(path) + "\" " + what +
                                    "; \"save.encryption\" must be \"none\" or \"aes\" (in " +
                                    Settings::FileOf(path).string() + ")");
    };
    if (Settings::Has("save") && !Settings::GetJson("save").is_object())
        refuse("save", "is " + Settings::GetJson("save").dump() + ", not an object");
    std::string encryption = "none";
    if (Settings::Has("save.encryption")) {
        const auto value = Settings::GetJson("save.encryption");
        if (!value.is_string()) refuse("save.encryption", "is " + value.dump() + ", not a text");
        encryption = value.get<std::string>();
    }
    if (encryption == "aes")
        s.encryption = engine::SaveEncryption::Aes;
    else if (encryption != "none")
        refuse("save.encryption", "is \"" + encryption + "\"");
    s.encryptionKey = Settings::GetString("save.encryptionKey", "");
    s.keyFile = Settings::GetString("save.keyFile", "save.key");
    SaveFile::SetDefaultSettings(std::move(s));
}

SaveFile& SaveManager::data() {
    auto& s = S();
    if (!s.data) s.data.emplace(LoadSaveFile());
    return *s.data;
}

bool SaveManager::HasData() {
    return SaveFile::FileExists(kSaveFileName);
}

void SaveManager::DataCheck() {
    if (!HasData()) RestoreBackup();
}

void SaveManager::RestoreBackup() {
    const auto backup = SaveFile::BackupPath(kSaveFileName);
    if (!SaveFile::FileExists(backup)) {
        Log::Info("Backup could not be restored as no backup exists.");
        return;
    }
    // Copying a backup that cannot be read would only put junk under the save's name, to be
    // set aside again as damaged: the snapshots are the copies left to try.
    std::string snapshotName;
    try {
        (void)OpenChecked(backup);
    } catch (const std::exception& e) {
        Log::Errorf("[SAVE] the backup cannot be read and is not restored: {}", e.what());
        auto snapshot = NewestReadableSnapshot();
        if (!snapshot) {
            Log::Error("[SAVE] no snapshot can be read either; there is no save");
            return;
        }
        snapshotName = snapshot->first;
    }
    try {
        if (snapshotName.empty())
            SaveFile::RestoreBackup(kSaveFileName);
        else
            SaveFile::CopyFile(SaveListManager::SLMSaveFolder + snapshotName, kSaveFileName);
    } catch (const std::exception& e) {
        Log::Errorf("[SAVE] the copy cannot be written: {}", e.what());
        return;
    }
    if (snapshotName.empty())
        Log::Info("Backup restored.");
    else
        Log::Warningf("[SAVE] restored the newest readable snapshot, {}", snapshotName);
    S().data.reset();
    data();  // reopen now, with the recovery of an unreadable file
    SaveAnalytics::CustomEvent("SaveData_Restored");
}

bool SaveManager::AllowSaveInLocal(std::string& reason) {
    reason = "normal";
    auto& s = S();
    s.diskUnreadable = false;
    if (!HasData()) return true;
    const auto stamp = StampOf(SaveFile::Resolve(kSaveFileName));
    if (!stamp || !s.disk || !(s.disk->stamp == *stamp)) {
        // Changed since it was last read or written (or never seen): read it again.
        s.disk.reset();
        std::optional<SaveFile> file;
        try {
            file.emplace(OpenChecked(kSaveFileName));
        } catch (const std::exception& e) {
            // Nothing can be lost from a file that cannot be read; the save replaces it.
            Log::Warningf("[SAVE] 无法读取磁盘存档以检查通关信息: {}", e.what());
            s.diskUnreadable = true;
            return true;
        }
        s.disk = ViewOf(*file, true);
        s.disk->stamp = stamp.value_or(FileStamp{});  // no stamp: used once, never matched
    }
    if (!s.disk->cleared || !data().KeyExists(kClearedStagesKey)) return true;
    const auto& onDisk = *s.disk->cleared;
    // A damaged set in the cache reads as empty, so the disk's clears repair it below.
    auto cached = StageSaveStore::LoadClearedStages();
    const std::string* missing = nullptr;
    for (const auto& id : onDisk) {
        if (!cached.Contains(id)) {
            missing = &id;
            break;
        }
    }
    if (!missing) return true;
    reason = "缺失通关信息 " + *missing;
    // Repair with the union, so neither the disk's nor the cache's clears are lost.
    auto merged = cached;
    for (const auto& id : onDisk) merged.Add(id);
    if (clearedStagesWriter)
        clearedStagesWriter(merged);
    else
        StageSaveStore::SaveClearedStages(merged);
    return false;
}

SaveManager::Hold::Hold() {
    ++S().holds;
}
SaveManager::Hold::~Hold() {
    --S().holds;
}
bool SaveManager::IsHeld() {
    return S().holds > 0;
}

bool SaveManager::Save(const std::string& reason) {
    if (IsHeld()) {
        Log::Infof("[SAVE] ({}) folded into the save that follows the change in progress", reason);
        return true;
    }
    // 1. Write test: can the folder take a write at all? Nothing depends on its bytes, so
    // they are written in place, unflushed: no new file each time, which costs the file system
    // more than the bytes.
    try {
        auto temp = SaveFile::CreateEmpty(kTempFileName);
        temp.Save("temp", true);
        SaveFile::OverwriteFile(kTempFileName, temp.ExportRawBytes());
    } catch (const std::exception& e) {
        Log::Errorf("SaveError: {}", e.what());
        return false;
    }
    // 2. Collect the game state.
    if (collectGameState) {
        try {
            collectGameState();
        } catch (const std::exception& e) {
            Log::Errorf("[SAVE] 收集游戏数据失败 ({}): {}", reason, e.what());
            return false;
        }
    }
    // 3. Stage-progress check.
    std::string why;
    try {
        if (!AllowSaveInLocal(why)) {
            Log::Error(why);
            return false;
        }
    } catch (const std::exception& e) {
        // Never thrown on to the auto-save, whose loop would stop for the session.
        Log::Errorf("[SAVE] 通关信息检查失败 ({}): {}", reason, e.what());
        return false;
    }
    // 4. Backup of the file on disk, then the write.
    // Whether the backup may be copied back after a failure: only when it is at least as
    // new as the file on disk. A backup that failed to refresh is older than the file, and
    // copying it back would lose the last good save.
    bool backupCurrent = false;
    try {
        // An unreadable file on disk would only overwrite a good backup with junk.
        if (S().diskUnreadable) {
            Log::Warning("[SAVE] 磁盘存档无法读取，保留现有备份");
            backupCurrent = true;  // the unreadable file loses nothing to it
        } else {
            // The write below flushes the same folder, which makes the backup's entry
            // durable with it; until then the folder holds the older backup.
            SaveFile::CreateBackup(kSaveFileName, /*flushFolder=*/false);
            backupCurrent = true;
        }
        S().disk.reset();
        WriteSaveFile(data().Settings());
        // The file now holds exactly the cache: remember what the next check would read.
        if (const auto stamp = S().writtenStamp) {
            DiskView view = ViewOf(data(), false);
            view.stamp = *stamp;
            S().disk = std::move(view);
        }
    } catch (const std::exception& e) {
        Log::Error(e.what());
        Log::Error("[SAVE] 写入存档文件失败");
        try {
            if (backupCurrent && SaveFile::RestoreBackup(kSaveFileName))
                Log::Info("[SAVE] 已恢复备份存档");
        } catch (const std::exception& re) {
            Log::Error(re.what());
        }
        SaveAnalytics::CustomEvent("SaveData_WriteFailure", {{"error_type", ErrorType(e)}});
        return false;
    }
    // 5. Announce.
    if (OnSaveSucceeded.HasListeners()) OnSaveSucceeded(reason);
    return true;
}

void SaveManager::AutoSave() {
    auto& s = S();
    if (s.autoSaveStarted) return;
    s.autoSaveStarted = true;
    // An endless tween on scaled game time: it stands still while the game is paused.
    s.autoSaveTween = engine::Tween::To(0.0f, 1.0f, kAutoSavePeriodSeconds,
                                        [](float v) { S().autoSaveValue = v; })
                          .SetLoops(-1)
                          .OnStepComplete([] {
                              if (canStart) Save("auto");
                          });
}

std::span<const std::uint8_t> SaveManager::WrittenBytes() {
    const auto& s = S();
    if (!s.writtenStamp || !(StampOf(SaveFile::Resolve(kSaveFileName)) == s.writtenStamp))
        return {};
    return s.written;
}

bool SaveManager::AutoSaveStarted() {
    return S().autoSaveStarted;
}

void SaveManager::Clear() {
    if (!HasData()) return;
    data().Clear();
    DestroyData();
}

void SaveManager::DestroyData() {
    try {
        SaveFile::DeleteFile(kSaveFileName);
    } catch (const std::exception& e) {
        Log::Errorf("[SAVE] {}", e.what());
    }
    S().data.reset();
}

bool SaveManager::LoadSaveData(SaveFile file) {
    file.SetPath(kSaveFileName);
    file.SetSettings(SaveFile::DefaultSettings());
    auto& s = S();
    s.data.emplace(std::move(file));
    try {
        WriteSaveFile(s.data->Settings());
    } catch (const std::exception& e) {
        Log::Error(e.what());
        Log::Error("[SAVE] 写入存档文件失败");
        return false;
    }
    if (onReloaded.HasListeners()) onReloaded();
    return true;
}

namespace {
bool SyncWith(engine::SaveEncryption encryption) {
    auto settings = SaveFile::DefaultSettings();
    settings.encryption = encryption;
    try {
        (void)SaveManager::data();
        WriteSaveFile(settings);
        return true;
    } catch (const std::exception& e) {
        Log::Errorf("[SAVE] {}", e.what());
        return false;
    }
}
}  // namespace

bool SaveManager::Encryption() {
    return SyncWith(engine::SaveEncryption::Aes);
}
bool SaveManager::UnEncryption() {
    return SyncWith(engine::SaveEncryption::None);
}

void SaveManager::Reset() {
    auto& s = S();
    s.autoSaveTween.Kill();
    s = State{};
    canStart = false;
    OnSaveSucceeded.Clear();
    onReloaded.Clear();
    OnLastSaveTimeChanged.Reset();
    collectGameState.Reset();
    clearedStagesWriter.Reset();
}

}  // namespace ashvale
