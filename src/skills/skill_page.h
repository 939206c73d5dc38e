#pragma once
// The skill page, the main shell's Skill panel: three tabs (the battle-skill tree, the talent
// tree and the click skills), the trees' nodes on their grids joined by link lines, the info
// panel that names the selected node and offers its one action (learn, level up), and the
// talent-reset window. The rules live in the tree models (skill_tree_model.h,
// talent_tree_model.h) and what the panels show in skill_page_model.h; this controller shows
// their states and forwards the player's taps, and skill_page_view.cpp lays the page out.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/event.h"
#include "engine/render/color.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"
#include "engine/ui/widgets.h"
#include "skills/skill_page_model.h"
#include "skills/skill_tree_layout.h"
#include "skills/skill_tree_model.h"
#include "skills/talent_tree_model.h"

namespace ashvale {

class SkillManager;

// One node of a tree: its icon coloured by its look, the gold ring of a learned node, the
// green ring of one the player can learn now, the padlock of a locked one and, on the talent
// tree, the level badge.
class SkillIcon : public engine::Component {
  public:
    static constexpr engine::Color lockedColor{0.34f, 0.31f, 0.36f, 1};
    static constexpr engine::Color visiableColor{0.52f, 0.5f, 0.56f, 1};
    // A learnable node that no learned neighbour opens yet is dimmer than one the player can
    // take now.
    static constexpr engine::Color learnableColor{0.74f, 0.73f, 0.78f, 1};
    static constexpr engine::Color openColor{1, 1, 1, 1};
    static constexpr engine::Color activatedColor{1, 1, 1, 1};

    SkillKind Kind = SkillKind::Battle;
    std::string SkillId;
    std::size_t index = 0;  // in its tree model
    IconSizeType size = IconSizeType::Medium;
    engine::Ref<engine::Image> image;
    engine::Ref<engine::GameObject> ring, learnMark, lockMark, badge;
    engine::Ref<engine::Text> lv;
    engine::Ref<SkillManager> page;

    // Shows a state: the colour by look and whether the player can act now, the marks.
    void Apply(SkillIconState state, SkillIconState look, bool canLearn, std::int32_t level);
    SkillIconState State() const { return state_; }

  private:
    SkillIconState state_ = SkillIconState::Locked;
};

// The info panel's widgets ("Map/Skill Info").
class SkillInfo : public engine::Component {
  public:
    engine::Ref<engine::GameObject> button;  // the action button's object
    engine::Ref<engine::Button> action;
    engine::Ref<engine::Image> icon, btnCostImage;
    engine::Ref<engine::Text> name, desc, btnActive, btnCostValue, subText;
    engine::Ref<SkillManager> page;

  protected:
    // While a node is shown, a change of the skill points or the soul refreshes the action
    // (the button comes alive as soon as they suffice).
    void Update() override;

  private:
    friend class SkillManager;
    std::int32_t seenSkp_ = -1, seenSoul_ = -1;
};

// The link lines of both trees, coloured by their ends.
class LineManager : public engine::Component {
  public:
    struct Entry {
        engine::Ref<Line> line;
        std::size_t a = 0, b = 0;  // the ends' nodes in their tree model
    };
    std::vector<Entry> battleLines, talentLines;
    void RefreshSkillLines(const BattleSkillTree& tree, const SkillTreeHero& hero);
    void RefreshTalentLines(const TalentTree& tree);
};

// A small burst of sparks over a node that was learned or raised, on the page itself.
class SkillLearnBurst : public engine::Component {
  public:
    std::vector<engine::Ref<engine::Image>> sparks;
    void Play(engine::Vector2 position, float scale, engine::Color colour);

  protected:
    void Update() override;

  private:
    std::vector<engine::Vector2> velocity_;
    engine::Vector2 origin_;
    float elapsed_ = -1;
    float scale_ = 1;
};

class SkillManager : public engine::Component {
  public:
    enum class SkillPageTab { Battle = 0, Talent = 1, Click = 2 };
    static constexpr const char* kPanelName = "2 Skill";
    // The most a tree is enlarged to when the page opens on it.
    static constexpr float kOpeningScaleMost = 1;

    static engine::Ref<SkillManager> Instance;
    static SkillPageTab Tab;
    static std::string CurSkill;
    // Raised after a talent level is bought anywhere: every talent node refreshes.
    static engine::Event<> OnTalentIconsRefresh;

    // Registrations the neighbouring pages fill:
    // the click-skill page, built into the click tab's area;
    static inline engine::Slot<void(engine::GameObject* area)> clickPageBuilder;
    // the build-plan panel, opened by the battle tab's plan button (hidden while unset).
    static inline engine::Slot<void()> openBuildPlan;

    // The trees of the published tables, shared by the page and the automatic learning.
    static BattleSkillTree& BattleTree();
    static TalentTree& Talents();
    // Learns a battle skill as the learn button does, page or no page, and tells what
    // happened; on success the battle nodes refresh.
    static LearnOutcome LearnSkillById(const std::string& key);
    // Some talent is learnable for the hero of the moment (the red-point badges ask).
    static bool IsAnyTalentCanLearn();

    // Builds the page into the Skill panel (the shell's panel builder).
    static SkillManager* Build(engine::GameObject* panel);
    // Registers the builder with the main shell; start-up calls it.
    static void Install();

    // ---- set by Build ----
    engine::Ref<engine::ScrollRect> scrollView;
    engine::Ref<engine::RectTransform> battleSkillContent, talentSkillContent;
    engine::Ref<engine::Toggle> skillToggle, talentToggle, clickToggle;
    engine::Ref<engine::GameObject> clickUiGo, treeArea, selection, toolbar;
    engine::Ref<engine::Text> hint;
    engine::Ref<engine::Button> buildPlanButton, talentResetWndButton, skillHelpButton,
        talentHelpButton;
    // The help card the "i" buttons show ("SkillInfo"), with the open tree's help text.
    engine::Ref<engine::GameObject> helpCard;
    engine::Ref<engine::Text> helpTitle, helpDesc;
    engine::Ref<engine::GameObject> talentResetWnd;
    engine::Ref<engine::Text> talentResetTitleTxt, talentResetDescTxt, talentResetCostTxt,
        talentResetAdBtnTxt, talentResetCrystalBtnTxt, talentResetCrystalCostTxt;
    engine::Ref<engine::Button> talentResetAdBtn, talentResetCrystalBtn;
    engine::Ref<SkillInfo> info;
    engine::Ref<LineManager> lineManager;
    engine::Ref<SkillLearnBurst> burst;
    std::vector<engine::Ref<SkillIcon>> BattleIcons, TalentIcons;

    void RefreshSkillIcons();
    void RefreshTalentIcons();
    void ResetBattleIconStates();
    void OnToggle();
    void SetTab(SkillPageTab tab);
    void UpdateUi();
    // Selecting a node: the info panel shows it and its action.
    void Check(SkillIcon* node);
    void RefreshInfoButton();
    SkillIcon* Selected() const;
    void HideInfo();
    // Scrolls the node's tree so the node stands in the middle of the view.
    void CenterOn(SkillIcon* node);
    // Zooms and scrolls the open tree to what the player needs first: on the battle tree the
    // nodes that can be learned now, on the talent tree the whole wheel.
    void ShowOpeningView();
    // The action button's two actions.
    LearnOutcome Learn(SkillIcon* node);
    TalentOutcome LevelUp(SkillIcon* node);

    void OpenTalentResetWnd();
    void CloseTalentResetWnd();
    void WatchTalentResetAd();
    void OnTalentResetAdFinished(const std::string& placement);
    TalentReset::Outcome ResetTalentsWithCrystal();
    void ResetAllTalents();
    static std::int32_t TalentResetCount() { return TalentReset::Count(); }

  protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDestroy() override;

  private:
    void PlayBurst(SkillIcon* node, bool talent);
    void FillHelp();
    // Centres the open tree on a point of its content (units from its bottom-left corner).
    void CenterOnPoint(engine::Vector2 point);
    // Scrolls just enough to bring a node wholly into the view, when it is not.
    void KeepInView(SkillIcon* node);
    void ShowInfo(const SkillInfoContent& content, SkillIcon* node);
    engine::ConnectionBag connections_;
    HeroSkillTreeAccess access_;
    bool started_ = false;
};

using SkillPage = SkillManager;

}  // namespace ashvale
