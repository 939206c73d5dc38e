/*
 * Turns the time between the stored quit and start times into gold, experience and soul, and hands
 * them to the hero. Control enters at TryObtainOfflineBonus: Calculate checks the conditions and
 * draws the amounts, then they are paid, the quit time is moved, the game is saved and the window
 * opens. The result stays in one shared State that the window's figures and the ad double read, so
 * neither means anything before Calculate has succeeded. The rules in OfflineBonus leave State
 * alone but draw from the shared Random, so the order of their calls is part of the result.
 */
#include "progression/offline_bonus.h"

#include <cmath>
#include <limits>

#include "engine/formula/formula_engine.h"
#include "engine/log.h"
#include "engine/random/random.h"
#include "engine/static_state.h"
#include "foundation/config/table_registry.h"
#include "foundation/game/game_manager.h"
#include "foundation/localization/localize.h"
#include "foundation/save/counter_store.h"
#include "foundation/save/general_save_store.h"
#include "foundation/save/save_manager.h"
#include "foundation/save/stage_save_store.h"
#include "foundation/shell/modal.h"
#include "foundation/trusted_clock.h"

namespace ashvale {
using engine::FormulaEngine;
using engine::Log;
using engine::Random;

engine::Event<> OfflineBonusManager::OnObtainBonus;
engine::Event<> OfflineBonusManager::OnObtainAdBonus;

namespace {
struct State {
    OfflineBonusAmounts amounts;
    // The absence the bonus paid: the quit time moves to now once it is paid.
    std::int32_t paidSeconds = 0;
    // What the ad granted, before the hero's talents are added; zero until ObtainAdBonus pays and
    // again after the next Calculate.
    std::int32_t adGold = 0, adExp = 0, adSoul = 0;
    bool adDoubled = false;
    bool windowOpen = false;
    // Connected only while a start-up bonus waits for OnGameStart, which is how a second request
    // knows not to queue another.
    engine::Connection waitingStart;
};
// The static inside the function is built on first use, so callers need not care about the order
// in which globals are set up.
State& S() {
    static State s;
    return s;
}
const engine::StaticReset reset{"OfflineBonusManager", [] {
                                    OfflineBonusManager::Reset();
                                    OfflineBonusLinks::Reset();
                                }};

void Raise(engine::Event<>& e) {
    if (e.HasListeners()) e.Invoke();
}

// The nearest whole number (halves to even), or the cut towards zero, saturating.
std::int32_t Round(double x) {
    return FormulaEngine::ToInt32(x);
}
std::int32_t Trunc(double x) {
    return FormulaEngine::ToInt32(std::trunc(x));
}
// Through single precision and back, as the amounts are kept.
std::int32_t ThroughFloat(std::int32_t x) {
    // A float holds whole numbers exactly only up to 16,777,216, so 16,777,217 comes back as
    // 16,777,216. The 32-bit maximum becomes 2,147,483,648 as a float, and the saturating Round
    // brings it back into range.
    return Round(static_cast<double>(static_cast<float>(x)));
}
// x to the power 1.5, so 100 gives 1000. A negative x has no real root; ExpSeed passes values
// above 10 only.
float Power15(float x) {
    return x * std::sqrt(x);
}

OfflineBonusHero* Hero() {
    return OfflineBonusLinks::hero ? OfflineBonusLinks::hero() : nullptr;
}
std::int32_t Read(const engine::Slot<std::int32_t()>& slot) {
    return slot ? slot() : 0;
}
}  // namespace

// ---- the rules --------------------------------------------------------------------------

float OfflineBonus::BonusSeed(const OfflineBonusInput& in) {
    // Both truncations drop a half step: hero levels 10 and 11 each add 5. With growth 2, level
    // talent 3, the four attributes at 4 and hero level 10 the seed is 60 + 4 + 8 + 5 = 77.
    return 30 * in.talentGrow + std::trunc(1.5f * in.talentLevel) + 0.5f * in.str +
           0.5f * in.intel + 0.5f * in.com + 0.5f * in.dex +
           std::trunc(0.5f * static_cast<float>(in.heroLevel));
}

// The upper bands add to the first instead of replacing it. At 220 the first gives 100^1.5 / 40 =
// 25 and the second 20^1.5 / 15, about 5.96, so the seed is about 30.96.
float OfflineBonus::ExpSeed(float x) {
    float e = x > 130 ? Power15(x - 120) / 40 : 10.0f;
    if (x > 210) e += Power15(x - 200) / 15;
    if (x > 310) e += Power15(x - 300) * 0.125f;
    return e;
}

// The divisor grows with the root of the experience seed, so gold rises more slowly than
// experience: 10 gives about 3.6 and 100 about 29.3. It starts at 2.5, so a zero seed divides
// cleanly to zero.
float OfflineBonus::GoldSeed(float e) {
    return e / (std::sqrt(e) / 11 + 2.5f);
}

int OfflineBonus::DrawStory(float t, std::int32_t level) {
    // Up to 0.3 hours (18 minutes) only stories 13 and 14 can be drawn; the upper bound of the
    // whole-number Range is exclusive.
    int story = t > 0.3f ? Random::Range(1, kStories + 1) : Random::Range(13, kStories + 1);
    if (story == 1 && level <= 19) story = 2;
    if (story == 3 && level >= 31) story = 2;
    // Drawing 9 only earns a second draw among 9, 10 and 11, which makes 9 itself rarer than its
    // neighbours.
    if (story == 9) story = Random::Range(9, 12);
    if ((story == 13 || story == 14) && t > 0.5f) story = Random::Range(1, 13);
    // Has to stay last, so that it also catches an 11 or 12 that came from either redraw above.
    // This is how 13 and 14 can still appear between half an hour and two hours.
    if ((story == 11 || story == 12) && t < 2) story = Random::Range(13, 15);
    return story;
}

// The extras scale with the seeds and not with the hours. Only the fields a story names are
// written, so the others keep what the caller put there, zero in Compute.
void OfflineBonus::DrawExtras(OfflineBonusAmounts& a) {
    const float e = a.expSeed, g = a.goldSeed;
    // Each call takes one random draw, so swapping two calls within a story changes what both
    // receive. The cut towards zero can leave nothing: a gold seed of 3.6 times 0.2 is 0.72, which
    // pays 0.
    const auto part = [](float seed, float lo, float hi) {
        return Trunc(static_cast<double>(seed * Random::Range(lo, hi)));
    };
    switch (a.story) {
        case 1:
        case 6:
            a.extraExp = part(e, 1, 7);
            a.extraGold = part(g, 1, 3);
            break;
        case 5:
        case 11:
            a.extraGold = part(g, 1, 7);
            break;
        case 7:
            a.extraGold = 1;
            break;
        case 9:
            a.extraSoul = part(g, 0.2f, 0.7f);
            break;
        case 10:
            a.extraGold = part(g, 1, 4);
            break;
        case 12:
            a.extraGold = part(g, 1, 3);
            break;
        case 14:
            a.extraExp = part(e, 0.3f, 1);
            break;
        // Stories 2, 3, 4, 8 and 13 bring no extra.
        default:
            break;
    }
}

OfflineBonusAmounts OfflineBonus::Compute(const OfflineBonusInput& in) {
    OfflineBonusAmounts a;
    a.bonusSeed = BonusSeed(in);
    a.expSeed = ExpSeed(a.bonusSeed);
    a.goldSeed = GoldSeed(a.expSeed);
    // Nine hours away count as eight here, while paidSeconds keeps the full time for the window.
    a.hours = std::min(static_cast<float>(in.offlineSeconds) / 3600.0f, kMaxHours);
    const float r1 = Random::Range(0.85f, 1.15f);
    const float r2 = Random::Range(0.8f, 1.2f);
    // Large talents make amounts past the 32-bit range: they stop at the top instead of
    // failing the start-up every time.
    a.expDelta = SaturatingAdd(Round(static_cast<double>(a.hours * a.expSeed * 60 * r1)), 1);
    // The seed is a rate per minute, hence the 60. Two hours at a seed of 29.33 and a roll of 1
    // give 3519.6, rounded to 3520, plus 1 is 3521.
    a.goldDelta = SaturatingAdd(Round(static_cast<double>(a.hours * a.goldSeed * 60 * r2)), 1);
    Log::Infof("[离线奖励] 离线小时 {} _bonusSeed {} _expSeed {} _goldSeed {}", a.hours,
               a.bonusSeed, a.expSeed, a.goldSeed);
    Log::Infof("[离线奖励] 加权经验 {} 加权金币 {}", a.expDelta, a.goldDelta);
    a.story = DrawStory(a.hours, in.heroLevel);
    DrawExtras(a);
    for (std::int32_t* v : {&a.expDelta, &a.goldDelta, &a.extraExp, &a.extraGold, &a.extraSoul})
        *v = ThroughFloat(*v);
    // The pack percentage lifts only the part earned by time; the story's extras stay as drawn.
    // With 50 percent, 1001 becomes 1501.5 and is cut to 1501.
    a.expDelta = Trunc((static_cast<float>(in.packExp) / 100 + 1) * static_cast<float>(a.expDelta));
    a.goldDelta =
        Trunc((static_cast<float>(in.packGold) / 100 + 1) * static_cast<float>(a.goldDelta));
    return a;
}

// ---- the links --------------------------------------------------------------------------

void OfflineBonusLinks::Reset() {
    hero.Reset();
    busy.Reset();
    packOfflineExp.Reset();
    packOfflineGold.Reset();
    showAd.Reset();
    listenAds.Reset();
}

// ---- the manager ------------------------------------------------------------------------

void OfflineBonusManager::Reset() {
    // Disconnected while the handle is still held, since the next line replaces it.
    S().waitingStart.Disconnect();
    S() = State{};
    OnObtainBonus.Clear();
    OnObtainAdBonus.Clear();
}

// A quit time later than the start time gives a negative count, which Calculate refuses like
// anything else under 300.
std::int32_t OfflineBonusManager::GetOfflineSeconds() {
    const double s =
        (GeneralSaveStore::GameStartTime() - GeneralSaveStore::GameQuitTime()).TotalSeconds();
    return Round(s);
}

// Nothing in State changes until every check has passed, so a refusal leaves the last bonus intact
// for the window. Each success draws afresh and reopens the ad double, so a second call would
// replace amounts already drawn.
bool OfflineBonusManager::Calculate() {
    if (GameManager::IsNewGame || S().windowOpen) return false;
    if (GetOfflineSeconds() < OfflineBonus::kMinSeconds) return false;
    if (OfflineBonusLinks::busy && OfflineBonusLinks::busy()) return false;
    const std::string stage = StageSaveStore::LoadCurrentStage();
    if (stage.empty()) return false;
    OfflineBonusHero* hero = Hero();
    if (!hero) return false;
    // The amounts do not depend on the stage: a stage the table lost costs no bonus.
    if (TableRegistry::IsPublished() &&
        !TableRegistry::Current().StageDataByKey().ContainsKey(stage))
        Log::Errorf("[OfflineBonusManager](Calculate) 配置表中找不到{}", stage);

    OfflineBonusInput in;
    in.talentLevel = hero->TalentValue("tl-level");
    in.talentGrow = hero->TalentValue("tl-grow");
    in.str = hero->TalentValue("tl-basic-str");
    in.intel = hero->TalentValue("tl-basic-int");
    in.com = hero->TalentValue("tl-basic-com");
    in.dex = hero->TalentValue("tl-basic-dex");
    in.heroLevel = hero->Level();
    in.offlineSeconds = GetOfflineSeconds();
    S().paidSeconds = in.offlineSeconds;
    in.packExp = Read(OfflineBonusLinks::packOfflineExp);
    in.packGold = Read(OfflineBonusLinks::packOfflineGold);
    S().amounts = OfflineBonus::Compute(in);
    ResetAdBonus();
    return true;
}

void OfflineBonusManager::TryObtainOfflineBonus() {
    if (!GameManager::IsGameStarted) {
        // At start-up the hero is saved only once the game has started: pay then, so the
        // grant and the quit time that marks the absence paid reach the disk together.
        if (S().waitingStart.Connected()) return;
        // The callback drops its connection before calling back in; otherwise the Connected check
        // above would end the retry if the started flag were still unset.
        S().waitingStart = GameManager::OnGameStart.Connect([] {
            S().waitingStart.Disconnect();
            TryObtainOfflineBonus();
        });
        return;
    }
    if (!Calculate()) return;
    // Listeners run before the hero is paid, but can already read the new figures through Amounts.
    Raise(OnObtainBonus);
    ObtainNonAdBonus();
    // Moving the quit time is what marks this absence as paid, so it has to come before the save
    // that also carries the grant.
    if (TrustedClock::Synced()) GeneralSaveStore::SetGameQuitTime(TrustedClock::UtcNow());
    SaveManager::Save("Offline bonus");
    // The grant stands even when the window fails to open. The flag is set only after a successful
    // open, because a flag with no window to clear it would block later bonuses.
    if (!Modal::Open(kWindowPath, false, true)) return;
    S().windowOpen = true;
}

// Pays whatever State holds, so it belongs after a successful Calculate. The hero gets raw sums
// and adds the talents itself; passing getGold's figure here would count the talent twice.
void OfflineBonusManager::ObtainNonAdBonus() {
    OfflineBonusHero* hero = Hero();
    if (!hero) return;
    const OfflineBonusAmounts& a = S().amounts;
    hero->AddGoldWithOfflineBuff(SaturatingAdd(a.goldDelta, a.extraGold));
    hero->AddExpWithOfflineBuff(SaturatingAdd(a.expDelta, a.extraExp));
    hero->AddSoulWithBuff(a.extraSoul, "离线收益");
    Log::Infof(
        "[OfflineBonusManager](ObtainNonAdBonus) _goldDelta: {}, _extraGold: {}, _expDelta: {}, "
        "_extraExp: {}, SoulDelta: {}, _extraSoul: {}",
        a.goldDelta, a.extraGold, a.expDelta, a.extraExp, 0, a.extraSoul);
}

// Pays from the stored amounts without drawing again. With no hero it also returns false, and
// adDoubled stays unset, so the double remains open.
bool OfflineBonusManager::ObtainAdBonus() {
    State& s = S();
    OfflineBonusHero* hero = Hero();
    if (s.adDoubled || !hero) {
        Log::Warning("[OfflineBonusManager](ObtainAdBonus) the ad double was already paid");
        return false;
    }
    s.adGold = SaturatingAdd(s.amounts.goldDelta, s.amounts.extraGold);
    s.adExp = SaturatingAdd(s.amounts.expDelta, s.amounts.extraExp);
    s.adSoul = s.amounts.extraSoul;
    // Set before the event and the grants, so a listener that calls back into this method is
    // refused instead of paid again.
    s.adDoubled = true;
    Raise(OnObtainAdBonus);
    hero->AddGoldWithOfflineBuff(s.adGold);
    hero->AddExpWithOfflineBuff(s.adExp);
    hero->AddSoulWithBuff(s.adSoul, "离线收益_广告");
    SaveManager::Save("Offline bonus ad");
    return true;
}

void OfflineBonusManager::ResetAdBonus() {
    S().adGold = S().adExp = S().adSoul = 0;
    S().adDoubled = false;
}

std::int32_t OfflineBonusManager::getGold() {
    OfflineBonusHero* hero = Hero();
    // The same saturated sum the grant passes on; without a hero it is shown with no talent added.
    const std::int32_t x = SaturatingAdd(S().amounts.goldDelta, S().amounts.extraGold);
    return hero ? hero->GoldWithOfflineBuff(x) : x;
}

std::int32_t OfflineBonusManager::getExp() {
    OfflineBonusHero* hero = Hero();
    const std::int32_t x = SaturatingAdd(S().amounts.expDelta, S().amounts.extraExp);
    return hero ? hero->ExpWithOfflineBuff(x) : x;
}

std::int32_t OfflineBonusManager::getSoul() {
    // The grant takes the "tl-soul" talent like the figure, so the two agree.
    OfflineBonusHero* hero = Hero();
    return hero ? hero->SoulWithBuff(S().amounts.extraSoul) : S().amounts.extraSoul;
}

std::string OfflineBonusManager::GetTimeString() {
    const std::int32_t s = S().paidSeconds;
    // 3725 seconds split into 1 hour, 2 minutes and 5 seconds. Hours are not wrapped into days, so
    // 30 hours read as 30.
    const std::int32_t h = s / 3600, m = (s - 3600 * h) / 60, sec = s - 3600 * h - 60 * m;
    return "<color=#B9FF8D>" + std::to_string(h) + Localize::Txt("OfflineBonus_Time_Hours") + " " +
           std::to_string(m) + Localize::Txt("OfflineBonus_Time_Score") + " " +
           std::to_string(sec) + Localize::Txt("OfflineBonus_Time_Seconds") + "</color>";
}

std::string OfflineBonusManager::GetLimitString() {
    // Above 28799 means from 28800 seconds, exactly eight hours, where the cap on paid hours
    // begins.
    return S().paidSeconds > kLimitTipSeconds ? Localize::Txt("OfflineBonus_OfflineTimeLimitTips")
                                              : std::string();
}

std::string OfflineBonusManager::GetStoryString() {
    const int story = S().amounts.story;
    // The story is 0 until a bonus has been drawn, and no text key is looked up for it.
    if (story < 1 || story > OfflineBonus::kStories) return {};
    return Localize::Txt("OfflineBonus_Story_" + std::to_string(story));
}

// Refers to the live State: the next successful Calculate or a Reset changes it under the caller,
// so copy it to keep it.
const OfflineBonusAmounts& OfflineBonusManager::Amounts() {
    return S().amounts;
}
std::int32_t OfflineBonusManager::adGold() {
    return S().adGold;
}
std::int32_t OfflineBonusManager::adExp() {
    return S().adExp;
}
std::int32_t OfflineBonusManager::adSoul() {
    return S().adSoul;
}
bool OfflineBonusManager::isAdDoubled() {
    return S().adDoubled;
}
bool OfflineBonusManager::isWindowPopupNow() {
    return S().windowOpen;
}
// Repeating the call changes nothing, which matters because one close of the window can reach it
// several times.
void OfflineBonusManager::WindowClosed() {
    S().windowOpen = false;
}

}  // namespace ashvale
