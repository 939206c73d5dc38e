/*
 * Turns locale names from environment variables into a language, number separators and date
 * patterns. A name goes through Parse, then the two For lookups match its language and region
 * against fixed tables. The results sit in one process-wide State, which Load fills on the first
 * call of a getter, Set fills directly and Reset clears. The getters hand out references into that
 * State, so a later Set or Reset changes what an earlier caller still holds.
 */
#include "foundation/text/device_locale.h"

#include <cstdlib>
#include <vector>

#include "engine/static_state.h"

namespace ashvale {
namespace {

bool IsAlpha(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}
bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}
char ToLower(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}
char ToUpper(char c) {
    return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
}

// Empty text fails too, which is how Parse turns an empty name, or one starting with a separator
// such as "_US", into English.
bool AllOf(std::string_view s, bool (*pred)(char)) {
    for (char c : s)
        if (!pred(c)) return false;
    return !s.empty();
}

// Strings rather than chars, because in UTF-8 these take two and three bytes. A no-break space
// keeps a grouped number from being split at a line end.
const char* kNbsp = "\u00A0";
const char* kNarrowNbsp = "\u202F";

// Language and region are compared exactly, so a row must spell them as Parse writes them:
// lower-case language, upper-case region.
struct CultureRow {
    const char* language;
    const char* region;  // empty: every region without a row of its own
    const char* decimalSeparator;
    const char* groupSeparator;
};

// Separators of the common device languages (CLDR). A language missing here writes
// numbers like English.
const CultureRow kCultures[] = {
    {"de", "CH", ".", "\u2019"},    {"it", "CH", ".", "\u2019"}, {"es", "MX", ".", ","},
    {"es", "US", ".", ","},         {"pt", "PT", ",", kNbsp},    {"fr", "CH", ",", kNarrowNbsp},
    {"ar", "DZ", ",", "."},         {"ar", "MA", ",", "."},      {"ar", "TN", ",", "."},
    {"en", "", ".", ","},           {"zh", "", ".", ","},        {"ja", "", ".", ","},
    {"ko", "", ".", ","},           {"th", "", ".", ","},        {"he", "", ".", ","},
    {"hi", "", ".", ","},           {"ms", "", ".", ","},        {"fil", "", ".", ","},
    {"ar", "", "\u066B", "\u066C"}, {"ru", "", ",", kNbsp},      {"uk", "", ",", kNbsp},
    {"be", "", ",", kNbsp},         {"kk", "", ",", kNbsp},      {"bg", "", ",", kNbsp},
    {"cs", "", ",", kNbsp},         {"sk", "", ",", kNbsp},      {"pl", "", ",", kNbsp},
    {"fi", "", ",", kNbsp},         {"sv", "", ",", kNbsp},      {"nb", "", ",", kNbsp},
    {"no", "", ",", kNbsp},         {"nn", "", ",", kNbsp},      {"hu", "", ",", kNbsp},
    {"lt", "", ",", kNbsp},         {"lv", "", ",", kNbsp},      {"et", "", ",", kNbsp},
    {"fr", "", ",", kNarrowNbsp},   {"de", "", ",", "."},        {"es", "", ",", "."},
    {"it", "", ",", "."},           {"pt", "", ",", "."},        {"nl", "", ",", "."},
    {"id", "", ",", "."},           {"tr", "", ",", "."},        {"da", "", ",", "."},
    {"el", "", ",", "."},           {"ro", "", ",", "."},        {"vi", "", ",", "."},
    {"hr", "", ",", "."},           {"sl", "", ",", "."},        {"sr", "", ",", "."},
};

struct DateRow {
    const char* language;
    const char* region;  // empty: every region without a row of its own
    const char* pattern;
    const char* am;
    const char* pm;
};

// General date-time forms of the common device languages (short date, long time).
const DateRow kDates[] = {
    {"en", "GB", "dd/MM/yyyy HH:mm:ss", "AM", "PM"},
    {"en", "AU", "d/MM/yyyy h:mm:ss tt", "AM", "PM"},
    {"en", "CA", "yyyy-MM-dd h:mm:ss tt", "a.m.", "p.m."},
    {"en", "IN", "dd-MM-yyyy HH:mm:ss", "AM", "PM"},
    {"en", "", "M/d/yyyy h:mm:ss tt", "AM", "PM"},
    {"zh", "TW", "yyyy/M/d tt hh:mm:ss", "上午", "下午"},
    {"zh", "HK", "d/M/yyyy H:mm:ss", "上午", "下午"},
    {"zh", "MO", "d/M/yyyy H:mm:ss", "上午", "下午"},
    {"zh", "", "yyyy/M/d H:mm:ss", "上午", "下午"},
    {"ja", "", "yyyy/MM/dd H:mm:ss", "午前", "午後"},
    {"ko", "", "yyyy-MM-dd tt h:mm:ss", "오전", "오후"},
    {"ru", "", "dd.MM.yyyy H:mm:ss", "", ""},
    {"uk", "", "dd.MM.yyyy H:mm:ss", "", ""},
    {"de", "", "dd.MM.yyyy HH:mm:ss", "", ""},
    {"pl", "", "dd.MM.yyyy HH:mm:ss", "", ""},
    {"tr", "", "dd.MM.yyyy HH:mm:ss", "ÖÖ", "ÖS"},
    {"fr", "CA", "yyyy-MM-dd HH:mm:ss", "", ""},
    {"fr", "", "dd/MM/yyyy HH:mm:ss", "", ""},
    {"es", "", "dd/MM/yyyy H:mm:ss", "a. m.", "p. m."},
    {"it", "", "dd/MM/yyyy HH:mm:ss", "", ""},
    {"pt", "", "dd/MM/yyyy HH:mm:ss", "", ""},
    {"nl", "", "d-M-yyyy HH:mm:ss", "", ""},
    {"sv", "", "yyyy-MM-dd HH:mm:ss", "", ""},
    {"vi", "", "dd/MM/yyyy h:mm:ss tt", "SA", "CH"},
    {"th", "", "d/M/yyyy H:mm:ss", "AM", "PM"},
    {"ar", "", "dd/MM/yyyy hh:mm:ss tt", "ص", "م"},
};

struct State {
    bool loaded = false;
    LocaleName language;
    NumberCulture numbers;
    DateCulture dates;
};
State& S() {
    static State s;
    return s;
}
const engine::StaticReset reset{"DeviceLocale", [] { DeviceLocale::Reset(); }};

std::optional<std::string> RealEnv(const char* name) {
    const char* v = std::getenv(name);
    if (v == nullptr || *v == '\0') return std::nullopt;
    return std::string(v);
}

// The three lookups share one flag, raised last. After Set the flag is already up, so the
// environment can't overwrite the chosen values.
void Load() {
    auto& s = S();
    if (s.loaded) return;
    s.language = DeviceLocale::LanguageFrom(RealEnv);
    s.numbers = NumberCulture::For(DeviceLocale::NumbersFrom(RealEnv));
    s.dates = DateCulture::For(DeviceLocale::DatesFrom(RealEnv));
    s.loaded = true;
}

// The order of the names is their precedence. The emptiness check matters for a caller's own
// reader, which may return an empty text where RealEnv returns nothing.
std::optional<std::string> FirstSet(const DeviceLocale::EnvironmentReader& env,
                                    std::initializer_list<const char*> names) {
    for (const char* n : names) {
        auto v = env(n);
        if (v && !v->empty()) return v;
    }
    return std::nullopt;
}

}  // namespace

// Parts that fit no slot are skipped, but a bad language part makes the whole name English with no
// region. "C.UTF-8" is cut to "C" and gives "en".
LocaleName LocaleName::Parse(std::string_view name) {
    // Drop ".codeset" and "@modifier".
    auto cut = name.find_first_of(".@");
    if (cut != std::string_view::npos) name = name.substr(0, cut);
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    // Runs one step past the end so the last part is pushed as well; the size test comes first, so
    // name[i] isn't read there.
    for (std::size_t i = 0; i <= name.size(); ++i) {
        if (i == name.size() || name[i] == '_' || name[i] == '-') {
            parts.push_back(name.substr(start, i - start));
            start = i + 1;
        }
    }
    LocaleName out;
    // Three letters are allowed for codes such as "fil". "C" would pass as a one-letter language,
    // so it needs its own test.
    if (parts.empty() || !AllOf(parts[0], IsAlpha) || parts[0].size() > 3 || parts[0] == "C" ||
        parts[0] == "POSIX") {
        out.language = "en";
        return out;
    }
    for (char c : parts[0]) out.language += ToLower(c);
    for (std::size_t i = 1; i < parts.size(); ++i) {
        auto p = parts[i];
        // A script counts only before the region: "zh-Hant-TW" fills both, while "zh-TW-Hant"
        // loses its last part.
        if (p.size() == 4 && AllOf(p, IsAlpha) && out.script.empty() && out.region.empty()) {
            out.script += ToUpper(p[0]);
            for (char c : p.substr(1)) out.script += ToLower(c);
        } else if ((p.size() == 2 && AllOf(p, IsAlpha)) || (p.size() == 3 && AllOf(p, IsDigit))) {
            // The first region wins. Three digits count as one too: "es-419" keeps "419", which
            // has no table row, so it takes the general "es" row.
            if (out.region.empty())
                for (char c : p) out.region += ToUpper(c);
        }
    }
    return out;
}

// A row with the exact region wins wherever it stands, since the general row is only remembered
// until the scan ends: "de_CH" gets "." for decimals, "de_AT" the general ",". The script plays no
// part.
NumberCulture NumberCulture::For(const LocaleName& locale) {
    const CultureRow* fallback = nullptr;
    for (const auto& row : kCultures) {
        if (locale.language != row.language) continue;
        if (locale.region == row.region) return {row.decimalSeparator, row.groupSeparator};
        if (*row.region == '\0' && fallback == nullptr) fallback = &row;
    }
    if (fallback != nullptr) return {fallback->decimalSeparator, fallback->groupSeparator};
    return Invariant();
}

const NumberCulture& NumberCulture::Invariant() {
    static const NumberCulture invariant{".", ","};
    return invariant;
}

// The same search as for numbers. A language without a row gets the invariant pattern, not the
// English one: "fi" has number separators but no date row, so its dates read "MM/dd/yyyy
// HH:mm:ss".
DateCulture DateCulture::For(const LocaleName& locale) {
    const DateRow* fallback = nullptr;
    for (const auto& row : kDates) {
        if (locale.language != row.language) continue;
        if (locale.region == row.region) return {row.pattern, row.am, row.pm};
        if (*row.region == '\0' && fallback == nullptr) fallback = &row;
    }
    if (fallback != nullptr) return {fallback->pattern, fallback->am, fallback->pm};
    return Invariant();
}

const DateCulture& DateCulture::Invariant() {
    static const DateCulture invariant{"MM/dd/yyyy HH:mm:ss", "AM", "PM"};
    return invariant;
}

LocaleName DeviceLocale::LanguageFrom(const EnvironmentReader& env) {
    if (auto list = env("LANGUAGE")) {
        // A colon-separated list of preferences; the first one is the language.
        std::string_view l = *list;
        // Empty entries are passed over: ":de:en" gives "de". A list of colons alone runs out and
        // leaves the choice to the variables below.
        while (!l.empty()) {
            auto colon = l.find(':');
            auto first = l.substr(0, colon);
            if (!first.empty()) return LocaleName::Parse(first);
            if (colon == std::string_view::npos) break;
            l.remove_prefix(colon + 1);
        }
    }
    auto v = FirstSet(env, {"LC_ALL", "LC_MESSAGES", "LANG"});
    // Nothing set means "C", which Parse reads as English without a region; the number and date
    // readers do the same.
    return LocaleName::Parse(v ? *v : "C");
}

LocaleName DeviceLocale::NumbersFrom(const EnvironmentReader& env) {
    auto v = FirstSet(env, {"LC_ALL", "LC_NUMERIC", "LANG"});
    return LocaleName::Parse(v ? *v : "C");
}

LocaleName DeviceLocale::DatesFrom(const EnvironmentReader& env) {
    auto v = FirstSet(env, {"LC_ALL", "LC_TIME", "LANG"});
    return LocaleName::Parse(v ? *v : "C");
}

const LocaleName& DeviceLocale::Language() {
    Load();
    return S().language;
}

const NumberCulture& DeviceLocale::Numbers() {
    Load();
    return S().numbers;
}

const DateCulture& DeviceLocale::Dates() {
    Load();
    return S().dates;
}

void DeviceLocale::Set(std::string_view languageLocale, std::string_view numberLocale) {
    auto& s = S();
    s.language = LocaleName::Parse(languageLocale);
    s.numbers = NumberCulture::For(LocaleName::Parse(numberLocale));
    s.dates = DateCulture::For(LocaleName::Parse(numberLocale));
    // Without this the next getter would run Load and replace these values with the environment's.
    s.loaded = true;
}

// A fresh State also lowers the loaded flag. References handed out earlier still point at the same
// object, but show empty values until a getter loads it again.
void DeviceLocale::Reset() {
    S() = State{};
}

}  // namespace ashvale
