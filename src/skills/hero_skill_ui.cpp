/*
 * Drives the skill buttons, one component each; the object's name is the key to both the hero's
 * skill and the bar slot. Update reads the hero and the skill each frame and writes the mask and
 * the text. Taps and the switch go the other way, through the listeners Start adds, to the
 * description card and the hero's model. The automatic-use flag stays in that model, and no copy
 * of it is kept here.
 */
#include "skills/hero_skill_ui.h"

#include "battle/hero.h"
#include "battle/hero_skill_bar.h"
#include "engine/core/game_object.h"
#include "foundation/localization/localization_manager.h"
#include "foundation/localization/localize.h"
#include "foundation/screens/main_shell.h"
#include "foundation/screens/scenes.h"
#include "skills/base_skill.h"

namespace ashvale {
using namespace engine;

void HeroSkillUi::Start() {
    FindSkill();
    slot_ = HeroSkillBar::Find(gameObject()->name);
    Ref<HeroSkillUi> self(this);
    (void)skillAutoToggle->onValueChanged.AddListener([self](bool on) {
        if (self) self->OnAutoToggle(on);
    });
    if (auto* button = GetComponent<Button>()) {
        (void)button->onClick.AddListener([self] {
            if (!self) return;
            if (self->skillDesc->activeSelf())
                self->HideDescription();
            else
                self->BuildDescription();
        });
    }
}

// Called at the start and again each frame, since the hero or the skill may not be there yet; once
// the handle is set the lookup is skipped.
void HeroSkillUi::FindSkill() {
    if (skill_ || !Hero::Instance) return;
    skill_ = Ref<BaseSkill>(Hero::Instance->GetBaseSkill<BaseSkill>(gameObject()->name));
}

void HeroSkillUi::Update() {
    FindSkill();
    Hero* hero = Hero::Instance.Get();
    if (!hero || !slot_) return;
    const bool autoOn = HeroSkillBar::AutoFlag(hero->model(), slot_->slot);
    BaseSkill* s = skill_.Get();
    // Without a skill the button is shown as not ready with no cool-down, but still follows the
    // automatic-use flag.
    const auto d = s ? HeroSkillBar::Show(s->IsReady(), s->CoolDownRemained,
                                          s->CoolDownRemainedPercentage(), autoOn)
                     : HeroSkillBar::Show(false, 0, 0, autoOn);
    skillMask->gameObject()->SetActive(d.maskShown);
    skillMask->SetFillAmount(d.maskFill);
    skillText->gameObject()->SetActive(d.textShown);
    skillText->SetText(d.banned ? Localize::Txt(HeroSkillBar::kBannedKey) : d.seconds);
}

void HeroSkillUi::BuildDescription() {
    Hero* hero = Hero::Instance.Get();
    if (!hero) return;
    // Only one description shows at a time.
    if (Transform* bar = transform()->parent())
        for (int i = 0; i < bar->childCount(); ++i)
            if (auto* other = bar->GetChild(i)->gameObject()->GetComponent<HeroSkillUi>())
                if (other != this) other->HideDescription();
    skillDesc->SetActive(true);
    skillAutoToggle->gameObject()->SetActive(true);
    // Setting the switch without notifying keeps OnAutoToggle from writing back the flag just
    // read.
    if (const auto info = HeroSkillBar::Find(gameObject()->name))
        skillAutoToggle->SetIsOnWithoutNotify(HeroSkillBar::AutoFlag(hero->model(), info->slot));
    skillDescText->SetText(HeroSkillBar::BuildDescription(gameObject()->name, *hero));
}

void HeroSkillUi::HideDescription() {
    skillDesc->SetActive(false);
}

// With no hero present the change is dropped.
void HeroSkillUi::OnAutoToggle(bool on) {
    if (Hero* hero = Hero::Instance.Get())
        HeroSkillBar::SetAutoFlag(hero->model(), gameObject()->name, on);
}

void HeroSkillBarView::Install() {
    Scenes::AddPanelPart(UiManager::MainPanel::Battle, [](GameObject* panel) { Build(panel); });
}

}  // namespace ashvale
