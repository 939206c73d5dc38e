/*
 * Shows the current quest and claims its reward on a tap. Start connects the button, the language
 * change and the chain's OnChanged; all of them end in Refresh, which fetches the quest anew, so
 * no quest pointer is kept between calls.
 */
#include "progression/quest_label.h"

#include "foundation/localization/localization_manager.h"
#include "foundation/shell/ui_catalogue.h"
#include "foundation/text/math_helper.h"
#include "progression/quest.h"

namespace ashvale {

namespace {
const char* CurrencyIcon(QuestRewardType t) {
    switch (t) {
        case QuestRewardType::Gold:
            return ui_art::GoldIcon;
        case QuestRewardType::Crystal:
            return ui_art::CrystalIcon;
        case QuestRewardType::Soul:
            return ui_art::SoulIcon;
        case QuestRewardType::Leaf:
            return ui_art::LeafIcon;
    }
    // Reached only by a value outside the enum.
    return ui_art::GoldIcon;
}
}  // namespace

void QuestLabel::Start() {
    // Each handler tests this reference before using the label.
    engine::Ref<QuestLabel> self(this);
    (void)questBtn->onClick.AddListener([self] {
        if (self) self->OnClick();
    });
    connections_ += LocalizationManager::OnLanguageChange.Connect([self] {
        if (self) self->Refresh();
    });
    connections_ += QuestsManager::OnChanged.Connect([self] {
        if (self) self->Refresh();
    });
    Refresh();
}

void QuestLabel::OnDestroy() {
    connections_.Clear();
}

void QuestLabel::OnClick() {
    (void)QuestsManager::GetCurrentReward();
    // A refused claim may fire no OnChanged, so the label refreshes itself here.
    Refresh();
}

void QuestLabel::Refresh() {
    const Quest* q = QuestsManager::GetCurrentQuest();
    if (!q) {
        // Hiding leaves the connections in place, so a later OnChanged can bring the label back.
        gameObject()->SetActive(false);
        return;
    }
    gameObject()->SetActive(true);
    descText->SetText(q->Desc());
    rewardIcon->SetSprite(CurrencyIcon(q->RewardType()));
    rewardTxt->SetText(MathHelper::NumToStr(static_cast<float>(q->Reward())));
    const bool complete = q->Status() == Quest::QuestStatus::Complete;
    completeHint->SetActive(complete);
    completeFrame->SetEnabled(complete);
    questBtn->SetInteractable(complete);
}

}  // namespace ashvale
