/*
 * Tests the music and effects side of AudioManager against sources that hold silent clips. Volume
 * settings are checked in two places, on the source and in the save data, since a setter must
 * write both. Music reaches the manager here through the AudioHooks slots, so a test that fills
 * neither runs with no music source at all. The manager's functions are static, so the tests call
 * them directly and then run frames or seconds to get through the stage fade or past the end of a
 * clip.
 */
#include "foundation/shell/audio_manager.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "foundation/save/general_save_store.h"
#include "foundation/save/save_manager.h"
#include "foundation/shell/testing/shell_fixture.h"

namespace ashvale {
namespace {
using namespace engine;

// Each test starts with one AudioManager and two idle 60-second music sources. Neither source is
// offered to the manager until the test calls UseTitle or UseStage.
class AudioManagerTest : public ashvale::testing::ShellFixture {
  protected:
    void SetUp() override {
        ShellFixture::SetUp();
        GameObject* go = GameObject::Create("AudioManager");
        go->AddComponent<AudioSource>()->playOnAwake = false;
        go->AddComponent<AudioManager>();
        title = MakeSource("Title", 60);
        stage = MakeSource("Stage", 60);
    }
    static AudioSource* MakeSource(const std::string& name, double length) {
        auto* s = GameObject::Create(name)->AddComponent<AudioSource>();
        s->playOnAwake = false;
        s->clip = AudioClip::Silent(name, length);
        return s;
    }
    void UseTitle() {
        AudioHooks::titleBgm = [this] { return title; };
    }
    void UseStage() {
        AudioHooks::currentStageSource = [this] { return stage; };
    }
    AudioSource* title = nullptr;
    AudioSource* stage = nullptr;
};

TEST_F(AudioManagerTest, FreshSaveGivesBothVolumesTheDefault) {
    EXPECT_FLOAT_EQ(AudioManager::BgmVolume(), 0.6f);
    EXPECT_FLOAT_EQ(AudioManager::SoundVolume(), 0.6f);
}

TEST_F(AudioManagerTest, MusicVolumeOnTheTitlePageAppliesAtOnceAndIsStored) {
    UseTitle();
    // No PlayTitleBgm has run yet, so the setter has to fetch the source through the titleBgm slot
    // by itself.
    AudioManager::SetBgmVolume(0.25f);  // before the title music was set up
    EXPECT_EQ(AudioManager::MusicSource(), title);
    EXPECT_FLOAT_EQ(title->volume(), 0.25f);
    EXPECT_FLOAT_EQ(SaveManager::data().Load("AudioSetting/BgmVolume", 0.0f), 0.25f);

    AudioManager::PlayTitleBgm();
    EXPECT_TRUE(title->loop);
    EXPECT_FLOAT_EQ(title->volume(), 0.25f);
}

TEST_F(AudioManagerTest, MusicVolumeWithoutAnySourceIsStillStored) {
    AudioManager::SetBgmVolume(0.1f);
    EXPECT_EQ(AudioManager::MusicSource(), nullptr);
    EXPECT_FLOAT_EQ(GeneralSaveStore::BgmVolume(), 0.1f);
}

TEST_F(AudioManagerTest, StageLoadSwitchesTheMusicAndFadesItIn) {
    UseTitle();
    UseStage();
    AudioManager::PlayTitleBgm();
    AudioManager::SetBgmVolume(0.8f);
    AudioHooks::stageLoaded.Invoke();
    EXPECT_EQ(AudioManager::MusicSource(), stage);
    EXPECT_TRUE(stage->loop);
    // The fade takes 2 seconds towards 0.8. After two frames the volume must be under half of
    // that, about one second later somewhere in between, and after 2.1 seconds and the two frames
    // at the target.
    Frames(2);
    const float early = stage->volume();
    EXPECT_LT(early, 0.4f);
    RunSeconds(1.0);
    const float middle = stage->volume();
    EXPECT_GT(middle, early);
    EXPECT_LT(middle, 0.8f);
    RunSeconds(1.1);
    EXPECT_FLOAT_EQ(stage->volume(), 0.8f);
}

TEST_F(AudioManagerTest, SliderDuringTheFadeWins) {
    UseStage();
    AudioManager::PlayStageBgm();
    RunSeconds(0.5);
    AudioManager::SetBgmVolume(0.3f);
    // 0.5 + 2.0 seconds goes past the fade's 2-second end, so a fade that was still running would
    // have replaced 0.3 by its own target.
    RunSeconds(2.0);
    EXPECT_FLOAT_EQ(stage->volume(), 0.3f);
}

TEST_F(AudioManagerTest, EffectsVolumeFollowsRegisteredSourcesAndSkipsDestroyedOnes) {
    AudioSource* loop = MakeSource("Loop", 3);
    AudioSource* gone = MakeSource("Gone", 3);
    AudioManager::AddSfx(loop);
    AudioManager::AddSfx(gone);
    // Registering null must be harmless, and registering a live source applies the current effects
    // volume at once, here the default 0.6.
    AudioManager::AddSfx(nullptr);
    EXPECT_FLOAT_EQ(loop->volume(), 0.6f);
    DestroyImmediate(gone->gameObject());
    AudioManager::SetSoundVolume(0.2f);
    EXPECT_FLOAT_EQ(loop->volume(), 0.2f);
    EXPECT_FLOAT_EQ(SaveManager::data().Load("AudioSetting/SfxVolume", 0.0f), 0.2f);
    EXPECT_NE(AudioManager::SharedSfxSource()->volume(), 0.2f);  // it takes it at each play

    AudioManager::RemoveSfx(loop);
    // loop is no longer registered, so it keeps 0.2 while the stored volume moves on to 0.9.
    AudioManager::SetSoundVolume(0.9f);
    EXPECT_FLOAT_EQ(loop->volume(), 0.2f);
}

TEST_F(AudioManagerTest, StartPositionAtTheClipEnd) {
    auto clip = AudioClip::Silent("Hit", 2);
    struct Case {
        float start, managerTime, controllerTime;
    };
    // With a 2-second clip, 0.5 is used as given by both. At exactly 2.0 the manager already
    // starts from 0 while the controller keeps 2.0; at 3.0 both start from 0.
    const Case cases[] = {{0.5f, 0.5f, 0.5f}, {2.0f, 0.0f, 2.0f}, {3.0f, 0.0f, 0.0f}};
    for (const Case& c : cases) {
        AudioManager::PlaySfx(clip, c.start);
        AudioSource* shared = AudioManager::SharedSfxSource();
        EXPECT_EQ(shared->clip, clip);
        EXPECT_NEAR(shared->time(), c.managerTime, 1e-4) << c.start;
        shared->Stop();

        AudioSource* own = MakeSource("Own", 2);
        auto* sfx = own->gameObject()->AddComponent<SfxController>();
        own->Stop();
        sfx->Play(c.start);
        EXPECT_NEAR(own->time(), c.controllerTime, 1e-4) << c.start;
        DestroyImmediate(own->gameObject());
    }
}

TEST_F(AudioManagerTest, SharedSourceTakesTheEffectsVolumeAtEachPlay) {
    AudioManager::SetSoundVolume(0.35f);
    AudioManager::PlaySfx(AudioClip::Silent("Click", 0.2), 0);
    EXPECT_FLOAT_EQ(AudioManager::SharedSfxSource()->volume(), 0.35f);
    EXPECT_TRUE(AudioManager::SharedSfxSource()->isPlaying());
}

TEST_F(AudioManagerTest, CopiedSourceGoesOnAfterItsWindowIsDestroyed) {
    GameObject* window = GameObject::Create("Window");
    auto* src = window->AddComponent<AudioSource>();
    src->playOnAwake = false;
    src->clip = AudioClip::Silent("Buy", 1);
    AudioManager::PlaySfx(src, 0.25f);
    Ref<AudioSource> played = AudioManager::SharedSfxSource();
    ASSERT_TRUE(played);
    EXPECT_NE(played->gameObject(), window);
    DestroyImmediate(window);
    Frames(3);
    ASSERT_TRUE(played);
    EXPECT_TRUE(played->isPlaying());

    // A newer copy replaces it; the old one is freed once it went quiet.
    auto* next = MakeSource("Next", 1);
    AudioManager::PlaySfx(next, 0);
    // 1.2 seconds outlasts what was left of the old clip, and the Ref turns false once its object
    // is gone.
    RunSeconds(1.2);
    EXPECT_FALSE(played);
}

TEST_F(AudioManagerTest, UnmuteRestoresTheVolumeFromBeforeTheMute) {
    UseTitle();
    AudioManager::PlayTitleBgm();
    AudioSource* loop = MakeSource("Loop", 3);
    AudioManager::AddSfx(loop);
    AudioManager::SetSoundVolume(0.45f);
    AudioManager::Mute(true);
    AudioManager::Mute(true);  // a second mute must not remember 0
    EXPECT_TRUE(title->mute());
    EXPECT_TRUE(loop->mute());
    EXPECT_TRUE(AudioManager::SharedSfxSource()->mute());
    EXPECT_FLOAT_EQ(GeneralSaveStore::SfxVolume(), 0.0f);
    AudioManager::Mute(false);
    EXPECT_FALSE(title->mute());
    // Had the second mute saved its own starting volume, 0 would come back here in place of 0.45.
    EXPECT_FLOAT_EQ(GeneralSaveStore::SfxVolume(), 0.45f);
    EXPECT_FLOAT_EQ(loop->volume(), 0.45f);
}

TEST_F(AudioManagerTest, ClickHandlerPlaysItsClipOnTheSharedSource) {
    AudioSource* button = MakeSource("ButtonSound", 0.3);
    auto* handler = button->gameObject()->AddComponent<EventHandler>();
    PointerEventData e;
    handler->OnPointerClick(e);
    EXPECT_EQ(AudioManager::SharedSfxSource()->clip, button->clip);
    EXPECT_TRUE(AudioManager::SharedSfxSource()->isPlaying());
}

TEST_F(AudioManagerTest, ButtonControllerNeverPlaysOnItsOwn) {
    GameObject* go = GameObject::Create("Btn");
    // The object stays inactive until both components are on it, so they wake together;
    // playOnAwake is left untouched here for the controller to turn off.
    go->SetActive(false);
    auto* src = go->AddComponent<AudioSource>();
    src->clip = AudioClip::Silent("Tick", 0.3);
    go->AddComponent<UiButtonSfxController>();
    go->SetActive(true);
    EXPECT_FALSE(src->playOnAwake);
}

}  // namespace
}  // namespace ashvale
