#pragma once
// One running copy of the game per data folder. Two copies on one folder would both play
// and overwrite each other's saves, the last writer silently winning; the second copy is
// refused instead. The lock is an flock on a file in the folder, so the system releases it
// when the process ends in any way (a crash or a kill included): no stale lock is left.
#include <filesystem>
#include <stdexcept>

namespace ashvale::engine {

// The folder is in use by another process.
class DataFolderInUse : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

class DataFolderLock {
  public:
    static constexpr const char* kFileName = "ashvale.lock";

    // Holds nothing.
    DataFolderLock() = default;
    // Takes the lock of the folder (made when missing), without waiting. Throws
    // DataFolderInUse when another process holds it, std::runtime_error when the lock file
    // cannot be opened.
    explicit DataFolderLock(const std::filesystem::path& folder);
    ~DataFolderLock();
    DataFolderLock(DataFolderLock&& o) noexcept;
    DataFolderLock& operator=(DataFolderLock&& o) noexcept;
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;

    bool Held() const { return fd_ >= 0; }

  private:
    int fd_ = -1;
};

}  // namespace ashvale::engine
