// Loading the game's tables against reading their bytes. One run reports the raw read of
// every file of assets/config, the TSV reader alone over those bytes, and the whole load
// (reader, cell parsing, checks, registry). Each of the last two reads the files raw in
// every iteration too, outside its timing, and reports both processor times and their
// ratio (x_raw_read), so the ratio and the raw figure it stands on come from the same
// moment of the same machine.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <ctime>
#include <deque>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/log_base.h"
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

// The raw operation: open, size and read each file with the system calls, nothing more.
std::string ReadAll(const fs::path& file) {
    std::string out;
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return out;
    struct stat st {};
    if (::fstat(fd, &st) == 0) {
        out.resize(static_cast<std::size_t>(st.st_size));
        std::size_t done = 0;
        while (done < out.size()) {
            const ssize_t n = ::read(fd, out.data() + done, out.size() - done);
            if (n <= 0) break;
            done += static_cast<std::size_t>(n);
        }
        out.resize(done);
    }
    ::close(fd);
    return out;
}

std::size_t ReadAllFiles(const std::vector<fs::path>& files) {
    std::size_t bytes = 0;
    for (const auto& f : files) bytes += ReadAll(f).size();
    return bytes;
}

// Processor time of this thread, system calls included: the machine the figures come from
// is shared, and wall time there measures the neighbours as much as the code.
double CpuSeconds() {
    timespec ts{};
    ::clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) * 1e-9;
}

// Runs `op` and the raw read of every file of the folder in turn, each iteration, and
// reports both and their ratio; `op` returns what it built, freed outside the timing.
template <typename Op>
void CompareWithRawRead(benchmark::State& state, Op op) {
    const auto files = ConfigFiles();
    double opSeconds = 0, rawSeconds = 0;
    std::size_t bytes = 0;
    for (auto _ : state) {
        double t0 = CpuSeconds();
        auto built = op();
        double t1 = CpuSeconds();
        opSeconds += t1 - t0;
        state.PauseTiming();
        benchmark::DoNotOptimize(built);
        { [[maybe_unused]] auto freed = std::move(built); }
        t0 = CpuSeconds();
        bytes = ReadAllFiles(files);
        t1 = CpuSeconds();
        rawSeconds += t1 - t0;
        state.ResumeTiming();
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["bytes"] = static_cast<double>(bytes);
    state.counters["cpu_us"] = opSeconds / n * 1e6;
    state.counters["raw_read_cpu_us"] = rawSeconds / n * 1e6;
    state.counters["x_raw_read"] = opSeconds / rawSeconds;
}

// The raw operation alone: every file of the folder read with open, fstat and read.
void BM_RawRead(benchmark::State& state) {
    const auto files = ConfigFiles();
    std::size_t bytes = 0;
    for (auto _ : state) benchmark::DoNotOptimize(bytes = ReadAllFiles(files));
    state.SetBytesProcessed(static_cast<std::int64_t>(bytes) * state.iterations());
}
BENCHMARK(BM_RawRead)->Unit(benchmark::kMicrosecond);

// The TSV reader alone over the bytes of every table file (read once, before), in the row
// by row form the loader uses: the UTF-8 check and the split into cells.
void BM_ReadTsvOnly(benchmark::State& state) {
    std::vector<std::string> texts;
    for (const auto& f : ConfigFiles())
        if (f.extension() == ".tsv") texts.push_back(ReadAll(f));
    CompareWithRawRead(state, [&] {
        std::size_t cells = 0;
        std::deque<std::string> unquoted;
        for (const auto& t : texts)
            ReadTsvRows(t, "bench.tsv", unquoted,
                        [&](const TsvRow& row) { cells += row.cells.size(); });
        return cells;
    });
}
BENCHMARK(BM_ReadTsvOnly)->Unit(benchmark::kMicrosecond);

// Everything start-up does with the tables: read, split, parse every cell into the records,
// the checks (formulas included), and the registry's collections.
void BM_LoadTables(benchmark::State& state) {
    engine::Log::SetConsoleLevel(engine::LogType::Warning);
    const auto folder = ConfigLoader::DefaultFolder();
    CompareWithRawRead(state, [&] {
        auto set = ConfigLoader::Load(folder);
        return std::make_unique<TableRegistry>(set);
    });
}
BENCHMARK(BM_LoadTables)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
