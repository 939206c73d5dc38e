#pragma once
// Base of the village items improved by a timed operation on the trusted clock (the
// equipment items and the scrolls). A timed operation ends when something reads its
// remaining time after the time is over, so a completion that falls while the game is
// closed happens at the first read after the next start.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/time/datetime.h"

namespace ashvale {

class TimerItemModel {
  public:
    // The tag of the ad speed-up placement.
    static constexpr const char* TimerItemKey = "speedup";

    virtual ~TimerItemModel() = default;

    bool IsUpgrading() const { return isUpgrading; }
    // The duration in seconds after the "tl-village-time" talent.
    std::int32_t UgTimeAfterTalent() const;

    // The count-down shown on an icon: hh:mm:ss, two digits each, with the days and a point
    // before from one day on ("00:01:30", "1.02:00:00"); below 0 reads as 0.
    static std::string CountTimeText(std::int32_t seconds);

    // Seconds left, -1 when not running; a read after the time is over ends the operation.
    virtual std::int32_t RemainTime() = 0;
    virtual bool IsLock() const = 0;
    // Resource path of the icon sprite; the views load it.
    virtual std::string IconPath() const = 0;
    // Never improved yet.
    virtual bool IsFirst() const = 0;
    virtual bool IsEquip() const = 0;

    // The new mark shown on icons and badges; not kept across a restart.
    bool SomethingNew() const { return someThingNew_; }
    void SetSomethingNew(bool on) {
        if (on != someThingNew_) Changed();
        someThingNew_ = on;
    }
    // The counter the model moves when its new mark or its running state changes: its
    // manager asks the models again only when it moved, or while one of them runs.
    void NotifyChangesTo(std::uint64_t* counter) { changes_ = counter; }

  protected:
    void SetUpgrading(bool on) {
        if (on != isUpgrading) Changed();
        isUpgrading = on;
    }

    // Whole seconds of the trusted clock since beginTime, never below 0 (a start stamped
    // ahead of the clock counts from now). Only called once the clock is synced.
    std::int64_t ElapsedSeconds() const;
    // The seconds left for an elapsed time, clamped to 0 .. the 32-bit maximum, and whether
    // the operation is due (less than one second left).
    std::int32_t Remaining(std::int64_t elapsed, bool& due) const;

    engine::DateTime beginTime = engine::DateTime::MaxValue;
    std::int32_t ugTime = 0;  // seconds before talents

  private:
    void Changed() {
        if (changes_) ++*changes_;
    }
    bool isUpgrading = false;
    bool someThingNew_ = false;
    std::uint64_t* changes_ = nullptr;
};

// A manager's "is any of these models new" answer, kept between questions: every model is asked
// again only after the managers' change counter moved (a model's new mark or running state
// changed); a running operation ends by the clock, so the running ones are asked each time, as
// the question may end them.
template <typename Model>
class NewMarkCache {
  public:
    template <typename List>
    bool Any(const List& models, const std::uint64_t& changes) {
        if (askedAt_ == changes) {
            for (Model* m : running_) (void)m->CheckSomethingNew();
            if (askedAt_ == changes) return any_;
        }
        any_ = false;
        for (Model* m : models) any_ = m->CheckSomethingNew() || any_;
        running_.clear();
        for (Model* m : models)
            if (m->IsUpgrading()) running_.push_back(m);
        askedAt_ = changes;
        return any_;
    }

  private:
    std::uint64_t askedAt_ = ~std::uint64_t{0};
    bool any_ = false;
    std::vector<Model*> running_;
};

}  // namespace ashvale
