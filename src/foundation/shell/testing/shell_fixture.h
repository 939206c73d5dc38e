#pragma once
// A headless world with a UI canvas carrying the "Modal" layer, the shell's templates, the
// game's UI texts in one language, and a save file in a fresh folder.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/savefile/save_file.h"
#include "engine/savefile/testing/temp_folder.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_test_util.h"
#include "foundation/config/config_loader.h"
#include "foundation/localization/language_store.h"
#include "foundation/localization/localization_manager.h"
#include "foundation/shell/modal.h"
#include "foundation/shell/window_templates.h"

namespace ashvale::testing {

class ShellFixture : public engine::testing::UiFixture {
  protected:
    void SetUp() override {
        UiFixture::SetUp();
        engine::SaveFileSettings s;
        s.folder = dir.Path();
        s.flushToDisk = false;
        engine::SaveFile::SetDefaultSettings(s);
        ShellTemplates::Register();
        modalLayer = engine::CreateUiObject("Modal", canvas->transform());
        static_cast<engine::RectTransform*>(modalLayer->transform())->Stretch();
        UseLanguage(std::string(LocalizationManager::English));
    }
    void TearDown() override {
        localization.reset();
        UiFixture::TearDown();
    }

    // The game's own UI texts (assets/config), read once per test binary.
    static std::shared_ptr<const TableSet> GameTables() {
        static std::shared_ptr<const TableSet> set =
            ConfigLoader::Load(ConfigLoader::DefaultFolder());
        return set;
    }
    void UseLanguage(const std::string& language) {
        localization.reset();
        localization = std::make_unique<LocalizationManager>();
        localization->Initialize(GameTables(), std::make_shared<MemoryLanguageStore>(language));
    }
    std::string Txt(const std::string& key) const { return localization->GetText(key); }

    void InitModal() { Modal::Init(canvas->transform()); }
    engine::Transform* Layer() const { return modalLayer->transform(); }
    // A plain window: a panel in the middle of the screen, covering none of the corners.
    engine::GameObject* Window(const std::string& name) {
        engine::GameObject* w = Box(name, canvas->transform(), 240, 660, 600, 600);
        w->SetActive(false);
        return w;
    }
    static int Index(engine::GameObject* go) { return go->transform()->GetSiblingIndex(); }

    engine::testing::TempFolder dir;
    engine::GameObject* modalLayer = nullptr;
    std::unique_ptr<LocalizationManager> localization;
};

}  // namespace ashvale::testing
