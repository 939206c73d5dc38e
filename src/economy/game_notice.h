#pragma once
// The Notice the game passes to its rules: its reward popup is the economy's.
#include <string>

#include "foundation/shell/notice.h"

namespace ashvale {

// The game's windows: the small reward popup, the common confirm window (or its review form)
// and the toast. A window that cannot show is logged; the rule behind it has already run.
class GameNotice final : public Notice {
  public:
    void ShowReward(const Reward& reward) override;
    void Confirm(Question question) override;
    void Message(const std::string& textKey) override;
};

}  // namespace ashvale
