// An SVG sprite is rasterised once per size asked for, and kept.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/render/asset_paths.h"
#include "engine/render/sprite.h"
#include "engine/testing/temp_data_dir.h"
#include "engine/testing/world_fixture.h"

namespace ashvale::engine {
namespace {

class SpriteSizes : public testing::WorldFixture {
  protected:
    void SetUp() override {
        WorldFixture::SetUp();
        old = AssetPaths::Root();
        AssetPaths::SetRoot((temp / "assets").string());
        std::filesystem::create_directories(temp / "assets/sprites/UI");
        std::ofstream(temp / "assets/sprites/UI/Dot.svg")
            << R"(<svg xmlns="http://www.w3.org/2000/svg" width="40" height="20" viewBox="0 0 40 20">)"
               R"(<rect width="40" height="20" fill="#FF0000"/></svg>)";
    }
    void TearDown() override {
        AssetPaths::SetRoot(old);
        WorldFixture::TearDown();
    }
    testing::TempDataDir temp;
    std::string old;
};

TEST_F(SpriteSizes, RasterisesOncePerSize) {
    auto own = Sprites::Load("UI/Dot");
    EXPECT_EQ(own->Width(), 40);
    EXPECT_EQ(own->Height(), 20);
    auto big = Sprites::Load("UI/Dot", 160, 80);
    EXPECT_EQ(big->Width(), 160);
    EXPECT_EQ(big->Height(), 80);
    EXPECT_FALSE(big->IsPlaceholder());
    EXPECT_EQ(Sprites::Load("UI/Dot", 160, 80), big);  // kept, not drawn again
    EXPECT_EQ(Sprites::Load("UI/Dot"), own);
    EXPECT_NE(big, own);
    EXPECT_TRUE(Sprites::Load("UI/None", 32, 32)->IsPlaceholder());
}

// A picture at an asked size is rasterised when its pixels are first needed: the file is read
// then, so a change before that is what shows, and a run that never draws never reads it.
TEST_F(SpriteSizes, APictureAtAnAskedSizeIsRasterisedWhenFirstNeeded) {
    auto later = Sprites::Load("UI/Dot", 80, 40);
    EXPECT_EQ(later->Width(), 80);
    EXPECT_EQ(later->Height(), 40);
    // Replaced before the first use: the new picture is the one rasterised.
    std::ofstream(temp / "assets/sprites/UI/Dot.svg", std::ios::trunc)
        << R"(<svg xmlns="http://www.w3.org/2000/svg" width="40" height="20" viewBox="0 0 40 20">)"
           R"(<rect width="40" height="20" fill="#0000FF"/></svg>)";
    ASSERT_NE(later->Image(), nullptr);
    EXPECT_EQ(later->Image()->PixelRGBA(40, 20) >> 8, 0x0000FFu);
    // A file that turns out unreadable draws as a placeholder at the asked size.
    std::ofstream(temp / "assets/sprites/UI/Broken.svg") << "not an svg";
    auto broken = Sprites::Load("UI/Broken", 64, 64);
    EXPECT_TRUE(broken->IsPlaceholder());
    EXPECT_EQ(broken->Width(), 64);
}

}  // namespace
}  // namespace ashvale::engine
