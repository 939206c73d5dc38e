// Cost of the formula evaluations the battle makes per hit (talent values on the shared
// engine), of an item pass (a fresh engine per pass) and of a first compilation.
#include <benchmark/benchmark.h>

#include <cstdint>

#include "engine/formula/formula_engine.h"

namespace {

using ashvale::engine::FormulaEngine;

constexpr const char* kTalent = "ROUND(100*1.15^Lv, 0)+IF(Lv>10, Lv*2, 0)";
constexpr const char* kItem = "IF(Lv>=Ef1UnlockLv, (Lv-Ef1UnlockLv+1)*(1+Rare/4), 0)";

void SharedEngineCachedFormula(benchmark::State& state) {
    FormulaEngine engine{{"Lv", 1}};
    std::int32_t lv = 0;
    for (auto _ : state) {
        engine.SetVariable("Lv", ++lv % 100);
        benchmark::DoNotOptimize(engine.EvaluateFloat(kTalent));
    }
}
BENCHMARK(SharedEngineCachedFormula);

void FreshEnginePerItemPass(benchmark::State& state) {
    std::int32_t lv = 0;
    for (auto _ : state) {
        FormulaEngine engine{{"Lv", ++lv % 50},
                             {"Ef1UnlockLv", 1},
                             {"Ef2UnlockLv", 10},
                             {"Ef3UnlockLv", 20},
                             {"Rare", 2}};
        benchmark::DoNotOptimize(engine.EvaluateInt(kItem));
    }
}
BENCHMARK(FreshEnginePerItemPass);

void FirstCompilation(benchmark::State& state) {
    FormulaEngine engine{{"Lv", 3}};
    for (auto _ : state) {
        FormulaEngine::ClearCache();
        benchmark::DoNotOptimize(engine.Evaluate(kTalent));
    }
}
BENCHMARK(FirstCompilation);

}  // namespace

BENCHMARK_MAIN();
