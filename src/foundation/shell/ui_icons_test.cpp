// Every icon the tables and the game's code name loads (a 128 x 128 picture with something in
// it), and is drawn on a contact sheet of all of them at the size the pages show them
// (icons_skills.png, icons_effects_achievements.png, icons_items_bars.png: ashvale_sheets).
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/render/sdl_renderer.h"
#include "engine/render/sprite.h"
#include "engine/testing/sheets.h"
#include "engine/ui/ui_system.h"
#include "foundation/config/table_registry.h"
#include "foundation/shell/testing/shell_fixture.h"
#include "foundation/shell/ui_kit.h"

namespace ashvale {
namespace {
using namespace engine;

struct IconGroup {
    std::string title;
    std::vector<std::string> paths;
};

void AddOnce(std::vector<std::string>& list, std::string path) {
    for (const auto& p : list) {
        if (p == path) return;
    }
    list.push_back(std::move(path));
}

// The icon paths as the pages build them from the configuration and the rows.
std::vector<IconGroup> IconGroups(const TableRegistry& r) {
    const Config& c = r.GetConfig();
    std::vector<IconGroup> groups;
    IconGroup skills{"Battle skills and talents", {}};
    for (const auto& row : r.SkillBattleDataArray())
        AddOnce(skills.paths, c.skillIconPath + "/" + row.Sprite());
    for (const auto& row : r.SkillTalentDataArray())
        AddOnce(skills.paths, c.skillIconPath + "/" + row.Sprite());
    groups.push_back(std::move(skills));
    IconGroup clicks{"Click skills", {}};
    for (const auto& row : r.ClickDataArray())
        AddOnce(clicks.paths, "UI/ClickIcon/" + row.Sprite());
    groups.push_back(std::move(clicks));
    IconGroup effects{"Effect types", {}};
    for (const auto& row : r.EfTypeDataArray())
        AddOnce(effects.paths, "UI/EffectIcon/" + row.Key());
    groups.push_back(std::move(effects));
    IconGroup achievements{"Achievements", {}};
    for (const auto& row : r.AchievementDataArray())
        AddOnce(achievements.paths, c.achievementIconPath + "/" + row.Key());
    groups.push_back(std::move(achievements));
    IconGroup currencies{"Currencies", {}};
    for (const char* type : {"gold", "crystal", "skp", "soul", "leaf"})
        AddOnce(currencies.paths, c.sourceIconPath + "/top_bar_" + type);
    for (const auto& row : r.AchievementDataArray())
        AddOnce(currencies.paths, c.sourceIconPath + "/top_bar_" + row.RewardType());
    groups.push_back(std::move(currencies));
    IconGroup items{"Items", {}};
    for (const auto& row : r.ItemDataArray())
        AddOnce(items.paths, c.itemIconPath + "/" + row.Key());
    groups.push_back(std::move(items));
    // A spirit's icon id: "Spirit-", a letter A to C, a digit 1 to 4, "-" and its line count.
    IconGroup spirits{"Spirits", {}};
    for (char letter : {'A', 'B', 'C'}) {
        for (char digit : {'1', '2', '3', '4'}) {
            for (char lines : {'1', '2', '3'}) {
                spirits.paths.push_back(c.itemIconPath + "/Spirit-" + letter + digit + "-" + lines);
            }
        }
    }
    groups.push_back(std::move(spirits));
    IconGroup bars{"Tabs and bar buttons", {}};
    for (const char* tab : {"Status", "Skill", "Battle", "Village", "Book", "Map"})
        bars.paths.push_back(std::string("UI/TabIcon/") + tab);
    for (const char* button : {"btnRow", "btnNew", "Settings", "MoneyTree", "CrystalShop",
                               "FirstPay", "LoginBonus", "LimitPack", "Plus"})
        bars.paths.push_back(std::string("UI/ButtonIcon/") + button);
    groups.push_back(std::move(bars));
    return groups;
}

float Coverage(const Bitmap& b) {
    int opaque = 0;
    for (int y = 0; y < b.Height(); ++y) {
        for (int x = 0; x < b.Width(); ++x) opaque += (b.PixelRGBA(x, y) & 0xff) > 16;
    }
    return static_cast<float>(opaque) / static_cast<float>(b.Width() * b.Height());
}

class ShippedIcons : public ashvale::testing::ShellFixture {
  protected:
    void SetUp() override {
        ShellFixture::SetUp();
        TableRegistry::Publish(GameTables());
        Sprites::Clear();
    }
    void TearDown() override {
        Sprites::Clear();
        ShellFixture::TearDown();
    }
};

TEST_F(ShippedIcons, EveryIconTheTablesNameLoadsOnTheIconGrid) {
    const TableRegistry registry(GameTables());
    for (const IconGroup& group : IconGroups(registry)) {
        ASSERT_FALSE(group.paths.empty()) << group.title;
        for (const std::string& path : group.paths) {
            auto sprite = Sprites::Load(path);
            ASSERT_FALSE(sprite->IsPlaceholder()) << path;
            EXPECT_EQ(sprite->Width(), 128) << path;
            EXPECT_EQ(sprite->Height(), 128) << path;
            // Drawn, and within the grid's margin rather than a full square.
            const float covered = Coverage(*sprite->Image());
            EXPECT_GT(covered, 0.1f) << path;
            EXPECT_LT(covered, 0.95f) << path;
        }
    }
}

class IconSheets : public ShippedIcons {
  protected:
    void SetUp() override {
        ShippedIcons::SetUp();
        Graphics::SetRenderer(&renderer);
        Graphics::clearColor = Color{0.95f, 0.89f, 0.76f, 1};
    }
    void TearDown() override {
        Graphics::SetRenderer(nullptr);
        ShippedIcons::TearDown();
    }
    // Groups one after another: a heading, then the icons at `size` in rows. Every icon must
    // land on the sheet and draw there, so a sheet never silently loses one.
    void Sheet(const std::vector<IconGroup>& groups, float size, const std::string& file) {
        struct Cell {
            std::string path;
            float x, y;  // lower left, from the canvas's bottom
        };
        std::vector<Cell> cells;
        Transform* root = canvas->transform();
        float y = 1900;
        for (const IconGroup& group : groups) {
            Text* heading = UiKit::Label(Box("Heading", root, 24, y - 56, 1032, 56, false), 40,
                                         UiKit::Ink::Dark, TextAnchor::MiddleLeft, true);
            heading->SetText(group.title + " (" + std::to_string(group.paths.size()) + ")");
            y -= 64;
            float x = 24;
            for (const std::string& path : group.paths) {
                if (x + size > 1060) {
                    x = 24;
                    y -= size + 10;
                }
                Box(path, root, x, y - size, size, size)->GetComponent<Image>()->SetSprite(path);
                cells.push_back({path, x, y - size});
                x += size + 10;
            }
            y -= size + 30;
        }
        Frames(1);
        ASSERT_TRUE(engine::testing::SaveSheet(renderer, file));
        auto frame = renderer.ReadPixels();
        ASSERT_NE(frame, nullptr);
        const std::uint32_t clear = frame->PixelRGBA(1075, 4);  // no heading reaches the corner
        for (const Cell& c : cells) {
            ASSERT_GE(c.y, 0) << c.path << " runs off the bottom of " << file;
            int drawn = 0, all = 0;
            const int top = 1920 - static_cast<int>(c.y + size);
            for (int py = top; py < top + static_cast<int>(size); py += 4)
                for (int px = static_cast<int>(c.x); px < static_cast<int>(c.x + size);
                     px += 4, ++all)
                    drawn += frame->PixelRGBA(px, py) != clear;
            EXPECT_GT(drawn * 10, all) << c.path << " is not drawn on " << file;
        }
        for (int i = root->childCount() - 1; i >= 0; --i) {
            if (root->GetChild(i)->gameObject() != modalLayer)
                DestroyImmediate(root->GetChild(i)->gameObject());
        }
    }
    SdlRenderer renderer{1080, 1920};
};

TEST_F(IconSheets, EveryIconAtItsPageSize) {
    const std::vector<IconGroup> g = IconGroups(TableRegistry(GameTables()));
    // Skill trees and the click page show their nodes at about 96 px; effect lines, medals,
    // items and spirits at about 96 too; currencies and tabs smaller in the bars.
    Sheet({g[0], g[1]}, 96, "icons_skills.png");
    Sheet({g[2], g[3]}, 96, "icons_effects_achievements.png");
    Sheet({g[4], g[5], g[6], g[7]}, 96, "icons_items_bars.png");
}

}  // namespace
}  // namespace ashvale
