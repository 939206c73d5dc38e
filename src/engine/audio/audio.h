#pragma once
// Audio playback over SDL2_mixer, or a silent backend (headless runs, CI, or when no
// device opens). Long clips play as mixer music streams (one at a time: a new stream
// stops the previous one), short ones as chunks on mixer channels. Both backends keep
// each voice's play position on unscaled game time, so "time" and "playing" behave the
// same when nothing is heard.
#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

typedef struct _Mix_Music Mix_Music;
struct Mix_Chunk;

namespace ashvale::engine {

class AudioClip {
  public:
    ~AudioClip();
    AudioClip(const AudioClip&) = delete;
    AudioClip& operator=(const AudioClip&) = delete;

    const std::string& name() const { return name_; }
    double length() const { return length_; }  // seconds; 0 when unknown
    bool isStream() const { return music_ != nullptr; }

    // A clip with a length and no sound (tests, silent content).
    static std::shared_ptr<AudioClip> Silent(std::string name, double length);

  private:
    AudioClip() = default;
    std::string name_;
    std::string file_;
    double length_ = 0;
    Mix_Chunk* chunk_ = nullptr;
    Mix_Music* music_ = nullptr;
    friend class AudioClips;
    friend class MixerBackend;
};

class AudioClips {
  public:
    // Clips longer than this stream as music.
    static constexpr double kStreamSeconds = 15;
    // From "assets/audio/" by path without extension (.ogg, .wav, .mp3); null (logged
    // once) when missing or unreadable.
    static std::shared_ptr<AudioClip> Load(const std::string& path);
    static void Clear();
};

class AudioBackend {
  public:
    virtual ~AudioBackend() = default;
    virtual bool IsSilent() const = 0;
    // Starts a voice; returns its id (> 0), or 0 when it could not start (logged).
    virtual int Play(const std::shared_ptr<AudioClip>& clip, float volume, bool loop,
                     double startTime) = 0;
    virtual void Stop(int voice) = 0;
    virtual void SetVolume(int voice, float volume) = 0;
    virtual void SetLoop(int voice, bool loop) = 0;
    virtual bool IsPlaying(int voice) = 0;
    virtual double Position(int voice) = 0;  // seconds into the clip
    virtual void SetPaused(bool paused) = 0;
};

// The samples a chunk voice plays when it starts `startFrame` frames into the clip: the
// tail for a single play, the clip turned round (tail, then head) for a loop, so the loop
// runs on from there seamlessly. Empty when the start is 0 or past the end of a single play.
std::vector<std::uint8_t> SamplesFrom(const std::uint8_t* data, std::size_t bytes,
                                      std::size_t frameBytes, std::size_t startFrame, bool loop);

class Audio {
  public:
    // The backend in use; silent until OpenDevice succeeds.
    static AudioBackend& Backend();
    // Opens the mixer on the default device; on failure logs and stays silent.
    static bool OpenDevice();
    static void UseSilent();
    static void Shutdown();
};

}  // namespace ashvale::engine
