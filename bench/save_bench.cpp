// Save time of a realistic save file: about a thousand keys of counters, achievements,
// equipment and shop records, a spirit inventory and statistics (some 95 KB of JSON).
// Reports the game's auto-save (write test, stage check, backup, atomic write with fsync,
// and the snapshot it takes) next to the raw operation it stands on: writing the same bytes to a
// temporary file, fsyncing it, renaming it over the target and fsyncing the folder. The counter
// x_raw_write is the protocol's time as a multiple of that raw write, measured in the same
// run. Also the write alone with and without encryption, and opening the file.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>

#include "engine/savefile/disk_io.h"
#include "engine/savefile/save_file.h"
#include "engine/static_state.h"
#include "engine/time/clock.h"
#include "foundation/save/save_list_manager.h"
#include "foundation/save/save_manager.h"

namespace {
using namespace ashvale;
using engine::SaveFile;

struct Spirit {
    std::string key;
    int level = 0;
    float exp = 0;
    std::vector<std::string> status;
    engine::DateTime gotTime;
    ASHVALE_SAVE_RECORD(Spirit, "SpiritModel", key, level, exp, status, gotTime)
};

struct Item {
    int Level = 0;
    bool isUpgrading = false;
    engine::DateTime beginTime;
    std::vector<std::int32_t> efs;
    ASHVALE_SAVE_RECORD(Item, "EquipItemModel", Level, isUpgrading, beginTime, efs)
};

void Fill(SaveFile& f) {
    f.Save("version", std::string("v1.1"));
    for (int i = 0; i < 150; ++i) {
        f.Save("Achievement/ach" + std::to_string(i) + "/progress", i * 37);
        f.Save("Achievement/ach" + std::to_string(i) + "/rewardGotten_0", i % 2 == 0);
    }
    for (int i = 0; i < 60; ++i)
        f.Save("Item/item" + std::to_string(i),
               Item{i, i % 3 == 0, engine::DateTime(2026, 12, 30, 12, 0, 0), {1, 2, 3, 4, 5, 6}});
    std::vector<Spirit> spirits;
    for (int i = 0; i < 200; ++i)
        spirits.push_back({"spirit" + std::to_string(i),
                           i % 30,
                           12.5f * static_cast<float>(i),
                           {"Atk_12", "Def_7", "ItemSkill_k2"},
                           engine::DateTime(2026, 1, 1)});
    f.Save("Shop/SpiritInventory", spirits);
    for (int i = 0; i < 200; ++i)
        f.Save("Spirit/" + std::to_string(i), spirits[static_cast<std::size_t>(i)]);
    std::map<std::string, std::int32_t> stats, monsters;
    for (int i = 0; i < 50; ++i) stats["stat" + std::to_string(i)] = i * 1000;
    for (int i = 0; i < 150; ++i) monsters["monster" + std::to_string(i)] = i * 13;
    f.Save("Stats", stats);
    f.Save("MonsterStatistics", monsters);
    for (int i = 0; i < 30; ++i) {
        f.Save("DayCounter_Count_k" + std::to_string(i), i);
        f.Save("DayCounter_LastActiveTime_k" + std::to_string(i), engine::DateTime(2026, 12, 30));
        f.Save("Counter_c" + std::to_string(i), i * 7);
    }
    for (int i = 0; i < 100; ++i) f.Save("Shop/shop" + std::to_string(i) + "_lv", i);
    engine::OrderedSet<std::string> cleared;
    for (int i = 1; i <= 120; ++i) cleared.Add("Forest_" + std::to_string(i));
    f.Save("Map/Stage/ClearedStages", cleared);
    f.Save("Hero/Gold", 123456789);
}

struct Folder {
    Folder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "ashvale-bench-XXXXXX");
        path = ::mkdtemp(pattern.data());
        engine::StaticState::ResetAll();
        engine::SaveFileSettings s;
        s.folder = path;
        SaveFile::SetDefaultSettings(s);
    }
    ~Folder() { std::filesystem::remove_all(path); }
    std::filesystem::path path;
};

// The raw crash-safe write of bytes: temporary file, fsync, rename, folder fsync.
bool RawWrite(const std::filesystem::path& file, const std::vector<std::uint8_t>& bytes) {
    const auto tmp = file.string() + ".tmp";
    const int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) return false;
    bool ok = ::write(fd, bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size()) &&
              ::fsync(fd) == 0;
    ok = ::close(fd) == 0 && ok;
    ok = ok && ::rename(tmp.c_str(), file.c_str()) == 0;
    const int dir = ::open(file.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    ok = ok && dir >= 0 && ::fsync(dir) == 0;
    if (dir >= 0) ::close(dir);
    return ok;
}

void BM_RawWrite(benchmark::State& state) {
    Folder folder;
    auto f = SaveFile::CreateEmpty("SaveFile.es3");
    Fill(f);
    const auto bytes = f.ExportRawBytes();
    for (auto _ : state)
        if (!RawWrite(folder.path / "raw.es3", bytes)) state.SkipWithError("raw write failed");
    state.counters["bytes"] = static_cast<double>(bytes.size());
}
BENCHMARK(BM_RawWrite)->Unit(benchmark::kMillisecond);

// The game's auto-save as it runs every 30 s of play: Save("auto") with the snapshot it
// announces (a copy of the file in "SaveList/", the list rewritten, the oldest snapshot
// dropped beyond 60), and the raw write of the same bytes, alternated round by round so both
// see the same disk; reports both, their ratio and the fsyncs of one auto-save.
void BM_SaveProtocol(benchmark::State& state) {
    Folder folder;
    // Each auto-save 30 s after the one before, as in play: every snapshot gets its own name.
    auto now = engine::DateTime(2026, 12, 30, 12, 0, 0);
    engine::Clock::SetWallClock([&now] { return now; });
    SaveListManager::Init();
    Fill(SaveManager::data());
    SaveManager::Save("First Save");
    std::int64_t flushes = 0;
    engine::savefile_detail::SetDiskFault([&flushes](auto step, const auto&) {
        using engine::savefile_detail::DiskStep;
        flushes += step == DiskStep::FlushTemporary || step == DiskStep::FlushFolder;
        return 0;
    });
    using Clock = std::chrono::steady_clock;
    Clock::duration saving{}, raw{};
    std::vector<std::uint8_t> bytes;
    for (auto _ : state) {
        SaveManager::data().Save("Hero/Gold", static_cast<std::int32_t>(state.iterations()));
        now = now.AddSeconds(30);
        auto t0 = Clock::now();
        if (!SaveManager::Save("auto")) state.SkipWithError("save failed");
        auto t1 = Clock::now();
        saving += t1 - t0;
        state.PauseTiming();
        bytes = SaveManager::data().ExportRawBytes();
        t0 = Clock::now();
        if (!RawWrite(folder.path / "raw.es3", bytes)) state.SkipWithError("raw write failed");
        raw += Clock::now() - t0;
        state.ResumeTiming();
    }
    engine::savefile_detail::SetDiskFault(nullptr);
    if (SaveListManager::GetSaveList().empty()) state.SkipWithError("no snapshot was taken");
    const double n = static_cast<double>(state.iterations());
    state.counters["bytes"] = static_cast<double>(bytes.size());
    state.counters["save_ms"] = std::chrono::duration<double, std::milli>(saving).count() / n;
    state.counters["raw_write_ms"] = std::chrono::duration<double, std::milli>(raw).count() / n;
    state.counters["x_raw_write"] = static_cast<double>(saving.count()) /
                                    static_cast<double>(std::max<Clock::rep>(raw.count(), 1));
    state.counters["fsyncs"] = static_cast<double>(flushes) / n;
    engine::StaticState::ResetAll();
}
BENCHMARK(BM_SaveProtocol)->Unit(benchmark::kMillisecond);

void BM_Write(benchmark::State& state) {
    Folder folder;
    auto settings = SaveFile::DefaultSettings();
    if (state.range(0) == 1) settings.encryption = engine::SaveEncryption::Aes;
    auto f = SaveFile::CreateEmpty("SaveFile.es3", settings);
    Fill(f);
    for (auto _ : state) f.Sync();
    state.SetLabel(state.range(0) == 1 ? "aes" : "plain");
}
BENCHMARK(BM_Write)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_Open(benchmark::State& state) {
    Folder folder;
    auto f = SaveFile::CreateEmpty("SaveFile.es3");
    Fill(f);
    f.Sync();
    for (auto _ : state) benchmark::DoNotOptimize(SaveFile("SaveFile.es3").Size());
}
BENCHMARK(BM_Open)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
