/*
 * Checks the shop cards' rules against the fixture's wallet, save data and billing double. Each
 * test sets the stored balances or totals first, calls the card's own methods, then compares the
 * live values, and for most changes also what Disk() loads, so a change that was made but not
 * saved fails. The tests that loop over cases share one store, so whatever a case depends on is
 * written anew at its start.
 */
#include "economy/crystal_shop_cards.h"

#include <gtest/gtest.h>

#include "economy/ads_manager.h"
#include "economy/pay_manager.h"
#include "economy/testing/offers_fixture.h"

namespace ashvale {
namespace {

class CrystalShopCardsTest : public testing::OffersFixture {
  protected:
    // Copies the catalogue's first exchange row and overwrites only the fields a case varies, so
    // the catalogue itself stays as loaded and the remaining fields hold real values.
    static PayPackData ExchangeRow(const std::string& subkey, float price, std::int32_t gold,
                                   std::int32_t leaf) {
        PayPackData row = Row(PayPackType::ResExchange, 0);
        row.Subkey() = subkey;
        row.PriceEn() = price;
        row.Gold() = gold;
        row.Leaf() = leaf;
        return row;
    }
    // Writes the stored totals directly, with no purchase behind them. All three are set each time
    // so that no currency keeps an amount from the case before.
    static void SetTotals(float usd, float yen, float won) {
        SaveManager::data().Save(PayManager::kTotalEnglishKey, usd);
        SaveManager::data().Save(PayManager::kTotalJapaneseKey, yen);
        SaveManager::data().Save(PayManager::kTotalKoreanKey, won);
    }
    testing::RecordingNotice told;
};

// The price is one whole number, checked and spent alike; the grant is saved at once.
TEST_F(CrystalShopCardsTest, AnExchangeSpendsTheWholePriceItChecked) {
    struct Case {
        const char* name;
        float price;
        std::int32_t held;
        bool exchanged;
        std::int32_t left;
    };
    // The middle case pins the cut to a whole number: 10.9 becomes a price of 10, so 10 held
    // crystals are enough and 0 are left. Comparing the uncut price with the balance would refuse
    // it.
    const Case cases[] = {
        {"exactly enough", 10, 10, true, 0},
        {"a fraction over what is held", 10.9f, 10, true, 0},
        {"one short", 10, 9, false, 9},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Gold granted by the previous case would otherwise still be in the wallet, and the
        // recorder keeps adding to its lists. The crystals are set after the clear, which would
        // wipe them.
        SaveManager::data().Clear();
        told.rewards.clear();
        told.questions.clear();
        SetCrystals(c.held);
        const ResExchange exchange(ExchangeRow("Gold_1", c.price, 5000, 0));
        EXPECT_EQ(exchange.Price(), 10);
        const auto outcome = exchange.Exchange(told);
        EXPECT_EQ(outcome == ResExchange::Outcome::Exchanged, c.exchanged);
        EXPECT_EQ(Crystals(), c.left);
        EXPECT_EQ(testing::SavedWallet::Read("Gold"), c.exchanged ? 5000 : 0);
        // The player gets exactly one message whether the exchange went through or was refused;
        // only the description key differs. The assertion stops the test before an empty list is
        // indexed.
        ASSERT_EQ(told.questions.size(), 1u);
        EXPECT_EQ(told.questions[0].descKey, c.exchanged
                                                 ? "SubBonus_ResExchange_Popup_Desc_Succeed"
                                                 : "SubBonus_ResExchange_Popup_Desc_Failed");
        EXPECT_EQ(told.rewards.size(), c.exchanged ? 1u : 0u);
        if (c.exchanged) {
            EXPECT_EQ(Disk().Load("Wallet/Gold", 0), 5000) << "saved before it was shown";
            // The default is -1 because the expected balance is 0 in both paid cases: a default of
            // 0 would pass even if the balance had never been saved.
            EXPECT_EQ(Disk().Load("Wallet/Crystal", -1), c.left);
        }
    }
}

TEST_F(CrystalShopCardsTest, AnExchangeOfNoKnownKindShowsGoldAndGrantsBoth) {
    const std::pair<const char*, ExchangeResType> kinds[] = {
        {"Gold_1", ExchangeResType::Gold},
        {"Leaf_2", ExchangeResType::Leaf},
        {"Soul_1", ExchangeResType::Gold},
    };
    for (const auto& [subkey, kind] : kinds)
        EXPECT_EQ(ResExchange(ExchangeRow(subkey, 1, 0, 0)).Kind(), kind) << subkey;
    // The kind decides only what is shown. This row counts as Gold, yet its 700 gold and 3 leaves
    // are both granted, and 50 - 20 leaves 30 crystals.
    SetCrystals(50);
    ASSERT_EQ(ResExchange(ExchangeRow("Soul_1", 20, 700, 3)).Exchange(told),
              ResExchange::Outcome::Exchanged);
    EXPECT_EQ(testing::SavedWallet::Read("Gold"), 700);
    EXPECT_EQ(testing::SavedWallet::Read("Leaf"), 3);
    EXPECT_EQ(Crystals(), 30);
}

// The threshold and the total compared with it follow the language; the unlock checks it
// again and is saved at once.
TEST_F(CrystalShopCardsTest, TheAdSkipCardUnlocksAtItsLanguagesThreshold) {
    struct Case {
        std::string language;
        float usd, yen, won;
        const char* threshold;
        const char* progress;
        bool canUnlock;
    };
    // The first two rows sit on either side of the limit, which is reached at equality. The
    // English row holds 37000 won, enough in Korean, but only its 12.5 dollars count. In the
    // progress text the total is ungrouped while the threshold is grouped.
    const Case cases[] = {
        {std::string(LocalizationManager::Korean), 0, 0, 36999, "37,000", "36999/37,000", false},
        {std::string(LocalizationManager::Korean), 0, 0, 37000, "37,000", "37000/37,000", true},
        {std::string(LocalizationManager::English), 12.5f, 0, 37000, "30.00", "12.5/30.00", false},
        {std::string(LocalizationManager::Japanese), 12.5f, 3700, 0, "3,700", "3700/3,700", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language + " " + c.progress);
        UseLanguage(c.language);
        SetTotals(c.usd, c.yen, c.won);
        EXPECT_EQ(AdSkipPermission::GetThresholdText(), c.threshold);
        EXPECT_EQ(AdSkipPermission::ProgressText(), c.progress);
        EXPECT_EQ(AdSkipPermission::CanUnlock(), c.canUnlock);
        EXPECT_LE(AdSkipPermission::Progress(), 1.0f);
    }
    UseLanguage(std::string(LocalizationManager::Korean));
    SetTotals(0, 0, 36999);
    // 36999 / 37000 is about 0.99997, so the bar must stay just short of full while the unlock is
    // still refused.
    EXPECT_LT(AdSkipPermission::Progress(), 1.0f);
    EXPECT_GT(AdSkipPermission::Progress(), 0.99f);
    EXPECT_FALSE(AdSkipPermission::Unlock()) << "a click on a stale button checks again";
    EXPECT_FALSE(AdsManager::GetAdSkipPermission());
    SetTotals(0, 0, 37000);
    EXPECT_TRUE(AdSkipPermission::Unlock());
    EXPECT_TRUE(Disk().Load(AdsManager::kAdSkipPermissionKey, false)) << "saved at once";
    EXPECT_FALSE(AdSkipPermission::CanUnlock()) << "unlocked for good";
}

TEST_F(CrystalShopCardsTest, ABoughtGachaVipCardRefusesASecondPurchase) {
    ASSERT_TRUE(GachaVipCard::Pack());
    EXPECT_FALSE(GachaVipCard::IsBought());
    // Reports the payment as succeeded without going through billing, so the empty request list at
    // the end proves that the refused Buy started nothing.
    ASSERT_TRUE(SubBonus::PaySucceed(GachaVipCard::Pack()->Productid()));
    EXPECT_TRUE(GachaVipCard::IsBought());
    EXPECT_TRUE(Disk()
                    .Load(SubBonus::kPaidDicKey, std::map<std::string, engine::DateTime>{})
                    .contains(GachaVipCard::Pack()->Key()))
        << "saved at once";
    EXPECT_FALSE(GachaVipCard::Buy());
    EXPECT_TRUE(billing->requests.empty());
}

}  // namespace
}  // namespace ashvale
