#pragma once
// Font faces per served language, found through fontconfig from the families listed in
// "assets/fonts.json", opened with SDL2_ttf. Each language renders with its own face (so
// Chinese, Japanese and Korean get their own glyph forms); a code point the face lacks is
// drawn with the first fallback face that has it.
#include <optional>
#include <string>
#include <string_view>

typedef struct _TTF_Font TTF_Font;

namespace ashvale::engine {

enum class TextLanguage {
    English,
    Russian,
    ChineseSimplified,
    ChineseTraditional,
    Japanese,
    Korean
};

// The game's language codes: "En", "Ru", "Sc", "Tc", "Jp", "Kr" (case-insensitive).
std::optional<TextLanguage> TextLanguageFromCode(std::string_view code);
std::string_view TextLanguageCode(TextLanguage language);

struct FontFace {
    std::string family;  // as asked
    std::string file;    // as found
    int index = 0;       // face inside a collection (.ttc)
    bool exact = false;  // the found family is the one asked for
};

class Fonts {
  public:
    // The language texts are shown in; the localisation code sets it when the language
    // changes. Text components re-render when it changes.
    static void SetCurrentLanguage(TextLanguage language);
    static TextLanguage CurrentLanguage();
    static int LanguageVersion();  // bumps on every change

    // Reads the font list (AssetPaths root by default). False (logged) when unreadable;
    // DejaVu Sans is then used for every language.
    static bool Load(const std::string& fontsJsonPath = {});

    // The face for a language and weight (loads the list on first use).
    static const FontFace& Face(TextLanguage language, bool bold);
    // An open font at a pixel size; null when nothing could be opened (logged once).
    static TTF_Font* Get(TextLanguage language, int pixelSize, bool bold, bool italic);
    // The font that has a glyph for cp: the language's own, else the fallbacks in order,
    // else the language's own (drawing its missing-glyph box).
    static TTF_Font* ForCodepoint(char32_t cp, TextLanguage language, int pixelSize, bool bold,
                                  bool italic);

    // Bumps whenever the faces may have changed (a new list loaded, a reset), so caches of
    // glyph measures know to start again (loads the list on first use).
    static int FaceVersion();

    static void Reset();
};

}  // namespace ashvale::engine
