/*
 * Shows the player's spirits as a grid with a detail panel for the selected one, and opens the
 * windows that strengthen, evolve or release it. Model, collection and language events, and the
 * closing of those windows, only request a refresh; Update then rebuilds the grid once, however
 * many requests came in that frame. A rebuild makes new cells, so it selects the current spirit
 * again, which also redraws the panel.
 */
#include "village/spirit_page.h"

#include "engine/render/sprite.h"
#include "foundation/localization/localization_manager.h"
#include "foundation/localization/localize.h"
#include "foundation/shell/page_kit.h"
#include "village/spirit_merge_window.h"
#include "village/spirit_release_window.h"
#include "village/spirits_controller.h"

namespace ashvale {
using namespace engine;

namespace {
constexpr int kIconPx = 100;
constexpr int kLinkPx = 40;
constexpr Color kLockedFace{1, 0.7058824f, 0.2117647f, 1};
}  // namespace

void SpiritPageUiView::Awake() {
    // The handlers hold a Ref and test it before use, because the events they are attached to are
    // static and can outlive this view.
    Ref<SpiritPageUiView> self(this);
    auto ask = [self] {
        if (self) self->RequestRefresh();
    };
    connections_ += SpiritModel::OnUpdated.Connect(ask);
    connections_ += SpiritsController::OnNewSpirit.Connect(ask);
    connections_ += LocalizationManager::OnLanguageChange.Connect(ask);
    intensifyBtn->onClick.AddListener([self] {
        if (self) self->OnClickIntensify();
    });
    evolutionBtn->onClick.AddListener([self] {
        if (self) self->OnClickEvolution();
    });
    byeBtn->onClick.AddListener([self] {
        if (self) self->OnClickBye();
    });
    lockBtn->onClick.AddListener([self] {
        if (self) self->OnClickLock();
    });
    spiritsGachaBtn->onClick.AddListener([self] {
        if (self) self->OnGachaClicked();
    });
}

void SpiritPageUiView::OnEnable() {
    // The panel is emptied first, then filled again by RefreshSpirits if a spirit is still
    // selected. This runs at once instead of waiting for Update, so the page does not open with
    // old contents.
    ClearDetail();
    RefreshSpirits();
}

void SpiritPageUiView::Update() {
    if (dirty_) RefreshSpirits();
}

void SpiritPageUiView::OnDestroy() {
    connections_.Clear();
    windows_.Clear();
}

void SpiritPageUiView::RefreshSpirits() {
    // Cleared before the work, so that a request raised during the rebuild, for example by saving
    // a spirit that was new, is kept for the next Update.
    dirty_ = false;
    const std::vector<SpiritModel*> spirits = SpiritIconCell::All();
    Ref<SpiritPageUiView> self(this);
    cells_ = SpiritIconCell::Fill(spiritIconContent.Get(), spirits, kPerRow,
                                  [self](const std::string& key) {
                                      if (self) self->SelectSpirit(key);
                                  });
    countText->SetText(SpiritSelection::CountText());
    emptyText->gameObject()->SetActive(spirits.empty());
    gridView->SetActive(!spirits.empty());
    // The selected spirit may have been released or used as material since the last rebuild; with
    // none current the panel is emptied.
    if (SpiritModel* current = selection_.Current()) {
        SelectSpirit(current->Key());
    } else {
        ClearDetail();
    }
}

void SpiritPageUiView::SelectSpirit(const std::string& key) {
    SpiritModel* spirit = SpiritsController::GetModel(key);
    // An unknown key changes nothing: the earlier selection and its details stay.
    if (!spirit) return;
    selection_.Select(key);
    for (const auto& cell : cells_) {
        if (!cell) continue;
        cell->SetSelected(cell->Key() == key);
        // The new badge goes once the spirit has been looked at.
        if (cell->Key() == key) cell->hint->SetActive(false);
    }
    // Saved only on the first look, so selecting again after each rebuild does not write the
    // record every time.
    if (spirit->IsNew()) {
        spirit->SetNew(false);
        spirit->Save();
    }
    ShowDetail(*spirit);
}

void SpiritPageUiView::ClearDetail() {
    spiritIcon->gameObject()->SetActive(false);
    ActiveEquitIcon->SetActive(false);
    nameLv->SetText(Localize::Txt(ui_text::SpiritNone.key));
    expSlider->SetValue(0);
    expValue->SetText("");
    descText->SetText("");
    for (auto& row : efRows) row->SetNull();
    // These buttons act on the selected spirit, so they stay off until ShowDetail turns them on.
    for (Button* b : {intensifyBtn.Get(), evolutionBtn.Get(), byeBtn.Get(), lockBtn.Get()})
        b->SetInteractable(false);
    lockBtnText->SetText(Localize::Txt(ui_text::SpiritLock.key));
}

void SpiritPageUiView::ShowDetail(SpiritModel& spirit) {
    ShowSpirit(spirit, *spiritIcon, kIconPx, *nameLv, *expSlider, *expValue, efRows);
    const std::string linked = spirit.ConnectIconPath();
    ActiveEquitIcon->SetActive(!linked.empty());
    // The path is empty for an unlinked spirit, so the picture is loaded only when there is one.
    if (!linked.empty()) EquitIcon->SetSprite(Sprites::Load(linked, kLinkPx, kLinkPx));
    descText->SetText(
        kit::FillIn(Localize::Txt(ui_text::SpiritMet.key), "{0}", spirit.MeetPlace()));
    // Off at level 20, just as evolution is off once the spirit has three lines.
    intensifyBtn->SetInteractable(spirit.CanLevelUp());
    evolutionBtn->SetInteractable(spirit.CanEvolution());
    byeBtn->SetInteractable(true);
    lockBtn->SetInteractable(true);
    lockBtnText->SetText(
        Localize::Txt(spirit.IsLock() ? ui_text::SpiritUnlock.key : ui_text::SpiritLock.key));
    if (auto* face = lockBtn->targetGraphic.Get()) {
        face->SetColor(spirit.IsLock() ? kLockedFace : Color::White());
    }
}

// Refreshes the grid after a window closes, since the spirit may have been changed or removed
// there. The connections are held in windows_ until OnDestroy.
void SpiritPageUiView::Follow(Event<>& closed) {
    Ref<SpiritPageUiView> self(this);
    windows_ += closed.Connect([self] {
        if (self) self->RequestRefresh();
    });
}

void SpiritPageUiView::OpenMerge(CompromiseMode mode) {
    SpiritModel* spirit = selection_.Current();
    if (!spirit) return;
    // The window gets the key, not the pointer, so it looks the spirit up for itself.
    SpiritCompromiseUiView* w = SpiritCompromiseUiView::Open(spirit->Key(), mode);
    Follow(w->Closed);
}

void SpiritPageUiView::OnClickIntensify() {
    OpenMerge(CompromiseMode::Intensify);
}

void SpiritPageUiView::OnClickEvolution() {
    OpenMerge(CompromiseMode::Evolution);
}

void SpiritPageUiView::OnClickBye() {
    SpiritModel* spirit = selection_.Current();
    if (!spirit) return;
    Follow(SpiritByeUiView::Open(spirit->Key())->Closed);
}

void SpiritPageUiView::OnClickLock() {
    SpiritModel* spirit = selection_.Current();
    if (!spirit) return;
    spirit->SetLock();  // raises OnUpdated: the grid is rebuilt next frame
    // Redraws the button's text and colour at once, without waiting for the rebuild.
    ShowDetail(*spirit);
}

}  // namespace ashvale
