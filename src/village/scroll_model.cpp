/*
 * Builds the scrolls from the item table and moves each one from unread through reading to read,
 * saving it as it goes. A model takes its price, time and stage from its table row and its
 * progress from the save. Nothing runs in the background: a reading whose time is over ends when
 * RemainTime is next called, directly or through CheckFinished from the manager's questions. The
 * manager builds its models on the first Models() call after the tables are published and keeps
 * them in one shared state, which a static reset drops.
 */
#include "village/scroll_model.h"

#include <algorithm>
#include <charconv>
#include <stdexcept>

#include "engine/analytics/engine_analytics.h"
#include "engine/log_base.h"
#include "engine/static_state.h"
#include "foundation/config/table_registry.h"
#include "foundation/save/save_manager.h"
#include "foundation/save/shop_save_store.h"
#include "foundation/trusted_clock.h"
#include "village/saved_record.h"
#include "village/village_links.h"
#include "village/village_numbers.h"
#include "village/village_text.h"

namespace ashvale {

engine::Event<const std::string&, const std::string&> ScrollModel::OnUpgradeFinish;
bool ScrollManager::CheatUnlockAll = false;

namespace {
// owned keeps the models alive and all lists the same ones as plain pointers in the same order, so
// pointers handed out hold until the static reset.
struct ManagerState {
    bool built = false;
    std::vector<std::unique_ptr<ScrollModel>> owned;
    ScrollManager::ModelList all;
    engine::ScopedConnection clearListener;
    // Moved by the models' new marks and running readings (and by building them).
    std::uint64_t markChanges = 0;
    NewMarkCache<ScrollModel> newScrolls;
};
ManagerState& M() {
    static ManagerState s;
    return s;
}
bool& UgTimeErrorReported() {
    static bool reported = false;
    return reported;
}
const engine::StaticReset reset{"ScrollManager", [] {
                                    M().clearListener.Disconnect();
                                    M() = ManagerState{};
                                    ScrollManager::CheatUnlockAll = false;
                                    ScrollModel::OnUpgradeFinish.Clear();
                                    UgTimeErrorReported() = false;
                                }};
}  // namespace

ScrollModel::ScrollModel(const std::string& k) : key(k) {
    const auto& registry = TableRegistry::Current();
    row_ = registry.ItemDataByKey().Find(key);
    if (row_ == nullptr) {
        engine::Log::Error("[Equip] The given key '" + key +
                           "' was not present in the dictionary. , key : " + key);
        // A model without a row stays inert: Save writes nothing and StartInterpret refuses.
        return;
    }
    if (ShopSaveStore::HasShopItemKey(key)) {
        LoadStored();
    } else {
        SetUpgrading(false);
        isFinished = false;
        beginTime = engine::DateTime::MaxValue;
        Save();
    }
    name_ = village::NameOf(*row_);
    const std::string& price = row_->UgGold();
    const auto [end, ec] = std::from_chars(price.data(), price.data() + price.size(), goldPrice_);
    // from_chars stops at the first character it cannot use, so the end is checked as well: "1000"
    // gives 1000, while "1000g" is rejected rather than read as 1000.
    if (ec != std::errc() || end != price.data() + price.size()) {
        throw std::invalid_argument("[Scroll] price of '" + key + "' is not an integer: '" + price +
                                    "'");
    }
    const std::string& minutes = row_->UgTime();
    float m = 0;
    const auto [mEnd, mEc] = std::from_chars(minutes.data(), minutes.data() + minutes.size(), m);
    if (minutes.empty() || mEc != std::errc() || mEnd != minutes.data() + minutes.size()) {
        // An empty or unreadable time falls back to 10 seconds, not minutes, and is reported once
        // until the static reset.
        ugTime = 10;
        if (!UgTimeErrorReported()) {
            UgTimeErrorReported() = true;
            engine::EngineAnalytics::CustomEvent(
                "Error", {{"MSG", "UgTimeError"}, {"UgTime", minutes}, {"Empty", minutes.empty()}});
            engine::Log::Error("UgTimeError");
        }
    } else {
        // The table gives minutes and may hold a fraction: "62.25" becomes 3735 seconds.
        ugTime = village::TruncToInt32(static_cast<double>(m * 60.0f));
    }
    preStage_ = row_->PreStage();
    scroll_ = row_->Scroll();
    UpdateLocalizeData();
    SetSomethingNew(false);
}

void ScrollModel::LoadStored() {
    village::SavedRecord rec(SaveManager::data(), ShopSaveStore::ShopItemKey(key),
                             ScrollRecord::kSaveType);
    if (!rec.Usable()) {
        rec.WarnDropped("[Scroll]", "not a scroll record; the scroll starts unread");
        isFinished = false;
        SetUpgrading(false);
        beginTime = engine::DateTime::MaxValue;
        Save();
        return;
    }
    isFinished = rec.Get<bool>("isFinished", false);
    SetUpgrading(rec.Get<bool>("isUpgrading", false));
    beginTime = rec.Get<engine::DateTime>("beginTime", engine::DateTime::MaxValue);
    // Read wins over reading, so a scroll already read does not hold its skill back again.
    if (isFinished && IsUpgrading()) {
        rec.Note("read and reading at once: taken as read");
        SetUpgrading(false);
    }
    if (IsUpgrading() && beginTime == engine::DateTime::MaxValue) {
        // A running reading needs a start. With a synced clock it begins again from now and runs
        // its full time; without one it takes MinValue in place of MaxValue.
        beginTime = TrustedClock::Synced() ? TrustedClock::UtcNow() : engine::DateTime::MinValue;
        rec.Note("beginTime of the running reading restored");
    }
    if (rec.Repaired()) {
        rec.WarnIfRepaired("[Scroll]");
        Save();
    }
}

// The texts are stored as copies in the current language, so a language change shows after this
// runs again. A skill without a table row gives an empty description.
void ScrollModel::UpdateLocalizeData() {
    if (!row_) return;
    name_ = village::NameOf(*row_);
    const auto* skill = TableRegistry::Current().SkillBattleDataByKey().Find(scroll_);
    desc_ = skill ? village::DescOf(*skill) : std::string();
}

std::int32_t ScrollModel::UgGoldAfterTalent() const {
    // The talent is a percentage off: 20 on a price of 1000 gives 800, and a fraction of a gold is
    // dropped.
    const float t = VillageLinks::GetTalentValue("tl-village-gold");
    return village::TruncToInt32((1.0f - t / 100.0f) * static_cast<float>(goldPrice_));
}

bool ScrollModel::IsLock() const {
    // The shipped first scroll has no unlocking stage: it is open from the start.
    if (preStage_.empty()) return false;
    return !VillageLinks::IsStageCleared(preStage_);
}

std::string ScrollModel::UnlockInfo() const {
    const auto& registry = TableRegistry::Current();
    std::string place;
    if (!preStage_.empty()) {
        std::string area;
        for (const auto& row : registry.AreaDataArray()) {
            const auto& stages = row.Stages();
            if (std::find(stages.begin(), stages.end(), preStage_) != stages.end()) {
                area = Localize::SelectName(row);
                break;
            }
        }
        const auto* stage = registry.StageDataByKey().Find(preStage_);
        // A stage the tables do not name shows its id rather than failing the whole line.
        place = (area.empty() ? std::string() : area + "-") +
                (stage ? Localize::Select(*stage) : preStage_);
    }
    const std::int32_t seconds = UgTimeAfterTalent();
    const std::string time = std::to_string(seconds / 60) + Localize::Txt("Common_Minute") +
                             std::to_string(seconds % 60) + Localize::Txt("Common_Second");
    std::string text =
        Localize::Txt(place.empty() ? "Village_Scroll_Info_Start" : "Village_Scroll_Info");
    text = village::ReplaceAll(std::move(text), "{0}", place);
    return village::ReplaceAll(std::move(text), "{1}", time);
}

bool ScrollModel::StartInterpret() {
    // Every refusal comes before the first change, so a refused call costs nothing. The clock must
    // be synced because the start time is taken from it.
    if (!row_ || IsUpgrading() || isFinished || IsLock() || !TrustedClock::Synced()) return false;
    const std::int32_t price = UgGoldAfterTalent();
    if (VillageLinks::Gold() < price) return false;
    beginTime = TrustedClock::UtcNow();
    SetUpgrading(true);
    VillageLinks::ReduceGold(price);
    Save();
    return true;
}

// Gives -1 when nothing is being read. The call that finds the time over also ends the reading, so
// it changes state, and the call after it gives -1.
std::int32_t ScrollModel::RemainTime() {
    if (!IsUpgrading() || isFinished) return -1;
    const bool synced = TrustedClock::Synced();
    bool due = false;
    // Without a synced clock the elapsed time counts as 0 and the reading cannot end, whatever due
    // says.
    const std::int32_t left = Remaining(synced ? ElapsedSeconds() : 0, due);
    if (due && synced) {
        // Both flags change before the event, so a listener that asks again sees a read scroll and
        // cannot end the reading twice; the new mark and the save follow after the listeners.
        SetUpgrading(false);
        isFinished = true;
        OnUpgradeFinish(key, scroll_);
        SetSomethingNew(true);
        Save();
    }
    return left;
}

bool ScrollModel::CheckFinished() {
    if (isFinished) return true;
    if (!TrustedClock::Synced() || !IsUpgrading()) return false;
    RemainTime();
    return isFinished;
}

bool ScrollModel::CheckSomethingNew() {
    if (IsUpgrading()) CheckFinished();
    return SomethingNew();
}

ScrollRecord ScrollModel::ToRecord() const {
    return ScrollRecord{isFinished, IsUpgrading(), beginTime, SomethingNew()};
}

void ScrollModel::Save() const {
    if (row_) ShopSaveStore::SaveShopItem(key, ToRecord());
}

const ScrollManager::ModelList& ScrollManager::Models() {
    auto& s = M();
    // Until the tables are published this gives an empty list and tries again on the next call.
    if (!s.built && TableRegistry::IsPublished()) {
        s.built = true;
        for (const auto& row : TableRegistry::Current().ItemDataArray()) {
            if (row.ITEMTYPE() != ItemType::Scroll) continue;
            s.owned.push_back(std::make_unique<ScrollModel>(row.Key()));
            s.owned.back()->NotifyChangesTo(&s.markChanges);
            s.all.push_back(s.owned.back().get());
        }
        // Drops an answer that newScrolls may have kept while the list was still empty.
        ++s.markChanges;
        s.clearListener = VillageLinks::OnNewClearStage.Connect([](const std::string& stage) {
            for (auto* m : M().all) {
                // Stops at the first match: of two scrolls with the same stage, the earlier table
                // row alone is marked.
                if (m->PreStage() == stage) {
                    m->SetSomethingNew(true);
                    return;
                }
            }
        });
    }
    return s.all;
}

bool ScrollManager::HasUpdate() {
    for (auto* m : Models()) {
        if (m->IsUpgrading() && !m->CheckFinished()) return true;
    }
    return false;
}

std::int32_t ScrollManager::GetUnlockedCount() {
    std::int32_t n = 0;
    for (auto* m : Models()) n += m->IsLock() ? 0 : 1;
    return n;
}

bool ScrollManager::HasSomethingNew() {
    // Models() comes first because building moves markChanges, which the next line reads.
    const ModelList& models = Models();
    return M().newScrolls.Any(models, M().markChanges);
}

std::set<std::string> ScrollManager::LockedScrollSkills() {
    std::set<std::string> locked;
    if (CheatUnlockAll) return locked;
    for (auto* m : Models()) {
        // A scroll counts until it is read, locked or not, and when two scrolls teach the same
        // skill, one unread is enough to hold it back.
        if (!m->CheckFinished()) locked.insert(m->Scroll());
    }
    return locked;
}

bool ScrollManager::IsAnyCanUpgrade() {
    const std::int32_t gold = VillageLinks::Gold();
    for (auto* m : Models()) {
        if (!m->IsLock() && !m->IsFinished() && gold >= m->UgGoldAfterTalent()) return true;
    }
    return false;
}

}  // namespace ashvale
