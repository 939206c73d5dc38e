/*
 * Appends each event to a journal file as one line of JSON and reads the journal back. CustomEvent
 * checks and encodes the event before it touches the file, and any failure is logged and returned
 * as false.
 */
#include "engine/analytics/engine_analytics.h"

#include <fstream>
#include <string>

#include "engine/io/append_line.h"
#include "engine/log.h"
#include "engine/settings/paths.h"
#include "engine/time/clock.h"

namespace ashvale::engine {

std::filesystem::path EngineAnalytics::JournalPath() {
    return Paths::DataFile(kJournalName);
}

bool EngineAnalytics::CustomEvent(std::string_view name, const nlohmann::ordered_json& values) {
    if (name.empty()) {
        Log::Error("[EngineAnalytics](CustomEvent) event without a name dropped");
        return false;
    }
    // An empty object passes; null, an array or a plain value does not.
    if (!values.is_object()) {
        Log::Errorf("[EngineAnalytics](CustomEvent) values of \"{}\" are not an object; dropped",
                    name);
        return false;
    }
    std::string line;
    try {
        // The ordered type keeps insertion order, so each line reads time, event, values.
        nlohmann::ordered_json entry;
        entry["time"] = Clock::Now().ToString("yyyy-MM-ddTHH:mm:ss.fffzzz");
        entry["event"] = std::string(name);
        entry["values"] = values;
        // Invalid UTF-8 in a value is replaced rather than failing the whole event.
        line = entry.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
    } catch (const std::exception& e) {
        Log::Errorf("[EngineAnalytics](CustomEvent) cannot encode \"{}\": {}", name, e.what());
        return false;
    }
    if (const auto error = AppendLine(JournalPath(), line); !error.empty()) {
        Log::Errorf("[EngineAnalytics](CustomEvent) {}", error);
        return false;
    }
    return true;
}

std::vector<nlohmann::ordered_json> EngineAnalytics::ReadJournal() {
    std::vector<nlohmann::ordered_json> out;
    // If the file cannot be opened, the loop never runs and the result is empty.
    std::ifstream in(JournalPath(), std::ios::binary);
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty()) continue;
        // With exceptions off, a damaged line comes back as discarded and is skipped, and the
        // lines after it are still read.
        auto j = nlohmann::ordered_json::parse(line, nullptr, false);
        if (!j.is_discarded()) out.push_back(std::move(j));
    }
    return out;
}

}  // namespace ashvale::engine
