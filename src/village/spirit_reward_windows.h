#pragma once
// The two windows that show freshly made spirits before they join the collection: the
// new-spirit popup (draws, packs, reward popups) and the exception stage's spirit reward
// window. Both show a row of cells, the first marked and detailed at once; a tap on a cell
// moves the mark and shows that spirit. They only show: the spirits are made and saved, and
// the exception stage's level raised, before either opens.
#include <array>
#include <vector>

#include "engine/core/object.h"
#include "engine/event.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/widgets.h"
#include "village/spirit_page_cells.h"
#include "village/spirits_controller.h"

namespace ashvale {

class SpiritRewardView : public SpiritWindow {
  public:
    engine::Ref<engine::Image> infoIcon;
    engine::Ref<engine::Text> infoNameLv, infoExpValue, titleTxt, infoExpTxt;
    engine::Ref<UiKit::ProgressBar> infoExpSlider;
    std::array<engine::Ref<SpiritEfRow>, SpiritModel::kMaxLines> infoEfs;
    engine::Ref<engine::Button> closeBtn;
    engine::Ref<engine::GameObject> spiritIconContent;

    // The index of a tapped cell.
    engine::Event<int> OnClickIcon;

    // One cell per spirit, the first marked and shown.
    void Init(const std::vector<SpiritModel*>& models);
    void RefreshInfo(SpiritModel& model);
    int Selected() const { return selected_; }
    const std::vector<engine::Ref<SpiritIconCell>>& Cells() const { return cells_; }

    // Neither window goes with the back key: the popup closes with its button or a tap
    // beside it, the exception stage's window with its button only (which continues the
    // stage's flow).
    bool IsCanBack() const override { return false; }

    // Builds the window for `which` on the modal layer, shows the spirits and reports
    // `closed` once it is hidden (the controller's presenter).
    static SpiritRewardView* Present(SpiritRewardWindow which,
                                     const std::vector<SpiritModel*>& models,
                                     std::function<void()> closed);

  protected:
    void Select(int index);
    virtual void Played() {}
    // The details follow a change of language.
    void ShowTexts() override {
        if (selected_ >= 0) Select(selected_);
    }

  private:
    std::vector<SpiritModel*> models_;
    std::vector<engine::Ref<SpiritIconCell>> cells_;
    int selected_ = -1;
};

class SpiritBonusPopUp : public SpiritRewardView {
  public:
    static SpiritBonusPopUp* Build();
};

class ExceptionStageWinSpiritUiView : public SpiritRewardView {
  public:
    engine::Ref<engine::Text> descTxt;
    engine::Ref<engine::RectTransform> particle;

    static ExceptionStageWinSpiritUiView* Build();
    void Close() override {}

  protected:
    void Played() override;

  private:
    engine::Tween pop_;
};

}  // namespace ashvale
