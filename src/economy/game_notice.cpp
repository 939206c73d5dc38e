/*
 * Shows rewards, questions and short messages over the game through the shared popup windows.
 * Rewards and questions need the modal layer; without it, or when a window throws a logic_error,
 * they log a warning and return, so the calling game code goes on.
 */
#include "economy/game_notice.h"

#include <stdexcept>
#include <utility>

#include "economy/bonus_pop_up.h"
#include "engine/log.h"
#include "foundation/localization/localize.h"
#include "foundation/shell/common_confirm_window.h"
#include "foundation/shell/modal.h"
#include "foundation/shell/popup_message.h"

namespace ashvale {

void GameNotice::ShowReward(const Reward& r) {
    if (!Modal::IsInitialized()) {
        engine::Log::Warning("[Notice](ShowReward) no modal layer for the reward popup");
        return;
    }
    try {
        // The amounts are passed by position: skill points, soul, gold, crystal, leaf.
        engine::GameObject* popup = BonusPopUp::CreateMini(r.skillPoints, r.soul, r.gold, r.crystal,
                                                           r.leaf, false, false, "");
        Modal::Open(popup, false, true);
    } catch (const std::logic_error& e) {
        engine::Log::Warningf("[Notice](ShowReward) no reward popup: {}", e.what());
    }
}

// When no window can be shown, neither apply nor cancel is called, so a caller must not count on
// an answer.
void GameNotice::Confirm(Question q) {
    if (!Modal::IsInitialized()) {
        engine::Log::Warningf("[Notice](Confirm) no modal layer for \"{}\"", q.titleKey);
        return;
    }
    try {
        CommonConfirmWindow* window = nullptr;
        // An offer of soul above 0 picks the review window, which also shows that amount. Only the
        // callbacks are moved out of q, so its amount and title key can still be read afterwards.
        if (q.soulOffered > 0) {
            ReviewPopup* review =
                ReviewPopup::Create(Localize::Txt(q.titleKey), Localize::Txt(q.descKey),
                                    std::move(q.apply), std::move(q.cancel));
            review->SetResValueTxt(q.soulOffered);
            window = review;
        } else {
            window =
                CommonConfirmWindow::Create(Localize::Txt(q.titleKey), Localize::Txt(q.descKey),
                                            std::move(q.apply), std::move(q.cancel));
        }
        Modal::Open(window->gameObject(), false, true);
    } catch (const std::logic_error& e) {
        engine::Log::Warningf("[Notice](Confirm) no window for \"{}\": {}", q.titleKey, e.what());
    }
}

void GameNotice::Message(const std::string& textKey) {
    PopupMessage::Show(Localize::Txt(textKey));
}

}  // namespace ashvale
