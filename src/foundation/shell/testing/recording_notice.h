#pragma once
// A Notice that keeps what it was given, for tests of the rules behind the windows. `onReward`
// runs at the moment a reward is shown, so a test can look at the saved state right then.
#include <functional>
#include <string>
#include <vector>

#include "foundation/shell/notice.h"

namespace ashvale::testing {

class RecordingNotice final : public Notice {
  public:
    void ShowReward(const Reward& reward) override {
        rewards.push_back(reward);
        if (onReward) onReward(reward);
    }
    void Confirm(Question question) override { questions.push_back(std::move(question)); }
    void Message(const std::string& textKey) override { messages.push_back(textKey); }

    std::vector<Reward> rewards;
    std::vector<Question> questions;
    std::vector<std::string> messages;
    std::function<void(const Reward&)> onReward;
};

}  // namespace ashvale::testing
