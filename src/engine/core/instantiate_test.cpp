// Instantiate: deep copies of templates and live objects with handles re-pointed into the copy;
// Resources templates by path and prefix; scene loads.
#include <gtest/gtest.h>

#include "engine/log_base.h"
#include "engine/testing/probe.h"
#include "engine/testing/world_fixture.h"
#include "engine/tween/tween.h"

namespace ashvale::engine {
namespace {

using testing::Probe;
using testing::Trace;

// Holds plain values next to handles kept directly, by component type and inside a vector, so one
// copy exercises each place where a handle may need re-pointing.
class Holder : public Component {
  public:
    int hp = 0;
    std::vector<int> list;
    Ref<GameObject> target;  // may point inside or outside the copied tree
    Ref<Holder> peer;        // a component handle
    std::vector<Ref<Transform>> marks;
};

// The unique_ptr member deletes the implicit copy constructor and there is no Clone override, so
// there is no way to duplicate this type. The assertion below relies on that.
class NotCopyable : public Component {
  public:
    std::unique_ptr<int> owned;
};

// With the copy constructor deleted, Clone is the only way to duplicate this component.
class CustomCopy : public Component {
  public:
    CustomCopy() = default;
    CustomCopy(const CustomCopy&) = delete;
    int value = 0;
    std::unique_ptr<int> owned;
    // Builds a fresh component and carries over value alone. The copy's owned pointer stays null,
    // since a unique_ptr can't be shared.
    std::unique_ptr<Component> Clone() const override {
        auto c = std::make_unique<CustomCopy>();
        c->value = value;
        return c;
    }
};

// Inherits CustomCopy's Clone, which would copy it as a CustomCopy.
class DerivedOfCustomCopy : public CustomCopy {};

// Adds a field and overrides Clone again, so the object made has this type. Because it starts from
// a default-constructed component, the base's value has to be carried over here as well. A field
// added later needs its own line in Clone.
class DerivedCloningItself : public CustomCopy {
  public:
    int extra = 0;
    std::unique_ptr<Component> Clone() const override {
        auto c = std::make_unique<DerivedCloningItself>();
        c->value = value;
        c->extra = extra;
        return c;
    }
};

// Clones itself but, by mistake, as its base.
class ClonesAsItsBase : public CustomCopy {
  public:
    // The override is declared in this class, so AddComponent compiles, but the object returned is
    // a CustomCopy. The mismatch can only show when a copy is made.
    std::unique_ptr<Component> Clone() const override { return CustomCopy::Clone(); }
};

// Declines to be copied: a null result from Clone leaves this component out while the rest of the
// object is still copied.
class Refuses : public Component {
  public:
    std::unique_ptr<int> owned;
    std::unique_ptr<Component> Clone() const override { return nullptr; }
};

// Whether AddComponent (and so Instantiate) accepts the type is decided when it compiles.
static_assert(InstantiableComponent<Holder>);
// Qualifies through its own Clone, as its copy constructor is deleted.
static_assert(InstantiableComponent<CustomCopy>);
static_assert(InstantiableComponent<DerivedCloningItself>);
// What Clone returns is known only at run time, so returning null doesn't disqualify the type.
static_assert(InstantiableComponent<Refuses>);
static_assert(!InstantiableComponent<NotCopyable>, "a non-copyable member must be wrapped");
static_assert(!InstantiableComponent<DerivedOfCustomCopy>, "must clone itself, not its base");

// A member that must not be copied, a listener that disconnects in OnDestroy, a tween and a
// routine it drives: all of them reach only the component's own.
class Listens : public Component {
  public:
    // Both pointers must be set before Listen: it dereferences source, and the listeners it adds
    // write through calls.
    Event<>* source = nullptr;
    int* calls = nullptr;
    Connection connection;
    ScopedConnection scoped;
    ConnectionBag bag;
    Event<> own;
    Tween tween;
    Coroutine routine;
    // A bare unique_ptr would make the whole component non-copyable. The wrapper keeps it copyable
    // and gives the copy an empty pointer.
    CopyAsEmpty<std::unique_ptr<int>> body;

    // Connects three listeners, one for each way of holding a connection, so a single Invoke of
    // source adds 3 to the counter. Each listener captures this, so none may outlive the
    // component.
    void Listen() {
        connection = source->Connect([this] { ++*calls; });
        scoped = source->Connect([this] { ++*calls; });
        bag += source->Connect([this] { ++*calls; });
        tween = Tween::Delay(100);
        // The routine has no end of its own, so if it is found stopped, something else stopped it.
        routine = StartCoroutine(Forever());
        *body = std::make_unique<int>(5);
    }

  protected:
    // Also runs for a copy, whose connection must be empty by then. If the copy held the
    // original's connection, this line would silence the original.
    void OnDestroy() override { connection.Disconnect(); }

  private:
    // Static, so the coroutine frame holds no pointer to the component. It suspends until the next
    // frame, without end.
    static Routine Forever() {
        while (true) co_await NextFrame{};
    }
};
static_assert(InstantiableComponent<Listens>);

class Copies : public testing::WorldFixture {
  protected:
    Trace trace;
};

// Copies a three-level tree, Enemy, Body and Weapon, with handles pointing down, up and out of it,
// then compares each handle with the object found by path in the copy.
TEST_F(Copies, DeepCopyKeepsFieldsAndRepointsInnerHandles) {
    auto* outside = GameObject::Create("Outside");
    auto* root = GameObject::Create("Enemy");
    auto* body = GameObject::Create("Body", root->transform());
    auto* weapon = GameObject::Create("Weapon", body->transform());
    // Switched off on its own, so the copy must carry over a state that differs from its parents'.
    weapon->SetActive(false);
    root->layer = 9;
    root->transform()->SetLocalPosition({1, 2});
    auto* h = root->AddComponent<Holder>();
    h->hp = 30;
    h->list = {1, 2, 3};
    h->target = weapon;
    // One mark lies inside the tree and one outside, so the same vector must have one element
    // re-pointed and the other kept.
    h->marks = {body->transform(), outside->transform()};
    auto* bodyHolder = body->AddComponent<Holder>();
    // Points from a child up to a component on the root, so re-pointing has to work in this
    // direction as well as downwards.
    bodyHolder->peer = h;
    bodyHolder->target = outside;

    // The root is copied without a parent, so the local position checked below is also its world
    // position.
    GameObject* copy = Instantiate(root);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->name, "Enemy(Clone)");
    EXPECT_EQ(copy->layer, 9);
    EXPECT_EQ(copy->transform()->localPosition(), Vector3(1, 2));
    // Looked up through the copy's own transform, so the original Body can't be found by mistake.
    auto* cBody = copy->transform()->Find("Body");
    ASSERT_NE(cBody, nullptr);
    EXPECT_EQ(cBody->gameObject()->name, "Body") << "only the root is renamed";
    auto* cWeapon = copy->transform()->Find("Body/Weapon");
    ASSERT_NE(cWeapon, nullptr);
    EXPECT_FALSE(cWeapon->gameObject()->activeSelf());

    auto* ch = copy->GetComponent<Holder>();
    ASSERT_NE(ch, nullptr);
    EXPECT_NE(ch, h);
    EXPECT_EQ(ch->hp, 30);
    EXPECT_EQ(ch->list, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(ch->target.Get(), cWeapon->gameObject()) << "inner handle re-pointed";
    ASSERT_EQ(ch->marks.size(), 2u);
    EXPECT_EQ(ch->marks[0].Get(), cBody) << "handles inside containers too";
    EXPECT_EQ(ch->marks[1].Get(), outside->transform()) << "outer handle kept";
    auto* cbh = cBody->GetComponent<Holder>();
    EXPECT_EQ(cbh->peer.Get(), ch) << "component handle re-pointed";
    EXPECT_EQ(cbh->target.Get(), outside);

    EXPECT_EQ(h->target.Get(), weapon) << "the original is untouched";
    // Writing to the copy and reading the original shows that the two have separate storage.
    ch->hp = 1;
    EXPECT_EQ(h->hp, 30);
}

// Copies an object that has already started, together with an inactive child, and checks which
// callbacks the copy gets before and after the next frame.
TEST_F(Copies, CopyOfALiveObjectAwakesAndEnablesAtOnce) {
    auto* root = GameObject::Create("Live");
    root->AddComponent<Probe>(&trace, "root")->recordUpdates = false;
    auto* off = GameObject::Create("Off", root->transform());
    off->AddComponent<Probe>(&trace, "off");
    // Its probe has already woken, but the copy of this child is created inactive, so no "off"
    // entry may appear after the copy is made.
    off->SetActive(false);
    Frames(1);
    // Drops the entries of the originals. The copied probe keeps its label, so what follows under
    // "root" comes from the copy.
    trace.clear();
    auto* copy = Instantiate(root);
    // Read before any frame runs: Awake and OnEnable happen inside Instantiate, while Start waits
    // for the frame below.
    EXPECT_EQ(trace, (Trace{"root:Awake", "root:OnEnable"}));
    Frames(1);
    EXPECT_EQ(trace.back(), "root:Start");
    EXPECT_NE(copy->GetComponent<Probe>(), root->GetComponent<Probe>());
}

// Places copies under a parent at x = 100, so that local and world readings of a position give
// different numbers.
TEST_F(Copies, ParentAndPositionOverloads) {
    auto* parent = GameObject::Create("Parent");
    parent->transform()->SetLocalPosition({100, 0});
    auto* original = GameObject::Create("O");
    original->transform()->SetLocalPosition({5, 0});

    // The local position is kept, so the copy sits at 5 under the parent, which is 105 in the
    // world.
    auto* local = Instantiate(original, parent->transform());
    EXPECT_EQ(local->transform()->parent(), parent->transform());
    EXPECT_EQ(local->transform()->localPosition(), Vector3(5, 0));

    // With true the world position is kept instead: x stays 5, so the local x has to become -95.
    auto* world = Instantiate(original, parent->transform(), true);
    EXPECT_NEAR(world->transform()->position().x, 5, 1e-5);

    // The given position is taken as a world position even though there is a parent. World x = 7
    // means local x = -93.
    auto* placed = Instantiate(original, Vector3(7, 8), parent->transform());
    EXPECT_NEAR(placed->transform()->position().x, 7, 1e-5);
    EXPECT_NEAR(placed->transform()->position().y, 8, 1e-5);
    // Counts the three copies made so far; the original itself is a root.
    EXPECT_EQ(parent->transform()->childCount(), 3);

    auto* nested = GameObject::Create("Nested", parent->transform());
    nested->transform()->SetLocalPosition({1, 0});
    // The source has local x = 1 under a parent at 100. Without a parent the copy takes the world
    // value 101 as its own, where keeping the local value would move it to 1.
    auto* asRoot = Instantiate(nested);
    EXPECT_EQ(asRoot->transform()->parent(), nullptr);
    EXPECT_NEAR(asRoot->transform()->position().x, 101, 1e-5) << "a root copy keeps world values";

    auto* ph = original->AddComponent<Holder>();
    ph->hp = 3;
    // Given a component, Instantiate copies the whole object that carries it and returns the
    // matching component of the copy.
    Holder* copiedHolder = Instantiate(ph, parent->transform());
    ASSERT_NE(copiedHolder, nullptr);
    EXPECT_EQ(copiedHolder->hp, 3);
    EXPECT_EQ(copiedHolder->gameObject()->name, "O(Clone)");
}

// Covers the outcomes of a custom Clone: the right type, a null result that skips the component,
// and a wrong type that fails the whole copy.
TEST_F(Copies, ACopyHasTheDynamicTypeOfItsOriginal) {
    auto* b = GameObject::Create("B");
    b->AddComponent<CustomCopy>()->value = 4;
    auto* d = b->AddComponent<DerivedCloningItself>();
    d->value = 5;
    d->extra = 6;
    b->AddComponent<Refuses>();
    auto* copy = Instantiate(b);
    // The lookup also matches derived types, so it finds the CustomCopy and the
    // DerivedCloningItself. The count alone wouldn't reveal a copy cut down to its base, hence the
    // lookup by derived type below.
    ASSERT_EQ(copy->GetComponents<CustomCopy>().size(), 2u);
    EXPECT_EQ(copy->GetComponents<CustomCopy>()[0]->value, 4);
    auto* cd = copy->GetComponent<DerivedCloningItself>();
    ASSERT_NE(cd, nullptr);
    EXPECT_EQ(cd->value, 5);
    EXPECT_EQ(cd->extra, 6);
    EXPECT_EQ(copy->GetComponent<Refuses>(), nullptr) << "a component may decline to be copied";

    auto* wrong = GameObject::Create("Wrong");
    wrong->AddComponent<ClonesAsItsBase>();
    // Caught by hand and not with EXPECT_THROW, because the message has to name the component type
    // at fault.
    try {
        Instantiate(wrong);
        ADD_FAILURE() << "a copy of another type must fail";
    } catch (const std::logic_error& e) {
        EXPECT_NE(std::string(e.what()).find("ClonesAsItsBase"), std::string::npos) << e.what();
    }
    // Searches for the name a finished copy would have had, to show that the partly made object
    // was removed.
    EXPECT_EQ(GameObject::Find("Wrong(Clone)"), nullptr) << "a failed copy leaves nothing";
    // The cast gives the null pointer a type, so that the GameObject overload is the one called.
    EXPECT_THROW(Instantiate(static_cast<GameObject*>(nullptr)), std::invalid_argument);
}

// Copies a component while its listeners, tween and routine are all live. The copy must start with
// none of them, and destroying it must not disturb the original's.
TEST_F(Copies, HandlesOfACopyAreEmptyAndItsEndLeavesTheOriginalsListening) {
    Event<> source;
    int calls = 0;
    auto* a = GameObject::Create("A");
    auto* original = a->AddComponent<Listens>();
    original->source = &source;
    original->calls = &calls;
    original->Listen();
    GameObject* copy = Instantiate(a);
    auto* c = copy->GetComponent<Listens>();
    ASSERT_NE(c, nullptr);
    EXPECT_FALSE(c->connection.Connected());
    EXPECT_FALSE(c->scoped.Connected());
    EXPECT_EQ(c->bag.Size(), 0u);
    EXPECT_FALSE(c->tween.IsActive());
    EXPECT_FALSE(c->routine.IsRunning());
    // The first dereference opens the wrapper, and the result is the pointer it holds.
    EXPECT_EQ(*c->body, nullptr);
    EXPECT_EQ(source.ListenerCount(), 3u) << "the copy added no listener";

    // Runs the copy's OnDestroy and its members' destructors, the moment when a wrongly shared
    // handle would cut the original's connections.
    DestroyImmediate(copy);
    EXPECT_TRUE(original->connection.Connected()) << "the copy's destroy cut nothing";
    EXPECT_TRUE(original->scoped.Connected());
    EXPECT_TRUE(original->tween.IsActive());
    EXPECT_TRUE(original->routine.IsRunning());
    ASSERT_NE(*original->body, nullptr);
    EXPECT_EQ(**original->body, 5);
    // One Invoke takes the counter from 0 to 3, one for each of the original's listeners. A lost
    // connection would give less and a listener added by the copy more.
    source.Invoke();
    EXPECT_EQ(calls, 3);
}

// The transform is created along with its object and not through AddComponent, so keeping its
// derived type in a copy is checked separately.
TEST_F(Copies, CopyingARectTransformObjectKeepsItsTransformType) {
    struct Rect : Transform {
        float width = 0;
    };
    auto* a = GameObject::Create<Rect>("A");
    // The static_cast is valid because Create<Rect> made the transform with that type.
    static_cast<Rect*>(a->transform())->width = 12;
    auto* copy = Instantiate(a);
    // Yields null if the copy was given a plain Transform, which the assertion catches before
    // width is read.
    auto* r = dynamic_cast<Rect*>(copy->transform());
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->width, 12);
}

// ---- templates ----

TEST_F(Copies, TemplatesAreBuiltOnceKeptOutsideTheSceneAndNeverUpdated) {
    // Counts runs of the builder. Two loads of the same path must leave it at 1.
    int builds = 0;
    Resources::Register("Prefabs/UI/BlackBG", [&] {
        ++builds;
        auto* o = GameObject::Create("BlackBG");
        // On an ordinary active object this would record Awake at once. Here the trace has to stay
        // empty until a copy is made.
        o->AddComponent<Probe>(&trace)->recordUpdates = false;
        GameObject::Create("Child", o->transform());
        return o;
    });
    GameObject* t1 = Resources::Load("Prefabs/UI/BlackBG");
    GameObject* t2 = Resources::Load("Prefabs/UI/BlackBG");
    ASSERT_NE(t1, nullptr);
    EXPECT_EQ(t1, t2);
    EXPECT_EQ(builds, 1);
    EXPECT_TRUE(t1->IsTemplate());
    // The mark has to reach children too, or a part of the template would behave like a scene
    // object.
    EXPECT_TRUE(t1->transform()->Find("Child")->gameObject()->IsTemplate());
    EXPECT_EQ(GameObject::Find("BlackBG"), nullptr) << "not in the scene";
    EXPECT_EQ(FindObjectOfType<Probe>(true), nullptr);
    Frames(3);
    EXPECT_TRUE(trace.empty()) << "a template never awakes or updates";

    // The copy is an ordinary scene object, so the callbacks held back from the template run for
    // it.
    auto* copy = Instantiate(t1);
    EXPECT_FALSE(copy->IsTemplate());
    EXPECT_EQ(copy->name, "BlackBG(Clone)");
    Frames(1);
    EXPECT_EQ(trace, (Trace{"Awake", "OnEnable", "Start"}));
    EXPECT_EQ(copy->GetComponent<Probe>()->updates, 1);
    // The copy has its own counter, so its first update must not show on the template.
    EXPECT_EQ(t1->GetComponent<Probe>()->updates, 0);
    // The typed Load returns the component on the stored template itself, not one on a new copy.
    EXPECT_EQ(Resources::Load<Probe>("Prefabs/UI/BlackBG"), t1->GetComponent<Probe>());
}

TEST_F(Copies, PrefixBuildersServeEveryPathUnderThem) {
    // "Stages/" has 7 characters, so substr(7) turns "Stages/Forest_1" into "Forest_1". The second
    // function lists the paths that LoadAll can't otherwise know, here deliberately out of order.
    Resources::RegisterPrefix(
        "Stages/", [](const std::string& path) { return GameObject::Create(path.substr(7)); },
        [] {
            return std::vector<std::string>{"Stages/Forest_2", "Stages/Forest_1"};
        });
    // "Stages/Boss/" has 12 characters, leaving "Dragon". It is registered without a listing
    // function, so LoadAll has no way to learn its paths.
    Resources::RegisterPrefix("Stages/Boss/", [](const std::string& path) {
        return GameObject::Create("Boss " + path.substr(12));
    });
    Resources::Register("Stages/Special", [] { return GameObject::Create("Exact"); });
    Resources::Register("Other/Thing", [] { return GameObject::Create("Thing"); });

    struct Case {
        const char* path;
        const char* name;  // nullptr: nothing
    };
    const Case cases[] = {
        {"Stages/Forest_1", "Forest_1"},
        {"Stages/Forest_2", "Forest_2"},
        {"Stages/Boss/Dragon", "Boss Dragon"},  // the longest prefix wins
        {"Stages/Special", "Exact"},            // an exact path wins over prefixes
        {"Stages/", nullptr},                   // the prefix alone names nothing
        {"Nothing/Here", nullptr},
    };
    for (const auto& c : cases) {
        GameObject* o = Resources::Load(c.path);
        if (!c.name)
            EXPECT_EQ(o, nullptr) << c.path;
        else {
            // Asserted and not merely expected, since the next line reads the name through the
            // pointer.
            ASSERT_NE(o, nullptr) << c.path;
            EXPECT_EQ(o->name, c.name) << c.path;
        }
    }

    std::vector<std::string> names;
    // Joins the listed paths with the exact one under "Stages". The result follows path order,
    // Forest_1, Forest_2, Special; sorted by object name, "Exact" would come first. "Boss Dragon"
    // is absent although it was loaded above, and "Other/Thing" lies outside the folder.
    for (GameObject* o : Resources::LoadAll("Stages")) names.push_back(o->name);
    EXPECT_EQ(names, (std::vector<std::string>{"Forest_1", "Forest_2", "Exact"}));
}

TEST_F(Copies, TemplatesSurviveSceneLoadsButResetClearsThem) {
    Resources::Register("P", [] { return GameObject::Create("P"); });
    SceneManager::Register("Home", [] {});
    // Held as a Ref because a raw pointer couldn't tell whether the template still exists after
    // the load and the reset.
    Ref<GameObject> t = Resources::Load("P");
    SceneManager::LoadSceneAsync("Home");
    Frames(SceneManager::kLoadFrames);
    EXPECT_TRUE(t);
    StaticState::ResetAll();
    EXPECT_FALSE(t);
    // The registration is gone along with the template; otherwise this Load would build a new one.
    EXPECT_EQ(Resources::Load("P"), nullptr);
}

// ---- scenes ----

class Scenes : public testing::WorldFixture {
  protected:
    Trace trace;
};

// Goes from one scene to another and checks progress, completion, the order of callbacks and which
// objects stay.
TEST_F(Scenes, LoadingReplacesTheSceneOverFramesAndKeepsNeverDestroyedObjects) {
    // The builder runs during the load and not here, so what it captures must live until then.
    SceneManager::Register("Title", [this] {
        GameObject::Create("TitlePage")->AddComponent<Probe>(&trace, "title")->recordUpdates =
            false;
    });
    SceneManager::Register("Home", [this] {
        GameObject::Create("HomeRoot")->AddComponent<Probe>(&trace, "home")->recordUpdates = false;
    });
    auto first = SceneManager::LoadSceneAsync("Title");
    Frames(SceneManager::kLoadFrames);
    ASSERT_TRUE(first->isDone());
    EXPECT_EQ(SceneManager::GetActiveScene().name, "Title");

    auto* kept = GameObject::Create("ViewManager");
    GameObject::Create("Under", kept->transform());
    // Covers the whole tree below the object, including children added later, as the lookups at
    // the end show.
    DontDestroyOnLoad(kept);
    auto* child = GameObject::Create("Child", kept->transform());
    DontDestroyOnLoad(child);  // not a root: warned, nothing else
    Ref<GameObject> title = GameObject::Find("TitlePage");
    ASSERT_TRUE(title);
    // Lets the title's probe start now, so that its Start doesn't fall into the trace compared
    // below.
    Frames(1);
    trace.clear();

    auto op = SceneManager::LoadSceneAsync("Home");
    bool completed = false;
    // Holds the connection until the test ends. It is declared after completed, so it is cut
    // before the variable its listener writes to goes away.
    ScopedConnection listening = op->completed += [&] {
        completed = true;
        EXPECT_NE(GameObject::Find("HomeRoot"), nullptr) << "the new scene exists on completion";
    };
    std::vector<float> progress;
    // The load must be unfinished before each of these frames and done after the last one.
    for (int i = 0; i < SceneManager::kLoadFrames; ++i) {
        EXPECT_FALSE(op->isDone());
        Frames(1);
        progress.push_back(op->progress());
    }
    EXPECT_TRUE(op->isDone());
    EXPECT_TRUE(completed);
    // Progress may pause but not go back; with the checks below it starts under 1 and ends at
    // exactly 1.
    EXPECT_TRUE(std::is_sorted(progress.begin(), progress.end()));
    EXPECT_EQ(progress.back(), 1.0f);
    EXPECT_LT(progress.front(), 1.0f);
    EXPECT_EQ(SceneManager::GetActiveScene().name, "Home");
    EXPECT_FALSE(title);
    // The old scene is torn down before the new one's objects wake. There is no "home:Start", as
    // that waits for the next frame.
    EXPECT_EQ(trace, (Trace{"title:OnDisable", "title:OnDestroy", "home:Awake", "home:OnEnable"}));
    EXPECT_NE(GameObject::Find("ViewManager/Under"), nullptr);
    EXPECT_TRUE(kept->IsDontDestroyOnLoad());
    // Survives because its parent does, not through its own DontDestroyOnLoad call.
    EXPECT_NE(GameObject::Find("ViewManager/Child"), nullptr);
    // Asks only that something was logged, without checking the text.
    EXPECT_EQ(Log::Recent().size() > 0, true);
    EXPECT_THROW(SceneManager::LoadSceneAsync("Nowhere"), std::invalid_argument);
}

// Awaits a scene load and notes what it sees afterwards. Its object must outlive the load, so the
// tests mark it with DontDestroyOnLoad before starting the routine.
class Loader : public Component {
  public:
    bool sawHome = false;
    bool resumed = false;
    std::string scene = "Home";
    Routine Change() {
        co_await SceneManager::LoadSceneAsync(scene);
        resumed = true;
        // Evaluated only once the routine resumes, so it tells whether the new scene was already
        // built by then.
        sawHome = GameObject::Find("HomeRoot") != nullptr;
    }
};

// Makes both the scene's builder and a sceneLoaded listener throw, and checks that neither stops
// the load or the routine awaiting it.
TEST_F(Scenes, AFailingBuilderOrLoadedHandlerIsLoggedAndTheLoadStillCompletes) {
    SceneManager::Register("Broken", [] {
        // Created before the throw, so it shows that what a failing builder has made so far stays
        // in the scene.
        GameObject::Create("Half");
        throw std::runtime_error("no table");
    });
    // Throws an int, so a handler that caught only std::exception would miss it.
    ScopedConnection bad = SceneManager::sceneLoaded() += [](Scene) { throw 42; };
    auto* holder = GameObject::Create("Loader");
    DontDestroyOnLoad(holder);
    auto* loader = holder->AddComponent<Loader>();
    loader->scene = "Broken";
    loader->StartCoroutine(loader->Change());
    // The extra frame is for the routine, which resumes in the frame after the load activates.
    Frames(SceneManager::kLoadFrames + 1);
    EXPECT_TRUE(loader->resumed) << "the routine awaiting the load goes on";
    EXPECT_EQ(SceneManager::GetActiveScene().name, "Broken");
    EXPECT_NE(GameObject::Find("Half"), nullptr);
    const auto errors = Errors();
    // One error from each failure, the builder's first, because sceneLoaded is raised after the
    // builder has run.
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_NE(errors[0].find("no table"), std::string::npos);
    EXPECT_NE(errors[1].find("listener failed"), std::string::npos);
}

// Pins down the frame in which an awaiting routine resumes: the load finishes at the end of frame
// kLoadFrames and the routine goes on in the one after.
TEST_F(Scenes, ARoutineOnANeverDestroyedObjectCanAwaitTheLoad) {
    SceneManager::Register("Home", [] { GameObject::Create("HomeRoot"); });
    auto* holder = GameObject::Create("Loader");
    DontDestroyOnLoad(holder);
    auto* loader = holder->AddComponent<Loader>();
    loader->StartCoroutine(loader->Change());
    Frames(SceneManager::kLoadFrames - 1);
    EXPECT_FALSE(loader->sawHome);
    Frames(1);
    EXPECT_FALSE(loader->sawHome) << "the load activates at the end of the frame";
    Frames(1);
    EXPECT_TRUE(loader->sawHome);
}

}  // namespace
}  // namespace ashvale::engine
