#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>

#include "engine/log_base.h"
#include "engine/settings/paths.h"
#include "engine/static_state.h"

namespace {
namespace fs = std::filesystem;

// Everything below the folder, one path a line ("" when empty).
std::string ContentsOf(const fs::path& folder) {
    std::string list;
    std::error_code ec;
    for (fs::recursive_directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec))
        list += "\n  " + it->path().string();
    return list;
}

// Keeps the tests away from the player's files. Before any test runs, HOME points at an empty
// folder made for this run and XDG_DATA_HOME is dropped, so the default data folder (and any
// other per-user file) lies inside it. Each test gets a fresh data folder of its own; a test
// that writes under that HOME all the same (by falling back to the default data folder after a
// TempDataDir has gone, say) fails, naming what it wrote. After each test all static state is
// reset so no test leaks into the next.
class TestFolders : public ::testing::EmptyTestEventListener {
  public:
    explicit TestFolders(fs::path root) : root_(std::move(root)) {
        fs::create_directories(Home());
        ::setenv("HOME", Home().c_str(), 1);
        ::unsetenv("XDG_DATA_HOME");
        // Registered after every holder of static state, so it runs after the folder overrides
        // are dropped: a test that resets everything (as the world fixture does first) keeps
        // its own data folder.
        ashvale::engine::StaticState::Register(
            "TestDataFolder", [data = Data()] { ashvale::engine::Paths::SetDataDir(data); });
    }
    ~TestFolders() override {
        std::error_code ec;
        fs::remove_all(root_, ec);
    }

  private:
    fs::path Home() const { return root_ / "home"; }
    fs::path Data() const { return root_ / "data"; }

    void OnTestStart(const ::testing::TestInfo&) override {
        fs::create_directories(Data());
        ashvale::engine::Paths::SetDataDir(Data());
    }
    void OnTestEnd(const ::testing::TestInfo&) override {
        ashvale::engine::StaticState::ResetAll();
        if (const std::string written = ContentsOf(Home()); !written.empty()) {
            ADD_FAILURE() << "the test wrote under HOME, where the player's data folder is"
                          << " (its files belong in the test's data folder):" << written;
        }
        std::error_code ec;
        for (const fs::path& folder : {Home(), Data()}) {
            fs::remove_all(folder, ec);
            fs::create_directories(folder, ec);
        }
    }

    fs::path root_;
};

fs::path MakeRunFolder() {
    std::string pattern = (fs::temp_directory_path() / "ashvale-tests-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) {
        std::perror("mkdtemp");
        std::exit(2);
    }
    return pattern;
}

}  // namespace

int main(int argc, char** argv) {
    // No test depends on the machine's sound card or display.
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    ::setenv("SDL_VIDEODRIVER", "offscreen", 1);
    ::testing::InitGoogleTest(&argc, argv);
    ashvale::engine::Log::SetConsoleLevel(ashvale::engine::LogType::Warning);
    auto& listeners = ::testing::UnitTest::GetInstance()->listeners();
    auto* folders = new TestFolders(MakeRunFolder());
    listeners.Append(folders);
    const int failed = RUN_ALL_TESTS();
    delete listeners.Release(folders);  // removes the run's folders
    return failed;
}
