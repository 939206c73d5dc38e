/*
 * Keeps scene builders by name and a queue of pending loads in one shared state, and turns the
 * front load into the active scene. LoadSceneAsync only queues an operation; AdvanceLoads counts
 * its frames, then destroys the old roots, runs the builder and raises the events. Nothing here
 * locks, so calls must not overlap across threads.
 */
#include "engine/core/scene_manager.h"

#include <deque>
#include <map>
#include <stdexcept>

#include "engine/core/world.h"
#include "engine/log_base.h"
#include "engine/static_state.h"

namespace ashvale::engine {
namespace {
struct State {
    std::map<std::string, SceneManager::Builder> builders;
    std::deque<std::shared_ptr<AsyncOperation>> loads;
    Scene active;
    Event<Scene> loaded;
};
State& S() {
    static State s;
    return s;
}
const StaticReset reset{"SceneManager", [] { SceneManager::Reset(); }};

// Logs whatever fn throws instead of passing it on, so a failing builder can't stop AdvanceLoads
// halfway.
template <typename Fn>
void Guarded(const std::string& what, Fn&& fn) {
    try {
        fn();
    } catch (const std::exception& e) {
        Log::Error("[SceneManager] " + what + " failed: " + e.what());
    } catch (...) {
        Log::Error("[SceneManager] " + what + " failed: unknown exception");
    }
}
}  // namespace

void SceneManager::Register(const std::string& name, Builder builder) {
    if (name.empty() || !builder)
        throw std::invalid_argument("SceneManager::Register: empty name or builder");
    S().builders[name] = std::move(builder);
}

bool SceneManager::IsRegistered(const std::string& name) {
    return S().builders.contains(name);
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(const std::string& name) {
    if (!IsRegistered(name))
        throw std::invalid_argument("SceneManager::LoadSceneAsync: no scene named '" + name + "'");
    auto op = std::make_shared<AsyncOperation>();
    op->scene_ = name;
    S().loads.push_back(op);
    return op;
}

Scene SceneManager::GetActiveScene() {
    return S().active;
}

Event<Scene>& SceneManager::sceneLoaded() {
    return S().loaded;
}

std::vector<GameObject*> SceneManager::GetRootGameObjects(bool includeDontDestroyOnLoad) {
    auto& w = detail::World::Get();
    std::vector<GameObject*> out;
    for (auto& r : w.sceneRoots) out.push_back(r.get());
    if (includeDontDestroyOnLoad)
        for (auto& r : w.ddolRoots) out.push_back(r.get());
    return out;
}

void SceneManager::AdvanceLoads() {
    auto& s = S();
    if (s.loads.empty()) return;
    auto op = s.loads.front();
    ++op->framesSeen_;
    if (op->framesSeen_ < kLoadFrames) {
        // With kLoadFrames at 3 the calls give 0.3, then 0.6; the third skips this branch and ends
        // at 1.
        op->progress_ =
            0.9f * static_cast<float>(op->framesSeen_) / static_cast<float>(kLoadFrames);
        return;
    }
    // Popped before user code runs, so a load requested by a callback or builder queues as a
    // separate one.
    s.loads.pop_front();
    auto& w = detail::World::Get();
    detail::DepthGuard depthGuard;
    // The old scene goes, never-destroyed objects stay.
    std::vector<std::shared_ptr<detail::Handle>> roots;
    for (auto& r : w.sceneRoots) roots.push_back(detail::World::HandleOf(r.get()));
    // Destroying one root may run callbacks that destroy another; its handle then has a null
    // target and is skipped.
    for (auto& h : roots)
        if (h->target) w.DestroyObjectNow(static_cast<GameObject*>(h->target));
    s.active = Scene{op->scene_};
    // A copy, so a builder that registers its own name again doesn't replace the function being
    // run.
    auto builder = s.builders[op->scene_];
    Guarded("building scene '" + op->scene_ + "'", [&] { builder(); });
    // Set even when the builder threw, otherwise routines awaiting the load would never resume.
    op->progress_ = 1;
    op->done_ = true;
    // Events guard each listener, so a failing scene-loaded handler still lets the load's
    // waiters go on.
    s.loaded.Invoke(s.active);
    op->completed.Invoke();
}

void SceneManager::Reset() {
    auto& s = S();
    s.builders.clear();
    s.loads.clear();
    s.active = Scene{};
    s.loaded.Clear();
}

}  // namespace ashvale::engine
