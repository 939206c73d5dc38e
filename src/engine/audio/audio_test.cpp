#include "engine/audio/audio.h"

#include <SDL2/SDL_mixer.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>

#include "engine/render/asset_paths.h"
#include "engine/testing/allocation_counter.h"
#include "engine/testing/temp_data_dir.h"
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

// Effects played over and over, as a battle plays its hits: once warm, a play allocates nothing
// (played-out voices make room), and every voice still plays and ends. Returns the allocations
// made by the warm plays. `stop`: stop the voices too (a device plays in real time, so game
// time running on does not free its channels).
long WarmOneShots(AudioBackend& backend, const std::shared_ptr<AudioClip>& clip, bool stop) {
    const double len = clip->length();
    auto round = [&] {
        int a = backend.Play(clip, 1, false, 0);
        int b = backend.Play(clip, 0.5f, false, 0);
        EXPECT_TRUE(backend.IsPlaying(a) && backend.IsPlaying(b));
        Advance(len * 0.6);
        EXPECT_TRUE(backend.IsPlaying(b));
        Advance(len * 0.6);
        EXPECT_FALSE(backend.IsPlaying(a) || backend.IsPlaying(b));
        if (stop) {
            backend.Stop(a);
            backend.Stop(b);
        }
    };
    for (int i = 0; i < 3; ++i) round();
    if (!testing::kCountsAllocations) return 0;
    testing::AllocationCount count;
    for (int i = 0; i < 20; ++i) round();
    count.Stop();
    return count.Made();
}

TEST(SilentAudio, WarmOneShotsAllocateNothing) {
    if (!testing::kCountsAllocations) GTEST_SKIP() << "allocations are not counted here";
    Audio::UseSilent();
    EXPECT_EQ(WarmOneShots(Audio::Backend(), AudioClip::Silent("hit", 0.5), false), 0);
}

TEST(SilentAudio, ThePositionStandsStillWhileTheApplicationIsPaused) {
    Audio::UseSilent();
    auto& backend = Audio::Backend();
    int voice = backend.Play(AudioClip::Silent("bgm", 2.0), 1, false, 0);
    Advance(0.5);
    backend.SetPaused(true);
    Advance(10);  // the game loop runs on while the window is in the background
    EXPECT_TRUE(backend.IsPlaying(voice));
    EXPECT_NEAR(backend.Position(voice), 0.5, 1e-9);
    backend.SetPaused(false);
    Advance(1.0);
    EXPECT_NEAR(backend.Position(voice), 1.5, 1e-9);
    backend.SetPaused(true);  // a second pause counts from its own start
    Advance(3);
    backend.SetPaused(false);
    Advance(0.25);
    EXPECT_NEAR(backend.Position(voice), 1.75, 1e-9);
}

TEST(AudioClips, MissingClipIsNullAndNeverThrows) {
    EXPECT_EQ(AudioClips::Load("no/such/clip"), nullptr);
}

TEST(AudioSamples, StartInsideAClipCutsOrTurnsItRound) {
    const std::vector<std::uint8_t> clip = {1, 1, 2, 2, 3, 3, 4, 4};  // four 2-byte frames
    struct Case {
        const char* name;
        std::size_t startFrame;
        bool loop;
        std::vector<std::uint8_t> expected;
    };
    const Case cases[] = {
        {"single play keeps the tail", 1, false, {2, 2, 3, 3, 4, 4}},
        {"loop turns the clip round", 3, true, {4, 4, 1, 1, 2, 2, 3, 3}},
        {"loop start past the end wraps", 6, true, {3, 3, 4, 4, 1, 1, 2, 2}},
        {"start at 0 needs no copy", 0, false, {}},
        {"single play past the end has nothing", 4, false, {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SamplesFrom(clip.data(), clip.size(), 2, c.startFrame, c.loop), c.expected)
            << c.name;
}

// A mono 8-bit WAV of silence, `seconds` long.
void WriteWav(const std::filesystem::path& file, double seconds) {
    const std::uint32_t rate = 8000;
    const auto samples = static_cast<std::uint32_t>(seconds * rate);
    std::ofstream out(file, std::ios::binary);
    auto u32 = [&](std::uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](std::uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    out.write("RIFF", 4);
    u32(36 + samples);
    out.write("WAVEfmt ", 8);
    u32(16);
    u16(1);  // PCM
    u16(1);  // mono
    u32(rate);
    u32(rate);  // bytes per second
    u16(1);     // block align
    u16(8);     // bits per sample
    out.write("data", 4);
    u32(samples);
    const std::string silence(samples, static_cast<char>(128));
    out.write(silence.data(), static_cast<std::streamsize>(silence.size()));
}

class MixerAudio : public ::testing::Test {
  protected:
    void SetUp() override {
        root = temp.Path();
        std::filesystem::create_directories(root / "audio" / "bgm");
        WriteWav(root / "audio" / "bgm" / "stage.wav", AudioClips::kStreamSeconds + 1);
        WriteWav(root / "audio" / "bgm" / "title.wav", AudioClips::kStreamSeconds + 2);
        WriteWav(root / "audio" / "hit.wav", 1);
        AssetPaths::SetRoot(root.string());
        const char* old = std::getenv("SDL_AUDIODRIVER");
        savedDriver = old ? std::optional<std::string>(old) : std::nullopt;
        setenv("SDL_AUDIODRIVER", "dummy", 1);  // a device that opens on any machine
    }
    void TearDown() override {
        Audio::Shutdown();
        if (savedDriver)
            setenv("SDL_AUDIODRIVER", savedDriver->c_str(), 1);
        else
            unsetenv("SDL_AUDIODRIVER");
    }
    testing::TempDataDir temp;  // a fresh folder: tests run side by side
    std::filesystem::path root;
    std::optional<std::string> savedDriver;
};

TEST_F(MixerAudio, LongClipsStreamAsMusicAndShortOnesPlayOnChannels) {
    ASSERT_TRUE(Audio::OpenDevice());
    auto& backend = Audio::Backend();
    ASSERT_FALSE(backend.IsSilent());
    auto stage = AudioClips::Load("bgm/stage");
    auto title = AudioClips::Load("bgm/title");
    auto hit = AudioClips::Load("hit");
    ASSERT_TRUE(stage && title && hit);
    EXPECT_TRUE(stage->isStream());
    EXPECT_NEAR(stage->length(), AudioClips::kStreamSeconds + 1, 0.01);
    EXPECT_FALSE(hit->isStream());
    EXPECT_NEAR(hit->length(), 1, 0.01);

    // One music stream at a time: the new one takes it from the voice that had it.
    int first = backend.Play(title, 1, true, 0);
    int second = backend.Play(stage, 1, true, 3);
    EXPECT_FALSE(backend.IsPlaying(first));
    EXPECT_TRUE(backend.IsPlaying(second));
    EXPECT_NEAR(backend.Position(second), 3, 1e-6);
    // Effects play beside the music, from a start time too.
    int a = backend.Play(hit, 1, false, 0.5);
    int b = backend.Play(hit, 1, true, 0.25);
    EXPECT_TRUE(backend.IsPlaying(a));
    EXPECT_TRUE(backend.IsPlaying(b));
    EXPECT_TRUE(backend.IsPlaying(second));
    EXPECT_NEAR(backend.Position(a), 0.5, 1e-6);
    // A start at the very end of a single play is over at once.
    EXPECT_FALSE(backend.IsPlaying(backend.Play(hit, 1, false, 1)));
    backend.Stop(second);
    EXPECT_FALSE(backend.IsPlaying(second));

    // Looping turned on while a sound plays keeps its voice and runs on past the end.
    for (const auto& clip : {hit, stage}) {
        int voice = backend.Play(clip, 1, false, 0);
        backend.SetLoop(voice, true);
        Advance(clip->length() + 0.5);
        EXPECT_TRUE(backend.IsPlaying(voice)) << clip->name();
        EXPECT_NEAR(backend.Position(voice), 0.5, 1e-3) << clip->name();
        backend.Stop(voice);
    }
}

// The mixer reads a channel's samples up to the moment it lets the channel go; this reads
// them all once more at that moment, through an effect's end callback.
struct ReadAtHalt {
    const Uint8* samples = nullptr;
    Uint32 bytes = 0;
    int halts = 0;
    unsigned sum = 0;
};
void NoEffect(int, void*, int, void*) {}
void ReadTheSamples(int, void* udata) {
    auto& read = *static_cast<ReadAtHalt*>(udata);
    unsigned sum = 0;
    for (Uint32 i = 0; i < read.bytes; ++i) sum += read.samples[i];
    read.sum = sum;
    ++read.halts;
}

// A looping effect started inside its clip plays samples of its own; a voice that goes while
// it plays (the game quits, or audio falls back to silence) must halt its channel before those
// samples are freed.
TEST_F(MixerAudio, AVoiceThatGoesWhilePlayingHaltsItsChannelBeforeFreeingItsSamples) {
    struct Case {
        const char* name;
        void (*drop)();
    };
    const Case cases[] = {{"quit", Audio::Shutdown}, {"silent from now on", Audio::UseSilent}};
    for (const auto& c : cases) {
        ASSERT_TRUE(Audio::OpenDevice()) << c.name;
        auto hit = AudioClips::Load("hit");
        ASSERT_TRUE(hit) << c.name;
        const int voice = Audio::Backend().Play(hit, 1, true, 0.25);
        ASSERT_TRUE(Audio::Backend().IsPlaying(voice)) << c.name;
        int channel = -1;
        for (int ch = 0; ch < Mix_AllocateChannels(-1); ++ch)
            if (Mix_Playing(ch)) channel = ch;
        ASSERT_GE(channel, 0) << c.name;
        ReadAtHalt read;
        read.samples = Mix_GetChunk(channel)->abuf;
        read.bytes = Mix_GetChunk(channel)->alen;
        ASSERT_NE(Mix_RegisterEffect(channel, NoEffect, ReadTheSamples, &read), 0) << c.name;

        c.drop();
        EXPECT_EQ(read.halts, 1) << c.name;
        EXPECT_EQ(read.sum, 0u) << c.name;  // silence, still there to read
        Audio::Shutdown();
    }
}

TEST_F(MixerAudio, WarmEffectsAllocateNothing) {
    if (!testing::kCountsAllocations) GTEST_SKIP() << "allocations are not counted here";
    ASSERT_TRUE(Audio::OpenDevice());
    auto hit = AudioClips::Load("hit");
    ASSERT_TRUE(hit);
    EXPECT_EQ(WarmOneShots(Audio::Backend(), hit, true), 0);
}

TEST_F(MixerAudio, NoDeviceFallsBackToSilentPlayback) {
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    EXPECT_FALSE(Audio::OpenDevice());
    EXPECT_TRUE(Audio::Backend().IsSilent());
    auto hit = AudioClips::Load("hit");
    ASSERT_TRUE(hit);
    EXPECT_NEAR(hit->length(), 1, 0.01);  // measured without a device
    int voice = Audio::Backend().Play(hit, 1, false, 0);
    EXPECT_TRUE(Audio::Backend().IsPlaying(voice));
}

}  // namespace
}  // namespace ashvale::engine
