#pragma once
// Atomic replacement of a file's content, shared by every writer that must never leave a
// half-written file behind (save files, preferences, the platform stand-ins' files).
#include <sys/types.h>

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>

namespace ashvale::engine {

struct AtomicWriteOptions {
    // Force the data and the folder entry to the disk before returning. Without it the
    // content still replaces the file atomically for other processes (a killed process
    // leaves the old or the new file) but a power loss may lose the new content.
    bool flush = true;
    // Create missing parent folders first.
    bool createFolders = false;
    // With `flush`: a folder that cannot be flushed fails the write. When off, the
    // folder flush is best effort and the write counts as done once the rename succeeded.
    bool folderFlushRequired = false;
    // Permission bits of a newly made file.
    mode_t mode = 0600;
};

// The outcome of a write: empty `error` means success. The message names the step and the
// path, e.g. "cannot write /data/x.tmp: No space left on device".
struct AtomicWriteResult {
    std::string error;
    bool Ok() const { return error.empty(); }
    explicit operator bool() const { return Ok(); }
};

// Writes to a temporary file beside the target ("<name>.tmp", one fixed name per target so
// a crash leaves at most one stray file that the next write replaces), flushes it, renames
// it over the target and flushes the folder. On failure the target keeps its old content
// and the temporary file is removed.
AtomicWriteResult WriteFileAtomic(const std::filesystem::path& path,
                                  std::span<const std::uint8_t> data,
                                  const AtomicWriteOptions& options = {});
AtomicWriteResult WriteFileAtomic(const std::filesystem::path& path, std::string_view data,
                                  const AtomicWriteOptions& options = {});

// Writes every byte to an open descriptor, going on after an interrupted write. Returns 0,
// or the errno of the write that failed.
int WriteAll(int fd, std::span<const std::uint8_t> data);

// Flushes a folder's entries (after a rename or a delete). A file system that cannot
// flush folders (EINVAL) counts as success.
AtomicWriteResult SyncFolder(const std::filesystem::path& folder);

}  // namespace ashvale::engine
