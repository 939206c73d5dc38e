/*
 * Reads, writes and encrypts whole files for the save code, turning failed system and OpenSSL
 * calls into typed exceptions. A replacing write goes through a randomly named file beside the
 * target, then a rename, with flushes before and after it on request. Sealing wraps bytes as mark,
 * IV, ciphertext and tag; unsealing checks that layout and the tag before it returns plain bytes.
 * The key comes from a text or from a key file, which is read with the same capped reader. One
 * process-wide fault hook is asked before the disk steps, so it must stay cheap when empty.
 */
#include "engine/savefile/disk_io.h"

#include <fcntl.h>
#include <openssl/evp.h>
#include <openssl/rand.h>
#include <openssl/sha.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <memory>
#include <utility>

#include "engine/io/atomic_file.h"  // WriteAll, SyncFolder
#include "engine/io/unique_fd.h"
#include "engine/savefile/save_errors.h"
#include "engine/static_state.h"

namespace ashvale::engine::savefile_detail {
namespace {

// Sealed layout: 4 bytes mark, 12 bytes IV, ciphertext, 16 bytes tag. Sealed data is therefore 32
// bytes longer than its plain text, and changing one of these sizes makes existing sealed files
// unreadable.
constexpr std::array<std::uint8_t, 4> kSealMark{'A', 'V', 'S', '1'};
constexpr std::size_t kIvBytes = 12;
constexpr std::size_t kTagBytes = 16;
constexpr std::size_t kKeyBytes = 32;
// TemporaryNameFor and IsTemporaryName share this mark and the random length below. After a change
// to either, leftovers with the earlier name form are no longer recognised.
constexpr const char* kTemporaryMark = ".tmp-";
constexpr std::size_t kTemporaryRandomBytes = 6;

// The default argument reads errno anew at each call, so call this straight after the failed
// system call or pass a saved code.
std::string Errno(const std::string& what, const std::filesystem::path& p, int err = errno) {
    return what + " " + p.string() + ": " + std::strerror(err);
}

// The engine's writer returns an errno value instead of throwing; this wrapper turns it into
// SaveIoError. WriteFileAtomic calls the engine's version directly because it has to delete its
// temporary file before throwing.
void WriteAll(int fd, std::span<const std::uint8_t> data, const std::filesystem::path& p) {
    if (const int err = engine::WriteAll(fd, data); err != 0)
        throw SaveIoError(Errno("cannot write", p, err));
}

// Frees the context on every way out, including the throws in Seal and Unseal. The pointer is null
// when allocation fails, so both test it before use.
struct CipherCtx {
    EVP_CIPHER_CTX* ctx = EVP_CIPHER_CTX_new();
    ~CipherCtx() { EVP_CIPHER_CTX_free(ctx); }
};

// A function-local static exists from its first use, whatever order the statics of other files are
// set up in.
DiskFault& Fault() {
    static DiskFault fault;
    return fault;
}
const StaticReset resetFault{"SaveFileDiskFault", [] { Fault() = nullptr; }};

}  // namespace

Bytes ReadFileCapped(const std::filesystem::path& path, std::uintmax_t maxBytes) {
    if (const int err = FaultAt(DiskStep::Read, path))
        throw SaveIoError(Errno("cannot read", path, err));
    // Size and type are taken from the open descriptor, not the path, so they describe the very
    // file that is read even if the path is renamed over meanwhile.
    UniqueFd fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (fd.get() < 0) throw SaveIoError(Errno("cannot open", path));
    struct stat st {};
    if (::fstat(fd.get(), &st) != 0) throw SaveIoError(Errno("cannot stat", path));
    // A folder can be opened read-only too; this check refuses it before its size is used.
    if (!S_ISREG(st.st_mode)) throw SaveIoError(path.string() + " is not a regular file");
    // A file of exactly maxBytes is accepted.
    if (static_cast<std::uintmax_t>(st.st_size) > maxBytes)
        throw SaveTooLargeError(path.string() + " holds " + std::to_string(st.st_size) +
                                " bytes, more than the limit of " + std::to_string(maxBytes));
    // The buffer is fixed at the size seen by fstat, so a file that grows during the read cannot
    // push the result over the cap; the added bytes are left unread.
    Bytes out(static_cast<std::size_t>(st.st_size));
    std::size_t done = 0;
    while (done < out.size()) {
        ssize_t n = ::read(fd.get(), out.data() + done, out.size() - done);
        if (n < 0) {
            // A signal interrupted the call before any byte came; the same range is asked for
            // again.
            if (errno == EINTR) continue;
            throw SaveIoError(Errno("cannot read", path));
        }
        if (n == 0) break;  // shrank while reading
        done += static_cast<std::size_t>(n);
    }
    // Drops the zero bytes that were never filled: if fstat said 100 and the data ended at 60, the
    // caller gets 60.
    out.resize(done);
    return out;
}

void SyncFolder(const std::filesystem::path& folder) {
    if (const int err = FaultAt(DiskStep::FlushFolder, folder))
        throw SaveIoError(Errno("cannot flush folder", folder, err));
    if (auto synced = engine::SyncFolder(folder); !synced) throw SaveIoError(synced.error);
}

void SetDiskFault(DiskFault fault) {
    Fault() = std::move(fault);
}

int FaultAt(DiskStep step, const std::filesystem::path& target) {
    return Fault() ? Fault()(step, target) : 0;
}

// The suffix is appended to the file name itself, so the temporary stays in the target's folder
// and a rename between the two never crosses file systems.
std::filesystem::path TemporaryNameFor(const std::filesystem::path& path) {
    std::array<std::uint8_t, kTemporaryRandomBytes> random{};
    if (RAND_bytes(random.data(), static_cast<int>(random.size())) != 1)
        throw SaveIoError("no random bytes for a temporary name beside " + path.string());
    static constexpr char kHex[] = "0123456789abcdef";
    std::string suffix = kTemporaryMark;
    for (auto b : random) {
        // High half first: the byte 0xa7 gives "a7". Six bytes give twelve digits.
        suffix += kHex[b >> 4];
        suffix += kHex[b & 15];
    }
    auto tmp = path;
    tmp += suffix;
    return tmp;
}

bool IsTemporaryName(const std::string& fileName) {
    const std::size_t digits = 2 * kTemporaryRandomBytes;
    const std::size_t mark = std::strlen(kTemporaryMark);
    // Requires at least one character before the mark and also keeps the subtraction below from
    // wrapping around.
    if (fileName.size() <= mark + digits) return false;
    // For "slot.sav.tmp-0123456789ab", 25 characters long, the mark is expected at 25 - 12 - 5 =
    // 8.
    const std::size_t at = fileName.size() - digits - mark;
    return fileName.compare(at, mark, kTemporaryMark) == 0 &&
           std::all_of(fileName.end() - static_cast<std::ptrdiff_t>(digits), fileName.end(),
                       [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
}

void WriteFileAtomic(const std::filesystem::path& path, std::span<const std::uint8_t> data,
                     bool flush) {
    if (const auto folder = path.parent_path(); !folder.empty()) {
        std::error_code ec;
        std::filesystem::create_directories(folder, ec);
        if (ec) throw SaveIoError("cannot create folder " + folder.string() + ": " + ec.message());
    }
    // O_EXCL on a random name: the file is this write's alone, even when another process
    // writes the same target at the same moment.
    std::filesystem::path tmp;
    int opened = -1;
    // Only a name that is already taken leads to another try with new random digits, nine in all
    // (attempts 0 to 8); any other error ends the loop at once.
    for (int attempt = 0; opened < 0; ++attempt) {
        tmp = TemporaryNameFor(path);
        if (const int err = FaultAt(DiskStep::CreateTemporary, path))
            throw SaveIoError(Errno("cannot create", tmp, err));
        // Owner-only access. The rename puts this inode in the target's place, so the target ends
        // up with these permissions, not those of the file it replaces.
        opened = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        if (opened < 0 && (errno != EEXIST || attempt >= 8))
            throw SaveIoError(Errno("cannot create", tmp, errno));
    }
    UniqueFd fd(opened);
    // Removes the temporary file, then throws; it never returns. The error code comes in as a
    // value because unlink may change errno.
    const auto fail = [&](const std::string& what, const std::filesystem::path& p, int err) {
        ::unlink(tmp.c_str());
        throw SaveIoError(Errno(what, p, err));
    };
    int err = FaultAt(DiskStep::WriteTemporary, path);
    if (err == 0) err = engine::WriteAll(fd.get(), data);
    if (err != 0) fail("cannot write", tmp, err);
    // The content must be on the disk before the rename, or a crash could leave the target's name
    // on a file whose data never arrived.
    if (flush) {
        err = FaultAt(DiskStep::FlushTemporary, path);
        if (err == 0 && ::fsync(fd.get()) != 0) err = errno;
        if (err != 0) fail("cannot flush", tmp, err);
    }
    // Release hands over the descriptor so that fd's destructor does not close it again. The
    // result is checked because some file systems report a failed write only at close.
    if (::close(fd.Release()) != 0) fail("cannot close", tmp, errno);
    err = FaultAt(DiskStep::Rename, path);
    if (err == 0 && ::rename(tmp.c_str(), path.c_str()) != 0) err = errno;
    if (err != 0) fail("cannot replace", path, err);
    // The target is already replaced here: an exception from this flush means the new content is
    // in place but may not survive a crash.
    if (flush) SyncFolder(path.parent_path());
}

void OverwriteFile(const std::filesystem::path& path, std::span<const std::uint8_t> data) {
    if (const int err = FaultAt(DiskStep::Overwrite, path))
        throw SaveIoError(Errno("cannot write", path, err));
    // Opened without O_TRUNC, so old bytes stay until they are written over. With 100 old and 40
    // new bytes, bytes 40 to 99 remain until ftruncate removes them.
    UniqueFd fd(::open(path.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600));
    if (fd.get() < 0) throw SaveIoError(Errno("cannot open", path));
    WriteAll(fd.get(), data, path);
    if (::ftruncate(fd.get(), static_cast<off_t>(data.size())) != 0)
        throw SaveIoError(Errno("cannot cut", path));
    if (::close(fd.Release()) != 0) throw SaveIoError(Errno("cannot close", path));
}

// Looks at the mark only; data shorter than four bytes is not sealed. Whether the rest is complete
// is left to Unseal.
bool IsSealed(std::span<const std::uint8_t> data) {
    return data.size() >= kSealMark.size() &&
           std::equal(kSealMark.begin(), kSealMark.end(), data.begin());
}

Bytes Seal(std::span<const std::uint8_t> plain, std::span<const std::uint8_t> key) {
    if (key.size() != kKeyBytes) throw SaveCryptoError("the key must be 32 bytes");
    // Ten plain bytes give 42: mark at 0, IV at 4, ciphertext at 16, tag at 26.
    Bytes out(kSealMark.size() + kIvBytes + plain.size() + kTagBytes);
    std::copy(kSealMark.begin(), kSealMark.end(), out.begin());
    std::uint8_t* iv = out.data() + kSealMark.size();
    // Each call needs a new IV: GCM loses both secrecy and tamper detection when an IV repeats
    // under one key. Twelve bytes is the cipher's default length, so none has to be set.
    if (RAND_bytes(iv, static_cast<int>(kIvBytes)) != 1)
        throw SaveCryptoError("no random bytes for the IV");
    CipherCtx c;
    int len = 0;
    std::uint8_t* body = iv + kIvBytes;
    // GCM ciphertext is as long as its input, so the tag belongs at body + plain.size(). It can be
    // fetched only after the final call.
    if (!c.ctx || EVP_EncryptInit_ex(c.ctx, EVP_aes_256_gcm(), nullptr, key.data(), iv) != 1 ||
        EVP_EncryptUpdate(c.ctx, body, &len, plain.data(), static_cast<int>(plain.size())) != 1 ||
        EVP_EncryptFinal_ex(c.ctx, body + len, &len) != 1 ||
        EVP_CIPHER_CTX_ctrl(c.ctx, EVP_CTRL_GCM_GET_TAG, static_cast<int>(kTagBytes),
                            body + plain.size()) != 1)
        throw SaveCryptoError("encryption failed");
    return out;
}

Bytes Unseal(std::span<const std::uint8_t> sealed, std::span<const std::uint8_t> key) {
    if (key.size() != kKeyBytes) throw SaveCryptoError("the key must be 32 bytes");
    // The minimum is 32 bytes, which is what an empty plain text seals to. Without this check
    // bodyLen below would wrap around.
    if (!IsSealed(sealed) || sealed.size() < kSealMark.size() + kIvBytes + kTagBytes)
        throw SaveCryptoError("the sealed data is truncated");
    const std::uint8_t* iv = sealed.data() + kSealMark.size();
    const std::uint8_t* body = iv + kIvBytes;
    std::size_t bodyLen = sealed.size() - kSealMark.size() - kIvBytes - kTagBytes;
    // The library takes the tag through a non-const pointer, hence a copy of the read-only input.
    Bytes tag(body + bodyLen, body + bodyLen + kTagBytes);
    Bytes out(bodyLen + 16);
    CipherCtx c;
    int len = 0, fin = 0;
    // The final call compares the tag, which must be set before it. What the update call wrote is
    // unverified until then, and the throw discards it.
    if (!c.ctx || EVP_DecryptInit_ex(c.ctx, EVP_aes_256_gcm(), nullptr, key.data(), iv) != 1 ||
        EVP_DecryptUpdate(c.ctx, out.data(), &len, body, static_cast<int>(bodyLen)) != 1 ||
        EVP_CIPHER_CTX_ctrl(c.ctx, EVP_CTRL_GCM_SET_TAG, static_cast<int>(kTagBytes), tag.data()) !=
            1 ||
        EVP_DecryptFinal_ex(c.ctx, out.data() + len, &fin) != 1)
        throw SaveCryptoError("decryption failed: wrong key or damaged data");
    out.resize(static_cast<std::size_t>(len + fin));
    return out;
}

// A key text wins and the key file is not even looked at. The same text always gives the same key.
Bytes LoadKey(const std::string& keyText, const std::filesystem::path& keyFile, bool create) {
    if (!keyText.empty()) {
        Bytes key(SHA256_DIGEST_LENGTH);
        SHA256(reinterpret_cast<const unsigned char*>(keyText.data()), keyText.size(), key.data());
        return key;
    }
    std::error_code ec;
    if (!std::filesystem::exists(keyFile, ec)) {
        if (!create) throw SaveCryptoError("no key file " + keyFile.string());
        Bytes key(kKeyBytes);
        if (RAND_bytes(key.data(), static_cast<int>(key.size())) != 1)
            throw SaveCryptoError("no random bytes for the key");
        // The error is not checked here: if the folder could not be made, the open below fails and
        // reports it.
        if (auto folder = keyFile.parent_path(); !folder.empty())
            std::filesystem::create_directories(folder, ec);
        // O_EXCL: never replace a key that exists, or every file sealed with it is lost.
        UniqueFd fd(::open(keyFile.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600));
        if (fd.get() < 0) {
            // EEXIST means someone else created the file after the lookup above; the new random
            // key is dropped and the existing one is read below.
            if (errno != EEXIST) throw SaveIoError(Errno("cannot create key file", keyFile));
        } else {
            WriteAll(fd.get(), key, keyFile);
            // The key's bytes are flushed before a caller can seal anything with them.
            if (::fsync(fd.get()) != 0) throw SaveIoError(Errno("cannot flush", keyFile));
            return key;
        }
    }
    auto key = ReadFileCapped(keyFile, 4096);
    // The file holds raw bytes, so 33 bytes, such as a key with a line break after it, are
    // refused.
    if (key.size() != kKeyBytes)
        throw SaveCryptoError("key file " + keyFile.string() + " does not hold 32 bytes");
    return key;
}

}  // namespace ashvale::engine::savefile_detail
