#include "services/quillmarsh_billing_service.h"

#include <charconv>
#include <stdexcept>

#include "engine/core/game_object.h"
#include "engine/log.h"
#include "services/invariant_text.h"
#include "services/quillmarsh_integration.h"
#include "services/quillmarsh_services.h"

namespace ashvale {
namespace {

bool EqualsIgnoreCase(const std::string& a, const char* b) {
    return ToLowerInvariant(a) == ToLowerInvariant(b);
}

bool IsBlank(const std::string& s) {
    for (char c : s)
        if (c != ' ' && c != '\t' && c != '\n' && c != '\r') return false;
    return true;
}

// A decimal int as the SDK writes request ids (surrounding blanks and a sign allowed).
bool ParseDecimalInt(const std::string& text, std::int32_t& value) {
    const char* b = text.data();
    const char* e = b + text.size();
    while (b < e && (*b == ' ' || *b == '\t')) ++b;
    while (e > b && (e[-1] == ' ' || e[-1] == '\t')) --e;
    if (b < e && *b == '+') ++b;
    if (b == e) return false;
    auto r = std::from_chars(b, e, value);
    return r.ec == std::errc() && r.ptr == e;
}

std::exception_ptr Current() {
    return std::current_exception();
}

}  // namespace

// ---- products and purchases

SkuDetails::SkuDetails(engine::NativeObjectPtr javaObject) : object_(std::move(javaObject)) {
    id_ = object_.Call<std::string>("getSku");
    title_ = object_.Call<std::string>("getTitle");
    description_ = object_.Call<std::string>("getDescription");
    priceTag_ = object_.Call<std::string>("getPrice");
    originalPriceTag_ = object_.Call<std::string>("getOriginalPrice");
    priceMicros_ = object_.Call<std::int64_t>("getPriceAmountMicros");
    originalPriceMicros_ = object_.Call<std::int64_t>("getOriginalPriceAmountMicros");
    const auto type = object_.Call<std::string>("getType");
    type_ = EqualsIgnoreCase(type, "INAPP")  ? ProductType::InAppProduct
            : EqualsIgnoreCase(type, "SUBS") ? ProductType::Subscription
                                             : ProductType::Unknown;
}

const std::shared_ptr<const Purchase>& Purchase::Invalid() {
    static const std::shared_ptr<const Purchase> invalid = std::make_shared<const Purchase>();
    return invalid;
}

Purchase::Purchase(const engine::NativeObjectPtr& javaObject) {
    struct Reader : AndroidNativeObject {
        using AndroidNativeObject::AndroidNativeObject;
        using AndroidNativeObject::Call;
    } reader(javaObject);
    id_ = reader.Call<std::string>("getPurchaseToken");
    if (auto skus = reader.Call<engine::NativeObjectPtr>("getSkus"))
        _products = JavaList<std::string>(skus).ToArray();
    const auto state = reader.Call<std::int32_t>("getPurchaseState");
    if (state >= 0 && state <= 2) {
        status_ = static_cast<OrderStatus>(state);
    } else {
        engine::Log::Errorf("PayManager: Error - unknown purchase state {} of {}", state, id_);
        status_ = OrderStatus::Invalid;
    }
}

// ---- callback object

void QuillmarshBillingService::QuillmarshBillingCallback::OnDestroy() {
    ProductsReady.Clear();
    PurchasesReady.Clear();
    ConsumptionResultReady.Clear();
    PurchaseResultReady.Clear();
}

void QuillmarshBillingService::QuillmarshBillingCallback::Raise(engine::Event<std::int32_t>& e,
                                                                const char* method,
                                                                const std::string& text) {
    std::int32_t id = 0;
    if (!ParseDecimalInt(text, id)) {
        engine::Log::Errorf("[QuillmarshBillingCallback]({}) request id is no number: \"{}\"",
                            method, text);
        return;
    }
    e.Invoke(id);
}

void QuillmarshBillingService::QuillmarshBillingCallback::OnProductsReady(const std::string& t) {
    Raise(ProductsReady, "OnProductsReady", t);
}
void QuillmarshBillingService::QuillmarshBillingCallback::OnPurchasesReady(const std::string& t) {
    Raise(PurchasesReady, "OnPurchasesReady", t);
}
void QuillmarshBillingService::QuillmarshBillingCallback::OnPurchaseResultReady(
    const std::string& t) {
    Raise(PurchaseResultReady, "OnPurchaseResultReady", t);
}
void QuillmarshBillingService::QuillmarshBillingCallback::OnConsumptionResultReady(
    const std::string& t) {
    Raise(ConsumptionResultReady, "OnConsumptionResultReady", t);
}

bool QuillmarshBillingService::QuillmarshBillingCallback::ReceiveMessage(std::string_view method,
                                                                         const std::string& text) {
    if (method == "OnProductsReady") {
        OnProductsReady(text);
    } else if (method == "OnPurchasesReady") {
        OnPurchasesReady(text);
    } else if (method == "OnPurchaseResultReady") {
        OnPurchaseResultReady(text);
    } else if (method == "OnConsumptionResultReady") {
        OnConsumptionResultReady(text);
    } else {
        return false;
    }
    return true;
}

// ---- service

QuillmarshBillingService::QuillmarshBillingService()
    : AndroidNativeObject(QuillmarshIntegration::BillingServiceName) {
    // Never destroyed by a scene change, so the SDK's answers always find it.
    auto* obj = engine::GameObject::Create("QuillmarshBillingCallback_" + IdentityHashText(this));
    engine::DontDestroyOnLoad(obj);
    _callback = obj->AddComponent<QuillmarshBillingCallback>();
    connections_ +=
        _callback->ProductsReady.Connect([this](std::int32_t id) { HandleProductsReady(id); });
    connections_ +=
        _callback->PurchasesReady.Connect([this](std::int32_t id) { HandlePurchasesReady(id); });
    connections_ += _callback->ConsumptionResultReady.Connect(
        [this](std::int32_t id) { HandleConsumptionResultReady(id); });
    connections_ += _callback->PurchaseResultReady.Connect(
        [this](std::int32_t id) { HandlePurchaseResultReady(id); });
    Call("setCallbackProtocol", obj->name.str(), "OnProductsReady", "OnPurchasesReady",
         "OnPurchaseResultReady", "OnConsumptionResultReady");
}

QuillmarshBillingService::~QuillmarshBillingService() {
    connections_.Clear();
    if (auto* cb = _callback.Get()) engine::Destroy(cb->gameObject());
}

std::string QuillmarshBillingService::Name() const {
    return QuillmarshIntegration::BillingServiceName;
}

void QuillmarshBillingService::Initialize() {
    if (_initialized) return;
    Call("initialize");
    _initialized = true;
}

template <typename T>
std::pair<std::int32_t, engine::TaskCompletionSource<T>> QuillmarshBillingService::Register() {
    engine::TaskCompletionSource<T> source;
    const auto id = _nextToken++;
    _tasks.emplace(id, source);
    return {id, source};
}

template <typename T>
engine::TaskCompletionSource<T>* QuillmarshBillingService::Waiting(std::int32_t id) {
    auto it = _tasks.find(id);
    if (it == _tasks.end()) return nullptr;
    return std::get_if<engine::TaskCompletionSource<T>>(&it->second);
}

template <typename T, typename Calls>
engine::Task<T> QuillmarshBillingService::Request(Calls&& calls, const char* clearMethod) {
    auto [id, source] = Register<T>();
    try {
        calls(id);
    } catch (...) {
        _tasks.erase(id);
        source.SetException(Current());
        if (clearMethod) {
            try {
                Call(clearMethod);
            } catch (const std::exception& e) {
                engine::Log::Errorf("PayManager: Error - {}", e.what());
            }
        }
    }
    return source.task();
}

engine::Task<ProductList> QuillmarshBillingService::GetProductsAsync(
    const std::vector<std::string>& productIds, ProductType productType) {
    const char* type = productType == ProductType::InAppProduct   ? "inapp"
                       : productType == ProductType::Subscription ? "subs"
                                                                  : nullptr;
    if (!type)
        throw std::invalid_argument("Type cannot be " + ToString(productType) +
                                    " (Parameter 'productType')");
    return Request<ProductList>(
        [&](std::int32_t id) {
            for (const auto& p : productIds) Call("addProductIdToQuery", p);
            Call("queryProducts", id, type);
        },
        "clearProductIds");
}

engine::Task<PurchaseList> QuillmarshBillingService::GetPendingPurchasesAsync() {
    return Request<PurchaseList>([&](std::int32_t id) { Call("queryPendingPurchases", id); });
}

std::string QuillmarshBillingService::PriceText(const ServiceValue& price) {
    double value = 0;
    if (auto* f = std::get_if<float>(&price)) {
        value = static_cast<double>(*f);
    } else if (auto* d = std::get_if<double>(&price)) {
        value = *d;
    } else if (auto* s = std::get_if<std::string>(&price)) {
        if (!ParseInvariantDouble(*s, value))
            throw std::invalid_argument("Invalid price parameter");
    } else {
        throw std::invalid_argument("Invalid price parameter");
    }
    return InvariantText(RoundHalfEven(value, 5));
}

engine::Task<std::shared_ptr<const IPurchase>> QuillmarshBillingService::PurchaseProductAsync(
    const IProduct& product, const ServiceData* data) {
    if (product.Type() == ProductType::Subscription)
        throw NotSupportedError("Subscriptions are not supported");
    if (!data) throw std::invalid_argument("data is required (Parameter 'data')");
    const auto* price = data->Find("price_usd");
    if (!price) throw std::invalid_argument("Missing required parameter 'price_usd'");
    const auto* user = data->Find("user_id");
    if (!user) throw std::invalid_argument("Missing required parameter 'user_id'");
    const auto priceText = PriceText(*price);
    const auto userText = DefaultText(*user);
    if (userText.empty() || IsBlank(userText))
        throw std::invalid_argument("user_id cannot be empty");

    return Request<std::shared_ptr<const IPurchase>>(
        [&](std::int32_t id) {
            for (const auto& [key, value] : *data) {
                if (key == "price_usd" || key == "user_id") continue;
                Call("addPurchaseArgument", key, DefaultText(value));
            }
            Call("purchase", id, product.Id(), priceText, userText);
        },
        "clearPurchaseArguments");
}

engine::Task<bool> QuillmarshBillingService::ConsumePurchaseAsync(const IPurchase& purchase) {
    return Request<bool>([&](std::int32_t id) { Call("consumePurchase", id, purchase.Id()); });
}

template <typename List, typename Item>
void QuillmarshBillingService::CompleteList(std::int32_t id, const char* getter) {
    auto* waiting = Waiting<List>(id);
    if (!waiting) return;
    auto source = *waiting;
    _tasks.erase(id);
    try {
        List items;
        if (auto list = Call<engine::NativeObjectPtr>(getter, id)) {
            for (auto& p : JavaList<engine::NativeObjectPtr>(list).ToArray())
                items.push_back(std::make_shared<Item>(p));
        }
        source.SetResult(std::move(items));
    } catch (const engine::NativeException&) {
        if (!source.task().IsCompleted()) source.SetException(Current());
    }
}

void QuillmarshBillingService::HandleProductsReady(std::int32_t id) {
    CompleteList<ProductList, SkuDetails>(id, "getProductList");
}

void QuillmarshBillingService::HandlePurchasesReady(std::int32_t id) {
    CompleteList<PurchaseList, Purchase>(id, "getPurchaseList");
}

void QuillmarshBillingService::HandleConsumptionResultReady(std::int32_t id) {
    auto* waiting = Waiting<bool>(id);
    if (!waiting) return;
    auto source = *waiting;
    _tasks.erase(id);
    bool result = false;
    try {
        result = Call<bool>("getConsumptionResult", id);
    } catch (const engine::NativeException&) {
        source.SetException(Current());
        return;
    }
    source.SetResult(result);
}

void QuillmarshBillingService::HandlePurchaseResultReady(std::int32_t id) {
    auto* waiting = Waiting<std::shared_ptr<const IPurchase>>(id);
    std::shared_ptr<const IPurchase> purchase;
    std::exception_ptr error;
    try {
        auto obj = Call<engine::NativeObjectPtr>("getPurchaseResult", id);
        purchase = obj ? std::make_shared<const Purchase>(obj) : Purchase::Invalid();
    } catch (const engine::NativeException&) {
        error = Current();
    }
    if (waiting) {
        auto source = *waiting;
        _tasks.erase(id);
        if (error)
            source.SetException(error);
        else
            source.SetResult(purchase);
        return;
    }
    if (error) {
        try {
            std::rethrow_exception(error);
        } catch (const std::exception& e) {
            engine::Log::Errorf("PayManager: Error - {}", e.what());
        }
        return;
    }
    if (PurchaseUpdated.HasListeners()) PurchaseUpdated.Invoke(purchase);
}

}  // namespace ashvale
