/*
 * Shows the achievements as a list of rows that can be filtered by category, with claim and ad
 * buttons on the rows. AchievementUI builds a row per achievement, then filters and orders them by
 * activating rows and moving them among their siblings. A row keeps a key rather than its texts
 * and repaints itself when an update for that key arrives, while the list re-sorts on the general
 * update. Rows must be built before sorting, since sorting finds them by object name, which
 * SetupInfo sets to the key.
 */
#include "progression/book_achievements.h"

#include <algorithm>
#include <charconv>
#include <filesystem>

#include "engine/log.h"
#include "engine/render/asset_paths.h"
#include "foundation/config/table_registry.h"
#include "foundation/localization/localization_manager.h"
#include "foundation/localization/localize.h"
#include "foundation/shell/page_kit.h"
#include "progression/book_texts.h"

namespace ashvale {
using namespace engine;

namespace {
using Status = Achievement::AchievementStatus;

// Replaces each occurrence of mark. The search resumes behind the inserted value, so a value that
// contains the mark itself cannot loop. The mark must not be empty.
std::string Replaced(std::string text, std::string_view mark, const std::string& value) {
    for (auto at = text.find(mark); at != std::string::npos;
         at = text.find(mark, at + value.size()))
        text.replace(at, mark.size(), value);
    return text;
}

// The number after "_" in a key; keys without one sort first.
std::int64_t KeyNumber(const std::string& key) {
    // Takes the digits after the last underscore, so "Achievement_10" gives 10 and sorts after
    // "Achievement_2", which plain text order would reverse. Without digits there, n stays -1.
    const auto at = key.rfind('_');
    std::int64_t n = -1;
    if (at != std::string::npos)
        (void)std::from_chars(key.data() + at + 1, key.data() + key.size(), n);
    return n;
}

// The path comes without an extension; either file type is enough.
bool SpriteExists(const std::string& path) {
    for (const char* ext : {".svg", ".png"})
        if (std::filesystem::exists(AssetPaths::In("sprites", path + ext))) return true;
    return false;
}

const Config& GameConfig() {
    return TableRegistry::Current().GetConfig();
}

constexpr Color kDimProgress{0.75f, 0.68f, 0.6f, 1}, kDimDesc{0.68f, 0.61f, 0.53f, 1};
}  // namespace

// Takes the largest value that still fits, again and again. The list must stay in descending order
// with pairs such as 9 and 4 included: 14 gives X, then IV. Numbers outside 1 to 3999 give an
// empty text.
std::string AchievementInfo::IntToRoman(std::int32_t n) {
    if (n < 1 || n > 3999) return {};
    static constexpr std::pair<std::int32_t, const char*> kDigits[] = {
        {1000, "M"}, {900, "CM"}, {500, "D"}, {400, "CD"}, {100, "C"}, {90, "XC"}, {50, "L"},
        {40, "XL"},  {10, "X"},   {9, "IX"},  {5, "V"},    {4, "IV"},  {1, "I"}};
    std::string out;
    for (const auto& [value, digits] : kDigits)
        for (; n >= value; n -= value) out += digits;
    return out;
}

std::string AchievementInfo::IconOf(const std::string& achievementKey) {
    const std::string icon = GameConfig().achievementIconPath + "/" + achievementKey;
    if (SpriteExists(icon)) return icon;
    Log::Warning("[AchievementInfo](SetupInfo) 没有找到图标资源：" + icon);
    return book_art::NoIcon;
}

// The goal index starts at 0, so index 1 is shown as "II". An achievement with a single tier gets
// no numeral.
std::string AchievementInfo::TitleOf(const Achievement& a) {
    if (a.Length() <= 1) return a.Name();
    return a.Name() + " - " + IntToRoman(a.CurrentGoalIndex() + 1);
}

// Fills the marks the text contains. The target string is read as an area key for {area} and as a
// monster key for {EnemyKey}; a key without a table row leaves an empty text in its place.
std::string AchievementInfo::DescOf(const Achievement& a) {
    std::string text = a.Desc();
    const TableRegistry& tables = TableRegistry::Current();
    if (text.find("{area}") != std::string::npos) {
        const AreaData* area = tables.AreaDataByKey().Find(a.TargetStr());
        text = Replaced(text, "{area}", area ? Localize::SelectName(*area) : std::string());
    }
    if (text.find("{num}") != std::string::npos)
        text = Replaced(text, "{num}", std::to_string(a.CurrentGoal()));
    if (text.find("{EnemyKey}") != std::string::npos) {
        const MonsterData* monster = tables.MonsterDataByKey().Find(a.TargetStr());
        text =
            Replaced(text, "{EnemyKey}", monster ? Localize::SelectName(*monster) : std::string());
    }
    return text;
}

void AchievementInfo::SetupInfo(const Achievement& a) {
    // SortAchievement looks the row up by this name, so it has to equal the key.
    gameObject()->name = a.Key();
    key = a.Key();
    updated_.Disconnect();
    updated_ = AchievementManager::OnAchievementUpdateByKey.Connect(
        this, [this](const std::string& k) { OnAchievementUpdated(k); });
    if (!languageChanged_.Connected())
        languageChanged_ =
            LocalizationManager::OnLanguageChange.Connect(this, [this] { Refresh(); });
    // The pictures are set once: the icon (a placeholder for one the assets lack), the reward.
    iconImg->SetSprite(IconOf(key));
    // Every achievement pays soul.
    rewardImg->SetSprite(GameConfig().sourceIconPath + "/top_bar_soul");
    (void)getBtn->onClick.AddListener([this] { OnGetClick(); });
    (void)adsGetBtn->onClick.AddListener([this] { OnAdsGetClick(); });
    // Set before Refresh and tested in OnEnable, which may run before the row has a key to show.
    isSetUp = true;
    Refresh();
}

void AchievementInfo::OnEnable() {
    if (isSetUp) Refresh();
}

void AchievementInfo::OnDestroy() {
    updated_.Disconnect();
    languageChanged_.Disconnect();
}

void AchievementInfo::Refresh() {
    // A hidden row skips the work; OnEnable repaints it when it is shown again, so no update is
    // lost.
    if (!gameObject()->activeInHierarchy()) return;
    const Achievement* a = Bound();
    if (!a) return;
    titleTxt->SetText(TitleOf(*a));
    descTxt->SetText(DescOf(*a));
    progressTxt->SetText(std::to_string(a->Progress()) + "/" + std::to_string(a->CurrentGoal()));
    getBtnTxt->SetText(Localize::Txt("Book_Achievement_Get"));
    rewardTxt->SetText(std::to_string(a->CurrentReward()));
    const Status status = a->Status();
    const bool finished = status == Status::AllComplete;
    clearBG->SetActive(finished);
    finishMark->SetActive(finished);
    getBtn->gameObject()->SetActive(!finished);
    // A tier still in progress keeps its button visible but not clickable.
    getBtn->SetInteractable(status == Status::Complete);
    adsGetBtn->gameObject()->SetActive(ShowsAdButton(*a));
    rewardImg->gameObject()->SetActive(!finished);
    rewardTxt->gameObject()->SetActive(!finished);
    // The bar stays full for a claimable or finished achievement. In progress it is the share of
    // the current goal, so 15 of 20 gives 0.75; the max keeps a goal of 0 from dividing by zero.
    float bar = 1;
    if (status == Status::Progressing)
        bar = a->Progress() == 0 ? 0.0f
                                 : static_cast<float>(a->Progress()) /
                                       static_cast<float>(std::max(1, a->CurrentGoal()));
    progressBar->SetValue(bar);
    progressTxt->SetColor(finished ? kDimProgress : theme::Ink::Dark);
    descTxt->SetColor(finished ? kDimDesc : theme::Ink::Soft);
}

void AchievementInfo::OnGetClick() {
    if (Achievement* a = Bound()) (void)AchievementManager::GetReward(*a, false);
}

void AchievementInfo::OnAdsGetClick() {
    if (const Achievement* a = Bound()) AchievementManager::AdsOnClick(*a);
}

void AchievementInfo::OnAchievementUpdated(const std::string& updatedKey) {
    if (updatedKey == key) Refresh();
}

// Returns pointers into the given vector, so they hold only while it is left unchanged.
std::vector<const Achievement*> AchievementUI::Order(const std::vector<Achievement>& all,
                                                     bool showAll, AchievementCategory category) {
    std::vector<const Achievement*> shown;
    for (const Achievement& a : all)
        if (showAll || a.Category() == category) shown.push_back(&a);
    std::stable_sort(shown.begin(), shown.end(), [](const Achievement* x, const Achievement* y) {
        // Relies on the enum's numbers: Complete is 3, Progressing 2 and AllComplete 1, so
        // claimable rows come first and finished ones last. Equal statuses go by the higher
        // progress share, then by the lower key number.
        if (x->Status() != y->Status()) return x->Status() > y->Status();
        if (x->ProgressPre() != y->ProgressPre()) return x->ProgressPre() > y->ProgressPre();
        return KeyNumber(x->Key()) < KeyNumber(y->Key());
    });
    return shown;
}

void AchievementUI::Awake() {
    for (int i = 0; i < kFilterCount; ++i)
        if (toggles[static_cast<std::size_t>(i)])
            (void)toggles[static_cast<std::size_t>(i)]->onValueChanged.AddListener(
                [this, i](bool on) { OnFilter(i, on); });
    CreateInfos();
    SortAchievement();
}

void AchievementUI::CreateInfos() {
    Transform* t = content->transform();
    // Runs backwards because destroying a child shifts the ones after it. The removal is immediate
    // so that no old row with the same name is left for the lookup to find.
    for (int i = t->childCount() - 1; i >= 0; --i) DestroyImmediate(t->GetChild(i)->gameObject());
    kit::Page page("Achievements", content.Get());
    kit::Box list(&page, content.Get());
    for (const Achievement& a : AchievementManager::Achievements())
        (void)AchievementInfo::Build(list, a);
}

void AchievementUI::OnFilter(int index, bool on) {
    // Ignores the toggle being switched off; the one switched on decides the filter.
    if (!on) return;
    showAll = index == 0;
    // Toggle 0 stands for all, so toggle 1 maps to category value 0.
    if (!showAll) selectedCategory = static_cast<AchievementCategory>(index - 1);
    SortAchievement();
}

void AchievementUI::SortAchievement() {
    const auto shown = Order(AchievementManager::Achievements(), showAll, selectedCategory);
    Transform* t = content->transform();
    // Hides all rows first, so those the filter leaves out stay hidden. The shown ones then take
    // sibling places 0, 1, 2 and so on.
    for (int i = 0; i < t->childCount(); ++i) t->GetChild(i)->gameObject()->SetActive(false);
    int at = 0;
    for (const Achievement* a : shown) {
        Transform* row = t->Find(a->Key());
        if (!row) continue;
        row->gameObject()->SetActive(true);
        row->SetSiblingIndex(at++);
    }
}

// Sorts explicitly as well, so the order is fresh even when the first toggle is absent or its
// selection raises no event.
void AchievementUI::ShowDefault() {
    SelectAll();
    SortAchievement();
}

void AchievementUI::SelectAll() {
    if (toggles[0]) toggles[0]->SetIsOn(true);
}

// Updates are not followed while the list is disabled, so the sort in ShowDefault catches up on
// them.
void AchievementUI::OnEnable() {
    updated_ = AchievementManager::OnAchievementUpdate.Connect(this, [this] { SortAchievement(); });
    ShowDefault();
}

void AchievementUI::OnDisable() {
    updated_.Disconnect();
    // Resets the filter on closing, after the update connection is gone.
    SelectAll();
}

}  // namespace ashvale
