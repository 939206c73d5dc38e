/*
 * Lists the saved snapshots and loads the one the player picks and confirms. SaveListController
 * refills the list from SaveListManager and gives each row's DataInfoController a path and a
 * callback. A row reads its snapshot, shows three of its values, and on a click passes a load
 * action up through the callback. The controller runs that action from a confirm window, then
 * rebuilds the rows and calls onLoaded. Rows can be destroyed while such actions wait, so the
 * callbacks hold a Ref and test it before use.
 */
#include "foundation/screens/save_list_window.h"

#include "engine/core/resources.h"
#include "engine/log.h"
#include "foundation/localization/localization_manager.h"
#include "foundation/localization/localize.h"
#include "foundation/save/save_list_manager.h"
#include "foundation/shell/canvas_utils.h"
#include "foundation/shell/common_confirm_window.h"
#include "foundation/shell/modal.h"
#include "foundation/shell/ui_catalogue.h"

namespace ashvale {
namespace {
using namespace engine;
}  // namespace

std::string DataInfoController::Colon(std::string_view language) {
    // Chinese and Japanese set a full-width colon; the other served languages a colon and a
    // space.
    if (language == LocalizationManager::SimplifiedChinese ||
        language == LocalizationManager::TraditionalChinese ||
        language == LocalizationManager::Japanese)
        return "\xEF\xBC\x9A";
    return ": ";
}

// ---- one row ------------------------------------------------------------------------------

std::string DataInfoController::Describe(const std::string& saveTime, std::int32_t level,
                                         std::int32_t levelLimit) {
    // Without a localization manager the language is empty, which gives the plain colon and space.
    const auto* l = LocalizationManager::Instance();
    const std::string kColon = Colon(l ? l->language : std::string());
    return Localize::Txt(ui_text::SaveListSaveTime.key) + kColon + saveTime + "\n" +
           Localize::Txt(ui_text::SaveListLevel.key) + kColon + std::to_string(level) + "\n" +
           Localize::Txt(ui_text::SaveListLevelLimit.key) + kColon + std::to_string(levelLimit) +
           "\n";
}

void DataInfoController::Init(const std::string& path) {
    path_ = path;
    // A snapshot that cannot be read becomes an empty file, so its row still appears, with a blank
    // time and zeros.
    try {
        file_ = SaveFile(path);
    } catch (const std::exception& e) {
        Log::Errorf("[SaveList] cannot read snapshot {}: {}", path, e.what());
        file_ = SaveFile::CreateEmpty(path);
    }
    std::string time;
    std::int32_t level = 0, limit = 0;
    // The values are read in order and a throw keeps those already read: if "Hero/Lv" fails, the
    // time is still shown, with 0 for both the level and the limit.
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
}

// The row does not load by itself: it hands the load to its owner as an action, to be run after
// the player confirms. With no handler set, a click does nothing.
void DataInfoController::OnLoadButtonClicked() {
    if (!onLoadClicked) return;
    Ref<DataInfoController> self(this);
    onLoadClicked([self] {
        if (self) self->LoadThisSave();
    });
}

void DataInfoController::LoadThisSave() {
    // Uses file_ as Init read it when the row was made; path_ serves only the log.
    if (!SaveListManager::LoadSaveData(file_))
        Log::Errorf("[SaveList] the snapshot {} was not loaded", path_);
}

// ---- the list -----------------------------------------------------------------------------

void SaveListController::Start() {
    // The title and the buttons' labels are bound to their keys where the window is built.
    if (cancelBtn) {
        Ref<SaveListController> self(this);
        (void)cancelBtn->onClick.AddListener([self] {
            if (self) self->Hide();
        });
    }
    UpdateUi();
    // OnEnable comes before Start the first time, so this flag keeps the list from being filled
    // twice at opening; each later enabling refills it.
    started_ = true;
}

void SaveListController::OnEnable() {
    if (started_) UpdateUi();
}

void SaveListController::UpdateUi() {
    // Old rows go first, or each refresh would add the same snapshots again.
    if (listGo) TransformExtensions::DestroyChilds(listGo.Get());
    const auto rows = SaveListManager::RowNames();
    // A first-time player has no snapshot yet: the list says so instead of showing nothing.
    if (emptyTxt) emptyTxt->gameObject()->SetActive(rows.empty());
    GameObject* tpl = Resources::Load(DataInfoController::kTemplatePath);
    if (!tpl || !listGo) return;
    for (const std::string& name : rows) {
        // The list is a column: each row goes below the last.
        GameObject* row = Instantiate(tpl, listGo.Get());
        row->SetActive(true);
        auto* c = row->GetComponent<DataInfoController>();
        // Folder and name are joined with nothing between them, so SLMSaveFolder must bring its
        // own separator.
        c->Init(std::string(SaveListManager::SLMSaveFolder) + name);
        Ref<SaveListController> self(this);
        c->onLoadClicked = [self](DataInfoController::Action load) {
            if (self) self->ConfirmLoad(std::move(load));
        };
    }
}

void SaveListController::ConfirmLoad(DataInfoController::Action load) {
    Ref<SaveListController> self(this);
    auto* w =
        CommonConfirmWindow::Create(Localize::Txt(ui_text::SaveList.key),
                                    Localize::Txt(ui_text::SaveListLoadConfirm.key), [self, load] {
                                        // The load runs before the refresh, because UpdateUi
                                        // destroys the rows and the action does nothing once its
                                        // row is gone.
                                        load();
                                        if (!self) return;
                                        self->UpdateUi();
                                        if (self->onLoaded) self->onLoaded();
                                    });
    Modal::Open(w->gameObject(), false, true);
}

void SaveListController::Hide() {
    // The window is only switched off, not destroyed, so showing it again goes through OnEnable
    // and lists the snapshots afresh.
    gameObject()->SetActive(false);
}

}  // namespace ashvale
