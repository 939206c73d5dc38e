/*
 * Runs the skill page: the battle and talent trees share one scroll view and one info panel, and
 * the click tab shows its own area instead. The tree models sit in static slots, so they can be
 * asked about learning without a page. A refresh reads the hero into a model, copies the node
 * states to the icons, redraws the lines and then updates the open panel. Check selects a node and
 * fills the panel, whose button calls Learn or LevelUp; a success leads back into a refresh.
 * Changing the tab hides the panel before the tree is fitted to the view.
 */
#include "skills/skill_page.h"

#include <algorithm>
#include <memory>

#include "battle/hero.h"
#include "economy/ads_manager.h"
#include "engine/audio/audio.h"
#include "engine/random/random.h"
#include "engine/render/sprite.h"
#include "engine/static_state.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_system.h"
#include "foundation/config/table_registry.h"
#include "foundation/localization/localization_manager.h"
#include "foundation/localization/localize.h"
#include "foundation/screens/main_shell.h"
#include "foundation/screens/scenes.h"
#include "foundation/shell/audio_manager.h"
#include "foundation/shell/modal.h"
#include "foundation/shell/page_kit.h"
#include "foundation/shell/sound_paths.h"
#include "foundation/text/rich_text_formatter.h"
#include "skills/click_page.h"
#include "skills/skill_tree_zoom.h"

namespace ashvale {

using namespace engine;

Ref<SkillManager> SkillManager::Instance;
SkillManager::SkillPageTab SkillManager::Tab = SkillManager::SkillPageTab::Battle;
// Keeps the last chosen id even while the info panel is hidden; Selected also asks whether the
// panel is showing.
std::string SkillManager::CurSkill;
Event<> SkillManager::OnTalentIconsRefresh;

namespace {

// The model belongs to this slot and not to the page, so it outlives the page object.
std::unique_ptr<BattleSkillTree>& BattleTreeSlot() {
    static std::unique_ptr<BattleSkillTree> tree;
    return tree;
}
std::unique_ptr<TalentTree>& TalentTreeSlot() {
    static std::unique_ptr<TalentTree> tree;
    return tree;
}

// Puts the static state back to its start. References to the old models end here; the next
// BattleTree or Talents call builds new ones. The click page builder is emptied too, so Install
// has to run again before it is needed.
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
constexpr Color kCrystalShort{1, 0, 0, 1};

RectTransform* RectOf(GameObject* go) {
    return static_cast<RectTransform*>(go->transform());
}

void PlaySound(const char* path) {
    // A clip that does not load is skipped silently.
    if (auto clip = AudioClips::Load(path)) AudioManager::PlaySfx(clip);
}

Hero* TheHero() {
    return Hero::Instance ? Hero::Instance.Get() : nullptr;
}

}  // namespace

// ---- the models ---------------------------------------------------------------------------

BattleSkillTree& SkillManager::BattleTree() {
    auto& slot = BattleTreeSlot();
    if (!slot) {
        // The choice between table data and a default tree is made once and holds until the slot
        // is reset, so publish the tables before the first call.
        slot =
            TableRegistry::IsPublished()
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

// Learns by id with or without a page. If the page has an icon for the skill, the call goes
// through Learn for the burst and the panel; otherwise the model alone changes and the event tells
// the listeners.
LearnOutcome SkillManager::LearnSkillById(const std::string& key) {
    HeroSkillTreeAccess access;
    BattleSkillTree& tree = BattleTree();
    // Brings the model up to the hero's present state before it judges whether the skill can be
    // learned.
    tree.Refresh(access);
    if (Instance)
        for (auto& icon : Instance->BattleIcons)
            if (icon && icon->SkillId == key) return Instance->Learn(icon.Get());
    const LearnOutcome outcome = tree.Learn(key, access);
    if (outcome == LearnOutcome::Learned) HeroEvents::Raise(HeroEvents::OnSkillIconsRefresh);
    return outcome;
}

bool SkillManager::IsAnyTalentCanLearn() {
    Hero* hero = TheHero();
    if (!hero) return false;
    TalentTree& tree = Talents();
    // The hero may have changed since the last look, so the model is refreshed before each answer.
    // This needs no page.
    tree.Refresh(*hero);
    return tree.IsAnyTalentCanLearn();
}

// ---- life -----------------------------------------------------------------------------------

void SkillManager::Awake() {
    Instance = Ref<SkillManager>(this);
    // These handlers capture this, so each connection is kept in connections_ and cut in
    // OnDestroy. They do not depend on the page being enabled.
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
    // Until this is set OnEnable returns at once, so the first opening is prepared here and later
    // ones there.
    started_ = true;
    RefreshSkillIcons();
    RefreshTalentIcons();
    UpdateUi();
    // Comes after the refreshes because the opening view picks its battle nodes from the refreshed
    // model.
    OnToggle();
}

void SkillManager::OnEnable() {
    if (!started_) return;
    RefreshSkillIcons();
    RefreshTalentIcons();
    // The page opens on the battle tree. Its tabs are not enabled yet here, so their group
    // cannot turn the other tabs off: that is done by hand, or the tab left open last time
    // would look open still and a tap on it would not open it.
    if (skillToggle) skillToggle->SetIsOn(true);
    for (Toggle* other : {talentToggle.Get(), clickToggle.Get()})
        if (other) other->SetIsOnWithoutNotify(false);
    // Set outright as well, so the reset of the view does not depend on the toggle reporting a
    // change.
    SetTab(SkillPageTab::Battle);
    CloseTalentResetWnd();
}

void SkillManager::OnDestroy() {
    connections_.Clear();
    // A newer page may have taken Instance in its own Awake; the old one must not clear it then.
    if (Instance.Get() == this) Instance.Reset();
}

// ---- refresh --------------------------------------------------------------------------------

void SkillManager::RefreshSkillIcons() {
    BattleSkillTree& tree = BattleTree();
    // Caching is on for the tree and its lines only. Keep early returns out of this stretch, or
    // the closing false would be missed and later reads would still run with caching on.
    access_.CacheUnlocked(true);
    tree.Refresh(access_);
    const auto& nodes = tree.Nodes();
    for (auto& icon : BattleIcons) {
        if (!icon) continue;
        // The index is the node's place in the model, so the icons have to be built in the same
        // node order.
        const auto& n = nodes[icon->index];
        icon->Apply(n.state, n.look, n.canLearn, 0);
    }
    if (lineManager) lineManager->RefreshSkillLines(tree, access_);
    access_.CacheUnlocked(false);
    // Refills the panel without moving the view or the selection mark. The talent refresh below
    // goes through Check instead, which does both when needed.
    if (Selected() && Selected()->Kind == SkillKind::Battle) RefreshInfoButton();
}

void SkillManager::RefreshTalentIcons() {
    Hero* hero = TheHero();
    // Without a hero the icons keep their last look.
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

// Locks the icons directly, without reading the hero; lines and the info panel wait for the next
// refresh.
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
    // A value outside the known tabs throws before any part of the page has been switched.
    if (!battle && !talent && Tab != SkillPageTab::Click) throw std::out_of_range("Tab");
    const auto show = [](GameObject* go, bool on) {
        if (go && go->activeSelf() != on) go->SetActive(on);
    };
    show(treeArea.Get(), battle || talent);
    // The click page has the room of the tree and its bar.
    show(toolbar.Get(), battle || talent);
    // This object and the others reached with an arrow here must be bound; those passed with Get()
    // may be empty.
    show(battleSkillContent->gameObject(), battle);
    show(talentSkillContent->gameObject(), talent);
    RectTransform* content = battle ? battleSkillContent.Get() : talentSkillContent.Get();
    // Both trees use the same scroll view, so its content is swapped before ShowOpeningView
    // measures it. On the click tab the old content stays.
    if (battle || talent) scrollView->content = Ref<RectTransform>(content);
    // The button shows only while something has been installed to open the build plan.
    show(buildPlanButton->gameObject(), battle && openBuildPlan);
    show(talentResetWndButton->gameObject(), talent);
    show(skillHelpButton->gameObject(), battle);
    show(talentHelpButton->gameObject(), talent);
    show(helpCard.Get(), false);
    FillHelp();
    show(clickUiGo.Get(), Tab == SkillPageTab::Click);
    // Must come before the opening view: the panel takes room from the tree, and the fit should
    // count the full room.
    HideInfo();
    if (battle || talent) ShowOpeningView();
}

void SkillManager::FillHelp() {
    if (!TableRegistry::IsPublished()) return;
    // Every tab but the talent one uses the skill row. A missing row clears both texts, while
    // unpublished tables leave them as they are.
    const InfoData* row = TableRegistry::Current().InfoDataByKey().Find(
        Tab == SkillPageTab::Talent ? "Info_Talent" : "Info_Skill");
    helpTitle->SetText(row ? Localize::SelectTitle(*row) : std::string());
    helpDesc->SetText(row ? Localize::AutoFormat(Localize::SelectDesc(*row)) : std::string());
}

void SkillManager::UpdateUi() {
    // The fixed texts follow the language by themselves; these are made from the tables.
    FillHelp();
    // Selecting the same node again rebuilds its name, description and hint in the new language.
    if (SkillIcon* node = Selected()) Check(node);
}

// ---- the view -------------------------------------------------------------------------------

void SkillManager::ShowOpeningView() {
    if (!scrollView || !scrollView->content) return;
    const bool talent = Tab == SkillPageTab::Talent;
    const SkillKind kind = talent ? SkillKind::Talent : SkillKind::Battle;
    std::vector<std::size_t> focus;
    TreeBounds bounds;
    // The talent tab frames the whole tree, the battle tab only the nodes the model picks for
    // opening. With no nodes the view stays as it was.
    if (talent) {
        for (std::size_t i = 0; i < Talents().Nodes().size(); ++i) focus.push_back(i);
        bounds = SkillPageModel::BoundsOf(kind, Talents(), focus);
    } else {
        focus = SkillPageModel::OpeningNodes(BattleTree());
        bounds = SkillPageModel::BoundsOf(kind, BattleTree(), focus);
    }
    if (focus.empty()) return;
    // Panels may just have been shown or hidden, so the layout is brought up to date before the
    // view's size is read.
    UiSystem::UpdateLayoutIfChanged();
    RectTransform* view =
        scrollView->viewport ? scrollView->viewport.Get() : RectOf(scrollView->gameObject());
    const Rect vr = view->rect();
    const Vector2 contentSize = scrollView->content->sizeDelta();
    const float s = SkillPageModel::FitScale(bounds, {vr.width, vr.height}, contentSize,
                                             SkillTreeZoom::kPinchMin, kOpeningScaleMost);
    // SetScales takes both scales, so the scale of the tree not being shown is handed back
    // unchanged.
    if (auto* zoom = GetComponent<SkillTreeScale>())
        zoom->SetScales(talent ? zoom->zoom().battleScale : s,
                        talent ? s : zoom->zoom().talentScale);
    // Centring comes after scaling because it measures the content at its scaled size.
    CenterOnPoint(bounds.center());
}

// Takes a point in the content's own unscaled units, counted from its lower left corner, and
// scrolls it to the middle of the view.
void SkillManager::CenterOnPoint(Vector2 point) {
    if (!scrollView || !scrollView->content) return;
    RectTransform* content = scrollView->content.Get();
    RectTransform* view =
        scrollView->viewport ? scrollView->viewport.Get() : RectOf(scrollView->gameObject());
    UiSystem::UpdateLayoutIfChanged();
    const Rect cr = content->WorldRect(), vr = view->WorldRect();
    const Vector2 size = content->sizeDelta();
    // Turns the point into world units: with a content 1000 wide drawn 500 wide, x = 300 lies 150
    // from the left edge. A zero size uses the factor 1 to avoid dividing by zero.
    const Vector2 at{cr.x + point.x * (size.x > 0 ? cr.width / size.x : 1),
                     cr.y + point.y * (size.y > 0 ? cr.height / size.y : 1)};
    // The content's left edge that puts the point in the middle of the view.
    const float left = vr.x + vr.width / 2 - (at.x - cr.x);
    const float bottom = vr.y + vr.height / 2 - (at.y - cr.y);
    // Position 0 shows the left or bottom edge, 1 the other. With a view from 0 to 400, a content
    // 1000 wide and the point 600 in, left is -400 and the result 400 / 600, about 0.67. A point
    // 100 in gives about -0.17, as nothing is clamped here. Content that fits in the view gets
    // 0.5.
    const Vector2 n{cr.width > vr.width ? (vr.x - left) / (cr.width - vr.width) : 0.5f,
                    cr.height > vr.height ? (vr.y - bottom) / (cr.height - vr.height) : 0.5f};
    scrollView->SetNormalizedPosition(n);
}

void SkillManager::CenterOn(SkillIcon* node) {
    if (!node) return;
    // Works because the node's anchored position is read as a point of the content, so nodes have
    // to be placed from its lower left corner.
    CenterOnPoint(RectOf(node->gameObject())->anchoredPosition());
}

void SkillManager::KeepInView(SkillIcon* node) {
    if (!scrollView || !scrollView->content || !node) return;
    RectTransform* view =
        scrollView->viewport ? scrollView->viewport.Get() : RectOf(scrollView->gameObject());
    UiSystem::UpdateLayoutIfChanged();
    const Rect vr = view->WorldRect(), nr = RectOf(node->gameObject())->WorldRect();
    // The whole node must be in view; touching the edge counts as inside. A node already in sight
    // causes no scrolling.
    const bool inside =
        nr.x >= vr.x && nr.y >= vr.y && nr.xMax() <= vr.xMax() && nr.yMax() <= vr.yMax();
    if (!inside) CenterOn(node);
}

// ---- selection ------------------------------------------------------------------------------

SkillIcon* SkillManager::Selected() const {
    // A selection needs both an id and a visible panel, so hiding the panel is enough to deselect.
    if (CurSkill.empty() || !info || !info->gameObject()->activeSelf()) return nullptr;
    // Only the open tab's icons are searched, so an id left from the other tree is not found.
    const auto& icons = Tab == SkillPageTab::Talent ? TalentIcons : BattleIcons;
    for (const auto& icon : icons)
        if (icon && icon->SkillId == CurSkill) return icon.Get();
    return nullptr;
}

void SkillManager::HideInfo() {
    info->gameObject()->SetActive(false);
    selection->SetActive(false);
}

void SkillManager::Check(SkillIcon* node) {
    if (!node) return;
    CurSkill = node->SkillId;
    // The id and the visible panel come first: RefreshInfoButton below asks Selected, which needs
    // both.
    info->gameObject()->SetActive(true);
    GameObject* sel = selection.Get();
    // The mark moves under the node's own parent so that the same anchored position puts it on the
    // node.
    sel->transform()->SetParent(node->transform()->parent(), false);
    RectOf(sel)->SetAnchoredPosition(RectOf(node->gameObject())->anchoredPosition());
    // The mark follows the node's scale: a node at 0.8 gets a mark at 1.2.
    const float s = node->transform()->localScale().x * 1.5f;
    sel->transform()->SetLocalScale({s, s, 1});
    sel->transform()->SetSiblingIndex(node->transform()->GetSiblingIndex());
    sel->SetActive(true);
    if (node->image) info->icon->SetSprite(node->image->sprite());
    info->btnCostImage->SetSprite(Sprites::Load(
        node->Kind == SkillKind::Talent ? ui_art::SoulIcon : ui_art::SkillPointIcon, 56, 56));
    RefreshInfoButton();
    // The panel takes room from the tree: the selected node stays in sight.
    KeepInView(node);
}

// Rebuilds the whole panel from the model, not just its button, and does nothing when no node is
// selected.
void SkillManager::RefreshInfoButton() {
    SkillIcon* node = Selected();
    if (!node) return;
    const SkillInfoContent c = node->Kind == SkillKind::Battle
                                   ? SkillPageModel::BattleInfo(BattleTree(), node->index, access_)
                                   : SkillPageModel::TalentInfo(Talents(), node->index, TheHero());
    ShowInfo(c, node);
}

void SkillManager::ShowInfo(const SkillInfoContent& c, SkillIcon* node) {
    info->name->SetText(c.name);
    info->desc->SetText(Localize::AutoFormat(RichTextFormatter::ReplaceTags(c.desc)));
    info->subText->SetText(c.hint);
    info->btnCostValue->SetText(c.cost);
    info->btnCostValue->SetColor(c.costShort ? kCostRed : Color::White());
    // Binds the label as a localized text and not as a plain string, so it can follow a language
    // change.
    info->btnActive->GetComponent<kit::LocalizedText>()->Bind(c.label);
    Button* action = info->action.Get();
    // One button serves every node, so the previous node's action has to go before the new one is
    // added.
    action->onClick.RemoveAllListeners();
    // Apart from visibility: with no action the button can still be shown, but it does not react.
    action->SetInteractable(c.action != SkillInfoContent::Action::None);
    info->button->SetActive(c.showButton);
    // The click holds a Ref and checks it, so an icon destroyed in the meantime is skipped. A
    // successful click comes back to this method and replaces its own listener, so nothing in the
    // lambda should use its captures after the call.
    const Ref<SkillIcon> ref(node);
    if (c.action == SkillInfoContent::Action::Learn)
        (void)action->onClick.AddListener([this, ref] {
            if (ref) (void)Learn(ref.Get());
        });
    else if (c.action == SkillInfoContent::Action::LevelUp)
        (void)action->onClick.AddListener([this, ref] {
            if (ref) (void)LevelUp(ref.Get());
        });
}

// ---- actions --------------------------------------------------------------------------------

void SkillManager::PlayBurst(SkillIcon* node, bool talent) {
    if (!node) return;
    GameObject* b = burst->gameObject();
    // There is a single burst object; it is moved to the node's parent, and a new burst takes it
    // over from the last one.
    b->transform()->SetParent(node->transform()->parent(), false);
    burst->Play(RectOf(node->gameObject())->anchoredPosition(),
                SkillTreeLayout::LearnBurstScale(node->size) / 2,
                talent ? Color{0.55f, 0.95f, 0.8f, 1} : Color{1, 0.85f, 0.4f, 1});
    PlaySound(talent ? SoundPaths::kTalentLevelUp : SoundPaths::kSkillLearn);
}

LearnOutcome SkillManager::Learn(SkillIcon* node) {
    if (!node || node->Kind != SkillKind::Battle) return LearnOutcome::UnknownSkill;
    const LearnOutcome outcome = BattleTree().Learn(node->SkillId, access_);
    // Any refusal returns before the burst, sound and refresh, so the page stays as it was.
    if (outcome != LearnOutcome::Learned) return outcome;
    PlayBurst(node, false);
    // Every battle node and line refreshes, so neighbours open without being selected.
    HeroEvents::Raise(HeroEvents::OnSkillIconsRefresh);
    // Normally this page is itself a listener, connected in Awake. The direct call covers the case
    // of no listeners and avoids refreshing twice.
    if (!HeroEvents::OnSkillIconsRefresh.HasListeners()) RefreshSkillIcons();
    // CurSkill outlives the panel, so the panel opens again for the last chosen node even if it
    // was hidden.
    if (Selected() == node || CurSkill == node->SkillId) Check(node);
    return outcome;
}

TalentOutcome SkillManager::LevelUp(SkillIcon* node) {
    Hero* hero = TheHero();
    if (!node || !hero || node->Kind != SkillKind::Talent) return TalentOutcome::UnknownTalent;
    const TalentOutcome outcome = Talents().LevelUp(node->SkillId, *hero);
    if (outcome != TalentOutcome::Raised) return outcome;
    PlayBurst(node, true);
    // The event reaches this page's own RefreshTalentIcons through Awake's connection; the direct
    // call is for when nobody listens.
    if (OnTalentIconsRefresh.HasListeners())
        OnTalentIconsRefresh.Invoke();
    else
        RefreshTalentIcons();
    // Selects the raised node whether or not it was chosen before, unlike Learn.
    Check(node);
    return outcome;
}

// ---- talent reset ---------------------------------------------------------------------------

void SkillManager::OpenTalentResetWnd() {
    const SkillPageModel::ResetOffer offer = SkillPageModel::TalentResetOffer(TheHero());
    talentResetDescTxt->GetComponent<kit::LocalizedText>()->Bind(offer.desc);
    // The offer is either an ad or a price, so exactly one of the two buttons is shown.
    talentResetAdBtn->gameObject()->SetActive(offer.byAd);
    talentResetCrystalBtn->gameObject()->SetActive(!offer.byAd);
    // The price row only where a price is asked.
    talentResetCostTxt->transform()->parent()->gameObject()->SetActive(!offer.byAd);
    if (!offer.byAd) {
        const std::string price = std::to_string(offer.price);
        talentResetCostTxt->SetText(price);
        talentResetCrystalCostTxt->SetText(price);
        talentResetCrystalCostTxt->SetColor(offer.affordable ? Color::White() : kCrystalShort);
        // A price the hero cannot pay stays readable in red, but its button does not react.
        talentResetCrystalBtn->SetInteractable(offer.affordable);
    }
    if (Modal::IsInitialized())
        Modal::Open(talentResetWnd.Get(), true, false);
    else
        talentResetWnd->SetActive(true);
    PlaySound(SoundPaths::kWindowOpen);
}

void SkillManager::CloseTalentResetWnd() {
    // Does nothing when the window is already closed, so OnEnable can call it each time.
    if (!talentResetWnd || !talentResetWnd->activeSelf()) return;
    if (Modal::IsInitialized())
        Modal::Close(talentResetWnd.Get());
    else
        talentResetWnd->SetActive(false);
}

void SkillManager::WatchTalentResetAd() {
    // Only starts the ad. The reset waits for OnTalentResetAdFinished; without an ads manager
    // nothing happens.
    if (AdsManager* ads = AdsManager::Instance()) ads->ShowAds(TalentReset::kAdPlacement);
}

void SkillManager::OnTalentResetAdFinished(const std::string& placement) {
    // The event carries results of other placements too, and those must not reset the talents.
    if (placement != TalentReset::kAdPlacement) return;
    ResetAllTalents();
    CloseTalentResetWnd();
}

TalentReset::Outcome SkillManager::ResetTalentsWithCrystal() {
    Hero* hero = TheHero();
    if (!hero) return TalentReset::Outcome::NoHero;
    const TalentReset::Outcome outcome = TalentReset::ResetWithCrystal(*hero);
    if (outcome == TalentReset::Outcome::Reset) {
        // Icons and model are refreshed before Check, so the panel opens on the level talent with
        // its values after the reset.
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

// Resets and selects the level talent but leaves the window open; the ad handler closes it
// afterwards.
void SkillManager::ResetAllTalents() {
    Hero* hero = TheHero();
    if (!hero) return;
    TalentReset::ResetAllTalents(*hero);
    RefreshTalentIcons();
    for (auto& icon : TalentIcons)
        if (icon && icon->SkillId == HeroTalents::kLevel) Check(icon.Get());
}

// Registers the builders and creates no page itself, so it must run before the skill panel is
// first built.
void SkillManager::Install() {
    Scenes::SetPanelBuilder(UiManager::MainPanel::Skill, [](GameObject* panel) { Build(panel); });
    // The click tab hosts the click-skill page.
    clickPageBuilder = [](GameObject* area) { ClickPage::Build(area); };
}

}  // namespace ashvale
