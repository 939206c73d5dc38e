#include "platform/desktop_platform.h"

#include <gtest/gtest.h>

#include "engine/bridge/native_bridge.h"
#include "engine/log.h"
#include "engine/savefile/testing/temp_folder.h"
#include "engine/settings/paths.h"
#include "engine/settings/settings.h"

namespace ashvale::platform {
namespace {

using engine::testing::TempFolder;

TEST(PlatformOptionsTest, ReadsOutcomesFromSettingsAndKeepsDefaultsForUnknownNames) {
    const auto defaults = DesktopPlatformOptions::FromJson(nlohmann::json::object(), "/tmp/x");
    EXPECT_TRUE(defaults.adsAvailable);
    EXPECT_EQ(defaults.adOutcome, AdOutcome::Rewarded);
    EXPECT_EQ(defaults.purchaseOutcome, PurchaseOutcome::Purchased);
    EXPECT_EQ(defaults.signIn, engine::SignInStatus::Success);
    EXPECT_TRUE(defaults.deviceId.empty());

    const auto o = DesktopPlatformOptions::FromJson(
        nlohmann::json::parse(R"({"ads": {"available": false, "outcome": "failedToOpen"},
            "billing": {"outcome": "pending"},
            "gamesService": {"signIn": "canceled", "open": "timeout", "commit": "internal"},
            "deviceId": "dev-1"})"),
        "/tmp/x");
    EXPECT_FALSE(o.adsAvailable);
    EXPECT_EQ(o.adOutcome, AdOutcome::FailedToOpen);
    EXPECT_EQ(o.purchaseOutcome, PurchaseOutcome::Pending);
    EXPECT_EQ(o.signIn, engine::SignInStatus::Canceled);
    EXPECT_EQ(o.openStatus, engine::SavedGameRequestStatus::TimeoutError);
    EXPECT_EQ(o.readStatus, engine::SavedGameRequestStatus::Success);
    EXPECT_EQ(o.commitStatus, engine::SavedGameRequestStatus::InternalError);
    EXPECT_EQ(o.deviceId, "dev-1");

    const auto bad = DesktopPlatformOptions::FromJson(
        nlohmann::json::parse(R"({"billing": {"outcome": "refund"}})"), "/tmp/x");
    EXPECT_EQ(bad.purchaseOutcome, PurchaseOutcome::Purchased);
    EXPECT_THROW(DesktopPlatformOptions::FromJson(
                     nlohmann::json::parse(R"({"ads": {"available": "yes"}})"), "/"),
                 nlohmann::json::exception);
}

TEST(PayPackCatalogueTest, BuildsProductsFromThePayPackTable) {
    TempFolder dir;
    dir.Write("PayPack.tsv",
              "packtype\tsubkey\ttitle\tdesc\tproductid\tpriceEn\tpriceJp\r\n"
              "0\tL\tPay_Vip_L\tPay_Vip_L_Desc\tashvale.vip.l\t4.99\t600\r\n"
              "1\t1\tPay_Sale\tPay_Sale_Desc\t\t0\t0\r\n"
              "2\t1\tPay_First\tPay_First_Desc\tashvale.first\t0.99\t120\r\n"
              "2\t2\tPay_First2\tPay_First_Desc\tashvale.first\t1.99\t240\r\n");
    const auto products = LoadPayPackCatalogue(dir / "PayPack.tsv");
    ASSERT_EQ(products.size(), 2u);
    EXPECT_EQ(products[0].id, "ashvale.vip.l");
    EXPECT_EQ(products[0].title, "Pay_Vip_L");
    EXPECT_EQ(products[0].priceMicros, 4990000);
    EXPECT_EQ(products[1].id, "ashvale.first");
    EXPECT_EQ(products[1].priceMicros, 990000) << "the first row of a repeated id wins";

    dir.Write("NoPrice.tsv", "productid\ttitle\tdesc\n");
    EXPECT_THROW(LoadPayPackCatalogue(dir / "NoPrice.tsv"), std::runtime_error);
    dir.Write("BadPrice.tsv", "productid\ttitle\tdesc\tpriceEn\nx\tt\td\t0,99\n");
    EXPECT_THROW(LoadPayPackCatalogue(dir / "BadPrice.tsv"), std::runtime_error);
    EXPECT_THROW(LoadPayPackCatalogue(dir / "Missing.tsv"), std::runtime_error);
}

TEST(PayPackCatalogueTest, TheShippedTableGivesACatalogue) {
    const auto products = LoadPayPackCatalogue(engine::Paths::AssetFile("config/PayPack.tsv"));
    ASSERT_FALSE(products.empty());
    for (const auto& p : products) {
        EXPECT_FALSE(p.id.empty());
        EXPECT_GT(p.priceMicros, 0) << p.id;
    }
}

TEST(PriceTextTest, PricesAreWrittenInvariantly) {
    const std::pair<std::int64_t, const char*> cases[] = {
        {990000, "$0.99"}, {4990000, "$4.99"}, {100000000, "$100.00"},
        {0, "$0.00"},      {994999, "$0.99"},  {995000, "$1.00"}};
    for (auto [micros, text] : cases) EXPECT_EQ(FormatUsdPrice(micros), text) << micros;
}

TEST(DeviceIdTest, OverrideThenMachineIdThenAnIdKeptInTheDataFolder) {
    TempFolder dir;
    DesktopPlatformOptions o;
    o.dataFolder = dir.Path();
    dir.Write("machine-id", "0123456789abcdef0123456789abcdef\n");
    o.machineIdFile = dir / "machine-id";
    EXPECT_EQ(ReadDeviceId(o), "0123456789abcdef0123456789abcdef");
    o.deviceId = "override";
    EXPECT_EQ(ReadDeviceId(o), "override");

    o.deviceId.clear();
    o.machineIdFile = dir / "absent";
    const auto made = ReadDeviceId(o);
    EXPECT_EQ(made.size(), 32u);
    EXPECT_EQ(ReadDeviceId(o), made) << "stable across calls and restarts";
}

TEST(DeviceIdTest, TheEngineReportsTheRegisteredPlatformsId) {
    TempFolder dir;
    DesktopPlatformOptions o;
    o.dataFolder = dir.Path();
    o.deviceId = "abc";
    EXPECT_EQ(engine::DeviceIdentity::DeviceUniqueIdentifier(), "");
    RegisterDesktopPlatform(o);
    EXPECT_EQ(engine::DeviceIdentity::DeviceUniqueIdentifier(), "abc");
}

TEST(DesktopPlatformTest, RegistersFromTheSettingsTheDataFolderAndTheShippedPayPacks) {
    TempFolder assets, data;
    assets.Write("config/PayPack.tsv", "productid\ttitle\tdesc\tpriceEn\nashvale.p1\tT\tD\t1.99\n");
    engine::Paths::SetAssetsDir(assets.Path());
    engine::Paths::SetDataDir(data.Path());
    engine::Settings::Set("platform.billing.outcome", "failed");
    RegisterDesktopPlatform();
    const auto& o = CurrentPlatformOptions();
    EXPECT_EQ(o.dataFolder, data.Path());
    EXPECT_EQ(o.purchaseOutcome, PurchaseOutcome::Failed);
    ASSERT_EQ(o.catalogue.size(), 1u);
    EXPECT_EQ(o.catalogue[0].priceMicros, 1990000);
    EXPECT_TRUE(engine::NativeBridge::HasClass(
        "com.corvenant.ashvale.quillmarsh.QuillmarshBillingService"));
}

}  // namespace
}  // namespace ashvale::platform
