/*
 * Picks a regular and a bold font file for each language and hands out open SDL2_ttf fonts for
 * them. Load reads the JSON list, has Resolve ask fontconfig for a file per family and weight, and
 * stores the results in the one shared State; the lookups trigger it on first use. Get and
 * ForCodepoint both end in Open, which caches fonts by file, face index, size and style. Load and
 * Reset close every cached font and bump faceVersion, so a TTF_Font pointer must not be kept
 * across either.
 */
#include "engine/text/fonts.h"

#include <SDL2/SDL_ttf.h>
#include <fontconfig/fontconfig.h>

#include <array>
#include <cctype>
#include <cstdlib>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <tuple>
#include <vector>

#include "engine/log.h"
#include "engine/render/asset_paths.h"
#include "engine/static_state.h"

namespace ashvale::engine {
namespace {

// The order must match TextLanguage, because both conversions below cast between the enum and an
// index into this array.
constexpr std::array<std::string_view, 6> kCodes = {"En", "Ru", "Sc", "Tc", "Jp", "Kr"};
constexpr const char* kDefaultFamily = "DejaVu Sans";

// One language's request (family, lang) and the two faces Resolve found for it; Load fills in both
// halves.
struct LanguageEntry {
    std::string family;
    std::string lang;  // fontconfig language tag, steers the match
    FontFace regular, bold;
};

// An open font is found by its face file, face index, pixel size and style. The table's keys own
// their file name; a lookup compares against the face's own string, so finding a font that is
// already open builds nothing.
struct OpenKey {
    std::string file;
    int index, size, style;
};
struct OpenKeyView {
    std::string_view file;
    int index, size, style;
};
// Orders by file name first, then by index, size and style, so one file open at sizes 20 and 24
// gives two separate entries. Keys and views must sort alike, or a lookup by view would miss fonts
// stored by key.
struct OpenKeyLess {
    using is_transparent = void;
    template <class A, class B>
    bool operator()(const A& a, const B& b) const {
        if (int c = std::string_view(a.file).compare(b.file); c != 0) return c < 0;
        return std::tie(a.index, a.size, a.style) < std::tie(b.index, b.size, b.style);
    }
};

struct State {
    TextLanguage current = TextLanguage::English;
    int languageVersion = 0;
    // Set at the start of Load, even one that fails, so a bad list is not read again on every
    // lookup.
    bool loaded = false;
    std::array<LanguageEntry, 6> languages;
    std::vector<std::pair<std::string, std::string>> fallbackFamilies;  // family, lang
    std::vector<std::array<FontFace, 2>> fallbacks;                     // regular, bold
    // Owns the fonts, which only CloseAll closes. A null value records a failed open, so the same
    // key is not tried again until the table is cleared.
    std::map<OpenKey, TTF_Font*, OpenKeyLess> open;
    // Files whose failure was already logged. Load leaves this set alone; Reset empties it.
    std::set<std::string> failed;
};

State& S() {
    static State s;
    return s;
}

// Outside State: a reset must bump it, not set it back to a value a cache has seen.
int faceVersion = 0;

void CloseAll() {
    for (auto& [k, f] : S().open)
        if (f) TTF_CloseFont(f);
    S().open.clear();
}

const StaticReset reset{"Fonts", [] { Fonts::Reset(); }};

// Asks fontconfig for the closest installed match, so a missing family still yields a file, with
// exact left false and a warning logged. The file stays empty when fontconfig cannot start or
// finds no match.
FontFace Resolve(const std::string& family, const std::string& lang, bool bold) {
    FontFace face;
    face.family = family;
    // One fontconfig set-up per process, released at exit so leak checks stay clean.
    static const bool ready = [] {
        if (!FcInit()) return false;
        std::atexit([] { FcFini(); });
        return true;
    }();
    if (!ready) return face;
    FcPattern* pat = FcPatternCreate();
    FcPatternAddString(pat, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
    if (!lang.empty())
        FcPatternAddString(pat, FC_LANG, reinterpret_cast<const FcChar8*>(lang.c_str()));
    FcPatternAddInteger(pat, FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
    // The face is always requested upright; Open adds the slant as a style, so italic text shares
    // the file of upright text.
    FcPatternAddInteger(pat, FC_SLANT, FC_SLANT_ROMAN);
    // Both substitutions must come before FcFontMatch, which expects a pattern already completed
    // with the configuration's rules and the defaults.
    FcConfigSubstitute(nullptr, pat, FcMatchPattern);
    FcDefaultSubstitute(pat);
    FcResult result;
    FcPattern* match = FcFontMatch(nullptr, pat, &result);
    if (match) {
        FcChar8* file = nullptr;
        FcChar8* found = nullptr;
        int index = 0;
        if (FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch)
            face.file = reinterpret_cast<char*>(file);
        if (FcPatternGetInteger(match, FC_INDEX, 0, &index) == FcResultMatch) face.index = index;
        // A font can carry several family names, so each one is compared before the match counts
        // as a substitute. The strings belong to the match, which is why they are used or copied
        // before it is destroyed.
        for (int n = 0; FcPatternGetString(match, FC_FAMILY, n, &found) == FcResultMatch; ++n) {
            if (family == reinterpret_cast<char*>(found)) face.exact = true;
        }
        FcPatternDestroy(match);
    }
    FcPatternDestroy(pat);
    if (!face.exact)
        Log::Warningf("[Fonts] family '{}' not installed; using {}", family, face.file);
    return face;
}

void EnsureLoaded() {
    if (!S().loaded) Fonts::Load();
}

// Returns the cached font or opens and caches a new one. The cache keeps ownership, so callers
// must not close the result.
TTF_Font* Open(const FontFace& face, int size, bool italic) {
    if (face.file.empty()) return nullptr;
    const OpenKeyView view{face.file, face.index, size, italic ? 1 : 0};
    auto it = S().open.find(view);
    if (it != S().open.end()) return it->second;
    // Built before TTF_Init is tried, so that a failed start is stored under this key as well.
    const OpenKey key{face.file, view.index, view.size, view.style};
    if (!TTF_WasInit()) {
        if (TTF_Init() != 0) {
            Log::Errorf("[Fonts] TTF_Init failed: {}", TTF_GetError());
            return S().open[key] = nullptr;
        }
        // The open fonts are closed at exit, before the table that holds them goes, so leak
        // checks stay clean; this runs before that table's destructor, which was built first.
        std::atexit([] {
            CloseAll();
            TTF_Quit();
        });
    }
    TTF_Font* f = TTF_OpenFontIndex(face.file.c_str(), size, face.index);
    if (!f) {
        // A file that cannot be opened would fail again at each new size; insert reports true only
        // the first time, which keeps it to one log line per file.
        if (S().failed.insert(face.file).second)
            Log::Errorf("[Fonts] cannot open {}: {}", face.file, TTF_GetError());
    } else {
        if (italic) TTF_SetFontStyle(f, TTF_STYLE_ITALIC);
        TTF_SetFontHinting(f, TTF_HINTING_LIGHT);
    }
    return S().open[key] = f;
}

}  // namespace

// Gives the matching index as the enum value: "jp" matches "Jp" at index 4, which is Japanese. A
// code that is not two characters long gives nullopt.
std::optional<TextLanguage> TextLanguageFromCode(std::string_view code) {
    for (size_t i = 0; i < kCodes.size(); ++i) {
        if (code.size() != 2) break;
        if (std::tolower(static_cast<unsigned char>(code[0])) ==
                std::tolower(static_cast<unsigned char>(kCodes[i][0])) &&
            std::tolower(static_cast<unsigned char>(code[1])) ==
                std::tolower(static_cast<unsigned char>(kCodes[i][1])))
            return static_cast<TextLanguage>(i);
    }
    return std::nullopt;
}

std::string_view TextLanguageCode(TextLanguage language) {
    return kCodes[static_cast<size_t>(language)];
}

void Fonts::SetCurrentLanguage(TextLanguage language) {
    // Setting the same language again leaves the version alone, so texts are not rendered anew for
    // nothing.
    if (S().current == language) return;
    S().current = language;
    ++S().languageVersion;
}
TextLanguage Fonts::CurrentLanguage() {
    return S().current;
}
int Fonts::LanguageVersion() {
    return S().languageVersion;
}

bool Fonts::Load(const std::string& fontsJsonPath) {
    State& s = S();
    CloseAll();
    ++faceVersion;
    s.loaded = true;
    s.fallbacks.clear();
    s.fallbackFamilies.clear();
    // Every language starts from the default family, so one the list does not mention still gets a
    // face.
    for (auto& l : s.languages) l = LanguageEntry{kDefaultFamily, "", {}, {}};
    const std::string path =
        fontsJsonPath.empty() ? AssetPaths::Root() + "/fonts.json" : fontsJsonPath;
    bool ok = true;
    try {
        std::ifstream in(path);
        if (!in) throw std::runtime_error("cannot open the file");
        auto json = nlohmann::json::parse(in);
        for (auto& [code, entry] : json.at("languages").items()) {
            auto lang = TextLanguageFromCode(code);
            if (!lang) {
                Log::Warningf("[Fonts] {}: unknown language '{}'", path, code);
                continue;
            }
            auto& l = s.languages[static_cast<size_t>(*lang)];
            // The family is required and throws when absent, ending the read; the language tag is
            // optional. Entries read before a throw keep their values.
            l.family = entry.at("family").get<std::string>();
            l.lang = entry.value("lang", "");
        }
        if (json.contains("fallbacks")) {
            for (auto& f : json.at("fallbacks")) {
                // A fallback is either a plain family name or an object with a family and an
                // optional language tag.
                if (f.is_string())
                    s.fallbackFamilies.emplace_back(f.get<std::string>(), "");
                else
                    s.fallbackFamilies.emplace_back(f.at("family").get<std::string>(),
                                                    f.value("lang", ""));
            }
        }
    } catch (const std::exception& e) {
        Log::Errorf("[Fonts](Load) {}: {}", path, e.what());
        ok = false;
    }
    // Runs after the try block on purpose: a failed read still ends with faces resolved for all
    // languages.
    for (auto& l : s.languages) {
        l.regular = Resolve(l.family, l.lang, false);
        l.bold = Resolve(l.family, l.lang, true);
    }
    for (auto& [family, lang] : s.fallbackFamilies)
        s.fallbacks.push_back({Resolve(family, lang, false), Resolve(family, lang, true)});
    return ok;
}

// The reference points into the shared state, so its contents change with the next Load or Reset.
const FontFace& Fonts::Face(TextLanguage language, bool bold) {
    EnsureLoaded();
    auto& l = S().languages[static_cast<size_t>(language)];
    return bold ? l.bold : l.regular;
}

TTF_Font* Fonts::Get(TextLanguage language, int pixelSize, bool bold, bool italic) {
    // Sizes below 1 are raised to 1, so 0 and negative sizes share one cache entry.
    return Open(Face(language, bold), std::max(1, pixelSize), italic);
}

TTF_Font* Fonts::ForCodepoint(char32_t cp, TextLanguage language, int pixelSize, bool bold,
                              bool italic) {
    TTF_Font* own = Get(language, pixelSize, bold, italic);
    if (own && TTF_GlyphIsProvided32(own, cp)) return own;
    // Already filled here, since Get has loaded the list. The fallbacks are also tried when the
    // language's own font is null.
    for (auto& fb : S().fallbacks) {
        TTF_Font* f = Open(fb[bold ? 1 : 0], std::max(1, pixelSize), italic);
        if (f && TTF_GlyphIsProvided32(f, cp)) return f;
    }
    return own;
}

int Fonts::FaceVersion() {
    EnsureLoaded();  // a first load is a change too: measures taken before it would be lost
    return faceVersion;
}

void Fonts::Reset() {
    // Must come before the state is replaced: the table holds raw pointers, and dropping them
    // would leave the fonts open.
    CloseAll();
    S() = State{};
    ++faceVersion;
}

}  // namespace ashvale::engine
