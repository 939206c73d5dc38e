/*
 * Keeps talent levels by key and answers value and cost questions by running the table's formulas
 * with the variable "Lv" set. Levels and table rows are separate: a key can have a row without a
 * level, or a level without a row. SetTable() builds the row index and the value cache, so it has
 * to run before any row lookup. Every change of the levels moves levelsVersion_, which tells
 * GetTalentValue() to look the level up again.
 */
#include "battle/hero_talents.h"

#include <stdexcept>

#include "battle/hero_math.h"
#include "foundation/text/math_helper.h"
#include "foundation/text/rich_text_formatter.h"

namespace ashvale {

namespace {
const std::vector<SkillTalentData>& EmptyTable() {
    static const std::vector<SkillTalentData> empty;
    return empty;
}
}  // namespace

// Levels are kept, while the index and cached values are dropped because they belong to the old
// rows. Rows added to the table later are not found until this runs again.
void HeroTalents::SetTable(const std::vector<SkillTalentData>* table) {
    table_ = table;
    rowIndex_.clear();
    cache_.clear();
    if (!table_) return;
    // The first row of a key wins, as every lookup takes the first row.
    for (std::size_t i = 0; i < table_->size(); ++i) rowIndex_.emplace((*table_)[i].Key(), i);
    cache_.resize(table_->size());
}

const std::vector<SkillTalentData>& HeroTalents::Table() const {
    return table_ ? *table_ : EmptyTable();
}

void HeroTalents::InitializeTalents() {
    levels_.clear();
    ++levelsVersion_;
    for (const SkillTalentData& row : Table())
        if (!Find(row.Key())) levels_.emplace_back(row.Key(), 0);
    // Adds the key if the table has no such row, so even an empty table leaves one talent held.
    SetLevel(kLevel, 1);
}

// The pointer goes into levels_ and holds only until the next change of that vector.
const std::pair<std::string, std::int32_t>* HeroTalents::Find(std::string_view key) const {
    for (const auto& entry : levels_)
        if (entry.first == key) return &entry;
    return nullptr;
}

std::int32_t HeroTalents::GetTalentLv(std::string_view key) const {
    const auto* entry = Find(key);
    return entry ? entry->second : 0;
}

bool HeroTalents::IsTalentMastered(std::string_view key) const {
    const auto* entry = Find(key);
    if (!entry) throw std::out_of_range("talent not held: " + std::string(key));
    return entry->second > 0;
}

const SkillTalentData& HeroTalents::Row(std::string_view key, std::size_t* index) const {
    auto it = rowIndex_.find(key);
    // Without a table the index is empty, so this throws before table_ is dereferenced.
    if (it == rowIndex_.end()) throw std::out_of_range("no talent row: " + std::string(key));
    if (index) *index = it->second;
    return (*table_)[it->second];
}

std::int32_t HeroTalents::GetTalentMaxLv(std::string_view key) const {
    return Row(key).MaxLv();
}

float HeroTalents::Evaluate(const std::string& formula, std::int32_t level) {
    auto& engine = RichTextFormatter::Engine();
    engine.SetVariable("Lv", level);
    return engine.EvaluateFloat(formula);
}

float HeroTalents::GetTalentValue(std::string_view key, int effect,
                                  std::int32_t extraLevels) const {
    std::size_t index = 0;
    const SkillTalentData& row = Row(key, &index);
    if (effect < 1 || effect > 3)
        throw std::invalid_argument("没有找到天赋效果 " + std::to_string(effect));
    Cached& cached = cache_[index][static_cast<std::size_t>(effect - 1)];
    // The quick path: same levels and same extra levels as at the last read, so not even the level
    // is looked up.
    if (cached.valid && cached.levelsVersion == levelsVersion_ && cached.extraLevels == extraLevels)
        return cached.value;
    const std::int32_t level =
        battle_math::Sat32(static_cast<std::int64_t>(GetTalentLv(key)) + extraLevels);
    // A moved version alone does not force an evaluation. Level 2 with 0 extra and level 0 with 2
    // extra both mean Lv = 2 and share the value.
    if (!cached.valid || cached.level != level) {
        const std::string& formula = effect == 1 ? row.Ef1() : effect == 2 ? row.Ef2() : row.Ef3();
        cached = {level, Evaluate(formula, level), true};
    }
    cached.levelsVersion = levelsVersion_;
    cached.extraLevels = extraLevels;
    return cached.value;
}

// Lv is the level held now, so the cost at level 0 is the price of level 1.
std::int32_t HeroTalents::GetTalentCost(std::string_view key) const {
    const SkillTalentData& row = Row(key);
    auto& engine = RichTextFormatter::Engine();
    engine.SetVariable("Lv", GetTalentLv(key));
    return MathHelper::NumberRounding(engine.EvaluateInt(row.UgSoul()));
}

std::int32_t HeroTalents::GetTalentCostFromLv1(std::string_view key, std::int32_t level) const {
    const SkillTalentData& row = Row(key);
    auto& engine = RichTextFormatter::Engine();
    std::int64_t sum = 0;
    // The step from i to i + 1 is priced at Lv = i and rounded by itself before it is added. A
    // `level` of 0 or less costs 0.
    for (std::int32_t i = 0; i < level; ++i) {
        engine.SetVariable("Lv", i);
        sum += MathHelper::NumberRounding(engine.EvaluateInt(row.UgSoul()));
        if (sum >= battle_math::kInt32Max) break;
    }
    return battle_math::Sat32(sum);
}

// Returns only the extra part, not the amount with it. With t = 10, 25 gives 2.5 and so 2, while
// 35 gives 3.5 and so 4.
std::int32_t HeroTalents::Bonus(std::string_view key, std::int32_t amount) const {
    const float t = GetTalentValue(key, 1, 0);
    return battle_math::RoundEven32(static_cast<float>(amount) * t / 100.0f);
}

void HeroTalents::SetLevel(std::string_view key, std::int32_t level) {
    ++levelsVersion_;
    for (auto& entry : levels_) {
        if (entry.first == key) {
            entry.second = level;
            return;
        }
    }
    levels_.emplace_back(std::string(key), level);
}

void HeroTalents::Add(std::string_view key) {
    if (Find(key)) throw std::logic_error("talent already held: " + std::string(key));
    levels_.emplace_back(std::string(key), 0);
    ++levelsVersion_;
}

bool HeroTalents::Remove(std::string_view key) {
    ++levelsVersion_;
    // The version moves even when nothing is erased; that costs one more level lookup, as the
    // value is kept by level.
    return std::erase_if(levels_, [&](const auto& e) { return e.first == key; }) > 0;
}

}  // namespace ashvale
