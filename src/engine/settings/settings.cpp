/*
 * Serves settings by dotted path from one merged JSON tree, in which the player's file overrides
 * the shipped defaults. Load rebuilds the tree from both files; a lookup or Set made before any
 * Load reads the shipped file alone. Getters walk the tree and return the caller's fallback when a
 * value is missing or of the wrong type, the latter with one warning per path. Set changes the
 * tree in memory and writes no file.
 */
#include "engine/settings/settings.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <optional>
#include <set>
#include <system_error>
#include <vector>

#include "engine/io/json_file.h"
#include "engine/log.h"
#include "engine/settings/paths.h"
#include "engine/static_state.h"

namespace ashvale::engine {
namespace fs = std::filesystem;
using nlohmann::json;

namespace {

struct State {
    bool loaded = false;
    json root = json::object();
    json user = json::object();  // the player's override alone, to name a value's file
    fs::path shippedFile, userFile;
    std::set<std::string, std::less<>> warned;
};

State& S() {
    static State s;
    return s;
}

const StaticReset reset{"Settings", [] { Settings::Reset(); }};

// Empty parts are kept: "a..b" gives "a", "", "b", and an empty path gives one empty part, so it
// asks for the key "" and not for the root. The parts are views into path, which must outlive
// them.
std::vector<std::string_view> Split(std::string_view path) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    while (start <= path.size()) {
        const std::size_t dot = path.find('.', start);
        const std::size_t end = dot == std::string_view::npos ? path.size() : dot;
        parts.push_back(path.substr(start, end - start));
        if (dot == std::string_view::npos) break;
        start = dot + 1;
    }
    return parts;
}

// The whole text must be a number that fits: "2x", "-1" and an overflowing number are refused.
bool ParseIndex(std::string_view s, std::size_t& out) {
    if (s.empty()) return false;
    const auto r = std::from_chars(s.data(), s.data() + s.size(), out);
    return r.ec == std::errc{} && r.ptr == s.data() + s.size();
}

using FileResult = JsonFileStatus;

// A missing file is not logged here, because that is an error for the shipped file but normal for
// the player's; the caller decides.
FileResult ReadJsonFile(const fs::path& file, json& out) {
    auto read = ReadJsonObjectFile(file);
    if (read.status == FileResult::Bad) Log::Errorf("[Settings](Load) {}", read.error);
    out = std::move(read.value);
    return read.status;
}

void EnsureLoaded() {
    auto& s = S();
    if (s.loaded) return;
    // Set whatever the read brings, so a missing or broken file is tried once and not on every
    // lookup.
    s.loaded = true;
    json defaults;
    if (ReadJsonFile(Paths::AssetFile("config/settings.json"), defaults) == FileResult::Ok) {
        Settings::DeepMerge(defaults, s.root);  // values set before the first read stay
        s.root = std::move(defaults);
    }
}

// The value at `path`, null when there is none. When a value on the way cannot hold the
// next part (a text where a section goes, an array asked for a name), `wrongShape` is the
// path of that value.
const json* FindIn(const json& root, std::string_view path,
                   std::optional<std::string_view>* wrongShape = nullptr) {
    const json* node = &root;
    std::size_t consumed = 0;  // length of the path up to the current node
    for (auto part : Split(path)) {
        // The path of the current node, without its trailing dot. If "a.b" is a text and the path
        // is "a.b.c", consumed is 4 when "c" is reached, and here is "a.b".
        const auto here = path.substr(0, consumed == 0 ? 0 : consumed - 1);
        consumed += part.size() + 1;
        if (node->is_object()) {
            auto it = node->find(part);
            if (it == node->end()) return nullptr;
            node = &*it;
        } else if (std::size_t i = 0; node->is_array() && ParseIndex(part, i)) {
            // An index past the end counts as missing, like an absent key, so it raises no
            // warning.
            if (i >= node->size()) return nullptr;
            node = &(*node)[i];
        } else {
            if (wrongShape) *wrongShape = here;
            return nullptr;
        }
    }
    return node;
}

void WarnType(std::string_view path, const char* wanted);

// A value looked up by code: a section of the wrong shape on the way is a mistake in a file,
// warned about like a key of the wrong type, never silently read as missing.
const json* Find(std::string_view path) {
    EnsureLoaded();
    std::optional<std::string_view> wrongShape;
    const json* v = FindIn(S().root, path, &wrongShape);
    if (!v && wrongShape) WarnType(*wrongShape, "an object");
    return v;
}

void WarnType(std::string_view path, const char* wanted) {
    auto& warned = S().warned;
    if (warned.find(path) != warned.end()) return;
    warned.emplace(path);
    Log::Warningf("[Settings] {}: \"{}\" is not {}; using the default",
                  Settings::FileOf(path).string(), path, wanted);
}

// The value at `path` when it is of the type `is` checks; else the fallback, with one
// warning per path when a value of another type stands there.
template <typename T>
T Typed(std::string_view path, T fallback, bool (json::*is)() const noexcept, const char* wanted) {
    const json* v = Find(path);
    if (!v) return fallback;
    if (!(v->*is)()) {
        WarnType(path, wanted);
        return fallback;
    }
    return v->get<T>();
}

}  // namespace

// Objects merge key by key; anything else, arrays included, is replaced whole. Merging
// {"a":{"y":3},"b":[9]} over {"a":{"x":1,"y":2},"b":[1,2]} gives {"a":{"x":1,"y":3},"b":[9]}. A
// null in over replaces the value and does not remove the key.
void Settings::DeepMerge(json& base, const json& over) {
    if (!base.is_object() || !over.is_object()) {
        base = over;
        return;
    }
    for (auto it = over.begin(); it != over.end(); ++it) {
        auto found = base.find(it.key());
        if (found != base.end() && found->is_object() && it->is_object())
            DeepMerge(*found, *it);
        else
            base[it.key()] = *it;
    }
}

bool Settings::Load(const fs::path& assetsDir, const fs::path& dataDir) {
    auto& s = S();
    // Keeps later lookups from starting the lazy read. Everything else starts over as well: values
    // given through Set are dropped, and mistakes already warned about are reported again.
    s.loaded = true;
    s.root = json::object();
    s.user = json::object();
    s.warned.clear();
    s.shippedFile = assetsDir / "config" / "settings.json";
    s.userFile = dataDir / "settings.json";
    bool ok = true;
    json defaults;
    switch (ReadJsonFile(assetsDir / "config" / "settings.json", defaults)) {
        case FileResult::Ok:
            s.root = std::move(defaults);
            break;
        case FileResult::Missing:
            Log::Errorf("[Settings](Load) missing {}",
                        (assetsDir / "config" / "settings.json").string());
            // Loading goes on after a failure, so the player's values still apply even without the
            // shipped ones.
            ok = false;
            break;
        case FileResult::Bad:
            ok = false;
            break;
    }
    json user;
    switch (ReadJsonFile(dataDir / "settings.json", user)) {
        case FileResult::Ok:
            // The merge copies from user, so it must run before user is moved away.
            DeepMerge(s.root, user);
            s.user = std::move(user);
            break;
        case FileResult::Missing:
            break;
        case FileResult::Bad:
            ok = false;
            break;
    }
    return ok;
}

bool Settings::Load() {
    return Load(Paths::AssetsDir(), Paths::DataDir());
}

std::string Settings::GetString(std::string_view path, std::string_view fallback) {
    return Typed(path, std::string(fallback), &json::is_string, "a text");
}

int Settings::GetInt(std::string_view path, int fallback) {
    const json* v = Find(path);
    if (!v) return fallback;
    if (v->is_number_integer()) {
        if (v->is_number_unsigned()) {
            const auto u = v->get<std::uint64_t>();
            if (u <= static_cast<std::uint64_t>(std::numeric_limits<int>::max()))
                return static_cast<int>(u);
        } else {
            const auto i = v->get<std::int64_t>();
            if (i >= std::numeric_limits<int>::min() && i <= std::numeric_limits<int>::max())
                return static_cast<int>(i);
        }
    } else if (v->is_number_float()) {
        // 5.0 reads as 5; 5.5 is not a whole number.
        const double d = v->get<double>();
        // The range is tested before the cast, as converting a double outside the int range is
        // undefined: 1e10 is whole but ends in the warning.
        if (std::trunc(d) == d && d >= std::numeric_limits<int>::min() &&
            d <= std::numeric_limits<int>::max())
            return static_cast<int>(d);
    }
    WarnType(path, "a whole number in the int range");
    return fallback;
}

// Integers count as numbers here, so a stored 3 reads as 3.0 without a warning.
double Settings::GetDouble(std::string_view path, double fallback) {
    return Typed(path, fallback, &json::is_number, "a number");
}

bool Settings::GetBool(std::string_view path, bool fallback) {
    return Typed(path, fallback, &json::is_boolean, "true or false");
}

json Settings::GetJson(std::string_view path, json fallback) {
    const json* v = Find(path);
    return v ? *v : std::move(fallback);
}

// A key stored as null counts as present, since the lookup still finds a node for it.
bool Settings::Has(std::string_view path) {
    return Find(path) != nullptr;
}

// Missing sections are created on the way, as objects even for a numeric part, and a plain value
// in the way is replaced by an object. In an existing array of two items, index 2 appends and
// index 3 throws. The throw leaves the tree unchanged, since a section just created is never an
// array.
void Settings::Set(std::string_view path, json value) {
    EnsureLoaded();
    json* node = &S().root;
    for (auto part : Split(path)) {
        if (node->is_array()) {
            std::size_t i = 0;
            if (!ParseIndex(part, i) || i > node->size())
                throw std::invalid_argument("Settings::Set: bad index in \"" + std::string(path) +
                                            "\"");
            if (i == node->size()) node->push_back(nullptr);
            node = &(*node)[i];
        } else {
            if (!node->is_object()) *node = json::object();
            node = &(*node)[std::string(part)];
        }
    }
    *node = std::move(value);
    // Lets a wrong type in the new value be warned about again.
    S().warned.erase(std::string(path));
}

// The reference is to the live tree, so later Set, Load and Reset calls change what it shows.
const json& Settings::All() {
    EnsureLoaded();
    return S().root;
}

fs::path Settings::FileOf(std::string_view path) {
    auto& s = S();
    // FindIn is used instead of Find because WarnType calls this while reporting, and a lookup
    // made for a message must not raise a warning itself.
    if (FindIn(s.user, path)) return s.userFile;
    return s.shippedFile.empty() ? Paths::AssetFile("config/settings.json") : s.shippedFile;
}

void Settings::WarnWrongType(std::string_view path, const char* wanted) {
    WarnType(path, wanted);
}

void Settings::Reset() {
    // Clears loaded too, so the next lookup reads the shipped file again.
    S() = State{};
}

}  // namespace ashvale::engine
