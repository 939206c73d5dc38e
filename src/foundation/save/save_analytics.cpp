/*
 * Passes each record to the sink if one is set, otherwise to the engine's analytics as a JSON
 * object.
 */
#include "foundation/save/save_analytics.h"

#include "engine/analytics/engine_analytics.h"
#include "engine/static_state.h"

namespace ashvale {
namespace {
SaveAnalytics::Sink& CurrentSink() {
    static SaveAnalytics::Sink sink;
    return sink;
}
const engine::StaticReset reset{"SaveAnalytics", [] { CurrentSink() = nullptr; }};
}  // namespace

void SaveAnalytics::CustomEvent(const std::string& name, const SaveEventValues& values) {
    if (auto& sink = CurrentSink()) {
        sink(name, values);
        return;
    }
    auto json = nlohmann::ordered_json::object();
    // Fields keep the order of values; a repeated name keeps its first place but takes the last
    // value.
    for (const auto& [k, v] : values) json[k] = v;
    engine::EngineAnalytics::CustomEvent(name, json);
}

void SaveAnalytics::SetSink(Sink sink) {
    CurrentSink() = std::move(sink);
}

}  // namespace ashvale
