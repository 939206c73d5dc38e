#pragma once
// The diary, the book's fourth tab: short texts unlocked by first clears of stages (an entry
// without a stage from the start), listed with their unlock date and place, unread first then
// newest; choosing one shows its text and marks it read. Each entry keeps its read flag and
// unlock time under "Diary_" + its key.
#include <cstdint>
#include <string>
#include <vector>

#include "data/records.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/event.h"
#include "engine/savefile/save_types.h"
#include "engine/ui/text.h"
#include "engine/ui/widgets.h"

namespace ashvale {

namespace kit {
class Box;
class Page;
}  // namespace kit

class DiaryModel {
  public:
    struct Record {
        bool isRead = false;
        std::int64_t getTime = 0;
        ASHVALE_SAVE_RECORD(Record, "DiaryModel", isRead, getTime)
    };
    static constexpr const char* kDateFormat = "yyyy/M/d";
    static std::string SaveKey(const std::string& key) { return "Diary_" + key; }

    // Loads the entry's saved state, or stores a new unread one.
    explicit DiaryModel(const DiaryData& row);

    const std::string& Key() const { return key_; }
    const std::string& ClearStageId() const { return clearStageId_; }
    // The unlock date ("yyyy/M/d"), fixed the first time it is asked after the unlock; empty
    // while locked.
    std::string Title();
    bool isUnlock() { return !Title().empty(); }
    // The area's name, "-" and the stage's; empty for an id the tables do not hold.
    std::string clearStageName() const;
    std::string Text() const;
    bool IsRead() const { return record_.isRead; }
    void SetIsRead(bool read);
    std::int64_t GetTime() const { return record_.getTime; }
    void Save() const;

  private:
    std::string key_, clearStageId_;
    const DiaryData* row_;
    Record record_;
};

class DiaryCtrl : public engine::Component {
  public:
    // The unlocked entries, unread first, then newest; ties keep table order.
    static std::vector<DiaryModel*> Order(std::vector<DiaryModel>& models);

    static DiaryCtrl* Build(kit::Page& page, kit::Box& tab);
    static DiaryCtrl* Instance();

    engine::Ref<engine::GameObject> pagesGroup;
    engine::Ref<engine::ToggleGroup> group;
    engine::Ref<engine::Text> title, text;
    std::vector<DiaryModel> models;
    bool isStarted = false;

    // The entries of `rows` (the diary table at start), built hidden; the sort and the first
    // selection follow on the next frame.
    void Load(const std::vector<DiaryData>& rows);
    void ClearPages();
    void SortUnlockGo();
    void ShowDiary(int index);
    void ShowDiary(DiaryModel& entry);
    void UpdateUi();
    // The entry shown, or null.
    const DiaryModel* Shown() const;

  protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void Update() override;
    void OnDestroy() override;

  private:
    static engine::GameObject* BuildEntry(kit::Box& list, const std::string& key);
    void SetEntryTexts(engine::GameObject* entry, DiaryModel& model);
    DiaryModel* Find(const std::string& key);
    engine::Connection languageChanged_;
    std::string shown_;
    // The sort and the first selection wait for the frame after the enabling.
    std::int64_t sortFrame_ = -1;
};

}  // namespace ashvale
