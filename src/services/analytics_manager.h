#pragma once
// The one door for analytics events to the publisher's analytics service, and the start-up
// load times sent together as one event.
#include <memory>
#include <string>

#include "engine/core/component.h"
#include "services/service_interfaces.h"

namespace ashvale {

class AnalyticsManager : public engine::Component {
  public:
    // Sends an event when the analytics service exists; `data` may be null. A failure of the
    // service is logged and never reaches the caller.
    static void Track(const std::string& name, const ServiceData* data = nullptr);
    static void Track(const std::string& name, const ServiceData& data) { Track(name, &data); }
    static void Initialize();
    // Records one load time in seconds; a name recorded before is refused with
    // std::invalid_argument.
    static void AddLoadTimeTrack(const std::string& name, double seconds);
    // Sends "act_loadtime" with every load time recorded so far (when any was).
    static void TrackLoadTime();
    static std::shared_ptr<IAnalyticsService> GetAnalyticsService();

  protected:
    // Lives across scene changes.
    void Start() override;
};

}  // namespace ashvale
