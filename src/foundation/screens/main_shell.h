#pragma once
// The frame of the main screen in "Home": the six main panels and their tab toggles
// (UiManager), the bottom bar that labels the tabs and reports the page left (BottomBar,
// BottomBarToggleClick), the top bar with the five currencies and their hints (TopBar,
// TopBarUiController) and the player-adjustable bar heights (UiBarController).
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/event.h"
#include "engine/ui/event_system.h"
#include "engine/ui/layout.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/widgets.h"
#include "foundation/text/device_locale.h"

namespace ashvale {

class UiManager : public engine::Component {
  public:
    enum class MainPanel { Status = 0, Skill = 1, Battle = 2, Village = 3, Book = 4, Map = 5 };
    static constexpr int kPanelCount = 6;
    // The names CurrentActivePanel answers, by MainPanel value.
    static constexpr std::array<const char*, kPanelCount> kPanelNames = {
        "Status", "Skill", "Battle", "Village", "Book", "Map"};

    static engine::Ref<UiManager> Instance;

    // Set on the component.
    engine::Ref<engine::RectTransform> contentPanel, background;
    std::array<engine::Ref<engine::Toggle>, kPanelCount> toggles;  // by MainPanel
    std::array<engine::Ref<engine::RectTransform>, kPanelCount> panels;
    engine::Ref<engine::GameObject> topBarHint;

    // Published at start for other pages.
    static engine::Ref<engine::RectTransform> ContentPanel, Background, UITransform;

    // Turns the panel's tab toggle on. Throws std::out_of_range naming "panel" for a value
    // outside the enumeration.
    static void SwitchPanel(MainPanel panel);
    // The name of the panel whose toggle is on, tested Status, Skill, Village, Book, Map;
    // "Battle" when none of these is.
    static std::string CurrentActivePanel();
    static engine::Toggle* ToggleOf(MainPanel panel);
    static engine::RectTransform* PanelOf(MainPanel panel);
    // Instantiates the template at `path` under `parent` with the template's name and the
    // given active flag; logs an error and returns null when nothing is at the path.
    static engine::GameObject* Load(const std::string& path, engine::Transform* parent,
                                    bool active);

    static void Reset();

    // The main canvas's layout on `canvas`, a hidden root canvas (main_shell_view.cpp): the
    // bars, the six panels and the modal layer; `fill` adds each panel's page.
    using PanelFill = std::function<void(MainPanel, engine::GameObject* panel)>;
    static UiManager* Build(engine::GameObject* canvas, const PanelFill& fill);

  protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

  private:
    bool isInstance_ = false;
};

// Pages the bottom bar reports when they are left (no Map).
enum class BottomBarPage { Status = 0, Skill = 1, Battle = 2, Village = 3, Book = 4 };

class BottomBar : public engine::Component {
  public:
    // Children in this order.
    enum Child { Battle = 0, Status = 1, Skill = 2, Village = 3, Map = 4, Book = 5 };
    static constexpr int kTabCount = 6;
    static constexpr std::array<const char*, kTabCount> kTabNames = {"Battle",  "Status", "Skill",
                                                                     "Village", "Map",    "Book"};
    static constexpr std::array<const char*, kTabCount> kLabelKeys = {
        "BottomBar_Batlle", "BottomBar_Status", "BottomBar_GrowUp",
        "BottomBar_Shop",   "BottomBar_Map",    "BottomBar_Note"};

    static std::array<engine::Ref<engine::Toggle>, kTabCount> Toggles;
    // Assigned, not combined (the village shop assigns it).
    static engine::Slot<void(BottomBarPage)> OnPageLeft;

    // Shows each tab's name in the current language (the labels also follow every language
    // change by themselves).
    void UpdateUi();
    void OnToggleChanged(engine::Toggle* toggle);
    static void Reset();

  protected:
    void Awake() override;
    void Start() override;
};

// On each tab toggle: the battle tab hides the map backdrop; a click on the battle page of a
// hero above level 14 raises OnBattlePageClick (the story panel's rebirth tutorial).
class BottomBarToggleClick : public engine::Component, public engine::IPointerClickHandler {
  public:
    static engine::Event<> OnBattlePageClick;
    void OnPointerClick(engine::PointerEventData& e) override;
};

// Writes the five currency values every frame (children 0 to 4 of the top bar: gold,
// crystal, skill points, soul, leaves; the text widget inside each).
class TopBar : public engine::Component {
  public:
    static std::string LeafText(std::int32_t leaf, std::int32_t capacity);
    std::array<engine::Ref<engine::Text>, 5> texts;

  protected:
    void Start() override;
    void Update() override;

  private:
    // The texts as last formatted, with what they were formatted from (the five amounts, the
    // leaf capacity and the number culture): the amounts move a few times a minute while the
    // bar is written every frame, so a number is formatted again only when one of them moved.
    struct Shown {
        std::array<std::int32_t, 6> inputs{};
        NumberCulture culture;
        std::array<std::string, 5> values;
    };
    std::optional<Shown> shown_;
};

class TopBarUiController : public engine::Component {
  public:
    enum class ResourceType { Gold = 0, Crystal = 1, Skp = 2, Soul = 3, Leaf = 4 };
    static constexpr double kHintSeconds = 3;

    std::array<engine::Ref<engine::Button>, 5> blocks;  // by ResourceType
    std::array<engine::Ref<engine::GameObject>, 5> hints;
    engine::Ref<engine::Button> moneyTreeButton, crystalShopBtn;
    std::string leafHintText;

    // What the top bar needs of the offers (the money tree and the shop window), which
    // fill these when they are built.
    static inline engine::Slot<void(const std::string& entrance)> openMoneyTree;
    static inline engine::Slot<void(const std::string& entrance)> openCrystalShop;
    // Collections the money tree holds; empty while its model does not exist.
    static inline engine::Slot<std::optional<std::int32_t>()> moneyTreeRemainGet;

    void UpdateUi();
    // Shows the hint of `type` for three seconds of real time. Throws std::out_of_range naming
    // "type" for a value outside the enumeration.
    engine::Coroutine ShowHint(ResourceType type);
    // The money-tree badge: once the clock is synced, shown when a collection is ready.
    void RefreshMoneyTreeBadge();
    static void Reset();

  protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

  private:
    engine::Routine HintRoutine(int index);
    engine::Routine BadgeRoutine();
    void SetHintText(int index, const std::string& text);
    engine::Connection languageChanged_, gameReturn_;
};

class UiBarController : public engine::Component {
  public:
    static constexpr const char* SaveKeyTop = "UiBarPos_t";
    static constexpr const char* SaveKeyBottom = "UiBarPos_b";

    static UiBarController* Instance();

    engine::Ref<engine::LayoutElement> topBar, bottomBar;
    int topValue = 0, bottomValue = 0;

    void Init(int topDefault, int bottomDefault);
    int SliderTopVaule() const { return topDefault_ - topValue; }
    void SetSliderTopVaule(int v);
    int SliderBottomValue() const { return bottomDefault_ - bottomValue; }
    void SetSliderBottomValue(int v);
    void Save() const;
    int TopDefault() const { return topDefault_; }
    int BottomDefault() const { return bottomDefault_; }

  protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

  private:
    int topDefault_ = 0, bottomDefault_ = 0;
};

}  // namespace ashvale
