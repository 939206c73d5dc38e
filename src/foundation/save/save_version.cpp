#include "foundation/save/save_version.h"

#include <charconv>

#include "engine/log.h"
#include "engine/static_state.h"
#include "foundation/save/save_manager.h"

namespace ashvale {
using engine::Log;
using engine::SaveFile;

namespace {
std::string& Text() {
    static std::string text;
    return text;
}
const engine::StaticReset reset{"SaveVersion", [] { SaveVersion::Reset(); }};

// Spirit records of saves before 1.1 spelt their item-skill lines "ItemSKill_K2"; the
// lines are now lower-case "k" throughout.
bool MigrateSpiritStatus(engine::SaveJson& record) {
    if (!record.is_object()) return false;
    auto it = record.find("status");
    if (it == record.end() || !it->is_array()) return false;
    bool changed = false;
    for (auto& entry : *it) {
        if (!entry.is_string()) continue;
        auto text = entry.get<std::string>();
        if (text.rfind("ItemSKill", 0) != 0) continue;
        for (auto& c : text)
            if (c == 'K') c = 'k';
        entry = text;
        changed = true;
    }
    return changed;
}

// The version the file holds; "v0.0" (not accepted) when it holds none that reads as text.
// Opening already refuses a version that claims to be text and is not; a file put in place
// by other means (an import) is checked here too, so the check never throws.
std::string StoredVersion(const SaveFile& data) {
    if (data.TypeOf(SaveVersion::kKey) != "string") return "v0.0";
    try {
        return data.Load<std::string>(SaveVersion::kKey);
    } catch (const std::exception& e) {
        Log::Errorf("[SaveVersion](CheckLocal) {}", e.what());
        return "v0.0";
    }
}

// Returns false when the save file is still in place: then it must not be deleted either.
bool MoveAside(const std::string& version) {
    auto target = SaveVersion::AsideName(version);
    // Never replace an earlier file moved aside under the same name.
    std::string name = target;
    for (int n = 2; SaveFile::FileExists(name) || SaveFile::FileExists(SaveFile::BackupPath(name));
         ++n)
        name = target.substr(0, target.size() - 4) + "_" + std::to_string(n) + ".es3";
    try {
        if (SaveFile::FileExists(SaveManager::kSaveFileName))
            SaveFile::RenameFile(SaveManager::kSaveFileName, name);
        auto backup = SaveFile::BackupPath(SaveManager::kSaveFileName);
        if (SaveFile::FileExists(backup)) SaveFile::RenameFile(backup, SaveFile::BackupPath(name));
        Log::Warningf("[SaveVersion] save of version {} moved aside to {}", version, name);
    } catch (const std::exception& e) {
        Log::Errorf("[SaveVersion](CheckLocal) {}", e.what());
    }
    return !SaveFile::FileExists(SaveManager::kSaveFileName);
}
}  // namespace

bool SaveVersion::IsSupported(const std::string& text) {
    return text.size() >= 3 && text.compare(0, 2, "v1") == 0;
}

std::optional<int> SaveVersion::Minor(const std::string& text) {
    auto dot = text.find('.');
    if (dot == std::string::npos) return std::nullopt;
    int minor = 0;
    const char* first = text.data() + dot + 1;
    const char* last = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(first, last, minor);
    if (ec != std::errc() || ptr == first) return std::nullopt;
    return minor;
}

std::string SaveVersion::AsideName(const std::string& version) {
    // The version comes from the file: only plain characters reach the file name.
    std::string safe;
    for (char c : version.substr(0, 32)) {
        bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                     c == '.' || c == '-' || c == '_';
        safe += plain ? c : '_';
    }
    return "SaveFile_" + safe + ".es3";
}

const std::string& SaveVersion::Version() {
    return Text();
}
void SaveVersion::SetVersion(std::string text) {
    Text() = std::move(text);
}
bool SaveVersion::IsCurVersion() {
    return Text() == kCurrent;
}

void SaveVersion::CheckLocal() {
    auto& data = SaveManager::data();  // opens (and recovers) the file first
    if (!SaveManager::HasData())
        Text() = kCurrent;
    else
        Text() = StoredVersion(data);

    if (IsSupported(Text())) {
        UpdateData();
        return;
    }
    if (!MoveAside(Text())) {
        // Deleting it now would destroy the only copy; it stays until the player starts anew.
        Log::Errorf("[SaveVersion](CheckLocal) save of version {} kept in place", Text());
        return;
    }
    SaveManager::DestroyData();
}

void SaveVersion::UpdateData() {
    auto current = Minor(kCurrent).value_or(0);
    auto stored = Minor(Text());
    if (!stored) {
        Log::Warningf("[SaveVersion](UpdateData) version {} has no minor number", Text());
        return;
    }
    int newMinor = *stored;
    if (current > 0 && *stored == 0) {
        auto& data = SaveManager::data();
        for (const auto& key : data.GetKeys()) {
            if (key.rfind("Spirit/", 0) != 0) continue;
            const auto* value = data.RawValue(key);
            auto record = *value;
            if (MigrateSpiritStatus(record)) data.SetRaw(key, data.TypeOf(key), std::move(record));
        }
        newMinor = 1;
    }
    Text() = Text().substr(0, Text().find('.')) + "." + std::to_string(newMinor);
    Log::Info("更新后版本" + Text());
}

void SaveVersion::NewData() {
    SaveManager::Clear();
    SaveManager::data().Save(kKey, std::string(kCurrent));
    SaveManager::AutoSave();
}

void SaveVersion::LoadData() {
    if (!IsSupported(Text())) {
        Log::Error("不支持该版本的存档 " + Text() + "，需要清档后重新开始");
        return;
    }
    if (Text() != kCurrent) UpdateData();
    SaveManager::data().Save(kKey, Text());
    SaveManager::AutoSave();
}

void SaveVersion::Reset() {
    Text().clear();
}

}  // namespace ashvale
