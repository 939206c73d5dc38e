#pragma once
// The offers' test world: the economy fixture with the registry started, the exchange's
// crystal spend on the test wallet, a notice that records what the player is told, and the
// offers window built on the canvas with the crystal shop's panel.
#include <string>
#include <vector>

#include "economy/crystal_shop.h"
#include "economy/crystal_shop_panel.h"
#include "economy/sub_bonus.h"
#include "economy/sub_bonus_ui.h"
#include "economy/testing/economy_fixture.h"
#include "foundation/shell/notice.h"
#include "foundation/shell/testing/recording_notice.h"

namespace ashvale::testing {

class OffersFixture : public EconomyFixture {
  protected:
    void SetUp() override {
        EconomyFixture::SetUp();
        InitModal();
        ResExchange::spendCrystal = [](std::int32_t amount, const std::string&) {
            const std::int32_t held = SavedWallet::Read("Crystal");
            if (amount > held) return false;
            SaveManager::data().Save("Wallet/Crystal", held - amount);
            return true;
        };
        SubBonus::Init();
        Frames(1);
    }
    // The process is killed and started again: every static state reset, the save file and
    // the store's ledger read back from where they were left.
    void Restart() {
        TearDown();
        SetUp();
    }
    static void SetCrystals(std::int32_t n) { SaveManager::data().Save("Wallet/Crystal", n); }
    static std::int32_t Crystals() { return SavedWallet::Read("Crystal"); }
    static engine::SaveFile Disk() { return engine::SaveFile(SaveManager::kSaveFileName); }
    static CrystalShopItemModel& Model(const std::string& id) {
        CrystalShopItemModel* m = CrystalShopItemModel::FindById(id);
        if (!m) throw std::logic_error("no model " + id);
        return *m;
    }
    static CrystalShopItemModel& AdItem() { return Model("CrystalShop/Ad"); }

    // The offers window with the crystal shop (and `more` tabs with an empty panel each),
    // its shop's notice recorded.
    SubBonusUi* BuildWindow(std::vector<OfferTab> more = {}) {
        SubBonusUi::RegisterPanel(OfferTab::CrystalShop, [this](kit::Box& panel) {
            shop = CrystalShopCtrl::Build(panel);
            auto recorded = std::make_shared<RecordingNotice>();
            notice = recorded.get();
            shop->SetNotice(recorded);
        });
        for (OfferTab tab : more) SubBonusUi::RegisterPanel(tab, [](kit::Box&) {});
        SubBonusUi* ui = SubBonusUi::Build(canvas->transform());
        // Under the modal layer, as in the game.
        ui->transform()->parent()->SetSiblingIndex(modalLayer->transform()->GetSiblingIndex());
        Frames(1);
        return ui;
    }
    ShopInfoCtrl* Entry(const std::string& id) const {
        for (const auto& e : shop->items)
            if (e->model().Id() == id) return e.Get();
        return nullptr;
    }

    CrystalShopCtrl* shop = nullptr;
    RecordingNotice* notice = nullptr;
};

}  // namespace ashvale::testing
