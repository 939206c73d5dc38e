/*
 * Checks the text helpers: tag replacement, number and date formatting, Roman numerals, path
 * trimming, component copying and locale lookup. Most tests walk a local table of inputs and
 * expected outputs, with the input or locale added to the failure message. Where a helper reads
 * the device culture, the test calls DeviceLocale::Set first; elsewhere the culture is passed in
 * and the device plays no part. The engine test depends on state shared by the whole process, so
 * it needs to start with no engine made.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>

#include "engine/testing/world_fixture.h"
#include "foundation/text/common_utils.h"
#include "foundation/text/date_format.h"
#include "foundation/text/device_locale.h"
#include "foundation/text/math_helper.h"
#include "foundation/text/number_format.h"
#include "foundation/text/rich_text_formatter.h"

namespace ashvale {
namespace {

TEST(RichTextFormatter, ReplacesEveryGameTagAndNothingElse) {
    struct Case {
        const char* in;
        const char* out;
    } cases[] = {
        {"<ef>Fire</ef> and <tu>Tap</tu>",
         "<color=#FFAF93>Fire</color> and <color=#E07F00>Tap</color>"},
        {"<sk>a</sk><st>b</st>", "<color=#D9FFBD>a</color><color=#FFEC8B>b</color>"},
        {"</st>x<ef><ef>", "</color>x<color=#FFAF93><color=#FFAF93>"},  // unbalanced
        {"<EF>x</EF> <Sk>y</Sk>", "<EF>x</EF> <Sk>y</Sk>"},             // capitals stay
        {"<color=#112233>x</color> <b>y</b> <size=40>z</size>",
         "<color=#112233>x</color> <b>y</b> <size=40>z</size>"},
        {"<e f>", "<e f>"},
        {"", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(RichTextFormatter::ReplaceTags(c.in), c.out) << c.in;
}

// The steps depend on their order: the first two checks hold only while nothing has called
// InitEngine. The formula spells the variable "lv" although it was set as "Lv", so the result 10
// also shows that formulas find variables whatever the letter case.
TEST(RichTextFormatter, SharedEngineStartsWithLevelOne) {
    EXPECT_FALSE(RichTextFormatter::HasEngine());
    EXPECT_THROW(RichTextFormatter::Engine(), std::logic_error);
    RichTextFormatter::InitEngine();
    RichTextFormatter::SetLevelVariable();
    EXPECT_EQ(RichTextFormatter::Engine().GetVariable("Lv"), 1);
    EXPECT_EQ(RichTextFormatter::Engine().Evaluate("lv*10"), 10);

    RichTextFormatter::Engine().SetVariable("Lv", 30);
    EXPECT_EQ(RichTextFormatter::Engine().EvaluateInt("Lv*2"), 60);  // the last set value stays
    RichTextFormatter::InitEngine();  // a new engine holds no variables
    EXPECT_FALSE(RichTextFormatter::Engine().HasVariable("Lv"));
}

// From 10000 up a value is divided by 1000, from 1000000 up by a million, and cut to one decimal:
// 19999 is 19.999 and gives "19.9K". A zero decimal is dropped, so 10050 becomes 10.0 and then
// "10K". Negative values get no suffix, however large.
TEST(MathHelper, NumToStrCutsToKAndM) {
    struct Case {
        float in;
        const char* out;
    } cases[] = {
        {0, "0"},
        {7, "7"},
        {9999, "9999"},
        {10000, "10K"},
        {10050, "10K"},
        {12345, "12.3K"},
        {19999, "19.9K"},
        {999999, "999.9K"},
        {1000000, "1M"},
        {1050000, "1M"},
        {1500000, "1.5M"},
        {15000000, "15M"},
        {2147483647.0f, "2147.4M"},  // the int maximum reads as 2147483648 in a float
        {-5, "-5"},
        {-20000, "-20000"},
        {-1234.5f, "-1234.5"},
        {0.1f, "0.1"},
        {12.5f, "12.5"},
        {9999.9f, "9999.9"},
        {0.0001f, "0.0001"},
        {0.00001f, "1E-05"},  // the general format turns scientific below 1E-04
        {0.000001f, "1E-06"},
        {-1e20f, "-1E+20"},
        // float input: these are not the values written in the source
        {static_cast<float>(16777217), "16.7M"},  // 16777216 as a float
        {99999.99f, "99.9K"},                     // 99999.9921875
        {static_cast<float>(9999999), "9.9M"},    // cut, not rounded to 10M
        {static_cast<float>(999999.97), "1M"},    // rounds to 1000000 on conversion
    };
    for (const auto& c : cases)
        EXPECT_EQ(MathHelper::NumToStr(c.in, NumberCulture::Invariant()), c.out) << c.in;
}

// The region can matter as well as the language: de_DE writes a comma and de_CH a point. For ar_SA
// only the separator changes, to U+066B, while the digits stay 0 to 9.
TEST(MathHelper, NumToStrUsesTheDeviceDecimalSeparator) {
    struct Case {
        const char* locale;
        const char* k;
        const char* plain;
    } cases[] = {
        {"zh_CN.UTF-8", "12.3K", "1.5"}, {"zh_TW.UTF-8", "12.3K", "1.5"},
        {"ja_JP.UTF-8", "12.3K", "1.5"}, {"en_US.UTF-8", "12.3K", "1.5"},
        {"ko_KR.UTF-8", "12.3K", "1.5"}, {"ru_RU.UTF-8", "12,3K", "1,5"},
        {"fr_FR.UTF-8", "12,3K", "1,5"}, {"de_DE", "12,3K", "1,5"},
        {"de_CH", "12.3K", "1.5"},       {"ar_SA", "12\u066B3K", "1\u066B5"},
        {"C", "12.3K", "1.5"},
    };
    for (const auto& c : cases) {
        // NumToStr gets no culture below, so it takes the separator from the locale set here.
        DeviceLocale::Set(c.locale);
        EXPECT_EQ(MathHelper::NumToStr(12345), c.k) << c.locale;
        EXPECT_EQ(MathHelper::NumToStr(1.5f), c.plain) << c.locale;
        EXPECT_EQ(MathHelper::NumToStr(-20000), "-20000") << c.locale;  // never grouped
    }
}

// Values are cut down to a step that grows with their size: 5 from 10, 10 from 100, 50 from 1000,
// 100 from 10000 and 1000 from 100000. So 1049 falls to 1000 while 1050 stays, and 99999 gives
// 99900. Values below 10, negative ones included, come back unchanged.
TEST(MathHelper, NumberRoundingAtEveryBandEdge) {
    constexpr auto kMax = std::numeric_limits<std::int32_t>::max();
    constexpr auto kMin = std::numeric_limits<std::int32_t>::min();
    struct Case {
        std::int32_t in;
        std::int32_t out;
    } cases[] = {
        {kMin, kMin},     {-20, -20},         {0, 0},
        {9, 9},           {10, 10},           {14, 10},
        {15, 15},         {17, 15},           {99, 95},
        {100, 100},       {109, 100},         {999, 990},
        {1000, 1000},     {1049, 1000},       {1050, 1050},
        {9999, 9950},     {10000, 10000},     {10099, 10000},
        {99999, 99900},   {100000, 100000},   {100999, 100000},
        {123456, 123000}, {kMax, 2147483000},
    };
    for (const auto& c : cases) EXPECT_EQ(MathHelper::NumberRounding(c.in), c.out) << c.in;
}

// 944 uses three subtractive pairs in one number: CM for 900, XL for 40 and IV for 4. Above 3999
// the M simply repeats, and zero or a negative number gives an empty text.
TEST(CommonUtils, IntToRoman) {
    struct Case {
        std::int32_t in;
        const char* out;
    } cases[] = {
        {1, "I"},        {3, "III"},        {4, "IV"},           {9, "IX"},
        {14, "XIV"},     {40, "XL"},        {90, "XC"},          {400, "CD"},
        {944, "CMXLIV"}, {1994, "MCMXCIV"}, {3999, "MMMCMXCIX"}, {4000, "MMMM"},
        {0, ""},         {-5, ""},
    };
    for (const auto& c : cases) EXPECT_EQ(CommonUtils::IntToRoman(c.in), c.out) << c.in;
}

// Only the last dot of the last path part starts an extension. "Window.backup.prefab" therefore
// loses one ending, and the dot in the folder "Prefabs.v2" is left alone.
TEST(CommonUtils, GetPathWithoutExtension) {
    struct Case {
        const char* in;
        const char* out;
    } cases[] = {
        {"Prefabs/UI/Window.prefab", "Prefabs/UI/Window"},
        {"Window.prefab", "Window"},
        {"Window", "Window"},
        {"Prefabs/UI/Window.backup.prefab", "Prefabs/UI/Window.backup"},
        {"Prefabs.v2/UI/Window", "Prefabs.v2/UI/Window"},
        {"/Window.prefab", "/Window"},
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CommonUtils::GetPathWithoutExtension(c.in), c.out) << c.in;
}

// The test sets values other than these defaults on the source, so a field that was not copied
// shows up as 1 or "slow".
struct Speed : engine::Component {
    float value = 1;
    std::string label = "slow";
};
// Has a `value` of the same name and type as the one in Speed, so a refused copy must come from
// the component type and not from a missing field.
struct Other : engine::Component {
    float value = 5;
};

class ComponentCopy : public engine::testing::WorldFixture {};

TEST_F(ComponentCopy, CopiesTheTypesFieldsOnlyBetweenTheSameType) {
    auto* a = engine::GameObject::Create("A");
    auto* source = a->AddComponent<Speed>();
    source->value = 3;
    source->label = "fast";
    // The target stays enabled, and only this difference lets the later check tell whether the
    // enabled flag was copied along.
    source->SetEnabled(false);
    auto* b = engine::GameObject::Create("B");
    auto* target = b->AddComponent<Speed>();

    // On success the result is the target itself, which lets a caller chain on it.
    EXPECT_EQ(CommonUtils::GetCopyOf(target, source), target);
    EXPECT_EQ(target->value, 3);
    EXPECT_EQ(target->label, "fast");
    EXPECT_TRUE(target->enabled());  // engine state is not a field of the type
    EXPECT_EQ(target->gameObject(), b);

    auto* other = a->AddComponent<Other>();
    // A type mismatch gives null and leaves the target as it was: its value is still 3, not the 5
    // that Other holds.
    EXPECT_EQ(CommonUtils::GetCopyOf(target, other), nullptr);
    EXPECT_EQ(target->value, 3);

    // This adds a new component even though b already has a Speed, so b ends up with two and the
    // copy is not the earlier target.
    auto* added = CommonUtils::AddComponent(b, *source);
    ASSERT_NE(added, nullptr);
    EXPECT_NE(added, target);
    EXPECT_EQ(added->label, "fast");
    EXPECT_EQ(b->GetComponents<Speed>().size(), 2u);
}

TEST(NumberFormat, GroupedRoundsHalvesAwayAndUsesTheCulture) {
    struct Case {
        double value;
        int decimals;
        const char* locale;
        const char* out;
    } cases[] = {
        {0.99, 2, "en_US", "0.99"},
        {1200, 0, "ko_KR", "1,200"},
        {1234567.891, 2, "en_US", "1,234,567.89"},
        {0.125, 2, "en_US", "0.13"},
        {2.5, 0, "ja_JP", "3"},
        {-2.5, 0, "ja_JP", "-3"},
        {-0.001, 2, "en_US", "0.00"},
        {999.999, 2, "en_US", "1,000.00"},
        {1234.5, 2, "ru_RU", "1\u00A0234,50"},
        {1234.5, 2, "de_DE", "1.234,50"},
        {1234.5, 2, "fr_FR", "1\u202F234,50"},
        {123, 0, "en_US", "123"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(NumberFormat::Grouped(c.value, c.decimals,
                                        NumberCulture::For(LocaleName::Parse(c.locale))),
                  c.out)
            << c.value << " " << c.locale;
    }
}

// The morning has a one-digit month, day and hour to show which parts a culture pads, and the
// evening shows whether it counts 12 or 24 hours. zh_TW pads the hour after its day-half word,
// while ko_KR does not. The unknown xx_YY gets month first, padded, with 24 hours.
TEST(DateFormat, GeneralFormFollowsTheDeviceCulture) {
    const engine::DateTime morning(2026, 3, 5, 9, 7, 5);
    const engine::DateTime evening(2026, 12, 25, 18, 30, 5);
    struct Case {
        const char* locale;
        const char* morning;
        const char* evening;
    } cases[] = {
        {"en_US", "3/5/2026 9:07:05 AM", "12/25/2026 6:30:05 PM"},
        {"en_GB", "05/03/2026 09:07:05", "25/12/2026 18:30:05"},
        {"zh_CN", "2026/3/5 9:07:05", "2026/12/25 18:30:05"},
        {"zh_TW", "2026/3/5 上午 09:07:05", "2026/12/25 下午 06:30:05"},
        {"ja_JP", "2026/03/05 9:07:05", "2026/12/25 18:30:05"},
        {"ko_KR", "2026-03-05 오전 9:07:05", "2026-12-25 오후 6:30:05"},
        {"ru_RU", "05.03.2026 9:07:05", "25.12.2026 18:30:05"},
        {"xx_YY", "03/05/2026 09:07:05", "12/25/2026 18:30:05"},
    };
    for (const auto& c : cases) {
        DeviceLocale::Set(c.locale);
        EXPECT_EQ(DateFormat::General(morning), c.morning) << c.locale;
        EXPECT_EQ(DateFormat::General(evening), c.evening) << c.locale;
    }
}

// The encoding after a dot and the modifier after "@" are dropped. A four-letter part such as
// "Hant" is the script, and "419" counts as a region. Letter case is normalised, so "EN_us" equals
// "en_US". "C", "POSIX" and an empty name mean English with no region.
TEST(DeviceLocale, ParsesLocaleNames) {
    struct Case {
        const char* in;
        LocaleName out;
    } cases[] = {
        {"zh_TW.UTF-8", {"zh", "", "TW"}},
        {"zh-Hant", {"zh", "Hant", ""}},
        {"zh_Hans_CN", {"zh", "Hans", "CN"}},
        {"sr_RS@latin", {"sr", "", "RS"}},
        {"pt-BR", {"pt", "", "BR"}},
        {"es_419", {"es", "", "419"}},
        {"EN_us", {"en", "", "US"}},
        {"C", {"en", "", ""}},
        {"C.UTF-8", {"en", "", ""}},
        {"POSIX", {"en", "", ""}},
        {"", {"en", "", ""}},
    };
    for (const auto& c : cases) EXPECT_EQ(LocaleName::Parse(c.in), c.out) << c.in;
}

// LC_ALL beats the variable of a single category, which beats LANG. LANGUAGE beats even LC_ALL,
// but for the language alone: with "fr_FR:en" and a Korean LC_ALL, texts are French while numbers
// and dates stay Korean. Empty values and empty list entries are passed over, so ":zh_TW" yields
// Chinese.
TEST(DeviceLocale, ReadsTheEnvironmentInOrder) {
    using Env = std::map<std::string, std::string>;
    struct Case {
        Env env;
        const char* language;
        const char* numbers;
        const char* dates;
    } cases[] = {
        {{}, "en", "en", "en"},
        {{{"LANG", "ja_JP.UTF-8"}}, "ja", "ja", "ja"},
        {{{"LANG", "en_US.UTF-8"}, {"LC_MESSAGES", "ru_RU.UTF-8"}}, "ru", "en", "en"},
        {{{"LANG", "en_US"}, {"LC_NUMERIC", "de_DE"}}, "en", "de", "en"},
        {{{"LANG", "en_US"}, {"LC_TIME", "fr_FR"}}, "en", "en", "fr"},
        {{{"LANG", "en_US"}, {"LC_ALL", "ko_KR"}, {"LC_MESSAGES", "ru_RU"}}, "ko", "ko", "ko"},
        {{{"LANGUAGE", "fr_FR:en"}, {"LC_ALL", "ko_KR"}}, "fr", "ko", "ko"},
        {{{"LANGUAGE", ":zh_TW"}, {"LANG", "en_US"}}, "zh", "en", "en"},
        {{{"LANGUAGE", ""}, {"LC_ALL", ""}, {"LANG", "es_ES"}}, "es", "es", "es"},
    };
    for (const auto& c : cases) {
        // Stands in for the process environment, so the real variables cannot affect the result. A
        // name missing from the map gives nullopt, while one set to "" gives an empty text; the
        // last row needs that difference.
        DeviceLocale::EnvironmentReader env = [&](const char* name) -> std::optional<std::string> {
            auto it = c.env.find(name);
            if (it == c.env.end()) return std::nullopt;
            return it->second;
        };
        EXPECT_EQ(DeviceLocale::LanguageFrom(env).language, c.language);
        EXPECT_EQ(DeviceLocale::NumbersFrom(env).language, c.numbers);
        EXPECT_EQ(DeviceLocale::DatesFrom(env).language, c.dates);
    }
}

// de_AT writes the comma of plain German, whereas de_CH has a separator of its own. A language
// with no known culture gives one equal to Invariant in full, not just in its separator.
TEST(DeviceLocale, CultureFallsBackToTheLanguageThenToInvariant) {
    EXPECT_EQ(NumberCulture::For(LocaleName::Parse("de_AT")).decimalSeparator, ",");
    EXPECT_EQ(NumberCulture::For(LocaleName::Parse("de_CH")).decimalSeparator, ".");
    EXPECT_EQ(NumberCulture::For(LocaleName::Parse("xx_YY")), NumberCulture::Invariant());
}

}  // namespace
}  // namespace ashvale
