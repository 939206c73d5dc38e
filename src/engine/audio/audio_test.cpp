#include "engine/audio/audio.h"

#include <gtest/gtest.h>

#include "engine/time.h"

namespace ashvale::engine {
namespace {

void Advance(double seconds) {
    Time::BeginFrame(seconds, Time::realtimeSinceStartup + seconds);
}

TEST(SilentAudio, KeepsPositionAndEndsClipsOnGameTime) {
    Audio::UseSilent();
    auto& backend = Audio::Backend();
    ASSERT_TRUE(backend.IsSilent());
    auto clip = AudioClip::Silent("hit", 2.0);
    int once = backend.Play(clip, 1, false, 0.5);
    int looped = backend.Play(clip, 1, true, 0);
    ASSERT_GT(once, 0);
    Advance(1.0);
    EXPECT_TRUE(backend.IsPlaying(once));
    EXPECT_NEAR(backend.Position(once), 1.5, 1e-9);
    Advance(1.0);
    EXPECT_FALSE(backend.IsPlaying(once));
    EXPECT_NEAR(backend.Position(once), 2.0, 1e-9);  // held at the end
    Advance(0.5);
    EXPECT_TRUE(backend.IsPlaying(looped));
    EXPECT_NEAR(backend.Position(looped), 0.5, 1e-9);
    backend.Stop(looped);
    EXPECT_FALSE(backend.IsPlaying(looped));
    EXPECT_EQ(backend.Play(nullptr, 1, false, 0), 0);
}

TEST(AudioClips, MissingClipIsNullAndNeverThrows) {
    EXPECT_EQ(AudioClips::Load("no/such/clip"), nullptr);
}

}  // namespace
}  // namespace ashvale::engine
