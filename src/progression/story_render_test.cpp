// The story panel and the offline bonus window as a player sees them, through the game's own
// renderer: the intro over the first stage, the offline window before and after its ad, each
// laid out in the six languages, the ending after the last boss, and every story row's picture
// on one contact sheet.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "battle/loop_stage.h"
#include "battle/testing/pages_fixture.h"
#include "engine/render/sdl_renderer.h"
#include "engine/testing/sheets.h"
#include "engine/tween/tween.h"
#include "engine/ui/ui_system.h"
#include "foundation/localization/localization_manager.h"
#include "foundation/save/general_save_store.h"
#include "foundation/shell/layout_check.h"
#include "foundation/shell/testing/shell_fixture.h"
#include "foundation/trusted_clock.h"
#include "progression/offline_bonus.h"
#include "progression/offline_bonus_popup.h"
#include "progression/story_panel.h"

namespace ashvale {
namespace {
using namespace engine;

class StoryRender : public ashvale::testing::PagesRenderFixture {
  protected:
    void SetUp() override {
        PagesRenderFixture::SetUp();
        watchStories = true;
    }
    // The frame in English and in Japanese: `name`.png and `name`_ja.png.
    void ShotsInEnglishAndJapanese(const std::string& name,
                                   const std::function<void(const Bitmap&)>& check = {}) {
        for (const auto& [language, suffix] : {std::pair{LocalizationManager::English, ""},
                                               std::pair{LocalizationManager::Japanese, "_ja"}}) {
            localization->ChangeLanguage(std::string(language));
            auto frame = Shot(name + suffix + ".png");
            if (check && frame) check(*frame);
        }
    }
};

TEST_F(StoryRender, TheIntroOverTheFirstStage) {
    Graphics::clearColor = Color::Black();
    StartGame();
    auto* story = FindObjectOfType<StoryPanelUiController>();
    ASSERT_NE(story, nullptr);
    ASSERT_EQ(story->CurrentStory()->Key(), "Intro");
    RunSeconds(1);  // the opening fade runs on real time, under the paused game
    ExpectLaidOut(story->gameObject(), "Story Panel");
    ShotsInEnglishAndJapanese("story_intro", [story](const Bitmap& frame) {
        // The picture's sky in the frame's upper half.
        EXPECT_GT((frame.PixelRGBA(540, 330) >> 8) & 0xff, 0xA0u);
        EXPECT_NE(story->description->text(), "");
    });
}

TEST_F(StoryRender, TheEndingAfterTheLastBossInTwoPanels) {
    Graphics::clearColor = Color::Black();
    StartGame();
    auto* story = FindObjectOfType<StoryPanelUiController>();
    ASSERT_NE(story, nullptr);
    while (story->IsShowing()) story->Close();
    RunSeconds(1);
    story->ClearStageAction(LoopStage::LastStageId());
    ASSERT_TRUE(story->IsShowing());
    EXPECT_EQ(story->CurrentStory()->Key(), "Ending");
    RunSeconds(1);
    ExpectLaidOut(story->gameObject(), "Story Panel (ending)");
    ShotsInEnglishAndJapanese("story_ending");
    story->Close();
    ASSERT_TRUE(story->IsShowing());
    EXPECT_EQ(story->CurrentStory()->Key(), "Ending-2");
    ExpectLaidOut(story->gameObject(), "Story Panel (ending, second)");
    ShotsInEnglishAndJapanese("story_ending2");
    story->Close();
    EXPECT_FALSE(story->IsShowing());
    EXPECT_EQ(Time::timeScale, 1);
    // Seen once: a later clear of the last stage shows nothing.
    story->ClearStageAction(LoopStage::LastStageId());
    EXPECT_FALSE(story->IsShowing());
}

TEST_F(StoryRender, TheOfflineWindowBeforeAndAfterTheAd) {
    Graphics::clearColor = Color::Black();
    StartGame();
    while (auto* story = FindObjectOfType<StoryPanelUiController>()) {
        if (!story->IsShowing()) break;
        story->Close();
    }
    RunSeconds(3);
    const DateTime now = TrustedClock::UtcNow();
    GeneralSaveStore::SetGameStartTime(now);
    GeneralSaveStore::SetGameQuitTime(now.AddHours(-2).AddMinutes(-17).AddSeconds(-5));
    OfflineBonusManager::TryObtainOfflineBonus();
    Frames(1);
    auto* w = OpenWindow<OfflineBonusPopup>();
    ASSERT_NE(w, nullptr);
    ExpectLaidOut(w->gameObject(), "Offline Bonus Wnd");
    ShotsInEnglishAndJapanese("offline_bonus", [w](const Bitmap&) {
        EXPECT_NE(w->descTime->text().find("2"), std::string::npos) << w->descTime->text();
    });
    w->OnAdsFinished(OfflineBonusManager::kAdPlacement);
    ASSERT_TRUE(w->isDoubled);
    ExpectLaidOut(w->gameObject(), "Offline Bonus Wnd (doubled)");
    ShotsInEnglishAndJapanese("offline_bonus_doubled");
}

class StoryPictures : public ashvale::testing::ShellFixture {
  protected:
    void TearDown() override {
        Graphics::SetRenderer(nullptr);
        ShellFixture::TearDown();
    }
    SdlRenderer renderer{1080, 1920};
};

TEST_F(StoryPictures, EveryStoryRowsPictureOnOneSheet) {
    Graphics::SetRenderer(&renderer);
    Graphics::clearColor = Color{0.95f, 0.89f, 0.76f, 1};
    const auto& rows = TableRegistry(GameTables()).GetSceneTables().story.dataArray;
    ASSERT_FALSE(rows.empty());
    // Three to a row, as many rows as the table needs (up to five fill the sheet).
    constexpr std::size_t kColumns = 3;
    constexpr float kSide = 330, kGap = 20;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const float x = kGap + static_cast<float>(i % kColumns) * (kSide + kGap);
        const float y = 1920 - static_cast<float>(i / kColumns + 1) * (kSide + kGap);
        Box(rows[i].Key(), canvas->transform(), x, y, kSide, kSide)
            ->GetComponent<Image>()
            ->SetSprite(Sprites::Load(StoryPanelUiController::kPicturePrefix + rows[i].PicName(),
                                      static_cast<int>(kSide), static_cast<int>(kSide)));
    }
    Frames(1);
    ASSERT_TRUE(engine::testing::SaveSheet(renderer, "story_pictures.png"));
    for (const auto& row : rows) {
        auto sprite = Sprites::Load(StoryPanelUiController::kPicturePrefix + row.PicName());
        EXPECT_EQ(sprite->Width(), 912) << row.PicName();
        EXPECT_EQ(sprite->Height(), 912) << row.PicName();
    }
}

}  // namespace
}  // namespace ashvale
