/*
 * Loads clips and plays them as numbered voices, either through SDL2_mixer or with no sound. The
 * silent backend keeps the list of voices and works out positions from a pausable clock; the mixer
 * backend builds on it and adds the music stream or channel that is heard. One shared state holds
 * the current backend, the clip cache and the missing clips already reported. Opening the device
 * swaps the backend and drops clips loaded without sound, and shutdown releases clips and voices
 * before it closes the mixer.
 */
#include "engine/audio/audio.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <set>
#include <utility>
#include <vector>

#include "engine/log.h"
#include "engine/render/asset_paths.h"
#include "engine/static_state.h"
#include "engine/time.h"

namespace ashvale::engine {

// Freeing a chunk or music that still plays halts it first, so voices hold a shared pointer to
// their clip to keep it alive.
AudioClip::~AudioClip() {
    if (chunk_) Mix_FreeChunk(chunk_);
    if (music_) Mix_FreeMusic(music_);
}

std::shared_ptr<AudioClip> AudioClip::Silent(std::string name, double length) {
    std::shared_ptr<AudioClip> c(new AudioClip());
    c->name_ = std::move(name);
    c->length_ = length;
    return c;
}

std::vector<std::uint8_t> SamplesFrom(const std::uint8_t* data, std::size_t bytes,
                                      std::size_t frameBytes, std::size_t startFrame, bool loop) {
    // Both guards come before the arithmetic they protect: the division by frameBytes and the
    // modulo by frames.
    if (!data || frameBytes == 0) return {};
    const std::size_t frames = bytes / frameBytes;
    if (frames == 0) return {};
    // A loop may start beyond its end, so it is wrapped before the range check. With 4 frames of 2
    // bytes, start 5 becomes 1: the loop gets bytes 2 to 7, then 0 and 1. A single play from frame
    // 3 gets bytes 6 and 7, and from frame 5 nothing.
    if (loop) startFrame %= frames;
    if (startFrame == 0 || startFrame >= frames) return {};
    const std::size_t cut = startFrame * frameBytes, end = frames * frameBytes;
    std::vector<std::uint8_t> out(data + cut, data + end);
    if (loop) out.insert(out.end(), data, data + cut);
    return out;
}

namespace {

bool g_mixerOpen = false;

// The samples a chunk voice plays from inside its clip, and the chunk over them. One owner
// for both, so they go in the one safe order whichever way the voice goes (stopped, dropped,
// or destroyed with its backend at quit): freeing the chunk halts the channels that play it,
// and only then are the samples freed, which the mixer reads until that moment.
struct OffsetSound {
    explicit OffsetSound(std::vector<std::uint8_t> s) : samples(std::move(s)) {}
    ~OffsetSound() {
        if (chunk) Mix_FreeChunk(chunk);
    }
    // Not copyable, as two owners would free the same chunk twice; voices share it through a
    // shared_ptr.
    OffsetSound(const OffsetSound&) = delete;
    OffsetSound& operator=(const OffsetSound&) = delete;
    std::vector<std::uint8_t> samples;
    Mix_Chunk* chunk = nullptr;
};

// Play positions on unscaled game time: the same rules for both backends.
struct Voice {
    std::shared_ptr<AudioClip> clip;
    double startTime = 0;  // position at `startedAt`
    double startedAt = 0;  // Time::unscaledTime when started
    float volume = 1;
    bool loop = false;
    int channel = -1;  // mixer channel, -1 for music or silent
    bool music = false;
    // A chunk voice started inside its clip plays these samples instead of the clip's.
    std::shared_ptr<OffsetSound> offset;
};

// The voices by id. Few play at once, so a flat list searched in place; it keeps its capacity,
// so a warm Play allocates nothing.
class VoiceList {
  public:
    using Entry = std::pair<int, Voice>;
    using iterator = std::vector<Entry>::iterator;
    iterator begin() { return items_.begin(); }
    iterator end() { return items_.end(); }
    iterator find(int id) {
        return std::find_if(items_.begin(), items_.end(),
                            [id](const Entry& e) { return e.first == id; });
    }
    void erase(iterator it) { items_.erase(it); }
    void erase(int id) {
        if (auto it = find(id); it != end()) items_.erase(it);
    }
    void Add(int id, Voice v) { items_.emplace_back(id, std::move(v)); }
    template <typename Pred>
    void EraseIf(Pred pred) {
        std::erase_if(items_, pred);
    }

  private:
    std::vector<Entry> items_;
};

// Position is computed when asked for and not counted up per frame. For a 2 s clip started at 1
// and running for 2.5 s, the sum is 3.5: a loop reports 1.5, a single play stops at 2. With an
// unknown length (0) the sum is returned as it is.
double PositionOf(const Voice& v, double now) {
    double p = v.startTime + (now - v.startedAt);
    double len = v.clip ? v.clip->length() : 0;
    if (len > 0) p = v.loop ? std::fmod(p, len) : std::min(p, len);
    return p;
}

bool TimeLeft(const Voice& v, double now) {
    double len = v.clip ? v.clip->length() : 0;
    // Tested before the length, so a loop counts as playing even when its length is unknown, while
    // a single play of unknown length is over at once.
    if (v.loop) return true;
    if (len <= 0) return false;
    return v.startTime + (now - v.startedAt) < len;
}

// Keeps ids, positions and volumes without making a sound. MixerBackend inherits this bookkeeping,
// so both answer from the same clock.
class SilentBackend : public AudioBackend {
  public:
    bool IsSilent() const override { return true; }
    int Play(const std::shared_ptr<AudioClip>& clip, float volume, bool loop,
             double startTime) override {
        if (!clip) return 0;
        // Voices that played out (one-shots nobody stops) are dropped, so the list stays short.
        voices_.EraseIf([this](const auto& v) { return !TimeLeft(v.second, Now()); });
        // Ids start at 1, which leaves 0 free to mean that there is no voice.
        int id = next_++;
        voices_.Add(id, Voice{clip, std::max(0.0, startTime), Now(), volume, loop});
        return id;
    }
    void Stop(int voice) override { voices_.erase(voice); }
    void SetVolume(int voice, float volume) override {
        if (auto it = voices_.find(voice); it != voices_.end()) it->second.volume = volume;
    }
    void SetLoop(int voice, bool loop) override {
        if (auto it = voices_.find(voice); it != voices_.end()) {
            // Restarts the count from the current position before the mode changes. A 2 s loop
            // that has run 5 s stands at 1; without this step, turning the loop off would compare
            // 5 with 2 and end the clip at once instead of playing its last second.
            it->second.startTime = PositionOf(it->second, Now());
            it->second.startedAt = Now();
            it->second.loop = loop;
        }
    }
    bool IsPlaying(int voice) override {
        auto it = voices_.find(voice);
        return it != voices_.end() && TimeLeft(it->second, Now());
    }
    double Position(int voice) override {
        auto it = voices_.find(voice);
        return it == voices_.end() ? 0 : PositionOf(it->second, Now());
    }
    // While the application is paused the voices' clock stands still, as the mixer does.
    void SetPaused(bool paused) override {
        if (paused && pausedAt_ < 0) {
            pausedAt_ = Now();
        } else if (!paused && pausedAt_ >= 0) {
            // pausedAt_ already excludes earlier pauses, so this is the total and not just the
            // latest pause. Pause at 10 and resume at 15 gives 5; pause again at 20 (clock 15) and
            // resume at 23 gives 23 - 15 = 8.
            pausedFor_ = Time::unscaledTime - pausedAt_;
            pausedAt_ = -1;
        }
    }

  protected:
    // Unscaled game time less the time spent paused.
    double Now() const { return pausedAt_ >= 0 ? pausedAt_ : Time::unscaledTime - pausedFor_; }
    // Clock reading at which the pause began; negative while running.
    double pausedAt_ = -1;
    double pausedFor_ = 0;
    VoiceList voices_;
    int next_ = 1;
};

// Maps 0..1 to the mixer's integer scale, where MIX_MAX_VOLUME is 128: 0.5 becomes 64, and values
// out of range are clamped.
int ToMixVolume(float v) {
    return static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

}  // namespace

// Stands outside the unnamed namespace because AudioClip names it as a friend; a class inside
// would be a different type without access to the chunk and music.
class MixerBackend final : public SilentBackend {
  public:
    bool IsSilent() const override { return false; }
    int Play(const std::shared_ptr<AudioClip>& clip, float volume, bool loop,
             double startTime) override {
        if (!clip) return 0;
        int id = SilentBackend::Play(clip, volume, loop, startTime);
        if (clip->music_ && musicVoice_ && musicVoice_ != id) {
            // One music stream at a time: the voice that had it stops.
            voices_.erase(musicVoice_);
        }
        // Looked up after the erase above, which may have shifted the entries.
        Voice& v = voices_.find(id)->second;
        if (clip->music_) {
            musicVoice_ = id;
            v.music = true;
            Mix_VolumeMusic(ToMixVolume(volume));
            // The two mixer calls count differently: for music 1 means play once, while for a
            // channel (below) 0 means no repeats. In both, -1 loops without end.
            if (Mix_PlayMusic(clip->music_, loop ? -1 : 1) != 0) {
                Log::Errorf("[Audio](Play) {}: {}", clip->name(), Mix_GetError());
            } else if (startTime > 0) {
                // Seeking acts on the music that is playing, so it has to follow Mix_PlayMusic.
                Mix_SetMusicPosition(startTime);
            }
        } else if (clip->chunk_) {
            Mix_Chunk* chunk = clip->chunk_;
            if (startTime > 0) {
                // The mixer cannot seek a chunk: play its samples from the start time instead.
                int freq = 0, channels = 0;
                Uint16 format = 0;
                // Loaded chunks are already converted to the device's format, so offsets use the
                // device's figures and not the file's. At 44100 Hz, 16-bit stereo, a frame is 4
                // bytes and 0.5 s is frame 22050.
                Mix_QuerySpec(&freq, &format, &channels);
                const std::size_t frameBytes =
                    static_cast<std::size_t>(channels) * (SDL_AUDIO_BITSIZE(format) / 8);
                const auto startFrame = static_cast<std::size_t>(startTime * freq);
                const std::size_t frames = frameBytes ? chunk->alen / frameBytes : 0;
                if (!loop && startFrame >= frames) return id;  // at the end: nothing to hear
                auto sound = std::make_shared<OffsetSound>(
                    SamplesFrom(chunk->abuf, chunk->alen, frameBytes, startFrame, loop));
                // Still empty when the start rounds down to frame 0 or a loop wraps exactly to its
                // beginning; the clip's own chunk is then played from the top.
                if (!sound->samples.empty()) {
                    // This chunk points at the samples without copying them, so the voice must own
                    // both for as long as it plays.
                    sound->chunk = Mix_QuickLoad_RAW(sound->samples.data(),
                                                     static_cast<Uint32>(sound->samples.size()));
                    if (!sound->chunk) {
                        Log::Errorf("[Audio](Play) {}: {}", clip->name(), Mix_GetError());
                        return id;
                    }
                    chunk = sound->chunk;
                    v.offset = std::move(sound);
                }
            }
            int ch = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
            if (ch < 0) {
                Log::Warningf("[Audio](Play) {}: no free channel ({})", clip->name(),
                              Mix_GetError());
            } else {
                // A channel reused by the mixer no longer belongs to its old voice.
                for (auto& [vid, other] : voices_)
                    if (vid != id && other.channel == ch) other.channel = -1;
                v.channel = ch;
                Mix_Volume(ch, ToMixVolume(volume));
            }
        }
        return id;
    }
    void Stop(int voice) override {
        auto it = voices_.find(voice);
        if (it == voices_.end()) return;
        // Halts the stream only for the voice that holds it now.
        if (it->second.music && musicVoice_ == voice) {
            Mix_HaltMusic();
            musicVoice_ = 0;
        }
        if (it->second.channel >= 0) Mix_HaltChannel(it->second.channel);
        voices_.erase(it);
    }
    void SetVolume(int voice, float volume) override {
        SilentBackend::SetVolume(voice, volume);
        auto it = voices_.find(voice);
        if (it == voices_.end()) return;
        if (it->second.music && musicVoice_ == voice) Mix_VolumeMusic(ToMixVolume(volume));
        if (it->second.channel >= 0) Mix_Volume(it->second.channel, ToMixVolume(volume));
    }
    bool IsPlaying(int voice) override {
        auto it = voices_.find(voice);
        if (it == voices_.end()) return false;
        return TimeLeft(it->second, Now());
    }
    void SetLoop(int voice, bool loop) override {
        auto it = voices_.find(voice);
        // Returning early when nothing changes avoids a needless restart of the sound.
        if (it == voices_.end() || it->second.loop == loop) return;
        if (!TimeLeft(it->second, Now())) {
            SilentBackend::SetLoop(voice, loop);
            return;
        }
        // The mixer fixes a sound's loops when it starts: start it again from where it is,
        // under the same voice id.
        const Voice old = it->second;
        const double position = PositionOf(old, Now());
        Stop(voice);
        const int fresh = Play(old.clip, old.volume, loop, position);
        auto moved = voices_.find(fresh);
        if (moved == voices_.end()) return;
        // Play gave out a new id, but the caller still holds the old one, so the entry is renamed
        // and musicVoice_ follows it.
        moved->first = voice;
        if (musicVoice_ == fresh) musicVoice_ = voice;
    }
    void SetPaused(bool paused) override {
        SilentBackend::SetPaused(paused);
        if (paused) {
            // -1 addresses every channel. Music runs outside the channels and needs its own call.
            Mix_Pause(-1);
            Mix_PauseMusic();
        } else {
            Mix_Resume(-1);
            Mix_ResumeMusic();
        }
    }

  private:
    int musicVoice_ = 0;
};

namespace {
struct AudioState {
    std::unique_ptr<AudioBackend> backend = std::make_unique<SilentBackend>();
    std::map<std::string, std::shared_ptr<AudioClip>> clips;
    std::set<std::string> reported;
};
AudioState& A() {
    static AudioState s;
    return s;
}
// Empties the cache and the list of reported names, so a missing clip is logged anew. The device
// stays open, and g_mixerOpen decides which backend is made. Voice ids start from 1 again, so ids
// from before the reset must not be used.
const StaticReset reset{"Audio", [] {
                            A().clips.clear();
                            A().reported.clear();
                            A().backend = g_mixerOpen
                                              ? std::unique_ptr<AudioBackend>(new MixerBackend())
                                              : std::make_unique<SilentBackend>();
                        }};

// Length from the raw data: 44100 Hz, 2 channels and 16 bits make 176400 bytes per second, so
// 88200 bytes last 0.5 s. A file that cannot be read gives 0.
double WavLength(const std::string& file) {
    SDL_AudioSpec spec;
    Uint8* buf = nullptr;
    Uint32 len = 0;
    if (!SDL_LoadWAV(file.c_str(), &spec, &buf, &len)) return 0;
    SDL_FreeWAV(buf);
    double bytesPerSecond = spec.freq * spec.channels * (SDL_AUDIO_BITSIZE(spec.format) / 8.0);
    return bytesPerSecond > 0 ? len / bytesPerSecond : 0;
}
}  // namespace

std::shared_ptr<AudioClip> AudioClips::Load(const std::string& path) {
    auto& s = A();
    if (auto it = s.clips.find(path); it != s.clips.end()) return it->second;
    std::string file;
    // The order is the preference: the first extension that exists wins.
    for (const char* ext : {".ogg", ".wav", ".mp3"}) {
        std::string f = AssetPaths::In("audio", path) + ext;
        if (std::filesystem::exists(f)) {
            file = f;
            break;
        }
    }
    if (file.empty()) {
        // insert reports whether the path is new, which limits the log to one line. A missing file
        // is not cached, so a later call looks on disk again.
        if (s.reported.insert(path).second)
            Log::Errorf("[AudioClips](Load) missing clip '{}'", path);
        return nullptr;
    }
    std::shared_ptr<AudioClip> clip(new AudioClip());
    clip->name_ = path;
    clip->file_ = file;
    if (g_mixerOpen) {
        // Opened as music first to learn the length. A failed measurement is negative and becomes
        // 0, which sends the clip down the chunk path; so does exactly 15 s, as only longer clips
        // stream.
        if (Mix_Music* m = Mix_LoadMUS(file.c_str())) {
            clip->length_ = std::max(0.0, Mix_MusicDuration(m));
            if (clip->length_ > kStreamSeconds)
                clip->music_ = m;
            else
                Mix_FreeMusic(m);
        }
        if (!clip->music_) {
            clip->chunk_ = Mix_LoadWAV(file.c_str());
            if (!clip->chunk_) {
                Log::Errorf("[AudioClips](Load) {}: {}", file, Mix_GetError());
                // Caches the failure, so later loads return null without decoding or logging
                // again.
                return s.clips[path] = nullptr;
            }
            int freq = 0, channels = 0;
            Uint16 format = 0;
            Mix_QuerySpec(&freq, &format, &channels);
            double bps = freq * channels * (SDL_AUDIO_BITSIZE(format) / 8.0);
            if (bps > 0) clip->length_ = clip->chunk_->alen / bps;
        }
    } else if (file.ends_with(".wav")) {
        clip->length_ = WavLength(file);
    } else if (Mix_Music* m = Mix_LoadMUS(file.c_str())) {
        // Decoders can often measure without an open device.
        clip->length_ = std::max(0.0, Mix_MusicDuration(m));
        Mix_FreeMusic(m);
    }
    return s.clips[path] = clip;
}

void AudioClips::Clear() {
    A().clips.clear();
}

AudioBackend& Audio::Backend() {
    return *A().backend;
}

bool Audio::OpenDevice() {
    // A repeated call keeps the running backend and its voices.
    if (g_mixerOpen) return true;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Warningf("[Audio] no audio ({}); playing silently", SDL_GetError());
        return false;
    }
    Mix_Init(MIX_INIT_OGG | MIX_INIT_MP3);
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        Log::Warningf("[Audio] no audio device ({}); playing silently", Mix_GetError());
        // Undoes the successful SDL_InitSubSystem above, so a failed open leaves no audio
        // subsystem behind.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    // Sets how many chunks can sound at once; with 32 busy, Play warns that no channel is free.
    Mix_AllocateChannels(32);
    g_mixerOpen = true;
    A().clips.clear();  // clips loaded silently have no sound data
    A().backend = std::make_unique<MixerBackend>();
    return true;
}

void Audio::UseSilent() {
    A().backend = std::make_unique<SilentBackend>();
}

void Audio::Shutdown() {
    // Cached clips and the backend's voices go first, since their chunks and music have to be
    // freed while the mixer is still open.
    A().clips.clear();
    A().backend = std::make_unique<SilentBackend>();
    if (g_mixerOpen) {
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        g_mixerOpen = false;
    }
}

}  // namespace ashvale::engine
