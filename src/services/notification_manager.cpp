#include "services/notification_manager.h"

#include "foundation/save/save_manager.h"
#include "foundation/save/store_read.h"

namespace ashvale {

void NotificationManager::Start() {
    comeBackRequestId_ = StoreRead(ComeBackRequestIdKey, std::string());
}

}  // namespace ashvale
