#pragma once
// The awakening page: the hero's level, level cap and next awakening level, one row per open
// slot (its kept ability, or a button that opens the selection window), and the selection
// window offering up to four abilities. The views read and call the awakening store
// (awakening.h); the rules live there.
//
// The page is a window of the modal layer (AwakenPanelController::Open); whoever places its
// entry button calls Open. The page and the selection window are built where they open (so
// their texts follow the language); a row and an offered ability are templates. The layout
// is awakening_page_view.cpp.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/event.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/widgets.h"
#include "foundation/shell/navigation_manager.h"
#include "skills/awakening.h"

namespace ashvale {

class AwakenInfoController;

class AwakenPanelController : public engine::Component, public INavigationWindow {
  public:
    engine::Ref<engine::Text> title;
    engine::Ref<engine::Text> level;
    engine::Ref<engine::Text> maxLevel;
    engine::Ref<engine::Text> nextAwakenLevel;
    engine::Ref<engine::Text> masteredAbilitiesCount;
    engine::Ref<engine::Text> levelLabel, maxLevelLabel, nextLabel, countLabel;
    engine::Ref<engine::Text> emptyHint;
    engine::Ref<engine::RectTransform> content;
    engine::Ref<engine::Button> closeButton;

    // Opens a new page in the modal layer (destroyed when closed).
    static AwakenPanelController* Open();
    // The page, built hidden and without a parent.
    static AwakenPanelController* Build();

    // One row per open slot, in order.
    void OnSetup();
    void RefreshLevelTexts();
    std::vector<AwakenInfoController*> Rows() const;

    bool IsCanBack() const override { return true; }
    void Close() override;

  protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

  private:
    void ClearRows();
    engine::ConnectionBag connections_;
};

// One slot's row.
class AwakenInfoController : public engine::Component {
  public:
    static constexpr const char* kTemplatePath = "Prefabs/UI/Awaken Info";

    engine::Ref<engine::GameObject> selection;    // the part with the select button
    engine::Ref<engine::GameObject> information;  // the part with the kept ability
    engine::Ref<engine::Text> name;
    engine::Ref<engine::Text> desc;
    engine::Ref<engine::Text> slotText;
    engine::Ref<engine::Button> SelectButton;
    engine::Ref<engine::Text> selectLabel;
    std::int32_t lv = 0;

    // An open slot waiting for its choice.
    void OnSetup(std::int32_t slotLevel);
    // A slot holding its ability.
    void OnSetupWithData(std::int32_t slotLevel, const AwakenAbility& ability);
    // Opens the selection window for this slot.
    class AwakenSelectController* OpenSelect();
    bool IsMastered() const { return mastered_; }

  private:
    void ShowSlot(std::int32_t slotLevel);
    bool mastered_ = false;
};

// The selection window.
class AwakenSelectController : public engine::Component, public INavigationWindow {
  public:
    engine::Ref<engine::Text> title;
    engine::Ref<engine::Text> hint;
    engine::Ref<engine::RectTransform> content;  // carries the toggle group
    engine::Ref<engine::Button> confirm;
    engine::Ref<engine::Button> closeButton;

    const std::vector<AwakenAbility>& OfferedAbilities() const { return offered_; }
    const std::optional<AwakenAbility>& SelectedAbility() const { return selected_; }
    std::vector<class AwakenToggleController*> Toggles() const;

    // The window, built hidden and without a parent.
    static AwakenSelectController* Build();
    // Shows the current offer for the row's slot.
    void OnSetup(AwakenInfoController* row);
    // Keeps the selected ability in the row's slot and closes; nothing happens (and the
    // button stays greyed) while nothing is selected.
    AwakenConfirmResult ConfirmSelection();

    bool IsCanBack() const override { return true; }
    void Close() override;

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    void Select(const AwakenAbility& ability, bool on);
    void RefreshConfirm();
    engine::Ref<AwakenInfoController> row_;
    std::vector<AwakenAbility> offered_;
    std::optional<AwakenAbility> selected_;
};

// One offered ability.
class AwakenToggleController : public engine::Component {
  public:
    static constexpr const char* kTemplatePath = "Prefabs/UI/Awaken Toggle";

    engine::Ref<engine::Text> name;
    engine::Ref<engine::Text> desc;
    engine::Ref<engine::Toggle> toggle;
    engine::Ref<engine::GameObject> check;  // the tick shown while chosen

    void OnSetup(const AwakenAbility& ability);
};

class AwakeningTemplates {
  public:
    static void Register();
};

}  // namespace ashvale
