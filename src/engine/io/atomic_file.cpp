/*
 * Replaces a file by writing a temporary one beside it and renaming that over the target, so a
 * reader finds either the old or the new content. The order matters: write, flush, close, rename,
 * then flush the folder. Failures up to the rename delete the temporary file and return a message.
 */
#include "engine/io/atomic_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <system_error>
#include <utility>

#include "engine/io/unique_fd.h"

namespace ashvale::engine {
namespace {

std::string Errno(const std::string& what, const std::filesystem::path& p, int err) {
    return what + " " + p.string() + ": " + std::strerror(err);
}

}  // namespace

int WriteAll(int fd, std::span<const std::uint8_t> data) {
    std::size_t done = 0;
    // write() may take only part of the data: if it takes 4 of 10 bytes, the next round sends the
    // remaining 6.
    while (done < data.size()) {
        const ssize_t n = ::write(fd, data.data() + done, data.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            return errno;
        }
        done += static_cast<std::size_t>(n);
    }
    return 0;
}

AtomicWriteResult SyncFolder(const std::filesystem::path& folder) {
    // A bare file name has an empty parent path, which stands for the current folder.
    const auto dir = folder.empty() ? std::filesystem::path(".") : folder;
    UniqueFd fd(::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (fd.get() < 0) return {Errno("cannot open folder", dir, errno)};
    if (::fsync(fd.get()) != 0 && errno != EINVAL)
        return {Errno("cannot flush folder", dir, errno)};
    return {};
}

AtomicWriteResult WriteFileAtomic(const std::filesystem::path& path,
                                  std::span<const std::uint8_t> data,
                                  const AtomicWriteOptions& options) {
    const auto folder = path.parent_path();
    if (options.createFolders && !folder.empty()) {
        std::error_code ec;
        std::filesystem::create_directories(folder, ec);
        if (ec) return {"cannot create folder " + folder.string() + ": " + ec.message()};
    }
    // Kept in the target's folder because rename cannot move a file between file systems.
    auto tmp = path;
    tmp += ".tmp";
    {
        UniqueFd fd(::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, options.mode));
        if (fd.get() < 0) return {Errno("cannot create", tmp, errno)};
        std::string failure;
        // The first step that fails ends the chain. Release gives the descriptor up to close(),
        // whose result can then be checked.
        if (const int err = WriteAll(fd.get(), data); err != 0)
            failure = Errno("cannot write", tmp, err);
        else if (options.flush && ::fsync(fd.get()) != 0)
            failure = Errno("cannot flush", tmp, errno);
        else if (::close(fd.Release()) != 0)
            failure = Errno("cannot close", tmp, errno);
        if (!failure.empty()) {
            ::unlink(tmp.c_str());
            return {std::move(failure)};
        }
    }
    if (::rename(tmp.c_str(), path.c_str()) != 0) {
        auto failure = Errno("cannot replace", path, errno);
        ::unlink(tmp.c_str());
        return {std::move(failure)};
    }
    if (options.flush) {
        auto synced = SyncFolder(folder);
        // The rename has already happened, so a failed folder flush is reported only if the caller
        // asked for that.
        if (!synced && options.folderFlushRequired) return synced;
    }
    return {};
}

AtomicWriteResult WriteFileAtomic(const std::filesystem::path& path, std::string_view data,
                                  const AtomicWriteOptions& options) {
    return WriteFileAtomic(
        path, std::span(reinterpret_cast<const std::uint8_t*>(data.data()), data.size()), options);
}

}  // namespace ashvale::engine
