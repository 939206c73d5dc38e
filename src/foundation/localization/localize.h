#pragma once
// Static shorthands of the localisation: UI texts by key, the current-language column of a
// table row or model, prices, and the display form of a text.
#include <optional>
#include <string>
#include <string_view>

#include "data/records.h"
#include "foundation/localization/localization_manager.h"

namespace ashvale {

class Localize {
  public:
    // LocalizationManager::Instance()->GetText(key); throws std::logic_error before the
    // manager woke.
    static std::string Txt(std::string_view key);

    // The text of the current language among thirteen.
    static std::string Select(const LanguageTexts& texts);

    // Row operations: the thirteen texts of a name, description, title or story run.
    template <typename Row>
    requires requires(const Row& r) { r.NameSc(); }
    static std::string SelectName(const Row& r) {
        return Select({r.NameSc(), r.NameTc(), r.NameJp(), r.NameEn(), r.NameKr(), r.NameRu(),
                       r.NameEs(), r.NameVi(), r.NameIt(), r.NamePt(), r.NameFr(), r.NameTh(),
                       r.NameAr()});
    }
    template <typename Row>
    requires requires(const Row& r) { r.DescSc(); }
    static std::string SelectDesc(const Row& r) {
        return Select({r.DescSc(), r.DescTc(), r.DescJp(), r.DescEn(), r.DescKr(), r.DescRu(),
                       r.DescEs(), r.DescVi(), r.DescIt(), r.DescPt(), r.DescFr(), r.DescTh(),
                       r.DescAr()});
    }
    template <typename Row>
    requires requires(const Row& r) { r.TitleSc(); }
    static std::string SelectTitle(const Row& r) {
        return Select({r.TitleSc(), r.TitleTc(), r.TitleJp(), r.TitleEn(), r.TitleKr(), r.TitleRu(),
                       r.TitleEs(), r.TitleVi(), r.TitleIt(), r.TitlePt(), r.TitleFr(), r.TitleTh(),
                       r.TitleAr()});
    }
    template <typename Row>
    requires requires(const Row& r) { r.StorySc(); }
    static std::string SelectStory(const Row& r) {
        return Select({r.StorySc(), r.StoryTc(), r.StoryJp(), r.StoryEn(), r.StoryKr(), r.StoryRu(),
                       r.StoryEs(), r.StoryVi(), r.StoryIt(), r.StoryPt(), r.StoryFr(), r.StoryTh(),
                       r.StoryAr()});
    }
    // Rows whose language columns are the bare suffixes (stages, statistics, story, spirit
    // names, shopkeeper lines).
    template <typename Row>
    requires requires(const Row& r) { r.Sc(); }
    static std::string Select(const Row& r) {
        return Select({r.Sc(), r.Tc(), r.Jp(), r.En(), r.Kr(), r.Ru(), r.Es(), r.Vi(), r.It(),
                       r.Pt(), r.Fr(), r.Th(), r.Ar()});
    }

    // Server mails carry six languages; English stands for the other seven.
    template <typename Mail>
    requires requires(const Mail& m) { m.title_sc; }
    static std::string SelectTitle(const Mail& m) {
        return SelectSix(m.title_sc, m.title_tc, m.title_ja, m.title_en, m.title_kr, m.title_ru);
    }
    template <typename Mail>
    requires requires(const Mail& m) { m.content_sc; }
    static std::string SelectContent(const Mail& m) {
        return SelectSix(m.content_sc, m.content_tc, m.content_ja, m.content_en, m.content_kr,
                         m.content_ru);
    }
    static std::string SelectSix(std::string_view sc, std::string_view tc, std::string_view ja,
                                 std::string_view en, std::string_view kr, std::string_view ru);

    // The display price of a pay pack: the yen and won prices as whole numbers with digit
    // grouping for Japanese and Korean, the dollar price with two decimals for every other
    // language, in the device's number culture.
    static std::string SelectPrice(const PayPackData& pack);

    // The game's text tags become colour tags; unless the device language is English,
    // spaces become no-break spaces so a line never breaks inside a phrase.
    static std::string AutoFormat(std::string_view text);
};

// The rule of the no-break text widget: given the widget's text after a rebuild, the text
// to set, or nothing when the text must stay (so the rebuild does not repeat endlessly).
class NoBreakingSpaceText {
  public:
    static std::optional<std::string> Reformat(std::string_view text);
};

}  // namespace ashvale
