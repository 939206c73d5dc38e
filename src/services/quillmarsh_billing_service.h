#pragma once
// Billing through the publisher SDK: each store request is numbered, and its task completes
// when the SDK's ready message for that number reaches the hidden callback object.
#include <map>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "engine/bridge/native_bridge.h"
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
    class QuillmarshBillingCallback : public engine::IMessageReceiver {
      public:
        explicit QuillmarshBillingCallback(std::string objectName);
        ~QuillmarshBillingCallback() override;
        const std::string& ObjectName() const { return objectName_; }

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

      private:
        void Raise(engine::Event<std::int32_t>& e, const char* method, const std::string& text);
        std::string objectName_;
        engine::ScopedConnection registration_;
    };

    QuillmarshBillingService();
    ~QuillmarshBillingService() override;

    std::string Name() const override;
    void Initialize() override;
    ServiceTask<ProductList> GetProductsAsync(const std::vector<std::string>& productIds,
                                              ProductType productType) override;
    ServiceTask<PurchaseList> GetPendingPurchasesAsync() override;
    ServiceTask<std::shared_ptr<const IPurchase>> PurchaseProductAsync(
        const IProduct& product, const ServiceData* data) override;
    ServiceTask<bool> ConsumePurchaseAsync(const IPurchase& purchase) override;

    QuillmarshBillingCallback* Callback() const { return _callback.get(); }
    std::size_t WaitingRequestCount() const { return _tasks.size(); }

    // The price as it travels: a float or double rounded to 5 decimal places, or a text read
    // as a number first. Throws std::invalid_argument("Invalid price parameter") otherwise.
    static std::string PriceText(const ServiceValue& price);

  private:
    using Source =
        std::variant<TaskCompletionSource<ProductList>, TaskCompletionSource<PurchaseList>,
                     TaskCompletionSource<std::shared_ptr<const IPurchase>>,
                     TaskCompletionSource<bool>>;
    template <typename T>
    std::pair<std::int32_t, TaskCompletionSource<T>> Register();
    template <typename T>
    TaskCompletionSource<T>* Waiting(std::int32_t id);

    void HandleProductsReady(std::int32_t id);
    void HandlePurchasesReady(std::int32_t id);
    void HandleConsumptionResultReady(std::int32_t id);
    void HandlePurchaseResultReady(std::int32_t id);

    std::map<std::int32_t, Source> _tasks;
    bool _initialized = false;
    std::int32_t _nextToken = 1;
    std::unique_ptr<QuillmarshBillingCallback> _callback;
};

}  // namespace ashvale
