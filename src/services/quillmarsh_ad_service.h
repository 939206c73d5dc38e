#pragma once
// Rewarded ads through the publisher SDK. The SDK answers with messages to a hidden callback
// object, which forwards them to the tracker of the ad being shown.
#include <memory>
#include <string>

#include "engine/bridge/native_bridge.h"
#include "engine/event.h"
#include "services/android_native_object.h"
#include "services/service_interfaces.h"

namespace ashvale {

class QuillmarshAdService : public AndroidNativeObject, public IAdService, public IExternalService {
  public:
    // The hidden object that receives the SDK's ad messages.
    class QuillmarshAdCallback : public engine::IMessageReceiver {
      public:
        explicit QuillmarshAdCallback(std::string objectName);
        ~QuillmarshAdCallback() override;
        const std::string& ObjectName() const { return objectName_; }

        engine::Event<> ApplicationPaused;
        engine::Event<> ApplicationResumed;
        std::shared_ptr<IRewardedAdTracker> Tracker;

        void OnFailedToLoad(const std::string& message);
        void OnClosed();
        void OnOpening();
        void OnRewarded();
        void OnFailedToOpen(const std::string& message);
        // The application's pause callback.
        void OnApplicationPause(bool paused);

        bool ReceiveMessage(std::string_view methodName, const std::string& text) override;

      private:
        std::string objectName_;
        engine::ScopedConnection registration_;
    };

    QuillmarshAdService();
    ~QuillmarshAdService() override;

    std::string Name() const override;
    void InitializeAds() override;
    bool IsRewardedAdAvailable() override;
    void ShowRewardedAd(std::shared_ptr<IRewardedAdTracker> tracker) override;
    void SetMaxParallelAds(std::int32_t count) override;

    // The callback object, null before InitializeAds.
    QuillmarshAdCallback* Callback() const { return _callback.get(); }

  private:
    std::unique_ptr<QuillmarshAdCallback> _callback;
};

}  // namespace ashvale
