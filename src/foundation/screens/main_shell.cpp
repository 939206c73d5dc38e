/*
 * Runs the main screen's frame through a handful of components that share static references.
 * UiManager claims the single instance in Awake and publishes its transforms in Start; switching a
 * panel means turning its tab toggle on. BottomBar listens to the same kind of toggles and reports
 * a page when its toggle goes off. The top bar polls the current hero each frame for its numbers,
 * while its controller handles hints, offer buttons and the money-tree badge. Bar heights come
 * from the save data or from the shape of the screen. Static state outlives the components, so it
 * is cleared separately from them.
 */
#include "foundation/screens/main_shell.h"

#include <cmath>
#include <stdexcept>

#include "engine/core/game_object.h"
#include "engine/core/resources.h"
#include "engine/log.h"
#include "engine/render/screen.h"
#include "engine/static_state.h"
#include "foundation/game/game_manager.h"
#include "foundation/game/game_stage.h"
#include "foundation/localization/localization_manager.h"
#include "foundation/localization/localize.h"
#include "foundation/net/time_sync.h"
#include "foundation/save/save_manager.h"
#include "foundation/save/store_read.h"
#include "foundation/shell/modal.h"
#include "foundation/shell/page_kit.h"
#include "foundation/text/math_helper.h"

namespace ashvale {
using engine::GameObject;
using engine::Log;
using engine::Ref;

engine::Ref<UiManager> UiManager::Instance;
engine::Ref<engine::RectTransform> UiManager::ContentPanel;
engine::Ref<engine::RectTransform> UiManager::Background;
engine::Ref<engine::RectTransform> UiManager::UITransform;
std::array<engine::Ref<engine::Toggle>, BottomBar::kTabCount> BottomBar::Toggles;
engine::Slot<void(BottomBarPage)> BottomBar::OnPageLeft;
engine::Event<> BottomBarToggleClick::OnBattlePageClick;

namespace {
// Returns a reference to the pointer, so Awake, OnDestroy and the static reset all write the same
// slot.
UiBarController*& BarInstance() {
    static UiBarController* instance = nullptr;
    return instance;
}

// A new static slot or event in these classes has to be cleared through here as well, or it keeps
// its old listeners and references after a reset.
const engine::StaticReset reset{"MainShell", [] {
                                    UiManager::Reset();
                                    BottomBar::Reset();
                                    TopBarUiController::Reset();
                                    BottomBarToggleClick::OnBattlePageClick.Clear();
                                    BarInstance() = nullptr;
                                }};

// The result is used directly as an array index, so a value cast from outside 0 to 5 has to throw
// here.
int Index(UiManager::MainPanel panel) {
    const int i = static_cast<int>(panel);
    if (i < 0 || i >= UiManager::kPanelCount)
        throw std::out_of_range("UiManager::SwitchPanel: panel is out of range");
    return i;
}

// Passing true includes inactive children, which lets a hint's text be set while the hint is still
// hidden.
engine::Text* TextIn(GameObject* go) {
    return go ? go->GetComponentInChildren<engine::Text>(true) : nullptr;
}
}  // namespace

// ---- UiManager ----

void UiManager::Reset() {
    Instance = {};
    ContentPanel = Background = UITransform = {};
}

void UiManager::Awake() {
    // A second manager destroys its own object and leaves before isInstance_ is set. Its Start and
    // OnDestroy then do nothing, so the first one's published references survive.
    if (Instance && Instance.Get() != this) {
        engine::DestroyImmediate(gameObject());
        return;
    }
    Instance = Ref<UiManager>(this);
    isInstance_ = true;
    engine::DontDestroyOnLoad(gameObject());
    // At the start of "Home" only the battle panel shows.
    if (auto* contents = transform()->Find("Main Panel/Contents")) {
        for (int i = 0; i < contents->childCount(); ++i) {
            GameObject* child = contents->GetChild(i)->gameObject();
            child->SetActive(child->name == "3 Battle");
        }
    }
}

void UiManager::Start() {
    if (!isInstance_) return;
    // Other pages see these references empty until Start has run, so they must test them, as
    // OnPointerClick does with Background.
    ContentPanel = contentPanel;
    Background = background;
    UITransform = Ref<engine::RectTransform>(static_cast<engine::RectTransform*>(transform()));
    if (topBarHint) topBarHint->SetActive(true);
    // From now on modal windows open on the main canvas.
    Modal::Init(transform());
}

void UiManager::OnDestroy() {
    // Without this test, destroying a duplicate would wipe the references of the manager still in
    // use.
    if (isInstance_) Reset();
}

void UiManager::SwitchPanel(MainPanel panel) {
    // The index is checked first, so a bad value throws even when there is no manager, while a
    // missing manager or tab only logs a warning.
    const int i = Index(panel);
    if (!Instance || !Instance->toggles[i]) {
        Log::Warningf("[UIManager](SwitchPanel) no tab for {}", kPanelNames[i]);
        return;
    }
    Instance->toggles[i]->SetIsOn(true);
}

// Battle is not tested because it is the fallback: it is also the answer when no manager exists or
// no toggle is on.
std::string UiManager::CurrentActivePanel() {
    if (!Instance) return "Battle";
    for (MainPanel p : {MainPanel::Status, MainPanel::Skill, MainPanel::Village, MainPanel::Book,
                        MainPanel::Map}) {
        const auto& t = Instance->toggles[static_cast<int>(p)];
        if (t && t->isOn()) return kPanelNames[static_cast<int>(p)];
    }
    return "Battle";
}

engine::Toggle* UiManager::ToggleOf(MainPanel panel) {
    // Without a manager the answer is null and the panel value is not checked; with one, a value
    // out of range throws.
    return Instance ? Instance->toggles[Index(panel)].Get() : nullptr;
}

engine::RectTransform* UiManager::PanelOf(MainPanel panel) {
    return Instance ? Instance->panels[Index(panel)].Get() : nullptr;
}

GameObject* UiManager::Load(const std::string& path, engine::Transform* parent, bool active) {
    GameObject* prefab = engine::Resources::Load(path);
    if (!prefab) {
        Log::Errorf("[UIManager](Load) Cannot load prefab {}", path);
        return nullptr;
    }
    GameObject* go = engine::Instantiate(prefab, parent);
    go->name = prefab->name;
    go->SetActive(active);
    return go;
}

// ---- BottomBar ----

void BottomBar::Reset() {
    Toggles = {};
    OnPageLeft.Reset();
}

void BottomBar::Awake() {
    // Toggles follows the order of the children, not MainPanel: Battle is 0 here but 2 there, so
    // the two kinds of index must not be mixed.
    for (int i = 0; i < kTabCount && i < transform()->childCount(); ++i) {
        auto* toggle = transform()->GetChild(i)->gameObject()->GetComponent<engine::Toggle>();
        Toggles[i] = Ref<engine::Toggle>(toggle);
        if (!toggle) continue;
        // The listener ignores the value it is passed and lets OnToggleChanged read the toggle
        // itself; the Ref skips a toggle that has been destroyed.
        Ref<engine::Toggle> ref(toggle);
        (void)toggle->onValueChanged.AddListener([this, ref](bool) {
            if (ref) OnToggleChanged(ref.Get());
        });
    }
}

void BottomBar::Start() {
    UpdateUi();
}

void BottomBar::UpdateUi() {
    for (int i = 0; i < kTabCount; ++i) {
        if (!Toggles[i]) continue;
        if (auto* label = Toggles[i]->GetComponentInChildren<kit::LocalizedText>(true))
            label->Refresh();
    }
}

void BottomBar::OnToggleChanged(engine::Toggle* toggle) {
    // Only a toggle that went off counts. Going from Skill to Book, the change of Book is ignored
    // and that of Skill reports the page left.
    if (!toggle || toggle->isOn()) return;
    static constexpr std::pair<int, BottomBarPage> kPages[] = {{Status, BottomBarPage::Status},
                                                               {Skill, BottomBarPage::Skill},
                                                               {Battle, BottomBarPage::Battle},
                                                               {Village, BottomBarPage::Village},
                                                               {Book, BottomBarPage::Book}};
    // The table translates child positions into pages, for example child 2 to
    // BottomBarPage::Skill, which is 1. Map has no entry, so leaving it ends the loop without a
    // report.
    for (const auto& [child, page] : kPages) {
        if (Toggles[child].Get() == toggle) {
            if (OnPageLeft) OnPageLeft(page);
            return;
        }
    }
}

// ---- BottomBarToggleClick ----

void BottomBarToggleClick::OnPointerClick(engine::PointerEventData&) {
    if (gameObject()->name == "Battle" && UiManager::Background)
        UiManager::Background->gameObject()->SetActive(false);
    auto* battle = BottomBar::Toggles[BottomBar::Battle].Get();
    const GameHero* hero = GameStage::CurrentHero();
    // Level 15 is the first that qualifies. The hero is tested for null because there may be no
    // current one.
    if (battle && battle->isOn() && hero && hero->Level() > 14 && OnBattlePageClick.HasListeners())
        OnBattlePageClick.Invoke();
}

// ---- TopBar ----

std::string TopBar::LeafText(std::int32_t leaf, std::int32_t capacity) {
    return std::to_string(leaf) + " / " + std::to_string(capacity);
}

void TopBar::Start() {
    for (int i = 0; i < 5 && i < transform()->childCount(); ++i) {
        // Only empty slots are filled, so a text assigned beforehand is kept.
        if (!texts[i]) texts[i] = Ref<engine::Text>(TextIn(transform()->GetChild(i)->gameObject()));
    }
}

void TopBar::Update() {
    const GameHero* current = GameStage::CurrentHero();
    if (!current) return;
    const GameHero& hero = *current;
    // The leaf capacity is an input too, because it appears in the leaf text: a talent change must
    // refresh it even when the leaf count stands still.
    const std::array<std::int32_t, 6> inputs = {
        hero.Gold(), hero.Crystal(), hero.Skp(), hero.Soul(), hero.Leaf(),
        static_cast<std::int32_t>(hero.GetTalentValue("tl-leaf-max", 1, 0))};
    const NumberCulture& culture = DeviceLocale::Numbers();
    // One changed input rebuilds all five strings. The culture is compared as well, since the same
    // amounts can be written differently under another one.
    if (!shown_ || shown_->inputs != inputs || !(shown_->culture == culture)) {
        shown_ = Shown{inputs, culture,
                       {MathHelper::NumToStr(static_cast<float>(inputs[0]), culture),
                        MathHelper::NumToStr(static_cast<float>(inputs[1]), culture),
                        std::to_string(inputs[2]),
                        MathHelper::NumToStr(static_cast<float>(inputs[3]), culture),
                        LeafText(inputs[4], inputs[5])}};
    }
    // Written every frame still: a text another writer changed is put back as before.
    for (int i = 0; i < 5; ++i)
        if (texts[i]) texts[i]->SetText(shown_->values[static_cast<std::size_t>(i)]);
}

// ---- TopBarUiController ----

namespace {
// In ResourceType order, since UpdateUi uses one index for both the key and the hint object.
constexpr const char* kHintKeys[5] = {"TopBarUi_GoldHint", "TopBarUi_CrystalHint",
                                      "TopBarUi_SkpHint", "TopBarUi_SoulHint", "TopBarUi_LeafHint"};
}  // namespace

void TopBarUiController::Reset() {
    openMoneyTree.Reset();
    openCrystalShop.Reset();
    moneyTreeRemainGet.Reset();
}

void TopBarUiController::Awake() {
    // Both connections made in this method capture this, so OnDestroy has to disconnect them.
    languageChanged_ = LocalizationManager::OnLanguageChange.Connect(this, [this] { UpdateUi(); });
    for (int i = 0; i < 5; ++i) {
        if (!blocks[i]) continue;
        (void)blocks[i]->onClick.AddListener([this, i] { ShowHint(static_cast<ResourceType>(i)); });
    }
    if (moneyTreeButton)
        (void)moneyTreeButton->onClick.AddListener([] {
            // The slot is tested at the click and not when the listener is added, so the offer may
            // be filled in after this Awake.
            if (openMoneyTree) openMoneyTree("Popup");
        });
    if (crystalShopBtn)
        (void)crystalShopBtn->onClick.AddListener([] {
            if (openCrystalShop) openCrystalShop("Popup");
        });
    gameReturn_ = GameManager::OnGameReturn.Connect(this, [this] { RefreshMoneyTreeBadge(); });
}

void TopBarUiController::Start() {
    UpdateUi();
}

void TopBarUiController::OnDestroy() {
    languageChanged_.Disconnect();
    gameReturn_.Disconnect();
}

void TopBarUiController::SetHintText(int index, const std::string& text) {
    if (auto* t = TextIn(hints[index].Get())) t->SetText(text);
}

void TopBarUiController::UpdateUi() {
    for (int i = 0; i < 5; ++i) {
        // The fixed hints are bound to their keys; soul and leaf are written here and again,
        // with their numbers, when shown.
        auto* label =
            hints[i] ? hints[i]->GetComponentInChildren<kit::LocalizedText>(true) : nullptr;
        if (label)
            label->Refresh();
        else
            SetHintText(i, Localize::Txt(kHintKeys[i]));
    }
    // Keeps the text with its {1} placeholder still in it; ShowHint fills a copy, so each showing
    // can insert a new time. A language change runs this again and replaces it.
    leafHintText = Localize::Txt("TopBarUi_LeafHint");
}

engine::Coroutine TopBarUiController::ShowHint(ResourceType type) {
    const int i = static_cast<int>(type);
    if (i < 0 || i >= 5)
        throw std::out_of_range("TopBarUiController::ShowHint: type is out of range");
    // With no current hero both branches are skipped and the hint shows the text it already has.
    const GameHero* current = GameStage::CurrentHero();
    if (type == ResourceType::Soul && current) {
        SetHintText(i, kit::FillIn(Localize::Txt("TopBarUi_SoulHint"), "{1}",
                                   std::to_string(current->CalSoulWithBuff(current->Level()))));
    } else if (type == ResourceType::Leaf && current) {
        const GameHero& hero = *current;
        const auto capacity = static_cast<std::int32_t>(hero.GetTalentValue("tl-leaf-max", 1, 0));
        // Level 0 of the talent is tested before the amounts. Beyond that, with a capacity of 10,
        // a hero holding 4 leaves gets the time to the next leaf and one holding 10 gets the full
        // message.
        if (hero.GetTalentLv("tl-leaf-max") == 0)
            SetHintText(i, Localize::Txt("TopBarUi_LeafHint_unable"));
        else if (hero.Leaf() < capacity)
            SetHintText(i,
                        kit::FillIn(leafHintText, "{1}", std::to_string(hero.GetNextLeafTime())));
        else
            SetHintText(i, Localize::Txt("TopBarUi_LeafHint_max"));
    }
    // The other hints are hidden first, so no two are left showing together.
    for (int j = 0; j < 5; ++j)
        if (j != i && hints[j]) hints[j]->SetActive(false);
    if (hints[i]) hints[i]->SetActive(true);
    return StartCoroutine(HintRoutine(i));
}

engine::Routine TopBarUiController::HintRoutine(int index) {
    // Real time keeps the wait independent of the game's time scale. The index needs no check
    // because ShowHint has already limited it to 0 to 4.
    co_await engine::WaitForSecondsRealtime(kHintSeconds);
    if (hints[index]) hints[index]->SetActive(false);
}

void TopBarUiController::RefreshMoneyTreeBadge() {
    // An unset slot or an empty answer means there is no money tree to ask, so no routine is
    // started and the badge stays as it is.
    if (!moneyTreeRemainGet || !moneyTreeRemainGet()) return;
    StartCoroutine(BadgeRoutine());
}

engine::Routine TopBarUiController::BadgeRoutine() {
    // Checked once per frame, not in a tight loop of tiny waits.
    while (!TimeSync::Synced()) co_await engine::NextFrame{};
    // Tested after the wait, because the button may have gone in the meantime. The badge is the
    // second child, so fewer than two children means there is nothing to switch.
    if (!moneyTreeButton || moneyTreeButton->transform()->childCount() < 2) co_return;
    // Asked again because the count may have changed while waiting. A count of 1 or more shows the
    // badge; 0 or an empty answer hides it.
    const auto remain = moneyTreeRemainGet ? moneyTreeRemainGet() : std::nullopt;
    moneyTreeButton->transform()->GetChild(1)->gameObject()->SetActive(remain && *remain >= 1);
}

// ---- UiBarController ----

UiBarController* UiBarController::Instance() {
    return BarInstance();
}

void UiBarController::Awake() {
    BarInstance() = this;
}

void UiBarController::OnDestroy() {
    // If another controller has taken the slot since, its pointer is left alone.
    if (BarInstance() == this) BarInstance() = nullptr;
}

void UiBarController::Start() {
    // Init has to read the layout's own heights before the lines below overwrite them; otherwise
    // the defaults behind the sliders would already be the adjusted values.
    Init(topBar ? static_cast<int>(topBar->preferredHeightValue) : 0,
         bottomBar ? static_cast<int>(bottomBar->preferredHeightValue) : 0);
    if (topBar) topBar->SetPreferredHeight(static_cast<float>(topValue));
    if (bottomBar) bottomBar->SetPreferredHeight(static_cast<float>(bottomValue));
}

void UiBarController::Init(int topDefault, int bottomDefault) {
    topDefault_ = topDefault;
    bottomDefault_ = bottomDefault;
    // A safe area as tall as the screen means nothing is cut off at the top or bottom, so the
    // lower heights apply.
    const bool fullScreen =
        engine::Screen::safeArea().height >= static_cast<float>(engine::Screen::height());
    auto& data = SaveManager::data();
    // A saved height wins over the screen's shape. With none saved, the top bar gets 100 on a
    // full-height safe area and 215 otherwise.
    topValue = data.KeyExists(SaveKeyTop) ? StoreRead<std::int32_t>(SaveKeyTop, 100)
                                          : (fullScreen ? 100 : 215);
    bottomValue = data.KeyExists(SaveKeyBottom) ? StoreRead<std::int32_t>(SaveKeyBottom, 160)
                                                : (fullScreen ? 160 : 246);
}

void UiBarController::SetSliderTopVaule(int v) {
    // The slider value is the amount taken off the default: with a default of 215, a value of 15
    // gives a height of 200, and SliderTopVaule returns 15 again. Init must have set the default
    // first.
    topValue = topDefault_ - v;
    if (topBar) topBar->SetPreferredHeight(static_cast<float>(topValue));
}

void UiBarController::SetSliderBottomValue(int v) {
    bottomValue = bottomDefault_ - v;
    if (bottomBar) bottomBar->SetPreferredHeight(static_cast<float>(bottomValue));
}

// Stores the resulting heights, not the slider values, because Init reads them back as heights.
// Slider changes are not kept until this is called.
void UiBarController::Save() const {
    SaveManager::data().Save(SaveKeyTop, static_cast<std::int32_t>(topValue));
    SaveManager::data().Save(SaveKeyBottom, static_cast<std::int32_t>(bottomValue));
}

}  // namespace ashvale
