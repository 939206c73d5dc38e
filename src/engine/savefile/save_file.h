#pragma once
// A typed key-value file bound to a path. Values live in memory until Sync() writes the
// whole file; every key keeps the type it was written with. On disk the file is JSON
// with the type of every key, optionally sealed with AES-256-GCM. Writes are atomic: a
// crash leaves either the old or the new file, never a mix.
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/savefile/save_types.h"

namespace ashvale::engine {

enum class SaveEncryption { None, Aes };

struct SaveFileSettings {
    // Relative paths of files resolve against this folder; empty: the data folder
    // (Paths::DataDir()).
    std::filesystem::path folder;
    // How Sync() writes; reading recognises either form by itself.
    SaveEncryption encryption = SaveEncryption::None;
    // Key text from the settings; when empty the key comes from keyFile.
    std::string encryptionKey;
    // Relative to folder; created with random bytes (mode 0600) on first use.
    std::filesystem::path keyFile = "save.key";
    // Force every write to the disk (fsync of the file and its folder). Only tests that
    // write hundreds of files turn it off; atomicity against a killed process stays.
    bool flushToDisk = true;
    // Files above this size are refused as not being saves.
    std::uintmax_t maxFileBytes = 64u * 1024u * 1024u;
};

class SaveFile {
  public:
    // The name of the game's one save file.
    static constexpr const char* DefaultSaveFileName = "SaveFile.es3";

    // Opens the file at path (relative to the settings' folder). A missing file gives an
    // empty object; an unreadable one throws a SaveError.
    explicit SaveFile(std::filesystem::path path);
    SaveFile(std::filesystem::path path, SaveFileSettings settings);
    // An empty object bound to path, without reading the disk.
    static SaveFile CreateEmpty(std::filesystem::path path);
    static SaveFile CreateEmpty(std::filesystem::path path, SaveFileSettings settings);

    SaveFile(const SaveFile& o);
    SaveFile& operator=(const SaveFile& o);
    SaveFile(SaveFile&& o) noexcept;
    SaveFile& operator=(SaveFile&& o) noexcept;

    // Stores a copy of value under key. A value that cannot be written (a non-finite
    // float, text that is not UTF-8) is refused here, logged, and the key keeps its old
    // value: one bad value never blocks the writes after it.
    template <typename T>
    bool Save(std::string_view key, const T& value) {
        return PutEntry(key, SaveType<T>::Name(), SaveType<T>::Encode(value));
    }
    bool Save(std::string_view key, const char* value) { return Save(key, std::string(value)); }
    bool Save(std::string_view key, std::string_view value) {
        return Save(key, std::string(value));
    }

    // Reads key as T; throws SaveKeyNotFoundError when absent, SaveTypeError when the key
    // holds another type.
    template <typename T>
    T Load(std::string_view key) const {
        const auto& e = Entry(key);
        return Convert<T>(key, e);
    }
    template <typename T>
    T Load(std::string_view key, const T& defaultValue) const {
        const auto* e = FindEntry(key);
        if (!e) return defaultValue;
        return Convert<T>(key, *e);
    }
    std::string Load(std::string_view key, const char* defaultValue) const {
        return Load<std::string>(key, std::string(defaultValue));
    }
    // Fills the members of obj that the stored record holds; the others keep their values.
    template <SaveRecordType T>
    void LoadInto(std::string_view key, T& obj) const {
        const auto& e = Entry(key);
        CheckType(key, e, SaveType<T>::Name());
        DecodeChecked(key, [&] { SaveType<T>::DecodeInto(e["value"], obj); });
    }

    bool KeyExists(std::string_view key) const;
    // Every key in the file's order (the order they were first written).
    std::vector<std::string> GetKeys() const;
    void DeleteKey(std::string_view key);
    void Clear();
    std::size_t Size() const { return entries_.size(); }
    // The stored type name of a key, empty when absent.
    std::string TypeOf(std::string_view key) const;

    // The stored value as JSON, for code that edits values without their C++ type (data
    // migrations). Null when absent. SetRaw applies the same checks as Save.
    const SaveJson* RawValue(std::string_view key) const;
    bool SetRaw(std::string_view key, std::string_view typeName, SaveJson value);

    // Writes the whole file, with this object's settings or with others (for example
    // another encryption), and returns the bytes written: exactly what a copy of the file
    // holds now, so a copy can be made without reading it back. Throws SaveError when the
    // write fails; the old file then stays.
    std::vector<std::uint8_t> Sync() const;
    std::vector<std::uint8_t> Sync(const SaveFileSettings& settings) const;

    // The content in plain form (neither encrypted nor compressed).
    std::vector<std::uint8_t> ExportRawBytes() const;
    // Merges content exported by ExportRawBytes (or a whole file, sealed or not): every key
    // of the bytes takes their value, keys only here keep theirs. Throws SaveError on bad
    // bytes, leaving this object unchanged.
    void ImportRawBytes(std::span<const std::uint8_t> bytes);

    const std::filesystem::path& Path() const { return path_; }
    void SetPath(std::filesystem::path path) { path_ = std::move(path); }
    std::filesystem::path FullPath() const { return Resolve(path_, settings_); }
    const SaveFileSettings& Settings() const { return settings_; }
    void SetSettings(SaveFileSettings s) { settings_ = std::move(s); }
    // Unique per object (copies get their own); caches compare it to see a replaced file.
    std::uint64_t Id() const { return id_; }

    // The package's default settings (storage folder, encryption).
    static const SaveFileSettings& DefaultSettings();
    static void SetDefaultSettings(SaveFileSettings settings);
    static std::filesystem::path Resolve(const std::filesystem::path& path,
                                         const SaveFileSettings& settings);
    static std::filesystem::path Resolve(const std::filesystem::path& path) {
        return Resolve(path, DefaultSettings());
    }

    // File operations, paths relative to the default settings' folder. They throw
    // SaveIoError when the file system refuses.
    static bool FileExists(const std::filesystem::path& path);
    // Without flushFolder the deletion is not forced to the disk (a power cut may bring the
    // file back), for files whose return costs nothing.
    static void DeleteFile(const std::filesystem::path& path, bool flushFolder = true);
    // Replaces `to` when it exists.
    static void RenameFile(const std::filesystem::path& from, const std::filesystem::path& to);
    static void CopyFile(const std::filesystem::path& from, const std::filesystem::path& to);
    // Replaces the file's content with bytes, atomically; with flushToDisk off it is not
    // forced to the disk (a killed process still leaves the old or the new file).
    static void WriteFile(const std::filesystem::path& path, std::span<const std::uint8_t> bytes,
                          bool flushToDisk);
    // Writes bytes into the file in place (no temporary file, no flush), for a file whose
    // content nothing depends on: a crash may leave it half written.
    static void OverwriteFile(const std::filesystem::path& path,
                              std::span<const std::uint8_t> bytes);
    // Deletes the temporary files that writes killed before their rename left in a folder
    // (each write has a temporary name of its own, so none is ever replaced). Only while no
    // other process writes there: start-up does it once it holds the data folder's lock.
    // Returns how many it deleted.
    static std::size_t RemoveStrayTemporaries(const std::filesystem::path& folder);
    static std::filesystem::path BackupPath(const std::filesystem::path& path);
    // Makes the backup hold the file's current content; does nothing when the file does not
    // exist. The backup is a second name of the same file where the file system allows it
    // (every write replaces a file by a rename, never in place), else a copy. With
    // flushFolder off the caller flushes the folder later (a crash before that leaves the
    // older backup).
    static void CreateBackup(const std::filesystem::path& path, bool flushFolder = true);
    // Copies the backup over the file; false when no backup exists. The backup stays.
    static bool RestoreBackup(const std::filesystem::path& path);

  private:
    struct EmptyTag {};
    SaveFile(EmptyTag, std::filesystem::path path, SaveFileSettings settings);

    bool PutEntry(std::string_view key, std::string typeName, SaveJson value);
    const SaveJson& Entry(std::string_view key) const;
    const SaveJson* FindEntry(std::string_view key) const;
    static void CheckType(std::string_view key, const SaveJson& e, const std::string& want);
    [[noreturn]] static void ThrowType(std::string_view key, const std::string& stored,
                                       const std::string& want);
    template <typename F>
    static void DecodeChecked(std::string_view key, F&& f) {
        try {
            f();
        } catch (const SaveFormatError& e) {
            throw SaveFormatError("key \"" + std::string(key) + "\": " + e.what());
        }
    }

    template <typename T>
    static T Convert(std::string_view key, const SaveJson& e) {
        const std::string want = SaveType<T>::Name();
        const auto& stored = e["type"].template get_ref<const std::string&>();
        T out{};
        if (stored == want) {
            DecodeChecked(key, [&] { out = SaveType<T>::Decode(e["value"]); });
            return out;
        }
        if constexpr (std::is_same_v<T, std::int32_t>) {
            // A float read as a whole number: nearest, halves to even, saturating.
            if (stored == SaveType<float>::Name()) {
                float f = 0;
                DecodeChecked(key, [&] { f = SaveType<float>::Decode(e["value"]); });
                return SaturatingRound(f);
            }
        }
        if constexpr (kIsOrderedSet<T>) {
            // A list written from a set reads back as a set.
            using V = typename T::value_type;
            if (stored == SaveType<std::vector<V>>::Name()) {
                DecodeChecked(key, [&] {
                    auto list = SaveType<std::vector<V>>::Decode(e["value"]);
                    out = T(list.begin(), list.end());
                });
                return out;
            }
        }
        ThrowType(key, stored, want);
    }
    static std::int32_t SaturatingRound(float f);

    // The position of every key in entries_: a save holds a thousand keys and more, and the
    // ordered object itself finds a key by walking all of them.
    struct KeyHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view k) const noexcept {
            return std::hash<std::string_view>{}(k);
        }
    };
    using KeyIndex = std::unordered_map<std::string, std::size_t, KeyHash, std::equal_to<>>;
    // The slot of key, made (last in order) when absent.
    SaveJson& Slot(const std::string& key);
    void Reindex();

    std::filesystem::path path_;
    SaveFileSettings settings_;
    SaveJson entries_ = SaveJson::object();  // key -> {"type": name, "value": value}
    KeyIndex index_;
    std::uint64_t id_;
};

}  // namespace ashvale::engine
