/*
 * Keeps a save as a JSON object in insertion order, where each key maps to an object with a type
 * name and a value, and moves it between memory and disk. Loading reads the file under a size cap,
 * unseals it when it carries the seal mark, parses it and checks the shape of the entries. Lookups
 * go through an index from key to position, which must match the entries after every change.
 * Changes stay in memory until Sync dumps the entries, seals them if asked and replaces the file
 * atomically. The static functions work on files as a whole, without parsing them, and follow the
 * process-wide default settings.
 */
#include "engine/savefile/save_file.h"

#include <unistd.h>

#include <atomic>
#include <cmath>
#include <limits>

#include "engine/log.h"
#include "engine/savefile/disk_io.h"
#include "engine/settings/paths.h"
#include "engine/static_state.h"
#include "engine/text/utf8.h"

namespace ashvale::engine {
namespace fs = std::filesystem;
using namespace savefile_detail;

namespace {

SaveFileSettings& Defaults() {
    static SaveFileSettings s;
    return s;
}
const StaticReset resetDefaults{"SaveFile", [] { Defaults() = SaveFileSettings{}; }};

// Atomic, so objects made on several threads get different ids. Counting starts at 1.
std::uint64_t NextId() {
    static std::atomic<std::uint64_t> next{1};
    return next++;
}

// Why a value cannot be stored, empty when it can.
std::string Refusal(const SaveJson& j) {
    // Walks nested values depth first and returns the first reason found. It guards the later
    // dump, which throws on text that is not UTF-8.
    switch (j.type()) {
        case SaveJson::value_t::string:
            return IsValidUtf8(j.get_ref<const std::string&>()) ? "" : "text is not UTF-8";
        case SaveJson::value_t::number_float:
            // JSON has no NaN or infinity: the library would write null, and the number would be
            // lost without notice.
            return std::isfinite(j.get<double>()) ? "" : "number is not finite";
        case SaveJson::value_t::array:
            for (const auto& i : j)
                if (auto r = Refusal(i); !r.empty()) return r;
            return "";
        case SaveJson::value_t::object:
            for (auto it = j.begin(); it != j.end(); ++it) {
                if (!IsValidUtf8(it.key())) return "member name is not UTF-8";
                if (auto r = Refusal(it.value()); !r.empty()) return r;
            }
            return "";
        case SaveJson::value_t::binary:
            return "binary values are not stored";
        default:
            return "";
    }
}

// Builds the document as the library's parser does, except for the top-level object: its
// keys (a thousand and more) are appended with an index, where the ordered object would
// search all earlier keys for each one. A repeated key keeps its first place and takes the
// last value, as with the library's parser.
class IndexedDocument {
  public:
    using Json = SaveJson;
    using Object = Json::object_t;
    using Index = std::unordered_map<std::string, std::size_t>;

    Json root;
    // Positions of the top-level keys in root. For the keys a, b, a it holds a at 0 and b at 1,
    // and root has two entries.
    Index index;
    std::string error;

    // The library's parser calls these functions as it reads; returning true tells it to go on.
    bool null() { return Put(nullptr); }
    bool boolean(bool v) { return Put(v); }
    bool number_integer(Json::number_integer_t v) { return Put(v); }
    bool number_unsigned(Json::number_unsigned_t v) { return Put(v); }
    bool number_float(Json::number_float_t v, const Json::string_t&) { return Put(v); }
    bool string(Json::string_t& v) { return Put(std::move(v)); }
    bool binary(Json::binary_t& v) { return Put(Json::binary(std::move(v))); }
    bool start_object(std::size_t) { return Open(Json::object()); }
    bool start_array(std::size_t) { return Open(Json::array()); }
    bool end_object() { return Close(); }
    bool end_array() { return Close(); }
    bool key(Json::string_t& k) {
        Json& object = *stack_.back();
        // Inside a nested object the library's own lookup is used; only the outermost object is
        // indexed.
        if (stack_.size() > 1) {
            slot_ = &object[k];
            return true;
        }
        auto& entries = object.get_ref<Object&>();
        // The size before the append is the new key's position. For a repeated key nothing is
        // inserted and the earlier position comes back. The index copies k, which must happen
        // before k is moved into the entries.
        const auto [at, added] = index.try_emplace(k, entries.size());
        if (added) static_cast<Object::Container&>(entries).emplace_back(std::move(k), nullptr);
        // Taken after the append, because growing the container may move its entries and leave an
        // earlier pointer dangling.
        slot_ = &static_cast<Object::Container&>(entries)[at->second].second;
        return true;
    }
    // The library's own text quotes the bytes it read; they are the file's content, so only
    // the place is named.
    bool parse_error(std::size_t byte, const std::string&, const nlohmann::detail::exception& e) {
        // Only the library's parse_error type stands for a syntax error with a position; others,
        // such as a number out of range, get the short text.
        error = dynamic_cast<const nlohmann::detail::parse_error*>(&e)
                    ? "not JSON (byte " + std::to_string(byte) + ")"
                    : "not JSON";
        return false;
    }

  private:
    // The place of the next value: the root, the next element of an array, or the slot
    // of the key just read.
    Json* Target() {
        // An empty stack means that no container is open, so the value is the document itself.
        if (stack_.empty()) return &root;
        Json& parent = *stack_.back();
        if (parent.is_array()) {
            parent.push_back(nullptr);
            return &parent.back();
        }
        // Set by key(), which the parser calls before each member's value.
        return slot_;
    }
    bool Put(Json v) {
        *Target() = std::move(v);
        return true;
    }
    // The empty container is put in its place first and its address pushed, so children are built
    // where they belong. It overwrites what a repeated key held before, so the two values are not
    // merged.
    bool Open(Json v) {
        Json* at = Target();
        *at = std::move(v);
        stack_.push_back(at);
        return true;
    }
    bool Close() {
        stack_.pop_back();
        return true;
    }
    // The open containers, outermost first. The pointers stay valid because a parent gets no new
    // element while one of its children is open.
    std::vector<Json*> stack_;
    Json* slot_ = nullptr;
};

// Parses file or exported content into entries and the position of each key; throws
// SaveError.
SaveJson ParseContent(std::span<const std::uint8_t> bytes, const SaveFileSettings& settings,
                      const std::string& origin) {
    // Owns the unsealed bytes that the span below points to, so it has to live until parsing is
    // done.
    Bytes plainStore;
    std::span<const std::uint8_t> plain = bytes;
    // The mark in the data decides, not settings.encryption, so a sealed file is still read after
    // encryption has been switched off.
    if (IsSealed(bytes)) {
        // Never creates a key here: a new random one could not open data that is already sealed.
        auto key =
            LoadKey(settings.encryptionKey, SaveFile::Resolve(settings.keyFile, settings), false);
        plainStore = Unseal(bytes, key);
        plain = plainStore;
    }
    if (plain.size() > settings.maxFileBytes)
        throw SaveTooLargeError(origin + " is larger than the limit");
    IndexedDocument parsed;
    try {
        if (!SaveJson::sax_parse(plain.begin(), plain.end(), &parsed))
            throw SaveFormatError(origin + " is not a save file: " + parsed.error);
    } catch (const SaveJson::exception&) {
        throw SaveFormatError(origin + " is not a save file: not JSON");
    }
    SaveJson& doc = parsed.root;
    if (!doc.is_object()) throw SaveFormatError(origin + " is not a save file: not an object");
    // Later reads take "type" and "value" without looking whether they exist, and the library
    // leaves a missing member of a const object undefined, so each entry is checked here.
    for (auto it = doc.begin(); it != doc.end(); ++it) {
        const auto& e = it.value();
        if (!e.is_object() || !e.contains("type") || !e["type"].is_string() || !e.contains("value"))
            throw SaveFormatError(origin + " is not a save file: an entry has no type and value");
    }
    // doc is a reference into parsed; without the move the whole document would be copied.
    return std::move(doc);
}

}  // namespace

SaveFile::SaveFile(fs::path path) : SaveFile(std::move(path), DefaultSettings()) {}

SaveFile::SaveFile(fs::path path, SaveFileSettings settings)
    : path_(std::move(path)), settings_(std::move(settings)), id_(NextId()) {
    auto full = FullPath();
    std::error_code ec;
    // A missing file is no error: the object starts empty and the file appears with the first
    // Sync.
    if (!fs::exists(full, ec)) {
        // A failed lookup must not pass for a missing file, or a later Sync could replace an
        // existing save with a nearly empty one.
        if (ec) throw SaveIoError("cannot look up " + full.string() + ": " + ec.message());
        return;
    }
    auto bytes = ReadFileCapped(full, settings_.maxFileBytes);
    entries_ = ParseContent(bytes, settings_, full.string());
    // ParseContent returns only the entries, so their positions are indexed again here.
    Reindex();
}

SaveFile::SaveFile(EmptyTag, fs::path path, SaveFileSettings settings)
    : path_(std::move(path)), settings_(std::move(settings)), id_(NextId()) {}

// Does not look at the disk: a file already at the path stays as it is until Sync replaces it.
SaveFile SaveFile::CreateEmpty(fs::path path) {
    return SaveFile(EmptyTag{}, std::move(path), DefaultSettings());
}
SaveFile SaveFile::CreateEmpty(fs::path path, SaveFileSettings settings) {
    return SaveFile(EmptyTag{}, std::move(path), std::move(settings));
}

// A copy gets an id of its own, as the two contents can differ from now on; a move keeps the id
// with the content.
SaveFile::SaveFile(const SaveFile& o)
    : path_(o.path_),
      settings_(o.settings_),
      entries_(o.entries_),
      index_(o.index_),
      id_(NextId()) {}
SaveFile& SaveFile::operator=(const SaveFile& o) {
    if (this != &o) {
        path_ = o.path_;
        settings_ = o.settings_;
        entries_ = o.entries_;
        index_ = o.index_;
        // The content under this object has changed, so the old id must not go on standing for it.
        id_ = NextId();
    }
    return *this;
}
SaveFile::SaveFile(SaveFile&& o) noexcept
    : path_(std::move(o.path_)),
      settings_(std::move(o.settings_)),
      entries_(std::move(o.entries_)),
      index_(std::move(o.index_)),
      id_(o.id_) {
    // A moved-from JSON value is null, and Slot and FindEntry throw on anything but an object.
    // With this reset the source is a usable empty save under a new id.
    o.entries_ = SaveJson::object();
    o.index_.clear();
    o.id_ = NextId();
}
SaveFile& SaveFile::operator=(SaveFile&& o) noexcept {
    // Without this test a self-move would run into the resets below and empty the object.
    if (this != &o) {
        path_ = std::move(o.path_);
        settings_ = std::move(o.settings_);
        entries_ = std::move(o.entries_);
        index_ = std::move(o.index_);
        id_ = o.id_;
        o.entries_ = SaveJson::object();
        o.index_.clear();
        o.id_ = NextId();
    }
    return *this;
}

bool SaveFile::PutEntry(std::string_view key, std::string typeName, SaveJson value) {
    std::string k(key);
    // Checked before anything is touched: a refused value leaves the entry stored earlier as it
    // was.
    std::string why = IsValidUtf8(k) ? Refusal(value) : "key is not UTF-8";
    if (!why.empty()) {
        // A key that is not UTF-8 is logged as "?" instead of its raw bytes.
        Log::Errorf("[SaveFile](Save) refused key \"{}\" of {}: {}", IsValidUtf8(k) ? k : "?",
                    path_.string(), why);
        return false;
    }
    auto& e = Slot(k);  // keeps the key's place when it exists
    // Starts from an empty object, so nothing of the previous entry stays. SetRaw("gold", "int",
    // 5) ends up in the dump as {"gold":{"type":"int","value":5}}.
    e = SaveJson::object();
    e["type"] = std::move(typeName);
    e["value"] = std::move(value);
    return true;
}

// The type name is stored as given and not compared with the value; typed reads later match
// against this name.
bool SaveFile::SetRaw(std::string_view key, std::string_view typeName, SaveJson value) {
    return PutEntry(key, std::string(typeName), std::move(value));
}

// Finds the entry of a key or appends one that holds null until the caller fills it. The reference
// is good only until the next append or delete, which may move the entries.
SaveJson& SaveFile::Slot(const std::string& key) {
    auto& entries =
        static_cast<SaveJson::object_t::Container&>(entries_.get_ref<SaveJson::object_t&>());
    // As in the parser, the size before the append is the new position, so index and entries grow
    // in step.
    const auto [at, added] = index_.try_emplace(key, entries.size());
    if (added) entries.emplace_back(key, nullptr);
    return entries[at->second].second;
}

// Needed whenever entries_ was replaced or shifted as a whole. Its cost grows with the number of
// keys.
void SaveFile::Reindex() {
    index_.clear();
    index_.reserve(entries_.size());
    std::size_t i = 0;
    for (auto it = entries_.begin(); it != entries_.end(); ++it) index_.emplace(it.key(), i++);
}

// The pointer leads into entries_, so adding or deleting a key may invalidate it.
const SaveJson* SaveFile::FindEntry(std::string_view key) const {
    const auto at = index_.find(key);
    if (at == index_.end()) return nullptr;
    const auto& entries = static_cast<const SaveJson::object_t::Container&>(
        entries_.get_ref<const SaveJson::object_t&>());
    return &entries[at->second].second;
}

const SaveJson& SaveFile::Entry(std::string_view key) const {
    if (const auto* e = FindEntry(key)) return *e;
    throw SaveKeyNotFoundError("key \"" + std::string(key) + "\" does not exist in " +
                               path_.string());
}

const SaveJson* SaveFile::RawValue(std::string_view key) const {
    const auto* e = FindEntry(key);
    // A null pointer means the key is missing; a stored JSON null comes back as a pointer to a
    // null value.
    return e ? &(*e)["value"] : nullptr;
}

void SaveFile::CheckType(std::string_view key, const SaveJson& e, const std::string& want) {
    const auto& stored = e["type"].get_ref<const std::string&>();
    // The names must match exactly; no type is converted into another.
    if (stored != want) ThrowType(key, stored, want);
}

void SaveFile::ThrowType(std::string_view key, const std::string& stored, const std::string& want) {
    throw SaveTypeError("key \"" + std::string(key) + "\" holds " + stored + ", read as " + want);
}

std::int32_t SaveFile::SaturatingRound(float f) {
    // In the default rounding mode halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
    double r = std::nearbyint(static_cast<double>(f));
    // Compared as double, which holds both int32 limits exactly, and before the cast, which is
    // undefined outside the range. 3e9 gives 2147483647.
    if (r >= static_cast<double>(std::numeric_limits<std::int32_t>::max()))
        return std::numeric_limits<std::int32_t>::max();
    if (r <= static_cast<double>(std::numeric_limits<std::int32_t>::min()))
        return std::numeric_limits<std::int32_t>::min();
    return static_cast<std::int32_t>(r);
}

bool SaveFile::KeyExists(std::string_view key) const {
    return FindEntry(key) != nullptr;
}

std::vector<std::string> SaveFile::GetKeys() const {
    std::vector<std::string> keys;
    keys.reserve(entries_.size());
    for (auto it = entries_.begin(); it != entries_.end(); ++it) keys.push_back(it.key());
    return keys;
}

void SaveFile::DeleteKey(std::string_view key) {
    // An unknown key returns early and saves the reindexing.
    if (!index_.contains(key)) return;
    entries_.erase(std::string(key));
    // Entries behind the deleted one move up: with a, b, c at 0, 1, 2, deleting a puts b at 0 and
    // c at 1.
    Reindex();
}
void SaveFile::Clear() {
    entries_ = SaveJson::object();
    index_.clear();
}

std::string SaveFile::TypeOf(std::string_view key) const {
    const auto* e = FindEntry(key);
    // An empty string stands for a missing key.
    return e ? (*e)["type"].get<std::string>() : std::string();
}

std::vector<std::uint8_t> SaveFile::Sync() const {
    return Sync(settings_);
}

// The given settings, not the object's own, decide folder, encryption, key and flushing for this
// write. The result is the bytes as written, so sealed ones when encryption is on.
std::vector<std::uint8_t> SaveFile::Sync(const SaveFileSettings& settings) const {
    auto full = Resolve(path_, settings);
    auto bytes = ExportRawBytes();
    if (settings.encryption == SaveEncryption::Aes) {
        // With no key text set, the first encrypted write creates the key file.
        auto key = LoadKey(settings.encryptionKey, Resolve(settings.keyFile, settings), true);
        bytes = Seal(bytes, key);
    }
    WriteFileAtomic(full, bytes, settings.flushToDisk);
    return bytes;
}

// Always gives plain JSON, also when the settings ask for encryption; only Sync seals.
std::vector<std::uint8_t> SaveFile::ExportRawBytes() const {
    // Every value was checked when it was put, so the dump cannot fail.
    auto text = entries_.dump();
    return {text.begin(), text.end()};
}

// Merges instead of replacing: with a and b stored, importing b and c keeps a, changes b in its
// place and appends c. Sealed content is accepted and opened with this object's key settings.
void SaveFile::ImportRawBytes(std::span<const std::uint8_t> bytes) {
    if (bytes.size() > settings_.maxFileBytes)
        throw SaveTooLargeError("imported content is larger than the limit");
    auto doc = ParseContent(bytes, settings_, "imported content");
    // The whole document is checked before the first entry is stored, so a refused import changes
    // nothing.
    for (auto it = doc.begin(); it != doc.end(); ++it) {
        if (auto why = Refusal(it.value()); !why.empty())
            throw SaveFormatError("imported key \"" + it.key() + "\": " + why);
    }
    for (auto it = doc.begin(); it != doc.end(); ++it) Slot(it.key()) = it.value();
}

// A reference to the live defaults: a later SetDefaultSettings changes what it shows.
const SaveFileSettings& SaveFile::DefaultSettings() {
    return Defaults();
}
// SaveFile objects that already exist keep their own copy; the static functions see the new values
// from their next call.
void SaveFile::SetDefaultSettings(SaveFileSettings settings) {
    Defaults() = std::move(settings);
}

// An absolute path ignores the folder. With the folder "/saves", "slot1.sav" becomes
// "/saves/slot1.sav"; with no folder set it goes under the data folder.
fs::path SaveFile::Resolve(const fs::path& path, const SaveFileSettings& settings) {
    if (path.is_absolute()) return path;
    if (settings.folder.empty()) return Paths::DataDir() / path;
    return settings.folder / path;
}

bool SaveFile::FileExists(const fs::path& path) {
    std::error_code ec;
    // A folder at the path, or a lookup that fails, counts as no file.
    return fs::is_regular_file(Resolve(path), ec);
}

void SaveFile::DeleteFile(const fs::path& path, bool flushFolder) {
    auto full = Resolve(path);
    std::error_code ec;
    // Deleting a file that does not exist returns false with no error set, so it passes silently.
    if (fs::remove(full, ec)) {
        if (flushFolder && DefaultSettings().flushToDisk) SyncFolder(full.parent_path());
    } else if (ec) {
        throw SaveIoError("cannot delete " + full.string() + ": " + ec.message());
    }
}

void SaveFile::RenameFile(const fs::path& from, const fs::path& to) {
    auto src = Resolve(from), dst = Resolve(to);
    std::error_code ec;
    // An error here is overwritten by the rename, which fails and reports when the folder is
    // missing.
    if (auto folder = dst.parent_path(); !folder.empty()) fs::create_directories(folder, ec);
    fs::rename(src, dst, ec);
    if (ec)
        throw SaveIoError("cannot rename " + src.string() + " to " + dst.string() + ": " +
                          ec.message());
    if (!DefaultSettings().flushToDisk) return;
    // A move between folders changes both. The destination is flushed first, so the new name is on
    // the disk before the loss of the old one is forced there.
    SyncFolder(dst.parent_path());
    if (src.parent_path() != dst.parent_path()) SyncFolder(src.parent_path());
}

void SaveFile::CopyFile(const fs::path& from, const fs::path& to) {
    auto src = Resolve(from), dst = Resolve(to);
    // Bytes are copied as they are: a sealed file stays sealed and no key is needed. The whole
    // file is held in memory, under the default size limit.
    auto bytes = ReadFileCapped(src, DefaultSettings().maxFileBytes);
    WriteFileAtomic(dst, bytes, DefaultSettings().flushToDisk);
}

void SaveFile::WriteFile(const fs::path& path, std::span<const std::uint8_t> bytes,
                         bool flushToDisk) {
    // The caller can switch flushing off for one write, but not on when the defaults have it off.
    WriteFileAtomic(Resolve(path), bytes, flushToDisk && DefaultSettings().flushToDisk);
}

void SaveFile::OverwriteFile(const fs::path& path, std::span<const std::uint8_t> bytes) {
    // The qualified name is needed: without it the call would find this member function and
    // recurse without end.
    savefile_detail::OverwriteFile(Resolve(path), bytes);
}

// Goes through one folder, without its subfolders. A temporary file of a write still under way
// matches as well, and that write's rename would then fail, so call this while nothing is writing
// there.
std::size_t SaveFile::RemoveStrayTemporaries(const fs::path& folder) {
    std::size_t removed = 0;
    std::error_code ec;
    // A folder that cannot be opened yields no entries, and the result is 0.
    for (const auto& e : fs::directory_iterator(Resolve(folder), ec)) {
        if (!IsTemporaryName(e.path().filename().string()) || !e.is_regular_file(ec)) continue;
        // A file that cannot be deleted is passed over and not counted.
        if (fs::remove(e.path(), ec)) ++removed;
    }
    return removed;
}

// Appends to the full name, so "slot1.sav" gives "slot1.sav.bac" in the same folder and the
// original extension is kept.
fs::path SaveFile::BackupPath(const fs::path& path) {
    auto p = path;
    p += ".bac";
    return p;
}

void SaveFile::CreateBackup(const fs::path& path, bool flushFolder) {
    // With no source there is nothing to back up, and an earlier backup is left in place.
    if (!FileExists(path)) return;
    const auto src = Resolve(path), dst = Resolve(BackupPath(path));
    // link() refuses a name that exists, so the link cannot be made on the backup's own name.
    const auto tmp = TemporaryNameFor(dst);
    // A link under a temporary name renamed over the backup: the backup is replaced
    // atomically, as by a copy, without reading or writing the bytes.
    if (FaultAt(DiskStep::Link, dst) == 0 && ::link(src.c_str(), tmp.c_str()) == 0) {
        // Source and backup now share one inode. WriteFileAtomic gives the source a new inode and
        // leaves the backup's content alone, whereas OverwriteFile would write into both, so keep
        // it away from files that are backed up.
        if (FaultAt(DiskStep::Rename, dst) == 0 && ::rename(tmp.c_str(), dst.c_str()) == 0) {
            if (flushFolder && DefaultSettings().flushToDisk) SyncFolder(dst.parent_path());
            return;
        }
        ::unlink(tmp.c_str());
    }
    // No hard links here (or the link failed): copy.
    CopyFile(path, BackupPath(path));
}

// Returns false, with the file untouched, when there is no backup. The content is copied, so the
// backup stays and shares no inode with the restored file.
bool SaveFile::RestoreBackup(const fs::path& path) {
    auto backup = BackupPath(path);
    if (!FileExists(backup)) return false;
    CopyFile(backup, path);
    return true;
}

}  // namespace ashvale::engine
