// prefs.json in the data folder: read on first use, every key read as each type, then saved.
#include <nlohmann/json.hpp>

#include "engine/prefs/preferences.h"
#include "engine/settings/paths.h"
#include "fuzz_support.h"

using namespace ashvale;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Quiet();
    const auto dir = fuzz::Scratch() / "prefs";
    std::filesystem::remove_all(dir);
    const auto text = fuzz::Text(data, size);
    fuzz::WriteFile(dir / engine::Preferences::kFileName, text);
    engine::Paths::SetDataDir(dir);
    engine::Preferences::Reset();
    // The keys to ask for come from the input itself where it parses.
    auto doc = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
    if (doc.is_object()) {
        for (const auto& [key, value] : doc.items()) {
            (void)value;
            (void)engine::Preferences::GetInt(key, 0);
            (void)engine::Preferences::GetFloat(key, 0);
            (void)engine::Preferences::GetString(key, "");
        }
    }
    (void)engine::Preferences::HasKey("x");
    engine::Preferences::SetInt("x", 1);
    (void)engine::Preferences::Save();
    return 0;
}
