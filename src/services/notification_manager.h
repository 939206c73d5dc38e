#pragma once
// The place of local notifications. The come-back notice at quit is an empty operation: no
// notification is scheduled.
#include <functional>
#include <string>

#include "engine/core/component.h"

namespace ashvale {

class NotificationManager : public engine::Component {
  public:
    static constexpr const char* ComeBackRequestIdKey = "ComeBackRequstID";

    void SetComeBackNotification() {}
    void AddLocalNotification() {}
    void CancelAllNotification() {}

    // Reads the stored request id; set by the scene that adds the manager (the save lies
    // above the services). Without it the id stays "".
    std::function<std::string()> storedRequestId;

    // The stored request id, read when the component starts ("" when absent).
    const std::string& ComeBackRequestId() const { return comeBackRequestId_; }

  protected:
    void Start() override;

  private:
    std::string comeBackRequestId_;
};

}  // namespace ashvale
