/*
 * Plays a clip through the current audio backend and remembers the voice id, the pause position
 * and the start time for the next play. A voice id together with a pause position of 0 or more
 * means paused. The backend interface has no seek, so moving within a running clip stops the voice
 * and starts another. Disabling or destroying the component stops its voice.
 */
#include "engine/audio/audio_source.h"

#include <algorithm>

namespace ashvale::engine {

// Copies the settings but not the voice or pause position, so a copy cannot stop or alter the
// original's sound.
AudioSource::AudioSource(const AudioSource& o)
    : Component(o),
      clip(o.clip),
      loop(o.loop),
      playOnAwake(o.playOnAwake),
      volume_(o.volume_),
      mute_(o.mute_),
      startTime_(o.startTime_) {}

// Stopping happens in OnDisable / OnDestroy; the destructor may run at process exit after
// the backend is gone, so it leaves the backend alone.
AudioSource::~AudioSource() = default;

void AudioSource::SetVolume(float v) {
    volume_ = std::clamp(v, 0.0f, 1.0f);
    if (voice_) Audio::Backend().SetVolume(voice_, EffectiveVolume());
}

void AudioSource::SetMute(bool m) {
    mute_ = m;
    if (voice_) Audio::Backend().SetVolume(voice_, EffectiveVolume());
}

void AudioSource::SetLoop(bool l) {
    loop = l;
    if (voice_ && voiceLoop_ != l) Audio::Backend().SetLoop(voice_, l);
    voiceLoop_ = l;
}

// loop is a public field; this passes on a value written to it directly, without SetLoop.
void AudioSource::Update() {
    if (voice_ && loop != voiceLoop_) SetLoop(loop);
}

bool AudioSource::isPlaying() const {
    return voice_ && pausedAt_ < 0 && Audio::Backend().IsPlaying(voice_);
}

float AudioSource::time() const {
    if (pausedAt_ >= 0) return pausedAt_;
    if (voice_) return static_cast<float>(Audio::Backend().Position(voice_));
    return startTime_;
}

void AudioSource::SetTime(float seconds) {
    seconds = std::max(0.0f, seconds);
    // An unknown length is 0 and must not clamp the time to 0.
    if (clip && clip->length() > 0) seconds = std::min(seconds, static_cast<float>(clip->length()));
    if (voice_ && pausedAt_ < 0) {
        Audio::Backend().Stop(voice_);
        voice_ = Audio::Backend().Play(clip, EffectiveVolume(), loop, seconds);
        voiceLoop_ = loop;
    } else if (pausedAt_ >= 0) {
        pausedAt_ = seconds;
    } else {
        startTime_ = seconds;
    }
}

void AudioSource::Play() {
    if (voice_) Audio::Backend().Stop(voice_);
    voice_ = 0;
    pausedAt_ = -1;
    if (!clip) return;
    voice_ = Audio::Backend().Play(clip, EffectiveVolume(), loop, startTime_);
    voiceLoop_ = loop;
    // The start time serves one play; the next begins at 0 unless SetTime is called again.
    startTime_ = 0;
}

void AudioSource::Stop() {
    if (voice_) Audio::Backend().Stop(voice_);
    voice_ = 0;
    pausedAt_ = -1;
}

void AudioSource::Pause() {
    if (!voice_ || pausedAt_ >= 0) return;
    pausedAt_ = static_cast<float>(Audio::Backend().Position(voice_));
    // voice_ keeps its id although the backend voice is gone, so OnEnable does not take a paused
    // source for an idle one.
    Audio::Backend().Stop(voice_);
}

void AudioSource::UnPause() {
    if (pausedAt_ < 0) return;
    voice_ = Audio::Backend().Play(clip, EffectiveVolume(), loop, pausedAt_);
    voiceLoop_ = loop;
    pausedAt_ = -1;
}

void AudioSource::PlayOneShot(const std::shared_ptr<AudioClip>& oneShot, float volumeScale) {
    if (!oneShot || mute_) return;
    // The id is dropped, so later calls to Stop, SetVolume or SetMute do not reach this sound.
    Audio::Backend().Play(oneShot, std::clamp(volume_ * volumeScale, 0.0f, 1.0f), false, 0);
}

void AudioSource::OnEnable() {
    if (playOnAwake && clip && !voice_) Play();
}

void AudioSource::OnDisable() {
    Stop();
}
void AudioSource::OnDestroy() {
    Stop();
}

}  // namespace ashvale::engine
