/*
 * Runs the merge window: it shows a target spirit, lets the player pick a material from a grid,
 * and previews the result and price before the merge is paid for. All choices live in one
 * SpiritMerge object, which Init creates; the drawing methods read target, material, preview and
 * price back from it and keep no copy. A tap on a cell therefore first changes the merge and then
 * redraws both cards and the price. After a successful merge the grid is rebuilt and the next
 * material, if there is one, is selected, so the window can go on without being reopened.
 */
#include "village/spirit_merge_window.h"

#include "engine/render/sprite.h"
#include "foundation/localization/localize.h"
#include "foundation/shell/modal.h"
#include "foundation/shell/page_kit.h"
#include "foundation/text/math_helper.h"
#include "village/spirits_controller.h"
#include "village/village_links.h"

namespace ashvale {
using namespace engine;

namespace {
constexpr int kIconPx = 100;
constexpr Color kShortInk{0.80f, 0.25f, 0.22f, 1};
}  // namespace

SpiritCompromiseUiView* SpiritCompromiseUiView::Open(const std::string& targetKey,
                                                     CompromiseMode mode) {
    SpiritCompromiseUiView* w = Build();
    Modal::Open(w->gameObject(), true, true);
    w->Init(targetKey, mode);
    return w;
}

void SpiritCompromiseUiView::Update() {
    // The balance can change while the window is open, so it is compared every frame. SetSpend
    // stores the amount it has shown, which limits the redraw to frames where the amount differs.
    if (merge_ && VillageLinks::Crystal() != shownCrystals_) SetSpend();
}

void SpiritCompromiseUiView::Init(const std::string& targetKey, CompromiseMode mode) {
    merge_ = std::make_shared<SpiritMerge>(targetKey, mode);
    Ref<SpiritCompromiseUiView> self(this);
    // Old listeners go first, so that a second Init on the same window does not make one tap merge
    // twice. The handlers hold a Ref and test it, because a click may arrive after the view is
    // destroyed.
    compromiseBtn->onClick.RemoveAllListeners();
    compromiseBtn->onClick.AddListener([self] {
        if (self) self->OnClickCompromise();
    });
    closeBtn->onClick.RemoveAllListeners();
    closeBtn->onClick.AddListener([self] {
        if (self) self->Close();
    });
    BuildGrid();
    const auto candidates = merge_->Candidates();
    // With no candidate, or a target that can take nothing more, the choice is cleared explicitly;
    // the material card then shows its prompt and the button stays disabled.
    if (candidates.empty() || !merge_->TargetCanTake()) {
        merge_->Choose(nullptr);
        ShowTexts();
    } else {
        SetSelSpirit(candidates.front()->Key());
        ShowTexts();
    }
}

void SpiritCompromiseUiView::ShowTexts() {
    if (!merge_) return;  // not opened for a spirit yet
    const TextKey name = merge_->Mode() == CompromiseMode::Intensify ? ui_text::SpiritStrengthen
                                                                     : ui_text::SpiritEvolve;
    title->SetText(Localize::Txt(name.key));
    SetMaterial();
    SetTargetSpirit();
    SetSpend();
}

void SpiritCompromiseUiView::BuildGrid() {
    const auto candidates = merge_->Candidates();
    Ref<SpiritCompromiseUiView> self(this);
    cells_ = SpiritIconCell::Fill(spiritIconContent.Get(), candidates, kPerRow,
                                  [self](const std::string& key) {
                                      if (self) self->SetSelSpirit(key);
                                  });
    noSpiritText->gameObject()->SetActive(candidates.empty());
}

void SpiritCompromiseUiView::SetSelSpirit(const std::string& key) {
    SpiritModel* material = SpiritsController::GetModel(key);
    // An unknown key leaves the present choice and its highlighted cell as they are.
    if (!material || !merge_) return;
    // The choice must be made before the three redraws below, as they read material, preview and
    // price from the merge.
    merge_->Choose(material);
    for (const auto& cell : cells_) {
        if (cell) cell->SetSelected(cell->Key() == key);
    }
    SetMaterial();
    SetTargetSpirit();
    SetSpend();
}

void SpiritCompromiseUiView::SetTargetSpirit() {
    SpiritModel* target = merge_->Target();
    if (!target) return;
    target->StatusCodeToValues();
    targetIcon->SetSprite(Sprites::Load(target->IconPath(), kIconPx, kIconPx));
    targetNameLv->SetText(SpiritNameLv(*target));
    const SpiritModel* preview = merge_->Preview();
    const SpiritModel& shown = preview ? *preview : *target;
    targetExpSlider->SetValue(SpiritExp::Fill(shown));
    targetExpValue->SetText(SpiritExp::Text(shown));
    // Tested for any difference, not just a rise: evolution starts the preview again from level 1,
    // so the level shown after the arrow can be lower than the present one.
    const bool levelChanges = preview && preview->Lv() != target->Lv();
    afterLv->SetText(levelChanges ? "→ Lv." + std::to_string(preview->Lv()) : "");
    const auto& lines = target->EfsRef();
    // Lines are matched by index, which works because a preview keeps the target's lines first and
    // adds the material's after them. A target with two lines evolving with a one-line material
    // fills rows 0 and 1 with old and new values, and row 2 with the added line marked as new.
    for (std::size_t i = 0; i < targetEfs.size(); ++i) {
        SpiritEfRow& row = *targetEfs[i];
        const SpiritEf* after =
            preview && i < preview->EfsRef().size() ? &preview->EfsRef()[i] : nullptr;
        if (i < lines.size()) {
            row.SetLine(lines[i]);
            if (after && after->value != lines[i].value) row.SetAfter(SpiritEfValue(after->value));
        } else if (after) {
            row.SetLine(*after);
            row.MarkNew();
        } else {
            row.SetNull();
        }
    }
}

void SpiritCompromiseUiView::SetMaterial() {
    SpiritModel* material = merge_->Material();
    selIcon->gameObject()->SetActive(material != nullptr);
    if (!material) {
        selNameLv->SetText(Localize::Txt(ui_text::SpiritMergePick.key));
        selExpSlider->SetValue(0);
        selExpValue->SetText("");
        for (auto& row : selEfs) row->SetBlank();
        return;
    }
    ShowSpirit(*material, *selIcon, kIconPx, *selNameLv, *selExpSlider, *selExpValue, selEfs);
}

void SpiritCompromiseUiView::SetSpend() {
    const std::int32_t crystals = VillageLinks::Crystal();
    shownCrystals_ = crystals;
    const std::int32_t price = merge_->Price();
    // Subtracted in 64 bits and allowed to go below zero: 500 crystals against a price of 780 show
    // -280 in the warning colour.
    const std::int64_t rest = static_cast<std::int64_t>(crystals) - price;
    costInfo->SetText(kit::FillIn(Localize::Txt(ui_text::SpiritCost.key), "{0}",
                                  MathHelper::NumToStr(static_cast<float>(price))));
    beforeCrystal->SetText(MathHelper::NumToStr(static_cast<float>(crystals)));
    afterCrystal->SetText(MathHelper::NumToStr(static_cast<float>(rest)));
    afterCrystal->SetColor(rest < 0 ? kShortInk : theme::Ink::Dark);

    const bool canTake = merge_->TargetCanTake();
    const bool chosen = merge_->Material() != nullptr;
    TextKey label = merge_->Mode() == CompromiseMode::Intensify ? ui_text::SpiritStrengthen
                                                                : ui_text::SpiritEvolve;
    // The later test wins. A strengthening target that can take no more reads as level max, while
    // the crystal shortage appears only when a merge is otherwise possible, so the label names the
    // first obstacle.
    if (!canTake && merge_->Mode() == CompromiseMode::Intensify) label = ui_text::EquipPageLvMax;
    if (canTake && chosen && rest < 0) label = ui_text::SpiritNoCrystal;
    compromiseBtnText->SetText(Localize::Txt(label.key));
    compromiseBtn->SetInteractable(canTake && chosen && merge_->CanAfford());
}

void SpiritCompromiseUiView::OnClickCompromise() {
    if (!merge_) return;
    const SpiritMerge::Outcome outcome = merge_->Merge();
    if (outcome == SpiritMerge::Outcome::Merged) {
        BuildGrid();
        // SetSelSpirit redraws both cards and the price itself, hence the early return. Without a
        // next material the cards are redrawn here, and a merge that did not happen refreshes just
        // the price row.
        if (const SpiritModel* next = merge_->Material()) {
            SetSelSpirit(next->Key());
            return;
        }
        SetMaterial();
        SetTargetSpirit();
    }
    SetSpend();
}

}  // namespace ashvale
