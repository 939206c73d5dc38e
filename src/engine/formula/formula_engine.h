#pragma once
// Spreadsheet-style formulas of the game's tables, evaluated over muParser.
//
// The tables are authored in a spreadsheet, so the text follows spreadsheet rules: names are
// case-insensitive, `=` and `<>` compare, `^` is power, `\` divides and truncates, and the
// functions are the usual spreadsheet ones (IF, AND, ROUND, MOD, ...). The text is rewritten
// into muParser syntax by a small tokenizer, compiled once and cached by its text for the
// whole process; engines only hold variable values, so a fresh engine per computation costs
// nothing but its variables.
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <map>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

namespace ashvale::engine {

// A formula that does not parse, has more than one result, or names a variable the
// evaluating engine does not hold.
class FormulaError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

class FormulaEngine {
  public:
    FormulaEngine() = default;
    FormulaEngine(std::initializer_list<std::pair<std::string_view, std::int32_t>> variables);

    // Variables hold integers and are looked up without regard to letter case.
    void SetVariable(std::string_view name, std::int32_t value);
    std::optional<std::int32_t> GetVariable(std::string_view name) const;
    bool HasVariable(std::string_view name) const;
    void ClearVariables() { variables_.clear(); }

    // The formula's value. Throws FormulaError as described above. An empty (or blank) text
    // is 0. A result that is not a finite number (0/0, SQRT(-1), MOD(x, 0)) is logged and
    // taken as 0, so one bad cell cannot poison a stat sheet.
    double Evaluate(std::string_view formula) const;
    // The value as a single-precision number (saturating at the float range).
    float EvaluateFloat(std::string_view formula) const { return ToSingle(Evaluate(formula)); }
    // The value as a 32-bit integer: nearest, halves to even, saturating.
    std::int32_t EvaluateInt(std::string_view formula) const { return ToInt32(Evaluate(formula)); }

    static float ToSingle(double value);
    static std::int32_t ToInt32(double value);

    // Load-time check: throws FormulaError when the formula does not parse or names a
    // variable outside `variables` (compared without regard to case). Blank texts pass.
    static void Check(std::string_view formula, std::span<const std::string_view> variables);
    static void Check(std::string_view formula, std::initializer_list<std::string_view> variables) {
        Check(formula, std::span<const std::string_view>(variables.begin(), variables.size()));
    }

    // The muParser text a formula is rewritten to (exposed for diagnostics and tests).
    static std::string ToParserSyntax(std::string_view formula);

    // Number of distinct formula texts compiled so far.
    static std::size_t CachedFormulaCount();
    static void ClearCache();

  private:
    std::map<std::string, double, std::less<>> variables_;  // lower-case names
};

}  // namespace ashvale::engine
