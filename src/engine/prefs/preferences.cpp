/*
 * Keeps named values in a JSON object in memory and writes them to disk on request. Reads and
 * changes reach the object through Values(), which loads the file on first use. Changes set a
 * dirty flag, and Save writes only while that flag is set. Reset returns the shared state to
 * unloaded, so the next access reads the file again.
 */
#include "engine/prefs/preferences.h"

#include <cmath>
#include <nlohmann/json.hpp>
#include <system_error>

#include "engine/io/atomic_file.h"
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
    bool dirty = false;
    json values = json::object();
};

State& S() {
    static State s;
    return s;
}

const StaticReset reset{"Preferences", [] { Preferences::Reset(); }};

json& Values() {
    auto& s = S();
    if (s.loaded) return s.values;
    // Set before the read, so a missing or unreadable file is tried once and not at each access.
    s.loaded = true;
    const fs::path file = Paths::DataFile(Preferences::kFileName);
    auto read = ReadJsonObjectFile(file);
    if (read.status == JsonFileStatus::Missing) return s.values;
    if (read.status == JsonFileStatus::Ok) {
        s.values = std::move(read.value);
        return s.values;
    }
    // Keep the unreadable file for inspection instead of overwriting it at the next Save.
    const fs::path aside = file.string() + ".bad";
    // With an error_code the rename reports failure without throwing, and the store starts empty
    // either way.
    std::error_code ec;
    fs::rename(file, aside, ec);
    Log::Errorf("[Preferences](Load) {} is unreadable; moved to {} and started empty",
                file.string(), aside.string());
    return s.values;
}

void Put(std::string_view key, json value) {
    auto& v = Values();
    auto it = v.find(key);
    // The JSON library finds 1 and 1.0 equal, so the type is compared too. Otherwise SetFloat(1)
    // over a stored integer 1 would change nothing, and GetFloat would keep returning its
    // fallback.
    if (it != v.end() && *it == value && it->type() == value.type()) return;
    v[std::string(key)] = std::move(value);
    S().dirty = true;
}

// The pointer leads into the store itself, so use it before the next change.
const json* Get(std::string_view key) {
    auto& v = Values();
    auto it = v.find(key);
    return it == v.end() ? nullptr : &*it;
}

}  // namespace

void Preferences::SetInt(std::string_view key, int value) {
    Put(key, value);
}

void Preferences::SetFloat(std::string_view key, float value) {
    // JSON has no form for NaN or infinity; the library would write null and the value would be
    // lost on reload.
    if (!std::isfinite(value))
        throw std::invalid_argument("Preferences::SetFloat: not a finite number");
    Put(key, static_cast<double>(value));
}

void Preferences::SetString(std::string_view key, std::string_view value) {
    Put(key, std::string(value));
}

int Preferences::GetInt(std::string_view key, int fallback) {
    const json* v = Get(key);
    // This test is true for unsigned numbers as well, which is why they are split off next.
    if (!v || !v->is_number_integer()) return fallback;
    // The file may hold any whole number; an unsigned one at or past 2^63 must not wrap into
    // the int64 range on its way to the check.
    if (v->is_number_unsigned())
        return v->get<std::uint64_t>() > INT32_MAX ? fallback
                                                   : static_cast<int>(v->get<std::uint64_t>());
    // Only signed values get here: -5 is returned as it is, while -3000000000 lies below INT32_MIN
    // and gives the fallback.
    const auto i = v->get<std::int64_t>();
    return i < INT32_MIN || i > INT32_MAX ? fallback : static_cast<int>(i);
}

float Preferences::GetFloat(std::string_view key, float fallback) {
    const json* v = Get(key);
    // A whole number written as 2 in the file gives the fallback, while 2.0 is read. Saved floats
    // keep their type, because the library writes them with a decimal point or an exponent.
    return v && v->is_number_float() ? static_cast<float>(v->get<double>()) : fallback;
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) {
    const json* v = Get(key);
    return v && v->is_string() ? v->get<std::string>() : std::string(fallback);
}

bool Preferences::HasKey(std::string_view key) {
    return Get(key) != nullptr;
}

void Preferences::DeleteKey(std::string_view key) {
    auto& v = Values();
    auto it = v.find(key);
    if (it == v.end()) return;
    v.erase(it);
    S().dirty = true;
}

void Preferences::DeleteAll() {
    auto& v = Values();
    if (v.empty()) return;
    v = json::object();
    S().dirty = true;
}

bool Preferences::Save() {
    Values();
    auto& s = S();
    if (!s.dirty) return true;
    const fs::path file = Paths::DataFile(kFileName);
    AtomicWriteOptions options;
    options.mode = 0644;
    // The replace handler swaps invalid UTF-8 in a text for a replacement character; the default
    // handler would throw and nothing would be saved.
    const auto written = WriteFileAtomic(
        file, s.values.dump(2, ' ', false, json::error_handler_t::replace) + "\n", options);
    if (!written) {
        Log::Errorf("[Preferences](Save) cannot write {}: {}", file.string(), written.error);
        return false;
    }
    // Cleared only after a successful write, so the next Save tries again after a failure.
    s.dirty = false;
    return true;
}

void Preferences::Reset() {
    S() = State{};
}

}  // namespace ashvale::engine
