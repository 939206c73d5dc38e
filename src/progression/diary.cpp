/*
 * Builds the diary list from table rows, stamps unlock times on demand and shows the text of the
 * chosen entry. Load makes one model and one hidden list entry per row; on a later frame Update
 * has SortUnlockGo reveal and order the unlocked ones, then selects the first. A choice runs from
 * the entry's toggle to ShowDiary, which fills the text panel and saves the entry as read. Entries
 * and models are matched by key, so an entry's object name must equal its model's key.
 */
#include "progression/diary.h"

#include <algorithm>

#include "engine/log.h"
#include "engine/static_state.h"
#include "engine/time.h"
#include "foundation/config/table_registry.h"
#include "foundation/localization/localization_manager.h"
#include "foundation/localization/localize.h"
#include "foundation/save/general_save_store.h"
#include "foundation/save/save_manager.h"
#include "foundation/shell/page_kit.h"

namespace ashvale {
using namespace engine;

namespace {
Ref<DiaryCtrl> instance;
const StaticReset reset{"DiaryCtrl", [] { instance = {}; }};

void SetChildText(GameObject* entry, const char* child, const std::string& text) {
    if (Transform* t = entry->transform()->Find(child))
        if (auto* label = t->gameObject()->GetComponent<Text>()) label->SetText(text);
}
void ShowIsNew(GameObject* entry, bool shown) {
    if (Transform* t = entry->transform()->Find("IsNew")) t->gameObject()->SetActive(shown);
}
}  // namespace

DiaryModel::DiaryModel(const DiaryData& row)
    : key_(row.ID()), clearStageId_(row.Clearstageid()), row_(&row) {
    auto& data = SaveManager::data();
    if (data.KeyExists(SaveKey(key_)))
        data.LoadInto(SaveKey(key_), record_);
    else
        Save();
}

void DiaryModel::Save() const {
    SaveManager::data().Save(SaveKey(key_), record_);
}

// A getTime of 0 stands for "not unlocked yet". The first call that finds a clear time stores its
// ticks, and later calls read the record alone. isUnlock goes through here, so merely asking
// whether an entry is unlocked can write to the save.
std::string DiaryModel::Title() {
    if (record_.getTime != 0) return DateTime(record_.getTime).ToString(kDateFormat);
    DateTime at;
    if (clearStageId_.empty()) {
        at = GeneralSaveStore::GameStartTime();
    } else {
        const std::string clearKey = "ClearTime_" + clearStageId_;
        auto& data = SaveManager::data();
        if (!data.KeyExists(clearKey)) return {};
        at = data.Load<DateTime>(clearKey);
    }
    record_.getTime = at.Ticks();
    Save();
    return at.ToString(kDateFormat);
}

std::string DiaryModel::clearStageName() const {
    const auto at = clearStageId_.find('_');
    // The id must hold exactly one underscore: "a_1" gives area "a" and stage "a_1", while "a" and
    // "a_1_2" both give an empty name.
    if (at == std::string::npos || clearStageId_.find('_', at + 1) != std::string::npos) return {};
    const TableRegistry& tables = TableRegistry::Current();
    const AreaData* area = tables.AreaDataByKey().Find(clearStageId_.substr(0, at));
    if (!area) return {};
    // A stage the table does not hold shows no place rather than failing.
    const StageData* stage = tables.StageDataByKey().Find(clearStageId_);
    if (!stage) return {};
    return Localize::SelectName(*area) + "-" + Localize::Select(*stage);
}

std::string DiaryModel::Text() const {
    return Localize::Select(*row_);
}

void DiaryModel::SetIsRead(bool read) {
    record_.isRead = read;
    Save();
}

std::vector<DiaryModel*> DiaryCtrl::Order(std::vector<DiaryModel>& models) {
    std::vector<DiaryModel*> order;
    // isUnlock stamps the time of each entry it lets through, so GetTime is filled in before the
    // sort compares it. The pointers lead into `models` and hold only until that vector changes.
    for (DiaryModel& m : models)
        if (m.isUnlock()) order.push_back(&m);
    std::stable_sort(order.begin(), order.end(), [](const DiaryModel* a, const DiaryModel* b) {
        if (a->IsRead() != b->IsRead()) return !a->IsRead();
        return a->GetTime() > b->GetTime();
    });
    return order;
}

DiaryCtrl* DiaryCtrl::Instance() {
    return instance.Get();
}

void DiaryCtrl::Awake() {
    instance = Ref<DiaryCtrl>(this);
}

void DiaryCtrl::OnDestroy() {
    languageChanged_.Disconnect();
    // Another component may have taken the slot in its own Awake, so only the current holder
    // empties it.
    if (instance.Get() == this) instance = {};
}

DiaryModel* DiaryCtrl::Find(const std::string& key) {
    for (DiaryModel& m : models)
        if (m.Key() == key) return &m;
    return nullptr;
}

const DiaryModel* DiaryCtrl::Shown() const {
    for (const DiaryModel& m : models)
        if (m.Key() == shown_) return &m;
    return nullptr;
}

void DiaryCtrl::Start() {
    Load(TableRegistry::Current().DiaryDatas());
    languageChanged_ = LocalizationManager::OnLanguageChange.Connect(this, [this] { UpdateUi(); });
}

void DiaryCtrl::Load(const std::vector<DiaryData>& rows) {
    models.clear();
    // Each model keeps the address of its row, so `rows` must outlive the models.
    for (const DiaryData& row : rows) models.emplace_back(row);
    ClearPages();
    kit::Page page("Diary", pagesGroup.Get());
    kit::Box list(&page, pagesGroup.Get());
    for (DiaryModel& m : models) {
        GameObject* entry = BuildEntry(list, m.Key());
        SetEntryTexts(entry, m);
        ShowIsNew(entry, !m.IsRead());
        auto* toggle = entry->GetComponent<Toggle>();
        toggle->SetGroup(group.Get());
        // The handler captures the key, not the model's address, which would dangle once another
        // Load refills `models`.
        const std::string key = m.Key();
        Ref<GameObject> e(entry);
        (void)toggle->onValueChanged.AddListener([this, key, e](bool on) {
            if (!on) return;
            DiaryModel* model = Find(key);
            if (!model) return;
            ShowDiary(*model);
            // ShowDiary has just marked the model read, so this hides the mark.
            if (e) ShowIsNew(e.Get(), !model->IsRead());
        });
        entry->SetActive(false);
    }
    isStarted = true;
    sortFrame_ = Time::frameCount;
}

void DiaryCtrl::OnEnable() {
    // Before the first Load there are no entries to sort, and Load sets the frame itself.
    if (isStarted) sortFrame_ = Time::frameCount;
}

void DiaryCtrl::Update() {
    // With sortFrame_ at 100, the update of frame 100 returns here and that of frame 101 does the
    // work; -1 then keeps it from running again until the next enabling or Load.
    if (sortFrame_ < 0 || Time::frameCount <= sortFrame_) return;
    sortFrame_ = -1;
    SortUnlockGo();
    ShowDiary(0);
}

void DiaryCtrl::ClearPages() {
    Transform* t = pagesGroup->transform();
    // Children vanish at once, so the loop runs from the last to keep the remaining indices valid.
    for (int i = t->childCount() - 1; i >= 0; --i) DestroyImmediate(t->GetChild(i)->gameObject());
    text->SetText("");
    title->SetText("");
    shown_.clear();
}

void DiaryCtrl::SetEntryTexts(GameObject* entry, DiaryModel& model) {
    SetChildText(entry, "Texts/Title", model.Title());
    SetChildText(entry, "Texts/Stage", model.clearStageName());
}

void DiaryCtrl::SortUnlockGo() {
    const auto order = Order(models);
    Transform* t = pagesGroup->transform();
    int at = 0;
    for (DiaryModel* m : order) {
        Transform* entry = t->Find(m->Key());
        if (!entry) {
            Log::Error("[Diary]Sort error");
            return;
        }
        // An entry unlocked since the last sort is still hidden and has no date yet, so its texts
        // are written before it appears.
        if (!entry->gameObject()->activeSelf()) {
            SetEntryTexts(entry->gameObject(), *m);
            entry->gameObject()->SetActive(true);
        }
        // Unlocked entries take positions 0, 1, 2 and so on, which pushes the locked, hidden ones
        // behind them.
        entry->SetSiblingIndex(at++);
    }
}

void DiaryCtrl::ShowDiary(int index) {
    Transform* t = pagesGroup->transform();
    if (index < 0 || index >= t->childCount()) return;
    GameObject* entry = t->GetChild(index)->gameObject();
    if (!entry->activeSelf()) return;
    auto* toggle = entry->GetComponent<Toggle>();
    // Turning the toggle on runs the handler from Load, which shows the entry. One that is already
    // on raises no change, so the code below does the handler's work directly.
    if (!toggle->isOn()) {
        toggle->SetIsOn(true);
        return;
    }
    ShowIsNew(entry, false);
    if (DiaryModel* m = Find(entry->name)) ShowDiary(*m);
}

// Does not reorder the list: an entry just read keeps its place until SortUnlockGo next runs.
void DiaryCtrl::ShowDiary(DiaryModel& entry) {
    title->SetText(Localize::Txt("Book_Dairy_Time") + entry.Title() + "\n" +
                   Localize::Txt("Book_Dairy_Location") + entry.clearStageName());
    text->SetText(entry.Text());
    shown_ = entry.Key();
    entry.SetIsRead(true);
}

void DiaryCtrl::UpdateUi() {
    Transform* t = pagesGroup->transform();
    for (DiaryModel* m : Order(models)) {
        Transform* entry = t->Find(m->Key());
        if (!entry) {
            Log::Error("[Diary]Sort error");
            return;
        }
        SetEntryTexts(entry->gameObject(), *m);
        // The selected entry is shown again so that the open text and its labels change language
        // too.
        if (entry->gameObject()->GetComponent<Toggle>()->isOn()) ShowDiary(*m);
    }
}

}  // namespace ashvale
