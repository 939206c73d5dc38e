#pragma once
// Every in-app purchase between the game and the store's billing service: the product list,
// one payment at a time behind a waiting window, the result message, the purchase count and
// price totals, and the delivery: each bought order is granted once (SubBonus::PaySucceed),
// marked by its order id and written to disk in one save, and only then consumed at the
// store. Purchases an earlier run left unconsumed are delivered at the game's start.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "data/records.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/task.h"
#include "engine/event.h"
#include "services/service_interfaces.h"

namespace ashvale {

// How one delivery ended.
enum class DeliveryOutcome {
    Consumed,       // granted (now or in an earlier run) and consumed at the store
    ConsumeFailed,  // granted and saved; the store did not consume it (delivered again later
                    // as already granted)
    NotSaved,       // granted in memory but the save failed: not consumed, so the next start
                    // delivers it again unless a later save wrote it
    GrantFailed,    // a grant threw: nothing kept, not consumed
    NotPurchased,   // pending or invalid at the store: nothing granted
    InProgress,     // the same order is being delivered already
};

class PayManager : public engine::Component {
  public:
    // Result codes of a payment report, shown by ShowPayResult.
    static constexpr int kSucceeded = 200;
    static constexpr int kPending = 201;
    static constexpr int kCanceled = 511;
    static constexpr int kClosed = 512;
    static constexpr int kFailed = 513;
    static constexpr int kNoService = 503;
    static constexpr int kInvalid = -1;
    static constexpr int kBadNetwork = -2;
    static constexpr int kConsumeFailed = -3;
    static constexpr int kNotSaved = -4;
    static constexpr int kGrantFailed = -5;

    // The waiting window offers its cancel button after this many real seconds.
    static constexpr double kCancelAfterSeconds = 5;
    // A store request unanswered this long ends the payment as a bad network; a later answer
    // is still delivered.
    static constexpr double kTimeoutSeconds = 120;

    static constexpr const char* kPurchaseTimesCounter = "PurchaseTimes";
    static constexpr const char* kTotalEnglishKey = "PurchaseTotal_English";
    static constexpr const char* kTotalJapaneseKey = "PurchaseTotal_Japanese";
    static constexpr const char* kTotalKoreanKey = "PurchaseTotal_Korean";
    static constexpr const char* kLegacyTotalKey = "PurchaseTotal";
    static constexpr const char* kDeliveredSaveReason = "消耗成功";

    // Raised at the end of every payment report, whatever its result.
    static engine::Event<> OnPayFinish;

    // The start: initialise billing, load the product list, listen for purchase updates and
    // migrate the legacy total. Runs once per process (the component's Start calls it).
    static void StartUp();
    // Whether StartUp has finished (with or without a service).
    static bool IsReady();

    // One payment. Refused with a message while another payment is shown or while this
    // product's store request is still open; without a billing service it fails at once.
    static void Pay(const std::string& productId, const std::string& analyticsKey,
                    float priceForAnalytics);

    // Delivers the store's unconsumed purchases in the purchased state. Waits for the start
    // and for the registry (SubBonus::Init) when either is not done yet. The game's start
    // (GameManager::OnGameStart) calls it.
    static void RestorePendingPurchases();
    // Grants (unless already marked), saves, then consumes one purchase.
    static engine::Task<DeliveryOutcome> DeliverPurchaseAsync(
        std::shared_ptr<const IPurchase> purchase);

    static bool isPaying();
    static const std::optional<std::string>& currentProductId();
    static float currentPrice();
    static std::shared_ptr<const IPurchase> currentPurchase();
    static engine::GameObject* payWindow();
    // The loaded product list; null until loaded.
    static const ProductList* products();
    static std::shared_ptr<const IProduct> GetProduct(const std::string& productId);
    // Whether a store request for the product is open.
    static bool IsInFlight(const std::string& productId);

    static std::int32_t GetPurchaseCount();
    // The lifetime total in the player's display currency (yen for Japanese, won for Korean,
    // else dollars).
    static float GetPurchaseTotal();
    static void AddPurchaseTotal(const PayPackData& pack);
    static void MigratePurchaseTotal();

    static std::string DeliveredKey(const std::string& purchaseId) {
        return "Purchase_" + purchaseId;
    }
    static bool IsPurchaseDelivered(const std::string& purchaseId);
    static void MarkPurchaseDelivered(const std::string& purchaseId);
    static std::shared_ptr<IBillingService> GetBillingService();

    // The result message of a code ("Pay_Result_..."), replacing any open pay window.
    static void ShowPayResult(int code);
    static void ShowPayMessage(const std::string& text);

    static void Reset();

  protected:
    void Start() override;
};

}  // namespace ashvale
