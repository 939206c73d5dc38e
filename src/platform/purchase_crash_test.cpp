// A purchase survives the program being killed at any step: killed (SIGKILL) before the grant,
// after the grant but before the save file is written, after the write but before the store
// consumed the purchase, and after the consume, then started again, the player holds the
// purchase's contents exactly once and the desktop store's ledger holds nothing.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>

#include "economy/pay_manager.h"
#include "economy/reward_receivers.h"
#include "economy/sub_bonus.h"
#include "engine/core/engine.h"
#include "engine/savefile/save_file.h"
#include "engine/savefile/testing/temp_folder.h"
#include "engine/static_state.h"
#include "engine/time/clock.h"
#include "foundation/config/config_loader.h"
#include "foundation/config/table_registry.h"
#include "foundation/save/counter_store.h"
#include "foundation/save/save_manager.h"
#include "foundation/trusted_clock.h"
#include "platform/desktop_platform.h"
#include "platform/desktop_sdk.h"
#include "services/service_manager.h"

namespace ashvale::platform {
namespace {

enum class KillAt {
    Nowhere,
    BeforeGrant,
    AfterGrantBeforeWrite,
    AfterWriteBeforeConsume,
    AfterConsume
};

// The hero's wallet, kept in the cached save like the hero's own state.
struct Wallet : IHeroWallet {
    KillAt killAt = KillAt::Nowhere;
    static std::int32_t Read(const engine::SaveFile& f, const std::string& what) {
        return f.Load("Wallet/" + what, std::int32_t{0});
    }
    void Add(const std::string& what, std::int32_t amount) {
        // The grant's first step: a kill here leaves nothing granted.
        if (killAt == KillAt::BeforeGrant) ::raise(SIGKILL);
        auto& d = SaveManager::data();
        d.Save("Wallet/" + what, Read(d, what) + amount);
    }
    void AddGold(std::int32_t a) override { Add("Gold", a); }
    void AddSoul(std::int32_t a, const std::string&) override { Add("Soul", a); }
    void AddCrystal(std::int32_t a, const std::string&) override { Add("Crystal", a); }
    void AddLeaf(std::int32_t a, const std::string&) override { Add("Leaf", a); }
    std::int32_t Skp() const override { return Read(SaveManager::data(), "Skp"); }
    void SetSkp(std::int32_t v) override { SaveManager::data().Save("Wallet/Skp", v); }
    float GetTalentValue(const std::string&, int, int) override { return 1; }
};

std::shared_ptr<const TableSet> Tables() {
    static auto set = ConfigLoader::Load(ConfigLoader::DefaultFolder());
    return set;
}

// The first pack of the type sold through the store.
const PayPackData& Pack(PayPackType type) {
    for (const PayPackData& p : Tables()->config.payPack.dataArray)
        if (p.PACKTYPE() == type && !p.Productid().empty()) return p;
    throw std::logic_error("no such pack");
}
const PayPackData& SalePack() {
    return Pack(PayPackType::SalePack);
}

// One run of the game over the data folder, in this (forked) process: the start-up, then
// either a purchase of `buy` killed at `killAt` (or left to finish with Nowhere), or (a
// restart, `buy` null) the delivery of what the store holds.
[[noreturn]] void Run(const std::filesystem::path& folder, KillAt killAt, const PayPackData* buy) {
    engine::StaticState::ResetAll();
    double now = 0;
    engine::Clock::SetSteadyClock([&now] { return now; });
    engine::SaveFileSettings s;
    s.folder = folder;
    s.flushToDisk = true;
    engine::SaveFile::SetDefaultSettings(s);
    TrustedClock::Install([] { return engine::DateTime(2026, 12, 30, 12, 0, 0); },
                          [] { return true; });
    TableRegistry::Publish(Tables());

    DesktopPlatformOptions o;
    o.dataFolder = folder;
    o.deviceId = "crash-test-device";
    for (const PayPackData& p : Tables()->config.payPack.dataArray)
        if (!p.Productid().empty())
            o.catalogue.push_back({p.Productid(), p.Title(), p.Desc(), UsdMicros(p.PriceEn())});
    RegisterDesktopPlatform(o);
    ServiceManager::StartServices();

    Wallet wallet;
    wallet.killAt = killAt;
    RewardReceivers::SetHeroWallet(&wallet);
    RewardReceivers::grantRandomSpirits = [](std::int32_t n, const std::string&) {
        auto& d = SaveManager::data();
        d.Save("Wallet/Spirits", Wallet::Read(d, "Spirits") + n);
    };
    if (killAt == KillAt::AfterGrantBeforeWrite)
        SaveManager::collectGameState = [] { ::raise(SIGKILL); };
    engine::ConnectionBag hooks;
    if (killAt == KillAt::AfterWriteBeforeConsume)
        hooks += SaveManager::OnSaveSucceeded.Connect([](const std::string&) { ::raise(SIGKILL); });
    if (killAt == KillAt::AfterConsume)
        hooks += PayManager::OnPayFinish.Connect([] { ::raise(SIGKILL); });

    auto frames = [&now](int n) {
        for (int i = 0; i < n; ++i) {
            now += 1.0 / 60;
            engine::Engine::Step(1.0 / 60);
        }
    };
    SubBonus::Init();
    PayManager::StartUp();
    frames(5);
    if (buy) {
        SubBonus::Pay(*buy);
        frames(30);
        _exit(killAt == KillAt::Nowhere ? 0 : 10);  // 10: the kill never came
    }
    PayManager::RestorePendingPurchases();
    frames(30);
    _exit(0);
}

// Runs the game in a child process; returns its wait status.
int RunChild(const std::filesystem::path& folder, KillAt killAt, const PayPackData* buy) {
    std::fflush(nullptr);
    const pid_t child = ::fork();
    if (child == 0) Run(folder, killAt, buy);
    int status = 0;
    ::waitpid(child, &status, 0);
    return status;
}

std::size_t LedgerEntries(const std::filesystem::path& folder) {
    std::ifstream in(folder / kBillingLedgerFile);
    if (!in) return 0;
    return nlohmann::json::parse(in).at("purchases").size();
}

struct KillStep {
    const char* name;
    KillAt at;
};
constexpr KillStep kSteps[] = {
    {"before the grant", KillAt::BeforeGrant},
    {"after the grant, before the write", KillAt::AfterGrantBeforeWrite},
    {"after the write, before the consume", KillAt::AfterWriteBeforeConsume},
    {"after the consume", KillAt::AfterConsume},
};

engine::SaveFile DiskOf(const std::filesystem::path& folder) {
    engine::SaveFileSettings s;
    s.folder = folder;
    engine::SaveFile::SetDefaultSettings(s);
    return engine::SaveFile(SaveManager::kSaveFileName);
}

// Buys the pack in a run of the game killed at the step.
void BuyKilledAt(const std::filesystem::path& folder, const KillStep& step,
                 const PayPackData& pack) {
    std::filesystem::create_directories(folder);
    const int killed = RunChild(folder, step.at, &pack);
    ASSERT_TRUE(WIFSIGNALED(killed) && WTERMSIG(killed) == SIGKILL)
        << step.name << ": the run ended with status " << killed;
}

// Two restarts over the folder: the first delivers what is left, the second finds nothing to
// do. After each, `check` reads the save file, and the store's ledger is empty.
void RestartTwice(const std::filesystem::path& folder, const std::string& name,
                  const std::function<void(const engine::SaveFile&)>& check) {
    for (int restart = 1; restart <= 2; ++restart) {
        SCOPED_TRACE(name + ", restart " + std::to_string(restart));
        const int status = RunChild(folder, KillAt::Nowhere, nullptr);
        ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0)
            << "the run ended with status " << status;
        check(DiskOf(folder));
        EXPECT_EQ(LedgerEntries(folder), 0u) << "the store still holds it";
    }
}

TEST(PurchaseCrashTest, AKilledPurchaseIsGrantedExactlyOnceAfterARestart) {
    engine::testing::TempFolder dir;
    const PayPackData& pack = SalePack();
    for (const auto& step : kSteps) {
        ASSERT_NO_FATAL_FAILURE(BuyKilledAt(dir / step.name, step, pack));
        RestartTwice(dir / step.name, step.name, [&](const engine::SaveFile& disk) {
            EXPECT_EQ(Wallet::Read(disk, "Gold"), pack.Gold());
            EXPECT_EQ(Wallet::Read(disk, "Soul"), pack.Soul());
            EXPECT_EQ(Wallet::Read(disk, "Spirits"), pack.Spirit());
            EXPECT_EQ(disk.Load(CounterStore::Key(PayManager::kPurchaseTimesCounter), 0), 1);
            const auto paid =
                disk.Load(SubBonus::kPaidDicKey, std::map<std::string, engine::DateTime>{});
            EXPECT_EQ(paid.count(pack.Key()), 1u);
        });
    }
}

// A crystal pack's first purchase is doubled: killed at any step and restarted, the doubled
// crystals arrive exactly once; the next purchase gives the plain amount.
TEST(PurchaseCrashTest, AKilledCrystalPurchaseIsDoubledExactlyOnce) {
    engine::testing::TempFolder dir;
    const PayPackData& pack = Pack(PayPackType::CrystalShop);
    for (const auto& step : kSteps) {
        const auto folder = dir / step.name;
        ASSERT_NO_FATAL_FAILURE(BuyKilledAt(folder, step, pack));
        RestartTwice(folder, step.name, [&](const engine::SaveFile& disk) {
            EXPECT_EQ(Wallet::Read(disk, "Crystal"), 2 * pack.Crystal());
        });
        const int again = RunChild(folder, KillAt::Nowhere, &pack);
        ASSERT_TRUE(WIFEXITED(again) && WEXITSTATUS(again) == 0) << step.name;
        EXPECT_EQ(Wallet::Read(DiskOf(folder), "Crystal"), 3 * pack.Crystal()) << step.name;
        EXPECT_EQ(LedgerEntries(folder), 0u) << step.name;
    }
}

TEST(PurchaseCrashTest, ABoughtGachaVipCardStaysBoughtAcrossRestarts) {
    engine::testing::TempFolder dir;
    const PayPackData& card = Pack(PayPackType::GachaVip);
    const int bought = RunChild(dir.Path(), KillAt::Nowhere, &card);
    ASSERT_TRUE(WIFEXITED(bought) && WEXITSTATUS(bought) == 0) << bought;
    RestartTwice(dir.Path(), "gacha VIP", [&](const engine::SaveFile& disk) {
        const auto paid =
            disk.Load(SubBonus::kPaidDicKey, std::map<std::string, engine::DateTime>{});
        EXPECT_EQ(paid.count(card.Key()), 1u);
    });
}

}  // namespace
}  // namespace ashvale::platform
