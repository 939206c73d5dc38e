/*
 * Plays the publisher SDK on a desktop machine, with answers taken from the current platform
 * options and from two files in the data folder. Each constructor binds method names to private
 * members, and callers come in through those names. Ads report by messages alone. Billing answers
 * in two steps: a request stores its result under the caller's request id and sends that id to the
 * callback object, then a getter hands the result out once. Purchases live in a JSON ledger that
 * is read afresh for each operation and survives restarts, while callbacks and waiting results
 * belong to one service object.
 */
#include "platform/desktop_sdk.h"

#include <openssl/rand.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/bridge/native_bridge.h"
#include "engine/io/append_line.h"
#include "engine/log.h"
#include "platform/desktop_platform.h"

namespace ashvale::platform {
namespace {

using engine::NativeException;
using engine::NativeList;
using engine::NativeObjectPtr;
using engine::NativeValue;

// Builds the path from the live options on each call, so a changed data folder takes effect with
// the next file access. An empty folder is refused, because the bare name would otherwise land in
// the working directory.
std::filesystem::path DataFile(const char* name) {
    auto& folder = CurrentPlatformOptions().dataFolder;
    if (folder.empty()) throw NativeException("IOException: no data folder");
    return folder / name;
}

// One catalogue product as the game sees it. It holds its own copy, so later changes to the
// catalogue in the options do not alter products already handed out.
class DesktopProduct : public engine::NativeObject {
  public:
    explicit DesktopProduct(CatalogueProduct p)
        : NativeObject("com.android.billingclient.api.SkuDetails"), p_(std::move(p)) {
        Bind("getSku", &DesktopProduct::GetSku);
        Bind("getTitle", &DesktopProduct::GetTitle);
        Bind("getDescription", &DesktopProduct::GetDescription);
        Bind("getPrice", &DesktopProduct::GetPrice);
        // The original price shares the getters of the current price: the desktop store has no
        // discounts, so the two are equal.
        Bind("getOriginalPrice", &DesktopProduct::GetPrice);
        Bind("getPriceAmountMicros", &DesktopProduct::GetMicros);
        Bind("getOriginalPriceAmountMicros", &DesktopProduct::GetMicros);
        Bind("getType", &DesktopProduct::GetType);
    }

  private:
    std::string GetSku() { return p_.id; }
    std::string GetTitle() { return p_.title; }
    std::string GetDescription() { return p_.description; }
    // The text is rounded to cents, while GetMicros gives the exact amount: 994999 micros read
    // "$0.99" here.
    std::string GetPrice() { return FormatUsdPrice(p_.priceMicros); }
    std::int64_t GetMicros() { return p_.priceMicros; }
    std::string GetType() { return "INAPP"; }
    CatalogueProduct p_;
};

// A snapshot of one ledger entry. Consuming the purchase removes the entry from the ledger but
// leaves objects already handed out unchanged, so their state can be out of date.
class DesktopPurchase : public engine::NativeObject {
  public:
    DesktopPurchase(std::string token, std::vector<std::string> skus, std::int32_t state)
        : NativeObject("com.android.billingclient.api.Purchase"),
          token_(std::move(token)),
          skus_(std::move(skus)),
          state_(state) {
        Bind("getPurchaseToken", &DesktopPurchase::GetPurchaseToken);
        Bind("getSkus", &DesktopPurchase::GetSkus);
        Bind("getPurchaseState", &DesktopPurchase::GetPurchaseState);
    }

  private:
    std::string GetPurchaseToken() { return token_; }
    NativeValue GetSkus() {
        // The range constructor turns each string into a NativeValue. A new list is built on every
        // call, so nothing done to it reaches skus_.
        std::vector<NativeValue> items(skus_.begin(), skus_.end());
        return NativeObjectPtr(std::make_shared<NativeList>(std::move(items)));
    }
    std::int32_t GetPurchaseState() { return state_; }
    std::string token_;
    std::vector<std::string> skus_;
    std::int32_t state_;
};

// Makes the key by which ConsumePurchase later finds the entry, so it must be unique in the
// ledger. The 12 random bytes become 24 hexadecimal digits, which with the 8 characters of
// "desktop." give a token of 32.
std::string NewToken() {
    unsigned char raw[12];
    // RAND_bytes returns 1 only on success. After any other result the buffer cannot be relied on
    // and tokens could repeat, so no token is made.
    if (RAND_bytes(raw, sizeof raw) != 1) throw NativeException("no random bytes for a token");
    return "desktop." + detail::HexText(raw, sizeof raw);
}

}  // namespace

// Registers factories, not instances: each run of one makes a new object with its own callbacks
// and waiting results. Objects of the same class share only the options and the files.
void RegisterDesktopSdkClasses() {
    engine::NativeBridge::RegisterClass(kBootstrapperClass,
                                        [] { return std::make_shared<DesktopBootstrapper>(); });
    engine::NativeBridge::RegisterClass(kAnalyticServiceClass,
                                        [] { return std::make_shared<DesktopAnalyticService>(); });
    engine::NativeBridge::RegisterClass(kAdServiceClass,
                                        [] { return std::make_shared<DesktopAdService>(); });
    engine::NativeBridge::RegisterClass(kBillingServiceClass,
                                        [] { return std::make_shared<DesktopBillingService>(); });
}

// ---- bootstrap

DesktopBootstrapper::DesktopBootstrapper() : NativeObject(kBootstrapperClass) {
    // The string is the contract with the game: the member can be renamed freely, but changing the
    // string breaks callers at run time, not at compile time.
    Bind("initializeServices", &DesktopBootstrapper::InitializeServices);
}

// There is nothing to start on the desktop, so this reports success at once.
bool DesktopBootstrapper::InitializeServices() {
    return true;
}

// ---- analytics

DesktopAnalyticService::DesktopAnalyticService() : NativeObject(kAnalyticServiceClass) {
    Bind("initialize", &DesktopAnalyticService::Initialize);
    Bind("appendData", &DesktopAnalyticService::AppendData);
    Bind("trackEvent", &DesktopAnalyticService::TrackEvent);
    Bind("clearData", &DesktopAnalyticService::ClearData);
}

void DesktopAnalyticService::Initialize() {}

// Sets a value for the events that follow. A repeated key keeps its last value: "level" set to "1"
// and then "2" is written as "2", a JSON string and not a number.
void DesktopAnalyticService::AppendData(std::string key, std::string value) {
    data_[key] = std::move(value);
}

// Writes one event with all values gathered so far. They are not cleared afterwards, so the next
// event carries them too unless ClearData is called in between.
void DesktopAnalyticService::TrackEvent(std::string name) {
    nlohmann::ordered_json line;
    line["time"] = detail::NowUnixMs();
    line["event"] = std::move(name);
    line["values"] = data_;
    const auto file = DataFile(kAnalyticsJournalFile);
    // AppendLine returns an error text, empty on success. Without an indent, dump writes one line
    // and escapes line breaks inside strings, so one event stays one line. Text that is not valid
    // UTF-8 makes dump throw before anything is appended.
    if (!engine::AppendLine(file, line.dump()).empty())
        throw NativeException("IOException: cannot append to " + file.string());
}

void DesktopAnalyticService::ClearData() {
    // An empty object, not null, so an event without values is written with {}.
    data_ = nlohmann::ordered_json::object();
}

// ---- rewarded ads

DesktopAdService::DesktopAdService() : NativeObject(kAdServiceClass) {
    Bind("setCallbackProtocol", &DesktopAdService::SetCallbackProtocol);
    Bind("initializeAds", &DesktopAdService::InitializeAds);
    Bind("initializePangle", &DesktopAdService::InitializePangle);
    Bind("initializeIronSource", &DesktopAdService::InitializeIronSource);
    Bind("setAdmobRewardedVideoAdId", &DesktopAdService::SetAdmobRewardedVideoAdId);
    Bind("setIronSourceRewardedVideoAdPlacement",
         &DesktopAdService::SetIronSourceRewardedVideoAdPlacement);
    Bind("isRewardedVideoAdAvailable", &DesktopAdService::IsRewardedVideoAdAvailable);
    Bind("setMaxParallelAds", &DesktopAdService::SetMaxParallelAds);
    Bind("showRewardedVideoAd", &DesktopAdService::ShowRewardedVideoAd);
    Bind("onApplicationPaused", &DesktopAdService::OnApplicationPaused);
    Bind("onApplicationResumed", &DesktopAdService::OnApplicationResumed);
}

// Stores the receiving object and its five message names. All six are strings, so a swapped
// argument still compiles and sends an outcome to the wrong handler.
void DesktopAdService::SetCallbackProtocol(std::string object, std::string failedToLoad,
                                           std::string closed, std::string opening,
                                           std::string rewarded, std::string failedToOpen) {
    object_ = std::move(object);
    failedToLoad_ = std::move(failedToLoad);
    closed_ = std::move(closed);
    opening_ = std::move(opening);
    rewarded_ = std::move(rewarded);
    failedToOpen_ = std::move(failedToOpen);
}

void DesktopAdService::InitializeAds() {
    initialized_ = true;
}
// Account values only configure real ad networks; the desktop needs none and never logs them.
void DesktopAdService::InitializePangle(std::string, std::string) {}
void DesktopAdService::InitializeIronSource(std::string) {}
void DesktopAdService::SetAdmobRewardedVideoAdId(std::string, std::string) {}
void DesktopAdService::SetIronSourceRewardedVideoAdPlacement(std::string, std::string) {}
// Only the range is checked. The count is not kept, since ShowRewardedVideoAd plays out one ad per
// call.
void DesktopAdService::SetMaxParallelAds(std::int32_t count) {
    if (count < 1)
        throw NativeException("IllegalArgumentException: count " + std::to_string(count));
}
void DesktopAdService::OnApplicationPaused() {
    paused_ = true;
}
void DesktopAdService::OnApplicationResumed() {
    paused_ = false;
}

// Says that an ad can be requested, not that it will succeed: with adsAvailable true and the
// outcome FailedToLoad this returns true, and the show then reports the failure.
bool DesktopAdService::IsRewardedVideoAdAvailable() {
    return initialized_ && CurrentPlatformOptions().adsAvailable;
}

// The object and the message name are both needed. A single name left empty in SetCallbackProtocol
// therefore silences that one message and leaves the others working.
void DesktopAdService::Send(const std::string& message, const std::string& text) {
    if (object_.empty() || message.empty()) {
        engine::Log::Warning("[QuillmarshAdService] no callback protocol; ad message dropped");
        return;
    }
    engine::NativeBridge::SendMessage(object_, message, text);
}

// Reports the configured outcome within the call, with no ad on screen. The two checks come before
// the outcome, so an uninitialised service or one without ads fails even when Rewarded is set. A
// failure is a single message; a shown ad starts with opening and ends with closed.
void DesktopAdService::ShowRewardedVideoAd() {
    if (!initialized_) {
        Send(failedToOpen_, "ads not initialised");
        return;
    }
    if (!CurrentPlatformOptions().adsAvailable) {
        Send(failedToLoad_, "no fill");
        return;
    }
    switch (CurrentPlatformOptions().adOutcome) {
        case AdOutcome::Rewarded:
            Send(opening_, "");
            // The reward goes out before closed, so a listener that settles the matter on closed
            // already knows whether it was earned.
            Send(rewarded_, "");
            Send(closed_, "");
            break;
        case AdOutcome::Closed:
            Send(opening_, "");
            Send(closed_, "");
            break;
        case AdOutcome::FailedToLoad:
            Send(failedToLoad_, "no fill");
            break;
        case AdOutcome::FailedToOpen:
            Send(failedToOpen_, "ad could not be shown");
            break;
    }
}

// ---- billing

DesktopBillingService::DesktopBillingService() : NativeObject(kBillingServiceClass) {
    Bind("setCallbackProtocol", &DesktopBillingService::SetCallbackProtocol);
    Bind("initialize", &DesktopBillingService::Initialize);
    Bind("addProductIdToQuery", &DesktopBillingService::AddProductIdToQuery);
    Bind("clearProductIds", &DesktopBillingService::ClearProductIds);
    Bind("queryProducts", &DesktopBillingService::QueryProducts);
    Bind("getProductList", &DesktopBillingService::GetProductList);
    Bind("queryPendingPurchases", &DesktopBillingService::QueryPendingPurchases);
    Bind("getPurchaseList", &DesktopBillingService::GetPurchaseList);
    Bind("addPurchaseArgument", &DesktopBillingService::AddPurchaseArgument);
    Bind("clearPurchaseArguments", &DesktopBillingService::ClearPurchaseArguments);
    Bind("purchase", &DesktopBillingService::Purchase);
    Bind("getPurchaseResult", &DesktopBillingService::GetPurchaseResult);
    Bind("consumePurchase", &DesktopBillingService::ConsumePurchase);
    Bind("getConsumptionResult", &DesktopBillingService::GetConsumptionResult);
}

void DesktopBillingService::SetCallbackProtocol(std::string object, std::string productsReady,
                                                std::string purchasesReady,
                                                std::string purchaseResultReady,
                                                std::string consumptionResultReady) {
    object_ = std::move(object);
    productsReady_ = std::move(productsReady);
    purchasesReady_ = std::move(purchasesReady);
    purchaseResultReady_ = std::move(purchaseResultReady);
    consumptionResultReady_ = std::move(consumptionResultReady);
}

void DesktopBillingService::Initialize() {
    initialized_ = true;
}

// Ids gather here until the next accepted query or ClearProductIds. A duplicate is kept and makes
// its product appear twice in the answer.
void DesktopBillingService::AddProductIdToQuery(std::string id) {
    productIds_.push_back(std::move(id));
}

void DesktopBillingService::ClearProductIds() {
    productIds_.clear();
}

// Sends only the request id, as decimal text such as "7"; the receiver passes it to the matching
// getter to fetch the result. When the message is dropped, the result stays stored and can still
// be fetched by its id.
void DesktopBillingService::Send(const std::string& message, std::int32_t requestId) {
    if (object_.empty() || message.empty()) {
        engine::Log::Warning("[QuillmarshBillingService] no callback protocol; answer dropped");
        return;
    }
    engine::NativeBridge::SendMessage(object_, message, std::to_string(requestId));
}

// Answers in the order the ids were added, not in catalogue order, and leaves out ids the
// catalogue lacks: with "b", "x" and "a" asked for and only "a" and "b" on sale, the list is "b",
// "a". A wrong type throws before the gathered ids are used or cleared.
void DesktopBillingService::QueryProducts(std::int32_t requestId, std::string type) {
    if (type != "inapp" && type != "subs")
        throw NativeException("IllegalArgumentException: product type " + type);
    std::vector<NativeValue> found;
    // The catalogue has in-app products only; a subscription query finds nothing.
    if (type == "inapp") {
        for (const auto& id : productIds_)
            for (const auto& p : CurrentPlatformOptions().catalogue)
                if (p.id == id) {
                    found.emplace_back(NativeObjectPtr(std::make_shared<DesktopProduct>(p)));
                    break;
                }
    }
    productIds_.clear();
    // Stored before the message goes out, so a receiver that fetches the list from inside its
    // handler finds it.
    productLists_[requestId] = NativeObjectPtr(std::make_shared<NativeList>(std::move(found)));
    Send(productsReady_, requestId);
}

// Takes the list out of the map, so it can be fetched once and the map does not grow. A query that
// found nothing gives an empty list; an unknown or already fetched id gives null.
NativeValue DesktopBillingService::GetProductList(std::int32_t requestId) {
    auto node = productLists_.extract(requestId);
    return node ? node.mapped() : NativeValue{};
}

// Only the token, the products and the state reach the game; the price, the user id, the arguments
// and the time stay in the ledger.
engine::NativeObjectPtr DesktopBillingService::MakePurchase(const LedgerEntry& e) {
    return std::make_shared<DesktopPurchase>(e.token, e.products, e.state);
}

// Returns every purchase not yet consumed, paid ones as well as those in the pending state, so
// callers must look at getPurchaseState before granting anything. An unreadable ledger throws from
// LoadLedger before a result is stored or a message sent.
void DesktopBillingService::QueryPendingPurchases(std::int32_t requestId) {
    std::vector<NativeValue> items;
    for (const auto& e : LoadLedger()) items.emplace_back(MakePurchase(e));
    purchaseLists_[requestId] = NativeObjectPtr(std::make_shared<NativeList>(std::move(items)));
    Send(purchasesReady_, requestId);
}

NativeValue DesktopBillingService::GetPurchaseList(std::int32_t requestId) {
    auto node = purchaseLists_.extract(requestId);
    return node ? node.mapped() : NativeValue{};
}

void DesktopBillingService::AddPurchaseArgument(std::string key, std::string value) {
    arguments_[key] = std::move(value);
}

void DesktopBillingService::ClearPurchaseArguments() {
    arguments_ = nlohmann::ordered_json::object();
}

// Runs one purchase with the configured outcome. An unknown product, the outcome Failed and a
// ledger that cannot be written all end the same way: a null result is stored and the message is
// still sent, so the caller is not left waiting.
void DesktopBillingService::Purchase(std::int32_t requestId, std::string productId,
                                     std::string price, std::string userId) {
    // Taken out at the start, so the arguments serve this purchase alone, even if it fails, and do
    // not leak into the next.
    auto args = std::exchange(arguments_, nlohmann::ordered_json::object());
    NativeValue result;  // null: the purchase failed or was cancelled
    const auto& catalogue = CurrentPlatformOptions().catalogue;
    const bool known = std::any_of(catalogue.begin(), catalogue.end(),
                                   [&](const CatalogueProduct& p) { return p.id == productId; });
    const auto outcome = CurrentPlatformOptions().purchaseOutcome;
    if (!known) {
        engine::Log::Warningf("[QuillmarshBillingService](purchase) unknown product \"{}\"",
                              productId);
    } else if (outcome != PurchaseOutcome::Failed) {
        LedgerEntry e;
        e.token = NewToken();
        e.products = {productId};
        // The numbers of Android's Purchase.PurchaseState; ConsumePurchase accepts only 1.
        e.state = outcome == PurchaseOutcome::Purchased ? 1 : 2;
        e.price = std::move(price);
        e.userId = std::move(userId);
        e.arguments = std::move(args);
        e.timeUnixMs = detail::NowUnixMs();
        try {
            // Kept before it is reported, so a crash between the two cannot lose it.
            auto ledger = LoadLedger();
            ledger.push_back(e);
            SaveLedger(ledger);
            // Set only once the ledger is saved. If loading or saving throws, the result stays
            // null and the game grants nothing for a purchase that was not kept.
            result = MakePurchase(e);
        } catch (const std::exception& ex) {
            engine::Log::Errorf("[QuillmarshBillingService](purchase) ledger not written: {}",
                                ex.what());
        }
    }
    purchaseResults_[requestId] = result;
    Send(purchaseResultReady_, requestId);
}

// Null stands for a failed purchase and also for an unknown or already fetched id, so the first
// answer must be kept by the caller.
NativeValue DesktopBillingService::GetPurchaseResult(std::int32_t requestId) {
    auto node = purchaseResults_.extract(requestId);
    return node ? node.mapped() : NativeValue{};
}

// Removes a paid purchase from the ledger, after which it no longer shows up in
// QueryPendingPurchases. An unknown token, a pending purchase and a failed save all give false.
void DesktopBillingService::ConsumePurchase(std::int32_t requestId, std::string token) {
    auto ledger = LoadLedger();
    bool consumed = false;
    for (auto it = ledger.begin(); it != ledger.end(); ++it) {
        // A pending purchase is not paid yet and cannot be consumed.
        if (it->token == token && it->state == 1) {
            // Erasing invalidates the iterator, so the loop has to end here before it is advanced.
            ledger.erase(it);
            consumed = true;
            break;
        }
    }
    if (consumed) {
        try {
            SaveLedger(ledger);
        } catch (const std::exception& ex) {
            engine::Log::Errorf("[QuillmarshBillingService](consumePurchase) {}", ex.what());
            // The write is atomic, so after a failure the file still holds the purchase. Reporting
            // false agrees with that, and the consumption can be tried again.
            consumed = false;
        }
    }
    consumptionResults_[requestId] = consumed;
    Send(consumptionResultReady_, requestId);
}

bool DesktopBillingService::GetConsumptionResult(std::int32_t requestId) {
    auto node = consumptionResults_.extract(requestId);
    return node ? node.mapped() : false;
}

std::vector<DesktopBillingService::LedgerEntry> DesktopBillingService::LoadLedger() const {
    std::vector<LedgerEntry> ledger;
    const auto file = DataFile(kBillingLedgerFile);
    std::ifstream in(file, std::ios::binary);
    // Before the first purchase there is no file, which means an empty ledger and not an error.
    if (!in) return ledger;
    try {
        const auto j = nlohmann::json::parse(in);
        for (const auto& p : j.at("purchases")) {
            LedgerEntry e;
            // The token, the products and the state are required, and an entry without one of them
            // makes the whole ledger unreadable. The other fields fall back to defaults: an entry
            // with only these three loads with an empty price and time 0.
            e.token = p.at("token").get<std::string>();
            e.products = p.at("products").get<std::vector<std::string>>();
            e.state = p.at("state").get<std::int32_t>();
            e.price = p.value("price", "");
            e.userId = p.value("userId", "");
            // The file is parsed as plain json, which sorts keys, so arguments come back in key
            // order and not in the order they were added.
            e.arguments = p.value("arguments", nlohmann::ordered_json::object());
            e.timeUnixMs = p.value("time", std::int64_t{0});
            ledger.push_back(std::move(e));
        }
    } catch (const std::exception& ex) {
        // Never overwrite a ledger we cannot read: it holds paid purchases.
        throw NativeException("IOException: unreadable ledger " + file.string() + ": " + ex.what());
    }
    return ledger;
}

// Rewrites the whole file, so callers must pass every entry that is to remain, not just the
// changed one. The keys must match those LoadLedger reads. Failures throw, and both callers turn
// them into a failed result.
void DesktopBillingService::SaveLedger(const std::vector<LedgerEntry>& ledger) const {
    nlohmann::ordered_json j;
    // Set even for an empty ledger. Otherwise consuming the last purchase would write null, and
    // the next LoadLedger would throw for want of "purchases".
    j["purchases"] = nlohmann::ordered_json::array();
    for (const auto& e : ledger) {
        nlohmann::ordered_json p;
        p["token"] = e.token;
        p["products"] = e.products;
        p["state"] = e.state;
        p["price"] = e.price;
        p["userId"] = e.userId;
        p["arguments"] = e.arguments;
        p["time"] = e.timeUnixMs;
        j["purchases"].push_back(std::move(p));
    }
    const auto file = DataFile(kBillingLedgerFile);
    // The data folder may not exist yet at the first save.
    std::filesystem::create_directories(file.parent_path());
    detail::WriteFileAtomic(file, j.dump(2));
}

}  // namespace ashvale::platform
