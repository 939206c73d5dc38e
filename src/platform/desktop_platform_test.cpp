/*
 * Checks the desktop platform through its public functions: settings become options, prices become
 * micros and text, the device id is found or made, and registration makes the chosen options live.
 * The device-id and registration tests work in temporary folders. Registration changes state of
 * the whole process, which later tests in the same run inherit, so the order of the tests matters.
 */
#include "platform/desktop_platform.h"

#include <gtest/gtest.h>

#include <limits>

#include "engine/bridge/native_bridge.h"
#include "engine/log_base.h"
#include "engine/savefile/testing/temp_folder.h"
#include "engine/settings/paths.h"
#include "engine/settings/settings.h"

namespace ashvale::platform {
namespace {

using engine::testing::TempFolder;

TEST(PlatformOptionsTest, ReadsOutcomesFromSettingsAndKeepsDefaultsForUnknownNames) {
    // An empty section is valid input: it sets nothing, so the defaults declared in
    // DesktopPlatformOptions come through.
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
    // The section above has no "read" key, so this status keeps its default while its two
    // neighbours change.
    EXPECT_EQ(o.readStatus, engine::SavedGameRequestStatus::Success);
    EXPECT_EQ(o.commitStatus, engine::SavedGameRequestStatus::InternalError);
    EXPECT_EQ(o.deviceId, "dev-1");

    const auto bad = DesktopPlatformOptions::FromJson(
        nlohmann::json::parse(R"({"billing": {"outcome": "refund"}})"), "/tmp/x");
    EXPECT_EQ(bad.purchaseOutcome, PurchaseOutcome::Purchased);
    // A value of the wrong type is a warning naming the file and the key; its default stays.
    const struct {
        const char* json;
        const char* key;
    } wrongTypes[] = {{R"({"ads": {"available": "yes"}})", "platform.ads.available"},
                      {R"({"billing": {"outcome": 3}})", "platform.billing.outcome"},
                      {R"({"deviceId": 12})", "platform.deviceId"}};
    for (const auto& w : wrongTypes) {
        DesktopPlatformOptions o;
        ASSERT_NO_THROW(o = DesktopPlatformOptions::FromJson(nlohmann::json::parse(w.json), "/"));
        EXPECT_TRUE(o.adsAvailable);
        EXPECT_EQ(o.purchaseOutcome, PurchaseOutcome::Purchased);
        EXPECT_TRUE(o.deviceId.empty());
        // The key is searched together with its quotes, so a longer path that merely contains it
        // does not count. The key and the file name must stand in the same message.
        bool named = false;
        for (const auto& l : engine::Log::Recent())
            named |= l.message.find(std::string("\"") + w.key + "\"") != std::string::npos &&
                     l.message.find("settings.json") != std::string::npos;
        EXPECT_TRUE(named) << w.key;
    }
}

TEST(StoreCatalogueTest, PricesBecomeMicrosFromTheirCents) {
    // The float 999.99f is really about 999.98999, which times 1,000,000 would give 999989990.
    // Rounding to 99999 cents first gives the expected 999990000.
    const std::pair<float, std::int64_t> cases[] = {
        {0.99f, 990000}, {4.99f, 4990000}, {24.99f, 24990000}, {999.99f, 999990000}, {0, 0}};
    for (const auto& [price, micros] : cases) EXPECT_EQ(UsdMicros(price), micros) << price;
    EXPECT_THROW(UsdMicros(-1), std::invalid_argument);
    // NaN compares false with everything, so a check for negative prices alone would let it
    // through.
    EXPECT_THROW(UsdMicros(std::numeric_limits<float>::quiet_NaN()), std::invalid_argument);
}

TEST(PriceTextTest, PricesAreWrittenInvariantly) {
    // The last two cases pin the rounding to the nearest cent: 994999 micros are 99.4999 cents and
    // read $0.99, while 995000 are 99.5 cents and round up to $1.00.
    const std::pair<std::int64_t, const char*> cases[] = {
        {990000, "$0.99"}, {4990000, "$4.99"}, {100000000, "$100.00"},
        {0, "$0.00"},      {994999, "$0.99"},  {995000, "$1.00"}};
    for (auto [micros, text] : cases) EXPECT_EQ(FormatUsdPrice(micros), text) << micros;
}

TEST(DeviceIdTest, OverrideThenMachineIdThenAnIdKeptInTheDataFolder) {
    TempFolder dir;
    DesktopPlatformOptions o;
    o.dataFolder = dir.Path();
    // The file ends with a newline, which must not become part of the id.
    dir.Write("machine-id", "0123456789abcdef0123456789abcdef\n");
    o.machineIdFile = dir / "machine-id";
    EXPECT_EQ(ReadDeviceId(o), "0123456789abcdef0123456789abcdef");
    o.deviceId = "override";
    EXPECT_EQ(ReadDeviceId(o), "override");

    // The override wins over the file, so it has to be emptied before the fallback can be reached.
    o.deviceId.clear();
    o.machineIdFile = dir / "absent";
    const auto made = ReadDeviceId(o);
    EXPECT_EQ(made.size(), 32u);
    EXPECT_EQ(ReadDeviceId(o), made) << "stable across calls and restarts";

    // A data folder that cannot keep the id: still one id for the whole run, so the device
    // code does not change from one use to the next.
    dir.Write("not-a-folder", "x");
    // The parent of this path is a regular file, so the folder cannot be created and nothing can
    // be stored in it.
    o.dataFolder = dir / "not-a-folder" / "data";
    const auto unkept = ReadDeviceId(o);
    EXPECT_EQ(unkept.size(), 32u);
    EXPECT_EQ(ReadDeviceId(o), unkept);
}

TEST(DeviceIdTest, TheEngineReportsTheRegisteredPlatformsId) {
    TempFolder dir;
    DesktopPlatformOptions o;
    o.dataFolder = dir.Path();
    o.deviceId = "abc";
    // Holds only while nothing in this process has registered the platform, so tests that register
    // one must run after this.
    EXPECT_EQ(engine::DeviceIdentity::DeviceUniqueIdentifier(), "");
    RegisterDesktopPlatform(o);
    EXPECT_EQ(engine::DeviceIdentity::DeviceUniqueIdentifier(), "abc");
}

TEST(DesktopPlatformTest, RegistersFromTheSettingsTheDataFolderAndTheGivenCatalogue) {
    TempFolder data;
    // The data folder and the setting must be in place first, because this form of
    // RegisterDesktopPlatform takes both from there when it is called.
    engine::Paths::SetDataDir(data.Path());
    engine::Settings::Set("platform.billing.outcome", "failed");
    RegisterDesktopPlatform({{"ashvale.p1", "T", "D", 1990000}});
    const auto& o = CurrentPlatformOptions();
    EXPECT_EQ(o.dataFolder, data.Path());
    EXPECT_EQ(o.purchaseOutcome, PurchaseOutcome::Failed);
    ASSERT_EQ(o.catalogue.size(), 1u);
    EXPECT_EQ(o.catalogue[0].id, "ashvale.p1");
    EXPECT_EQ(o.catalogue[0].priceMicros, 1990000);
    // The name is written out, not taken from a constant, so a change to the registered name makes
    // this fail.
    EXPECT_TRUE(engine::NativeBridge::HasClass(
        "com.corvenant.ashvale.quillmarsh.QuillmarshBillingService"));
}

}  // namespace
}  // namespace ashvale::platform
