#pragma once
// Internal: the runtime's state (root lists, destroy queue, graveyard) and the lifecycle
// machinery shared by GameObject, Component, the loop, scenes and resources. Not for game code.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/game_object.h"

namespace ashvale::engine::detail {

// A list borrowed for one call from buffers kept between calls, so activating, moving and
// disabling pooled objects allocates nothing once warm. A nested borrow (a callback that
// activates other objects) takes a buffer of its own; the list is emptied when given back.
template <typename T>
class ScratchList {
  public:
    ScratchList() {
        auto& stack = Stack();
        if (Depth() == stack.size()) stack.push_back(std::make_unique<std::vector<T>>());
        list_ = stack[Depth()++].get();
    }
    ~ScratchList() {
        list_->clear();
        --Depth();
    }
    ScratchList(const ScratchList&) = delete;
    ScratchList& operator=(const ScratchList&) = delete;
    std::vector<T>& operator*() { return *list_; }
    std::vector<T>* operator->() { return list_; }

  private:
    static std::vector<std::unique_ptr<std::vector<T>>>& Stack() {
        static std::vector<std::unique_ptr<std::vector<T>>> stack;
        return stack;
    }
    static std::size_t& Depth() {
        static std::size_t depth = 0;
        return depth;
    }
    std::vector<T>* list_;
};

struct World {
    using RootList = std::vector<std::unique_ptr<GameObject>>;

    RootList sceneRoots;
    RootList ddolRoots;
    RootList templateRoots;
    // Destroyed objects wait here until no callback is running, so pointers held by a caller
    // up the stack stay valid until the frame ends.
    RootList objectGraveyard;
    std::vector<std::unique_ptr<Component>> componentGraveyard;
    RootList spareObjectGraveyard;  // empty; their buffers kept from frame to frame
    std::vector<std::unique_ptr<Component>> spareComponentGraveyard;
    struct Pending {
        std::shared_ptr<Handle> handle;
        bool isComponent;
    };
    std::vector<Pending> destroyQueue;
    int depth = 0;               // callbacks (and frames) on the stack
    int destroyingNow = 0;       // DestroyObjectNow calls on the stack
    int templateBuildDepth = 0;  // >0 while a Resources builder runs
    bool resetting = false;
    std::uint64_t structureVersion = 1;
    std::uint64_t transformVersion = 1;
    std::uint64_t shapeVersion = 1;  // transform changes other than plain moves

    // The enabled components of live objects in tree order, one list per frame callback
    // (only the types overriding it), rebuilt when the structure changed. `start` holds the
    // ones not started yet and is emptied by the loop once they are.
    struct FrameLists {
        std::uint64_t builtFor = 0;
        std::vector<Component*> start, fixedUpdate, update, lateUpdate;
    };
    FrameLists frameLists;
    // The lists of each root's subtree as of its SubtreeVersion, in root order: a change under
    // one root (a monster spawned on the stage) walks that subtree again, not the world.
    // Inside a changed root, the subtrees that did not change are copied from the previous
    // lists (GameObject::FrameSpan) rather than walked: a coin spawned on the battlefield walks
    // the path down to it, not the 70 objects beside it.
    struct RootLists {
        const GameObject* root = nullptr;
        std::uint64_t builtFor = 0;
        std::uint64_t build = 0;  // numbers the spans recorded by the last build
        FrameLists lists;
        FrameLists previous;  // the lists before the last build; kept for their buffers
    };
    std::vector<RootLists> rootLists, spareRootLists;
    std::uint64_t frameListBuilds = 0;
    std::vector<Component*> frameScratch;     // the list a phase walks, reused every frame
    std::vector<GameObject*> forEachBuffer;   // ForEach's list, kept for its capacity
    std::vector<GameObject*> destroyObjects;  // DestroyObjectNow's lists, likewise
    std::vector<Component*> destroyEnabled;
    const FrameLists& EnsureFrameLists();
    // Moves the structure version, stamping `at` and its parents (GameObject::SubtreeVersion).
    void MarkStructure(GameObject* at);
    // Moves the shape version, stamping `at` and its parents (GameObject::SubtreeShapeVersion).
    void MarkShape(GameObject* at);

    // Inline: every callback's depth guard and every transform change reads it.
    static World& Get() {
        // Never destroyed: at program exit, component destructors must not run after the
        // statics they may touch are gone.
        static World* w = new World;
        return *w;
    }
    static void Reset();

    RootList& List(RootSpace s);
    static bool IsLive(const GameObject* o);
    static GameObject* RootOf(const GameObject* o);
    static RootSpace SpaceOf(const GameObject* o);

    // Tree edits (no lifecycle).
    std::unique_ptr<GameObject> Detach(GameObject* o);
    void Attach(std::unique_ptr<GameObject> o, GameObject* parent, RootSpace space,
                std::ptrdiff_t index = -1);
    GameObject* NewObject(std::string name, GameObject* parent, std::unique_ptr<Transform> t);

    static std::shared_ptr<Handle> HandleOf(const Object* o) { return o->SharedHandle(); }
    std::unique_ptr<GameObject> CloneTree(const GameObject* src, CloneContext& ctx);
    GameObject* InstantiateTree(const GameObject* original, Transform* parent, bool worldSpace);
    void DestroyDeferred(GameObject* obj);
    void DestroyDeferred(Component* c);
    void KeepOnLoad(GameObject* obj);

    // Lifecycle.
    static void AwakeAndEnable(Component* c);
    static void Disable(Component* c);
    static void ActivateSubtree(GameObject* root);
    // Objects of the subtree live now (pre-order, through active children only).
    static void CollectLive(GameObject* root, std::vector<GameObject*>& out);
    static void DisableObjects(const std::vector<GameObject*>& objects);
    void DestroyObjectNow(GameObject* o);
    void DestroyComponentNow(Component* c);
    void ProcessDestroyQueue();
    void FlushGraveyardIfIdle();

    void ForEach(bool includeInactive, const std::function<void(GameObject*)>& fn);
    // Every awake component of every object of the world.
    void CollectAwake(std::vector<Component*>& out);

    // Runs a component callback; an exception is logged and does not escape.
    template <typename Fn>
    static void Guard(Component* c, const char* what, Fn&& fn);
    static void LogCallbackFailure(Component* c, const char* what, const std::string& message);

    static void CallStart(Component* c);
    static void CallFixedUpdate(Component* c);
    static void CallUpdate(Component* c);
    static void CallLateUpdate(Component* c);
    static void CallPause(Component* c, bool paused);
    static void CallFocus(Component* c, bool focused);
    static void CallQuit(Component* c);
    static bool IsUpdatable(const Component* c);
};

// Counts a callback (or a frame) on the stack for the graveyard.
struct DepthGuard {
    DepthGuard() { ++World::Get().depth; }
    ~DepthGuard() { --World::Get().depth; }
    DepthGuard(const DepthGuard&) = delete;
    DepthGuard& operator=(const DepthGuard&) = delete;
};

std::string Describe(const Component* c);

}  // namespace ashvale::engine::detail
