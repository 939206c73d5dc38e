#pragma once
// The network settings of the game (addresses, intervals, offline mode), read from the
// settings file, and the analytics report of a failed time sync.
#include <string>

#include "foundation/net/time_sources.h"

namespace ashvale::net_settings {

// "time.utcIsoUrl", "time.epochMillisUrl", "time.chinaTimeUrl".
std::string TimeEndpoint(TimeSource source);
// "time.offline": the device clock is the trusted clock.
bool OfflineByDefault();
// "servers.fileServer": scheme, host and path prefix the server files hang below.
std::string FileServerBase();
// "servers.announcementIntervalSec" and "servers.mailIntervalSec" (default 5).
int AnnouncementIntervalSec();
int MailIntervalSec();
// The running application's version text (the build's project version).
std::string ApplicationVersion();

// The engine analytics custom event "Error" with "MSG" = message.
void ReportAnalyticsError(const std::string& message);

}  // namespace ashvale::net_settings
