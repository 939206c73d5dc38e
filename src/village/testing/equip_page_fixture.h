#pragma once
// The village pages' test world: the shell's canvas and modal layer, the game's tables and UI
// texts, a synced trusted clock the test moves and a started hero, with the item table's rows
// changed as a test needs and item states stored before the village models are built, and
// the boxes the village shop gives its tabs (the lists about 920 x 520,
// the details pane about 920 x 720) on a shop-like panel.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "battle/hero.h"
#include "engine/render/asset_paths.h"
#include "engine/render/sdl_renderer.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_system.h"
#include "foundation/config/table_registry.h"
#include "foundation/save/save_manager.h"
#include "foundation/shell/page_kit.h"
#include "foundation/shell/testing/shell_fixture.h"
#include "foundation/shell/ui_kit.h"
#include "foundation/text/rich_text_formatter.h"
#include "foundation/trusted_clock.h"
#include "source_dir.h"
#include "village/equip_item_model.h"
#include "village/equipment_manager.h"

namespace ashvale::testing {

class EquipPageFixture : public ShellFixture {
  protected:
    static constexpr engine::Vector2 kListSize{920, 520};
    static constexpr engine::Vector2 kDetailsSize{920, 720};

    void SetUp() override {
        ShellFixture::SetUp();
        oldRoot = engine::AssetPaths::Root();
        engine::AssetPaths::SetRoot(std::string(ASHVALE_SOURCE_DIR) + "/assets");
        TrustedClock::Install([this] { return trustedNow; }, [] { return true; });
        RichTextFormatter::InitEngine();
        RichTextFormatter::SetLevelVariable();
        InitModal();
    }
    void TearDown() override {
        engine::Graphics::SetRenderer(nullptr);
        TrustedClock::Uninstall();
        engine::AssetPaths::SetRoot(oldRoot);
        ShellFixture::TearDown();
    }

    // Publishes the game's tables with `items` applied to the item rows and starts the hero;
    // the village models are built from what is stored then. Runs once.
    void Begin() {
        if (hero) return;
        auto set = std::make_shared<TableSet>(*GameTables());
        if (items) items(set->config.item.dataArray);
        TableRegistry::Publish(set);
        auto* go = engine::GameObject::Create(Hero::kObjectName);
        hero = go->AddComponent<Hero>();
        Frames(1);
    }
    static ItemData& Row(std::vector<ItemData>& rows, const std::string& key) {
        for (auto& r : rows)
            if (r.Key() == key) return r;
        throw std::out_of_range("no item row " + key);
    }

    // Draws frames into an offscreen renderer over a calm sky.
    void StartRendering() {
        engine::Graphics::SetRenderer(&renderer);
        engine::Graphics::clearColor = engine::Color{0, 0, 0, 1};
        Box("Backdrop", canvas->transform(), 0, 0, 1080, 1920)
            ->GetComponent<engine::Image>()
            ->SetColor(engine::Color{0.42f, 0.64f, 0.86f, 1});
        canvas->transform()->Find("Modal")->SetAsLastSibling();
    }

    // An item as stored before the models are built.
    struct Stored {
        std::int32_t lv = 1;
        std::int32_t rank = 0;
        bool equipped = false;
    };
    static void Store(const std::string& key, Stored s) {
        EquipItemRecord r;
        r.key = key;
        r.lv = s.lv;
        r._efsRank = s.rank;
        r.isEquiped = s.equipped;
        r.efs = {s.lv * 10, s.lv * 2, s.lv};
        SaveManager::data().Save(key, r);
    }
    static EquipItemModel& Model(const std::string& key) {
        EquipItemModel* m = EquipmentManager::Instance().GetModels(key);
        if (!m) throw std::out_of_range("no item model " + key);
        return *m;
    }

    // The shop's panel over the canvas and the boxes it gives a tab: its list (or lists, in
    // one place, only the first shown) at the top, the details pane under it.
    struct Boxes {
        kit::Box lists[3];
        kit::Box details;
    };
    Boxes ShopBoxes(kit::Page& page) {
        kit::Box& root = page.root();
        UiKit::Panel(root.Layer("Shop Panel").go())->SetRaycastTarget(false);
        auto list = [&](const char* name) {
            return root.Pin(name, {0.5f, 1}, {0, -(80 + kListSize.y / 2)}, kListSize);
        };
        Boxes b{{list("Weapon Box"), list("Armor Box"), list("Accessory Box")},
                root.Pin("Details Box", {0.5f, 0}, {0, 140 + kDetailsSize.y / 2}, kDetailsSize)};
        return b;
    }

    // Moves the trusted clock only.
    void PassTrusted(double seconds) { trustedNow = trustedNow.AddSeconds(seconds); }

    std::function<void(std::vector<ItemData>&)> items;
    Hero* hero = nullptr;
    engine::SdlRenderer renderer{1080, 1920};
    engine::DateTime trustedNow{2026, 12, 30, 12, 0, 0};
    std::string oldRoot;
};

}  // namespace ashvale::testing
