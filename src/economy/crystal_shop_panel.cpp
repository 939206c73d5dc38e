/*
 * Drives the crystal shop's cards: each controller draws its model's state into the widgets and
 * hands taps back to the model, which does the checking, spending and granting. Widgets must be
 * bound before a controller's Init or Start, because both draw at once. After that, language
 * changes redraw every card, and purchase events redraw those whose state they can change. Ad
 * entries also follow the ad signals and refresh each frame for their cool-down. Signal
 * connections are held in a bag that is emptied on destruction.
 */
#include "economy/crystal_shop_panel.h"

#include <cstdio>

#include "economy/ads_manager.h"
#include "economy/game_notice.h"
#include "economy/pay_manager.h"
#include "economy/sub_bonus.h"
#include "engine/log.h"
#include "foundation/localization/localization_manager.h"
#include "foundation/localization/localize.h"
#include "foundation/text/number_format.h"

namespace ashvale {
namespace {

// An amount with its digits grouped ("100,000").
std::string Amount(std::int32_t amount) {
    return NumberFormat::Grouped(amount, 0);
}

// "Crystal x 100", with " x 2" while the first purchase is doubled.
std::string AmountText(std::int32_t amount, bool doubled) {
    std::string text = Localize::Txt(ui_text::OffersCrystal.key) + " x " + Amount(amount);
    if (doubled) text += " x 2";
    return text;
}

// The cool-down as "00:01:59".
std::string CoolDownText(std::int32_t seconds) {
    char text[16];
    // Division and remainder run left to right, so the minutes are (seconds / 60) % 60. For 119
    // seconds that gives 0, 1 and 59, shown as 00:01:59.
    std::snprintf(text, sizeof text, "%02d:%02d:%02d", seconds / 3600, seconds / 60 % 60,
                  seconds % 60);
    return text;
}

void SetLabel(engine::Button* button, const std::string& text) {
    UiKit::LabelOf(button)->SetText(text);
}

}  // namespace

// ---- one item --------------------------------------------------------------------------------

void ShopInfoCtrl::Init(const std::string& modelId, CrystalShopCtrl* shop) {
    // Must come first: model(), and through it getButton() and UpdateUi(), looks the item up by
    // this id.
    modelId_ = modelId;
    shop_ = engine::Ref<CrystalShopCtrl>(shop);
    const bool ad = model().IsAd();
    GetButtonAD->gameObject()->SetActive(ad);
    GetButtonMoney->gameObject()->SetActive(!ad);
    // The click listener is not in connections_, so OnDestroy does not remove it; the check of
    // self inside it is what keeps a late click from using a destroyed entry.
    engine::Ref<ShopInfoCtrl> self(this);
    (void)getButton()->onClick.AddListener([self] {
        if (!self) return;
        if (self->model().IsAd())
            self->ShowAd();
        else
            SubBonus::Pay(self->model().Data());
    });
    connections_ += LocalizationManager::OnLanguageChange.Connect([self] {
        if (self) self->UpdateUi();
    });
    // Redraws only for this entry's own product. The first purchase ends the doubling, so "x 100 x
    // 2" has to turn into "x 100" right after the delivery.
    connections_ += SubBonus::OnPaySucceed.Connect([self](const std::string& productId) {
        if (self && productId == self->model().ProductId()) self->UpdateUi();
    });
    if (ad) {
        AdsManager* ads = AdsManager::Instance();
        connections_ += ads->onAdsFinish.Connect([self](const std::string& placement) {
            if (self) self->OnAdsFinish(placement);
        });
        // A failed ad only lifts the wait, with no grant. The button becomes pressable again at
        // the next Update, which redraws while takes are left.
        connections_ += ads->onAdsFailed.Connect([self](const std::string& placement) {
            if (self && placement == CrystalShopItemModel::kAdPlacement)
                self->waitingForAd_ = false;
        });
    }
    UpdateUi();
}

// Looks the item up anew on each call instead of keeping a pointer. An id that is not in the
// catalogue throws, so Init with a wrong id fails at once.
CrystalShopItemModel& ShopInfoCtrl::model() const {
    CrystalShopItemModel* m = CrystalShopItemModel::FindById(modelId_);
    if (!m) throw std::logic_error("no crystal-shop item " + modelId_);
    return *m;
}

engine::Button* ShopInfoCtrl::getButton() const {
    return model().IsAd() ? GetButtonAD.Get() : GetButtonMoney.Get();
}

void ShopInfoCtrl::UpdateUi() {
    const CrystalShopItemModel& m = model();
    const bool doubled = !m.IsAd() && !m.BoughtBefore();
    // The first-purchase tag takes the place of the item's own sale tag, as there is one mark for
    // both. With neither, the tag is empty and the mark is hidden.
    const std::string tag = doubled ? std::string(ui_text::OffersDoubleFirst.key) : m.SaleInfo();
    SaleMark->SetActive(!tag.empty());
    if (!tag.empty()) SaleMarkText->SetText(Localize::Txt(tag));
    Off->SetActive(m.OffPercent() >= 1);
    if (m.OffPercent() >= 1)
        OffText->SetText(kit::FillIn(Localize::Txt(ui_text::OffersOff.key), "{1}",
                                     std::to_string(m.OffPercent())));
    Title->SetText(Localize::Txt(m.Title()));
    if (m.IsAd()) {
        UpdateAdUi();
        return;
    }
    Desc->SetText(AmountText(m.Amount(), doubled));
    getButton()->SetInteractable(m.CanGet());
    SetLabel(getButton(),
             Localize::Txt(ui_text::OffersMoneySymbol.key) + Localize::SelectPrice(m.Data()));
}

// The button has three states: "get" when a take is allowed, hidden when the day's takes are used
// up, and otherwise the cool-down, or a disabled "get" when something other than the cool-down
// forbids the take.
void ShopInfoCtrl::UpdateAdUi() {
    const CrystalShopItemModel& m = model();
    const std::int32_t left = m.CanGetTime();
    const std::string count = left < 1 ? Localize::Txt(ui_text::OffersAdFinish.key)
                                       : kit::FillIn(Localize::Txt(ui_text::OffersAdCount.key),
                                                     "{1}", std::to_string(left));
    Desc->SetText(AmountText(m.GetAdAmount(), false) + "\n" + count);
    engine::Button* button = getButton();
    // While an ad is being waited for, the button keeps its "get" label but cannot be pressed, so
    // a second ad cannot be requested.
    const bool canGet = m.CanGet() && !waitingForAd_;
    button->SetInteractable(canGet);
    if (m.CanGet()) {
        button->gameObject()->SetActive(true);
        SetLabel(button, Localize::Txt(ui_text::OffersGet.key));
    } else if (left < 1) {
        button->gameObject()->SetActive(false);
    } else {
        button->gameObject()->SetActive(true);
        const std::int32_t cool = m.GetAdCoolTime();
        SetLabel(button, cool > 0 ? CoolDownText(cool) : Localize::Txt(ui_text::OffersGet.key));
    }
}

void ShopInfoCtrl::ShowAd() {
    if (!model().CanGet() || waitingForAd_) return;
    // Set before the ad is requested: OnAdsFinish ignores a finish that arrives while the flag is
    // down, even one reported from inside ShowAds.
    waitingForAd_ = true;
    AdsManager::Instance()->ShowAds(CrystalShopItemModel::kAdPlacement);
}

void ShopInfoCtrl::OnAdsFinish(const std::string& placement) {
    // Every ad entry hears every finished ad, so the flag picks out the one that asked. It is
    // lowered before the take, which makes a repeated finish signal pay nothing.
    if (placement != CrystalShopItemModel::kAdPlacement || !waitingForAd_) return;
    waitingForAd_ = false;
    // The model checks again: the day's takes or the cool-down may have run out meanwhile.
    if (const auto amount = model().TakeAd(); amount && shop_)
        shop_->notice().ShowReward({.crystal = *amount});
    UpdateAdUi();
}

// Runs each frame to count the cool-down. After the day's last take one more refresh hides the
// button, then the entry rests until the new game day raises the takes left above 0 and brings it
// back. The id check covers frames before Init, when model() would throw.
void ShopInfoCtrl::Update() {
    if (modelId_.empty() || !model().IsAd()) return;
    if (model().CanGetTime() > 0 || getButton()->gameObject()->activeSelf()) UpdateAdUi();
}

// ---- the gacha-VIP card -----------------------------------------------------------------------

void GachaVipCtrl::Init() {
    // A second Init would add a second click listener, and one tap would then call Buy twice.
    if (initialized_) {
        engine::Log::Error("该GachaVipCtrl已初始化过");
        return;
    }
    engine::Ref<GachaVipCtrl> self(this);
    (void)buyBtn->onClick.AddListener([self] {
        if (self) self->OnBuyClick();
    });
    connections_ += LocalizationManager::OnLanguageChange.Connect([self] {
        if (self) self->UpdateUi();
    });
    connections_ += SubBonus::OnPaySucceed.Connect([self](const std::string& productId) {
        // The pack is fetched again for each event and may be null when the catalogue has no such
        // row, so it is checked before its product id is read.
        const PayPackData* pack = GachaVipCard::Pack();
        if (self && pack && productId == pack->Productid()) self->UpdateUi();
    });
    UpdateUi();
    initialized_ = true;
}

// The card can be enabled before Init, when its texts may not be bound yet; the flag skips that
// call. Later calls refresh a card that is shown again.
void GachaVipCtrl::OnEnable() {
    if (initialized_) UpdateUi();
}

void GachaVipCtrl::UpdateUi() {
    const PayPackData* pack = GachaVipCard::Pack();
    if (!pack) return;
    titleTxt->SetText(Localize::Txt(pack->Title()));
    descTxt->SetText(Localize::Txt(pack->Desc()));
    const bool bought = GachaVipCard::IsBought();
    // Buy refuses a second purchase by itself; disabling the button shows that to the player
    // beforehand.
    buyBtn->SetInteractable(!bought);
    SetLabel(buyBtn.Get(),
             bought ? Localize::Txt(ui_text::OffersHasBought.key)
                    : Localize::Txt(ui_text::OffersMoneySymbol.key) + Localize::SelectPrice(*pack));
}

void GachaVipCtrl::OnBuyClick() {
    (void)GachaVipCard::Buy();
}

// ---- an exchange card -------------------------------------------------------------------------

void ResExchangeCtrl::Init(const PayPackData& row, CrystalShopCtrl* shop) {
    // The filled optional doubles as the "already initialized" mark, so no separate flag is kept.
    if (exchange_) {
        engine::Log::Error("该ResExchangeCtrl已初始化过");
        return;
    }
    // Must precede the label and UpdateUi, which both read exchange_. ResExchange keeps its own
    // copy of the row, so the caller's row need not outlive this call.
    exchange_.emplace(row);
    shop_ = engine::Ref<CrystalShopCtrl>(shop);
    // Set once and left out of UpdateUi because a plain number does not change with the language.
    // It is the whole price that the exchange checks and spends.
    SetLabel(exChangeBtn.Get(), std::to_string(exchange_->Price()));
    engine::Ref<ResExchangeCtrl> self(this);
    (void)exChangeBtn->onClick.AddListener([self] {
        if (self) (void)self->OnExchangeClick();
    });
    connections_ += LocalizationManager::OnLanguageChange.Connect([self] {
        if (self) self->UpdateUi();
    });
    UpdateUi();
}

// Shows only the resource of the card's kind: a Gold row with 700 gold and 3 leaves reads "x 700",
// although the exchange grants both.
void ResExchangeCtrl::UpdateUi() {
    const PayPackData& row = exchange_->Row();
    Title->SetText(Localize::Txt(row.Title()));
    const bool gold = exchange_->Kind() == ExchangeResType::Gold;
    Desc->SetText(Localize::Txt(gold ? ui_text::OffersGold.key : ui_text::OffersLeaf.key) + " x " +
                  Amount(gold ? row.Gold() : row.Leaf()));
}

// Exchange tells the player the result itself, so the click listener can drop the returned
// outcome. The notice is read at each tap, so one replaced after Init is the one used.
ResExchange::Outcome ResExchangeCtrl::OnExchangeClick() {
    return exchange_->Exchange(shop_->notice());
}

// ---- the ad-skip card -------------------------------------------------------------------------

void AdSkipPermissionCtrl::Start() {
    engine::Ref<AdSkipPermissionCtrl> self(this);
    (void)unlockBtn->onClick.AddListener([self] {
        if (self) self->OnUnlockClick();
    });
    const auto refresh = [self] {
        if (self) self->UpdateUi();
    };
    connections_ += LocalizationManager::OnLanguageChange.Connect(refresh);
    // A finished payment can raise the lifetime total, so the progress, the bar and the button are
    // all drawn again.
    connections_ += PayManager::OnPayFinish.Connect(refresh);
    UpdateUi();
}

void AdSkipPermissionCtrl::UpdateUi() {
    descTxt->SetText(kit::FillIn(Localize::Txt(ui_text::OffersAdSkipDesc.key), "{1}",
                                 AdSkipPermission::GetThresholdText()));
    progressTxt->SetText(AdSkipPermission::ProgressText());
    progressBar->SetValue(AdSkipPermission::Progress());
    const bool unlocked = AdSkipPermission::IsUnlocked();
    SetLabel(unlockBtn.Get(),
             Localize::Txt(unlocked ? ui_text::OffersUnlocked.key : ui_text::OffersUnlock.key));
    // CanUnlock is false both below the threshold and once unlocked, so the button is pressable
    // only in between; the label tells the two disabled states apart.
    unlockBtn->SetInteractable(AdSkipPermission::CanUnlock());
}

void AdSkipPermissionCtrl::OnUnlockClick() {
    (void)AdSkipPermission::Unlock();
    // Redraws whether or not the unlock succeeded: success turns the label to "unlocked", and a
    // refusal brings an outdated button back in line with the current total.
    UpdateUi();
}

// ---- the tab ----------------------------------------------------------------------------------

void CrystalShopCtrl::SetNotice(std::shared_ptr<Notice> notice) {
    // Replaces the notice that Build installed. Entries already built ask the shop for it each
    // time, so they use the new one at once. It must not be null, since notice() dereferences it.
    notice_ = std::move(notice);
}

}  // namespace ashvale
