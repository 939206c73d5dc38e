/*
 * Runs the life of the object tree: creating, cloning, moving, activating, calling and destroying
 * objects and components. World owns the roots by space and each object owns its children and
 * components, so a move is a Detach followed by an Attach. Changes raise version counters and
 * stamp the ancestors, which lets EnsureFrameLists rebuild only what changed. User callbacks go
 * through Guard and may alter the tree, so loops around them work on snapshots and recheck
 * handles. Destroying first runs callbacks and empties handles, then parks the memory in
 * graveyards that FlushGraveyardIfIdle empties once no callback is running.
 */
#include "engine/core/world.h"

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>
#include <exception>
#include <iterator>
#include <ostream>
#include <stdexcept>
#include <string_view>

#include "engine/core/active_set.h"
#include "engine/core/routine.h"
#include "engine/log_base.h"
#include "engine/static_state.h"

namespace ashvale::engine {

namespace detail {

// InstantiateTree points this at its own context while it clones and then puts the outer one back,
// so an Instantiate made during a clone keeps its references apart.
CloneContext* CloneContext::current = nullptr;

// Redirects references that point into the original tree to the matching part of the copy; those
// pointing elsewhere are not in the map and stay. If A refers to its child B, the copy of A ends
// up referring to the copy of B. It must run after the whole tree is cloned, since a reference may
// point to an object cloned later.
void CloneContext::Remap() {
    for (RefBase* r : refs) {
        if (!r->handle_) continue;
        auto it = map.find(r->handle_.get());
        if (it != map.end()) r->handle_ = it->second;
    }
}

std::string TypeName(const std::type_info& t) {
    int status = 0;
    char* d = abi::__cxa_demangle(t.name(), nullptr, nullptr, &status);
    std::string out = status == 0 && d ? d : t.name();
    // The demangler allocates with malloc, so the buffer goes back through free; on failure it is
    // null, which free accepts, and the raw name is used. Only a leading namespace is cut:
    // "ashvale::engine::Transform" becomes "engine::Transform".
    std::free(d);
    constexpr std::string_view ns = "ashvale::";
    if (out.rfind(ns, 0) == 0) out.erase(0, ns.size());
    return out;
}

std::string Describe(const Component* c) {
    std::string type = TypeName(typeid(*c));
    if (c->gameObject()) return type + " on '" + c->gameObject()->name + "'";
    return type;
}

namespace {
const StaticReset reset{"World", [] { World::Reset(); }};
// Never destroyed, like the world: the sets registered here live as long.
std::vector<std::function<void()>>& WorldResetHooks() {
    // Made on the first call, so OnWorldReset can be called from another file's static initialiser
    // whatever order those run in.
    static auto* hooks = new std::vector<std::function<void()>>;
    return *hooks;
}
}  // namespace

// Sibling indices from the root down, led by 1 for a kept-on-load tree and 0 otherwise. The third
// child of the second scene root gives {0, 1, 2}. Compared element by element, these paths sort in
// tree order, parents before children. `go` must not be null, and each level costs a search
// through its siblings.
std::vector<int> HierarchyPath(const GameObject* go) {
    std::vector<int> path;
    for (const GameObject* o = go; o; o = o->parentObject())
        path.push_back(o->transform()->GetSiblingIndex());
    path.push_back(go->IsDontDestroyOnLoad() ? 1 : 0);
    std::reverse(path.begin(), path.end());
    return path;
}

void OnWorldReset(std::function<void()> clear) {
    WorldResetHooks().push_back(std::move(clear));
}

namespace {}

void World::Reset() {
    World& w = Get();
    // Set before anything is freed: while it is true, destroy requests and graveyard flushes
    // return at once, so destructors that ask for more destruction change nothing.
    w.resetting = true;
    RoutineScheduler::Reset();
    Dispatcher::Reset();
    // Tear down without callbacks: other systems' state is being reset around us.
    RootList all;
    for (RootList* l : {&w.sceneRoots, &w.ddolRoots, &w.templateRoots, &w.objectGraveyard})
        for (auto& o : *l) all.push_back(std::move(o));
    w.sceneRoots.clear();
    w.ddolRoots.clear();
    w.templateRoots.clear();
    w.objectGraveyard.clear();
    // The objects die here, when the world's own lists already read as empty, so a destructor that
    // looks at the world finds no half-destroyed roots.
    all.clear();
    w.componentGraveyard.clear();
    w.destroyQueue.clear();
    w.depth = 0;
    w.destroyingNow = 0;
    w.templateBuildDepth = 0;
    w.frameLists = {};
    w.rootLists.clear();
    w.spareRootLists.clear();
    w.frameScratch.clear();
    for (auto& clear : WorldResetHooks()) clear();
    // The versions keep rising instead of going back to zero, so a cache built before the reset
    // cannot match the new world by chance.
    ++w.structureVersion;
    ++w.transformVersion;
    ++w.shapeVersion;
    w.resetting = false;
}

std::uint64_t StructureVersion() {
    return World::Get().structureVersion;
}
std::uint64_t TransformVersion() {
    return World::Get().transformVersion;
}
void TouchStructure(GameObject* at) {
    World::Get().MarkStructure(at);
}
}  // namespace detail

ObjectName& ObjectName::operator=(std::string value) {
    // Names are part of the structure, since lookups by path depend on them. Setting the same name
    // moves no version.
    if (value == value_) return *this;
    value_ = std::move(value);
    detail::TouchStructure(owner_);
    return *this;
}

std::ostream& operator<<(std::ostream& os, const ObjectName& n) {
    return os << n.value_;
}

namespace detail {

// Gives the object and its ancestors one fresh number. If the counter stands at 7 and a grandchild
// changes, the grandchild, its parent and the root read 8 while untouched siblings keep their
// older stamps. A root's stamp therefore tells whether anything below it changed. Null raises the
// counter only.
void World::MarkStructure(GameObject* at) {
    const std::uint64_t version = ++structureVersion;
    for (GameObject* o = at; o; o = o->parent_) o->subtreeVersion_ = version;
}
void TouchTransforms() {
    ++World::Get().transformVersion;
}
std::uint64_t ShapeVersion() {
    return World::Get().shapeVersion;
}
void TouchShape(GameObject* at) {
    World::Get().MarkShape(at);
}

// Works like MarkStructure on separate stamps, and raises the transform version too, because a
// changed scale or rotation also moves what lies below.
void World::MarkShape(GameObject* at) {
    ++transformVersion;
    const std::uint64_t version = ++shapeVersion;
    for (GameObject* o = at; o; o = o->parent_) o->subtreeShapeVersion_ = version;
}

// Returns the components to call this frame, in tree order, scene roots before kept ones. Work is
// saved at three levels: nothing is done while the structure version stands, a root whose stamp is
// unchanged keeps its lists whole, and within a changed root each unchanged subtree is copied as a
// range from the previous lists.
const World::FrameLists& World::EnsureFrameLists() {
    FrameLists& l = frameLists;
    // Starting a component does not move the structure version, so the start list returned here
    // may still hold started ones; CallStart passes over those.
    if (l.builtFor == structureVersion) return l;
    using List = std::vector<Component*> FrameLists::*;
    static constexpr List kLists[4] = {&FrameLists::start, &FrameLists::fixedUpdate,
                                       &FrameLists::update, &FrameLists::lateUpdate};
    struct Walk {
        FrameLists& out;
        const FrameLists& old;
        std::uint64_t oldBuild, build;

        void Go(GameObject* o) {
            GameObject::FrameSpan& span = o->frameSpan_;
            // The span is usable only if it was written by the very build that made `old` and the
            // subtree has not been stamped since. Copying a subtree does not update the spans
            // inside it, so if that subtree changes in a later build, its inner objects fail the
            // build test and are walked again rather than copied from outdated positions.
            const bool unchanged =
                oldBuild != 0 && span.build == oldBuild && span.version == o->subtreeVersion_;
            std::uint32_t begin[4];
            for (int i = 0; i < 4; ++i)
                begin[i] = static_cast<std::uint32_t>((out.*kLists[i]).size());
            if (unchanged) {
                // The starts made since leave the start list; the rest is as it was.
                for (int i = 0; i < 4; ++i) {
                    const auto& from = old.*kLists[i];
                    auto& to = out.*kLists[i];
                    // A span of [3, 5) copies old entries 3 and 4, which hold the callbacks of the
                    // object and everything below it.
                    auto first = from.begin() + span.begin[i], last = from.begin() + span.end[i];
                    if (i == 0)
                        std::copy_if(first, last, std::back_inserter(to),
                                     [](const Component* c) { return !c->started_; });
                    else
                        to.insert(to.end(), first, last);
                }
            } else if (o->activeSelf_ && !o->destroying_) {
                // An inactive or dying object adds nothing and its children are not visited. It
                // still gets a span, an empty one, which the next build can copy for free.
                for (auto& c : o->components_) {
                    // `enabledState_` is set when a component is actually enabled, so one that
                    // merely wants to be enabled is not listed yet.
                    if (!c->enabledState_) continue;
                    Component* p = c.get();
                    if (!p->started_) out.start.push_back(p);
                    if (p->callbacks_ & kFixedUpdateCallback) out.fixedUpdate.push_back(p);
                    if (p->callbacks_ & kUpdateCallback) out.update.push_back(p);
                    if (p->callbacks_ & kLateUpdateCallback) out.lateUpdate.push_back(p);
                }
                for (auto& ch : o->children_) Go(ch.get());
            }
            span.build = build;
            span.version = o->subtreeVersion_;
            for (int i = 0; i < 4; ++i) {
                span.begin[i] = begin[i];
                // Taken from the new list's size, since the start range may have shrunk in the
                // copy.
                span.end[i] = static_cast<std::uint32_t>((out.*kLists[i]).size());
            }
        }
    };
    // Each root's lists are kept while its subtree is unchanged (only the starts made since
    // leave them); the others are built again, reusing the buffers of the old ones.
    std::vector<RootLists>& built = spareRootLists;
    built.clear();
    std::size_t cursor = 0;
    auto listsOf = [&](GameObject* root) {
        RootLists* kept = nullptr;
        // Roots mostly keep their order between builds, so the search begins just after the last
        // hit and usually succeeds at once. It wraps around the whole list, so a reordered root is
        // found as well.
        for (std::size_t n = 0; n < rootLists.size() && !kept; ++n) {
            RootLists& candidate = rootLists[(cursor + n) % rootLists.size()];
            if (candidate.root == root) kept = &candidate;
        }
        RootLists& out = built.emplace_back();
        if (kept) {
            cursor = static_cast<std::size_t>(kept - rootLists.data()) + 1;
            out = std::move(*kept);
            kept->root = nullptr;
            // Kept as built (the spans index it); the starts made since are left out below.
            if (out.builtFor == root->subtreeVersion_) return;
        }
        // A root met for the first time has build 0, which no span holds.
        const std::uint64_t oldBuild = kept ? out.build : 0;
        // The last result becomes the source to copy ranges from, and the older buffers are
        // cleared and filled again.
        std::swap(out.lists, out.previous);
        out.root = root;
        out.builtFor = root->subtreeVersion_;
        // The counter is shared by the roots, so an object moved here from another root cannot
        // carry a span with this root's build number.
        out.build = ++frameListBuilds;
        for (List list : kLists) (out.lists.*list).clear();
        Walk{out.lists, out.previous, oldBuild, out.build}.Go(root);
    };
    for (auto& r : sceneRoots) listsOf(r.get());
    for (auto& r : ddolRoots) listsOf(r.get());
    // The entries left in the old list belong to roots that are gone, and are dropped by the
    // clear.
    std::swap(rootLists, spareRootLists);
    spareRootLists.clear();
    l.start.clear();
    l.fixedUpdate.clear();
    l.update.clear();
    l.lateUpdate.clear();
    for (const RootLists& r : rootLists) {
        // Filtered again because a root kept whole still lists the components started since it was
        // built.
        std::copy_if(r.lists.start.begin(), r.lists.start.end(), std::back_inserter(l.start),
                     [](const Component* c) { return !c->started_; });
        l.fixedUpdate.insert(l.fixedUpdate.end(), r.lists.fixedUpdate.begin(),
                             r.lists.fixedUpdate.end());
        l.update.insert(l.update.end(), r.lists.update.begin(), r.lists.update.end());
        l.lateUpdate.insert(l.lateUpdate.end(), r.lists.lateUpdate.begin(),
                            r.lists.lateUpdate.end());
    }
    l.builtFor = structureVersion;
    return l;
}

World::RootList& World::List(RootSpace s) {
    switch (s) {
        case RootSpace::DontDestroyOnLoad:
            return ddolRoots;
        case RootSpace::Template:
            return templateRoots;
        case RootSpace::Scene:
            break;
    }
    return sceneRoots;
}

GameObject* World::RootOf(const GameObject* o) {
    while (o->parent_) o = o->parent_;
    return const_cast<GameObject*>(o);
}

RootSpace World::SpaceOf(const GameObject* o) {
    // Only the root's space counts; Attach gives anything with a parent the Scene value, wherever
    // its root is.
    return RootOf(o)->space_;
}

// Live means callbacks may run: a scene object, not being destroyed, active together with all its
// ancestors. Templates are never live, so their components do not awake.
bool World::IsLive(const GameObject* o) {
    return !o->isTemplate_ && !o->destroying_ && o->IsAlive() && o->activeInHierarchy();
}

// Hands ownership to the caller, who must attach or bury the object; dropping the result frees it.
// An object missing from its container throws before anything has changed.
std::unique_ptr<GameObject> World::Detach(GameObject* o) {
    RootList& list = o->parent_ ? o->parent_->children_ : List(o->space_);
    auto it = std::find_if(list.begin(), list.end(), [o](auto& p) { return p.get() == o; });
    if (it == list.end()) throw std::logic_error("World::Detach: object not in its container");
    TouchStructure(o);  // while the old parents are still above it
    std::unique_ptr<GameObject> owned = std::move(*it);
    list.erase(it);
    ++transformVersion;
    GameObject* parent = o->parent_;
    // Copied from the old root while the parent link still exists, so the object, now a root
    // itself, goes on reporting the space it came from.
    if (parent) o->space_ = SpaceOf(parent);
    o->parent_ = nullptr;
    o->transform()->ForgetWorld();
    if (parent && !resetting) parent->transform()->OnChildrenChanged();
    return owned;
}

// Puts the object under `parent`, or among the roots of `space` without one. A negative index or
// one past the end appends. The stamping comes after the parent link is set, so the new ancestors
// are marked, just as Detach marks the old ones.
void World::Attach(std::unique_ptr<GameObject> o, GameObject* parent, RootSpace space,
                   std::ptrdiff_t index) {
    GameObject* raw = o.get();
    RootList& list = parent ? parent->children_ : List(space);
    raw->parent_ = parent;
    raw->space_ = parent ? RootSpace::Scene : space;
    if (index < 0 || index > static_cast<std::ptrdiff_t>(list.size()))
        list.push_back(std::move(o));
    else
        list.insert(list.begin() + index, std::move(o));
    TouchStructure(raw);
    ++transformVersion;
    raw->transform()->ForgetWorld();
    if (parent) parent->transform()->OnChildrenChanged();
}

GameObject* World::NewObject(std::string name, GameObject* parent, std::unique_ptr<Transform> t) {
    std::unique_ptr<GameObject> o(new GameObject());
    o->name = std::move(name);
    t->gameObject_ = o.get();
    o->components_.push_back(std::move(t));
    // A child follows its parent; a root is a template only while a template is being built.
    bool tmpl = parent ? parent->isTemplate_ : templateBuildDepth > 0;
    o->isTemplate_ = tmpl;
    GameObject* raw = o.get();
    Attach(std::move(o), parent, tmpl ? RootSpace::Template : RootSpace::Scene);
    // Awake comes after Attach, so it already sees the parent and its place among the siblings.
    if (IsLive(raw)) AwakeAndEnable(raw->components_.front().get());
    return raw;
}

void World::LogCallbackFailure(Component* c, const char* what, const std::string& message) {
    Log::Error("[" + TypeName(typeid(*c)) + "] " + what + " failed on '" +
                   (c->gameObject() ? c->gameObject()->name : std::string()) + "': " + message,
               std::string(what) + " of " + Describe(c));
}

// Runs one user callback and turns an exception into a log entry, so a failing component does not
// keep the others from being called.
template <typename Fn>
void World::Guard(Component* c, const char* what, Fn&& fn) {
    DepthGuard depthGuard;
    try {
        fn();
    } catch (const std::exception& e) {
        LogCallbackFailure(c, what, e.what());
    } catch (...) {
        LogCallbackFailure(c, what, "unknown exception");
    }
}

// Brings a component to the enabled state, running Awake once in its life and OnEnable on each
// change from disabled. Both flags are set before their callback, which keeps nested calls from
// repeating it: if Awake turns the component off and on again, the inner call runs OnEnable and
// the outer one finds the state already set.
void World::AwakeAndEnable(Component* c) {
    if (c->destroying_ || !c->IsAlive()) return;
    if (!c->awakened_) {
        c->awakened_ = true;
        Guard(c, "Awake", [c] { c->Awake(); });
    }
    // Awake may have disabled, deactivated or destroyed; routines it started then stop too.
    if (c->destroying_ || !c->IsAlive() || !c->gameObject_ || !IsLive(c->gameObject_) ||
        !c->enabled_) {
        if (!c->enabledState_) RoutineScheduler::StopAll(c);
        return;
    }
    if (!c->enabledState_) {
        c->enabledState_ = true;
        TouchStructure(c->gameObject_);
        c->OnActiveStateChanged(true);
        Guard(c, "OnEnable", [c] { c->OnEnable(); });
    }
}

// The counterpart of AwakeAndEnable: a component that was not enabled gets no OnDisable. The flag
// falls first, so a nested call ends at once. `enabled_` is left alone, so activating the object
// later enables the component again.
void World::Disable(Component* c) {
    if (!c->enabledState_) return;
    c->enabledState_ = false;
    TouchStructure(c->gameObject_);
    c->OnActiveStateChanged(false);
    RoutineScheduler::StopAll(c);
    Guard(c, "OnDisable", [c] { c->OnDisable(); });
}

void World::CollectLive(GameObject* root, std::vector<GameObject*>& out) {
    // This checks the ancestors once; below the root each object's own flag is enough. Parents are
    // listed before their children.
    if (!IsLive(root)) return;
    struct Walk {
        static void Go(GameObject* o, std::vector<GameObject*>& out) {
            if (!o->activeSelf_ || o->destroying_) return;
            out.push_back(o);
            for (auto& ch : o->children_) Go(ch.get(), out);
        }
    };
    Walk::Go(root, out);
}

namespace {
void ComponentHandles(GameObject* o, std::vector<std::shared_ptr<Handle>>& hs) {
    // Handles rather than pointers, because a callback may destroy components that are still
    // waiting; the shared handle survives and its target reads null.
    for (std::size_t i = 0; i < o->ComponentCount(); ++i)
        hs.push_back(World::HandleOf(o->ComponentAt(i)));
}
}  // namespace

// Awakes and enables a subtree, parents first, from a list made beforehand. Objects that a
// callback creates meanwhile are not in that list; NewObject awakes those itself.
void World::ActivateSubtree(GameObject* root) {
    ScratchList<GameObject*> objects;
    CollectLive(root, *objects);
    ScratchList<std::shared_ptr<Handle>> handles;
    for (GameObject* o : *objects) handles->push_back(HandleOf(o));
    for (std::size_t i = 0; i < objects->size(); ++i) {
        // The handle is asked first, so an object destroyed by an earlier callback is not read
        // through its old pointer.
        if (!(*handles)[i]->target || !IsLive((*objects)[i])) continue;
        ScratchList<std::shared_ptr<Handle>> components;
        ComponentHandles((*objects)[i], *components);
        for (auto& h : *components) {
            if (!h->target) continue;
            AwakeAndEnable(static_cast<Component*>(h->target));
            // A callback that destroys or deactivates its own object also ends the turn of the
            // components after it.
            if (!(*handles)[i]->target || !IsLive((*objects)[i])) break;
        }
    }
}

// `objects` must be collected while they are still live, as SetActive and SetParent do; after the
// change CollectLive would return nothing.
void World::DisableObjects(const std::vector<GameObject*>& objects) {
    ScratchList<std::shared_ptr<Handle>> handles;
    for (GameObject* o : objects) handles->push_back(HandleOf(o));
    for (std::size_t i = 0; i < objects.size(); ++i) {
        // Skip objects destroyed meanwhile or made live again by a callback.
        if (!(*handles)[i]->target || IsLive(objects[i])) continue;
        ScratchList<std::shared_ptr<Handle>> components;
        ComponentHandles(objects[i], *components);
        for (auto& h : *components)
            if (h->target) Disable(static_cast<Component*>(h->target));
    }
}

namespace {
// Waves of destroy callbacks adding what then needs destroying; real trees need a handful.
constexpr int kMaxDestroyWaves = 256;

// Unlike CollectLive this also takes inactive and already dying objects, since destruction must
// reach the whole subtree.
void CollectSubtree(GameObject* o, std::vector<GameObject*>& out) {
    out.push_back(o);
    for (std::size_t i = 0; i < o->ChildCount(); ++i) CollectSubtree(o->ChildAt(i), out);
}
}  // namespace

// Destroys a subtree in fixed steps: disable what is enabled, run OnDestroy in waves, empty the
// handles, then move the tree to the graveyard. A second request for the same object returns at
// the first line, even from inside its own callbacks.
void World::DestroyObjectNow(GameObject* o) {
    if (!o || o->destroying_ || !o->IsAlive()) return;
    DepthGuard depthGuard;
    // Counts destroys under way, which IsDestroyPending reads. The destructor lowers the count
    // even when the function ends by throwing.
    struct Destroying {
        int& count;
        explicit Destroying(int& c) : count(c) { ++count; }
        ~Destroying() { --count; }
        Destroying(const Destroying&) = delete;
        Destroying& operator=(const Destroying&) = delete;
    } destroying{destroyingNow};
    // The lists' buffers are kept between destroys, and taken out while in use, since destroy
    // callbacks may destroy more at once.
    std::vector<GameObject*> objects = std::move(destroyObjects);
    std::vector<Component*> enabled = std::move(destroyEnabled);
    objects.clear();
    enabled.clear();
    CollectSubtree(o, objects);
    // Disable what is enabled, while the objects still read as themselves.
    for (GameObject* x : objects)
        for (auto& c : x->components_)
            if (c->enabledState_) enabled.push_back(c.get());
    // The whole subtree is marked before the first OnDisable, so nothing in it counts as live and
    // no callback can switch a part of it back on.
    for (GameObject* x : objects) x->destroying_ = true;
    for (Component* c : enabled) Disable(c);
    // Callbacks may have added components or children: walk again until nothing is left. A
    // chain that never ends is a programming error; it is torn down and reported.
    bool endless = true;
    // A plain tree takes two passes: the first destroys the components and the second finds none
    // left. If an OnDestroy adds a child to an object already passed, the second pass takes that
    // child and a third finds nothing.
    for (int pass = 0; pass < kMaxDestroyWaves; ++pass) {
        objects.clear();
        CollectSubtree(o, objects);
        bool any = false;
        for (GameObject* x : objects) {
            x->destroying_ = true;
            // Indexed, with the size read anew each time, because OnDestroy may append components
            // to this very object; they are then destroyed in the same pass.
            for (std::size_t i = 0; i < x->components_.size(); ++i) {
                Component* c = x->components_[i].get();
                if (c->destroying_) continue;
                any = true;
                c->destroying_ = true;
                Disable(c);
                RoutineScheduler::StopAll(c);
                // A component whose Awake did not run, as on an object that was never active, gets
                // no OnDestroy either.
                if (c->awakened_) Guard(c, "OnDestroy", [c] { c->OnDestroy(); });
            }
        }
        if (!any) {
            endless = false;
            break;
        }
    }
    objects.clear();
    CollectSubtree(o, objects);
    // Handles are emptied only after the last callback, so until then the dying objects can still
    // reach each other through them.
    for (GameObject* x : objects) {
        for (auto& c : x->components_) {
            RoutineScheduler::StopAll(c.get());
            c->InvalidateHandle();
        }
        x->InvalidateHandle();
    }
    objects.clear();
    enabled.clear();
    // Given back before Detach, whose OnChildrenChanged hook on the old parent may start another
    // destroy.
    destroyObjects = std::move(objects);
    destroyEnabled = std::move(enabled);
    const GameObject* buried = o;  // lives in the graveyard until the frame ends
    objectGraveyard.push_back(Detach(o));
    if (endless)
        throw std::logic_error("Destroy: the destroy callbacks under '" + buried->name +
                               "' kept adding components or children for " +
                               std::to_string(kMaxDestroyWaves) + " waves");
}

void World::DestroyComponentNow(Component* c) {
    if (!c || c->destroying_ || !c->IsAlive()) return;
    // The transform must stay as the object's first component, since other code takes it from
    // there. The check throws before anything is marked.
    if (dynamic_cast<Transform*>(c))
        throw std::logic_error("Destroy: a Transform cannot be destroyed; destroy its object");
    DepthGuard depthGuard;
    c->destroying_ = true;
    Disable(c);
    RoutineScheduler::StopAll(c);
    if (c->awakened_) Guard(c, "OnDestroy", [c] { c->OnDestroy(); });
    RoutineScheduler::StopAll(c);
    c->InvalidateHandle();
    GameObject* o = c->gameObject_;
    if (!o) return;
    auto& list = o->components_;
    auto it = std::find_if(list.begin(), list.end(), [c](auto& p) { return p.get() == c; });
    if (it != list.end()) {
        // Buried instead of freed, because this call may come from one of the component's own
        // callbacks, which must still return through it.
        componentGraveyard.push_back(std::move(*it));
        list.erase(it);
        TouchStructure(o);
    }
}

void World::ProcessDestroyQueue() {
    // Destroys requested by these destroys' callbacks are handled in the same pass.
    for (std::size_t i = 0; i < destroyQueue.size(); ++i) {
        // Copied, since a callback that requests another destroy may make the queue reallocate
        // under a reference.
        Pending p = destroyQueue[i];
        // Empty when an earlier entry already took the target along: with a parent and then its
        // child queued, destroying the parent empties the child's handle.
        if (!p.handle->target) continue;
        if (p.isComponent)
            DestroyComponentNow(static_cast<Component*>(p.handle->target));
        else
            DestroyObjectNow(static_cast<GameObject*>(p.handle->target));
    }
    destroyQueue.clear();
}

void World::FlushGraveyardIfIdle() {
    // Above zero means that a callback or destroy further up the stack may still be using a buried
    // object.
    if (depth > 0 || resetting) return;
    // Destructors may destroy more; loop until both are empty. The graveyards take over the
    // spare buffers and the buried lists become the spares, so a frame that destroys allocates
    // no graveyard (a nested flush only costs a buffer).
    while (!objectGraveyard.empty() || !componentGraveyard.empty()) {
        // Moved to a local before clearing, so a destructor that buries something more writes to a
        // different list than the one being emptied.
        RootList objects = std::move(objectGraveyard);
        objectGraveyard = std::move(spareObjectGraveyard);
        auto comps = std::move(componentGraveyard);
        componentGraveyard = std::move(spareComponentGraveyard);
        objects.clear();
        comps.clear();
        spareObjectGraveyard = std::move(objects);
        spareComponentGraveyard = std::move(comps);
    }
}

void World::CollectAwake(std::vector<Component*>& out) {
    struct Walk {
        static void Go(GameObject* o, std::vector<Component*>& out) {
            if (o->destroying_) return;
            // Disabled components and inactive objects are included; having been awakened is what
            // counts.
            for (auto& c : o->components_)
                if (c->awakened_ && !c->destroying_) out.push_back(c.get());
            for (auto& ch : o->children_) Go(ch.get(), out);
        }
    };
    for (auto& r : sceneRoots) Walk::Go(r.get(), out);
    for (auto& r : ddolRoots) Walk::Go(r.get(), out);
}

bool World::IsUpdatable(const Component* c) {
    // Asked again at each call, because the frame lists are made earlier and a callback may since
    // have disabled or destroyed the component. A pending destroy ends the updates at once, though
    // the object still exists.
    return c->IsAlive() && c->enabledState_ && !c->destroying_ && !c->IsDestroyPending();
}

void World::CallStart(Component* c) {
    if (c->started_ || !IsUpdatable(c)) return;
    // Set before the call, so a Start that throws is not tried again in later frames.
    c->started_ = true;
    Guard(c, "Start", [c] { c->Start(); });
}
void World::CallFixedUpdate(Component* c) {
    // This and the two calls below wait for Start, so a component listed for updates before it has
    // started is passed over.
    if (c->started_ && IsUpdatable(c)) Guard(c, "FixedUpdate", [c] { c->FixedUpdate(); });
}
void World::CallUpdate(Component* c) {
    if (c->started_ && IsUpdatable(c)) Guard(c, "Update", [c] { c->Update(); });
}
void World::CallLateUpdate(Component* c) {
    if (c->started_ && IsUpdatable(c)) Guard(c, "LateUpdate", [c] { c->LateUpdate(); });
}
void World::CallPause(Component* c, bool paused) {
    // Pause, focus and quit do not ask for the enabled state, so disabled components are told as
    // well.
    if (c->IsAlive() && !c->destroying_)
        Guard(c, "OnApplicationPause", [c, paused] { c->OnApplicationPause(paused); });
}
void World::CallFocus(Component* c, bool focused) {
    if (c->IsAlive() && !c->destroying_)
        Guard(c, "OnApplicationFocus", [c, focused] { c->OnApplicationFocus(focused); });
}
void World::CallQuit(Component* c) {
    if (c->IsAlive() && !c->destroying_)
        Guard(c, "OnApplicationQuit", [c] { c->OnApplicationQuit(); });
}

void ForEachWorldObject(bool includeInactive, const std::function<void(GameObject*)>& fn) {
    World::Get().ForEach(includeInactive, fn);
}

void World::ForEach(bool includeInactive, const std::function<void(GameObject*)>& fn) {
    World& w = *this;
    // `fn` may change the tree, so it walks a list made first. The list's buffer is kept between
    // calls, and taken out while in use, since `fn` may walk the world again.
    std::vector<GameObject*> objects = std::move(w.forEachBuffer);
    objects.clear();
    struct Walk {
        static void Go(GameObject* o, bool inc, std::vector<GameObject*>& out) {
            // Without `inc` an inactive object hides its whole subtree, even children that are
            // active themselves.
            if (o->destroying_ || (!inc && !o->activeSelf_)) return;
            out.push_back(o);
            for (auto& ch : o->children_) Go(ch.get(), inc, out);
        }
    };
    for (auto& r : w.sceneRoots) Walk::Go(r.get(), includeInactive, objects);
    for (auto& r : w.ddolRoots) Walk::Go(r.get(), includeInactive, objects);
    for (GameObject* o : objects) fn(o);
    objects.clear();
    w.forEachBuffer = std::move(objects);
}

}  // namespace detail

using detail::World;

[[noreturn]] void ThrowEmptyRef() {
    throw std::logic_error("Ref: the target is empty or destroyed");
}

[[noreturn]] void ThrowNotCopyable(const Component& c) {
    throw std::logic_error("Instantiate: " + detail::TypeName(typeid(c)) +
                           " is not copyable; override Component::Clone");
}

// ---- Component ----

Component::~Component() {
    if (!routines_.empty()) detail::RoutineScheduler::StopAll(this);
}

Transform* Component::transform() const {
    return gameObject_ ? gameObject_->transform() : nullptr;
}

const std::string& Component::name() const {
    // The name is returned by reference, so the empty one has to outlive the call.
    static const std::string empty;
    return gameObject_ ? gameObject_->name : empty;
}

bool Component::IsDestroyPending() const {
    return destroyPending_ || (gameObject_ && gameObject_->IsDestroyPending());
}

// `enabled_` holds what was asked for, `enabledState_` what the component has been told. On an
// object that is not live only the request is stored, and ActivateSubtree applies it later.
void Component::SetEnabled(bool value) {
    if (enabled_ == value) return;
    enabled_ = value;
    detail::TouchStructure(gameObject_);
    if (destroying_ || !gameObject_ || !World::IsLive(gameObject_)) return;
    if (value)
        World::AwakeAndEnable(this);
    else
        World::Disable(this);
}

std::unique_ptr<Component> Component::Clone() const {
    if (!cloner_) ThrowNotCopyable(*this);
    return cloner_(*this);
}

// An empty routine throws, but an inactive owner only logs an error and returns an empty
// Coroutine, so callers must be ready for one.
Coroutine Component::StartCoroutine(Routine routine) {
    if (!routine) throw std::invalid_argument("StartCoroutine: empty routine");
    // Allowed from Awake on as long as the component is enabled on an active object.
    if (destroying_ || !enabled_ || !gameObject_ || !World::IsLive(gameObject_)) {
        Log::Error("[" + detail::TypeName(typeid(*this)) + "] StartCoroutine: '" + name() +
                   "' is not active and enabled; the routine is not started");
        return {};
    }
    return Coroutine(detail::RoutineScheduler::Start(this, std::move(routine)));
}

void Component::StopCoroutine(const Coroutine& routine) {
    auto s = routine.State();
    // A routine owned by another component is left running.
    if (s && s->owner == this) detail::RoutineScheduler::Stop(s);
}

void Component::StopAllCoroutines() {
    detail::RoutineScheduler::StopAll(this);
}

// ---- GameObject ----

GameObject* CreateObject(std::string name, Transform* parent, std::unique_ptr<Transform> t) {
    if (parent && !parent->IsAlive())
        throw std::invalid_argument("GameObject::Create: the parent is destroyed");
    return World::Get().NewObject(std::move(name), parent ? parent->gameObject() : nullptr,
                                  std::move(t));
}

GameObject::~GameObject() = default;

bool GameObject::activeInHierarchy() const {
    for (const GameObject* o = this; o; o = o->parent_)
        if (!o->activeSelf_) return false;
    return true;
}

bool GameObject::IsDontDestroyOnLoad() const {
    return World::SpaceOf(this) == RootSpace::DontDestroyOnLoad;
}

bool GameObject::IsDestroyPending() const {
    if (destroyPending_ || destroying_) return true;
    // With no destroy asked for or under way, and none done this frame, no object above is
    // pending either: every object under one that was destroyed carries the mark itself.
    const World& w = World::Get();
    if (w.destroyQueue.empty() && w.destroyingNow == 0 && w.objectGraveyard.empty()) return false;
    for (const GameObject* o = parent_; o; o = o->parent_)
        if (o->destroyPending_ || o->destroying_) return true;
    return false;
}

void GameObject::SetActive(bool value) {
    if (activeSelf_ == value) return;
    detail::TouchStructure(this);
    // Everything here is being torn down already, so only the flag is stored and no callback runs.
    if (destroying_) {
        activeSelf_ = value;
        return;
    }
    detail::ScratchList<GameObject*> wasLive;
    // Collected before the flag changes, as the walk would find nothing afterwards.
    if (!value) World::CollectLive(this, *wasLive);
    bool before = World::IsLive(this);
    activeSelf_ = value;
    bool after = World::IsLive(this);
    // Under an inactive parent the object is not live either way, so changing its own flag calls
    // nothing.
    if (before == after) return;
    if (after)
        World::ActivateSubtree(this);
    else
        World::DisableObjects(*wasLive);
}

void GameObject::AddComponentInternal(std::unique_ptr<Component> c) {
    Component* raw = c.get();
    c->gameObject_ = this;
    components_.push_back(std::move(c));
    detail::TouchStructure(this);
    // The object link and the list entry exist by now, so Awake can find its object and its
    // sibling components.
    if (World::IsLive(this)) World::AwakeAndEnable(raw);
}

Transform* GameObject::ReplaceTransform(std::unique_ptr<Transform> t) {
    Transform* old = transform();
    // Only a plain Transform may be replaced; once a derived one is in place a second replacement
    // throws.
    if (typeid(*old) != typeid(Transform))
        throw std::logic_error("AddComponent: " + name + " already has a " +
                               detail::TypeName(typeid(*old)));
    Transform* raw = t.get();
    // Needed before CopyTransformFrom, which reaches the children through the object to drop their
    // cached world values.
    raw->gameObject_ = this;
    raw->CopyTransformFrom(*old);
    std::unique_ptr<Component> oldOwned = std::move(components_.front());
    // The new transform takes the first slot, where a Transform is expected. The children need no
    // move, since they hang on the GameObject.
    components_.front() = std::move(t);
    detail::TouchStructure(this);
    detail::TouchTransforms();
    old->destroying_ = true;
    // The old transform gets OnDisable if it was enabled, but no OnDestroy, as its object lives
    // on.
    World::Disable(old);
    old->InvalidateHandle();
    World::Get().componentGraveyard.push_back(std::move(oldOwned));
    if (World::IsLive(this)) World::AwakeAndEnable(raw);
    return raw;
}

namespace {
// True when `o` ends the path: its name is the path's last part ("a//b" has an empty middle
// part), its parent's the one before, and so on; with fromRoot the first part names a root.
bool EndsPath(const GameObject* o, std::string_view path, bool fromRoot) {
    const GameObject* cur = o;
    while (true) {
        const std::size_t slash = path.rfind('/');
        const std::string_view last =
            slash == std::string_view::npos ? path : path.substr(slash + 1);
        if (cur->name != last) return false;
        if (slash == std::string_view::npos) break;
        path = path.substr(0, slash);
        cur = cur->parentObject();
        if (!cur) return false;
    }
    // For "/Panel/Text" the walk ends at "Panel", which must then be a root; without the leading
    // slash it may sit at any depth.
    return !fromRoot || !cur->parentObject();
}
}  // namespace

// Returns the first match in tree order among active objects, scene roots before kept ones. "/"
// alone leaves an empty path and finds nothing. The walk cannot be stopped early, so the lambda
// ignores later matches.
GameObject* GameObject::Find(std::string_view path) {
    bool fromRoot = !path.empty() && path.front() == '/';
    if (fromRoot) path.remove_prefix(1);
    if (path.empty()) return nullptr;
    struct Search {
        std::string_view path;
        bool fromRoot;
        GameObject* found = nullptr;
    } search{path, fromRoot};
    // One pointer captured: the std::function holds it without allocating.
    detail::ForEachWorldObject(false, [s = &search](GameObject* o) {
        if (!s->found && EndsPath(o, s->path, s->fromRoot)) s->found = o;
    });
    return search.found;
}

// ---- Destroy / Instantiate ----

namespace detail {

void World::DestroyDeferred(GameObject* obj) {
    World& w = *this;
    if (!obj || w.resetting || !obj->IsAlive() || obj->destroyPending_ || obj->destroying_) return;
    // Marks the object so that a second request queues nothing. The queue holds the handle, which
    // turns empty if the object is destroyed before its turn.
    obj->destroyPending_ = true;
    w.destroyQueue.push_back({World::HandleOf(obj), false});
}

void World::DestroyDeferred(Component* c) {
    World& w = *this;
    if (!c || w.resetting || !c->IsAlive() || c->destroyPending_ || c->destroying_) return;
    if (dynamic_cast<Transform*>(c))
        throw std::logic_error("Destroy: a Transform cannot be destroyed; destroy its object");
    c->destroyPending_ = true;
    w.destroyQueue.push_back({World::HandleOf(c), true});
}

void World::KeepOnLoad(GameObject* obj) {
    if (!obj || !obj->IsAlive() || obj->IsTemplate()) return;
    if (obj->parentObject()) {
        Log::Warning("[GameObject] DontDestroyOnLoad: '" + obj->name +
                     "' is not a root object; only root objects can be kept");
        return;
    }
    World& w = World::Get();
    if (World::SpaceOf(obj) == RootSpace::DontDestroyOnLoad) return;
    auto owned = w.Detach(obj);
    w.Attach(std::move(owned), nullptr, RootSpace::DontDestroyOnLoad);
}

// Copies an object and its children without attaching them or running callbacks. Each original
// handle is mapped to the copy's handle for the later Remap, and parts being destroyed are left
// out.
std::unique_ptr<GameObject> World::CloneTree(const GameObject* src, CloneContext& ctx) {
    std::unique_ptr<GameObject> o(new GameObject());
    o->name = src->name;
    o->layer = src->layer;
    o->activeSelf_ = src->activeSelf_;
    ctx.map[src->SharedHandle().get()] = o->SharedHandle();
    for (auto& c : src->components_) {
        if (c->destroying_) continue;
        std::unique_ptr<Component> copy = c->Clone();
        if (!copy) continue;  // a component may decline to be copied
        // A copy of another type would leave handles of the derived type on a base object.
        // (References first: typeid of a call's result is evaluated, and clang warns.)
        const Component& original = *c;
        const Component& made = *copy;
        if (typeid(made) != typeid(original))
            throw std::logic_error("Instantiate: copying " + TypeName(typeid(original)) +
                                   " made a " + TypeName(typeid(made)) + "; override Clone in " +
                                   TypeName(typeid(original)));
        copy->gameObject_ = o.get();
        ctx.map[c->SharedHandle().get()] = copy->SharedHandle();
        o->components_.push_back(std::move(copy));
    }
    if (o->components_.empty() || !dynamic_cast<Transform*>(o->components_.front().get()))
        throw std::logic_error("Instantiate: the copy of '" + src->name + "' has no Transform");
    for (auto& ch : src->children_) {
        if (ch->destroying_) continue;
        auto child = CloneTree(ch.get(), ctx);
        child->parent_ = o.get();
        o->children_.push_back(std::move(child));
    }
    return o;
}

// Clones, redirects references, attaches, places and only then awakes, so Awake sees a complete
// copy in its final parent. An exception while cloning restores the outer context and leaves the
// world's tree unchanged.
GameObject* World::InstantiateTree(const GameObject* original, Transform* parent,
                                   bool instantiateInWorldSpace) {
    if (!original || !original->IsAlive())
        throw std::invalid_argument("Instantiate: the original is null or destroyed");
    if (parent && (!parent->IsAlive() || parent->gameObject()->IsTemplate()))
        throw std::invalid_argument("Instantiate: the parent is destroyed or a template");
    World& w = World::Get();
    detail::CloneContext ctx;
    detail::CloneContext* outer = detail::CloneContext::current;
    detail::CloneContext::current = &ctx;
    std::unique_ptr<GameObject> copy;
    try {
        copy = w.CloneTree(original, ctx);
    } catch (...) {
        detail::CloneContext::current = outer;
        throw;
    }
    detail::CloneContext::current = outer;
    ctx.Remap();

    copy->name += "(Clone)";
    struct Mark {
        static void Go(GameObject* o) {
            o->isTemplate_ = false;
            for (auto& ch : o->children_) Mark::Go(ch.get());
        }
    };
    // Must precede the activation: a copy of a template that kept the mark would not count as live
    // and would never awake.
    Mark::Go(copy.get());
    GameObject* raw = copy.get();
    Transform* t = raw->transform();
    const Transform* ot = original->transform();
    Vector3 worldPos = ot->position();
    float worldRot = ot->rotation();
    Vector3 worldScale = ot->lossyScale();
    w.Attach(std::move(copy), parent ? parent->gameObject() : nullptr, RootSpace::Scene);
    // Without a parent the copy is a root placed where the original is in the world.
    if (instantiateInWorldSpace || !parent) {
        t->SetPosition(worldPos);
        t->SetRotation(worldRot);
        Vector3 ps = parent ? parent->lossyScale() : Vector3::One();
        auto div = [](float a, float b) { return b == 0 ? 0.0f : a / b; };
        // A world scale of 6 under a parent of 2 gives a local 3. With a parent and no world
        // placement this block is skipped and the copied local values apply relative to that
        // parent.
        t->SetLocalScale(
            {div(worldScale.x, ps.x), div(worldScale.y, ps.y), div(worldScale.z, ps.z)});
    }
    t->OnParentChanged();
    World::ActivateSubtree(raw);
    return raw;
}

}  // namespace detail

void DestroyImmediate(GameObject* obj) {
    World& w = World::Get();
    if (!obj || w.resetting) return;
    w.DestroyObjectNow(obj);
    // Called from inside a callback this frees nothing yet; the memory goes in a later flush,
    // though the handles are already empty.
    w.FlushGraveyardIfIdle();
}

void DestroyImmediate(Component* c) {
    World& w = World::Get();
    if (!c || w.resetting) return;
    w.DestroyComponentNow(c);
    w.FlushGraveyardIfIdle();
}

void Destroy(GameObject* obj) {
    // Only queues the request; the callbacks run when ProcessDestroyQueue reaches it.
    World::Get().DestroyDeferred(obj);
}
void Destroy(Component* c) {
    World::Get().DestroyDeferred(c);
}
void DontDestroyOnLoad(GameObject* obj) {
    World::Get().KeepOnLoad(obj);
}
GameObject* Instantiate(const GameObject* original, Transform* parent,
                        bool instantiateInWorldSpace) {
    return World::Get().InstantiateTree(original, parent, instantiateInWorldSpace);
}

GameObject* Instantiate(const GameObject* original, Vector3 position, Transform* parent) {
    GameObject* o = Instantiate(original, parent, false);
    // `position` is in world space and is applied after the copy has been activated, so Awake and
    // OnEnable still see the position it was instantiated with.
    o->transform()->SetPosition(position);
    return o;
}

}  // namespace ashvale::engine
