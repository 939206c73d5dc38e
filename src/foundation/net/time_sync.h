#pragma once
// The trusted clock. Every rule that depends on the date or on elapsed real time reads
// TimeSync::UtcNow() instead of the device clock, so changing the device's time changes
// nothing in the game. The clock asks three time services once, takes the first answer
// that parses, converts it to the device's local time and then advances it by the real
// time measured on the steady clock since that answer.
//
// Despite its name UtcNow() is in the device's local time zone; every date-time stored
// from it, and every day boundary computed from it, is local.
#include <array>
#include <string>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/event.h"
#include "engine/time/datetime.h"
#include "foundation/net/time_sources.h"

namespace ashvale {

// A component (the game manager adds it to its never-destroyed object) whose wake starts
// the sync; all state is static, and the requests run on the loop's HTTP hook rather than
// as routines of the component, so Sync() works whether or not the component exists.
class TimeSync : public engine::Component {
  public:
    // A request that gets no answer within this time counts as failed.
    static constexpr double kRequestTimeoutSeconds = 10;
    // When every source of a round failed, the round is asked again after this pause,
    // doubling up to the cap, until an answer comes.
    static constexpr double kFirstRetrySeconds = 5;
    static constexpr double kMaxRetrySeconds = 60;
    // Time answers are tiny; anything larger is not one.
    static constexpr std::size_t kMaxAnswerBytes = 64 * 1024;

    // Developer offset in seconds added to the clock (the developer tools' clock shift).
    static int cheatTime;
    // Raised once, when the first answer has been taken (or offline mode synced).
    static engine::Event<> onSynced;

    // The trusted now. Before the sync it logs an error and returns a date in year 1.
    static engine::DateTime UtcNow();
    // Whether an answer was taken; never goes back to false.
    static bool Synced();

    // Starts the three requests, in their fixed order, side by side. Does nothing once
    // synced or while requests are already out; in offline mode syncs at once from the
    // device clock.
    static void Sync();
    // One request to one source. A failure (no answer, an error status, a time-out or an
    // answer that does not parse) passes the turn to the next source in the fixed order.
    static void FetchTime(TimeSource source);

    // Playing without the internet: the device clock becomes the trusted source and the
    // clock syncs at once (a warning is logged). Also read from the setting "time.offline".
    static void SetOfflineMode(bool offline);
    static bool OfflineMode();

    // The endpoints, filled from the settings "time.utcIsoUrl", "time.epochMillisUrl" and
    // "time.chinaTimeUrl" when first needed; tests point them elsewhere.
    static const std::string& EndpointUrl(TimeSource source);
    static void SetEndpointUrl(TimeSource source, std::string url);

    // Whether any time endpoint is set. With none (the shipped settings: the game has no
    // time server yet) the clock syncs from the device, exactly as in offline mode.
    static bool AnyEndpointConfigured();

    // Requests in flight, and the pause before the next round (0 when none is planned).
    static int PendingRequests();
    static double RetryInSeconds();

    // The component that started the sync (empty before it wakes or after it is destroyed).
    static engine::Ref<TimeSync> Instance;

    // Back to the unsynced state of a new process.
    static void Reset();

    // Installs the clock as the game's trusted clock for the daily rules.
    static void InstallAsTrustedClock();

  protected:
    void Awake() override;
};

}  // namespace ashvale
