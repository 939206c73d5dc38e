/*
 * Gives each setting, time, statistic and flag a fixed text key in SaveManager's save data.
 * Nothing is cached here: getters read the current value or a default, and setters replace it
 * there. The key is spelled out in both getter and setter, so the two must change together, and a
 * changed key no longer finds values in existing saves.
 */
#include "foundation/save/general_save_store.h"

#include <fmt/format.h>

#include <vector>

#include "engine/time/clock.h"
#include "foundation/save/save_manager.h"
#include "foundation/save/store_read.h"
#include "foundation/trusted_clock.h"

namespace ashvale {
using engine::DateTime;

namespace {
engine::SaveFile& D() {
    return SaveManager::data();
}
}  // namespace

float GeneralSaveStore::BgmVolume() {
    return StoreRead("AudioSetting/BgmVolume", 0.6f);
}
void GeneralSaveStore::SetBgmVolume(float v) {
    D().Save("AudioSetting/BgmVolume", v);
}
float GeneralSaveStore::SfxVolume() {
    return StoreRead("AudioSetting/SfxVolume", 0.6f);
}
void GeneralSaveStore::SetSfxVolume(float v) {
    D().Save("AudioSetting/SfxVolume", v);
}

// An absent time is answered with now but not stored, so repeated calls give moving results until
// SetGameStartTime is called.
DateTime GeneralSaveStore::GameStartTime() {
    if (!D().KeyExists("Time/GameStartTime")) return TrustedClock::UtcNow();
    return StoreRead("Time/GameStartTime", TrustedClock::UtcNow());
}
void GeneralSaveStore::SetGameStartTime(DateTime t) {
    D().Save("Time/GameStartTime", t);
}
// Like the start time, absent reads as now, so the time passed since quitting comes out as about
// zero.
DateTime GeneralSaveStore::GameQuitTime() {
    if (!D().KeyExists("Time/GameQuitTime")) return TrustedClock::UtcNow();
    return StoreRead("Time/GameQuitTime", TrustedClock::UtcNow());
}
void GeneralSaveStore::SetGameQuitTime(DateTime t) {
    D().Save("Time/GameQuitTime", t);
}

// Uses the device clock, unlike the two times above, and returns text rather than a time.
std::string GeneralSaveStore::SaveTime() {
    if (!D().KeyExists("Time/SaveTime")) return engine::Clock::Now().ToString();
    return StoreRead("Time/SaveTime", engine::Clock::Now().ToString());
}
void GeneralSaveStore::SetSaveTime(const std::string& text) {
    D().Save("Time/SaveTime", text);
}
void GeneralSaveStore::SetSaveTime(DateTime localTime) {
    SetSaveTime(localTime.ToString());
}

GeneralSaveStore::Dictionary GeneralSaveStore::Stats() {
    return StoreRead("Stats", Dictionary{});
}
void GeneralSaveStore::SetStats(const Dictionary& stats) {
    D().Save("Stats", stats);
}
GeneralSaveStore::Dictionary GeneralSaveStore::MonsterStatistics() {
    return StoreReadCounts("MonsterStatistics");
}
void GeneralSaveStore::SetMonsterStatistics(const Dictionary& stats) {
    D().Save("MonsterStatistics", stats);
}

std::int32_t GeneralSaveStore::AchievementProgress(const std::string& a) {
    return StoreRead(fmt::format("Achievement/{}/progress", a), 0);
}
void GeneralSaveStore::SetAchievementProgress(const std::string& a, std::int32_t p) {
    D().Save(fmt::format("Achievement/{}/progress", a), p);
}
// Each reward index has its own flag: achievement "a" with index 2 uses
// "Achievement/a/rewardGotten_2".
bool GeneralSaveStore::AchievementRewardGotten(const std::string& a, int i) {
    return StoreRead(fmt::format("Achievement/{}/rewardGotten_{}", a, i), false);
}
void GeneralSaveStore::SetAchievementRewardGotten(const std::string& a, int i, bool gotten) {
    D().Save(fmt::format("Achievement/{}/rewardGotten_{}", a, i), gotten);
}
std::int32_t GeneralSaveStore::AdCount() {
    return StoreRead("AdCount", 0);
}
void GeneralSaveStore::SetAdCount(std::int32_t count) {
    D().Save("AdCount", count);
}

engine::OrderedSet<std::string> GeneralSaveStore::Diary() {
    return StoreRead("Diary", engine::OrderedSet<std::string>{});
}
// Items() hands over the plain list, which is the stored form; Diary() asks for a set from the
// same key.
void GeneralSaveStore::SetDiary(const engine::OrderedSet<std::string>& keys) {
    D().Save("Diary", keys.Items());
}
// One flag per tutorial number, while the skip flag below is a single one for all tutorials.
bool GeneralSaveStore::TutorialIsClear(int t) {
    return StoreRead(fmt::format("Tutorial/isClear_{}", t), false);
}
void GeneralSaveStore::SetTutorialIsClear(int t, bool clear) {
    D().Save(fmt::format("Tutorial/isClear_{}", t), clear);
}
bool GeneralSaveStore::TutorialIsSkip() {
    return StoreRead("Tutorial/isSkip", false);
}
void GeneralSaveStore::SetTutorialIsSkip(bool skip) {
    D().Save("Tutorial/isSkip", skip);
}

}  // namespace ashvale
