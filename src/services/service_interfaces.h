#pragma once
// The game's interfaces to the platform services. The game never names a concrete platform
// class: it asks the service resolver for one of these.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "engine/core/task.h"
#include "engine/event.h"

namespace ashvale {

enum class OrderStatus : std::int32_t { Invalid = 0, Purchased = 1, Pending = 2 };
enum class ProductType : std::int32_t { Unknown = 0, InAppProduct = 1, Subscription = 2 };
std::string ToString(ProductType t);

// A loosely typed value of an event or purchase dictionary ("object" on the publisher's side).
using ServiceValue =
    std::variant<std::monostate, bool, std::int32_t, std::int64_t, float, double, std::string>;

// A dictionary from text to value that keeps insertion order (the order values travel in).
class ServiceData {
  public:
    ServiceData() = default;
    ServiceData(std::initializer_list<std::pair<std::string, ServiceValue>> items) {
        for (auto& [k, v] : items) Set(k, v);
    }
    // Adds a key, or replaces the value of an existing one in place.
    void Set(const std::string& key, ServiceValue value);
    const ServiceValue* Find(std::string_view key) const;
    bool Contains(std::string_view key) const { return Find(key) != nullptr; }
    std::size_t Size() const { return items_.size(); }
    bool Empty() const { return items_.empty(); }
    auto begin() const { return items_.begin(); }
    auto end() const { return items_.end(); }

  private:
    std::vector<std::pair<std::string, ServiceValue>> items_;
};

class IExternalService {
  public:
    virtual ~IExternalService() = default;
    virtual std::string Name() const = 0;
};

class IAdTracker {
  public:
    virtual ~IAdTracker() = default;
    virtual void OnFailedToLoad(const std::string& message) = 0;
    virtual void OnFailedToOpen(const std::string& message) = 0;
    virtual void OnOpening() = 0;
    virtual void OnClosed() = 0;
};

class IRewardedAdTracker : public IAdTracker {
  public:
    virtual void OnRewarded() = 0;
};

class IAdService {
  public:
    virtual ~IAdService() = default;
    virtual void InitializeAds() = 0;
    virtual bool IsRewardedAdAvailable() = 0;
    virtual void ShowRewardedAd(std::shared_ptr<IRewardedAdTracker> tracker) = 0;
    virtual void SetMaxParallelAds(std::int32_t count) = 0;
};

class IAnalyticsService {
  public:
    virtual ~IAnalyticsService() = default;
    virtual void Initialize() = 0;
    // `eventData` may be null (no values).
    virtual void TrackEvent(const std::string& name, const ServiceData* eventData) = 0;
};

class IAuthenticatedService {
  public:
    virtual ~IAuthenticatedService() = default;
    virtual bool IsAuthenticated() const = 0;
    virtual engine::Task<bool> AuthenticateAsync() = 0;
    virtual void ResetAuthentication() = 0;
};

class IProduct {
  public:
    virtual ~IProduct() = default;
    virtual const std::string& Id() const = 0;
    virtual const std::string& Title() const = 0;
    virtual const std::string& Description() const = 0;
    virtual const std::string& PriceTag() const = 0;
    virtual const std::string& OriginalPriceTag() const = 0;
    virtual std::int64_t PriceMicros() const = 0;
    virtual std::int64_t OriginalPriceMicros() const = 0;
    virtual ProductType Type() const = 0;
};

class IPurchase {
  public:
    virtual ~IPurchase() = default;
    virtual const std::string& Id() const = 0;  // the store's purchase token
    virtual OrderStatus Status() const = 0;
    virtual const std::vector<std::string>& Products() const = 0;
};

using ProductList = std::vector<std::shared_ptr<const IProduct>>;
using PurchaseList = std::vector<std::shared_ptr<const IPurchase>>;

class IBillingService {
  public:
    virtual ~IBillingService() = default;
    engine::Event<std::shared_ptr<const IPurchase>> PurchaseUpdated;
    virtual void Initialize() = 0;
    virtual engine::Task<ProductList> GetProductsAsync(const std::vector<std::string>& productIds,
                                                       ProductType productType) = 0;
    virtual engine::Task<PurchaseList> GetPendingPurchasesAsync() = 0;
    virtual engine::Task<std::shared_ptr<const IPurchase>> PurchaseProductAsync(
        const IProduct& product, const ServiceData* data) = 0;
    virtual engine::Task<bool> ConsumePurchaseAsync(const IPurchase& purchase) = 0;
};

class IBootstrapper {
  public:
    virtual ~IBootstrapper() = default;
    virtual bool InitializeServices() = 0;
};

// Bytes of a stored copy; nullopt stands for "nothing" (no copy, or a failure).
using StorageBytes = std::optional<std::vector<std::uint8_t>>;

class IStorageService {
  public:
    virtual ~IStorageService() = default;
    virtual engine::Task<StorageBytes> FetchAsync() = 0;
    virtual engine::Task<bool> PushAsync(const std::vector<std::uint8_t>& data,
                                         std::int32_t startIndex, std::int32_t length) = 0;
};

}  // namespace ashvale
