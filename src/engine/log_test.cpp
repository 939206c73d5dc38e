// The console's logger: moving it to stderr twice in one process (the game started again).
#include "engine/log.h"

#include <gtest/gtest.h>
#include <spdlog/spdlog.h>

namespace ashvale::engine {
namespace {

TEST(LogTest, MovingTheConsoleToStderrAgainKeepsItsLogger) {
    const auto before = spdlog::default_logger();
    const bool existed = spdlog::get(Log::kConsoleLogger) != nullptr;
    Log::ConsoleToStderr();
    const auto first = spdlog::default_logger();
    EXPECT_NO_THROW(Log::ConsoleToStderr());
    EXPECT_EQ(spdlog::default_logger(), first);
    EXPECT_EQ(first->name(), Log::kConsoleLogger);
    spdlog::set_default_logger(before);
    if (!existed) spdlog::drop(Log::kConsoleLogger);
}

}  // namespace
}  // namespace ashvale::engine
