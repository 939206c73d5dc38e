/*
 * Picks the story row to show from the table, following a row's chain first and the waiting rows
 * after it. The caller passes a row from Due to Offer, then calls Close each time the panel
 * closes. Rows are held as pointers into the caller's vector, which must outlive the book and not
 * reallocate.
 */
#include "progression/story_book.h"

#include <algorithm>

#include "engine/log.h"

namespace ashvale {

namespace {
bool StageTrigger(StoryTrigger t) {
    return t == StoryTrigger::StageIn || t == StoryTrigger::StageClear;
}
}  // namespace

const StoryData* StoryBook::Due(StoryTrigger trigger, const std::string& value,
                                const engine::SaveFile& data) const {
    // Both the trigger and its value must match: a stage has a row for its entry and another
    // for its clear ("Intro" and "Click" of the first stage).
    for (const StoryData& row : *rows_) {
        if (row.TRIGGER() != trigger) continue;
        if (StageTrigger(trigger) && row.TriggerValue() != value) continue;
        // The first match decides: once it is seen, a later row with the same trigger and value is
        // not tried.
        return IsSeen(row, data) ? nullptr : &row;
    }
    return nullptr;
}

const StoryData* StoryBook::FindKey(const std::string& key) const {
    for (const StoryData& row : *rows_)
        if (row.Key() == key) return &row;
    return nullptr;
}

bool StoryBook::Offer(const StoryData& row) {
    if (!current_) {
        current_ = &row;
        chain_ = {row.Key()};
        return true;
    }
    // Compares addresses, so a row already showing or waiting is not queued again.
    if (current_ != &row && std::find(waiting_.begin(), waiting_.end(), &row) == waiting_.end())
        waiting_.push_back(&row);
    return false;
}

const StoryData* StoryBook::Close(const engine::SaveFile& data) {
    if (!current_) return nullptr;
    const std::string& next = current_->NextStory();
    current_ = nullptr;
    if (!next.empty() && next != kEndOfChain) {
        const StoryData* row = FindKey(next);
        if (!row) {
            engine::Log::Errorf("[StoryPanelUiController](Close) no story row has the key \"{}\"",
                                next);
        } else if (std::find(chain_.begin(), chain_.end(), next) != chain_.end()) {
            engine::Log::Errorf(
                "[StoryPanelUiController](Close) the story chain comes back to \"{}\"", next);
        } else {
            // Seen flags are not checked along a chain. With A, B, A, the second A is refused
            // above and the waiting rows follow.
            chain_.push_back(next);
            return current_ = row;
        }
    }
    while (!waiting_.empty()) {
        const StoryData* row = waiting_.front();
        waiting_.pop_front();
        // A waiting row may have been shown through a chain since it was queued.
        if (!IsSeen(*row, data)) {
            chain_ = {row->Key()};
            return current_ = row;
        }
    }
    chain_.clear();
    return nullptr;
}

}  // namespace ashvale
