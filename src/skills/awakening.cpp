/*
 * Keeps the ability chosen for each slot and runs the random offer it is chosen from. The choices
 * live in one static map, which Load fills from the save data and StoreMastered writes back, so
 * Load must run before the queries reflect the save. GetOffer keeps its draw in the save data
 * alone, and Confirm tests a choice against that stored draw before filling the slot and deleting
 * it.
 */
#include "skills/awakening.h"

#include <algorithm>
#include <set>

#include "engine/log.h"
#include "engine/random/random.h"
#include "engine/static_state.h"
#include "foundation/save/save_manager.h"
#include "foundation/save/store_read.h"

namespace ashvale {

namespace {
// Built on first use, so it exists whichever static initialiser or call reaches it first.
std::map<std::int32_t, std::string>& Mastered() {
    static std::map<std::int32_t, std::string> m;
    return m;
}
const engine::StaticReset reset{"Awakening", [] { Awakening::Reset(); }};
}  // namespace

AwakenAbility AwakenAbility::FromRow(const AwakenData& row) {
    // The values are positional and must follow the field order of the struct; two swapped texts
    // would still compile.
    return {row.Key(), row.Name(), row.Desc(), row.Icon(), row.MinLv(), row.MaxLv()};
}

std::int32_t Awakening::GetAwakenSlotCount(std::int32_t heroLevel) {
    // Widened to 64 bits so that a very low level cannot overflow the subtraction.
    const std::int64_t d = static_cast<std::int64_t>(heroLevel) - FirstAwakenLevel;
    if (d < 1) return 0;
    // Rounds up: level 60 gives (10 + 9) / 10 = 1 slot, level 61 gives (11 + 9) / 10 = 2.
    return static_cast<std::int32_t>((d + AwakenLevelStep - 1) / AwakenLevelStep);
}

std::vector<std::int32_t> Awakening::SlotLevels(std::int32_t heroLevel) {
    std::vector<std::int32_t> out;
    const std::int32_t n = GetAwakenSlotCount(heroLevel);
    out.reserve(static_cast<std::size_t>(n));
    for (std::int32_t i = 0; i < n; ++i) out.push_back(FirstAwakenLevel + AwakenLevelStep * i);
    return out;
}

std::int32_t Awakening::NextAwakenLevel(std::int32_t heroLevel) {
    return FirstAwakenLevel + AwakenLevelStep * GetAwakenSlotCount(heroLevel);
}

bool Awakening::IsSlotLevel(std::int32_t level) {
    // The lower bound is needed because 40 also leaves remainder 0 (-10 % 10).
    return level >= FirstAwakenLevel && (level - FirstAwakenLevel) % AwakenLevelStep == 0;
}

void Awakening::Load() {
    auto& m = Mastered();
    m.clear();
    const auto stored =
        StoreRead<std::map<std::int32_t, std::string>>(SaveManager::data(), kSaveKey, {});
    std::set<std::string> seen;
    bool repaired = false;
    for (const auto& [level, key] : stored) {
        // The map runs in ascending level, so of two slots with the same ability the lower one
        // keeps it. The key is recorded last, after the level test, so {45: a, 50: a} still keeps
        // a at 50.
        if (!IsSlotLevel(level) || key.empty() || !seen.insert(key).second) {
            repaired = true;
            continue;
        }
        m.emplace(level, key);
    }
    if (repaired) {
        engine::Log::Warningf(
            "[AwakenPanelController](Load) {} held entries that are no slot "
            "or a repeated ability; they are dropped",
            kSaveKey);
        StoreMastered();
    }
}

const std::map<std::int32_t, std::string>& Awakening::MasteredAbilities() {
    return Mastered();
}

std::optional<std::string> Awakening::MasteredAt(std::int32_t slotLevel) {
    const auto it = Mastered().find(slotLevel);
    if (it == Mastered().end()) return std::nullopt;
    return it->second;
}

bool Awakening::IsMastered(const std::string& abilityKey) {
    const auto& m = Mastered();
    return std::any_of(m.begin(), m.end(), [&](const auto& e) { return e.second == abilityKey; });
}

void Awakening::StoreMastered() {
    SaveManager::data().Save(kSaveKey, Mastered());
}

std::vector<AwakenAbility> Awakening::GetOffer(const std::vector<AwakenData>& table,
                                               std::int32_t heroLevel, float levelCap) {
    auto& data = SaveManager::data();
    if (data.KeyExists(kSelectedAbilitiesKey)) {
        auto stored = StoreRead<std::vector<AwakenAbility>>(data, kSelectedAbilitiesKey, {});
        // An offer stored before one of its abilities was kept must not offer it again.
        std::erase_if(stored, [](const AwakenAbility& a) { return IsMastered(a.key); });
        // The level and cap are not applied to a stored offer. An offer that is empty, or whose
        // abilities are all kept by now, falls through to a new draw.
        if (!stored.empty()) return stored;
    }
    std::vector<AwakenAbility> offer;
    for (int n = 0; n < kElementNumber; ++n) {
        std::vector<const AwakenData*> eligible;
        for (const AwakenData& row : table) {
            if (IsMastered(row.Key())) continue;
            if (std::any_of(offer.begin(), offer.end(),
                            [&](const AwakenAbility& a) { return a.key == row.Key(); }))
                continue;
            // At level 75 with cap 80, a row for 60 to 80 passes, while 76 to 80 and 60 to 90 do
            // not.
            if (row.MinLv() > heroLevel || static_cast<float>(row.MaxLv()) > levelCap) continue;
            eligible.push_back(&row);
        }
        // Too few eligible rows give a shorter offer, possibly an empty one.
        if (eligible.empty()) break;
        const int i = engine::Random::Range(0, static_cast<int>(eligible.size()));
        offer.push_back(AwakenAbility::FromRow(*eligible[static_cast<std::size_t>(i)]));
    }
    data.Save(kSelectedAbilitiesKey, offer);
    return offer;
}

AwakenConfirmResult Awakening::Confirm(std::int32_t slotLevel,
                                       const std::optional<AwakenAbility>& selected,
                                       std::int32_t heroLevel) {
    if (!selected) return AwakenConfirmResult::NothingSelected;
    // Matches GetAwakenSlotCount: at level 60 the slot of 60 is still shut.
    if (!IsSlotLevel(slotLevel) || heroLevel <= slotLevel) return AwakenConfirmResult::SlotNotOpen;
    if (Mastered().contains(slotLevel)) return AwakenConfirmResult::SlotTaken;
    if (IsMastered(selected->key)) return AwakenConfirmResult::AlreadyMastered;
    auto& data = SaveManager::data();
    const auto offer = StoreRead<std::vector<AwakenAbility>>(data, kSelectedAbilitiesKey, {});
    if (std::none_of(offer.begin(), offer.end(),
                     [&](const AwakenAbility& a) { return a.key == selected->key; }))
        return AwakenConfirmResult::NotOffered;
    // The first change comes after every refusal, so a refused confirm leaves map and save alone.
    Mastered().emplace(slotLevel, selected->key);
    StoreMastered();
    data.DeleteKey(kSelectedAbilitiesKey);
    return AwakenConfirmResult::Mastered;
}

void Awakening::ResetForRebirth() {
    auto& data = SaveManager::data();
    data.DeleteKey(kSaveKey);
    data.DeleteKey(kSelectedAbilitiesKey);
    Mastered().clear();
}

void Awakening::Reset() {
    // Memory only: the save data stays, and Load can bring the abilities back.
    Mastered().clear();
}

}  // namespace ashvale
