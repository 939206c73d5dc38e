#pragma once
// The spirit page and its windows over the game's own tables: a save in a fresh folder, a
// stand-in hero whose crystals the test sets (kept in the save as the wallet keeps them), the
// modal layer, and a shop-like panel holding the page's two boxes at their real sizes.
#include <set>
#include <string>
#include <vector>

#include "engine/render/sdl_renderer.h"
#include "engine/static_state.h"
#include "engine/testing/sheets.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_system.h"
#include "foundation/config/table_registry.h"
#include "foundation/save/save_manager.h"
#include "foundation/screens/testing/game_fixture.h"
#include "foundation/shell/page_kit.h"
#include "foundation/shell/ui_kit.h"
#include "village/equip_item_model.h"
#include "village/equipment_manager.h"
#include "village/spirit_model.h"
#include "village/spirits_controller.h"
#include "village/testing/spirit_store.h"
#include "village/village_links.h"

namespace ashvale::testing {

class SpiritPagesFixture : public GameFixture, protected SpiritStore {
  protected:
    static constexpr const char* kCrystalKey = "Hero/Crystal";
    static constexpr const char* kWeapon = "wp-tiejian";

    void SetUp() override {
        GameFixture::SetUp();
        InstallHero();
        canvas->transform()->Find("Modal")->SetAsLastSibling();
        InitModal();
    }

    void InstallHero() {
        VillageLinks::InstallHero(VillageHeroSource{
            [](const std::string& k, int, int) { return k == "tl-spirit-max" ? 20.0f : 0.0f; },
            [] { return 0; }, [this] { return crystal; }, [](std::int32_t) {}, [] {},
            [](std::int32_t) { return false; },  // no gold
            [this](std::int32_t amount, const std::string&) {
                if (amount < 0 || crystal < amount) return false;
                crystal -= amount;
                SaveManager::data().Save(kCrystalKey, crystal);
                return true;
            }});
    }

    // A stored spirit; the collection reads it at Load.
    static void StoreSpirit(const std::string& key, std::vector<std::string> lines, int lv = 1,
                            const std::string& connect = "", bool lock = false,
                            bool isNew = false) {
        SpiritRecord r;
        r.status = std::move(lines);
        r.lv = lv;
        r.nameKey1 = static_cast<std::int32_t>(key.size() % 6);
        r.nameKey2 = 6 + static_cast<std::int32_t>(key[0] % 6);
        r.nameKey3 = 12 + static_cast<std::int32_t>(key.back() % 6);
        r.iconId = "Spirit-C3-" + std::to_string(r.status.size());
        r.connectId = connect;
        r.isLock = lock;
        r.isNew = isNew;
        r.isCreateBySubBonus = true;
        if (const AreaData* forest = TableRegistry::Current().AreaDataByKey().Find("Forest")) {
            for (const auto& c : AreaData::Schema().columns)
                r.meetArea[std::string(c.name)] = c.format(*forest);
        }
        SaveManager::data().Save(SpiritModel::kSaveKeyPrefix + key, r);
    }
    // The shop window's spirit tab as the page gets it: the shop's backdrop over the screen with
    // the list box (1056 x 440) above the details box (1056 x 760), as the shop gives them.
    struct Tab {
        kit::Box list, details;
    };
    Tab ShopTab(kit::Page& page) {
        UiKit::Bar(page.root().Layer("Backdrop").go());
        kit::Box column = page.root().Layer("Shop").AsColumn(theme::Gap::Small);
        column.Padding(theme::Gap::Small).Align(engine::TextAnchor::MiddleCenter);
        kit::Box list = column.Column("List", 0);
        list.Size(1056, 440);
        kit::Box details = column.Column("Details", 0);
        details.Size(1056, 760);
        return {list, details};
    }

    std::int32_t crystal = 0;
};

// The spirit pages drawn offscreen for their sheets.
class SpiritPagesRenderFixture : public SpiritPagesFixture {
  protected:
    void TearDown() override {
        engine::Graphics::SetRenderer(nullptr);
        SpiritPagesFixture::TearDown();
    }
    // Draws a frame and writes it; the number of colours sampled over the middle of it.
    int Shot(const std::string& file) {
        engine::Graphics::SetRenderer(&renderer);
        Frames(1);
        engine::Graphics::SetRenderer(nullptr);
        EXPECT_TRUE(engine::testing::SaveSheet(renderer, file));
        auto b = renderer.ReadPixels();
        std::set<std::uint32_t> seen;
        for (int y = 300; y < 1600; y += 37)
            for (int x = 5; x < b->Width(); x += 41) seen.insert(b->PixelRGBA(x, y));
        return static_cast<int>(seen.size());
    }

    engine::SdlRenderer renderer{1080, 1920};
};

}  // namespace ashvale::testing
