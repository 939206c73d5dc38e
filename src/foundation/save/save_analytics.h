#pragma once
// Where the save system sends its failure records ("SaveData_Corrupted",
// "SaveData_WriteFailure", "SaveData_Restored"): the engine's analytics custom events.
// Routed through one function so tests can watch the records.
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace ashvale {

using SaveEventValues = std::vector<std::pair<std::string, std::string>>;

class SaveAnalytics {
  public:
    using Sink = std::function<void(const std::string& name, const SaveEventValues& values)>;
    static void CustomEvent(const std::string& name, const SaveEventValues& values = {});
    // An empty sink restores the default destination.
    static void SetSink(Sink sink);
};

}  // namespace ashvale
