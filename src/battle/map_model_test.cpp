// What the map page shows: the recommended stage, the open areas with their cleared counts and
// exception stages, and each stage's state in an area.
#include "battle/map_model.h"

#include <gtest/gtest.h>

#include "battle/testing/ex_stage_fixture.h"
#include "foundation/save/stage_save_store.h"

namespace ashvale {
namespace {

class MapModelTest : public testing::ExStageFixture {};

// Stage powers are 100 for Forest_1, 200 for Relic_1, 300 for Bridge_1 and so on; two areas
// are cleared, so Forest_1, Relic_1 and Bridge_1 are reachable.
TEST_F(MapModelTest, TheRecommendationIsTheReachableStageClosestBelowTheHeroesPower) {
    PublishAll();
    ClearAreas(2);
    struct Case {
        const char* what;
        int rebirths, level;
        float cap;
        int power;
        const char* area;
        const char* stage;
    };
    const Case cases[] = {
        {"before the first rebirth", 0, 10, 100, 350, "", ""},
        {"a level above half the cap", 1, 51, 100, 350, "", ""},
        {"half the cap still counts", 1, 50, 100, 350, "Bridge", "Bridge_1"},
        {"the closest below", 2, 10, 100, 250, "Relic", "Relic_1"},
        {"an equal power is closest", 2, 10, 100, 200, "Relic", "Relic_1"},
        {"unreachable stages are skipped", 2, 10, 100, 5000, "Bridge", "Bridge_1"},
        {"every stage above the hero", 2, 10, 100, 50, "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const auto r = MapModel::Recommend(c.rebirths, c.level, c.cap, c.power);
        EXPECT_EQ(r.area, c.area);
        EXPECT_EQ(r.stage, c.stage);
    }
}

TEST_F(MapModelTest, EqualDifferencesKeepTheFirstStageInTableOrder) {
    stages[1].Power() = 100;  // Relic_1 as strong as Forest_1
    PublishAll();
    ClearAreas(1);
    EXPECT_EQ(MapModel::Recommend(1, 1, 100, 150).stage, "Forest_1");
}

TEST_F(MapModelTest, AreasShowTheirStateAndAnOpenExceptionStage) {
    PublishAll();
    ClearAreas(1);
    OpenSlot("Forest_Ex");
    const auto areas = MapModel::Areas({"Relic", "Relic_1"});
    ASSERT_EQ(areas.size(), 12u);
    EXPECT_TRUE(areas[0].unlocked);
    EXPECT_TRUE(areas[0].exceptionOpen);
    EXPECT_EQ(areas[0].cleared, 1);
    EXPECT_EQ(areas[0].total, 1);
    EXPECT_TRUE(areas[1].unlocked);
    EXPECT_FALSE(areas[1].exceptionOpen);
    EXPECT_TRUE(areas[1].recommended);
    EXPECT_EQ(areas[1].cleared, 0);
    for (std::size_t i = 2; i < areas.size(); ++i) EXPECT_FALSE(areas[i].unlocked) << i;
    // An expired slot no longer opens its area.
    trustedNow = trustedNow.AddHours(4);
    EXPECT_FALSE(MapModel::Areas({})[0].exceptionOpen);
}

TEST_F(MapModelTest, StagesTellReachableClearedCurrentAndNeverVisited) {
    areas[0].Stages() = {"Forest_1", "Forest_2", "Forest_3"};
    stages.push_back(testing::StageRow("Forest_2", {"Slime", "1", "0"}, {"Treant", "1", "0"},
                                       {"Forest_1"}));
    stages.push_back(testing::StageRow("Forest_3", {"Slime", "1", "0"}, {"Treant", "1", "0"},
                                       {"Forest_2"}));
    PublishAll();
    ClearAreas(1);  // Forest_1
    StageSaveStore::SaveTrace("Forest_1");
    const auto s = MapModel::Stages("Forest", {"Forest", "Forest_2"});
    ASSERT_EQ(s.size(), 3u);
    EXPECT_TRUE(s[0].reachable && s[0].cleared && !s[0].neverVisited);
    EXPECT_TRUE(s[1].reachable && !s[1].cleared && s[1].neverVisited && s[1].recommended);
    EXPECT_FALSE(s[2].reachable || s[2].neverVisited);
    EXPECT_TRUE(MapModel::Stages("Nowhere", {}).empty());
    EXPECT_EQ(MapModel::AreaOf("IceCave_3"), "IceCave");
}

}  // namespace
}  // namespace ashvale
