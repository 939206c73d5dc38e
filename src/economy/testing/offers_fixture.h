#pragma once
// The offers' test world: the economy fixture with the registry started, the exchange's
// crystal spend on the test wallet, a notice that records what the player is told, and the
// offers window built on the canvas with the crystal shop's panel.
#include <functional>
#include <string>
#include <vector>

#include "economy/crystal_shop.h"
#include "economy/crystal_shop_panel.h"
#include "economy/sub_bonus.h"
#include "economy/sub_bonus_ui.h"
#include "economy/testing/economy_fixture.h"
#include "engine/render/sdl_renderer.h"
#include "engine/testing/sheets.h"
#include "engine/tween/tween.h"
#include "engine/ui/ui_system.h"
#include "foundation/localization/localization_manager.h"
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

    // The offers' pictures: `draw(tag)` once in English (tag "") and once in Japanese ("_ja"),
    // each from a new game drawn by `renderer`; `Shot` saves a sheet of the screen.
    void InEnglishAndJapanese(engine::SdlRenderer& renderer,
                              const std::function<void(const std::string& tag)>& draw) {
        for (const std::string& language : {std::string(LocalizationManager::English),
                                            std::string(LocalizationManager::Japanese)}) {
            SaveManager::DestroyData();
            Restart();
            engine::Graphics::SetRenderer(&renderer);
            engine::Graphics::clearColor = engine::Color{0.45f, 0.70f, 0.92f, 1};
            UseLanguage(language);
            draw(language == LocalizationManager::English ? "" : "_ja");
        }
        engine::Graphics::SetRenderer(nullptr);
    }
    // The screen as it stands once its tweens are over; a window's parchment fills its middle.
    void Shot(engine::SdlRenderer& renderer, const std::string& file) {
        Frames(1);
        engine::Tween::KillAll(true);
        Frames(1);
        ASSERT_TRUE(engine::testing::SaveSheet(renderer, file));
        const std::uint32_t centre = renderer.ReadPixels()->PixelRGBA(540, 1000) >> 8;
        EXPECT_GT((centre >> 16) & 0xff, 0x90) << file;
    }

    CrystalShopCtrl* shop = nullptr;
    RecordingNotice* notice = nullptr;
};

}  // namespace ashvale::testing
