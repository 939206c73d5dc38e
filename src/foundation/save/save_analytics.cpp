#include "foundation/save/save_analytics.h"

#include "engine/log.h"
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
    // Until the engine's analytics journal is wired in, the record goes to the log.
    std::string text;
    for (const auto& [k, v] : values) text += " " + k + "=" + v;
    engine::Log::Infof("[Analytics] {}{}", name, text);
}

void SaveAnalytics::SetSink(Sink sink) {
    CurrentSink() = std::move(sink);
}

}  // namespace ashvale
