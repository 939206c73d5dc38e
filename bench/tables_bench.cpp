// Loading the game's tables against reading their bytes. One run reports the raw read of
// every file of assets/config, the TSV reader alone over those bytes, and the whole load
// (reader, cell parsing, checks, registry); the counters give each as a multiple of the raw
// read, so the ratio and the raw figure it stands on come from the same machine and moment.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/log.h"
#include "foundation/config/config_loader.h"
#include "foundation/config/table_registry.h"
#include "foundation/config/tsv.h"

namespace {
using namespace ashvale;
namespace fs = std::filesystem;

std::vector<fs::path> ConfigFiles() {
    std::vector<fs::path> files;
    for (const auto& e : fs::directory_iterator(ConfigLoader::DefaultFolder()))
        if (e.is_regular_file()) files.push_back(e.path());
    return files;
}

std::string ReadAll(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream buffer;
    buffer << in.rdbuf();
    return buffer.str();
}

// Seconds per raw read of every file, measured once here so each benchmark can report its
// ratio to it.
double RawReadSeconds() {
    static const double seconds = [] {
        const auto files = ConfigFiles();
        constexpr int kRounds = 50;
        const auto start = std::chrono::steady_clock::now();
        std::size_t bytes = 0;
        for (int i = 0; i < kRounds; ++i)
            for (const auto& f : files) bytes += ReadAll(f).size();
        benchmark::DoNotOptimize(bytes);
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() /
               kRounds;
    }();
    return seconds;
}

void ReportRatio(benchmark::State& state, double secondsPerIteration) {
    state.counters["raw_read_us"] = RawReadSeconds() * 1e6;
    state.counters["x_raw_read"] = secondsPerIteration / RawReadSeconds();
}

void BM_RawRead(benchmark::State& state) {
    const auto files = ConfigFiles();
    std::size_t bytes = 0;
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        bytes = 0;
        for (const auto& f : files) bytes += ReadAll(f).size();
        benchmark::DoNotOptimize(bytes);
    }
    const double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    state.SetBytesProcessed(static_cast<std::int64_t>(bytes) * state.iterations());
    ReportRatio(state, s / static_cast<double>(state.iterations()));
}
BENCHMARK(BM_RawRead)->Unit(benchmark::kMicrosecond);

void BM_ReadTsvOnly(benchmark::State& state) {
    std::vector<std::string> texts;
    for (const auto& f : ConfigFiles())
        if (f.extension() == ".tsv") texts.push_back(ReadAll(f));
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        for (const auto& t : texts) benchmark::DoNotOptimize(ReadTsv(t, "bench.tsv"));
    }
    const double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    ReportRatio(state, s / static_cast<double>(state.iterations()));
}
BENCHMARK(BM_ReadTsvOnly)->Unit(benchmark::kMicrosecond);

void BM_LoadTables(benchmark::State& state) {
    engine::Log::SetConsoleLevel(spdlog::level::warn);
    const auto folder = ConfigLoader::DefaultFolder();
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        auto set = ConfigLoader::Load(folder);
        TableRegistry::Publish(set);
        benchmark::DoNotOptimize(set);
    }
    const double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    ReportRatio(state, s / static_cast<double>(state.iterations()));
}
BENCHMARK(BM_LoadTables)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
