#pragma once
// Value animation on the Tweens phase. A tween drives a value from -> to over a duration
// (or just waits, for Delay) on scaled or real frame time, with easing, a start delay,
// loops and callbacks. Tween is a cheap movable handle; the scheduler owns the tween,
// and a handle to a finished or killed tween reads as inactive and ignores calls. A copy of
// a handle is empty (a component copied by Instantiate must not drive the original's tween);
// settings chained on a fresh tween hand the handle on by move.
//
// A tween linked to an object (SetLink) is killed, without any callback, once that object is
// destroyed: its setter and callbacks capture the object and never run after its end.
//
// Timing: a tween first advances in the frame after it was created. A long frame ends at
// most one loop; the rest of that frame's time carries into the next loop only up to one
// loop's length, so a paused or stalled game never fires a burst of loop callbacks.
// A callback or setter that throws is logged and kills only its own tween.
#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

#include "engine/time/time_kind.h"
#include "engine/tween/easing.h"

namespace ashvale::engine {

class Object;

enum class LoopType {
    Restart,      // every loop runs from -> to
    Yoyo,         // odd loops run back to -> from
    Incremental,  // every loop adds (to - from) to where the last one ended
};

namespace detail {
struct TweenState;
}

class Tween {
  public:
    using Callback = std::function<void()>;

    Tween() = default;  // an inactive handle
    Tween(const Tween&) {}
    Tween(Tween&&) noexcept = default;
    Tween& operator=(const Tween& o) {
        if (this != &o) state_.reset();
        return *this;
    }
    Tween& operator=(Tween&&) noexcept = default;

    // A float from -> to; the setter gets each new value.
    static Tween To(float from, float to, double duration, std::function<void(float)> setter,
                    TimeKind kind = TimeKind::Scaled);
    // From the getter's value when the tween starts (after its delay) to `to`.
    static Tween To(std::function<float()> getter, std::function<void(float)> setter, float to,
                    double duration, TimeKind kind = TimeKind::Scaled);
    // Any value type with a - b, a + b and a * float (vectors, colours).
    template <typename T>
    static Tween ToValue(T from, T to, double duration, std::function<void(const T&)> setter,
                         TimeKind kind = TimeKind::Scaled);
    // A tween without a value: waits `duration` and fires its callbacks. With SetLoops(-1)
    // and OnStepComplete it is a repeating timer in game or real time.
    static Tween Delay(double duration, TimeKind kind = TimeKind::Scaled);

    // Settings; each returns the handle so calls chain (an rvalue on a fresh tween, so
    // `Tween t = Tween::To(...).SetEase(...)` keeps the handle).
    Tween& SetEase(Ease ease, float parameter = kDefaultEaseParameter) &;
    Tween& SetLoops(int loops, LoopType type = LoopType::Restart) &;  // -1: forever; 0 means 1
    Tween& SetDelay(double seconds) &;
    Tween& SetTimeKind(TimeKind kind) &;
    Tween& SetTarget(const void* target) &;  // killed with KillTarget(target)
    Tween& SetId(std::string id) &;          // killed with KillId(id)
    // Killed silently when `object` (a GameObject or a Component) is destroyed.
    Tween& SetLink(const Object* object) &;
    // A tween that does not auto-kill stays after completing so it can be replayed
    // (PlayBackwards, Rewind, Restart); kill it yourself.
    Tween& SetAutoKill(bool autoKill) &;
    Tween& OnStart(Callback f) &;         // once, when the delay is over
    Tween& OnUpdate(Callback f) &;        // every frame the tween advances
    Tween& OnStepComplete(Callback f) &;  // at the end of every loop
    Tween& OnComplete(Callback f) &;      // when the last loop ends
    Tween& OnKill(Callback f) &;          // when the tween is killed, whatever the reason

    Tween&& SetEase(Ease ease, float parameter = kDefaultEaseParameter) && {
        return std::move(SetEase(ease, parameter));
    }
    Tween&& SetLoops(int loops, LoopType type = LoopType::Restart) && {
        return std::move(SetLoops(loops, type));
    }
    Tween&& SetDelay(double seconds) && { return std::move(SetDelay(seconds)); }
    Tween&& SetTimeKind(TimeKind kind) && { return std::move(SetTimeKind(kind)); }
    Tween&& SetTarget(const void* target) && { return std::move(SetTarget(target)); }
    Tween&& SetId(std::string id) && { return std::move(SetId(std::move(id))); }
    Tween&& SetLink(const Object* object) && { return std::move(SetLink(object)); }
    Tween&& SetAutoKill(bool autoKill) && { return std::move(SetAutoKill(autoKill)); }
    Tween&& OnStart(Callback f) && { return std::move(OnStart(std::move(f))); }
    Tween&& OnUpdate(Callback f) && { return std::move(OnUpdate(std::move(f))); }
    Tween&& OnStepComplete(Callback f) && { return std::move(OnStepComplete(std::move(f))); }
    Tween&& OnComplete(Callback f) && { return std::move(OnComplete(std::move(f))); }
    Tween&& OnKill(Callback f) && { return std::move(OnKill(std::move(f))); }

    // Control.
    void Kill(bool complete = false);
    void Complete();  // jumps to the end (of the current loop for endless tweens)
    void Pause();
    void Play();           // resumes in the current direction
    void PlayForward();    // resumes forward
    void PlayBackwards();  // runs back towards the start and pauses there
    void Rewind();         // back to the start (before the delay), paused
    void Restart();        // back to the start, then plays forward

    bool IsActive() const;
    bool IsPlaying() const;
    bool IsComplete() const;
    int CompletedLoops() const;
    double Duration() const;

    // Over every tween.
    static int KillTarget(const void* target, bool complete = false);
    static int KillId(std::string_view id, bool complete = false);
    static int PauseTarget(const void* target);
    static int PlayTarget(const void* target);
    static void KillAll(bool complete = false);
    static std::size_t ActiveCount();
    static void Reset();

  private:
    // `apply(eased, loop)` receives the eased progress and the loop index (for
    // incremental loops); it may be empty for Delay.
    using Applier = std::function<void(float eased, int loop)>;
    static Tween Create(double duration, TimeKind kind, Applier apply,
                        std::function<void()> capture);
    explicit Tween(std::weak_ptr<detail::TweenState> s) : state_(std::move(s)) {}
    std::shared_ptr<detail::TweenState> Live() const;

    std::weak_ptr<detail::TweenState> state_;
};

template <typename T>
Tween Tween::ToValue(T from, T to, double duration, std::function<void(const T&)> setter,
                     TimeKind kind) {
    if (!setter) throw std::invalid_argument("Tween::ToValue: empty setter");
    Tween tw = Create(duration, kind,
                      [from, to, setter](float e, int loop) {
                          const T span = to - from;
                          setter(from + span * static_cast<float>(loop) + span * e);
                      },
                      {});
    if (duration <= 0) setter(to);  // zero-length tweens are immediate
    return tw;
}

}  // namespace ashvale::engine
