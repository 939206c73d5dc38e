// Taps that no UI takes reach the topmost collider through the stage camera.
#include "engine/physics/battlefield_input.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/physics/collider2d.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/event_system.h"
#include "engine/ui/ui_test_util.h"
#include "engine/ui/widgets.h"

namespace ashvale::engine {
namespace {

// Writes "handler's object@hit object" for each pointer-down, so a test can tell who answered from
// what was touched.
class TapLog : public Component, public IPointerDownHandler {
  public:
    // Has to be set before a tap arrives, because OnPointerDown dereferences it.
    std::vector<std::string>* log = nullptr;
    void OnPointerDown(PointerEventData& e) override {
        log->push_back(gameObject()->name + "@" +
                       (e.pointerCurrentRaycast ? e.pointerCurrentRaycast->name.str() : ""));
    }
};

class BattlefieldTaps : public testing::UiFixture {
  protected:
    void SetUp() override {
        UiFixture::SetUp();
        // No test calls SetCamera, so taps go through the Camera::main() fallback.
        auto* cam = GameObject::Create("Stage Camera");
        // Five units span the 960 pixels from the screen's centre to its top edge: 960 / 5 = 192,
        // the factor in Screen.
        cam->AddComponent<Camera>()->orthographicSize = 5;  // 192 pixels per unit
        Physics2D::SetGravity({0, 0});
    }
    // A monster with a collider and a renderer at a world point.
    GameObject* Monster(const std::string& name, Vector2 at, int sortingOrder) {
        auto* go = GameObject::Create(name);
        go->transform()->SetPosition(at);
        // Gravity and contacts do not move a kinematic body, so overlapping monsters stay where
        // they were put.
        go->AddComponent<Rigidbody2D>()->SetBodyType(RigidbodyType2D::Kinematic);
        go->AddComponent<BoxCollider2D>();
        go->AddComponent<SpriteRenderer>()->sortingOrder = sortingOrder;
        go->AddComponent<TapLog>()->log = &log;
        return go;
    }
    // Screen pixels (y up) of a world point through the camera.
    static Vector2 Screen(Vector2 world) { return {540 + world.x * 192, 960 + world.y * 192}; }
    // Shared by all the handlers of a test, so comparing the whole list also proves that nobody
    // else got the tap.
    std::vector<std::string> log;
};

TEST_F(BattlefieldTaps, UiButtonOverAColliderTakesTheTapAlone) {
    Monster("Slime", {0, 0}, 0);
    Monster("Bat", {2, 0}, 0);
    auto* button = Box("Skill Button", CanvasRect(), 400, 900, 300, 200);
    int clicks = 0;
    button->AddComponent<Button>()->onClick.AddListener([&] { ++clicks; });

    // World (0, 0) is pixel (540, 960), which both the button and Slime cover.
    Vector2 under = Screen({0, 0});
    Tap(under.x, under.y);
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(log.empty());

    // World (2, 0) is pixel (540 + 384, 960) = (924, 960), clear of the button, so Bat gets this
    // tap.
    Vector2 free = Screen({2, 0});
    Tap(free.x, free.y);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(log, (std::vector<std::string>{"Bat@Bat"}));
}

TEST_F(BattlefieldTaps, TopmostByDrawingOrderWinsAndTriggersNeverTake) {
    Monster("Behind", {0, 0}, -1);
    Monster("Front", {0.2f, 0}, 0);
    auto* range = GameObject::Create("TriggerRange");
    auto* area = range->AddComponent<BoxCollider2D>();
    area->SetSize({4, 4});
    area->SetIsTrigger(true);
    // The trigger has a handler too, so a tap it took would show up in the log.
    range->AddComponent<TapLog>()->log = &log;

    // With the default 1 by 1 boxes, Behind spans x from -0.5 to 0.5 and Front from -0.3 to 0.7,
    // so 0.1 lies in both and sorting order 0 beats -1.
    Vector2 p = Screen({0.1f, 0});
    Tap(p.x, p.y);
    EXPECT_EQ(log, (std::vector<std::string>{"Front@Front"}));
    // At x = -0.4 Front is out of reach, which leaves Behind and the trigger. The point (3, 3) is
    // beyond even the trigger, whose sides are at 2.
    EXPECT_EQ(BattlefieldInput::TopmostAt({-0.4f, 0})->gameObject()->name, "Behind");
    EXPECT_EQ(BattlefieldInput::TopmostAt({3, 3}), nullptr);
}

TEST_F(BattlefieldTaps, HandlerOnAnAncestorReceivesAChildsCollider) {
    auto* monster = GameObject::Create("Monster");
    monster->AddComponent<TapLog>()->log = &log;
    auto* body = GameObject::Create("Body", monster->transform());
    body->transform()->SetPosition({-2, 1});
    // There is no Rigidbody2D above it, so this collider stands on a static body of its own. It
    // has no renderer either, but as the sole collider at that point it still wins.
    body->AddComponent<BoxCollider2D>();
    Vector2 p = Screen({-2, 1});
    Tap(p.x, p.y);
    EXPECT_EQ(log, (std::vector<std::string>{"Monster@Body"}));
}

}  // namespace
}  // namespace ashvale::engine
