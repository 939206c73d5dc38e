/*
 * Keeps the panel builders, the window instance and the last entrance in one shared state, and
 * switches the window between tabs. Panels are registered first, because building the window reads
 * the registrations to decide which tabs appear and get content. Open then picks a tab, activates
 * the window and turns the tab's toggle on; the toggle's listener leads to ShowTab, which swaps
 * the panels, sets the title and reports the event.
 */
#include "economy/sub_bonus_ui.h"

#include <map>

#include "economy/promotion.h"
#include "engine/core/game_object.h"
#include "engine/log.h"
#include "engine/static_state.h"
#include "services/analytics_manager.h"

namespace ashvale {
namespace {

struct State {
    // A key being present is what makes a tab available.
    std::map<OfferTab, SubBonusUi::PanelBuilder> panels;
    engine::Ref<SubBonusUi> instance;
    std::string entrance;
};
State& S() {
    static State s;
    return s;
}
// Replaces panels, instance and entrance together, so after a reset the panels have to be
// registered again before a window is built.
const engine::StaticReset reset{"SubBonusUi", [] { S() = State{}; }};

// Enumerators count from 0 in declaration order, so CrystalShop is 5 and Fund is 8; the toggles,
// the panels and the tab table share this index.
std::size_t Index(OfferTab tab) {
    return static_cast<std::size_t>(tab);
}

}  // namespace

const std::array<OfferTabInfo, kOfferTabCount>& OfferTabs() {
    using namespace ui_text;
    // Rows must stay in enum order, because TabInfo looks them up by position: Vip is enumerator 7
    // and so must be the eighth row.
    static const std::array<OfferTabInfo, kOfferTabCount> tabs = {{
        {OfferTab::Login, "Login", false, OffersLoginTitle, OffersLoginToggle, ""},
        {OfferTab::Active, "Active", false, OffersActiveTitle, OffersActiveToggle,
         "act_onlinerewards_open"},
        {OfferTab::Tree, "Tree", false, OffersTreeTitle, OffersTreeToggle, ""},
        {OfferTab::FirstPay, "FirstPay", false, OffersFirstPayTitle, OffersFirstPayToggle,
         "act_topup_reward_open"},
        {OfferTab::SpiritsGacha, "SpiritsGacha", false, OffersSpiritsGachaTitle,
         OffersSpiritsGachaToggle, ""},
        {OfferTab::CrystalShop, "CrystalShop", true, OffersCrystalShopTitle,
         OffersCrystalShopToggle, "act_diamond_open"},
        {OfferTab::DailyPack, "DailyPack", true, OffersDailyPackTitle, OffersDailyPackToggle,
         "act_dailypack_open"},
        {OfferTab::Vip, "Vip", true, OffersVipTitle, OffersVipToggle, "act_vip_open"},
        {OfferTab::Fund, "Fund", true, OffersFundTitle, OffersFundToggle, "act_doublecoin_open"},
    }};
    return tabs;
}

const OfferTabInfo& TabInfo(OfferTab tab) {
    return OfferTabs()[Index(tab)];
}

std::optional<OfferTab> OfferTabNamed(std::string_view name) {
    // Aliases that differ from the table's names are matched first; the table's own names, such as
    // "DailyPack", still match below. Matching is exact and case-sensitive.
    if (name == "Pack") return OfferTab::DailyPack;
    if (name == "MoneyTree") return OfferTab::Tree;
    for (const OfferTabInfo& t : OfferTabs())
        if (name == t.name) return t.tab;
    return std::nullopt;
}

void SubBonusUi::RegisterPanel(OfferTab tab, PanelBuilder builder) {
    // A second registration for the same tab replaces the first builder.
    S().panels[tab] = std::move(builder);
}

void SubBonusUi::BuildPanel(OfferTab tab, kit::Box& panel) {
    // Throws std::out_of_range for a tab that was not registered, so Build checks IsAvailable
    // first.
    S().panels.at(tab)(panel);
}

bool SubBonusUi::IsAvailable(OfferTab tab) {
    return S().panels.contains(tab);
}

SubBonusUi* SubBonusUi::Instance() {
    return S().instance.Get();
}

void SubBonusUi::SetInstance(SubBonusUi* ui) {
    S().instance = engine::Ref<SubBonusUi>(ui);
}

void SubBonusUi::Awake() {
    // The listeners hold a reference they test before use. Build binds the button and toggles
    // after adding this component, so Awake must run after those bindings.
    engine::Ref<SubBonusUi> self(this);
    (void)closeBtn->onClick.AddListener([self] {
        if (self) self->Close();
    });
    for (const OfferTabInfo& info : OfferTabs()) {
        const OfferTab tab = info.tab;
        (void)toggles[Index(tab)]->onValueChanged.AddListener([self, tab](bool on) {
            if (self && on) self->ShowTab(tab);
        });
    }
}

void SubBonusUi::Open(OfferTab tab, const std::string& entrance) {
    SubBonusUi* ui = Instance();
    if (!ui) {
        engine::Log::Errorf("[SubBonusUi](Open) no offers window for {}", TabInfo(tab).name);
        return;
    }
    if (!IsAvailable(tab)) {
        engine::Log::Infof("[SubBonusUi](Open) {} is not offered; the crystal shop opens",
                           TabInfo(tab).name);
        tab = OfferTab::CrystalShop;
        // With no shop panel either, nothing opens and the entrance stays as it was.
        if (!IsAvailable(tab)) return;
    }
    if (!ui->gameObject()->activeSelf()) ui->gameObject()->SetActive(true);
    const bool pay = TabInfo(tab).pay;
    ui->freeTglGroupGo->SetActive(!pay);
    ui->payTglGroupGo->SetActive(pay);
    // Turning the toggle on shows the tab; a tab already on stays as it was.
    ui->toggles[Index(tab)]->SetIsOn(true);
    // Covers a toggle that was already on and so raised no change; if the listener has already
    // run, current_ equals the tab and this is skipped.
    if (ui->current_ != tab) ui->ShowTab(tab);
    SetEntrance(entrance);
}

void SubBonusUi::ShowTab(OfferTab tab) {
    // Keeps a repeated call from sending the analytics event twice. Close leaves current_ alone,
    // so reopening on the same tab also stops here.
    if (current_ == tab) return;
    current_ = tab;
    for (std::size_t i = 0; i < kOfferTabCount; ++i)
        if (panels[i]) panels[i]->SetActive(i == Index(tab));
    titleText->GetComponent<kit::LocalizedText>()->Bind(TabInfo(tab).title);
    if (const char* event = TabInfo(tab).analytics; *event) AnalyticsManager::Track(event);
}

const std::string& SubBonusUi::CurrentEntrance() {
    return S().entrance;
}

void SubBonusUi::SetEntrance(const std::string& entrance) {
    if (!entrance.empty()) S().entrance = entrance;
}

void SubBonusUi::Close() {
    // Hiding comes first because the promotion may reopen the window through Open; hiding
    // afterwards would undo that.
    gameObject()->SetActive(false);
    PrController::IsShouldShow(PrController::kGachaVip);
}

bool SubBonusUi::IsOpen() const {
    return gameObject()->activeInHierarchy();
}

bool SubBonusUi::CrystalShopIsOn() const {
    // Tells whether the tab's toggle is offered, not whether it is selected; activeSelf ignores a
    // hidden pay group or window.
    const auto& t = toggles[Index(OfferTab::CrystalShop)];
    return t && t->gameObject()->activeSelf();
}

}  // namespace ashvale
