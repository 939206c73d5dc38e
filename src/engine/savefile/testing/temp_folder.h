/*
 * Gives a test its own uniquely named directory under the system's temporary folder, with helpers
 * that write, read and look up files by paths relative to it.
 */
#pragma once
// A fresh folder per test, removed when the test ends.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace ashvale::engine::testing {

class TempFolder {
  public:
    TempFolder() {
        auto base = std::filesystem::temp_directory_path() / "ashvale-test-XXXXXX";
        std::string pattern = base.string();
        // mkdtemp replaces the six X characters in place, which is why it gets a writable string;
        // the path is taken from there afterwards.
        if (!::mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
        path_ = pattern;
    }
    ~TempFolder() {
        std::error_code ec;
        // The error_code overload keeps a failed removal from throwing out of the destructor.
        std::filesystem::remove_all(path_, ec);
    }
    // A copy would remove the same folder a second time, while the other object may still use it.
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& Path() const { return path_; }
    std::filesystem::path operator/(const std::filesystem::path& p) const { return path_ / p; }

    void Write(const std::filesystem::path& rel, const std::string& content) const {
        auto full = path_ / rel;
        std::filesystem::create_directories(full.parent_path());
        // The temporary stream closes at the end of the statement, so the content can be read back
        // on return.
        std::ofstream(full, std::ios::binary) << content;
    }
    std::string Read(const std::filesystem::path& rel) const {
        std::ifstream in(path_ / rel, std::ios::binary);
        // A missing file reads as an empty string; Exists tells the two apart.
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    bool Exists(const std::filesystem::path& rel) const {
        return std::filesystem::exists(path_ / rel);
    }

  private:
    std::filesystem::path path_;
};

}  // namespace ashvale::engine::testing
