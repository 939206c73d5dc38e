/*
 * Checks how the game language is chosen at start, changed and stored, and how it picks texts,
 * prices and spacing. Two inputs are kept apart: the device locale, which decides the first
 * language, the number separators and the spaces, and the manager's language, which decides the
 * column read from a row. A manager is built as a plain object or, in the component test, on a
 * game object, and becomes the shared instance behind the static Localize calls. Locale and
 * instance are process-wide, so a test that depends on the locale sets it first.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

#include "engine/core/game_object.h"
#include "engine/log_base.h"
#include "engine/testing/world_fixture.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "foundation/localization/localization_manager.h"
#include "foundation/localization/localize.h"
#include "foundation/localization/no_breaking_space_text.h"
#include "foundation/text/device_locale.h"

namespace ashvale {
namespace {

using LM = LocalizationManager;

// Takes the columns in the order Sc, Tc, En, Jp, Kr, Ru, Fr. LanguageTexts has Japanese at index 2
// and English at index 3, so an argument list cannot be carried over from one to the other.
// Without the last argument the French column is empty.
UiTextData Text(std::string key, std::string sc, std::string tc, std::string en, std::string jp,
                std::string kr, std::string ru, std::string fr = "") {
    UiTextData r;
    r.Key() = std::move(key);
    r.SimplifiedChinese() = std::move(sc);
    r.TraditionalChinese() = std::move(tc);
    r.English() = std::move(en);
    r.Japanese() = std::move(jp);
    r.Korean() = std::move(kr);
    r.Russian() = std::move(ru);
    r.French() = std::move(fr);
    return r;
}

// Makes a new table set on each call, so a test can append a row, as the repeated key test does,
// without changing what another test reads.
std::shared_ptr<TableSet> Config() {
    auto set = std::make_shared<TableSet>();
    // Common_Ok has a French text on purpose of the column test: with French selected the result
    // must be OK and not D'accord, which shows that UI texts leave that column unread.
    set->config.uiText.dataArray = {
        Text("Common_Ok", "确定", "確定", "OK", "決定", "확인", "ОК", "D'accord"),
        Text("Common_Gold", "金币", "金幣", "Gold", "ゴールド", "골드", "Золото"),
    };
    return set;
}

// A save file that cannot be read.
class BrokenStore : public ILanguageStore {
  public:
    // The message of this exception must turn up again in the logged error, so the two strings
    // belong together.
    std::optional<std::string> Get() override { throw std::runtime_error("bad header"); }
    void Set(std::string_view language) override { stored = std::string(language); }
    // Empty until Set is called. Tests read this field directly because Get throws.
    std::optional<std::string> stored;
};

// Matches any part of the message, so callers can pass just a key. The type must match too: a key
// logged as an error does not count as a warning.
bool Logged(engine::LogType type, std::string_view text) {
    for (const auto& l : engine::Log::Recent())
        if (l.type == type && l.message.find(text) != std::string::npos) return true;
    return false;
}

// Sets the locale variables for one test and puts the old values back.
class ScopedLocaleEnv {
  public:
    // Clears the five variables before setting LANG, since a leftover LC_ALL or LANGUAGE on the
    // machine running the tests could override it. LANG is itself in the list, so its old value is
    // saved as well.
    explicit ScopedLocaleEnv(const char* lang) {
        for (const char* n : kNames) {
            const char* v = std::getenv(n);
            // Copied into a string because the pointer from getenv may become invalid once the
            // variable is changed. An unset variable is kept as nullopt, distinct from one set to
            // an empty string.
            saved_.push_back(v ? std::optional<std::string>(v) : std::nullopt);
            unsetenv(n);
        }
        setenv("LANG", lang, 1);
        // Comes after the variables are in place, so that the locale is read from the new values.
        DeviceLocale::Reset();
    }
    ~ScopedLocaleEnv() {
        // saved_ runs parallel to kNames: entry i holds the old value of name i. A variable that
        // was unset before is removed again instead of being left empty.
        for (std::size_t i = 0; i < std::size(kNames); ++i) {
            if (saved_[i])
                setenv(kNames[i], saved_[i]->c_str(), 1);
            else
                unsetenv(kNames[i]);
        }
        DeviceLocale::Reset();
    }

  private:
    static constexpr const char* kNames[] = {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LC_NUMERIC",
                                             "LANG"};
    std::vector<std::optional<std::string>> saved_;
};

// The region splits Chinese: CN and SG give simplified, TW and HK traditional. Spanish, French,
// Arabic and the plain C locale start in English, even though French is accepted when it comes
// from a save.
TEST(LocalizationManager, FirstStartTakesTheDeviceLanguageFromTheEnvironmentAndStoresIt) {
    struct Case {
        const char* lang;
        std::string_view expected;
    } cases[] = {
        {"zh_CN.UTF-8", LM::SimplifiedChinese},
        {"zh_SG.UTF-8", LM::SimplifiedChinese},
        {"zh_TW.UTF-8", LM::TraditionalChinese},
        {"zh_HK.UTF-8", LM::TraditionalChinese},
        {"ja_JP.UTF-8", LM::Japanese},
        {"en_GB.UTF-8", LM::English},
        {"ko_KR.UTF-8", LM::Korean},
        {"ru_RU.UTF-8", LM::Russian},
        {"es_ES.UTF-8", LM::English},
        {"fr_FR.UTF-8", LM::English},
        {"ar_SA.UTF-8", LM::English},
        {"C", LM::English},
    };
    for (const auto& c : cases) {
        ScopedLocaleEnv env(c.lang);
        auto store = std::make_shared<MemoryLanguageStore>();
        LM manager;
        // Succeeds in each round because the manager of the round before has been destroyed and no
        // longer holds the instance. While one is alive, a second Initialize returns false.
        ASSERT_TRUE(manager.Initialize(Config(), store));
        EXPECT_EQ(manager.language, c.expected) << c.lang;
        EXPECT_EQ(store->Get(), std::string(c.expected)) << c.lang;
    }
}

// The device is Japanese, so for the six other languages the result can come only from the store.
// French is taken from a save here, although ChangeLanguage refuses it.
TEST(LocalizationManager, StoredLanguageWinsOverTheDevice) {
    DeviceLocale::Set("ja_JP.UTF-8");
    for (auto stored : {LM::SimplifiedChinese, LM::TraditionalChinese, LM::Japanese, LM::English,
                        LM::Korean, LM::Russian, LM::French}) {
        auto store = std::make_shared<MemoryLanguageStore>(std::string(stored));
        LM manager;
        ASSERT_TRUE(manager.Initialize(Config(), store));
        EXPECT_EQ(manager.language, stored);
        EXPECT_EQ(store->Get(), std::string(stored));
    }
}

// A throwing store must not stop the start: Initialize still returns true, logs the exception's
// message and writes the device language, so the store receives Korean.
TEST(LocalizationManager, UnreadableSaveFallsBackToTheDeviceAndStoresIt) {
    DeviceLocale::Set("ko_KR.UTF-8");
    auto store = std::make_shared<BrokenStore>();
    LM manager;
    ASSERT_TRUE(manager.Initialize(Config(), store));
    EXPECT_EQ(manager.language, LM::Korean);
    EXPECT_EQ(store->stored, std::string(LM::Korean));
    EXPECT_TRUE(Logged(engine::LogType::Error, "Savefile has broken:bad header"));
}

TEST(LocalizationManager, FirstCopyStaysTheInstance) {
    DeviceLocale::Set("en_US");
    LM first;
    ASSERT_TRUE(first.Initialize(Config(), std::make_shared<MemoryLanguageStore>()));
    auto store = std::make_shared<MemoryLanguageStore>("Russian");
    LM second;
    // The refused copy must leave the first one untouched. Its store says Russian, so a leak of
    // its settings would show up in first.language, which has to stay English.
    EXPECT_FALSE(second.Initialize(Config(), store));
    EXPECT_EQ(LM::Instance(), &first);
    EXPECT_EQ(first.language, LM::English);
}

TEST(LocalizationManager, RepeatedUiTextKeyFailsTheStart) {
    auto set = Config();
    // Common_Ok is already in the table, so this row makes the key a duplicate even though its
    // texts differ.
    set->config.uiText.dataArray.push_back(Text("Common_Ok", "", "", "again", "", "", ""));
    LM manager;
    EXPECT_THROW(manager.Initialize(set, std::make_shared<MemoryLanguageStore>()),
                 std::invalid_argument);
    // The manager object still exists at this point, so the null instance shows that a failed
    // start does not leave it registered.
    EXPECT_EQ(LM::Instance(), nullptr);
}

class LocalizationComponent : public engine::testing::WorldFixture {};

TEST_F(LocalizationComponent, FirstCopyWakesAndOutlivesScenesLaterCopiesAreDestroyed) {
    DeviceLocale::Set("ja_JP.UTF-8");
    auto store = std::make_shared<MemoryLanguageStore>();
    // Store and configuration are handed over before AddComponent, because the component wakes
    // inside that call: instance, language and stored value are checked right after it with no
    // frame in between.
    LM::UseLanguageStore(store);
    LM::UseConfiguration(Config());
    auto* go = engine::GameObject::Create("LocalizationManager");
    auto* manager = go->AddComponent<LM>();
    EXPECT_EQ(LM::Instance(), manager);
    EXPECT_EQ(manager->language, LM::Japanese);
    EXPECT_EQ(store->Get(), "Japanese");
    EXPECT_TRUE(go->IsDontDestroyOnLoad());
    EXPECT_EQ(Localize::Txt("Common_Gold"), "ゴールド");

    auto* later = engine::GameObject::Create("LocalizationManager (later scene)");
    // The Ref turns false when its object is destroyed, so the test can ask about the later object
    // without touching a dangling pointer.
    engine::Ref<engine::GameObject> laterRef = later;
    later->AddComponent<LM>();
    EXPECT_FALSE(laterRef);  // destroyed at once
    EXPECT_EQ(LM::Instance(), manager);
    // Runs a frame to show that the clean-up of the later copy does not clear the instance held by
    // the first.
    Frames(1);
    EXPECT_EQ(LM::Instance(), manager);
}

// Starts from an initialized English manager on an English device; tests then assign
// manager.language directly, which switches the column without going through ChangeLanguage.
class LocalizationFixture : public ::testing::Test {
  protected:
    void SetUp() override {
        DeviceLocale::Set("en_US.UTF-8");
        ASSERT_TRUE(manager.Initialize(Config(), store));
    }
    // Declared before the manager, so it is destroyed after it.
    std::shared_ptr<MemoryLanguageStore> store = std::make_shared<MemoryLanguageStore>("English");
    LM manager;
};

// The Russian text is spelt in Cyrillic letters and differs from the English OK, though the two
// look alike. An unknown or empty language falls back to English here, unlike
// ReturnTextByLanguage, which gives "error".
TEST_F(LocalizationFixture, GetTextPicksTheColumnOfTheLanguage) {
    struct Case {
        std::string_view language;
        const char* text;
    } cases[] = {
        {LM::SimplifiedChinese, "确定"},
        {LM::TraditionalChinese, "確定"},
        {LM::Japanese, "決定"},
        {LM::English, "OK"},
        {LM::Korean, "확인"},
        {LM::Russian, "ОК"},
        {LM::French, "OK"},  // table-only languages read English UI texts
        {"Klingon", "OK"},
        {"", "OK"},
    };
    for (const auto& c : cases) {
        manager.language = std::string(c.language);
        EXPECT_EQ(manager.GetText("Common_Ok"), c.text) << c.language;
        EXPECT_EQ(Localize::Txt("Common_Ok"), c.text) << c.language;
    }
}

TEST_F(LocalizationFixture, MissingKeyShowsTheKeyAndWarnsOnlyInDebugMode) {
    EXPECT_EQ(Localize::Txt("Nope_Key"), "Nope_Key");
    // Has to be checked before debugMode is switched on, because the later lookup logs the warning
    // that this line expects to be absent.
    EXPECT_FALSE(Logged(engine::LogType::Warning, "Nope_Key"));
    manager.debugMode = true;
    EXPECT_EQ(Localize::Txt("Nope_Key"), "Nope_Key");
    EXPECT_TRUE(Logged(engine::LogType::Warning, "没有在多语言文件中找到该Key：Nope_Key"));
}

TEST_F(LocalizationFixture, ReturnTextByLanguageServesAllThirteenPositions) {
    // The positions must follow LM::Languages, since the loop expects the text at index i for the
    // language at index i. Index 2 is Japanese and index 3 English.
    LanguageTexts texts = {"sc", "tc", "jp", "en", "kr", "ru", "es",
                           "vi", "it", "pt", "fr", "th", "ar"};
    for (std::size_t i = 0; i < LM::Languages.size(); ++i) {
        manager.language = std::string(LM::Languages[i]);
        EXPECT_EQ(manager.ReturnTextByLanguage(texts), texts[i]) << LM::Languages[i];
    }
    // A language outside the list has no position, so the call returns the literal "error" and
    // logs the language's name.
    manager.language = "Klingon";
    EXPECT_EQ(Localize::Select(texts), "error");
    EXPECT_TRUE(Logged(engine::LogType::Error, "没有找到该语言的对应数据：Klingon"));
}

// The field names matter: Localize picks its mail overloads by the presence of title_sc and
// content_sc, and reads Japanese from the ja fields, not jp. The values all differ, so a swapped
// column would show.
struct FakeMail {
    std::string title_sc = "sc", title_tc = "tc", title_en = "en", title_ja = "ja", title_kr = "kr",
                title_ru = "ru";
    std::string content_sc = "c-sc", content_tc = "c-tc", content_en = "c-en", content_ja = "c-ja",
                content_kr = "c-kr", content_ru = "c-ru";
};

TEST_F(LocalizationFixture, RowOperationsPickTheirColumns) {
    // The sheet order differs from the order of LanguageTexts, so mixing up the two would return
    // desc-en where desc-jp is expected.
    SkillBattleData skill;  // its descriptions run Sc, Tc, En, Jp in the sheet
    skill.NameJp() = "name-jp";
    skill.DescJp() = "desc-jp";
    skill.DescEn() = "desc-en";
    skill.DescFr() = "desc-fr";
    StageData stage;
    stage.Jp() = "stage-jp";
    stage.Fr() = "stage-fr";
    MonsterData monster;
    monster.StoryJp() = "story-jp";
    InfoData info;
    info.TitleJp() = "title-jp";
    FakeMail mail;

    manager.language = std::string(LM::Japanese);
    EXPECT_EQ(Localize::SelectName(skill), "name-jp");
    EXPECT_EQ(Localize::SelectDesc(skill), "desc-jp");
    EXPECT_EQ(Localize::Select(stage), "stage-jp");
    EXPECT_EQ(Localize::SelectStory(monster), "story-jp");
    // InfoData and the mail share the name SelectTitle. A row with a TitleSc() method takes the
    // thirteen-column version, a mail with a title_sc field the six-language one.
    EXPECT_EQ(Localize::SelectTitle(info), "title-jp");
    EXPECT_EQ(Localize::SelectTitle(mail), "ja");
    EXPECT_EQ(Localize::SelectContent(mail), "c-ja");

    // An edited save with a table-only language: UI texts and mails in English, rows in it.
    manager.language = std::string(LM::French);
    EXPECT_EQ(Localize::Txt("Common_Gold"), "Gold");
    EXPECT_EQ(Localize::SelectDesc(skill), "desc-fr");
    EXPECT_EQ(Localize::Select(stage), "stage-fr");
    // French is index 10, which SelectSix fills with the English text, so the mail reads "en"
    // while the rows above have a French column of their own.
    EXPECT_EQ(Localize::SelectTitle(mail), "en");
    EXPECT_EQ(Localize::SelectContent(mail), "c-en");
}

TEST_F(LocalizationFixture, ChangingTheLanguageStoresItAndRaisesTheEventOnce) {
    int raised = 0;
    std::string seen;
    // Declared after raised and seen, which its listener captures by reference, so the connection
    // is destroyed before they are.
    engine::ScopedConnection c = LM::OnLanguageChange.Connect([&] {
        ++raised;
        seen = Localize::Txt("Common_Ok");
    });
    manager.ChangeLanguage(LM::Korean);
    EXPECT_EQ(raised, 1);
    EXPECT_EQ(seen, "확인");  // listeners read the new language
    EXPECT_EQ(manager.language, LM::Korean);
    EXPECT_EQ(store->Get(), "Korean");

    // French can be read from a save but not chosen through this call. The refusal must come
    // before any effect: no second event, and the store keeps Korean.
    EXPECT_THROW(manager.ChangeLanguage(LM::French), std::invalid_argument);
    EXPECT_EQ(raised, 1);
    EXPECT_EQ(store->Get(), "Korean");
}

// The game language picks the price and the device picks the separators. Korean on a Russian
// device takes 1200 and groups it with a no-break space; English on a German device takes 0.99 and
// writes 0,99.
TEST_F(LocalizationFixture, PricesFollowTheGameLanguageAndTheDeviceCulture) {
    PayPackData pack;
    pack.PriceEn() = 0.99f;
    pack.PriceJp() = 120;
    pack.PriceKr() = 1200;
    struct Case {
        std::string_view language;
        const char* device;
        const char* price;
    } cases[] = {
        {LM::SimplifiedChinese, "en_US", "0.99"},
        {LM::TraditionalChinese, "en_US", "0.99"},
        {LM::English, "en_US", "0.99"},
        {LM::Russian, "en_US", "0.99"},
        {LM::Japanese, "en_US", "120"},
        {LM::Korean, "en_US", "1,200"},
        {LM::Korean, "ru_RU", "1\u00A0200"},
        {LM::English, "de_DE", "0,99"},
        {LM::French, "fr_FR", "0,99"},
    };
    for (const auto& c : cases) {
        DeviceLocale::Set(c.device);
        manager.language = std::string(c.language);
        EXPECT_EQ(Localize::SelectPrice(pack), c.price) << c.language << " on " << c.device;
    }
    // Covers grouping and two decimals together: 1234.5 gains a comma and a trailing zero.
    pack.PriceEn() = 1234.5f;
    DeviceLocale::Set("en_US");
    manager.language = std::string(LM::English);
    EXPECT_EQ(Localize::SelectPrice(pack), "1,234.50");
}

TEST_F(LocalizationFixture, AutoFormatKeepsSpacesOnlyOnEnglishDevices) {
    struct Case {
        const char* device;
        std::string_view language;
        const char* in;
        const char* out;
    } cases[] = {
        {"ja_JP", LM::Japanese, "Lv 5", "Lv\u00A05"},
        {"en_US", LM::English, "Lv 5", "Lv 5"},
        {"en_US", LM::Japanese, "Lv 5", "Lv 5"},  // the device decides, not the game
        {"ru_RU", LM::English, "a b  c", "a\u00A0b\u00A0\u00A0c"},
        {"en_US", LM::English, "<ef>Hit</ef> now", "<color=#FFAF93>Hit</color> now"},
        {"ko_KR", LM::Korean, "<st>x</st> y", "<color=#FFEC8B>x</color>\u00A0y"},
    };
    for (const auto& c : cases) {
        DeviceLocale::Set(c.device);
        manager.language = std::string(c.language);
        EXPECT_EQ(Localize::AutoFormat(c.in), c.out) << c.device << " " << c.in;
    }
}

// A nullopt means the widget keeps its text. A text without an ordinary space is left alone even
// if it holds tags, as the "ab" case shows, and a text already converted has no ordinary space
// left.
TEST(NoBreakingSpaceText, ReformatsOnlyWhenTheTextWouldChange) {
    DeviceLocale::Set("en_US");
    EXPECT_EQ(NoBreakingSpaceText::Reformat("Lv 5"), std::nullopt);
    EXPECT_EQ(NoBreakingSpaceText::Reformat("<ef>a</ef> b"), "<color=#FFAF93>a</color> b");
    EXPECT_EQ(NoBreakingSpaceText::Reformat("<ef>ab</ef>"), std::nullopt);  // no space
    DeviceLocale::Set("zh_CN");
    EXPECT_EQ(NoBreakingSpaceText::Reformat("Lv 5"), "Lv\u00A05");
    EXPECT_EQ(NoBreakingSpaceText::Reformat("Lv\u00A05"), std::nullopt);  // already done
}

class NoBreakingSpaceWidget : public engine::testing::WorldFixture {
  protected:
    // The Text goes on the object first, because the no-break component looks it up with
    // GetComponent when it wakes.
    engine::Text* MakeText(const char* initial) {
        auto* go = engine::CreateUiObject("Label", nullptr);
        auto* text = go->AddComponent<engine::Text>();
        text->SetText(initial);
        go->AddComponent<NoBreakingSpaceTextComponent>();
        return text;
    }
};

TEST_F(NoBreakingSpaceWidget, TextsSetDuringAFrameLoseTheirSpacesBeforeTheyAreDrawn) {
    DeviceLocale::Set("ja_JP.UTF-8");
    auto* text = MakeText("Lv 5");
    Frames(1);
    EXPECT_EQ(text->text(), "Lv\u00A05");
    // Set after a frame has already run, to show that the component keeps watching the text and
    // does not convert just the first one.
    text->SetText("<tu>Tap</tu> here");
    Frames(1);
    EXPECT_EQ(text->text(), "<color=#E07F00>Tap</color>\u00A0here");
}

TEST_F(NoBreakingSpaceWidget, EnglishDeviceKeepsTheSpaces) {
    DeviceLocale::Set("en_US.UTF-8");
    auto* text = MakeText("Lv 5");
    Frames(2);
    EXPECT_EQ(text->text(), "Lv 5");
}

}  // namespace
}  // namespace ashvale
