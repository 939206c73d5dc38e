/*
 * Keeps the player's stage progress in the cached save file: the current stage pulled from a slot,
 * the cleared set, the last cleared id and the trace. Reads fall back to a default through
 * StoreRead. The trace is one comma-separated string that SaveTrace extends and LoadTrace splits.
 */
#include "foundation/save/stage_save_store.h"

#include "engine/log.h"
#include "engine/static_state.h"

namespace ashvale {

engine::Slot<std::string()> StageSaveStore::currentStageSource;

namespace {
const engine::StaticReset reset{"StageSaveStore",
                                [] { StageSaveStore::currentStageSource.Reset(); }};
engine::SaveFile& D() {
    return SaveManager::data();
}
constexpr const char* kTraceKey = "PlayerTrace";
constexpr const char* kLastClearedKey = "Map/Stage/LastClearedStage";
}  // namespace

void StageSaveStore::SaveCurrentStage() {
    if (!currentStageSource) return;
    std::string id = currentStageSource();
    // The length test comes first because size() - 3 would wrap around for a shorter id.
    // "Forest_2_Ex" is compared from position 8 and skipped, so the stage stored earlier remains.
    bool inExStage = id.size() >= 3 && id.compare(id.size() - 3, 3, "_Ex") == 0;
    if (inExStage || id.size() <= 2 || id == "Button") return;
    D().Save(kCurrentKey, id);
}

std::string StageSaveStore::LoadCurrentStage() {
    return StoreRead(kCurrentKey, "Forest_1");
}

void StageSaveStore::SaveClearedStages(const engine::OrderedSet<std::string>& stages) {
    D().Save(SaveManager::kClearedStagesKey, stages);
}
engine::OrderedSet<std::string> StageSaveStore::LoadClearedStages() {
    // StoreRead already repairs what fails with a SaveError; this catch takes other exceptions
    // that get past it, and writes nothing back.
    try {
        return StoreRead(SaveManager::kClearedStagesKey, engine::OrderedSet<std::string>{});
    } catch (const std::exception& e) {
        // Damaged data (another type, or values that are not stage ids): the set reads as
        // empty, and the next write of the set replaces it.
        engine::Log::Warningf("[StageSaveStore](LoadClearedStages) {}", e.what());
        return {};
    }
}

void StageSaveStore::SetLastClearedStage(const std::string& id) {
    D().Save(kLastClearedKey, id);
}
std::string StageSaveStore::GetLastClearedStage() {
    return StoreRead(kLastClearedKey, "");
}

void StageSaveStore::SaveTrace(const std::string& id) {
    // Whole ids are compared, so "Forest_1" is not mistaken for part of "Forest_12". An id must
    // hold no comma, or it would read back as two.
    for (const auto& e : LoadTrace())
        if (e == id) return;
    D().Save(kTraceKey, StoreRead(kTraceKey, "") + id + ",");
}

std::vector<std::string> StageSaveStore::LoadTrace() {
    std::string text = StoreRead(kTraceKey, "");
    std::vector<std::string> ids;
    std::size_t start = 0;
    // For "Forest_1,Forest_2," start goes 0, 9, 18; at 18, the text's length, the piece is empty
    // and dropped, and start becomes 19. A last id without a comma is still kept.
    while (start <= text.size()) {
        auto comma = text.find(',', start);
        if (comma == std::string::npos) comma = text.size();
        if (comma > start) ids.push_back(text.substr(start, comma - start));
        start = comma + 1;
    }
    return ids;
}

bool StageSaveStore::HasTrace() {
    return D().KeyExists(kTraceKey);
}

}  // namespace ashvale
