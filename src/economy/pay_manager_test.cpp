/*
 * Drives purchases from SubBonus::Pay through a fake store's answer to the delivery, then compares
 * the game state, the save file on disk, the store's consumed list and the message on screen. Buy
 * opens a store request, billing->Answer or Fail ends it, and a few frames let the asynchronous
 * delivery run before the checks. The central rule under test is the order of grant, save and
 * consume: when the grant or the save fails, the order must stay unconsumed so that it can be
 * delivered later. Other cases cover the limits on parallel payments, a new start and the purchase
 * totals.
 */
#include "economy/pay_manager.h"

#include <gtest/gtest.h>

#include "economy/sub_bonus.h"
#include "economy/testing/economy_fixture.h"
#include "foundation/save/counter_store.h"

namespace ashvale {
namespace {

using testing::FakePurchase;
using testing::SavedWallet;

class PayManagerTest : public testing::EconomyFixture {
  protected:
    // The listeners are connected before the start, so a save made by the start would land in
    // saves too; the exact comparisons in the tests rely on there being none. The registry comes
    // before StartUp, and the two frames let the product list arrive before a test body runs.
    void SetUp() override {
        EconomyFixture::SetUp();
        InitModal();
        // Packs that give random spirits call this hook; doing nothing keeps their results
        // predictable. A test that needs a failing grant replaces it after SetUp.
        RewardReceivers::grantRandomSpirits = [](std::int32_t, const std::string&) {};
        bag += SaveManager::OnSaveSucceeded.Connect(
            [this](const std::string& r) { saves.push_back(r); });
        bag += PayManager::OnPayFinish.Connect([this] { ++finished; });
        SubBonus::Init();
        PayManager::StartUp();
        Frames(2);
    }
    static std::shared_ptr<FakePurchase> Bought(const std::string& id, const std::string& product,
                                                OrderStatus s = OrderStatus::Purchased) {
        return std::make_shared<FakePurchase>(id, std::vector<std::string>{product}, s);
    }
    void Buy(const PayPackData& row) { SubBonus::Pay(row); }
    // Opens a separate SaveFile on each call, so the checks see what was written and not the
    // values SaveManager holds in memory.
    static engine::SaveFile Disk() { return engine::SaveFile(SaveManager::kSaveFileName); }
    static std::int32_t DiskGold() { return Disk().Load("Wallet/Gold", std::int32_t{0}); }
    // Looks at the newest message only, and answers false when there is none, which keeps back()
    // off an empty list.
    bool Showing(const std::string& key) const {
        const auto m = OpenMessages();
        return !m.empty() && m.back() == Txt(key);
    }

    std::vector<std::string> saves;
    int finished = 0;
    // The order id the case lambdas read through this when they run, so a change made before a
    // case's end call takes effect in it.
    std::string order = "order";
};

TEST_F(PayManagerTest, StartLoadsEveryProductOfTheCatalogue) {
    EXPECT_EQ(billing->initialized, 1);
    ASSERT_NE(PayManager::products(), nullptr);
    std::size_t sold = 0;
    // A pack without a product id is not sold through the store and adds 0; the others add 1.
    for (const PayPackData& p : SubBonus::Datas()) sold += !p.Productid().empty();
    EXPECT_EQ(PayManager::products()->size(), sold);
    EXPECT_NE(PayManager::GetProduct(Row(PayPackType::Fund).Productid()), nullptr);
}

TEST_F(PayManagerTest, APurchaseIsGrantedSavedOnceAndOnlyThenConsumed) {
    const PayPackData& sale = Row(PayPackType::SalePack, 0);
    Buy(sale);
    ASSERT_EQ(billing->requests, std::vector<std::string>{sale.Productid()});
    EXPECT_TRUE(PayManager::isPaying());
    // The store was given the purchase's data.
    EXPECT_EQ(std::get<float>(*billing->lastData.Find("price_usd")), sale.PriceEn());
    EXPECT_EQ(std::get<float>(*billing->lastData.Find("level")), wallet.talentLevel);
    // The number of the purchase being made, not of those completed: nothing has been bought yet
    // and it is already 1.
    EXPECT_EQ(std::get<std::int32_t>(*billing->lastData.Find("times")), 1);
    EXPECT_EQ(std::get<std::string>(*billing->lastData.Find("user_id")).size(), 14u);

    billing->Answer(Bought("order-1", sale.Productid()));
    Frames(3);
    // The sale pack records itself (a save of its own in the rules); in a delivery that is
    // folded into the one save that also carries the marker.
    EXPECT_EQ(saves, std::vector<std::string>{PayManager::kDeliveredSaveReason});
    EXPECT_EQ(billing->consumed, std::vector<std::string>{"order-1"});
    // The final state of the disk cannot show the order of the steps; this flag, taken at the
    // moment of the consume call, does.
    EXPECT_EQ(billing->markerOnDiskAtConsume, std::vector<bool>{true});
    EXPECT_EQ(DiskGold(), sale.Gold());
    EXPECT_TRUE(Disk().Load<bool>(PayManager::DeliveredKey("order-1")));
    EXPECT_EQ(Disk().Load<std::int32_t>(CounterStore::Key("PurchaseTimes")), 1);
    EXPECT_FLOAT_EQ(Disk().Load<float>(PayManager::kTotalJapaneseKey), sale.PriceJp());
    EXPECT_EQ(analytics->events.back(), sale.Analyticskey());
    EXPECT_EQ(analytics->counts.back(), 1);
    EXPECT_TRUE(Showing("Pay_Result_Succeed"));
    EXPECT_FALSE(PayManager::currentProductId());
    EXPECT_FALSE(PayManager::isPaying());
    EXPECT_EQ(finished, 1);
}

TEST_F(PayManagerTest, AnOrderAlreadyMarkedIsConsumedWithoutASecondGrant) {
    const PayPackData& daily = Row(PayPackType::DailyPack, 0);
    Buy(daily);
    billing->Answer(Bought("order-1", daily.Productid()));
    Frames(3);
    // The store reports the same order again (an update after a lost consume answer).
    billing->PurchaseUpdated.Invoke(Bought("order-1", daily.Productid()));
    Frames(3);
    // A second grant would have doubled the gold.
    EXPECT_EQ(SavedWallet::Read("Gold"), daily.Gold());
    EXPECT_EQ(CounterStore::GetCount("PurchaseTimes"), 1) << "counted once per order";
    // The repeat must still be consumed, or the store would go on reporting the order. It changes
    // nothing in the save, hence the single save below.
    EXPECT_EQ(billing->consumed, (std::vector<std::string>{"order-1", "order-1"}));
    EXPECT_EQ(saves.size(), 1u);
}

TEST_F(PayManagerTest, AtTheStartOnlyPurchasedOrdersAreDeliveredAndOnlyAfterTheRegistry) {
    const PayPackData& daily = Row(PayPackType::DailyPack, 0);
    const PayPackData& fund = Row(PayPackType::Fund);
    billing->pending = {Bought("paid", daily.Productid()),
                        Bought("waiting", fund.Productid(), OrderStatus::Pending),
                        Bought("bad", fund.Productid(), OrderStatus::Invalid)};
    // A new run: the start asks before the registry is loaded.
    SubBonus::Reset();
    // StartUp runs once per process, so without this reset the next call would do nothing.
    // SubBonus stays uninitialised until the first check is done, which forces the restore to
    // wait.
    PayManager::Reset();
    PayManager::StartUp();
    PayManager::RestorePendingPurchases();
    Frames(3);
    EXPECT_EQ(billing->pendingQueries, 0) << "waits for the registry";
    SubBonus::Init();
    Frames(3);
    EXPECT_EQ(billing->pendingQueries, 1);
    EXPECT_EQ(billing->consumed, std::vector<std::string>{"paid"});
    EXPECT_EQ(DiskGold(), daily.Gold());
    EXPECT_FALSE(SaveManager::data().KeyExists(SubBonus::kFundKey)) << "a pending order waits";
    EXPECT_TRUE(OpenMessages().empty() || !Showing("Pay_Result_Succeed"))
        << "a delivery at the start shows no purchase result";
}

TEST_F(PayManagerTest, OnePurchaseAtATimeAndOnePerProductUntilTheStoreAnswers) {
    const PayPackData& a = Row(PayPackType::DailyPack, 0);
    const PayPackData& b = Row(PayPackType::DailyPack, 1);
    Buy(a);
    Buy(b);
    EXPECT_EQ(billing->requests.size(), 1u) << "refused while one is on screen";
    EXPECT_TRUE(Showing("Pay_Result_InProgress"));
    // After the cancel button the payment ends, but the store request for a is still open.
    RunSeconds(PayManager::kCancelAfterSeconds + 0.5);
    // The refusal of b left a's waiting window in place, so payWindow still leads to a's cancel
    // button.
    auto* wait = PayManager::payWindow()->GetComponent<CommonConfirmWindow>();
    ASSERT_TRUE(wait->cancelButton->gameObject()->activeSelf());
    EXPECT_FALSE(wait->IsCanBack()) << "the cancel window needs its button";
    // Ends the payment on screen but not the store request, which can still be answered, as
    // happens further down.
    wait->cancelButton->onClick.Invoke();
    Frames(1);
    EXPECT_TRUE(Showing("Pay_Result_Cancel"));
    EXPECT_FALSE(PayManager::currentProductId());
    // No payment is on screen now, so it is the open request that refuses this one. A second
    // request for a could charge the player twice if the first completes late.
    Buy(a);
    EXPECT_EQ(billing->requests.size(), 1u) << "a's request is still open";
    Buy(b);
    ASSERT_EQ(billing->requests.size(), 2u);
    // a completes late: granted and shown, while b's payment stays on.
    billing->Answer(Bought("late-a", a.Productid()));
    Frames(3);
    EXPECT_EQ(SavedWallet::Read("Gold"), a.Gold());
    // The late answer belongs to a and must not end b's payment.
    EXPECT_EQ(PayManager::currentProductId(), b.Productid());
    billing->Answer(Bought("b", b.Productid()));
    Frames(3);
    EXPECT_FALSE(PayManager::currentProductId());
    EXPECT_EQ(SavedWallet::Read("Gold"), a.Gold() + b.Gold());
}

// Whatever ends a payment, the product in flight is cleared and the result is reported.
TEST_F(PayManagerTest, EveryPathClearsThePaymentAndReports) {
    // One way for a payment to end. The consumed field tells whether the consume call was made,
    // not whether it succeeded, so it is true for the refused and the throwing consume as well.
    struct Case {
        const char* name;
        std::function<void(const std::string& product)> end;
        std::string message;  // the result shown
        bool consumed;
    };
    // Results without a text of their own show this one with the code appended: kConsumeFailed
    // gives the text followed by -3, kGrantFailed by -5.
    const std::string error = Txt("Pay_Result_Error");
    const Case cases[] = {
        {"purchased", [this](auto& p) { billing->Answer(Bought(order, p)); },
         Txt("Pay_Result_Succeed"), true},
        {"pending at the store",
         [this](auto& p) { billing->Answer(Bought(order, p, OrderStatus::Pending)); },
         Txt("Pay_Result_Processing"), false},
        {"invalid answer",
         [this](auto&) {
             billing->Answer(std::make_shared<FakePurchase>("", std::vector<std::string>{},
                                                            OrderStatus::Invalid));
         },
         Txt("Pay_Result_Failed"), false},
        {"store error", [this](auto&) { billing->Fail("network down"); }, Txt("Pay_Result_Failed"),
         false},
        {"time-out", [this](auto&) { RunSeconds(PayManager::kTimeoutSeconds + 1); },
         Txt("Pay_Result_BadNetwork"), false},
        {"consume refused",
         [this](auto& p) {
             billing->consumeAnswer = false;
             billing->Answer(Bought(order, p));
         },
         error + "-3", true},
        {"store gone at consume",
         [this](auto& p) {
             billing->consumeThrows = true;
             billing->Answer(Bought(order, p));
         },
         error + "-3", true},
        {"no hero for the grant",
         [this](auto& p) {
             RewardReceivers::SetHeroWallet(nullptr);
             billing->Answer(Bought(order, p));
         },
         error + "-5", false},
    };
    for (const Case& c : cases) {
        // The test framework has already run SetUp once, so each round first closes the previous
        // one; the last round is closed by the framework. The new fake store must be in place
        // before SetUp, whose StartUp connects to it.
        TearDown();
        billing = std::make_shared<testing::FakeBilling>();
        order = std::string("order of ") + c.name;  // the save folder stays: a new order id
        // SetUp does not clear these members. Without this the second round would find finished at
        // 2.
        finished = 0;
        saves.clear();
        SetUp();
        const PayPackData& row = Row(PayPackType::LimitPack, 0);
        Buy(row);
        // Makes sure a payment was really open; otherwise the checks for a cleared payment would
        // pass without testing anything.
        ASSERT_TRUE(PayManager::currentProductId()) << c.name;
        c.end(row.Productid());
        Frames(3);
        EXPECT_FALSE(PayManager::currentProductId()) << c.name;
        EXPECT_FALSE(PayManager::isPaying()) << c.name;
        EXPECT_EQ(finished, 1) << c.name;
        ASSERT_FALSE(OpenMessages().empty()) << c.name;
        EXPECT_EQ(OpenMessages().back(), c.message) << c.name;
        EXPECT_EQ(billing->consumed.size(), c.consumed ? 1u : 0u) << c.name;
        // The next payment goes through.
        Buy(Row(PayPackType::LimitPack, 1));
        // A different product than before, because after the time-out the first one's store
        // request is still unanswered.
        EXPECT_EQ(billing->requests.back(), Row(PayPackType::LimitPack, 1).Productid()) << c.name;
    }
}

TEST_F(PayManagerTest, AGrantThatFailsLeavesNothingBehindAndStaysUnconsumed) {
    const PayPackData& sale = Row(PayPackType::SalePack, 0);
    // Set after SetUp, which installs the harmless version. The throw comes from inside the grant,
    // so whatever was granted before it has to be rolled back.
    RewardReceivers::grantRandomSpirits = [](std::int32_t, const std::string&) {
        throw std::runtime_error("spirit collection full of bugs");
    };
    Buy(sale);
    billing->Answer(Bought("order-1", sale.Productid()));
    Frames(3);
    EXPECT_TRUE(billing->consumed.empty());
    EXPECT_FALSE(PayManager::IsPurchaseDelivered("order-1"));
    EXPECT_FALSE(SubBonus::IsPaid(sale.Key()));
    EXPECT_EQ(CounterStore::GetCount("PurchaseTimes"), 0) << "the count went back too";
    EXPECT_TRUE(saves.empty());
}

TEST_F(PayManagerTest, AFailedSaveLeavesThePurchaseUnconsumed) {
    const PayPackData& daily = Row(PayPackType::DailyPack, 0);
    // The folder can no longer take a file.
    dir.Write("blocked", "a file where the folder would be");
    auto settings = engine::SaveFile::DefaultSettings();
    // The parent of this folder is a plain file, so the folder cannot be created and the save
    // fails without any change of access rights.
    settings.folder = dir / "blocked" / "saves";
    engine::SaveFile::SetDefaultSettings(settings);
    Buy(daily);
    billing->Answer(Bought("order-1", daily.Productid()));
    Frames(3);
    EXPECT_TRUE(billing->consumed.empty());
    // The code is kNotSaved, -4, appended to the error text.
    EXPECT_EQ(OpenMessages().back(), Txt("Pay_Result_Error") + "-4");
}

TEST_F(PayManagerTest, AMultiProductOrderGrantsTheKnownProductsAndIsMarked) {
    const PayPackData& daily = Row(PayPackType::DailyPack, 0);
    // The unknown product stands first, so the test also shows that it is skipped and does not
    // stop the rest of the order.
    auto order = std::make_shared<FakePurchase>(
        "order-2", std::vector<std::string>{"ashvale.retired", daily.Productid()});
    // Delivers directly, with no payment open. The returned task is dropped at the end of this
    // statement, and the delivery still runs on in the frames below.
    ASSERT_EQ(PayManager::DeliverPurchaseAsync(order).Status(), engine::TaskStatus::Pending);
    Frames(3);
    EXPECT_EQ(SavedWallet::Read("Gold"), daily.Gold());
    // Marked: a repeat (a crash before the consume) must not grant the known product again.
    EXPECT_TRUE(PayManager::IsPurchaseDelivered("order-2"));
    EXPECT_EQ(billing->consumed, std::vector<std::string>{"order-2"});
}

TEST_F(PayManagerTest, WithoutABillingServiceAPurchaseFailsAtOnce) {
    // Removed after the start, so the service has to be looked up at payment time. No frames
    // follow: the failure is reported within the call.
    RemoveService(typeid(IBillingService));
    Buy(Row(PayPackType::Fund));
    EXPECT_FALSE(PayManager::isPaying());
    EXPECT_FALSE(PayManager::currentProductId());
    EXPECT_EQ(finished, 1);
    EXPECT_TRUE(Showing("Pay_Result_NoService"));
}

TEST_F(PayManagerTest, APaymentBeforeTheProductListFailsWithItsMessage) {
    // The billing service stays registered, which is why the message is the general failure and
    // not the one for a missing service.
    PayManager::Reset();  // a start whose product list has not come
    Buy(Row(PayPackType::Fund));
    EXPECT_TRUE(billing->requests.empty());
    EXPECT_TRUE(Showing("Pay_Result_Failed"));
    EXPECT_FALSE(PayManager::currentProductId());
}

TEST_F(PayManagerTest, TheLegacyTotalMovesIntoTheThreeCurrencies) {
    SaveManager::data().Save(PayManager::kLegacyTotalKey, 10.5f);
    PayManager::MigratePurchaseTotal();
    auto& d = SaveManager::data();
    EXPECT_FLOAT_EQ(d.Load<float>(PayManager::kTotalEnglishKey), 10.5f);
    // 10.5 dollars at 120 yen each make 1260; at 1200 won each they make 12600.
    EXPECT_FLOAT_EQ(d.Load<float>(PayManager::kTotalJapaneseKey), 1260);
    EXPECT_FLOAT_EQ(d.Load<float>(PayManager::kTotalKoreanKey), 12600);
    // Left at zero, so the same amount is not there to be moved again by a later start.
    EXPECT_FLOAT_EQ(d.Load<float>(PayManager::kLegacyTotalKey), 0);
    EXPECT_FLOAT_EQ(PayManager::GetPurchaseTotal(), 10.5f);
}

}  // namespace
}  // namespace ashvale
