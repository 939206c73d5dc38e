/*
 * Computes spreadsheet-style formulas over muParser. A formula's text is rewritten into parser
 * syntax, compiled into a parser with its own variable slots, and kept in a process-wide cache
 * keyed by the exact text. An evaluation finds or compiles that entry, copies the engine's
 * variables into the slots and only then runs the parser. The slots are shared by every engine
 * that uses the same text, so the copy and the run belong together as one uninterrupted step.
 * Parser errors leave as FormulaError, while non-finite results are logged and become 0.
 */
#include "engine/formula/formula_engine.h"

#include <muParserBase.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "engine/log.h"
#include "engine/static_state.h"

namespace ashvale::engine {
namespace {

using mu::value_type;

// Folds ASCII letters only and leaves other bytes alone, so the result doesn't depend on the
// locale. Variable keys and rewritten formulas both pass through here, which is what makes them
// match.
std::string Lower(std::string_view s) {
    std::string out(s);
    for (auto& c : out) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return out;
}

// Empty text counts as blank too, because all_of is true for an empty range.
bool IsBlank(std::string_view s) {
    return std::all_of(s.begin(), s.end(),
                       [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; });
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}
bool IsIdentStart(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_';
}
bool IsIdentChar(char c) {
    return IsIdentStart(c) || IsDigit(c);
}

// ---- spreadsheet functions -------------------------------------------------------------

[[noreturn]] void ArityError(const char* name, const char* expected) {
    throw mu::ParserError(std::string(name) + " takes " + expected);
}

double Pow10(int digits) {
    return std::pow(10.0, digits);
}

// Past these the scaling leaves the double range: 10^308 is the largest power of ten.
constexpr int kMaxDigits = 308;

// Scales x by 10^digits and drops the binary noise of the scaling (2.675 * 100 is
// 267.49999999999997), so rounding sees the decimal value the author wrote.
double Scaled(double x, int digits) {
    if (digits == 0) return x;  // no scaling, no noise
    // Negative digits divide by a positive power instead of multiplying by a fraction, since 0.01
    // has no exact double: 1250 at -2 digits is 1250 / 100 = 12.5.
    double r = digits >= 0 ? x * Pow10(digits) : x / Pow10(-digits);
    // An overflow goes back as it is, and RoundTo tests for it.
    if (!std::isfinite(r)) return r;
    char buf[64];
    // Fifteen significant digits are few enough to drop the noise: 267.49999999999997 prints as
    // 267.5, which then rounds up to 268.
    auto res = std::to_chars(buf, buf + sizeof buf, r, std::chars_format::general, 15);
    double cleaned = r;
    // If the text can't be read back, from_chars leaves the target untouched and the uncleaned r
    // is returned.
    std::from_chars(buf, res.ptr, cleaned);
    return cleaned;
}
// Reverses the scaling with the same whole powers of ten: 268 at 2 digits gives 268 / 100 = 2.68.
double Unscaled(double r, int digits) {
    return digits >= 0 ? r / Pow10(digits) : r * Pow10(-digits);
}

// The digits argument, truncated toward zero as spreadsheets take it; nothing when it is
// not a number (the formula then gives its error value).
std::optional<double> DigitsArg(const value_type* a, int n, const char* name) {
    if (n == 1) return 0.0;
    if (n != 2) ArityError(name, "1 or 2 arguments");
    if (!std::isfinite(a[1])) return std::nullopt;
    // Stays a double because a value such as 1e10 does not fit an int. RoundTo checks the range
    // before it converts.
    return std::trunc(a[1]);
}

// Rounds x to `digits` decimals with `integral` (which maps a scaled value to a whole
// number). Digits past the double range are defined: far to the right every double is
// already exact, so x stays; far to the left only zero is a multiple, so x rounds to 0, or
// away from zero (ROUNDUP of a non-zero value) to a multiple no double holds: the error value.
template <typename Integral>
double RoundTo(double x, std::optional<double> digits, Integral integral) {
    if (!digits || std::isnan(x)) return std::numeric_limits<double>::quiet_NaN();
    if (std::isinf(x)) return x;
    if (*digits > kMaxDigits) return x;
    if (*digits < -kMaxDigits) {
        // Zero stands in for the scaled value, while x still tells the callback whether anything
        // was there. ROUNDUP answers 1 or -1 for a non-zero x, which leads to NaN, and the other
        // roundings answer 0.
        const double r = integral(0.0, x);
        return r == 0 ? std::copysign(0.0, x) : std::numeric_limits<double>::quiet_NaN();
    }
    // The cast can't overflow, because the checks above leave only -308 to 308.
    const int d = static_cast<int>(*digits);
    const double r = Scaled(x, d);
    if (!std::isfinite(r)) return x;  // more digits asked for than x has
    return Unscaled(integral(r, x), d);
}

// Half away from zero, as spreadsheets round.
value_type Round(const value_type* a, int n) {
    // Works on the magnitude and restores the sign afterwards, so -2.5 becomes 2.5, then
    // floor(3.0) = 3, then -3.
    return RoundTo(a[0], DigitsArg(a, n, "ROUND"), [](double r, double) {
        return std::copysign(std::floor(std::fabs(r) + 0.5), r);
    });
}
value_type RoundUp(const value_type* a, int n) {
    return RoundTo(a[0], DigitsArg(a, n, "ROUNDUP"), [](double r, double x) {
        // Away from zero; a value too small for the scale still rounds up to one unit.
        if (r == 0 && x != 0) return std::copysign(1.0, x);
        return std::copysign(std::ceil(std::fabs(r)), r);
    });
}
value_type RoundDown(const value_type* a, int n) {
    return RoundTo(a[0], DigitsArg(a, n, "ROUNDDOWN"),
                   [](double r, double) { return std::trunc(r); });
}
value_type Trunc(const value_type* a, int n) {
    return RoundDown(a, n);
}

// Goes toward minus infinity, unlike TRUNC: -2.5 gives -3 here and -2 there.
value_type Int(value_type x) {
    return std::floor(x);
}
value_type Abs(value_type x) {
    return std::fabs(x);
}
// NaN fails both comparisons and so gives 0.
value_type Sign(value_type x) {
    return x > 0 ? 1.0 : (x < 0 ? -1.0 : 0.0);
}
value_type Sqrt(value_type x) {
    return std::sqrt(x);
}
value_type Exp(value_type x) {
    return std::exp(x);
}
value_type Ln(value_type x) {
    return std::log(x);
}
value_type Log10(value_type x) {
    return std::log10(x);
}
// One argument means base 10. With two, the base is the second: LOG(8, 2) is ln 8 / ln 2 = 3,
// within rounding.
value_type LogBase(const value_type* a, int n) {
    if (n == 1) return std::log10(a[0]);
    if (n != 2) ArityError("LOG", "1 or 2 arguments");
    return std::log(a[0]) / std::log(a[1]);
}
value_type Power(value_type x, value_type y) {
    return std::pow(x, y);
}
value_type Pi() {
    return 3.14159265358979323846;
}
value_type True() {
    return 1.0;
}
value_type False() {
    return 0.0;
}

// Sign of the divisor, as spreadsheets define MOD; MOD(x, 0) is an error value (NaN).
value_type Mod(value_type a, value_type b) {
    if (b == 0) return std::numeric_limits<double>::quiet_NaN();
    // The floor makes the remainder follow b: for -7 and 3 it is -7 - 3 * -3 = 2, and for 7 and -3
    // it is 7 - -3 * -3 = -2.
    return a - b * std::floor(a / b);
}
// Serves both QUOTIENT and the backslash operator. It cuts toward zero, so -7 and 2 give -3. A
// zero divisor isn't special here: the infinite or NaN quotient passes through to Evaluate.
value_type IntDiv(value_type a, value_type b) {
    return std::trunc(a / b);
}

// Gives the step that FLOOR and CEILING round to, which is 1 when the argument is omitted.
double Significance(const value_type* a, int n, const char* name) {
    if (n == 1) return 1.0;
    if (n != 2) ArityError(name, "1 or 2 arguments");
    return a[1];
}
value_type Floor(const value_type* a, int n) {
    double s = Significance(a, n, "FLOOR");
    // A zero step, or a positive number with a negative step, is an error value. A negative number
    // with a positive step is allowed and moves away from zero: -2.5 with step 2 is floor(-1.25) *
    // 2 = -4.
    if (s == 0 || (a[0] > 0 && s < 0)) return std::numeric_limits<double>::quiet_NaN();
    return std::floor(a[0] / s) * s;
}
value_type Ceiling(const value_type* a, int n) {
    double s = Significance(a, n, "CEILING");
    // Unlike FLOOR, a zero step gives 0 and not an error value.
    if (s == 0) return 0.0;
    if (a[0] > 0 && s < 0) return std::numeric_limits<double>::quiet_NaN();
    return std::ceil(a[0] / s) * s;
}

// Receives values that are already computed, so the branch not taken has been evaluated as well.
// An infinity or NaN in it is dropped by the choice. Without a third argument, a false condition
// gives 0.
value_type If(const value_type* a, int n) {
    if (n != 2 && n != 3) ArityError("IF", "2 or 3 arguments");
    return a[0] != 0 ? a[1] : (n == 3 ? a[2] : 0.0);
}
value_type And(const value_type* a, int n) {
    for (int i = 0; i < n; ++i)
        if (a[i] == 0) return 0.0;
    return 1.0;
}
value_type Or(const value_type* a, int n) {
    for (int i = 0; i < n; ++i)
        if (a[i] != 0) return 1.0;
    return 0.0;
}
// True when an odd number of arguments is non-zero, so three true values give 1.
value_type Xor(const value_type* a, int n) {
    int trues = 0;
    for (int i = 0; i < n; ++i) trues += a[i] != 0;
    return (trues % 2) ? 1.0 : 0.0;
}
value_type Not(value_type x) {
    return x == 0 ? 1.0 : 0.0;
}

// Needs at least one argument, because the element found is dereferenced. Max has the same
// precondition.
value_type Min(const value_type* a, int n) {
    return *std::min_element(a, a + n);
}
value_type Max(const value_type* a, int n) {
    return *std::max_element(a, a + n);
}
value_type Sum(const value_type* a, int n) {
    double s = 0;
    for (int i = 0; i < n; ++i) s += a[i];
    return s;
}
value_type Average(const value_type* a, int n) {
    return Sum(a, n) / n;
}

value_type UnaryMinus(value_type x) {
    return -x;
}
value_type UnaryPlus(value_type x) {
    return x;
}

// Numbers always use a decimal point, whatever the process locale.
int ReadNumber(const char* text, int* pos, value_type* value) {
    const char* p = text;
    // Insists on a digit, or a point followed by one, because from_chars alone would also take a
    // minus sign, "inf" and "nan". Signs are left to the operators.
    if (!(IsDigit(*p) || (*p == '.' && IsDigit(p[1])))) return 0;
    const char* end = p + std::char_traits<char>::length(p);
    double v = 0;
    auto res = std::from_chars(p, end, v, std::chars_format::general);
    if (res.ec != std::errc{}) return 0;
    *pos += static_cast<int>(res.ptr - p);
    *value = v;
    return 1;
}

// muParser with the spreadsheet's names and nothing else of its defaults.
class SpreadsheetParser : public mu::ParserBase {
  public:
    // The character sets come first because muParser checks the names given to the Define calls
    // against them. Calling the virtual methods here reaches this class's own overrides.
    SpreadsheetParser() {
        AddValIdent(ReadNumber);
        InitCharSets();
        InitFun();
        InitConst();
        InitOprt();
    }

    void InitCharSets() override {
        // Lower-case letters are enough because ToParserSyntax lowers every name before the parser
        // sees it.
        DefineNameChars("0123456789_abcdefghijklmnopqrstuvwxyz");
        // The backslash has to be in this set for InitOprt to define it as an operator.
        DefineOprtChars("+-*^/?<>=#!$%&|~'_{}\\");
        DefineInfixOprtChars("+-");
    }
    // Names are registered in lower case to match the rewritten text. Functions that take an array
    // and a count accept a variable number of arguments, so those with a limit check it
    // themselves. For fixed signatures muParser does the check.
    void InitFun() override {
        // logical
        DefineFun("if", If);
        DefineFun("and", And);
        DefineFun("or", Or);
        DefineFun("xor", Xor);
        DefineFun("not", Not);
        DefineFun("true", True);
        DefineFun("false", False);
        // mathematical
        DefineFun("abs", Abs);
        DefineFun("ceiling", Ceiling);
        DefineFun("exp", Exp);
        DefineFun("floor", Floor);
        DefineFun("int", Int);
        DefineFun("ln", Ln);
        DefineFun("log", LogBase);
        DefineFun("log10", Log10);
        DefineFun("mod", Mod);
        DefineFun("pi", Pi);
        DefineFun("power", Power);
        DefineFun("quotient", IntDiv);
        DefineFun("round", Round);
        DefineFun("roundup", RoundUp);
        DefineFun("rounddown", RoundDown);
        DefineFun("sign", Sign);
        DefineFun("sqrt", Sqrt);
        DefineFun("trunc", Trunc);
        // statistical
        DefineFun("average", Average);
        DefineFun("max", Max);
        DefineFun("min", Min);
        DefineFun("sum", Sum);
    }
    // These names are registered as functions as well, so both TRUE and TRUE() work.
    void InitConst() override {
        DefineConst("true", 1.0);
        DefineConst("false", 0.0);
    }
    void InitOprt() override {
        DefineInfixOprt("-", UnaryMinus);
        DefineInfixOprt("+", UnaryPlus);
        // Has the rank of * and / and groups from the left, so 1+7\2*2 is 1 + (3 * 2) = 7. The
        // last argument lets muParser fold constant operands, which is allowed because IntDiv
        // depends on nothing else.
        DefineOprt("\\", IntDiv, mu::prMUL_DIV, mu::oaLEFT, true);
    }
};

// One compiled formula. Its variables are bound to slots of its own; an evaluating engine
// copies its values into them, so every engine shares the compiled form.
struct Compiled {
    // Keeps pointers into slots, and its variable factory points at this object, so a Compiled
    // must stay at one address. That is why it is created on the heap and owned through a
    // unique_ptr.
    SpreadsheetParser parser;
    std::map<std::string, double> slots;  // stable addresses for muParser
    // The text as it was written, before rewriting, for use in error messages.
    std::string text;
};

// Called by muParser for a name it doesn't know. The slot starts at 0, and asking for the same
// name again returns the same address.
value_type* MakeSlot(const char* name, void* user) {
    auto* c = static_cast<Compiled*>(user);
    return &c->slots[name];
}

std::unique_ptr<Compiled> Compile(std::string_view formula) {
    auto c = std::make_unique<Compiled>();
    c->text = std::string(formula);
    std::string syntax = FormulaEngine::ToParserSyntax(formula);
    try {
        // The factory must be in place before the first evaluation, or names would be rejected as
        // unknown instead of becoming slots.
        c->parser.SetVarFactory(MakeSlot, c.get());
        c->parser.SetExpr(syntax);
        c->parser.Eval();  // muParser parses on first evaluation
    } catch (const mu::ParserError& e) {
        throw FormulaError("formula \"" + c->text + "\" does not parse: " + e.GetMsg());
    }
    // The count is known only after an evaluation. Text such as "1,2" parses but yields two
    // results, and is rejected here.
    int results = c->parser.GetNumResults();
    if (results != 1) {
        throw FormulaError("formula \"" + c->text + "\" has " + std::to_string(results) +
                           " results instead of one");
    }
    return c;
}

// Together with equal_to<>, this lets the cache be searched with a string_view, so a hit builds no
// temporary string.
struct TextHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
};
struct Cache {
    std::unordered_map<std::string, std::unique_ptr<Compiled>, TextHash, std::equal_to<>> byText;
};
// Built on first use, so it is ready even when another static object needs it during start-up.
Cache& TheCache() {
    static Cache cache;
    return cache;
}
// The callback destroys all compiled formulas, so a reference from Lookup must not be kept across
// a reset.
const StaticReset cacheReset{"FormulaCache", [] { TheCache().byText.clear(); }};

// Returns the cached form, compiling it on a miss. The reference stays good while other formulas
// are added, because the map owns each object through a pointer, and ends when the cache is
// cleared.
Compiled& Lookup(std::string_view formula) {
    auto& map = TheCache().byText;
    auto it = map.find(formula);
    if (it != map.end()) return *it->second;
    // A throw here leaves the map untouched, so a failing text is not cached and is compiled again
    // next time.
    auto compiled = Compile(formula);
    auto& ref = *compiled;
    map.emplace(std::string(formula), std::move(compiled));
    return ref;
}

}  // namespace

// When a name occurs twice, in any letter case, the later value wins.
FormulaEngine::FormulaEngine(
    std::initializer_list<std::pair<std::string_view, std::int32_t>> variables) {
    for (auto& [name, value] : variables) SetVariable(name, value);
}

void FormulaEngine::SetVariable(std::string_view name, std::int32_t value) {
    variables_[Lower(name)] = value;
}

std::optional<std::int32_t> FormulaEngine::GetVariable(std::string_view name) const {
    auto it = variables_.find(Lower(name));
    if (it == variables_.end()) return std::nullopt;
    // The cast loses nothing, because values enter only as 32-bit integers and a double holds
    // those exactly.
    return static_cast<std::int32_t>(it->second);
}

bool FormulaEngine::HasVariable(std::string_view name) const {
    return variables_.find(Lower(name)) != variables_.end();
}

double FormulaEngine::Evaluate(std::string_view formula) const {
    if (IsBlank(formula)) return 0.0;
    Compiled& c = Lookup(formula);
    // Every slot is rewritten each time, since it may still hold the values of another engine that
    // used the same formula.
    for (auto& [name, slot] : c.slots) {
        auto it = variables_.find(name);
        if (it == variables_.end()) {
            throw FormulaError("formula \"" + c.text + "\" names the variable \"" + name +
                               "\", which is not set");
        }
        slot = it->second;
    }
    double result = 0;
    try {
        result = c.parser.Eval();
    } catch (const mu::ParserError& e) {
        throw FormulaError("formula \"" + c.text + "\" failed: " + e.GetMsg());
    }
    if (!std::isfinite(result)) {
        Log::Errorf("[FormulaEngine](Evaluate) formula \"{}\" gave {}; taken as 0", c.text, result);
        return 0.0;
    }
    return result;
}

// NaN is handled first because clamp can't order it. Clamping comes before the cast because
// converting a double outside the float range is undefined. Infinities end up at the range limits.
float FormulaEngine::ToSingle(double value) {
    if (std::isnan(value)) return 0.0f;
    constexpr double kMax = std::numeric_limits<float>::max();
    return static_cast<float>(std::clamp(value, -kMax, kMax));
}

std::int32_t FormulaEngine::ToInt32(double value) {
    if (std::isnan(value)) return 0;
    // Follows the current rounding mode, which by default sends halves to the even neighbour: 2.5
    // gives 2 and 3.5 gives 4.
    double r = std::nearbyint(value);
    constexpr double kMin = std::numeric_limits<std::int32_t>::min();
    constexpr double kMax = std::numeric_limits<std::int32_t>::max();
    // The limits are tested before the cast, which is undefined for values outside the integer
    // range.
    if (r <= kMin) return std::numeric_limits<std::int32_t>::min();
    if (r >= kMax) return std::numeric_limits<std::int32_t>::max();
    return static_cast<std::int32_t>(r);
}

void FormulaEngine::Check(std::string_view formula, std::span<const std::string_view> variables) {
    if (IsBlank(formula)) return;
    // Compiling throws for malformed text, and the slots then list exactly the names the formula
    // uses. Their values don't matter here.
    Compiled& c = Lookup(formula);
    for (const auto& slot : c.slots) {
        const std::string& name = slot.first;  // a named reference, as lambdas capture it
        bool known = std::any_of(variables.begin(), variables.end(),
                                 [&](std::string_view v) { return Lower(v) == name; });
        if (!known) {
            std::string allowed;
            for (auto v : variables) allowed += (allowed.empty() ? "" : ", ") + std::string(v);
            throw FormulaError("formula \"" + c.text + "\" names the unknown variable \"" + name +
                               "\" (known: " + (allowed.empty() ? "none" : allowed) + ")");
        }
    }
}

// Makes one pass from left to right, taking the longest token at each position. It checks no
// grammar: whatever it doesn't recognise is copied through for the parser to judge.
std::string FormulaEngine::ToParserSyntax(std::string_view f) {
    std::string out;
    out.reserve(f.size() + 8);
    std::size_t i = 0;
    // A leading "=" marks a spreadsheet formula; it is not a comparison.
    while (i < f.size() && (f[i] == ' ' || f[i] == '\t')) ++i;
    // Only a single "=" is dropped, so "=Lv+1" becomes "lv+1". A leading "==" is kept.
    if (i < f.size() && f[i] == '=' && !(i + 1 < f.size() && f[i + 1] == '=')) ++i;
    while (i < f.size()) {
        char c = f[i];
        char next = i + 1 < f.size() ? f[i + 1] : '\0';
        if (IsIdentStart(c)) {
            std::size_t j = i;
            while (j < f.size() && IsIdentChar(f[j])) ++j;
            out += Lower(f.substr(i, j - i));
            i = j;
        } else if (IsDigit(c) || (c == '.' && IsDigit(next))) {
            // Copied whole so an exponent ("1E5") is not taken for a name.
            std::size_t j = i;
            while (j < f.size() && (IsDigit(f[j]) || f[j] == '.')) ++j;
            if (j < f.size() && (f[j] == 'e' || f[j] == 'E')) {
                std::size_t k = j + 1;
                if (k < f.size() && (f[k] == '+' || f[k] == '-')) ++k;
                // The exponent is taken only if a digit follows the optional sign. Otherwise j
                // stays before the "e", which is then read as the start of a name.
                if (k < f.size() && IsDigit(f[k])) {
                    while (k < f.size() && IsDigit(f[k])) ++k;
                    j = k;
                }
            }
            out.append(f.substr(i, j - i));
            i = j;
        } else if (c == '=') {
            out += "==";
            // Both "=" and "==" become "==", so the second character of a double sign is skipped
            // and not doubled again.
            i += next == '=' ? 2 : 1;
        } else if (c == '<' && next == '>') {
            out += "!=";
            i += 2;
        } else if ((c == '<' || c == '>' || c == '!') && next == '=') {
            // Copied as a pair, or the "=" would reach the branch above on the next step and turn
            // "<=" into "<==".
            out += c;
            out += '=';
            i += 2;
        } else {
            out += c;
            ++i;
        }
    }
    return out;
}

// Counts texts, not meanings: "Lv*2" and "LV*2" are two entries.
std::size_t FormulaEngine::CachedFormulaCount() {
    return TheCache().byText.size();
}

void FormulaEngine::ClearCache() {
    TheCache().byText.clear();
}

}  // namespace ashvale::engine
