/*
 * Runs the four skill buttons of the battle page and builds their objects.
 * HeroSkillBarView::Install registers Build for the battle panel, and Build makes one button with
 * mask, text and description panel per slot and hands those parts to a HeroSkillUi. Each frame the
 * component passes its skill's cool-down and the hero's automatic-use flag to HeroSkillBar::Show
 * and copies the result to the mask and text. The game object's name ties everything together: the
 * skill, the slot, the flag and the description are all looked up by it.
 */
#include "battle/hero_skill_ui.h"

#include "battle/hero.h"
#include "battle/hero_skill_bar.h"
#include "engine/core/game_object.h"
#include "foundation/localization/localization_manager.h"
#include "foundation/localization/localize.h"
#include "foundation/screens/main_shell.h"
#include "foundation/screens/page_parts.h"
#include "foundation/screens/scenes.h"
#include "skills/base_skill.h"

namespace ashvale {
namespace {
using namespace engine;
using namespace page;
using Ink = UiKit::Ink;
}  // namespace

void HeroSkillUi::Start() {
    FindSkill();
    if (skillAutoToggle) {
        // The listener holds a Ref and tests it on each call, so an event that arrives after the
        // component is gone does nothing.
        Ref<HeroSkillUi> self(this);
        (void)skillAutoToggle->onValueChanged.AddListener([self](bool on) {
            if (self) self->OnAutoToggle(on);
        });
    }
    if (auto* button = GetComponent<Button>()) {
        Ref<HeroSkillUi> self(this);
        (void)button->onClick.AddListener([self] {
            if (!self) return;
            if (self->skillDesc && self->skillDesc->activeSelf())
                self->HideDescription();
            else
                self->BuildDescription();
        });
    }
}

void HeroSkillUi::FindSkill() {
    // Called again from every Update, so a button that starts before the hero exists, or before
    // its skill can be found, picks the skill up on a later frame. Once found, the skill is not
    // looked up again.
    if (skill_ || !Hero::Instance) return;
    skill_ = Ref<BaseSkill>(Hero::Instance->GetBaseSkill<BaseSkill>(gameObject()->name));
}

void HeroSkillUi::Update() {
    FindSkill();
    Hero* hero = Hero::Instance.Get();
    const auto info = HeroSkillBar::Find(gameObject()->name);
    // Without a hero or a known slot name the mask and text keep what they last showed.
    if (!hero || !info) return;
    const bool autoOn = HeroSkillBar::AutoFlag(hero->model(), info->slot);
    BaseSkill* s = skill_.Get();
    // With no skill found, Show is told "not ready, nothing running": with automatic use on, that
    // gives a full mask and no seconds.
    const auto d = s ? HeroSkillBar::Show(s->IsReady(), s->CoolDownRemained,
                                          s->CoolDownRemainedPercentage(), autoOn)
                     : HeroSkillBar::Show(false, 0, 0, autoOn);
    if (skillMask) {
        skillMask->gameObject()->SetActive(d.maskShown);
        skillMask->SetFillAmount(d.maskFill);
    }
    if (skillText) {
        skillText->gameObject()->SetActive(d.textShown);
        // The banned text wins over the count-down: Show can fill in seconds as well, as for a
        // skill switched off with 2 seconds left.
        skillText->SetText(d.banned ? Localize::Txt(HeroSkillBar::kBannedKey) : d.seconds);
    }
}

void HeroSkillUi::BuildDescription() {
    Hero* hero = Hero::Instance.Get();
    if (!hero || !skillDesc) return;
    // Only one description shows at a time.
    if (Transform* bar = transform()->parent())
        for (int i = 0; i < bar->childCount(); ++i)
            if (auto* other = bar->GetChild(i)->gameObject()->GetComponent<HeroSkillUi>())
                if (other != this) other->HideDescription();
    // The description text is written once per opening; Update does not refresh it, so stat
    // changes appear the next time it is opened.
    skillDesc->SetActive(true);
    // The switch takes the hero's current flag without notifying, so that opening the panel does
    // not run OnAutoToggle as if the player had pressed it.
    if (skillAutoToggle) {
        skillAutoToggle->gameObject()->SetActive(true);
        if (const auto info = HeroSkillBar::Find(gameObject()->name))
            skillAutoToggle->SetIsOnWithoutNotify(
                HeroSkillBar::AutoFlag(hero->model(), info->slot));
    }
    // The child names "Text" and "Auto Label" must match those given in HeroSkillBarView::Build; a
    // child that is not found is skipped.
    if (Transform* t = skillDesc->transform()->Find("Text"))
        if (auto* text = t->gameObject()->GetComponent<Text>())
            text->SetText(HeroSkillBar::BuildDescription(gameObject()->name, *hero));
    if (Transform* t = skillDesc->transform()->Find("Auto Label"))
        if (auto* text = t->gameObject()->GetComponent<Text>())
            text->SetText(Localize::Txt("StageStatusUi_heroSkillAuto"));
}

void HeroSkillUi::HideDescription() {
    if (skillDesc) skillDesc->SetActive(false);
}

void HeroSkillUi::OnAutoToggle(bool on) {
    if (Hero* hero = Hero::Instance.Get())
        HeroSkillBar::SetAutoFlag(hero->model(), gameObject()->name, on);
}

// ---- the bar ------------------------------------------------------------------------------

void HeroSkillBarView::Build(GameObject* battlePanel) {
    GameObject* bar = At("Hero Skills", battlePanel, {0.5f, 0}, 0, 112, 760, 170);
    constexpr std::array<HeroSkillBar::Slot, 4> kOrder = {
        HeroSkillBar::Slot::Mee1, HeroSkillBar::Slot::Mee2, HeroSkillBar::Slot::Ball1,
        HeroSkillBar::Slot::Ball2};
    for (int i = 0; i < 4; ++i) {
        const auto& info = HeroSkillBar::Info(kOrder[static_cast<std::size_t>(i)]);
        // Centres lie at -279, -93, 93 and 279, symmetric about the bar's middle, with 26 units
        // between buttons 160 wide.
        const float x = -279 + static_cast<float>(i) * 186;
        GameObject* b = At(info.objectName, bar, {0.5f, 0.5f}, x, 0, 160, 160);
        // Kept inactive until all parts are attached: Start subscribes to skillAutoToggle only if
        // it is already set.
        b->SetActive(false);
        const std::string icon = std::string("UI/SkillIcon/") + info.skillKey;
        Image* face = Icon(b, icon, 160);
        face->SetRaycastTarget(true);
        auto* button = b->AddComponent<Button>();
        button->targetGraphic = Ref<Graphic>(face);
        auto* ui = b->AddComponent<HeroSkillUi>();
        // The mask: the icon's own shape, darkened, as a pie of the cool-down left.
        GameObject* mask = Fill("Mask", b);
        Image* m = Icon(mask, icon, 160);
        m->SetColor(Color{0.05f, 0.04f, 0.10f, 0.68f});
        // The filled type is what makes SetFillAmount show a share of the image: 0.4 darkens 40
        // percent of the icon.
        m->type = Image::Type::Filled;
        m->fillMethod = Image::FillMethod::Radial360;
        m->fillOrigin = 2;
        m->fillClockwise = false;
        ui->skillMask = Ref<Image>(m);
        Text* seconds = Label(Fill("Text", b), 40, Ink::Light, TextAnchor::MiddleCenter, true);
        ui->skillText = Ref<Text>(seconds);

        // The description, above the bar, with the automatic-use switch.
        GameObject* desc = At("Desc", bar, {0.5f, 1}, 0, 270, 760, 360);
        UiKit::Card(desc)->SetRaycastTarget(true);
        auto* closeDesc = desc->AddComponent<Button>();
        Ref<HeroSkillUi> self(ui);
        (void)closeDesc->onClick.AddListener([self] {
            if (self) self->HideDescription();
        });
        Icon(At("Icon", desc, {0, 1}, 80, -80, 100, 100), icon, 100);
        Text* text = UiKit::Label(Fill("Text", desc, 150, 90, 36, 28), 34, Ink::Dark,
                                  TextAnchor::UpperLeft, false);
        text->SetLineSpacing(1.15f);
        Toggle* autoToggle = UiKit::MakeToggle(At("Auto", desc, {1, 0}, -100, 52, 110, 56));
        ui->skillAutoToggle = Ref<Toggle>(autoToggle);
        Label(At("Auto Label", desc, {1, 0}, -270, 52, 200, 56), 34, Ink::Dark,
              TextAnchor::MiddleRight, true);
        desc->SetActive(false);
        // The panel is a child of the bar and not of the button, so the component reaches it
        // through this reference alone.
        ui->skillDesc = Ref<GameObject>(desc);
        b->SetActive(true);
    }
}

// Only registers the builder; the objects are made when it is called with a panel.
void HeroSkillBarView::Install() {
    Scenes::AddPanelPart(UiManager::MainPanel::Battle, [](GameObject* panel) { Build(panel); });
}

}  // namespace ashvale
