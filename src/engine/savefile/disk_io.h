#pragma once
// Low-level file access of the save-file package: capped reads, atomic writes, and the
// AES-256-GCM seal.
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <vector>

namespace ashvale::engine::savefile_detail {

using Bytes = std::vector<std::uint8_t>;

// Reads the whole file; throws SaveIoError, or SaveTooLargeError above maxBytes.
Bytes ReadFileCapped(const std::filesystem::path& path, std::uintmax_t maxBytes);

// Writes to a temporary file in the same folder, flushes it to the disk, renames it over
// the target and flushes the folder, so a crash leaves the old or the new content.
// Creates missing parent folders. Throws SaveIoError. Without `flush` the data still
// replaces the file atomically for other processes (a killed process leaves the old or
// the new file) but is not forced to the disk before returning.
void WriteFileAtomic(const std::filesystem::path& path, std::span<const std::uint8_t> data,
                     bool flush = true);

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
