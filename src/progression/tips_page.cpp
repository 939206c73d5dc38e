// The tips page and its layout: the framed window with its ribbon and close button, the four
// tabs, and the tab's text in a scroll view.
#include "progression/tips_page.h"

#include "engine/log.h"
#include "engine/tween/tween.h"
#include "foundation/localization/localize.h"
#include "foundation/shell/modal.h"
#include "foundation/shell/page_kit.h"
#include "foundation/shell/page_tabs.h"
#include "progression/book_texts.h"

namespace ashvale {
using namespace engine;

namespace {
using theme::FontSize;
using theme::Gap;

constexpr Vector2 kSize{theme::Width::Window, 1000};

void Build(GameObject* root) {
    kit::Page page("Tips Page", root);
    auto* c = root->AddComponent<TipsPageUiController>();
    kit::Box frame = page.root();
    kit::FrameParts parts = kit::Frame(frame, {.ribbonWidth = 560, .gap = Gap::Medium});
    page.Bind("titleTxt", c->titleTxt, parts.title);
    kit::Box close =
        frame.Pin("Close Btn", {1, 1}, {-40, -40}, {theme::Width::Close, theme::Width::Close});
    close.Overlaps();
    page.Bind("closeBtn", c->closeBtn, UiKit::CloseButton(close.go()));

    kit::Box tabs = parts.body.Row("Tabs", Gap::Small);
    tabs.Height(theme::Height::Button);
    auto* group = tabs.go()->AddComponent<ToggleGroup>();
    for (std::size_t i = 0; i < c->tagTgls.size(); ++i)
        page.Bind("tagTgl", c->tagTgls[i],
                  kit::Tab(tabs, "Tag" + std::to_string(i + 1), book_text::TipsTabs[i], group,
                           FontSize::Small));
    // The first tab is on before the page starts, so the others show their idle faces.
    c->tagTgls[0]->SetIsOn(true);
    kit::Box card = parts.body.Card("Card");
    card.Grow();
    kit::Box text = card.ScrollList("Scroll", 0, 0);
    page.Bind(
        "descTxt", c->descTxt,
        text.Text("Desc",
                  {.size = FontSize::Body, .align = TextAnchor::UpperLeft, .lineSpacing = 1.15f}));
    page.Bind("slr", c->slr, text.go()->GetComponentInParent<ScrollRect>(true));
}
}  // namespace

TipsPageUiController* TipsPageUiController::Open() {
    if (!Modal::IsInitialized()) {
        Log::Warning("[TipsBtnUiController](OpenWithPrefab) no modal layer");
        return nullptr;
    }
    // Built for each opening (its tabs' listeners hold their own labels) and destroyed when
    // hidden.
    GameObject* root = kit::TemplateRoot("Tips Page", kSize);
    // Built hidden: the tabs' faces take their state when the page is shown.
    root->SetActive(false);
    Build(root);
    Modal::Open(root, true, true);
    return root->GetComponent<TipsPageUiController>();
}

void TipsPageUiController::Start() {
    for (std::size_t i = 0; i < tagTgls.size(); ++i) {
        const int n = static_cast<int>(i) + 1;
        (void)tagTgls[i]->onValueChanged.AddListener([this, n](bool on) {
            if (on) ShowTag(n);
        });
    }
    (void)closeBtn->onClick.AddListener([this] { Close(); });
    titleTxt->SetText(Localize::Txt(book_text::TipsTitle.key));
    if (tagTgls[0]->isOn())
        ShowTag(1);
    else
        tagTgls[0]->SetIsOn(true);
}

void TipsPageUiController::ShowTag(int n) {
    if (n < 1 || n > 4) {
        Log::Error("Tips Tag配置不正确");
        return;
    }
    shownTag = n;
    descTxt->SetText(Localize::AutoFormat(
        Localize::Txt(book_text::TipsDescs[static_cast<std::size_t>(n - 1)].key)));
    Ref<ScrollRect> scroll = slr;
    Tween::To([scroll] { return scroll ? scroll->verticalNormalizedPosition() : 1.0f; },
              [scroll](float v) {
                  if (scroll) scroll->SetVerticalNormalizedPosition(v);
              },
              1.0f, kScrollSeconds, TimeKind::Real)
        .SetLink(this);
}

void TipsPageUiController::Close() {
    Modal::Close(gameObject());
}

}  // namespace ashvale
