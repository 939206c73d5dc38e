// Formulas as the tables hold them: parsed, checked and evaluated at a level taken from the
// input's first byte.
#include "engine/formula/formula_engine.h"
#include "fuzz_support.h"

using namespace ashvale;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Quiet();
    if (size == 0) return 0;
    const std::int32_t level = data[0];
    const auto formula = fuzz::Text(data + 1, size - 1);
    static int runs = 0;
    if (++runs % 1000 == 0) engine::FormulaEngine::ClearCache();  // the cache keeps every text
    static constexpr std::string_view kVariables[] = {"Lv", "Rare"};
    try {
        engine::FormulaEngine::Check(formula, kVariables);
    } catch (const engine::FormulaError&) {
    }
    try {
        engine::FormulaEngine engine{{"Lv", level}, {"Rare", 0}};
        (void)engine.Evaluate(formula);
        (void)engine.EvaluateFloat(formula);
        (void)engine.EvaluateInt(formula);
    } catch (const engine::FormulaError&) {
    }
    return 0;
}
