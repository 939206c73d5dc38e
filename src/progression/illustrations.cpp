/*
 * Shows the monster compendium: area toggles, a grid of the chosen area's monsters and a details
 * panel for one of them. Choosing an area sets currentArea and rebuilds the grid through
 * ShowAreaMonsters and LoadMonsters; choosing a monster sets currentEnemy and goes through
 * MonsterChosen to UpdateDetailsPanel. MonsterBookStore supplies the groups, the defeat counts,
 * where -1 means never seen, and the set of new monsters behind the hint points. The page may be
 * built before Start, which then refreshes it in place. Pictures, the current stage and area
 * unlocks come through the optional BookLinks callbacks.
 */
#include "progression/illustrations.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "engine/log.h"
#include "engine/static_state.h"
#include "engine/time.h"
#include "engine/ui/image.h"
#include "foundation/config/table_registry.h"
#include "foundation/localization/localization_manager.h"
#include "foundation/localization/localize.h"
#include "foundation/save/monster_book_store.h"
#include "foundation/screens/main_shell.h"
#include "foundation/shell/page_kit.h"
#include "progression/book_links.h"

namespace ashvale {
using namespace engine;

namespace {
Ref<Illustrations> instance;
const StaticReset reset{"Illustrations", [] {
                            instance = {};
                            BookLinks::Reset();
                        }};

constexpr Color kSilhouette{0, 0, 0, 0.7f};
constexpr int kPerRow = 4;

std::string CountText(std::int32_t count) {
    // The -1 of an unseen monster is shown as "0".
    return count < 0 ? "0" : std::to_string(count);
}

// Every part of a picture takes the colour: the silhouette of an unseen monster, else its
// own colours.
void Tint(GameObject* picture, bool unseen) {
    if (!picture) return;
    for (Image* image : picture->GetComponentsInChildren<Image>(true))
        image->SetColor(unseen ? kSilhouette : Color::White());
}

void ShowHint(GameObject* entry, bool shown) {
    if (!entry) return;
    if (Transform* hint = entry->transform()->Find("UiHintPoint"))
        hint->gameObject()->SetActive(shown);
}

// The holder of an entry's picture, emptied and filled again.
void FillPicture(GameObject* holder, const std::string& key, float box) {
    if (!holder) return;
    Transform* t = holder->transform();
    for (int i = t->childCount() - 1; i >= 0; --i) DestroyImmediate(t->GetChild(i)->gameObject());
    // Without a picture callback the holder simply stays empty.
    if (BookLinks::monsterPicture) (void)BookLinks::monsterPicture(holder, key, box);
}

const MonsterData& MonsterRow(const std::string& key) {
    const MonsterData* row = TableRegistry::Current().MonsterDataByKey().Find(key);
    // A key with no table row throws, so the callers can rely on the reference.
    if (!row) throw std::out_of_range("[Illustrations] no monster row '" + key + "'");
    return *row;
}
}  // namespace

void BookLinks::Reset() {
    monsterPicture.Reset();
    currentStage.Reset();
    isAreaUnlocked.Reset();
}

Illustrations::Details Illustrations::Describe(const std::string& monsterKey) {
    const MonsterData& row = MonsterRow(monsterKey);
    const std::int32_t count = MonsterBookStore::GetDefeatedCount(monsterKey);
    Details d;
    // A count of 0 is a monster seen but never defeated: it gets its real name and values, and
    // only -1 hides them. The story of an unseen monster stays empty.
    d.unseen = count == -1;
    d.count = CountText(count);
    if (d.unseen) {
        d.name = kUnseenName;
        d.type = kUnknown;
        d.values.fill(kUnknown);
        return d;
    }
    d.name = Localize::SelectName(row);
    d.type = TypeText(row.Type());
    d.story = Localize::SelectStory(row);
    // The order here is the order of the panel's value fields, since UpdateDetailsPanel pairs
    // d.values[i] with valueTexts[i]. Moving one means moving the other.
    const std::int32_t values[kValueCount] = {
        row.Exp(), row.Gold(),  row.MaxHp(), row.Atk(), row.Def(), row.Crt(), row.Hit(),
        row.Avd(), row.HpRec(), row.Mag(),   row.Mad(), row.Amr(), row.Pen(), row.Res()};
    for (std::size_t i = 0; i < kValueCount; ++i) d.values[i] = std::to_string(values[i]);
    return d;
}

std::string Illustrations::TypeText(const std::string& type) {
    static constexpr std::pair<const char*, const char*> kKinds[] = {
        {"Plant", "Book_Illustration_Plant"},
        {"Animal", "Book_Illustration_Animal"},
        {"Matter", "Book_Illustration_Matter"},
        {"Humanoid", "Book_Illustration_Humanoid"},
        {"Supernatural", "Book_Illustration_Supernatural"}};
    for (const auto& [kind, key] : kKinds)
        if (type == kind) return Localize::Txt(key);
    // A type outside the table is shown as its raw text.
    return type;
}

// Tries three rules in turn: the area whose stage list holds the id, then the area named by the
// part before the first underscore ("a_x" gives "a"), then the first area. An id without an
// underscore is taken whole, and an empty one ends at the first area unless an area's key is
// empty.
std::string Illustrations::StartArea(const std::vector<AreaData>& areas,
                                     const std::string& stageId) {
    if (areas.empty()) throw std::runtime_error("没有找到任何区域！");
    for (const AreaData& area : areas) {
        const auto& stages = area.Stages();
        if (std::find(stages.begin(), stages.end(), stageId) != stages.end()) return area.Key();
    }
    // Before any stage exists, or on an exception stage: the area the id names.
    const std::string named = stageId.substr(0, stageId.find('_'));
    for (const AreaData& area : areas)
        if (area.Key() == named) return area.Key();
    return areas.front().Key();
}

Illustrations* Illustrations::Instance() {
    return instance.Get();
}

void Illustrations::OpenOn(const std::string& monsterKey) {
    UiManager::SwitchPanel(UiManager::MainPanel::Book);
    // Enabling the book opens it on the compendium.
    Illustrations* c = Instance();
    if (!c) {
        Log::Warning("[Illustrations](OpenOn) the book has no compendium");
        return;
    }
    // A compendium not yet started (or enabled later) selects the first monster when it builds
    // its grid; the tapped one is chosen after that.
    c->openOn_ = monsterKey;
    // If switching the panel already ran OnEnable, it found no request because openOn_ was set
    // after it, so the request is applied here. Otherwise it waits for Start or OnEnable.
    if (c->started_ && c->gameObject()->activeInHierarchy()) c->ApplyOpenOn();
}

void Illustrations::ApplyOpenOn() {
    // Taking the key out of openOn_ makes the request count once; a later enabling will not jump
    // back to it.
    const std::string key = std::exchange(openOn_, std::string());
    if (key.empty()) return;
    currentEnemy = key;
    if (GameObject* entry = MonsterEntry(key))
        SelectMonster(key, entry);
    else
        UpdateDetailsPanel();
}

void Illustrations::Awake() {
    instance = Ref<Illustrations>(this);
}

void Illustrations::BuildContent() {
    FollowLanguage();
    const auto& areas = TableRegistry::Current().AreaDataArray();
    areaList.clear();
    // areaList holds addresses into the registry's table, so it depends on that table staying in
    // place.
    for (const AreaData& area : areas) areaList.push_back(&area);
    // Must be set before ReloadAreas, because LoadAreas turns on the entry whose key matches
    // currentArea.
    currentArea = StartArea(areas, CurrentStage());
    ReloadAreas();
}

std::string Illustrations::CurrentStage() {
    return BookLinks::currentStage ? BookLinks::currentStage() : std::string();
}

void Illustrations::FollowLanguage() {
    // Both BuildContent and Start come here, so the check keeps one language change from running
    // UpdateUi twice.
    if (!languageChanged_.Connected())
        languageChanged_ =
            LocalizationManager::OnLanguageChange.Connect(this, [this] { UpdateUi(); });
}

void Illustrations::Start() {
    started_ = true;
    shownFrame_ = Time::frameCount;
    FollowLanguage();
    if (areaEntries.empty()) {
        // Not built with the page: built now, on the area of the current stage.
        BuildContent();
    } else {
        // Built with the page, so its pictures were made and its lists laid out while the
        // game loaded: brought up to date in place. The stage may have moved on since.
        const std::string area = StartArea(TableRegistry::Current().AreaDataArray(),
                                           CurrentStage());
        for (const Ref<GameObject>& entry : areaEntries)
            if (entry)
                entry->SetActive(!BookLinks::isAreaUnlocked ||
                                 BookLinks::isAreaUnlocked(entry->name));
        if (area != currentArea) {
            // Set ahead of SelectArea, whose fallback path shows the monsters without going
            // through the area handler that would set it.
            currentArea = area;
            SelectArea(area);
        } else {
            RefreshMonsterEntries();
        }
    }
    // Comes last, because both branches above select the area's first monster and would override
    // the requested one.
    ApplyOpenOn();
}

void Illustrations::OnEnable() {
    shownFrame_ = Time::frameCount;
    // An enabling before Start only records the frame; Start does the rest.
    if (!started_) return;
    if (areaEntries.empty())
        ReloadAreas();
    else
        RefreshAreaEntries();
    // Rebuilds the grid on each later enabling, which returns the choice to the area's first
    // monster until ApplyOpenOn replaces it.
    ShowAreaMonsters(currentArea);
    ApplyOpenOn();
}

void Illustrations::OnDestroy() {
    languageChanged_.Disconnect();
    if (instance.Get() == this) instance = {};
}

void Illustrations::ReloadAreas() {
    if (areaList.empty()) throw std::runtime_error("没有找到任何区域！");
    Transform* t = areaContent->transform();
    for (int i = t->childCount() - 1; i >= 0; --i) DestroyImmediate(t->GetChild(i)->gameObject());
    areaEntries.clear();
    LoadAreas();
}

void Illustrations::LoadAreas() {
    kit::Page page("Compendium", areaContent.Get());
    kit::Box list(&page, areaContent.Get());
    for (const AreaData* area : areaList) {
        GameObject* entry = BuildAreaEntry(list, *area);
        auto* toggle = entry->GetComponent<Toggle>();
        toggle->SetGroup(areaGroup.Get());
        const std::string key = area->Key();
        Ref<GameObject> e(entry);
        (void)toggle->onValueChanged.AddListener([this, key, e](bool on) {
            if (!on) return;
            currentArea = key;
            // Opening an area counts as having looked at it, so its hint goes out.
            ShowHint(e.Get(), false);
            ShowAreaMonsters(key);
        });
        areaEntries.push_back(e);
        // Turned on through its handler, which shows the area's monsters.
        if (key == currentArea) toggle->SetIsOn(true);
        entry->SetActive(!BookLinks::isAreaUnlocked || BookLinks::isAreaUnlocked(key));
    }
}

void Illustrations::RefreshAreaEntries() {
    const auto& groups = MonsterBookStore::MonsterStageGroup();
    for (const Ref<GameObject>& entry : areaEntries) {
        if (!entry) continue;
        bool anyNew = false;
        // An area's hint is lit when at least one monster in its group is still in newMonster. The
        // entry's object name serves as the area key.
        for (const auto& [area, monsters] : groups)
            if (area == entry->name)
                for (const std::string& m : monsters)
                    anyNew = anyNew || MonsterBookStore::newMonster.Contains(m);
        ShowHint(entry.Get(), anyNew);
        entry->SetActive(!BookLinks::isAreaUnlocked || BookLinks::isAreaUnlocked(entry->name));
    }
}

void Illustrations::ShowAreaMonsters(const std::string& area) {
    areaMonsters = {};
    for (const auto& [key, monsters] : MonsterBookStore::MonsterStageGroup())
        if (key == area) areaMonsters = monsters;
    // An area without a monster group is an error, since LoadMonsters reads the first element
    // without checking.
    if (areaMonsters.Empty()) throw std::runtime_error("没有找到任何怪物！");
    if (!areaMonsters.Contains(currentEnemy)) currentEnemy = *areaMonsters.begin();
    Transform* t = monsterContent->transform();
    for (int i = t->childCount() - 1; i >= 0; --i) DestroyImmediate(t->GetChild(i)->gameObject());
    LoadMonsters();
}

void Illustrations::LoadMonsters() {
    kit::Page page("Compendium", monsterContent.Get());
    kit::Box grid(&page, monsterContent.Get());
    unseen_.clear();
    currentEnemy = *areaMonsters.begin();
    int n = 0;
    kit::Box row(&page, nullptr);
    for (const std::string& key : areaMonsters) {
        // n is tested before and used after its increment: the first monster opens "Row 0" (1 /
        // 4), the fifth opens "Row 1" (5 / 4), and the ninth "Row 2".
        if (n++ % kPerRow == 0) row = grid.Row("Row " + std::to_string(n / kPerRow), 24);
        GameObject* entry = BuildMonsterEntry(row, key);
        const bool unseen = MonsterBookStore::GetDefeatedCount(key) == -1;
        Tint(entry->transform()->Find("Icon")->gameObject(), unseen);
        // Update watches this list to colour silhouettes once their monsters are sighted.
        if (unseen) unseen_.push_back(key);
        // The first monster is about to be chosen, which clears its hint, so it gets none here.
        ShowHint(entry, MonsterBookStore::newMonster.Contains(key) && key != currentEnemy);
        auto* toggle = entry->GetComponent<Toggle>();
        toggle->SetGroup(monsterGroup.Get());
        Ref<GameObject> e(entry);
        (void)toggle->onValueChanged.AddListener([this, key, e](bool on) {
            if (on) MonsterChosen(key, e.Get());
        });
        // n is already incremented, so 1 is the first entry. The listener is attached by now, so
        // turning it on runs MonsterChosen.
        if (n == 1) toggle->SetIsOn(true);
    }
    UpdateDetailsPanel();
}

void Illustrations::MonsterChosen(const std::string& key, GameObject* entry) {
    currentEnemy = key;
    UpdateDetailsPanel();
    ShowHint(entry, false);
    // The monster stops being new for good here, so later refreshes give it no hint. The current
    // area's hint goes out as well, whichever other monsters there are still new.
    MonsterBookStore::newMonster.Remove(key);
    for (const Ref<GameObject>& a : areaEntries)
        if (IsCurrentAreaGo(a.Get())) {
            ShowHint(a.Get(), false);
            break;
        }
}

void Illustrations::RefreshMonsterEntries() {
    // As a rebuild of the grid would show it: the area's first monster chosen, the others'
    // silhouettes and hints as the book store has them now.
    if (areaMonsters.Empty()) return;
    currentEnemy = *areaMonsters.begin();
    unseen_.clear();
    for (const std::string& key : areaMonsters) {
        GameObject* entry = MonsterEntry(key);
        if (!entry) continue;
        const bool unseen = MonsterBookStore::GetDefeatedCount(key) == -1;
        Tint(entry->transform()->Find("Icon")->gameObject(), unseen);
        if (unseen) unseen_.push_back(key);
        ShowHint(entry, MonsterBookStore::newMonster.Contains(key) && key != currentEnemy);
    }
    GameObject* first = MonsterEntry(currentEnemy);
    if (!first) return;
    auto* toggle = first->GetComponent<Toggle>();
    // A toggle that is already on raises no change, so the handler's work is called directly.
    if (toggle->isOn())
        MonsterChosen(currentEnemy, first);
    else
        toggle->SetIsOn(true);
}

void Illustrations::SelectArea(const std::string& area) {
    for (const Ref<GameObject>& entry : areaEntries) {
        if (!entry || entry->name != area) continue;
        auto* toggle = entry->GetComponent<Toggle>();
        // Already on, so setting it would not run its handler; leaving the loop falls through to
        // the direct rebuild below. An area with no entry ends there too.
        if (toggle->isOn()) break;
        // The group sees only shown entries: the area chosen with the page goes off here,
        // whether or not the new one is shown.
        if (areaGroup) areaGroup->SetAllTogglesOff(false);
        // Switched off silently, so these changes call no listeners and only the new area's
        // handler runs.
        for (const Ref<GameObject>& other : areaEntries)
            if (other && other != entry) other->GetComponent<Toggle>()->SetIsOnWithoutNotify(false);
        toggle->SetIsOn(true);  // its handler shows the area's monsters
        return;
    }
    ShowAreaMonsters(area);
}

GameObject* Illustrations::MonsterEntry(const std::string& key) const {
    if (!monsterContent) return nullptr;
    Transform* t = monsterContent->transform();
    // Entries sit two levels down, inside the grid's rows, so each row is searched for a child
    // named after the key. Null means the monster is not in the grid now shown.
    for (int i = 0; i < t->childCount(); ++i)
        if (Transform* e = t->GetChild(i)->Find(key)) return e->gameObject();
    return nullptr;
}

void Illustrations::SelectMonster(const std::string& key, GameObject* entry) {
    auto* toggle = entry->GetComponent<Toggle>();
    // Setting a toggle that is already on would not run MonsterChosen, so the panel is updated by
    // hand.
    if (toggle->isOn()) {
        currentEnemy = key;
        UpdateDetailsPanel();
    } else {
        toggle->SetIsOn(true);
    }
}

bool Illustrations::IsCurrentAreaGo(const GameObject* entry) const {
    return entry && entry->name == currentArea;
}

void Illustrations::UpdateDetailsPanel() {
    if (currentEnemy.empty()) return;
    const Details d = Describe(currentEnemy);
    nameText->SetText(d.name);
    typeText->SetText(d.type);
    storyText->SetText(d.story);
    // 0 is the bottom of the story and 1 the top. When the story cannot be placed yet, the flag
    // set next leaves the scroll for Update to do later.
    if (StoryScrolls()) storyBar->SetVerticalNormalizedPosition(0);
    isStoryScrolling = true;
    killCountText->SetText(d.count);
    for (std::size_t i = 0; i < kValueCount; ++i) valueTexts[i]->SetText(d.values[i]);
    // The picture is rebuilt only when the monster changes, as this method also runs for language
    // changes and sightings. The tint below is applied each time, since the same monster may have
    // gone from unseen to seen.
    if (pictureShown_ != currentEnemy) {
        FillPicture(enemyImage.Get(), currentEnemy, kPictureBox);
        pictureShown_ = currentEnemy;
    }
    Tint(enemyImage.Get(), d.unseen);
}

bool Illustrations::StoryScrolls() const {
    // Placing the story lays the whole screen out first. A hidden story has no laid-out size,
    // and in the frame the page is shown the frame's own layout is the one that counts: its
    // scroll to the top starts on the next frame.
    return storyBar && storyBar->gameObject()->activeInHierarchy() &&
           Time::frameCount > shownFrame_;
}

void Illustrations::Update() {
    if (isStoryScrolling && StoryScrolls()) {
        // Moves half the story's height range per frame: from 0 to 0.5, then to 1.0, where the
        // scroll ends after two updates.
        const float v = storyBar->verticalNormalizedPosition() + 0.5f;
        storyBar->SetVerticalNormalizedPosition(std::min(v, 1.0f));
        if (v > 0.999f) isStoryScrolling = false;
    }
    // Read again each frame, so defeats made while the page is open show up at once.
    if (!currentEnemy.empty() && killCountText)
        killCountText->SetText(CountText(MonsterBookStore::GetDefeatedCount(currentEnemy)));
    // A silhouette sighted while the page is open takes its colours without a rebuild.
    for (auto it = unseen_.begin(); it != unseen_.end();) {
        if (MonsterBookStore::GetDefeatedCount(*it) < 0) {
            ++it;
            continue;
        }
        GameObject* entry = MonsterEntry(*it);
        if (entry) {
            Tint(entry->transform()->Find("Icon")->gameObject(), false);
            ShowHint(entry, MonsterBookStore::newMonster.Contains(*it) && *it != currentEnemy);
        }
        if (*it == currentEnemy) UpdateDetailsPanel();
        // A sighted monster leaves the list even if its entry is gone, so it is handled once.
        // erase returns the next element, which is why only the still unseen case advances the
        // iterator.
        it = unseen_.erase(it);
    }
}

void Illustrations::UpdateUi() {
    // LoadAreas adds one entry per area in areaList order, so the same index names the same area
    // in both lists. The details panel then rereads its name, type and story in the new language.
    for (std::size_t i = 0; i < areaEntries.size() && i < areaList.size(); ++i)
        if (areaEntries[i])
            if (Transform* name = areaEntries[i]->transform()->Find("Label/Name"))
                name->gameObject()->GetComponent<Text>()->SetText(
                    Localize::SelectName(*areaList[i]));
    UpdateDetailsPanel();
}

}  // namespace ashvale
