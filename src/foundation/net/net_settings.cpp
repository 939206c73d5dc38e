#include "foundation/net/net_settings.h"

namespace ashvale::net_settings {

std::string TimeEndpoint(TimeSource) {
    return {};
}
bool OfflineByDefault() {
    return false;
}
std::string FileServerBase() {
    return {};
}
int AnnouncementIntervalSec() {
    return 5;
}
int MailIntervalSec() {
    return 5;
}
std::string ApplicationVersion() {
    return ASHVALE_VERSION;
}
void ReportAnalyticsError(const std::string&) {}

}  // namespace ashvale::net_settings
