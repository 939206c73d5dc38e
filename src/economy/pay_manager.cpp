/*
 * Runs in-app purchases from the request through the store's answer to a granted, saved and
 * consumed order. The answer to Pay, the store's own updates and the restore of pending orders all
 * meet in DeliverPurchaseAsync, which saves the grant together with a delivered marker before it
 * asks the store to consume the order. Progress is held in one State, where a payment's serial
 * tells whether an answer still belongs to the payment on screen. StartUp has to come first, since
 * it subscribes to the store and loads the products Pay looks up.
 */
#include "economy/pay_manager.h"

#include <cmath>
#include <map>
#include <set>

#include "economy/reward_receivers.h"
#include "economy/sub_bonus.h"
#include "engine/core/game_object.h"
#include "engine/log.h"
#include "engine/reactive/observable.h"
#include "engine/static_state.h"
#include "foundation/localization/localization_manager.h"
#include "foundation/localization/localize.h"
#include "foundation/save/counter_store.h"
#include "foundation/save/save_manager.h"
#include "foundation/save/store_read.h"
#include "foundation/shell/common_confirm_window.h"
#include "foundation/shell/modal.h"
#include "progression/stats_manager.h"
#include "services/analytics_manager.h"
#include "services/device_code.h"
#include "services/service_resolver.h"

namespace ashvale {
namespace {

using engine::Log;

// Session state, none of it saved; delivered markers and totals are in the save document instead.
// currentProductId blocks any new payment while one is on screen, whereas inFlight blocks buying
// the same product again while its store request is unanswered, even after the player has
// cancelled.
struct State {
    bool started = false;
    bool ready = false;
    // Goes false as soon as an answer arrives; currentProductId stays set until the delivery has
    // finished, so Pay still refuses a new purchase in between.
    bool isPaying = false;
    std::optional<std::string> currentProductId;
    float currentPrice = 0;
    std::int64_t payment = 0;  // serial of the payment on screen, 0 for none
    std::int64_t lastSerial = 0;
    engine::Ref<engine::GameObject> payWindow;
    std::optional<ProductList> products;
    std::shared_ptr<const IProduct> currentProduct;
    std::shared_ptr<const IPurchase> currentPurchase;
    // Not replaced while restoring is true, so ProcessPending may walk it by index across
    // asynchronous deliveries.
    PurchaseList pendingPurchases;
    std::map<std::string, std::int64_t> inFlight;  // product id -> serial of its store request
    std::set<std::string> delivering;              // purchase ids between grant and consume
    bool restoreRequested = false;
    bool restoring = false;
    engine::ConnectionBag connections;
    engine::ScopedConnection waitTimer;
};
State& S() {
    static State s;
    return s;
}
const engine::StaticReset reset{"PayManager", [] { PayManager::Reset(); }};

// A pay window that cannot be shown (no modal layer, no template) is logged; the payment
// itself never depends on a window.
void OpenPayWindow(CommonConfirmWindow* window, bool closeOnBackground) {
    S().payWindow = window->gameObject();
    Modal::Open(window, closeOnBackground, true);
}

void ClosePayWindow() {
    if (auto* w = S().payWindow.Get(); w && w->IsAlive()) Modal::Close(w);
    S().payWindow.Reset();
}

// Keeps window trouble away from the payment steps: without a modal layer f is not run, and a
// std::exception from it is logged here, so the caller goes on.
template <typename F>
void WithWindows(const char* what, F&& f) {
    if (!Modal::IsInitialized()) {
        Log::Infof("[PayManager]({}) no modal layer; window skipped", what);
        return;
    }
    try {
        f();
    } catch (const std::exception& e) {
        Log::Errorf("[PayManager]({}) window not shown: {}", what, e.what());
    }
}

// Clears the payment on screen if its serial is the one given. Serial 0 belongs to reports without
// a payment, such as store updates, and ends nothing. Example: payment 1 was cancelled and 2 is on
// screen; the late answer to 1 calls this with 1, so 2 stays open.
void EndPayment(std::int64_t payment) {
    if (payment == 0 || payment != S().payment) return;
    S().payment = 0;
    S().isPaying = false;
    S().currentProductId.reset();
    S().currentProduct.reset();
    S().waitTimer.Disconnect();
}

// The payment is ended before the event is raised, so a listener finds it closed and can start the
// next one.
void Finish(int code, std::int64_t payment) {
    PayManager::ShowPayResult(code);
    EndPayment(payment);
    if (PayManager::OnPayFinish.HasListeners()) PayManager::OnPayFinish.Invoke();
}

int CodeOf(DeliveryOutcome outcome) {
    switch (outcome) {
        case DeliveryOutcome::Consumed:
        // Another report of the same order is already delivering it, for instance the store's
        // update beside the answer to Pay, so this one counts as a success too.
        case DeliveryOutcome::InProgress:
            return PayManager::kSucceeded;
        case DeliveryOutcome::ConsumeFailed:
            return PayManager::kConsumeFailed;
        case DeliveryOutcome::NotSaved:
            return PayManager::kNotSaved;
        case DeliveryOutcome::GrantFailed:
            return PayManager::kGrantFailed;
        case DeliveryOutcome::NotPurchased:
            break;
    }
    return PayManager::kInvalid;
}

// The report of one store answer (or of a cancel, a failure or a time-out). A report for a
// payment that is no longer on screen (it was cancelled or timed out) still delivers and
// shows its own result, but leaves the payment on screen alone.
void PayResultReport(bool payResult, int code, std::shared_ptr<const IPurchase> purchase,
                     std::int64_t payment) {
    Log::Infof("Pay结果报告为{},{}", payResult, code);
    if (payment != 0 && payment == S().payment) S().isPaying = false;
    if (!payResult || !purchase) {
        Finish(code, payment);
        return;
    }
    // The result is shown after the delivery, so it also tells whether the goods were granted and
    // saved.
    PayManager::DeliverPurchaseAsync(std::move(purchase))
        .ContinueWith([payment](const engine::Task<DeliveryOutcome>& t) {
            if (t.IsSucceeded()) {
                Finish(CodeOf(t.Result()), payment);
            } else {
                Log::Errorf("PayManager: Error - {}", t.ErrorMessage());
                Finish(PayManager::kGrantFailed, payment);
            }
        });
}

// Turns the store's status into a report, with a null purchase counting as Invalid. A Pending
// order ends the payment without a grant; a later update or restore delivers it once it is
// Purchased.
void OnPurchaseUpdated(const std::shared_ptr<const IPurchase>& purchase, std::int64_t payment) {
    const OrderStatus status = purchase ? purchase->Status() : OrderStatus::Invalid;
    switch (status) {
        case OrderStatus::Purchased:
            PayResultReport(true, PayManager::kSucceeded, purchase, payment);
            return;
        case OrderStatus::Pending:
            PayResultReport(false, PayManager::kPending, purchase, payment);
            return;
        case OrderStatus::Invalid:
            break;
    }
    PayResultReport(false, PayManager::kInvalid, purchase, payment);
}

// Shows the wait in two stages: first a window without a cancel button, then, after
// kCancelAfterSeconds of real time, one with it. Cancelling frees the screen but leaves inFlight
// alone, so that product stays blocked until the store answers or the time-out.
void ShowWaitingWindow(std::int64_t payment) {
    WithWindows("ShowWaitingWindow", [] {
        auto* w =
            CommonConfirmWindow::Create(Localize::Txt("Pay_Paying"), Localize::Txt("Pay_Waiting"));
        // No action: the back key may close it; the payment goes on either way.
        if (auto* cancel = w->cancelButton.Get()) cancel->gameObject()->SetActive(false);
        OpenPayWindow(w, false);
    });
    // After a while the player may stop waiting; the store request goes on.
    S().waitTimer = engine::ScopedConnection(
        engine::Observable::Timer(PayManager::kCancelAfterSeconds, engine::TimeKind::Real)
            .Subscribe([payment] {
                // The timer may fire while an answered order is still being delivered; isPaying is
                // false by then, and no cancel is offered.
                if (payment != S().payment || !S().isPaying) return;
                WithWindows("WaitToPay", [payment] {
                    ClosePayWindow();
                    auto* w = CommonConfirmWindow::Create(
                        Localize::Txt("Pay_Paying"), Localize::Txt("Pay_Waiting"), nullptr,
                        [payment] {
                            PayResultReport(false, PayManager::kCanceled, nullptr, payment);
                        });
                    w->SetCancelText(Localize::Txt("Common_Cancel"));
                    OpenPayWindow(w, false);
                });
            }));
}

ServiceData PurchaseData(float price) {
    ServiceData data;
    data.Set("price_usd", price);
    data.Set("user_id", DeviceCode::Create().ToString());
    float level = 0;
    if (auto* hero = RewardReceivers::HeroWallet())
        level = hero->GetTalentValue("tl-level", 1, 0);
    else
        Log::Warning("[PayManager](Pay) no hero; \"level\" sent as 0");
    data.Set("level", level);
    // The counters in play, which reach the save document only when the game saves.
    data.Set("reborn", StatsManager::Get("Stats_28"));
    // The number of this purchase, not of those before it: with 4 counted, 5 is sent. The counter
    // itself moves in CountOrder, when the order is granted.
    data.Set("times", SaturatingAdd(PayManager::GetPurchaseCount(), 1));
    data.Set("day", CounterStore::GetCount("GameDay"));
    return data;
}

// Count, totals and the pack's analytics event: once per order, in the grant's save.
void CountOrder(const IPurchase& purchase) {
    const std::int32_t count = CounterStore::Count(PayManager::kPurchaseTimesCounter, 1);
    for (const auto& productId : purchase.Products()) {
        const PayPackData* row = SubBonus::FindByProductId(productId);
        if (!row) continue;  // logged by the grant
        PayManager::AddPurchaseTotal(*row);
        // Caught here because the exception would otherwise reach DeliverPurchaseAsync and roll
        // back the whole grant over an analytics event.
        try {
            AnalyticsManager::Track(row->Analyticskey(), ServiceData{{"count", count}});
        } catch (const std::exception& e) {
            Log::Errorf("[PayManager] analytics of {} not sent: {}", productId, e.what());
        }
    }
}

// The serial check protects a newer request for the same product: if request 3 timed out and the
// product was bought again as 5, the late answer to 3 finds 5 in the map and leaves it.
void ReleaseInFlight(const std::string& productId, std::int64_t serial) {
    auto it = S().inFlight.find(productId);
    if (it != S().inFlight.end() && it->second == serial) S().inFlight.erase(it);
}

void TryRestore();

// Delivers the pending orders one after another, each continuation going on with the next index.
// For a Pending order, a null entry and a Purchased order, the call with 0 skips to 2 and delivers
// it, and the call with 3 ends the round.
void ProcessPending(std::size_t index) {
    const auto& list = S().pendingPurchases;
    while (index < list.size() &&
           (!list[index] || list[index]->Status() != OrderStatus::Purchased)) {
        // Paid for later (or never): granted when the store reports it purchased.
        if (list[index])
            Log::Infof("[PayManager](RestorePendingPurchases) {} is not purchased yet; left",
                       list[index]->Id());
        ++index;
    }
    if (index >= list.size()) {
        S().restoring = false;
        TryRestore();  // a request that came meanwhile
        return;
    }
    PayManager::DeliverPurchaseAsync(list[index])
        .ContinueWith([index](const engine::Task<DeliveryOutcome>& t) {
            // A fault ends the round and leaves the later orders to another restore. GrantFailed
            // and ConsumeFailed are results, not faults, so the walk continues after them.
            if (t.IsFaulted()) {
                Log::Errorf("PayManager: Error - {}", t.ErrorMessage());
                S().restoring = false;
                return;
            }
            ProcessPending(index + 1);
        });
}

// Starts a round when one is requested, none is running, start-up is over and SubBonus is
// initialized. These come true in no fixed order, so it is called after each of them, and the last
// one starts the round.
void TryRestore() {
    auto& s = S();
    if (!s.restoreRequested || s.restoring || !s.ready || !SubBonus::IsInitialized()) return;
    // Taken before the query, so a request made during the round sets it again and ProcessPending
    // starts another round at its end.
    s.restoreRequested = false;
    auto service = PayManager::GetBillingService();
    if (!service) return;
    s.restoring = true;
    engine::Task<PurchaseList> query;
    try {
        query = service->GetPendingPurchasesAsync();
    } catch (const std::exception& e) {
        Log::Errorf("PayManager: Error - {}", e.what());
        s.restoring = false;
        return;
    }
    query.ContinueWith([](const engine::Task<PurchaseList>& t) {
        if (!t.IsSucceeded()) {
            Log::Errorf("PayManager: Error - {}", t.ErrorMessage());
            S().restoring = false;
            return;
        }
        S().pendingPurchases = t.Result();
        ProcessPending(0);
    });
}

}  // namespace

engine::Event<> PayManager::OnPayFinish;

void PayManager::Start() {
    StartUp();
}

std::shared_ptr<IBillingService> PayManager::GetBillingService() {
    std::shared_ptr<IBillingService> service;
    if (!ServiceResolver::Default().TryGetService(service)) return nullptr;
    return service;
}

void PayManager::StartUp() {
    auto& s = S();
    // A second run would subscribe to PurchaseUpdated again and report each update twice.
    if (s.started) return;
    s.started = true;
    s.connections += SubBonus::OnInitialized.Connect([] { TryRestore(); });
    auto service = GetBillingService();
    if (!service) {
        Log::Error("支付服务没有初始化");
        MigratePurchaseTotal();
        s.ready = true;
        return;
    }
    // Deliveries and updates do not need the product list, so they work even when it fails
    // to load.
    s.connections += service->PurchaseUpdated.Connect(
        [](std::shared_ptr<const IPurchase> p) { OnPurchaseUpdated(p, 0); });
    engine::Task<ProductList> load;
    try {
        service->Initialize();
        std::vector<std::string> ids;
        for (const PayPackData& p : SubBonus::Datas())
            if (!p.Productid().empty()) ids.push_back(p.Productid());
        if (ids.empty()) Log::Warning("[PayManager](StartUp) the catalogue sells no product");
        load = service->GetProductsAsync(ids, ProductType::InAppProduct);
    } catch (...) {
        // A throw from Initialize or GetProductsAsync becomes a failed task, so the continuation
        // below treats it like a failed load.
        load = engine::Task<ProductList>::FromException(std::current_exception());
    }
    load.ContinueWith([](const engine::Task<ProductList>& t) {
        if (t.IsSucceeded())
            S().products = t.Result();
        else
            Log::Errorf("PayManager: Error - {}", t.ErrorMessage());
        MigratePurchaseTotal();
        // Set after a failed load too: pending orders can be restored without products, while Pay
        // then finds no product and ends with kInvalid.
        S().ready = true;
        TryRestore();
    });
}

bool PayManager::IsReady() {
    return S().ready;
}

// Does not wait for the store; the outcome comes through a window and OnPayFinish. A call refused
// because a payment or request is still open shows a message but does not raise the event.
void PayManager::Pay(const std::string& productId, const std::string& /*analyticsKey*/,
                     float priceForAnalytics) {
    auto& s = S();
    if (s.currentProductId || s.inFlight.contains(productId)) {
        WithWindows("Pay", [] { ShowPayMessage(Localize::Txt("Pay_Result_InProgress")); });
        return;
    }
    auto service = GetBillingService();
    if (!service) {
        Log::Error("支付服务没有初始化");
        // No payment has begun yet, so serial 0 is passed: message and event go out, and no state
        // needs clearing.
        Finish(kNoService, 0);
        return;
    }
    const std::int64_t payment = ++s.lastSerial;
    s.payment = payment;
    s.currentProductId = productId;
    s.currentPrice = priceForAnalytics;
    s.isPaying = true;
    ShowWaitingWindow(payment);
    s.currentProduct = GetProduct(productId);
    if (!s.currentProduct) {
        Log::Errorf("没有找到id为{}的商品", productId);
        PayResultReport(false, kInvalid, nullptr, payment);
        return;
    }
    const ServiceData data = PurchaseData(priceForAnalytics);
    engine::Task<std::shared_ptr<const IPurchase>> request;
    try {
        request = service->PurchaseProductAsync(*s.currentProduct, &data);
    } catch (...) {
        request =
            engine::Task<std::shared_ptr<const IPurchase>>::FromException(std::current_exception());
    }
    // Entered before the continuation is attached, so ReleaseInFlight finds the entry even if the
    // task has already finished.
    s.inFlight[productId] = payment;
    // A store that never answers: the payment ends and the product may be bought again; a
    // late answer is still delivered (each order is granted once).
    s.connections += engine::Observable::Timer(kTimeoutSeconds, engine::TimeKind::Real)
                         .Subscribe([productId, payment] {
                             const bool open = S().inFlight.contains(productId) &&
                                               S().inFlight.at(productId) == payment;
                             // An answered request has left inFlight, and a newer one for this
                             // product has another serial; in both cases the timer does nothing.
                             if (!open) return;
                             ReleaseInFlight(productId, payment);
                             Log::Errorf("[PayManager](Pay) no answer for {}", productId);
                             // If the player has cancelled already, the product is freed without a
                             // second message.
                             if (payment == S().payment)
                                 PayResultReport(false, kBadNetwork, nullptr, payment);
                         });
    request.ContinueWith(
        [productId, payment](const engine::Task<std::shared_ptr<const IPurchase>>& t) {
            ReleaseInFlight(productId, payment);
            if (!t.IsSucceeded()) {
                Log::Errorf("PayManager: Error - {}", t.ErrorMessage());
                PayResultReport(false, kInvalid, nullptr, payment);
                return;
            }
            S().currentPurchase = t.Result();
            OnPurchaseUpdated(t.Result(), payment);
        });
}

// Two guards keep an order from being granted twice: delivering stops a second call while one is
// running, and the marker in the save stops a later one, for example after a restart. An order
// that was marked but not consumed skips the grant and goes straight to the consume.
engine::Task<DeliveryOutcome> PayManager::DeliverPurchaseAsync(
    std::shared_ptr<const IPurchase> purchase) {
    using Result = engine::Task<DeliveryOutcome>;
    // Only a paid order is granted; a pending one waits for the store's update.
    if (!purchase || purchase->Status() != OrderStatus::Purchased || purchase->Id().empty())
        return Result::FromResult(DeliveryOutcome::NotPurchased);
    const std::string id = purchase->Id();
    auto& s = S();
    if (s.delivering.contains(id)) return Result::FromResult(DeliveryOutcome::InProgress);
    // Each way out from here has to remove the id, or later calls for this order would keep
    // returning InProgress.
    s.delivering.insert(id);
    if (!IsPurchaseDelivered(id)) {
        // The grant, the count and the marker go to disk in one write; a grant that throws
        // leaves the cached save as it was.
        engine::SaveFile before = SaveManager::data();
        try {
            SaveManager::Hold hold;
            CountOrder(*purchase);
            for (const auto& productId : purchase->Products()) {
                if (!SubBonus::PaySucceed(productId))
                    Log::Errorf("PayManager: 没有找到ProductId为{}的商品", productId);
            }
            MarkPurchaseDelivered(id);
        } catch (const std::exception& e) {
            Log::Errorf("PayManager: Error - {}", e.what());
            // Undoes the count, the totals and any products granted before the throw. LoadState
            // comes after the assignment so that it works from the restored save.
            SaveManager::data() = std::move(before);
            SubBonus::LoadState();
            s.delivering.erase(id);
            return Result::FromResult(DeliveryOutcome::GrantFailed);
        }
        // Saving comes before consuming: if the game ended between the two, the order would still
        // be open at the store and the marker would stop a second grant.
        if (!SaveManager::Save(kDeliveredSaveReason)) {
            Log::Errorf("[PayManager] purchase {} granted but not saved; left unconsumed", id);
            s.delivering.erase(id);
            return Result::FromResult(DeliveryOutcome::NotSaved);
        }
    }
    auto service = GetBillingService();
    engine::Task<bool> consume;
    try {
        // Thrown to share the path of a failed consume: the outcome is ConsumeFailed and the goods
        // stay granted.
        if (!service) throw std::runtime_error("no billing service to consume " + id);
        consume = service->ConsumePurchaseAsync(*purchase);
    } catch (...) {
        consume = engine::Task<bool>::FromException(std::current_exception());
    }
    engine::TaskCompletionSource<DeliveryOutcome> done;
    consume.ContinueWith([done, id](const engine::Task<bool>& t) mutable {
        S().delivering.erase(id);
        if (t.IsFaulted()) Log::Errorf("PayManager: Error - {}", t.ErrorMessage());
        done.SetResult(t.IsSucceeded() && t.Result() ? DeliveryOutcome::Consumed
                                                     : DeliveryOutcome::ConsumeFailed);
    });
    return done.task();
}

// May be called before start-up has finished: the request is kept until then, and several early
// calls lead to one round.
void PayManager::RestorePendingPurchases() {
    S().restoreRequested = true;
    TryRestore();
}

bool PayManager::isPaying() {
    return S().isPaying;
}
const std::optional<std::string>& PayManager::currentProductId() {
    return S().currentProductId;
}
float PayManager::currentPrice() {
    return S().currentPrice;
}
std::shared_ptr<const IPurchase> PayManager::currentPurchase() {
    return S().currentPurchase;
}
engine::GameObject* PayManager::payWindow() {
    return S().payWindow.Get();
}
// Null until the list has loaded, and after a failed load. The pointer leads into the state, so it
// must not be kept across Reset.
const ProductList* PayManager::products() {
    return S().products ? &*S().products : nullptr;
}
bool PayManager::IsInFlight(const std::string& productId) {
    return S().inFlight.contains(productId);
}

std::shared_ptr<const IProduct> PayManager::GetProduct(const std::string& productId) {
    if (!S().products) return nullptr;
    for (const auto& p : *S().products)
        if (p && p->Id() == productId) return p;
    return nullptr;
}

std::int32_t PayManager::GetPurchaseCount() {
    return CounterStore::GetCount(kPurchaseTimesCounter);
}

// Picks the total by display language; languages other than Japanese and Korean read the English
// one.
float PayManager::GetPurchaseTotal() {
    const auto* loc = LocalizationManager::Instance();
    const std::string language = loc ? loc->language : std::string(LocalizationManager::English);
    const char* key = language == LocalizationManager::Japanese ? kTotalJapaneseKey
                      : language == LocalizationManager::Korean ? kTotalKoreanKey
                                                                : kTotalEnglishKey;
    return StoreRead(key, 0.0f);
}

// Adds to all three totals whatever the language, so each stays complete when the player switches.
// This changes the cached save; DeliverPurchaseAsync writes it to disk.
void PayManager::AddPurchaseTotal(const PayPackData& pack) {
    auto& d = SaveManager::data();
    const std::pair<const char*, float> totals[] = {{kTotalEnglishKey, pack.PriceEn()},
                                                    {kTotalJapaneseKey, pack.PriceJp()},
                                                    {kTotalKoreanKey, pack.PriceKr()}};
    for (const auto& [key, price] : totals) d.Save(key, StoreRead(d, key, 0.0f) + price);
}

// Splits the one old total into three at fixed rates, dropping fractions for the Japanese and
// Korean ones: 10.5 gives 10.5, 1260 and 12600, and 0.99 gives 118 for Japanese.
void PayManager::MigratePurchaseTotal() {
    auto& d = SaveManager::data();
    if (!d.KeyExists(kLegacyTotalKey)) return;
    const float value = StoreRead(d, kLegacyTotalKey, 0.0f);
    if (!(value > 0)) return;
    // These overwrite the totals instead of adding to them, so a repeat would lose later
    // purchases; setting the old key to 0 below makes the next start return early.
    d.Save(kTotalEnglishKey, value);
    d.Save(kTotalJapaneseKey, std::trunc(value * 120.0f));
    d.Save(kTotalKoreanKey, std::trunc(value * 1200.0f));
    d.Save(kLegacyTotalKey, 0.0f);
}

bool PayManager::IsPurchaseDelivered(const std::string& purchaseId) {
    return StoreRead(DeliveredKey(purchaseId), false);
}

void PayManager::MarkPurchaseDelivered(const std::string& purchaseId) {
    SaveManager::data().Save(DeliveredKey(purchaseId), true);
}

// The previous pay window is closed first, so a result replaces the waiting window instead of
// stacking on it.
void PayManager::ShowPayMessage(const std::string& text) {
    WithWindows("ShowPayMessage", [&] {
        ClosePayWindow();
        OpenPayWindow(CommonConfirmWindow::Create(Localize::Txt("Pay_Result_Title"), text), true);
    });
}

void PayManager::ShowPayResult(int code) {
    const char* key = "Pay_Result_Error";
    switch (code) {
        case kSucceeded:
            key = "Pay_Result_Succeed";
            break;
        case kPending:
            key = "Pay_Result_Processing";
            break;
        case kCanceled:
            key = "Pay_Result_Cancel";
            break;
        case kClosed:
            key = "Pay_Result_Close";
            break;
        case kFailed:
        case kInvalid:
            key = "Pay_Result_Failed";
            break;
        case kBadNetwork:
            key = "Pay_Result_BadNetwork";
            break;
        case kNoService:
            key = "Pay_Result_NoService";
            break;
        // kNotSaved, kGrantFailed and kConsumeFailed arrive here and keep the general error text;
        // the code added to it tells them apart.
        default:
            break;
    }
    // The error text ends with its code.
    const std::string suffix = std::string(key) == "Pay_Result_Error" ? std::to_string(code) : "";
    WithWindows("ShowPayResult", [&] { ShowPayMessage(Localize::Txt(key) + suffix); });
}

// Serials start again from 1. OnPayFinish is a static outside State, so its listeners are cleared
// separately.
void PayManager::Reset() {
    S() = State{};
    OnPayFinish.Clear();
}

}  // namespace ashvale
