#include <gtest/gtest.h>

#include "engine/log.h"
#include "engine/static_state.h"

namespace {
// Resets all static state after every test so no test leaks into the next.
class StaticStateListener : public ::testing::EmptyTestEventListener {
    void OnTestEnd(const ::testing::TestInfo&) override { ashvale::engine::StaticState::ResetAll(); }
};
}  // namespace

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    ashvale::engine::Log::SetConsoleLevel(ashvale::engine::LogType::Warning);
    ::testing::UnitTest::GetInstance()->listeners().Append(new StaticStateListener);
    return RUN_ALL_TESTS();
}
