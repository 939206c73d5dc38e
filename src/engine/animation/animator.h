#pragma once
// Animator: named states, each playing a clip, with cross-fades by state name. Sampling
// writes sprite frames to the sprite renderer or image at the clip's path and curve values
// to transforms and colours; events at clip times go to the object's components that
// registered a handler for the event's name (AnimationEventReceiver). Animators advance in
// the AnimationEvents phase of the frame.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/animation/animation_clip.h"
#include "engine/core/component.h"
#include "engine/core/copy_as_empty.h"

namespace ashvale::engine {

class Graphic;
class Image;
class RectTransform;
class SpriteRenderer;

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
    // What a curve or the sprite frames write to, looked up once. Only read after the binding
    // holding it was checked against the tree, so the pointers never outlive their objects.
    struct Target {
        GameObject* object = nullptr;  // null: nothing at the path
        Transform* transform = nullptr;
        RectTransform* rect = nullptr;
        SpriteRenderer* spriteRenderer = nullptr;
        Graphic* graphic = nullptr;  // set when there is no sprite renderer
        Image* image = nullptr;      // likewise
    };
    // A clip's targets, kept while the animated tree keeps its structure and names (its
    // subtree version).
    struct Binding {
        const AnimationClip* clip = nullptr;  // null: not bound
        std::uint64_t version = 0;
        Target sprite;
        std::vector<Target> curves;  // one per curve of the clip
        // During a cross-fade: the index of the same curve in the clip faded from, or -1.
        const AnimationClip* fadeFrom = nullptr;
        std::vector<int> fadeCurves;
    };
    const State* Find(const std::string& name) const;
    void Enter(const std::string& name, float normalizedTime, float fade);
    void Apply();
    // The current binding of a state's clip, rebound when stale.
    Binding& BindingOf(int state);
    bool Fresh(const Binding& b, const AnimationClip& clip) const;
    void Bind(Binding& b, const AnimationClip& clip);
    void MatchFade(Binding& b, const AnimationClip& clip, const AnimationClip& from);
    // Writes the clip's sprite frame and curves at a local time; with `from`, curves that clip
    // animates too blend from its values at fromLocal by weight (a cross-fade).
    void Pose(Binding& b, const AnimationClip& clip, float local, const AnimationClip* from,
              float fromLocal, float weight);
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
    // One per state (a copy binds its own tree), and one for clips sampled from outside.
    CopyAsEmpty<std::vector<std::unique_ptr<Binding>>> bindings_;  // stable while posing
    CopyAsEmpty<Binding> outsideBinding_;
};

}  // namespace ashvale::engine
