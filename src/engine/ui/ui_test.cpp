/*
 * Drives the UI through a 1080 x 1920 root canvas and checks world rectangles, pointer routing,
 * widget values, layout, text rendering and copying. Tests build objects with the fixture's
 * helpers, change them, then either read a rectangle at once, force a canvas pass, or feed input
 * and step frames so the engine's own phases do the work. Most expectations are exact positions
 * worked out from the sizes given in the test. Renderer, screen, input and current language are
 * static state shared by the whole process, so a test that sets a renderer sets it back to null at
 * its end.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/render/renderer.h"
#include "engine/render/screen.h"
#include "engine/ui/event_system.h"
#include "engine/ui/layout.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_system.h"
#include "engine/ui/ui_test_util.h"
#include "engine/ui/widgets.h"

namespace ashvale::engine {
namespace {

using testing::UiFixture;
namespace ie = input_events;

// ---- rect transform ----

class RectTransformTest : public UiFixture {};

// The anchors mark a box inside the parent, sizeDelta is added to that box's size, and the pivot
// is the point of the rect that anchoredPosition places. Centred: the anchor point is (540, 960),
// and half of 100 x 50 taken off gives (490, 935). Stretched: 1080 - 20 by 1920 - 40 is 1060 x
// 1880, centred at (10, 20).
TEST_F(RectTransformTest, AnchorsPivotAndSizePlaceTheRect) {
    struct Case {
        const char* name;
        Vector2 anchorMin, anchorMax, pivot, sizeDelta, anchoredPosition;
        // Compared exactly, so the table uses values whose arithmetic comes out without rounding.
        Rect expected;  // world rect on the 1080 x 1920 canvas
    };
    const Case cases[] = {
        {"centred",
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {100, 50},
         {0, 0},
         {490, 935, 100, 50}},
        {"stretched with insets",
         {0, 0},
         {1, 1},
         {0.5f, 0.5f},
         {-20, -40},
         {0, 0},
         {10, 20, 1060, 1880}},
        {"top bar", {0, 1}, {1, 1}, {0.5f, 1}, {0, 100}, {0, 0}, {0, 1820, 1080, 100}},
        {"lower-left pivot offset", {0, 0}, {0, 0}, {0, 0}, {30, 30}, {5, 7}, {5, 7, 30, 30}},
    };
    for (const auto& c : cases) {
        GameObject* go = CreateUiObject(c.name, canvas->transform());
        auto* rt = static_cast<RectTransform*>(go->transform());
        rt->SetAnchors(c.anchorMin, c.anchorMax);
        rt->SetPivot(c.pivot);
        rt->SetSizeDelta(c.sizeDelta);
        rt->SetAnchoredPosition(c.anchoredPosition);
        EXPECT_EQ(rt->WorldRect(), c.expected) << c.name;
    }
}

// No frame or forced pass runs between the resize and the read, so the child's rectangle has to be
// worked out from the parent's new size on demand. The upper-right corner goes to (400, 300), and
// a 10 x 10 child hung there by its pivot starts at (390, 290).
TEST_F(RectTransformTest, ChildrenFollowAParentResizedInTheSameFrame) {
    GameObject* panel = Box("Panel", canvas->transform(), 0, 0, 200, 200);
    GameObject* corner = CreateUiObject("Corner", panel->transform());
    auto* rt = static_cast<RectTransform*>(corner->transform());
    rt->SetAnchors({1, 1}, {1, 1});
    rt->SetPivot({1, 1});
    rt->SetSizeDelta({10, 10});
    static_cast<RectTransform*>(panel->transform())->SetSizeDelta({400, 300});
    EXPECT_EQ(rt->WorldRect(), (Rect{390, 290, 10, 10}));
    // Moving by the plain local position keeps the anchored values in step.
    rt->SetLocalPosition({rt->localPosition().x - 50, rt->localPosition().y, 0});
    // Anchored and local position are two views of one placement: taking 50 off the local x must
    // show as -50 in the anchored x, with y untouched.
    EXPECT_EQ(rt->anchoredPosition(), (Vector2{-50, 0}));
}

// Rectangles are kept between reads; every change above a read one must show in the next read.
TEST_F(RectTransformTest, AKeptRectFollowsEveryChangeAboveIt) {
    struct Case {
        const char* name;
        // The first three arguments are the chain from top to bottom, so a case can change the
        // leaf itself or either level above it; the last is an unrelated box to move the leaf to.
        std::function<void(RectTransform& panel, RectTransform& inner, RectTransform& leaf,
                           Transform& elsewhere)>
            change;
        // Worked from the inner box's upper-right corner less the leaf's size. Unchanged: 100 +
        // 400 - 10 = 490 and 200 + 300 - 10 = 490. Panel scaled by 2: 100 + 800 - 20 = 880 and 200
        // + 600 - 20 = 780, with the leaf itself 20 wide. Panel pivot at its upper-right corner:
        // the panel then ends at (100, 200), so the leaf starts at (90, 190).
        Rect leaf;  // the leaf's world rect after the change
    };
    // The panel at (100, 200), 400 x 300; the inner box fills it; the leaf, 10 x 10, sits in
    // the inner box's upper-right corner.
    const Case cases[] = {
        {"nothing changes", [](auto&, auto&, auto&, auto&) {}, {490, 490, 10, 10}},
        {"the panel is moved by its anchored position",
         [](auto& p, auto&, auto&, auto&) {
             p.SetAnchoredPosition({0, 0});
         },
         {390, 290, 10, 10}},
        {"the panel is moved by its local position",
         [](auto& p, auto&, auto&, auto&) {
             const Vector3 at = p.localPosition();
             p.SetLocalPosition({at.x + 50, at.y, at.z});
         },
         {540, 490, 10, 10}},
        {"the panel is resized",
         [](auto& p, auto&, auto&, auto&) {
             p.SetSizeDelta({200, 100});
         },
         {290, 290, 10, 10}},
        {"the panel is scaled",
         [](auto& p, auto&, auto&, auto&) {
             p.SetLocalScale({2, 2, 1});
         },
         {880, 780, 20, 20}},
        {"the panel's pivot moves",
         [](auto& p, auto&, auto&, auto&) {
             p.SetPivot({1, 1});
         },
         {90, 190, 10, 10}},
        {"the inner box's anchors move",
         [](auto&, auto& i, auto&, auto&) {
             // The inner box has no insets, so it shrinks to the panel's lower-left quarter, 200 x
             // 150, and the leaf lands at 100 + 200 - 10 = 290 and 200 + 150 - 10 = 340.
             i.SetAnchors({0, 0}, {0.5f, 0.5f});
         },
         {290, 340, 10, 10}},
        {"the inner box gets insets",
         [](auto&, auto& i, auto&, auto&) { i.Stretch(0, 0, 50, 100); },
         {440, 390, 10, 10}},
        {"the leaf moves under another parent",
         [](auto&, auto&, auto& l, auto& e) { l.SetParent(&e, false); },
         {40, 40, 10, 10}},
    };
    // Each case gets a fresh tree, because the changes would otherwise add up and the expected
    // rectangles all start from the same arrangement.
    for (const auto& c : cases) {
        GameObject* panel = Box("Panel", canvas->transform(), 100, 200, 400, 300);
        GameObject* inner = CreateUiObject("Inner", panel->transform());
        static_cast<RectTransform*>(inner->transform())->Stretch();
        GameObject* leaf = CreateUiObject("Leaf", inner->transform());
        auto* rt = static_cast<RectTransform*>(leaf->transform());
        rt->SetAnchors({1, 1}, {1, 1});
        rt->SetPivot({1, 1});
        rt->SetSizeDelta({10, 10});
        GameObject* elsewhere = Box("Elsewhere", canvas->transform(), 0, 0, 50, 50);
        // This read matters as much as the check: it makes the leaf hold a rectangle worked out
        // before the change. Without it the later read could be the first one and would prove
        // nothing about outdated values.
        ASSERT_EQ(rt->WorldRect(), (Rect{490, 490, 10, 10})) << c.name;  // now kept
        (void)rt->rect();
        c.change(*static_cast<RectTransform*>(panel->transform()),
                 *static_cast<RectTransform*>(inner->transform()), *rt, *elsewhere->transform());
        EXPECT_EQ(rt->WorldRect(), c.leaf) << c.name;
        // rect() is in the leaf's own units and WorldRect() in the canvas's, so the scale has to
        // be divided out: in the scaled case 20 / 2 = 10.
        EXPECT_EQ(rt->rect().width, c.leaf.width / rt->lossyScale().x) << c.name;
        // Immediate destruction clears the canvas before the next case builds its boxes. A leaf
        // that was moved goes with its new parent, which is why both trees are destroyed.
        DestroyImmediate(panel);
        DestroyImmediate(elsewhere);
    }
}

// A bar under a plain transform (over a creature) follows the creature's moves.
TEST_F(RectTransformTest, ARectUnderAPlainTransformFollowsItsMoves) {
    // The creature has no rectangle, so the bar is placed around the creature's position: 20 x 4
    // centred on the origin starts at (-10, -2), and after the move to (100, 50) at (90, 48).
    GameObject* creature = GameObject::Create("Creature");
    GameObject* bar = CreateUiObject("Bar", creature->transform());
    auto* rt = static_cast<RectTransform*>(bar->transform());
    rt->SetSizeDelta({20, 4});
    EXPECT_EQ(rt->WorldRect(), (Rect{-10, -2, 20, 4}));
    creature->transform()->SetLocalPosition({100, 50, 0});
    EXPECT_EQ(rt->WorldRect(), (Rect{90, 48, 20, 4}));
}

// The scale comes from the ratio of screen to reference: 1080 / 540 = 2 when matching width, 1920
// / 960 = 2 when matching height. The match-height case has a width ratio of 1, so mixing up the
// axes would show.
TEST_F(RectTransformTest, CanvasScalerSetsTheCanvasScaleAndIsSwitchedOnItsOwn) {
    auto* scaler = canvas->GetComponent<CanvasScaler>();
    struct Case {
        const char* name;
        CanvasScaler::ScaleMode mode;
        Vector2 reference;
        // match is 0 for width and 1 for height and counts only in the screen-size mode; constant
        // counts only in the constant mode.
        float match, constant;
        // When false the canvas must fall back to scale 1, although that case also sets a constant
        // of 3.
        bool scalerOn;
        float expectedScale;
    };
    const Case cases[] = {
        {"reference is the screen",
         CanvasScaler::ScaleMode::ScaleWithScreenSize,
         {1080, 1920},
         0,
         1,
         true,
         1},
        {"half-size reference, match width",
         CanvasScaler::ScaleMode::ScaleWithScreenSize,
         {540, 960},
         0,
         1,
         true,
         2},
        {"match height", CanvasScaler::ScaleMode::ScaleWithScreenSize, {1080, 960}, 1, 1, true, 2},
        {"constant pixel size",
         CanvasScaler::ScaleMode::ConstantPixelSize,
         {1080, 1920},
         0,
         1.5f,
         true,
         1.5f},
        {"scaler switched off",
         CanvasScaler::ScaleMode::ConstantPixelSize,
         {1080, 1920},
         0,
         3,
         false,
         1},
    };
    GameObject* box = Box("Box", canvas->transform(), 10, 20, 100, 50);
    auto* rt = static_cast<RectTransform*>(box->transform());
    int clicks = 0;
    // The listener adds to a counter outside the loop, which is cleared before each tap so every
    // scale is judged alone.
    box->AddComponent<Button>()->onClick.AddListener([&] { ++clicks; });
    for (const auto& c : cases) {
        scaler->uiScaleMode = c.mode;
        scaler->referenceResolution = c.reference;
        scaler->matchWidthOrHeight = c.match;
        scaler->scaleFactor = c.constant;
        scaler->SetEnabled(c.scalerOn);
        // The scaler's settings are plain fields, so a pass is forced here to turn them into the
        // canvas scale before anything reads it.
        Canvas::ForceUpdateCanvases();
        const float k = c.expectedScale;
        EXPECT_FLOAT_EQ(canvas->GetComponent<Canvas>()->scaleFactor(), k) << c.name;
        // The canvas covers the screen in its own units; its children grow with it.
        EXPECT_FLOAT_EQ(CanvasRect()->rect().width, 1080 / k) << c.name;
        EXPECT_EQ(rt->WorldRect(), (Rect{10 * k, 20 * k, 100 * k, 50 * k})) << c.name;
        clicks = 0;
        // At scale 2 the tap is at (218, 41) and the box spans 20 to 220. A box still at scale 1
        // would end at 110, so the tap also shows that hit testing uses the scaled rectangle and
        // not only that drawing does.
        Tap(10 * k + 100 * k - 2, 20 * k + 1);  // inside only at this scale's size
        EXPECT_EQ(clicks, 1) << c.name;
    }
}

// The safe area starts out as the whole screen. The one set here cuts 80 off the bottom and 80 off
// the top, 1920 - 160 = 1760, and the reset brings the full height back, which also leaves the
// static screen state as the next test expects it.
TEST_F(RectTransformTest, ScreenAndSafeArea) {
    EXPECT_EQ(Screen::width(), 1080);
    EXPECT_EQ(Screen::safeArea(), (ScreenRect{0, 0, 1080, 1920}));
    Screen::SetSafeArea({0, 80, 1080, 1760});
    EXPECT_EQ(Screen::safeArea().height, 1760);
    Screen::ResetSafeArea();
    EXPECT_EQ(Screen::safeArea().height, 1920);
}

// ---- pointer routing ----

class PointerRouting : public UiFixture {
  protected:
    void SetUp() override {
        UiFixture::SetUp();
        // Taps that no UI takes arrive here with their screen position, so a test can tell a touch
        // that was swallowed (both lists empty) from one that went through to the battlefield.
        connection = EventSystem::worldTap().Connect(
            [this](const WorldTap& t) { worldTaps.push_back(t.screenPosition); });
    }
    // Each button writes its own name to the shared list, so one comparison shows which buttons
    // fired, how often and in what order.
    Button* MakeButton(const std::string& name, Transform* parent, float x, float y, float w,
                       float h) {
        auto* b = Box(name, parent, x, y, w, h)->AddComponent<Button>();
        // The name is captured by value because the listener runs long after this call has
        // returned.
        b->onClick.AddListener([this, name] { clicks.push_back(name); });
        return b;
    }
    std::vector<std::string> clicks;
    std::vector<Vector2> worldTaps;
    // The callback writes through the fixture's own pointer, so the connection is held as a member
    // beside the lists it fills.
    ScopedConnection connection;
};

// Under covers 100 to 300 on both axes and Over 150 to 350, so (200, 200) lies in both and (120,
// 120) only in Under. Every tap hits some button, which is why the battlefield must hear nothing.
TEST_F(PointerRouting, TopmostInSiblingOrderTakesTheTouch) {
    MakeButton("Under", canvas->transform(), 100, 100, 200, 200);
    Button* over = MakeButton("Over", canvas->transform(), 150, 150, 200, 200);
    Tap(200, 200);
    EXPECT_EQ(clicks, std::vector<std::string>{"Over"});
    clicks.clear();
    Tap(120, 120);  // only the lower one is there
    EXPECT_EQ(clicks, std::vector<std::string>{"Under"});
    clicks.clear();
    over->transform()->SetAsFirstSibling();  // now drawn first, so under the other
    Tap(200, 200);
    EXPECT_EQ(clicks, std::vector<std::string>{"Under"});
    EXPECT_TRUE(worldTaps.empty());
}

// A component beside a button that watches its taps hears each tap the button takes, and
// only those; a disabled one hears none.
struct TapWatcher : Component, IPointerClickHandler {
    int heard = 0;
    void OnPointerClick(PointerEventData&) override { ++heard; }
};

// Button and watcher sit on one object, so the tap has to go to all of its enabled click handlers
// rather than stop at the first.
TEST_F(PointerRouting, EveryClickHandlerOnTheTappedObjectHearsTheTap) {
    Button* button = MakeButton("Button", canvas->transform(), 100, 100, 200, 200);
    auto* watcher = button->gameObject()->AddComponent<TapWatcher>();
    Tap(150, 150);
    EXPECT_EQ(clicks, std::vector<std::string>{"Button"});
    EXPECT_EQ(watcher->heard, 1);
    Tap(500, 500);  // beside the button
    EXPECT_EQ(watcher->heard, 1);
    // Disabling the watcher must silence it alone: the next tap still reaches the button, while
    // the watcher's count stays at 1.
    watcher->SetEnabled(false);
    Tap(150, 150);
    EXPECT_EQ(clicks, (std::vector<std::string>{"Button", "Button"}));
    EXPECT_EQ(watcher->heard, 1);
}

// A graphic that is a raycast target takes the touch even with no handler on it, so nothing below
// it and nothing on the battlefield hears the tap.
TEST_F(PointerRouting, BlockingTargetStopsTheTouchAndMissesGoToTheBattlefield) {
    MakeButton("Button", canvas->transform(), 100, 100, 200, 200);
    GameObject* shield = Box("Shield", canvas->transform(), 0, 0, 1080, 1000);  // no handler
    Tap(150, 150);
    EXPECT_TRUE(clicks.empty());
    EXPECT_TRUE(worldTaps.empty());

    shield->GetComponent<Image>()->SetRaycastTarget(false);  // decorative: touches pass through
    Tap(150, 150);
    EXPECT_EQ(clicks, std::vector<std::string>{"Button"});

    // The shield ends at a height of 1000, so 1500 is above every graphic whatever its raycast
    // setting.
    Tap(500, 1500);  // no UI there
    ASSERT_EQ(worldTaps.size(), 1u);
    EXPECT_EQ(worldTaps[0], (Vector2{500, 1500}));
}

// The two buttons have the same rectangle, and by sibling order alone the later one would win. The
// nested canvas puts its content above its parent canvas's graphics even without a sorting
// override.
TEST_F(PointerRouting, NestedCanvasDrawsAndHitsAboveLaterSiblings) {
    GameObject* popup = Box("Popup", canvas->transform(), 0, 0, 500, 500, false);
    popup->AddComponent<Canvas>();
    popup->AddComponent<GraphicRaycaster>();
    MakeButton("InNested", popup->transform(), 0, 0, 300, 300);
    MakeButton("LaterSibling", canvas->transform(), 0, 0, 300, 300);
    Tap(100, 100);
    EXPECT_EQ(clicks, std::vector<std::string>{"InNested"});

    // Without its raycaster the nested canvas still draws but takes no touches.
    clicks.clear();
    popup->GetComponent<GraphicRaycaster>()->SetEnabled(false);
    Tap(100, 100);
    EXPECT_EQ(clicks, std::vector<std::string>{"LaterSibling"});

    // A disabled canvas neither draws nor hits.
    clicks.clear();
    // The raycaster is switched on again first, so that the disabled canvas is the only thing that
    // can keep the touch away from InNested.
    popup->GetComponent<GraphicRaycaster>()->SetEnabled(true);
    popup->GetComponent<Canvas>()->SetEnabled(false);
    Tap(100, 100);
    EXPECT_EQ(clicks, std::vector<std::string>{"LaterSibling"});
    // The hit test could skip the button while it was still drawn, so the drawing list is checked
    // separately.
    for (const auto& item : UiSystem::DrawList()) EXPECT_NE(item.graphic->name(), "InNested");
}

// Press and release are on different buttons, so neither may click: A lost the pointer and B never
// had the press. A frame after each event lets it be handled on its own, as with a real finger.
TEST_F(PointerRouting, ClickNeedsReleaseOnTheSameButtonAndAnInteractableOne) {
    Button* a = MakeButton("A", canvas->transform(), 0, 0, 100, 100);
    MakeButton("B", canvas->transform(), 200, 0, 100, 100);
    Input::Feed(ie::PointerDown{0, {50, 50}});
    Frames(1);
    Input::Feed(ie::PointerMove{0, {250, 50}});
    Frames(1);
    Input::Feed(ie::PointerUp{0, {250, 50}});
    Frames(2);
    EXPECT_TRUE(clicks.empty());
    a->SetInteractable(false);
    Tap(50, 50);
    EXPECT_TRUE(clicks.empty());
    // Being switched off must also show: the button's image carries the disabled colour as its
    // state tint.
    EXPECT_EQ(a->GetComponent<Image>()->stateTint, a->colors.disabledColor);
}

// The view is 400 high and the content 1000, so at rest the content runs from -600 to 400 and 600
// of it is hidden. The item fills its top 300, which puts it at 100 to 400 on screen, under the
// press at (100, 200).
TEST_F(PointerRouting, DraggingAScrollViewMovesItsContentAndDropsTheClick) {
    ScrollRect* sr = CreateScrollView("Scroll", canvas->transform());
    auto* srt = static_cast<RectTransform*>(sr->transform());
    srt->SetAnchors({0, 0}, {0, 0});
    srt->SetPivot({0, 0});
    srt->SetSizeDelta({400, 400});
    sr->content->SetSizeDelta({0, 1000});
    MakeButton("Item", sr->content->transform(), 0, 700, 400, 300);  // top of the content
    Canvas::ForceUpdateCanvases();
    EXPECT_EQ(sr->content->WorldRect().yMax(), 400);
    Input::Feed(ie::PointerDown{0, {100, 200}});
    Frames(1);
    // Five steps of 40 move the finger up by 200, so the content's top goes from 400 to 600. Small
    // steps, one per frame, also give the view a speed to glide on with.
    for (int i = 1; i <= 5; ++i) {
        Input::Feed(ie::PointerMove{0, {100, 200.0f + 40 * static_cast<float>(i)}});
        Frames(1);
    }
    EXPECT_NEAR(sr->content->WorldRect().yMax(), 600, 0.01);
    Input::Feed(ie::PointerUp{0, {100, 400}});
    Frames(1);
    // The press began on a button and the release may still be over it, since the item moved along
    // with the finger; having become a drag is what cancels the click.
    EXPECT_TRUE(clicks.empty());
    EXPECT_GT(sr->velocity().y, 0);  // it glides on after the release
    Frames(120);
    // Exactly zero, not merely small: the glide has to come to a full stop within these frames.
    EXPECT_EQ(sr->velocity().y, 0);
    EXPECT_LE(sr->content->WorldRect().y, 0.01);  // and never past the end
    // Dragging far past the end stops at the bottom of the content.
    sr->SetVerticalNormalizedPosition(0);
    EXPECT_NEAR(sr->content->WorldRect().y, 0, 0.01);
    EXPECT_NEAR(sr->verticalNormalizedPosition(), 0, 1e-4);
    // Content that shrinks below the viewport snaps back to the top.
    sr->content->SetSizeDelta({0, 300});
    Frames(1);
    // Content of 300 in a view of 400 has nothing to scroll, so its top must line up with the
    // view's top at 400 and leave the gap of 100 below it.
    EXPECT_NEAR(sr->content->WorldRect().yMax(), 400, 0.01);
}

// A zoomed content (scaled below its viewport) follows the finger one to one and lands on
// the asked position: moves are in the parent's units, not the content's.
TEST_F(PointerRouting, AScaledContentScrollsOneToOne) {
    ScrollRect* sr = CreateScrollView("Zoomed", canvas->transform());
    auto* srt = static_cast<RectTransform*>(sr->transform());
    srt->SetAnchors({0, 0}, {0, 0});
    srt->SetPivot({0, 0});
    srt->SetSizeDelta({400, 400});
    sr->horizontal = true;
    sr->content->SetAnchors({0, 0}, {0, 0});
    sr->content->SetPivot({0, 0});
    sr->content->SetSizeDelta({2000, 2000});
    sr->content->SetLocalScale({0.5f, 0.5f, 1});
    Canvas::ForceUpdateCanvases();
    sr->SetNormalizedPosition({0.5f, 0.25f});
    EXPECT_NEAR(sr->normalizedPosition().x, 0.5f, 1e-4);
    EXPECT_NEAR(sr->normalizedPosition().y, 0.25f, 1e-4);
    const float before = sr->content->WorldRect().x;
    Input::Feed(ie::PointerDown{0, {200, 200}});
    Frames(1);
    // Four steps of 25 to the left make 100 on screen, and the content must move by the same 100,
    // from -300 to -400, which is still inside the range and so is not cut short at an edge.
    for (int i = 1; i <= 4; ++i) {
        Input::Feed(ie::PointerMove{0, {200.0f - 25 * static_cast<float>(i), 200}});
        Frames(1);
    }
    EXPECT_NEAR(sr->content->WorldRect().x, before - 100, 0.01);
    Input::Feed(ie::PointerUp{0, {100, 200}});
    Frames(1);
}

TEST_F(PointerRouting, HorizontalScrollViewFillsItsHeightAndReportsOnlyChanges) {
    ScrollRect* sr = CreateScrollView("Row", canvas->transform(), false);
    auto* srt = static_cast<RectTransform*>(sr->transform());
    srt->SetAnchors({0, 0}, {0, 0});
    srt->SetPivot({0, 0});
    srt->SetSizeDelta({400, 200});
    // The height is 0 on top of the view's own, so the content fills it and measures 1000 x 200.
    sr->content->SetSizeDelta({1000, 0});
    std::vector<float> reported;
    sr->onValueChanged.AddListener([&](Vector2 p) { reported.push_back(p.x); });
    Frames(2);
    EXPECT_EQ(sr->content->WorldRect(), (Rect{0, 0, 1000, 200}));
    EXPECT_TRUE(reported.empty());  // standing still is no change
    Input::Feed(ie::PointerDown{0, {300, 100}});
    Frames(1);
    for (int i = 1; i <= 3; ++i) {
        Input::Feed(ie::PointerMove{0, {300.0f - 50 * static_cast<float>(i), 100}});
        Frames(1);
    }
    Input::Feed(ie::PointerUp{0, {150, 100}});
    Frames(1);
    EXPECT_LT(sr->content->WorldRect().x, -100);  // the content moved left with the finger
    ASSERT_FALSE(reported.empty());
    sr->StopMovement();
    // One frame passes between stopping and counting, so a report still due for the last movement
    // is counted here and not mistaken for one made at rest.
    Frames(1);
    const auto count = reported.size();
    Frames(3);
    EXPECT_EQ(reported.size(), count);
}

// ---- value changes ----

class WidgetValues : public UiFixture {};

// The counters are running totals and each step starts from the state the previous one left.
// SetValue(7) from 0.5 is stored as 1 and counts as a change, and SetValue(1) after it changes
// nothing, so the comparison has to be made after clamping.
TEST_F(WidgetValues, ChangeListenersFireOnlyWhenTheValueChanges) {
    auto* toggle = Box("Toggle", canvas->transform(), 0, 0, 50, 50)->AddComponent<Toggle>();
    auto* slider = Box("Slider", canvas->transform(), 0, 100, 300, 50)->AddComponent<Slider>();
    GameObject* fieldGo = Box("Field", canvas->transform(), 0, 200, 300, 50);
    auto* field = fieldGo->AddComponent<InputField>();
    int toggles = 0, slides = 0, edits = 0;
    toggle->onValueChanged.AddListener([&](bool) { ++toggles; });
    slider->onValueChanged.AddListener([&](float) { ++slides; });
    field->onValueChanged.AddListener([&](const std::string&) { ++edits; });

    struct Step {
        std::function<void()> act;
        int toggles, slides, edits;
    };
    const Step steps[] = {
        {[&] { toggle->SetIsOn(false); }, 0, 0, 0},  // already off
        {[&] { toggle->SetIsOn(true); }, 1, 0, 0},
        {[&] { toggle->SetIsOn(true); }, 1, 0, 0},
        {[&] { toggle->SetIsOnWithoutNotify(false); }, 1, 0, 0},
        {[&] { slider->SetValue(0); }, 1, 0, 0},
        {[&] { slider->SetValue(0.5f); }, 1, 1, 0},
        {[&] { slider->SetValue(0.5f); }, 1, 1, 0},
        {[&] { slider->SetValue(7); }, 1, 2, 0},  // clamped to 1
        {[&] { slider->SetValue(1); }, 1, 2, 0},
        {[&] { slider->SetValueWithoutNotify(0.2f); }, 1, 2, 0},
        {[&] { field->SetText("abc"); }, 1, 2, 1},
        {[&] { field->SetText("abc"); }, 1, 2, 1},
    };
    int i = 0;
    for (const auto& s : steps) {
        s.act();
        EXPECT_EQ(toggles, s.toggles) << "step " << i;
        EXPECT_EQ(slides, s.slides) << "step " << i;
        EXPECT_EQ(edits, s.edits) << "step " << i;
        ++i;
    }
    // The silent setters fired no listener, yet their values must have been stored.
    EXPECT_FLOAT_EQ(slider->value(), 0.2f);
    EXPECT_FALSE(toggle->isOn());

    // The checkmark shows while the toggle is on, however the value was set.
    auto* check = Box("Check", toggle->transform(), 0, 0, 50, 50)->GetComponent<Image>();
    toggle->graphic = check;
    toggle->SetIsOn(true);
    EXPECT_TRUE(check->enabled());
    toggle->SetIsOnWithoutNotify(false);
    EXPECT_FALSE(check->enabled());
}

// The order in the log is the point: listeners hear the old toggle go off before the new one comes
// on, so none of them sees two toggles of the group on at once.
TEST_F(WidgetValues, ToggleGroupTurnsTheOldToggleOffBeforeTheNewOneOn) {
    auto* group = canvas->AddComponent<ToggleGroup>();
    std::vector<std::string> log;
    std::vector<Toggle*> toggles;
    for (int i = 0; i < 3; ++i) {
        auto* t = Box("T" + std::to_string(i), canvas->transform(), static_cast<float>(i) * 100, 0,
                      80, 80)
                      ->AddComponent<Toggle>();
        t->SetGroup(group);
        // The index is captured by value because the loop variable changes; the log is shared by
        // reference and outlives the taps below.
        t->onValueChanged.AddListener(
            [&log, i](bool on) { log.push_back("T" + std::to_string(i) + (on ? "+" : "-")); });
        toggles.push_back(t);
    }
    toggles[0]->SetIsOn(true);
    toggles[2]->SetIsOn(true);
    EXPECT_EQ(log, (std::vector<std::string>{"T0+", "T0-", "T2+"}));
    EXPECT_EQ(group->ActiveToggles(), std::vector<Toggle*>{toggles[2]});

    // A tap switches too; tapping the one that is on keeps it on (no switching off).
    log.clear();
    // T1 covers 100 to 180, so both taps are on it. The first switches from T2, and the second
    // finds it on already and adds nothing to the log.
    Tap(140, 40);
    Tap(140, 40);
    EXPECT_EQ(log, (std::vector<std::string>{"T2-", "T1+"}));
    EXPECT_TRUE(toggles[1]->isOn());
    // The group refuses this from code as well as from a tap, since it would leave no toggle on;
    // allowSwitchOff lifts the rule.
    toggles[1]->SetIsOn(false);
    EXPECT_TRUE(toggles[1]->isOn());

    group->allowSwitchOff = true;
    toggles[1]->SetIsOn(false);
    EXPECT_FALSE(group->AnyTogglesOn());
}

// The slider runs from 100 to 500, so a tap at 200 gives (200 - 100) / 400 = 0.25, and the fill,
// stretched over the same 400, becomes 100 wide.
TEST_F(WidgetValues, SliderFollowsThePointerAndMovesItsFill) {
    GameObject* go = Box("Slider", canvas->transform(), 100, 100, 400, 40);
    auto* slider = go->AddComponent<Slider>();
    GameObject* area = CreateUiObject("Fill Area", go->transform());
    static_cast<RectTransform*>(area->transform())->Stretch();
    GameObject* fill = CreateUiObject("Fill", area->transform());
    auto* frt = static_cast<RectTransform*>(fill->transform());
    frt->Stretch();
    slider->fillRect = frt;
    Tap(200, 120);
    EXPECT_NEAR(slider->value(), 0.25f, 1e-5);
    EXPECT_NEAR(frt->WorldRect().width, 100, 1e-3);
}

// ---- layout ----

class LayoutTest : public UiFixture {};

TEST_F(LayoutTest, VerticalGroupStacksChildrenFromTheTop) {
    GameObject* list = Box("List", canvas->transform(), 0, 0, 300, 1000, false);
    auto* vlg = list->AddComponent<VerticalLayoutGroup>();
    // In the order left, right, top, bottom: rows start at x 10 and are 300 - 10 - 20 = 270 wide,
    // and the first begins 30 below the top.
    vlg->padding = {10, 20, 30, 0};
    vlg->spacing = 5;
    // Off, so that rows keep their preferred heights; otherwise the space left in the 1000 would
    // be spread over them.
    vlg->childForceExpandHeight = false;
    const float heights[] = {100, 50, 80};
    std::vector<RectTransform*> rows;
    for (int i = 0; i < 3; ++i) {
        GameObject* row = CreateUiObject("Row" + std::to_string(i), list->transform());
        row->AddComponent<LayoutElement>()->SetPreferredHeight(heights[i]);
        rows.push_back(static_cast<RectTransform*>(row->transform()));
    }
    // Neither the ignored badge, 500 high, nor the inactive child may take up room or spacing, so
    // the preferred height stays 30 + 100 + 5 + 50 + 5 + 80 = 270.
    GameObject* ignored = CreateUiObject("Badge", list->transform());
    auto* badge = ignored->AddComponent<LayoutElement>();
    badge->ignoreLayout = true;
    badge->SetPreferredHeight(500);
    CreateUiObject("Hidden", list->transform())->SetActive(false);
    Canvas::ForceUpdateCanvases();

    EXPECT_EQ(rows[0]->WorldRect(), (Rect{10, 1000 - 30 - 100, 270, 100}));
    EXPECT_EQ(rows[1]->WorldRect(), (Rect{10, 1000 - 30 - 100 - 5 - 50, 270, 50}));
    EXPECT_EQ(rows[2]->WorldRect(), (Rect{10, 1000 - 30 - 100 - 5 - 50 - 5 - 80, 270, 80}));
    EXPECT_FLOAT_EQ(vlg->preferredHeight(), 30 + 100 + 5 + 50 + 5 + 80);

    // Flexible rows share the room that is left.
    rows[1]->gameObject()->GetComponent<LayoutElement>()->SetFlexibleHeight(1);
    Canvas::ForceUpdateCanvases();
    EXPECT_FLOAT_EQ(rows[1]->WorldRect().height, 1000 - 30 - 100 - 80 - 10);
}

// The frame's pass is skipped while nothing it reads changed; each kind of change on its own
// still lays the page out again in the next frame.
TEST_F(LayoutTest, EachKindOfChangeIsLaidOutInTheNextFrame) {
    NullRenderer renderer;
    Graphics::SetRenderer(&renderer);
    GameObject* list = Box("List", canvas->transform(), 0, 0, 300, 1000, false);
    auto* vlg = list->AddComponent<VerticalLayoutGroup>();
    vlg->childForceExpandHeight = false;
    auto* first = CreateUiObject("First", list->transform())->AddComponent<LayoutElement>();
    first->SetPreferredHeight(100);
    GameObject* second = CreateUiObject("Second", list->transform());
    auto* label = second->AddComponent<Text>();
    label->SetText("x");
    auto* secondRect = static_cast<RectTransform*>(second->transform());
    Frames(1);
    // The second row's top equals the list's top less the first row and the spacing: 1000 - 100 =
    // 900, then 890 with a spacing of 10, then 790 once the first row is 200 high.
    auto top = [&] { return secondRect->WorldRect().yMax(); };
    EXPECT_FLOAT_EQ(top(), 900);

    vlg->spacing = 10;  // a plain field
    Frames(1);
    EXPECT_FLOAT_EQ(top(), 890);
    first->preferredHeightValue = 200;  // a plain field of a layout element
    Frames(1);
    EXPECT_FLOAT_EQ(top(), 790);
    const float oneLine = secondRect->WorldRect().height;
    label->SetText("x\nx\nx");
    Frames(1);
    EXPECT_GT(secondRect->WorldRect().height, oneLine * 2);
    // With the first row gone its spacing goes too, so the second starts right at the list's top
    // of 1000.
    first->gameObject()->SetActive(false);
    Frames(1);
    EXPECT_FLOAT_EQ(top(), 1000);
    static_cast<RectTransform*>(list->transform())->SetSizeDelta({300, 500});
    Frames(1);
    EXPECT_FLOAT_EQ(top(), 500);
    // The renderer is local to the test, so the static pointer has to be cleared before it goes
    // out of scope.
    Graphics::SetRenderer(nullptr);
}

// A row that counts how often the layout asks it for its height.
class CountedRow : public Component, public ILayoutElement {
  public:
    // Mutable because the layout asks through a const method, and counting those questions is how
    // the tests see whether a pass ran at all.
    mutable int asked = 0;
    float preferredHeight() const override {
        ++asked;
        return 50;
    }
};

// Moving a list (scrolling its content) lays nothing out again; resizing it does.
TEST_F(LayoutTest, MovingAListLaysNothingOutResizingItDoes) {
    NullRenderer renderer;
    Graphics::SetRenderer(&renderer);
    GameObject* list = Box("List", canvas->transform(), 0, 0, 300, 1000, false);
    list->AddComponent<VerticalLayoutGroup>()->childForceExpandHeight = false;
    auto* row = CreateUiObject("Row", list->transform())->AddComponent<CountedRow>();
    auto* rowRect = static_cast<RectTransform*>(row->transform());
    auto* listRect = static_cast<RectTransform*>(list->transform());
    Frames(2);
    const int laidOut = row->asked;
    // Without at least one question the comparisons below would hold even if the layout never ran.
    ASSERT_GT(laidOut, 0);
    EXPECT_EQ(rowRect->WorldRect(), (Rect{0, 950, 300, 50}));

    // The row is placed relative to its list, so its world rectangle goes up by 200, from 950 to
    // 1150, with no new pass. That is what keeps scrolling a long list cheap.
    listRect->SetAnchoredPosition(listRect->anchoredPosition() + Vector2{0, 200});
    Frames(1);
    EXPECT_EQ(row->asked, laidOut) << "a move is no layout input";
    EXPECT_EQ(rowRect->WorldRect(), (Rect{0, 1150, 300, 50})) << "the row moved with its list";

    listRect->SetSizeDelta({400, 1000});
    Frames(1);
    EXPECT_GT(row->asked, laidOut);
    EXPECT_EQ(rowRect->WorldRect(), (Rect{0, 1150, 400, 50}));
    Graphics::SetRenderer(nullptr);
}

// What changes outside every canvas (a coin spawned and cleared on the battlefield) lays no
// page out again; a change inside the page does.
TEST_F(LayoutTest, ChangesOutsideTheCanvasesLayNothingOut) {
    NullRenderer renderer;
    Graphics::SetRenderer(&renderer);
    GameObject* list = Box("List", canvas->transform(), 0, 0, 300, 1000, false);
    list->AddComponent<VerticalLayoutGroup>()->childForceExpandHeight = false;
    auto* row = CreateUiObject("Row", list->transform())->AddComponent<CountedRow>();
    GameObject* field = GameObject::Create("Battlefield");
    Frames(2);
    const int laidOut = row->asked;
    GameObject* coin = GameObject::Create("Coin", field->transform());
    Frames(1);
    // Destroyed the deferred way, as in play, with a frame after it so that the removal itself is
    // covered too.
    Destroy(coin);
    Frames(1);
    field->SetActive(false);
    Frames(1);
    EXPECT_EQ(row->asked, laidOut);
    // The opposite check: a row added inside the page has to make the layout ask the first row
    // again, or a pass that never repeats would satisfy the test.
    CreateUiObject("Second", list->transform())->AddComponent<CountedRow>();
    Frames(1);
    EXPECT_GT(row->asked, laidOut);
    Graphics::SetRenderer(nullptr);
}

TEST_F(LayoutTest, DrawListFollowsEnablingSortingAndScrolledMasks) {
    GameObject* view = Box("View", canvas->transform(), 0, 0, 500, 500, false);
    view->AddComponent<RectMask2D>();
    GameObject* inside = Box("Inside", view->transform(), 0, 0, 100, 100);
    GameObject* popupA = Box("PopupA", canvas->transform(), 0, 0, 10, 10);
    auto* canvasA = popupA->AddComponent<Canvas>();
    canvasA->overrideSorting = true;
    canvasA->sortingOrder = 1;
    GameObject* popupB = Box("PopupB", canvas->transform(), 0, 0, 10, 10);
    auto* canvasB = popupB->AddComponent<Canvas>();
    canvasB->overrideSorting = true;
    canvasB->sortingOrder = 2;
    // The list is fetched anew on each call, because the reference it returns holds only until the
    // tree changes.
    auto names = [] {
        std::vector<std::string> out;
        for (const auto& item : UiSystem::DrawList()) out.push_back(item.graphic->name());
        return out;
    };
    EXPECT_EQ(names(), (std::vector<std::string>{"Inside", "PopupA", "PopupB"}));
    // The list is kept between calls and assigning a field announces nothing, so the new order has
    // to be noticed when the list is next asked for. With 3 against 2, PopupA now draws last.
    canvasA->sortingOrder = 3;  // a plain field
    EXPECT_EQ(names(), (std::vector<std::string>{"Inside", "PopupB", "PopupA"}));
    inside->GetComponent<Image>()->SetEnabled(false);
    EXPECT_EQ(names(), (std::vector<std::string>{"PopupB", "PopupA"}));
    inside->GetComponent<Image>()->SetEnabled(true);
    // Stops the test before the optional is read without a value. The front item is Inside, as the
    // two popups sort above the root canvas.
    ASSERT_TRUE(UiSystem::DrawList().front().clip.has_value());
    EXPECT_EQ(*UiSystem::DrawList().front().clip, (Rect{0, 0, 500, 500}));
    // A mask that moves leaves the order of the graphics as it was but not their clips, so a kept
    // list must still give the clip at x 50.
    static_cast<RectTransform*>(view->transform())->SetAnchoredPosition({50, 0});
    EXPECT_EQ(*UiSystem::DrawList().front().clip, (Rect{50, 0, 500, 500})) << "the mask moved";
}

// The bar starts 100 wide and the fitter widens it to what its cells prefer: 3 x 50 + 2 x 10 =
// 170. The third cell starts after two cells and two spacings, at 120.
TEST_F(LayoutTest, HorizontalGroupAndContentSizeFitter) {
    GameObject* bar = Box("Bar", canvas->transform(), 0, 0, 100, 60, false);
    auto* hlg = bar->AddComponent<HorizontalLayoutGroup>();
    hlg->spacing = 10;
    hlg->childForceExpandWidth = false;
    auto* fitter = bar->AddComponent<ContentSizeFitter>();
    fitter->horizontalFit = ContentSizeFitter::FitMode::PreferredSize;
    for (int i = 0; i < 3; ++i)
        CreateUiObject("Cell", bar->transform())
            ->AddComponent<LayoutElement>()
            ->SetPreferredWidth(50);
    Canvas::ForceUpdateCanvases();
    EXPECT_FLOAT_EQ(static_cast<RectTransform*>(bar->transform())->rect().width, 170);
    EXPECT_FLOAT_EQ(static_cast<RectTransform*>(bar->transform()->GetChild(2))->WorldRect().x, 120);
}

// Width is settled before height: the group hands the text its 300, the text wraps to that and
// reports the height it then needs, and the group gives the row exactly that height.
TEST_F(LayoutTest, WrappedTextReportsItsPreferredHeightToTheGroup) {
    GameObject* list = Box("List", canvas->transform(), 0, 0, 300, 1000, false);
    auto* vlg = list->AddComponent<VerticalLayoutGroup>();
    vlg->childForceExpandHeight = false;
    auto* text = CreateUiObject("Desc", list->transform())->AddComponent<Text>();
    text->SetFontSize(30);
    text->SetText("one");
    Canvas::ForceUpdateCanvases();
    float oneLine = text->rectTransform()->rect().height;
    EXPECT_GT(oneLine, 25);
    text->SetText("a long description that cannot fit on one line of three hundred pixels");
    Canvas::ForceUpdateCanvases();
    EXPECT_GE(text->Layout().lines.size(), 3u);
    EXPECT_FLOAT_EQ(text->rectTransform()->rect().height, text->preferredHeight());
    // Compared with the measured single line rather than a number, so the check does not depend on
    // the font's own line height.
    EXPECT_GE(text->preferredHeight(), oneLine * 3);
    for (const auto& line : text->Layout().lines) EXPECT_LE(line.width, 300);

    // Bounds of a centred single line sit in the middle of the rect.
    text->SetText("mid");
    text->SetAlignment(TextAnchor::MiddleCenter);
    text->SetHorizontalOverflow(Text::Overflow::Overflow);
    text->rectTransform()->SetSizeDelta({0, 200});
    // The group would put its own size back on the next pass, so it is switched off to keep the
    // height of 200 set by hand.
    vlg->SetEnabled(false);
    Rect b = text->TextBounds();
    Rect r = text->rectTransform()->rect();
    EXPECT_NEAR(b.center().x, r.center().x, 0.5f);
    EXPECT_NEAR(b.center().y, r.center().y, 0.5f);
    EXPECT_NEAR(b.width, text->preferredWidth(), 1);
}

// Drawing a text's picture is the costly part, so the count must go up only for what alters the
// picture. Three frames with nothing changed leave it at 1.
TEST_F(LayoutTest, TextIsRenderedAgainOnlyWhenItChanges) {
    NullRenderer null;
    Graphics::SetRenderer(&null);
    auto* text = Box("T", canvas->transform(), 0, 0, 400, 100, false)->AddComponent<Text>();
    // A text with its own language, left alone through all the steps, to show that changing the
    // current language redraws only the texts that follow it.
    auto* fixed = Box("Fixed", canvas->transform(), 0, 200, 400, 100, false)->AddComponent<Text>();
    fixed->SetLanguage(TextLanguage::Korean);
    fixed->SetText("Fixed");
    text->SetText("Hello <b>there</b>");
    Frames(3);
    EXPECT_EQ(text->renderCount(), 1);
    auto* rt = text->rectTransform();
    struct Step {
        const char* name;
        std::function<void()> act;
        bool rendersAgain;
    };
    // The steps build on each other: the same colour is the same only because the step before set
    // it, and the height-only step keeps the width of 300, so the line breaks stay as they were.
    // Eight of the twelve render again, which takes the count from 1 to 9.
    const Step steps[] = {
        {"same text", [&] { text->SetText("Hello <b>there</b>"); }, false},
        {"new text", [&] { text->SetText("Hello <b>you</b>"); }, true},
        {"colour",
         [&] {
             text->SetColor(Color{1, 0, 0, 1});
         },
         true},
        {"same colour",
         [&] {
             text->SetColor(Color{1, 0, 0, 1});
         },
         false},
        {"font size", [&] { text->SetFontSize(50); }, true},
        {"wrap width",
         [&] {
             rt->SetSizeDelta({300, 100});
         },
         true},
        {"height only",
         [&] {
             rt->SetSizeDelta({300, 150});
         },
         false},
        {"moved",
         [&] {
             rt->SetAnchoredPosition({40, 40});
         },
         false},
        {"rich text off", [&] { text->SetRichText(false); }, true},
        {"bold", [&] { text->SetBold(true); }, true},
        {"line spacing", [&] { text->SetLineSpacing(1.5f); }, true},
        {"language", [&] { Fonts::SetCurrentLanguage(TextLanguage::Japanese); }, true},
    };
    int expected = 1;
    for (const auto& s : steps) {
        s.act();
        Frames(1);
        if (s.rendersAgain) ++expected;
        EXPECT_EQ(text->renderCount(), expected) << s.name;
    }
    // A text with its own language ignores the current one.
    EXPECT_EQ(fixed->renderCount(), 1);
    // The preferred width follows the text and its size.
    const float width = text->preferredWidth();
    // No frame runs between these changes and the reads, so the preferred width must be measured
    // again when asked for and not only when the text is drawn.
    text->SetText(text->text() + " and more");
    const float longer = text->preferredWidth();
    EXPECT_GT(longer, width);
    text->SetFontSize(25);
    EXPECT_LT(text->preferredWidth(), longer);
    Graphics::SetRenderer(nullptr);
}

}  // namespace
}  // namespace ashvale::engine

namespace ashvale::engine {
namespace {

class InputFieldTest : public testing::UiFixture {};

// Typed text goes to the focused field only, so the first input is lost and the tap is what opens
// the field. Each event is followed by a frame because fed input is handled when the frame runs.
TEST_F(InputFieldTest, TypingNeedsFocusAndEndsOnReturn) {
    GameObject* go = Box("Field", canvas->transform(), 0, 0, 400, 80);
    auto* field = go->AddComponent<InputField>();
    field->characterLimit = 5;
    auto* text = Box("Text", go->transform(), 0, 0, 400, 80, false)->AddComponent<Text>();
    field->textComponent = text;
    std::vector<std::string> ended;
    field->onEndEdit.AddListener([&](const std::string& s) { ended.push_back(s); });

    Input::Feed(input_events::TextTyped{"ignored"});
    Frames(1);
    EXPECT_EQ(field->text(), "");
    Tap(100, 40);
    EXPECT_TRUE(field->isFocused());
    Input::Feed(input_events::TextTyped{"héllo wörld"});
    Frames(1);
    // In UTF-8 the kept text takes six bytes, so a limit counted in bytes would drop the last
    // letter, or could cut a character in half.
    EXPECT_EQ(field->text(), "héllo");  // five characters, not five bytes
    Input::Feed(input_events::KeyDown{KeyCode::Backspace});
    Frames(1);
    // Read from the text component rather than the field, which shows that an edit reaches what is
    // displayed.
    EXPECT_EQ(text->text(), "héll");
    Input::Feed(input_events::KeyDown{KeyCode::Return});
    Frames(1);
    EXPECT_FALSE(field->isFocused());
    // The event comes once, with the text after the deletion, and at the moment the focus is given
    // up.
    EXPECT_EQ(ended, std::vector<std::string>{"héll"});
}

}  // namespace
}  // namespace ashvale::engine

namespace ashvale::engine {
namespace {

class UiCopyTest : public testing::UiFixture {};

// Links that point inside the copied tree have to lead to the copy's own parts, so the copied
// toggle belongs to the copied group. Otherwise the two windows would switch each other's tabs.
TEST_F(UiCopyTest, InstantiateCopiesRectsAndWidgetLinksButNotListeners) {
    GameObject* window = Box("Window", canvas->transform(), 10, 20, 300, 200);
    auto* group = window->AddComponent<ToggleGroup>();
    auto* toggle = Box("Tab", window->transform(), 0, 0, 100, 50)->AddComponent<Toggle>();
    toggle->SetGroup(group);
    auto* button = Box("Close", window->transform(), 200, 150, 100, 50)->AddComponent<Button>();
    int clicks = 0;
    button->onClick.AddListener([&] { ++clicks; });

    GameObject* copy = Instantiate(window, canvas->transform());
    // Checks the actual type: the copy needs a rect transform like its source, since a plain
    // transform would carry no size or anchors.
    auto* crt = dynamic_cast<RectTransform*>(copy->transform());
    ASSERT_NE(crt, nullptr);
    EXPECT_EQ(crt->sizeDelta(), (Vector2{300, 200}));
    EXPECT_EQ(crt->anchoredPosition(), (Vector2{10, 20}));
    auto* copyToggle = copy->transform()->Find("Tab")->gameObject()->GetComponent<Toggle>();
    EXPECT_EQ(copyToggle->group(), copy->GetComponent<ToggleGroup>());
    auto* copyButton = copy->transform()->Find("Close")->gameObject()->GetComponent<Button>();
    EXPECT_EQ(copyButton->onClick.ListenerCount(), 0u);
    // A copy is added as the last sibling and would lie on top at the same place. Its button has
    // no listeners, so it would take the tap and the count would stay at 0.
    copy->transform()->SetAsFirstSibling();  // under the original
    // The window starts at (10, 20) and its button at (200, 150) inside it, so the button covers
    // 210 to 310 by 170 to 220 and the tap falls inside.
    Tap(250, 190);
    EXPECT_EQ(clicks, 1);  // the original, on top, took it
}

}  // namespace
}  // namespace ashvale::engine
