#include "foundation/screens/save_list_window.h"

#include "engine/core/resources.h"
#include "engine/log.h"
#include "foundation/localization/localize.h"
#include "foundation/save/save_list_manager.h"
#include "foundation/screens/page_parts.h"
#include "foundation/shell/canvas_utils.h"
#include "foundation/shell/common_confirm_window.h"
#include "foundation/shell/modal.h"

namespace ashvale {
namespace {
using namespace engine;
using namespace page;
using Ink = UiKit::Ink;
constexpr const char* kColon = "\xEF\xBC\x9A";  // the full-width colon
}  // namespace

// ---- one row ------------------------------------------------------------------------------

std::string DataInfoController::Describe(const std::string& saveTime, std::int32_t level,
                                         std::int32_t levelLimit) {
    return Localize::Txt("SaveList_SaveTime") + kColon + saveTime + "\n" +
           Localize::Txt("SaveList_Level") + kColon + std::to_string(level) + "\n" +
           Localize::Txt("SaveList_LevelLimit") + kColon + std::to_string(levelLimit) + "\n";
}

void DataInfoController::Init(const std::string& path) {
    path_ = path;
    try {
        file_ = SaveFile(path);
    } catch (const std::exception& e) {
        Log::Errorf("[SaveList] cannot read snapshot {}: {}", path, e.what());
        file_ = SaveFile::CreateEmpty(path);
    }
    std::string time;
    std::int32_t level = 0, limit = 0;
    try {
        time = file_.Load("Time/SaveTime", std::string());
        level = file_.Load("Hero/Lv", 0);
        limit = file_.Load("LevelLimit", 0);
    } catch (const std::exception& e) {
        Log::Warningf("[SaveList] snapshot {} holds unexpected values: {}", path, e.what());
    }
    if (descTxt) descTxt->SetText(Describe(time, level, limit));
}

void DataInfoController::SetupButton() {
    if (loadBtn) {
        Ref<DataInfoController> self(this);
        (void)loadBtn->onClick.AddListener([self] {
            if (self) self->OnLoadButtonClicked();
        });
    }
    if (loadTxt) loadTxt->SetText(Localize::Txt("SaveList_Load"));
}

void DataInfoController::OnLoadButtonClicked() {
    if (!onLoadClicked) return;
    Ref<DataInfoController> self(this);
    onLoadClicked([self] {
        if (self) self->LoadThisSave();
    });
}

void DataInfoController::LoadThisSave() {
    if (!SaveListManager::LoadSaveData(file_))
        Log::Errorf("[SaveList] the snapshot {} was not loaded", path_);
}

void DataInfoController::RegisterTemplate() {
    Resources::Register(kTemplatePath, [] {
        GameObject* row = CreateUiObject("SaveDataInfo", nullptr);
        row->SetActive(false);
        RT(row)->SetSizeDelta({820, 200});
        UiKit::Card(row);
        auto* c = row->AddComponent<DataInfoController>();
        c->descTxt = Ref<Text>(UiKit::Label(Fill("Desc", row, 36, 14, 300, 14), 34, Ink::Dark,
                                            TextAnchor::MiddleLeft, false));
        Button* load = UiKit::MakeButton(At("Load Btn", row, {1, 0.5f}, -150, 0, 240, 110),
                                         UiKit::ButtonStyle::Confirm, 42);
        c->loadBtn = Ref<Button>(load);
        c->loadTxt = Ref<Text>(load->GetComponentInChildren<Text>(true));
        return row;
    });
}

// ---- the list -----------------------------------------------------------------------------

void SaveListController::Start() {
    if (titleText) titleText->SetText(Localize::Txt("Setting_SaveList"));
    if (cancelBtn)
        if (auto* t = cancelBtn->GetComponentInChildren<Text>(true))
            t->SetText(Localize::Txt("Common_Return"));
    if (cancelBtn) {
        Ref<SaveListController> self(this);
        (void)cancelBtn->onClick.AddListener([self] {
            if (self) self->Hide();
        });
    }
    UpdateUi();
    started_ = true;
}

void SaveListController::OnEnable() {
    if (started_) UpdateUi();
}

void SaveListController::UpdateUi() {
    if (listGo) TransformExtensions::DestroyChilds(listGo.Get());
    if (descTxt) descTxt->SetText(Localize::Txt("SaveList_Desc"));
    const auto rows = SaveListManager::RowNames();
    GameObject* tpl = Resources::Load(DataInfoController::kTemplatePath);
    if (!tpl || !listGo) return;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        GameObject* row = Instantiate(tpl, listGo.Get());
        RectTransform* rt = RT(row);
        rt->SetAnchors({0.5f, 1}, {0.5f, 1});
        rt->SetPivot({0.5f, 1});
        rt->SetAnchoredPosition({0, -static_cast<float>(i) * 214});
        row->SetActive(true);
        auto* c = row->GetComponent<DataInfoController>();
        c->Init(std::string(SaveListManager::SLMSaveFolder) + rows[i]);
        Ref<SaveListController> self(this);
        c->onLoadClicked = [self](DataInfoController::Action load) {
            if (self) self->ConfirmLoad(std::move(load));
        };
    }
}

void SaveListController::ConfirmLoad(DataInfoController::Action load) {
    Ref<SaveListController> self(this);
    auto* w = CommonConfirmWindow::Create(Localize::Txt("Setting_SaveList"),
                                          Localize::Txt("SaveList_LoadConfirm"), [self, load] {
                                              load();
                                              if (!self) return;
                                              self->UpdateUi();
                                              if (self->onLoaded) self->onLoaded();
                                          });
    Modal::Open(w->gameObject(), false, true);
}

void SaveListController::Hide() {
    gameObject()->SetActive(false);
}

SaveListController* SaveListController::Build(Transform* parent) {
    DataInfoController::RegisterTemplate();
    GameObject* root = CreateUiObject("Save List Panel", parent);
    RT(root)->Stretch();
    root->SetActive(false);
    UiKit::Dim(root)->SetRaycastTarget(true);
    GameObject* w = At("Panel", root, {0.5f, 0.5f}, 0, 0, 960, 1560);
    UiKit::Panel(w)->SetRaycastTarget(true);
    auto* c = root->AddComponent<SaveListController>();
    c->titleText =
        Ref<Text>(UiKit::Ribbon(At("Ribbon", w, {0.5f, 1}, 0, -10, 600, 120), 56));
    c->descTxt = Ref<Text>(UiKit::Label(Band("Desc", w, 140, 130, 80), 36, Ink::Soft,
                                        TextAnchor::MiddleCenter, false));
    GameObject* list = Band("List", w, 290, 1080, 0);
    c->listGo = Ref<Transform>(list->transform());
    c->cancelBtn =
        Ref<Button>(UiKit::MakeButton(At("Cancel Btn", w, {0.5f, 0}, 0, 100, 360, 128),
                                      UiKit::ButtonStyle::Cancel, 48));
    return c;
}

}  // namespace ashvale
