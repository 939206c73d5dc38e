/*
 * Applies what the player does with spirits to the models that SpiritsController and
 * EquipmentManager own, and holds little state of its own. A link lives on two sides, the item
 * naming the spirit and the spirit naming the item, so code that makes or breaks one has to touch
 * both. A merge runs in two steps: Choose works out a preview and a price, and Merge later checks,
 * pays and applies that same preview. Spirits are looked up by key on each use, since any merge or
 * release takes models out of the collection.
 */
#include "village/spirit_actions.h"

#include <algorithm>

#include "engine/analytics/engine_analytics.h"
#include "foundation/save/save_manager.h"
#include "foundation/text/math_helper.h"
#include "progression/stats_manager.h"
#include "village/equip_effect_type.h"
#include "village/equip_item_model.h"
#include "village/equipment_manager.h"
#include "village/spirits_controller.h"
#include "village/village_links.h"
#include "village/village_numbers.h"

namespace ashvale {

float SpiritExp::Fill(const SpiritModel& spirit) {
    // The test for a maximum of 0 comes first and also keeps the division below from dividing by
    // zero.
    if (spirit.MaxExp() <= 0 || !spirit.CanLevelUp()) return 1;
    return std::clamp(static_cast<float>(spirit.Exp()) / static_cast<float>(spirit.MaxExp()), 0.0f,
                      1.0f);
}

std::string SpiritExp::Text(const SpiritModel& spirit) {
    // At the top level the experience left over from the last merge counts for nothing.
    const std::int32_t exp = spirit.CanLevelUp() ? spirit.Exp() : spirit.MaxExp();
    return MathHelper::NumToStr(static_cast<float>(exp)) + "/" +
           MathHelper::NumToStr(static_cast<float>(spirit.MaxExp()));
}

// ---- selection ------------------------------------------------------------------------------

SpiritModel* SpiritSelection::Current() {
    // An empty key skips the lookup. A key whose spirit is gone gives null and falls through to
    // the first spirit below.
    if (SpiritModel* kept = key_.empty() ? nullptr : SpiritsController::GetModel(key_)) {
        return kept;
    }
    const auto& models = SpiritsController::models();
    if (models.empty()) {
        key_.clear();
        return nullptr;
    }
    // The fallback is stored, so it stays selected on later calls until it is gone or another is
    // selected.
    key_ = models.front()->Key();
    return models.front().get();
}

std::string SpiritSelection::CountText() {
    return std::to_string(SpiritsController::hasAmount()) + "/" +
           std::to_string(SpiritsController::maxAmount());
}

// ---- link -----------------------------------------------------------------------------------

std::int32_t SpiritLink::Price(const EquipItemModel& item) {
    return item.ConnectCostCrystal();
}

// Only the item's side of the link is compared. The empty test keeps an item without a spirit from
// ever counting as an unlink.
bool SpiritLink::Unlinks(const EquipItemModel& item, const SpiritModel& spirit) {
    return !item.SpiritKey().empty() && item.SpiritKey() == spirit.Key();
}

bool SpiritLink::CanPress(const EquipItemModel& item) {
    return VillageLinks::Crystal() >= Price(item);
}

SpiritLink::Outcome SpiritLink::Apply(EquipItemModel& item, SpiritModel& spirit) {
    // This comes before the spend, which is what makes an unlink free.
    if (Unlinks(item, spirit)) {
        item.DisconnectSpirit();
        spirit.SetConnect("");
        (void)SaveManager::Save(kSaveReason);
        return Outcome::Unlinked;
    }
    if (!VillageLinks::SpendCrystal(Price(item), kSpendReason)) return Outcome::NotEnoughCrystals;
    // Both old ends of the link are read here, before ConnectSpirit and SetConnect overwrite them.
    SpiritModel* former = item.Spirit();
    const std::string elsewhere = spirit.GetConnect();
    item.ConnectSpirit(spirit.Key());
    // When the spirit already names this item although the item did not name it, disconnecting
    // "elsewhere" would undo the link made just above.
    if (!elsewhere.empty() && elsewhere != item.Key()) {
        // The item may be gone from the tables since; then nothing names the spirit there.
        if (EquipItemModel* other = EquipmentManager::Instance().GetModels(elsewhere)) {
            other->DisconnectSpirit();
        }
    }
    spirit.SetConnect(item.Key());
    if (former && former != &spirit) former->SetConnect("");
    (void)SaveManager::Save(kSaveReason);
    return Outcome::Linked;
}

namespace {
// In these three helpers a slot other than 0 or 1 reads the third effect, so Added tests the range
// before it calls them.
EquipEffectType SlotType(const EquipItemModel& item, int slot) {
    return slot == 0 ? item.Ef1Type() : slot == 1 ? item.Ef2Type() : item.Ef3Type();
}
std::int32_t SlotValue(const EquipItemModel& item, int slot) {
    return slot == 0 ? item.Ef1Value() : slot == 1 ? item.Ef2Value() : item.Ef3Value();
}
std::int32_t SlotUnlock(const EquipItemModel& item, int slot) {
    return slot == 0 ? item.Ef1UnlockLv() : slot == 1 ? item.Ef2UnlockLv() : item.Ef3UnlockLv();
}
}  // namespace

bool SpiritLink::SlotOpen(const EquipItemModel& item, int slot) {
    return item.Lv() >= SlotUnlock(item, slot);
}

std::optional<std::int32_t> SpiritLink::Added(const EquipItemModel& item, int slot,
                                              const SpiritModel& spirit) {
    if (slot < 0 || slot > 2 || !SlotOpen(item, slot)) return std::nullopt;
    const EquipEffectType type = SlotType(item, slot);
    if (type == EquipEffectType::Null) return std::nullopt;
    // In the third slot the item skill types share one spirit line name, "ItemSkill"; other types
    // are matched by their own name.
    const std::string_view want = slot == 2 && IsItemSkillType(type) ? std::string_view("ItemSkill")
                                                                     : EquipEffectTypeName(type);
    for (const auto& line : spirit.EfsRef()) {
        if (line.type == want) {
            // The spirit's line is a percentage of the slot's value, cut to a whole number: 12.5
            // on a slot of 40 gives 5, and 10 on a slot of 8 gives 0.8, so 0. That 0 is still a
            // value, unlike the nullopt of a spirit with no matching line. The first matching line
            // decides.
            return village::TruncToInt32(line.value * static_cast<float>(SlotValue(item, slot)) /
                                         100.0f);
        }
    }
    return std::nullopt;
}

// ---- merge ----------------------------------------------------------------------------------

SpiritMerge::SpiritMerge(std::string targetKey, CompromiseMode mode)
    : targetKey_(std::move(targetKey)), mode_(mode) {}

SpiritModel* SpiritMerge::Target() const {
    return SpiritsController::GetModel(targetKey_);
}

SpiritModel* SpiritMerge::Material() const {
    return materialKey_.empty() ? nullptr : SpiritsController::GetModel(materialKey_);
}

std::vector<SpiritModel*> SpiritMerge::Candidates() const {
    std::vector<SpiritModel*> out;
    const SpiritModel* target = Target();
    if (!target) return out;
    for (const auto& m : SpiritsController::models()) {
        // Evolution leaves the whole rule to the model. Strengthening takes any spirit but the
        // target itself, a linked one or a locked one.
        const bool fits = mode_ == CompromiseMode::Evolution
                              ? m->CanEvoluteCompromiseTo(*target)
                              : m.get() != target && m->GetConnect().empty() && !m->IsLock();
        if (fits) out.push_back(m.get());
    }
    return out;
}

bool SpiritMerge::TargetCanTake() const {
    const SpiritModel* target = Target();
    if (!target) return false;
    return mode_ == CompromiseMode::Evolution ? target->CanEvolution() : target->CanLevelUp();
}

// Everything from the last choice is cleared first, so each early return leaves no material, no
// preview and a price of 0. The target is only read here; the result goes into a separate model.
void SpiritMerge::Choose(SpiritModel* material) {
    preview_.reset();
    price_ = 0;
    materialKey_.clear();
    const SpiritModel* target = Target();
    if (!material || !target) return;
    materialKey_ = material->Key();
    std::int32_t price = 0;
    preview_ = mode_ == CompromiseMode::Evolution ? target->EvoluteWith(*material, price)
                                                  : target->IntensityWith(*material, price);
    price_ = WithTalentShare(price);
}

std::int32_t SpiritMerge::WithTalentShare(std::int32_t price) {
    const float talent = VillageLinks::GetTalentValue("tl-spirit-crystal");
    // The talent is a percentage and its share is rounded before it is added: a price of 80 with a
    // talent of 25 gives 20, so 100 in all.
    const std::int32_t share = village::RoundToInt32(static_cast<float>(price) * talent / 100.0f);
    // The sum is made in double, so two large int32 values cannot overflow while being added.
    return village::TruncToInt32(static_cast<double>(price) + share);
}

// With nothing chosen the price is 0 and this can be true; Merge is what refuses a missing
// material.
bool SpiritMerge::CanAfford() const {
    return VillageLinks::Crystal() >= price_;
}

SpiritMerge::Outcome SpiritMerge::Merge() {
    SpiritModel* target = Target();
    SpiritModel* material = Material();
    if (!target || !material || !preview_) return Outcome::NoMaterial;
    if (!TargetCanTake()) return Outcome::TargetDone;
    // The candidates are listed again because the material may have been locked or linked since it
    // was chosen.
    const auto candidates = Candidates();
    if (std::find(candidates.begin(), candidates.end(), material) == candidates.end()) {
        return Outcome::NoMaterial;
    }
    // The balance may have changed since the price was shown: the spend checks it again.
    const std::int32_t price = price_;
    if (!VillageLinks::SpendCrystal(price, kSpendReason)) return Outcome::NotEnoughCrystals;

    target->SetPreToModel(*preview_);
    // Remove hands over ownership, and "eaten" keeps the spirit alive for the calls below.
    // "material" points to the same object and must not be used after this function.
    std::unique_ptr<SpiritModel> eaten = SpiritsController::Remove(material->Key());
    eaten->Delete();
    // Strengthening offers unlinked spirits only, so only an evolution could bring a linked one
    // here.
    if (!eaten->GetConnect().empty()) {
        if (EquipItemModel* item = EquipmentManager::Instance().GetModels(eaten->GetConnect())) {
            item->DisconnectSpirit();
        }
    }
    (void)SaveManager::Save(kSaveReason);

    if (mode_ == CompromiseMode::Evolution) {
        SpiritModel::OnCreateNew(static_cast<std::int32_t>(target->repairStatus().size()));
    }
    engine::EngineAnalytics::CustomEvent(
        mode_ == CompromiseMode::Evolution ? "evolve_spirit" : "upgrade_spirit",
        {{"name", target->Key()},
         {"level", target->Lv()},
         {"status", target->StatusLine()},
         {"spendCrystal", price}});
    StatsManager::OnCompromise(mode_);
    const auto left = Candidates();
    // Choose replaces the used preview and price, so the same material cannot be merged twice. A
    // null clears the choice when no candidate is left or the target is full.
    Choose(left.empty() || !TargetCanTake() ? nullptr : left.front());
    return Outcome::Merged;
}

// ---- release --------------------------------------------------------------------------------

SpiritReleaseOutcome ReleaseSpirit(const std::string& key) {
    SpiritModel* spirit = SpiritsController::GetModel(key);
    if (!spirit) return SpiritReleaseOutcome::NoSuchSpirit;
    if (spirit->IsLock()) return SpiritReleaseOutcome::Locked;
    if (!spirit->GetConnect().empty()) {
        EquipItemModel* item = EquipmentManager::Instance().GetModels(spirit->GetConnect());
        // The item is freed only if it still names this spirit, so a link it has since made with
        // another one stays.
        if (item && item->SpiritKey() == key) item->DisconnectSpirit();
    }
    std::unique_ptr<SpiritModel> gone = SpiritsController::Remove(key);
    gone->Delete();
    (void)SaveManager::Save("Spirit Release");
    return SpiritReleaseOutcome::Released;
}

}  // namespace ashvale
