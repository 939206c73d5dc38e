#pragma once
// One spirit: one to three percentage effect lines, a level from 1 to 20 and experience. It
// is made from a spirit-drop row, gets a three-part random name, and is stored as one
// object under "Spirit/" + its key. A spirit never acts on the hero by itself: it raises
// the effect slots of the equipment item it is linked to, whose values the hero reads.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "data/enums.h"
#include "engine/event.h"
#include "engine/savefile/save_types.h"

namespace ashvale {

// How one spirit eats another: strengthening (experience) or evolution (lines).

// One evaluated line: its attribute code ("Atk", "ItemSkill", ...), the localised name of
// that effect type, its rank and its value in percent.
struct SpiritEf {
    std::string type;
    std::string name;
    SpiritRank rank = SpiritRank::S;
    float value = 0;
};

// The stored form of a spirit, under "Spirit/" + key. `status` keeps its name: the save
// migration edits it in place.
struct SpiritRecord {
    std::string connectId;
    std::string iconId;
    std::int32_t nameKey1 = 0;
    std::int32_t nameKey2 = 0;
    std::int32_t nameKey3 = 0;
    std::int32_t lv = 1;
    std::int32_t exp = 0;
    std::vector<std::string> status;
    engine::SaveJson meetArea = engine::SaveJson::object();
    std::string meetStage;
    bool isCreateBySubBonus = false;
    bool isNew = false;
    std::int32_t connectSpend = 0;
    bool isLock = false;
    ASHVALE_SAVE_RECORD(SpiritRecord, "SpiritModel", connectId, iconId, nameKey1, nameKey2,
                        nameKey3, lv, exp, status, meetArea, meetStage, isCreateBySubBonus, isNew,
                        connectSpend, isLock)
};

class SpiritModel {
  public:
    static constexpr std::int32_t MaxLv = 20;
    static constexpr const char* kSaveKeyPrefix = "Spirit/";
    static constexpr std::size_t kMaxLines = 3;

    SpiritModel() = default;
    SpiritModel(const SpiritModel&) = delete;
    SpiritModel& operator=(const SpiritModel&) = delete;

    // A new exception-stage spirit from the first drop row of dropKey (the meet area is the
    // area before the first "-" of the key). Saved at once under a key no stored spirit
    // holds; raises OnCreateNew. Throws std::runtime_error("Cant find stage " + dropKey)
    // when the drop table lacks the key, before anything is made.
    static std::unique_ptr<SpiritModel> Create(const std::string& dropKey,
                                               const std::string& stageName, int index);
    // A new spirit from a draw, pack or bonus popup, met in areaKey; also stores
    // "HasBuySpirit".
    static std::unique_ptr<SpiritModel> CreateBySubBonus(const std::string& dropKey,
                                                         const std::string& areaKey, int index);
    // Developer spirit: level 1 and n + 1 random lines; no event.
    static std::unique_ptr<SpiritModel> CreateTest(int n, int index);

    // Reads "Spirit/" + key. A record that does not fit is repaired (one warning naming the
    // key, and written back) or, when no line of it can be used, refused (false, warned).
    bool Load(const std::string& saveKey);
    void Save() const;
    void Save(const std::string& saveKey) const;
    void Delete() const;
    void RepairConnect(const std::string& saveKey);

    void StatusCodeToValues();
    void CalExpAndSpend();

    void GetExp(std::int32_t amount);
    std::unique_ptr<SpiritModel> IntensityWith(const SpiritModel& material,
                                               std::int32_t& cost) const;
    std::unique_ptr<SpiritModel> EvoluteWith(const SpiritModel& material, std::int32_t& cost) const;
    bool CanEvoluteCompromiseTo(const SpiritModel& target) const;
    void SetPreToModel(const SpiritModel& preview);
    // Key and icon from source; level and experience from it or 1 and 0; its lines followed
    // by extraLines; then re-evaluated. Names, area, stage, link and lock are not copied.
    void Clone(const SpiritModel& source, bool resetLevel,
               const std::vector<std::string>* extraLines = nullptr);

    void SetConnect(const std::string& itemKey);
    const std::string& GetConnect() const { return connectId; }
    void SetLock();

    const std::string& Key() const { return _key; }
    std::int32_t Lv() const { return lv; }
    std::int32_t Exp() const { return exp; }
    std::int32_t MaxExp() const { return _maxExp; }
    std::int32_t BaseExp() const { return _baseExp; }
    std::int32_t BeMixedSpend() const { return _beMixedSpend; }
    std::int32_t MixSpend() const { return _mixSpend; }
    std::int32_t BeMixedExp() const { return _beMixedExp; }
    std::int32_t ConnectSpend() const { return connectSpend; }
    std::vector<SpiritEf> Efs() const { return _efs; }
    const std::vector<SpiritEf>& EfsRef() const { return _efs; }
    std::string StatusLine() const;
    bool CanLevelUp() const { return lv < MaxLv; }
    bool CanEvolution() const { return status.size() < kMaxLines; }
    bool IsAnySRank() const;
    const std::string& IconId() const { return iconId; }
    std::string IconPath() const { return "UI/ItemIcon/" + iconId; }
    // Empty when unlinked.
    std::string ConnectIconPath() const;
    std::string Name() const;
    std::string MeetPlace() const;
    const std::vector<std::string>& repairStatus() const { return status; }
    void SetRepairStatus(std::vector<std::string> lines) { status = std::move(lines); }
    bool IsNew() const { return isNew; }
    void SetNew(bool value) { isNew = value; }
    bool IsLock() const { return isLock; }
    bool IsCreateBySubBonus() const { return isCreateBySubBonus; }
    const std::string& MeetStage() const { return meetStage; }
    // The stored meet area's key ("" when none).
    std::string MeetAreaKey() const;
    std::int32_t NameKey1() const { return nameKey1; }
    std::int32_t NameKey2() const { return nameKey2; }
    std::int32_t NameKey3() const { return nameKey3; }

    SpiritRecord ToRecord() const;

    static engine::Event<> OnUpdated;
    static engine::Event<std::int32_t> OnCreateNew;

    // The icon table's form "Spirit-" + rank letter A to C + line 1 to 4 + "-" + variant 1
    // to 3. A stored icon id becomes a picture path, so nothing else is accepted.
    static bool IsIconId(std::string_view id);

  private:
    static std::unique_ptr<SpiritModel> CreateFromDrop(const std::string& dropKey, int index);
    void CreateName();
    void Finish(bool bySubBonus);
    static std::string FreeKey(const std::string& time, const std::string& middle, int index);

    std::string connectId;
    std::string iconId;
    std::int32_t nameKey1 = 0;
    std::int32_t nameKey2 = 0;
    std::int32_t nameKey3 = 0;
    std::int32_t lv = 1;
    std::int32_t exp = 0;
    std::vector<std::string> status;
    engine::SaveJson meetArea = engine::SaveJson::object();
    std::string meetStage;
    bool isCreateBySubBonus = false;
    std::int32_t _maxExp = 0;
    std::int32_t _baseExp = 0;
    std::vector<SpiritEf> _efs;
    std::string _key;
    std::int32_t _beMixedSpend = 0;
    std::int32_t _mixSpend = 0;
    std::int32_t _beMixedExp = 0;
    bool isNew = false;
    std::int32_t connectSpend = 0;
    bool isLock = false;
};

}  // namespace ashvale
