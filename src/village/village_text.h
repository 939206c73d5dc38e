#pragma once
// The current language's column of a table row. Models also run headless (the battle's
// tests build the hero with its equipment), where no localisation has woken; there the
// English column serves.
#include <string>
#include <string_view>

#include "foundation/localization/localization_manager.h"
#include "foundation/localization/localize.h"

namespace ashvale::village {

template <typename Row>
std::string NameOf(const Row& row) {
    if (LocalizationManager::Instance() == nullptr) return row.NameEn();
    return Localize::SelectName(row);
}
template <typename Row>
std::string DescOf(const Row& row) {
    if (LocalizationManager::Instance() == nullptr) return row.DescEn();
    return Localize::SelectDesc(row);
}
// Rows with bare language columns (spirit names).
template <typename Row>
std::string BareOf(const Row& row) {
    if (LocalizationManager::Instance() == nullptr) return row.En();
    return Localize::Select(row);
}
// Every `mark` in text replaced by value, left to right; a value holding the mark is not
// searched again.
inline std::string ReplaceAll(std::string text, std::string_view mark, std::string_view value) {
    for (auto at = text.find(mark); at != std::string::npos;
         at = text.find(mark, at + value.size())) {
        text.replace(at, mark.size(), value);
    }
    return text;
}
inline bool CurrentLanguageIsEnglish() {
    const auto* m = LocalizationManager::Instance();
    return m == nullptr || m->language == LocalizationManager::English;
}

}  // namespace ashvale::village
