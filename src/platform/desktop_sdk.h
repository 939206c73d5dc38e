/*
 * Declares the four objects the game talks to in place of the real SDK: start-up, analytics,
 * rewarded ads and the store. Their working methods are private because the constructors bind them
 * to names, and calls arrive through the bridge. Analytics and billing gather input over several
 * calls and use it in a later one, so the order of calls matters. Purchases and events go to
 * files; everything else lives in the object.
 */
#pragma once
// The publisher SDK's classes on the desktop. The game reaches them only by class name through
// the native bridge; they are declared here for the platform's own tests and registration.
#include <cstdint>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/bridge/native_object.h"

namespace ashvale::platform {

inline constexpr const char* kSdkPackage = "com.corvenant.ashvale.quillmarsh.";
// The game asks the bridge for exactly these strings, so a mismatch shows up at run time, not when
// compiling.
inline constexpr const char* kBootstrapperClass =
    "com.corvenant.ashvale.quillmarsh.QuillmarshBootstrapper";
inline constexpr const char* kAnalyticServiceClass =
    "com.corvenant.ashvale.quillmarsh.QuillmarshAnalyticService";
inline constexpr const char* kAdServiceClass =
    "com.corvenant.ashvale.quillmarsh.QuillmarshAdService";
inline constexpr const char* kBillingServiceClass =
    "com.corvenant.ashvale.quillmarsh.QuillmarshBillingService";

// Journal of the publisher's analytics, one JSON object per line, in the data folder.
inline constexpr const char* kAnalyticsJournalFile = "quillmarsh-analytics.jsonl";
// Purchases not yet consumed, in the data folder.
inline constexpr const char* kBillingLedgerFile = "quillmarsh-billing-ledger.json";

// The classes read the platform options when their methods run, not here, so the options must be
// set before the first object is used.
void RegisterDesktopSdkClasses();

class DesktopBootstrapper : public engine::NativeObject {
  public:
    DesktopBootstrapper();

  private:
    bool InitializeServices();
};

// Keeps a set of values that goes into each tracked event until it is cleared.
class DesktopAnalyticService : public engine::NativeObject {
  public:
    DesktopAnalyticService();

  private:
    void Initialize();
    void AppendData(std::string key, std::string value);
    void TrackEvent(std::string name);
    void ClearData();
    nlohmann::ordered_json data_ = nlohmann::ordered_json::object();
};

// Stands in for an ad network without showing anything. The outcome is read from the options at
// each show, so it can be changed between two ads.
class DesktopAdService : public engine::NativeObject {
  public:
    DesktopAdService();

  private:
    void SetCallbackProtocol(std::string object, std::string failedToLoad, std::string closed,
                             std::string opening, std::string rewarded, std::string failedToOpen);
    void InitializeAds();
    void InitializePangle(std::string appId, std::string appName);
    void InitializeIronSource(std::string appKey);
    void SetAdmobRewardedVideoAdId(std::string first, std::string second);
    void SetIronSourceRewardedVideoAdPlacement(std::string first, std::string second);
    bool IsRewardedVideoAdAvailable();
    void SetMaxParallelAds(std::int32_t count);
    void ShowRewardedVideoAd();
    void OnApplicationPaused();
    void OnApplicationResumed();
    void Send(const std::string& message, const std::string& text);

    std::string object_, failedToLoad_, closed_, opening_, rewarded_, failedToOpen_;
    // Until InitializeAds sets this, no ad counts as available and a show reports that it failed
    // to open.
    bool initialized_ = false;
    bool paused_ = false;
};

// A typical round: set the callbacks, add product ids, call queryProducts with id 7, receive the
// message "7", then fetch the list with getProductList(7). Purchases and consumptions follow the
// same pattern, and consuming takes the token of the purchase.
class DesktopBillingService : public engine::NativeObject {
  public:
    DesktopBillingService();

  private:
    // One purchase as kept in the ledger file, identified by its token. It stays there until it is
    // consumed.
    struct LedgerEntry {
        std::string token;
        std::vector<std::string> products;
        std::int32_t state = 1;  // 1 purchased, 2 pending
        std::string price;
        std::string userId;
        nlohmann::ordered_json arguments;
        std::int64_t timeUnixMs = 0;
    };

    void SetCallbackProtocol(std::string object, std::string productsReady,
                             std::string purchasesReady, std::string purchaseResultReady,
                             std::string consumptionResultReady);
    void Initialize();
    void AddProductIdToQuery(std::string id);
    void ClearProductIds();
    void QueryProducts(std::int32_t requestId, std::string type);
    engine::NativeValue GetProductList(std::int32_t requestId);
    void QueryPendingPurchases(std::int32_t requestId);
    engine::NativeValue GetPurchaseList(std::int32_t requestId);
    void AddPurchaseArgument(std::string key, std::string value);
    void ClearPurchaseArguments();
    void Purchase(std::int32_t requestId, std::string productId, std::string price,
                  std::string userId);
    engine::NativeValue GetPurchaseResult(std::int32_t requestId);
    void ConsumePurchase(std::int32_t requestId, std::string token);
    bool GetConsumptionResult(std::int32_t requestId);

    void Send(const std::string& message, std::int32_t requestId);
    // Returns a separate copy of the file's entries; changes to it count only once they are passed
    // to SaveLedger.
    std::vector<LedgerEntry> LoadLedger() const;
    void SaveLedger(const std::vector<LedgerEntry>& ledger) const;
    static engine::NativeObjectPtr MakePurchase(const LedgerEntry& e);

    std::string object_, productsReady_, purchasesReady_, purchaseResultReady_,
        consumptionResultReady_;
    bool initialized_ = false;
    // A vector, since the order of the ids decides the order of the answer.
    std::vector<std::string> productIds_;
    nlohmann::ordered_json arguments_ = nlohmann::ordered_json::object();
    // Each kind of request has its own map, so a product query and a purchase can both use id 7.
    // Reusing an id within one kind before its result is fetched replaces the earlier result.
    std::map<std::int32_t, engine::NativeValue> productLists_, purchaseLists_, purchaseResults_;
    std::map<std::int32_t, bool> consumptionResults_;
};

}  // namespace ashvale::platform
