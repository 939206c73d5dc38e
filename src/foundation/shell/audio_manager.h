#pragma once
// Music and sound effects with the two player volumes of the save file. The music source is
// the title page's and then each loaded stage's (faded in over two seconds); one-shot effects
// play on one shared effects source; registered looping effect sources follow the effects
// volume.
#include <memory>

#include "engine/audio/audio.h"
#include "engine/audio/audio_source.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/event.h"
#include "engine/ui/event_system.h"

namespace ashvale {

// What the audio needs of the stage host and the title page, which fill these: the host
// raises stageLoaded after each stage load and answers the current stage's music source; the
// title page answers its music source. An empty slot answers null.
class AudioHooks {
  public:
    static inline engine::Event<> stageLoaded;
    static inline engine::Slot<engine::AudioSource*()> currentStageSource;
    static inline engine::Slot<engine::AudioSource*()> titleBgm;

    static engine::AudioSource* CurrentStageSource();
    static engine::AudioSource* TitleBgm();
};

class AudioManager : public engine::Component {
  public:
    static constexpr float kDefaultVolume = 0.6f;
    static constexpr double kStageFadeSeconds = 2.0;

    AudioManager() = default;
    AudioManager(const AudioManager& o) : Component(o) {}

    static void PlayTitleBgm();
    static void PlayStageBgm();

    // The saved music volume; writing sets the music source (found on demand) and stores it.
    static float BgmVolume();
    static void SetBgmVolume(float v);
    // The saved effects volume; writing sets every registered source and stores it.
    static float SoundVolume();
    static void SetSoundVolume(float v);

    static void AddSfx(engine::AudioSource* source);
    static void RemoveSfx(engine::AudioSource* source);
    static bool IsRegisteredSfx(const engine::AudioSource* source);

    // Plays the clip on the shared effects source from startTime (0 when at or past its end).
    static void PlaySfx(const std::shared_ptr<engine::AudioClip>& clip, float startTime = 0);
    // Plays a copy of the source, which becomes the shared effects source, so the sound goes
    // on after the caller's window closes.
    static void PlaySfx(engine::AudioSource* source, float startTime = 0);

    // Mutes or unmutes everything; muting stores 0 as the effects volume and unmuting stores
    // the volume from before the mute again.
    static void Mute(bool mute);
    static bool IsMuted();

    static engine::AudioSource* MusicSource();
    static engine::AudioSource* SharedSfxSource();
    static void Reset();

  protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

  private:
    engine::Connection stageLoaded_;
};

// Plays its own source's clip at the effects volume.
class SfxController : public engine::Component {
  public:
    void Play(float startTime);
    void Play(const std::shared_ptr<engine::AudioClip>& clip);
    void PlayFromAudioManager(float startTime);
    engine::AudioSource* source() const { return source_.Get(); }

  protected:
    void Awake() override;
    void OnEnable() override;

    engine::Ref<engine::AudioSource> source_;
};

// The same for buttons: its source never plays on its own at start.
class UiButtonSfxController : public SfxController {
  protected:
    void Awake() override;
    void OnEnable() override {}
};

// Plays its own source's clip through the shared effects source when clicked.
class EventHandler : public engine::Component, public engine::IPointerClickHandler {
  public:
    void OnPointerClick(engine::PointerEventData& e) override;

  protected:
    void Awake() override;

  private:
    std::shared_ptr<engine::AudioClip> clip_;
};

}  // namespace ashvale
