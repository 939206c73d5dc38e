/*
 * Opens a spirit reward window and follows the taps on its cells. Present builds the window,
 * connects its closing, opens it and then calls Init, which makes the cells and selects the first.
 * A tap goes from the cell's key to an index, through OnClickIcon to Select, which moves the mark
 * and refills the details. The models are kept as plain pointers, so they must outlive the window.
 */
#include "village/spirit_reward_windows.h"

#include <algorithm>
#include <string>

#include "foundation/shell/modal.h"

namespace ashvale {
using namespace engine;

void SpiritRewardView::Init(const std::vector<SpiritModel*>& models) {
    models_ = models;
    Ref<SpiritRewardView> self(this);
    cells_ =
        SpiritIconCell::Fill(spiritIconContent.Get(), models_, 5, [self](const std::string& key) {
            if (!self) return;
            const auto& m = self->models_;
            // Cells report a key while the selection is an index: a tap on the fifth spirit finds
            // it at 4 and raises 4. An unknown key raises nothing.
            const auto it = std::find_if(m.begin(), m.end(),
                                         [&](const SpiritModel* s) { return s->Key() == key; });
            if (it != m.end()) self->OnClickIcon(static_cast<int>(it - m.begin()));
        });
    (void)OnClickIcon.Connect(this, [self](int i) {
        if (self) self->Select(i);
    });
    Select(0);
    Played();
}

void SpiritRewardView::Select(int index) {
    // An empty list ends here when Init selects 0, leaving selected_ at -1, which ShowTexts checks
    // for.
    if (index < 0 || index >= static_cast<int>(models_.size())) return;
    selected_ = index;
    for (std::size_t i = 0; i < cells_.size(); ++i) {
        if (cells_[i]) cells_[i]->SetSelected(static_cast<int>(i) == index);
    }
    RefreshInfo(*models_[static_cast<std::size_t>(index)]);
}

void SpiritRewardView::RefreshInfo(SpiritModel& model) {
    ShowSpirit(model, *infoIcon, 150, *infoNameLv, *infoExpSlider, *infoExpValue, infoEfs);
}

SpiritRewardView* SpiritRewardView::Present(SpiritRewardWindow which,
                                            const std::vector<SpiritModel*>& models,
                                            std::function<void()> closed) {
    const bool popup = which == SpiritRewardWindow::NewSpiritPopup;
    // The cast gives both arms of the conditional one type, the shared base.
    SpiritRewardView* view = popup ? static_cast<SpiritRewardView*>(SpiritBonusPopUp::Build())
                                   : ExceptionStageWinSpiritUiView::Build();
    (void)view->Closed.Connect(view, [closed] {
        if (closed) closed();
    });
    Ref<SpiritRewardView> self(view);
    (void)view->closeBtn->onClick.AddListener([self] {
        if (self) Modal::Close(self->gameObject());
    });
    // The popup also closes with a tap beside it; the stage's window waits for its button.
    Modal::Open(view->gameObject(), popup, true);
    view->Init(models);
    return view;
}

void ExceptionStageWinSpiritUiView::Played() {
    // The details pop in as the window shows.
    RectTransform* target = particle.Get();
    if (!target) return;
    // Stops a pop still running, so that two tweens never write the same scale.
    pop_.Kill();
    target->SetLocalScale({0.85f, 0.85f, 1});
    // The tween can outlast the window, so each step looks the target up again.
    Ref<RectTransform> ref(target);
    pop_ = Tween::To(
               0.85f, 1.0f, 0.25,
               [ref](float s) {
                   if (auto* t = ref.Get()) t->SetLocalScale({s, s, 1});
               },
               TimeKind::Real)
               .SetEase(Ease::OutBack);
}

}  // namespace ashvale
