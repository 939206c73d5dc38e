#pragma once
// The book's achievement tab: a row per achievement with its tier, progress, reward and claim
// buttons (the ad doubles a claim of 15 or more), filtered by category and ordered so that
// claimable rows come first. The rows read AchievementManager and ask it to pay.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/event.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/widgets.h"
#include "foundation/shell/ui_kit.h"
#include "progression/achievement.h"

namespace ashvale {

namespace kit {
class Box;
class Page;
}  // namespace kit

class AchievementInfo : public engine::Component {
  public:
    static constexpr std::int32_t MinAdReward = 15;

    // "I" to "MMMCMXCIX"; empty outside 1 .. 3999.
    static std::string IntToRoman(std::int32_t n);
    // The achievement's icon; a missing one logs one warning and stands in the placeholder.
    static std::string IconOf(const std::string& achievementKey);
    // The name, with " - " and the tier in Roman numerals when there is more than one tier.
    static std::string TitleOf(const Achievement& a);
    // The description with "{area}", "{num}" and "{EnemyKey}" filled in.
    static std::string DescOf(const Achievement& a);
    static bool ShowsAdButton(const Achievement& a) {
        return a.Status() == Achievement::AchievementStatus::Complete &&
               a.CurrentReward() >= MinAdReward;
    }

    // A row for `a` under `content`.
    static AchievementInfo* Build(kit::Box& content, const Achievement& a);

    engine::Ref<engine::GameObject> clearBG, finishMark;
    engine::Ref<engine::Text> titleTxt, progressTxt, descTxt, rewardTxt, getBtnTxt;
    engine::Ref<engine::Image> iconImg, rewardImg;
    engine::Ref<UiKit::ProgressBar> progressBar;
    engine::Ref<engine::Button> getBtn, adsGetBtn;
    std::string key;
    bool isSetUp = false;

    void SetupInfo(const Achievement& a);
    void Refresh();
    void OnGetClick();
    void OnAdsGetClick();
    void OnAchievementUpdated(const std::string& updatedKey);

  protected:
    void OnEnable() override;
    void OnDestroy() override;

  private:
    Achievement* Bound() const { return AchievementManager::Find(key); }
    engine::Connection updated_, languageChanged_;
};

class AchievementUI : public engine::Component {
  public:
    static constexpr int kFilterCount = 5;  // all, then the four categories

    // The shown achievements in order: claimable, in progress by falling progress, then the
    // finished ones; equals by the number after "_" in the key (2 before 10).
    static std::vector<const Achievement*> Order(const std::vector<Achievement>& all, bool showAll,
                                                 AchievementCategory category);

    static AchievementUI* Build(kit::Page& page, kit::Box& tab);

    std::array<engine::Ref<engine::Toggle>, kFilterCount> toggles;  // all, adventure, player,
                                                                    // battle, shop
    engine::Ref<engine::GameObject> content;
    AchievementCategory selectedCategory = AchievementCategory::Adventure;
    bool showAll = true;

    void CreateInfos();
    void SortAchievement();
    void ShowDefault();
    void SelectAll();
    void OnFilter(int index, bool on);

  protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

  private:
    engine::Connection updated_;
};

}  // namespace ashvale
