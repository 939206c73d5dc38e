#pragma once
// The one player character: a Character whose stat sheet, wallet, experience, talents and
// skills live in a plain HeroModel, plus what needs the scene and the save file (start-up,
// save and load, the rebirth reset, the per-frame copy of the equipped items' effects).
//
// The hero reads the equipped items from the equipment manager, the scroll locks from the
// scroll manager, the rebirth count from the statistics and the kept skill points from the
// purchase registry; it installs its wallet and talents into the village's links and the
// economy's reward receivers, and itself into the start-up's stage slots (GameStage::hero),
// while it is the hero. A new or a continued game is the game manager's choice.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "battle/character.h"
#include "battle/hero_equipment.h"
#include "battle/hero_events.h"
#include "battle/hero_model.h"
#include "data/enums.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/event.h"
#include "engine/savefile/ordered_set.h"

namespace ashvale {

class EquipItemModel;

class Hero : public Character, public HeroEvents {
  public:
    static constexpr const char* kObjectName = "Hero";
    static constexpr const char* kHighestPowerKey = "HighestPowerInHistory";
    static constexpr const char* kFirstMasteredSkillKey = "FirstMasteredSkill";
    static constexpr float kBaseBodyMass = 20;
    static constexpr float kNoKnockBackMass = 40;

    // The one hero; empty before the main scene creates it.
    static engine::Ref<Hero> Instance;

    // ---- registrations of neighbouring subsystems ----
    // Whether the game is new, for tests. Without it: the game manager's choice while there is
    // one, else new when the save file holds no hero level.
    static engine::Slot<bool()> isNewGameSource;

    Hero();
    Hero(const Hero& o);
    Hero& operator=(const Hero&) = delete;

    // The talent and battle-skill tables; taken from the published table registry when
    // not set before the hero starts. They must outlive the hero.
    const std::vector<SkillTalentData>* skillTalentAsset = nullptr;
    const std::vector<SkillBattleData>* skillBattleAsset = nullptr;

    bool isInitialized = false;
    // Raised after a new highest power is stored.
    engine::Event<> OnHighestPowerUpdate;

    HeroModel& model() { return model_; }
    const HeroModel& model() const { return model_; }
    HeroWallet& wallet() { return model_.wallet; }
    HeroStats& stats() { return model_.stats; }

    // ---- stats ----
    StatSheet Sheet() const { return model_.Sheet(CurrentHp); }
    std::int32_t Str() const { return Sheet().Str; }
    std::int32_t Int() const { return Sheet().Int; }
    std::int32_t Com() const { return Sheet().Com; }
    std::int32_t Dex() const { return Sheet().Dex; }
    std::int32_t Atk();
    std::int32_t Mag();
    std::int32_t Def();
    std::int32_t Mad();
    std::int32_t Crt();
    std::int32_t Amr();
    std::int32_t Pen();
    std::int32_t Hit() override;
    std::int32_t Avd() override;
    std::int32_t Res() override;
    std::int32_t HpRec() override { return Sheet().HpRec; }
    std::int32_t CdRed() override;
    std::int32_t MaxHp() override { return Sheet().MaxHp; }
    // Raises every getter's event, as computing each getter does.
    std::int32_t Power();
    float& strRate() { return model_.stats.strRate; }
    float& comRate() { return model_.stats.comRate; }
    float& dexRate() { return model_.stats.dexRate; }
    float& intRate() { return model_.stats.intRate; }
    std::int32_t SkillPower() const { return model_.stats.SkillPower; }
    void SetSkillPower(std::int32_t v) { model_.stats.SkillPower = v; }

    void UpdateHighestPowerInHistory();
    std::int32_t GetHighestPowerInHistory() const;

    // ---- talents ----
    void InitializeTalents() { model_.talents.InitializeTalents(); }
    std::int32_t GetTalentLv(std::string_view key) const { return model_.talents.GetTalentLv(key); }
    bool IsTalentUnlocked(std::string_view key) const {
        return model_.talents.IsTalentUnlocked(key);
    }
    bool IsTalentMastered(std::string_view key) const {
        return model_.talents.IsTalentMastered(key);
    }
    std::int32_t GetTalentMaxLv(std::string_view key) const {
        return model_.talents.GetTalentMaxLv(key);
    }
    float GetTalentValue(std::string_view key, int effect, std::int32_t extraLevels) const {
        return model_.talents.GetTalentValue(key, effect, extraLevels);
    }
    std::int32_t GetTalentCost(std::string_view key) const {
        return model_.talents.GetTalentCost(key);
    }
    std::int32_t GetTalentCostFromLv1(std::string_view key, std::int32_t level) const {
        return model_.talents.GetTalentCostFromLv1(key, level);
    }
    // Buys the next level when the soul holds its cost at this moment: raises
    // OnSoulReduce(cost), then OnPowerUp. Returns whether it bought.
    bool UpgradeTalentLv(std::string_view key);
    // Adds the key at level 0 (throws when present) and reports "unlock_talent".
    void UnlockTalent(const std::string& key);
    void ResetTalent() { model_.talents.Clear(); }

    // ---- skills ----
    bool IsSkillMastered(std::string_view key) const { return model_.skills.IsSkillMastered(key); }
    void MasterSkill(const std::string& key);
    std::int32_t GetMasteredSkillCount() const { return model_.skills.GetMasteredSkillCount(); }
    std::string GetFirstMasteredSkill() const;
    void ConflictSkill(const std::string& key, bool on) { model_.skills.ConflictSkill(key, on); }
    bool IsSkillConflicted(std::string_view key) const {
        return model_.skills.IsSkillConflicted(key);
    }
    // Every battle-skill key except those behind unread scrolls; a new set on every call.
    engine::OrderedSet<std::string> GetUnlockedSkills() const;
    bool IsSkillUnlocked(const std::string& key) const { return GetUnlockedSkills().Contains(key); }
    // Changes a freshly built set only, so it leaves no trace: the unlocked set is always
    // the derived one.
    void UnlockSkill(const std::string& key, bool on);
    // 20, plus 40 with "no-knock-back".
    float BodyMass() const;
    // Gives the hero's rigid body (when it has one) that mass.
    void SetMassForSkill();
    // The battle-skill component on the hero's child object of that name, or null.
    template <typename Skill>
    Skill* GetBaseSkill(const std::string& name) const;

    // ---- equipment ----
    // Equips the item through the equipment manager (which updates the highest power), then
    // raises OnPowerUp.
    void EquipItem(EquipItemModel& model);
    // The third effect value of the item equipped in a kind; throws std::logic_error when
    // nothing is equipped there.
    std::int32_t GetEquippedItemEf3(ItemType kind) const;
    bool IsItemEquipped(ItemType kind, EquipEffectType type) const;
    // Copies the equipped items' first 29 effect values (zeros for an empty kind).
    void CopyEquippedEffects() { CopyEquippedEffects(model_.stats); }
    // The same into any stat sheet's arrays.
    static void CopyEquippedEffects(HeroStats& stats);

    // ---- wallet, experience and level ----
    std::int32_t Gold() const { return model_.wallet.Gold(); }
    std::int32_t Crystal() const { return model_.wallet.Crystal(); }
    std::int32_t Soul() const { return model_.wallet.Soul(); }
    std::int32_t Leaf() const { return model_.wallet.Leaf(); }
    std::int32_t Skp() const { return model_.wallet.Skp(); }
    void SetLeaf(std::int32_t v) { model_.wallet.SetLeaf(v); }
    void SetSkp(std::int32_t v) { model_.wallet.SetSkp(v); }
    std::int32_t Level() const { return model_.experience.Level; }
    std::int32_t Exp() const { return model_.experience.Exp; }
    void AddGold(std::int32_t amount) { model_.wallet.AddGold(amount); }
    std::int32_t ReduceGold(std::int32_t amount) { return model_.wallet.ReduceGold(amount); }
    void AddCrystal(std::int32_t amount, const std::string& reason = {}) {
        model_.wallet.AddCrystal(amount, reason);
    }
    std::int32_t ReduceCrystal(std::int32_t amount, const std::string& reason = {}) {
        return model_.wallet.ReduceCrystal(amount, reason);
    }
    std::int32_t ReduceCrystalWithBuff(std::int32_t amount, const std::string& reason = {}) {
        return model_.wallet.ReduceCrystalWithBuff(amount, reason);
    }
    void AddSoul(std::int32_t amount, const std::string& reason = {}) {
        model_.wallet.AddSoul(amount, reason);
    }
    std::int32_t ReduceSoul(std::int32_t amount, const std::string& reason = {}) {
        return model_.wallet.ReduceSoul(amount, reason);
    }
    void AddLeaf(std::int32_t amount, const std::string& reason = {}) {
        model_.wallet.AddLeaf(amount, reason);
    }
    std::int32_t ReduceLeaf(std::int32_t amount, const std::string& reason = {}) {
        return model_.wallet.ReduceLeaf(amount, reason);
    }
    std::int32_t ReduceSkp(std::int32_t amount, const std::string& reason = {}) {
        return model_.wallet.ReduceSkp(amount, reason);
    }
    bool SpendGold(std::int32_t amount) { return model_.wallet.SpendGold(amount); }
    bool SpendCrystal(std::int32_t amount, const std::string& reason = {}) {
        return model_.wallet.SpendCrystal(amount, reason);
    }
    bool SpendSoul(std::int32_t amount, const std::string& reason = {}) {
        return model_.wallet.SpendSoul(amount, reason);
    }
    bool SpendLeaf(std::int32_t amount, const std::string& reason = {}) {
        return model_.wallet.SpendLeaf(amount, reason);
    }
    std::int32_t GetGoldWithBuff(std::int32_t x) const { return model_.wallet.GetGoldWithBuff(x); }
    void AddGoldWithBuff(std::int32_t x) { model_.wallet.AddGoldWithBuff(x); }
    std::int32_t GetSoulWithBuff(std::int32_t x) const { return model_.wallet.GetSoulWithBuff(x); }
    void AddSoulWithBuff(std::int32_t x, const std::string& reason = {}) {
        model_.wallet.AddSoulWithBuff(x, reason);
    }
    std::int32_t GetCrystalWithBuff(std::int32_t x) const {
        return model_.wallet.GetCrystalWithBuff(x);
    }
    void AddCrystalWithBuff(std::int32_t x, const std::string& reason = {}) {
        model_.wallet.AddCrystalWithBuff(x, reason);
    }
    std::int32_t GetGoldWithOfflineBuff(std::int32_t x) const {
        return model_.wallet.GetGoldWithOfflineBuff(x);
    }
    void AddGoldWithOfflineBuff(std::int32_t x) { model_.wallet.AddGoldWithOfflineBuff(x); }
    std::int32_t GetExpWithOfflineBuff(std::int32_t x) const {
        return model_.experience.GetExpWithOfflineBuff(x);
    }
    void AddExpWithOfflineBuff(std::int32_t x) { model_.experience.AddExpWithOfflineBuff(x); }
    void AddExp(std::int32_t amount) { model_.experience.AddExp(amount); }
    void AddExpWithBuff(std::int32_t x) { model_.experience.AddExpWithBuff(x); }
    std::int32_t GetExpNextLv() const { return model_.experience.GetExpNextLv(); }
    std::int32_t CalSoulWithBuff(std::int32_t level) const {
        return model_.experience.CalSoulWithBuff(level);
    }
    std::int32_t CalRebornSoulWithBuff() const { return model_.experience.CalRebornSoulWithBuff(); }
    std::int32_t MinRebornLv() const { return model_.experience.MinRebornLv(); }
    std::int32_t GetSoulForReborn() const { return model_.experience.GetSoulForReborn(); }
    void UpdateLeafTimer() { model_.wallet.UpdateLeafTimer(); }
    std::int32_t GetNextLeafTime() const { return model_.wallet.GetNextLeafTime(); }
    std::int32_t GetWatchAdToGetLeafTimes() { return model_.wallet.GetWatchAdToGetLeafTimes(); }
    void ReduceWatchAdToGetLeafTimes() { model_.wallet.ReduceWatchAdToGetLeafTimes(); }
    void LoadDailySumTimes() { model_.wallet.LoadDailySumTimes(); }
    void IncreaseSumSoulTriger() { model_.wallet.IncreaseSumSoulTriger(); }
    void IncreaseSumCrystalTriger() { model_.wallet.IncreaseSumCrystalTriger(); }

    // ---- life, persistence and rebirth ----
    // Talents from the table; a new game starts at level 1 with rates 1 and the rebirth
    // reset, else the save is loaded; then the daily sums; then initialised.
    void InitializeHero();
    // Writes the hero's keys into the cached save file; nothing before initialisation.
    void Save();
    void Load();
    // The rebirth reset, with the skill page's events.
    void Born();
    // The four rates, the soul and the talents under the "...Temp" keys (nothing reads them).
    void SaveTempPropertiesForReborn();

    void DotTick() override;

  protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

  private:
    void BindModel();
    static const EquipItemModel* Equipped(ItemType kind);
    void InstallVillageLinks();
    void InstallRewardWallet();

    HeroModel model_;
};

template <typename Skill>
Skill* Hero::GetBaseSkill(const std::string& name) const {
    const engine::GameObject* self = gameObject();
    if (!self) return nullptr;
    for (std::size_t i = 0; i < self->ChildCount(); ++i) {
        engine::GameObject* child = self->ChildAt(i);
        if (child->name == name) return child->GetComponent<Skill>();
    }
    return nullptr;
}

}  // namespace ashvale
