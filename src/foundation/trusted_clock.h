#pragma once
#include <functional>

#include "engine/time/datetime.h"

namespace ashvale {
// The trusted clock as the daily rules see it. TimeSync installs itself here when it starts.
class TrustedClock {
  public:
    static engine::DateTime
    UtcNow();  // from the installed source; before one is installed or synced: logs
               // "[TimeSync](UtcNow) Not synced yet!" and returns DateTime::MinValue
    static bool Synced();
    static void Install(std::function<engine::DateTime()> now, std::function<bool()> synced);
    static void Uninstall();
};
}  // namespace ashvale
