/*
 * Runs audio components through simulated frames on the silent backend and checks what they report
 * about playing, position, volume and mute. A frame lasts 0.25 s here, so four frames make one
 * second, and the silent clips have lengths chosen to end or wrap within a few frames. The last
 * test does without the fixture and opens a device, accepting either outcome.
 */
#include "engine/audio/audio_source.h"

#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/testing/world_fixture.h"

namespace ashvale::engine {
namespace {

class AudioSourceTest : public testing::WorldFixture {
  protected:
    void SetUp() override {
        WorldFixture::SetUp();
        Audio::UseSilent();
        step = 0.25;
    }
};

TEST_F(AudioSourceTest, PlaysOnAwakeFromAStartTimeAndStops) {
    GameObject* go = GameObject::Create("Music");
    // Inactive while the clip and start time are set, so that activation is what starts playback,
    // with both in place.
    go->SetActive(false);
    auto* src = go->AddComponent<AudioSource>();
    src->clip = AudioClip::Silent("bgm", 3);
    src->SetTime(1);
    go->SetActive(true);  // play on awake
    EXPECT_TRUE(src->isPlaying());
    Frames(4);
    EXPECT_NEAR(src->time(), 2, 1e-6);
    Frames(4);
    EXPECT_FALSE(src->isPlaying());  // not looping: over at 3 s

    src->loop = true;
    src->Play();
    Frames(14);  // 3.5 s
    EXPECT_TRUE(src->isPlaying());
    // 3.5 s into a 3 s loop is 0.5 s. This also shows that the second Play began at 0: a start at
    // 1 would give 1.5.
    EXPECT_NEAR(src->time(), 0.5, 1e-6);
    src->Pause();
    Frames(4);
    EXPECT_NEAR(src->time(), 0.5, 1e-6);
    src->UnPause();
    EXPECT_TRUE(src->isPlaying());
    go->SetActive(false);  // disabling stops it
    EXPECT_FALSE(src->isPlaying());
}

TEST_F(AudioSourceTest, LoopTurnedOnWhilePlayingKeepsTheSoundGoing) {
    auto* src = GameObject::Create("Stage")->AddComponent<AudioSource>();
    src->clip = AudioClip::Silent("bgm/stage", 1);
    src->Play();
    // Writes the field directly, not through SetLoop, so the playing voice has to learn of it
    // during the frames that follow.
    src->loop = true;  // as the stage music is switched to looping once it plays
    Frames(6);         // 1.5 s
    EXPECT_TRUE(src->isPlaying());
    EXPECT_NEAR(src->time(), 0.5, 1e-6);
}

TEST_F(AudioSourceTest, VolumeIsClampedAndMuteKeepsPlaying) {
    auto* src = GameObject::Create("Sfx")->AddComponent<AudioSource>();
    src->SetVolume(1.7f);
    EXPECT_FLOAT_EQ(src->volume(), 1);
    src->SetVolume(-1);
    EXPECT_FLOAT_EQ(src->volume(), 0);
    src->clip = AudioClip::Silent("hit", 1);
    src->Play();
    src->SetMute(true);
    EXPECT_TRUE(src->isPlaying());
    // A copy does not own the original's sound.
    GameObject* copy = Instantiate(src->gameObject());
    // The copy has no voice of its own, so its Stop must leave the original's voice alone.
    copy->GetComponent<AudioSource>()->Stop();
    EXPECT_TRUE(src->isPlaying());
}

TEST(AudioDevice, OpensWithTheDummyDriverOrFallsBackToSilence) {
    // CI sets SDL_AUDIODRIVER=dummy; either way the backend answers.
    bool opened = Audio::OpenDevice();
    EXPECT_EQ(Audio::Backend().IsSilent(), !opened);
    auto clip = AudioClip::Silent("x", 1);
    int voice = Audio::Backend().Play(clip, 0.5f, false, 0);
    EXPECT_GT(voice, 0);
    Audio::Shutdown();
    EXPECT_TRUE(Audio::Backend().IsSilent());
}

}  // namespace
}  // namespace ashvale::engine
