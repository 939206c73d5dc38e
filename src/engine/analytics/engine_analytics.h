#pragma once
// The engine's own analytics: each custom event is appended as one JSON line
//   {"time":"2026-12-30T18:30:05.123+08:00","event":"Error","values":{"MSG":"TimeSeverError"}}
// to analytics.jsonl in the data folder. It is separate from the publisher SDK's
// analytics. Failures are logged and reported by the return value, never thrown.
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string_view>
#include <vector>

namespace ashvale::engine {

class EngineAnalytics {
  public:
    static constexpr const char* kJournalName = "analytics.jsonl";

    // `values` must be a JSON object (a std::map converts to one); its order is kept.
    static bool CustomEvent(std::string_view name, const nlohmann::ordered_json& values =
                                                       nlohmann::ordered_json::object());

    static std::filesystem::path JournalPath();
    // Every readable line of the journal, oldest first (malformed lines are skipped).
    static std::vector<nlohmann::ordered_json> ReadJournal();
};

}  // namespace ashvale::engine
