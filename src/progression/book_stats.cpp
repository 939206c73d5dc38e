/*
 * Fills the statistics tab with captions and counter values. Each StatsInfo takes its counter key
 * from its object's name, then follows both StatsManager and the language, while StatsUi renews
 * only the section headers. Sections() is the one table behind the headers and the rows, so a
 * header's index must stay its section's index.
 */
#include "progression/book_stats.h"

#include "engine/log.h"
#include "foundation/config/table_registry.h"
#include "foundation/localization/localization_manager.h"
#include "foundation/localization/localize.h"
#include "progression/stats_manager.h"

namespace ashvale {
using namespace engine;

std::string StatsInfo::FormatValue(const std::string& key, std::int32_t value) {
    if (key != "Stats_1") return std::to_string(value);
    // Hours are not wrapped into days: 90061 gives 90061 / 3600 = 25, then 3661 % 3600 = 61
    // seconds left, which is 1 minute and 1 second, so "25:1:1".
    return std::to_string(value / 3600) + ":" + std::to_string(value % 3600 / 60) + ":" +
           std::to_string(value % 60);
}

void StatsInfo::Start() {
    statKey = gameObject()->name;
    updated_ = StatsManager::OnUpdate.Connect(this, [this] { RefreshValue(); });
    if (!dataText || !descText) Log::Error("StatsInfo配置错误，请确认" + statKey);
    languageChanged_ =
        LocalizationManager::OnLanguageChange.Connect(this, [this] { RefreshTexts(); });
    // Set only once statKey is known: the first OnEnable comes before Start and would look up an
    // empty key. Later enablings refresh the row through OnEnable.
    started_ = true;
    RefreshTexts();
}

void StatsInfo::OnEnable() {
    if (started_) RefreshTexts();
}

void StatsInfo::OnDestroy() {
    updated_.Disconnect();
    languageChanged_.Disconnect();
}

void StatsInfo::RefreshTexts() {
    if (!descText) return;
    const StatsData* row = TableRegistry::Current().StatsDataByKey().Find(statKey);
    // A counter without a table row shows its key as the caption.
    descText->SetText(row ? Localize::Select(*row) : statKey);
    RefreshValue();
}

void StatsInfo::RefreshValue() {
    if (dataText) dataText->SetText(FormatValue(statKey, StatsManager::Get(statKey)));
}

const std::array<StatsUi::Section, StatsUi::kSectionCount>& StatsUi::Sections() {
    // Built on the first call and kept for the whole run, so references to it and to its sections
    // stay valid.
    static const std::array<Section, kSectionCount> kSections = {{
        {"Stats_System", {"Stats_1", "Stats_2", "Stats_3"}},
        {"Stats_Hero", {"Stats_26", "Stats_27", "Stats_28", "Stats_12"}},
        {"Stats_MaxStatus",
         {"Stats_30", "Stats_31", "Stats_32", "Stats_33", "Stats_34", "Stats_35", "Stats_36",
          "Stats_37", "Stats_38", "Stats_39", "Stats_40", "Stats_41"}},
        {"Stats_Resource", {"Stats_4", "Stats_5", "Stats_6", "Stats_7"}},
        {"Stats_Battle",
         {"Stats_9", "Stats_10", "Stats_11", "Stats_14", "Stats_15", "Stats_16", "Stats_17",
          "Stats_56", "Stats_57"}},
        {"Stats_Skill",
         {"Stats_8", "Stats_29", "Stats_13", "Stats_18", "Stats_19", "Stats_20", "Stats_21"}},
        {"Stats_ExStage", {"Stats_22", "Stats_23", "Stats_24", "Stats_25"}},
        {"Stats_Village", {"Stats_45"}},
        {"Stats_MaxItem", {"Stats_42", "Stats_43", "Stats_44"}},
        {"Stats_Rebuild", {"Stats_46", "Stats_47", "Stats_48", "Stats_49"}},
        {"Stats_ReRare", {"Stats_58", "Stats_59", "Stats_60", "Stats_61"}},
        {"Stats_ReEf", {"Stats_62", "Stats_63", "Stats_64", "Stats_65"}},
        {"Stats_Spirit", {"Stats_50", "Stats_51", "Stats_52", "Stats_53", "Stats_54", "Stats_55"}},
    }};
    return kSections;
}

void StatsUi::Start() {
    languageChanged_ = LocalizationManager::OnLanguageChange.Connect(this, [this] { UpdateUi(); });
    UpdateUi();
}

void StatsUi::OnDestroy() {
    languageChanged_.Disconnect();
}

void StatsUi::UpdateUi() {
    // An unbound header is skipped and the rest are still set.
    for (std::size_t i = 0; i < kSectionCount; ++i)
        if (headers[i]) headers[i]->SetText(Localize::Txt(Sections()[i].header));
}

}  // namespace ashvale
