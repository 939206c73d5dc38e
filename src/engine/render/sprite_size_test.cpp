// An SVG sprite is rasterised once per size asked for, and kept.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "engine/render/sprite.h"
#include "engine/testing/allocation_counter.h"
#include "engine/testing/temp_assets.h"
#include "engine/testing/world_fixture.h"

namespace ashvale::engine {
namespace {

class SpriteSizes : public testing::WorldFixture {
  protected:
    void SetUp() override {
        WorldFixture::SetUp();
        assets = std::make_unique<testing::TempAssets>();
        assets->Write(
            "sprites/UI/Dot.svg",
            R"(<svg xmlns="http://www.w3.org/2000/svg" width="40" height="20" viewBox="0 0 40 20">)"
            R"(<rect width="40" height="20" fill="#FF0000"/></svg>)");
    }
    void TearDown() override {
        assets.reset();
        WorldFixture::TearDown();
    }
    std::unique_ptr<testing::TempAssets> assets;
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

// Animations look their frames up every time they change: a sprite already loaded, at its own
// size or an asked one, comes from the cache without allocating (paths longer than a short
// string too), and each size stays its own sprite.
TEST_F(SpriteSizes, ACacheHitAllocatesNothing) {
    std::filesystem::copy_file(assets->Root() / "sprites/UI/Dot.svg",
                               assets->Root() / "sprites/UI/a_rather_long_sprite_name.svg");
    const std::string path = "UI/a_rather_long_sprite_name";
    auto own = Sprites::Load(path);
    auto sized = Sprites::Load(path, 1000, 500);
    auto small = Sprites::Load(path, 10, 5);
    EXPECT_NE(own, sized);
    EXPECT_NE(sized, small);
    EXPECT_EQ(small->Width(), 10);
    if (!testing::kCountsAllocations) GTEST_SKIP() << "allocations are not counted here";
    testing::AllocationCount count;
    bool same = Sprites::Load(path) == own && Sprites::Load(path, 1000, 500) == sized &&
                Sprites::Load(path, 10, 5) == small;
    count.Stop();
    EXPECT_TRUE(same);
    EXPECT_EQ(count.Made(), 0);
}

// A picture at an asked size is rasterised when its pixels are first needed: the file is read
// then, so a change before that is what shows, and a run that never draws never reads it.
TEST_F(SpriteSizes, APictureAtAnAskedSizeIsRasterisedWhenFirstNeeded) {
    auto later = Sprites::Load("UI/Dot", 80, 40);
    EXPECT_EQ(later->Width(), 80);
    EXPECT_EQ(later->Height(), 40);
    // Replaced before the first use: the new picture is the one rasterised.
    std::ofstream(assets->Root() / "sprites/UI/Dot.svg", std::ios::trunc)
        << R"(<svg xmlns="http://www.w3.org/2000/svg" width="40" height="20" viewBox="0 0 40 20">)"
           R"(<rect width="40" height="20" fill="#0000FF"/></svg>)";
    ASSERT_NE(later->Image(), nullptr);
    EXPECT_EQ(later->Image()->PixelRGBA(40, 20) >> 8, 0x0000FFu);
    // A file that turns out unreadable draws as a placeholder at the asked size.
    std::ofstream(assets->Root() / "sprites/UI/Broken.svg") << "not an svg";
    auto broken = Sprites::Load("UI/Broken", 64, 64);
    EXPECT_TRUE(broken->IsPlaceholder());
    EXPECT_EQ(broken->Width(), 64);
}

// A picture at its own size is rasterised when first drawn too, when its file states that size
// in pixels; otherwise only the SVG parser knows the size and it is rasterised at once.
// Either way the size it reports before drawing is the size it is drawn at.
TEST_F(SpriteSizes, APictureAtItsOwnSizeIsRasterisedWhenFirstDrawnWhenItsFileStatesTheSize) {
    struct Case {
        const char* name;
        const char* root;  // the root element's attributes
        bool deferred;
        int width, height;
    };
    const Case cases[] = {
        {"Whole", R"(width="40" height="20")", true, 40, 20},
        {"Fraction", R"(width='62.7' height='35.8')", true, 63, 36},
        {"Pixels", R"(width="40px" height = "20px")", true, 40, 20},
        {"StrokeWidthFirst", R"(stroke-width="3" width="40" height="20")", true, 40, 20},
        {"OtherUnit", R"(width="4mm" height="2mm")", false, 0, 0},
        {"ViewBoxOnly", R"(viewBox="0 0 40 20")", false, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::ofstream(assets->Root() / "sprites/UI" / (std::string(c.name) + ".svg"))
            << R"(<svg xmlns="http://www.w3.org/2000/svg" )" << c.root
            << R"(><rect width="40" height="20" fill="#00FF00"/></svg>)";
        auto sprite = Sprites::Load(std::string("UI/") + c.name);
        EXPECT_EQ(sprite->IsRasterised(), !c.deferred);
        const float w = sprite->Width(), h = sprite->Height();
        if (c.deferred) {
            EXPECT_EQ(w, c.width);
            EXPECT_EQ(h, c.height);
        }
        ASSERT_NE(sprite->Image(), nullptr);
        EXPECT_TRUE(sprite->IsRasterised());
        EXPECT_EQ(sprite->Width(), w) << "the size before drawing is the drawn size";
        EXPECT_EQ(sprite->Height(), h);
        EXPECT_EQ(sprite->Image()->Width(), static_cast<int>(w));
        EXPECT_EQ(Sprites::Load(std::string("UI/") + c.name), sprite);
    }
}

// A picture whose file is gone by the time it is first drawn is a placeholder at its size,
// logged once.
TEST_F(SpriteSizes, APictureGoneBeforeItIsDrawnIsAPlaceholderLoggedOnce) {
    std::ofstream(assets->Root() / "sprites/UI/Cut.svg")
        << R"(<svg xmlns="http://www.w3.org/2000/svg" width="40" height="20"></svg>)";
    auto sprite = Sprites::Load("UI/Cut");
    auto sized = Sprites::Load("UI/Cut", 80, 40);
    EXPECT_FALSE(sprite->IsRasterised());
    std::filesystem::remove(assets->Root() / "sprites/UI/Cut.svg");
    EXPECT_TRUE(sprite->IsPlaceholder());
    EXPECT_EQ(sprite->Width(), 40);
    EXPECT_TRUE(sprite->IsPlaceholder());
    EXPECT_TRUE(sized->IsPlaceholder());
    int logged = 0;
    for (const auto& e : Errors()) logged += e.find("'UI/Cut'") != std::string::npos;
    EXPECT_EQ(logged, 1);
}

}  // namespace
}  // namespace ashvale::engine
