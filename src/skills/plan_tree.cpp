#include "skills/plan_tree.h"

#include <fmt/format.h>

#include <algorithm>

#include "battle/hero.h"
#include "engine/core/game_object.h"
#include "engine/core/resources.h"
#include "engine/log_base.h"
#include "engine/static_state.h"
#include "foundation/config/table_registry.h"
#include "foundation/localization/localize.h"
#include "foundation/shell/canvas_utils.h"
#include "foundation/shell/ui_kit.h"
#include "foundation/text/rich_text_formatter.h"
#include "services/service_manager.h"
#include "skills/build_plan.h"
#include "skills/build_plan_manager.h"
#include "skills/skill_tree_layout.h"

namespace ashvale {
using namespace engine;
using ui_place::Child;
using ui_place::Fill;

engine::Event<> BuildPlanIcon::OnRecord;
engine::Event<> BuildPlanIcon::OnReset;
std::string BuildPlanTreeController::CurSkill;
engine::Event<> BuildPlanTreeController::OnIconsRefresh;

namespace {
const StaticReset reset{"BuildPlanTree", [] {
                            BuildPlanIcon::OnRecord.Clear();
                            BuildPlanIcon::OnReset.Clear();
                            BuildPlanTreeController::OnIconsRefresh.Clear();
                            BuildPlanTreeController::CurSkill.clear();
                        }};

// The node's look. The frame is coloured by the state; the ring marks the
// selected plan's next skill (red where the automatic learning stopped).
constexpr float kNodeSize = 150;
constexpr Color kLockedColor{0.36f, 0.32f, 0.30f, 1};
constexpr Color kVisibleColor{0.541f, 0.353f, 0.231f, 1};   // wood
constexpr Color kRecordedColor{0.949f, 0.757f, 0.306f, 1};  // gold
constexpr Color kNextRing{0.94f, 0.92f, 0.84f, 1};
constexpr Color kErrorRing{0.878f, 0.322f, 0.310f, 1};

template <typename E>
void Raise(E& event) {
    if (event.HasListeners()) event.Invoke();
}

const std::vector<SkillBattleData>& BattleRows() {
    static const std::vector<SkillBattleData> none;
    return TableRegistry::IsPublished() ? TableRegistry::Current().SkillBattleDataArray() : none;
}

std::string Replace(std::string text, std::string_view tag, const std::string& value) {
    for (std::size_t at = text.find(tag); at != std::string::npos;
         at = text.find(tag, at + value.size()))
        text.replace(at, tag.size(), value);
    return text;
}

// "Area-Stage" of the stage where the skill's scroll drops, empty when no item
// teaches it.
std::string ScrollStage(const std::string& key) {
    if (!TableRegistry::IsPublished()) return {};
    const auto& reg = TableRegistry::Current();
    for (const ItemData& item : reg.ItemDataArray()) {
        if (item.Scroll() != key) continue;
        const std::string& stage = item.PreStage();
        for (const AreaData& area : reg.AreaDataArray()) {
            const auto& stages = area.Stages();
            if (std::find(stages.begin(), stages.end(), stage) == stages.end()) continue;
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
    State = node.state;
    if (frame) {
        frame->SetColor(node.state == PlanNodeState::Recorded  ? kRecordedColor
                        : node.state == PlanNodeState::Visible ? kVisibleColor
                                                               : kLockedColor);
    }
    if (iconImg)
        iconImg->SetColor(node.state == PlanNodeState::Locked ? Color{0.45f, 0.45f, 0.45f, 1}
                                                              : Color::White());
    if (numBg) numBg->SetActive(node.number >= 0);
    if (numText && node.number >= 0) numText->SetText(std::to_string(node.number));
    if (outline) {
        outline->gameObject()->SetActive(node.isNext);
        outline->SetColor(node.isError ? kErrorRing : kNextRing);
    }
    if (unlockMark) unlockMark->SetActive(node.lockMark);
    if (chosenMark) chosenMark->SetActive(chosen);
}

// ---- tree
// ------------------------------------------------------------------------------------

void BuildPlanTreeController::Awake() {
    connections_ += OnIconsRefresh.Connect(this, [this] { RefreshSkillIcons(); });
}

void BuildPlanTreeController::OnEnable() {
    if (built_) RefreshSkillIcons();
}

BuildPlans* BuildPlanTreeController::Plans() const {
    return ServiceManager::BuildPlanManager ? &ServiceManager::BuildPlanManager->plans() : nullptr;
}

BuildPlanIcon* BuildPlanTreeController::Icon(const std::string& key) const {
    for (const auto& n : nodes_)
        if (n && n->Key == key) return n.Get();
    return nullptr;
}

void BuildPlanTreeController::Build() {
    if (built_ || !battleSkillContent) return;
    const auto& grid = SkillTreeLayout::kBattleGrid;
    RectTransform* content = battleSkillContent.Get();
    content->SetSizeDelta(grid.size);
    model_ = BuildPlanTree(BattleRows());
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
        rt->SetAnchors({0, 0}, {0, 0});
        const Vector3 at = SkillTreeLayout::CellToPosition(SkillKind::Battle, cell);
        rt->SetAnchoredPosition({at.x, at.y});
        const float scale = SkillTreeLayout::IconScale(SkillKind::Battle, row.ICONSIZETYPE());
        go->transform()->SetLocalScale({scale, scale, 1});
        if (icon->numBg) icon->numBg->transform()->SetLocalScale({1 / scale, 1 / scale, 1});
        if (icon->iconImg) {
            const std::string folder = TableRegistry::IsPublished()
                                           ? TableRegistry::Current().GetConfig().skillIconPath
                                           : std::string("UI/SkillIcon");
            icon->iconImg->SetSprite(folder + "/" + row.Sprite());
        }
        if (icon->button) {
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
            const SkillCell to = SkillTreeLayout::CellOf(model_.Find(link)->row->Coordinate());
            Line* line = SkillTreeLayout::CreateLinkLine(content->gameObject(), SkillKind::Battle,
                                                         n.key, from, link, to);
            lines_.push_back({n.key, link, Ref<Graphic>(line)});
        }
    }
    if (scrollView) scrollView->content = battleSkillContent;
    built_ = true;
}

void BuildPlanTreeController::ShowSkillTree(int plan) {
    plan_ = plan;
    Build();
    // The tree opens on the default skill, where every plan begins.
    if (!model_.Find(CurSkill)) CurSkill = BuildPlans::kDefaultSkill;
    RefreshSkillIcons();
}

void BuildPlanTreeController::RefreshModel() {
    BuildPlans* plans = Plans();
    if (!plans) return;
    // The hero's unlocked set is built from the scrolls on each ask: once per
    // refresh.
    unlocked_.clear();
    if (Hero::Instance) {
        const auto set = Hero::Instance->GetUnlockedSkills();
        unlocked_.assign(set.begin(), set.end());
        std::sort(unlocked_.begin(), unlocked_.end());
    }
    model_.Refresh(*plans, plan_, [this](const std::string& key) {
        return std::binary_search(unlocked_.begin(), unlocked_.end(), key);
    });
}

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

void BuildPlanTreeController::Check(const std::string& key) {
    CurSkill = key;
    for (const auto& icon : nodes_)
        if (icon && icon->chosenMark) icon->chosenMark->SetActive(icon->Key == key);
    RefreshInfo();
}

void BuildPlanTreeController::RefreshInfo() {
    if (!buildPlanInfo) return;
    BuildPlanInfo& info = *buildPlanInfo;
    const BuildPlanTree::Node* node = model_.Find(CurSkill);
    info.gameObject()->SetActive(node != nullptr);
    if (!node) return;
    const auto unlocked = [this](const std::string& k) {
        return std::binary_search(unlocked_.begin(), unlocked_.end(), k);
    };
    std::string name, desc;
    if (node->state == PlanNodeState::Locked) {
        name = "????";
        const BuildPlanTree::Node* pre = model_.Find(node->preSkill);
        desc = Localize::Txt("SkillIcon_toUnlockSkill_needPreSkill") + " " +
               (pre ? Localize::SelectName(*pre->row) : node->preSkill);
    } else if (!unlocked(node->key) &&
               !(Hero::Instance && Hero::Instance->IsTalentUnlocked(node->key))) {
        name = "????";
        desc = Replace(Localize::Txt("SkillIcon_toUnlockSkill_01"), "{0}", ScrollStage(node->key));
    } else {
        name = Localize::SelectName(*node->row);
        desc = Localize::SelectDesc(*node->row);
        if (desc.find("{ef1}") != std::string::npos && Hero::Instance)
            desc = Replace(desc, "{ef1}",
                           fmt::format("{}", Hero::Instance->GetTalentValue(node->key, 1, 0)));
    }
    if (info.name) info.name->SetText(name);
    if (info.desc) info.desc->SetText(FormatDesc(desc));

    const PlanNodeAction action = model_.ActionOf(node->key);
    if (info.button) info.button->SetActive(action != PlanNodeAction::None);
    if (info.actionButton) {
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
    if (info.btnActive)
        info.btnActive->SetText(
            Localize::Txt(action == PlanNodeAction::Undo ? "BuildPlan_Undo" : "BuildPlan_Record"));
    const std::string hint = model_.HintOf(node->key);
    if (info.subText) info.subText->SetText(hint.empty() ? std::string() : Localize::Txt(hint));
}

bool BuildPlanTreeController::Record() {
    BuildPlans* plans = Plans();
    if (!plans) return false;
    const auto unlocked = [this](const std::string& k) {
        return std::binary_search(unlocked_.begin(), unlocked_.end(), k);
    };
    if (!model_.Record(CurSkill, *plans, unlocked)) return false;
    RefreshSkillIcons();
    Raise(BuildPlanIcon::OnRecord);
    return true;
}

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
    const Vector2 at = static_cast<RectTransform*>(icon->transform())->anchoredPosition();
    const Vector2 size = battleSkillContent->sizeDelta();
    const float spanX = size.x - viewSize.x, spanY = size.y - viewSize.y;
    scrollView->SetNormalizedPosition(
        {spanX > 0 ? std::clamp((at.x - viewSize.x / 2) / spanX, 0.f, 1.f) : 0,
         spanY > 0 ? std::clamp((at.y - viewSize.y / 2) / spanY, 0.f, 1.f) : 0});
}

// ---- templates
// -------------------------------------------------------------------------------

namespace {

Image* Circle(GameObject* go, float size, Color color) {
    auto* rt = static_cast<RectTransform*>(go->transform());
    rt->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rt->SetSizeDelta({size, size});
    rt->SetAnchoredPosition({0, 0});
    auto* img = go->AddComponent<Image>();
    img->SetColor(color);
    img->cornerRadius = size / 2;
    img->SetRaycastTarget(false);
    return img;
}

GameObject* BuildIcon() {
    GameObject* root = ui_place::Root("Build Plan Icon", kNodeSize, kNodeSize);
    auto* icon = root->AddComponent<BuildPlanIcon>();
    GameObject* chosen = CreateUiObject("Chosen", root->transform());
    Circle(chosen, kNodeSize + 44, UiKit::Ink::Gold);
    icon->chosenMark = chosen;
    chosen->SetActive(false);
    icon->outline = Circle(CreateUiObject("Outline", root->transform()), kNodeSize + 26, kNextRing);
    icon->outline->gameObject()->SetActive(false);
    // The dark rim round the frame, as every shape of the art has.
    Circle(CreateUiObject("Rim", root->transform()), kNodeSize, Color{0.23f, 0.14f, 0.19f, 1});
    icon->frame = Circle(CreateUiObject("Frame", root->transform()), kNodeSize - 12, kVisibleColor);
    icon->frame->SetRaycastTarget(true);
    icon->button = root->AddComponent<Button>();
    icon->button->targetGraphic = icon->frame;
    GameObject* img = CreateUiObject("Icon", root->transform());
    Circle(img, kNodeSize - 34, Color::White())->cornerRadius = 0;
    icon->iconImg = img->GetComponent<Image>();
    icon->iconImg->preserveAspect = true;

    GameObject* mark = Child("Lock", root, {0, 0}, {0, 0}, -6, -6, -52, -52);
    auto* markImg = mark->AddComponent<Image>();
    markImg->SetColor(Color{0.23f, 0.16f, 0.13f, 1});
    markImg->cornerRadius = 29;
    markImg->SetRaycastTarget(false);
    UiKit::Label(Fill("Q", mark), 40, UiKit::Ink::Gold, TextAnchor::MiddleCenter, true)
        ->SetText("?");
    icon->unlockMark = mark;
    mark->SetActive(false);

    GameObject* badge = Child("Num", root, {1, 1}, {1, 1}, -62, -56, -18, -8);
    UiKit::SlicedImage(badge, "UI/Kit/Badge/Pill")->SetRaycastTarget(false);
    icon->numText =
        UiKit::Label(Fill("Text", badge), 36, UiKit::Ink::Light, TextAnchor::MiddleCenter, true);
    icon->numText->SetHorizontalOverflow(Text::Overflow::Overflow);
    icon->numBg = badge;
    badge->SetActive(false);
    return root;
}

}  // namespace

void BuildPlanTreeTemplates::Register() {
    Resources::Register(kIconPath, BuildIcon);
}

BuildPlanTreeController* BuildPlanTreeTemplates::BuildTree(GameObject* parent) {
    GameObject* area = Fill("BuildPlanTree", parent);
    auto* tree = area->AddComponent<BuildPlanTreeController>();
    // The tree sits on a dark board, so the wood and gold nodes stand out.
    auto* board = area->AddComponent<Image>();
    board->SetColor(Color{0.20f, 0.15f, 0.12f, 1});
    board->cornerRadius = 28;
    ScrollRect* scroll = CreateScrollView("Scroll View", area->transform(), true);
    auto* srt = static_cast<RectTransform*>(scroll->transform());
    srt->Stretch();
    srt->SetOffsetMin({12, 12});
    srt->SetOffsetMax({-12, -12});
    scroll->horizontal = true;
    scroll->vertical = true;
    RectTransform* content = scroll->content.Get();
    content->gameObject()->name = "Content - Battle Skill";
    content->SetAnchors({0, 0}, {0, 0});
    content->SetPivot({0, 0});
    content->SetSizeDelta(SkillTreeLayout::kBattleGrid.size);
    tree->scrollView = scroll;
    tree->battleSkillContent = content;

    // The side panel over the bottom of the board.
    GameObject* infoGo = Child("BuildPlanInfo", area, {0, 0}, {1, 0}, 20, 20, 20, -(20 + 300));
    UiKit::Card(infoGo);
    auto* info = infoGo->AddComponent<BuildPlanInfo>();
    GameObject* title = Child("Title", infoGo, {0, 1}, {1, 1}, 36, -92, 330, 20);
    info->name =
        UiKit::Label(Fill("Name", title), 48, UiKit::Ink::Dark, TextAnchor::MiddleLeft, true);
    info->desc = UiKit::Label(Child("Desc", infoGo, {0, 0}, {1, 1}, 36, 70, 330, 100), 36,
                              UiKit::Ink::Soft, TextAnchor::UpperLeft, false);
    info->subText = UiKit::Label(Child("Hint", infoGo, {0, 0}, {1, 0}, 36, 16, 330, -66), 34,
                                 Color{0.80f, 0.25f, 0.22f, 1}, TextAnchor::MiddleLeft, true);
    GameObject* button = Child("Button", infoGo, {1, 0.5f}, {1, 0.5f}, -300, -66, 30, -66);
    info->actionButton = UiKit::MakeButton(button, UiKit::ButtonStyle::Gold, 46);
    info->btnActive = button->transform()->Find("Text")->gameObject()->GetComponent<Text>();
    info->button = button;
    tree->buildPlanInfo = info;
    infoGo->SetActive(false);
    return tree;
}

}  // namespace ashvale
