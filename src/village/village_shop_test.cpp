// The village shop window over fake tab contents: the tab it opens on, switching tabs, the one
// tab it opens by itself, the shopkeeper's lines and their timing, the hidden spirit tab, the
// layout in every language, and pictures of each tab with the keeper talking.
#include "village/village_shop.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/render/sdl_renderer.h"
#include "engine/testing/sheets.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_system.h"
#include "foundation/localization/localize.h"
#include "foundation/screens/main_shell.h"
#include "foundation/screens/testing/game_fixture.h"
#include "foundation/shell/layout_check.h"
#include "foundation/shell/ui_kit.h"
#include "foundation/trusted_clock.h"
#include "village/equipment_manager.h"
#include "village/shop_master_lines.h"

namespace ashvale {
namespace {
using namespace engine;

constexpr ItemType kKinds[] = {ItemType::Weapon, ItemType::Armor, ItemType::Accessory,
                               ItemType::Scroll, ItemType::Spirit};

const char* NameOf(ItemType kind) {
    static constexpr const char* names[] = {"Weapon", "Armor", "Accessory", "Scroll", "Spirit"};
    return names[static_cast<int>(kind)];
}

// A plain card filling a box, titled so a picture shows which content is where.
void FakeCard(kit::Box& box, const std::string& title) {
    kit::Box card = box.Card(title);
    card.Text("Title", {.size = theme::FontSize::Heading, .align = TextAnchor::MiddleCenter})
        ->SetText(title);
}

class VillageShopTest : public ashvale::testing::GameFixture {
  protected:
    void SetUp() override {
        GameFixture::SetUp();
        TrustedClock::Install([] { return DateTime(2026, 12, 30, 12, 0, 0); }, [] { return true; });
        // The Village panel as the shell lays it out: between the top and the bottom bar.
        panel = CreateUiObject("Village", canvas->transform());
        static_cast<RectTransform*>(panel->transform())->Stretch(0, 160, 0, 100);
    }
    void TearDown() override {
        TrustedClock::Uninstall();
        GameFixture::TearDown();
    }

    ShopContent Content(bool withSpirits = true) {
        ShopContent c;
        c.equipment = [this](kit::Page&, std::array<kit::Box*, 3> lists, kit::Box& details) {
            for (int i = 0; i < 3; ++i)
                FakeCard(*lists[i], std::string(NameOf(kKinds[i])) + " list");
            FakeCard(details, "Equipment details");
            ++built;
        };
        c.equipmentShown = [this](ItemType kind) { shown.push_back(kind); };
        c.scroll = [this](kit::Page&, kit::Box& list, kit::Box& details) {
            FakeCard(list, "Scroll list");
            FakeCard(details, "Scroll details");
            ++built;
        };
        if (withSpirits) {
            c.spirit = [this](kit::Page&, kit::Box& list, kit::Box& details) {
                FakeCard(list, "Spirit list");
                FakeCard(details, "Spirit details");
                ++built;
            };
        }
        return c;
    }

    ShopManager* Open(ShopContent content) {
        shop = ShopManager::Build(panel, std::move(content));
        tabRed = ShopManager::OnEnableTabRed.Connect([this] { ++tabRedCount; });
        Frames(2);
        return shop;
    }

    // The list areas shown, by kind.
    std::vector<ItemType> ShownLists() const {
        std::vector<ItemType> out;
        for (ItemType k : kKinds)
            if (shop->listAreas[static_cast<int>(k)]->activeSelf()) out.push_back(k);
        return out;
    }
    // Which details panes are shown: equipment, scroll, spirit.
    std::array<bool, 3> ShownDetails() const {
        return {shop->equipmentDetailsUI->activeSelf(), shop->scrollDetailsUI->activeSelf(),
                shop->spiritDetailsUI->activeSelf()};
    }
    // Any tab, the spirits' included, as the window's operations show it.
    void Switch(ItemType kind) {
        if (kind == ItemType::Spirit)
            shop->ShowSpiritTab();
        else
            shop->ShowTab(kind);
    }
    void ExpectOn(ItemType kind) const {
        SCOPED_TRACE(std::string("expected tab ") + NameOf(kind));
        EXPECT_EQ(shop->CurrentTab(), kind);
        EXPECT_EQ(ShownLists(), std::vector<ItemType>{kind});
        const int k = static_cast<int>(kind);
        EXPECT_EQ(ShownDetails(), (std::array<bool, 3>{k < 3, k == 3, k == 4}));
        EXPECT_EQ(shop->shopMaster->shopType(), kind);
    }

    std::vector<std::string> LinesOf(ItemType kind, const char* action) const {
        std::vector<std::string> out;
        for (const auto& row : TableRegistry::Current().GetSceneTables().shopMaster.dataArray)
            if (row.ITEMTYPE() == kind && row.Action() == action)
                out.push_back(Localize::Select(row));
        return out;
    }
    void ChangeLanguage(std::string_view language) {
        UseLanguage(std::string(language));
        LocalizationManager::OnLanguageChange.Invoke();
    }

    GameObject* panel = nullptr;
    ShopManager* shop = nullptr;
    int built = 0;
    int tabRedCount = 0;
    std::vector<ItemType> shown;
    Connection tabRed;
};

TEST_F(VillageShopTest, OpeningTheVillageAlwaysLandsOnTheWeaponTab) {
    Open(Content());
    EXPECT_EQ(built, 3);
    ExpectOn(ItemType::Weapon);
    EXPECT_EQ(shown, std::vector<ItemType>{ItemType::Weapon});
    EXPECT_EQ(tabRedCount, 1);

    // Left on another tab, the window opens on the weapons again, the page told so.
    for (ItemType left : {ItemType::Armor, ItemType::Scroll, ItemType::Spirit}) {
        SCOPED_TRACE(NameOf(left));
        Switch(left);
        Frames(1);
        ExpectOn(left);
        panel->SetActive(false);
        Frames(1);
        shown.clear();
        panel->SetActive(true);
        Frames(2);
        ExpectOn(ItemType::Weapon);
        EXPECT_EQ(shown, std::vector<ItemType>{ItemType::Weapon});
    }
    EXPECT_EQ(tabRedCount, 4);
}

TEST_F(VillageShopTest, SpiritThenArmorEndsOnTheArmorListDetailsAndKeeper) {
    Open(Content());
    // By the window's operation and by the player's tap on the tab.
    for (bool tap : {false, true}) {
        SCOPED_TRACE(tap ? "tap" : "ShowTab");
        shop->ShowSpiritTab();
        Frames(1);
        ExpectOn(ItemType::Spirit);
        shown.clear();
        if (tap)
            shop->toggles[1]->SetIsOn(true);
        else
            shop->ShowTab(ItemType::Armor);
        Frames(1);
        ExpectOn(ItemType::Armor);
        EXPECT_EQ(shown, std::vector<ItemType>{ItemType::Armor});
    }
}

// Opening the spirit tab and the window's own return to the weapon tab both wait for the next
// frame; whichever is asked for first, the spirit tab is what opens, once.
TEST_F(VillageShopTest, OpenSpiritWinsOverTheOpeningsWeaponTabInEitherOrder) {
    Open(Content());
    for (bool spiritFirst : {true, false}) {
        SCOPED_TRACE(spiritFirst ? "OpenSpirit, then the window opens"
                                 : "the window opens, then OpenSpirit");
        panel->SetActive(false);
        Frames(1);
        shown.clear();
        tabRedCount = 0;
        if (spiritFirst) shop->OpenSpirit();
        panel->SetActive(true);
        if (!spiritFirst) shop->OpenSpirit();
        Frames(1);
        Frames(2);
        ExpectOn(ItemType::Spirit);
        EXPECT_TRUE(shown.empty()) << "the weapon tab was shown on the way";
        EXPECT_EQ(tabRedCount, 1);
    }
    // Asked for on an open window it comes on the next frame.
    shop->ShowTab(ItemType::Scroll);
    shop->OpenSpirit();
    EXPECT_EQ(shop->CurrentTab(), ItemType::Scroll);
    Frames(1);
    ExpectOn(ItemType::Spirit);
}

TEST_F(VillageShopTest, WithoutSpiritPagesTheSpiritTabIsHidden) {
    Open(Content(false));
    EXPECT_FALSE(shop->toggles[4]->gameObject()->activeSelf());
    EXPECT_FALSE(shop->HasSpiritTab());
    shop->OpenSpirit();
    shop->ShowSpiritTab();
    Frames(2);
    ExpectOn(ItemType::Weapon);
    // The four other tabs share the row.
    Canvas::ForceUpdateCanvases();
    const float width =
        static_cast<RectTransform*>(shop->toggles[0]->transform())->rect().width * 4;
    EXPECT_GT(width, 900);
}

// The pages are built for list areas of about 920 x 520 and details panes of about 920 x 720.
TEST_F(VillageShopTest, EachTabGivesItsPagesTheRoomTheyAreBuiltFor) {
    Open(Content());
    Canvas::ForceUpdateCanvases();
    const auto size = [](const Ref<GameObject>& go) {
        return static_cast<RectTransform*>(go->transform())->rect();
    };
    for (const auto& list : shop->listAreas) {
        SCOPED_TRACE(list->name);
        EXPECT_GE(size(list).width, 920);
        EXPECT_GE(size(list).height, 500);
    }
    for (const auto* pane :
         {&shop->equipmentDetailsUI, &shop->scrollDetailsUI, &shop->spiritDetailsUI}) {
        SCOPED_TRACE((*pane)->name);
        EXPECT_GE(size(*pane).width, 920);
        EXPECT_GE(size(*pane).height, 700);
    }
}

TEST_F(VillageShopTest, TheTabsAreNamedInTheCurrentLanguage) {
    Open(Content());
    const char* keys[] = {"Village_Weapon", "Village_Armor", "Village_Accessory", "Village_Scroll",
                          "Village_Spirit"};
    for (std::string_view language : {LocalizationManager::English, LocalizationManager::Russian,
                                      LocalizationManager::Japanese}) {
        ChangeLanguage(language);
        Frames(1);
        for (int i = 0; i < ShopManager::kTabCount; ++i)
            EXPECT_EQ(shop->labels[i]->text(), Txt(keys[i])) << language << " " << keys[i];
    }
}

TEST_F(VillageShopTest, AKindOutOfRangeThrows) {
    Open(Content());
    for (int kind : {-1, 4, 5}) {
        SCOPED_TRACE(kind);
        EXPECT_THROW(shop->ShowTab(kind), std::out_of_range);
    }
    for (int kind : {-1, 5}) {
        SCOPED_TRACE(kind);
        try {
            shop->shopMaster->Initial(kind);
            ADD_FAILURE() << "no throw";
        } catch (const std::out_of_range& e) {
            EXPECT_NE(std::string(e.what()).find("itemType"), std::string::npos) << e.what();
        }
    }
    ExpectOn(ItemType::Weapon);
}

TEST_F(VillageShopTest, LeavingTheVillagePageIsReported) {
    Open(Content());
    int left = 0;
    Connection c = ShopManager::OnVillageLeft.Connect([&] { ++left; });
    const struct {
        BottomBarPage page;
        int reports;
    } cases[] = {
        {BottomBarPage::Status, 0}, {BottomBarPage::Battle, 0}, {BottomBarPage::Village, 1}};
    for (const auto& k : cases) {
        left = 0;
        ASSERT_TRUE(static_cast<bool>(BottomBar::OnPageLeft));
        BottomBar::OnPageLeft(k.page);
        EXPECT_EQ(left, k.reports) << static_cast<int>(k.page);
    }
}

// While a weapon upgrades the smith speaks of the work; the spirit keeper, whatever runs
// elsewhere, only idles.
TEST_F(VillageShopTest, TheKeeperSpeaksTheLinesOfItsShopAndState) {
    Open(Content());
    ShopMaster* master = shop->shopMaster.Get();
    ASSERT_TRUE(EquipmentManager::WeaponModels().front()->Upgrade());
    ASSERT_TRUE(ShopMasterLines::IsBusy(ItemType::Weapon));
    const struct {
        ItemType shop;
        const char* action;
    } cases[] = {{ItemType::Weapon, ShopMasterLines::kUpgradeOrUnlock},
                 {ItemType::Armor, ShopMasterLines::kIdle},
                 {ItemType::Spirit, ShopMasterLines::kIdle}};
    for (const auto& c : cases) {
        SCOPED_TRACE(NameOf(c.shop));
        const auto allowed = LinesOf(c.shop, c.action);
        ASSERT_FALSE(allowed.empty());
        master->Initial(c.shop);
        std::set<std::string> spoken;
        // Several lines: the loop's cycles and a refresh.
        for (int i = 0; i < 40; ++i) {
            if (master->IsTalking()) spoken.insert(master->bubbleText->text());
            RunSeconds(0.5);
        }
        master->Refresh();
        spoken.insert(master->bubbleText->text());
        ASSERT_FALSE(spoken.empty());
        for (const auto& line : spoken)
            EXPECT_NE(std::find(allowed.begin(), allowed.end(), line), allowed.end()) << line;
    }
}

// The bubble hides on the same frame whether or not the language changed while it spoke.
TEST_F(VillageShopTest, ALanguageChangeSwapsTheLineAndKeepsTheTiming) {
    Open(Content());
    ShopMaster* master = shop->shopMaster.Get();
    ShopConfig& config = master->shopConfigs[0];
    config.chatDuration = {3, 3};
    const auto framesUntilHidden = [&](bool change) {
        master->Initial(ItemType::Weapon);
        int frames = 0;
        for (; frames < 30; ++frames) Frames(1);
        if (change) {
            ChangeLanguage(LocalizationManager::Japanese);
            EXPECT_TRUE(master->IsTalking());
            EXPECT_EQ(master->bubbleText->text(), LinesOf(ItemType::Weapon, "Idle").front());
        }
        for (; master->IsTalking() && frames < 1000; ++frames) Frames(1);
        return frames;
    };
    const int unchanged = framesUntilHidden(false);
    ChangeLanguage(LocalizationManager::English);
    const int changed = framesUntilHidden(true);
    EXPECT_GT(unchanged, 30);
    EXPECT_EQ(changed, unchanged);
}

// A shop without a line for its state keeps its bubble hidden and its chat going.
TEST_F(VillageShopTest, AShopWithoutALineStaysQuiet) {
    Open(Content());
    ShopMaster* master = shop->shopMaster.Get();
    master->data.clear();
    master->Initial(ItemType::Armor);
    for (int i = 0; i < 4; ++i) {
        EXPECT_FALSE(master->bubble->activeSelf());
        EXPECT_NO_THROW(master->Refresh());
        RunSeconds(3);
    }
    // Lines given back, the same loop speaks at its next line.
    master->data = TableRegistry::Current().GetSceneTables().shopMaster.dataArray;
    master->Initial(ItemType::Armor);
    Frames(1);
    EXPECT_TRUE(master->IsTalking());
}

// Each tab, the keeper talking, in every language.
TEST_F(VillageShopTest, EachTabFitsInEveryLanguage) {
    Open(Content());
    for (ItemType kind : kKinds) {
        SCOPED_TRACE(NameOf(kind));
        Switch(kind);
        Frames(1);
        ASSERT_TRUE(shop->shopMaster->IsTalking());
        const auto problems =
            LayoutCheck::InEveryLanguage(shop->gameObject(), "Village Shop", [this] { Frames(1); });
        EXPECT_TRUE(problems.empty()) << LayoutCheck::Report(problems);
    }
}

TEST_F(VillageShopTest, RendersEachTabWithTheKeeperTalking) {
    SdlRenderer renderer{1080, 1920};
    Graphics::clearColor = Color{0.36f, 0.55f, 0.72f, 1};
    UiKit::Bar(CreateUiObject("Bars", canvas->transform()));
    static_cast<RectTransform*>(canvas->transform()->Find("Bars"))->Stretch();
    panel->transform()->SetAsLastSibling();
    Open(Content());
    ASSERT_TRUE(EquipmentManager::WeaponModels().front()->Upgrade());
    for (std::string_view language :
         {LocalizationManager::English, LocalizationManager::Japanese}) {
        ChangeLanguage(language);
        for (ItemType kind : kKinds) {
            Switch(kind);
            Frames(1);
            ASSERT_TRUE(shop->shopMaster->IsTalking()) << NameOf(kind);
            Graphics::SetRenderer(&renderer);
            Frames(1);
            Graphics::SetRenderer(nullptr);
            const std::string file = std::string("village_shop_") + NameOf(kind) + "_" +
                                     (language == LocalizationManager::English ? "en" : "ja") +
                                     ".png";
            EXPECT_TRUE(engine::testing::SaveSheet(renderer, file)) << file;
            // Renderer space is y down: the bubble's paper is light where the keeper speaks.
            const Vector3 at = shop->shopMaster->shopConfigs[static_cast<int>(kind)].chatBubblePos;
            const std::uint32_t pixel =
                renderer.ReadPixels()->PixelRGBA(540 + static_cast<int>(at.x) + 100,
                                                 100 + 12 + 140 - static_cast<int>(at.y) - 50) >>
                8;
            EXPECT_GT((pixel >> 16) & 0xff, 0xd0) << file;
        }
    }
}

// The five interiors with their keepers, one above the other at the banner's size, and the
// chat bubble below them.
TEST_F(VillageShopTest, TheInteriorsContactSheet) {
    SdlRenderer renderer{1080, 1920};
    Graphics::clearColor = Color{0.36f, 0.55f, 0.72f, 1};
    kit::Page page("Interiors", canvas->transform());
    UiKit::Bar(page.root().Layer("Backdrop").go());
    kit::Box column = page.root().Layer("Sheet").AsColumn(theme::Gap::Medium);
    column.Padding(theme::Gap::Small);
    for (ItemType kind : kKinds) {
        kit::Box banner = column.Space(NameOf(kind), 280);
        UiKit::Picture(banner.Layer("Interior").go(),
                       ShopMaster::DefaultConfigs()[static_cast<int>(kind)].interior);
    }
    kit::Box bubbleRow = column.Space("Bubble Row", 150);
    UiKit::Picture(bubbleRow.Pin("Bubble", {0.5f, 0.5f}, {0, 0}, {520, 150}).go(),
                   ui_art::VillageShopBubble);
    Graphics::SetRenderer(&renderer);
    Frames(1);
    Graphics::SetRenderer(nullptr);
    EXPECT_TRUE(engine::testing::SaveSheet(renderer, "village_shop_interiors.png"));
    const auto problems =
        LayoutCheck::InEveryLanguage(page.root().go(), "Interiors", [this] { Frames(1); });
    EXPECT_TRUE(problems.empty()) << LayoutCheck::Report(problems);
}

}  // namespace
}  // namespace ashvale
