#include "services/notification_manager.h"

namespace ashvale {

void NotificationManager::Start() {
    if (storedRequestId) comeBackRequestId_ = storedRequestId();
}

}  // namespace ashvale
