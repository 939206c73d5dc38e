// Writes the contact sheets of the render tests into a folder:
//   ashvale_sheets OUT_DIR
// It runs the test programs' render tests with ASHVALE_SHEETS_DIR set to OUT_DIR (see
// src/engine/testing/sheets.h), so each test draws its pages as it does under ctest and also
// writes them. Built with the tests; never run by them.
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

extern char** environ;

namespace {
namespace fs = std::filesystem;

struct Run {
    const char* program;
    const char* filter;  // the tests that draw sheets
};

// The programs' paths come from the build (CMake's target files).
const Run kRuns[] = {
    {ASHVALE_ENGINE_TESTS, "UiRender.*:WorldTextDrawing.*:RadialRender.*"},
    {ASHVALE_GAME_TESTS,
     "ScreensRender.*:UiKitRender.*:IconSheets.*:TitleArtRender.*:ConfirmWindowRender.*:"
     "StatusPagesTest.*:BattlePagesRender.*:FirstStageTest.*:BattleFight.AScreenshotOfTheFight:"
     "BonusPopUpTest.RendersOverADimmedPage:MapPageRender.*:ClickPageTest."
     "RendersThePageTheDrawAndThePopup:"
     "PlanPanelTest.ThePlanTreeWithARecordedPlanRenders:PlanPanelTest."
     "ThePanelAndItsUnlockQuestionRender:SkillPageTest.Screenshot:SkillPageTest."
     "RendersEachState:"
     "AwakeningPageTest.PageAndSelectionWindowRender:"
     // the village shop
     "VillageShopTest.RendersEachTabWithTheKeeperTalking:VillageShopTest.TheInteriorsContactSheet:"
     "VillageShopPlayTest.*:"
     "QuestLabelTest.RendersInProgressCompleteAndWithItsRewardPopup:"
     "StoryRender.*:StoryPictures.*:TutorialRender.*:"
     "EquipPageTest.PageRenders:ScrollPageTest.PageRenders:"
     "EquipWindowsRender.*:"
     // the spirit tab and its windows
     "SpiritPagesRender.*:SpiritsGachaRender.*:"
     "OffersRender.*:OfferTabsRender.*:"
     // the first top-up, the growth fund and the ad sprite
     "FirstPayTest.RendersLockedAndWithDayOneClaimable:FundTest.RendersTheRowsWithTheirProgress:"
     "AdSpriteTest.RendersTheSpriteInFlightAndItsBox:GameFeaturesTest.RendersTheAdSpriteOverTheBattle"},
    {ASHVALE_DEVTOOLS_TESTS, "DevToolsTest.ThePanelDrawsEveryCommand"},
};

// Runs the program with its arguments (no shell) and answers its exit status.
int Spawn(const std::vector<std::string>& args) {
    std::vector<char*> argv;
    for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    pid_t pid = 0;
    if (posix_spawn(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0) {
        std::cerr << "ashvale_sheets: cannot start " << args[0] << "\n";
        return 1;
    }
    int status = 0;
    if (waitpid(pid, &status, 0) < 0) return 1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : 1;
}
}  // namespace

int main(int argc, char** argv) {
    if (argc != 2 || std::string(argv[1]).starts_with("-")) {
        std::cerr << "usage: ashvale_sheets OUT_DIR\n";
        return 2;
    }
    std::error_code ec;
    const fs::path out = fs::absolute(argv[1], ec);
    fs::create_directories(out, ec);
    if (ec || !fs::is_directory(out)) {
        std::cerr << "ashvale_sheets: cannot make the folder " << out << "\n";
        return 1;
    }
    if (setenv("ASHVALE_SHEETS_DIR", out.c_str(), 1) != 0) return 1;
    int failed = 0;
    for (const Run& run : kRuns) {
        std::cout << "ashvale_sheets: " << run.program << "\n" << std::flush;
        const int status = Spawn({run.program, std::string("--gtest_filter=") + run.filter});
        if (status != 0) {
            std::cerr << "ashvale_sheets: " << run.program << " failed (" << status << ")\n";
            ++failed;
        }
    }
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(out))
        if (e.path().extension() == ".png") names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    for (const auto& n : names) std::cout << (out / n).string() << "\n";
    std::cout << names.size() << " sheets in " << out.string() << "\n";
    return failed == 0 ? 0 : 1;
}
