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

#include "economy/first_pay.h"
#include "economy/limited_pack.h"
#include "economy/offer_records.h"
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
    void SetSkp(std::int32_t v) override {
        if (killAt == KillAt::BeforeGrant) ::raise(SIGKILL);
        SaveManager::data().Save("Wallet/Skp", v);
    }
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

// What the trusted clock says in the next run; the child reads it after the fork.
engine::DateTime gClock = engine::DateTime(2026, 12, 30, 12, 0, 0);

// One run of the game over the data folder, in this (forked) process: the start-up, then
// either a purchase of `buy` killed at `killAt` (or left to finish with Nowhere), or `act`
// (killed likewise), or (a restart, neither given) the delivery of what the store holds.
[[noreturn]] void Run(const std::filesystem::path& folder, KillAt killAt, const PayPackData* buy,
                      const std::function<void()>& act = {}) {
    engine::StaticState::ResetAll();
    double now = 0;
    engine::Clock::SetSteadyClock([&now] { return now; });
    engine::SaveFileSettings s;
    s.folder = folder;
    s.flushToDisk = true;
    engine::SaveFile::SetDefaultSettings(s);
    TrustedClock::Install([] { return gClock; }, [] { return true; });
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

    auto frames = [&now](int n) {
        for (int i = 0; i < n; ++i) {
            now += 1.0 / 60;
            engine::Engine::Step(1.0 / 60);
        }
    };
    SubBonus::Init();
    PayManager::StartUp();
    frames(5);
    const bool limited = buy && buy->PACKTYPE() == PayPackType::LimitPack;
    // The day's offer opens (and is saved) before the purchase whose steps are killed.
    if (limited && LimitPack::IsCanActive())
        LimitPack::InitPackToday(buy->Productid() == SubBonus::LimitPackData()[1].Productid());
    // The kills wait for the purchase.
    if (killAt == KillAt::AfterGrantBeforeWrite)
        SaveManager::collectGameState = [] { ::raise(SIGKILL); };
    engine::ConnectionBag hooks;
    if (killAt == KillAt::AfterWriteBeforeConsume)
        hooks += SaveManager::OnSaveSucceeded.Connect([](const std::string&) { ::raise(SIGKILL); });
    if (killAt == KillAt::AfterConsume)
        hooks += PayManager::OnPayFinish.Connect([] { ::raise(SIGKILL); });
    if (buy) {
        if (limited) {
            // Its own button pays, while the countdown runs.
            if (!LimitPack::Pay()) _exit(11);
        } else {
            SubBonus::Pay(*buy);
        }
        frames(30);
        _exit(killAt == KillAt::Nowhere ? 0 : 10);  // 10: the kill never came
    }
    if (act) {
        act();
        frames(5);
        _exit(killAt == KillAt::Nowhere ? 0 : 10);
    }
    PayManager::RestorePendingPurchases();
    frames(30);
    _exit(0);
}

// Runs the game in a child process; returns its wait status.
int RunChild(const std::filesystem::path& folder, KillAt killAt, const PayPackData* buy,
             const std::function<void()>& act = {}) {
    std::fflush(nullptr);
    const pid_t child = ::fork();
    if (child == 0) Run(folder, killAt, buy, act);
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

// The growth fund killed at each step of its purchase: after the restarts it is bought once,
// the purchase counted once, and a restart finds nothing more to deliver.
TEST(PurchaseCrashTest, AKilledFundPurchaseLeavesTheFundBoughtOnce) {
    engine::testing::TempFolder dir;
    const PayPackData& fund = Pack(PayPackType::Fund);
    for (const auto& step : kSteps) {
        // The fund's grant pays nothing into the wallet, where that kill waits.
        if (step.at == KillAt::BeforeGrant) continue;
        const auto folder = dir / step.name;
        ASSERT_NO_FATAL_FAILURE(BuyKilledAt(folder, step, fund));
        RestartTwice(folder, step.name, [&](const engine::SaveFile& disk) {
            EXPECT_TRUE(disk.KeyExists(SubBonus::kFundKey));
            EXPECT_EQ(disk.Load(CounterStore::Key(PayManager::kPurchaseTimesCounter), 0), 1);
        });
    }
}

const PayPackData& Row(PayPackType type, std::size_t i) {
    std::size_t n = 0;
    for (const PayPackData& p : Tables()->config.payPack.dataArray)
        if (p.PACKTYPE() == type && n++ == i) return p;
    throw std::logic_error("no such row");
}

// Killed at any step of buying the left VIP card and restarted: the card is active once, its
// skill points were added once, and its first claim waits.
TEST(PurchaseCrashTest, AKilledVipCardIsActiveOnceWithItsSkillPointsOnce) {
    engine::testing::TempFolder dir;
    const PayPackData& card = Row(PayPackType::Vip, 0);
    for (const auto& step : kSteps) {
        ASSERT_NO_FATAL_FAILURE(BuyKilledAt(dir / step.name, step, card));
        RestartTwice(dir / step.name, step.name, [&](const engine::SaveFile& disk) {
            EXPECT_EQ(Wallet::Read(disk, "Skp"), card.Stayskill());
            EXPECT_TRUE(disk.Load(SubBonus::kIsVipLKey, false));
            const auto paid =
                disk.Load(SubBonus::kPaidDicKey, std::map<std::string, engine::DateTime>{});
            ASSERT_EQ(paid.count(card.Key()), 1u);
            EXPECT_EQ(paid.at(card.Key()), engine::DateTime(2026, 12, 30, 12, 0, 0));
            EXPECT_EQ(disk.Load(SubBonus::kVipLeftGetKey, engine::DateTime(2000, 1, 1)),
                      engine::DateTime::MinValue)
                << "the first claim is open";
            EXPECT_EQ(Wallet::Read(disk, "Gold"), 0) << "the daily reward is claimed, not bought";
        });
    }
}

// The first top-up's day-2 claim, killed inside the claim before its save and while its popup
// waits for OK: after a restart the day is either wholly unclaimed (and claims once) or wholly
// claimed with its spirits, never claimed without them.
TEST(PurchaseCrashTest, AKilledDayTwoClaimKeepsItsSpiritsOrClaimsAgain) {
    engine::testing::TempFolder dir;
    const PayPackData& pack = SalePack();
    const PayPackData* day2 = nullptr;
    for (const PayPackData& p : Tables()->config.payPack.dataArray)
        if (p.PACKTYPE() == PayPackType::FirstPay && p.Key() == "FirstPay/2") day2 = &p;
    ASSERT_NE(day2, nullptr);
    ASSERT_GT(day2->Spirit(), 0);
    const auto claim = [](int day) -> std::function<void()> {
        return [day] {
            if (!FirstPayRewards::Claim(day)) _exit(20);  // 20: not claimable
        };
    };
    const auto claimThenKill = [](int day) -> std::function<void()> {
        return [day] {
            if (!FirstPayRewards::Claim(day)) _exit(20);
            ::raise(SIGKILL);  // the popup is open; OK is never pressed
        };
    };
    struct Case {
        const char* name;
        KillAt at;
        bool killInPopup;
        int claimedAfterKill;  // the day-2 claims the kill leaves on disk
    };
    const Case cases[] = {{"before the grant", KillAt::BeforeGrant, false, 0},
                          {"before the write", KillAt::AfterGrantBeforeWrite, false, 0},
                          {"before OK", KillAt::Nowhere, true, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto folder = dir / c.name;
        std::filesystem::create_directories(folder);
        gClock = engine::DateTime(2026, 12, 30, 12, 0, 0);
        int status = RunChild(folder, KillAt::Nowhere, &pack);
        ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
        RestartTwice(folder, "the purchase", [](const engine::SaveFile&) {});
        status = RunChild(folder, KillAt::Nowhere, nullptr, claim(1));
        ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
        gClock = engine::DateTime(2026, 12, 31, 0, 0, 0);
        status = RunChild(folder, c.at, nullptr, c.killInPopup ? claimThenKill(2) : claim(2));
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << status;
        const std::int32_t spirits = pack.Spirit() + day2->Spirit() * c.claimedAfterKill;
        engine::SaveFile disk = DiskOf(folder);
        EXPECT_EQ(disk.Load(FirstPay::DayKey(2), false), c.claimedAfterKill == 1);
        EXPECT_EQ(Wallet::Read(disk, "Spirits"), spirits);
        // The restart: a day left unclaimed is claimed once now; a claimed one is refused.
        status = RunChild(folder, KillAt::Nowhere, nullptr, claim(2));
        ASSERT_TRUE(WIFEXITED(status)) << status;
        EXPECT_EQ(WEXITSTATUS(status), c.claimedAfterKill == 1 ? 20 : 0);
        disk = DiskOf(folder);
        EXPECT_TRUE(disk.Load(FirstPay::DayKey(2), false));
        EXPECT_EQ(Wallet::Read(disk, "Spirits"), pack.Spirit() + day2->Spirit());
        EXPECT_EQ(disk.Load(CounterStore::Key(PayManager::kPurchaseTimesCounter), 0), 1);
    }
}

// Daily pack 3 killed at any step: two spirits, its crystals and its skill point exactly once,
// and the pack bought for the day.
TEST(PurchaseCrashTest, AKilledDailyPackIsDeliveredOnce) {
    engine::testing::TempFolder dir;
    const PayPackData& pack = Row(PayPackType::DailyPack, 2);
    ASSERT_EQ(pack.Spirit(), 2);
    for (const auto& step : kSteps) {
        ASSERT_NO_FATAL_FAILURE(BuyKilledAt(dir / step.name, step, pack));
        RestartTwice(dir / step.name, step.name, [&](const engine::SaveFile& disk) {
            EXPECT_EQ(Wallet::Read(disk, "Spirits"), 2);
            EXPECT_EQ(Wallet::Read(disk, "Crystal"), pack.Crystal());
            EXPECT_EQ(Wallet::Read(disk, "Soul"), pack.Soul());
            EXPECT_EQ(Wallet::Read(disk, "Skp"), pack.Stayskill());
            EXPECT_EQ(disk.Load(DailyPack::BuyTimeKey(2), engine::DateTime::MinValue),
                      engine::DateTime(2026, 12, 30, 12, 0, 0));
        });
    }
}

// The limited pack killed at any step: delivered once, and the day's offer is over, also
// after the restarts (which come within its 30 minutes).
TEST(PurchaseCrashTest, AKilledLimitedPackIsDeliveredOnceAndEndsTheOffer) {
    engine::testing::TempFolder dir;
    const PayPackData& pack = Row(PayPackType::LimitPack, 0);
    for (const auto& step : kSteps) {
        ASSERT_NO_FATAL_FAILURE(BuyKilledAt(dir / step.name, step, pack));
        RestartTwice(dir / step.name, step.name, [&](const engine::SaveFile& disk) {
            EXPECT_EQ(Wallet::Read(disk, "Soul"), pack.Soul());
            EXPECT_EQ(Wallet::Read(disk, "Gold"), pack.Gold());
            EXPECT_EQ(disk.Load(LimitPack::kTodayPackKey, 5), -1) << "the offer is over";
            EXPECT_EQ(disk.Load(LimitPack::kActiveTimeKey, engine::DateTime::MinValue),
                      engine::DateTime(2026, 12, 30, 12, 0, 0))
                << "no second offer today";
        });
    }
}

}  // namespace
}  // namespace ashvale::platform
