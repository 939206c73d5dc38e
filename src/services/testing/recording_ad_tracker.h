#pragma once
// A rewarded-ad tracker for tests: records each callback as a line, in order, with the
// failure message after "failedToLoad:" and "failedToOpen:".
#include <string>
#include <vector>

#include "services/service_interfaces.h"

namespace ashvale::testing {

struct RecordingAdTracker : IRewardedAdTracker {
    std::vector<std::string> got;
    void OnFailedToLoad(const std::string& m) override { got.push_back("failedToLoad:" + m); }
    void OnFailedToOpen(const std::string& m) override { got.push_back("failedToOpen:" + m); }
    void OnOpening() override { got.push_back("opening"); }
    void OnClosed() override { got.push_back("closed"); }
    void OnRewarded() override { got.push_back("rewarded"); }
};

}  // namespace ashvale::testing
