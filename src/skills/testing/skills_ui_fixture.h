#pragma once
// A headless UI world for the skill pages: the shell's canvas, modal layer and templates, the
// game's own tables published, the game's UI texts, a synced trusted clock, the formula engine
// and a started hero. Render tests draw into an offscreen renderer the test sets.
#include <gtest/gtest.h>

#include <string>

#include "battle/hero.h"
#include "engine/core/game_object.h"
#include "engine/render/asset_paths.h"
#include "engine/render/sdl_renderer.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_system.h"
#include "foundation/config/table_registry.h"
#include "foundation/shell/testing/shell_fixture.h"
#include "foundation/text/rich_text_formatter.h"
#include "foundation/trusted_clock.h"
#include "source_dir.h"

namespace ashvale::testing {

class SkillsUiFixture : public ShellFixture {
  protected:
    void SetUp() override {
        ShellFixture::SetUp();
        oldRoot = engine::AssetPaths::Root();
        engine::AssetPaths::SetRoot(std::string(ASHVALE_SOURCE_DIR) + "/assets");
        TrustedClock::Install([this] { return trustedNow; }, [] { return true; });
        RichTextFormatter::InitEngine();
        RichTextFormatter::SetLevelVariable();
        TableRegistry::Publish(GameTables());
        InitModal();
    }
    void TearDown() override {
        engine::Graphics::SetRenderer(nullptr);
        TrustedClock::Uninstall();
        engine::AssetPaths::SetRoot(oldRoot);
        ShellFixture::TearDown();
    }

    Hero* MakeHero() {
        auto* go = engine::GameObject::Create(Hero::kObjectName);
        auto* hero = go->AddComponent<Hero>();
        Frames(1);
        return hero;
    }

    // Draws frames into an offscreen renderer over a calm backdrop, as the page would sit over
    // the game.
    void StartRendering() {
        engine::Graphics::SetRenderer(&renderer);
        engine::Graphics::clearColor = engine::Color{0, 0, 0, 1};
        auto* sky =
            Box("Backdrop", canvas->transform(), 0, 0, 1080, 1920)->GetComponent<engine::Image>();
        sky->SetColor(engine::Color{0.42f, 0.64f, 0.86f, 1});
        Box("Ground", canvas->transform(), 0, 0, 1080, 700)
            ->GetComponent<engine::Image>()
            ->SetColor(engine::Color{0.38f, 0.62f, 0.32f, 1});
        canvas->transform()->Find("Modal")->SetAsLastSibling();
    }

    engine::SdlRenderer renderer{1080, 1920};
    engine::DateTime trustedNow{2026, 12, 30, 12, 0, 0};
    std::string oldRoot;
};

}  // namespace ashvale::testing
