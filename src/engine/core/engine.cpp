/*
 * Drives the application one frame at a time and carries its quit, pause and focus state. Step
 * runs the phases in a fixed order, walking copies of the world's callback lists and running hooks
 * between them. LoopState is shared by Engine and Application: a quit request only sets a flag,
 * which Step acts on at the end of the frame. Pause and focus changes are delivered immediately,
 * outside that order.
 */
#include "engine/core/engine.h"

#include <cmath>
#include <stdexcept>

#include "engine/core/routine.h"
#include "engine/core/scene_manager.h"
#include "engine/core/task.h"
#include "engine/core/world.h"
#include "engine/frame_hooks.h"
#include "engine/static_state.h"
#include "engine/time.h"
#include "engine/time/clock.h"

namespace ashvale::engine {

int Engine::maxFixedStepsPerFrame = 8;

namespace {
struct LoopState {
    // Frame time not yet consumed by fixed steps, in seconds; the remainder carries over to the
    // next frame.
    double fixedAccumulator = 0;
    bool quitRequested = false;
    bool quitting = false;
    // True while Step is running, so that a nested Step or Shutdown throws.
    bool stepping = false;
    bool focused = true;
    bool paused = false;
};
LoopState& L() {
    static LoopState s;
    return s;
}
const StaticReset reset{"Engine", [] {
                            Engine::Reset();
                            Application::Reset();
                        }};

using detail::World;
using Lists = World::FrameLists;

// Calls `call` on each component of one of the frame lists, through a copy reused from frame
// to frame (callbacks may change the tree, and so the lists, under the walk).
void RunList(std::vector<Component*> Lists::*list, void (*call)(Component*)) {
    World& w = World::Get();
    const Lists& lists = w.EnsureFrameLists();
    // This buffer is shared by all calls, so RunList must not be nested: an inner call would
    // overwrite the vector being walked.
    auto& scratch = w.frameScratch;
    scratch.assign((lists.*list).begin(), (lists.*list).end());
    for (Component* c : scratch) call(c);
    scratch.clear();
}

// Start of the components enabled since the last pass, before their first update.
void RunStarts() {
    World& w = World::Get();
    if (w.EnsureFrameLists().start.empty()) return;
    // Read before the callbacks, so a Start that changes the structure leaves the versions unequal
    // and the list is not cleared with uncalled entries in it.
    const std::uint64_t version = w.structureVersion;
    RunList(&Lists::start, &World::CallStart);
    // Unchanged lists: every one of them has started now (or never will, being destroyed).
    if (w.structureVersion == version) w.frameLists.start.clear();
}

void RunFixedSteps() {
    auto& l = L();
    if (Time::fixedDeltaTime <= 0) return;
    l.fixedAccumulator += Time::deltaTime;
    int steps = 0;
    // The loop overwrites Time::deltaTime so that fixed callbacks read the fixed step; the frame's
    // own value is put back afterwards for Update.
    double frameDelta = Time::deltaTime;
    // A tolerance keeps 0.02 + 0.02 + ... from losing a step to rounding.
    const double eps = Time::fixedDeltaTime * 1e-6;
    // With a step of 0.02, a frame of 0.05 runs two steps and keeps 0.01; another 0.05 makes 0.06
    // and runs three.
    while (l.fixedAccumulator + eps >= Time::fixedDeltaTime) {
        // Reached only when one more step is due. With a step of 0.02 and a cap of 8, a 0.5 s
        // frame runs 0.16 s of steps and discards 0.34 s.
        if (steps == Engine::maxFixedStepsPerFrame) {
            l.fixedAccumulator = 0;  // drop the backlog instead of spiralling
            break;
        }
        ++steps;
        l.fixedAccumulator -= Time::fixedDeltaTime;
        Time::deltaTime = Time::fixedDeltaTime;
        // Repeated in each step, so a component enabled during one step gets Start before its
        // first FixedUpdate in the next.
        RunStarts();
        RunList(&Lists::fixedUpdate, &World::CallFixedUpdate);
        FrameHooks::Run(FramePhase::FixedUpdate);
    }
    // A step taken within the tolerance can leave a tiny negative remainder.
    if (l.fixedAccumulator < 0) l.fixedAccumulator = 0;
    Time::deltaTime = frameDelta;
}

void Deliver(void (*call)(Component*, bool), bool value) {
    // A local list, not the frame scratch, because a callback inside a frame may change pause or
    // focus while RunList is walking the scratch.
    std::vector<Component*> comps;
    World::Get().CollectAwake(comps);
    detail::DepthGuard depthGuard;
    for (Component* c : comps) call(c, value);
}

void DeliverQuit() {
    auto& l = L();
    if (l.quitting) return;
    // Set before the callbacks, so they already see isQuitting() as true and a repeated delivery
    // returns at once.
    l.quitting = true;
    std::vector<Component*> comps;
    World::Get().CollectAwake(comps);
    detail::DepthGuard depthGuard;
    for (Component* c : comps) World::CallQuit(c);
}
}  // namespace

bool Engine::Step(double unscaledSeconds) {
    auto& l = L();
    if (l.quitting) return false;
    // The negated comparison also catches NaN. A negative, NaN or infinite time still runs a
    // frame, with zero elapsed.
    if (!(unscaledSeconds >= 0) || !std::isfinite(unscaledSeconds)) unscaledSeconds = 0;
    if (l.stepping) throw std::logic_error("Engine::Step: called from inside a frame");
    World& w = World::Get();
    {
        struct Stepping {
            bool& flag;
            explicit Stepping(bool& f) : flag(f) { flag = true; }
            // The destructor clears the flag even when a callback throws, so a later Step is not
            // refused.
            ~Stepping() { flag = false; }
        } stepping{l.stepping};
        detail::DepthGuard frameGuard;
        Time::BeginFrame(unscaledSeconds, RealClockNow());

        FrameHooks::Run(FramePhase::Input);
        RunFixedSteps();

        RunStarts();
        RunList(&Lists::update, &World::CallUpdate);
        FrameHooks::Run(FramePhase::Update);

        Dispatcher::RunPending();
        detail::RoutineScheduler::Tick();
        FrameHooks::Run(FramePhase::Routines);

        FrameHooks::Run(FramePhase::AnimationEvents);

        RunList(&Lists::lateUpdate, &World::CallLateUpdate);
        FrameHooks::Run(FramePhase::LateUpdate);

        FrameHooks::Run(FramePhase::Tweens);
        FrameHooks::Run(FramePhase::Render);

        FrameHooks::Run(FramePhase::EndOfFrame);
        w.ProcessDestroyQueue();
        SceneManager::AdvanceLoads();
        // A second pass, for destroys queued while the loads advanced.
        w.ProcessDestroyQueue();
        // Checked last, so a quit requested in any phase lets the frame finish, and this same Step
        // returns false.
        if (l.quitRequested) DeliverQuit();
    }
    // Placed after the block so that the stepping flag and the frame's depth guard are released
    // first.
    w.FlushGraveyardIfIdle();
    return !l.quitting;
}

std::int64_t Engine::RunHeadless(double seconds, double step) {
    if (!(step > 0)) throw std::invalid_argument("Engine::RunHeadless: the step must be positive");
    // Count frames rather than summing steps, so 10 s at 1/60 is exactly 600 frames.
    auto frames = static_cast<std::int64_t>(std::llround(seconds / step));
    if (frames < 0) frames = 0;
    std::int64_t run = 0;
    while (run < frames && IsRunning()) {
        // The frame that delivers the quit is counted too: a quit requested during the fifth frame
        // returns 5.
        Step(step);
        ++run;
    }
    return run;
}

// Quits without running another frame; calling it again delivers nothing more.
void Engine::Shutdown() {
    auto& l = L();
    if (l.stepping) throw std::logic_error("Engine::Shutdown: called from inside a frame");
    l.quitRequested = true;
    DeliverQuit();
    World::Get().FlushGraveyardIfIdle();
}

bool Engine::IsRunning() {
    return !L().quitting;
}

double Engine::RealClockNow() {
    return Clock::SteadySeconds();
}

void Engine::Reset() {
    auto& l = L();
    l.fixedAccumulator = 0;
    maxFixedStepsPerFrame = 8;
}

void Application::Quit() {
    L().quitRequested = true;
}
bool Application::isQuitRequested() {
    return L().quitRequested;
}
bool Application::isQuitting() {
    return L().quitting;
}
bool Application::isFocused() {
    return L().focused;
}
bool Application::isPaused() {
    return L().paused;
}

void Application::SetPaused(bool paused) {
    if (L().paused == paused) return;
    // Stored before delivery, so callbacks read the new state and setting the same value again
    // from one of them does nothing.
    L().paused = paused;
    Deliver(&World::CallPause, paused);
    World::Get().FlushGraveyardIfIdle();
}

void Application::SetFocused(bool focused) {
    if (L().focused == focused) return;
    L().focused = focused;
    Deliver(&World::CallFocus, focused);
    World::Get().FlushGraveyardIfIdle();
}

// Restores the flags without calling any component; clearing the quitting flag lets Step run
// again.
void Application::Reset() {
    auto& l = L();
    l.quitRequested = false;
    l.quitting = false;
    l.focused = true;
    l.paused = false;
}

}  // namespace ashvale::engine
