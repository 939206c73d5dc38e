/*
 * Takes an exclusive flock on a file in the data folder and keeps its descriptor open for as long
 * as the object owns the lock. Moving hands the descriptor over and leaves -1 behind, so one
 * object closes it.
 */
#include "engine/settings/data_folder_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>
#include <utility>

namespace ashvale::engine {

DataFolderLock::DataFolderLock(const std::filesystem::path& folder) {
    // The error is not looked at here: without a folder the open below fails and reports it.
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    const auto file = folder / kFileName;
    // O_CLOEXEC keeps a program started by the game from inheriting the descriptor and holding the
    // lock after the game ends.
    const int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0)
        throw std::runtime_error("cannot open the data folder's lock " + file.string() + ": " +
                                 std::strerror(errno));
    int rc = 0;
    do {
        rc = ::flock(fd, LOCK_EX | LOCK_NB);
    } while (rc != 0 && errno == EINTR);
    if (rc != 0) {
        // Saved before close, which may change errno.
        const int err = errno;
        ::close(fd);
        if (err == EWOULDBLOCK)
            throw DataFolderInUse("another copy of the game is running on the data folder " +
                                  folder.string() +
                                  "; close it first, or start this one with another --data-dir");
        throw std::runtime_error("cannot lock " + file.string() + ": " + std::strerror(err));
    }
    fd_ = fd;
}

DataFolderLock::~DataFolderLock() {
    if (fd_ >= 0) ::close(fd_);  // closing the last descriptor releases the lock
}

DataFolderLock::DataFolderLock(DataFolderLock&& o) noexcept : fd_(std::exchange(o.fd_, -1)) {}

DataFolderLock& DataFolderLock::operator=(DataFolderLock&& o) noexcept {
    // Without this test a self-move would close the descriptor it is meant to keep.
    if (this != &o) {
        if (fd_ >= 0) ::close(fd_);
        fd_ = std::exchange(o.fd_, -1);
    }
    return *this;
}

}  // namespace ashvale::engine
