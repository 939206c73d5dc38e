// Loads the game's own data set with every check the game runs at start-up.
#include <gtest/gtest.h>

#include "foundation/config/config_loader.h"
#include "foundation/config/required_keys.h"
#include "foundation/config/table_registry.h"

namespace ashvale {
namespace {

TEST(DefaultData, LoadsWithEveryCheck) {
    std::shared_ptr<const TableSet> set;
    ASSERT_NO_THROW(set = ConfigLoader::Load(ConfigLoader::DefaultFolder()));
    const TableRegistry registry(set);
    EXPECT_FALSE(registry.GetConfig().rootOfStageObjects.empty());
}

}  // namespace
}  // namespace ashvale
