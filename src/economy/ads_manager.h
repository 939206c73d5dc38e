#pragma once
// Rewarded video ads for the whole game. A caller asks with a placement ("wishtree", or a tag,
// ":" and a key); when the ad service reports the reward the manager raises onAdsFinish with
// the placement, and every window that offered an ad acts on its own placement only. An ad
// that ends without a reward raises onAdsFailed instead, so the caller can give up waiting.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/object.h"
#include "engine/event.h"
#include "foundation/shell/singleton.h"
#include "services/service_interfaces.h"

namespace ashvale {

class AdsManager : public Singleton<AdsManager> {
  public:
    static constexpr const char* kAdSkipPermissionKey = "AdSkipPermission";
    static constexpr std::int32_t kMaxParallelAds = 2;

    // The placement of an ad that rewarded.
    engine::Event<const std::string&> onAdsFinish;
    // Windows may listen; nothing raises it.
    engine::Event<> onAdsReady;
    // The placement of a request that ends without a reward: no ad ready, an ad that failed
    // to load or to show, an ad closed before its reward, or a request while another ad is
    // on screen.
    engine::Event<const std::string&> onAdsFailed;

    // Whether an ad is on screen (the offline bonus waits while it is).
    static bool isShowingAd();

    // Shows a rewarded ad for the placement; with the skip permission rewards at once.
    void ShowAds(const std::string& placement);
    // Windows that offer an ad call it when they open; ads load on their own.
    void StartLoadAndTimer(const std::string& /*placement*/) {}
    // An ad service resolves and has a rewarded ad ready.
    bool IsAdsReady(const std::string& placement = {}) const;

    // "AdSkipPermission" of the cached save (false when absent); the setter stores true.
    static bool GetAdSkipPermission();
    static void SetAdSkipPermission();

    // The text before the first ":", the whole placement without one.
    static std::string Tag(const std::string& placement);
    static std::shared_ptr<IAdService> GetAdService();

  protected:
    void Start() override;

  private:
    friend class RewardedAdTracker;
    void Track(const char* moment, const std::string& placement) const;
    void Reward(const std::string& placement);
    void Fail(const std::string& placement);
};

// One shown ad: forwards the service's callbacks to the manager that showed it. Callbacks of
// an ad that is no longer the one on screen change nothing.
class RewardedAdTracker : public IRewardedAdTracker {
  public:
    RewardedAdTracker(std::string placement, AdsManager* manager, std::int64_t serial);
    void OnFailedToLoad(const std::string& message) override;
    void OnFailedToOpen(const std::string& message) override;
    void OnOpening() override;
    void OnClosed() override;
    void OnRewarded() override;
    const std::string& Placement() const { return placement_; }

  private:
    bool IsCurrent() const;
    void End(bool failed, const std::string& why);
    std::string placement_;
    engine::Ref<AdsManager> manager_;
    std::int64_t serial_;
    bool rewarded_ = false;
};

}  // namespace ashvale
