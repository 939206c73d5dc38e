// settings.json: the player's file over the shipped one, then every value read each way.
#include "engine/settings/settings.h"
#include "fuzz_support.h"

using namespace ashvale;

namespace {
// Visits a node before its children and joins keys with dots, so {"time":{"timeoutSec":10}} reads
// "time", then "time.timeoutSec". The root has no path and is only walked.
void ReadAll(const nlohmann::json& node, const std::string& path, int depth) {
    if (!path.empty()) {
        (void)engine::Settings::GetInt(path, 0);
        (void)engine::Settings::GetDouble(path, 0);
        (void)engine::Settings::GetBool(path, false);
        (void)engine::Settings::GetString(path, "");
        (void)engine::Settings::Has(path);
    }
    // Nodes at depth 4 are still read but not entered, so a path holds at most four keys.
    if (depth > 3 || !node.is_object()) return;
    for (const auto& [key, value] : node.items())
        ReadAll(value, path.empty() ? key : path + "." + key, depth + 1);
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Quiet();
    const auto assets = fuzz::Scratch() / "assets";
    const auto user = fuzz::Scratch() / "data";
    static const bool shipped = [&] {
        fuzz::WriteFile(assets / "config" / "settings.json",
                        R"({"save":{"encryption":"none"},"time":{"timeoutSec":10}})");
        return true;
    }();
    (void)shipped;
    fuzz::WriteFile(user / "settings.json", fuzz::Text(data, size));
    // Many inputs share one process, so each load starts from reset settings, not from the
    // previous input's.
    engine::Settings::Reset();
    (void)engine::Settings::Load(assets, user);
    ReadAll(engine::Settings::All(), "", 0);
    return 0;
}
