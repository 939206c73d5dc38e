#pragma once
// Rewarded ads through the publisher SDK. The SDK answers with messages to a hidden callback
// object, which forwards them to the tracker of the ad being shown.
#include <memory>
#include <string>

#include "engine/bridge/native_bridge.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/event.h"
#include "services/android_native_object.h"
#include "services/service_interfaces.h"

namespace ashvale {

class QuillmarshAdService : public AndroidNativeObject, public IAdService, public IExternalService {
  public:
    // The component on the hidden object that receives the SDK's ad messages.
    class QuillmarshAdCallback : public engine::Component, public engine::IMessageReceiver {
      public:
        engine::Event<> ApplicationPaused;
        engine::Event<> ApplicationResumed;
        std::shared_ptr<IRewardedAdTracker> Tracker;

        void OnFailedToLoad(const std::string& message);
        void OnClosed();
        void OnOpening();
        void OnRewarded();
        void OnFailedToOpen(const std::string& message);
        // The application's pause callback.
        void OnApplicationPause(bool paused) override;

        bool ReceiveMessage(std::string_view methodName, const std::string& text) override;

      protected:
        void OnDestroy() override;
    };

    QuillmarshAdService();
    ~QuillmarshAdService() override;

    std::string Name() const override;
    void InitializeAds() override;
    bool IsRewardedAdAvailable() override;
    void ShowRewardedAd(std::shared_ptr<IRewardedAdTracker> tracker) override;
    void SetMaxParallelAds(std::int32_t count) override;

    // The callback component, empty before InitializeAds.
    QuillmarshAdCallback* Callback() const { return _callback.Get(); }

  private:
    engine::Ref<QuillmarshAdCallback> _callback;
    engine::ConnectionBag connections_;
};

}  // namespace ashvale
