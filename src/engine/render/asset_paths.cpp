/*
 * Every path is built from one process-wide root string, which starts as the source tree's assets
 * folder and which the reset callback sets back to that.
 */
#include "engine/render/asset_paths.h"

#include "engine/static_state.h"
#include "source_dir.h"

namespace ashvale::engine {
namespace {
// Built on first call, so static initialisers in other files can use it.
std::string& RootRef() {
    static std::string root = ASHVALE_SOURCE_DIR "/assets";
    return root;
}
const StaticReset reset{"AssetPaths", [] { RootRef() = ASHVALE_SOURCE_DIR "/assets"; }};
}  // namespace

const std::string& AssetPaths::Root() {
    return RootRef();
}
void AssetPaths::SetRoot(std::string root) {
    RootRef() = std::move(root);
}
std::string AssetPaths::In(const std::string& folder, const std::string& relative) {
    return RootRef() + "/" + folder + "/" + relative;
}

}  // namespace ashvale::engine
