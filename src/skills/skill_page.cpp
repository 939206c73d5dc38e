#include "skills/skill_page.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <memory>

#include "battle/hero.h"
#include "economy/ads_manager.h"
#include "engine/audio/audio.h"
#include "engine/random/random.h"
#include "engine/render/sprite.h"
#include "engine/static_state.h"
#include "engine/time.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layout.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_system.h"
#include "foundation/config/table_registry.h"
#include "foundation/localization/localization_manager.h"
#include "foundation/localization/localize.h"
#include "foundation/screens/main_shell.h"
#include "foundation/screens/scenes.h"
#include "foundation/shell/audio_manager.h"
#include "foundation/shell/canvas_utils.h"
#include "foundation/shell/modal.h"
#include "foundation/shell/sound_paths.h"
#include "foundation/shell/ui_kit.h"
#include "foundation/text/math_helper.h"
#include "foundation/text/rich_text_formatter.h"
#include "skills/click_page.h"
#include "skills/skill_details.h"
#include "skills/skill_tree_zoom.h"

namespace ashvale {

using namespace engine;

Ref<SkillManager> SkillManager::Instance;
SkillManager::SkillPageTab SkillManager::Tab = SkillManager::SkillPageTab::Battle;
std::string SkillManager::CurSkill;
Event<> SkillManager::OnTalentIconsRefresh;

namespace {

std::unique_ptr<BattleSkillTree>& BattleTreeSlot() {
    static std::unique_ptr<BattleSkillTree> tree;
    return tree;
}
std::unique_ptr<TalentTree>& TalentTreeSlot() {
    static std::unique_ptr<TalentTree> tree;
    return tree;
}

const StaticReset reset{"SkillManager", [] {
                            SkillManager::Instance.Reset();
                            SkillManager::Tab = SkillManager::SkillPageTab::Battle;
                            SkillManager::CurSkill.clear();
                            SkillManager::OnTalentIconsRefresh.Clear();
                            SkillManager::clickPageBuilder.Reset();
                            SkillManager::openBuildPlan.Reset();
                            BattleTreeSlot().reset();
                            TalentTreeSlot().reset();
                        }};

constexpr Color kCostRed{1, 0.3f, 0.3f, 1};
constexpr Color kTreeBack{0.13f, 0.11f, 0.16f, 1};
constexpr Color kHintInk{0.66f, 0.2f, 0.16f, 1};
constexpr const char* kSkillPointIcon = "UI/Source/top_bar_skp";
constexpr const char* kSoulIcon = "UI/Source/top_bar_soul";
constexpr const char* kCrystalIcon = "UI/Source/top_bar_crystal";

RectTransform* RT(GameObject* go) {
    return static_cast<RectTransform*>(go->transform());
}

using ui_place::At;
using ui_place::Child;
using ui_place::Fill;

Text* ButtonText(Button* b) {
    return b->GetComponentInChildren<Text>(true);
}

std::string Replace(std::string text, std::string_view from, const std::string& to) {
    for (std::size_t at = text.find(from); at != std::string::npos;
         at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

// A float as its shortest text ("5", "2.5").
std::string FloatText(float v) {
    return fmt::format("{}", v);
}

void PlaySound(const char* path) {
    if (auto clip = AudioClips::Load(path)) AudioManager::PlaySfx(clip);
}

Hero* TheHero() {
    return Hero::Instance ? Hero::Instance.Get() : nullptr;
}

}  // namespace

// ---- node ---------------------------------------------------------------------------------

void SkillIcon::Apply(SkillIconState state, SkillIconState look, bool canLearn,
                      std::int32_t level) {
    state_ = state;
    Color c = lockedColor;
    switch (look) {
        case SkillIconState::Locked:
            c = lockedColor;
            break;
        case SkillIconState::Visible:
            c = visiableColor;
            break;
        case SkillIconState::Learnable:
            c = canLearn ? openColor : learnableColor;
            break;
        case SkillIconState::Activated:
            c = activatedColor;
            break;
    }
    if (image && image->color() != c) image->SetColor(c);
    auto show = [](const Ref<GameObject>& go, bool on) {
        if (go && go->activeSelf() != on) go->SetActive(on);
    };
    show(ring, state == SkillIconState::Activated);
    show(lockMark, state == SkillIconState::Locked || state == SkillIconState::Visible ||
                       (Kind == SkillKind::Talent && look == SkillIconState::Locked));
    show(badge, Kind == SkillKind::Talent && level > 0);
    if (lv && level > 0) {
        const std::string t = std::to_string(level);
        if (lv->text() != t) lv->SetText(t);
    }
}

// ---- lines --------------------------------------------------------------------------------

void LineManager::RefreshSkillLines(const BattleSkillTree& tree, const SkillTreeHero& hero) {
    const auto& nodes = tree.Nodes();
    for (Entry& e : battleLines) {
        if (!e.line) continue;
        const auto& a = nodes[e.a];
        const auto& b = nodes[e.b];
        const Color c = SkillTreeLayout::BattleLineColor(
            a.state == SkillIconState::Activated, b.state == SkillIconState::Activated,
            hero.IsSkillConflicted(a.key), hero.IsSkillConflicted(b.key));
        if (e.line->color() != c) e.line->SetColor(c);
    }
}

void LineManager::RefreshTalentLines(const TalentTree& tree) {
    const auto& nodes = tree.Nodes();
    for (Entry& e : talentLines) {
        if (!e.line) continue;
        const Color c = SkillTreeLayout::TalentLineColor(nodes[e.a].level > 0, nodes[e.b].level > 0);
        if (e.line->color() != c) e.line->SetColor(c);
    }
}

// ---- burst --------------------------------------------------------------------------------

void SkillLearnBurst::Play(Vector2 position, float scale, Color colour) {
    origin_ = position;
    scale_ = scale;
    elapsed_ = 0;
    velocity_.resize(sparks.size());
    for (std::size_t i = 0; i < sparks.size(); ++i) {
        const float angle = 6.2831853f * (static_cast<float>(i) + Random::Range(0.0f, 0.6f)) /
                            static_cast<float>(sparks.size());
        const float speed = Random::Range(160.0f, 320.0f) * scale;
        velocity_[i] = {std::cos(angle) * speed, std::sin(angle) * speed};
        if (!sparks[i]) continue;
        sparks[i]->SetColor(colour);
        sparks[i]->gameObject()->SetActive(true);
    }
    transform()->SetAsLastSibling();
}

void SkillLearnBurst::Update() {
    if (elapsed_ < 0) return;
    constexpr float kLife = 0.6f;
    elapsed_ += static_cast<float>(Time::unscaledDeltaTime);
    const float t = std::min(elapsed_ / kLife, 1.0f);
    for (std::size_t i = 0; i < sparks.size(); ++i) {
        if (!sparks[i]) continue;
        RectTransform* rt = sparks[i]->rectTransform();
        const float ease = 1 - (1 - t) * (1 - t);
        rt->SetAnchoredPosition({origin_.x + velocity_[i].x * ease * kLife,
                                 origin_.y + velocity_[i].y * ease * kLife});
        const float s = scale_ * (1 - 0.6f * t);
        rt->SetLocalScale({s, s, 1});
        Color c = sparks[i]->color();
        c.a = 1 - t;
        sparks[i]->SetColor(c);
        if (t >= 1) sparks[i]->gameObject()->SetActive(false);
    }
    if (t >= 1) elapsed_ = -1;
}

// ---- info panel ---------------------------------------------------------------------------

void SkillInfo::Update() {
    Hero* hero = TheHero();
    if (!hero || !page || !gameObject()->activeSelf()) return;
    const std::int32_t skp = hero->Skp(), soul = hero->Soul();
    if (skp == seenSkp_ && soul == seenSoul_) return;
    seenSkp_ = skp;
    seenSoul_ = soul;
    page->RefreshInfoButton();
}

// ---- the models ---------------------------------------------------------------------------

BattleSkillTree& SkillManager::BattleTree() {
    auto& slot = BattleTreeSlot();
    if (!slot) {
        slot = TableRegistry::IsPublished()
                   ? std::make_unique<BattleSkillTree>(TableRegistry::Current().SkillBattleDataArray())
                   : std::make_unique<BattleSkillTree>();
    }
    return *slot;
}

TalentTree& SkillManager::Talents() {
    auto& slot = TalentTreeSlot();
    if (!slot) {
        slot = TableRegistry::IsPublished()
                   ? std::make_unique<TalentTree>(TableRegistry::Current().SkillTalentDataArray())
                   : std::make_unique<TalentTree>();
    }
    return *slot;
}

LearnOutcome SkillManager::LearnSkillById(const std::string& key) {
    HeroSkillTreeAccess access;
    BattleSkillTree& tree = BattleTree();
    tree.Refresh(access);
    if (Instance) {
        if (SkillIcon* node = nullptr; [&] {
                for (auto& icon : Instance->BattleIcons)
                    if (icon && icon->SkillId == key) node = icon.Get();
                return node != nullptr;
            }())
            return Instance->Learn(node);
    }
    const LearnOutcome outcome = tree.Learn(key, access);
    if (outcome == LearnOutcome::Learned) HeroEvents::Raise(HeroEvents::OnSkillIconsRefresh);
    return outcome;
}

bool SkillManager::IsAnyTalentCanLearn() {
    Hero* hero = TheHero();
    if (!hero) return false;
    TalentTree& tree = Talents();
    tree.Refresh(*hero);
    return tree.IsAnyTalentCanLearn();
}

// ---- life -----------------------------------------------------------------------------------

void SkillManager::Awake() {
    Instance = Ref<SkillManager>(this);
    connections_ += HeroEvents::OnSkillIconsRefresh.Connect([this] { RefreshSkillIcons(); });
    connections_ += HeroEvents::OnBattleIconsReset.Connect([this] { ResetBattleIconStates(); });
    connections_ += OnTalentIconsRefresh.Connect([this] { RefreshTalentIcons(); });
    connections_ += LocalizationManager::OnLanguageChange.Connect([this] { UpdateUi(); });
    // The ad result arrives for the page's whole life.
    if (AdsManager* ads = AdsManager::Instance())
        connections_ += ads->onAdsFinish.Connect(
            [this](const std::string& placement) { OnTalentResetAdFinished(placement); });
}

void SkillManager::Start() {
    Tab = SkillPageTab::Battle;
    started_ = true;
    RefreshSkillIcons();
    RefreshTalentIcons();
    UpdateUi();
    OnToggle();
    // The trees open zoomed out far enough to show a skill with its branches.
    if (auto* zoom = GetComponent<SkillTreeScale>()) zoom->SetScales(kStartBattleScale, kStartTalentScale);
    // The first view is the learned heart of the tree.
    for (auto& icon : BattleIcons)
        if (icon && icon->SkillId == HeroSkillSet::kDefaultSkill) CenterOn(icon.Get());
}

void SkillManager::OnEnable() {
    if (!started_) return;
    RefreshSkillIcons();
    RefreshTalentIcons();
    if (skillToggle) skillToggle->SetIsOn(true);
    SetTab(SkillPageTab::Battle);
    CloseTalentResetWnd();
}

void SkillManager::OnDestroy() {
    connections_.Clear();
    if (Instance.Get() == this) Instance.Reset();
}

// ---- refresh --------------------------------------------------------------------------------

void SkillManager::RefreshSkillIcons() {
    BattleSkillTree& tree = BattleTree();
    access_.CacheUnlocked(true);
    tree.Refresh(access_);
    const auto& nodes = tree.Nodes();
    for (auto& icon : BattleIcons) {
        if (!icon) continue;
        const auto& n = nodes[icon->index];
        icon->Apply(n.state, n.look, n.canLearn, 0);
    }
    if (lineManager) lineManager->RefreshSkillLines(tree, access_);
    access_.CacheUnlocked(false);
    if (Selected() && Selected()->Kind == SkillKind::Battle) RefreshInfoButton();
}

void SkillManager::RefreshTalentIcons() {
    Hero* hero = TheHero();
    if (!hero) return;
    TalentTree& tree = Talents();
    tree.Refresh(*hero);
    const auto& nodes = tree.Nodes();
    for (auto& icon : TalentIcons) {
        if (!icon) continue;
        const auto& n = nodes[icon->index];
        icon->Apply(n.state, n.look, n.canLearn, n.level);
    }
    if (lineManager) lineManager->RefreshTalentLines(tree);
    if (Selected() && Selected()->Kind == SkillKind::Talent) Check(Selected());
}

void SkillManager::ResetBattleIconStates() {
    BattleTree().ResetStates();
    for (auto& icon : BattleIcons)
        if (icon) icon->Apply(SkillIconState::Locked, SkillIconState::Locked, false, 0);
}

// ---- tabs -----------------------------------------------------------------------------------

void SkillManager::SetTab(SkillPageTab tab) {
    Tab = tab;
    OnToggle();
}

void SkillManager::OnToggle() {
    const bool battle = Tab == SkillPageTab::Battle;
    const bool talent = Tab == SkillPageTab::Talent;
    if (!battle && !talent && Tab != SkillPageTab::Click)
        throw std::out_of_range("Tab");
    auto show = [](GameObject* go, bool on) {
        if (go && go->activeSelf() != on) go->SetActive(on);
    };
    show(treeArea.Get(), battle || talent);
    if (battleSkillContent) show(battleSkillContent->gameObject(), battle);
    if (talentSkillContent) show(talentSkillContent->gameObject(), talent);
    if (scrollView) {
        RectTransform* content = battle ? battleSkillContent.Get() : talentSkillContent.Get();
        if (content && scrollView->content.Get() != content) {
            scrollView->content = Ref<RectTransform>(content);
            scrollView->SetNormalizedPosition({0.5f, 0.5f});
        }
    }
    if (buildPlanButton) show(buildPlanButton->gameObject(), battle && openBuildPlan);
    if (talentResetWndButton) show(talentResetWndButton->gameObject(), talent);
    if (skillHelpButton) show(skillHelpButton->gameObject(), battle);
    if (talentHelpButton) show(talentHelpButton->gameObject(), talent);
    show(helpCard.Get(), false);
    FillHelp();
    show(clickUiGo.Get(), Tab == SkillPageTab::Click);
    HideInfo();
}

void SkillManager::FillHelp() {
    if (!helpTitle || !helpDesc || !TableRegistry::IsPublished()) return;
    const InfoData* row = TableRegistry::Current().InfoDataByKey().Find(
        Tab == SkillPageTab::Talent ? "Info_Talent" : "Info_Skill");
    helpTitle->SetText(row ? Localize::SelectTitle(*row) : std::string());
    helpDesc->SetText(row ? Localize::AutoFormat(Localize::SelectDesc(*row)) : std::string());
}

void SkillManager::UpdateUi() {
    FillHelp();
    auto label = [](const Ref<Toggle>& t, const char* key) {
        if (!t) return;
        if (auto* text = t->GetComponentInChildren<Text>(true)) text->SetText(Localize::Txt(key));
    };
    label(skillToggle, "SkillPageUi_skillToggleTxt");
    label(talentToggle, "SkillPageUi_talentToggleTxt");
    label(clickToggle, "SkillPageUi_clickToggleTxt");
    if (hint) hint->SetText(Localize::Txt("SkillPageUi_hintTxt"));
    if (buildPlanButton) ButtonText(buildPlanButton.Get())->SetText(Localize::Txt("BuildPlan_Plan"));
    if (talentResetWndButton)
        ButtonText(talentResetWndButton.Get())->SetText(Localize::Txt("SkillPageUi_TalentReset_Btn"));
    if (SkillIcon* node = Selected()) Check(node);
}

// ---- selection ------------------------------------------------------------------------------

SkillIcon* SkillManager::Selected() const {
    if (CurSkill.empty() || !info || !info->gameObject()->activeSelf()) return nullptr;
    const auto& icons = Tab == SkillPageTab::Talent ? TalentIcons : BattleIcons;
    for (const auto& icon : icons)
        if (icon && icon->SkillId == CurSkill) return icon.Get();
    return nullptr;
}

void SkillManager::HideInfo() {
    if (info) info->gameObject()->SetActive(false);
    if (selection) selection->SetActive(false);
}

void SkillManager::CenterOn(SkillIcon* node) {
    if (!scrollView || !node || !scrollView->content) return;
    RectTransform* content = scrollView->content.Get();
    RectTransform* view = scrollView->viewport ? scrollView->viewport.Get()
                                               : RT(scrollView->gameObject());
    UiSystem::UpdateLayoutIfChanged();
    const Rect cr = content->WorldRect(), vr = view->WorldRect();
    const Vector2 at = RT(node->gameObject())->WorldRect().center();
    // The content's left edge that puts the node in the middle of the view.
    const float left = vr.x + vr.width / 2 - (at.x - cr.x);
    const float bottom = vr.y + vr.height / 2 - (at.y - cr.y);
    const Vector2 n{cr.width > vr.width ? (vr.x - left) / (cr.width - vr.width) : 0.5f,
                    cr.height > vr.height ? (vr.y - bottom) / (cr.height - vr.height) : 0.5f};
    scrollView->SetNormalizedPosition(n);
}

void SkillManager::Check(SkillIcon* node) {
    if (!node || !info) return;
    CurSkill = node->SkillId;
    info->gameObject()->SetActive(true);
    if (selection) {
        GameObject* sel = selection.Get();
        sel->transform()->SetParent(node->transform()->parent(), false);
        RT(sel)->SetAnchoredPosition(RT(node->gameObject())->anchoredPosition());
        const float s = node->transform()->localScale().x * 1.5f;
        sel->transform()->SetLocalScale({s, s, 1});
        sel->transform()->SetSiblingIndex(node->transform()->GetSiblingIndex());
        sel->SetActive(true);
    }
    Hero* hero = TheHero();
    std::string name, desc;
    if (node->Kind == SkillKind::Battle) {
        const auto& n = BattleTree().Nodes()[node->index];
        name = Localize::SelectName(*n.row);
        desc = Localize::SelectDesc(*n.row);
    } else {
        const auto& n = Talents().Nodes()[node->index];
        name = Localize::SelectName(*n.row);
        desc = Localize::SelectDesc(*n.row);
        if (hero) {
            const std::string& key = n.key;
            desc = Replace(desc, "{ef1}", FloatText(hero->GetTalentValue(key, 1, 0)));
            if (hero->GetTalentLv(key) >= hero->GetTalentMaxLv(key)) {
                if (const auto arrow = desc.find("⇒"); arrow != std::string::npos) {
                    desc.erase(arrow);
                    while (!desc.empty() && (desc.back() == '\n' || desc.back() == ' '))
                        desc.pop_back();
                }
                const std::string maxText = Localize::Txt("SkillIcon_Talent_MaxLv");
                if (desc.find(maxText) == std::string::npos) desc += maxText;
            } else {
                desc = Replace(desc, "{ef1+}", FloatText(hero->GetTalentValue(key, 1, 1)));
            }
            if (hero->IsTalentUnlocked(key)) name += " Lv." + std::to_string(hero->GetTalentLv(key));
        }
    }
    if (info->name) info->name->SetText(name);
    if (info->desc) info->desc->SetText(Localize::AutoFormat(RichTextFormatter::ReplaceTags(desc)));
    if (info->icon && node->image) info->icon->SetSprite(node->image->sprite());
    if (info->btnCostImage)
        info->btnCostImage->SetSprite(Sprites::Load(
            node->Kind == SkillKind::Talent ? kSoulIcon : kSkillPointIcon, 56, 56));
    RefreshInfoButton();
}

namespace {
// Where the scroll that teaches a skill drops: "area-stage", or empty when no stage names it.
std::string ScrollPlace(const std::string& key) {
    if (!TableRegistry::IsPublished()) return {};
    const auto& reg = TableRegistry::Current();
    for (const ItemData& item : reg.ItemDataArray()) {
        if (item.Scroll() != key) continue;
        const StageData* stage = reg.StageDataByKey().Find(item.PreStage());
        if (!stage) return {};
        for (const AreaData& area : reg.AreaDataArray()) {
            const auto& stages = area.Stages();
            if (std::find(stages.begin(), stages.end(), item.PreStage()) != stages.end())
                return Localize::SelectName(area) + "-" + Localize::Select(*stage);
        }
        return Localize::Select(*stage);
    }
    return {};
}
}  // namespace

void SkillManager::RefreshInfoButton() {
    SkillIcon* node = Selected();
    if (!node || !info) return;
    Hero* hero = TheHero();
    Button* action = info->action.Get();
    GameObject* button = info->button.Get();
    if (!action || !button) return;
    action->onClick.RemoveAllListeners();
    if (info->subText) info->subText->SetText("");
    if (info->btnCostValue) info->btnCostValue->SetColor(Color::White());
    auto label = [&](const char* key) {
        if (info->btnActive) info->btnActive->SetText(Localize::Txt(key));
    };
    auto hintText = [&](const std::string& t) {
        if (info->subText) info->subText->SetText(t);
    };
    button->SetActive(false);
    action->SetInteractable(false);
    if (node->Kind == SkillKind::Battle) {
        const auto& n = BattleTree().Nodes()[node->index];
        if (info->btnCostValue) info->btnCostValue->SetText("1");
        const LearnOutcome outcome = BattleTree().Check(n.key, access_);
        switch (outcome) {
            case LearnOutcome::Locked: {
                const auto* pre = BattleTree().Find(n.preSkill);
                hintText(Localize::Txt("SkillIcon_toUnlockSkill_needPreSkill") + " " +
                         (pre ? Localize::SelectName(*pre->row) : n.preSkill));
                break;
            }
            case LearnOutcome::AlreadyLearned:
                button->SetActive(true);
                label("SkillIcon_btnTxt_learned");
                break;
            case LearnOutcome::NeedScroll: {
                std::string t = Localize::Txt("SkillIcon_subTxt_needScroll");
                const std::string place = ScrollPlace(n.key);
                if (!place.empty())
                    t += "\n" + Replace(Localize::Txt("SkillIcon_toUnlockSkill_01"), "{0}", place);
                hintText(t);
                break;
            }
            case LearnOutcome::NeedNeighbour:
                hintText(Localize::Txt("SkillIcon_subTxt_needNeighborSkill"));
                break;
            case LearnOutcome::Conflicted:
                hintText(Localize::Txt("SkillIcon_subTxt_skillConflict"));
                break;
            case LearnOutcome::NoSkillPoint:
                button->SetActive(true);
                label("SkillIcon_btnTxt_learn");
                if (info->btnCostValue) info->btnCostValue->SetColor(kCostRed);
                break;
            case LearnOutcome::Learned:
                button->SetActive(true);
                label("SkillIcon_btnTxt_learn");
                action->SetInteractable(true);
                (void)action->onClick.AddListener([this, ref = Ref<SkillIcon>(node)] {
                    if (ref) (void)Learn(ref.Get());
                });
                break;
            case LearnOutcome::UnknownSkill:
                break;
        }
        return;
    }
    const auto& n = Talents().Nodes()[node->index];
    if (!hero) return;
    if (info->btnCostValue)
        info->btnCostValue->SetText(MathHelper::NumToStr(static_cast<float>(hero->GetTalentCost(n.key))));
    const TalentOutcome outcome = Talents().Check(n.key, *hero);
    if (n.state == SkillIconState::Locked) return;
    switch (outcome) {
        case TalentOutcome::MaxLevel:
            label("SkillIcon_btnTxt_talentReachMax");
            hintText(Localize::Txt("SkillIcon_btnTxt_talentReachMax"));
            break;
        case TalentOutcome::NeedNeighbour: {
            const auto* pre = Talents().Find(n.preTalent);
            std::string t = Localize::Txt("SkillIcon_toUnlockTalent_01");
            t = Replace(t, "{0}", pre ? Localize::SelectName(*pre->row) : n.preTalent);
            t = Replace(t, "{1}", std::to_string(n.preTalentLv));
            hintText(t);
            break;
        }
        case TalentOutcome::NoSoul:
            button->SetActive(true);
            label("SkillIcon_btnTxt_levelUp");
            if (info->btnCostValue) info->btnCostValue->SetColor(kCostRed);
            break;
        case TalentOutcome::Raised:
            button->SetActive(true);
            label("SkillIcon_btnTxt_levelUp");
            action->SetInteractable(true);
            (void)action->onClick.AddListener([this, ref = Ref<SkillIcon>(node)] {
                if (ref) (void)LevelUp(ref.Get());
            });
            break;
        case TalentOutcome::UnknownTalent:
            break;
    }
}

// ---- actions --------------------------------------------------------------------------------

void SkillManager::PlayBurst(SkillIcon* node, bool talent) {
    if (!burst || !node) return;
    GameObject* b = burst->gameObject();
    b->transform()->SetParent(node->transform()->parent(), false);
    burst->Play(RT(node->gameObject())->anchoredPosition(),
                SkillTreeLayout::LearnBurstScale(node->size) / 2,
                talent ? Color{0.55f, 0.95f, 0.8f, 1} : Color{1, 0.85f, 0.4f, 1});
    PlaySound(talent ? SoundPaths::kTalentLevelUp : SoundPaths::kSkillLearn);
}

LearnOutcome SkillManager::Learn(SkillIcon* node) {
    if (!node || node->Kind != SkillKind::Battle) return LearnOutcome::UnknownSkill;
    const LearnOutcome outcome = BattleTree().Learn(node->SkillId, access_);
    if (outcome != LearnOutcome::Learned) return outcome;
    PlayBurst(node, false);
    // Every battle node and line refreshes, so neighbours open without being selected.
    HeroEvents::Raise(HeroEvents::OnSkillIconsRefresh);
    if (!HeroEvents::OnSkillIconsRefresh.HasListeners()) RefreshSkillIcons();
    if (Selected() == node || CurSkill == node->SkillId) Check(node);
    return outcome;
}

TalentOutcome SkillManager::LevelUp(SkillIcon* node) {
    Hero* hero = TheHero();
    if (!node || !hero || node->Kind != SkillKind::Talent) return TalentOutcome::UnknownTalent;
    const TalentOutcome outcome = Talents().LevelUp(node->SkillId, *hero);
    if (outcome != TalentOutcome::Raised) return outcome;
    PlayBurst(node, true);
    if (OnTalentIconsRefresh.HasListeners())
        OnTalentIconsRefresh.Invoke();
    else
        RefreshTalentIcons();
    Check(node);
    return outcome;
}

// ---- talent reset ---------------------------------------------------------------------------

void SkillManager::OpenTalentResetWnd() {
    if (!talentResetWnd) return;
    Hero* hero = TheHero();
    const std::int32_t count = TalentResetCount();
    if (talentResetTitleTxt) talentResetTitleTxt->SetText(Localize::Txt("SkillPageUi_TalentReset_Title"));
    const bool byAd = TalentReset::IsByAd(count);
    if (talentResetDescTxt)
        talentResetDescTxt->SetText(Localize::Txt(byAd ? "SkillPageUi_TalentReset_Desc_Ad"
                                                       : "SkillPageUi_TalentReset_Desc_Crystal"));
    if (talentResetAdBtn) talentResetAdBtn->gameObject()->SetActive(byAd);
    if (talentResetCrystalBtn) talentResetCrystalBtn->gameObject()->SetActive(!byAd);
    if (talentResetAdBtnTxt) talentResetAdBtnTxt->SetText(Localize::Txt("SkillPageUi_TalentReset_Btn"));
    if (talentResetCrystalBtnTxt)
        talentResetCrystalBtnTxt->SetText(Localize::Txt("SkillPageUi_TalentReset_Btn"));
    if (!byAd) {
        const std::int32_t price = TalentReset::GetTalentResetCost(count);
        const bool enough = hero && hero->Crystal() >= price;
        if (talentResetCostTxt) talentResetCostTxt->SetText(std::to_string(price));
        if (talentResetCrystalCostTxt) {
            talentResetCrystalCostTxt->SetText(std::to_string(price));
            talentResetCrystalCostTxt->SetColor(enough ? Color::White() : Color{1, 0, 0, 1});
        }
        if (talentResetCrystalBtn) talentResetCrystalBtn->SetInteractable(enough);
    }
    if (Modal::IsInitialized())
        Modal::Open(talentResetWnd.Get(), true, false);
    else
        talentResetWnd->SetActive(true);
    PlaySound(SoundPaths::kWindowOpen);
}

void SkillManager::CloseTalentResetWnd() {
    if (!talentResetWnd || !talentResetWnd->activeSelf()) return;
    if (Modal::IsInitialized())
        Modal::Close(talentResetWnd.Get());
    else
        talentResetWnd->SetActive(false);
}

void SkillManager::WatchTalentResetAd() {
    if (AdsManager* ads = AdsManager::Instance()) ads->ShowAds(TalentReset::kAdPlacement);
}

void SkillManager::OnTalentResetAdFinished(const std::string& placement) {
    if (placement != TalentReset::kAdPlacement) return;
    ResetAllTalents();
    CloseTalentResetWnd();
}

TalentReset::Outcome SkillManager::ResetTalentsWithCrystal() {
    Hero* hero = TheHero();
    if (!hero) return TalentReset::Outcome::NoHero;
    const TalentReset::Outcome outcome = TalentReset::ResetWithCrystal(*hero);
    if (outcome == TalentReset::Outcome::Reset) {
        RefreshTalentIcons();
        CloseTalentResetWnd();
        for (auto& icon : TalentIcons)
            if (icon && icon->SkillId == HeroTalents::kLevel) Check(icon.Get());
    } else if (outcome == TalentReset::Outcome::NotEnoughCrystals) {
        // The crystals fell short since the window opened: show the price as it stands.
        OpenTalentResetWnd();
    }
    return outcome;
}

void SkillManager::ResetAllTalents() {
    Hero* hero = TheHero();
    if (!hero) return;
    TalentReset::ResetAllTalents(*hero);
    RefreshTalentIcons();
    for (auto& icon : TalentIcons)
        if (icon && icon->SkillId == HeroTalents::kLevel) Check(icon.Get());
}

// ---- building -------------------------------------------------------------------------------

namespace {

Toggle* MakeTab(GameObject* row, const std::string& name, ToggleGroup* group) {
    GameObject* tab = CreateUiObject(name, row->transform());
    Image* back = UiKit::SlicedImage(tab, "UI/Kit/Tab/Normal");
    back->SetRaycastTarget(true);
    GameObject* selected = Fill("Selected", tab);
    Image* on = UiKit::SlicedImage(selected, "UI/Kit/Tab/Selected");
    on->SetRaycastTarget(false);
    Text* label = UiKit::Label(Fill("ButtonOnImage", tab, 6), 40, UiKit::Ink::Light,
                               TextAnchor::MiddleCenter, true);
    label->gameObject()->name = "ShopTapText";
    auto* toggle = tab->AddComponent<Toggle>();
    toggle->targetGraphic = Ref<Graphic>(back);
    toggle->graphic = Ref<Graphic>(on);
    toggle->SetGroup(group);
    Ref<Text> text(label);
    (void)toggle->onValueChanged.AddListener([text](bool isOn) {
        if (text) text->SetColor(isOn ? UiKit::Ink::Dark : UiKit::Ink::Light);
    });
    return toggle;
}

SkillIcon* MakeNode(SkillManager* page, GameObject* content, SkillKind kind, std::size_t index,
                    const std::string& key, SkillCell cell, IconSizeType size,
                    const std::string& sprite, const std::string& folder) {
    GameObject* go = CreateUiObject(key, content->transform());
    RectTransform* rt = RT(go);
    rt->SetAnchors({0, 0}, {0, 0});
    rt->SetPivot({0.5f, 0.5f});
    rt->SetSizeDelta({SkillManager::kNodeSize, SkillManager::kNodeSize});
    const Vector3 p = SkillTreeLayout::CellToPosition(kind, cell);
    rt->SetAnchoredPosition({p.x, p.y});
    const float s = SkillTreeLayout::IconScale(kind, size);
    rt->SetLocalScale({s, s, 1});
    auto* image = go->AddComponent<Image>();
    image->SetSprite(Sprites::Load(folder + "/" + sprite, 128, 128));
    image->preserveAspect = true;
    auto* icon = go->AddComponent<SkillIcon>();
    icon->Kind = kind;
    icon->SkillId = key;
    icon->index = index;
    icon->size = size;
    icon->image = Ref<Image>(image);
    icon->page = Ref<SkillManager>(page);
    auto* button = go->AddComponent<Button>();
    button->targetGraphic = Ref<Graphic>(image);
    Ref<SkillIcon> self(icon);
    (void)button->onClick.AddListener([self] {
        if (self && self->page) self->page->Check(self.Get());
    });
    GameObject* ring = At("Ring", go, {0.5f, 0.5f}, 0, 0, 138, 138);
    UiKit::Picture(ring, "UI/SkillTree/Ring", 138, 138);
    ring->SetActive(false);
    icon->ring = Ref<GameObject>(ring);
    GameObject* lock = At("Lock", go, {1, 0}, -18, 18, 58, 58);
    UiKit::Picture(lock, "UI/SkillTree/Lock", 58, 58);
    icon->lockMark = Ref<GameObject>(lock);
    if (kind == SkillKind::Talent) {
        GameObject* badge = At("Lv", go, {0.5f, 0}, 0, 2, 66, 40);
        UiKit::Picture(badge, "UI/SkillTree/Badge", 66, 40);
        Text* lv = UiKit::Label(Fill("Text", badge), 28, UiKit::Ink::Gold, TextAnchor::MiddleCenter,
                                true);
        badge->SetActive(false);
        icon->badge = Ref<GameObject>(badge);
        icon->lv = Ref<Text>(lv);
    }
    return icon;
}

// One line per linked pair, below every node.
template <typename Tree>
void MakeLines(GameObject* content, SkillKind kind, const Tree& tree,
               std::vector<LineManager::Entry>& out) {
    const auto& nodes = tree.Nodes();
    for (std::size_t a = 0; a < nodes.size(); ++a) {
        for (std::size_t b : nodes[a].links) {
            // A link both rows name is drawn once.
            const auto& back = nodes[b].links;
            if (b < a && std::find(back.begin(), back.end(), a) != back.end()) continue;
            if (!SkillTreeLayout::IsCellInGrid(kind, nodes[a].cell) ||
                !SkillTreeLayout::IsCellInGrid(kind, nodes[b].cell))
                continue;
            Line* line = SkillTreeLayout::CreateLinkLine(content, kind, nodes[a].key,
                                                         nodes[a].cell, nodes[b].key,
                                                         nodes[b].cell);
            out.push_back({Ref<Line>(line), a, b});
        }
    }
}

GameObject* MakeContent(const std::string& name, GameObject* viewport, SkillKind kind) {
    GameObject* content = CreateUiObject(name, viewport->transform());
    RectTransform* rt = RT(content);
    const auto& grid = SkillTreeLayout::GridOf(kind);
    // A cell's width of margin beyond the last cell, so the outer nodes are not cut.
    const Vector2 cell{grid.size.x / grid.spec.x, grid.size.y / grid.spec.y};
    rt->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rt->SetPivot({0.5f, 0.5f});
    rt->SetSizeDelta({grid.size.x + cell.x, grid.size.y + cell.y});
    return content;
}

void BuildResetWindow(SkillManager* page, GameObject* root) {
    GameObject* wnd = Fill("Talent Reset Wnd", root);
    UiKit::Dim(wnd)->SetRaycastTarget(true);
    GameObject* body = At("Window", wnd, {0.5f, 0.5f}, 0, 0, 860, 640);
    UiKit::Panel(body)->SetRaycastTarget(true);
    page->talentResetTitleTxt =
        Ref<Text>(UiKit::Ribbon(At("Ribbon", body, {0.5f, 1}, 0, -10, 600, 116), 54));
    Button* close = UiKit::CloseButton(At("Close", body, {1, 1}, -30, -30, 100, 100));
    (void)close->onClick.AddListener([page] { page->CloseTalentResetWnd(); });
    Text* desc = UiKit::Label(Child("Desc", body, {0, 0}, {1, 1}, 80, 300, 80, 110), 42,
                              UiKit::Ink::Dark, TextAnchor::MiddleCenter, false);
    page->talentResetDescTxt = Ref<Text>(desc);
    GameObject* cost = At("Cost", body, {0.5f, 0}, 0, 250, 300, 70);
    UiKit::Picture(At("Icon", cost, {0, 0.5f}, 60, 0, 64, 64), kCrystalIcon, 64, 64);
    page->talentResetCostTxt = Ref<Text>(UiKit::Label(
        Child("Value", cost, {0, 0}, {1, 1}, 110, 0, 0, 0), 46, UiKit::Ink::Dark,
        TextAnchor::MiddleLeft, true));
    Button* ad = UiKit::MakeButton(At("Ad Btn", body, {0.5f, 0}, 0, 120, 420, 132),
                                   UiKit::ButtonStyle::Blue, 46);
    page->talentResetAdBtn = Ref<Button>(ad);
    page->talentResetAdBtnTxt = Ref<Text>(ButtonText(ad));
    (void)ad->onClick.AddListener([page] { page->WatchTalentResetAd(); });
    Button* crystal = UiKit::MakeButton(At("Crystal Btn", body, {0.5f, 0}, 0, 120, 420, 132),
                                        UiKit::ButtonStyle::Gold, 46);
    page->talentResetCrystalBtn = Ref<Button>(crystal);
    page->talentResetCrystalBtnTxt = Ref<Text>(ButtonText(crystal));
    RT(ButtonText(crystal)->gameObject())->SetOffsetMax({-120, 0});
    GameObject* price = At("Price", crystal->gameObject(), {1, 0.5f}, -80, 4, 140, 60);
    UiKit::Picture(At("Icon", price, {0, 0.5f}, 22, 0, 44, 44), kCrystalIcon, 44, 44);
    page->talentResetCrystalCostTxt = Ref<Text>(
        UiKit::Label(Child("Value", price, {0, 0}, {1, 1}, 48, 0, 0, 0), 34, UiKit::Ink::Light,
                     TextAnchor::MiddleLeft, true));
    (void)crystal->onClick.AddListener([page] { (void)page->ResetTalentsWithCrystal(); });
    wnd->SetActive(false);
    page->talentResetWnd = Ref<GameObject>(wnd);
}

void BuildInfoPanel(SkillManager* page, GameObject* map) {
    GameObject* panel = Child("Skill Info", map, {0, 0}, {1, 0}, 12, 12, 12, -392);
    UiKit::Card(panel)->SetRaycastTarget(true);
    auto* info = panel->AddComponent<SkillInfo>();
    info->page = Ref<SkillManager>(page);
    GameObject* slot = At("Slot", panel, {0, 1}, 110, -110, 150, 150);
    UiKit::Slot(slot);
    auto* icon = At("Icon", slot, {0.5f, 0.5f}, 0, 0, 120, 120)->AddComponent<Image>();
    icon->preserveAspect = true;
    icon->SetRaycastTarget(false);
    info->icon = Ref<Image>(icon);
    GameObject* title = Child("Title", panel, {0, 1}, {1, 1}, 210, -100, 40, 30);
    info->name = Ref<Text>(UiKit::Label(Fill("Name", title), 46, UiKit::Ink::Dark,
                                        TextAnchor::MiddleLeft, true));
    Text* desc = UiKit::Label(Child("Desc", panel, {0, 0}, {1, 1}, 210, 150, 40, 110), 34,
                              UiKit::Ink::Soft, TextAnchor::UpperLeft, false);
    desc->SetRichText(true);
    info->desc = Ref<Text>(desc);
    Text* sub = UiKit::Label(Child("Sub", panel, {0, 0}, {1, 0}, 40, 26, 470, -120), 32,
                             kHintInk, TextAnchor::MiddleLeft, false);
    info->subText = Ref<Text>(sub);
    Button* action = UiKit::MakeButton(At("Button", panel, {1, 0}, -230, 88, 400, 124),
                                       UiKit::ButtonStyle::Confirm, 44);
    info->action = Ref<Button>(action);
    info->button = Ref<GameObject>(action->gameObject());
    Text* label = ButtonText(action);
    RT(label->gameObject())->SetOffsetMax({-130, 0});
    info->btnActive = Ref<Text>(label);
    GameObject* cost = At("Cost", action->gameObject(), {1, 0.5f}, -76, 4, 130, 60);
    info->btnCostImage = Ref<Image>(UiKit::Picture(At("Icon", cost, {0, 0.5f}, 24, 0, 48, 48),
                                            kSkillPointIcon, 48, 48));
    info->btnCostValue = Ref<Text>(UiKit::Label(Child("Value", cost, {0, 0}, {1, 1}, 52, 0, 0, 0),
                                                36, UiKit::Ink::Light, TextAnchor::MiddleLeft,
                                                true));
    panel->SetActive(false);
    page->info = Ref<SkillInfo>(info);
}

}  // namespace

SkillManager* SkillManager::Build(GameObject* panel) {
    Transform* contentT = panel->transform()->Find("Frame/Content");
    GameObject* root = contentT ? contentT->gameObject() : panel;
    // The page starts inactive, so its components wake when the player first opens it.
    const bool wasActive = root->activeSelf();
    root->SetActive(false);
    auto* page = root->AddComponent<SkillManager>();

    // Tabs under the panel's ribbon.
    GameObject* tabs = Child("Tabs", root, {0, 1}, {1, 1}, 0, -186, 0, 84);
    auto* row = tabs->AddComponent<HorizontalLayoutGroup>();
    row->spacing = 8;
    row->childForceExpandWidth = true;
    row->childForceExpandHeight = true;
    auto* group = tabs->AddComponent<ToggleGroup>();
    Toggle* skill = MakeTab(tabs, "Skill Toggle", group);
    Toggle* talent = MakeTab(tabs, "Talent Toggle", group);
    Toggle* click = MakeTab(tabs, "Click Toggle", group);
    skill->SetIsOnWithoutNotify(true);
    page->skillToggle = Ref<Toggle>(skill);
    page->talentToggle = Ref<Toggle>(talent);
    page->clickToggle = Ref<Toggle>(click);
    skill->GetComponentInChildren<Text>(true)->SetColor(UiKit::Ink::Dark);
    const struct {
        Toggle* toggle;
        SkillPageTab tab;
    } handlers[] = {{skill, SkillPageTab::Battle},
                    {talent, SkillPageTab::Talent},
                    {click, SkillPageTab::Click}};
    for (const auto& h : handlers) {
        const SkillPageTab tab = h.tab;
        (void)h.toggle->onValueChanged.AddListener([page, tab](bool on) {
            if (on) page->SetTab(tab);
        });
    }

    // The trees' area: a dark sky the nodes shine on.
    GameObject* map = Child("Map", root, {0, 0}, {1, 1}, 0, 0, 0, 196);
    GameObject* treeArea = Fill("Skill Tree", map);
    page->treeArea = Ref<GameObject>(treeArea);
    ScrollRect* scroll = CreateScrollView("Scroll View", treeArea->transform());
    RT(scroll->gameObject())->Stretch(6, 6, 6, 6);
    UiKit::Paint(scroll->gameObject(), kTreeBack, 18)->SetRaycastTarget(true);
    scroll->horizontal = true;
    scroll->vertical = true;
    GameObject* viewport = scroll->viewport ? scroll->viewport->gameObject() : scroll->gameObject();
    // The view's own content is replaced by the two trees.
    if (scroll->content) DestroyImmediate(scroll->content->gameObject());
    page->scrollView = Ref<ScrollRect>(scroll);

    const std::string folder = TableRegistry::IsPublished()
                                   ? TableRegistry::Current().GetConfig().skillIconPath
                                   : std::string("UI/SkillIcon");
    BattleSkillTree& battleTree = BattleTree();
    TalentTree& talentTree = Talents();
    GameObject* battleContent = MakeContent("Content - Battle Skill", viewport, SkillKind::Battle);
    GameObject* talentContent = MakeContent("Content - Talent Skill", viewport, SkillKind::Talent);
    auto* lines = treeArea->AddComponent<LineManager>();
    page->lineManager = Ref<LineManager>(lines);
    const auto& bNodes = battleTree.Nodes();
    for (std::size_t i = 0; i < bNodes.size(); ++i) {
        const auto& n = bNodes[i];
        page->BattleIcons.emplace_back(MakeNode(page, battleContent, SkillKind::Battle, i, n.key,
                                                n.cell, n.size, n.row->Sprite(), folder));
    }
    MakeLines(battleContent, SkillKind::Battle, battleTree, lines->battleLines);
    const auto& tNodes = talentTree.Nodes();
    for (std::size_t i = 0; i < tNodes.size(); ++i) {
        const auto& n = tNodes[i];
        page->TalentIcons.emplace_back(MakeNode(page, talentContent, SkillKind::Talent, i, n.key,
                                                n.cell, n.size, n.row->Sprite(), folder));
    }
    MakeLines(talentContent, SkillKind::Talent, talentTree, lines->talentLines);
    page->battleSkillContent = Ref<RectTransform>(RT(battleContent));
    page->talentSkillContent = Ref<RectTransform>(RT(talentContent));
    scroll->content = Ref<RectTransform>(RT(battleContent));
    talentContent->SetActive(false);

    // The selected node's glow and the learning sparks, moved to their node when used.
    GameObject* sel = At("Selection", battleContent, {0, 0}, 0, 0, 140, 140);
    UiKit::Picture(sel, "UI/SkillTree/Glow", 140, 140);
    sel->SetActive(false);
    page->selection = Ref<GameObject>(sel);
    GameObject* burstGo = At("Burst", battleContent, {0, 0}, 0, 0, 1, 1);
    auto* burst = burstGo->AddComponent<SkillLearnBurst>();
    for (int i = 0; i < 12; ++i) {
        GameObject* spark = At("Spark", burstGo, {0.5f, 0.5f}, 0, 0, 40, 40);
        burst->sparks.emplace_back(UiKit::Picture(spark, "Effects/Learn/Particle", 40, 40));
        spark->SetActive(false);
    }
    page->burst = Ref<SkillLearnBurst>(burst);

    auto* zoom = root->AddComponent<SkillTreeScale>();
    zoom->scrollRect = Ref<ScrollRect>(scroll);
    zoom->battleContent = page->battleSkillContent;
    zoom->talentContent = page->talentSkillContent;

    // The hint and the tab's buttons over the top of the tree.
    Text* hint = UiKit::Label(Child("Hint", treeArea, {0, 1}, {1, 1}, 30, -70, 30, 14), 32,
                              Color{0.85f, 0.8f, 0.7f, 0.9f}, TextAnchor::MiddleCenter, false);
    page->hint = Ref<Text>(hint);
    Button* plan = UiKit::MakeButton(At("Build Plan Btn", treeArea, {0, 1}, 230, -130, 420, 104),
                                     UiKit::ButtonStyle::Neutral, 38);
    (void)plan->onClick.AddListener([] {
        if (openBuildPlan) openBuildPlan();
    });
    page->buildPlanButton = Ref<Button>(plan);
    Button* resetBtn = UiKit::MakeButton(
        At("Talent Reset Btn", treeArea, {0, 1}, 230, -130, 420, 104), UiKit::ButtonStyle::Gold, 38);
    (void)resetBtn->onClick.AddListener([page] { page->OpenTalentResetWnd(); });
    page->talentResetWndButton = Ref<Button>(resetBtn);

    BuildInfoPanel(page, map);

    // The "i" buttons and the help card they show (the page's "SkillInfo").
    GameObject* details = At("SkillDetails", treeArea, {1, 1}, -70, -130, 96, 96);
    Button* skillHelp = UiKit::MakeButton(Fill("Skill Help", details), UiKit::ButtonStyle::Blue, 52);
    ButtonText(skillHelp)->SetText("i");
    Button* talentHelp = UiKit::MakeButton(Fill("Talent Help", details), UiKit::ButtonStyle::Blue, 52);
    ButtonText(talentHelp)->SetText("i");
    page->skillHelpButton = Ref<Button>(skillHelp);
    page->talentHelpButton = Ref<Button>(talentHelp);
    GameObject* help = At("SkillInfo", map, {0.5f, 0.5f}, 0, 60, 760, 460);
    UiKit::Panel(help)->SetRaycastTarget(true);
    page->helpTitle = Ref<Text>(UiKit::Ribbon(At("Ribbon", help, {0.5f, 1}, 0, -10, 520, 104), 48));
    page->helpDesc = Ref<Text>(UiKit::Label(Child("Desc", help, {0, 0}, {1, 1}, 70, 60, 70, 110),
                                            38, UiKit::Ink::Dark, TextAnchor::MiddleCenter, false));
    UiKit::CloseButton(At("Close", help, {1, 1}, -24, -24, 90, 90));
    page->helpCard = Ref<GameObject>(help);
    auto* wiring = details->AddComponent<SkillDetails>();
    wiring->infoButtons = {Ref<Button>(skillHelp), Ref<Button>(talentHelp)};
    wiring->infoImages.resize(2);
    help->SetActive(false);

    // The click skills' tab.
    GameObject* clickArea = Fill("Click", map);
    page->clickUiGo = Ref<GameObject>(clickArea);
    if (clickPageBuilder) clickPageBuilder(clickArea);
    clickArea->SetActive(false);

    BuildResetWindow(page, root);
    root->SetActive(wasActive);
    return page;
}

void SkillManager::Install() {
    Scenes::SetPanelBuilder(UiManager::MainPanel::Skill, [](GameObject* panel) { Build(panel); });
    // The click tab hosts the click-skill page.
    clickPageBuilder = [](GameObject* area) { ClickPage::Build(area); };
}

}  // namespace ashvale
