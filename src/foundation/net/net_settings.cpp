#include "foundation/net/net_settings.h"

#include "engine/analytics/engine_analytics.h"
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

int AnnouncementIntervalSec() {
    return Settings::GetInt("servers.announcementIntervalSec", 5);
}

int MailIntervalSec() {
    return Settings::GetInt("servers.mailIntervalSec", 5);
}

std::string ApplicationVersion() {
    return ASHVALE_VERSION;
}

void ReportAnalyticsError(const std::string& message) {
    engine::EngineAnalytics::CustomEvent("Error", {{"MSG", message}});
}

}  // namespace ashvale::net_settings
