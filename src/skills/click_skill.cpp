/*
 * Turns the rows of the click table into models that each carry a saved level, and answers from
 * them how much an effect type is worth and which skill lines are open or may be opened. The first
 * call to CurrentClickSkills after the table is published builds the models, and Find and
 * GetClickSkillValue go through it. Line flags are read from the save at each question, while the
 * models and the feature flag stay in one shared State until Reset clears it.
 */
#include "skills/click_skill.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

#include "battle/hero.h"
#include "data/records.h"
#include "engine/log_base.h"
#include "engine/render/sprite.h"
#include "engine/static_state.h"
#include "foundation/config/table_registry.h"
#include "foundation/localization/localize.h"
#include "foundation/save/save_manager.h"
#include "foundation/save/store_read.h"
#include "foundation/text/replace_all.h"
#include "skills/tap_attack.h"

namespace ashvale {
namespace {

// Indexed by the enumerator's number, so the order must match ClickEffectType. The same strings
// parse the table, end the localisation keys and, in lower case, name the icons, so renaming one
// touches all three uses. A list that is too short still compiles and leaves null pointers at its
// end.
constexpr std::array<const char*, kClickEffectTypeCount> kTypeNames = {
    "Atk",   "Mag",    "Crt",    "Pen",   "Hit",    "Auto",     "CrtDmg",       "NoDef",
    "NoArm", "Double", "Animal", "Plant", "Matter", "Humanoid", "Supernatural", "Null"};

struct State {
    std::vector<std::unique_ptr<ClickSkillModel>> models;
    bool built = false;
    bool featureUnlocked = false;
};
// A function-local static is built on first use, so it does not depend on the order in which
// source files initialise their globals.
State& S() {
    static State s;
    return s;
}
const engine::StaticReset reset{"ClickSkillController", [] { ClickSkillController::Reset(); }};

// An enum class can hold a number that has no enumerator, and the result indexes kTypeNames: 15
// (Null) passes, 16 throws.
int CheckedType(ClickEffectType type) {
    const int i = static_cast<int>(type);
    if (i < 0 || i >= kClickEffectTypeCount) throw std::out_of_range("efType");
    return i;
}

}  // namespace

const char* ClickEffectTypeName(ClickEffectType type) {
    return kTypeNames[static_cast<std::size_t>(CheckedType(type))];
}

// Matching is exact and case-sensitive: "Atk" gives number 0, "atk" gives none. "Null" is a valid
// name too, so a row that uses it logs no error.
std::optional<ClickEffectType> ParseClickEffectType(std::string_view name) {
    for (int i = 0; i < kClickEffectTypeCount; ++i)
        if (name == kTypeNames[static_cast<std::size_t>(i)]) return static_cast<ClickEffectType>(i);
    return std::nullopt;
}

// ---- ClickSkillModel ----------------------------------------------------------------------

ClickSkillModel::ClickSkillModel(const std::string& key) : key_(key) {
    EfType = ClickEffectType::Null;
    const ClickData* row = TableRegistry::IsPublished()
                               ? TableRegistry::Current().ClickDataByKey().Find(key)
                               : nullptr;
    if (!row) {
        engine::Log::Error("[ClickSkill](InitialData) no click skill '" + key + "' in the table");
    } else {
        // The getters read this copy, not the table. Without a row they fall back to 0, an empty
        // sprite name or, for Name, the key.
        row_ = *row;
        if (auto t = ParseClickEffectType(row->EfType()))
            EfType = *t;
        else
            engine::Log::Error("[ClickSkill](InitialData) Invalid EfType '" + row->EfType() + "'");
    }
    // Has to follow the assignment of row_, which supplies the default and the maximum level.
    LoadLevel();
}

std::string ClickSkillModel::Sprite() const {
    return row_ ? row_->Sprite() : std::string{};
}
std::int32_t ClickSkillModel::DefaultLv() const {
    return row_ ? row_->DefaultLv() : 0;
}
std::int32_t ClickSkillModel::UnlockLv() const {
    return row_ ? row_->UnlockLv() : 0;
}
std::int32_t ClickSkillModel::MaxLv() const {
    return row_ ? row_->MaxLv() : 0;
}
std::int32_t ClickSkillModel::Ef() const {
    return row_ ? row_->Ef() : 0;
}
std::string ClickSkillModel::Name() const {
    return row_ ? Localize::SelectName(*row_) : key_;
}

void ClickSkillModel::LoadLevel() {
    const std::string key = SaveKey();
    const std::int32_t lv = StoreRead(key, DefaultLv());
    // std::clamp is undefined when its low bound exceeds its high one, so a negative maximum
    // counts as 0.
    const std::int32_t top = std::max(0, MaxLv());
    Lv = std::clamp(lv, 0, top);
    // With a maximum of 10, a stored 99 becomes 10 and a stored -3 becomes 0. Saving at once lets
    // the next load find a level in range.
    if (Lv != lv) {
        engine::Log::Warning("[ClickSkill](LoadLevel) repaired \"" + key + "\": level " +
                             std::to_string(lv) + " is outside 0 .. " + std::to_string(top) +
                             "; now " + std::to_string(Lv));
        SaveLevel();
    }
}

void ClickSkillModel::SaveLevel() const {
    SaveManager::data().Save(SaveKey(), Lv);
}

bool ClickSkillModel::LevelUp(std::int32_t count) {
    if (Lv >= MaxLv() || count <= 0) return false;
    Lv = static_cast<std::int32_t>(
        std::min<std::int64_t>(std::int64_t{Lv} + count, std::numeric_limits<std::int32_t>::max()));
    // Saved before the event is raised, so listeners run when the new level is already handed to
    // the store.
    SaveLevel();
    if (OnStatusUpdate.HasListeners()) OnStatusUpdate.Invoke();
    if (EfType == ClickEffectType::Auto) ClickController::UpdateAutoTime();
    return true;
}

// ---- ClickSkillController -----------------------------------------------------------------

std::vector<std::unique_ptr<ClickSkillModel>>& ClickSkillController::CurrentClickSkills() {
    auto& s = S();
    // Before the table is published the list is returned empty and built stays false, so a later
    // call tries again.
    if (!s.built && TableRegistry::IsPublished()) {
        s.built = true;
        for (const ClickData& row : TableRegistry::Current().ClickDataArray())
            s.models.push_back(std::make_unique<ClickSkillModel>(row.Key()));
    }
    return s.models;
}

// The pointer belongs to the registry and dangles after Reset. Null means an unknown key or a
// table not yet published.
ClickSkillModel* ClickSkillController::Find(const std::string& key) {
    for (auto& m : CurrentClickSkills())
        if (m->Key() == key) return m.get();
    return nullptr;
}

std::int32_t ClickSkillController::GetClickSkillValue(ClickEffectType type) {
    // Summed in 64 bits because one product can outgrow 32: effect 100000 at level 100000 is
    // 10000000000, which is returned as 2147483647.
    std::int64_t sum = 0;
    for (const auto& m : CurrentClickSkills())
        if (m->EfType == type) sum += std::int64_t{m->Ef()} * m->Lv;
    if (type == ClickEffectType::Atk || type == ClickEffectType::Mag)
        sum += std::int64_t{3} * HeroLevel();
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(
        sum, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
}

std::string ClickSkillController::RankUnlockKey(int line) {
    return "Click_Level_" + std::to_string(line) + "_IsUnlocked";
}

bool ClickSkillController::GetRankUnlock(int line) {
    return StoreRead(RankUnlockKey(line), false);
}

void ClickSkillController::SetRankUnlock(int line, bool unlocked) {
    SaveManager::data().Save(RankUnlockKey(line), unlocked);
}

int ClickSkillController::GetHighestUnlockRank() {
    int highest = -1;
    // Stops at the first closed line: with 0, 1 and 3 open the answer is 1.
    for (int line = 0; line < LineLevelMax && GetRankUnlock(line); ++line) highest = line;
    return highest;
}

std::optional<int> ClickSkillController::FirstLockedRank() {
    for (int line = 0; line < LineLevelMax; ++line)
        if (!GetRankUnlock(line)) return line;
    return std::nullopt;
}

bool ClickSkillController::IsAnyRankCanUnlock() {
    const auto line = FirstLockedRank();
    return line && RankUnlockPower[static_cast<std::size_t>(*line)] < HighestPower();
}

bool ClickSkillController::CanUnlockRank(int line) {
    // Matching the first closed line also proves that line is within 0 to 10 before it indexes the
    // thresholds; the paid line -1 fails here.
    const auto first = FirstLockedRank();
    return first && *first == line &&
           RankUnlockPower[static_cast<std::size_t>(line)] < HighestPower();
}

bool ClickSkillController::IsUnlocked() {
    auto& s = S();
    // Only true is kept. While the flag is false each call reads the save again, so the feature
    // opens without a restart.
    if (!s.featureUnlocked) s.featureUnlocked = StoreRead(kFeatureKey, false);
    return s.featureUnlocked;
}

void ClickSkillController::Init() {
    SetRankUnlock(0, true);
    (void)IsUnlocked();
}

std::string ClickSkillController::GetEfTypeName(ClickEffectType type) {
    const int i = CheckedType(type);
    if (type == ClickEffectType::Null) return {};
    return Localize::Txt(std::string("Click_EfType_") + kTypeNames[static_cast<std::size_t>(i)]);
}

std::string ClickSkillController::GetEfString(ClickEffectType type, std::int64_t value) {
    // Called for its exception alone: without it a number outside the enumeration would reach the
    // default case and be shown as a percentage.
    CheckedType(type);
    const std::string v = std::to_string(value);
    switch (type) {
        case ClickEffectType::Null:
            return {};
        case ClickEffectType::Atk:
        case ClickEffectType::Mag:
        case ClickEffectType::Crt:
        case ClickEffectType::Pen:
        case ClickEffectType::Hit:
            return v;
        case ClickEffectType::Auto:
            return v + "/" + Localize::Txt("Common_Second");
        default:
            return v + "%";
    }
}

std::string ClickSkillController::EfTypeIconName(ClickEffectType type) {
    const int i = CheckedType(type);
    if (type == ClickEffectType::Null) return {};
    if (type == ClickEffectType::Mag) return "mag2";
    std::string name = kTypeNames[static_cast<std::size_t>(i)];
    // The lambda takes unsigned char because std::tolower is undefined for negative values other
    // than EOF. "CrtDmg" becomes "crtdmg".
    std::transform(name.begin(), name.end(), name.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return name;
}

std::string ClickSkillController::IconPath(const std::string& name) {
    return ReplaceAll(EfTypeIconPathF, "{0}", name);
}

std::shared_ptr<engine::Sprite> ClickSkillController::GetEfTypeIconSprite(ClickEffectType type) {
    const std::string name = EfTypeIconName(type);
    // An empty name would otherwise ask for the bare folder path "UI/ClickIcon/".
    if (name.empty()) return nullptr;
    return engine::Sprites::Load(IconPath(name));
}

std::int32_t ClickSkillController::HeroLevel() {
    return Hero::Instance ? Hero::Instance->Level() : 0;
}

// The 0 given without a hero is below no threshold, so no line may be opened then.
std::int32_t ClickSkillController::HighestPower() {
    return Hero::Instance ? Hero::Instance->GetHighestPowerInHistory() : 0;
}

// Destroys the models, so pointers and event connections taken from them must not be used
// afterwards. Saved levels and line flags are untouched.
void ClickSkillController::Reset() {
    auto& s = S();
    s.models.clear();
    s.built = false;
    s.featureUnlocked = false;
}

void ClickSkillController::Start() {
    Init();
}

}  // namespace ashvale
