/*
 * Carries a rewarded ad from the request to its outcome. ShowAds deals with the skip permission,
 * an ad already on screen and an unready service, then gives the service a RewardedAdTracker whose
 * callbacks lead to Reward or Fail. The shared State holds the showing flag and the serial of the
 * latest ad; a tracker compares itself with both before it may change the outcome. Listeners get
 * the whole placement, while analytics use just its tag.
 */
#include "economy/ads_manager.h"

#include "engine/log.h"
#include "engine/static_state.h"
#include "foundation/localization/localize.h"
#include "foundation/save/save_manager.h"
#include "foundation/save/store_read.h"
#include "foundation/shell/common_confirm_window.h"
#include "foundation/shell/modal.h"
#include "services/analytics_manager.h"
#include "services/service_resolver.h"
#include "village/village_links.h"

namespace ashvale {
namespace {
using engine::Log;

struct State {
    bool showing = false;
    std::int64_t serial = 0;  // of the ad on screen; a new request counts up
};
// A local static is constructed on first use, so it does not depend on the order in which the
// program's static objects are initialised.
State& S() {
    static State s;
    return s;
}
const engine::StaticReset reset{"AdsManager", [] { S() = State{}; }};
}  // namespace

bool AdsManager::isShowingAd() {
    return S().showing;
}

// Returns null when no ad service is registered, which callers treat as having no ads.
std::shared_ptr<IAdService> AdsManager::GetAdService() {
    std::shared_ptr<IAdService> service;
    if (!ServiceResolver::Default().TryGetService(service)) return nullptr;
    return service;
}

void AdsManager::Start() {
    if (!IsInstance()) return;
    auto service = GetAdService();
    if (!service) return;
    try {
        service->InitializeAds();
        service->SetMaxParallelAds(kMaxParallelAds);
    } catch (const std::exception& e) {
        Log::Errorf("[AdsManager](Start) {}", e.what());
    }
}

bool AdsManager::GetAdSkipPermission() {
    return StoreRead(kAdSkipPermissionKey, false);
}

void AdsManager::SetAdSkipPermission() {
    SaveManager::data().Save(kAdSkipPermissionKey, true);
}

// find gives npos when there is no ":", and substr then returns the whole text. "speedup:Sword_1"
// becomes "speedup", and "wishtree" stays as it is.
std::string AdsManager::Tag(const std::string& placement) {
    return placement.substr(0, placement.find(':'));
}

// The placement is ignored: readiness belongs to the service, so the answer is the same for every
// window. An exception counts as not ready.
bool AdsManager::IsAdsReady(const std::string&) const {
    auto service = GetAdService();
    if (!service) return false;
    try {
        return service->IsRewardedAdAvailable();
    } catch (const std::exception& e) {
        Log::Errorf("[AdsManager](IsAdsReady) {}", e.what());
        return false;
    }
}

// For "reward" and "doubleachieve:Achievement_3" this sends iaa_rwdall_reward, then
// iaa_doubleachieve_reward; the key after the colon is dropped.
void AdsManager::Track(const char* moment, const std::string& placement) const {
    // One event for every rewarded ad, one for the placement's own tag.
    for (const std::string& name : {std::string("rwdall"), Tag(placement)})
        AnalyticsManager::Track("iaa_" + name + "_" + moment);
}

// Leaves the showing flag alone: after a reward the ad stays on screen until OnClosed ends it.
void AdsManager::Reward(const std::string& placement) {
    if (onAdsFinish.HasListeners()) onAdsFinish.Invoke(placement);
    // The village's ad offers (an upgrade sped up by an ad) listen here.
    if (VillageLinks::OnAdsFinish.HasListeners()) VillageLinks::OnAdsFinish.Invoke(placement);
}

void AdsManager::Fail(const std::string& placement) {
    if (onAdsFailed.HasListeners()) onAdsFailed.Invoke(placement);
}

// The order of the checks matters. The skip permission comes first, so such rewards send no
// analytics; the click is tracked before the refusals, so refused requests count as clicks. Reward
// and Fail can reach listeners before this method returns.
void AdsManager::ShowAds(const std::string& placement) {
    if (GetAdSkipPermission()) {
        Reward(placement);
        return;
    }
    Track("click", placement);
    if (S().showing) {
        // One ad at a time: a second would take over the first one's callbacks.
        Log::Warningf("[AdsManager](ShowAds) {} refused: an ad is on screen", placement);
        Fail(placement);
        return;
    }
    if (!IsAdsReady(placement)) {
        if (Modal::IsInitialized()) {
            // If the message cannot be opened, the error is logged and Fail still runs, so the
            // caller does not keep waiting.
            try {
                Modal::Open(CommonConfirmWindow::Create(Localize::Txt("Ad_Title"),
                                                        Localize::Txt("Ad_NotReady")),
                            false, true);
            } catch (const std::exception& e) {
                Log::Errorf("[AdsManager](ShowAds) {}", e.what());
            }
        }
        Fail(placement);
        return;
    }
    // Serial and flag are set before the service is called, since a callback may arrive inside
    // ShowRewardedAd and IsCurrent would refuse it otherwise.
    const std::int64_t serial = ++S().serial;
    S().showing = true;
    try {
        GetAdService()->ShowRewardedAd(
            std::make_shared<RewardedAdTracker>(placement, this, serial));
    } catch (const std::exception& e) {
        Log::Errorf("[AdsManager](ShowAds) {}", e.what());
        // Clearing the flag lets the next request through and also makes this ad's tracker stale.
        S().showing = false;
        Fail(placement);
    }
}

RewardedAdTracker::RewardedAdTracker(std::string placement, AdsManager* manager,
                                     std::int64_t serial)
    : placement_(std::move(placement)), manager_(manager), serial_(serial) {}

// Both parts are needed. The flag rejects callbacks after the ad has ended; the serial rejects
// those of ad 1 while ad 2 is showing.
bool RewardedAdTracker::IsCurrent() const {
    return S().showing && S().serial == serial_;
}

void RewardedAdTracker::End(bool failed, const std::string& why) {
    if (!IsCurrent()) return;
    // Cleared before Fail, so a listener may request another ad from its handler. It also turns a
    // second End for this ad into a no-op.
    S().showing = false;
    if (!failed) return;
    Log::Infof("[AdsManager] {} ended without a reward: {}", placement_, why);
    if (auto* m = manager_.Get()) m->Fail(placement_);
}

void RewardedAdTracker::OnOpening() {
    if (auto* m = manager_.Get()) m->Track("show", placement_);
}

void RewardedAdTracker::OnRewarded() {
    // Only the ad on screen rewards, once: a late or repeated callback grants nothing.
    if (!IsCurrent() || rewarded_) return;
    // Set before the listeners run, so a repeated callback during Reward is already refused.
    rewarded_ = true;
    if (auto* m = manager_.Get()) {
        m->Reward(placement_);
        m->Track("reward", placement_);
    }
}

void RewardedAdTracker::OnFailedToLoad(const std::string& message) {
    // Tracked without asking IsCurrent; only the outcome in End depends on it.
    if (auto* m = manager_.Get()) m->Track("adfail", placement_);
    End(true, "failed to load: " + message);
}

void RewardedAdTracker::OnFailedToOpen(const std::string& message) {
    if (auto* m = manager_.Get()) m->Track("adfail", placement_);
    End(true, "failed to open: " + message);
}

// After a reward this just clears the flag. Without one it raises the failure, and a reward
// callback that follows is refused because the ad is no longer current.
void RewardedAdTracker::OnClosed() {
    End(!rewarded_, "closed before the reward");
}

}  // namespace ashvale
