/*
 * Takes the clock through its states in turn: nothing installed, installed but unsynced, synced,
 * and uninstalled again.
 */
#include "foundation/trusted_clock.h"

#include <gtest/gtest.h>

#include "engine/log_base.h"

namespace ashvale {
namespace {
using engine::DateTime;

// The emptiness test must come first, because back() on an empty container is undefined.
bool LastLineIsNotSynced() {
    const auto& r = engine::Log::Recent();
    return !r.empty() && r.back().message == "[TimeSync](UtcNow) Not synced yet!" &&
           r.back().type == engine::LogType::Error;
}

TEST(TrustedClockTest, AnswersOnlyOnceASyncedSourceIsInstalled) {
    EXPECT_FALSE(TrustedClock::Synced());
    EXPECT_EQ(TrustedClock::UtcNow(), DateTime::MinValue);
    EXPECT_TRUE(LastLineIsNotSynced());

    bool synced = false;
    // The flag is captured by reference, so changing it later needs no second Install; the source
    // must be removed before the flag goes out of scope.
    TrustedClock::Install([] { return DateTime(2026, 12, 30, 6, 0, 0); }, [&] { return synced; });
    EXPECT_EQ(TrustedClock::UtcNow(), DateTime::MinValue);
    synced = true;
    EXPECT_TRUE(TrustedClock::Synced());
    EXPECT_EQ(TrustedClock::UtcNow(), DateTime(2026, 12, 30, 6, 0, 0));

    TrustedClock::Uninstall();
    EXPECT_FALSE(TrustedClock::Synced());
    EXPECT_EQ(TrustedClock::UtcNow(), DateTime::MinValue);
}

}  // namespace
}  // namespace ashvale
