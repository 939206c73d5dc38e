#include "services/quillmarsh_ad_service.h"

#include <cstdint>
#include <functional>
#include <stdexcept>

#include "services/quillmarsh_integration.h"

namespace ashvale {

QuillmarshAdService::QuillmarshAdCallback::QuillmarshAdCallback(std::string objectName)
    : objectName_(std::move(objectName)),
      registration_(engine::NativeBridge::AddReceiver(objectName_, this)) {}

QuillmarshAdService::QuillmarshAdCallback::~QuillmarshAdCallback() {
    ApplicationPaused.Clear();
    ApplicationResumed.Clear();
}

void QuillmarshAdService::QuillmarshAdCallback::OnFailedToLoad(const std::string& message) {
    if (auto t = std::exchange(Tracker, nullptr)) t->OnFailedToLoad(message);
}

void QuillmarshAdService::QuillmarshAdCallback::OnClosed() {
    if (auto t = std::exchange(Tracker, nullptr)) t->OnClosed();
}

void QuillmarshAdService::QuillmarshAdCallback::OnOpening() {
    if (Tracker) Tracker->OnOpening();
}

void QuillmarshAdService::QuillmarshAdCallback::OnRewarded() {
    if (!Tracker) return;
    auto t = Tracker;
    t->OnRewarded();
    // The reward closes the ad for the tracker; the SDK's own closed message then finds none.
    if (Tracker) Tracker->OnClosed();
    Tracker = nullptr;
}

void QuillmarshAdService::QuillmarshAdCallback::OnFailedToOpen(const std::string& message) {
    if (auto t = std::exchange(Tracker, nullptr)) t->OnFailedToOpen(message);
}

void QuillmarshAdService::QuillmarshAdCallback::OnApplicationPause(bool paused) {
    if (paused)
        ApplicationPaused.Invoke();
    else
        ApplicationResumed.Invoke();
}

bool QuillmarshAdService::QuillmarshAdCallback::ReceiveMessage(std::string_view method,
                                                               const std::string& text) {
    if (method == "OnFailedToLoad") {
        OnFailedToLoad(text);
    } else if (method == "OnClosed") {
        OnClosed();
    } else if (method == "OnOpening") {
        OnOpening();
    } else if (method == "OnRewarded") {
        OnRewarded();
    } else if (method == "OnFailedToOpen") {
        OnFailedToOpen(text);
    } else {
        return false;
    }
    return true;
}

QuillmarshAdService::QuillmarshAdService()
    : AndroidNativeObject(QuillmarshIntegration::AdServiceName) {}

QuillmarshAdService::~QuillmarshAdService() = default;

std::string QuillmarshAdService::Name() const {
    return QuillmarshIntegration::AdServiceName;
}

void QuillmarshAdService::InitializeAds() {
    if (_callback) return;
    _callback =
        std::make_unique<QuillmarshAdCallback>("QuillmarshAdCallback_" + IdentityHashText(this));
    _callback->ApplicationPaused += [this] { Call("onApplicationPaused"); };
    _callback->ApplicationResumed += [this] { Call("onApplicationResumed"); };
    Call("setCallbackProtocol", _callback->ObjectName(), "OnFailedToLoad", "OnClosed", "OnOpening",
         "OnRewarded", "OnFailedToOpen");
    Call("initializeAds");
    const auto& account = QuillmarshIntegration::Account();
    Call("initializePangle", account.pangleAppId, account.pangleAppName);
    Call("initializeIronSource", account.ironSourceAppKey);
    Call("setAdmobRewardedVideoAdId", account.admobRewardedAdUnitId1,
         account.admobRewardedAdUnitId2);
    Call("setIronSourceRewardedVideoAdPlacement",
         QuillmarshIntegration::IronSourceRewardedPlacement,
         QuillmarshIntegration::IronSourceRewardedPlacement);
}

bool QuillmarshAdService::IsRewardedAdAvailable() {
    if (!_callback) return false;
    return Call<bool>("isRewardedVideoAdAvailable");
}

void QuillmarshAdService::ShowRewardedAd(std::shared_ptr<IRewardedAdTracker> tracker) {
    if (!_callback)
        throw std::logic_error("QuillmarshAdService::ShowRewardedAd before InitializeAds");
    _callback->Tracker = std::move(tracker);
    Call("showRewardedVideoAd");
}

void QuillmarshAdService::SetMaxParallelAds(std::int32_t count) {
    Call("setMaxParallelAds", count);
}

}  // namespace ashvale
