/*
 * Checks that rig JSON is parsed into parts and clips, that broken rigs are refused with a telling
 * message, and that a parsed rig becomes a tree of game objects driven by an animator. One
 * embedded rig feeds these tests: the parse tests read it directly, the error cases break it by
 * text replacement, and the load test writes it to a temporary asset folder. The build tests
 * advance a world by frames or seconds, because animation and the spreading of colour are checked
 * after time has moved on.
 */
#include "engine/animation/rig.h"

#include <gtest/gtest.h>

#include "engine/animation/animator.h"
#include "engine/core/game_object.h"
#include "engine/render/sprite_renderer.h"
#include "engine/testing/temp_assets.h"
#include "engine/testing/world_fixture.h"

namespace ashvale::engine {
namespace {

// Two parts under a bone; the idle clip breathes the body, the attack swings the arm and
// strikes; the eyes swap sprites in the attack only.
const char* kRig = R"({
  "name": "Imp", "pixelsPerUnit": 100, "size": [80, 120],
  "anchors": {"HP": [0, 140]}, "info": {"skill": "Melee"},
  "parts": [
    {"name": "Hips", "position": [0, 20]},
    {"name": "Body", "parent": "Hips", "sprite": "Imp/Body", "pivot": [0.5, 0.1]},
    {"name": "Eyes", "parent": "Body", "sprite": "Imp/Eyes", "position": [10, 50]},
    {"name": "Arm", "parent": "Hips", "sprite": "Imp/Arm", "position": [30, 40], "rotation": 10},
    {"name": "Glow", "parent": "Arm", "sprite": "Imp/Glow", "active": false}
  ],
  "clips": [
    {"name": "Idle", "length": 1, "loop": true,
     "curves": [{"path": "Hips/Body", "property": "ScaleY", "keys": [[0, 1], [0.5, 0.96], [1, 1]]}]},
    {"name": "Attack", "length": 0.6, "loop": false,
     "curves": [{"path": "Hips/Arm", "property": "RotationZ", "keys": [[0, 10], [0.3, -80], [0.6, 10]]},
                {"path": "Hips", "property": "PositionX", "keys": [[0, 0], [0.3, 25]]},
                {"path": "Hips/Arm/Glow", "property": "Active", "keys": [[0, 1]]}],
     "sprites": {"path": "Hips/Body/Eyes", "keys": [[0, "Imp/EyesAngry"]]},
     "events": [{"time": 0.3, "function": "OnSkillEvent", "string": "Hit"},
                {"time": 0.6, "function": "OnSkillEnd"}]}
  ]
})";

// Returns a pointer into the clip's own curve list, so it is valid while the clip lives and its
// curves stay unchanged. Null means that no curve drives this property of this part, which one
// test below relies on.
const AnimationCurve* CurveOf(const AnimationClip& c, const std::string& path, AnimatedProperty p) {
    for (const auto& curve : c.curves)
        if (curve.path == path && curve.property == p) return &curve;
    return nullptr;
}

TEST(RigParse, ReadsPartsInUnitsClipsAndEvents) {
    Rig rig = Rigs::Parse(kRig, "imp.json");
    EXPECT_EQ(rig.name, "Imp");
    // An ASSERT, since the indexing below would run past the end if parts were missing.
    ASSERT_EQ(rig.parts.size(), 5u);
    EXPECT_EQ(rig.parts[2].path, "Hips/Body/Eyes");
    EXPECT_FLOAT_EQ(rig.parts[2].position.x, 0.1f);  // 10 px at 100 px per unit
    // Pivots are fractions of the sprite, so they are not divided by pixelsPerUnit as the 120 px
    // height is (1.2 units).
    EXPECT_FLOAT_EQ(rig.parts[1].pivot.y, 0.1f);
    EXPECT_FLOAT_EQ(rig.size.y, 1.2f);
    EXPECT_FLOAT_EQ(rig.anchors.at("HP").y, 1.4f);
    EXPECT_EQ(rig.info.at("skill"), "Melee");
    auto attack = rig.FindClip("Attack");
    ASSERT_TRUE(attack);
    EXPECT_FALSE(attack->loop);
    ASSERT_EQ(attack->events.size(), 2u);
    EXPECT_EQ(attack->events[0].functionName, "OnSkillEvent");
    EXPECT_EQ(attack->events[0].stringParameter, "Hit");
    // Position keys are scaled like part positions: the key of 25 px at 0.3 s reads 0.25 units.
    EXPECT_FLOAT_EQ(CurveOf(*attack, "Hips", AnimatedProperty::PositionX)->Evaluate(0.3f), 0.25f);
}

// A clip has to drive what the other clips change, or switching clips would leave a part where the
// previous clip put it. Parsing therefore fills in constant curves at the rest pose.
TEST(RigParse, ClipsHoldAtRestWhatOtherClipsAnimate) {
    Rig rig = Rigs::Parse(kRig, "imp.json");
    auto idle = rig.FindClip("Idle");
    // The attack's arm swing and step are held at rest in the idle clip...
    const AnimationCurve* arm = CurveOf(*idle, "Hips/Arm", AnimatedProperty::RotationZ);
    ASSERT_NE(arm, nullptr);
    // The idle clip has no rotation keys in the JSON; 10 is the arm's own "rotation" at rest.
    EXPECT_FLOAT_EQ(arm->Evaluate(0.5f), 10);
    EXPECT_EQ(CurveOf(*idle, "Hips", AnimatedProperty::PositionY), nullptr);  // nobody moves it
    // A part hidden at rest stays hidden where the attack does not show it.
    EXPECT_FLOAT_EQ(CurveOf(*idle, "Hips/Arm/Glow", AnimatedProperty::Active)->Evaluate(0), 0);
    EXPECT_FLOAT_EQ(CurveOf(*idle, "Hips", AnimatedProperty::PositionX)->Evaluate(0), 0);
    // ...and its eyes go back to their own sprite; the breathing is held in the attack.
    EXPECT_EQ(idle->spritePath, "Hips/Body/Eyes");
    // The idle clip lists no sprites in the JSON, so this one frame was added from the sprite the
    // eyes part is declared with.
    ASSERT_EQ(idle->frames.size(), 1u);
    EXPECT_EQ(idle->frames[0].sprite, "Imp/Eyes");
    // Idle dips towards 0.96 by 0.5 s, so exactly 1 at 0.2 s shows the rest scale and not a copy
    // of the idle curve.
    EXPECT_FLOAT_EQ(
        CurveOf(*rig.FindClip("Attack"), "Hips/Body", AnimatedProperty::ScaleY)->Evaluate(0.2f), 1);
}

// One broken rig: the name becomes the test's suffix, the text goes to the parser, and the error
// is a fragment that its message must contain.
struct BadRig {
    const char* name;
    std::string text;
    const char* error;
};

// Changes the first match only, so a case that targets a later entry needs a longer search text. A
// missing match throws, because a fixture edited later would otherwise leave a case parsing the
// intact rig.
std::string Replace(std::string text, const std::string& from, const std::string& to) {
    auto at = text.find(from);
    if (at == std::string::npos) throw std::logic_error("fixture text not found: " + from);
    return text.replace(at, from.size(), to);
}

class RigParseErrors : public ::testing::TestWithParam<BadRig> {};

TEST_P(RigParseErrors, NameTheFileAndTheFault) {
    // Caught by hand and not with EXPECT_THROW, as the message itself is under test: it must hold
    // the file name given to Parse and the reason.
    try {
        Rigs::Parse(GetParam().text, "imp.json");
        FAIL() << "parsed";
    } catch (const RigError& e) {
        std::string what = e.what();
        EXPECT_NE(what.find("imp.json: "), std::string::npos) << what;
        EXPECT_NE(what.find(GetParam().error), std::string::npos) << what;
    }
}

// Each case breaks one rule. TimesBackwards moves the 0.5 key to 1.5 in a clip of length 1, so the
// range check answers; EventsBackwards puts the second event at 0.1, after one at 0.3.
// TwoSwappedParts lets idle swap the arm while the attack swaps the eyes. Case names may hold only
// letters, digits and underscores, as they become part of the test name.
INSTANTIATE_TEST_SUITE_P(
    Rig, RigParseErrors,
    ::testing::Values(
        BadRig{"NotJson", "{", "not a JSON object"},
        BadRig{"NoClips", R"({"name": "A", "parts": [], "clips": []})", "not a list of clips"},
        BadRig{"UnknownParent", Replace(kRig, R"("parent": "Body")", R"("parent": "Tail")"),
               "parent 'Tail' is not an earlier part"},
        BadRig{"PartTwice", Replace(kRig, R"("name": "Arm")", R"("name": "Body")"),
               "part 'Body' comes twice"},
        BadRig{"UnknownProperty", Replace(kRig, "\"ScaleY\"", "\"Squash\""),
               "unknown property 'Squash'"},
        BadRig{"NoSuchPath", Replace(kRig, R"("path": "Hips/Body")", R"("path": "Hips/Tail")"),
               "no part at path 'Hips/Tail'"},
        BadRig{"TimesBackwards", Replace(kRig, "[0.5, 0.96]", "[1.5, 0.96]"),
               "is outside the clip"},
        BadRig{"EventsBackwards", Replace(kRig, R"("time": 0.6)", R"("time": 0.1)"),
               "times go backwards"},
        BadRig{"ClipTwice", Replace(kRig, R"("name": "Attack")", R"("name": "Idle")"),
               "clip 'Idle' comes twice"},
        BadRig{"ZeroLength", Replace(kRig, R"("length": 1,)", R"("length": 0,)"),
               "length must be above 0"},
        BadRig{"TwoSwappedParts",
               Replace(kRig, R"("name": "Idle", "length": 1, "loop": true,)",
                       R"("name": "Idle", "length": 1, "loop": true,
                          "sprites": {"path": "Hips/Arm", "keys": [[0, "Imp/Arm2"]]},)"),
               "one part per rig swaps sprites"}),
    [](const auto& info) { return std::string(info.param.name); });

class RigBuild : public testing::WorldFixture {};

// Takes the melee events a creature's view would forward.
class SkillEvents : public Component, public AnimationEventReceiver {
  public:
    // Events in order of arrival, with the string parameter after a colon for OnSkillEvent.
    std::vector<std::string> got;

  protected:
    void Awake() override {
        OnAnimationEvent("OnSkillEvent", [this](const AnimationEvent& e) {
            got.push_back("OnSkillEvent:" + e.stringParameter);
        });
        OnAnimationEvent("OnSkillEnd",
                         [this](const AnimationEvent&) { got.push_back("OnSkillEnd"); });
    }
};

// Runs one world through rest, attack and back to idle, so the last checks prove that the held
// curves undo what the attack changed.
TEST_F(RigBuild, MakesThePartTreeAndPlaysItsClips) {
    Rig rig = Rigs::Parse(kRig, "imp.json");
    auto* root = GameObject::Create("Imp");
    auto* events = root->AddComponent<SkillEvents>();
    Animator* animator = Rigs::Build(rig, root);
    Transform* arm = root->transform()->Find("Hips/Arm");
    ASSERT_NE(arm, nullptr);
    EXPECT_FLOAT_EQ(arm->localRotation(), 10);
    auto* body = root->transform()->Find("Hips/Body")->gameObject()->GetComponent<SpriteRenderer>();
    ASSERT_NE(body, nullptr);
    EXPECT_FLOAT_EQ(body->pivot.y, 0.1f);
    EXPECT_EQ(body->sprite->Path(), "Imp/Body");
    EXPECT_FLOAT_EQ(body->sprite->pixelsPerUnit, 100);
    EXPECT_EQ(root->transform()->Find("Hips")->gameObject()->GetComponent<SpriteRenderer>(),
              nullptr);  // a bone has no picture
    // Nothing has been asked to play yet: Build itself starts the idle clip.
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo().IsName("Idle"));
    GameObject* glow = root->transform()->Find("Hips/Arm/Glow")->gameObject();
    EXPECT_FALSE(glow->activeSelf());

    // A fade of 0 switches without blending, and the frame that follows lets the animator apply
    // the new clip before the checks.
    animator->CrossFade("Attack", 0);
    Frames(1);
    EXPECT_TRUE(glow->activeSelf());
    auto* eyes =
        root->transform()->Find("Hips/Body/Eyes")->gameObject()->GetComponent<SpriteRenderer>();
    EXPECT_EQ(eyes->sprite->Path(), "Imp/EyesAngry");
    // Longer than the 0.6 s clip, so the events at 0.3 and 0.6 have both fired; the exact list
    // also shows that neither fired twice.
    RunSeconds(0.7);
    EXPECT_EQ(events->got, (std::vector<std::string>{"OnSkillEvent:Hit", "OnSkillEnd"}));
    animator->CrossFade("Idle", 0);
    Frames(1);
    EXPECT_NEAR(arm->localRotation(), 10, 1e-4);  // back at rest
    EXPECT_NEAR(root->transform()->Find("Hips")->localPosition().x, 0, 1e-4);
    EXPECT_EQ(eyes->sprite->Path(), "Imp/Eyes");
    EXPECT_FALSE(glow->activeSelf());
}

TEST_F(RigBuild, TheRootsColourAndSortingReachEveryPartAlsoInACopy) {
    Rig rig = Rigs::Parse(kRig, "imp.json");
    auto* root = GameObject::Create("Imp");
    Rigs::Build(rig, root);
    GameObject* copy = Instantiate(root);
    // The test adds no renderer to the root, so this one comes from Build and was carried over by
    // Instantiate.
    auto* own = copy->GetComponent<SpriteRenderer>();
    own->color = Color{0.9f, 0.26f, 0.26f, 0.5f};
    own->sortingOrder = -3;
    own->sortingLayerName = "Characters";
    // The root's values are passed on to the parts as the world runs, not at the moment they are
    // set.
    Frames(1);
    auto* arm = copy->transform()->Find("Hips/Arm")->gameObject()->GetComponent<SpriteRenderer>();
    EXPECT_FLOAT_EQ(arm->color.a, 0.5f);
    EXPECT_FLOAT_EQ(arm->color.r, 0.9f);
    EXPECT_EQ(arm->sortingOrder, -3);
    EXPECT_EQ(arm->sortingLayerName, "Characters");
    auto* originalArm =
        root->transform()->Find("Hips/Arm")->gameObject()->GetComponent<SpriteRenderer>();
    EXPECT_FLOAT_EQ(originalArm->color.a, 1);  // the copy's tint reaches only the copy
}

TEST(RigLoad, ReadsByPathOnceAndNamesAMissingFile) {
    testing::TempAssets assets;
    assets.Write("art/rigs/Monsters/Imp.json", kRig);
    auto rig = Rigs::Load("Monsters/Imp");
    EXPECT_EQ(rig->name, "Imp");
    // Compares the handles, not the contents: a second read of the file would give a different rig
    // object.
    EXPECT_EQ(Rigs::Load("Monsters/Imp"), rig);  // cached
    try {
        Rigs::Load("Monsters/Nobody");
        ADD_FAILURE() << "loaded";
    } catch (const RigError& e) {
        EXPECT_NE(std::string(e.what()).find("Monsters/Nobody.json: cannot be read"),
                  std::string::npos);
    }
    // The cached rig came from a temporary folder, so it must not be left for later tests.
    Rigs::Clear();
}

}  // namespace
}  // namespace ashvale::engine
