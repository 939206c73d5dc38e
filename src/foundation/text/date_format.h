#pragma once
// Player-visible date-time texts in the device's culture (the last cloud save, the
// developer clock). Stored date texts use the invariant form of DateTime::ToString instead.
#include <string>

#include "engine/time/datetime.h"
#include "foundation/text/device_locale.h"

namespace ashvale {

class DateFormat {
  public:
    // The general form: the culture's short date and long time ("12/25/2026 6:30:05 PM" in
    // American English, "25.12.2026 18:30:05" in Russian).
    static std::string General(const engine::DateTime& time, const DateCulture& culture);
    static std::string General(const engine::DateTime& time) {
        return General(time, DeviceLocale::Dates());
    }
};

}  // namespace ashvale
