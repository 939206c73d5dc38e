#pragma once
// Animator: named states, each playing a clip, with cross-fades by state name. Sampling
// writes sprite frames to the sprite renderer or image at the clip's path and curve values
// to transforms and colours; events at clip times go to the object's components that
// registered a handler for the event's name (AnimationEventReceiver). Animators advance in
// the AnimationEvents phase of the frame.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/animation/animation_clip.h"
#include "engine/core/component.h"
#include "engine/core/copy_as_empty.h"

namespace ashvale::engine {

// Mixed into components that take animation events. Register handlers in Awake: a copy
// (Instantiate) starts with none, since handlers capture the original.
class AnimationEventReceiver {
  public:
    using Handler = std::function<void(const AnimationEvent&)>;
    AnimationEventReceiver() = default;
    AnimationEventReceiver(const AnimationEventReceiver&) {}
    AnimationEventReceiver& operator=(const AnimationEventReceiver&) { return *this; }
    virtual ~AnimationEventReceiver() = default;

    void OnAnimationEvent(const std::string& functionName, Handler handler);
    // True when a handler took it.
    bool HandleAnimationEvent(const AnimationEvent& e);

  private:
    std::map<std::string, Handler> handlers_;
};

struct AnimatorStateInfo {
    std::string name;
    float length = 0;          // seconds of the clip
    float normalizedTime = 0;  // play time / length (grows past 1 while looping)
    bool loop = false;
    bool IsName(const std::string& n) const { return name == n; }
};

class Animator : public Component {
  public:
    enum class UpdateMode { Normal, UnscaledTime };

    float speed = 1;
    UpdateMode updateMode = UpdateMode::Normal;

    // The first state added is the default one (entered when the animator is enabled).
    void AddState(const std::string& name, std::shared_ptr<const AnimationClip> clip,
                  float stateSpeed = 1);
    bool HasState(const std::string& name) const;
    // Unknown states are logged and ignored.
    void Play(const std::string& name, float normalizedTime = 0);
    // Blends from the current pose to the state's over fadeSeconds (0: at once).
    void CrossFade(const std::string& name, float fadeSeconds, float normalizedTime = 0);
    AnimatorStateInfo GetCurrentAnimatorStateInfo() const;
    bool IsInTransition() const { return fadeLength_ > 0 && fadeTime_ < fadeLength_; }
    // Every clip of the states, in the order added.
    std::vector<std::shared_ptr<const AnimationClip>> clips() const;

    // Writes a clip's pose at a time (no events); used on disabled animators too.
    void Sample(const AnimationClip& clip, float time);
    // Advances by dt seconds: pose and events (the frame hook calls it).
    void Advance(float dt);

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    struct State {
        std::string name;
        std::shared_ptr<const AnimationClip> clip;
        float speed = 1;
    };
    const State* Find(const std::string& name) const;
    void Enter(const std::string& name, float normalizedTime, float fade);
    void Apply();
    void FireEvents(const AnimationClip& clip, float from, float to);
    void Deliver(const std::vector<const AnimationEvent*>& events);

    std::vector<State> states_;
    int current_ = -1;
    int previous_ = -1;
    float time_ = 0;          // play time in the current state
    float previousTime_ = 0;  // play time in the state faded from
    float fadeTime_ = 0, fadeLength_ = 0;
    bool justEntered_ = false;
    CopyAsEmpty<std::vector<const AnimationEvent*>> eventBuffer_;  // reused by FireEvents
};

}  // namespace ashvale::engine
