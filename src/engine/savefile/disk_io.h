#pragma once
// Low-level file access of the save-file package: capped reads, atomic writes, and the
// AES-256-GCM seal.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <span>
#include <string>
#include <vector>

namespace ashvale::engine::savefile_detail {

using Bytes = std::vector<std::uint8_t>;

// Reads the whole file; throws SaveIoError, or SaveTooLargeError above maxBytes.
Bytes ReadFileCapped(const std::filesystem::path& path, std::uintmax_t maxBytes);

// Writes to a temporary file of its own in the same folder (a name no other write uses, so
// two writers never write into one file), flushes it to the disk, renames it over the
// target and flushes the folder, so a crash leaves the old or the new content. Creates
// missing parent folders. Throws SaveIoError. Without `flush` the data still replaces the
// file atomically for other processes (a killed process leaves the old or the new file)
// but is not forced to the disk before returning.
void WriteFileAtomic(const std::filesystem::path& path, std::span<const std::uint8_t> data,
                     bool flush = true);

// Writes data into the file itself (made when missing), from its start, and cuts it to that
// length: no temporary file, no new inode, no flush. Only for a file nothing depends on (a
// crash may leave it half written). Throws SaveIoError.
void OverwriteFile(const std::filesystem::path& path, std::span<const std::uint8_t> data);

// A fresh name beside path for a temporary file: path + ".tmp-" + twelve random hex digits.
std::filesystem::path TemporaryNameFor(const std::filesystem::path& path);
// Whether a file name is one that TemporaryNameFor gives.
bool IsTemporaryName(const std::string& fileName);

// The steps of the package's disk access: a write's steps in the order it takes them, the
// hard link of a backup, the read of a whole file, and a write in place.
enum class DiskStep {
    CreateTemporary,
    WriteTemporary,
    FlushTemporary,
    Rename,
    FlushFolder,
    Link,
    Read,
    Overwrite
};
// Tests make the disk fail: the function runs before every step of the package's disk
// access, with the file the step is for (the folder, for a folder's flush); a non-zero errno
// makes that step fail as the disk would (and a test may end the process there to stand for
// a crash, or count the steps). Empty: no faults. The runtime's static-state reset removes
// it.
using DiskFault = std::function<int(DiskStep, const std::filesystem::path& target)>;
void SetDiskFault(DiskFault fault);
// The errno the installed fault gives for a step, 0 when the step may go ahead.
int FaultAt(DiskStep step, const std::filesystem::path& target);

// Flushes a folder's entries (after a rename or a delete).
void SyncFolder(const std::filesystem::path& folder);

// True when the bytes start with the sealed-file mark.
bool IsSealed(std::span<const std::uint8_t> data);
Bytes Seal(std::span<const std::uint8_t> plain, std::span<const std::uint8_t> key);
// Throws SaveCryptoError on a wrong key or changed data.
Bytes Unseal(std::span<const std::uint8_t> sealed, std::span<const std::uint8_t> key);

// The 32-byte key: SHA-256 of the key text when given, else the key file, which is
// created with random bytes when `create` is set and it does not exist yet.
Bytes LoadKey(const std::string& keyText, const std::filesystem::path& keyFile, bool create);

}  // namespace ashvale::engine::savefile_detail
