#pragma once
// Billing through the publisher SDK: each store request is numbered, and its task completes
// when the SDK's ready message for that number reaches the hidden callback object.
#include <map>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "engine/bridge/native_bridge.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/event.h"
#include "services/android_native_object.h"
#include "services/service_interfaces.h"

namespace ashvale {

// Raised for an operation the store does not offer (a subscription purchase).
class NotSupportedError : public std::logic_error {
  public:
    using std::logic_error::logic_error;
};

class SkuDetails : public IProduct {
  public:
    // Reads every field from the native product object at once.
    explicit SkuDetails(engine::NativeObjectPtr javaObject);
    const std::string& Id() const override { return id_; }
    const std::string& Title() const override { return title_; }
    const std::string& Description() const override { return description_; }
    const std::string& PriceTag() const override { return priceTag_; }
    const std::string& OriginalPriceTag() const override { return originalPriceTag_; }
    std::int64_t PriceMicros() const override { return priceMicros_; }
    std::int64_t OriginalPriceMicros() const override { return originalPriceMicros_; }
    ProductType Type() const override { return type_; }
    const engine::NativeObjectPtr& JavaObject() const { return object_.JavaObject(); }

  private:
    struct Reader : AndroidNativeObject {
        using AndroidNativeObject::AndroidNativeObject;
        using AndroidNativeObject::Call;
    };
    Reader object_;
    std::string id_, title_, description_, priceTag_, originalPriceTag_;
    std::int64_t priceMicros_ = 0, originalPriceMicros_ = 0;
    ProductType type_ = ProductType::Unknown;
};

class Purchase : public IPurchase {
  public:
    // Empty id, status Invalid, no products.
    static const std::shared_ptr<const Purchase>& Invalid();
    Purchase() = default;
    // Reads token, products and state from a native purchase object. A state outside the
    // order statuses reads as Invalid, with a log line.
    explicit Purchase(const engine::NativeObjectPtr& javaObject);
    const std::string& Id() const override { return id_; }
    OrderStatus Status() const override { return status_; }
    const std::vector<std::string>& Products() const override { return _products; }

  private:
    std::vector<std::string> _products;
    std::string id_;
    OrderStatus status_ = OrderStatus::Invalid;
};

class QuillmarshBillingService : public AndroidNativeObject,
                                 public IBillingService,
                                 public IExternalService {
  public:
    // The component on the hidden object that receives the SDK's ready messages.
    class QuillmarshBillingCallback : public engine::Component, public engine::IMessageReceiver {
      public:
        engine::Event<std::int32_t> ProductsReady;
        engine::Event<std::int32_t> PurchasesReady;
        engine::Event<std::int32_t> ConsumptionResultReady;
        engine::Event<std::int32_t> PurchaseResultReady;

        // Each takes the request id as decimal text. A text that is no decimal int is logged
        // and changes nothing.
        void OnProductsReady(const std::string& text);
        void OnPurchasesReady(const std::string& text);
        void OnPurchaseResultReady(const std::string& text);
        void OnConsumptionResultReady(const std::string& text);

        bool ReceiveMessage(std::string_view methodName, const std::string& text) override;

      protected:
        void OnDestroy() override;

      private:
        void Raise(engine::Event<std::int32_t>& e, const char* method, const std::string& text);
    };

    QuillmarshBillingService();
    ~QuillmarshBillingService() override;

    std::string Name() const override;
    void Initialize() override;
    engine::Task<ProductList> GetProductsAsync(const std::vector<std::string>& productIds,
                                               ProductType productType) override;
    engine::Task<PurchaseList> GetPendingPurchasesAsync() override;
    engine::Task<std::shared_ptr<const IPurchase>> PurchaseProductAsync(
        const IProduct& product, const ServiceData* data) override;
    engine::Task<bool> ConsumePurchaseAsync(const IPurchase& purchase) override;

    QuillmarshBillingCallback* Callback() const { return _callback.Get(); }
    std::size_t WaitingRequestCount() const { return _tasks.size(); }

    // The price as it travels: a float or double rounded to 5 decimal places, or a text read
    // as a number first. Throws std::invalid_argument("Invalid price parameter") otherwise.
    static std::string PriceText(const ServiceValue& price);

  private:
    using Source = std::variant<engine::TaskCompletionSource<ProductList>,
                                engine::TaskCompletionSource<PurchaseList>,
                                engine::TaskCompletionSource<std::shared_ptr<const IPurchase>>,
                                engine::TaskCompletionSource<bool>>;
    template <typename T>
    std::pair<std::int32_t, engine::TaskCompletionSource<T>> Register();
    template <typename T>
    engine::TaskCompletionSource<T>* Waiting(std::int32_t id);
    // Registers a waiting request and makes the SDK calls that start it with its id. A call
    // that throws faults the task at once and drops the request; `clearMethod`, when given,
    // then clears what the calls queued on the SDK side.
    template <typename T, typename Calls>
    engine::Task<T> Request(Calls&& calls, const char* clearMethod = nullptr);

    // Completes a waiting list request with the SDK's list, one Item per element.
    template <typename List, typename Item>
    void CompleteList(std::int32_t id, const char* getter);
    void HandleProductsReady(std::int32_t id);
    void HandlePurchasesReady(std::int32_t id);
    void HandleConsumptionResultReady(std::int32_t id);
    void HandlePurchaseResultReady(std::int32_t id);

    std::map<std::int32_t, Source> _tasks;
    bool _initialized = false;
    std::int32_t _nextToken = 1;
    engine::Ref<QuillmarshBillingCallback> _callback;
    engine::ConnectionBag connections_;
};

}  // namespace ashvale
