#pragma once
// The battle page's four skill buttons: each shows its skill's cool-down (a shrinking mask and
// the seconds left), the banned text while the player switched the skill's automatic use
// off, and on a tap the description built from the hero's stats with the automatic-use
// switch. The rules are the battle's HeroSkillBar; the button only shows them. The layout is in
// hero_skill_ui_view.cpp.
#include <optional>

#include "battle/hero_skill_bar.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/widgets.h"
#include "skills/base_skill.h"

namespace ashvale {

class HeroSkillUi : public engine::Component {
  public:
    engine::Ref<engine::Image> skillMask;
    engine::Ref<engine::Text> skillText;
    // The description card, and its text.
    engine::Ref<engine::GameObject> skillDesc;
    engine::Ref<engine::Text> skillDescText;
    engine::Ref<engine::Toggle> skillAutoToggle;

    void BuildDescription();
    void HideDescription();
    void OnAutoToggle(bool on);
    BaseSkill* skill() const { return skill_.Get(); }

  protected:
    void Start() override;
    void Update() override;

  private:
    void FindSkill();
    engine::Ref<BaseSkill> skill_;
    // The button's slot, by its object's name (the bar names its buttons once), found at the
    // start rather than every frame.
    std::optional<HeroSkillBar::SlotInfo> slot_;
};

class HeroSkillBarView {
  public:
    // Adds the four buttons to the battle panel (a part beside the battle page's own): into
    // the battle page's skill row, or at the panel's foot without the battle page.
    static void Install();
    static void Build(engine::GameObject* battlePanel);
    // The battle page below the panel, and the row it keeps for the bar.
    static constexpr const char* kPagePath = "Battle Page";
    static constexpr const char* kSlotPath = "Board/Skills";
};

}  // namespace ashvale
