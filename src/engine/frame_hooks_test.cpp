/*
 * Checks the hook list of each frame phase from two sides: the engine services that register hooks
 * lazily, and hooks the tests add themselves. The fixture resets all static state before each
 * test, so counts and run orders start from an empty list. Service tests compare the number of
 * connected hooks before and after use and reset, while the direct tests record names as hooks run
 * and compare the sequence.
 */
#include "engine/frame_hooks.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/bridge/native_bridge.h"
#include "engine/http/http_client.h"
#include "engine/input/input.h"
#include "engine/log_base.h"
#include "engine/reactive/observable.h"
#include "engine/static_state.h"
#include "engine/tween/tween.h"
#include "engine/ui/ui_system.h"

namespace ashvale::engine {
namespace {

// Sums connected hooks over the phases, so a test need not know which phase a service picks. The
// loop relies on Count being the last enumerator.
std::size_t AllHooks() {
    std::size_t n = 0;
    for (int p = 0; p < static_cast<int>(FramePhase::Count); ++p)
        n += FrameHooks::Count(static_cast<FramePhase>(p));
    return n;
}

void RunAllPhases() {
    for (int p = 0; p < static_cast<int>(FramePhase::Count); ++p)
        FrameHooks::Run(static_cast<FramePhase>(p));
}

class FrameHooksTest : public ::testing::Test {
  protected:
    void SetUp() override { StaticState::ResetAll(); }
};

// Each engine service that registers a hook drops it in its own reset, so a hook from one
// test never runs in the next and the service registers afresh on its next use.
TEST_F(FrameHooksTest, EachServiceDropsItsOwnHookInItsReset) {
    struct Case {
        const char* name;
        std::function<void()> use;
        std::function<void()> reset;
    };
    // The ui case resets Input as well, since an input hook left connected would keep the total
    // above its starting value.
    const std::vector<Case> cases = {
        {"tween", [] { Tween::Delay(1.0); }, [] { Tween::Reset(); }},
        {"interval", [] { Observable::Interval(1.0).Subscribe([](std::int64_t) {}); },
         [] { Observable::Reset(); }},
        // A refused scheme never leaves the process; it still completes on the loop.
        {"http", [] { Http::Get("ftp://127.0.0.1/x", {}, [](const HttpResult&) {}); },
         [] { Http::Reset(); }},
        {"input", [] { Input::InstallHook(); }, [] { Input::Reset(); }},
        {"ui (with the input it needs)", [] { UiSystem::Install(); },
         [] {
             UiSystem::Reset();
             Input::Reset();
         }},
        {"native bridge", [] { NativeBridge::RunOnMainThread([] {}); },
         [] { NativeBridge::Reset(); }},
    };
    for (const auto& c : cases) {
        // Taken anew for each case, so the checks measure only what this service adds or leaves
        // behind.
        const std::size_t before = AllHooks();
        c.use();
        EXPECT_GT(AllHooks(), before) << c.name << " registers a hook on first use";
        c.reset();
        EXPECT_EQ(AllHooks(), before) << c.name << " drops its hook in its reset";
        // The second use catches a service that drops its hook but still believes it is
        // registered.
        c.use();
        EXPECT_GT(AllHooks(), before) << c.name << " registers again after its reset";
        c.reset();
    }
}

TEST_F(FrameHooksTest, ResetOfAllStaticStateDropsEveryHook) {
    int runs = 0;
    Connection leftOver =
        FrameHooks::Add(FramePhase::Update, HookPriority::kGameHooks, [&] { ++runs; });
    Tween::Delay(1.0);
    UiSystem::Install();
    StaticState::ResetAll();
    EXPECT_EQ(AllHooks(), 0u);
    EXPECT_FALSE(leftOver.Connected());
    // Running every phase would raise runs to 1 if the Update hook had survived the reset.
    RunAllPhases();
    EXPECT_EQ(runs, 0);
}

TEST_F(FrameHooksTest, AThrowingHookIsLoggedAndTheOthersStillRun) {
    std::vector<std::string> ran;
    // All four hooks share one priority and so run in order of adding, which puts both throwing
    // hooks between the two that record.
    ScopedConnection a =
        FrameHooks::Add(FramePhase::Update, HookPriority::kGameHooks, [&] { ran.push_back("a"); });
    ScopedConnection b = FrameHooks::Add(FramePhase::Update, HookPriority::kGameHooks,
                                         [] { throw std::runtime_error("broken hook"); });
    // An int is not a std::exception, so this one goes through the catch-all branch of the hook
    // call.
    ScopedConnection c =
        FrameHooks::Add(FramePhase::Update, HookPriority::kGameHooks, [] { throw 7; });
    ScopedConnection d =
        FrameHooks::Add(FramePhase::Update, HookPriority::kGameHooks, [&] { ran.push_back("d"); });
    FrameHooks::Run(FramePhase::Update);
    EXPECT_EQ(ran, (std::vector<std::string>{"a", "d"}));
    std::vector<std::string> errors;
    for (const auto& l : Log::Recent())
        if (l.type == LogType::Error) errors.push_back(l.message);
    // Must stop the test on a mismatch, because the next line indexes errors[0]. That entry
    // belongs to b, which runs before c.
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_NE(errors[0].find("broken hook"), std::string::npos);
}

// Within a phase hooks run by priority, whatever order they were added in; equal ones keep
// their order of adding. A hook added during the run waits for the next one.
TEST_F(FrameHooksTest, HooksRunByPriorityNotByOrderOfAdding) {
    std::vector<std::string> ran;
    ConnectionBag bag;
    auto hook = [&](int priority, std::string name) {
        // The name is copied because the hook outlives this call; ran is a local of the test and
        // can be captured by reference.
        bag += FrameHooks::Add(FramePhase::Input, priority, [&ran, name] { ran.push_back(name); });
    };
    hook(300, "messages");
    hook(HookPriority::kGameHooks, "game");
    hook(0, "devices-1");
    hook(100, "pointers");
    hook(0, "devices-2");
    Connection late;
    Connection cut = FrameHooks::Add(FramePhase::Input, 200, [&] {
        ran.push_back("adds-and-cuts");
        // Adds the hook once only; later runs would otherwise add another copy each time.
        if (!late.Connected())
            late = FrameHooks::Add(FramePhase::Input, 50, [&] { ran.push_back("late"); });
    });
    // The run starts with six hooks, so it visits indexes 0 to 5. The late hook is appended at
    // index 6, out of reach, and is sorted between devices-2 and pointers when the run ends.
    FrameHooks::Run(FramePhase::Input);
    EXPECT_EQ(ran, (std::vector<std::string>{"devices-1", "devices-2", "pointers", "adds-and-cuts",
                                             "messages", "game"}));
    ran.clear();
    // Disconnecting only marks the hook; the next run skips it and then drops it from the list.
    cut.Disconnect();
    FrameHooks::Run(FramePhase::Input);
    EXPECT_EQ(ran, (std::vector<std::string>{"devices-1", "devices-2", "late", "pointers",
                                             "messages", "game"}));
    // Five hooks from the helper, plus cut and late, make seven; without the disconnected cut, six
    // remain.
    EXPECT_EQ(FrameHooks::Count(FramePhase::Input), 6u);
    late.Disconnect();
}

}  // namespace
}  // namespace ashvale::engine
