// The map page and the exception-stage windows drawn as contact sheets in a running game, in
// English and Russian: the map on the forest with its exception stage open
// (map_page_<language>.png), the forced-open window (map_open_wnd_<language>.png),
// the info window (exstage_info_<language>.png), the leaving dialog
// (exstage_cancel_<language>.png) and the end popups (exstage_<popup>_<language>.png); and the
// last level of every area's exception stage on the map and in its info window.
#include <gtest/gtest.h>

#include "battle/exstage_windows.h"
#include "battle/testing/pages_fixture.h"
#include "engine/core/resources.h"
#include "engine/render/sdl_renderer.h"
#include "engine/testing/sheets.h"
#include "engine/ui/ui_system.h"
#include "foundation/localization/localization_manager.h"
#include "foundation/save/save_manager.h"
#include "foundation/shell/modal.h"

namespace ashvale {
namespace {
using namespace engine;

class MapPageRender : public ashvale::testing::PagesFixture {
  protected:
    void TearDown() override {
        Graphics::SetRenderer(nullptr);
        PagesFixture::TearDown();
    }
    void Shot(const std::string& name, const std::string& language) {
        // Two drawn frames: what the first one lays out, the second shows where it settles.
        Graphics::SetRenderer(&renderer);
        Frames(2);
        Graphics::SetRenderer(nullptr);
        EXPECT_TRUE(engine::testing::SaveSheet(renderer, name + "_" + language + ".png"));
    }
    SdlRenderer renderer{1080, 1920};
};

TEST_F(MapPageRender, TheMapAndTheExceptionStageWindowsInEnglishAndRussian) {
    Graphics::clearColor = Color::Black();
    StartGame();
    SaveManager::data().Save(ExStage::kStorySaveKey, true);
    ClearAreas(3);
    OpenSlot("Forest_Ex");
    ExStage::BonusCrystal = 11;
    ExStage::BonusGold = 540;
    ExStage::BonusSoul = 22;
    ExStage::BonusSpiritNum = 1;
    for (const char* language : {"English", "Russian"}) {
        SCOPED_TRACE(language);
        LocalizationManager::Instance()->ChangeLanguage(language);
        UiManager::SwitchPanel(UiManager::MainPanel::Map);
        RunSeconds(1.5);
        Shot("map_page", language);
        ASSERT_NE(Map::Instance.Get(), nullptr);
        Map::Instance->OpenExstageOpenWnd();
        RunSeconds(0.2);
        Shot("map_open_wnd", language);
        Map::Instance->CloseExstageOpenWnd();

        ExStageInfo::Open("Forest");
        RunSeconds(0.5);
        Shot("exstage_info", language);
        ExStageInfo::StaticClose();
        Frames(1);

        const struct {
            const char* path;
            const char* file;
        } windows[] = {{ExceptionStageCancelUi::kPath, "exstage_cancel"}};
        for (const auto& w : windows) {
            GameObject* go = Modal::Open(w.path, false, true);
            ASSERT_NE(go, nullptr);
            RunSeconds(0.3);
            Shot(w.file, language);
            DestroyImmediate(go);
            Frames(1);
        }
        UiManager::SwitchPanel(UiManager::MainPanel::Battle);
        const struct {
            ExStage::EndPopup which;
            const char* file;
        } popups[] = {{ExStage::EndPopup::Win, "exstage_win"},
                      {ExStage::EndPopup::Lose, "exstage_lose"},
                      {ExStage::EndPopup::Complete, "exstage_complete"}};
        for (const auto& p : popups) {
            GameObject* go = ExStageWindows::OpenEndPopup(p.which);
            ASSERT_NE(go, nullptr);
            RunSeconds(0.5);
            Shot(p.file, language);
            DestroyImmediate(go);
            Frames(1);
        }
    }
}

// Every area's exception stage at its last level, the one with the most boosts and the largest
// rewards: its button on the map and its info window laid out in the six languages, the last
// area's drawn in English and Russian (map_page_last_area_<language>.png,
// exstage_info_last_area_<language>.png).
class ExStageAreasRender : public ashvale::testing::PagesRenderFixture {};

TEST_F(ExStageAreasRender, EveryAreasLastLevelLaysOutOnTheMapAndInItsInfoWindow) {
    Graphics::clearColor = Color::Black();
    StartGame();
    SaveManager::data().Save(ExStage::kStorySaveKey, true);
    const auto& areas = TableRegistry::Current().AreaDataArray();
    ClearAreas(static_cast<int>(areas.size()));
    UiManager::SwitchPanel(UiManager::MainPanel::Map);
    RunSeconds(1.5);
    ASSERT_NE(Map::Instance.Get(), nullptr);
    for (const AreaData& area : areas) {
        SCOPED_TRACE(area.Key());
        ExStage::ProgressList.clear();
        ExStageProgress& slot = OpenSlot(area.Key() + "_Ex");
        slot.clearedLevel = slot.MaxLevel() - 1;
        ASSERT_NE(slot.CurrentLevelData(), nullptr);
        Map::Instance->SelectArea(area.Key());
        RunSeconds(0.3);
        ExpectLaidOut(Map::Instance->gameObject(), "Map Page " + area.Key());
        const bool last = &area == &areas.back();
        if (last)
            for (const char* language : {"English", "Russian"}) {
                LocalizationManager::Instance()->ChangeLanguage(language);
                RunSeconds(0.3);
                (void)Shot(std::string("map_page_last_area_") + language + ".png");
            }
        ExStageInfo::Open(area.Key());
        RunSeconds(0.5);
        ASSERT_TRUE(ExStageInfo::IsOpen());
        GameObject* info = engine::FindObjectOfType<ExStageInfo>()->gameObject();
        ExpectLaidOut(info, "ExStageInfo " + area.Key());
        if (last)
            for (const char* language : {"English", "Russian"}) {
                LocalizationManager::Instance()->ChangeLanguage(language);
                RunSeconds(0.3);
                (void)Shot(std::string("exstage_info_last_area_") + language + ".png");
            }
        ExStageInfo::StaticClose();
        Frames(1);
    }
}

}  // namespace
}  // namespace ashvale
