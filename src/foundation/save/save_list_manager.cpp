#include "foundation/save/save_list_manager.h"

#include <algorithm>
#include <filesystem>

#include "engine/core/game_object.h"
#include "engine/log.h"
#include "engine/static_state.h"
#include "engine/time/clock.h"
#include "foundation/save/save_manager.h"

namespace ashvale {
using engine::Log;
using engine::SaveFile;

namespace {
struct State {
    std::vector<std::string> list;
    engine::ScopedConnection onSave;
};
State& S() {
    static State s;
    return s;
}
const engine::StaticReset reset{"SaveListManager", [] { SaveListManager::Reset(); }};

std::string PathOf(const std::string& name) {
    return SaveListManager::SLMSaveFolder + name;
}

// Snapshots and their list are conveniences beside the save and its backup, which are the
// files forced to the disk: these are replaced atomically (a killed process leaves the old or
// the new file) but not flushed, so each auto-save costs the one durable write of the save. A
// power cut may lose the newest snapshots or the list's last change, or leave a snapshot
// unreadable (it is then passed over); an unreadable list is rebuilt from the folder.
void WriteList() {
    auto settings = SaveFile::DefaultSettings();
    settings.flushToDisk = false;
    auto file = SaveFile::CreateEmpty(SaveListManager::kListFile, settings);
    file.Save(SaveListManager::kListKey, S().list);
    file.Sync();
}

}  // namespace

std::vector<std::string> SaveListManager::SnapshotsOnDisk(bool newestFirst) {
    std::vector<std::string> names;
    std::error_code ec;
    for (const auto& e :
         std::filesystem::directory_iterator(SaveFile::Resolve(SLMSaveFolder), ec)) {
        auto name = e.path().filename().string();
        if (IsSnapshotName(name)) names.push_back(name);
    }
    // Their names are their times.
    std::sort(names.begin(), names.end());
    if (newestFirst) std::reverse(names.begin(), names.end());
    return names;
}

void SaveListManager::Start() {
    Init();
    engine::DontDestroyOnLoad(gameObject());
}

bool SaveListManager::IsSnapshotName(const std::string& name) {
    if (name.size() != 16 || name.compare(12, 4, ".es3") != 0) return false;
    return std::all_of(name.begin(), name.begin() + 12,
                       [](char c) { return c >= '0' && c <= '9'; });
}

void SaveListManager::Init() {
    auto& s = S();
    s.list.clear();
    if (SaveFile::FileExists(kListFile)) {
        try {
            SaveFile file(kListFile);
            for (auto& name : file.Load(kListKey, std::vector<std::string>{})) {
                if (IsSnapshotName(name))
                    s.list.push_back(std::move(name));
                else
                    Log::Warningf("[SLM] ignoring list entry that is no snapshot name: {}", name);
            }
        } catch (const std::exception& e) {
            // The files are still there: rebuild the list from the folder.
            Log::Errorf("[SLM] cannot read {}: {}", kListFile, e.what());
            s.list = SnapshotsOnDisk();
        }
    }
    s.onSave = SaveManager::OnSaveSucceeded.Connect([](const std::string& reason) {
        if (reason != "auto") return;
        try {
            SnapshotSaveFile();
        } catch (const std::exception&) {
            // Logged by the snapshot; the save itself succeeded.
        }
    });
    try {
        WriteList();
    } catch (const std::exception& e) {
        Log::Errorf("[SLM] cannot write {}: {}", kListFile, e.what());
    }
}

void SaveListManager::SnapshotSaveFile() {
    auto name = engine::Clock::Now().ToString("yyMMddHHmmss") + ".es3";
    try {
        // The bytes the save just wrote are the file's content: no need to read it back.
        if (const auto written = SaveManager::WrittenBytes(); !written.empty())
            SaveFile::WriteFile(PathOf(name), written, /*flushToDisk=*/false);
        else
            SaveFile::CopyFile(SaveManager::kSaveFileName, PathOf(name));
    } catch (const std::exception& e) {
        Log::Errorf("SLM拷贝存档失败：{}", e.what());
        throw;
    }
    auto& list = S().list;
    // Two snapshots in one second share a file: list it once.
    if (std::find(list.begin(), list.end(), name) == list.end()) list.push_back(name);
    TrimSnapshots();
}

void SaveListManager::TrimSnapshots() {
    auto& list = S().list;
    std::vector<std::string> dropped;
    if (list.size() > kMaxSnapshots) {
        auto extra = static_cast<std::ptrdiff_t>(list.size() - kMaxSnapshots);
        dropped.assign(list.begin(), list.begin() + extra);
        list.erase(list.begin(), list.begin() + extra);
    }
    try {
        WriteList();
    } catch (const std::exception& e) {
        // The list on disk still names the dropped files: keep them and the names.
        Log::Errorf("[SLM] cannot write {}: {}", kListFile, e.what());
        list.insert(list.begin(), dropped.begin(), dropped.end());
        return;
    }
    for (const auto& name : dropped) {
        try {
            SaveFile::DeleteFile(PathOf(name), /*flushFolder=*/false);
        } catch (const std::exception& e) {
            Log::Errorf("[SLM] cannot delete snapshot {}: {}", name, e.what());
        }
    }
}

std::vector<std::string> SaveListManager::GetSaveList() {
    return S().list;
}

bool SaveListManager::LoadSaveData(SaveFile file) {
    if (!KeepCurrentSave()) return false;
    return SaveManager::LoadSaveData(std::move(file));
}

bool SaveListManager::KeepCurrentSave() {
    auto name = engine::Clock::Now().ToString("yyMMddHHmmss") + ".es3";
    try {
        SaveFile copy = SaveManager::data();
        copy.SetPath(PathOf(name));
        copy.SetSettings(SaveFile::DefaultSettings());
        copy.Sync();
    } catch (const std::exception& e) {
        Log::Errorf("[SLM] cannot keep the current save before loading another: {}", e.what());
        return false;
    }
    auto& list = S().list;
    if (std::find(list.begin(), list.end(), name) == list.end()) list.push_back(name);
    TrimSnapshots();
    return true;
}

std::vector<std::string> SaveListManager::RowNames() {
    auto names = GetSaveList();
    std::reverse(names.begin(), names.end());
    std::vector<std::string> rows;
    for (std::size_t i = 0; i < names.size() && rows.size() < 5; i += 10) rows.push_back(names[i]);
    return rows;
}

SaveListManager::SnapshotInfo SaveListManager::ReadSnapshotInfo(const std::string& name) {
    SnapshotInfo info;
    if (!IsSnapshotName(name)) return info;
    try {
        SaveFile file(PathOf(name));
        info.saveTime = file.Load("Time/SaveTime", "");
        info.level = file.Load("Hero/Lv", 0);
        info.levelLimit = file.Load("LevelLimit", 0);
    } catch (const std::exception& e) {
        Log::Errorf("[SLM] cannot read snapshot {}: {}", name, e.what());
    }
    return info;
}

void SaveListManager::Reset() {
    auto& s = S();
    s.onSave.Disconnect();
    s = State{};
}

}  // namespace ashvale
