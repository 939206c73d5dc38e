#pragma once
// The save list: up to five of the snapshots (every tenth, newest first) with their save
// time, hero level and level limit, each loadable after a confirmation. Loading keeps the
// current save as the newest snapshot first, so a wrong choice can be undone from the list.
#include <functional>
#include <string>
#include <string_view>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/savefile/save_file.h"
#include "engine/ui/text.h"
#include "engine/ui/widgets.h"

namespace ashvale {

class DataInfoController : public engine::Component {
  public:
    static constexpr const char* kTemplatePath = "Prefabs/UI/Settings/SaveDataInfo";
    using Action = std::function<void()>;

    engine::Ref<engine::Text> descTxt, loadTxt;
    engine::Ref<engine::Button> loadBtn;
    // Receives the action that loads this row (the list asks the player first).
    std::function<void(Action)> onLoadClicked;

    void Init(const std::string& path);
    void SetupButton();
    void OnLoadButtonClicked();
    void LoadThisSave();
    const std::string& Path() const { return path_; }
    // The row's text of a snapshot's values.
    static std::string Describe(const std::string& saveTime, std::int32_t level,
                                std::int32_t levelLimit);
    // The colon between a name and its value as the language sets it.
    static std::string Colon(std::string_view language);
    // Registers the row template.
    static void RegisterTemplate();

  protected:
    void Start() override { SetupButton(); }

  private:
    std::string path_;
    engine::SaveFile file_ = engine::SaveFile::CreateEmpty("SaveDataInfo");
};

class SaveListController : public engine::Component {
  public:
    engine::Ref<engine::Transform> listGo;
    engine::Ref<engine::Text> descTxt, titleText;
    // Shown while there is no snapshot yet.
    engine::Ref<engine::Text> emptyTxt;
    engine::Ref<engine::Button> cancelBtn;
    // Raised after a snapshot became the save (the title page shows Continue).
    std::function<void()> onLoaded;

    void UpdateUi();
    void ConfirmLoad(DataInfoController::Action load);
    void Hide();

    // Builds the window (inactive) under `parent`; the layout lives in save_list_view.cpp.
    static SaveListController* Build(engine::Transform* parent);

  protected:
    void Start() override;
    void OnEnable() override;

  private:
    bool started_ = false;
};

}  // namespace ashvale
