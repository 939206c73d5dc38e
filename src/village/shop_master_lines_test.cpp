/*
 * Checks the two halves of the shopkeeper's choice apart: ChooseLine against hand-made rows, with
 * no fixture, and IsBusy against a real scroll model whose reading is started and then run out on
 * the fixture's clock.
 */
#include "village/shop_master_lines.h"

#include <gtest/gtest.h>

#include "village/scroll_model.h"
#include "village/testing/village_fixture.h"

namespace ashvale {
namespace {

// The text doubles as the key and the English wording, so a result can be compared with it
// directly.
ShopMasterData Line(ItemType shop, const char* action, const char* text) {
    ShopMasterData row;
    row.Key() = text;
    row.ITEMTYPE() = shop;
    row.Action() = action;
    row.En() = text;
    return row;
}

TEST(ShopMasterLines, TheLineFollowsTheShopAndItsStateOrIsNone) {
    const std::vector<ShopMasterData> rows = {
        Line(ItemType::Weapon, "Idle", "weapon idle"),
        Line(ItemType::Weapon, "UpgradeOrUnlock", "weapon busy"),
        Line(ItemType::Spirit, "Idle", "spirit idle"),
    };
    struct Case {
        ItemType shop;
        bool busy;
        std::optional<std::string> line;
    };
    // At most one row matches each case, which makes the random draw predictable. A busy spirit
    // shop gets none, as its only row is an idle one.
    const Case cases[] = {
        {ItemType::Weapon, false, "weapon idle"}, {ItemType::Weapon, true, "weapon busy"},
        {ItemType::Spirit, false, "spirit idle"}, {ItemType::Spirit, true, std::nullopt},
        {ItemType::Scroll, false, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(static_cast<int>(c.shop)) + (c.busy ? " busy" : " idle"));
        EXPECT_EQ(ShopMasterLines::ChooseLine(rows, c.shop, c.busy), c.line);
    }
    EXPECT_EQ(ShopMasterLines::ChooseLine({}, ItemType::Weapon, false), std::nullopt);
}

class ShopMasterBusyTest : public testing::VillageFixture {};

TEST_F(ShopMasterBusyTest, TheScrollShopIsBusyWhileAScrollIsRead) {
    AddScroll("sc-open", "", "skill", "10", "1");
    Publish();
    hero.gold = 10;
    EXPECT_FALSE(ShopMasterLines::IsBusy(ItemType::Scroll));
    ASSERT_TRUE(ScrollManager::Models().front()->StartInterpret());
    EXPECT_TRUE(ShopMasterLines::IsBusy(ItemType::Scroll));
    EXPECT_FALSE(ShopMasterLines::IsBusy(ItemType::Spirit));
    PassTrusted(60);
    // Nothing touches the model after the clock moves, so IsBusy itself has to notice that the
    // reading is over.
    EXPECT_FALSE(ShopMasterLines::IsBusy(ItemType::Scroll));
}

}  // namespace
}  // namespace ashvale
