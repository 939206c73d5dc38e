/*
 * Draws the battle-skill tree for one build plan and turns clicks into plan edits. ShowSkillTree
 * stores the plan number, builds the nodes and lines on the first successful call, then refreshes;
 * a refresh recomputes the model first and pushes the result into the icons, the lines and the
 * side panel. A click on a node only changes the chosen key, which is static and so shared by the
 * controllers. The side panel's button then edits the plan through the model, redraws, and raises
 * a static event last, so listeners find the tree already up to date. Until the tree is built, a
 * refresh does nothing.
 */
#include "skills/plan_tree.h"

#include <fmt/format.h>

#include <algorithm>

#include "battle/hero.h"
#include "engine/core/game_object.h"
#include "engine/core/resources.h"
#include "engine/log_base.h"
#include "engine/static_state.h"
#include "foundation/config/table_registry.h"
#include "foundation/localization/localization_manager.h"
#include "foundation/localization/localize.h"
#include "foundation/text/replace_all.h"
#include "foundation/text/rich_text_formatter.h"
#include "skills/build_plan.h"
#include "skills/build_plan_manager.h"
#include "skills/skill_tree_layout.h"

namespace ashvale {
using namespace engine;
using Look = BuildPlanIcon::Look;

engine::Event<> BuildPlanIcon::OnRecord;
engine::Event<> BuildPlanIcon::OnReset;
std::string BuildPlanTreeController::CurSkill;
engine::Event<> BuildPlanTreeController::OnIconsRefresh;

namespace {
// These statics belong to no instance, so destroying a controller does not empty them. A new
// static event or key of this kind needs its own line here.
const StaticReset reset{"BuildPlanTree", [] {
                            BuildPlanIcon::OnRecord.Clear();
                            BuildPlanIcon::OnReset.Clear();
                            BuildPlanTreeController::OnIconsRefresh.Clear();
                            BuildPlanTreeController::CurSkill.clear();
                        }};

template <typename E>
void Raise(E& event) {
    if (event.HasListeners()) event.Invoke();
}

// Returns a reference, so the fallback has to be a static too: a local empty vector would dangle.
// The model built from this array keeps pointers to its rows.
const std::vector<SkillBattleData>& BattleRows() {
    static const std::vector<SkillBattleData> none;
    return TableRegistry::IsPublished() ? TableRegistry::Current().SkillBattleDataArray() : none;
}

// "Area-Stage" of the stage where the skill's scroll drops, empty when no item
// teaches it.
std::string ScrollStage(const std::string& key) {
    // Besides the case above, the result is empty when the tables are unpublished or when no area
    // lists the item's stage.
    if (!TableRegistry::IsPublished()) return {};
    const auto& reg = TableRegistry::Current();
    for (const ItemData& item : reg.ItemDataArray()) {
        if (item.Scroll() != key) continue;
        const std::string& stage = item.PreStage();
        for (const AreaData& area : reg.AreaDataArray()) {
            const auto& stages = area.Stages();
            // An item whose stage belongs to no area does not end the search: the outer loop goes
            // on to the next item with the same scroll.
            if (std::find(stages.begin(), stages.end(), stage) == stages.end()) continue;
            // A stage without a row of its own is shown by its raw key after the area's name.
            const StageData* row = reg.StageDataByKey().Find(stage);
            return Localize::SelectName(area) + "-" + (row ? Localize::Select(*row) : stage);
        }
    }
    return {};
}

std::string FormatDesc(const std::string& text) {
    return Localize::AutoFormat(RichTextFormatter::ReplaceTags(text));
}

}  // namespace

// ---- node
// ------------------------------------------------------------------------------------

void BuildPlanIcon::Apply(const BuildPlanTree::Node& node, bool chosen) {
    // Every widget is optional, so a template may leave parts out. The copy in State is only as
    // fresh as the last Apply.
    State = node.state;
    if (frame) {
        frame->SetColor(node.state == PlanNodeState::Recorded  ? Look::kRecorded
                        : node.state == PlanNodeState::Visible ? Look::kVisible
                                                               : Look::kLocked);
    }
    if (iconImg)
        iconImg->SetColor(node.state == PlanNodeState::Locked ? Color{0.45f, 0.45f, 0.45f, 1}
                                                              : Color::White());
    // Zero is a real position, held by the default skill, so the test is >= 0 and not > 0. A node
    // outside the plan has -1 and loses its badge.
    if (numBg) numBg->SetActive(node.number >= 0);
    if (numText && node.number >= 0) numText->SetText(std::to_string(node.number));
    // The model sets isError only together with isNext, so the red ring replaces the normal one
    // and never shows on another node.
    if (outline) {
        outline->gameObject()->SetActive(node.isNext);
        outline->SetColor(node.isError ? Look::kErrorRing : Look::kNextRing);
    }
    if (unlockMark) unlockMark->SetActive(node.lockMark);
    if (chosenMark) chosenMark->SetActive(chosen);
}

// ---- tree
// ------------------------------------------------------------------------------------

void BuildPlanTreeController::Awake() {
    // This event reruns the whole refresh. The language change below redoes just the side panel,
    // because Apply writes no translated words into the nodes.
    connections_ += OnIconsRefresh.Connect(this, [this] { RefreshSkillIcons(); });
    // The chosen node's name, description and hint are written in the player's language.
    connections_ += LocalizationManager::OnLanguageChange.Connect(this, [this] { RefreshInfo(); });
}

// Waits until the tree is built and the scroll view has a real size, since CenterOn measures
// against that size. The flag is set before centring, so it happens once per enable and later
// scrolling by the player is left alone.
void BuildPlanTreeController::LateUpdate() {
    if (centred_ || !built_ || !scrollView) return;
    const Vector2 view = static_cast<RectTransform*>(scrollView->transform())->rect().size();
    if (view.x <= 0 || view.y <= 0) return;
    centred_ = true;
    CenterOn(CurSkill);
}

// Clearing the flag makes each reopening centre on the chosen node again. The first enable can
// come before ShowSkillTree, when there are no icons to refresh yet.
void BuildPlanTreeController::OnEnable() {
    centred_ = false;
    if (built_) RefreshSkillIcons();
}

// Null while there is no manager. Callers ask again on each use and do not keep the pointer.
BuildPlans* BuildPlanTreeController::Plans() const {
    return BuildPlanManager::Instance ? &BuildPlanManager::Instance->plans() : nullptr;
}

BuildPlanIcon* BuildPlanTreeController::Icon(const std::string& key) const {
    for (const auto& n : nodes_)
        if (n && n->Key == key) return n.Get();
    return nullptr;
}

void BuildPlanTreeController::Build() {
    // Without the content object built_ stays false, so a later ShowSkillTree tries again.
    if (built_ || !battleSkillContent) return;
    const auto& grid = SkillTreeLayout::kBattleGrid;
    RectTransform* content = battleSkillContent.Get();
    content->SetSizeDelta(grid.size);
    // The nodes point into the table's row array, so that array must stay in place for as long as
    // this model is used.
    model_ = BuildPlanTree(BattleRows());
    // Loaded before any node is created: a missing template returns with nodes_ still empty, and a
    // later attempt adds no duplicates.
    GameObject* tmpl = Resources::Load(BuildPlanTreeTemplates::kIconPath);
    if (!tmpl) {
        Log::Error("[BuildPlanTreeController](ShowSkillTree) no node template");
        return;
    }
    for (const SkillBattleData& row : BattleRows()) {
        const SkillCell cell = SkillTreeLayout::CellOf(row.Coordinate());
        GameObject* go = Instantiate(tmpl, content);
        go->name = row.Key();
        auto* icon = go->GetComponent<BuildPlanIcon>();
        icon->Key = row.Key();
        icon->tree = this;
        auto* rt = static_cast<RectTransform*>(go->transform());
        // Both anchors sit at the content's zero corner, so positions are offsets from that
        // corner. CenterOn relies on this when it turns a node's position into a scroll fraction.
        rt->SetAnchors({0, 0}, {0, 0});
        const Vector3 at = SkillTreeLayout::CellToPosition(SkillKind::Battle, cell);
        rt->SetAnchoredPosition({at.x, at.y});
        const float scale = SkillTreeLayout::IconScale(SkillKind::Battle, row.ICONSIZETYPE());
        go->transform()->SetLocalScale({scale, scale, 1});
        // Undoes the node's scale for the number badge, so numbers have one size on all nodes: at
        // scale 1.25 the badge gets 0.8, and 1.25 * 0.8 = 1. The scale must not be zero.
        if (icon->numBg) icon->numBg->transform()->SetLocalScale({1 / scale, 1 / scale, 1});
        if (icon->iconImg) {
            const std::string folder = TableRegistry::IsPublished()
                                           ? TableRegistry::Current().GetConfig().skillIconPath
                                           : std::string("UI/SkillIcon");
            icon->iconImg->SetSprite(folder + "/" + row.Sprite());
        }
        if (icon->button) {
            // The listener outlives this loop pass, so it holds its own copy of the key and a Ref
            // that is tested on each click, rather than a bare this.
            Ref<BuildPlanTreeController> self = this;
            const std::string key = row.Key();
            icon->button->onClick.AddListener([self, key] {
                if (self) self->Check(key);
            });
        }
        nodes_.emplace_back(icon);
    }
    // One line per neighbour from each end, drawn below every node.
    for (const BuildPlanTree::Node& n : model_.Nodes()) {
        const SkillCell from = SkillTreeLayout::CellOf(n.row->Coordinate());
        for (const std::string& link : n.links) {
            // Find cannot return null here, because the model keeps only links whose key has a
            // row.
            const SkillCell to = SkillTreeLayout::CellOf(model_.Find(link)->row->Coordinate());
            Line* line = SkillTreeLayout::CreateLinkLine(content->gameObject(), SkillKind::Battle,
                                                         n.key, from, link, to);
            // Lines run under the nodes they join, by design.
            line->gameObject()->AddComponent<kit::LayoutMark>()->overlaps = true;
            // The end keys are stored with the line so that RefreshLines can ask the model for its
            // look. Two nodes that link to each other own two lines, one per direction.
            lines_.push_back({n.key, link, Ref<Graphic>(line)});
        }
    }
    if (scrollView) scrollView->content = battleSkillContent;
    // Set last, so the early returns above leave the tree unbuilt.
    built_ = true;
}

void BuildPlanTreeController::ShowSkillTree(int plan) {
    // Stored before the refresh, which reads it. Switching plans restyles the existing nodes and
    // creates none.
    plan_ = plan;
    Build();
    // The tree opens on the default skill, where every plan begins.
    if (!model_.Find(CurSkill)) CurSkill = BuildPlans::kDefaultSkill;
    RefreshSkillIcons();
}

void BuildPlanTreeController::RefreshModel() {
    // Without a manager the model keeps the states of its last refresh.
    BuildPlans* plans = Plans();
    if (!plans) return;
    // The hero's unlocked set is built from the scrolls on each ask: once per
    // refresh.
    unlocked_.clear();
    // With no hero the set stays empty, so each skill counts as unread.
    if (Hero::Instance) {
        const auto set = Hero::Instance->GetUnlockedSkills();
        unlocked_.assign(set.begin(), set.end());
        // The binary searches here and in RefreshInfo, Record and Reset need this order.
        std::sort(unlocked_.begin(), unlocked_.end());
    }
    // The model keeps a copy of this function and calls it later for hints. It captures this and
    // reads unlocked_ at call time, so it sees the newest set.
    model_.Refresh(*plans, plan_, [this](const std::string& key) {
        return std::binary_search(unlocked_.begin(), unlocked_.end(), key);
    });
}

// The model goes first because the icons, lines and panel all read from it.
void BuildPlanTreeController::RefreshSkillIcons() {
    if (!built_) return;
    RefreshModel();
    for (const auto& icon : nodes_) {
        if (!icon) continue;
        if (const auto* node = model_.Find(icon->Key)) icon->Apply(*node, icon->Key == CurSkill);
    }
    RefreshLines();
    RefreshInfo();
}

void BuildPlanTreeController::RefreshLines() {
    for (const LinkLine& l : lines_) {
        if (!l.line) continue;
        // The look does not depend on the order of the two keys, so the paired lines between two
        // nodes get the same colour.
        switch (model_.LineLook(l.key1, l.key2)) {
            case PlanLineLook::Lit:
                l.line->SetColor(SkillTreeLayout::kLineLitColor);
                break;
            case PlanLineLook::Hidden:
                l.line->SetColor(SkillTreeLayout::kLineHiddenColor);
                break;
            case PlanLineLook::Dark:
                l.line->SetColor(SkillTreeLayout::kLineDarkColor);
                break;
        }
        l.line->transform()->SetLocalScale({1, 1, 1});
    }
}

// Choosing changes no plan state, so only the marks and the panel are redone. Another controller
// sharing CurSkill moves its mark at its own next refresh.
void BuildPlanTreeController::Check(const std::string& key) {
    CurSkill = key;
    for (const auto& icon : nodes_)
        if (icon && icon->chosenMark) icon->chosenMark->SetActive(icon->Key == key);
    RefreshInfo();
}

void BuildPlanTreeController::RefreshInfo() {
    if (!buildPlanInfo) return;
    BuildPlanInfo& info = *buildPlanInfo;
    // Null when the chosen key has no row or the model is still empty; the panel is hidden then.
    const BuildPlanTree::Node* node = model_.Find(CurSkill);
    info.gameObject()->SetActive(node != nullptr);
    if (!node) return;
    const auto unlocked = [this](const std::string& k) {
        return std::binary_search(unlocked_.begin(), unlocked_.end(), k);
    };
    std::string name, desc;
    // Three cases, strictest first. A locked node hides its name and names the required skill; a
    // node whose own scroll is unread, and which is no unlocked talent, hides its name and tells
    // the stage where the scroll drops; otherwise the real texts are shown.
    if (node->state == PlanNodeState::Locked) {
        name = "????";
        const BuildPlanTree::Node* pre = model_.Find(node->preSkill);
        desc = Localize::Txt("SkillIcon_toUnlockSkill_needPreSkill") + " " +
               (pre ? Localize::SelectName(*pre->row) : node->preSkill);
    } else if (!unlocked(node->key) &&
               !(Hero::Instance && Hero::Instance->IsTalentUnlocked(node->key))) {
        name = "????";
        desc =
            ReplaceAll(Localize::Txt("SkillIcon_toUnlockSkill_01"), "{0}", ScrollStage(node->key));
    } else {
        name = Localize::SelectName(*node->row);
        desc = Localize::SelectDesc(*node->row);
        // The value is asked for only when the text has the placeholder; with no hero the
        // placeholder stays in the text.
        if (desc.find("{ef1}") != std::string::npos && Hero::Instance)
            desc = ReplaceAll(desc, "{ef1}",
                              fmt::format("{}", Hero::Instance->GetTalentValue(node->key, 1, 0)));
    }
    info.name->SetText(name);
    info.desc->SetText(FormatDesc(desc));

    const PlanNodeAction action = model_.ActionOf(node->key);
    info.button->SetActive(action != PlanNodeAction::None);
    if (info.actionButton) {
        // This method runs on each click and refresh, so without the removal listeners would pile
        // up and one press would act several times.
        info.actionButton->onClick.RemoveAllListeners();
        Ref<BuildPlanTreeController> self = this;
        if (action == PlanNodeAction::Record) {
            info.actionButton->onClick.AddListener([self] {
                if (self) self->Record();
            });
        } else if (action == PlanNodeAction::Undo) {
            info.actionButton->onClick.AddListener([self] {
                if (self) self->Reset();
            });
        }
    }
    // With no action the label still gets the record text, but the button was hidden above.
    if (auto* label = info.btnActive ? info.btnActive->GetComponent<kit::LocalizedText>() : nullptr)
        label->Bind(action == PlanNodeAction::Undo ? ui_text::BuildPlanUndo
                                                   : ui_text::BuildPlanRecord);
    // The hint is a text key. An empty one hides the line and is not looked up.
    const std::string hint = model_.HintOf(node->key);
    if (info.subText) {
        info.subText->gameObject()->SetActive(!hint.empty());
        info.subText->SetText(hint.empty() ? std::string() : Localize::Txt(hint));
    }
}

// Works on CurSkill at the moment of the press. False means there is no manager or the model
// refused, and then nothing is redrawn or raised.
bool BuildPlanTreeController::Record() {
    BuildPlans* plans = Plans();
    if (!plans) return false;
    const auto unlocked = [this](const std::string& k) {
        return std::binary_search(unlocked_.begin(), unlocked_.end(), k);
    };
    if (!model_.Record(CurSkill, *plans, unlocked)) return false;
    // The model has already refreshed itself; this rereads the hero's scrolls and brings the view
    // in line before the event goes out.
    RefreshSkillIcons();
    Raise(BuildPlanIcon::OnRecord);
    return true;
}

// Takes back one skill, not the whole plan: the model accepts only the plan's last skill. CurSkill
// stays on the removed node, so the panel goes on showing it.
bool BuildPlanTreeController::Reset() {
    BuildPlans* plans = Plans();
    if (!plans) return false;
    const auto unlocked = [this](const std::string& k) {
        return std::binary_search(unlocked_.begin(), unlocked_.end(), k);
    };
    if (!model_.Undo(CurSkill, *plans, unlocked)) return false;
    RefreshSkillIcons();
    Raise(BuildPlanIcon::OnReset);
    return true;
}

void BuildPlanTreeController::CenterOn(const std::string& key) {
    BuildPlanIcon* icon = Icon(key);
    if (!icon || !scrollView || !battleSkillContent) return;
    auto* view = static_cast<RectTransform*>(scrollView->transform());
    const Vector2 viewSize = view->rect().size();
    // The page's zoom scales the content, and the node's place with it.
    const float scale = battleSkillContent->localScale().x;
    // Position and content size are scaled alike, while the view size is not, so all three are in
    // the view's units.
    const Vector2 at = static_cast<RectTransform*>(icon->transform())->anchoredPosition() * scale;
    const Vector2 size = battleSkillContent->sizeDelta() * scale;
    const float spanX = size.x - viewSize.x, spanY = size.y - viewSize.y;
    // The scroll fraction is the view's near edge over the hidden span. Content 2000 wide in a
    // view of 800 leaves a span of 1200: a node at 1000 gives (1000 - 400) / 1200 = 0.5, and one
    // at 200 gives a negative value, clamped to 0. Content that fits has no span and uses 0, which
    // also avoids a division by zero.
    scrollView->SetNormalizedPosition(
        {spanX > 0 ? std::clamp((at.x - viewSize.x / 2) / spanX, 0.f, 1.f) : 0,
         spanY > 0 ? std::clamp((at.y - viewSize.y / 2) / spanY, 0.f, 1.f) : 0});
}

}  // namespace ashvale
