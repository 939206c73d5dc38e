// A real save damaged under one key, played: the game must start, play and save whatever the
// key holds. The save is made once by playing a new game; the input picks the key (first two
// bytes) and the damage (third byte): one of the sweep's kinds, or, past them, the rest of the
// input as the stored value of the key's own type (when it is JSON).
#include <algorithm>
#include <cstdlib>

#include "foundation/game/testing/save_sweep.h"
#include "fuzz_support.h"

using namespace ashvale;
using engine::SaveFile;
using testing::GameRun;

namespace {

// Plays the folder's save; any sign that the game did not start, play and save is a finding.
void PlayOrTrap(const std::filesystem::path& dir) {
    GameRun run(dir);
    run.Start();
    if (!run.EnterGame()) __builtin_trap();
    run.Play(2);
    run.Quit();
    const auto& saved = run.savedReasons;
    if (!SaveManager::canStart ||
        std::find(saved.begin(), saved.end(), "On Quit/Pause") == saved.end())
        __builtin_trap();
    if (!run.Thrown().empty()) __builtin_trap();
}

const SaveFile& RealSave() {
    static const SaveFile real = [] {
        const auto dir = fuzz::Scratch() / "real";
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        {
            GameRun run(dir);
            run.Start();
            if (!run.EnterGame()) __builtin_trap();
            run.Play(120);
            run.Quit();
        }
        return SaveFile(dir / SaveFile::DefaultSaveFileName);
    }();
    return real;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Quiet();
    if (size < 3) return 0;
    const SaveFile& real = RealSave();
    const auto keys = real.GetKeys();
    const std::string& key = keys[(data[0] << 8 | data[1]) % keys.size()];
    SaveFile planted = real;
    constexpr std::size_t kinds = std::size(testing::kAllDamages);
    if (data[2] < kinds) {
        testing::PlantDamage(planted, key, testing::kAllDamages[data[2]]);
    } else {
        const auto value = engine::SaveJson::parse(fuzz::Text(data + 3, size - 3), nullptr, false);
        if (value.is_discarded()) return 0;
        if (!planted.SetRaw(key, planted.TypeOf(key), value)) return 0;
    }
    const auto dir = fuzz::Scratch() / "play";
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    planted.SetPath(dir / SaveFile::DefaultSaveFileName);
    planted.Sync();
    PlayOrTrap(dir);
    return 0;
}
