#pragma once
// An assets folder of one test's own: inside a fresh data folder, installed as the assets root
// while it lives (the previous root comes back afterwards); `Write` puts a file into it.
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "engine/render/asset_paths.h"
#include "engine/testing/temp_data_dir.h"

namespace ashvale::engine::testing {

class TempAssets {
  public:
    TempAssets() : old_(AssetPaths::Root()) { AssetPaths::SetRoot(Root().string()); }
    ~TempAssets() { AssetPaths::SetRoot(old_); }
    TempAssets(const TempAssets&) = delete;
    TempAssets& operator=(const TempAssets&) = delete;

    std::filesystem::path Root() const { return temp_ / "assets"; }
    // `relative` is below the assets root ("sprites/UI/Bar.svg").
    void Write(const std::string& relative, std::string_view text) const {
        const std::filesystem::path file = Root() / relative;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file) << text;
    }

  private:
    TempDataDir temp_;
    std::string old_;
};

}  // namespace ashvale::engine::testing
