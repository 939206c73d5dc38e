// The book in a running game: its four tabs and the tips page as a player opens them, each laid
// out in the six languages and drawn offscreen (book_compendium, book_achievements, book_stats,
// book_diary and tips_page .png, English and Japanese), and the tap on a monster that opens
// the compendium on it.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "battle/character_sprite.h"
#include "battle/testing/pages_fixture.h"
#include "economy/sub_bonus_ui.h"
#include "engine/render/asset_paths.h"
#include "engine/render/sdl_renderer.h"
#include "engine/testing/sheets.h"
#include "engine/tween/tween.h"
#include "engine/ui/ui_system.h"
#include "foundation/config/table_registry.h"
#include "foundation/localization/localization_manager.h"
#include "foundation/localization/localize.h"
#include "foundation/save/monster_book_store.h"
#include "foundation/save/save_manager.h"
#include "foundation/screens/main_shell.h"
#include "foundation/shell/layout_check.h"
#include "foundation/shell/navigation_manager.h"
#include "progression/book_achievements.h"
#include "progression/book_links.h"
#include "progression/book_manager.h"
#include "progression/book_stats.h"
#include "progression/book_texts.h"
#include "progression/diary.h"
#include "progression/illustrations.h"
#include "progression/stats_manager.h"
#include "progression/tips_page.h"

namespace ashvale {
namespace {
using namespace engine;

// Drives the real game through its own UI: a test starts a game, changes saved or counted state
// through the static managers, opens the book with OpenBook and reads the live widgets. Many
// changes reach the widgets a frame or more later, so Frames or RunSeconds stands between an
// action and its check; where a check follows directly, the update is expected within the call
// itself. State that decides what a tab shows first is set before OpenBook. The renderer is
// attached just for the frame that Shot saves, and the remaining frames run without one.
class BookInPlay : public ashvale::testing::PagesFixture {
  protected:
    // Graphics keeps a pointer to `renderer`, a member of this class that is destroyed before the
    // base fixture's members. Shot detaches it on its normal path; doing it here too covers a test
    // that an exception ends halfway through Shot.
    void TearDown() override {
        Graphics::SetRenderer(nullptr);
        PagesFixture::TearDown();
    }
    // The offers a new game shows at its start, closed as a player would.
    static void CloseOffers() {
        // Does nothing when the window does not exist or is already closed, so OpenBook and Shot
        // can both call it freely.
        if (SubBonusUi* offers = SubBonusUi::Instance(); offers && offers->IsOpen())
            offers->Close();
    }
    // Returns null when no active book is found, which is why callers assert the result. Another
    // tab is chosen by switching its toggle on, the path a player's tap takes, so the tab's own
    // handlers run. With the default argument no toggle is touched: the book stays on whatever tab
    // it opened with.
    BookManager* OpenBook(BookManager::Tab tab = BookManager::Illustration) {
        UiManager::SwitchPanel(UiManager::MainPanel::Book);
        Frames(2);
        CloseOffers();
        BookManager* book = FindObjectOfType<BookManager>();
        if (book && tab != BookManager::Illustration) {
            book->toggles[static_cast<std::size_t>(tab)]->SetIsOn(true);
            Frames(2);
        }
        return book;
    }
    void ExpectLaidOut(GameObject* go, const std::string& name) {
        // The lambda hands the check a way to step the game by one frame, since a changed language
        // needs a frame to settle into the layout. Problems are reported with EXPECT, so the test
        // goes on and later checks still run.
        const auto problems = LayoutCheck::InEveryLanguage(go, name, [this] { Frames(1); });
        EXPECT_TRUE(problems.empty()) << LayoutCheck::Report(problems);
    }
    // The frame as it is, once the windows' opening tweens are over.
    void Shot(const std::string& file) {
        // Offers are closed before the wait, so that the half second also covers whatever their
        // closing sets in motion.
        CloseOffers();
        RunSeconds(0.5);
        Graphics::SetRenderer(&renderer);
        Frames(1);
        // Detached before the picture is saved, so a failed save cannot leave later frames
        // drawing.
        Graphics::SetRenderer(nullptr);
        EXPECT_TRUE(engine::testing::SaveSheet(renderer, file));
    }
    // The frame in English and in Japanese: `name`.png and `name`_ja.png.
    void Shots(const std::string& name) {
        // The suffix goes between the name and the extension: "book_stats" gives "book_stats.png"
        // and "book_stats_ja.png". The language ends up as English whatever it was before the
        // call, so code that needs another language must set it again.
        for (const auto& [language, suffix] : {std::pair{LocalizationManager::English, ""},
                                               std::pair{LocalizationManager::Japanese, "_ja"}}) {
            localization->ChangeLanguage(std::string(language));
            Shot(name + suffix + ".png");
        }
        localization->ChangeLanguage(std::string(LocalizationManager::English));
    }
    static Toggle* ToggleOf(GameObject* entry) { return entry->GetComponent<Toggle>(); }
    // The text's first line at the top of its view (scrolled up, or too short to scroll).
    static bool AtTop(ScrollRect& scroll) {
        // Rectangles are read straight after this, so a pending layout change has to be applied
        // first or the comparison would use old positions.
        UiSystem::UpdateLayoutIfChanged();
        const float content = scroll.content->WorldRect().yMax();
        const float view = scroll.viewport->WorldRect().yMax();
        // Compares the upper edges of the content and its view, with less than one unit allowed
        // for rounding. Content scrolled down by 40 units has its top 40 above the view's and
        // fails; content shorter than the view rests at the top and passes.
        return std::abs(content - view) < 1;
    }
    SdlRenderer renderer{1080, 1920};
};

TEST_F(BookInPlay, TheCompendiumShowsASightedMonsterBesideAnUnseenOne) {
    StartGame();
    const auto& groups = MonsterBookStore::MonsterStageGroup();
    ASSERT_FALSE(groups.empty());
    const auto& monsters = groups.front().second.Items();
    ASSERT_GE(monsters.size(), 2u);
    // A count of -1 marks a monster that was never met, while 0 means met but not yet killed. The
    // loop has no break, so the last unmet monster wins, which keeps it away from the first entry
    // whenever a later one is unmet.
    std::string sighted = monsters[0], unseen;
    for (const std::string& m : monsters)
        if (MonsterBookStore::GetDefeatedCount(m) == -1) unseen = m;
    if (MonsterBookStore::GetDefeatedCount(sighted) == -1)
        MonsterBookStore::AddToDefeatedList(sighted);
    ASSERT_FALSE(unseen.empty()) << "every monster of the first area was seen";
    // Can fail even though `unseen` is set: if the first monster is the sole unmet one, the loop
    // picks it and the lines above then mark that same monster as met.
    ASSERT_NE(unseen, sighted);

    int enabled = 0;
    // The handler holds `enabled` by reference. The connection is declared after the counter and
    // so is destroyed before it, which means the signal cannot reach a dead local.
    ScopedConnection counted = BookManager::OnEnableTab.Connect([&enabled] { ++enabled; });
    UiManager::SwitchPanel(UiManager::MainPanel::Book);
    EXPECT_EQ(enabled, 0);  // the badges hear of it a frame later
    Frames(2);
    EXPECT_EQ(enabled, 1);
    BookManager* book = FindObjectOfType<BookManager>();
    ASSERT_NE(book, nullptr);
    EXPECT_EQ(book->CurrentTab(), BookManager::Illustration);
    Illustrations* c = Illustrations::Instance();
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->currentArea, groups.front().first);
    // Nothing was tapped yet: the page picks the area's first monster by itself, and that
    // automatic choice counts as a look, which clears its "new" mark.
    EXPECT_EQ(c->currentEnemy, sighted);
    EXPECT_NE(c->nameText->text(), Illustrations::kUnseenName);
    EXPECT_FALSE(MonsterBookStore::newMonster.Contains(sighted));  // looked at
    // The area's hint goes with the first look, though another of its monsters is still new.
    bool otherNew = false;
    for (const std::string& m : monsters)
        otherNew = otherNew || MonsterBookStore::newMonster.Contains(m);
    Transform* areaHint = c->areaEntries.front()->transform()->Find("UiHintPoint");
    ASSERT_NE(areaHint, nullptr);
    // The hidden hint proves something only while another monster of the area is still new. With
    // none left, the hint would be hidden under either rule, so the check is skipped.
    if (otherNew) {
        EXPECT_FALSE(areaHint->gameObject()->activeSelf());
    }

    // The unseen one: a silhouette, "??????", "?" and no story.
    GameObject* entry = c->MonsterEntry(unseen);
    ASSERT_NE(entry, nullptr);
    ToggleOf(entry)->SetIsOn(true);
    Frames(1);
    EXPECT_EQ(c->currentEnemy, unseen);
    EXPECT_EQ(c->nameText->text(), "??????");
    EXPECT_EQ(c->typeText->text(), "?");
    EXPECT_EQ(c->storyText->text(), "");
    EXPECT_EQ(c->killCountText->text(), "0");
    for (const auto& v : c->valueTexts) EXPECT_EQ(v->text(), "?");
    ExpectLaidOut(book->gameObject(), "Book (compendium)");
    // Taken before the monster is marked as met below, so the pictures show the silhouette entry
    // beside the known one.
    Shots("book_compendium");

    // Sighted while the page is open: its real texts on the next frame, without a rebuild.
    MonsterBookStore::AddToDefeatedList(unseen);
    Frames(1);
    // The same object as before the sighting, which shows that the grid was kept and just its
    // texts were refreshed.
    EXPECT_EQ(c->MonsterEntry(unseen), entry);
    EXPECT_NE(c->nameText->text(), "??????");
    // Being added to the list records a meeting and no kill, so the count moves from -1 to 0 and
    // the shown number stays "0".
    EXPECT_EQ(c->killCountText->text(), "0");
    EXPECT_NE(c->valueTexts[2]->text(), "?");
}

TEST_F(BookInPlay, TheCompendiumIsBuiltWithTheBookAndOpensOnTheAreaOfTheStageAtItsFirstOpening) {
    StartGame();
    const auto& groups = MonsterBookStore::MonsterStageGroup();
    const auto& areas = TableRegistry::Current().AreaDataArray();
    ASSERT_GE(areas.size(), 2u);
    ASSERT_FALSE(areas[1].Stages().empty());
    // Built with the page, before any opening: the areas and the first area's grid are there,
    // so the loading page made their pictures.
    auto* built = FindObjectOfType<Illustrations>(true);
    ASSERT_NE(built, nullptr);
    EXPECT_FALSE(built->gameObject()->activeInHierarchy());
    EXPECT_EQ(built->areaEntries.size(), areas.size());
    EXPECT_EQ(built->currentArea, areas[0].Key());
    ASSERT_FALSE(groups.front().second.Empty());
    EXPECT_NE(built->MonsterEntry(*groups.front().second.begin()), nullptr);

    // The hero reached the second area before the book was first opened: it opens there.
    const std::string stage = areas[1].Stages().front();
    // Must be set before OpenBook, because the area is chosen during the first opening. The stage
    // is captured by copy, as the hook is static and can be called after this test's local is
    // gone.
    BookLinks::currentStage = [stage] { return stage; };
    OpenBook();
    Illustrations* c = Illustrations::Instance();
    ASSERT_EQ(c, built);
    EXPECT_EQ(c->currentArea, areas[1].Key());
    const engine::OrderedSet<std::string>* monsters = nullptr;
    // The groups are a sequence of area and monster-set pairs, so the second area is looked up by
    // its key instead of assuming that it has the same index as in the area table.
    for (const auto& [area, set] : groups)
        if (area == areas[1].Key()) monsters = &set;
    ASSERT_NE(monsters, nullptr);
    ASSERT_FALSE(monsters->Empty());
    EXPECT_EQ(c->currentEnemy, *monsters->begin());
    GameObject* first = c->MonsterEntry(*monsters->begin());
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(ToggleOf(first)->isOn());
    EXPECT_EQ(c->MonsterEntry(*groups.front().second.begin()), nullptr);  // the grid was replaced
    // Area entries are named by their area key, so this demands that the second area's toggle is
    // on and the others are off; a first area still lit from the build would fail.
    for (const Ref<GameObject>& entry : c->areaEntries)
        EXPECT_EQ(ToggleOf(entry.Get())->isOn(), entry->name == areas[1].Key()) << entry->name;
}

TEST_F(BookInPlay, TheAchievementRowsClaimAndOfferTheAdFromFifteen) {
    StartGame();
    const auto& all = AchievementManager::Achievements();
    ASSERT_GE(all.size(), 2u);
    // One claimable row paying 15 or more, one paying less where the table has one.
    const Achievement* big = nullptr;
    const Achievement* small = nullptr;
    // Takes the first match of each kind at the current tier. A reward of exactly 15 counts as big
    // and 14 as small. `small` stays null when the table has no such reward, and the checks on it
    // are then skipped.
    for (const Achievement& a : all) {
        if (!big && a.CurrentReward() >= AchievementInfo::MinAdReward) big = &a;
        if (!small && a.CurrentReward() < AchievementInfo::MinAdReward) small = &a;
    }
    ASSERT_NE(big, nullptr);
    const std::string bigKey = big->Key();
    // Bringing the counter to the current goal makes the achievement claimable. It happens before
    // the book opens, so the rows are built and ordered with the new status.
    AchievementManager::CounterUpdate(bigKey, big->CurrentGoal());
    if (small) AchievementManager::CounterUpdate(small->Key(), small->CurrentGoal());

    BookManager* book = OpenBook(BookManager::Achievement);
    ASSERT_NE(book, nullptr);
    auto* ui = book->panels[BookManager::Achievement]->GetComponent<AchievementUI>();
    ASSERT_NE(ui, nullptr);
    Transform* content = ui->content->transform();
    // One row per achievement exists whatever the filter; filtering hides rows and does not remove
    // them.
    EXPECT_EQ(content->childCount(), static_cast<int>(all.size()));
    // Claimable rows first.
    auto* first = content->GetChild(0)->gameObject()->GetComponent<AchievementInfo>();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(AchievementManager::Find(first->key)->Status(),
              Achievement::AchievementStatus::Complete);
    // Rows are named by achievement key, so a row can be found wherever the sorting has put it.
    auto* row = content->Find(bigKey)->gameObject()->GetComponent<AchievementInfo>();
    EXPECT_TRUE(row->adsGetBtn->gameObject()->activeSelf());
    EXPECT_TRUE(row->getBtn->interactable());
    if (small) {
        auto* s = content->Find(small->Key())->gameObject()->GetComponent<AchievementInfo>();
        EXPECT_FALSE(s->adsGetBtn->gameObject()->activeSelf());
    }
    ExpectLaidOut(book->gameObject(), "Book (achievements)");
    Shots("book_achievements");

    // A claim pays and the row moves on to its next tier or its finished face.
    const std::int32_t tier = AchievementManager::Find(bigKey)->GottenReward();
    row->getBtn->onClick.Invoke();
    Frames(1);
    EXPECT_EQ(AchievementManager::Find(bigKey)->GottenReward(), tier + 1);
    // The next tier may already be complete and pay enough for the ad, so a visible ad button is
    // not wrong in itself. What is ruled out is the button showing on a row that cannot be
    // claimed.
    EXPECT_FALSE(row->adsGetBtn->gameObject()->activeSelf() &&
                 AchievementManager::Find(bigKey)->Status() !=
                     Achievement::AchievementStatus::Complete);

    // A category hides the others; "all" shows them again.
    ui->toggles[3]->SetIsOn(true);
    Frames(1);
    int shown = 0;
    for (int i = 0; i < content->childCount(); ++i)
        shown += content->GetChild(i)->gameObject()->activeSelf();
    EXPECT_LT(shown, content->childCount());
    ui->toggles[0]->SetIsOn(true);
    Frames(1);
    shown = 0;
    for (int i = 0; i < content->childCount(); ++i)
        shown += content->GetChild(i)->gameObject()->activeSelf();
    EXPECT_EQ(shown, content->childCount());
}

TEST_F(BookInPlay, TheStatisticsReadTheCountersUnderTheirSections) {
    StartGame();
    // AddStat adds to the counter, so passing the difference sets it to exactly 3723: a counter at
    // 100 receives 3623.
    StatsManager::AddStat("Stats_1", 3723 - StatsManager::Get("Stats_1"));
    BookManager* book = OpenBook(BookManager::Stats);
    ASSERT_NE(book, nullptr);
    std::map<std::string, StatsInfo*> rows;
    // Inactive rows are included. The map is keyed by statistic, so two rows with the same key
    // collapse into one and the size check below notices.
    for (StatsInfo* s : book->panels[BookManager::Stats]->GetComponentsInChildren<StatsInfo>(true))
        rows[s->statKey] = s;
    EXPECT_EQ(rows.size(), 65u);
    // Has to be an ASSERT: indexing the map with a missing key would insert a null pointer, which
    // the next lines dereference.
    ASSERT_TRUE(rows.count("Stats_1"));
    // Compared with the counter's present value and not with 3723, since frames have run since it
    // was set and the counter may have moved.
    EXPECT_EQ(rows["Stats_1"]->dataText->text(),
              StatsInfo::FormatValue("Stats_1", StatsManager::Get("Stats_1")));
    StatsManager::AddStat("Stats_1", 3723 - StatsManager::Get("Stats_1"));
    // 3723 seconds are 1 hour (3600), 2 minutes (120) and 3 seconds, written without leading
    // zeros. No frame runs after AddStat, so the row has to update within that call.
    EXPECT_EQ(rows["Stats_1"]->dataText->text(), "1:2:3");
    EXPECT_FALSE(rows["Stats_1"]->descText->text().empty());
    ExpectLaidOut(book->gameObject(), "Book (statistics)");
    Shots("book_stats");
}

TEST_F(BookInPlay, TheDiaryShowsTheNewestUnreadEntryAndAnEmptyTableShowsNothing) {
    StartGame();
    // The first entry unlocks with the first stage's first clear.
    const std::string stage = TableRegistry::Current().DiaryDatas().front().Clearstageid();
    // Saved before the book opens, because an entry is unlocked by the clear time stored under its
    // stage's key.
    SaveManager::data().Save("ClearTime_" + stage, DateTime(2026, 12, 24, 18, 30, 0));
    BookManager* book = OpenBook(BookManager::Diary);
    ASSERT_NE(book, nullptr);
    DiaryCtrl* diary = DiaryCtrl::Instance();
    ASSERT_NE(diary, nullptr);
    Frames(2);
    const DiaryModel* shown = diary->Shown();
    ASSERT_NE(shown, nullptr) << "a new game's diary has its entry without a stage";
    // Showing an entry is what marks it as read; the test never does so itself.
    EXPECT_TRUE(shown->IsRead());
    EXPECT_EQ(shown->Key(), TableRegistry::Current().DiaryDatas().front().ID());
    EXPECT_NE(diary->title->text().find("2026/12/24"), std::string::npos) << diary->title->text();
    EXPECT_FALSE(diary->text->text().empty());
    // The entry in the list carries its date and place.
    Transform* entry = diary->pagesGroup->transform()->GetChild(0);
    ASSERT_NE(entry->Find("Texts/Title"), nullptr);
    EXPECT_EQ(entry->Find("Texts/Title")->gameObject()->GetComponent<Text>()->text(), "2026/12/24");
    EXPECT_EQ(entry->Find("Texts/Stage")->gameObject()->GetComponent<Text>()->text(),
              shown->clearStageName());
    ExpectLaidOut(book->gameObject(), "Book (diary)");
    // A change of language rewrites the date, the place and the shown text.
    const std::string englishText = diary->text->text();
    localization->ChangeLanguage(std::string(LocalizationManager::Japanese));
    // Searching backwards from position 0 can match only at the start, so this tests that the
    // title begins with the Japanese label. No frame runs in between: the rewrite happens during
    // ChangeLanguage.
    EXPECT_EQ(diary->title->text().rfind(Localize::Txt("Book_Dairy_Time"), 0), 0u)
        << diary->title->text();
    EXPECT_NE(diary->text->text(), englishText);
    EXPECT_EQ(entry->Find("Texts/Stage")->gameObject()->GetComponent<Text>()->text(),
              shown->clearStageName());
    localization->ChangeLanguage(std::string(LocalizationManager::English));
    Shots("book_diary");

    // An empty list replaces the entries, so `shown` and `entry`, which point into the old ones,
    // must not be used from here on.
    diary->Load({});
    Frames(2);
    Transform* pages = diary->pagesGroup->transform();
    EXPECT_EQ(pages->childCount(), 0);
    EXPECT_EQ(diary->Shown(), nullptr);
    EXPECT_EQ(diary->title->text(), "");
    EXPECT_EQ(diary->text->text(), "");
    ExpectLaidOut(book->gameObject(), "Book (empty diary)");
}

TEST_F(BookInPlay, EveryDiaryEntryUnlockedByItsStageReadsLaidOutInTheSixLanguages) {
    StartGame();
    // Every stage cleared a day apart, in table order: each entry unlocks with its own stage.
    const auto& rows = TableRegistry::Current().DiaryDatas();
    DateTime cleared(2026, 12, 1, 9, 0, 0);
    // The first stage gets the starting date, the second the day after, and so on. The saves come
    // before OpenBook, so the diary finds all its stages cleared when it opens.
    for (const StageData& stage : TableRegistry::Current().StageDataArray()) {
        SaveManager::data().Save("ClearTime_" + stage.Key(), cleared);
        cleared = cleared.AddDays(1);
    }
    BookManager* book = OpenBook(BookManager::Diary);
    ASSERT_NE(book, nullptr);
    DiaryCtrl* diary = DiaryCtrl::Instance();
    ASSERT_NE(diary, nullptr);
    Frames(2);
    ASSERT_EQ(diary->models.size(), rows.size());
    // Iterates by reference because Shown returns the address of the model itself; with a copy,
    // the identity check below would fail.
    for (DiaryModel& entry : diary->models) {
        SCOPED_TRACE(entry.Key());
        EXPECT_TRUE(entry.isUnlock());
        EXPECT_FALSE(entry.clearStageName().empty()) << entry.ClearStageId();
        diary->ShowDiary(entry);
        Frames(1);
        EXPECT_EQ(diary->Shown(), &entry);
        EXPECT_EQ(diary->text->text(), entry.Text());
        ExpectLaidOut(book->gameObject(), "Book (diary " + entry.Key() + ")");
    }
    // The list scrolls, so the layout check lets its texts run on; an entry's date and place
    // must still fit the entry, or the place runs over the date.
    for (const std::string_view language :
         {LocalizationManager::SimplifiedChinese, LocalizationManager::TraditionalChinese,
          LocalizationManager::Japanese, LocalizationManager::English, LocalizationManager::Korean,
          LocalizationManager::Russian}) {
        SCOPED_TRACE(std::string(language));
        localization->ChangeLanguage(std::string(language));
        Frames(1);
        // The heights below depend on the new language's text, so the layout must be brought up to
        // date before they are measured.
        UiSystem::UpdateLayoutIfChanged();
        Transform* pages = diary->pagesGroup->transform();
        for (int i = 0; i < pages->childCount(); ++i) {
            for (const char* part : {"Texts/Title", "Texts/Stage"}) {
                const Text* t = pages->GetChild(i)->Find(part)->gameObject()->GetComponent<Text>();
                // A text that wraps onto one line too many needs more height than its box has. The
                // extra unit absorbs rounding.
                EXPECT_LE(t->preferredHeight(), t->rectTransform()->rect().height + 1)
                    << pages->GetChild(i)->gameObject()->name << " " << part << " \"" << t->text()
                    << "\"";
            }
        }
        if (language == LocalizationManager::Russian) Shot("book_diary_last_ru.png");
    }
    // The last entry from the first loop is still on show, hence the file name. Shots also takes
    // the game out of Russian, the language the loop ended in.
    Shots("book_diary_last");
}

TEST_F(BookInPlay, TheTipsPageOpensOnItsFirstTabAtTheTopAndTheBackKeyClosesIt) {
    StartGame();
    BookManager* book = OpenBook();
    ASSERT_NE(book, nullptr);
    book->tipsBtn->onClick.Invoke();
    Frames(2);
    auto* tips = OpenWindow<TipsPageUiController>();
    ASSERT_NE(tips, nullptr);
    // Tags count from 1 while the toggles count from 0: toggle 0 shows tag 1, and toggle 2, used
    // further down, shows tag 3 with "Tips_Desc_3".
    EXPECT_EQ(tips->shownTag, 1);
    EXPECT_TRUE(tips->tagTgls[0]->isOn());
    for (std::size_t i = 0; i < tips->tagTgls.size(); ++i)
        EXPECT_EQ(tips->tagTgls[i]->graphic->enabled(), i == 0) << "the chosen face of tab " << i;
    EXPECT_EQ(tips->descTxt->text(), Localize::AutoFormat(Localize::Txt("Tips_Desc_1")));
    // The scroll position is checked after a short run of time, as it may settle later than the
    // text, which is compared at once.
    RunSeconds(0.3);
    EXPECT_TRUE(AtTop(*tips->slr));
    ExpectLaidOut(tips->gameObject(), "Tips Page");

    Shot("tips_page.png");
    // Its texts are set when it opens: the Japanese page is opened in Japanese.
    tips->Close();
    Frames(2);
    localization->ChangeLanguage(std::string(LocalizationManager::Japanese));
    ASSERT_NE(TipsPageUiController::Open(), nullptr);
    Frames(2);
    // Guards against a closed page lingering beside the new one, in which case the checks below
    // might read the wrong window.
    ASSERT_EQ(FindObjectsOfType<TipsPageUiController>().size(), 1u);
    EXPECT_EQ(OpenWindow<TipsPageUiController>()->titleTxt->text(), Localize::Txt("Tips_Title"));
    Shot("tips_page_ja.png");
    OpenWindow<TipsPageUiController>()->Close();
    Frames(2);
    localization->ChangeLanguage(std::string(LocalizationManager::English));
    ASSERT_NE(TipsPageUiController::Open(), nullptr);
    Frames(2);
    // The earlier pointer belongs to a page that has been closed, so it is fetched again before
    // further use.
    tips = OpenWindow<TipsPageUiController>();
    ASSERT_NE(tips, nullptr);

    // Scrolls to the bottom first. Otherwise the view would already be at the top, and the check
    // after the tab change would pass without any reset.
    tips->slr->SetVerticalNormalizedPosition(0);
    tips->tagTgls[2]->SetIsOn(true);
    EXPECT_EQ(tips->descTxt->text(), Localize::AutoFormat(Localize::Txt("Tips_Desc_3")));
    RunSeconds(0.25);
    EXPECT_TRUE(AtTop(*tips->slr));

    const auto errors = [] {
        int n = 0;
        for (const auto& l : Log::Recent()) n += l.message == "Tips Tag配置不正确";
        return n;
    };
    // Earlier messages may already be in the log, so the test looks at the increase and not at the
    // total.
    const int before = errors();
    // A tag the page refuses: one error is logged, and the page keeps tag 3 and its text.
    tips->ShowTag(5);
    EXPECT_EQ(errors(), before + 1);
    EXPECT_EQ(tips->shownTag, 3);
    EXPECT_EQ(tips->descTxt->text(), Localize::AutoFormat(Localize::Txt("Tips_Desc_3")));

    NavigationManager::Back();
    Frames(2);
    EXPECT_EQ(OpenWindow<TipsPageUiController>(), nullptr);
}

TEST_F(BookInPlay, EveryTextTheBookNamesReadsInTheSixLanguagesAndEveryPictureIsShipped) {
    StartGame();
    std::vector<TextKey> keys = {
        book_text::TagIllustration, book_text::TagAchievement, book_text::TagStats,
        book_text::TagDiary,        book_text::Count,          book_text::Story,
        book_text::Claim,           book_text::ClaimDouble,    book_text::FilterAll,
        book_text::FilterAdventure, book_text::FilterPlayer,   book_text::FilterBattle,
        book_text::FilterShop,      book_text::DiaryTime,      book_text::DiaryPlace,
        book_text::TipsTitle};
    keys.insert(keys.end(), book_text::TipsTabs.begin(), book_text::TipsTabs.end());
    keys.insert(keys.end(), book_text::TipsDescs.begin(), book_text::TipsDescs.end());
    keys.insert(keys.end(), book_text::ValueTitles.begin(), book_text::ValueTitles.end());
    for (const char* kind :
         {"Book_Illustration_Plant", "Book_Illustration_Animal", "Book_Illustration_Matter",
          "Book_Illustration_Humanoid", "Book_Illustration_Supernatural"})
        keys.push_back(TextKey{kind});
    for (const auto& section : StatsUi::Sections()) keys.push_back(TextKey{section.header});
    for (std::string_view language : LocalizationManager::ServedLanguages) {
        localization->ChangeLanguage(language);
        for (const TextKey& key : keys) {
            const std::string text = Localize::Txt(key.key);
            // Both an empty result and the key handed back count as a missing text, so
            // "Tips_Title" shown as "Tips_Title" fails.
            EXPECT_FALSE(text.empty() || text == key.key) << key.key << " in " << language;
        }
    }
    // Both sides are read in whichever language the loop ended on, so the comparison holds for any
    // of them.
    EXPECT_EQ(Illustrations::TypeText("Animal"), Localize::Txt("Book_Illustration_Animal"));
    localization->ChangeLanguage(std::string(LocalizationManager::English));
    for (const char* path : book_art::All)
        EXPECT_TRUE(std::filesystem::exists(AssetPaths::In("sprites", std::string(path) + ".svg")))
            << path;
    // A type without a text of its own falls back to its raw name instead of showing nothing.
    EXPECT_EQ(Illustrations::TypeText("Dragonkin"), "Dragonkin");
}

TEST_F(BookInPlay, ATapOnAMonsterOpensTheCompendiumOnlyOverTheShownBattlePage) {
    StartGame();
    // Both hooks are static callables filled in from elsewhere. They are asserted first, because
    // the test calls them directly and an empty one could not be called.
    ASSERT_TRUE(MonsterSprite::compendiumTapAllowed);
    ASSERT_TRUE(MonsterSprite::openCompendium);
    EXPECT_TRUE(MonsterSprite::compendiumTapAllowed());

    const auto& groups = MonsterBookStore::MonsterStageGroup();
    const std::string& area = groups.front().first;
    // The area's last monster, because the book selects the first by itself: in an area with
    // several, a match below shows that the tapped key was really used.
    const std::string key = groups.front().second.Items().back();
    MonsterSprite::openCompendium(key);
    Frames(2);
    EXPECT_EQ(UiManager::CurrentActivePanel(), "Book");
    Illustrations* c = Illustrations::Instance();
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->currentArea, area);
    EXPECT_EQ(c->currentEnemy, key);
    // On the book, no tap reaches a monster's compendium.
    EXPECT_FALSE(MonsterSprite::compendiumTapAllowed());

    // Back on the battle page with a window open over it: no tap either.
    UiManager::SwitchPanel(UiManager::MainPanel::Battle);
    Frames(1);
    EXPECT_TRUE(MonsterSprite::compendiumTapAllowed());
    ASSERT_NE(TipsPageUiController::Open(), nullptr);
    Frames(1);
    EXPECT_FALSE(MonsterSprite::compendiumTapAllowed());
    // Back closes the window and leaves the battle panel in place, so taps are allowed again
    // without another panel switch.
    NavigationManager::Back();
    Frames(2);
    EXPECT_TRUE(MonsterSprite::compendiumTapAllowed());
}

}  // namespace
}  // namespace ashvale
