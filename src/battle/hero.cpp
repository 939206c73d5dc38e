/*
 * Runs the player's hero around a plain model: Awake claims the single Instance and registers the
 * hero with the village links, the reward receivers and the stage slot; Start supplies the talent
 * table and then starts a new hero or loads the saved one. Those registrations hold no hero of
 * their own but look up Instance on each call, and OnDestroy takes them down again. Changes to the
 * model happen first and events are raised after them, so listeners read the new state. Saving
 * goes to the shared save file and is blocked until initialisation has finished.
 */
#include "battle/hero.h"

#include <algorithm>
#include <set>
#include <stdexcept>

#include "battle/hero_persistence.h"
#include "economy/reward_receivers.h"
#include "economy/sub_bonus.h"
#include "engine/analytics/engine_analytics.h"
#include "engine/log_base.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/random/random.h"
#include "engine/static_state.h"
#include "foundation/config/table_registry.h"
#include "foundation/game/game_manager.h"
#include "foundation/game/game_stage.h"
#include "foundation/save/save_manager.h"
#include "foundation/save/stage_save_store.h"
#include "foundation/save/store_read.h"
#include "progression/stats_manager.h"
#include "services/analytics_manager.h"
#include "village/equip_item_model.h"
#include "village/equipment_manager.h"
#include "village/scroll_model.h"
#include "village/village_links.h"

namespace ashvale {

engine::Ref<Hero> Hero::Instance;
engine::Slot<bool()> Hero::isNewGameSource;

namespace {
const engine::StaticReset reset{"Hero", [] {
                                    Hero::Instance.Reset();
                                    Hero::isNewGameSource.Reset();
                                }};

// In percent: DotTick compares it with a draw between 0 and 100.
constexpr float kSoulIntHealChance = 25;
constexpr float kPositionFloor = -0.4f;
constexpr float kPositionReset = -0.1f;

engine::SaveFile& Data() {
    return SaveManager::data();
}

constexpr const char* kRebornCountStat = "Stats_28";

// The hero's wallet as the economy's grants reach it: forwards to the hero of the moment.
class RewardWallet final : public IHeroWallet {
  public:
    void AddGold(std::int32_t amount) override { Instance().AddGold(amount); }
    void AddSoul(std::int32_t amount, const std::string& reason) override {
        Instance().AddSoul(amount, reason);
    }
    void AddCrystal(std::int32_t amount, const std::string& reason) override {
        Instance().AddCrystal(amount, reason);
    }
    void AddLeaf(std::int32_t amount, const std::string& reason) override {
        Instance().AddLeaf(amount, reason);
    }
    std::int32_t Skp() const override { return Instance().Skp(); }
    void SetSkp(std::int32_t value) override { Instance().SetSkp(value); }
    float GetTalentValue(const std::string& key, int effect, int levelOffset) override {
        return Instance().GetTalentValue(key, effect, levelOffset);
    }

  private:
    // Registered only while a hero is the instance.
    static Hero& Instance() {
        // Instance can be emptied without going through OnDestroy, as the static reset above does,
        // so a grant is checked here and fails with an error instead of dereferencing an empty
        // reference.
        if (!Hero::Instance) throw NoRewardReceiverError("the hero is gone");
        return *Hero::Instance;
    }
};

// One wallet object for the whole process: it outlives every hero, so the raw pointer given to
// RewardReceivers stays valid, and its address lets OnDestroy tell whether the registered wallet
// is this one.
RewardWallet& TheRewardWallet() {
    static RewardWallet wallet;
    return wallet;
}

// The hero as the start-up, the save and the shell read it (GameStage::hero).
class ShellHero final : public GameHero {
  public:
    bool IsInitialized() const override { return H().isInitialized; }
    void Save() override { H().Save(); }
    std::int32_t Level() const override { return H().Level(); }
    std::int32_t Gold() const override { return H().Gold(); }
    std::int32_t Crystal() const override { return H().Crystal(); }
    std::int32_t Soul() const override { return H().Soul(); }
    std::int32_t Leaf() const override { return H().Leaf(); }
    std::int32_t Skp() const override { return H().Skp(); }
    std::int32_t GetTalentLv(std::string_view key) const override { return H().GetTalentLv(key); }
    float GetTalentValue(std::string_view key, int effect,
                         std::int32_t extraLevels) const override {
        return H().GetTalentValue(key, effect, extraLevels);
    }
    std::int32_t CalSoulWithBuff(std::int32_t level) const override {
        return H().CalSoulWithBuff(level);
    }
    std::int32_t GetNextLeafTime() const override { return H().GetNextLeafTime(); }

  private:
    // Registered only while there is a hero.
    static Hero& H() { return *Hero::Instance; }
};

// The adapter has no state, so one object serves whichever hero is current. H() dereferences
// Instance unchecked; the GameStage::hero slot makes up for that by returning null while there is
// no hero, so callers must fetch the pointer anew instead of keeping it.
ShellHero& TheShellHero() {
    static ShellHero hero;
    return hero;
}

template <typename... Args>
std::int32_t Raised(engine::Event<Args...>& event, std::int32_t value) {
    // Makes a stat getter more than a plain read: the event is raised with the value before the
    // caller gets it. A listener that calls the same getter would raise the event again from
    // inside it.
    HeroEvents::Raise(event, value);
    return value;
}
}  // namespace

Hero::Hero() {
    BindModel();
}

// The copied model brings along a level callback that still captures the source hero, so BindModel
// must run again to point it at this one. The copy starts with isInitialized false and without the
// source's OnHighestPowerUpdate listeners, as neither is copied here.
Hero::Hero(const Hero& o)
    : Character(o),
      skillTalentAsset(o.skillTalentAsset),
      skillBattleAsset(o.skillBattleAsset),
      model_(o.model_) {
    BindModel();
}

void Hero::BindModel() {
    model_.experience.onLevelGained = [this](std::int32_t level) {
        // Hit points are refilled to the new level's maximum before the events, so that listeners
        // and the power check, whose stat sheet is built from CurrentHp, work with the full value.
        SetHp(MaxHp());
        Raise(OnLevelUp);
        Raise(OnLevelUpInt, level);
        UpdateHighestPowerInHistory();
    };
}

// ---- stats -------------------------------------------------------------------------------

std::int32_t Hero::Atk() {
    return Raised(OnGetAtk, Sheet().Atk);
}
std::int32_t Hero::Mag() {
    return Raised(OnGetMag, Sheet().Mag);
}
std::int32_t Hero::Def() {
    return Raised(OnGetDef, Sheet().Def);
}
std::int32_t Hero::Mad() {
    return Raised(OnGetMad, Sheet().Mad);
}
std::int32_t Hero::Crt() {
    return Raised(OnGetCrt, Sheet().Crt);
}
std::int32_t Hero::Amr() {
    return Raised(OnGetAmr, Sheet().Amr);
}
std::int32_t Hero::Pen() {
    return Raised(OnGetPen, Sheet().Pen);
}
std::int32_t Hero::Hit() {
    return Raised(OnGetHit, Sheet().Hit);
}
std::int32_t Hero::Avd() {
    return Raised(OnGetAvd, Sheet().Avd);
}
std::int32_t Hero::Res() {
    return Raised(OnGetRes, Sheet().Res);
}
std::int32_t Hero::CdRed() {
    return Raised(OnGetCdRed, Sheet().CdRed);
}

std::int32_t Hero::Power() {
    // One sheet serves all eleven events and the result, so they agree with each other even if a
    // listener changes the hero in between.
    const StatSheet s = Sheet();
    Raise(OnGetAtk, s.Atk);
    Raise(OnGetMag, s.Mag);
    Raise(OnGetDef, s.Def);
    Raise(OnGetMad, s.Mad);
    Raise(OnGetCrt, s.Crt);
    Raise(OnGetAmr, s.Amr);
    Raise(OnGetPen, s.Pen);
    Raise(OnGetHit, s.Hit);
    Raise(OnGetAvd, s.Avd);
    Raise(OnGetRes, s.Res);
    Raise(OnGetCdRed, s.CdRed);
    return s.Power;
}

void Hero::UpdateHighestPowerInHistory() {
    // Power() raises every stat event, so this check is heard by stat listeners even when no
    // record is set. Only a strictly higher value is stored: with 500 on record, another 500
    // writes nothing and raises nothing.
    const std::int32_t power = Power();
    if (power <= GetHighestPowerInHistory()) return;
    Data().Save(kHighestPowerKey, power);
    Raise(OnHighestPowerUpdate);
}

std::int32_t Hero::GetHighestPowerInHistory() const {
    return StoreRead(Data(), kHighestPowerKey, 0);
}

// ---- talents -----------------------------------------------------------------------------

bool Hero::UpgradeTalentLv(std::string_view key) {
    // The cost must be read before the level changes, since it depends on the current level, and
    // the same figure is then both spent and reported. When the soul does not cover it, the method
    // leaves before the level or any event is touched.
    const std::int32_t cost = GetTalentCost(key);
    if (!model_.wallet.SpendSoul(cost)) return false;
    model_.talents.SetLevel(key, GetTalentLv(key) + 1);
    Raise(OnSoulReduce, cost);
    Raise(OnPowerUp);
    return true;
}

void Hero::UnlockTalent(const std::string& key) {
    model_.talents.Add(key);
    engine::EngineAnalytics::CustomEvent("unlock_talent", {{"name", key}});
}

// ---- skills ------------------------------------------------------------------------------

void Hero::MasterSkill(const std::string& key) {
    model_.skills.Master(key);
    engine::EngineAnalytics::CustomEvent("master_skill", {{"name", key}});
    // Counted after mastering, so the first skill of a life gives 1 and is remembered; from the
    // second on, the stored key stays as it is. A count of 0 clears it.
    const std::int32_t n = GetMasteredSkillCount();
    if (n == 1) Data().Save(kFirstMasteredSkillKey, key);
    if (n == 0) Data().Save(kFirstMasteredSkillKey, std::string());
    AnalyticsManager::Track(
        "act_skill_learn",
        ServiceData{{"skill", key},
                    {"number", n},
                    {"reborn", StatsManager::Get(kRebornCountStat)},
                    {"lastClearedStage", StageSaveStore::GetLastClearedStage()}});
}

std::string Hero::GetFirstMasteredSkill() const {
    return StoreRead(Data(), kFirstMasteredSkillKey, std::string());
}

engine::OrderedSet<std::string> Hero::GetUnlockedSkills() const {
    engine::OrderedSet<std::string> out;
    // A table set on the hero wins over the published one. The fallback is looked up on each call
    // and not kept, and with neither table the result is an empty set.
    const std::vector<SkillBattleData>* table = skillBattleAsset;
    if (!table && TableRegistry::IsPublished())
        table = &TableRegistry::Current().SkillBattleDataArray();
    if (!table) return out;
    // Unlocking is worked out by exclusion: a table row counts as unlocked unless a locked scroll
    // names its key. The scrolls are asked each time, so nothing here has to be refreshed when a
    // scroll is read.
    const std::set<std::string> locked = ScrollManager::LockedScrollSkills();
    for (const SkillBattleData& row : *table)
        if (!locked.contains(row.Key())) out.Add(row.Key());
    return out;
}

void Hero::UnlockSkill(const std::string& key, bool on) {
    auto set = GetUnlockedSkills();
    if (on)
        set.Add(key);
    else
        set.Remove(key);
}

float Hero::BodyMass() const {
    return kBaseBodyMass + (model_.skills.Has(StatNode::NoKnockBack) ? kNoKnockBackMass : 0);
}

void Hero::SetMassForSkill() {
    if (auto* body = GetComponent<engine::Rigidbody2D>()) body->SetMass(BodyMass());
}

// ---- equipment ---------------------------------------------------------------------------

const EquipItemModel* Hero::Equipped(ItemType kind) {
    return EquipmentManager::EquipedModel(kind);
}

void Hero::EquipItem(EquipItemModel& model) {
    EquipmentManager::Equip(model);
    Raise(OnPowerUp);
}

std::int32_t Hero::GetEquippedItemEf3(ItemType kind) const {
    const EquipItemModel* item = Equipped(kind);
    if (!item) throw std::logic_error("no item equipped of that kind");
    return item->Ef3Value();
}

bool Hero::IsItemEquipped(ItemType kind, EquipEffectType type) const {
    // An empty kind is an ordinary "no" here, whereas GetEquippedItemEf3 throws for it; ask this
    // first when the slot may be empty.
    const EquipItemModel* item = Equipped(kind);
    return item && item->Ef3Type() == type;
}

void Hero::CopyEquippedEffects(HeroStats& stats) {
    auto copy = [](ItemType kind, HeroEffectArray& out) {
        const EquipItemModel* item = Equipped(kind);
        if (!item) {
            // Without the zeros, the effects of an item taken off would stay in the stat sheet.
            out.fill(0);
            return;
        }
        const auto& efs = item->Efs31();
        // The count comes from the destination, so Efs31() must hold at least that many values;
        // any beyond it are left out.
        std::copy_n(efs.begin(), out.size(), out.begin());
    };
    copy(ItemType::Weapon, stats.WeaponEffectValues);
    copy(ItemType::Armor, stats.ArmorEffectValues);
    copy(ItemType::Accessory, stats.AccessoryEffectValues);
}

void Hero::InstallVillageLinks() {
    // The callbacks capture nothing and test Instance on each call, so they stay valid across a
    // change of hero. With no hero the amounts read as 0, the reductions do nothing, and the two
    // spend calls return false, which refuses the purchase.
    VillageLinks::InstallHero(VillageHeroSource{
        [](const std::string& key, int effect, int levelOffset) {
            return Instance ? Instance->GetTalentValue(key, effect, levelOffset) : 0.0f;
        },
        [] { return Instance ? Instance->Gold() : 0; },
        [] { return Instance ? Instance->Crystal() : 0; },
        [](std::int32_t amount) {
            if (Instance) Instance->ReduceGold(amount);
        },
        [] {
            if (Instance) Instance->UpdateHighestPowerInHistory();
        },
        [](std::int32_t amount) { return Instance && Instance->SpendGold(amount); },
        [](std::int32_t amount, const std::string& reason) {
            return Instance && Instance->SpendCrystal(amount, reason);
        }});
}

void Hero::InstallRewardWallet() {
    RewardReceivers::SetHeroWallet(&TheRewardWallet());
}

// ---- life, persistence and rebirth ---------------------------------------------------------

void Hero::Awake() {
    // A second hero removes itself before it registers anything, so the first keeps its links. The
    // return must follow at once, because this object may no longer be used after the immediate
    // destruction.
    if (Instance && Instance.Get() != this) {
        engine::DestroyImmediate(gameObject());
        return;
    }
    Instance = engine::Ref<Hero>(this);
    // Keeps Save() from writing until InitializeHero has filled the model.
    isInitialized = false;
    InstallVillageLinks();
    InstallRewardWallet();
    GameStage::hero = []() -> GameHero* { return Instance ? &TheShellHero() : nullptr; };
    // The base initialisation waits for the start, when the hero has its level.
}

void Hero::Start() {
    // Only fills a gap: a table set before the start is kept. This has to come before SetTable,
    // and SetTable before InitializeHero, whose first step sets up the talents from that table.
    if (!skillTalentAsset && TableRegistry::IsPublished())
        skillTalentAsset = &TableRegistry::Current().SkillTalentDataArray();
    model_.talents.SetTable(skillTalentAsset);
    SetMassForSkill();
    InitializeHero();
    // Full hit points of the loaded hero, timers from now.
    Character::Awake();
}

void Hero::InitializeHero() {
    InitializeTalents();
    // While there is a game manager, the hero starts as a new one exactly when the player chose
    // New Game.
    bool isNew = !Data().KeyExists(HeroPersistence::kLv);
    // The first source present decides, and the key test is only the last resort: with a saved
    // level in the file, choosing New Game still starts a new hero.
    if (isNewGameSource)
        isNew = isNewGameSource();
    else if (GameManager::Instance)
        isNew = GameManager::IsNewGame;
    if (isNew) {
        model_.stats.strRate = model_.stats.comRate = model_.stats.dexRate = model_.stats.intRate =
            1;
        model_.experience.Level = 1;
        Born();
    } else {
        Load();
    }
    LoadDailySumTimes();
    // Set last, so that a Save() called while the hero is still loading cannot overwrite the file
    // with a half-filled model.
    isInitialized = true;
}

void Hero::Save() {
    if (!isInitialized) return;
    HeroPersistence::Save(model_, Data(), GetUnlockedSkills());
}

void Hero::Load() {
    const auto result = HeroPersistence::Load(model_, Data());
    if (result.converted) {
        // Into the file and onto the disk at once, so a crash cannot convert it again.
        HeroPersistence::SaveConverted(model_, Data());
        // A failed write is only logged: the converted talents are already in the cached save
        // file, so the next successful save takes them to disk.
        if (!SaveManager::Save("Talent conversion"))
            engine::Log::Warning("[Hero](Load) the converted talents wait for the next save");
    }
}

void Hero::Born() {
    // The model knows nothing of the hero's events, so it gets them as callbacks.
    model_.Born(
        SubBonus::StaySkp(), [] { Raise(OnBattleIconsReset); }, [] { Raise(OnSkillIconsRefresh); });
    // The new life has no first skill yet; MasterSkill fills the key again when its count reaches
    // 1.
    Data().Save(kFirstMasteredSkillKey, std::string());
}

void Hero::SaveTempPropertiesForReborn() {
    auto& data = Data();
    // These keys end in "Temp" and are separate from the "Tmp" keys of RolledRates, which hold the
    // offered rates in tenths; the values here are the hero's current float rates.
    data.Save("Hero/strRateTemp", model_.stats.strRate);
    data.Save("Hero/comRateTemp", model_.stats.comRate);
    data.Save("Hero/dexRateTemp", model_.stats.dexRate);
    data.Save("Hero/intRateTemp", model_.stats.intRate);
    data.Save("Hero/soulTemp", Soul());
    std::map<std::string, std::int32_t> talents(model_.talents.Levels().begin(),
                                                model_.talents.Levels().end());
    data.Save("Hero/Talent", talents);
}

void Hero::DotTick() {
    // The skill is tested first, so a hero without it uses up no random number.
    if (IsSkillMastered("soul-int") && engine::Random::Range(0.0f, 100.0f) < kSoulIntHealChance) {
        // Turns the pending dot into healing: at 80 hit points with a dot of 15, SetHp receives
        // 95. The sum is widened to 64 bits so it cannot overflow, and dot is then cleared so the
        // same amount is not applied again at the next tick.
        SetHp(static_cast<std::int64_t>(CurrentHp) + dot);
        dot = 0;
        return;
    }
    Character::DotTick();
}

void Hero::Update() {
    Character::Update();
    if (auto* t = transform()) {
        auto p = t->localPosition();
        // A hero that sinks below -0.4 is lifted to -0.1, clear of the limit, so the correction
        // does not repeat on the next frame. Only the height changes.
        if (p.y < kPositionFloor) {
            p.y = kPositionReset;
            t->SetLocalPosition(p);
        }
    }
    UpdateLeafTimer();
    // The stat sheet sees equipment only through these copied arrays, so a change of items reaches
    // it at the next update at the latest.
    CopyEquippedEffects();
}

void Hero::OnDestroy() {
    // A duplicate destroyed in Awake ends up here as well; without this test it would tear down
    // the links of the hero that is still in play.
    if (Instance.Get() != this) return;
    Instance.Reset();
    VillageLinks::InstallHero({});
    GameStage::hero.Reset();
    // Withdraws only the hero's own wallet; one that something else has registered since then is
    // left in place.
    if (RewardReceivers::HeroWallet() == &TheRewardWallet())
        RewardReceivers::SetHeroWallet(nullptr);
}

}  // namespace ashvale
