// A save file: read as the package reads any file (every key at every type, then written
// and read back), then put on disk and taken through the game's title-page check and save.
#include "engine/savefile/save_file.h"
#include "engine/settings/paths.h"
#include "foundation/save/save_analytics.h"
#include "foundation/save/save_manager.h"
#include "foundation/save/save_version.h"
#include "foundation/save/stage_save_store.h"
#include "fuzz_support.h"

using namespace ashvale;
using engine::SaveFile;

namespace {

template <typename T>
void TryLoad(const SaveFile& f, const std::string& key) {
    try {
        (void)f.Load<T>(key);
    } catch (const engine::SaveError&) {
    } catch (const engine::SaveTypeError&) {
    }
}

void ReadAsThePackage(std::span<const std::uint8_t> bytes, const engine::SaveFileSettings& s) {
    auto f = SaveFile::CreateEmpty("fuzz.es3", s);
    try {
        f.ImportRawBytes(bytes);
    } catch (const engine::SaveError&) {
        return;
    }
    for (const auto& key : f.GetKeys()) {
        TryLoad<bool>(f, key);
        TryLoad<std::int32_t>(f, key);
        TryLoad<float>(f, key);
        TryLoad<std::string>(f, key);
        TryLoad<engine::DateTime>(f, key);
        TryLoad<std::vector<std::string>>(f, key);
        TryLoad<std::vector<std::int32_t>>(f, key);
        TryLoad<engine::OrderedSet<std::string>>(f, key);
        TryLoad<std::map<std::string, std::int32_t>>(f, key);
    }
    // What was read writes out and reads back.
    auto again = SaveFile::CreateEmpty("again.es3", s);
    try {
        again.ImportRawBytes(f.ExportRawBytes());
    } catch (const engine::SaveError&) {
        __builtin_trap();
    }
    if (again.GetKeys() != f.GetKeys()) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Quiet();
    const auto dir = fuzz::Scratch() / "save";
    engine::SaveFileSettings s;
    s.folder = dir;
    s.flushToDisk = false;  // atomicity is not what is fuzzed
    s.encryptionKey = "fuzzing key";
    ReadAsThePackage({data, size}, s);

    // The game's path: none of these may throw, whatever the file holds.
    std::filesystem::remove_all(dir);
    fuzz::WriteFile(dir / SaveManager::kSaveFileName, fuzz::Text(data, size));
    engine::Paths::SetDataDir(dir);
    SaveFile::SetDefaultSettings(s);
    SaveAnalytics::SetSink([](const std::string&, const SaveEventValues&) {});
    SaveManager::Reset();
    SaveVersion::Reset();
    SaveManager::DataCheck();
    SaveVersion::CheckLocal();
    (void)StageSaveStore::LoadClearedStages();
    (void)SaveManager::Save("auto");
    return 0;
}
