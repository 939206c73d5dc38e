#pragma once
// Starts the platform services as soon as the first scene wakes, before anything can ask for
// them.
namespace ashvale {

class ServiceManager {
  public:
    // The service start-up: the default domain, the bootstrapper, analytics and the
    // activation event. Runs once per process; later calls do nothing.
    static void StartServices();
    static bool IsStarted();
};

}  // namespace ashvale
