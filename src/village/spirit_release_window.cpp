/*
 * Asks about and carries out the release of one spirit, held by its key and not by a pointer. Open
 * builds the window, puts it on the modal layer and then calls Init, which picks the texts and
 * buttons from the spirit's lock and link. Release runs DoLeave, which passes the key to
 * ReleaseSpirit and closes.
 */
#include "village/spirit_release_window.h"

#include "engine/render/sprite.h"
#include "foundation/shell/modal.h"
#include "village/spirit_actions.h"
#include "village/spirit_page_cells.h"
#include "village/spirits_controller.h"

namespace ashvale {
using namespace engine;

SpiritByeUiView* SpiritByeUiView::Open(const std::string& spiritKey) {
    SpiritByeUiView* w = Build();
    Modal::Open(w->gameObject(), true, true);
    w->Init(spiritKey);
    return w;
}

void SpiritByeUiView::Init(const std::string& spiritKey) {
    key_ = spiritKey;
    const SpiritModel* spirit = SpiritsController::GetModel(key_);
    const bool locked = spirit && spirit->IsLock();
    NameText->SetText(spirit ? SpiritNameLv(*spirit) : "");
    // With no spirit under the key, the picture and the release button are hidden and the name is
    // empty.
    icon->gameObject()->SetActive(spirit != nullptr);
    if (spirit) icon->SetSprite(Sprites::Load(spirit->IconPath(), 150, 150));
    NoticeText->gameObject()->SetActive(!locked);
    LockedText->SetActive(locked);
    LinkedText->gameObject()->SetActive(spirit && !locked && !spirit->GetConnect().empty());
    ok->gameObject()->SetActive(spirit && !locked);
    // The listeners hold a Ref and test it, and old ones are removed first, so a second Init does
    // not make one tap act twice.
    Ref<SpiritByeUiView> self(this);
    ok->onClick.RemoveAllListeners();
    ok->onClick.AddListener([self] {
        if (self) self->DoLeave();
    });
    cancel->onClick.RemoveAllListeners();
    cancel->onClick.AddListener([self] {
        if (self) self->Close();
    });
}

void SpiritByeUiView::DoLeave() {
    (void)ReleaseSpirit(key_);  // a locked spirit never shows the button
    Close();
}

}  // namespace ashvale
