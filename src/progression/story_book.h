#pragma once
// Which story panel shows when: the rows of the story table, the triggers that offer them, the
// chains they run through and the triggers that wait while a panel shows. A plain class over
// the rows and the save file's seen flags; the panel's controller asks it and shows its answers.
#include <cstddef>
#include <deque>
#include <string>
#include <vector>

#include "data/enums.h"
#include "data/records.h"
#include "engine/savefile/save_file.h"

namespace ashvale {

class StoryBook {
  public:
    // Seen flags: "Story/" + the row's key, a bool, true once the row has shown.
    static constexpr const char* kSeenPrefix = "Story/";
    // The `nextStory` that ends a chain.
    static constexpr const char* kEndOfChain = "a";

    explicit StoryBook(const std::vector<StoryData>& rows) : rows_(&rows) {}

    static std::string SeenKey(const StoryData& row) { return kSeenPrefix + row.Key(); }
    static bool IsSeen(const StoryData& row, const engine::SaveFile& data) {
        return data.KeyExists(SeenKey(row));
    }

    // The first row of the trigger whose value is `value` (the stage id of the stage triggers;
    // the tutorial triggers have none), or null when there is none or it has been seen.
    const StoryData* Due(StoryTrigger trigger, const std::string& value,
                         const engine::SaveFile& data) const;
    const StoryData* FindKey(const std::string& key) const;

    // A due row: true when it is to show now; while a panel shows it waits its turn (once).
    bool Offer(const StoryData& row);
    // The row that shows, or null.
    const StoryData* Current() const { return current_; }
    std::size_t Waiting() const { return waiting_.size(); }
    // The panel closed: the next row of the chain, else the first waiting row that is still
    // unseen; null when the panel hides. A `nextStory` naming no row ends the chain with one
    // error in the log.
    const StoryData* Close(const engine::SaveFile& data);

  private:
    const std::vector<StoryData>* rows_;
    const StoryData* current_ = nullptr;
    std::deque<const StoryData*> waiting_;
    // The keys of the chain on screen, so a chain that comes back to itself ends.
    std::vector<std::string> chain_;
};

}  // namespace ashvale
