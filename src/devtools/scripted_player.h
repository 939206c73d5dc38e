#pragma once
// A scripted player for headless runs: plays the running game through its pages' own controls,
// as a careful player would, in one of a few styles. It acts only through the game's input (a
// tap at the middle of a control as it is drawn, the back key) a few times a simulated second,
// never by changing a model's value. It counts what a run needs to judge the game: stages
// first cleared, deaths, rebirths and the play time (absences excluded).
//
// The styles, each doing what the one before does:
//   Idle     closes popups and stories, follows the tutorial's guides, presses the boss button
//            when the search is full, goes on to the next stage, spends free skill points and
//            learns talents, rebirths when the growth has slowed;
//   Active   taps monsters and takes every free claim (quests, achievements, login, online
//            rewards, mail, the money tree, the offline bonus after an absence);
//   Spender  spends every currency as soon as it can (items, spirits, scrolls, draws);
//   Offers   takes the offers' free rewards and rewarded ads.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/core/vector.h"
#include "engine/event.h"

namespace ashvale {

namespace engine {
class Button;
class GameObject;
}
class BattlePageUiController;
class CheatsPanelUiController;
class EquipItemModel;
class PayButtonUiView;
enum class OfferTab;
class QuestLabel;
class ShopManager;
class SpiritPageUiView;
class SpiritsGacha;
class VillageEquipUiView;
class VillageScrollUiView;
class StatusManager;
class StoryPanelUiController;
class TitlePageUiController;
class TopBarUiController;

enum class PlayStyle { Idle, Active, Spender, Offers };

// "idle", "active", "spender", "offers"; nothing for any other text.
std::optional<PlayStyle> ParsePlayStyle(std::string_view text);
const char* PlayStyleName(PlayStyle style);
// The style names joined with ", " (for messages).
std::string PlayStyleNames();

class ScriptedPlayer {
  public:
    // Seconds between two actions: about three a simulated second, and more than the
    // developer panel's gesture allows between its presses, so the player never opens it.
    static constexpr double kActionSeconds = 0.35;
    // The growth has slowed: no new stage for this long at least (and a rebirth would pay
    // soul) since the hero is back at the level it was reborn from, or no new level for this
    // long before it is.
    static constexpr double kRebirthAfterSeconds = 20 * 60;
    // The active styles leave the game this often (play time) for kAbsenceHours.
    static constexpr double kAbsenceEverySeconds = 4 * 3600;
    static constexpr double kAbsenceHours = 8;
    // After each lost fight since the last new stage the boss waits this much longer.
    static constexpr double kBossWaitSeconds = 60;
    static constexpr double kBossWaitMostSeconds = 10 * 60;
    // A stage that killed the hero this often since the player entered it is left for one the
    // hero outpowers, and not tried again for a while. Each stage left so is remembered: a
    // hero just reborn (its power is more than its level) walks back stage by stage until
    // one it can hold.
    static constexpr int kDeathsBeforeRetreat = 3;
    static constexpr double kRetreatSeconds = 10 * 60;

    struct Counts {
        double playSeconds = 0;       // unscaled time played since Start, absences excluded
        double lastNewStageAt = 0;    // play time of the last stage's first clear
        std::string lastNewStage;     // that stage
        std::int32_t newStages = 0;   // first clears
        std::int32_t deaths = 0;
        std::int32_t deathsSinceNewStage = 0;
        std::int32_t rebirths = 0;
        std::int32_t absences = 0;
        std::int32_t taps = 0;
    };

    explicit ScriptedPlayer(PlayStyle style);
    ~ScriptedPlayer();
    ScriptedPlayer(const ScriptedPlayer&) = delete;
    ScriptedPlayer& operator=(const ScriptedPlayer&) = delete;

    // Starts acting on every frame (again after a restart of the game: the counts stay).
    void Start();
    void Stop();

    PlayStyle style() const { return style_; }
    const Counts& counts() const { return counts_; }
    // The active styles want to leave the game now for an absence.
    bool AbsenceDue() const;
    // The absence was taken (the game ended and started again, the clock moved on).
    void AbsenceTaken();
    // Rebirths at the next chance, whatever the growth (short runs that must see one).
    void RebirthSoon() { rebirthSoon_ = true; }

    // ---- the player's eyes, shared with the tests that drive the game frame by frame ----
    // The middle of an object as it is drawn, when a tap there reaches it (or a part of it).
    static std::optional<engine::Vector2> TapPoint(engine::GameObject* go);
    static bool Reaches(engine::GameObject* go) { return TapPoint(go).has_value(); }
    // Where to tap to close the top window of the modal layer as a player closes it: its
    // "Close" button, else the dimmed screen beside it when that closes it.
    static std::optional<engine::Vector2> CloseTopModalPoint();
    // A window of the modal layer shows; the top one of them.
    static bool ModalShown();
    static engine::GameObject* TopModal();

  private:
    // TapPoint and CloseTopModalPoint without the layout pass (Act makes one per action).
    static std::optional<engine::Vector2> HitPoint(engine::GameObject* go);
    static std::optional<engine::Vector2> ModalClosePoint();
    void OnFrame();
    bool Act();
    void Tap(engine::Vector2 at);
    void TapAt(engine::GameObject* go, engine::Vector2 at);
    bool TapOn(engine::GameObject* go);
    bool Resting(engine::GameObject* go);
    void LayOut();
    void BackKey();
    // Scrolls the list a control stands in toward it: a wheel turn over the list, kMostScrolls
    // at most for one `scrolls` count (a visit's, or the map's until the next stage).
    static constexpr int kMostScrolls = 6;
    bool ScrollToward(engine::GameObject* go, int& scrolls);

    bool EnterFromTitle();
    bool ReadStory();
    bool AnswerConfirm();
    bool FollowGuide();
    bool PressBoss();
    bool ShowTab(int tab);
    bool GoToNextStage();
    std::string ChooseStage() const;
    bool LearnSkills();
    bool LearnTalents();
    bool RebirthWhenSlowed();
    bool CloseWindows();
    bool BackToBattle();

    PlayStyle style_;
    bool trace_;  // PLAY_TRACE is set: each tap is printed
    Counts counts_;
    bool running_ = false;
    bool rebirthSoon_ = false;
    // The hero's level as last seen and since when; its level when it was last reborn, and
    // when it reached that level again (-1 until then); the time the last new stage took.
    std::int32_t level_ = 0, rebornFromLevel_ = 0;
    double levelAt_ = 0, regrownAt_ = -1, stageGap_ = 0;
    // Since when the hero is looking for its next stage: the last new stage, or its return to
    // the level of its last life when that came later.
    double GrowingSince() const;
    double nextActionAt_ = 0;
    bool laidOut_ = false;
    double bossAfter_ = 0;
    int deathsHere_ = 0;
    int mapScrolls_ = 0;  // wheel turns over the map's stage list since the last stage entered
    std::map<std::string, double> hardUntil_;  // stage left -> play time it is tried again
    std::map<std::string, int> clearedAtLevel_;  // stage -> the hero's level at its first clear
    double lastFrameAt_ = -1;
    double nextAbsenceAt_ = kAbsenceEverySeconds;
    // A tap in progress: the pointer went down on the last frame and goes up on this one.
    std::optional<engine::Vector2> pointerUp_;
    bool backUp_ = false;
    int looked_ = 0;
    double lookedAt_ = -1e9, glancedAt_ = -1e9;
    static constexpr double kGlanceSeconds = 60;
    std::size_t talentCursor_ = 0;
    static constexpr int kCapMargin = 5;  // levels below the level cap the cap is raised at
    bool talentPicked_ = false;
    double talentsTriedAt_ = -1e9, skillsTriedAt_ = -1e9, rebirthTriedAt_ = -1e9;
    // A control tapped kTapsBeforeRest times within kTapWindowSeconds rests for kRestSeconds.
    static constexpr int kTapsBeforeRest = 6;
    static constexpr double kTapWindowSeconds = 30;
    static constexpr double kRestSeconds = 120;
    struct Rest {
        engine::Ref<engine::GameObject> go;
        double until = 0;  // for a tap: when it was made
    };
    std::vector<Rest> resting_, recentTaps_;
    // The pages' controllers, looked for (a walk over every object) at most every few seconds
    // until found.
    static constexpr double kSearchSeconds = 5;
    template <typename T>
    struct Found {
        engine::Ref<T> ref;
        double searchedAt = -1e9;
    };
    template <typename T>
    T* Find(Found<T>& found, double every = kSearchSeconds);
    Found<TitlePageUiController> title_;
    Found<BattlePageUiController> battlePage_;
    Found<StatusManager> status_;
    Found<CheatsPanelUiController> cheats_;
    engine::Ref<StoryPanelUiController> story_;
    engine::ConnectionBag connections_;
    engine::Connection frameHook_;

    // ---- Active and Offers styles ----
    // A window opened for a claim (the offers window on a tab, the mail page), worked in
    // before the popups are closed; and its popups' ads for the offers style.
    bool ClaimInWindow();
    bool ClaimOnOfferTab();
    // The claims on the pages and their shortcuts, on a calm screen: the quest label, the
    // login, spin, money-tree and mail shortcuts, the book's achievements; for the offers
    // style also the flying ad box, the shop's and the spirit draw's ads.
    bool TakeClaims();
    bool ClaimAchievements();
    enum class ClaimVisit { None, Offers, Mail };
    bool OpenForClaim(engine::Button* shortcut, ClaimVisit visit, OfferTab tab);
    // Taps the battlefield beside the monsters (a tap on one opens the compendium).
    bool TapMonsters();
    std::optional<engine::Vector2> FieldPoint();
    // Between two taps at a boss fight and off one (each tap costs the game a layout pass
    // or two, and a pass grows with every page built).
    static constexpr double kBossTapSeconds = 1;
    static constexpr double kFieldTapSeconds = 30;
    double fieldTappedAt_ = -1e9;
    // The window a claim's shortcut opened, and the offers tab it opened on.
    ClaimVisit visit_ = ClaimVisit::None;
    OfferTab visitTab_{};
    bool visitTapped_ = false;
    int visitScrolls_ = 0;
    double visitAt_ = -1e9;
    // Claims without a badge of their own are looked at this often.
    static constexpr double kClaimLookSeconds = 10 * 60;
    // The offers style's ads with a cool-down of their own.
    static constexpr double kAdLookSeconds = 3 * 60;
    double achievementsTriedAt_ = -1e9, loginTriedAt_ = -1e9, treeTriedAt_ = -1e9,
           shopTriedAt_ = -1e9, gachaTriedAt_ = -1e9;
    Found<QuestLabel> quest_;
    Found<TopBarUiController> topBar_;

    // ---- Spender style ----
    // Each shop page is looked at this often (play time) while it has something to buy; a
    // look ends when the page offers nothing more the player can pay.
    static constexpr double kSpendLookSeconds = 120;
    // A paying window the player opened is answered within this long, else left to close.
    static constexpr double kPayWindowSeconds = 5;
    // The village's spending, one tap an action: equipment, scrolls, spirit links, spirits,
    // draws.
    bool Spend();
    // Pays in the window a spending tap opened (before CloseWindows would close it).
    bool PayInOpenWindow();
    bool UpgradeEquipment();
    bool ReadScrolls();
    bool LinkSpirits();
    bool StrengthenSpirits();
    bool DrawSpirits();
    // Taps toward the village page's shop tab of that kind (ItemType order): false once it
    // shows, or when the player cannot reach it yet (then `triedAt` is now).
    bool ShowShopTab(int kind, double& triedAt);
    // On the equipment page: taps the item's icon; taps a pay button that can pay now (its
    // window is answered by PayInOpenWindow).
    bool TapEquipIcon(VillageEquipUiView& page, const EquipItemModel& item);
    bool TapToPay(PayButtonUiView* pay);
    // The player pays now: it `can`, and no window is open (one closes first). When it
    // cannot, its look at the page ends: `triedAt` is now.
    bool CalmToSpend(bool can, double& triedAt);
    double equipTriedAt_ = -1e9, scrollsTriedAt_ = -1e9, linksTriedAt_ = -1e9,
           spiritsTriedAt_ = -1e9, drawsTriedAt_ = -1e9;
    double payingUntil_ = -1e9;
    // The equipment tabs shown in this look, by kind: their icons end the upgrades that are
    // due, which the player then sees.
    unsigned equipLooked_ = 0;
    Found<ShopManager> shop_;
    Found<VillageEquipUiView> equipPage_;
    Found<VillageScrollUiView> scrollPage_;
    Found<SpiritPageUiView> spiritPage_;
    Found<SpiritsGacha> gacha_;
};

// In the header: every file of the player's styles looks for its pages.
template <typename T>
T* ScriptedPlayer::Find(Found<T>& found, double every) {
    if (!found.ref && counts_.playSeconds - found.searchedAt >= every) {
        found.ref = engine::Ref<T>(engine::FindObjectOfType<T>(true));
        found.searchedAt = counts_.playSeconds;
    }
    return found.ref.Get();
}

}  // namespace ashvale
