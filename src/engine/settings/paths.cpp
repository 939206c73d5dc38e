/*
 * Resolves the data and assets folders afresh on each call, from an override when one is set and
 * otherwise from the environment or the build's source path. One shared State holds the overrides
 * and remembers which data folder was already created, so repeated lookups do not touch the disk
 * for it.
 */
#include "engine/settings/paths.h"

#include <cstdlib>
#include <optional>
#include <system_error>

#include "engine/log.h"
#include "engine/static_state.h"
#include "source_dir.h"

namespace ashvale::engine {
namespace fs = std::filesystem;
namespace {

struct State {
    std::optional<fs::path> data;
    std::optional<fs::path> assets;
    fs::path createdFor;  // the data folder last made sure of
};

State& S() {
    // Built on the first call, so code running during static initialisation can use it too.
    static State s;
    return s;
}

const StaticReset reset{"Paths", [] { Paths::Reset(); }};

}  // namespace

fs::path Paths::DefaultDataDir() {
    // XDG asks for an absolute path; a relative one is ignored.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg && fs::path(xdg).is_absolute())
        return fs::path(xdg) / "ashvale";
    if (const char* home = std::getenv("HOME"); home && *home)
        return fs::path(home) / ".local" / "share" / "ashvale";
    return fs::current_path() / ".ashvale";
}

fs::path Paths::DefaultAssetsDir() {
#ifdef ASHVALE_SOURCE_DIR
    const fs::path source = fs::path(ASHVALE_SOURCE_DIR) / "assets";
    std::error_code ec;
    if (fs::is_directory(source, ec)) return source;
#endif
    // Relative, so it depends on the working directory at the time the file is opened.
    return fs::path("assets");
}

fs::path Paths::DataDir() {
    auto& s = S();
    const fs::path dir = s.data ? *s.data : DefaultDataDir();
    // Comparing paths, not a flag, notices when the environment now gives another folder. A failed
    // creation leaves createdFor as it was, so the next call tries and logs again; the path is
    // returned either way.
    if (s.createdFor != dir) {
        std::error_code ec;
        fs::create_directories(dir, ec);
        if (ec)
            Log::Errorf("[Paths](DataDir) cannot create {}: {}", dir.string(), ec.message());
        else
            s.createdFor = dir;
    }
    return dir;
}

fs::path Paths::AssetsDir() {
    return S().assets ? *S().assets : DefaultAssetsDir();
}

fs::path Paths::DataFile(std::string_view name) {
    return DataDir() / fs::path(name);
}

fs::path Paths::AssetFile(std::string_view relative) {
    return AssetsDir() / fs::path(relative);
}

void Paths::SetDataDir(const fs::path& dir) {
    S().data = dir.empty() ? std::nullopt : std::optional<fs::path>(dir);
    // Makes the next DataDir call create the folder again, even if the same path is set after it
    // was deleted.
    S().createdFor.clear();
}

void Paths::SetAssetsDir(const fs::path& dir) {
    S().assets = dir.empty() ? std::nullopt : std::optional<fs::path>(dir);
}

void Paths::Reset() {
    S() = State{};
}

}  // namespace ashvale::engine
