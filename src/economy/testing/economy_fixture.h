/*
 * Gives economy tests a world they control and can inspect. SetUp hands the game fakes that the
 * fixture also holds, so a test sets answers and reads recorded calls on the very objects the game
 * code reaches through the resolver. Product, pending-purchase and consume calls answer at once,
 * while purchases and ads wait until the test completes them. Time is the fixture's now field and
 * moves when a test changes it.
 */
#pragma once
// The economy's test world: the shell fixture (canvas, modal layer, UI texts, a save file in a
// fresh folder) with the game's tables published, a trusted clock, a hero wallet kept in the
// cached save, and fake billing, ad and analytics services behind the service resolver.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "economy/bonus_pop_up.h"
#include "economy/reward_receivers.h"
#include "engine/core/task.h"
#include "engine/time/datetime.h"
#include "foundation/config/table_registry.h"
#include "foundation/save/save_manager.h"
#include "foundation/shell/common_confirm_window.h"
#include "foundation/shell/testing/shell_fixture.h"
#include "foundation/trusted_clock.h"
#include "services/service_interfaces.h"
#include "services/service_resolver.h"

namespace ashvale::testing {

// The hero's wallet, kept under "Wallet/..." in the cached save so a grant reaches the disk
// with the save that follows it.
class SavedWallet : public IHeroWallet {
  public:
    // Static, so a test can read a balance without the wallet object; a currency never saved reads
    // as 0.
    static std::int32_t Read(const std::string& what) {
        return SaveManager::data().Load("Wallet/" + what, std::int32_t{0});
    }
    // Gold carries no reason, so it adds nothing to reasons.
    void AddGold(std::int32_t a) override { Add("Gold", a); }
    void AddSoul(std::int32_t a, const std::string& reason) override { Add("Soul", a, reason); }
    void AddCrystal(std::int32_t a, const std::string& reason) override {
        Add("Crystal", a, reason);
    }
    void AddLeaf(std::int32_t a, const std::string& reason) override { Add("Leaf", a, reason); }
    std::int32_t Skp() const override { return Read("Skp"); }
    // Overwrites the value, unlike the Add methods, and is neither capped nor recorded.
    void SetSkp(std::int32_t v) override { SaveManager::data().Save("Wallet/Skp", v); }
    // Ignores which talent is asked for: every query gets talentLevel, which a test may change.
    float GetTalentValue(const std::string&, int, int) override { return talentLevel; }

    // One entry per grant that gave a reason, in call order, written as currency and reason:
    // AddCrystal(5, "gift") adds "Crystal:gift".
    std::vector<std::string> reasons;
    float talentLevel = 3;

  private:
    void Add(const std::string& what, std::int32_t amount, const std::string& reason = "") {
        // Summed in 64 bits so the addition cannot overflow, then capped: 2147483000 plus 1000
        // gives 2147484000, which is saved as 2147483647.
        const std::int64_t sum = static_cast<std::int64_t>(Read(what)) + amount;
        SaveManager::data().Save("Wallet/" + what,
                                 static_cast<std::int32_t>(std::min<std::int64_t>(sum, INT32_MAX)));
        if (!reason.empty()) reasons.push_back(what + ":" + reason);
    }
};

// Each text, the price tags included, is the product id, so a label on screen shows which product
// it was filled from.
struct FakeProduct : IProduct {
    explicit FakeProduct(std::string id) : id_(std::move(id)) {}
    const std::string& Id() const override { return id_; }
    const std::string& Title() const override { return id_; }
    const std::string& Description() const override { return id_; }
    const std::string& PriceTag() const override { return id_; }
    const std::string& OriginalPriceTag() const override { return id_; }
    std::int64_t PriceMicros() const override { return 0; }
    std::int64_t OriginalPriceMicros() const override { return 0; }
    ProductType Type() const override { return ProductType::InAppProduct; }
    std::string id_;
};

// Counts as paid unless the test passes another status.
struct FakePurchase : IPurchase {
    FakePurchase(std::string id, std::vector<std::string> products,
                 OrderStatus status = OrderStatus::Purchased)
        : id_(std::move(id)), products_(std::move(products)), status_(status) {}
    const std::string& Id() const override { return id_; }
    OrderStatus Status() const override { return status_; }
    const std::vector<std::string>& Products() const override { return products_; }
    std::string id_;
    std::vector<std::string> products_;
    OrderStatus status_;
};

// A store that answers when the test says so.
class FakeBilling : public IBillingService, public IExternalService {
  public:
    std::string Name() const override { return "FakeBilling"; }
    void Initialize() override { ++initialized; }
    // Answers at once with one product per id, in the order asked; the product type is ignored,
    // and no id is ever unknown.
    engine::Task<ProductList> GetProductsAsync(const std::vector<std::string>& ids,
                                               ProductType) override {
        ProductList list;
        for (const auto& id : ids) list.push_back(std::make_shared<FakeProduct>(id));
        return engine::Task<ProductList>::FromResult(list);
    }
    engine::Task<PurchaseList> GetPendingPurchasesAsync() override {
        // Counted so a test can tell how often the game looked for unfinished purchases. Consuming
        // does not shorten pending; the test edits that list itself.
        ++pendingQueries;
        return engine::Task<PurchaseList>::FromResult(pending);
    }
    engine::Task<std::shared_ptr<const IPurchase>> PurchaseProductAsync(
        const IProduct& product, const ServiceData* data) override {
        requests.push_back(product.Id());
        // A request without data leaves the previous request's data in place.
        if (data) lastData = *data;
        engine::TaskCompletionSource<std::shared_ptr<const IPurchase>> source;
        // The stored source completes the task returned here, so the caller stays waiting until
        // Answer or Fail is called.
        waiting.push_back(source);
        return source.task();
    }
    engine::Task<bool> ConsumePurchaseAsync(const IPurchase& purchase) override {
        // Recorded before the throw and the answer below, so refused and failed attempts are
        // listed too.
        consumed.push_back(purchase.Id());
        // What the disk held when the store was asked to consume.
        markerOnDiskAtConsume.push_back(MarkerOnDisk(purchase.Id()));
        // Thrown from the call itself and not delivered through a failed task; it takes precedence
        // over consumeAnswer.
        if (consumeThrows) throw std::runtime_error("store gone");
        return engine::Task<bool>::FromResult(consumeAnswer);
    }
    // Completes the oldest waiting purchase request.
    void Answer(std::shared_ptr<const IPurchase> purchase) {
        // Needs a waiting request, since front on an empty vector is undefined.
        auto source = waiting.front();
        // Removed before the result is set, so a continuation that starts another purchase finds
        // this one already gone from the queue.
        waiting.erase(waiting.begin());
        source.SetResult(std::move(purchase));
    }
    // Ends the oldest waiting request with an error; like Answer, it needs one to be waiting.
    void Fail(const std::string& message) {
        auto source = waiting.front();
        waiting.erase(waiting.begin());
        source.SetError(message);
    }
    static bool MarkerOnDisk(const std::string& purchaseId) {
        if (!engine::SaveFile::FileExists(SaveManager::kSaveFileName)) return false;
        // Opens the file afresh instead of asking the cached save, so a marker set in memory but
        // not yet written reads as false. For purchase "order1" the key is "Purchase_order1".
        engine::SaveFile disk(SaveManager::kSaveFileName);
        return disk.Load("Purchase_" + purchaseId, false);
    }

    int initialized = 0;
    int pendingQueries = 0;
    PurchaseList pending;
    std::vector<std::string> requests;
    ServiceData lastData;
    // Unanswered requests, oldest first.
    std::vector<engine::TaskCompletionSource<std::shared_ptr<const IPurchase>>> waiting;
    std::vector<std::string> consumed;
    // Runs parallel to consumed: entry i tells whether purchase i had its marker on disk at that
    // moment.
    std::vector<bool> markerOnDiskAtConsume;
    bool consumeAnswer = true;
    bool consumeThrows = false;
};

class FakeAds : public IAdService, public IExternalService {
  public:
    std::string Name() const override { return "FakeAds"; }
    void InitializeAds() override { ++initialized; }
    bool IsRewardedAdAvailable() override { return available; }
    // Nothing plays by itself: the tracker is kept, and a later ad replaces it.
    void ShowRewardedAd(std::shared_ptr<IRewardedAdTracker> t) override { tracker = t; }
    void SetMaxParallelAds(std::int32_t n) override { maxParallel = n; }
    // The ad plays to its reward and closes.
    void Complete() {
        // Needs an ad shown first, as tracker is null until then. A test that wants an ad closed
        // without its reward can call the tracker's methods itself.
        tracker->OnOpening();
        tracker->OnRewarded();
        tracker->OnClosed();
    }
    int initialized = 0;
    int maxParallel = 0;
    bool available = true;
    std::shared_ptr<IRewardedAdTracker> tracker;
};

class FakeAnalytics : public IAnalyticsService, public IExternalService {
  public:
    std::string Name() const override { return "FakeAnalytics"; }
    void Initialize() override {}
    void TrackEvent(const std::string& name, const ServiceData* data) override {
        events.push_back(name);
        if (data) {
            // Events without a "count" add nothing here, so positions in counts need not match
            // those in events. A count of another type makes std::get throw.
            if (auto* count = data->Find("count")) counts.push_back(std::get<std::int32_t>(*count));
        }
    }
    std::vector<std::string> events;
    std::vector<std::int32_t> counts;
};

class FakeResolver : public ServiceResolverBase {
  public:
    // Looks up by interface type alone; the other two arguments are ignored.
    bool TryGetServiceObject(std::type_index type, const std::string&, std::string_view,
                             std::shared_ptr<IExternalService>& service) override {
        auto it = services.find(type);
        // A missing or null entry is reported as not found and leaves the output untouched, which
        // is how RemoveService makes a service disappear.
        if (it == services.end() || !it->second) return false;
        service = it->second;
        return true;
    }
    std::map<std::type_index, std::shared_ptr<IExternalService>> services;
};

class EconomyFixture : public ShellFixture {
  protected:
    void SetUp() override {
        ShellFixture::SetUp();
        // Calls the virtual Tables, so a derived fixture's override decides what is published.
        TableRegistry::Publish(Tables());
        EconomyTemplates::Register();
        // The clock reads now at each call, so assigning to it in a test moves the game's time at
        // once; the second callback answers true throughout.
        TrustedClock::Install([this] { return now; }, [] { return true; });
        RewardReceivers::SetHeroWallet(&wallet);
        auto resolver = std::make_unique<FakeResolver>();
        resolver->services[typeid(IBillingService)] = billing;
        resolver->services[typeid(IAdService)] = ads;
        resolver->services[typeid(IAnalyticsService)] = analytics;
        // Taken before the move below, which empties resolver; RemoveService needs this pointer
        // later.
        services = resolver.get();
        ServiceResolver::SetDefaultResolver(std::move(resolver));
    }
    // The tables the world publishes: the game's own unless a test swaps some of them.
    virtual std::shared_ptr<const TableSet> Tables() const { return GameTables(); }
    void TearDown() override {
        // The clock's callback points into this fixture, so it is removed before the fixture goes.
        TrustedClock::Uninstall();
        ShellFixture::TearDown();
    }
    // The service is gone for the rest of the test.
    void RemoveService(std::type_index type) { services->services.erase(type); }

    // The index counts only rows of this type, in table order: Row(PayPackType::CrystalShop, 1) is
    // the second crystal shop row. Too large an index throws std::out_of_range.
    static const PayPackData& Row(PayPackType type, std::size_t index = 0) {
        std::vector<const PayPackData*> rows;
        for (const PayPackData& p : TableRegistry::Current().PayPackDatas())
            if (p.PACKTYPE() == type) rows.push_back(&p);
        return *rows.at(index);
    }
    // The descriptions of the confirm windows open on the modal layer, bottom first.
    std::vector<std::string> OpenMessages() const {
        std::vector<std::string> out;
        // A window already marked for destruction can still be found among the children, so it is
        // skipped; otherwise a closed message would count as open.
        for (auto* w : Layer()->gameObject()->GetComponentsInChildren<CommonConfirmWindow>())
            if (w->descText && !w->gameObject()->IsDestroyPending())
                out.push_back(w->descText->text());
        return out;
    }

    // A fixed start, so results do not depend on the day the tests run.
    engine::DateTime now = engine::DateTime(2026, 12, 30, 10, 0, 0);
    SavedWallet wallet;
    // The fakes are shared with the resolver, so a test can still read their records after
    // RemoveService.
    std::shared_ptr<FakeBilling> billing = std::make_shared<FakeBilling>();
    std::shared_ptr<FakeAds> ads = std::make_shared<FakeAds>();
    std::shared_ptr<FakeAnalytics> analytics = std::make_shared<FakeAnalytics>();
    // Not owned: the default resolver holds the object.
    FakeResolver* services = nullptr;
    engine::ConnectionBag bag;  // the test's listeners, for the test's length
};

}  // namespace ashvale::testing
