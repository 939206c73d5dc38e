#pragma once
// Starts the platform services as soon as the first scene wakes, before anything can ask for
// them, and publishes the scene's long-lived managers as static references.
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "services/notification_manager.h"

namespace ashvale {

class ServiceManager : public engine::Component {
  public:
    // Set on the scene before it wakes. The ads, login-bonus and purchase managers
    // join these references when their subsystems land.
    engine::Ref<ashvale::NotificationManager> notificationManager;

    // Published from the scene's references when the component is created.
    static engine::Ref<ashvale::NotificationManager> NotificationManager;

    // The service start-up: the default domain, the bootstrapper, analytics and the
    // activation event. Runs once per process; later calls do nothing.
    static void StartServices();
    static bool IsStarted();
    static void Reset();

  protected:
    void Awake() override;

  private:
    static void Start(const ServiceManager* publisher);
};

}  // namespace ashvale
