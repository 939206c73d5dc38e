#pragma once
// Scenes are built by code: a builder registered under the scene's name creates its objects.
// LoadSceneAsync completes over several frames; when it activates, every object of the old scene
// that is not never-destroyed is destroyed (callbacks included), then the builder runs.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/routine.h"
#include "engine/event.h"

namespace ashvale::engine {

class GameObject;

struct Scene {
    std::string name;
    bool IsValid() const { return !name.empty(); }
    bool operator==(const Scene&) const = default;
};

class AsyncOperation {
  public:
    float progress() const { return progress_; }
    bool isDone() const { return done_; }
    const std::string& sceneName() const { return scene_; }
    // Raised once when the load has finished (the new scene's objects exist and are awake).
    Event<> completed;

  private:
    std::string scene_;
    float progress_ = 0;
    bool done_ = false;
    int framesSeen_ = 0;
    friend class SceneManager;
};

// `co_await SceneManager::LoadSceneAsync(name)` in a routine: resumes once the load is done.
struct AsyncOperationAwaiter {
    std::shared_ptr<AsyncOperation> op;
    bool await_ready() const { return !op || op->isDone(); }
    void await_suspend(Routine::Handle h) const {
        detail::WaitBase::Suspend(
            h, [o = op] { return o->isDone(); }, true);
    }
    void await_resume() const noexcept {}
};
inline AsyncOperationAwaiter operator co_await(std::shared_ptr<AsyncOperation> op) {
    return AsyncOperationAwaiter{std::move(op)};
}

class SceneManager {
  public:
    using Builder = std::function<void()>;

    // Registering a name again replaces its builder.
    static void Register(const std::string& name, Builder builder);
    static bool IsRegistered(const std::string& name);
    // Throws std::invalid_argument for a name never registered. Loads queue one after another.
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name);
    static Scene GetActiveScene();
    // Raised after a scene was built, before the operation's completed event.
    static Event<Scene>& sceneLoaded();
    // Root objects in sibling order: the active scene's, then (if asked) the never-destroyed ones.
    static std::vector<GameObject*> GetRootGameObjects(bool includeDontDestroyOnLoad = true);

    // Frames a load takes before it activates (the loading page shows progress meanwhile).
    static constexpr int kLoadFrames = 3;
    // The loop calls this at the end of each frame.
    static void AdvanceLoads();
    static void Reset();
};

}  // namespace ashvale::engine
