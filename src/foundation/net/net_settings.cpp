#include "foundation/net/net_settings.h"

#include "engine/analytics/engine_analytics.h"
#include "engine/log.h"
#include "engine/settings/settings.h"

namespace ashvale::net_settings {

using engine::Settings;

std::string TimeEndpoint(TimeSource source) {
    switch (source) {
        case TimeSource::UtcIso:
            return Settings::GetString("time.utcIsoUrl");
        case TimeSource::EpochMillis:
            return Settings::GetString("time.epochMillisUrl");
        case TimeSource::ChinaTime:
            return Settings::GetString("time.chinaTimeUrl");
    }
    return {};
}

bool OfflineByDefault() {
    return Settings::GetBool("time.offline", false);
}

std::string FileServerBase() {
    return Settings::GetString("servers.fileServer");
}

namespace {
// A poll interval from the settings; a value below one second (a player's settings file may
// hold anything) would stop the polling, so it falls back to the default.
int IntervalSec(const char* path) {
    constexpr int kDefault = 5;
    const int value = Settings::GetInt(path, kDefault);
    if (value >= 1) return value;
    engine::Log::Warningf(
        "[WebServerManager] setting \"{}\" = {} is not a positive number of "
        "seconds; using {}",
        path, value, kDefault);
    return kDefault;
}
}  // namespace

int AnnouncementIntervalSec() {
    return IntervalSec("servers.announcementIntervalSec");
}

int MailIntervalSec() {
    return IntervalSec("servers.mailIntervalSec");
}

std::string ApplicationVersion() {
    return ASHVALE_VERSION;
}

void ReportAnalyticsError(const std::string& message) {
    engine::EngineAnalytics::CustomEvent("Error", {{"MSG", message}});
}

}  // namespace ashvale::net_settings
