#pragma once
// The monster compendium, the book's first tab: the open areas as a row of tabs, the monsters
// of the chosen area as a grid of pictures, and the details of the chosen monster (name, kind,
// story, picture, defeats and fourteen values). A monster never sighted is a dark silhouette
// with "??????" and "?"; one sighted since it was last looked at carries a hint.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "data/records.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/event.h"
#include "engine/savefile/ordered_set.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"
#include "engine/ui/widgets.h"

namespace ashvale {

namespace kit {
class Box;
class Page;
}  // namespace kit

class Illustrations : public engine::Component {
  public:
    static constexpr const char* kUnseenName = "??????";
    static constexpr const char* kUnknown = "?";
    static constexpr std::size_t kValueCount = 14;
    // The side of a picture in the grid and in the details.
    static constexpr float kIconBox = 124, kPictureBox = 230;

    // What the details panel shows of a monster.
    struct Details {
        bool unseen = true;
        std::string name, type, story, count;
        std::array<std::string, kValueCount> values;  // exp, gold, hp, atk, def, crt, hit,
                                                      // avd, hpRec, mag, mad, amr, pen, res
    };
    // Throws std::out_of_range for a key the monster table does not hold (a data fault).
    static Details Describe(const std::string& monsterKey);
    // A kind of the five becomes its text in the current language; any other stays as written.
    static std::string TypeText(const std::string& type);
    // The area the book opens on: the first whose stages hold the stage, else the area the
    // stage id names ("Forest_3", "Forest_Ex"), else the first area. Throws std::runtime_error
    // "没有找到任何区域！" without areas.
    static std::string StartArea(const std::vector<AreaData>& areas, const std::string& stageId);

    static Illustrations* Instance();
    // Opens the book on the compendium with `monsterKey` shown (the battlefield's tap).
    static void OpenOn(const std::string& monsterKey);

    // Builds the tab into `tab` (a column).
    static Illustrations* Build(kit::Page& page, kit::Box& tab);

    std::string currentEnemy, currentArea;
    engine::Ref<engine::Text> nameText, typeText, storyText, killCountText;
    engine::Ref<engine::ScrollRect> storyBar;
    bool isStoryScrolling = false;
    engine::Ref<engine::GameObject> enemyImage;
    std::array<engine::Ref<engine::Text>, kValueCount> valueTexts;
    engine::Ref<engine::GameObject> areaContent, monsterContent;
    engine::Ref<engine::ToggleGroup> areaGroup, monsterGroup;
    engine::Ref<engine::Button> tipsBtn;

    std::vector<const AreaData*> areaList;
    engine::OrderedSet<std::string> areaMonsters;
    std::vector<engine::Ref<engine::GameObject>> areaEntries;

    void UpdateDetailsPanel();
    void ReloadAreas();
    void ShowAreaMonsters(const std::string& area);
    void UpdateUi();
    bool IsCurrentAreaGo(const engine::GameObject* entry) const;
    // The grid entry of a monster, or null.
    engine::GameObject* MonsterEntry(const std::string& key) const;

  protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void Update() override;
    void OnDestroy() override;

  private:
    // The entries, drawn with the book's art (illustrations_view.cpp).
    static engine::GameObject* BuildAreaEntry(kit::Box& list, const AreaData& area);
    static engine::GameObject* BuildMonsterEntry(kit::Box& row, const std::string& key);
    void LoadAreas();
    void LoadMonsters();
    void RefreshAreaEntries();
    void SelectMonster(const std::string& key, engine::GameObject* entry);
    void ApplyOpenOn();
    // The areas, the current area's grid and the details, built while the page is hidden.
    void BuildContent();
    static std::string CurrentStage();
    void FollowLanguage();
    bool StoryScrolls() const;
    void SelectArea(const std::string& area);
    void MonsterChosen(const std::string& key, engine::GameObject* entry);
    void RefreshMonsterEntries();
    // The monster a tap asked for, chosen once the grid is built.
    std::string openOn_;
    // Monsters shown as silhouettes, watched until they are sighted.
    std::vector<std::string> unseen_;
    engine::Connection languageChanged_;
    std::string pictureShown_;
    bool started_ = false;
    std::int64_t shownFrame_ = -1;
};

}  // namespace ashvale
