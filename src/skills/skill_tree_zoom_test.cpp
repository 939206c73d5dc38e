// Zooming the trees by pinch, Ctrl+wheel and the Q and E keys, and the pages' info buttons.
#include "skills/skill_tree_zoom.h"

#include <gtest/gtest.h>

#include "engine/input/input.h"
#include "engine/log_base.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/ui_test_util.h"
#include "engine/ui/widgets.h"
#include "skills/skill_details.h"

namespace ashvale {
namespace {
using namespace engine;

// Each case starts the talent tree at 2, which must not matter. Were the pinch added to the talent
// tree's own scale, the first case would give 2.1, clamped to 1.2, instead of 1.1.
TEST(SkillTreeZoomRules, APinchMovesEveryTreeWithinItsLimits) {
    const struct {
        float start, delta;
        float battle, talent, plan;
    } cases[] = {
        {1, 30, 1.1f, 1.1f, 1.1f},
        {1, 300, 1.2f, 1.2f, 1.2f},      // 2 clamped
        {1, -600, 0.38f, 0.38f, 0.38f},  // -1 clamped
        {0.5f, -30, 0.4f, 0.4f, 0.4f},
    };
    for (const auto& c : cases) {
        SkillTreeZoom z;
        z.battleScale = c.start;
        z.talentScale = 2;  // the key zoom may have doubled it; the pinch starts from battle
        z.Pinch(c.delta);
        EXPECT_NEAR(z.battleScale, c.battle, 1e-5) << c.start << " " << c.delta;
        EXPECT_NEAR(z.talentScale, c.talent, 1e-5) << c.start << " " << c.delta;
        EXPECT_NEAR(z.planScale, c.plan, 1e-5) << c.start << " " << c.delta;
    }
}

TEST(SkillTreeZoomRules, QZoomsInFrom0_8In0_07StepsToExactly1_2) {
    SkillTreeZoom z;
    // A new zoom stands at 1.2, where Q has nothing to do, so the level is moved to the edge
    // between the bands; zooming in from there takes the upper one.
    z.keyLevel = 0.8f;
    std::vector<float> levels;
    for (int frame = 0; frame < 20; ++frame) {
        // Q is held in the first frame only; the latched flag does the rest. A frame of 0.03 s
        // equals the step interval, so every call makes a step.
        z.UpdateKeys(frame == 0, false, 0.03f);
        // Keeps each level once. Five steps lead to 1.15, the sixth would be 1.22 and is clamped
        // to 1.2, and the remaining frames must add nothing.
        if (levels.empty() || levels.back() != z.keyLevel) levels.push_back(z.keyLevel);
    }
    const std::vector<float> expected = {0.87f, 0.94f, 1.01f, 1.08f, 1.15f, 1.2f};
    ASSERT_EQ(levels.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_NEAR(levels[i], expected[i], 1e-5);
    EXPECT_EQ(z.keyLevel, SkillTreeZoom::kKeyHigh);
    EXPECT_FALSE(z.zoomingIn);
    EXPECT_FLOAT_EQ(z.battleScale, 1.2f);
    // Twice the level, and above the pinch's maximum of 1.2: the pinch limits do not apply to the
    // keys.
    EXPECT_FLOAT_EQ(z.talentScale, 2.4f);
    EXPECT_FLOAT_EQ(z.planScale, 1.2f);
    // At the top, Q starts nothing.
    z.UpdateKeys(true, false, 0.03f);
    EXPECT_FALSE(z.zoomingIn);
}

TEST(SkillTreeZoomRules, EZoomsOutBandByBandAndThePlanTreeFollows) {
    SkillTreeZoom z;  // level 1.2
    int frames = 0;
    // The flag is false until the first call sets it, hence a do loop; the frame bound ends the
    // test if the zoom never stops.
    do {
        z.UpdateKeys(false, frames == 0, 0.03f);
        ++frames;
    } while (z.zoomingOut && frames < 100);
    // Six steps down from 1.2: 1.13, 1.06, 0.99, 0.92, 0.85, and then 0.78 clamped to 0.8. The
    // zoom must stop there, although the lower band lies below.
    EXPECT_EQ(z.keyLevel, SkillTreeZoom::kKeyMiddle);
    EXPECT_FLOAT_EQ(z.planScale, 0.8f);
    EXPECT_FLOAT_EQ(z.talentScale, 1.6f);
    // Holding E again goes on to the bottom of the lower band and stops there.
    for (int i = 0; i < 40; ++i) z.UpdateKeys(false, true, 0.03f);
    EXPECT_EQ(z.keyLevel, SkillTreeZoom::kKeyLow);
    EXPECT_FALSE(z.zoomingOut);
    z.UpdateKeys(false, true, 0.03f);
    EXPECT_FALSE(z.zoomingOut);
}

TEST(SkillTreeZoomRules, StepsWaitForTheStepTimer) {
    SkillTreeZoom z;
    z.keyLevel = 0.5f;
    z.UpdateKeys(true, false, 0.01f);
    // The key is already released, but the running zoom goes on counting: 0.02 s so far, still
    // short of 0.03.
    z.UpdateKeys(false, false, 0.01f);
    EXPECT_FLOAT_EQ(z.keyLevel, 0.5f);
    // 0.031 s in total. Going slightly over the interval keeps float rounding from leaving a
    // sliver on the timer.
    z.UpdateKeys(false, false, 0.011f);
    EXPECT_NEAR(z.keyLevel, 0.57f, 1e-5);
    // A zoom-in running blocks a zoom-out.
    z.UpdateKeys(false, true, 0.0f);
    EXPECT_FALSE(z.zoomingOut);
}

// Leaves the build-plan scroll rect and content unset, so these tests also run the component with
// missing references.
class SkillTreeScaleTest : public engine::testing::UiFixture {
  protected:
    void SetUp() override {
        // Has to come first, because the lines below use the inherited canvas.
        UiFixture::SetUp();
        scroll = CreateScrollView("Scroll View", canvas->transform());
        GameObject* view = scroll->gameObject();
        battle = scroll->content.Get();
        talent = static_cast<RectTransform*>(
            Box("Talent", view->transform(), 0, 0, 100, 100, false)->transform());
        auto* scale = canvas->AddComponent<SkillTreeScale>();
        scale->scrollRect = Ref<ScrollRect>(scroll);
        scale->battleContent = Ref<RectTransform>(battle);
        scale->talentContent = Ref<RectTransform>(talent);
        Frames(1);
    }
    ScrollRect* scroll = nullptr;
    RectTransform* battle = nullptr;
    RectTransform* talent = nullptr;
};

TEST_F(SkillTreeScaleTest, TwoFingersStopScrollingAndLiftingOneGivesItBack) {
    Input::Feed(input_events::PointerDown{1, {300, 900}});
    Input::Feed(input_events::PointerDown{2, {500, 900}});
    // The component reads the touches in its Update, so fed input shows only after a frame.
    Frames(1);
    EXPECT_FALSE(scroll->vertical);
    EXPECT_FALSE(scroll->horizontal);
    // The fingers were 200 pixels apart and are now 230; 30 / 300 adds 0.1 to the scale of 1.
    Input::Feed(input_events::PointerMove{2, {530, 900}});
    Frames(1);
    EXPECT_NEAR(battle->localScale().x, 1.1f, 1e-4);
    EXPECT_NEAR(talent->localScale().y, 1.1f, 1e-4);
    Input::Feed(input_events::PointerUp{2, {530, 900}});
    Frames(2);
    EXPECT_TRUE(scroll->vertical);
    EXPECT_TRUE(scroll->horizontal);
}

TEST_F(SkillTreeScaleTest, CtrlWheelZoomsAsAPinch) {
    Input::Feed(input_events::Wheel{-3, true});  // 120 pixels apart
    Frames(1);
    // 1 - 120 / 300 = 0.6. The much larger turn that follows would go far below zero and has to
    // end at the minimum.
    EXPECT_NEAR(battle->localScale().x, 0.6f, 1e-4);
    Input::Feed(input_events::Wheel{-20, true});
    Frames(1);
    EXPECT_NEAR(battle->localScale().x, SkillTreeZoom::kPinchMin, 1e-4);
    // A plain wheel scrolls and leaves the zoom alone.
    Input::Feed(input_events::Wheel{-3, false});
    Frames(1);
    EXPECT_NEAR(battle->localScale().x, SkillTreeZoom::kPinchMin, 1e-4);
}

TEST_F(SkillTreeScaleTest, TheKeysZoomTheContents) {
    Input::Feed(input_events::KeyDown{KeyCode::E});
    // The first frame leaves about 0.013 s on the timer and the second takes it below zero, which
    // is a step; frames three and four repeat this. The level goes 1.2, 1.13, 1.06.
    Frames(4);  // a step every 0.03 s at 60 frames a second: two steps
    Input::Feed(input_events::KeyUp{KeyCode::E});
    EXPECT_NEAR(battle->localScale().x, 1.2f - 2 * 0.07f, 1e-4);
    EXPECT_NEAR(talent->localScale().x, 2 * (1.2f - 2 * 0.07f), 1e-4);
}

class SkillDetailsTest : public engine::testing::UiFixture {
  protected:
    Button* MakeButton(const std::string& name, Transform* parent) {
        GameObject* go = Box(name, parent, 0, 0, 50, 50);
        auto* b = go->AddComponent<Button>();
        return b;
    }
    // Counts the recent warnings that contain the text anywhere, so an expected text need not be
    // the whole message.
    static int Warnings(const std::string& text) {
        int n = 0;
        for (const auto& l : Log::Recent())
            n += l.type == LogType::Warning && l.message.find(text) != std::string::npos;
        return n;
    }
};

TEST_F(SkillDetailsTest, ThePagesButtonsToggleThePagesInfo) {
    GameObject* page = Box("2 Skill", canvas->transform(), 0, 0, 1080, 1920, false);
    GameObject* info = Box("SkillInfo", page->transform(), 0, 0, 600, 600);
    info->SetActive(false);
    Button* close = MakeButton("Close", info->transform());
    GameObject* details = Box("SkillDetails", page->transform(), 0, 0, 10, 10, false);
    // Kept inactive while the buttons are wired, so that the component starts with its lists
    // filled.
    details->SetActive(false);
    auto* d = details->AddComponent<SkillDetails>();
    Button* b0 = MakeButton("i0", page->transform());
    Button* b1 = MakeButton("i1", page->transform());
    d->infoButtons = {Ref<Button>(b0), Ref<Button>(b1)};
    // Two empty references, as many as there are buttons, which the component is expected to fill
    // in itself.
    d->infoImages.resize(2);
    details->SetActive(true);
    Frames(1);
    ASSERT_TRUE(d->ready());
    EXPECT_EQ(d->infoImages[0].Get(), info);
    // Both slots lead to the same panel, so one button can hide what the other has shown.
    EXPECT_EQ(d->infoImages[1].Get(), info);
    EXPECT_FALSE(info->activeSelf());
    b0->onClick.Invoke();
    EXPECT_TRUE(info->activeSelf());
    b1->onClick.Invoke();
    EXPECT_FALSE(info->activeSelf());
    // Opens the panel once more, so that Close has something to hide.
    b1->onClick.Invoke();
    close->onClick.Invoke();
    EXPECT_FALSE(info->activeSelf());
    // Shown again, the page starts with its help hidden.
    b0->onClick.Invoke();
    details->SetActive(false);
    details->SetActive(true);
    EXPECT_FALSE(info->activeSelf());
}

TEST_F(SkillDetailsTest, AMiswiredPageIsNamedInAWarning) {
    GameObject* page = Box("Village Page", canvas->transform(), 0, 0, 1080, 1920, false);
    const struct {
        int buttons, images;
        const char* warning;
    } cases[] = {{0, 0, "[Village Page]Info Buttons或Info Images为空，请确认。"},
                 {2, 1, "[Village Page]Info Buttons和Info Images的数量不相等，请确认。"},
                 {1, 1, "[Village Page]没有找到Info，请确认。"}};
    // The earlier cases' objects stay on the page. Each case expects its own text exactly once, so
    // a component that repeated its warning in a later frame would be noticed only for the text
    // being checked.
    for (const auto& c : cases) {
        GameObject* go = Box("OtherDetails", page->transform(), 0, 0, 10, 10, false);
        auto* d = go->AddComponent<SkillDetails>();
        for (int i = 0; i < c.buttons; ++i)
            d->infoButtons.emplace_back(MakeButton("b", page->transform()));
        // Only the number of references differs between the cases, as all of them are empty. With
        // one of each the counts agree, and the warning is then about the page having no info
        // panel to find.
        d->infoImages.resize(static_cast<std::size_t>(c.images));
        Frames(1);
        EXPECT_FALSE(d->ready()) << c.warning;
        EXPECT_EQ(Warnings(c.warning), 1) << c.warning;
    }
}

}  // namespace
}  // namespace ashvale
