#pragma once
// The publisher SDK's bootstrap and analytics services, reached over the native bridge.
#include <string>

#include "services/android_native_object.h"
#include "services/service_interfaces.h"

namespace ashvale {

// The text a value travels as: "null", "true"/"false", numbers rounded to 5 decimal places
// (halves to even) in invariant form, other values as they are.
std::string GetValueString(const ServiceValue& value);
// The value's own text: "True"/"False" for a bool, invariant numbers, "" for null.
std::string DefaultText(const ServiceValue& value);
std::string ToLowerInvariant(std::string text);

class QuillmarshAnalyticService : public AndroidNativeObject,
                                  public IAnalyticsService,
                                  public IExternalService {
  public:
    QuillmarshAnalyticService();
    std::string Name() const override;
    void Initialize() override;
    // A native failure propagates after the stored values were cleared.
    void TrackEvent(const std::string& name, const ServiceData* eventData) override;

  private:
    bool _initialized = false;
};

class QuillmarshServiceBootstrapper : public AndroidNativeObject,
                                      public IBootstrapper,
                                      public IExternalService {
  public:
    QuillmarshServiceBootstrapper();
    std::string Name() const override;
    bool InitializeServices() override;
};

}  // namespace ashvale
