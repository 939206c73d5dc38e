/*
 * Holds one spirit from its creation or loading through merging, linking and locking to its
 * deletion. What is stored is mainly level, experience and up to three lines such as "Atk-S"; the
 * shown values, the experience limit and the crystal prices are derived from these.
 * StatusCodeToValues and CalExpAndSpend do the deriving, so the create, load and clone paths call
 * both. Merging works on a copy: IntensityWith or EvoluteWith returns a preview and a cost, and
 * nothing on the real spirit changes until SetPreToModel takes the preview over and saves it.
 */
#include "village/spirit_model.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <set>
#include <stdexcept>
#include <utility>

#include "engine/log_base.h"
#include "engine/random/random.h"
#include "engine/static_state.h"
#include "engine/time/clock.h"
#include "foundation/config/table_registry.h"
#include "foundation/localization/localize.h"
#include "foundation/save/save_manager.h"
#include "foundation/text/rich_text_formatter.h"
#include "services/analytics_manager.h"
#include "village/equip_item_model.h"
#include "village/saved_record.h"
#include "village/spirits_controller.h"
#include "village/village_links.h"
#include "village/village_numbers.h"
#include "village/village_text.h"

namespace ashvale {

engine::Event<> SpiritModel::OnUpdated;
engine::Event<std::int32_t> SpiritModel::OnCreateNew;

namespace {
// Both events are static and outlive every spirit, so the reset drops their listeners; otherwise
// old subscribers would still be called afterwards.
const engine::StaticReset reset{"SpiritModel", [] {
                                    SpiritModel::OnUpdated.Clear();
                                    SpiritModel::OnCreateNew.Clear();
                                }};

using Weights = std::vector<std::pair<std::string, std::int32_t>>;

// Draws a key with a chance proportional to its weight, in the map's order. Weights that
// are not positive never win; a map without a positive weight is a data error.
std::string RandomWithWeight(const Weights& weights) {
    if (weights.empty()) return {};
    // Summed in 64 bits so that several large weights cannot overflow; the draw itself is capped
    // at the largest int.
    std::int64_t total = 0;
    for (const auto& [k, w] : weights) total += std::max(0, w);
    if (total > 0) {
        // r runs from 0 to total - 1, and the first entry whose running sum exceeds it wins.
        // Weights 3, 0 and 1 give a total of 4: r of 0 to 2 picks the first entry, r of 3 the
        // last, and the zero weight never moves the sum.
        const auto r = static_cast<std::int64_t>(engine::Random::Range(
            0, static_cast<int>(std::min<std::int64_t>(total, std::numeric_limits<int>::max()))));
        std::int64_t sum = 0;
        for (const auto& [k, w] : weights) {
            sum += std::max(0, w);
            if (sum > r) return k;
        }
    }
    for (const auto& [k, w] : weights) {
        if (w > 0) return k;
    }
    throw std::runtime_error("spirit drop: no entry with a positive weight to draw from");
}

// The keys are the codes that start a line, so "Atk" and a rank "S" become "Atk-S", which must be
// a key of the status table. A code spelt differently here would make lines that Load drops as
// unknown.
Weights AttributeWeights(const SpiritDropData& d) {
    return {{"Atk", d.Atk()}, {"Def", d.Def()},     {"Mag", d.Mag()},
            {"Mad", d.Mad()}, {"Crt", d.Crt()},     {"Amr", d.Amr()},
            {"Pen", d.Pen()}, {"Hit", d.Hit()},     {"Avd", d.Avd()},
            {"Res", d.Res()}, {"HpRec", d.Hprec()}, {"CdRed", d.Cdred()},
            {"Hp", d.Hp()},   {"Str", d.Str()},     {"Int", d.Intelligence()},
            {"Com", d.Com()}, {"Dex", d.Dex()},     {"ItemSkill", d.Itemskill()}};
}

constexpr const char* kAttributeCodes[] = {"Atk", "Def", "Mag", "Mad", "Crt",   "Amr",
                                           "Pen", "Hit", "Avd", "Res", "HpRec", "CdRed",
                                           "Hp",  "Str", "Int", "Com", "Dex",   "ItemSkill"};
constexpr const char* kRankLetters[] = {"S", "A", "B", "C", "D", "E"};

// The attribute code of a line "Atk-S".
std::string LineType(const std::string& line) {
    return line.substr(0, line.find('-'));
}

// Every column is written as text under its own name, the form AreaFromJson parses back. The
// spirit thus carries its own copy of the area row and does not look it up again to show where it
// was met.
engine::SaveJson AreaToJson(const AreaData& row) {
    engine::SaveJson j = engine::SaveJson::object();
    for (const auto& c : AreaData::Schema().columns) j[std::string(c.name)] = c.format(row);
    return j;
}

// Absent, empty or non-text columns keep the defaults of a new row, so a partly filled record
// still gives a usable area.
AreaData AreaFromJson(const engine::SaveJson& j) {
    AreaData row;
    if (!j.is_object()) return row;
    for (const auto& c : AreaData::Schema().columns) {
        const auto it = j.find(std::string(c.name));
        if (it != j.end() && it->is_string() && !it->get_ref<const std::string&>().empty()) {
            (void)c.parse(row, it->get_ref<const std::string&>());
        }
    }
    return row;
}

const AreaData* AreaRow(const std::string& key) {
    return TableRegistry::Current().AreaDataByKey().Find(key);
}

engine::FormulaEngine& StatusEngine() {
    // The shared engine when start-up made one; headless runs without it use their own.
    static engine::FormulaEngine own;
    return RichTextFormatter::HasEngine() ? RichTextFormatter::Engine() : own;
}

// The [first, last] table indexes of a name part (type 1, 2 or 3).
std::pair<std::int32_t, std::int32_t> NameGroup(int type) {
    // Returns -1 for both ends when the table has no row of the type. The rows of one type are
    // taken to stand together, since only the first and last positions are kept.
    const auto& rows = TableRegistry::Current().SpiritNameDataArray();
    std::int32_t first = -1, last = -1;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (rows[i].Type() != type) continue;
        if (first < 0) first = static_cast<std::int32_t>(i);
        last = static_cast<std::int32_t>(i);
    }
    return {first, last};
}
}  // namespace

std::string SpiritModel::FreeKey(const std::string& time, const std::string& middle, int index) {
    // Both the file and the loaded spirits are searched, as a key may be known to just one of
    // them. The key is not reserved by this call: a second spirit made before the first is saved
    // or registered could get the same one.
    const auto& file = SaveManager::data();
    for (std::int64_t i = index;; ++i) {
        std::string key = time + "_" + middle + std::to_string(i);
        if (!file.KeyExists(kSaveKeyPrefix + key) && SpiritsController::GetModel(key) == nullptr)
            return key;
    }
}

std::unique_ptr<SpiritModel> SpiritModel::CreateFromDrop(const std::string& dropKey, int index) {
    const SpiritDropData* drop = nullptr;
    for (const auto& row : TableRegistry::Current().SpiritDropDataArray()) {
        if (row.Key() == dropKey) {
            drop = &row;
            break;
        }
    }
    // An unknown drop key throws before anything is created, so no half-made spirit reaches the
    // file.
    if (drop == nullptr) throw std::runtime_error("Cant find stage " + dropKey);
    auto m = std::make_unique<SpiritModel>();
    // Keys come from the device clock; two batches in one second, or a clock set back onto
    // an older key, move on to the next free index instead of replacing a spirit.
    m->_key = FreeKey(engine::Clock::Now().ToString("yyMMddHHmmss"), "", index);
    m->connectId.clear();
    m->CreateName();
    m->lv = engine::Random::Range(drop->MinLv(), drop->MaxLv());
    const std::string count =
        RandomWithWeight({{"1", drop->Status1()}, {"2", drop->Status2()}, {"3", drop->Status3()}});
    const int lines = std::stoi(count);
    // A local copy that shrinks with each draw: the attribute just drawn is erased, so a spirit
    // never has two lines of one attribute. Load and the evolution check hold to the same rule.
    // Ranks are drawn from the full list each time and may repeat.
    Weights attributes = AttributeWeights(*drop);
    const Weights ranks = {{"S", drop->RankS()}, {"A", drop->RankA()}, {"B", drop->RankB()},
                           {"C", drop->RankC()}, {"D", drop->RankD()}, {"E", drop->RankE()}};
    for (int i = 0; i < lines; ++i) {
        const std::string attribute = RandomWithWeight(attributes);
        m->status.push_back(attribute + "-" + RandomWithWeight(ranks));
        std::erase_if(attributes, [&](const auto& e) { return e.first == attribute; });
    }
    // Gives ids such as "Spirit-B3-2": a letter A to C, a number 1 to 4 (the upper end 5 is
    // exclusive) and the number of lines. IsIconId accepts exactly this form, so the two must
    // change together.
    static const char* letters[] = {"A", "B", "C"};
    m->iconId = std::string("Spirit-") + letters[engine::Random::Range(0, 3)] +
                std::to_string(engine::Random::Range(1, 5)) + "-" + count;
    return m;
}

void SpiritModel::CreateName() {
    const auto [a1, a2] = NameGroup(1);
    const auto [b1, b2] = NameGroup(2);
    const auto [c1, c2] = NameGroup(3);
    // The offsets assume that the table lists all first parts, then all second, then all third.
    // With 10, 8 and 6 rows, nameKey2 starts at 10 and nameKey3 at 18, each an index into the
    // whole table and not into its group.
    const std::int32_t a = a1 < 0 ? 0 : a2 - a1 + 1;
    const std::int32_t b = b1 < 0 ? 0 : b2 - b1 + 1;
    const std::int32_t c = c1 < 0 ? 0 : c2 - c1 + 1;
    // The upper end is exclusive, so the last row of a group is never drawn.
    nameKey1 = engine::Random::Range(0, a - 1);
    nameKey2 = a + engine::Random::Range(0, b - 1);
    nameKey3 = a + b + engine::Random::Range(0, c - 1);
}

void SpiritModel::Finish(bool bySubBonus) {
    exp = 0;
    isLock = false;
    Save();
    StatusCodeToValues();
    CalExpAndSpend();
    isNew = true;
    // Passes the number of lines, not the spirit. It is raised after the record is saved and the
    // values are worked out, so listeners run when both are done.
    OnCreateNew(static_cast<std::int32_t>(status.size()));
    if (bySubBonus) SaveManager::data().Save("HasBuySpirit", true);
}

std::unique_ptr<SpiritModel> SpiritModel::Create(const std::string& dropKey,
                                                 const std::string& stageName, int index) {
    auto m = CreateFromDrop(dropKey, index);
    // The area key is the part of the drop key before its first dash. If no area has that key,
    // meetArea is left as it was and creation goes on.
    if (const AreaData* area = AreaRow(dropKey.substr(0, dropKey.find('-')))) {
        m->meetArea = AreaToJson(*area);
    }
    m->meetStage = stageName;
    m->isCreateBySubBonus = false;
    m->Finish(false);
    return m;
}

std::unique_ptr<SpiritModel> SpiritModel::CreateBySubBonus(const std::string& dropKey,
                                                           const std::string& areaKey, int index) {
    auto m = CreateFromDrop(dropKey, index);
    if (const AreaData* area = AreaRow(areaKey)) m->meetArea = AreaToJson(*area);
    m->meetStage.clear();
    m->isCreateBySubBonus = true;
    m->Finish(true);
    return m;
}

std::unique_ptr<SpiritModel> SpiritModel::CreateTest(int n, int index) {
    auto m = std::make_unique<SpiritModel>();
    m->_key =
        FreeKey(engine::Clock::Now().ToString("yyMMddHHmmss"), std::to_string(n) + "_", index);
    m->lv = 1;
    std::vector<std::string> codes(std::begin(kAttributeCodes), std::end(kAttributeCodes));
    // One line more than n, held within 1 and the limit: n of 0 gives one line, n of 1 gives two,
    // and any n of 2 or more gives three.
    const int lines = std::clamp(n + 1, 1, static_cast<int>(kMaxLines));
    for (int i = 0; i < lines; ++i) {
        const int pick = engine::Random::Range(0, static_cast<int>(codes.size()));
        m->status.push_back(codes[static_cast<std::size_t>(pick)] + "-" +
                            kRankLetters[engine::Random::Range(0, 6)]);
        // Removing the drawn code keeps the attributes distinct, as in CreateFromDrop.
        codes.erase(codes.begin() + pick);
    }
    m->iconId = "Spirit-A1-" + std::to_string(lines);
    if (const AreaData* area = AreaRow("Forest")) m->meetArea = AreaToJson(*area);
    m->meetStage = "Z0";
    m->isCreateBySubBonus = true;
    m->Save();
    m->StatusCodeToValues();
    m->CalExpAndSpend();
    return m;
}

// Reads one record, mending what it can. A false return leaves the file as it is, but some members
// may already be overwritten by then, so the caller must not go on using the object.
bool SpiritModel::Load(const std::string& saveKey) {
    if (saveKey.rfind(kSaveKeyPrefix, 0) != 0) {
        engine::Log::Error("[Spirit] Wrong key , " + saveKey);
        return false;
    }
    const auto& file = SaveManager::data();
    if (!file.KeyExists(saveKey)) {
        engine::Log::Error("[Spirit] Cannot find save data " + saveKey);
        return false;
    }
    village::SavedRecord rec(file, saveKey, SpiritRecord::kSaveType);
    if (!rec.Usable()) {
        rec.WarnDropped("[Spirit]", "not a spirit record; left in the file, not loaded");
        return false;
    }
    connectId = rec.Get<std::string>("connectId", "");
    iconId = rec.Get<std::string>("iconId", "");
    lv = rec.Get<std::int32_t>("lv", 1);
    if (lv < 1 || lv > MaxLv) {
        rec.Note("lv " + std::to_string(lv) + " outside 1..20");
        lv = std::clamp(lv, 1, MaxLv);
    }
    exp = rec.Get<std::int32_t>("exp", 0);
    if (exp < 0) {
        rec.Note("exp negative");
        exp = 0;
    }
    meetStage = rec.Get<std::string>("meetStage", "");
    isCreateBySubBonus = rec.Get<bool>("isCreateBySubBonus", false);
    isNew = rec.Get<bool>("isNew", false);
    // Read for completeness; CalExpAndSpend at the end of Load replaces it with the price for the
    // present level and lines.
    connectSpend = rec.Get<std::int32_t>("connectSpend", 0);
    isLock = rec.Get<bool>("isLock", false);
    const auto* raw = file.RawValue(saveKey);
    if (const auto it = raw->find("meetArea"); it != raw->end() && it->is_object()) {
        meetArea = *it;
    } else {
        rec.Note("meetArea missing");
        meetArea = engine::SaveJson::object();
    }

    const char* nameFields[3] = {"nameKey1", "nameKey2", "nameKey3"};
    std::int32_t* names[3] = {&nameKey1, &nameKey2, &nameKey3};
    for (int part = 0; part < 3; ++part) {
        const auto [first, last] = NameGroup(part + 1);
        *names[part] = rec.Get<std::int32_t>(nameFields[part], first < 0 ? 0 : first);
        // Each part is held to the rows of its own type, so a damaged index cannot put a third
        // part where a first belongs. If the table has no rows of a type, the stored number is
        // kept, and Name checks the range again.
        if (first >= 0 && (*names[part] < first || *names[part] > last)) {
            rec.Note(std::string(nameFields[part]) + " " + std::to_string(*names[part]) +
                     " outside the name part's rows");
            *names[part] = std::clamp(*names[part], first, last);
        }
    }

    // Lines: the old spelling "ItemSKill" is mended (that alone is no fault of the record);
    // unknown lines, repeated attributes and lines past the third are dropped.
    bool respelt = false;
    std::vector<std::string> lines = rec.Get<std::vector<std::string>>("status", {});
    const auto& statusRows = TableRegistry::Current().SpiritStatusDataByKey();
    status.clear();
    std::set<std::string> seen;
    for (auto line : lines) {
        if (line.rfind("ItemSKill", 0) == 0) {
            std::replace(line.begin(), line.end(), 'K', 'k');
            respelt = true;
        }
        // Unknown and repeated lines are dropped before the limit is tested, so they use up no
        // place: "Atk-S", "Atk-B", "Hp-C" keeps "Atk-S" and "Hp-C". The first spelling of an
        // attribute wins. Only lines found in the table get through, which StatusCodeToValues
        // depends on.
        if (!statusRows.ContainsKey(line)) {
            rec.Note("unknown line '" + line + "' dropped");
            continue;
        }
        if (!seen.insert(LineType(line)).second) {
            rec.Note("repeated line '" + line + "' dropped");
            continue;
        }
        if (status.size() == kMaxLines) {
            rec.Note("line '" + line + "' past the third dropped");
            continue;
        }
        status.push_back(line);
    }
    if (status.empty()) {
        rec.WarnDropped("[Spirit]", "no usable line; left in the file, not loaded");
        return false;
    }
    if (!IsIconId(iconId)) {
        rec.Note("icon id '" + iconId + "' not an icon of the table");
        // The replacement ends in the number of lines that were kept, so it matches the mended
        // spirit and passes IsIconId.
        iconId = "Spirit-A1-" + std::to_string(status.size());
    }
    // Has to be set before RepairConnect, which compares it with the key stored on the item.
    _key = saveKey.substr(std::char_traits<char>::length(kSaveKeyPrefix));
    rec.WarnIfRepaired("[Spirit]");
    if (respelt || rec.Repaired()) Save(saveKey);
    RepairConnect(saveKey);
    StatusCodeToValues();
    CalExpAndSpend();
    return true;
}

void SpiritModel::Save() const {
    Save(kSaveKeyPrefix + _key);
}

void SpiritModel::Save(const std::string& saveKey) const {
    SaveManager::data().Save(saveKey, ToRecord());
}

void SpiritModel::Delete() const {
    SaveManager::data().DeleteKey(kSaveKeyPrefix + _key);
}

// The item's record decides whether a link holds: if it names another spirit, none, or cannot be
// read, the link is cleared here and saved. If the item has no record at all, the link is left
// alone.
void SpiritModel::RepairConnect(const std::string& saveKey) {
    if (connectId.empty()) return;
    const auto& file = SaveManager::data();
    if (!file.KeyExists(connectId)) return;
    std::string linked;
    try {
        linked = file.Load<EquipItemRecord>(connectId).spiritKey;
    } catch (const std::exception&) {
        linked.clear();  // an unreadable item holds no link
    }
    if (linked != _key) {
        connectId.clear();
        Save(saveKey);
    }
}

// Rebuilds the values for the present level, with _efs[i] belonging to status[i]; the merge window
// compares spirits by that index. A type without a name row is logged but still gets its entry, so
// the indexes stay in step.
void SpiritModel::StatusCodeToValues() {
    _efs.clear();
    const auto& registry = TableRegistry::Current();
    auto& formulas = StatusEngine();
    for (const auto& line : status) {
        const SpiritStatusData& row = registry.SpiritStatusDataByKey().At(line);
        // The formula engine may be shared with other text code, so the level is set again before
        // each line is evaluated.
        formulas.SetVariable("Lv", lv);
        SpiritEf ef;
        ef.type = row.Type();
        ef.rank = row.RANK();
        if (const auto* efRow = registry.EfTypeDataByKey().Find(row.Type())) {
            ef.name = village::NameOf(*efRow);
        } else {
            engine::Log::Error("[ExStageSpiritPopup](SetupStatus) EfType has no key of '" +
                               row.Type() + "'.");
        }
        ef.value = formulas.EvaluateFloat(row.Status());
        _efs.push_back(std::move(ef));
    }
}

// Works out limit and prices from the level and the lines' summed basic experience. With a base of
// 100, level 4 and no talent: the limit is 5*16 + 100*7 = 780, the merge price 10*4*0.25 + 400/20
// = 30, the experience given as material 2*400*10 + 70*16 = 9120, and the link price 10*4 + 100/4
// = 65.
void SpiritModel::CalExpAndSpend() {
    const auto& rows = TableRegistry::Current().SpiritStatusDataByKey();
    std::int64_t base = 0;
    for (const auto& line : status) {
        if (const auto* row = rows.Find(line)) base += row->BasicExp();
    }
    _baseExp = village::TruncToInt32(static_cast<double>(base));
    const std::int64_t L = lv;
    _maxExp = village::TruncToInt32(static_cast<double>(5 * L * L + _baseExp * (L + 3)));
    const float t = VillageLinks::GetTalentValue("tl-spirit-crystal");
    // The talent value is a percentage off the merge price; 10 makes it a tenth cheaper. The link
    // price below does not use it.
    const float d = 1.0f - 0.01f * t;
    const float baseF = static_cast<float>(_baseExp);
    const float lvF = static_cast<float>(lv);
    const float sqrtBase = std::sqrt(baseF);
    const std::int64_t lvTimesBase = L * _baseExp;
    // The division is done on integers and drops its remainder before the discount is applied, so
    // changing the order of the steps would shift prices slightly.
    _beMixedSpend = _mixSpend =
        village::TruncToInt32(d * (sqrtBase * lvF * 0.25f + static_cast<float>(lvTimesBase / 20)));
    _beMixedExp = village::TruncToInt32(
        static_cast<double>(std::sqrt(lvF) * static_cast<float>(lvTimesBase) * sqrtBase) +
        static_cast<double>(70 * L * L));
    connectSpend = village::TruncToInt32(sqrtBase * lvF + static_cast<float>(_baseExp / 4));
}

void SpiritModel::GetExp(std::int32_t amount) {
    std::int64_t x = static_cast<std::int64_t>(exp) + amount;
    std::int64_t m = _maxExp;
    // Below the limit the level stays, so values and prices still hold and need no recalculation.
    if (x < m) {
        exp = village::TruncToInt32(static_cast<double>(x));
        return;
    }
    std::int64_t L = lv;
    // Pays for one level at a time and takes the rest along. Base 100, level 1, no experience,
    // 1000 gained: 405 is spent for level 2 and 520 for level 3, whose limit is 645, so the spirit
    // ends at level 3 with 75.
    do {
        x -= m;
        ++L;
        // Leaving before m is recalculated keeps the limit of the highest level; L may stand one
        // above MaxLv here and is cut back when lv is set.
        if (L > MaxLv) break;
        m = 5 * L * L + static_cast<std::int64_t>(_baseExp) * (L + 3);
    } while (x >= m);
    exp = village::TruncToInt32(static_cast<double>(std::max<std::int64_t>(0, x)));
    lv = static_cast<std::int32_t>(std::min<std::int64_t>(L, MaxLv));
    _maxExp = village::TruncToInt32(static_cast<double>(m));
    if (L >= MaxLv) AnalyticsManager::Track("act_elf_20");
    // Only values and limit follow the new level here. The prices still belong to the old one
    // until CalExpAndSpend runs, which SetPreToModel brings about through Clone.
    StatusCodeToValues();
}

// Copies what a merge can change, plus the key. Name parts, link, lock and meeting place are not
// copied, which lets SetPreToModel use this on the real spirit without losing them. The extra
// lines go after the source's own, so existing indexes stay valid.
void SpiritModel::Clone(const SpiritModel& source, bool resetLevel,
                        const std::vector<std::string>* extraLines) {
    _key = source._key;
    iconId = source.iconId;
    lv = resetLevel ? 1 : source.lv;
    exp = resetLevel ? 0 : source.exp;
    status = source.status;
    if (extraLines) status.insert(status.end(), extraLines->begin(), extraLines->end());
    StatusCodeToValues();
    CalExpAndSpend();
}

std::unique_ptr<SpiritModel> SpiritModel::IntensityWith(const SpiritModel& material,
                                                        std::int32_t& cost) const {
    // Strengthening costs the material's price alone; the target's level and lines add nothing.
    // Neither spirit is changed.
    cost = material._beMixedSpend;
    auto preview = std::make_unique<SpiritModel>();
    preview->Clone(*this, false);
    preview->GetExp(material._beMixedExp);
    return preview;
}

std::unique_ptr<SpiritModel> SpiritModel::EvoluteWith(const SpiritModel& material,
                                                      std::int32_t& cost) const {
    // Three times the sum of both prices, added as doubles so that two large amounts do not
    // overflow. Prices of 30 and 50 give 240.
    cost = village::TruncToInt32((static_cast<double>(material._beMixedSpend) + _mixSpend) * 3.0);
    auto preview = std::make_unique<SpiritModel>();
    // Starts from level 1 with no experience and the lines of both spirits; the material's
    // experience is added afterwards. The caller should have checked CanEvoluteCompromiseTo, as
    // the line limit and repeated attributes are not tested here.
    preview->Clone(*this, true, &material.status);
    const auto dash = preview->iconId.rfind('-');
    // The last part of the icon id follows the new number of lines: "Spirit-B3-1" with one line
    // added becomes "Spirit-B3-2".
    preview->iconId =
        (dash == std::string::npos ? preview->iconId : preview->iconId.substr(0, dash)) + "-" +
        std::to_string(preview->status.size());
    preview->GetExp(material._beMixedExp);
    return preview;
}

// Asked of the material, with the target as argument. Link and lock are tested on the material
// alone, since it is the one used up. Attributes are compared without rank, so "Atk-S" and "Atk-E"
// exclude each other.
bool SpiritModel::CanEvoluteCompromiseTo(const SpiritModel& target) const {
    if (target._key == _key) return false;
    if (status.size() + target.status.size() > kMaxLines) return false;
    if (!connectId.empty() || isLock) return false;
    for (const auto& mine : status) {
        for (const auto& theirs : target.status) {
            if (LineType(mine) == LineType(theirs)) return false;
        }
    }
    return true;
}

void SpiritModel::SetPreToModel(const SpiritModel& preview) {
    // A preview carries the key of the spirit it was made from; one made from another spirit is
    // ignored without any notice.
    if (preview._key != _key) return;
    Clone(preview, false);
    Save();
}

// Writes just the spirit's side of the link. The item's record must name this spirit too, or
// RepairConnect clears the link at the next load. Unlike SetLock, it raises no event.
void SpiritModel::SetConnect(const std::string& itemKey) {
    connectId = itemKey;
    Save();
}

void SpiritModel::SetLock() {
    isLock = !isLock;
    Save();
    OnUpdated();
}

std::string SpiritModel::StatusLine() const {
    std::string out;
    for (const auto& line : status) out += (out.empty() ? "" : ",") + line;
    return out;
}

bool SpiritModel::IsAnySRank() const {
    return std::any_of(status.begin(), status.end(), [](const std::string& line) {
        const auto dash = line.find('-');
        return dash != std::string::npos && line.substr(dash + 1) == "S";
    });
}

std::string SpiritModel::ConnectIconPath() const {
    return connectId.empty() ? std::string() : "UI/ItemIcon/" + connectId;
}

std::string SpiritModel::Name() const {
    const auto& rows = TableRegistry::Current().SpiritNameDataArray();
    auto part = [&](std::int32_t i) {
        return i >= 0 && static_cast<std::size_t>(i) < rows.size()
                   ? village::BareOf(rows[static_cast<std::size_t>(i)])
                   : std::string();
    };
    // English joins the first and third parts with a space and leaves the second out; other
    // languages run all three together. An index outside the table gives an empty part.
    const std::string middle = village::CurrentLanguageIsEnglish() ? " " : part(nameKey2);
    return part(nameKey1) + middle + part(nameKey3);
}

std::string SpiritModel::MeetAreaKey() const {
    const auto it = meetArea.find("key");
    return it != meetArea.end() && it->is_string() ? it->get<std::string>() : std::string();
}

std::string SpiritModel::MeetPlace() const {
    const std::string area = village::NameOf(AreaFromJson(meetArea));
    // A spirit from the bonus has no stage, so the area name stands alone. Otherwise area and
    // stage fill the {0} and {1} of a localized pattern, or of a plain one when no localization
    // manager exists.
    if (isCreateBySubBonus) return area;
    std::string format = LocalizationManager::Instance() ? Localize::Txt("Spirit_Format_GetPlace")
                                                         : std::string("{0} {1}");
    return village::ReplaceAll(village::ReplaceAll(std::move(format), "{0}", area), "{1}",
                               meetStage);
}

// Derived values, limits and merge prices are left out because Load works them out again. A new
// lasting field has to be added both here and in Load.
SpiritRecord SpiritModel::ToRecord() const {
    SpiritRecord r;
    r.connectId = connectId;
    r.iconId = iconId;
    r.nameKey1 = nameKey1;
    r.nameKey2 = nameKey2;
    r.nameKey3 = nameKey3;
    r.lv = lv;
    r.exp = exp;
    r.status = status;
    r.meetArea = meetArea;
    r.meetStage = meetStage;
    r.isCreateBySubBonus = isCreateBySubBonus;
    r.isNew = isNew;
    r.connectSpend = connectSpend;
    r.isLock = isLock;
    return r;
}

bool SpiritModel::IsIconId(std::string_view id) {
    constexpr std::string_view prefix = "Spirit-";
    // The exact length is checked first, 11 characters as in "Spirit-A1-3", which keeps the four
    // index reads below within the text.
    if (id.size() != prefix.size() + 4 || id.substr(0, prefix.size()) != prefix) return false;
    const std::string_view rest = id.substr(prefix.size());
    return rest[0] >= 'A' && rest[0] <= 'C' && rest[1] >= '1' && rest[1] <= '4' && rest[2] == '-' &&
           rest[3] >= '1' && rest[3] <= '3';
}

}  // namespace ashvale
