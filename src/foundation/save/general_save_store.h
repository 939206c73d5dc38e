#pragma once
// Typed access to the general keys of the save file: audio settings, play times, the save
// time text, statistics and a few small flags. Only the cached object is written.
#include <cstdint>
#include <map>
#include <string>

#include "engine/savefile/ordered_set.h"
#include "engine/time/datetime.h"

namespace ashvale {

class GeneralSaveStore {
  public:
    using Dictionary = std::map<std::string, std::int32_t>;

    static float BgmVolume();  // default 0.6
    static void SetBgmVolume(float v);
    static float SfxVolume();  // default 0.6
    static void SetSfxVolume(float v);

    // Trusted-clock times; the trusted clock's now when absent.
    static engine::DateTime GameStartTime();
    static void SetGameStartTime(engine::DateTime t);
    static engine::DateTime GameQuitTime();
    static void SetGameQuitTime(engine::DateTime t);

    // The device's local time of the last save as "MM/dd/yyyy HH:mm:ss"; now when absent.
    static std::string SaveTime();
    static void SetSaveTime(const std::string& text);
    static void SetSaveTime(engine::DateTime localTime);

    static Dictionary Stats();  // empty when absent
    static void SetStats(const Dictionary& stats);
    static Dictionary MonsterStatistics();
    static void SetMonsterStatistics(const Dictionary& stats);

    static std::int32_t AchievementProgress(const std::string& achievement);
    static void SetAchievementProgress(const std::string& achievement, std::int32_t progress);
    static bool AchievementRewardGotten(const std::string& achievement, int rewardIndex);
    static void SetAchievementRewardGotten(const std::string& achievement, int rewardIndex,
                                           bool gotten);
    static std::int32_t AdCount();
    static void SetAdCount(std::int32_t count);
    // Read diary keys: written as a list, read back as a set.
    static engine::OrderedSet<std::string> Diary();
    static void SetDiary(const engine::OrderedSet<std::string>& keys);
    static bool TutorialIsClear(int tutorial);
    static void SetTutorialIsClear(int tutorial, bool clear);
    static bool TutorialIsSkip();
    static void SetTutorialIsSkip(bool skip);
};

}  // namespace ashvale
