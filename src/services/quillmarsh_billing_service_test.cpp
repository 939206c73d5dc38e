/*
 * Drives the billing service against a recording native object registered under the SDK's billing
 * name, and checks both the calls that reach it and what the tasks deliver. A test scripts the
 * object's answers with Returns or Throws, starts a request, then sends the ready message carrying
 * that request's number; the service reads the result from the object and completes the task. Each
 * test gets a new service whose numbering starts at 1, so messages can name "1" outright. Log
 * lines are collected too, since unreadable ids and states are reported there and not thrown.
 */
#include "services/quillmarsh_billing_service.h"

#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/frame_hooks.h"
#include "engine/log_base.h"
#include "services/quillmarsh_integration.h"
#include "services/testing/recording_native_object.h"

namespace ashvale {
namespace {

using engine::NativeObjectPtr;
using engine::NativeValue;
using testing::RecordingNativeObject;
using testing::RegisterRecording;

std::shared_ptr<RecordingNativeObject> NativeProduct(const std::string& id,
                                                     const std::string& type) {
    auto p = std::make_shared<RecordingNativeObject>(
        "SkuDetails", std::vector<std::string>{"getSku", "getTitle", "getDescription", "getPrice",
                                               "getOriginalPrice", "getPriceAmountMicros",
                                               "getOriginalPriceAmountMicros", "getType"});
    p->Returns("getSku", id);
    // Each text getter answers with its own name, and the two micros amounts differ, so a reader
    // that mixes up two getters yields a different value.
    for (auto m : {"getTitle", "getDescription", "getPrice", "getOriginalPrice"})
        p->Returns(m, std::string(m));
    p->Returns("getPriceAmountMicros", std::int64_t{990000});
    p->Returns("getOriginalPriceAmountMicros", std::int64_t{1990000});
    p->Returns("getType", type);
    return p;
}

std::shared_ptr<RecordingNativeObject> NativePurchase(const std::string& token,
                                                      std::int32_t state) {
    auto p = std::make_shared<RecordingNativeObject>(
        "Purchase", std::vector<std::string>{"getPurchaseToken", "getSkus", "getPurchaseState"});
    p->Returns("getPurchaseToken", token);
    p->Returns("getSkus", NativeObjectPtr(testing::List({std::string("pack.a")})));
    p->Returns("getPurchaseState", state);
    return p;
}

struct StubProduct : IProduct {
    std::string id = "pack.a", empty;
    ProductType type = ProductType::InAppProduct;
    const std::string& Id() const override { return id; }
    const std::string& Title() const override { return empty; }
    const std::string& Description() const override { return empty; }
    const std::string& PriceTag() const override { return empty; }
    const std::string& OriginalPriceTag() const override { return empty; }
    std::int64_t PriceMicros() const override { return 0; }
    std::int64_t OriginalPriceMicros() const override { return 0; }
    ProductType Type() const override { return type; }
};

// Members are built in declaration order, and the service must come after the SDK object because
// its constructor already calls setCallbackProtocol on it. The log listener captures this, so it
// is removed in the destructor, before logs is destroyed.
struct BillingTest : ::testing::Test {
    std::shared_ptr<RecordingNativeObject> sdk = RegisterRecording(
        QuillmarshIntegration::BillingServiceName,
        {"setCallbackProtocol", "initialize", "addProductIdToQuery", "clearProductIds",
         "queryProducts", "getProductList", "queryPendingPurchases", "getPurchaseList",
         "addPurchaseArgument", "clearPurchaseArguments", "purchase", "getPurchaseResult",
         "consumePurchase", "getConsumptionResult"});
    QuillmarshBillingService service;
    std::vector<engine::LogLine> logs;
    int listener =
        engine::Log::AddListener([this](const engine::LogLine& l) { logs.push_back(l); });
    ~BillingTest() override { engine::Log::RemoveListener(listener); }

    // Sends the message to the callback's object by name, then runs the Input phase, so a test can
    // check the task as soon as this returns.
    void Ready(const std::string& message, const std::string& id) {
        engine::NativeBridge::SendMessage(service.Callback()->gameObject()->name, message, id);
        engine::FrameHooks::Run(engine::FramePhase::Input);
    }
    // price_usd and user_id become parameters of the purchase call itself; the other four entries
    // travel one by one through addPurchaseArgument.
    ServiceData PurchaseData() {
        return {{"price_usd", 0.99f}, {"user_id", std::string("3F2A0011BBCC01")},
                {"level", 12.0f},     {"reborn", 2},
                {"times", 1},         {"day", 5}};
    }
};

TEST_F(BillingTest, RegistersItsCallbackBeforeInitialising) {
    ASSERT_EQ(sdk->Methods(), std::vector<std::string>{"setCallbackProtocol"});
    EXPECT_EQ(sdk->calls[0].Text(0), service.Callback()->gameObject()->name);
    EXPECT_TRUE(service.Callback()->gameObject()->name.starts_with("QuillmarshBillingCallback_"));
    EXPECT_EQ(sdk->calls[0].Text(4), "OnConsumptionResultReady");
    service.Initialize();
    service.Initialize();
    EXPECT_EQ(sdk->CallsOf("initialize").size(), 1u);
}

TEST_F(BillingTest, ProductQueryCompletesWhenItsReadyMessageArrives) {
    sdk->Returns(
        "getProductList",
        NativeObjectPtr(testing::List({NativeObjectPtr(NativeProduct("pack.a", "inapp")),
                                       NativeObjectPtr(NativeProduct("pack.b", "subs"))})));
    auto task = service.GetProductsAsync({"pack.a", "pack.b"}, ProductType::InAppProduct);
    auto query = sdk->CallsOf("queryProducts");
    ASSERT_EQ(query.size(), 1u);
    EXPECT_EQ(std::get<std::int32_t>(query[0]->args[0]), 1);
    EXPECT_EQ(query[0]->Text(1), "inapp");
    EXPECT_EQ(sdk->CallsOf("addProductIdToQuery").size(), 2u);

    Ready("OnProductsReady", "2");  // nobody waits for 2
    EXPECT_FALSE(task.IsCompleted());
    Ready("OnProductsReady", "1");
    ASSERT_TRUE(task.IsCompleted());
    const auto& products = task.Result();
    ASSERT_EQ(products.size(), 2u);
    EXPECT_EQ(products[0]->Id(), "pack.a");
    EXPECT_EQ(products[0]->Type(), ProductType::InAppProduct);
    // The type is read from each native product, so "subs" gives Subscription even though the
    // query asked for in-app products.
    EXPECT_EQ(products[1]->Type(), ProductType::Subscription);
    EXPECT_EQ(products[0]->OriginalPriceMicros(), 1990000);
    EXPECT_EQ(service.WaitingRequestCount(), 0u);
}

TEST_F(BillingTest, AnEmptyQueryIsStillSentAndANullListReadsAsEmpty) {
    // No answer is scripted for getProductList, so the null list completes the task with an empty
    // result.
    auto task = service.GetProductsAsync({}, ProductType::Subscription);
    EXPECT_EQ(sdk->CallsOf("queryProducts").at(0)->Text(1), "subs");
    Ready("OnProductsReady", "1");
    EXPECT_TRUE(task.Result().empty());
    // An unknown type throws from the call itself instead of faulting a task, and the count below
    // stays at 1 because nothing was sent.
    EXPECT_THROW(service.GetProductsAsync({"a"}, ProductType::Unknown), std::invalid_argument);
    EXPECT_EQ(sdk->CallsOf("queryProducts").size(), 1u);
}

TEST_F(BillingTest, AFailingQueryFailsItsTaskAndClearsTheIds) {
    sdk->Throws("queryProducts", "DeadObjectException");
    // The id "a" is queued on the SDK side before the query throws. Without the clear it would
    // remain there for the next query.
    auto task = service.GetProductsAsync({"a"}, ProductType::InAppProduct);
    EXPECT_TRUE(task.IsFaulted());
    EXPECT_EQ(sdk->Methods().back(), "clearProductIds");
    EXPECT_EQ(service.WaitingRequestCount(), 0u);
}

TEST_F(BillingTest, APurchaseSendsItsArgumentsThenTheRoundedPrice) {
    sdk->Returns("getPurchaseResult", NativeObjectPtr(NativePurchase("tok-1", 1)));
    StubProduct product;
    auto data = PurchaseData();
    auto task = service.PurchaseProductAsync(product, &data);
    auto args = sdk->CallsOf("addPurchaseArgument");
    ASSERT_EQ(args.size(), 4u);
    const std::pair<const char*, const char*> expected[] = {
        {"level", "12"}, {"reborn", "2"}, {"times", "1"}, {"day", "5"}};
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(args[i]->Text(0), expected[i].first);
        EXPECT_EQ(args[i]->Text(1), expected[i].second);
    }
    auto purchase = sdk->CallsOf("purchase");
    ASSERT_EQ(purchase.size(), 1u);
    EXPECT_EQ(purchase[0]->Text(1), "pack.a");
    // 0.99f is really about 0.9900000095; rounding to 5 places brings it back to 0.99.
    EXPECT_EQ(purchase[0]->Text(2), "0.99");
    EXPECT_EQ(purchase[0]->Text(3), "3F2A0011BBCC01");

    Ready("OnPurchaseResultReady", "1");
    ASSERT_TRUE(task.IsCompleted());
    EXPECT_EQ(task.Result()->Id(), "tok-1");
    EXPECT_EQ(task.Result()->Status(), OrderStatus::Purchased);
    EXPECT_EQ(task.Result()->Products(), std::vector<std::string>{"pack.a"});
}

TEST_F(BillingTest, PurchaseArgumentsAreCheckedInOrderBeforeAnyRequest) {
    StubProduct sub;
    sub.type = ProductType::Subscription;
    StubProduct product;
    // The product type is checked before the data: with a null data pointer this still reports the
    // subscription, not a missing argument.
    EXPECT_THROW(service.PurchaseProductAsync(sub, nullptr), NotSupportedError);
    struct Case {
        ServiceData data;
        const char* message;
    };
    // A missing key and a key with an unusable value give different messages. An int price is
    // refused, since only float, double or text is accepted; "0,99" fails because the comma is not
    // read as a decimal point; a user_id of blanks counts as empty.
    const Case cases[] = {
        {{{"user_id", std::string("u")}}, "Missing required parameter 'price_usd'"},
        {{{"price_usd", 0.99f}}, "Missing required parameter 'user_id'"},
        {{{"price_usd", 1}, {"user_id", std::string("u")}}, "Invalid price parameter"},
        {{{"price_usd", std::string("0,99")}, {"user_id", std::string("u")}},
         "Invalid price parameter"},
        {{{"price_usd", std::monostate{}}, {"user_id", std::string("u")}},
         "Invalid price parameter"},
        {{{"price_usd", 0.99f}, {"user_id", std::string("  ")}}, "user_id cannot be empty"},
        {{{"price_usd", 0.99f}, {"user_id", std::monostate{}}}, "user_id cannot be empty"},
    };
    for (const auto& c : cases) {
        try {
            service.PurchaseProductAsync(product, &c.data);
            ADD_FAILURE() << c.message;
        } catch (const std::invalid_argument& e) {
            EXPECT_EQ(std::string(e.what()), c.message);
        }
    }
    EXPECT_THROW(service.PurchaseProductAsync(product, nullptr), std::invalid_argument);
    EXPECT_EQ(service.WaitingRequestCount(), 0u);
    EXPECT_EQ(sdk->CallsOf("purchase").size(), 0u);
    // A price given as text is read as a number.
    ServiceData text{{"price_usd", std::string("4.990000001")}, {"user_id", std::string("u")}};
    service.PurchaseProductAsync(product, &text);
    EXPECT_EQ(sdk->CallsOf("purchase").at(0)->Text(2), "4.99");
}

TEST_F(BillingTest, ANullPurchaseResultIsTheInvalidPurchase) {
    StubProduct product;
    auto data = PurchaseData();
    auto task = service.PurchaseProductAsync(product, &data);
    // getPurchaseResult has no scripted answer, so the result is null. The task still completes
    // without a fault; a caller has to look at the status to tell that there is no purchase.
    Ready("OnPurchaseResultReady", "1");
    ASSERT_TRUE(task.IsCompleted());
    EXPECT_EQ(task.Result()->Id(), "");
    EXPECT_EQ(task.Result()->Status(), OrderStatus::Invalid);
    EXPECT_TRUE(task.Result()->Products().empty());
}

TEST_F(BillingTest, AFailingPurchaseCallClearsTheArguments) {
    sdk->Throws("purchase", "BillingUnavailable");
    StubProduct product;
    auto data = PurchaseData();
    auto task = service.PurchaseProductAsync(product, &data);
    EXPECT_TRUE(task.IsFaulted());
    EXPECT_EQ(sdk->Methods().back(), "clearPurchaseArguments");
    Ready("OnPurchaseResultReady", "1");  // a late answer to the failed request
    // Request 1 was dropped when the call threw, so the late message finds no task to complete and
    // the fault stands.
    EXPECT_TRUE(task.IsFaulted());
}

TEST_F(BillingTest, AnUnrequestedPurchaseResultIsRaisedAsAnUpdate) {
    sdk->Returns("getPurchaseResult", NativeObjectPtr(NativePurchase("tok-late", 2)));
    Ready("OnPurchaseResultReady", "41");  // no listener: read and dropped
    std::vector<std::shared_ptr<const IPurchase>> updates;
    auto c = service.PurchaseUpdated.Connect(
        [&](std::shared_ptr<const IPurchase> p) { updates.push_back(p); });
    // Number 42 was never handed out, so there is no task to complete and the purchase goes to the
    // listeners of PurchaseUpdated instead.
    Ready("OnPurchaseResultReady", "42");
    ASSERT_EQ(updates.size(), 1u);
    EXPECT_EQ(updates[0]->Id(), "tok-late");
    EXPECT_EQ(updates[0]->Status(), OrderStatus::Pending);
    EXPECT_EQ(sdk->CallsOf("getPurchaseResult").size(), 2u);
}

TEST_F(BillingTest, AMessageForAnotherKindOfRequestLeavesTheWaitingOneAlone) {
    auto pending = service.GetPendingPurchasesAsync();
    // Number 1 is waiting for a purchase list. A consumption or product message with the same
    // number does not match that kind of result, so the entry must survive for the right message.
    Ready("OnConsumptionResultReady", "1");
    Ready("OnProductsReady", "1");
    EXPECT_FALSE(pending.IsCompleted());
    sdk->Returns("getPurchaseList",
                 NativeObjectPtr(testing::List({NativeObjectPtr(NativePurchase("t", 1))})));
    Ready("OnPurchasesReady", "1");
    ASSERT_TRUE(pending.IsCompleted());
    EXPECT_EQ(pending.Result().size(), 1u);
}

TEST_F(BillingTest, ConsumptionReportsTheSdkAnswer) {
    sdk->Returns("getConsumptionResult", true);
    Purchase none;
    // A purchase with an empty id is still sent; the service does not refuse it here.
    auto task = service.ConsumePurchaseAsync(none);
    EXPECT_EQ(std::get<std::int32_t>(sdk->CallsOf("consumePurchase").at(0)->args[0]), 1);
    Ready("OnConsumptionResultReady", "1");
    EXPECT_TRUE(task.Result());
}

TEST_F(BillingTest, RequestIdsAndStatesThatDoNotParseAreLoggedNeverThrown) {
    auto pending = service.GetPendingPurchasesAsync();
    // An empty text, a word, a decimal fraction, and a number above the int limit of 2147483647:
    // each logs one error and leaves request 1 waiting.
    for (const char* bad : {"", "one", "1.0", "99999999999"}) {
        EXPECT_NO_THROW(Ready("OnPurchasesReady", bad)) << bad;
    }
    EXPECT_FALSE(pending.IsCompleted());
    std::size_t errors = 0;
    for (auto& l : logs) errors += l.type == engine::LogType::Error;
    EXPECT_EQ(errors, 4u);

    sdk->Returns("getPurchaseList",
                 NativeObjectPtr(testing::List({NativeObjectPtr(NativePurchase("t", 7))})));
    // Blanks around the number are accepted, so " 1 " completes request 1. State 7 matches no
    // order status: the purchase is delivered as Invalid, not left out, and the error is the last
    // line logged.
    Ready("OnPurchasesReady", " 1 ");
    ASSERT_TRUE(pending.IsCompleted());
    EXPECT_EQ(pending.Result().at(0)->Status(), OrderStatus::Invalid);
    EXPECT_EQ(logs.back().type, engine::LogType::Error);
}

TEST_F(BillingTest, RequestIdsAreNeverReused) {
    // Request 1 completes and its entry goes, yet the next one gets number 2. A repeated or late
    // message for 1 therefore cannot complete a newer request.
    service.GetPendingPurchasesAsync();
    Ready("OnPurchasesReady", "1");
    service.GetPendingPurchasesAsync();
    auto q = sdk->CallsOf("queryPendingPurchases");
    EXPECT_EQ(std::get<std::int32_t>(q.at(1)->args[0]), 2);
}

}  // namespace
}  // namespace ashvale
