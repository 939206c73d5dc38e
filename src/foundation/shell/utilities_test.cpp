/*
 * Checks the small shell helpers against a live test world: singletons and their named holder
 * objects, child removal, hash mixing, layer numbers, canvas switching and the disable event. The
 * singleton tests share a fixture that resets a static awake count and registers an empty scene,
 * so they can follow an object through a scene load. Destruction is watched through Ref handles,
 * which test false once their object is gone. Some effects are checked at once and others after a
 * frame, and that difference is part of what the tests pin down.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <stdexcept>

#include "engine/core/layers.h"
#include "engine/core/scene_manager.h"
#include "engine/testing/world_fixture.h"
#include "engine/ui/canvas.h"
#include "foundation/shell/canvas_utils.h"
#include "foundation/shell/disable_listener.h"
#include "foundation/shell/game_layers.h"
#include "foundation/shell/hash_utils.h"
#include "foundation/shell/singleton.h"

namespace ashvale {
namespace {
using namespace engine;

// A minimal singleton that counts how many of its copies became the instance.
class Counter : public Singleton<Counter> {
  public:
    // Static, so it carries over from test to test until SetUp sets it back to 0.
    static inline int awakes = 0;

  protected:
    void Awake() override {
        // The base Awake has to run first, since it settles which copy is the instance. A surplus
        // copy then fails IsInstance and is not counted.
        Singleton<Counter>::Awake();
        if (IsInstance()) ++awakes;
    }
};

class SingletonTest : public engine::testing::WorldFixture {
  protected:
    void SetUp() override {
        WorldFixture::SetUp();
        Counter::awakes = 0;
        // The scene's builder does nothing, so whatever is found after the load was carried over
        // or made later.
        SceneManager::Register("Next", [] {});
    }
    void LoadNext() {
        SceneManager::LoadSceneAsync("Next");
        // Runs one frame more than the load takes, so callers see the world after the switch.
        Frames(SceneManager::kLoadFrames + 1);
    }
};

TEST_F(SingletonTest, InstanceCreatesOneHolderAndOneComponent) {
    Counter* a = Counter::Instance();
    Counter* b = Counter::Instance();
    EXPECT_EQ(a, b);
    EXPECT_EQ(Counter::awakes, 1);
    GameObject* holder = SingletonObject::Get("Singletons");
    ASSERT_NE(holder, nullptr);
    EXPECT_EQ(a->gameObject(), holder);
    EXPECT_TRUE(holder->IsDontDestroyOnLoad());
    // Get returns a single object and could not reveal a second holder, so the holders are counted
    // by name.
    int holders = 0;
    for (auto* o : FindObjectsOfType<SingletonObject>())
        if (o->gameObject()->name == "Singletons") ++holders;
    EXPECT_EQ(holders, 1);
}

TEST_F(SingletonTest, SceneCopyIsFoundAndALaterCopyDestroysItself) {
    GameObject* scene = GameObject::Create("Manager");
    Counter* placed = scene->AddComponent<Counter>();
    EXPECT_EQ(Counter::Instance(), placed);
    EXPECT_TRUE(scene->IsDontDestroyOnLoad());  // a root object survives scene loads

    // Held by a Ref because the object is destroyed inside the AddComponent call below; a plain
    // pointer would dangle and could not be tested.
    Ref<GameObject> late = GameObject::Create("Late");
    late->AddComponent<Counter>();
    // No frame has run, so the surplus copy must take its whole object with it immediately, not at
    // the end of the frame.
    EXPECT_FALSE(late);
    EXPECT_EQ(Counter::Instance(), placed);
    EXPECT_EQ(Counter::awakes, 1);

    LoadNext();
    EXPECT_EQ(Counter::Instance(), placed);
}

TEST_F(SingletonTest, SingletonUnderAParentIsNotKeptThroughLoads) {
    GameObject* parent = GameObject::Create("Page");
    Ref<GameObject> child = GameObject::Create("Manager", parent->transform());
    Counter* c = child->AddComponent<Counter>();
    EXPECT_EQ(Counter::Instance(), c);
    // Only a root object is kept through loads. This one belongs to its parent and goes with it
    // when the next scene comes in.
    EXPECT_FALSE(child->IsDontDestroyOnLoad());
    LoadNext();
    EXPECT_FALSE(child);
    // HasInstance asks without creating; calling Instance here would make a new Counter and hide
    // the loss.
    EXPECT_FALSE(Counter::HasInstance());
}

TEST_F(SingletonTest, RegistryKeepsTheFirstObjectOfAName) {
    GameObject* first = GameObject::Create("Visual Effects");
    first->AddComponent<SingletonObject>();
    Ref<GameObject> second = GameObject::Create("Visual Effects");
    second->AddComponent<SingletonObject>();
    // The name decides, not the object: a second holder called "Visual Effects" is destroyed as
    // soon as it gets the component.
    EXPECT_FALSE(second);
    EXPECT_EQ(SingletonObject::Get("Visual Effects"), first);
    EXPECT_EQ(SingletonObject::Get("Nothing"), nullptr);
}

TEST_F(SingletonTest, DestroyedHolderIsReplacedOnTheNextInstance) {
    Counter::Instance();
    // Destroys the Counter along with its holder, so any pointer from the first Instance call is
    // dead from here on. The registry must forget the name at once, as the next line checks.
    DestroyImmediate(SingletonObject::Get("Singletons"));
    EXPECT_EQ(SingletonObject::Get("Singletons"), nullptr);
    Counter* again = Counter::Instance();
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->gameObject(), SingletonObject::Get("Singletons"));
}

class UtilitiesTest : public engine::testing::WorldFixture {};

TEST_F(UtilitiesTest, DestroyChildren) {
    GameObject* parent = GameObject::Create("Parent");
    Ref<GameObject> a = GameObject::Create("A", parent->transform());
    Ref<GameObject> b = GameObject::Create("B", parent->transform());
    Ref<GameObject> c = GameObject::Create("C", parent->transform());

    ObjectExtensions::DestroyChild(parent, 1);
    // The removal is checked after a frame, so DestroyChild need not take effect within the call.
    Frames(1);
    EXPECT_FALSE(b);
    EXPECT_TRUE(a && c);

    TransformExtensions::DestroyChilds(parent->transform());
    Frames(1);
    EXPECT_EQ(parent->transform()->childCount(), 0);
    TransformExtensions::DestroyChilds(parent->transform());  // none left: nothing happens

    // The parent has no children left, so even index 0 is out of range, like one below zero and
    // one far past the end.
    for (int index : {-1, 0, 5})
        EXPECT_THROW(ObjectExtensions::DestroyChild(parent, index), std::out_of_range);
}

// The expected values are a * -1521134295 + b, wrapped to 32 signed bits. For a = 2 the product is
// -3042268590, and adding 2^32 gives 1252698706. A first value of 0 leaves b unchanged.
TEST_F(UtilitiesTest, HashCombine) {
    struct Case {
        std::int32_t a, b, expected;
    };
    const Case cases[] = {
        {0, 0, 0},           {0, 12345, 12345},
        {1, 0, -1521134295}, {2, 0, 1252698706},  // -3042268590 wrapped
        {-1, 7, 1521134302}, {0x7fffffff, 1, -626349352},
    };
    for (const Case& c : cases) EXPECT_EQ(HashUtils::Combine(c.a, c.b), c.expected) << c.a;
    // Compiles only while Combine can be evaluated at compile time.
    static_assert(HashUtils::Combine(0, 9) == 9);
}

TEST_F(UtilitiesTest, GameLayersAreNumbersAndMasks) {
    LayerMask::Define(14, "Enemy");  // a scene may pick other numbers
    // UI() returns a mask, 1 << 5 = 32, while Enemy() and Player() return plain layer numbers,
    // whose masks have their own methods. Mixing the two compiles but selects the wrong layers.
    EXPECT_EQ(GameLayers::UI(), 1 << 5);
    EXPECT_EQ(GameLayers::Enemy(), 14);
    EXPECT_EQ(GameLayers::EnemyMask(), 1 << 14);
    // No layer called "Player" was defined here, so it falls back to its default number.
    EXPECT_EQ(GameLayers::Player(), GameLayers::kDefaultPlayer);
    EXPECT_EQ(GameLayers::PlayerMask(), 1 << GameLayers::kDefaultPlayer);
    EXPECT_EQ(GameLayers::CharacterMask(), (1 << 14) | (1 << GameLayers::kDefaultPlayer));
    EXPECT_EQ(LayerMask::NameToLayer("Player Bullet"), GameLayers::PlayerBullet());
    EXPECT_EQ(LayerMask::NameToLayer("Coin"), GameLayers::Coin());
    EXPECT_EQ(LayerMask::NameToLayer("Enemy Bullet"), GameLayers::EnemyBullet());
}

TEST_F(UtilitiesTest, MissingLayerNeverTakesTheNumberOfAnotherName) {
    // A scene put "Enemy" on the number "Player" would default to, and "Ground" on the next.
    LayerMask::Define(GameLayers::kDefaultPlayer, "Enemy");
    LayerMask::Define(GameLayers::kDefaultPlayer + 1, "Ground");
    EXPECT_EQ(GameLayers::Enemy(), GameLayers::kDefaultPlayer);
    // The default is taken by "Enemy" and the number after it by "Ground", so "Player" has to move
    // to another one without renaming either.
    EXPECT_NE(GameLayers::Player(), GameLayers::kDefaultPlayer);
    EXPECT_EQ(LayerMask::LayerToName(GameLayers::kDefaultPlayer), "Enemy");
    EXPECT_EQ(LayerMask::LayerToName(GameLayers::kDefaultPlayer + 1), "Ground");
    EXPECT_EQ(LayerMask::LayerToName(GameLayers::Player()), "Player");
    const int numbers[] = {GameLayers::Player(), GameLayers::Enemy(), GameLayers::PlayerBullet(),
                           GameLayers::EnemyBullet(), GameLayers::Coin()};
    // Each number must occur exactly once in the list, which means no two of the five layers share
    // one.
    for (int a : numbers) EXPECT_EQ(std::count(std::begin(numbers), std::end(numbers), a), 1) << a;
    // The second bit is Enemy's here, because the scene put "Enemy" on the player's default
    // number.
    EXPECT_EQ(GameLayers::CharacterMask(),
              (1 << GameLayers::Player()) | (1 << GameLayers::kDefaultPlayer));
}

TEST_F(UtilitiesTest, SetCanvasActiveSkipsWhatIsMissing) {
    GameObject* full = CreateRootCanvas("Full");
    CanvasUtils::SetCanvasActive(full, false);
    EXPECT_FALSE(full->GetComponent<Canvas>()->enabled());
    EXPECT_FALSE(full->GetComponent<GraphicRaycaster>()->enabled());
    // Goes through the overload taking a Canvas, which must switch the raycaster beside it as
    // well.
    CanvasUtils::SetCanvasActive(full->GetComponent<Canvas>(), true);
    EXPECT_TRUE(full->GetComponent<GraphicRaycaster>()->enabled());

    // Has a canvas but no raycaster: the canvas is still switched and the absent part is passed
    // over.
    GameObject* bare = CreateUiObject("Bare", nullptr);
    Canvas* only = bare->AddComponent<Canvas>();
    CanvasUtils::SetCanvasActive(bare, false);
    EXPECT_FALSE(only->enabled());
    // The cast picks the overload, as a bare nullptr would fit both pointer types. A null object
    // must be accepted without effect.
    CanvasUtils::SetCanvasActive(static_cast<GameObject*>(nullptr), true);
}

TEST_F(UtilitiesTest, DisableListenerReportsItsTransformOnHideOfAnAncestor) {
    GameObject* parent = GameObject::Create("Parent");
    GameObject* child = GameObject::Create("Child", parent->transform());
    auto* l = child->AddComponent<DisableListener>();
    std::vector<Transform*> seen;
    // Declared after `seen`, so the connection is destroyed before the vector its handler writes
    // to.
    ScopedConnection listening = l->Disabled += [&](Transform* t) { seen.push_back(t); };
    // Only the parent is switched off; the listener must still fire, once, and pass its own
    // transform, not the parent's.
    parent->SetActive(false);
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0], child->transform());
}

}  // namespace
}  // namespace ashvale
