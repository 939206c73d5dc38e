#pragma once
// AudioSource: an ordinary component that plays a clip through the audio backend. Any
// source may play music; long clips stream. Volume is 0..1; mute silences without
// stopping; time set before Play is where it starts.
#include <memory>
#include <string>

#include "engine/audio/audio.h"
#include "engine/core/component.h"

namespace ashvale::engine {

class AudioSource : public Component {
  public:
    AudioSource() = default;
    // A copy plays nothing yet (the voice belongs to the original).
    AudioSource(const AudioSource& o);
    ~AudioSource() override;

    std::shared_ptr<AudioClip> clip;
    bool loop = false;
    bool playOnAwake = true;

    void SetClip(const std::string& path) { clip = AudioClips::Load(path); }
    float volume() const { return volume_; }
    void SetVolume(float v);
    bool mute() const { return mute_; }
    void SetMute(bool m);
    void SetLoop(bool l);

    bool isPlaying() const;
    float time() const;
    // While playing: jumps there. Otherwise: where the next Play starts.
    void SetTime(float seconds);

    void Play();
    void Stop();
    void Pause();
    void UnPause();
    // Plays a clip once on its own voice at volume × scale.
    void PlayOneShot(const std::shared_ptr<AudioClip>& oneShot, float volumeScale = 1);

  protected:
    void OnEnable() override;
    // Hands a change of the `loop` field to the playing voice.
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;

  private:
    float EffectiveVolume() const { return mute_ ? 0.0f : volume_; }
    float volume_ = 1;
    bool mute_ = false;
    int voice_ = 0;
    bool voiceLoop_ = false;  // what the playing voice was told
    float startTime_ = 0;
    float pausedAt_ = -1;
};

}  // namespace ashvale::engine
