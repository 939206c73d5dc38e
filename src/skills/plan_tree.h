#pragma once
// The build-plan panel's copy of the battle-skill tree. Every node is a BuildPlanIcon laid
// out from the skill table's cells by the skill trees' layout (skill_tree_layout.h), with the
// link lines drawn below the nodes. The nodes show the plan's state (recorded with their
// position, visible, locked), the selected plan's next skill is ringed (red where the
// automatic learning stopped), and the side panel (BuildPlanInfo) names the chosen node and
// offers recording it or undoing the plan's last skill. The states come from the plan tree
// model (plan_tree_model.h); the edits go to the build-plan manager.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/event.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"
#include "engine/ui/widgets.h"
#include "foundation/shell/page_kit.h"
#include "skills/plan_tree_model.h"

namespace ashvale {

class BuildPlanTreeController;
class BuildPlans;

// One node of the plan tree.
class BuildPlanIcon : public engine::Component {
  public:
    // Raised after a record and after an undo (the panel's summary follows).
    static engine::Event<> OnRecord;
    static engine::Event<> OnReset;

    std::string Key;
    engine::Ref<engine::Image> frame;    // coloured by the state
    engine::Ref<engine::Image> iconImg;  // the skill's icon
    engine::Ref<engine::GameObject> numBg;
    engine::Ref<engine::Text> numText;
    engine::Ref<engine::Image> outline;  // ring of the selected plan's next skill
    engine::Ref<engine::GameObject> unlockMark;
    engine::Ref<engine::GameObject> chosenMark;
    engine::Ref<engine::Button> button;
    engine::Ref<BuildPlanTreeController> tree;

    PlanNodeState State = PlanNodeState::Locked;

    // The node's look. The frame is coloured by the state; the ring marks the selected
    // plan's next skill (red where the automatic learning stopped).
    struct Look {
        static constexpr float kNodeSize = 150;
        static constexpr engine::Color kLocked{0.36f, 0.32f, 0.30f, 1};
        static constexpr engine::Color kVisible{0.541f, 0.353f, 0.231f, 1};   // wood
        static constexpr engine::Color kRecorded{0.949f, 0.757f, 0.306f, 1};  // gold
        static constexpr engine::Color kNextRing{0.94f, 0.92f, 0.84f, 1};
        static constexpr engine::Color kErrorRing{0.878f, 0.322f, 0.310f, 1};
        static constexpr engine::Color kRim{0.23f, 0.14f, 0.19f, 1};
        static constexpr engine::Color kMark{0.23f, 0.16f, 0.13f, 1};
        static constexpr engine::Color kBoard{0.20f, 0.15f, 0.12f, 1};
        static constexpr engine::Color kHint{0.80f, 0.25f, 0.22f, 1};
    };
    // Shows the node's state from the model.
    void Apply(const BuildPlanTree::Node& node, bool chosen);
};

// The side panel: the chosen node's name and description, the record or undo button and the
// hint of a node that cannot be recorded.
class BuildPlanInfo : public engine::Component {
  public:
    static constexpr float kHeight = 290;
    engine::Ref<engine::GameObject> button;  // the action button's object
    engine::Ref<engine::Button> actionButton;
    engine::Ref<engine::Text> name;
    engine::Ref<engine::Text> desc;
    engine::Ref<engine::Text> btnActive;  // the action button's label
    engine::Ref<engine::Text> subText;    // the hint
};

class BuildPlanTreeController : public engine::Component {
  public:
    static constexpr const char* kContentName = "Content - Battle Skill";
    engine::Ref<engine::ScrollRect> scrollView;
    engine::Ref<engine::RectTransform> battleSkillContent;
    engine::Ref<BuildPlanInfo> buildPlanInfo;

    // The key of the node last chosen (shared by the panel's trees, as the skill page's is).
    static std::string CurSkill;
    static engine::Event<> OnIconsRefresh;

    bool Built() const { return built_; }
    const BuildPlanTree& Model() const { return model_; }
    const std::vector<engine::Ref<BuildPlanIcon>>& Nodes() const { return nodes_; }
    BuildPlanIcon* Icon(const std::string& key) const;
    // The link lines, each with the keys of its two ends.
    struct LinkLine {
        std::string key1, key2;
        engine::Ref<engine::Graphic> line;
    };
    const std::vector<LinkLine>& Lines() const { return lines_; }

    // Builds the tree once (from the published battle-skill table), then shows the plan.
    void ShowSkillTree(int plan);
    void RefreshSkillIcons();
    // Chooses a node: it is marked and the side panel shows it.
    void Check(const std::string& key);
    // The side panel's actions on the chosen node.
    bool Record();
    bool Reset();
    // Scrolls the content so the node sits in the middle of the view.
    void CenterOn(const std::string& key);

  protected:
    void Awake() override;
    void OnEnable() override;
    void LateUpdate() override;

  private:
    void Build();
    void RefreshModel();
    void RefreshInfo();
    void RefreshLines();
    BuildPlans* Plans() const;

    BuildPlanTree model_;
    std::vector<engine::Ref<BuildPlanIcon>> nodes_;
    std::vector<LinkLine> lines_;
    std::vector<std::string> unlocked_;
    int plan_ = 1;
    bool built_ = false;
    // The view is brought to the chosen node once its size is known (the first frame it
    // is laid out), so the tree never opens on an empty stretch of its board.
    bool centred_ = false;
    engine::ConnectionBag connections_;
};

class BuildPlanTreeTemplates {
  public:
    // The node template ("Prefabs/UI/Build Plan Icon").
    static constexpr const char* kIconPath = "Prefabs/UI/Build Plan Icon";
    static void Register();
    // Builds the tree's area as a growing column of `parent`: the board with the scroll view
    // and its content, and the chosen node's card.
    static BuildPlanTreeController* BuildTree(kit::Box& parent);
};

}  // namespace ashvale
