// The map page's layout, top to bottom: the world picture in its view (the area names on
// their spots, the chosen area's glow, the forced-open button), the chosen area's name and
// description, the twelve area buttons in rows of four, and the stages of the chosen area in
// a scroll list; the forced-open window above it all.
#include <algorithm>

#include "battle/exstage_windows.h"
#include "battle/map_page.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/layout.h"
#include "foundation/config/table_registry.h"
#include "foundation/shell/page_kit.h"

namespace ashvale {
using namespace engine;

namespace {
using Style = UiKit::ButtonStyle;
using theme::FontSize;
using theme::Gap;

// The shell's title ribbon reaches this far into the panel's content.
constexpr float kRibbonClearance = 64;
constexpr float kViewHeight = 340;
constexpr std::size_t kAreasPerRow = 4;
constexpr float kAreaHeight = 112;
constexpr float kAreaFont = theme::FontSize::Fine - 2;
constexpr float kInfoHeight = 128;
constexpr float kExStageHeight = 104;
constexpr Vector2 kPlate{400, 60};
constexpr float kPlateBelowSpot = 78;
constexpr float kMarker = 220;
constexpr float kMark = 40;
constexpr float kRecommend = 56;
constexpr float kCheckWidth = 10;
constexpr float kStatusWidth = 240;

// The anomaly's violet: over the paper of an area or stage that holds an exception stage, and
// the ink of its button.
constexpr Color kExTint{0.86f, 0.70f, 1.0f, 1};
constexpr Color kExInk{0.45f, 0.16f, 0.55f, 1};
constexpr Color kClearedInk{0.27f, 0.55f, 0.25f, 1};
constexpr Color kGlow{1, 0.86f, 0.35f, 0.9f};

// A band of the page that keeps its height: what grows inside it does not make it grow.
kit::Box& Fixed(kit::Box& box, float height) {
    box.Height(height);
    box.go()->GetComponent<LayoutElement>()->flexibleHeightValue = 0;
    return box;
}

// The normal and the exception backgrounds of a button: the paper card, tinted for the
// anomaly, each taking the taps of the whole button.
void Backgrounds(kit::Box& button, Ref<Image>& bgEx, Ref<Image>& bg) {
    Image* ex = UiKit::Card(button.Layer("BgEx").go());
    ex->SetColor(kExTint);
    ex->SetRaycastTarget(true);
    Image* normal = UiKit::Card(button.Layer("Bg").go());
    normal->SetRaycastTarget(true);
    bgEx = Ref<Image>(ex);
    bg = Ref<Image>(normal);
}

void BuildView(kit::Page& page, Map* map, const MapPage::Art& art) {
    kit::Box view = page.root().Column("View", 0);
    Fixed(view, kViewHeight);
    UiKit::Slot(view.go())->SetRaycastTarget(false);
    kit::Box clip = view.Layer("Clip", Gap::Small);
    clip.go()->AddComponent<RectMask2D>();
    // The picture and what stands on it keep their places on the art.
    kit::Box world = clip.Pin("World", {0.5f, 0.5f}, {0, 0}, art.size);
    UiKit::Icon(world.go(), ui_art::MapWorld, static_cast<int>(art.size.x),
                static_cast<int>(art.size.y));
    page.Bind("_map", map->_map, world.rect());
    kit::Box marker = world.Pin("Marker", {0.5f, 0.5f}, {0, 0}, {kMarker, kMarker}).Overlaps();
    UiKit::Icon(marker.go(), ui_art::MapGlow, static_cast<int>(kMarker), static_cast<int>(kMarker))
        ->SetColor(kGlow);
    page.Bind("marker", map->marker, marker.rect());
    for (const auto& [key, spot] : art.spots) {
        kit::Box plate =
            world.Pin("Area " + key, {0.5f, 0.5f},
                      {spot.x - art.size.x / 2, art.size.y / 2 - spot.y - kPlateBelowSpot}, kPlate);
        UiKit::Toast(plate.go())->SetRaycastTarget(false);
        page.Bind("areaNames", map->areaNames[key],
                  plate.Text("Text", {.size = FontSize::Fine,
                                      .color = theme::Ink::Light,
                                      .align = TextAnchor::MiddleCenter,
                                      .bold = true,
                                      .wrap = false}));
    }
    // Over the picture's upper right corner, clear of the chosen area's name below its centre.
    const Vector2 open{540, theme::Height::Button};
    kit::Box corner = view.Pin("Exstage Open", {1, 1},
                               {-open.x / 2 - Gap::Medium, -open.y / 2 - Gap::Medium}, open);
    corner.Overlaps();
    kit::ButtonParts b =
        corner.Button("Exstage Open Btn", ui_text::MapOpenTitle, Style::Gold, FontSize::Fine);
    page.Bind("exstageOpenWndButton", map->exstageOpenWndButton, b.button);
}

void BuildInfo(kit::Page& page, Map* map) {
    kit::Box card = page.root().Card("Info");
    Fixed(card, kInfoHeight);
    card.Padding(Gap::Large, Gap::Large, Gap::Small, Gap::Small);
    kit::Box line = card.Row("Line");
    line.Grow();
    kit::Box title(&page, line.Text("Name", {.size = FontSize::Body, .bold = true})->gameObject());
    title.Width(260);
    page.Bind("areaTitle", map->areaTitle, title.go()->GetComponent<Text>());
    Text* desc = line.Text("Text", {.size = FontSize::Fine, .color = theme::Ink::Soft});
    kit::Box(&page, desc->gameObject()).Grow();
    page.Bind("areaDesc", map->areaDesc, desc);
}

void BuildAreas(kit::Page& page, Map* map) {
    kit::Box areas = page.root().Column("Areas", Gap::Small);
    const std::size_t areaCount =
        TableRegistry::IsPublished() ? TableRegistry::Current().AreaDataArray().size() : 0;
    const float rowCount = static_cast<float>((areaCount + kAreasPerRow - 1) / kAreasPerRow);
    Fixed(areas, std::max(0.0f, rowCount * (kAreaHeight + Gap::Small) - Gap::Small));
    auto* group = areas.go()->AddComponent<ToggleGroup>();
    page.Bind("areaContent", map->areaContent, areas.go());
    if (!TableRegistry::IsPublished()) return;
    const auto& rows = TableRegistry::Current().AreaDataArray();
    kit::Box line = areas;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        // Rows of four, so every area's button shows whole.
        if (i % kAreasPerRow == 0) {
            line = areas.Row("Row " + std::to_string(i / kAreasPerRow + 1), Gap::Small);
            Fixed(line, kAreaHeight);
        }
        kit::Box tile = line.Column(rows[i].Key(), 0);
        // Equal shares of the row, whatever the names' lengths.
        tile.go()->GetComponent<LayoutElement>()->preferredWidthValue = 0;
        tile.Padding(Gap::Small / 2, Gap::Small / 2, Gap::Small / 2, Gap::Small / 2);
        Map::AreaButton b;
        Backgrounds(tile, b.bgEx, b.bg);
        Image* on = UiKit::SlicedImage(tile.Layer("Check").go(), ui_art::TabSelected);
        on->SetRaycastTarget(false);
        Text* name = tile.Text("Name", {.size = kAreaFont,
                                        .align = TextAnchor::MiddleCenter,
                                        .bold = true,
                                        .lineSpacing = 0.9f});
        kit::Box(&page, name->gameObject()).Grow();
        page.Bind("areaName", b.name, name);
        Text* progress = tile.Text("Progress", {.size = kAreaFont,
                                                .color = theme::Ink::Soft,
                                                .align = TextAnchor::MiddleCenter,
                                                .wrap = false});
        kit::Box(&page, progress->gameObject()).Height(kAreaFont + Gap::Small / 2);
        page.Bind("areaProgress", b.progress, progress);
        kit::Box rec = tile.Pin("Recommend", {1, 1}, {-kMark / 2, -kMark / 2}, {kMark, kMark});
        rec.Overlaps();
        UiKit::Icon(rec.go(), ui_art::MapRecommend, static_cast<int>(kMark),
                    static_cast<int>(kMark));
        page.Bind("areaRecommend", b.recommend, rec.go());
        auto* toggle = tile.go()->AddComponent<Toggle>();
        toggle->targetGraphic = Ref<Graphic>(b.bg.Get());
        toggle->graphic = Ref<Graphic>(on);
        toggle->SetGroup(group);
        b.toggle = Ref<Toggle>(toggle);
        map->areaButtons.push_back(b);
        map->areaToggles.emplace_back(toggle);
    }
}

void BuildStages(kit::Page& page, Map* map) {
    kit::Box list = page.root().ScrollList("Locations", 0, Gap::Small);
    list.Padding(0, Gap::Medium, 0, 0);  // clear of the scroll bar
    page.Bind("locations", map->locations, list.go());
    for (int i = 0; i < Map::kStageButtons; ++i) {
        const bool ex = i == 0;
        kit::Box row = list.Row(ex ? "Exception" : "Stage " + std::to_string(i), Gap::Small);
        row.Height(ex ? kExStageHeight : theme::kMinTap);
        row.Padding(Gap::Small, Gap::Small + kRecommend, 0, 0);
        Map::StageButton b;
        b.buttonGo = Ref<GameObject>(row.go());
        Backgrounds(row, b.bgEx, b.bg);
        kit::Box check = row.Column("Check", 0);
        check.Size(kCheckWidth, theme::kMinTap - 2 * Gap::Medium);
        Image* stripe = UiKit::Paint(check.go(), theme::Ink::Gold, kCheckWidth / 2);
        Text* name = row.Text("Name", {.size = FontSize::Body,
                                       .color = ex ? kExInk : theme::Ink::Dark,
                                       .bold = true,
                                       .wrap = false});
        kit::Box(&page, name->gameObject()).Grow();
        page.Bind("stageName", b.stageName, name);
        Text* status = row.Text("Status", {.size = FontSize::Small,
                                           .color = ex ? kExInk : kClearedInk,
                                           .align = TextAnchor::MiddleRight,
                                           .bold = true,
                                           .wrap = false});
        kit::Box(&page, status->gameObject()).Width(kStatusWidth);
        page.Bind("status", b.status, status);
        kit::Box rec = row.Pin("Recommend", {1, 0.5f}, {-kRecommend / 2 - Gap::Small, 0},
                               {kRecommend, kRecommend});
        UiKit::Icon(rec.go(), ui_art::MapRecommend, static_cast<int>(kRecommend),
                    static_cast<int>(kRecommend));
        page.Bind("recommendIcon", b.recommendIcon, rec.go());
        // The recommendation's text has no place of its own: the mark says it.
        row.Text("Recommend Txt")->gameObject()->SetActive(false);
        auto* toggle = row.go()->AddComponent<Toggle>();
        toggle->targetGraphic = Ref<Graphic>(b.bg.Get());
        toggle->graphic = Ref<Graphic>(stripe);
        b.toggle = Ref<Toggle>(toggle);
        map->stageButtons.push_back(b);
    }
}

void BuildOpenWindow(kit::Page& page, Map* map, GameObject* panel) {
    // The window keeps the back stack itself (ExStageOpenWindow).
    kit::WindowParts w =
        page.Window("Exstage Open Wnd", ui_text::MapOpenTitle, {theme::Width::Window, 640}, false);
    // Its dim covers the whole panel, its frame and title included, not only the page.
    w.root->transform()->SetParent(panel->transform(), false);
    AsRect(w.root->transform())->Stretch();
    w.root->AddComponent<ExStageOpenWindow>();
    // The title is a whole sentence: the heading size keeps it on the ribbon.
    w.title->SetFontSize(FontSize::Heading - 4);
    page.Bind("exstageOpenWnd", map->exstageOpenWnd, w.root);
    page.Bind("exstageOpenTitleTxt", map->exstageOpenTitleTxt, w.title);
    page.Bind("exstageOpenCloseBtn", map->exstageOpenCloseBtn, w.CloseButton());
    Text* desc = w.body.Label("Desc", ui_text::MapOpenDescAd,
                              {.size = FontSize::Body + 6, .align = TextAnchor::MiddleCenter});
    kit::Box(&page, desc->gameObject()).Grow();
    page.Bind("exstageOpenDescTxt", map->exstageOpenDescTxt, desc);
    kit::Box cost = w.body.Row("Cost", Gap::Small).Align(TextAnchor::MiddleCenter);
    cost.Height(theme::Height::Line + Gap::Small);
    kit::Box(&page, cost.Picture("Icon", ui_art::CrystalIcon, 64, 64)->gameObject()).Size(64, 64);
    Text* costTxt = cost.Text("Text", {.size = FontSize::Heading, .bold = true, .wrap = false});
    kit::Box(&page, costTxt->gameObject()).Width(160);
    page.Bind("exstageOpenCrystalCostTxt", map->exstageOpenCrystalCostTxt, costTxt);
    page.Bind("exstageOpenCostRow", map->exstageOpenCostRow, cost.go());
    kit::Box buttons = w.body.Row("Buttons").Align(TextAnchor::MiddleCenter);
    buttons.Height(theme::Height::Button);
    kit::ButtonParts ad = buttons.Button("Ad Btn", ui_text::MapOpenBtn, Style::Blue);
    kit::Box(&page, ad.button->gameObject()).Width(theme::Width::Button);
    page.Bind("exstageOpenAdBtn", map->exstageOpenAdBtn, ad.button);
    page.Bind("exstageOpenAdBtnTxt", map->exstageOpenAdBtnTxt, ad.label);
    kit::ButtonParts crystal = buttons.Button("Crystal Btn", ui_text::MapOpenBtn, Style::Gold);
    kit::Box(&page, crystal.button->gameObject()).Width(theme::Width::Button);
    page.Bind("exstageOpenCrystalBtn", map->exstageOpenCrystalBtn, crystal.button);
    page.Bind("exstageOpenCrystalBtnTxt", map->exstageOpenCrystalBtnTxt, crystal.label);
}

// The never-visited mark: a red dot inside a stage button's top right corner.
GameObject* BuildHintPoint(kit::Page& page) {
    kit::Box mark =
        page.root().Pin("UiHintPoint", {1, 1}, {-kMark / 2 - 4, -kMark / 2 - 4}, {kMark, kMark});
    mark.Overlaps();
    UiKit::SlicedImage(mark.go(), ui_art::BadgeDot)->SetRaycastTarget(false);
    mark.go()->SetActive(false);
    return mark.go();
}
}  // namespace

void MapPage::Build(GameObject* panel) {
    const bool wasActive = panel->activeSelf();
    panel->SetActive(false);
    Transform* content = panel->transform()->Find("Frame/Content");
    kit::Page page("Map Page", content ? content : panel->transform());
    page.root().AsColumn(Gap::Small).Padding(0, 0, kRibbonClearance, 0);
    auto* map = page.root().go()->AddComponent<Map>();
    const Art art = ReadArt();
    map->areaPositions = art.centres;
    map->areaSpots = art.spots;
    map->artSize = art.size;
    BuildView(page, map, art);
    BuildInfo(page, map);
    BuildAreas(page, map);
    BuildStages(page, map);
    page.Bind("hintPoint", map->hintPoint, BuildHintPoint(page));
    BuildOpenWindow(page, map, panel);
    panel->SetActive(wasActive);
}

}  // namespace ashvale
