/*
 * Checks the text form of values, the exact sequence of native calls an event produces, and the
 * start-up of the services. A recording object registered under the native name takes the SDK's
 * place, so a test drives AnalyticsManager or ServiceManager and then reads back methods and
 * arguments. The resolver, the managers and the started flag are process-wide, so each case counts
 * on fresh static state. What is registered before the first lookup decides whether a service
 * exists at all.
 */
#include "services/quillmarsh_services.h"

#include <gtest/gtest.h>

#include "engine/log_base.h"
#include "services/analytics_manager.h"
#include "services/invariant_text.h"
#include "services/quillmarsh_integration.h"
#include "services/service_manager.h"
#include "services/service_resolver.h"
#include "services/testing/recording_native_object.h"

namespace ashvale {
namespace {

using testing::RecordingNativeObject;
using testing::RegisterRecording;

TEST(ValueTextTest, ValuesTravelAsInvariantText) {
    struct Case {
        ServiceValue value;
        const char* text;
    };
    // Small numbers show rounding and notation together: 0.000015 is 1.5 units of the fifth
    // decimal and goes to the even 2, written "2E-05", while 0.000004 is 0.4 units and becomes
    // "0". 0.0001 and 100000 stay in plain notation, 1e20 does not. 9000000000 does not fit in 32
    // bits and covers the 64-bit branch.
    const Case cases[] = {
        {std::monostate{}, "null"},
        {true, "true"},
        {false, "false"},
        {std::int32_t{-7}, "-7"},
        {std::int64_t{9000000000}, "9000000000"},
        {1.0f / 3.0f, "0.33333"},
        {0.99f, "0.99"},
        {2.5, "2.5"},
        {0.000004, "0"},
        {0.000015, "2E-05"},
        {0.0001, "0.0001"},
        {2.5e-7f, "0"},
        {123456.789, "123456.789"},
        {1e20, "1E+20"},
        {100000.0, "100000"},
        {std::string("Forest_1"), "Forest_1"},
    };
    for (const auto& c : cases) EXPECT_EQ(GetValueString(c.value), c.text) << c.text;
}

TEST(ValueTextTest, DefaultTextKeepsFullPrecisionAndCapitalisedBooleans) {
    EXPECT_EQ(DefaultText(true), "True");
    EXPECT_EQ(DefaultText(12.0f), "12");
    // Widened to double this would show digits such as 0.10000000149, so the test pins the float
    // form.
    EXPECT_EQ(DefaultText(0.1f), "0.1");
    EXPECT_EQ(DefaultText(std::int32_t{3}), "3");
    EXPECT_EQ(DefaultText(std::monostate{}), "");
}

TEST(ValueTextTest, ParsesOnlyWholeDecimalNumbers) {
    double v = 0;
    EXPECT_TRUE(ParseInvariantDouble("0.99", v));
    EXPECT_DOUBLE_EQ(v, 0.99);
    // "1.5x" starts with a valid number and "0,99" uses a decimal comma; both must be refused, not
    // read up to the first bad character.
    for (const char* bad : {"", "0,99", "1.5x", "abc"})
        EXPECT_FALSE(ParseInvariantDouble(bad, v)) << bad;
}

// Registers the recording SDK and sets the default domain before a test body runs. The resolver
// remembers a failed lookup for good, so doing either later would leave the service missing for
// the whole test.
struct AnalyticsTest : ::testing::Test {
    std::shared_ptr<RecordingNativeObject> sdk =
        RegisterRecording(QuillmarshIntegration::AnalyticServiceName,
                          {"initialize", "appendData", "trackEvent", "clearData"});
    // Declared before the listener, which writes into it from the moment it is added.
    std::vector<engine::LogLine> logs;
    int listener =
        engine::Log::AddListener([this](const engine::LogLine& l) { logs.push_back(l); });
    AnalyticsTest() { ServiceResolver::Default().SetDefaultDomain("quillmarsh"); }
    // The listener captures this fixture, so it has to go before the members are destroyed.
    ~AnalyticsTest() override { engine::Log::RemoveListener(listener); }
};

TEST_F(AnalyticsTest, AnEventWithoutValuesSendsOnlyTheNameAndTheClear) {
    AnalyticsManager::Track("act_evaluation_soso");
    EXPECT_EQ(sdk->Methods(), (std::vector<std::string>{"trackEvent", "clearData"}));
    EXPECT_EQ(sdk->calls[0].Text(0), "act_evaluation_soso");
    ServiceData empty;
    AnalyticsManager::Track("x", empty);
    // Two calls for each of the two events: an empty dictionary behaves like no dictionary and
    // appends nothing.
    EXPECT_EQ(sdk->calls.size(), 4u);
}

TEST_F(AnalyticsTest, NamesTravelUnchangedAndKeysLowerCased) {
    // "Level" and "level" are two entries here and stay two appends after lower-casing; the second
    // does not replace the first.
    ServiceData data{
        {"Level", 3}, {"level", 1.0f / 3.0f}, {"IsVip", true}, {"Stage", std::monostate{}}};
    AnalyticsManager::Track("Act_Rebirth", data);
    ASSERT_EQ(sdk->Methods(), (std::vector<std::string>{"appendData", "appendData", "appendData",
                                                        "appendData", "trackEvent", "clearData"}));
    const std::pair<const char*, const char*> expected[] = {
        {"level", "3"}, {"level", "0.33333"}, {"isvip", "true"}, {"stage", "null"}};
    // The appends take indexes 0 to 3 in insertion order, which puts the event's own call at index
    // 4.
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(sdk->calls[i].Text(0), expected[i].first);
        EXPECT_EQ(sdk->calls[i].Text(1), expected[i].second);
    }
    EXPECT_EQ(sdk->calls[4].Text(0), "Act_Rebirth");
}

TEST_F(AnalyticsTest, AFailingSdkClearsItsValuesAndNeverStopsTheCaller) {
    sdk->Throws("trackEvent", "RemoteException");
    ServiceData data{{"a", 1}};
    // TrackEvent rethrows the native failure; the manager has to absorb it and leave a log line.
    EXPECT_NO_THROW(AnalyticsManager::Track("act_x", data));
    EXPECT_EQ(sdk->Methods().back(), "clearData");
    ASSERT_FALSE(logs.empty());
    EXPECT_NE(logs.back().message.find("RemoteException"), std::string::npos);

    // A clear that fails as well must not hide the first failure from the log.
    sdk->Throws("clearData", "ClearFailed");
    // Now both calls fail. The log must still name RemoteException, which holds because TrackEvent
    // swallows the clear's failure and rethrows the first.
    EXPECT_NO_THROW(AnalyticsManager::Track("act_y", data));
    EXPECT_EQ(sdk->Methods().back(), "clearData");
    EXPECT_NE(logs.back().message.find("RemoteException"), std::string::npos)
        << logs.back().message;
}

TEST_F(AnalyticsTest, InitialiseReachesTheSdkOnce) {
    auto service = AnalyticsManager::GetAnalyticsService();
    ASSERT_TRUE(service);
    AnalyticsManager::Initialize();
    AnalyticsManager::Initialize();
    // Both calls reach the same cached service object, whose _initialized flag lets only the first
    // through.
    EXPECT_EQ(sdk->CallsOf("initialize").size(), 1u);
}

TEST_F(AnalyticsTest, LoadTimesTravelTogetherAndANameIsRecordedOnce) {
    AnalyticsManager::TrackLoadTime();
    EXPECT_TRUE(sdk->calls.empty()) << "nothing recorded, nothing sent";
    AnalyticsManager::AddLoadTimeTrack("GameManager", 0.25);
    AnalyticsManager::AddLoadTimeTrack("SumTime", 1.5);
    // A repeated name is refused by exception and the first time stays; the count of appends below
    // would show an extra entry.
    EXPECT_THROW(AnalyticsManager::AddLoadTimeTrack("SumTime", 2.0), std::invalid_argument);
    AnalyticsManager::TrackLoadTime();
    AnalyticsManager::TrackLoadTime();  // not cleared after sending
    auto appends = sdk->CallsOf("appendData");
    // Two names sent twice, since sending keeps the recorded times.
    ASSERT_EQ(appends.size(), 4u);
    EXPECT_EQ(appends[0]->Text(0), "gamemanager");
    EXPECT_EQ(appends[0]->Text(1), "0.25");
    EXPECT_EQ(appends[1]->Text(0), "sumtime");
    EXPECT_EQ(sdk->CallsOf("trackEvent")[0]->Text(0), "act_loadtime");
}

TEST(ServiceStartTest, StartsTheServicesAndSendsActivationFirst) {
    auto boot = RegisterRecording(QuillmarshIntegration::BootstrapperName, {"initializeServices"});
    boot->Returns("initializeServices", false);  // the result is ignored
    auto sdk = RegisterRecording(QuillmarshIntegration::AnalyticServiceName,
                                 {"initialize", "appendData", "trackEvent", "clearData"});
    ServiceManager::StartServices();
    // The second start returns at the started flag, so the bootstrapper and the activation event
    // are not repeated.
    ServiceManager::StartServices();
    EXPECT_EQ(ServiceResolver::Default().DefaultDomain(), "quillmarsh");
    EXPECT_EQ(boot->calls.size(), 1u);
    // No appendData appears because the activation event passes null data; initialize has to come
    // before the first event.
    EXPECT_EQ(sdk->Methods(), (std::vector<std::string>{"initialize", "trackEvent", "clearData"}));
    EXPECT_EQ(sdk->calls[1].Text(0), "af_activate");
}

TEST(ServiceStartTest, WithoutABootstrapperItWarnsAndGoesOn) {
    std::vector<std::string> warnings;
    const int id = engine::Log::AddListener([&](const engine::LogLine& l) {
        // Keeps warnings only, since the failed lookup writes log lines of other levels as well.
        if (l.type == engine::LogType::Warning) warnings.push_back(l.message);
    });
    // The bootstrapper is declared but has no native object registered here, so its lookup fails
    // and start-up takes the warning branch, then still sends the activation event.
    auto sdk = RegisterRecording(QuillmarshIntegration::AnalyticServiceName,
                                 {"initialize", "appendData", "trackEvent", "clearData"});
    ServiceManager::StartServices();
    // The listener refers to a local vector and must not outlive it.
    engine::Log::RemoveListener(id);
    EXPECT_EQ(warnings, (std::vector<std::string>{"Bootstrapper初始化失败"}));
    EXPECT_EQ(sdk->CallsOf("trackEvent").size(), 1u);
}

// With no native object registered at all, start-up and tracking must both pass without an
// exception, and the service pointer stays empty.
TEST(ServiceStartTest, WithoutAnAnalyticsSdkEventsAreDroppedQuietly) {
    EXPECT_NO_THROW(ServiceManager::StartServices());
    EXPECT_NO_THROW(AnalyticsManager::Track("act_x"));
    EXPECT_FALSE(AnalyticsManager::GetAnalyticsService());
}

}  // namespace
}  // namespace ashvale
