#include "services/notification_manager.h"

#include "foundation/save/save_manager.h"

namespace ashvale {

void NotificationManager::Start() {
    comeBackRequestId_ = SaveManager::data().Load<std::string>(ComeBackRequestIdKey, std::string());
}

}  // namespace ashvale
