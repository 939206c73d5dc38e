#pragma once
// The merge window: the target chosen on the spirit page eats a material picked from a grid,
// by strengthening (experience) or evolution (lines). It previews the result, shows the full
// crystal amount the merge takes, and stays open for the next merge. The rules are
// SpiritMerge's; this window shows them.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/event.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/widgets.h"
#include "foundation/shell/ui_kit.h"
#include "village/spirit_actions.h"
#include "village/spirit_page_cells.h"

namespace ashvale {

class SpiritCompromiseUiView : public SpiritWindow {
  public:
    static constexpr int kPerRow = 4;

    engine::Ref<engine::Text> title, costInfo, beforeCrystal, afterCrystal, noSpiritText;
    engine::Ref<engine::Button> compromiseBtn, closeBtn;
    engine::Ref<engine::Text> compromiseBtnText;
    engine::Ref<engine::Image> targetIcon, selIcon;
    engine::Ref<engine::Text> targetNameLv, targetExpValue, afterLv, selNameLv, selExpValue;
    engine::Ref<UiKit::ProgressBar> targetExpSlider, selExpSlider;
    std::array<engine::Ref<SpiritEfRow>, SpiritModel::kMaxLines> targetEfs, selEfs;
    engine::Ref<engine::GameObject> spiritIconContent;

    // Builds the window and opens it on the modal layer (closed by a tap beside it, and
    // destroyed when hidden).
    static SpiritCompromiseUiView* Open(const std::string& targetKey, CompromiseMode mode);
    static SpiritCompromiseUiView* Build();

    void Init(const std::string& targetKey, CompromiseMode mode);
    void SetSelSpirit(const std::string& key);
    void OnClickCompromise();
    const SpiritMerge* merge() const { return merge_.get(); }
    const std::vector<engine::Ref<SpiritIconCell>>& Cells() const { return cells_; }

  protected:
    void Update() override;
    void ShowTexts() override;

  private:
    void BuildGrid();
    void SetTargetSpirit();
    void SetMaterial();
    void SetSpend();
    std::shared_ptr<SpiritMerge> merge_;
    std::vector<engine::Ref<SpiritIconCell>> cells_;
    std::int32_t shownCrystals_ = -1;
};

}  // namespace ashvale
