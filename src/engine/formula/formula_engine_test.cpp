/*
 * Tests formula evaluation through the public interface of FormulaEngine. Tables of formula, Lv
 * value and expected number run through one parameterised test, whose case names are derived from
 * the formula text. Separate tests cover integer and float conversion, non-finite results, extreme
 * rounding digits, rejected formulas, variable names and the cache. The log and the formula cache
 * outlive a single test, so tests that inspect them reset them first.
 */
#include "engine/formula/formula_engine.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <utility>

#include "engine/log_base.h"

namespace ashvale::engine {
namespace {

// One row of the tables below: the formula, the value given to the variable Lv, and the expected
// result.
struct ValueCase {
    const char* formula;
    std::int32_t lv;
    double expected;
};

class FormulaValueTest : public ::testing::TestWithParam<ValueCase> {};

// "Lv<>3" at Lv 4 is named "Lv_ne_3_at4": operators as words, so every case keeps its own name.
std::string CaseName(const ::testing::TestParamInfo<ValueCase>& info) {
    // The first match wins, so two-character operators stand before their one-character prefixes.
    // With "<" ahead of "<>", the text "Lv<>3" would be named Lv_lt_gt_3.
    static const std::pair<std::string_view, std::string_view> kWords[] = {
        {"<>", "_ne_"},   {"<=", "_le_"},   {">=", "_ge_"},  {"==", "_eqeq_"}, {"&&", "_and_"},
        {"||", "_or_"},   {"<", "_lt_"},    {">", "_gt_"},   {"=", "_eq_"},    {"+", "_plus_"},
        {"-", "_minus_"}, {"*", "_times_"}, {"/", "_over_"}, {"\\", "_idiv_"}, {"^", "_pow_"},
        {".", "p"},       {",", "_"},       {"(", "_"},      {")", "_"},
    };
    std::string out;
    std::string_view f = info.param.formula;
    while (!f.empty()) {
        bool replaced = false;
        for (const auto& [op, word] : kWords) {
            if (f.substr(0, op.size()) == op) {
                out += word;
                f.remove_prefix(op.size());
                replaced = true;
                break;
            }
        }
        if (replaced) continue;
        // A character that is neither in the table nor alphanumeric, such as a space, is dropped,
        // since googletest allows only letters, digits and underscores here. The cast is needed
        // because isalnum is undefined for negative char values.
        if (std::isalnum(static_cast<unsigned char>(f[0]))) out += f[0];
        f.remove_prefix(1);
    }
    std::string name;
    for (char c : out)  // no doubled or trailing underscores
        if (c != '_' || (!name.empty() && name.back() != '_')) name += c;
    while (!name.empty() && name.back() == '_') name.pop_back();
    // The level is appended because the same formula appears at several levels and names within a
    // suite must be unique. "ROUND(-2.5)" at 0 becomes ROUND_minus_2p5_at0.
    return name + "_at" + std::to_string(info.param.lv);
}

TEST_P(FormulaValueTest, EvaluatesLikeASpreadsheet) {
    const auto& c = GetParam();
    FormulaEngine engine{{"Lv", c.lv}};
    // The tolerance absorbs binary rounding in results such as 100*1.1^2, which need not be
    // exactly 121.
    EXPECT_NEAR(engine.Evaluate(c.formula), c.expected, 1e-9) << c.formula << " with Lv=" << c.lv;
}

// Letter case makes no difference to variables or functions, and a leading "=" is dropped even
// with spaces around it. The two max cases let each argument win once.
INSTANTIATE_TEST_SUITE_P(Names, FormulaValueTest,
                         ::testing::Values(ValueCase{"Lv*2", 3, 6}, ValueCase{"lv*2", 3, 6},
                                           ValueCase{"LV*2", 3, 6}, ValueCase{"=Lv+1", 3, 4},
                                           ValueCase{"  = lV + 1", 3, 4},
                                           ValueCase{"Max(lv, 2)", 5, 5},
                                           ValueCase{"max(LV, 2)", 1, 2}),
                         CaseName);

// Comparisons yield 1 or 0 and can be used in arithmetic: (Lv=3)*10+1 is 11 at 3. Addition binds
// tighter than "=", so 1+Lv=4 compares 4 with 4.
INSTANTIATE_TEST_SUITE_P(
    Comparisons, FormulaValueTest,
    ::testing::Values(ValueCase{"Lv=3", 3, 1}, ValueCase{"Lv=3", 4, 0}, ValueCase{"Lv==3", 3, 1},
                      ValueCase{"Lv<>3", 3, 0}, ValueCase{"Lv<>3", 4, 1}, ValueCase{"Lv<3", 3, 0},
                      ValueCase{"Lv<=3", 3, 1}, ValueCase{"Lv>3", 3, 0}, ValueCase{"Lv>=3", 3, 1},
                      ValueCase{"(Lv=3)*10+1", 3, 11}, ValueCase{"1+Lv=4", 3, 1},
                      ValueCase{"Lv>1&&Lv<5", 3, 1}, ValueCase{"Lv>1&&Lv<5", 5, 0},
                      ValueCase{"Lv<2||Lv>4", 3, 0}, ValueCase{"Lv<2||Lv>4", 5, 1}),
    CaseName);

// Covers precedence and grouping as well as the operators themselves. 10-Lv-2 at 3 is (10-3)-2 =
// 5, where grouping from the right would give 9, and 12/Lv/2 is 2 where it would give 8.
INSTANTIATE_TEST_SUITE_P(Operators, FormulaValueTest,
                         ::testing::Values(ValueCase{"7\\2", 0, 3}, ValueCase{"-7\\2", 0, -3},
                                           ValueCase{"Lv\\4", 9, 2}, ValueCase{"1+7\\2*2", 0, 7},
                                           ValueCase{"2^10", 0, 1024}, ValueCase{"2*3^2", 0, 18},
                                           ValueCase{"100*1.1^Lv", 2, 121},
                                           ValueCase{"1.5e2+Lv", 1, 151}, ValueCase{".5*Lv", 4, 2},
                                           ValueCase{"-(Lv-10)/4", 2, 2},
                                           ValueCase{"10-Lv-2", 3, 5}, ValueCase{"12/Lv/2", 3, 2}),
                         CaseName);

// Many rows sit where similar functions part: -2.5 is -3 for INT and ROUND but -2 for TRUNC.
// ROUND(2.675, 2) reaches 2.68 only because scaling noise is removed before rounding.
INSTANTIATE_TEST_SUITE_P(
    Functions, FormulaValueTest,
    ::testing::Values(ValueCase{"IF(Lv>2, 10, 20)", 3, 10}, ValueCase{"if(Lv>2, 10, 20)", 1, 20},
                      ValueCase{"IF(Lv>2, 10)", 1, 0}, ValueCase{"IF(AND(Lv>1, Lv<5), 1, 2)", 3, 1},
                      ValueCase{"OR(Lv=1, Lv=2)", 3, 0}, ValueCase{"NOT(Lv=3)", 3, 0},
                      ValueCase{"XOR(1, 1, 1)", 0, 1}, ValueCase{"TRUE + TRUE() + FALSE()", 0, 2},
                      ValueCase{"ROUND(2.5)", 0, 3}, ValueCase{"ROUND(-2.5)", 0, -3},
                      ValueCase{"ROUND(3.5)", 0, 4}, ValueCase{"ROUND(2.675, 2)", 0, 2.68},
                      ValueCase{"ROUND(1250, -2)", 0, 1300}, ValueCase{"ROUNDUP(2.01)", 0, 3},
                      ValueCase{"ROUNDDOWN(-2.99)", 0, -2}, ValueCase{"INT(-2.5)", 0, -3},
                      ValueCase{"INT(2.9)", 0, 2}, ValueCase{"TRUNC(-2.5)", 0, -2},
                      ValueCase{"TRUNC(2.789, 1)", 0, 2.7}, ValueCase{"MOD(7, 3)", 0, 1},
                      ValueCase{"MOD(-7, 3)", 0, 2}, ValueCase{"MOD(7, -3)", 0, -2},
                      ValueCase{"QUOTIENT(-7, 2)", 0, -3}, ValueCase{"MIN(3, Lv, 9)", 1, 1},
                      ValueCase{"MAX(3, Lv, 9)", 12, 12}, ValueCase{"ABS(-4)", 0, 4},
                      ValueCase{"POWER(2, Lv)", 5, 32}, ValueCase{"SQRT(16)", 0, 4},
                      ValueCase{"FLOOR(7.5)", 0, 7}, ValueCase{"FLOOR(7, 2)", 0, 6},
                      ValueCase{"FLOOR(-2.5, 2)", 0, -4}, ValueCase{"CEILING(7.1)", 0, 8},
                      ValueCase{"CEILING(7, 5)", 0, 10}, ValueCase{"CEILING(3, 0)", 0, 0},
                      ValueCase{"SUM(1, 2, Lv)", 3, 6}, ValueCase{"AVERAGE(2, 4, Lv)", 6, 4},
                      ValueCase{"SIGN(-3)", 0, -1}, ValueCase{"LOG(1000)", 0, 3},
                      ValueCase{"LOG(8, 2)", 0, 3}, ValueCase{"LN(EXP(2))", 0, 2},
                      ValueCase{"ROUND(PI(), 2)", 0, 3.14}),
    CaseName);

// The halves 2.5 and 3.5 go to 2 and 4, so rounding that always moves up or away from zero would
// fail. 2^40 lies beyond the 32-bit range and has to stop at the limit instead of wrapping.
TEST(FormulaEngine, IntegerResultsRoundHalvesToEvenAndSaturate) {
    struct Case {
        const char* formula;
        std::int32_t expected;
    } cases[] = {
        {"5/2", 2},
        {"7/2", 4},
        {"-5/2", -2},
        {"-7/2", -4},
        {"2.5001", 3},
        {"2^40", std::numeric_limits<std::int32_t>::max()},
        {"-(2^40)", std::numeric_limits<std::int32_t>::min()},
        {"2147483647.4", std::numeric_limits<std::int32_t>::max()},
    };
    FormulaEngine engine;
    for (const auto& c : cases) EXPECT_EQ(engine.EvaluateInt(c.formula), c.expected) << c.formula;
}

// 10^300 is finite as a double, so Evaluate passes it on unchanged and the limit comes from the
// conversion to float.
TEST(FormulaEngine, FloatResultsAreSinglePrecisionAndSaturate) {
    FormulaEngine engine{{"Lv", 3}};
    EXPECT_EQ(engine.EvaluateFloat("Lv/10"), 0.3f);
    EXPECT_EQ(engine.EvaluateFloat("10^300"), std::numeric_limits<float>::max());
    EXPECT_EQ(engine.EvaluateFloat("-(10^300)"), -std::numeric_limits<float>::max());
}

TEST(FormulaEngine, NonFiniteResultIsLoggedAndTakenAsZero) {
    // With Lv at 0, 1/Lv is infinite and MOD(3, Lv) is NaN, so both kinds of non-finite value are
    // covered.
    FormulaEngine engine{{"Lv", 0}};
    for (const char* f : {"SQRT(-1)", "1/Lv", "MOD(3, Lv)", "0/0", "FLOOR(3, 0)"}) {
        // Emptied for each formula, so the last entry can only come from the evaluation below.
        Log::Reset();
        EXPECT_EQ(engine.Evaluate(f), 0.0) << f;
        // Has to be an ASSERT, because back() on an empty log is undefined.
        ASSERT_FALSE(Log::Recent().empty()) << f;
        EXPECT_EQ(Log::Recent().back().type, LogType::Error);
        EXPECT_NE(Log::Recent().back().message.find(f), std::string::npos);
    }
}

// The digits argument comes from the table; the load-time check evaluates every formula with
// its variables at 0, so digits such as 1/Lv are infinite there.
TEST(FormulaEngine, RoundingDigitsOutOfRangeAreDefined) {
    FormulaEngine engine{{"Lv", 0}};
    struct Case {
        const char* formula;
        double expected;
    };
    // Digits above 308 leave the number alone, and 1e300 at 100 digits does the same because
    // scaling overflows. Digits below -308 give 0 here. -2.9 is cut to -2, so 1250 becomes 12.5,
    // then 13, then 1300.
    const Case cases[] = {
        {"ROUND(123.456, 400)", 123.456},
        {"ROUND(123.456, 1e10)", 123.456},
        {"ROUNDUP(123.456, 309)", 123.456},
        {"TRUNC(-2.5, 2^40)", -2.5},
        {"ROUND(1e300, 100)", 1e300},
        {"ROUND(123.456, -400)", 0},
        {"ROUNDDOWN(-5, -1e10)", 0},
        {"TRUNC(987, -(2^40))", 0},
        {"ROUNDUP(0, -400)", 0},
        {"ROUND(1250, -2.9)", 1300},
        {"ROUND(5e-324, 330)", 5e-324},
    };
    for (const auto& c : cases) {
        Log::Reset();
        // Compared exactly, since an unchanged number must come back bit for bit. A negative zero
        // from rounding -5 still equals 0.
        EXPECT_EQ(engine.Evaluate(c.formula), c.expected) << c.formula;
        // The empty log tells a true 0 from an error value that Evaluate replaced with 0.
        EXPECT_TRUE(Log::Recent().empty()) << c.formula;
    }
    // No finite digits, or a multiple no double can hold: the formula's error value.
    for (const char* f : {"ROUND(2.5, 1/Lv)", "ROUNDUP(2.5, -1/Lv)", "ROUNDDOWN(2.5, 0/0)",
                          "TRUNC(2.5, 0/Lv)", "ROUNDUP(5, -400)"}) {
        Log::Reset();
        EXPECT_EQ(engine.Evaluate(f), 0.0) << f;
        ASSERT_FALSE(Log::Recent().empty()) << f;
        EXPECT_EQ(Log::Recent().back().type, LogType::Error) << f;
    }
}

// Blank text is answered before anything is compiled, so it needs no variables and Check accepts
// it even with an empty list of names.
TEST(FormulaEngine, BlankFormulaIsZero) {
    FormulaEngine engine;
    EXPECT_EQ(engine.Evaluate(""), 0.0);
    EXPECT_EQ(engine.Evaluate("  "), 0.0);
    EXPECT_NO_THROW(FormulaEngine::Check("", {}));
}

// The texts fail for different reasons. "1,2" parses but has two results, SIN is not among the
// registered functions, IF(1) has too few arguments, and "Lv=>1" is rewritten to "lv==>1", which
// is no valid expression.
TEST(FormulaEngine, MalformedFormulaIsRejected) {
    FormulaEngine engine{{"Lv", 1}};
    for (const char* f :
         {"Lv*", "(Lv+1", "Lv+1)", "Lv+*2", "1,2", "Lv 2", "IF(1)", "ROUND(1, 2, 3)", "FOO(1)",
          "SIN(1)", "Lv & 2", "1;2", "Lv=>1", "\"a\"", "1,5*2"}) {
        EXPECT_THROW(engine.Evaluate(f), FormulaError) << f;
        // Lv is allowed here, so the error comes from the formula itself and not from an unknown
        // name.
        EXPECT_THROW(FormulaEngine::Check(f, {"Lv"}), FormulaError) << f;
    }
}

// Evaluate compares the names with the values the engine holds, while Check compares them with the
// list it is given and needs no engine.
TEST(FormulaEngine, UnknownVariableIsRejected) {
    FormulaEngine talent{{"Lv", 2}};
    EXPECT_THROW(talent.Evaluate("Rare*Lv"), FormulaError);

    const std::string_view itemVars[] = {"Lv", "Ef1UnlockLv", "Ef2UnlockLv", "Ef3UnlockLv", "Rare"};
    // Neither spelling matches the list as written. Check lowers the allowed names, and the
    // formula's names were lowered when it was rewritten.
    EXPECT_NO_THROW(FormulaEngine::Check("RARE*lv+ef1unlocklv", itemVars));
    EXPECT_THROW(FormulaEngine::Check("Rare*Lv", {"Lv"}), FormulaError);
    try {
        FormulaEngine::Check("Lv+Level", {"Lv"});
        FAIL() << "no error";
    } catch (const FormulaError& e) {
        // The message gives the variable in lower case, as the slot stores it, so the search is
        // for "level" and not "Level".
        EXPECT_NE(std::string(e.what()).find("level"), std::string::npos) << e.what();
    }
}

TEST(FormulaEngine, VariablesAreCaseInsensitive) {
    FormulaEngine engine;
    engine.SetVariable("Ef1UnlockLv", 5);
    // Replaces the 5 set above, because both spellings are stored under one lower-case key.
    engine.SetVariable("EF1UNLOCKLV", 7);
    EXPECT_EQ(engine.GetVariable("ef1unlocklv"), 7);
    EXPECT_TRUE(engine.HasVariable("Ef1UnlockLv"));
    EXPECT_FALSE(engine.HasVariable("Rare"));
    EXPECT_EQ(engine.Evaluate("Ef1UnlockLv"), 7);
}

TEST(FormulaEngine, ParsedFormulasAreCachedByTextAndSharedByEngines) {
    // Other tests in the same process fill the cache too, so the counts below hold only after
    // clearing it.
    FormulaEngine::ClearCache();
    FormulaEngine a{{"Lv", 2}};
    FormulaEngine b{{"Lv", 10}};
    EXPECT_EQ(a.Evaluate("Lv*3+1"), 7);
    EXPECT_EQ(FormulaEngine::CachedFormulaCount(), 1u);
    EXPECT_EQ(b.Evaluate("Lv*3+1"), 31);  // the cached form reads b's value, not a's
    a.SetVariable("Lv", 4);
    // Changing a variable needs no new compilation: the next evaluation copies 4 into the slot and
    // gives 4*3+1 = 13.
    EXPECT_EQ(a.Evaluate("Lv*3+1"), 13);
    EXPECT_EQ(FormulaEngine::CachedFormulaCount(), 1u);
    // Gives the same value but adds an entry, because the cache key is the text before its letters
    // are lowered.
    EXPECT_EQ(a.Evaluate("LV*3+1"), 13);
    EXPECT_EQ(FormulaEngine::CachedFormulaCount(), 2u);
    EXPECT_THROW(a.Evaluate("Lv*"), FormulaError);
    EXPECT_EQ(FormulaEngine::CachedFormulaCount(), 2u);  // failures are not cached
}

}  // namespace
}  // namespace ashvale::engine
