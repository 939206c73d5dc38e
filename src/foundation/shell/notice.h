#pragma once
// What a game rule tells the player, without the rule knowing which window shows it: a
// reward that has been granted, a question with its answers, a one-line message. The rules
// take a Notice; the game passes GameNotice (economy/game_notice.h), which shows the common
// windows and popups on the modal layer, and tests pass a recording one.
#include <cstdint>
#include <functional>
#include <string>

namespace ashvale {

class Notice {
  public:
    // Amounts already granted (and saved) when the notice is given.
    struct Reward {
        std::int32_t skillPoints = 0, soul = 0, gold = 0, crystal = 0, leaf = 0;
    };
    struct Question {
        // Keys of the UI-text table, shown in the player's language.
        std::string titleKey, descKey;
        // Run after the window has closed. Without `apply` only the cancel button shows.
        std::function<void()> apply, cancel;
        // Above 0: the review form, its reward line showing this much soul.
        std::int32_t soulOffered = 0;
    };

    virtual ~Notice() = default;
    virtual void ShowReward(const Reward& reward) = 0;
    virtual void Confirm(Question question) = 0;
    virtual void Message(const std::string& textKey) = 0;
};

}  // namespace ashvale
