// The log viewer keeps the last five messages, newest first, with their colours.
#include "foundation/screens/debug_viewer.h"

#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/log_base.h"
#include "engine/testing/world_fixture.h"
#include "foundation/shell/layout_check.h"
#include "foundation/shell/testing/shell_fixture.h"

namespace ashvale {
namespace {
using Type = DebugViewerUiController::LogType;

class DebugViewerTest : public engine::testing::WorldFixture {};

TEST_F(DebugViewerTest, KeepsFiveLinesAndTheSixthPushesOutTheFirst) {
    // The component is added without Build, so context stays unset and OnLogMessage only fills the
    // array. Six messages go into five slots: m1 drops out and m2 ends in slot 4.
    auto* viewer = engine::GameObject::Create("Viewer")->AddComponent<DebugViewerUiController>();
    for (int i = 1; i <= 6; ++i) viewer->OnLogMessage("m" + std::to_string(i), "", Type::Log);
    EXPECT_EQ(viewer->lines()[0], "m6");
    EXPECT_EQ(viewer->lines()[4], "m2");
    EXPECT_EQ(viewer->Text(), "m6\nm5\nm4\nm3\nm2\n");
}

TEST_F(DebugViewerTest, ErrorsShowTheirStackInWhiteWarningsInYellowOthersAlone) {
    auto* viewer = engine::GameObject::Create("Viewer")->AddComponent<DebugViewerUiController>();
    viewer->OnLogMessage("boom", "at Stage.Load", Type::Error);
    EXPECT_EQ(viewer->lines()[0], "<color=#FFFFFF>boom\nat Stage.Load</color>");
    viewer->OnLogMessage("careful", "", Type::Warning);
    // The line break before the stack text is written even when the stack is empty, so it stays in
    // front of the closing tag.
    EXPECT_EQ(viewer->lines()[0], "<color=#FFEB04>careful\n</color>");
    viewer->OnLogMessage("note", "at Somewhere", Type::Log);
    EXPECT_EQ(viewer->lines()[0], "note");
    // Each slot adds a line break, used or not: the last three breaks are the one that ends the
    // boom entry and those of the two empty slots.
    EXPECT_EQ(viewer->Text(),
              "note\n<color=#FFEB04>careful\n</color>\n<color=#FFFFFF>boom\nat "
              "Stage.Load</color>\n\n\n");
    // Kinds run from 0 to 4, so 7 is refused.
    EXPECT_THROW(viewer->OnLogMessage("x", "", static_cast<Type>(7)), std::out_of_range);
}

TEST_F(DebugViewerTest, FollowsTheLogOnlyWhileEnabled) {
    auto* go = engine::GameObject::Create("Viewer");
    auto* viewer = go->AddComponent<DebugViewerUiController>();
    // Adding the component to an active object has already subscribed it, so this warning arrives
    // through the log without a direct call.
    engine::Log::Warning("first");
    EXPECT_EQ(viewer->lines()[0], "<color=#FFEB04>first\n</color>");
    go->SetActive(false);
    // Deactivating the object ended the subscription, so the warning must still be in slot 0 after
    // this message.
    engine::Log::Info("unseen");
    EXPECT_EQ(viewer->lines()[0], "<color=#FFEB04>first\n</color>");
}

class DebugViewerPageTest : public ashvale::testing::ShellFixture {};

// Five errors, each with a line of stack, fill the plate without running past it.
TEST_F(DebugViewerPageTest, FiveErrorsFitThePlateInEveryLanguage) {
    auto* viewer = DebugViewerUiController::Build(canvas->transform());
    // Build returns the viewer hidden, so it is activated before there is a layout to measure.
    viewer->gameObject()->SetActive(true);
    for (int i = 1; i <= 5; ++i)
        viewer->OnLogMessage(
            "NullReferenceException: the stage " + std::to_string(i) + " has no spawn point",
            "at BaseStage.Load (stage.cpp:120)", Type::Error);
    Frames(1);
    // Stops the test here if the bound widget does not carry the stored lines, since the layout
    // check below would then measure the wrong text.
    ASSERT_EQ(viewer->context->text(), viewer->Text());
    const auto problems =
        LayoutCheck::InEveryLanguage(viewer->gameObject(), "Debug Viewer", [this] { Frames(1); });
    EXPECT_TRUE(problems.empty()) << LayoutCheck::Report(problems);
}

}  // namespace
}  // namespace ashvale
