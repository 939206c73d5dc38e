// Pictures of the four equipment item windows over a dimmed page, in English and Japanese:
// the upgrade in gold and in crystals, the rebuild with its keep toggles, the re-rarity with
// its result banner, and the re-effect with its pool.
#include <gtest/gtest.h>

#include "engine/render/sdl_renderer.h"
#include "engine/testing/sheets.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_system.h"
#include "village/re_effect_window.h"
#include "village/re_rarity_window.h"
#include "village/rebuild_window.h"
#include "village/testing/rebuild_window_fixture.h"
#include "village/upgrade_window.h"

namespace ashvale {
namespace {
using namespace engine;

class EquipWindowsRender : public ashvale::testing::EquipWindowFixture {
  protected:
    void SetUp() override {
        EquipWindowFixture::SetUp();
        Graphics::SetRenderer(&renderer);
        Graphics::clearColor = Color{0, 0, 0, 1};
        // A stand-in for the village page behind the window, so the dimming shows.
        Box("Sky", canvas->transform(), 0, 0, 1080, 1920)
            ->GetComponent<Image>()
            ->SetColor(Color{0.55f, 0.42f, 0.30f, 1});
        Box("Counter", canvas->transform(), 0, 0, 1080, 700)
            ->GetComponent<Image>()
            ->SetColor(Color{0.36f, 0.24f, 0.16f, 1});
        canvas->transform()->Find("Modal")->SetAsLastSibling();
    }
    void TearDown() override {
        Graphics::SetRenderer(nullptr);
        EquipWindowFixture::TearDown();
    }
    void Shoot(EquipWindowBase* w, const std::string& file) {
        Frames(1);
        ASSERT_TRUE(engine::testing::SaveSheet(renderer, file));
        w->Close();
        Frames(1);
    }
    SdlRenderer renderer{1080, 1920};
};

TEST_F(EquipWindowsRender, EachWindowInEnglishAndJapanese) {
    hero.talents["tl-village-rebuild"] = 1;
    vip = true;
    hero.gold = 4800;
    hero.crystal = 120;
    Publish();
    for (const auto& [language, suffix] :
         {std::pair{std::string(LocalizationManager::English), ""},
          std::pair{std::string(LocalizationManager::Japanese), "_ja"}}) {
        SCOPED_TRACE(language);
        UseLanguage(language);
        const std::string s = suffix;
        Shoot(Open<UpgradeWindow>(Item(4, 1), EquipWindowBase::ItemTitle(Item(4, 1))),
              "village_upgrade_gold" + s + ".png");
        Shoot(Open<UpgradeWindow>(Item(5, 1), EquipWindowBase::ItemTitle(Item(5, 1))),
              "village_upgrade_crystal" + s + ".png");
        RebuildWindow* rebuild = Open<RebuildWindow>(Item(12, 2));
        rebuild->slots[1].keep->SetIsOn(true);
        Shoot(rebuild, "village_rebuild" + s + ".png");
        ReRareWindow* rerare = Open<ReRareWindow>(Item(12, 2));
        rerare->ShowResult(1);
        Shoot(rerare, "village_re_rarity" + s + ".png");
        ReEfWindow* reef = Open<ReEfWindow>(Item(12, 3));
        reef->slots[2].keep->SetIsOn(true);
        Shoot(reef, "village_re_effect" + s + ".png");
    }
}

}  // namespace
}  // namespace ashvale
