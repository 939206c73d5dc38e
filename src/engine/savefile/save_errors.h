#pragma once
// Errors of the save-file package. Every error carries a short type name that callers
// report (analytics records name the kind of failure, not its text).
#include <stdexcept>
#include <string>

namespace ashvale::engine {

class SaveError : public std::runtime_error {
  public:
    SaveError(std::string typeName, const std::string& message)
        : std::runtime_error(message), typeName_(std::move(typeName)) {}
    const std::string& TypeName() const noexcept { return typeName_; }

  private:
    std::string typeName_;
};

// The disk or the file system failed (missing folder, full disk, permission).
class SaveIoError : public SaveError {
  public:
    explicit SaveIoError(const std::string& m) : SaveError("SaveIoError", m) {}
};

// The file's content is not a save file (broken JSON, a value that does not fit its type).
class SaveFormatError : public SaveError {
  public:
    explicit SaveFormatError(const std::string& m) : SaveError("SaveFormatError", m) {}
};

// Decryption failed (wrong key, tampered or truncated data) or no key is available.
class SaveCryptoError : public SaveError {
  public:
    explicit SaveCryptoError(const std::string& m) : SaveError("SaveCryptoError", m) {}
};

// The file is larger than any real save can be.
class SaveTooLargeError : public SaveError {
  public:
    explicit SaveTooLargeError(const std::string& m) : SaveError("SaveTooLargeError", m) {}
};

// Programming errors: a key read with another type than it was written with, or a
// key read without default that does not exist.
class SaveTypeError : public std::logic_error {
  public:
    explicit SaveTypeError(const std::string& m) : std::logic_error(m) {}
};
class SaveKeyNotFoundError : public std::logic_error {
  public:
    explicit SaveKeyNotFoundError(const std::string& m) : std::logic_error(m) {}
};

}  // namespace ashvale::engine
