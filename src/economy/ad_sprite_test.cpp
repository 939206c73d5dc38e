/*
 * Checks the ad sprite from the value curve to the rendered window, on a fixture that supplies the
 * save, the wallet, the ads and the modal layer. Draws are tested by setting the two saved counts
 * and calling GetBox many times, with assertions that hold for any random sequence or fail with
 * negligible chance. Payment is tested through a real window with a recording notice, comparing
 * wallet, disk and event count. Flights and the timer are tested by running simulated seconds.
 */
#include "economy/ad_sprite.h"

#include <gtest/gtest.h>

#include <cmath>

#include "economy/ads_manager.h"
#include "economy/testing/offers_fixture.h"
#include "engine/core/game_object.h"
#include "engine/random/random.h"
#include "engine/render/sdl_renderer.h"
#include "engine/testing/sheets.h"
#include "engine/time.h"
#include "engine/tween/tween.h"
#include "engine/ui/ui_system.h"
#include "foundation/shell/layout_check.h"
#include "foundation/shell/testing/recording_notice.h"

namespace ashvale {
namespace {

class AdSpriteTest : public testing::OffersFixture {
  protected:
    void SetUp() override {
        OffersFixture::SetUp();
        // AdBonusWnd::Create loads its template by path and throws when there is none, so this
        // must come before a window is opened.
        AdBonusWnd::RegisterTemplate();
        bag += AdSpriteManager::OnBoxOpened.Connect([this] { ++opened; });
    }
    // Puts the save straight into a given state: a got count of 0 leads to the first-box branch, 1
    // or more to the random ones.
    static void SetCounts(std::int32_t got, std::int32_t free) {
        SaveManager::data().Save(AdSpriteManager::kGotCountKey, got);
        SaveManager::data().Save(AdSpriteManager::kFreeBoxCountKey, free);
    }
    AdBonusWnd* Open(const AdBox& box) {
        AdBonusWnd* w = AdBonusWnd::Create(box);
        auto recorded = std::make_shared<testing::RecordingNotice>();
        notice = recorded.get();
        // Replaces the notice that Init has set, so it must follow Create and come before the
        // grant. The window then owns the recorder and `notice` is a bare pointer to it, to be
        // read while that window still exists.
        w->SetNotice(recorded);
        Modal::Open(w, false, true);
        Frames(1);
        return w;
    }
    int opened = 0;
    testing::RecordingNotice* notice = nullptr;
};

// The value curve, from the talent score: flat to 100, then a drop to 350 and a growing curve
// that stays a finite number however large the score.
TEST_F(AdSpriteTest, TheBoxValueFollowsTheScore) {
    // 101 gives 1.5 x 1 x 1 + 350 and 200 gives 1.5 x 100 x 10 + 350, the last score before the
    // second term.
    const std::pair<float, float> cases[] = {
        {0, 800}, {100, 800}, {101, 351.5f}, {104, 362}, {200, 1850}};
    for (const auto& [score, value] : cases)
        EXPECT_FLOAT_EQ(AdSpriteManager::BoxValue(score), value) << score;
    // Past 200 the second term joins: 1.5 x 101 x sqrt(101) + 350 + 3.
    EXPECT_NEAR(AdSpriteManager::BoxValue(201), 1875.556f, 0.01f);
    // 1.5 x 3.0e38 is already beyond the float range, so this takes the path from infinity to the
    // cap.
    EXPECT_TRUE(std::isfinite(AdSpriteManager::BoxValue(3.0e38f)));
    EXPECT_LE(AdSpriteManager::BoxValue(3.0e38f), 1.0e9f);
    // The wallet's talents of 3 make a score of exactly 100.
    EXPECT_FLOAT_EQ(CrystalShopItemModel::Score(), 100);
}

TEST_F(AdSpriteTest, TheFirstBoxEverIsGoldOnlyAndFree) {
    // The free count must not matter here, not even at 3 or 7, where a later box would be sure to
    // need an ad. GetBox leaves the got count at 0, so all 20 draws are first boxes.
    for (const std::int32_t free : {0, 2, 3, 7}) {
        SetCounts(0, free);
        for (int i = 0; i < 20; ++i) {
            const AdBox box = AdSpriteManager::GetBox();
            EXPECT_FALSE(box.IsAd) << free;
            // 800 x 0.8 to 1.5, rounded.
            EXPECT_GE(box.Gold, 600) << free;
            EXPECT_LE(box.Gold, 1200) << free;
            EXPECT_EQ(box.Soul + box.Crystal, 0) << free;
        }
    }
}

// Three free boxes after an ad box at most; then every box needs an ad until one is drawn.
TEST_F(AdSpriteTest, AfterThreeFreeBoxesEveryBoxNeedsAnAd) {
    SetCounts(1, 3);
    for (int i = 0; i < 50; ++i) {
        // Set again for each draw, because the ad box just drawn put it back to 0. From 3 the draw
        // lies in 3 to 9 and is never below 3, so the result is certain.
        SaveManager::data().Save(AdSpriteManager::kFreeBoxCountKey, 3);
        const AdBox box = AdSpriteManager::GetBox();
        EXPECT_TRUE(box.IsAd);
        EXPECT_EQ((box.Gold > 0) + (box.Soul > 0) + (box.Crystal > 0), 1) << "one kind a box";
        EXPECT_EQ(AdSpriteManager::FreeBoxCount(), 0) << "an ad box starts the count again";
    }
    // Now the count runs on by itself from draw to draw, as it does in play.
    SetCounts(1, 0);
    int freeInARow = 0, longest = 0, freeBoxes = 0;
    for (int i = 0; i < 400; ++i) {
        const AdBox box = AdSpriteManager::GetBox();
        freeInARow = box.IsAd ? 0 : freeInARow + 1;
        freeBoxes += !box.IsAd;
        longest = std::max(longest, freeInARow);
        if (!box.IsAd) {
            EXPECT_EQ(box.Soul + box.Crystal, 0) << "a free box is gold";
        }
    }
    // Holds for any sequence: the third free box in a row leaves the count at 3. The check below
    // could fail by chance, but 400 draws without a free box have odds of 0.7 to the power 400.
    EXPECT_LE(longest, 3);
    EXPECT_GT(freeBoxes, 0);
}

// A box is paid once, by the get button or by the ad's reward, and saved before it is shown.
TEST_F(AdSpriteTest, ABoxIsGrantedOnceAndSavedAtOnce) {
    AdBonusWnd* free = Open({.Gold = 900});
    EXPECT_TRUE(free->goldArea->activeSelf());
    EXPECT_FALSE(free->soulArea->activeSelf());
    EXPECT_TRUE(free->getBtn->gameObject()->activeSelf());
    EXPECT_FALSE(free->adBtn->gameObject()->activeSelf());
    // Three attempts on one box: the second click and the ad's event both meet the granted flag,
    // so the sums below stay at a single payment.
    free->OnGetClick();
    free->OnGetClick();
    free->OnAdsFinish(AdSpriteManager::kPlacement);
    EXPECT_EQ(testing::SavedWallet::Read("Gold"), 900);
    // Read from the disk as well as from the wallet, to show that the grant itself saved and no
    // later save was needed.
    EXPECT_EQ(Disk().Load("Wallet/Gold", 0), 900);
    EXPECT_EQ(Disk().Load(AdSpriteManager::kGotCountKey, 0), 1);
    EXPECT_EQ(opened, 1);
    ASSERT_EQ(notice->rewards.size(), 1u);
    EXPECT_EQ(notice->rewards[0].gold, 900);
    Frames(1);

    AdBonusWnd* ad = Open({.Crystal = 60, .IsAd = true});
    EXPECT_TRUE(ad->adBtn->gameObject()->activeSelf());
    EXPECT_FALSE(ad->getBtn->gameObject()->activeSelf());
    ad->OnGetClick();
    EXPECT_EQ(Crystals(), 0) << "an ad box is not taken without its ad";
    // Goes through the button, so the listener added in Start and ShowAd are covered too; the
    // tracker shows that an ad was really asked for.
    ad->adBtn->onClick.Invoke();
    ASSERT_TRUE(ads->tracker);
    ad->OnAdsFinish("doublemc:L");
    EXPECT_EQ(Crystals(), 0) << "another offer's ad";
    ads->Complete();
    // The ad's completion has already paid; this repeated event must leave the crystals at 60, not
    // 120.
    ad->OnAdsFinish(AdSpriteManager::kPlacement);
    EXPECT_EQ(Crystals(), 60);
    EXPECT_EQ(Disk().Load("Wallet/Crystal", 0), 60);
    // Two boxes in the whole test, the free one and this one.
    EXPECT_EQ(AdSpriteManager::GotCount(), 2);
    EXPECT_EQ(opened, 2);
}

TEST_F(AdSpriteTest, TheSpriteFliesAcrossInTenSecondsAndATapOpensItsBox) {
    AdSprite* sprite = AdSprite::Build(canvas->transform());
    EXPECT_EQ(AdSprite::Instance.Get(), sprite);
    EXPECT_FALSE(sprite->Flying());
    sprite->FlyAnim(-256, 1080 + 256);
    auto* rt = static_cast<engine::RectTransform*>(sprite->transform());
    RunSeconds(5);
    EXPECT_TRUE(sprite->Flying());
    // Halfway between -256 and 1336 is 540. At about 159 units a second the tolerance of 20 allows
    // for roughly an eighth of a second.
    EXPECT_NEAR(rt->anchoredPosition().x, 540, 20);
    // 10.1 s in all, just past the end of the flight.
    RunSeconds(5.1);
    EXPECT_FALSE(sprite->Flying()) << "hidden at the end of its flight";

    sprite->FlyAnim(-256, 1080 + 256);
    RunSeconds(2);
    sprite->btn->onClick.Invoke();
    Frames(1);
    EXPECT_FALSE(sprite->Flying());
    const auto windows = Layer()->gameObject()->GetComponentsInChildren<AdBonusWnd>();
    ASSERT_EQ(windows.size(), 1u);
    // No counts were set in this test, so the tap draws the first box.
    EXPECT_FALSE(windows[0]->Box().IsAd) << "the first box ever";
    EXPECT_FALSE(windows[0]->IsCanBack());

    // A sprite built again replaces the one before.
    AdSprite* again = AdSprite::Build(canvas->transform());
    // Gives a replaced sprite a frame to go; its OnDestroy must leave Instance pointing at the new
    // one.
    Frames(1);
    EXPECT_EQ(AdSprite::Instance.Get(), again);
}

// Every 120 s of real time, also while the game is paused, the sprite takes off and the time is
// kept.
TEST_F(AdSpriteTest, TheSpriteFliesEveryTwoMinutesOfRealTime) {
    AdSprite* sprite = AdSprite::Build(canvas->transform());
    engine::GameObject::Create("AdSpriteManager")->AddComponent<AdSpriteManager>();
    // Stops game time, so a timer that followed the time scale would never step.
    engine::Time::timeScale = 0;
    RunSeconds(119);
    EXPECT_FALSE(sprite->Flying());
    // The time is written by the timer's step, so before the first flight the key must not exist.
    EXPECT_FALSE(SaveManager::data().KeyExists(AdSpriteManager::kLastTimeKey));
    RunSeconds(1.5);
    EXPECT_TRUE(sprite->Flying());
    EXPECT_EQ(SaveManager::data().Load<engine::DateTime>(AdSpriteManager::kLastTimeKey), now);
    // The flight's tweens do not ask for real time as the timer does, so the scale is restored
    // before the flight is followed to its end.
    engine::Time::timeScale = 1;
    RunSeconds(11);
    EXPECT_FALSE(sprite->Flying());
    // 119 + 1.5 + 11 + 109 = 240.5 s, just past the second step at 240.
    RunSeconds(109);
    EXPECT_TRUE(sprite->Flying()) << "the second flight";
}

TEST_F(AdSpriteTest, TheBoxWindowFitsInEveryLanguage) {
    // One box of each kind, so each row is laid out, and with both values of IsAd, so each button
    // is too.
    for (const AdBox& box : {AdBox{.Gold = 123456}, AdBox{.Soul = 4567, .IsAd = true},
                             AdBox{.Crystal = 89, .IsAd = true}}) {
        AdBonusWnd* w = Open(box);
        const auto problems =
            LayoutCheck::InEveryLanguage(w->gameObject(), "Ad box", [&] { Frames(2); });
        EXPECT_TRUE(problems.empty()) << LayoutCheck::Report(problems);
        // Closes without a grant, so the next box starts with no window of the last one open.
        w->Close(PopupResult::Canceled);
        Frames(1);
    }
}

// Pictures of the sprite in flight over the sky and of its box window, in English and
// Japanese (ad_sprite_*.png).
TEST_F(AdSpriteTest, RendersTheSpriteInFlightAndItsBox) {
    engine::SdlRenderer renderer{1080, 1920};
    const auto shot = [&](const std::string& file) {
        Frames(1);
        // The assertion returns from the lambda alone: a picture that fails is reported and the
        // test goes on.
        ASSERT_TRUE(engine::testing::SaveSheet(renderer, file));
    };
    engine::Graphics::SetRenderer(&renderer);
    engine::Graphics::clearColor = engine::Color{0.45f, 0.70f, 0.92f, 1};
    for (const std::string& language :
         {std::string(LocalizationManager::English), std::string(LocalizationManager::Japanese)}) {
        const std::string tag = language == LocalizationManager::English ? "" : "_ja";
        UseLanguage(language);
        AdSprite* sprite = AdSprite::Build(canvas->transform());
        sprite->FlyAnim(-256, 1080 + 256);
        // Four tenths of the way, at an x of about 381, so the whole sprite is in view.
        RunSeconds(4);
        shot("ad_sprite_flight" + tag + ".png");
        EXPECT_TRUE(sprite->Flying());
        AdBonusWnd* w = Open({.Soul = 1250, .IsAd = true});
        // Run before the picture so that no animation is caught halfway.
        engine::Tween::KillAll(true);
        shot("ad_sprite_box" + tag + ".png");
        // The shift drops the lowest byte, alpha, and leaves red on top. The sky's red is 0.45 x
        // 255, about 115, below the limit of 144, so bare background at this point fails the
        // check.
        const std::uint32_t centre = renderer.ReadPixels()->PixelRGBA(540, 1000) >> 8;
        EXPECT_GT((centre >> 16) & 0xff, 0x90) << "the window's parchment";
        w->Close(PopupResult::Canceled);
        Frames(1);
    }
    // The renderer is a local of this test; the engine must not keep a pointer to it after the
    // test returns.
    engine::Graphics::SetRenderer(nullptr);
}

}  // namespace
}  // namespace ashvale
