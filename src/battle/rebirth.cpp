/*
 * Runs a rebirth from the offer of growth rates to the return to battle. Start hands over to
 * RebirthRunner, which freezes time and music, waits, restores both and then calls Perform.
 * Perform pays the soul from the ending life, resets the hero, applies the offered rates, tells
 * the listeners and rolls the next offer, and that order matters because later steps overwrite
 * what earlier ones read. The lock switches and the slots are static state shared by all callers
 * until Reset clears them.
 */
#include "battle/rebirth.h"

#include <exception>

#include "battle/base_stage.h"
#include "battle/exception_stages.h"
#include "battle/hero.h"
#include "battle/hero_math.h"
#include "battle/loop_stage.h"
#include "battle/store_review_manager.h"
#include "economy/sub_bonus.h"
#include "engine/analytics/engine_analytics.h"
#include "engine/audio/audio.h"
#include "engine/audio/audio_source.h"
#include "engine/log.h"
#include "engine/static_state.h"
#include "engine/time.h"
#include "foundation/game/game_manager.h"
#include "foundation/save/save_manager.h"
#include "foundation/save/stage_save_store.h"
#include "foundation/shell/audio_manager.h"
#include "foundation/shell/sound_paths.h"
#include "progression/stats_manager.h"
#include "services/analytics_manager.h"

namespace ashvale {

engine::Event<> Rebirth::OnReborn;
engine::Slot<void()> Rebirth::RefreshAction;
engine::Slot<void(const std::string&)> Rebirth::openFirstPay;
engine::Slot<void()> Rebirth::showBattlePage;
engine::Slot<void()> Rebirth::beginEffect;
engine::Slot<void()> Rebirth::endEffect;

namespace {
// A function-local static is built on first use, so it is ready whatever order the static objects
// of the program start in. Callers get a reference and edit the switches in place.
GrowthRateRoll::Locks& Locks() {
    static GrowthRateRoll::Locks locks{};
    return locks;
}
const engine::StaticReset reset{"Rebirth", [] { Rebirth::Reset(); }};

// Only std::out_of_range turns into the fallback; other exceptions still reach the caller.
float TalentOr(const Hero& hero, const char* key, float fallback) {
    try {
        return hero.GetTalentValue(key, 1, 0);
    } catch (const std::out_of_range&) {
        return fallback;
    }
}

// The analytics of a rebirth. Reported, never thrown on: an analytics failure must not leave
// the soul paid and the hero not reset.
void ReportRebirth(Hero& hero) {
    try {
        // Throws when the talent table has no such row, in which case neither event below is sent
        // and the handler reports the error instead.
        const float maxLv = hero.GetTalentValue("tl-level", 1, 0);
        const float offset = maxLv - static_cast<float>(hero.Level());
        engine::EngineAnalytics::CustomEvent("reborn",
                                             {{"level", hero.Level()}, {"offset", offset}});
        // The count is read before OnReborn is raised, so it leaves out the rebirth being
        // reported.
        AnalyticsManager::Track(
            "act_reborn",
            ServiceData{{"reborn", StatsManager::Get(Rebirth::kRebornCountStat)},
                        {"level", hero.Level()},
                        {"maxLv", maxLv},
                        {"lastClearedStage", StageSaveStore::GetLastClearedStage()},
                        {"day", GameManager::GetGameDay()}});
    } catch (const std::exception& e) {
        engine::EngineAnalytics::CustomEvent("Error",
                                             {{"MSG", "RebornError"}, {"ErrorMSG", e.what()}});
        engine::Log::Errorf("[Rebirth](Perform) the rebirth's analytics failed: {}", e.what());
    }
}
}  // namespace

GrowthRateRoll::Locks& Rebirth::LockSwitches() {
    return Locks();
}

GrowthRateRoll::Locks Rebirth::EffectiveLocks() {
    if (!SubBonus::IsVipR()) return {};
    return Locks();
}

void Rebirth::OpenOffer() {
    GameManager::InRebornUi = true;
    RolledRates::Load();
    Hero* hero = Hero::Instance.Get();
    if (!hero) return;
    // With a talent of 4.0 the target is 40, so a stored 10, 10, 10, 10 stays. At 5.0 the target
    // is 50 and the offer is rolled again. A sum above the target is kept too.
    const std::int32_t target = GrowthRateRoll::TargetSum(hero->model().talents);
    if (GrowthRateRoll::Sum(RolledRates::Current()) < target) (void)RollRates();
}

GrowthRateRoll::Result Rebirth::RollRates() {
    Hero* hero = Hero::Instance.Get();
    GrowthRateRoll::Result result;
    result.rates = RolledRates::Current();
    if (!hero) return result;
    result = GrowthRateRoll::Roll(RolledRates::Current(), EffectiveLocks(),
                                  GrowthRateRoll::TargetSum(hero->model().talents));
    // Leaving before Set keeps both the offer in memory and the saved one unchanged.
    if (result.refused()) return result;
    RolledRates::Set(result.rates);
    if (hero->isInitialized) RolledRates::Save();
    return result;
}

std::int32_t Rebirth::KeptLevel(const Hero& hero) {
    // The talent value is a percentage: 10 at level 40 keeps level 4, while 10 at level 9 gives
    // 0.9, truncated to 0 and raised to 1. A missing talent row also ends at 1.
    const float kept =
        TalentOr(hero, "tl-defalt-lv", 0) * static_cast<float>(hero.Level()) / 100.0f;
    return std::max(1, battle_math::Trunc32(kept));
}

bool Rebirth::InProgress() {
    return RebirthRunner::HasInstance() && RebirthRunner::Instance()->running();
}

bool Rebirth::Start(bool adRebirth) {
    if (InProgress()) {
        engine::Log::Info("[Rebirth](Start) a rebirth is already under way; ignored");
        return false;
    }
    if (!Hero::Instance) {
        engine::Log::Error("[Rebirth](Start) there is no hero");
        return false;
    }
    return RebirthRunner::Instance()->Run(adRebirth);
}

void Rebirth::Perform(bool adRebirth) {
    Hero* hero = Hero::Instance.Get();
    if (!hero) {
        engine::Log::Error("[Rebirth](Perform) there is no hero");
        return;
    }
    GameManager::InRebornUi = false;
    // Must come before Born: the soul is worked out from the life that is ending, and Born lowers
    // the level. The report reads the old level for the same reason.
    hero->AddSoul(hero->CalRebornSoulWithBuff());
    ReportRebirth(*hero);

    hero->Born();
    // The offer is stored in tenths, so 12 becomes a rate of 1.2. It has to be applied after the
    // reset and before RollRates replaces it further down.
    const auto& rates = RolledRates::Current();
    hero->strRate() = static_cast<float>(rates[GrowthRateRoll::Str]) / 10.0f;
    hero->comRate() = static_cast<float>(rates[GrowthRateRoll::Com]) / 10.0f;
    hero->dexRate() = static_cast<float>(rates[GrowthRateRoll::Dex]) / 10.0f;
    hero->intRate() = static_cast<float>(rates[GrowthRateRoll::Int]) / 10.0f;
    // Added after Born, which sets the skill points anew. The sum is made in 64 bits so that Sat32
    // sees the true value.
    if (adRebirth)
        hero->SetSkp(battle_math::Sat32(static_cast<std::int64_t>(hero->Skp()) + kAdSkillPoints));

    if (RefreshAction) RefreshAction();
    // The statistics count the rebirth ("Stats_28", read below) as one of the listeners.
    if (OnReborn.HasListeners()) OnReborn();

    (void)RollRates();  // the next life's offer

    if (showBattlePage) showBattlePage();
    if (ExStage::IsInExStage()) {
        ExStage::ReturnToNormalStage();
    } else if (const std::string stage = BaseStage::CurrentStageId(); !stage.empty()) {
        LoopStage::Enter(stage);
    }

    // Reads 1 on the first rebirth because OnReborn has already raised the count; moved above that
    // call, the first offer would come one rebirth late.
    const std::int32_t rebirths = StatsManager::Get(kRebornCountStat);
    if (rebirths == 1 && !SubBonus::IsPaidFirstPay() && openFirstPay) openFirstPay(kFirstPaySource);
    auto& data = SaveManager::data();
    if (data.KeyExists(kAwakenKey)) data.DeleteKey(kAwakenKey);
    if (data.KeyExists(kAwakenSelectedKey)) data.DeleteKey(kAwakenSelectedKey);
    StoreReviewManager::OnRebirthCounted(rebirths);
}

void Rebirth::Reset() {
    Locks() = {};
    RefreshAction.Reset();
    openFirstPay.Reset();
    showBattlePage.Reset();
    beginEffect.Reset();
    endEffect.Reset();
    OnReborn.Clear();
}

// ---- the pause ---------------------------------------------------------------------------

bool RebirthRunner::Run(bool adRebirth) {
    if (running_) return false;
    running_ = true;
    // A scale of 0 or less is remembered as 1, otherwise Resume would put back a stopped battle.
    timeScale_ = engine::Time::timeScale > 0 ? engine::Time::timeScale : 1.0;
    engine::Time::timeScale = 0;
    engine::AudioSource* music = AudioManager::MusicSource();
    // Remembered apart from the volume, since a volume of 0 is also a valid value to restore.
    hadMusic_ = music != nullptr;
    if (music) {
        music_ = music->volume();
        music->SetVolume(0);
    }
    if (Rebirth::beginEffect) Rebirth::beginEffect();
    AudioManager::PlaySfx(engine::AudioClips::Load(SoundPaths::kRebirth));
    (void)StartCoroutine(Pause(adRebirth));
    return true;
}

engine::Routine RebirthRunner::Pause(bool adRebirth) {
    // Waits in real time, because a wait on scaled time would not advance at time scale 0.
    co_await engine::WaitForSecondsRealtime(Rebirth::kPauseSeconds);
    // Comes first so that time runs and InProgress is false while Perform calls its listeners, and
    // a failure there cannot leave the battle frozen.
    Resume();
    Rebirth::Perform(adRebirth);
}

void RebirthRunner::Resume() {
    // Several paths end here: the finished pause, disabling and destruction. The flag lets just
    // the first of them restore, so a later one cannot overwrite a volume or time scale changed
    // since.
    if (!running_) return;
    running_ = false;
    if (Rebirth::endEffect) Rebirth::endEffect();
    if (hadMusic_)
        if (engine::AudioSource* music = AudioManager::MusicSource()) music->SetVolume(music_);
    engine::Time::timeScale = timeScale_;
}

void RebirthRunner::OnDisable() {
    Resume();
}

void RebirthRunner::OnDestroy() {
    Resume();
}

}  // namespace ashvale
