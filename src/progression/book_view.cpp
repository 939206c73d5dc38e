// The book's layouts. The page: the four tabs and the tips button across the top, the shown
// tab under them. The compendium: the areas down the left; on the right the area's monsters
// in a framed grid and the chosen monster's details on the book's details sheet (picture,
// name, kind, defeats, fourteen values, story). The achievements: the five filters over the
// rows (icon, name and tier, description, progress, reward, claim and ad claim). The
// statistics: a card per section. The diary: the unlocked entries down the left and the chosen
// one on a diary page.
#include <exception>

#include "engine/log.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/layout.h"
#include "engine/ui/rect_transform.h"
#include "foundation/localization/localize.h"
#include "foundation/screens/main_shell.h"
#include "foundation/screens/scenes.h"
#include "foundation/shell/page_kit.h"
#include "foundation/shell/page_tabs.h"
#include "progression/book_achievements.h"
#include "progression/book_links.h"
#include "progression/book_manager.h"
#include "progression/book_stats.h"
#include "progression/book_texts.h"
#include "progression/diary.h"
#include "progression/illustrations.h"
#include "progression/tips_page.h"

namespace ashvale {
using namespace engine;

namespace {
using Style = UiKit::ButtonStyle;
using theme::FontSize;
using theme::Gap;

constexpr float kAreaWidth = 300, kAreaHeight = 112;
// Side of a square monster entry. The height of the monster list is worked out from it, so the two
// change together.
constexpr float kEntry = 150;
constexpr float kValueRow = 50;
constexpr float kRowIcon = 120;
// Width of the reward column; the finish mark's position is also computed from it.
constexpr float kRewardWidth = 310;
constexpr float kAdButton = 110;
constexpr float kStatRow = 54;
constexpr float kDiaryListWidth = 400, kDiaryEntryHeight = 210;
// In the order of BookManager::Tab, as are kTabNames and the panels: Build joins all of them by
// index.
constexpr std::array<TextKey, BookManager::kTabCount> kTabKeys = {
    book_text::TagIllustration, book_text::TagAchievement, book_text::TagStats,
    book_text::TagDiary};
constexpr std::array<const char*, BookManager::kTabCount> kTabNames = {
    "Illustration Toggle", "Achievement Toggle", "Stats Toggle", "Diary Toggle"};
// Index 0 is the filter for everything and is the one switched on at the start; kNames in
// AchievementUI::Build follows the same order.
constexpr std::array<TextKey, AchievementUI::kFilterCount> kFilterKeys = {
    book_text::FilterAll, book_text::FilterAdventure, book_text::FilterPlayer,
    book_text::FilterBattle, book_text::FilterShop};

// Style for text that stays on one line: wrapping is off, so a long caption cannot grow past a row
// of fixed height.
kit::TextStyle Line(float size, Color color = theme::Ink::Dark, bool bold = false,
                    TextAnchor align = TextAnchor::MiddleLeft) {
    return {.size = size, .color = color, .align = align, .bold = bold, .wrap = false};
}

// A corner dot (a hint, something new), hidden.
GameObject* HintPoint(kit::Box& owner, const char* name) {
    // The callers here drop the returned pointer, so the dot is reached later as a child with this
    // name; renaming it breaks such a lookup.
    GameObject* dot = CreateUiObject(name, owner.go()->transform());
    UiKit::MakeBadge(dot);
    kit::Box(&owner.page(), dot).Overlaps();
    dot->SetActive(false);
    return dot;
}

// A face that shows while its toggle is on.
void ToggleFaces(kit::Box& box, const char* normal, const char* selected, bool sliced) {
    // The normal face takes the clicks for the whole entry, and the selected face above it lets
    // them through. Both pictures are either sliced or plain, as the caller asks.
    Image* back = sliced ? UiKit::SlicedImage(box.go(), normal) : UiKit::Picture(box.go(), normal);
    back->SetRaycastTarget(true);
    kit::Box on = box.Layer("Selected");
    Image* face =
        sliced ? UiKit::SlicedImage(on.go(), selected) : UiKit::Picture(on.go(), selected);
    face->SetRaycastTarget(false);
    auto* toggle = box.go()->AddComponent<Toggle>();
    toggle->targetGraphic = Ref<Graphic>(back);
    toggle->graphic = Ref<Graphic>(face);
    // The toggle starts off without raising a change, so the selected face is hidden by hand to
    // match.
    toggle->SetIsOnWithoutNotify(false);
    face->SetEnabled(false);
}
}  // namespace

// ---- the page ----------------------------------------------------------------------------

void BookManager::Install() {
    // Only registers the builder; the page itself is made when the builder is called with the Book
    // panel.
    Scenes::SetPanelBuilder(UiManager::MainPanel::Book,
                            [](GameObject* panel) { (void)Build(panel); });
}

BookManager* BookManager::Build(GameObject* panel) {
    kit::Page page("Book", panel->transform());
    GameObject* root = page.root().go();
    // Kept inactive while it is built: Awake walks the toggles, labels and tips button, and on an
    // active object it would run at AddComponent, before any of them is bound.
    root->SetActive(false);
    auto* c = root->AddComponent<BookManager>();
    UiKit::Bar(page.root().Layer("Backdrop").go());
    kit::Box column = page.root().Layer("Book").AsColumn(Gap::Small);
    column.Padding(Gap::Small);

    kit::Box tabs = column.Row("Tabs", Gap::Small);
    tabs.Height(theme::Height::Button);
    // The shared group lets one tab be on at a time, so choosing a tab turns the previous one off.
    auto* group = tabs.go()->AddComponent<ToggleGroup>();
    for (int i = 0; i < kTabCount; ++i) {
        const auto at = static_cast<std::size_t>(i);
        Toggle* tab = kit::Tab(tabs, kTabNames[at], kTabKeys[at], group, FontSize::Fine);
        page.Bind("toggles", c->toggles[at], tab);
        page.Bind("labels", c->labels[at], tab->gameObject(), "ButtonOnImage");
    }
    // ShowDefault turns this toggle on each time the book is enabled.
    c->defaultTog = c->toggles[0];

    kit::Box panels = column.Space("Panels", 0);
    panels.Grow();
    // The four panels are layers over the same area, so exactly one should be active at a time.
    // Their order is that of BookManager::Tab.
    std::array<kit::Box, kTabCount> boxes = {panels.Layer("Illustration").AsColumn(Gap::Small),
                                             panels.Layer("Achievement").AsColumn(Gap::Small),
                                             panels.Layer("Stats").AsColumn(0),
                                             panels.Layer("Diary").AsRow(Gap::Small)};
    for (int i = 0; i < kTabCount; ++i) {
        page.Bind("panels", c->panels[static_cast<std::size_t>(i)],
                  boxes[static_cast<std::size_t>(i)].go());
        // Each tab is hidden before its content is built, so the components added below do not
        // wake half bound. ShowDefault reveals the first one.
        boxes[static_cast<std::size_t>(i)].go()->SetActive(false);
    }
    // The tips button sits in the compendium's layout, but its click belongs to the page, so the
    // same button is bound to both. This has to happen before the root is activated, because Awake
    // attaches the click.
    Illustrations* compendium = Illustrations::Build(page, boxes[0]);
    page.Bind("tipsBtn", c->tipsBtn, compendium->tipsBtn.Get());
    (void)AchievementUI::Build(page, boxes[1]);
    (void)StatsUi::Build(page, boxes[2]);
    (void)DiaryCtrl::Build(page, boxes[3]);
    // Everything is bound by now, so Awake and OnEnable can run. In a panel that is still inactive
    // they wait until it is shown.
    root->SetActive(true);
    return c;
}

// ---- the compendium ----------------------------------------------------------------------

Illustrations* Illustrations::Build(kit::Page& page, kit::Box& tab) {
    auto* c = tab.go()->AddComponent<Illustrations>();
    kit::Box body = tab.Row("Body", Gap::Small);
    body.Grow();

    kit::Box areas = body.Column("Areas", 0);
    areas.Width(kAreaWidth);
    kit::Box areaList = areas.ScrollList("AreaList", 0, Gap::Small);
    page.Bind("areaContent", c->areaContent, areaList.go());
    // The group sits on the list's content, so the area entries placed there can share one choice;
    // the monster list has a group of its own.
    page.Bind("areaGroup", c->areaGroup, areaList.go()->AddComponent<ToggleGroup>());
    // The tips button under the areas, its book icon beside its label.
    kit::ButtonParts tips =
        areas.Button("TipsBtn", book_text::TipsButton, Style::Blue, FontSize::Small);
    // Wraps the button's object in a box so that its height can be set like any other row's.
    kit::Box tipsBox(&page, tips.button->gameObject());
    tipsBox.Height(theme::Height::Button);
    UiKit::Icon(tipsBox.Pin("Icon", {0, 0.5f}, {48, 0}, {72, 72}).Overlaps().go(),
                book_art::TipsIcon, 72, 72);
    page.Bind("tipsBtn", c->tipsBtn, tips.button);

    kit::Box right = body.Column("Right", Gap::Small);
    right.Grow();
    kit::Box grid = right.Card("Monsters", Gap::Small);
    grid.Padding(Gap::Medium, Gap::Medium, Gap::Medium, Gap::Medium);
    // Tall enough for two rows of entries and the gap between them: 2 * 150 = 300 plus Gap::Small.
    // Further rows are reached by scrolling.
    kit::Box monsters = grid.ScrollList("MonsterList", 2 * kEntry + Gap::Small, Gap::Small);
    page.Bind("monsterContent", c->monsterContent, monsters.go());
    page.Bind("monsterGroup", c->monsterGroup, monsters.go()->AddComponent<ToggleGroup>());

    kit::Box details = right.Column("Details", Gap::Small);
    details.Grow().Padding(Gap::Large, Gap::Large, Gap::Large + Gap::Medium, Gap::Large);
    // The sheet is a background only, so it must not catch clicks or drags meant for the story
    // list and the texts on it.
    UiKit::Picture(details.Layer("Sheet").go(), book_art::Details)->SetRaycastTarget(false);
    kit::Box head = details.Row("Head", Gap::Medium).Align(TextAnchor::MiddleLeft);
    // The row is as high as the square the monster's picture is fitted into, so the picture
    // neither spills over the values nor leaves a gap.
    head.Height(Illustrations::kPictureBox);
    kit::Box picture = head.Space("EnemyImage", Illustrations::kPictureBox);
    picture.Width(Illustrations::kPictureBox);
    page.Bind("enemyImage", c->enemyImage, picture.go());
    kit::Box info = head.Column("Info", Gap::Small).Align(TextAnchor::MiddleLeft);
    info.Grow();
    page.Bind("nameText", c->nameText,
              info.Text("Name", Line(FontSize::Heading + 4, theme::Ink::Dark, true)));
    page.Bind("typeText", c->typeText, info.Text("Type", Line(FontSize::Small, theme::Ink::Soft)));
    kit::Box count = info.Row("Count", Gap::Small).Align(TextAnchor::MiddleLeft);
    count.Label("KillCountTitle", book_text::Count, Line(FontSize::Small, theme::Ink::Soft));
    page.Bind("killCountText", c->killCountText,
              count.Text("KillCount", Line(FontSize::Small, theme::Ink::Dark, true)));

    kit::Box values = details.Row("Values", Gap::Large);
    kit::Box halves[2] = {values.Column("Left", 0), values.Column("Right", 0)};
    for (std::size_t i = 0; i < kValueCount; ++i) {
        // Even indexes go left and odd ones right, so the titles read across in pairs: 0
        // (experience) beside 1 (gold), 2 beside 3, and so on to seven rows a side. valueTexts
        // keeps the same index, so whoever fills it must follow the order of ValueTitles.
        kit::Box& half = halves[i % 2];
        half.Grow();
        kit::Box row = half.Row("Value " + std::to_string(i), Gap::Small);
        row.Height(kValueRow);
        // The title takes the spare width and so pushes the value to the right edge.
        kit::Box(&page, row.Label("Title", book_text::ValueTitles[i],
                                  Line(FontSize::Fine, theme::Ink::Soft))
                            ->gameObject())
            .Grow();
        page.Bind("valueTexts", c->valueTexts[i],
                  row.Text("Value",
                           Line(FontSize::Fine, theme::Ink::Dark, true, TextAnchor::MiddleRight)));
    }
    details.Label("StoryTitle", book_text::Story, Line(FontSize::Small, theme::Ink::Soft, true));
    kit::Box story = details.ScrollList("Story", 0, 0);
    page.Bind("storyText", c->storyText,
              story.Text("Text", {.size = FontSize::Small, .align = TextAnchor::UpperLeft}));
    // The story box is the content inside the scroll view, so its ScrollRect is found among the
    // parents. The true includes inactive objects, which is needed because the tab is hidden while
    // it is built.
    page.Bind("storyBar", c->storyBar, story.go()->GetComponentInParent<ScrollRect>(true));
    // The lists are filled with the page, so the loading page makes their pictures and the
    // first opening only lays them out.
    try {
        // A failure is caught here so that the other three tabs and the page itself are still
        // built.
        c->BuildContent();
    } catch (const std::exception& e) {
        c->areaEntries.clear();  // built again when first shown, where the fault shows
        Log::Warningf("[Illustrations] the compendium is built when first shown: {}", e.what());
    }
    return c;
}

// Makes one area's button, named by the area's key. The toggle is not put in a group here and only
// recolours its own label, so grouping and reacting to the choice are left to the caller.
GameObject* Illustrations::BuildAreaEntry(kit::Box& list, const AreaData& area) {
    kit::Box entry = list.Space(area.Key(), kAreaHeight);
    ToggleFaces(entry, ui_art::TabNormal, ui_art::TabSelected, true);
    Text* name =
        entry.Layer("Label", Gap::Small)
            .Text("Name", Line(FontSize::Small, theme::Ink::Light, true, TextAnchor::MiddleCenter));
    name->SetText(Localize::SelectName(area));
    auto* toggle = entry.go()->GetComponent<Toggle>();
    // The listener holds the label through a Ref and tests it before use. The label starts light,
    // which matches a toggle that starts off.
    Ref<Text> text(name);
    (void)toggle->onValueChanged.AddListener([text](bool on) {
        if (text) text->SetColor(on ? theme::Ink::Dark : theme::Ink::Light);
    });
    HintPoint(entry, "UiHintPoint");
    return entry.go();
}

// Makes one square monster entry, named by the monster's key, again without a group.
GameObject* Illustrations::BuildMonsterEntry(kit::Box& row, const std::string& key) {
    kit::Box entry = row.Space(key, kEntry);
    entry.Width(kEntry);
    ToggleFaces(entry, book_art::Entry, book_art::EntrySelected, false);
    kit::Box icon = entry.Layer("Icon", 10);
    // An unfilled link or a monster without a picture leaves the icon empty; the result is ignored
    // because the entry can be chosen either way.
    if (BookLinks::monsterPicture) (void)BookLinks::monsterPicture(icon.go(), key, kIconBox);
    // The selection ring lies over the picture.
    entry.go()->transform()->Find("Selected")->SetAsLastSibling();
    // Added after the ring was moved to the end, so the dot is drawn above the ring as well.
    HintPoint(entry, "UiHintPoint");
    return entry.go();
}

// ---- the achievements --------------------------------------------------------------------

AchievementUI* AchievementUI::Build(kit::Page& page, kit::Box& tab) {
    // Inactive before the component is added, so it cannot wake until the filters and the list are
    // bound, even if the caller has not hidden the tab.
    tab.go()->SetActive(false);
    auto* c = tab.go()->AddComponent<AchievementUI>();
    kit::Box filters = tab.Row("Filters", Gap::Small);
    filters.Height(theme::Height::Button);
    auto* group = filters.go()->AddComponent<ToggleGroup>();
    static constexpr const char* kNames[kFilterCount] = {"All", "Adventure", "Player", "Battle",
                                                         "Shop"};
    for (int i = 0; i < kFilterCount; ++i)
        page.Bind("toggles", c->toggles[static_cast<std::size_t>(i)],
                  kit::Tab(filters, kNames[i], kFilterKeys[static_cast<std::size_t>(i)], group,
                           FontSize::Small));
    // Switched on while the tab is still hidden, so the first opening finds a filter already
    // chosen.
    c->toggles[0]->SetIsOn(true);
    kit::Box list = tab.ScrollList("List", 0, Gap::Small);
    page.Bind("content", c->content, list.go());
    return c;
}

// Builds one achievement's row as a card named by its key. All parts are made whatever the
// achievement's state, and SetupInfo fills them at the end.
AchievementInfo* AchievementInfo::Build(kit::Box& content, const Achievement& a) {
    kit::Page& page = content.page();
    kit::Box card = content.Card(a.Key(), 0);
    card.Padding(Gap::Medium, Gap::Medium, Gap::Medium, Gap::Medium);
    auto* c = card.go()->AddComponent<AchievementInfo>();
    // Made before the body, so the tint lies behind the row's texts and buttons.
    kit::Box clear = card.Layer("ClearBG");
    UiKit::Paint(clear.go(), Color{0.55f, 0.47f, 0.38f, 0.35f}, 18);
    page.Bind("clearBG", c->clearBG, clear.go());

    kit::Box body = card.Row("Body", Gap::Medium).Align(TextAnchor::MiddleLeft);
    kit::Box icon = body.Space("Icon", kRowIcon);
    icon.Width(kRowIcon);
    UiKit::Slot(icon.go())->SetRaycastTarget(false);
    // The placeholder is shown until the row's own icon is set.
    page.Bind("iconImg", c->iconImg,
              UiKit::Icon(icon.Layer("Image", 12).go(), book_art::NoIcon, 96, 96));

    kit::Box middle = body.Column("Middle", Gap::Small).Align(TextAnchor::MiddleLeft);
    middle.Grow();
    page.Bind("titleTxt", c->titleTxt,
              middle.Text("Title", {.size = FontSize::Body, .bold = true}));
    page.Bind("descTxt", c->descTxt,
              middle.Text("Desc", {.size = FontSize::Fine, .color = theme::Ink::Soft}));
    kit::Box progress = middle.Row("Progress", Gap::Small).Align(TextAnchor::MiddleLeft);
    progress.Height(40);
    kit::Box bar = progress.Space("Bar", 28);
    // The bar takes the width that the progress text leaves free.
    bar.Grow();
    page.Bind("progressBar", c->progressBar,
              UiKit::MakeProgressBar(bar.go(), UiKit::BarStyle::Gold));
    page.Bind("progressTxt", c->progressTxt,
              progress.Text("Text",
                            Line(FontSize::Fine, theme::Ink::Dark, true, TextAnchor::MiddleRight)));

    kit::Box right = body.Column("Reward", Gap::Small).Align(TextAnchor::MiddleCenter);
    // A fixed width keeps the reward columns of all rows in line and gives the finish mark a known
    // place.
    right.Width(kRewardWidth);
    kit::Box reward = right.Row("Amount", Gap::Small).Align(TextAnchor::MiddleCenter);
    reward.Height(48);
    Image* soul =
        UiKit::Icon(reward.Space("RewardImg", 48).Width(48).go(), ui_art::SoulIcon, 48, 48);
    page.Bind("rewardImg", c->rewardImg, soul);
    page.Bind("rewardTxt", c->rewardTxt,
              reward.Text("RewardTxt", Line(FontSize::Small, theme::Ink::Dark, true)));
    kit::Box buttons = right.Row("Buttons", Gap::Small);
    buttons.Height(theme::Height::Button);
    kit::ButtonParts get =
        buttons.Button("GetBtn", book_text::Claim, Style::Confirm, FontSize::Small);
    // The claim button grows while the ad button keeps its 110, so with the ad button hidden the
    // claim button can fill the row.
    kit::Box(&page, get.button->gameObject()).Grow();
    page.Bind("getBtn", c->getBtn, get.button);
    page.Bind("getBtnTxt", c->getBtnTxt, get.label);
    kit::ButtonParts ad =
        buttons.Button("AdsGetBtn", book_text::ClaimDouble, Style::Gold, FontSize::Small);
    kit::Box(&page, ad.button->gameObject()).Width(kAdButton);
    // Sits at the button's top left corner, moved 22 inward both ways, and overlaps the label
    // instead of taking space beside it.
    UiKit::Icon(kit::Box(&page, ad.button->gameObject())
                    .Pin("AdMark", {0, 1}, {22, -22}, {40, 40})
                    .Overlaps()
                    .go(),
                ui_art::AdMark, 40, 40);
    page.Bind("adsGetBtn", c->adsGetBtn, ad.button);
    // Measured from the card's right edge: half the reward column, 310 / 2 = 155, plus the card's
    // padding, which is the middle of that column. Changing the column's width moves the mark with
    // it.
    kit::Box done =
        card.Pin("FinishMark", {1, 0.5f}, {-kRewardWidth / 2 - Gap::Medium, 0}, {200, 120});
    done.Overlaps();
    UiKit::Icon(done.go(), book_art::Done, 200, 120);
    page.Bind("finishMark", c->finishMark, done.go());
    // Must stay last, as it writes into the texts, images and buttons bound above.
    c->SetupInfo(a);
    return c;
}

// ---- the statistics ----------------------------------------------------------------------

StatsUi* StatsUi::Build(kit::Page& page, kit::Box& tab) {
    // The tab is inactive here, so Start, which sets the headers, runs only after all of them are
    // bound.
    auto* c = tab.go()->AddComponent<StatsUi>();
    kit::Box list = tab.ScrollList("List", 0, Gap::Small);
    for (std::size_t i = 0; i < kSectionCount; ++i) {
        const Section& section = Sections()[i];
        kit::Box card = list.Card(section.header, 0);
        card.Padding(Gap::Medium, Gap::Medium, Gap::Small, Gap::Small);
        page.Bind("headers", c->headers[i],
                  card.Text("Header", Line(FontSize::Heading, theme::Ink::Dark, true)));
        for (const char* key : section.keys) {
            // The object's name is data here: StatsInfo::Start reads it back as the counter's key,
            // so a row named otherwise would show the wrong counter.
            kit::Box row = card.Row(key, Gap::Small);
            row.Height(kStatRow);
            // Added before its texts exist, which works because Start waits until the tab is first
            // shown.
            auto* info = row.go()->AddComponent<StatsInfo>();
            Text* desc = row.Text("Desc", Line(FontSize::Small, theme::Ink::Soft));
            // The caption fills the row and pushes the value to the right edge, so the values line
            // up down the card.
            kit::Box(&page, desc->gameObject()).Grow();
            page.Bind("descText", info->descText, desc);
            page.Bind("dataText", info->dataText,
                      row.Text("Data", Line(FontSize::Small, theme::Ink::Dark, true,
                                            TextAnchor::MiddleRight)));
        }
    }
    return c;
}

// ---- the diary ---------------------------------------------------------------------------

DiaryCtrl* DiaryCtrl::Build(kit::Page& page, kit::Box& tab) {
    // Only the frame is built here: the list and the sheet start empty, and the entries come from
    // BuildEntry.
    auto* c = tab.go()->AddComponent<DiaryCtrl>();
    kit::Box left = tab.Column("Pages", 0);
    left.Width(kDiaryListWidth);
    kit::Box list = left.ScrollList("List", 0, Gap::Small);
    page.Bind("pagesGroup", c->pagesGroup, list.go());
    // One group for all entries, so a single diary page is open at a time.
    page.Bind("group", c->group, list.go()->AddComponent<ToggleGroup>());

    kit::Box sheet = tab.Column("Sheet", Gap::Medium);
    sheet.Grow().Padding(Gap::Window, Gap::Window, Gap::Window, Gap::Window);
    // Made first so that it lies behind the title and text, and deaf to clicks so that the text
    // can still be dragged.
    UiKit::Picture(sheet.Layer("Paper").go(), book_art::DiaryPage)->SetRaycastTarget(false);
    page.Bind(
        "title", c->title,
        sheet.Text("Title",
                   {.size = FontSize::Small, .color = theme::Ink::Soft, .lineSpacing = 1.2f}));
    // The text scrolls in a list of its own, so a long entry leaves the title in place above it.
    kit::Box text = sheet.ScrollList("Text", 0, 0);
    page.Bind(
        "text", c->text,
        text.Text("Text",
                  {.size = FontSize::Body, .align = TextAnchor::UpperLeft, .lineSpacing = 1.3f}));
    return c;
}

// Makes one entry named by the diary's key, with its title and stage texts empty and the toggle
// off and in no group. The caller fills the texts by their paths, so the names in those paths must
// not change.
GameObject* DiaryCtrl::BuildEntry(kit::Box& list, const std::string& key) {
    kit::Box entry = list.Space(key, kDiaryEntryHeight);
    ToggleFaces(entry, book_art::DiaryEntry, book_art::DiarySelected, false);
    kit::Box texts = entry.Layer("Texts", Gap::Medium).AsColumn(0).Align(TextAnchor::MiddleLeft);
    texts.Padding(Gap::Medium + 40, Gap::Medium, Gap::Small, Gap::Small);  // past the ribbon
    // The entry's texts are "Texts/Title" and "Texts/Stage".
    (void)texts.Text("Title", Line(FontSize::Small, theme::Ink::Dark, true));
    (void)texts.Text("Stage", {.size = FontSize::Fine, .color = theme::Ink::Soft});
    // Hidden at first like the other dots, but under its own name, which is what finds it when the
    // entry is unread.
    HintPoint(entry, "IsNew");
    return entry.go();
}

}  // namespace ashvale
