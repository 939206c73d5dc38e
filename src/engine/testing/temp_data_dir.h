#pragma once
// A fresh, empty data folder for one test: made under the system's temporary folder,
// installed as Paths' data folder, and removed with everything in it afterwards.
#include <stdlib.h>

#include <filesystem>
#include <stdexcept>
#include <string>
#include <system_error>

#include "engine/settings/paths.h"

namespace ashvale::engine::testing {

class TempDataDir {
  public:
    TempDataDir() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "ashvale-test-XXXXXX").string();
        if (!::mkdtemp(pattern.data())) throw std::runtime_error("TempDataDir: mkdtemp failed");
        path_ = pattern;
        Paths::SetDataDir(path_);
    }
    ~TempDataDir() {
        Paths::SetDataDir({});
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    TempDataDir(const TempDataDir&) = delete;
    TempDataDir& operator=(const TempDataDir&) = delete;

    const std::filesystem::path& Path() const { return path_; }
    std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

  private:
    std::filesystem::path path_;
};

}  // namespace ashvale::engine::testing
