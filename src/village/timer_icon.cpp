/*
 * Keeps an icon's marks in step with the model it shows. Init binds the model and paints a first
 * state; from then on Update polls an unlocked model every frame, so lock, equipped or new marks
 * set by hand last only until the next poll. Selection stays with the caller, and the sparkle is
 * started by the equipment item's level-up signal.
 */
#include "village/timer_icon.h"

#include <algorithm>

#include "engine/time.h"
#include "village/equip_item_model.h"
#include "village/equipment_manager.h"

namespace ashvale {

namespace {
constexpr engine::Color kLockedTint{0.25f, 0.25f, 0.25f, 1};

void Show(const engine::Ref<engine::GameObject>& go, bool on) {
    if (go && go->activeSelf() != on) go->SetActive(on);
}
}  // namespace

void TimerIconUiView::Init(TimerItemModel& model, bool isScroll) {
    model_ = &model;
    isScroll_ = isScroll;
    icon->SetSprite(model.IconPath());
    SetStatus(model.IsLock(), model.IsFirst(), model.IsUpgrading());
    SetEquip(model.IsEquip());
    SetRedPoint(model.SomethingNew());
    // A second Init must drop the earlier item's signal, or its level-ups would still sparkle
    // here.
    lvUp_.Disconnect();
    if (isScroll) {
        Show(upgradingHint, false);
    } else if (auto* item = dynamic_cast<EquipItemModel*>(&model)) {
        lvUp_ = item->OnLvUpSelf.Connect([this] { PlayParticle(); });
    }
    initialised_ = true;
}

void TimerIconUiView::SetStatus(bool locked, bool first, bool upgrading) {
    icon->SetColor(locked ? kLockedTint : engine::Color::White());
    Show(lockIcon, locked);
    Show(undevIcon, !locked && first && !upgrading);
}

void TimerIconUiView::SetOnClick(std::function<void()> action) {
    button->onClick.RemoveAllListeners();
    (void)button->onClick.AddListener([this, action = std::move(action)] {
        if (action) action();
        SetRedPoint(false);
    });
}

void TimerIconUiView::SetSelect(bool on) {
    Show(selected, on);
}
void TimerIconUiView::SetEquip(bool on) {
    Show(equipIcon, on);
}
void TimerIconUiView::SetRedPoint(bool on) {
    Show(isNew, on);
}
bool TimerIconUiView::isRedOn() const {
    return isNew && isNew->activeSelf();
}

void TimerIconUiView::SetCountTime(std::int32_t seconds) {
    Show(levelUp, true);
    timeValue->SetText(TimerItemModel::CountTimeText(seconds));
}

void TimerIconUiView::PlayParticle() {
    particleLeft_ = kParticleSeconds;
    Show(particle, true);
}

void TimerIconUiView::Update() {
    // Counted ahead of the early return below, so a sparkle ends even on a locked icon.
    if (particleLeft_ > 0) {
        particleLeft_ -= engine::Time::unscaledDeltaTime;
        if (particleLeft_ <= 0) Show(particle, false);
    }
    if (!initialised_ || !model_ || model_->IsLock()) return;
    if (model_->IsUpgrading()) {
        // The read ends an upgrade or a reading whose time is over.
        const std::int32_t left = model_->RemainTime();
        // Asked again because the read above may just have ended the operation; the plate then
        // goes in this same frame.
        if (model_->IsUpgrading()) {
            SetCountTime(left);
        } else {
            Show(levelUp, false);
        }
    } else {
        Show(levelUp, false);
    }
    SetStatus(model_->IsLock(), model_->IsFirst(), model_->IsUpgrading());
    SetEquip(model_->IsEquip());
    if (model_->SomethingNew()) {
        SetRedPoint(true);
    } else {
        // With nothing new, the mark stays on just for equipment that is worn and can be upgraded;
        // scrolls get none.
        auto* item = isScroll_ ? nullptr : dynamic_cast<EquipItemModel*>(model_);
        SetRedPoint(item && EquipmentManager::IsEquipedItem(item) &&
                    EquipmentManager::IsEquipCanUpgrade(item));
    }
}

}  // namespace ashvale
