#pragma once
// The tutorial's rules: 22 steps, each with a trigger, a control it points at and an end, and
// the feature locks the steps lift. A plain model over what it reads of the game
// (TutorialWorld), so a headless test drives it; TutorialsManager shows its guides and
// covers. Step completion is kept in the save under "Tutorials".
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace ashvale {

// What a step's guide points at: a lock set by name, or one of the other controls.
enum class TutorialTarget {
    Set,          // the parent of the named unlock set
    StatusTab,    // the Status tab
    SkillIcon,    // the first skill to learn on the skill page ("soul-atk")
    EquipUpBtn,   // the equipment page's upgrade button
    RefreshBtn,   // the rebirth window's refresh button
    AreaContent,  // the map's area list (its first row, once it has one; a tap on it ends)
    BattleUpper,  // the upper part of the battle page
    BookUpper,    // the upper part of the book page
};

// The windows whose opening ends a step.
enum class TutorialWindow { Upgrade, SpiritLink, BuildPlan, Rebirth };

// What the steps read of the game and the one grant they make; filled by the game above
// progression, faked by the tests.
class TutorialWorld {
  public:
    virtual ~TutorialWorld() = default;
    virtual int HeroLevel() const = 0;
    virtual float TalentLevel() const = 0;  // the "tl-level" talent's value
    virtual bool StageCleared(const std::string& id) const = 0;
    virtual std::string CurrentStage() const = 0;
    virtual bool AnyItemUpgraded() const = 0;
    // Whether the toggle of the set is on; also "status", "battle" and "book" for those tabs.
    virtual bool TabOn(const std::string& name) const = 0;
    virtual bool WindowOpen(TutorialWindow w) const = 0;
    // Step 12's gift: 50 soul, one "tl-leaf-max" level bought with soul, one leaf.
    virtual void GrantGift() = 0;
};

struct TutorialStepInfo {
    TutorialTarget target = TutorialTarget::Set;
    const char* set = "";  // the set a Set target names
    // The step ends on a tap of its target (the guide marks it), not on a state.
    bool endsOnTap = false;
};

class TutorialSteps {
  public:
    static constexpr int kStepCount = 22;
    static constexpr const char* kSaveKey = "Tutorials";
    // Step 12's gift is paid once; the flag is written with the gift, in the same save.
    static constexpr const char* kGiftKey = "Tutorials_Gift";
    static constexpr int kGiftStep = 12;
    static constexpr const char* kGiftReason = "教程";
    static constexpr int kGiftSoul = 50, kGiftLeaf = 1;
    // Steps from this one on send no "act_guide".
    static constexpr int kFirstSilentStep = 19;

    // `locks[i]`: the unlock sets row i names (the table's `unlockbtn`, "-" for none).
    explicit TutorialSteps(std::vector<std::vector<std::string>> locks);
    // The unlock-set names of an `unlockbtn` cell: trimmed of "-", split at ",".
    static std::vector<std::string> ParseLocks(const std::string& cell);

    // The stored flags, padded with false up to the row count; a new game stores them at once.
    void Load();
    void Store() const;

    static const TutorialStepInfo& Info(int step);
    static const char* GuideName(int step);

    int Count() const { return static_cast<int>(done_.size()); }
    // False, with a warning, for a step the tutorial does not have.
    bool CheckOverStep(int step) const;
    bool AllDone() const;
    int CurrentStep() const { return current_; }
    const std::vector<int>& PendingSteps() const { return pending_; }
    const std::vector<std::string>& LocksOf(int step) const;

    // Adds to the pending list every step whose trigger holds now.
    void Watch(const TutorialWorld& world);
    // The lowest pending step becomes current (lifting its locks, paying step 12's gift once).
    // Called while no guide shows, so a step still waiting for its control gives way to a
    // lower one that came up meanwhile. Returns the current step, if any.
    std::optional<int> Begin(TutorialWorld& world);
    // Whether the running step's own end holds (steps that end on a tap never do here).
    bool Ended(const TutorialWorld& world) const;
    // Marks the running step done, sends its "act_guide" and stores the flags.
    void StepOver();
    // Every step done, nothing pending or running, stored: the tutorial is over for good.
    void Skip();

    // Whether a lock set is covered: a step not done names it and no step that lifts it has
    // started since the game started.
    bool Locked(const std::string& set) const;
    // The sets a step lifts when it starts: its row's, and the shop for the steps that
    // point into it.
    std::vector<std::string> LiftedBy(int step) const;
    // Every set name the table uses.
    std::vector<std::string> SetNames() const;
    // Moves whenever a step's done flag or a lifted set changes, so a reader of `Locked` can
    // keep its answers until then.
    int Changes() const { return changes_; }

  private:
    bool Triggered(int step, const TutorialWorld& world) const;
    bool Done(int step) const { return done_[static_cast<std::size_t>(step)]; }
    bool Pending(int step) const;

    std::vector<std::vector<std::string>> locks_;
    std::vector<bool> done_;
    std::vector<int> pending_;
    std::vector<std::string> lifted_;
    int current_ = -1;
    int changes_ = 0;
};

}  // namespace ashvale
