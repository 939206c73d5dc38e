#pragma once
// The crystal-shop tab of the offers window: the ad-skip card, the gacha-VIP card, one entry
// per crystal-shop item and one card per exchange row. The entries and cards show their
// models and pass the player's taps to them; the grants are the models'.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "economy/crystal_shop.h"
#include "economy/crystal_shop_cards.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/event.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/widgets.h"
#include "foundation/shell/notice.h"
#include "foundation/shell/page_kit.h"
#include "foundation/shell/ui_kit.h"

namespace ashvale {

class CrystalShopCtrl;

// One crystal-shop item.
class ShopInfoCtrl : public engine::Component {
  public:
    engine::Ref<engine::Image> Icon;
    engine::Ref<engine::Text> Title, Desc, SaleMarkText, OffText;
    engine::Ref<engine::GameObject> SaleMark, Off;
    engine::Ref<engine::Button> GetButtonAD, GetButtonMoney;

    void Init(const std::string& modelId, CrystalShopCtrl* shop);
    CrystalShopItemModel& model() const;
    void UpdateUi();
    void UpdateAdUi();
    void ShowAd();
    // A finished ad pays this entry only when this entry asked for it.
    void OnAdsFinish(const std::string& placement);
    bool WaitingForAd() const { return waitingForAd_; }

  protected:
    void Update() override;
    void OnDestroy() override { connections_.Clear(); }

  private:
    engine::Button* getButton() const;
    std::string modelId_;
    engine::Ref<CrystalShopCtrl> shop_;
    bool waitingForAd_ = false;
    engine::ConnectionBag connections_;
};

class GachaVipCtrl : public engine::Component {
  public:
    engine::Ref<engine::Image> iconImg;
    engine::Ref<engine::Text> titleTxt, descTxt;
    engine::Ref<engine::Button> buyBtn;

    void Init();
    void UpdateUi();
    void OnBuyClick();

  protected:
    void OnEnable() override;
    void OnDestroy() override { connections_.Clear(); }

  private:
    bool initialized_ = false;
    engine::ConnectionBag connections_;
};

class ResExchangeCtrl : public engine::Component {
  public:
    engine::Ref<engine::Image> Icon;
    engine::Ref<engine::Text> Title, Desc;
    engine::Ref<engine::Button> exChangeBtn;

    void Init(const PayPackData& row, CrystalShopCtrl* shop);
    void UpdateUi();
    ResExchange::Outcome OnExchangeClick();

  protected:
    void OnDestroy() override { connections_.Clear(); }

  private:
    std::optional<ResExchange> exchange_;
    engine::Ref<CrystalShopCtrl> shop_;
    engine::ConnectionBag connections_;
};

class AdSkipPermissionCtrl : public engine::Component {
  public:
    engine::Ref<engine::Text> titleTxt, descTxt, progressTxt;
    engine::Ref<engine::Button> unlockBtn;
    engine::Ref<UiKit::ProgressBar> progressBar;

    void UpdateUi();
    void OnUnlockClick();

  protected:
    void Start() override;
    void OnDestroy() override { connections_.Clear(); }

  private:
    engine::ConnectionBag connections_;
};

// The tab: fills its list when built.
class CrystalShopCtrl : public engine::Component {
  public:
    engine::Ref<AdSkipPermissionCtrl> adSkip;
    engine::Ref<GachaVipCtrl> gachaVip;
    std::vector<engine::Ref<ShopInfoCtrl>> items;
    std::vector<engine::Ref<ResExchangeCtrl>> exchanges;

    // Builds the tab's list into `panel` (the offers window's registered builder).
    static CrystalShopCtrl* Build(kit::Box& panel);
    // What the shop tells the player (the game's windows unless a test replaces it).
    Notice& notice() { return *notice_; }
    void SetNotice(std::shared_ptr<Notice> notice);

  private:
    std::shared_ptr<Notice> notice_;
};

}  // namespace ashvale
