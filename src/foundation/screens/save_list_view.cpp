// The save list's layout: the explanation, the note of an empty list, the rows in a scroll
// list, and Back; one row is a card with the snapshot's values and its load button.
#include "engine/core/resources.h"
#include "engine/ui/canvas.h"
#include "foundation/screens/save_list_window.h"
#include "foundation/shell/page_kit.h"

namespace ashvale {
using namespace engine;

namespace {
using theme::FontSize;
using theme::Gap;
}  // namespace

// Registers a builder under kTemplatePath; SaveListController::UpdateUi loads the row from that
// path and makes one copy for each snapshot.
void DataInfoController::RegisterTemplate() {
    Resources::Register(kTemplatePath, [] {
        GameObject* row = CreateUiObject("SaveDataInfo", nullptr);
        // The template stays inactive, and so do its copies until UpdateUi switches them on.
        row->SetActive(false);
        kit::Page page("Save Row", row);
        kit::Box& box = page.root();
        box.AsRow(Gap::Medium).Padding(Gap::Large, Gap::Medium, Gap::Medium, Gap::Medium);
        row->AddComponent<LayoutElement>()->flexibleWidthValue = 1;
        UiKit::Card(row);
        auto* c = row->AddComponent<DataInfoController>();
        page.Bind("descTxt", c->descTxt, box.Text("Desc", {.size = FontSize::Small + 4}));
        kit::ButtonParts load =
            box.Button("Load Btn", ui_text::SaveListLoad, UiKit::ButtonStyle::Confirm);
        kit::Box(&page, load.button->gameObject()).Width(280);
        page.Bind("loadBtn", c->loadBtn, load.button);
        page.Bind("loadTxt", c->loadTxt, load.label);
        return row;
    });
}

SaveListController* SaveListController::Build(Transform* parent) {
    // The template must be registered before the window's Start fills the list: without it
    // UpdateUi returns early and no row appears.
    DataInfoController::RegisterTemplate();
    kit::Page page("Save List", parent->gameObject());
    kit::WindowParts w =
        page.Window("Save List Panel", ui_text::SaveList, {theme::Width::Window, 1560});
    auto* c = w.root->AddComponent<SaveListController>();
    page.Bind("titleText", c->titleText, w.title);
    page.Bind("descTxt", c->descTxt,
              w.body.Label("Desc", ui_text::SaveListDesc,
                           {.color = theme::Ink::Soft, .align = TextAnchor::MiddleCenter}));
    Text* empty = w.body.Label("Empty", ui_text::SaveListEmpty,
                               {.size = FontSize::Body, .align = TextAnchor::MiddleCenter});
    // Hidden until UpdateUi has counted the snapshots; it shows the note only when there are none.
    empty->gameObject()->SetActive(false);
    page.Bind("emptyTxt", c->emptyTxt, empty);
    kit::Box list = w.body.ScrollList("List");
    // UpdateUi destroys all children of this object before each refill, so nothing lasting may be
    // placed under it.
    page.Bind("listGo", c->listGo, list.go()->transform());
    kit::ButtonParts back = w.body.Button("Cancel Btn", ui_text::Back, UiKit::ButtonStyle::Cancel,
                                          FontSize::Button + 8);
    kit::Box(&page, back.button->gameObject()).Size(theme::Width::Button, 128);
    page.Bind("cancelBtn", c->cancelBtn, back.button);
    // The controller is returned so that the caller can set onLoaded, which runs after a confirmed
    // load.
    return c;
}

}  // namespace ashvale
