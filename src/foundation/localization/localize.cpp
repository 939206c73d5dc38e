/*
 * Forwards static text lookups to the LocalizationManager instance and turns texts into their
 * display form. Selections end in Select, which hands thirteen texts in the manager's language
 * order to ReturnTextByLanguage. AutoFormat replaces tags and then spaces, and Reformat wraps it
 * for the widget, reporting only real changes.
 */
#include "foundation/localization/localize.h"

#include <stdexcept>

#include "foundation/text/device_locale.h"
#include "foundation/text/number_format.h"
#include "foundation/text/rich_text_formatter.h"

namespace ashvale {
namespace {

const LocalizationManager& Manager() {
    auto* m = LocalizationManager::Instance();
    if (m == nullptr) throw std::logic_error("Localize used before LocalizationManager woke");
    return *m;
}

}  // namespace

std::string Localize::Txt(std::string_view key) {
    return Manager().GetText(key);
}

std::string Localize::Select(const LanguageTexts& texts) {
    return Manager().ReturnTextByLanguage(texts);
}

std::string Localize::SelectSix(std::string_view sc, std::string_view tc, std::string_view ja,
                                std::string_view en, std::string_view kr, std::string_view ru) {
    // Position decides the language: the first six are Sc, Tc, Ja, En, Kr, Ru, and the seven after
    // them repeat English.
    return Select({sc, tc, ja, en, kr, ru, en, en, en, en, en, en, en});
}

std::string Localize::SelectPrice(const PayPackData& pack) {
    std::string en = NumberFormat::Grouped(pack.PriceEn(), 2);
    std::string jp = NumberFormat::Grouped(pack.PriceJp(), 0);
    std::string kr = NumberFormat::Grouped(pack.PriceKr(), 0);
    return Select({en, en, jp, en, kr, en, en, en, en, en, en, en, en});
}

std::string Localize::AutoFormat(std::string_view text) {
    std::string s = RichTextFormatter::ReplaceTags(text);
    if (DeviceLocale::IsEnglish()) return s;
    std::string out;
    // A no-break space takes two bytes in UTF-8, so eight spare bytes cover eight replaced spaces
    // without another allocation.
    out.reserve(s.size() + 8);
    // Going byte by byte is sound for UTF-8, where the byte of a space never occurs inside a
    // longer character.
    for (char c : s) {
        if (c == ' ')
            out += LocalizationManager::NoBreakingSpace;
        else
            out += c;
    }
    return out;
}

std::optional<std::string> NoBreakingSpaceText::Reformat(std::string_view text) {
    // Returns before the tags are looked at, so a text without an ordinary space stays as it is.
    if (text.find(' ') == std::string_view::npos) return std::nullopt;
    std::string formatted = Localize::AutoFormat(text);
    if (formatted == text) return std::nullopt;
    return formatted;
}

}  // namespace ashvale
