/*
 * Keeps a list of shared tween states and advances them once per frame from a hook on the Tweens
 * phase. A handle holds a weak reference, and its calls go through Live(), which yields the state
 * or nothing, so handles and the frame step work on the same state. RunTweens sends each due tween
 * to StepForward or StepBackward; these move its clock, ApplyAt turns the clock into an eased
 * value for the setter, and Finish ends the run. Callbacks may kill or create tweens while this
 * goes on, which is why the steps look at Alive() again after running them.
 */
#include "engine/tween/tween.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <stdexcept>
#include <vector>

#include "engine/core/object.h"
#include "engine/frame_hooks.h"
#include "engine/log_base.h"
#include "engine/static_state.h"
#include "engine/time.h"

namespace ashvale::engine {

namespace detail {
// Owned by the scheduler's list; a dead state stays there, ignored, until the next RunTweens
// sweeps it out.
struct TweenState {
    // Settings.
    double duration = 0;
    TimeKind kind = TimeKind::Scaled;
    Ease ease = Ease::OutQuad;
    float easeParameter = kDefaultEaseParameter;
    int loops = 1;  // -1 forever
    LoopType loopType = LoopType::Restart;
    double delay = 0;
    // Compared by address and not dereferenced here, so it is a plain key.
    const void* target = nullptr;
    Ref<Object> link;  // with `linked`: the object whose end kills the tween
    bool linked = false;
    std::string id;
    bool autoKill = true;
    std::function<void(float, int)> apply;
    std::function<void()> capture;  // reads the start value of a getter tween
    Tween::Callback onStart, onUpdate, onStepComplete, onComplete, onKill;

    // Progress.
    bool alive = true;
    bool playing = true;
    bool backwards = false;
    bool started = false;
    // Set by Finish, cleared by PlayBackwards and Rewind. While it is set, PlayForward and
    // PlayTarget do not resume the tween.
    bool complete = false;
    // Counted down by forward steps only; Rewind refills it from `delay`.
    double delayLeft = 0;
    int loop = 0;            // index of the running loop
    double loopElapsed = 0;  // seconds into it
    // RunTweens skips the tween while this equals the current frame.
    std::int64_t createdFrame = 0;
};
}  // namespace detail

using detail::TweenState;

namespace {

struct Scheduler {
    std::vector<std::shared_ptr<TweenState>> tweens;
    Connection hook;
};

// Built on first use, so a call made during static initialization still finds a constructed
// scheduler.
Scheduler& S() {
    static Scheduler s;
    return s;
}

const StaticReset reset{"Tween", [] { Tween::Reset(); }};

// A tween whose linked object is gone dies here, with no callback: they would reach the object.
bool Alive(TweenState& t) {
    // `linked` tells a tween whose object has gone from one that was never linked; both have an
    // empty `link`.
    if (t.alive && t.linked && !t.link) t.alive = false;
    return t.alive;
}

// Marks the tween dead directly instead of through KillState, so a failed tween ends without
// OnKill.
void Fail(TweenState& t, const char* where, const std::exception& e) {
    t.alive = false;
    Log::Error(std::string("[Tween](") + where + ") callback failed, tween killed: " + e.what());
}

// Runs a callback; false when it threw (the tween is then dead).
bool Call(TweenState& t, const Tween::Callback& f, const char* where) {
    if (!f) return true;
    try {
        f();
    } catch (const std::exception& e) {
        Fail(t, where, e);
        return false;
    }
    return true;
}

// Applies the value at `loopElapsed` of `loop`.
bool ApplyAt(TweenState& t) {
    if (!Alive(t)) return false;
    if (!t.apply) return true;
    // A zero duration counts as fully run, which also avoids dividing by zero.
    float p = t.duration > 0 ? static_cast<float>(t.loopElapsed / t.duration) : 1.0f;
    p = std::clamp(p, 0.0f, 1.0f);
    // Odd yoyo loops retrace the same curve: with InQuad, a quarter into loop 1 gives
    // EaseValue(0.75) = 0.5625, on the way back to 0.
    const bool reversed = t.loopType == LoopType::Yoyo && t.loop % 2 == 1;
    const float eased = reversed ? EaseValue(t.ease, 1 - p, t.easeParameter)
                                 : EaseValue(t.ease, p, t.easeParameter);
    // Whole spans already covered: from 0 to 10 with Linear, halfway through loop 2 gives 0 + 10 *
    // 2 + 10 * 0.5 = 25.
    const int offset = t.loopType == LoopType::Incremental ? t.loop : 0;
    try {
        t.apply(eased, offset);
    } catch (const std::exception& e) {
        Fail(t, "Apply", e);
        return false;
    }
    return true;
}

void KillState(TweenState& t) {
    if (!t.alive) return;
    // Cleared before the callback, so a Kill made inside OnKill finds a dead tween and cannot fire
    // it again.
    t.alive = false;
    Call(t, t.onKill, "OnKill");
}

// Ends the tween on its final value: step and completion callbacks, then auto-kill.
void Finish(TweenState& t, bool fireUpdate) {
    // Sets the clock to the exact end, so the last value carries no rounding or overshoot from the
    // frame time.
    t.loopElapsed = t.duration;
    if (!ApplyAt(t)) return;
    if (fireUpdate && (!Call(t, t.onUpdate, "OnUpdate") || !Alive(t))) return;
    if (!Call(t, t.onStepComplete, "OnStepComplete") || !Alive(t)) return;
    // Set before OnComplete runs, so IsComplete() is already true and CompletedLoops() counts the
    // last loop inside that callback.
    t.complete = true;
    t.playing = false;
    if (!Call(t, t.onComplete, "OnComplete") || !Alive(t)) return;
    if (t.autoKill) KillState(t);
}

bool Start(TweenState& t) {
    if (t.started) return true;
    // Set before the getter and OnStart run, so a Complete() called from either does not start the
    // tween a second time.
    t.started = true;
    if (t.capture) {
        try {
            t.capture();
        } catch (const std::exception& e) {
            Fail(t, "Getter", e);
            return false;
        }
    }
    return Call(t, t.onStart, "OnStart");
}

void StepForward(TweenState& t, double dt) {
    if (t.delayLeft > 0) {
        t.delayLeft -= dt;
        if (t.delayLeft > 0) return;
        // The part of the frame beyond the delay goes to the tween: with 0.25 s left and a 0.4 s
        // frame, it starts and advances 0.15 s.
        dt = -t.delayLeft;
        t.delayLeft = 0;
    }
    if (!Start(t) || !Alive(t)) return;
    t.loopElapsed += dt;
    // The tolerance lets a sum of frame times that lands a hair under the duration, such as ten
    // steps of 0.1 for 1 s, end the loop now instead of a frame late.
    if (t.loopElapsed + 1e-9 < t.duration) {
        if (ApplyAt(t)) Call(t, t.onUpdate, "OnUpdate");
        return;
    }
    // This loop ends.
    const double leftover = t.loopElapsed - t.duration;
    // The comparison is >= because SetLoops may lower the count below the running index; the index
    // is then pulled back to the last loop, which yoyo and incremental values depend on.
    const bool last = t.loops != -1 && t.loop + 1 >= t.loops;
    if (last) {
        t.loop = t.loops - 1;
        Finish(t, true);
        return;
    }
    // Shows the loop's exact end value before the next loop begins, so the setter runs twice in a
    // frame that crosses a loop end, while OnUpdate fires once.
    t.loopElapsed = t.duration;
    if (!ApplyAt(t) || !Call(t, t.onStepComplete, "OnStepComplete") || !Alive(t)) return;
    ++t.loop;
    // Clamped from below because the tolerance can leave a tiny negative rest, and from above to
    // one loop: after a 3600 s frame on a 1 s loop, 1 s is carried over and the next step ends
    // that loop too.
    t.loopElapsed = std::min(std::max(leftover, 0.0), t.duration);
    if (ApplyAt(t)) Call(t, t.onUpdate, "OnUpdate");
}

void StepBackward(TweenState& t, double dt) {
    t.loopElapsed -= dt;
    // Borrows whole loops: at 0.2 s into loop 2 of a 1 s tween, a 0.5 s step gives -0.3, then 0.7
    // s into loop 1. Unlike a forward step, this may cross several loops at once and fires no
    // OnStepComplete.
    while (t.loopElapsed < 0 && t.loop > 0) {
        --t.loop;
        t.loopElapsed += t.duration;
    }
    if (t.loopElapsed <= 0) {
        t.loopElapsed = 0;
        t.playing = false;  // rewound to the start
    }
    if (ApplyAt(t)) Call(t, t.onUpdate, "OnUpdate");
}

void RunTweens() {
    auto& list = S().tweens;
    std::erase_if(list, [](const auto& t) { return !Alive(*t); });
    // Iterates over a copy because a callback may create a tween, and the push_back could
    // reallocate the list under the loop. The copied pointers also keep each state alive while its
    // callbacks run.
    auto snapshot = list;
    for (auto& t : snapshot) {
        // Alive is asked again here, since a callback of an earlier tween in this pass may have
        // killed this one.
        if (!Alive(*t) || !t->playing || t->createdFrame == Time::frameCount) continue;
        const double dt = FrameDelta(t->kind);
        // Stopped time leaves a tween untouched, with no setter call or OnUpdate. Zero-length
        // tweens go on, as they need no time to finish.
        if (dt <= 0 && t->duration > 0) continue;
        if (t->backwards)
            StepBackward(*t, dt);
        else
            StepForward(*t, dt);
    }
}

void CheckSeconds(double v, const char* what) {
    // Written as !(v >= 0) so that NaN is refused too; the upper bound also catches infinity.
    if (!(v >= 0) || v > 1e12) throw std::invalid_argument(std::string("Tween: bad ") + what);
}

// Collects first, so that callers can run callbacks on the result without iterating over the
// scheduler's own list.
template <typename Pred>
std::vector<std::shared_ptr<TweenState>> Matching(Pred pred) {
    std::vector<std::shared_ptr<TweenState>> out;
    for (auto& t : S().tweens)
        if (Alive(*t) && pred(*t)) out.push_back(t);
    return out;
}

void KillOne(const std::shared_ptr<TweenState>& t, bool complete) {
    if (!t->alive) return;
    if (complete && !t->complete) {
        t->autoKill = false;  // the kill below does it, once
        // Completing a tween that is still in its delay must read the getter and fire OnStart
        // first.
        Start(*t);
        if (t->alive) Finish(*t, false);
    }
    KillState(*t);
}

}  // namespace

Tween Tween::Create(double duration, TimeKind kind, Applier apply, std::function<void()> capture) {
    CheckSeconds(duration, "duration");
    auto& s = S();
    // The hook is added with the first tween, and again with the first one after Reset has
    // disconnected it.
    if (!s.hook.Connected())
        s.hook = FrameHooks::Add(FramePhase::Tweens, HookPriority::kTweens, RunTweens);
    auto t = std::make_shared<TweenState>();
    t->duration = duration;
    t->kind = kind;
    t->apply = std::move(apply);
    t->capture = std::move(capture);
    t->createdFrame = Time::frameCount;
    s.tweens.push_back(t);
    return Tween(t);
}

Tween Tween::To(float from, float to, double duration, std::function<void(float)> setter,
                TimeKind kind) {
    if (!setter) throw std::invalid_argument("Tween::To: empty setter");
    Tween tw = Create(duration, kind,
                      [from, to, setter](float e, int loop) {
                          setter(from + (to - from) * static_cast<float>(loop) + (to - from) * e);
                      },
                      {});
    // A zero-length tween is immediate: its value is set at once, its callbacks follow on
    // the next tween update.
    if (duration <= 0) setter(to);
    return tw;
}

Tween Tween::To(std::function<float()> getter, std::function<void(float)> setter, float to,
                double duration, TimeKind kind) {
    if (!getter || !setter) throw std::invalid_argument("Tween::To: empty getter or setter");
    // Shared by both lambdas: the capture writes the start value when the tween starts, and the
    // setter lambda reads it on each step.
    auto from = std::make_shared<float>(0.0f);
    Tween tw = Create(
        duration, kind,
        [from, to, setter](float e, int loop) {
            setter(*from + (to - *from) * static_cast<float>(loop) + (to - *from) * e);
        },
        [from, getter] { *from = getter(); });
    if (duration <= 0) setter(to);
    return tw;
}

Tween Tween::Delay(double duration, TimeKind kind) {
    return Create(duration, kind, {}, {});
}

// The returned pointer keeps the state in existence for the caller. Checking Alive here makes a
// handle read as inactive as soon as its linked object is gone, without waiting for a frame.
std::shared_ptr<TweenState> Tween::Live() const {
    auto s = state_.lock();
    return s && Alive(*s) ? s : nullptr;
}

Tween& Tween::SetEase(Ease ease, float parameter) & {
    if (auto s = Live()) {
        s->ease = ease;
        s->easeParameter = parameter;
    }
    return *this;
}

Tween& Tween::SetLoops(int loops, LoopType type) & {
    // Checked before the handle, so a bad count throws even on an inactive one.
    if (loops < -1) throw std::invalid_argument("Tween::SetLoops: loops must be -1 or more");
    if (auto s = Live()) {
        s->loops = loops == 0 ? 1 : loops;
        s->loopType = type;
    }
    return *this;
}

Tween& Tween::SetDelay(double seconds) & {
    CheckSeconds(seconds, "delay");
    if (auto s = Live()) {
        s->delay = seconds;
        // Once the tween has started, a new delay takes effect only from the next Rewind or
        // Restart.
        if (!s->started) s->delayLeft = seconds;
    }
    return *this;
}

Tween& Tween::SetTimeKind(TimeKind kind) & {
    if (auto s = Live()) s->kind = kind;
    return *this;
}

Tween& Tween::SetTarget(const void* target) & {
    if (auto s = Live()) s->target = target;
    return *this;
}

Tween& Tween::SetLink(const Object* object) & {
    if (!object || !object->IsAlive())
        throw std::invalid_argument("Tween::SetLink: the object is null or destroyed");
    if (auto s = Live()) {
        s->link = const_cast<Object*>(object);
        s->linked = true;
    }
    return *this;
}

Tween& Tween::SetId(std::string id) & {
    if (auto s = Live()) s->id = std::move(id);
    return *this;
}

Tween& Tween::SetAutoKill(bool autoKill) & {
    if (auto s = Live()) s->autoKill = autoKill;
    return *this;
}

// Defines the lvalue form of each callback setter; setting a callback again replaces the earlier
// one.
#define ASHVALE_TWEEN_CALLBACK(Name, field)           \
    Tween& Tween::Name(Callback f)& {                 \
        if (auto s = Live()) s->field = std::move(f); \
        return *this;                                 \
    }
ASHVALE_TWEEN_CALLBACK(OnStart, onStart)
ASHVALE_TWEEN_CALLBACK(OnUpdate, onUpdate)
ASHVALE_TWEEN_CALLBACK(OnStepComplete, onStepComplete)
ASHVALE_TWEEN_CALLBACK(OnComplete, onComplete)
ASHVALE_TWEEN_CALLBACK(OnKill, onKill)
#undef ASHVALE_TWEEN_CALLBACK

void Tween::Kill(bool complete) {
    if (auto s = Live()) KillOne(s, complete);
}

void Tween::Complete() {
    auto s = Live();
    if (!s || s->complete) return;
    if (!Start(*s) || !Alive(*s)) return;
    // Moves to the last loop, so that yoyo and incremental tweens end where a full run would;
    // endless tweens finish the loop they are in.
    if (s->loops != -1) s->loop = s->loops - 1;
    s->backwards = false;
    Finish(*s, false);
}

void Tween::Pause() {
    if (auto s = Live()) s->playing = false;
}

void Tween::Play() {
    if (auto s = Live())
        if (!s->complete || s->backwards) s->playing = true;
}

void Tween::PlayForward() {
    if (auto s = Live()) {
        s->backwards = false;
        if (!s->complete) s->playing = true;
    }
}

void Tween::PlayBackwards() {
    if (auto s = Live()) {
        if (!s->started) return;  // already at the start
        // From a completed tween this runs back from the end of the last loop. Clearing `complete`
        // lets a later forward run fire OnComplete again.
        s->backwards = true;
        s->complete = false;
        s->playing = true;
    }
}

void Tween::Rewind() {
    if (auto s = Live()) {
        s->playing = false;
        s->backwards = false;
        s->complete = false;
        s->loop = 0;
        s->loopElapsed = 0;
        s->delayLeft = s->delay;
        // Before the start, the getter has not been read and there is no start value to show.
        // `started` stays set, so Play after Rewind waits out the delay but does not fire OnStart
        // again.
        if (s->started) ApplyAt(*s);
    }
}

void Tween::Restart() {
    Rewind();
    if (auto s = Live()) {
        s->started = false;  // the getter is read again and OnStart fires again
        s->playing = true;
        // Lets a tween restarted in the frame that created it move in that same frame.
        s->createdFrame = -1;
    }
}

bool Tween::IsActive() const {
    return Live() != nullptr;
}
bool Tween::IsPlaying() const {
    auto s = Live();
    return s && s->playing;
}
bool Tween::IsComplete() const {
    auto s = Live();
    return s && s->complete;
}
int Tween::CompletedLoops() const {
    auto s = Live();
    if (!s) return 0;
    // The index of the running loop equals the number already finished; the last loop keeps its
    // index when it completes, hence the + 1: three loops end with loop = 2 and report 3.
    return s->complete ? s->loop + 1 : s->loop;
}
double Tween::Duration() const {
    auto s = Live();
    return s ? s->duration : 0;
}

int Tween::KillTarget(const void* target, bool complete) {
    auto found = Matching([&](const TweenState& t) { return t.target == target; });
    for (auto& t : found) KillOne(t, complete);
    // Counts the tweens matched up front, including one that an earlier OnKill in this loop has
    // already killed.
    return static_cast<int>(found.size());
}

int Tween::KillId(std::string_view id, bool complete) {
    auto found = Matching([&](const TweenState& t) { return t.id == id; });
    for (auto& t : found) KillOne(t, complete);
    return static_cast<int>(found.size());
}

int Tween::PauseTarget(const void* target) {
    auto found = Matching([&](const TweenState& t) { return t.target == target; });
    for (auto& t : found) t->playing = false;
    return static_cast<int>(found.size());
}

int Tween::PlayTarget(const void* target) {
    auto found = Matching([&](const TweenState& t) { return t.target == target && !t.complete; });
    for (auto& t : found) t->playing = true;
    return static_cast<int>(found.size());
}

void Tween::KillAll(bool complete) {
    auto found = Matching([](const TweenState&) { return true; });
    for (auto& t : found) KillOne(t, complete);
}

std::size_t Tween::ActiveCount() {
    return Matching([](const TweenState&) { return true; }).size();
}

void Tween::Reset() {
    auto& s = S();
    // The flag matters beyond the list: a RunTweens pass in progress holds its own copies and
    // skips the dead ones.
    for (auto& t : s.tweens) t->alive = false;  // no callbacks: the test or world is going away
    s.tweens.clear();
    s.hook.Disconnect();
}

}  // namespace ashvale::engine
