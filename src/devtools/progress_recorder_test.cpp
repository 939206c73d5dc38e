// The progress recorder in a small battle: the rows a clear, a death and a rebirth write, the
// wallet's sums, the minute samples and the waits, a file that is complete at the end and
// readable along the way.
#include "devtools/progress_recorder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "battle/base_stage.h"
#include "battle/hero.h"
#include "battle/loop_stage.h"
#include "battle/rebirth.h"
#include "battle/testing/stage_fixture.h"
#include "engine/static_state.h"
#include "engine/time/clock.h"

namespace ashvale {
namespace {
using testing::StageRow;

// One row of the file, by column name.
using Row = std::map<std::string, std::string>;

class ProgressRecorderTest : public testing::StageFixture {
  protected:
    void SetUp() override {
        StageFixture::SetUp();
        // A stage of one boss, so one kill clears it.
        stages[0] = StageRow("Forest_1", {}, {"Treant", "1", "0"});
        path = (dataDir.Path() / "progress.csv").string();
    }

    // Every line of the file as it is on disk now.
    std::vector<std::string> Lines() const {
        std::ifstream in(path);
        std::vector<std::string> lines;
        for (std::string line; std::getline(in, line);) lines.push_back(line);
        return lines;
    }
    // The rows after the header, checked to have the header's columns.
    std::vector<Row> Rows() const {
        const auto lines = Lines();
        EXPECT_FALSE(lines.empty());
        if (lines.empty()) return {};
        EXPECT_EQ(lines[0], ProgressRecorder::kHeader);
        const auto names = Split(lines[0]);
        std::vector<Row> rows;
        for (std::size_t i = 1; i < lines.size(); ++i) {
            const auto cells = Split(lines[i]);
            EXPECT_EQ(cells.size(), names.size()) << lines[i];
            Row row;
            for (std::size_t c = 0; c < names.size() && c < cells.size(); ++c)
                row[names[c]] = cells[c];
            rows.push_back(row);
        }
        return rows;
    }
    std::vector<Row> RowsOf(const std::string& kind) const {
        std::vector<Row> out;
        for (const Row& r : Rows())
            if (r.at("kind") == kind) out.push_back(r);
        return out;
    }
    static std::vector<std::string> Split(const std::string& line) {
        std::vector<std::string> cells;
        std::stringstream s(line);
        for (std::string cell; std::getline(s, cell, ',');) cells.push_back(cell);
        if (!line.empty() && line.back() == ',') cells.emplace_back();
        return cells;
    }
    static double Seconds(const Row& r) { return std::stod(r.at("seconds")); }

    void ClearFirstStage() {
        LoopStage::Enter("Forest_1");
        Frames(2);
        KillAlive(1);
    }

    std::string path;
};

TEST_F(ProgressRecorderTest, AClearAndADeathWriteTheirRowsWithTheStateOfThatMoment) {
    BuildBattle();
    ProgressRecorder recorder(path);
    ClearFirstStage();
    Hero* hero = Hero::Instance.Get();
    // Rows are on disk before the run ends.
    auto clears = RowsOf("clear");
    ASSERT_EQ(clears.size(), 1u);
    EXPECT_EQ(clears[0].at("stage"), "Forest_1");
    EXPECT_EQ(clears[0].at("area"), "Forest");
    EXPECT_EQ(clears[0].at("level"), std::to_string(hero->Level()));
    EXPECT_EQ(clears[0].at("power"), std::to_string(hero->Sheet().Power));
    EXPECT_EQ(clears[0].at("deaths"), "0");

    hero->SetHp(0);
    Frames(1);
    auto deaths = RowsOf("death");
    ASSERT_EQ(deaths.size(), 1u);
    EXPECT_EQ(deaths[0].at("deaths"), "1");
    EXPECT_EQ(deaths[0].at("stage"), "Forest_1");
    // A second clear of the same stage is no first clear.
    RunSeconds(3);
    Frames(2);
    KillAlive(1);
    EXPECT_EQ(RowsOf("clear").size(), 1u);

    EXPECT_TRUE(recorder.Recording());
    recorder.Finish();
    EXPECT_FALSE(recorder.Recording());
    const auto rows = Rows();
    ASSERT_FALSE(rows.empty());
    EXPECT_EQ(rows.back().at("kind"), "end");
    EXPECT_EQ(rows.back().at("deaths"), "1");
    // Nothing after the end: neither a second end nor later events.
    recorder.Finish();
    hero->SetHp(0);
    Frames(1);
    EXPECT_EQ(Rows().size(), rows.size());
}

TEST_F(ProgressRecorderTest, EarnedAndSpentSumTheWalletsMovesFromTheStart) {
    BuildBattle();
    Hero* hero = Hero::Instance.Get();
    hero->AddGold(1000);  // before the recorder: not counted
    ProgressRecorder recorder(path);
    hero->AddGold(500);
    EXPECT_EQ(hero->ReduceGold(200), 200);
    EXPECT_FALSE(hero->SpendGold(1'000'000));  // refused: moves nothing
    hero->AddCrystal(30);
    EXPECT_EQ(hero->ReduceCrystal(50), 30);  // takes what there was
    hero->AddSoul(7);
    EXPECT_TRUE(hero->SpendSoul(5));
    hero->wallet().SetGold(5);  // a plain set is no earning
    recorder.Finish();
    const Row end = Rows().back();
    const std::map<std::string, std::string> expected = {
        {"gold", "5"},        {"gold_earned", "500"},   {"gold_spent", "200"},
        {"crystal", "0"},     {"crystal_earned", "30"}, {"crystal_spent", "30"},
        {"soul_earned", "7"}, {"soul_spent", "5"},      {"rebirths", "0"},
    };
    for (const auto& [column, value] : expected) EXPECT_EQ(end.at(column), value) << column;
}

TEST_F(ProgressRecorderTest, AClearCountsItsKillsIncomeAndARebirthWritesItsRow) {
    talentTable.push_back(testing::TalentRow("tl-grow", 30, "4+0.2*Lv"));  // the next life's roll
    BuildBattle();
    Hero* hero = Hero::Instance.Get();
    ProgressRecorder recorder(path);
    const std::int32_t gold = hero->Gold();
    ClearFirstStage();
    const std::int32_t earned = hero->Gold() - gold;  // the boss's gold and the clear's bonus
    ASSERT_GT(earned, 300);
    // The clear's row already holds the bonus paid just after the clear.
    EXPECT_EQ(RowsOf("clear").at(0).at("gold_earned"), std::to_string(earned));
    hero->model().experience.Level = 40;
    Rebirth::Perform(false);
    recorder.Finish();
    const auto rebirths = RowsOf("rebirth");
    ASSERT_EQ(rebirths.size(), 1u);
    EXPECT_EQ(rebirths[0].at("rebirths"), "1");
    EXPECT_EQ(rebirths[0].at("level"), std::to_string(hero->Level()));
    EXPECT_EQ(RowsOf("end").at(0).at("gold_earned"), std::to_string(earned));
}

TEST_F(ProgressRecorderTest, SamplesComeEveryMinuteAndAWaitOncePerStretchWithoutANewStage) {
    step = 0.5;  // long runs; nothing fights until a hit
    BuildBattle();
    ProgressRecorder recorder(path);
    RunSeconds(25 * 60);  // no stage at all: one stretch
    auto samples = RowsOf("sample");
    ASSERT_EQ(samples.size(), 25u);
    for (std::size_t i = 0; i < samples.size(); ++i)
        EXPECT_DOUBLE_EQ(Seconds(samples[i]), 60.0 * static_cast<double>(i + 1));
    auto waits = RowsOf("wait");
    ASSERT_EQ(waits.size(), 1u);
    EXPECT_NEAR(Seconds(waits[0]), ProgressRecorder::kWaitSeconds, 1);

    // An exception stage's clear is no progress on the map; a map stage's is.
    BaseStage::OnStageClear("Forest_Ex");
    RunSeconds(60);
    EXPECT_EQ(RowsOf("wait").size(), 1u);
    ClearFirstStage();
    const double cleared = Seconds(RowsOf("clear").back());
    RunSeconds(ProgressRecorder::kWaitSeconds - 30);
    EXPECT_EQ(RowsOf("wait").size(), 1u);
    RunSeconds(60);
    waits = RowsOf("wait");
    ASSERT_EQ(waits.size(), 2u);
    EXPECT_NEAR(Seconds(waits[1]) - cleared, ProgressRecorder::kWaitSeconds, 1);
    const auto clears = RowsOf("clear");
    ASSERT_EQ(clears.size(), 2u);
    EXPECT_EQ(clears[0].at("stage"), "Forest_Ex");
    EXPECT_EQ(clears[0].at("area"), "Forest");
}

// A played run ends the game and starts it again after a simulated absence: the static state
// is reset (every listener goes) and the clocks start again from 0.
TEST_F(ProgressRecorderTest, ARestartWithinTheRunGoesOnWithTheTimeTheCountsAndTheSums) {
    BuildBattle();
    ProgressRecorder recorder(path);
    RunSeconds(90);
    Hero::Instance->AddGold(100);
    Hero::Instance->SetHp(0);
    Frames(1);

    engine::StaticState::ResetAll();
    InstallHeroServices();
    engine::Clock::SetSteadyClock([this] { return realNow; });
    BuildBattle();
    Hero::Instance->AddGold(1000);  // not heard: the recorder has not listened again yet
    recorder.Reattach();
    Hero::Instance->AddGold(50);
    RunSeconds(60);
    Hero::Instance->SetHp(0);
    Frames(1);
    recorder.Finish();

    const auto rows = Rows();
    double before = 0;
    for (const Row& r : rows) {
        EXPECT_GE(Seconds(r), before) << r.at("kind");
        before = Seconds(r);
    }
    const auto samples = RowsOf("sample");
    ASSERT_EQ(samples.size(), 2u);
    EXPECT_DOUBLE_EQ(Seconds(samples[1]), 120);
    EXPECT_NEAR(Seconds(rows.back()), 151, 1);
    EXPECT_EQ(rows.back().at("deaths"), "2");
    EXPECT_EQ(rows.back().at("gold_earned"), "150");
}

TEST_F(ProgressRecorderTest, AreasComeFromTheAreaTableElseFromTheStageId) {
    Publish();
    const struct {
        const char* stage;
        const char* area;
    } cases[] = {
        {"Forest_2", "Forest"},    {"Bridge_1", "Bridge"}, {"Swamp_3", "Swamp"},
        {"IceCave_10", "IceCave"}, {"Relic_Ex", "Relic"},  {"Lonely", "Lonely"},
    };
    for (const auto& c : cases) EXPECT_EQ(ProgressRecorder::AreaOf(c.stage), c.area) << c.stage;
}

TEST_F(ProgressRecorderTest, AFileThatCannotBeWrittenIsRefusedByName) {
    const std::string bad = (dataDir.Path() / "missing" / "progress.csv").string();
    try {
        ProgressRecorder recorder(bad);
        FAIL() << "no refusal";
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find(bad), std::string::npos) << e.what();
    }
}

}  // namespace
}  // namespace ashvale
