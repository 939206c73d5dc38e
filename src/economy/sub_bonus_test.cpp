/*
 * Runs purchases through SubBonus::PaySucceed and checks what reaches the wallet, the cached save,
 * the spirit grant and the event. The base fixture supplies the wallet and a settable clock in
 * now; the class adds lists that collect spirit grants and raised ids. Because the registry's
 * state is static, a test that needs another start inside its body clears the save and calls Init,
 * or calls Reset and then Init to imitate a new run.
 */
#include "economy/sub_bonus.h"

#include <gtest/gtest.h>

#include "economy/offer_records.h"
#include "economy/testing/economy_fixture.h"

namespace ashvale {
namespace {

class SubBonusTest : public testing::EconomyFixture {
  protected:
    void SetUp() override {
        EconomyFixture::SetUp();
        InitModal();
        // Takes the place of the spirit collection and writes each call as count:drop, so the
        // third daily pack leaves "2:DragonCave-6" and a sale pack, which passes an empty drop
        // key, leaves "1:".
        RewardReceivers::grantRandomSpirits = [this](std::int32_t n, const std::string& drop) {
            spirits.push_back(std::to_string(n) + ":" + drop);
        };
        bag +=
            SubBonus::OnPaySucceed.Connect([this](const std::string& id) { raised.push_back(id); });
        SubBonus::Init();
    }
    static const std::string& Id(PayPackType type, std::size_t i = 0) {
        return Row(type, i).Productid();
    }
    std::vector<std::string> spirits;
    std::vector<std::string> raised;
};

TEST_F(SubBonusTest, SelectsTheCatalogueByTypeAndKey) {
    ASSERT_EQ(SubBonus::DailyPackData().size(), 3u);
    EXPECT_EQ(SubBonus::DailyPackData()[2].Key(), "DailyPack/3");
    EXPECT_EQ(SubBonus::VipData()[1].Key(), "Vip/2");
    EXPECT_EQ(SubBonus::LimitPackData().size(), 2u);
    EXPECT_EQ(SubBonus::FundData()[0].Key(), "Fund/1");
    EXPECT_EQ(SubBonus::GachaVipData()->Key(), "GachaVip/1");
    EXPECT_EQ(SubBonus::ClickSkillData()->Key(), "ClickSkill/Pack1");
    // Sale packs by group text, then by the number after "_": 10 comes after 2.
    std::vector<std::string> sale;
    // The order matters because CurSalePackData sells along it; a text sort would put Sale_10
    // before Sale_2.
    for (const auto& p : SubBonus::SalePackDatas()) sale.push_back(p.Key());
    EXPECT_EQ(sale,
              (std::vector<std::string>{"SalePack/Sale_1", "SalePack/Sale_2", "SalePack/Sale_10"}));
    EXPECT_EQ(SubBonus::FindByProductId(Id(PayPackType::Fund))->Key(), "Fund/1");
    EXPECT_EQ(SubBonus::FindByProductId(""), nullptr) << "rows sold outside the store";
}

// Each pack type's rule: what reaches the wallet, the records and the event.
TEST_F(SubBonusTest, GrantsEachPackTypesContents) {
    // The flags say which columns the rule pays, not which ones the pack's row fills, so a value
    // present in the row but left out by the rule is expected as 0 in the wallet.
    struct Case {
        const char* name;
        const PayPackData& row;
        bool gold, leaf, skp;  // which columns this rule pays
        const char* reason;
        std::string spirit;   // the spirit grant, empty for none
        std::string paidKey;  // recorded in the paid dictionary, empty for none
    };
    const Case cases[] = {
        {"daily 1", Row(PayPackType::DailyPack, 0), true, false, false, "每日礼包", "", ""},
        {"daily 2", Row(PayPackType::DailyPack, 1), true, true, false, "每日礼包", "", ""},
        {"daily 3", Row(PayPackType::DailyPack, 2), false, true, true, "每日礼包", "2:DragonCave-6",
         ""},
        {"limit soul", Row(PayPackType::LimitPack, 0), true, false, false, "限时礼包", "", ""},
        {"limit crystal", Row(PayPackType::LimitPack, 1), true, false, false, "限时礼包", "", ""},
        {"sale", Row(PayPackType::SalePack, 0), true, true, false, "礼包", "1:", "SalePack/Sale_1"},
        {"vip left", Row(PayPackType::Vip, 0), false, false, true, nullptr, "", "Vip/1"},
        {"gacha vip", Row(PayPackType::GachaVip), false, false, false, nullptr, "", "GachaVip/1"},
        {"click skill", Row(PayPackType::ClickSkill), false, false, false, nullptr, "",
         "ClickSkill/Pack1"},
    };
    // Each case starts from an emptied save, and Init reloads the paid map and the flags from it.
    // Reset would not do here, since it also drops the listener that fills raised.
    for (const Case& c : cases) {
        SaveManager::data().Clear();
        SubBonus::Init();
        spirits.clear();
        raised.clear();
        wallet.reasons.clear();
        ASSERT_TRUE(SubBonus::PaySucceed(c.row.Productid())) << c.name;
        const bool currencies = c.reason != nullptr;
        EXPECT_EQ(testing::SavedWallet::Read("Gold"), c.gold ? c.row.Gold() : 0) << c.name;
        EXPECT_EQ(testing::SavedWallet::Read("Soul"), currencies ? c.row.Soul() : 0) << c.name;
        EXPECT_EQ(testing::SavedWallet::Read("Crystal"), currencies ? c.row.Crystal() : 0)
            << c.name;
        EXPECT_EQ(testing::SavedWallet::Read("Leaf"), c.leaf ? c.row.Leaf() : 0) << c.name;
        EXPECT_EQ(testing::SavedWallet::Read("Skp"), c.skp ? c.row.Stayskill() : 0) << c.name;
        if (currencies && c.row.Soul() > 0) {
            // The text behind the entry's first colon is the reason given to the wallet; at(0)
            // throws and fails the test when no entry was made.
            EXPECT_EQ(wallet.reasons.at(0).substr(wallet.reasons[0].find(':') + 1), c.reason)
                << c.name;
        }
        EXPECT_EQ(spirits, c.spirit.empty() ? std::vector<std::string>{}
                                            : std::vector<std::string>{c.spirit})
            << c.name;
        if (!c.paidKey.empty()) {
            EXPECT_TRUE(SubBonus::IsPaid(c.paidKey)) << c.name;
            EXPECT_EQ(SubBonus::PaidTime(c.paidKey), now) << c.name;
        }
        EXPECT_EQ(raised, std::vector<std::string>{c.row.Productid()}) << c.name;
    }
}

// These rules keep their records outside the paid map: a daily pack has a buy time per position,
// the fund one time under its own key.
TEST_F(SubBonusTest, DailyPacksFundAndVipRecordTheirOwnKeys) {
    ASSERT_TRUE(SubBonus::PaySucceed(Id(PayPackType::DailyPack, 1)));
    EXPECT_EQ(DailyPack::GetLastBuyTime(1), now);
    EXPECT_EQ(DailyPack::GetLastBuyTime(0), engine::DateTime::MinValue);

    int fundEvents = 0;
    bag += FundCtrl::OnBuySucceed.Connect([&] { ++fundEvents; });
    ASSERT_TRUE(SubBonus::PaySucceed(Id(PayPackType::Fund)));
    EXPECT_EQ(SaveManager::data().Load<engine::DateTime>(SubBonus::kFundKey), now);
    EXPECT_EQ(fundEvents, 1);
    EXPECT_EQ(testing::SavedWallet::Read("Gold"), Row(PayPackType::DailyPack, 1).Gold())
        << "the fund adds nothing";
}

// Buying the current pack is what moves CurSalePackData on, so each round must see the key after
// the one just sold.
TEST_F(SubBonusTest, SalePacksAreSoldOneAfterAnotherUntilNoneIsLeft) {
    for (const char* key : {"SalePack/Sale_1", "SalePack/Sale_2", "SalePack/Sale_10"}) {
        ASSERT_NE(SubBonus::CurSalePackData(), nullptr);
        ASSERT_EQ(SubBonus::CurSalePackData()->Key(), key);
        ASSERT_TRUE(SubBonus::PaySucceed(SubBonus::CurSalePackData()->Productid()));
    }
    EXPECT_EQ(SubBonus::CurSalePackData(), nullptr);
    // With none left the sale rule is skipped: a repeat of the last pack's id matches nothing.
    raised.clear();
    // The id still belongs to a catalogue row, but the crystal-shop rule also asks for its own
    // pack type, so the chain ends in false.
    EXPECT_FALSE(SubBonus::PaySucceed(Row(PayPackType::SalePack, 2).Productid()));
    EXPECT_TRUE(raised.empty());
}

TEST_F(SubBonusTest, PayPackKeepsTheFirstTime) {
    EXPECT_TRUE(SubBonus::PayPack("GachaVip/1"));
    const auto first = now;
    // Moving the clock makes an overwritten time visible: the second call must return false and
    // leave the first time in place.
    now = now.AddDays(3);
    EXPECT_FALSE(SubBonus::PayPack("GachaVip/1"));
    EXPECT_EQ(SubBonus::PaidTime("GachaVip/1"), first);
    EXPECT_EQ(SubBonus::PaidTime("Vip/9"), engine::DateTime::MinValue);
    // The record survives a new run.
    SubBonus::Reset();
    // Reset drops only the working copy; Init reads the time back from the cached save.
    SubBonus::Init();
    EXPECT_EQ(SubBonus::PaidTime("GachaVip/1"), first);
}

// Takes the left card through purchase, lapse and renewal, then adds the right card. StaySkp
// follows the flags, while the wallet keeps what each purchase paid.
TEST_F(SubBonusTest, VipCardsSetTheirFlagsAndABuyAgainStartsANewPeriod) {
    const PayPackData& left = Row(PayPackType::Vip, 0);
    const PayPackData& right = Row(PayPackType::Vip, 1);
    EXPECT_EQ(SubBonus::StaySkp(), 0);
    ASSERT_TRUE(SubBonus::PaySucceed(left.Productid()));
    EXPECT_TRUE(SubBonus::IsVipL());
    EXPECT_FALSE(SubBonus::IsVipR());
    EXPECT_TRUE(SaveManager::data().Load<bool>(SubBonus::kIsVipLKey));
    EXPECT_EQ(SaveManager::data().Load<engine::DateTime>(SubBonus::kVipLeftGetKey),
              engine::DateTime::MinValue);
    EXPECT_EQ(SubBonus::StaySkp(), left.Stayskill());
    // The card lapses (its flag goes off), then is bought again later.
    SubBonus::SetVip(true, false);
    EXPECT_EQ(SubBonus::StaySkp(), 0) << "a lapsed card keeps no skill points";
    EXPECT_EQ(SubBonus::OfflineGold(), left.Offlinegold()) << "but its row still counts";
    now = now.AddDays(40);
    ASSERT_TRUE(SubBonus::PaySucceed(left.Productid()));
    EXPECT_EQ(SubBonus::PaidTime(left.Key()), now);
    EXPECT_TRUE(SubBonus::IsVipL());
    ASSERT_TRUE(SubBonus::PaySucceed(right.Productid()));
    EXPECT_EQ(SubBonus::StaySkp(), left.Stayskill() + right.Stayskill());
    // Two claimed first top-up days are worth one kept skill point each, hence the + 2 below.
    SaveManager::data().Save(FirstPay::DayKey(1), true);
    SaveManager::data().Save(FirstPay::DayKey(3), true);
    EXPECT_EQ(SubBonus::StaySkp(), left.Stayskill() + right.Stayskill() + 2);
    // Two purchases of the left card and one of the right; the lapse took nothing back.
    EXPECT_EQ(testing::SavedWallet::Read("Skp"), 2 * left.Stayskill() + right.Stayskill());
    // The confirm window names the card.
    const auto messages = OpenMessages();
    ASSERT_FALSE(messages.empty());
    EXPECT_NE(messages.back().find(Txt("Vip_Right_Title")), std::string::npos);
}

TEST_F(SubBonusTest, StandingBonusesSumTheBoughtRows) {
    EXPECT_EQ(SubBonus::OfflineExp(), 0);
    EXPECT_EQ(SubBonus::AdGold(), 0);
    // PayPack only records the keys, so the sums are checked without a grant or a VIP flag.
    SubBonus::PayPack("Vip/1");
    SubBonus::PayPack("Vip/2");
    EXPECT_EQ(SubBonus::OfflineExp(),
              Row(PayPackType::Vip, 0).Offlineexp() + Row(PayPackType::Vip, 1).Offlineexp());
    // Only the left card's value is expected, as the right card contributes no ad gold in this
    // table.
    EXPECT_EQ(SubBonus::AdGold(), Row(PayPackType::Vip, 0).Adgold());
    EXPECT_FALSE(SubBonus::IsPaidFirstPay()) << "no purchase records a first top-up";
    // A record that already holds the first row's key (an older save) counts.
    ASSERT_FALSE(SubBonus::FirstPayData().empty());
    SubBonus::PayPack(SubBonus::FirstPayData()[0].Key());
    EXPECT_TRUE(SubBonus::IsPaidFirstPay());
}

// An unknown id runs through the whole chain of rules, while an empty one returns at the start.
TEST_F(SubBonusTest, AnIdOfNoRuleGrantsAndRaisesNothing) {
    for (const std::string id : {"ashvale.nothing", ""}) {
        EXPECT_FALSE(SubBonus::PaySucceed(id)) << id;
    }
    EXPECT_TRUE(raised.empty());
    EXPECT_EQ(testing::SavedWallet::Read("Gold"), 0);
}

// Covers two points of failure. Without a hero the wallet lookup throws before the buy time is
// set; without the spirit slot the sale rule throws before it records the pack or adds gold.
TEST_F(SubBonusTest, WithoutAReceiverAGrantThrowsBeforeChangingAnything) {
    RewardReceivers::SetHeroWallet(nullptr);
    EXPECT_THROW(SubBonus::PaySucceed(Id(PayPackType::DailyPack, 0)), NoRewardReceiverError);
    EXPECT_EQ(DailyPack::GetLastBuyTime(0), engine::DateTime::MinValue);
    RewardReceivers::SetHeroWallet(&wallet);
    RewardReceivers::grantRandomSpirits.Reset();
    EXPECT_THROW(SubBonus::PaySucceed(Id(PayPackType::SalePack, 0)), NoRewardReceiverError);
    EXPECT_FALSE(SubBonus::IsPaid("SalePack/Sale_1"));
    EXPECT_EQ(testing::SavedWallet::Read("Gold"), 0);
    EXPECT_TRUE(raised.empty());
}

TEST_F(SubBonusTest, SkillPointsSaturate) {
    // Starts one below the limit, so a card worth 2 or more points would overflow a plain
    // addition; the expected result is the limit itself.
    wallet.SetSkp(INT32_MAX - 1);
    ASSERT_TRUE(SubBonus::PaySucceed(Id(PayPackType::Vip, 1)));
    EXPECT_EQ(testing::SavedWallet::Read("Skp"), INT32_MAX);
}

}  // namespace
}  // namespace ashvale
