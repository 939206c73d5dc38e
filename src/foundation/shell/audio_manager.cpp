/*
 * Plays the game's music and sound effects through one shared state behind static functions. Music
 * is a single current source, taken from the title or stage through hooks, and a newly loaded
 * stage takes it over with a fade. Effects play on a shared source, which starts as the manager's
 * own and becomes the newest copy once a caller's source is played. Volumes are kept in the
 * general save store, and the setters change both the store and the sources they track. The small
 * controllers at the end play on their own source or pass their sound to the manager.
 */
#include "foundation/shell/audio_manager.h"

#include <algorithm>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/log.h"
#include "engine/static_state.h"
#include "engine/tween/tween.h"
#include "foundation/save/general_save_store.h"

namespace ashvale {
using namespace engine;

namespace {
// The sources belong to objects that can be destroyed at any time, so they are held as Refs, which
// test false once the object is gone.
struct State {
    Ref<AudioSource> music;
    std::vector<Ref<AudioSource>> sfx;
    Ref<AudioSource> shared;
    // Copies made by PlaySfx(source) that a newer copy replaced; freed once silent.
    std::vector<Ref<GameObject>> released;
    // Stays empty until the first copy is made, so the manager's own source is never queued for
    // destruction.
    Ref<GameObject> sharedCopy;
    float volumeBeforeMute = AudioManager::kDefaultVolume;
    bool muted = false;
};
State& S() {
    static State s;
    return s;
}
const StaticReset reset{"AudioManager", [] { AudioManager::Reset(); }};

// A start at or past the end plays from the beginning. For a 2 second clip 1.5 stays 1.5 and 2
// becomes 0; without a clip the length is 0, so a start of 0 does too.
float StartPosition(const AudioClip* clip, float startTime) {
    const double length = clip ? clip->length() : 0;
    return startTime >= length ? 0.0f : startTime;
}

void SweepReleased() {
    // Drops entries whose object is already gone, keeps those still sounding and destroys the
    // rest.
    std::erase_if(S().released, [](Ref<GameObject>& o) {
        if (!o) return true;
        auto* src = o->GetComponent<AudioSource>();
        if (src && src->isPlaying()) return false;
        Destroy(o.Get());
        return true;
    });
}
}  // namespace

AudioSource* AudioHooks::CurrentStageSource() {
    return currentStageSource ? currentStageSource() : nullptr;
}

AudioSource* AudioHooks::TitleBgm() {
    return titleBgm ? titleBgm() : nullptr;
}

void AudioManager::Reset() {
    S() = State{};
    AudioHooks::stageLoaded.Clear();
    AudioHooks::currentStageSource.Reset();
    AudioHooks::titleBgm.Reset();
}

void AudioManager::Awake() {
    S().shared = GetComponent<AudioSource>();
    stageLoaded_ = AudioHooks::stageLoaded.Connect([] { AudioManager::PlayStageBgm(); });
}

void AudioManager::OnDestroy() {
    stageLoaded_.Disconnect();
}

void AudioManager::Update() {
    // A copy can fall silent long after the last effect was started, so the queue is checked here
    // as well as in PlaySfx.
    if (!S().released.empty()) SweepReleased();
}

AudioSource* AudioManager::MusicSource() {
    return S().music.Get();
}

AudioSource* AudioManager::SharedSfxSource() {
    return S().shared.Get();
}

void AudioManager::PlayTitleBgm() {
    AudioSource* title = AudioHooks::TitleBgm();
    if (!title) {
        Log::Warning("[AudioManager](PlayTitleBgm) the title page has no music source");
        return;
    }
    S().music = title;
    title->SetLoop(true);
    title->SetVolume(BgmVolume());
}

void AudioManager::PlayStageBgm() {
    AudioSource* stage = AudioHooks::CurrentStageSource();
    if (!stage) {
        Log::Warning("[AudioManager](PlayStageBgm) the current stage has no music source");
        return;
    }
    // Ends the old fade first; if the same source is entered again, two tweens would otherwise
    // both write its volume.
    if (S().music) Tween::KillTarget(S().music.Get());
    S().music = stage;
    stage->SetLoop(true);
    const float volume = BgmVolume();
    stage->SetVolume(volume);
    Ref<AudioSource> target = stage;
    // The fade is tagged with its source so that KillTarget can find it, and the callback checks
    // its Ref because the source may be destroyed before the fade ends.
    Tween::To(0, volume, kStageFadeSeconds,
              [target](float v) {
                  if (target) target->SetVolume(v);
              })
        .SetEase(Ease::InFlash)
        .SetTarget(stage);
}

float AudioManager::BgmVolume() {
    return GeneralSaveStore::BgmVolume();
}

void AudioManager::SetBgmVolume(float v) {
    auto& s = S();
    // With no live music source, the stage's is adopted, and the title's only when there is no
    // stage source.
    if (!s.music) {
        AudioSource* stage = AudioHooks::CurrentStageSource();
        s.music = stage ? stage : AudioHooks::TitleBgm();
    }
    if (s.music) {
        // The player's choice wins over a fade still running towards the old volume.
        Tween::KillTarget(s.music.Get());
        s.music->SetVolume(v);
    }
    // Stored even when nothing is playing, so the next music to start picks it up.
    GeneralSaveStore::SetBgmVolume(v);
}

float AudioManager::SoundVolume() {
    return GeneralSaveStore::SfxVolume();
}

void AudioManager::SetSoundVolume(float v) {
    auto& sfx = S().sfx;
    // Dead entries go first, since the loop below calls through every one.
    std::erase_if(sfx, [](const Ref<AudioSource>& r) { return !r; });
    for (auto& r : sfx) r->SetVolume(v);
    GeneralSaveStore::SetSfxVolume(v);
}

void AudioManager::AddSfx(AudioSource* source) {
    if (!source) return;
    // Adding a source twice keeps one entry but still refreshes its volume.
    if (!IsRegisteredSfx(source)) S().sfx.emplace_back(source);
    source->SetVolume(SoundVolume());
}

void AudioManager::RemoveSfx(AudioSource* source) {
    std::erase_if(S().sfx, [source](const Ref<AudioSource>& r) { return !r || r.Get() == source; });
}

bool AudioManager::IsRegisteredSfx(const AudioSource* source) {
    const auto& sfx = S().sfx;
    return source && std::any_of(sfx.begin(), sfx.end(),
                                 [source](const Ref<AudioSource>& r) { return r.Get() == source; });
}

void AudioManager::PlaySfx(const std::shared_ptr<AudioClip>& clip, float startTime) {
    AudioSource* shared = S().shared.Get();
    // Checked before the source, because the warning below reads the clip's name.
    if (!clip) return;
    if (!shared) {
        Log::Warningf("[AudioManager](PlaySfx) no effects source for '{}'", clip->name());
        return;
    }
    shared->clip = clip;
    shared->SetVolume(SoundVolume());
    shared->SetTime(StartPosition(clip.get(), startTime));
    shared->Play();
}

void AudioManager::PlaySfx(AudioSource* source, float startTime) {
    if (!source) return;
    auto& s = S();
    // A fresh object carrying a copy of the source: copying the caller's whole object would
    // also copy its window and everything else on it.
    GameObject* copy = GameObject::Create(source->gameObject()->name + "(Clone)");
    copy->SetActive(false);  // so the copy cannot start on its own when it wakes
    AudioSource* played = copy->AddComponent<AudioSource>(*source);
    played->playOnAwake = false;
    copy->SetActive(true);
    // The previous copy is queued, not destroyed, so its sound can play out. On three quick plays
    // the first two wait in the queue while the third is the shared one.
    if (s.sharedCopy) s.released.push_back(s.sharedCopy);
    s.sharedCopy = copy;
    // Clips played later through the other overload use this copy too.
    s.shared = played;
    played->SetMute(source->mute());
    played->SetVolume(SoundVolume());
    played->SetTime(StartPosition(source->clip.get(), startTime));
    played->Play();
    SweepReleased();
}

void AudioManager::Mute(bool mute) {
    auto& s = S();
    if (s.music) s.music->SetMute(mute);
    std::erase_if(s.sfx, [](const Ref<AudioSource>& r) { return !r; });
    for (auto& r : s.sfx) r->SetMute(mute);
    if (s.shared) s.shared->SetMute(mute);
    if (mute) {
        // A second mute keeps the volume remembered by the first.
        if (!s.muted) s.volumeBeforeMute = SoundVolume();
        s.muted = true;
        // Also stores 0, so effects started while muted read a volume of 0. The old volume must
        // therefore be remembered before this call.
        SetSoundVolume(0);
    } else {
        const bool wasMuted = s.muted;
        s.muted = false;
        // Unmuting without a mute before it must not overwrite the player's volume with the
        // default. From 0.7, mute, mute, unmute returns to 0.7.
        if (wasMuted) SetSoundVolume(s.volumeBeforeMute);
    }
}

bool AudioManager::IsMuted() {
    return S().muted;
}

void SfxController::Awake() {
    source_ = GetComponent<AudioSource>();
}

void SfxController::OnEnable() {
    // This controller does not register its source with the manager, so it reads the stored volume
    // again here and before each play.
    if (source_) source_->SetVolume(AudioManager::SoundVolume());
}

void SfxController::Play(float startTime) {
    if (!source_) return;
    source_->SetVolume(AudioManager::SoundVolume());
    // For a 2 second clip a start of 2 stays 2 and 2.5 becomes 0.
    const double length = source_->clip ? source_->clip->length() : 0;
    // Unlike the manager, a start exactly at the end stays there.
    source_->SetTime(length < startTime ? 0.0f : startTime);
    source_->Play();
}

void SfxController::Play(const std::shared_ptr<AudioClip>& clip) {
    if (!source_) return;
    source_->clip = clip;
    source_->SetVolume(AudioManager::SoundVolume());
    source_->Play();
}

void SfxController::PlayFromAudioManager(float startTime) {
    // Plays on a separate copy, so the sound does not depend on this object staying active.
    AudioManager::PlaySfx(source_.Get(), startTime);
}

void UiButtonSfxController::Awake() {
    SfxController::Awake();
    // The base Awake must run first, as it finds the source.
    if (source_) source_->playOnAwake = false;
}

void EventHandler::Awake() {
    // Only the clip is kept. Without a source it stays empty and a click makes no sound, since
    // PlaySfx returns on an empty clip.
    if (auto* src = GetComponent<AudioSource>()) clip_ = src->clip;
}

void EventHandler::OnPointerClick(PointerEventData& /*e*/) {
    AudioManager::PlaySfx(clip_, 0);
}

}  // namespace ashvale
