#include "services/quillmarsh_ad_service.h"

#include <cstdint>
#include <functional>
#include <stdexcept>

#include "engine/core/game_object.h"
#include "services/quillmarsh_integration.h"

namespace ashvale {

void QuillmarshAdService::QuillmarshAdCallback::OnDestroy() {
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

QuillmarshAdService::~QuillmarshAdService() {
    connections_.Clear();
    if (auto* cb = _callback.Get()) engine::Destroy(cb->gameObject());
}

std::string QuillmarshAdService::Name() const {
    return QuillmarshIntegration::AdServiceName;
}

void QuillmarshAdService::InitializeAds() {
    if (_callback) return;
    // Never destroyed by a scene change, so the SDK's answers always find it.
    auto* obj = engine::GameObject::Create("QuillmarshAdCallback_" + IdentityHashText(this));
    engine::DontDestroyOnLoad(obj);
    _callback = obj->AddComponent<QuillmarshAdCallback>();
    connections_ += _callback->ApplicationPaused.Connect([this] { Call("onApplicationPaused"); });
    connections_ += _callback->ApplicationResumed.Connect([this] { Call("onApplicationResumed"); });
    Call("setCallbackProtocol", obj->name.str(), "OnFailedToLoad", "OnClosed", "OnOpening",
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
