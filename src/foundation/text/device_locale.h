#pragma once
// The device's language and number culture, read from the process locale.
//
// The game language is the player's choice; these are the device's own settings, which
// decide the separators of numbers and the form of dates shown to the player and whether
// spaces become no-break spaces. Separators and date patterns come from tables of our own,
// so nothing depends on which C locales the machine has installed.
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace ashvale {

// A locale name split into its parts: "zh_TW.UTF-8" is {"zh", "", "TW"}, "zh-Hant" is
// {"zh", "Hant", ""}. The C and POSIX locales, and no locale at all, read as English.
struct LocaleName {
    std::string language;  // lower-case ISO 639 code
    std::string script;    // title-case ISO 15924 code, or empty
    std::string region;    // upper-case ISO 3166 code, or empty

    static LocaleName Parse(std::string_view name);
    bool operator==(const LocaleName&) const = default;
};

// How a culture writes numbers (UTF-8 separators).
struct NumberCulture {
    std::string decimalSeparator;
    std::string groupSeparator;

    static NumberCulture For(const LocaleName& locale);
    static const NumberCulture& Invariant();
    bool operator==(const NumberCulture&) const = default;
};

// How a culture writes a date and time in its general form (short date and long time).
struct DateCulture {
    std::string generalPattern;  // a DateTime pattern; "tt" stands for the designator below
    std::string amDesignator;
    std::string pmDesignator;

    static DateCulture For(const LocaleName& locale);
    // "MM/dd/yyyy HH:mm:ss".
    static const DateCulture& Invariant();
    bool operator==(const DateCulture&) const = default;
};

class DeviceLocale {
  public:
    using EnvironmentReader = std::function<std::optional<std::string>(const char* name)>;

    // The system language: the first set one of LANGUAGE (its first entry), LC_ALL,
    // LC_MESSAGES, LANG.
    static LocaleName LanguageFrom(const EnvironmentReader& env);
    // The number locale: the first set one of LC_ALL, LC_NUMERIC, LANG.
    static LocaleName NumbersFrom(const EnvironmentReader& env);
    // The date locale: the first set one of LC_ALL, LC_TIME, LANG.
    static LocaleName DatesFrom(const EnvironmentReader& env);

    // The process's device locale, read from the real environment on first use.
    static const LocaleName& Language();
    static const NumberCulture& Numbers();
    static const DateCulture& Dates();
    // Whether the device's language is English (the game language does not matter).
    static bool IsEnglish() { return Language().language == "en"; }

    // Replaces the device locale (tests; a launcher flag); numbers and dates follow the
    // second name. Reset returns to the environment.
    static void Set(std::string_view languageLocale, std::string_view numberLocale);
    static void Set(std::string_view locale) { Set(locale, locale); }
    static void Reset();
};

}  // namespace ashvale
