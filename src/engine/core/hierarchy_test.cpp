// Children, sibling order, paths, component queries, transforms, handles and layers.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/testing/allocation_counter.h"
#include "engine/testing/probe.h"
#include "engine/testing/world_fixture.h"

namespace ashvale::engine {
namespace {

// Builds small object trees through GameObject::Create and checks what the engine's queries,
// transforms and version stamps report after each change. The pointers returned by Create stay
// owned by the tree, so the tests delete nothing and must not use a pointer after its object is
// destroyed or the world is reset. Several tests run a table of cases. Some of these start every
// case from an emptied world, while others apply the cases one after another to the same tree, so
// their order matters. Where allocations can be counted, two tests also check that a repeated
// lookup makes none.
class Hierarchy : public testing::WorldFixture {};

// Reads the direct children in sibling order through the transform, so comparing the result with a
// list checks membership and order at once.
std::vector<std::string> ChildNames(GameObject* o) {
    std::vector<std::string> out;
    for (int i = 0; i < o->transform()->childCount(); ++i)
        out.push_back(o->transform()->GetChild(i)->gameObject()->name);
    return out;
}

// The moved child is taken out first and the index applies to the list that is left. For A to 2,
// removing A leaves B, C, D, and inserting at 2 gives B, C, A, D. For A to 99, three children are
// left, so the index is clamped to 3.
TEST_F(Hierarchy, SetSiblingIndexRemovesThenInserts) {
    struct Case {
        std::string name;
        int index;
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {"A", 2, {"B", "C", "A", "D"}},  // index counts after removal
        {"D", 0, {"D", "A", "B", "C"}},  {"B", 1, {"A", "B", "C", "D"}},  // same place
        {"A", 99, {"B", "C", "D", "A"}},                                  // clamped to the end
        {"C", -5, {"C", "A", "B", "D"}},                                  // clamped to the start
    };
    for (const auto& c : cases) {
        // Empties the world so that every case starts from the order A, B, C, D. The pointers of
        // the case before are dead after this, which is why the parent is created again inside the
        // loop.
        StaticState::ResetAll();
        auto* parent = GameObject::Create("P");
        for (const char* n : {"A", "B", "C", "D"}) GameObject::Create(n, parent->transform());
        parent->transform()->Find(c.name)->SetSiblingIndex(c.index);
        EXPECT_EQ(ChildNames(parent), c.expected) << c.name << " -> " << c.index;
        // The names are unique within a case, so the distance to the match in the expected list is
        // the index the child must report.
        EXPECT_EQ(parent->transform()->Find(c.name)->GetSiblingIndex(),
                  std::find(c.expected.begin(), c.expected.end(), c.name) - c.expected.begin());
    }
}

// Roots have a sibling order too, though they have no parent transform. The list goes from A, B,
// BG to BG, A, B and then to BG, B, A, which leaves B at 1 without having been moved itself.
TEST_F(Hierarchy, FirstAndLastSiblingAlsoOrderRoots) {
    auto* a = GameObject::Create("A");
    auto* b = GameObject::Create("B");
    auto* bg = GameObject::Create("BG");
    bg->transform()->SetAsFirstSibling();
    EXPECT_EQ(bg->transform()->GetSiblingIndex(), 0);
    a->transform()->SetAsLastSibling();
    EXPECT_EQ(a->transform()->GetSiblingIndex(), 2);
    EXPECT_EQ(b->transform()->GetSiblingIndex(), 1);
}

TEST_F(Hierarchy, GameObjectFindMatchesNamesAndPathsOfActiveObjects) {
    auto* ui = GameObject::Create("UI");
    auto* contents = GameObject::Create("Contents", ui->transform());
    auto* skill = GameObject::Create("2 Skill", contents->transform());
    auto* hidden = GameObject::Create("Hidden", contents->transform());
    hidden->SetActive(false);
    auto* other = GameObject::Create("Other");
    // Gives the tree a second active object named Contents, so only the parent's name or a leading
    // slash tells the two apart in a path.
    auto* otherContents = GameObject::Create("Contents", other->transform());
    struct Case {
        const char* path;
        GameObject* expected;
    };
    const Case cases[] = {
        {"UI", ui},
        {"2 Skill", skill},
        {"Contents/2 Skill", skill},
        {"/UI/Contents/2 Skill", skill},
        {"/UI/Contents", contents},
        {"/Contents", nullptr},  // not a root
        {"Other/Contents", otherContents},
        {"Hidden", nullptr},  // inactive
        {"Missing", nullptr},
        {"", nullptr},
        {"UI/2 Skill", nullptr},  // a path names direct parents
        {"Above/UI", nullptr},    // longer than the object's chain of parents
        {"Contents//2 Skill", nullptr},
    };
    for (const auto& c : cases) EXPECT_EQ(GameObject::Find(c.path), c.expected) << c.path;
    // Spawners look objects up by path: once warm, a search allocates nothing.
    if (!testing::kCountsAllocations) GTEST_SKIP() << "allocations are not counted here";
    // The loop above has already warmed the search up. Both lookups go into one bool and are
    // checked after Stop, so that nothing the EXPECT macros allocate is counted. The missing path
    // has 31 characters, more than common standard libraries store inside a std::string itself, so
    // a search that copied it into a string would show up in the count.
    testing::AllocationCount count;
    bool found = GameObject::Find("/UI/Contents/2 Skill") == skill &&
                 GameObject::Find("Missing/Object/With/A/Long/Path") == nullptr;
    count.Stop();
    EXPECT_TRUE(found);
    EXPECT_EQ(count.Made(), 0);
}

TEST_F(Hierarchy, TransformFindWalksRelativePathsIncludingInactive) {
    auto* root = GameObject::Create("Root");
    auto* panel = GameObject::Create("Panel", root->transform());
    auto* text = GameObject::Create("Text", panel->transform());
    GameObject::Create("Panel", root->transform());  // a second "Panel" without a Text
    panel->SetActive(false);
    // Children are appended as they are created, so index 1 is the second Panel. A lookup by name
    // would not do here, as both children share it.
    auto* secondPanel = root->transform()->GetChild(1);
    auto* lateText = GameObject::Create("Late", secondPanel);
    EXPECT_EQ(root->transform()->Find("Panel/Text"), text->transform());
    EXPECT_EQ(root->transform()->Find("Panel/Late"), lateText->transform())
        << "backtracks through siblings of the same name";
    EXPECT_EQ(root->transform()->Find("Text"), nullptr) << "only direct children";
    // An empty relative path means the transform itself, whereas GameObject::Find returns nullptr
    // for an empty path.
    EXPECT_EQ(root->transform()->Find(""), root->transform());
    // An index past the end throws, unlike a failed Find, which returns nullptr. The root has two
    // children here.
    EXPECT_THROW(root->transform()->GetChild(5), std::out_of_range);
}

// A component type for the queries to look for. Its field is there to be reached through a Ref.
class Marker : public Component {
  public:
    int value = 0;
};
// A second type that is no Marker, so a query for one must pass over the other.
class Other : public Component {};

TEST_F(Hierarchy, ComponentQueriesInChildrenAndParentRespectActiveState) {
    auto* root = GameObject::Create("Root");
    auto* mid = GameObject::Create("Mid", root->transform());
    auto* leaf = GameObject::Create("Leaf", mid->transform());
    auto* leafMarker = leaf->AddComponent<Marker>();
    auto* rootMarker = root->AddComponent<Marker>();
    EXPECT_EQ(mid->GetComponentInChildren<Marker>(), leafMarker);
    EXPECT_EQ(root->GetComponentInChildren<Marker>(), rootMarker) << "itself first";
    EXPECT_EQ(leaf->GetComponentInParent<Marker>(), leafMarker);
    EXPECT_EQ(mid->GetComponentInParent<Marker>(), rootMarker);
    EXPECT_EQ(root->GetComponentsInChildren<Marker>().size(), 2u);

    // Switches off only the middle's own flag. The leaf keeps its own flag set but is no longer
    // active in the hierarchy, so its marker drops out of the default queries as well.
    mid->SetActive(false);
    EXPECT_EQ(root->GetComponentsInChildren<Marker>().size(), 1u);
    EXPECT_EQ(root->GetComponentsInChildren<Marker>(true).size(), 2u);
    // The search ends before it visits anything, because its starting object is itself inactive in
    // the hierarchy.
    EXPECT_EQ(mid->GetComponentInChildren<Marker>(), nullptr);
    EXPECT_EQ(mid->GetComponentInChildren<Marker>(true), leafMarker);
    // The leaf is skipped along with the middle, so its own marker is passed over and the first
    // active object on the way up is the root.
    EXPECT_EQ(leaf->GetComponentInParent<Marker>(), rootMarker) << "skips inactive ancestors";
    EXPECT_EQ(leaf->GetComponentInParent<Other>(true), nullptr);

    EXPECT_EQ(FindObjectOfType<Marker>(), rootMarker);
    EXPECT_EQ(FindObjectsOfType<Marker>().size(), 1u);
    EXPECT_EQ(FindObjectsOfType<Marker>(true).size(), 2u);
}

// The form that fills a caller's vector finds the same, in the same order, replaces what the
// vector held, and allocates nothing once the vector has room.
TEST_F(Hierarchy, ComponentsInChildrenIntoAKeptVector) {
    auto* root = GameObject::Create("Root");
    auto* a = root->AddComponent<Marker>();
    auto* mid = GameObject::Create("Mid", root->transform());
    auto* b = mid->AddComponent<Marker>();
    auto* c = mid->AddComponent<Marker>();
    GameObject::Create("Leaf", mid->transform())->AddComponent<Other>();
    auto* d = GameObject::Create("Second", root->transform())->AddComponent<Marker>();
    // Six stale entries serve two purposes: they must be gone after the call, and they leave room
    // for at least six pointers, more than the four the tree can yield.
    std::vector<Marker*> kept{d, d, d, d, d, d};
    root->GetComponentsInChildren(kept);
    EXPECT_EQ(kept, (std::vector<Marker*>{a, b, c, d}));
    EXPECT_EQ(kept, root->GetComponentsInChildren<Marker>());
    mid->SetActive(false);
    // Called on a component, which forwards to its object. With the middle inactive, b and c drop
    // out and a and d remain in their order.
    a->GetComponentsInChildren(kept);
    EXPECT_EQ(kept, (std::vector<Marker*>{a, d}));
    if (!testing::kCountsAllocations) GTEST_SKIP() << "allocations are not counted here";
    testing::AllocationCount count;
    // Clearing a vector keeps its capacity, so the four results fit into the room for six and
    // nothing needs to be allocated.
    root->GetComponentsInChildren(kept, true);
    count.Stop();
    EXPECT_EQ(count.Made(), 0);
    EXPECT_EQ(kept.size(), 4u);
}

TEST_F(Hierarchy, EveryObjectHasATransformFirstAndCanSwapItForADerivedOne) {
    struct Rect : Transform {
        float width = 0;
    };
    auto* parent = GameObject::Create("P");
    auto* go = GameObject::Create("Go", parent->transform());
    GameObject::Create("Kid", go->transform());
    go->transform()->SetLocalPosition({3, 4});
    // Refers to the transform about to be replaced. The object lives on, but this handle must read
    // empty afterwards, so code that keeps a transform has to fetch it again after a swap.
    Ref<Transform> oldRef = go->transform();
    // A type derived from Transform does not become an additional component: it takes over slot 0,
    // where transform() looks, together with the local position, the parent and the children.
    auto* rect = go->AddComponent<Rect>();
    EXPECT_EQ(go->transform(), rect);
    EXPECT_EQ(go->ComponentAt(0), rect);
    EXPECT_EQ(rect->localPosition(), Vector3(3, 4));
    EXPECT_EQ(rect->parent(), parent->transform());
    EXPECT_EQ(rect->childCount(), 1);
    EXPECT_FALSE(oldRef);
    EXPECT_EQ(go->AddComponent<Rect>(), rect) << "adding again returns the one there";
    // The Rect already is a Transform, so the dynamic_cast in AddComponent finds it and returns
    // it. Asking for the base type never turns a derived transform back into a plain one.
    EXPECT_EQ(go->AddComponent<Transform>(), rect);

    // Here the derived transform is made together with the object, so no replacement takes place.
    auto* direct = GameObject::Create<Rect>("Direct", parent->transform());
    EXPECT_NE(dynamic_cast<Rect*>(direct->transform()), nullptr);
}

// Counts the calls of the two protected hooks, which makes missing and doubled notifications
// visible as a wrong number.
class CountingTransform : public Transform {
  public:
    int childChanges = 0;
    int parentChanges = 0;

  protected:
    void OnChildrenChanged() override { ++childChanges; }
    void OnParentChanged() override { ++parentChanges; }
};

TEST_F(Hierarchy, DerivedTransformsHearOfChildAndParentChanges) {
    auto* panel = GameObject::Create<CountingTransform>("Panel");
    auto* t = static_cast<CountingTransform*>(panel->transform());
    auto* a = GameObject::Create("A", t);
    auto* b = GameObject::Create("B");
    // B began as a root, which the panel did not hear of. Its first notification about B comes
    // from this call.
    b->transform()->SetParent(t);
    b->transform()->SetAsFirstSibling();
    // The immediate form detaches A at once, so the removal is in the count on the next line.
    // Destroy would put it off until the end of the frame.
    DestroyImmediate(a);
    EXPECT_EQ(t->childChanges, 4);  // add, add, reorder, remove
    auto* moved = GameObject::Create<CountingTransform>("Moved");
    moved->transform()->SetParent(t);
    // Being created as a root adds nothing to this count, so the single change is the SetParent
    // above.
    EXPECT_EQ(static_cast<CountingTransform*>(moved->transform())->parentChanges, 1);
}

TEST_F(Hierarchy, RootsAreListedInOrderSceneFirst) {
    auto* kept = GameObject::Create("Kept");
    DontDestroyOnLoad(kept);
    auto* a = GameObject::Create("A");
    auto* b = GameObject::Create("B");
    b->transform()->SetAsFirstSibling();
    // The kept object was created first but comes last, since the scene's roots precede those that
    // survive scene loads. Passing false leaves the latter out.
    EXPECT_EQ(SceneManager::GetRootGameObjects(), (std::vector<GameObject*>{b, a, kept}));
    EXPECT_EQ(SceneManager::GetRootGameObjects(false), (std::vector<GameObject*>{b, a}));
}

TEST_F(Hierarchy, WorldValuesGoThroughParents) {
    auto* parent = GameObject::Create("P");
    parent->transform()->SetLocalPosition({10, 0});
    parent->transform()->SetLocalScale({2, 2, 1});
    parent->transform()->SetLocalRotation(90);
    auto* child = GameObject::Create("C", parent->transform());
    child->transform()->SetLocalPosition({1, 0});
    child->transform()->SetLocalScale({3, 1, 1});
    // The parent's scale applies first, then its rotation, then its position: (1, 0) becomes (2,
    // 0), a turn by 90 degrees makes it (0, 2), and adding (10, 0) gives (10, 2).
    Vector3 p = child->transform()->position();
    EXPECT_NEAR(p.x, 10, 1e-5);
    EXPECT_NEAR(p.y, 2, 1e-5);
    EXPECT_EQ(child->transform()->lossyScale(), Vector3(6, 2, 1));
    EXPECT_FLOAT_EQ(child->transform()->rotation(), 90);

    // Setting a world position runs the same steps backwards: (10, 4) less (10, 0) is (0, 4),
    // turned back by 90 degrees it is (4, 0), and divided by the scale of 2 it is (2, 0).
    child->transform()->SetPosition({10, 4});
    EXPECT_NEAR(child->transform()->localPosition().x, 2, 1e-5);
    EXPECT_NEAR(child->transform()->localPosition().y, 0, 1e-5);
}

// World values are kept between changes; each change above an object (or a copy of it) is
// seen by the next read.
TEST_F(Hierarchy, KeptWorldValuesFollowEveryChangeAbove) {
    auto* top = GameObject::Create("Top");
    auto* mid = GameObject::Create("Mid", top->transform());
    auto* leaf = GameObject::Create("Leaf", mid->transform());
    leaf->transform()->SetLocalPosition({1, 0});
    auto* other = GameObject::Create("Other");
    other->transform()->SetLocalPosition({0, 100});
    struct Case {
        const char* change;
        std::function<void()> apply;
        Vector3 position;
        float rotation;
        Vector3 scale;
    };
    // The cases build on each other and cannot be reordered. The leaf's local x of 1 gives 10 + 1
    // = 11, then 10 + 2 * 1 = 12 once the middle is scaled. Turning the top swings that offset of
    // 2 onto y, giving (10, 2). Under the other root, which is not turned, it becomes (0 + 2,
    // 100).
    const Case cases[] = {
        {"move the top",
         [&] {
             top->transform()->SetLocalPosition({10, 0});
         },
         {11, 0},
         0,
         {1, 1, 1}},
        {"scale the middle",
         [&] {
             mid->transform()->SetLocalScale({2, 2, 1});
         },
         {12, 0},
         0,
         {2, 2, 1}},
        {"turn the top", [&] { top->transform()->SetLocalRotation(90); }, {10, 2}, 90, {2, 2, 1}},
        {"move the middle under another root",
         [&] { mid->transform()->SetParent(other->transform(), false); },
         {2, 100},
         0,
         {2, 2, 1}},
        // The replacing transform keeps none of the old one's values, and the leaf's kept
        // ones still follow what happens above it afterwards.
        {"replace the middle's transform, then move the other root",
         [&] {
             // The read after this gives the new transform world values of its own to keep, so the
             // move that follows must make both those and the leaf's out of date.
             mid->AddComponent<CountingTransform>();
             (void)mid->transform()->position();
             other->transform()->SetLocalPosition({0, 50});
         },
         {2, 50},
         0,
         {2, 2, 1}},
        {"turn the other root with only the middle read since",
         [&] {
             // The rotation ends where it began, at 0, while the middle was read at 180 in
             // between. If the middle went on using that value, the leaf would come out at (-2,
             // 50) instead of (2, 50).
             other->transform()->SetLocalRotation(180);
             (void)mid->transform()->rotation();
             other->transform()->SetLocalScale({1, 1, 1});
             (void)mid->transform()->WorldPose2D();
             other->transform()->SetLocalRotation(0);
         },
         {2, 50},
         0,
         {2, 2, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.change);
        // Kept from before the change.
        (void)leaf->transform()->position();
        (void)leaf->transform()->rotation();
        (void)leaf->transform()->lossyScale();
        (void)leaf->transform()->WorldPose2D();
        c.apply();
        Vector3 p = leaf->transform()->position();
        EXPECT_NEAR(p.x, c.position.x, 1e-4);
        EXPECT_NEAR(p.y, c.position.y, 1e-4);
        EXPECT_FLOAT_EQ(leaf->transform()->rotation(), c.rotation);
        EXPECT_EQ(leaf->transform()->lossyScale(), c.scale);
        // The combined pose must agree with the separate getters. Its scale has only x and y, so z
        // is left out of the comparison.
        const Transform::Pose2D& pose = leaf->transform()->WorldPose2D();
        EXPECT_NEAR(pose.position.x, c.position.x, 1e-4);
        EXPECT_NEAR(pose.position.y, c.position.y, 1e-4);
        EXPECT_FLOAT_EQ(pose.rotation, c.rotation);
        EXPECT_EQ(pose.scale, Vector2(c.scale.x, c.scale.y));
    }
    // The copy keeps the middle's local values under the top, which is still at (10, 0) and turned
    // by 90 degrees. The leaf's offset of 2 therefore points along y and gives (10, 2), while the
    // original's leaf stays at (2, 50).
    GameObject* copy = Instantiate(mid, top->transform());
    Vector3 p = copy->transform()->Find("Leaf")->position();
    EXPECT_NEAR(p.x, 10, 1e-4) << "a copy under another parent keeps none of the original's";
    EXPECT_NEAR(p.y, 2, 1e-4);
}

// A shape change (scale, rotation) stamps the object and its parents, and nothing beside
// them; a plain move stamps nothing, as it moves no shape version.
TEST_F(Hierarchy, ShapeChangesStampTheirParentsOnly) {
    auto* top = GameObject::Create("Top");
    auto* mid = GameObject::Create("Mid", top->transform());
    auto* leaf = GameObject::Create("Leaf", mid->transform());
    auto* other = GameObject::Create("Other");
    struct Case {
        const char* change;
        std::function<void()> apply;
        std::vector<GameObject*> stamped;
    };
    // The cases share one tree, and the last depends on the first: the leaf's scale is already 2,
    // 2, 1 by then, so setting it again is no change.
    const Case cases[] = {
        {"scale the leaf",
         [&] {
             leaf->transform()->SetLocalScale({2, 2, 1});
         },
         {leaf, mid, top}},
        {"turn the middle", [&] { mid->transform()->SetLocalRotation(30); }, {mid, top}},
        {"turn the other root", [&] { other->transform()->SetLocalRotation(30); }, {other}},
        {"move the leaf",
         [&] {
             leaf->transform()->SetLocalPosition({5, 0});
         },
         {}},
        {"scale the leaf to what it has",
         [&] {
             leaf->transform()->SetLocalScale({2, 2, 1});
         },
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.change);
        const std::uint64_t before = detail::ShapeVersion();
        std::vector<std::uint64_t> was;
        // Taken in the same order as the checking loop below, so that index i pairs an object with
        // its earlier version.
        for (GameObject* o : {top, mid, leaf, other}) was.push_back(o->SubtreeShapeVersion());
        c.apply();
        std::size_t i = 0;
        for (GameObject* o : {top, mid, leaf, other}) {
            const bool stamped =
                std::find(c.stamped.begin(), c.stamped.end(), o) != c.stamped.end();
            // A stamped object must hold exactly the current shape version, so one change gives
            // the same number to the object and all its parents. The others must still hold the
            // number from before the change.
            EXPECT_EQ(o->SubtreeShapeVersion(), stamped ? detail::ShapeVersion() : was[i])
                << o->name;
            ++i;
        }
        EXPECT_EQ(detail::ShapeVersion() != before, !c.stamped.empty());
    }
}

// A new name changes what paths find, so it stamps the object and its parents as a structure
// change does; the same name again stamps nothing.
TEST_F(Hierarchy, ARenameStampsTheObjectAndItsParents) {
    auto* top = GameObject::Create("Top");
    auto* mid = GameObject::Create("Mid", top->transform());
    auto* leaf = GameObject::Create("Leaf", mid->transform());
    auto* other = GameObject::Create("Other");
    const std::uint64_t otherWas = other->SubtreeVersion();
    const std::uint64_t leafWas = leaf->SubtreeVersion();
    mid->name = "Mid";
    EXPECT_EQ(top->SubtreeVersion(), mid->SubtreeVersion()) << "the same name stamps nothing";
    EXPECT_EQ(leaf->SubtreeVersion(), leafWas);
    // Stamps go upwards only: the middle and the top take the new structure version, while the
    // leaf below and the root beside them keep theirs.
    mid->name = std::string("Middle");
    EXPECT_EQ(top->SubtreeVersion(), detail::StructureVersion());
    EXPECT_EQ(mid->SubtreeVersion(), detail::StructureVersion());
    EXPECT_EQ(leaf->SubtreeVersion(), leafWas) << "below the renamed object nothing changed";
    EXPECT_EQ(other->SubtreeVersion(), otherWas);
    // Appending goes through the same assignment as setting a name, so it stamps too, this time
    // from the leaf up to the top.
    leaf->name += "(Clone)";
    EXPECT_EQ(leaf->name, "Leaf(Clone)");
    EXPECT_EQ(top->SubtreeVersion(), detail::StructureVersion());
    EXPECT_EQ(top->transform()->Find("Middle/Leaf(Clone)"), leaf->transform());
}

TEST_F(Hierarchy, SetParentKeepsWorldValuesOnlyWhenAsked) {
    auto* a = GameObject::Create("A");
    a->transform()->SetLocalPosition({5, 5});
    a->transform()->SetLocalScale({2, 2, 2});
    auto* b = GameObject::Create("B");
    b->transform()->SetLocalPosition({1, 1});

    // Keeping the world values means solving for new local ones: x is (1 - 5) / 2 = -2 and the
    // scale is 1 / 2 = 0.5.
    b->transform()->SetParent(a->transform(), true);
    EXPECT_NEAR(b->transform()->position().x, 1, 1e-5);
    EXPECT_NEAR(b->transform()->localPosition().x, -2, 1e-5);
    EXPECT_NEAR(b->transform()->localScale().x, 0.5, 1e-5);

    // A null parent makes B a root again, which is why A lists only C at the end.
    b->transform()->SetParent(nullptr, true);
    auto* c = GameObject::Create("C");
    c->transform()->SetLocalPosition({1, 1});
    // The local position stays at 1 and is now read in the parent's space, so the world x becomes
    // 5 + 2 * 1 = 7.
    c->transform()->SetParent(a->transform(), false);
    EXPECT_EQ(c->transform()->localPosition(), Vector3(1, 1));
    EXPECT_NEAR(c->transform()->position().x, 7, 1e-5);
    EXPECT_EQ(ChildNames(a), (std::vector<std::string>{"C"}));
}

TEST_F(Hierarchy, SetParentRefusesCycles) {
    auto* a = GameObject::Create("A");
    auto* b = GameObject::Create("B", a->transform());
    // Neither a descendant nor the object itself may become its parent. Walks up the tree stop at
    // a null parent, so with a cycle they would never end.
    EXPECT_THROW(a->transform()->SetParent(b->transform()), std::invalid_argument);
    EXPECT_THROW(a->transform()->SetParent(a->transform()), std::invalid_argument);
}

TEST_F(Hierarchy, RefReadsEmptyOnceDestroyedAndComparesByTarget) {
    auto* go = GameObject::Create("A");
    auto* m = go->AddComponent<Marker>();
    Ref<GameObject> r1 = go;
    Ref<GameObject> r2 = go;
    // A handle to a derived type converts to one of its base type and still follows the same
    // component.
    Ref<Component> asBase = Ref<Marker>(m);
    EXPECT_TRUE(r1 == r2);
    EXPECT_TRUE(r1 == go);
    EXPECT_EQ(asBase.Get(), m);
    Ref<Marker> empty;
    EXPECT_FALSE(empty);
    // Access through an empty handle throws instead of dereferencing null. The cast to void only
    // discards the value.
    EXPECT_THROW((void)empty->value, std::logic_error);
    // Destroying the object takes its components with it, so the handle to the marker must read
    // empty as well as those to the object.
    DestroyImmediate(go);
    EXPECT_FALSE(r1);
    EXPECT_TRUE(r1 == nullptr);
    EXPECT_FALSE(asBase);
}

TEST_F(Hierarchy, LayersByNameNumberAndMask) {
    LayerMask::Define(8, "Player");
    LayerMask::Define(9, "Enemy");
    struct Case {
        const char* name;
        int layer;
    };
    // Default and UI have numbers without being defined here. A name that is unknown or empty
    // gives -1, so a caller has to check for that before shifting by the result.
    for (auto c : {Case{"Default", 0}, Case{"UI", 5}, Case{"Player", 8}, Case{"Enemy", 9},
                   Case{"Nope", -1}, Case{"", -1}})
        EXPECT_EQ(LayerMask::NameToLayer(c.name), c.layer) << c.name;
    EXPECT_EQ(LayerMask::LayerToName(8), "Player");
    EXPECT_EQ(LayerMask::LayerToName(3), "");
    // Looking up a number outside the layer range gives an empty name, the same as a layer without
    // one, whereas defining layer 32 throws.
    EXPECT_EQ(LayerMask::LayerToName(40), "");
    EXPECT_EQ(LayerMask::GetMask("UI"), 1 << 5);
    // Every known name sets the bit of its layer, here 256 + 512 = 768, and the unknown name adds
    // nothing.
    EXPECT_EQ(LayerMask::GetMask("Player", "Enemy", "Nope"), (1 << 8) | (1 << 9));
    EXPECT_THROW(LayerMask::Define(32, "X"), std::out_of_range);
    // The reset forgets the names defined above but leaves the built-in ones in place.
    StaticState::ResetAll();
    EXPECT_EQ(LayerMask::NameToLayer("Player"), -1);
    EXPECT_EQ(LayerMask::NameToLayer("UI"), 5);
}

TEST_F(Hierarchy, ResetClearsEveryObject) {
    auto* go = GameObject::Create("A");
    Ref<GameObject> r = go;
    // Surviving scene loads does not protect an object from a full reset, which clears these roots
    // too.
    DontDestroyOnLoad(GameObject::Create("Kept"));
    StaticState::ResetAll();
    // Only the handle can be asked after the reset, as the raw pointer beside it no longer points
    // to a live object.
    EXPECT_FALSE(r);
    EXPECT_EQ(GameObject::Find("A"), nullptr);
    EXPECT_EQ(GameObject::Find("Kept"), nullptr);
}

}  // namespace
}  // namespace ashvale::engine
