/*
 * Turns a configuration folder into one immutable TableSet, or throws at the first fault. Load
 * reads config.json into the plain fields, then each table file through LoadTable, which checks
 * the header against the row schema, parses the rows in place and refuses repeated keys. The
 * cross-table checks run last, since they need the complete set, and report through
 * TableSet::Fail. For that, LoadTable records the header names and the line of each row in the
 * TableSource of its table.
 */
#include "foundation/config/config_loader.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <deque>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <utility>
#include <variant>

#include "engine/io/unique_fd.h"
#include "engine/log.h"
#include "foundation/config/key_index.h"
#include "foundation/config/table_load_error.h"
#include "foundation/config/tsv.h"
#include "source_dir.h"

namespace ashvale {

namespace {

using engine::Log;

constexpr const char* kConfigFile = "config.json";

// The bytes of a file, in a buffer that is not cleared before the read fills it (a string
// would write every byte twice).
struct FileBytes {
    // The views handed out by View point into this buffer, so the object must outlive them and
    // everything cut from them.
    std::unique_ptr<char[]> data;
    std::size_t size = 0;
    std::string_view View() const { return {data.get(), size}; }
};

// Reads the whole of a regular file in one piece: its size first, then reads into the buffer.
// System calls only: start-up reads 27 files, and a stream costs more than the read itself.
// Non-blocking, so that a FIFO put in place of a table fails instead of waiting.
bool ReadFile(const std::filesystem::path& path, FileBytes& out) {
    const engine::UniqueFd fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
    if (fd.get() < 0) return false;
    struct stat st {};
    // Directories, devices and FIFOs open without error but have no usable size, so they are
    // refused here.
    if (::fstat(fd.get(), &st) != 0 || !S_ISREG(st.st_mode)) return false;
    // Fixes how much is read: bytes appended after this point are ignored, and an empty file skips
    // the loop and succeeds with size 0.
    const auto capacity = static_cast<std::size_t>(st.st_size);
    out.data = std::make_unique_for_overwrite<char[]>(capacity);
    std::size_t done = 0;
    while (done < capacity) {
        const ssize_t n = ::read(fd.get(), out.data.get() + done, capacity - done);
        // A signal interrupted the read before any byte arrived; the same read is tried again.
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return false;
        if (n == 0) break;  // a file that shrank while being read keeps what was there
        // A read may return fewer bytes than asked for, so the next one continues behind what has
        // arrived.
        done += static_cast<std::size_t>(n);
    }
    out.size = done;
    return true;
}

// Demands the same names in the same order as the schema. Once it has passed, a cell's index is
// also its index in schema.columns, which the row parsing in LoadTable relies on.
void CheckHeader(const std::string& file, const TsvRow& header, const auto& schema) {
    const auto& columns = schema.columns;
    // The shared part is compared before the counts, so a renamed or misplaced column is reported
    // where it stands and not as a wrong number of columns.
    const std::size_t common = std::min(header.cells.size(), columns.size());
    for (std::size_t i = 0; i < common; ++i) {
        if (header.cells[i] != columns[i].name) {
            throw TableLoadError(file, header.line, static_cast<int>(i) + 1,
                                 "header column is '" + std::string(header.cells[i]) + "', expected '" +
                                     std::string(columns[i].name) + "' (" +
                                     std::string(ColumnKindName(columns[i].kind)) + ")");
        }
    }
    // Points at the first surplus cell: with 4 schema columns and 5 header cells the fault is at
    // column 5.
    if (header.cells.size() > columns.size()) {
        throw TableLoadError(file, header.line, static_cast<int>(columns.size()) + 1,
                             "unexpected column '" + std::string(header.cells[columns.size()]) + "'; " +
                                 std::string(schema.recordName) + " has " +
                                 std::to_string(columns.size()) + " columns");
    }
    // Points at the place where the first absent column belongs: 27 cells against 28 schema
    // columns give column 28.
    if (header.cells.size() < columns.size()) {
        throw TableLoadError(file, header.line, static_cast<int>(header.cells.size()) + 1,
                             "missing column '" + std::string(columns[header.cells.size()].name) +
                                 "'; " + std::string(schema.recordName) + " has " +
                                 std::to_string(columns.size()) + " columns");
    }
}

// Fills one table and its TableSource from the file named after the entry. The rows and
// source.rowLines grow together, so rowLines[i] is the file line of dataArray[i]; Fail and the
// duplicate-key message depend on that. A throw leaves both half filled, which is harmless to
// callers because Load then returns no set.
template <typename Container>
void LoadTable(const std::filesystem::path& folder, TableEntry<Container> entry,
               TableSource& source) {
    using Row = typename std::remove_const_t<Container>::Row;
    const auto& schema = Row::Schema();
    const std::string fileName = std::string(entry.name) + ".tsv";
    const std::filesystem::path path = folder / fileName;
    // Set before the file is opened, so that the error for a missing file can name it.
    source.file = path.string();

    FileBytes file;
    if (!ReadFile(path, file)) {
        throw TableLoadError(source.file, 0, 0, "required table file is missing or unreadable");
    }
    const std::string_view text = file.View();
    // A table without a key column gets -1, and the key checks below are skipped for it.
    const int keyIndex = entry.keyColumn.empty() ? -1 : schema.IndexOf(entry.keyColumn);
    const auto* keyColumn = keyIndex >= 0 ? &schema.columns[keyIndex] : nullptr;
    // Every line but the header may be a row: reserving that many keeps the records from
    // moving as the array grows.
    std::size_t lines = 1;
    // Counts newlines, starting from 1 for a last line without one. A header and three rows that
    // all end in a newline give 5, one more than the lines present, which costs a little space but
    // is never too few.
    for (const char* q = text.data();
         (q = static_cast<const char*>(
              std::memchr(q, '\n', static_cast<std::size_t>(text.data() + text.size() - q))));
         ++q)
        ++lines;
    // Keys seen so far, as views: of the cells (a text key is its cell as it stands), or of
    // the written forms of other kinds of key.
    std::vector<std::string_view> keys;
    // A deque, because appending to it leaves earlier strings where they are; in a growing vector
    // short strings would move and the views in keys would dangle.
    std::deque<std::string> writtenKeys;
    KeyIndex keyPositions;
    if (keyColumn) {
        keys.reserve(lines);
        keyPositions.Reserve(lines);
    }

    entry.table.SheetName = fileName;
    entry.table.WorksheetName = std::string(entry.name);
    auto& data = entry.table.dataArray;
    data.clear();
    data.reserve(lines);
    source.rowLines.reserve(lines);
    const std::size_t expected = schema.columns.size();
    bool header = true;
    // Declared outside the callback because keys may hold views into it until the last row has
    // been compared.
    std::deque<std::string> unquoted;
    // Each row is parsed as the reader splits it, while its bytes are still in the cache.
    ReadTsvRows(text, source.file, unquoted, [&](const TsvRow& tsv) {
        if (header) {
            CheckHeader(source.file, tsv, schema);
            source.header.assign(tsv.cells.begin(), tsv.cells.end());
            header = false;
            return;
        }
        if (tsv.cells.size() != expected) {
            // The first missing or first surplus cell: 2 cells where 4 are expected give column 3,
            // and 6 cells give column 5.
            const int column = static_cast<int>(std::min(tsv.cells.size(), expected)) + 1;
            throw TableLoadError(source.file, tsv.line, column,
                                 "row has " + std::to_string(tsv.cells.size()) +
                                     " cells, the header " + std::to_string(expected));
        }
        // Parsed in place; a fault throws and the whole set is dropped.
        Row& row = data.emplace_back();
        source.rowLines.push_back(tsv.line);
        for (std::size_t c = 0; c < expected; ++c) {
            const std::string_view cell = tsv.cells[c];
            if (cell.empty()) continue;  // the record's default
            const auto& column = schema.columns[c];
            // The parser writes straight into the row and returns an empty text on success,
            // otherwise the reason.
            if (std::string reason = column.parse(row, cell); !reason.empty()) {
                throw TableLoadError(source.file, tsv.line, static_cast<int>(c) + 1,
                                     "column '" + std::string(column.name) + "' (" +
                                         std::string(ColumnKindName(column.kind)) + "): " + reason);
            }
        }
        if (!keyColumn) return;
        const int keyColumnNumber = keyIndex + 1;
        const std::string_view keyCell = tsv.cells[keyIndex];
        // The cell is tested, not the parsed value: an empty cell was skipped above, so the row
        // would show its default as if it were a key.
        if (keyCell.empty()) {
            throw TableLoadError(source.file, tsv.line, keyColumnNumber,
                                 "column '" + std::string(entry.keyColumn) + "': the key is empty");
        }
        // Other kinds of key are compared by the value parsed from them, so the cells "1" and "01"
        // are the same key when the column holds whole numbers.
        const std::string_view key =
            keyColumn->text ? keyCell
                            : std::string_view(writtenKeys.emplace_back(keyColumn->format(row)));
        // Each earlier row has added exactly one key or thrown, so this position is also the row's
        // index in rowLines.
        const auto position = static_cast<std::uint32_t>(keys.size());
        // Gives kNone for a new key, otherwise the position of the equal one found earlier. The
        // comparison may be asked only about positions already in keys; the current key is
        // appended after the insert.
        const std::uint32_t first = keyPositions.Insert(
            KeyHash(key), position, [&](std::uint32_t p) { return keys[p] == key; });
        if (first != KeyIndex::kNone) {
            throw TableLoadError(source.file, tsv.line, keyColumnNumber,
                                 "column '" + std::string(entry.keyColumn) + "': duplicate key '" +
                                     std::string(key) + "' (first on line " +
                                     std::to_string(source.rowLines[first]) + ")");
        }
        keys.push_back(key);
    });
    // Still true only if the reader delivered no row at all, as with an empty file.
    if (header) throw TableLoadError(source.file, 1, 1, "the header row is missing");
}

// Line and column (1-based) of a key of the top-level JSON object, or {0, 0} when the
// text does not hold it; the JSON parser keeps no positions, so the text is scanned again.
std::pair<int, int> TopLevelKeyPosition(std::string_view text, std::string_view key) {
    int line = 1;
    int column = 1;
    int depth = 0;
    // True where the next string at depth 1 is a key: after the opening brace or a comma. The
    // string itself clears it, so a text value equal to the key sought is not taken for it.
    bool expectKey = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '"') {
            const int startLine = line;
            const int startColumn = column;
            std::string value;
            std::size_t j = i + 1;
            for (; j < text.size() && text[j] != '"'; ++j) {
                // Takes a backslash together with the character behind it, so an escaped quote
                // does not end the string.
                if (text[j] == '\\' && j + 1 < text.size()) value += text[j++];
                value += text[j];
            }
            // Moves the column past the whole string with both quotes: "hero" starting at column 2
            // leaves the column at 8. Continuation bytes of UTF-8 are left out, so a two-byte
            // letter counts once.
            for (std::size_t k = i; k <= j && k < text.size(); ++k) {
                if ((static_cast<unsigned char>(text[k]) & 0xC0) != 0x80) ++column;
            }
            // Resumes behind the closing quote, so brackets and commas inside a string do not
            // touch the depth or the key state.
            i = j;
            if (depth == 1 && expectKey && value == key) return {startLine, startColumn};
            expectKey = false;
            continue;
        }
        if (c == '{' || c == '[') {
            ++depth;
            expectKey = c == '{' && depth == 1;
        } else if (c == '}' || c == ']') {
            --depth;
        } else if (c == ',' && depth == 1) {
            expectKey = true;
        }
        if (c == '\n') {
            ++line;
            column = 1;
        } else if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) {
            ++column;  // count characters, not the continuation bytes of UTF-8
        }
    }
    return {0, 0};
}

// The non-table fields of the configuration asset, in declaration order.
using ConfigField =
    std::variant<float Config::*, std::string Config::*, std::vector<std::string> Config::*>;

// The one list that decides which names config.json may hold and which it must hold. A field added
// here becomes required at once, and the order decides which missing field is reported first.
const std::vector<std::pair<std::string_view, ConfigField>>& ConfigFields() {
    static const std::vector<std::pair<std::string_view, ConfigField>> fields{
        {"autoSaveFreq", &Config::autoSaveFreq},
        {"timeAttackCd", &Config::timeAttackCd},
        {"battleShowSkill", &Config::battleShowSkill},
        {"itemIconPath", &Config::itemIconPath},
        {"skillIconPath", &Config::skillIconPath},
        {"achievementIconPath", &Config::achievementIconPath},
        {"sourceIconPath", &Config::sourceIconPath},
        {"loopStagePath", &Config::loopStagePath},
        {"exStagePath", &Config::exStagePath},
        {"monsterPath", &Config::monsterPath},
        {"hero", &Config::hero},
        {"skillBattleH", &Config::skillBattleH},
        {"skillTalentH", &Config::skillTalentH},
        {"villageH", &Config::villageH},
        {"statusH", &Config::statusH},
        {"bookH", &Config::bookH},
        {"stageClearWnd", &Config::stageClearWnd},
        {"settingsWnd", &Config::settingsWnd},
        {"tutorialWnd", &Config::tutorialWnd},
        {"popUpWnd", &Config::popUpWnd},
        {"popUpMessage", &Config::popUpMessage},
        {"story", &Config::story},
        {"achievementInfo", &Config::achievementInfo},
        {"infoWnd", &Config::infoWnd},
        {"upgradeWnd", &Config::upgradeWnd},
        {"rebuildWnd", &Config::rebuildWnd},
        {"connectWnd", &Config::connectWnd},
        {"evolveWnd", &Config::evolveWnd},
        {"reinforceWnd", &Config::reinforceWnd},
        {"exStagePrefab", &Config::exStagePrefab},
        {"bonusPopup", &Config::bonusPopup},
        {"bonusPopupMini", &Config::bonusPopupMini},
        {"redPoint", &Config::redPoint},
        {"autoBossPopup", &Config::autoBossPopup},
        {"clickDrawPopup", &Config::clickDrawPopup},
        {"clickDrawShow", &Config::clickDrawShow},
        {"rootOfStageObjects", &Config::rootOfStageObjects},
    };
    return fields;
}

}  // namespace

void TableSet::Fail(std::string_view table, std::size_t row, std::string_view column,
                    const std::string& reason) const {
    const auto source = sources.find(table);
    // A table that was not loaded has no path or lines, so its bare name takes the place of the
    // file.
    if (source == sources.end()) {
        throw TableLoadError(std::string(table), 0, 0, reason);
    }
    const TableSource& s = source->second;
    const int line = row == kHeaderRow ? 1 : row < s.rowLines.size() ? s.rowLines[row] : 0;
    int columnNumber = 0;
    for (std::size_t i = 0; i < s.header.size(); ++i) {
        if (s.header[i] == column) columnNumber = static_cast<int>(i) + 1;
    }
    std::string message = reason;
    if (!column.empty()) message = "column '" + std::string(column) + "': " + reason;
    throw TableLoadError(s.file, line, columnNumber, message);
}

std::filesystem::path ConfigLoader::DefaultFolder() {
    // Joined to a macro, so the folder is fixed when the program is built and does not depend on
    // the working directory.
    return std::filesystem::path(ASHVALE_SOURCE_DIR) / "assets" / "config";
}

void ConfigLoader::ReadConfigFields(const std::string& jsonText, const std::string& fileName,
                                    Config& config) {
    nlohmann::json json;
    try {
        json = nlohmann::json::parse(jsonText);
    } catch (const nlohmann::json::parse_error& e) {
        // The parser reports a byte offset; turn it into line and column.
        int line = 1;
        int column = 1;
        // The offset counts from 1, so this walks the bytes in front of the fault. For a text of
        // 18 bytes on one line that ends too early, the offset is 19 and the column comes out as
        // 19.
        for (std::size_t i = 0; i + 1 < e.byte && i < jsonText.size(); ++i) {
            if (jsonText[i] == '\n') {
                ++line;
                column = 1;
            } else {
                ++column;
            }
        }
        throw TableLoadError(fileName, line, column, "invalid JSON");
    } catch (const nlohmann::json::exception& e) {
        // Other library errors carry no position (a number past the double range).
        throw TableLoadError(fileName, 0, 0, std::string("invalid JSON: ") + e.what());
    }
    if (!json.is_object()) throw TableLoadError(fileName, 1, 1, "expected a JSON object");
    const auto& fields = ConfigFields();
    // Unknown names are looked for before missing ones: a misspelt field is both, and this way the
    // error points at the misspelling instead of giving no position.
    for (const auto& [key, value] : json.items()) {
        bool known = false;
        for (const auto& field : fields) known = known || field.first == key;
        if (!known) {
            const auto [line, column] = TopLevelKeyPosition(jsonText, key);
            throw TableLoadError(fileName, line, column, "unknown field '" + key + "'");
        }
    }
    for (const auto& field : fields) {
        // Named references: older compilers cannot capture structured bindings in lambdas.
        const auto& name = field.first;
        const auto& member = field.second;
        const auto it = json.find(std::string(name));
        if (it == json.end()) {
            throw TableLoadError(fileName, 0, 0, "missing field '" + std::string(name) + "'");
        }
        const auto wrongType = [&](const char* expected) {
            const auto [line, column] = TopLevelKeyPosition(jsonText, name);
            return TableLoadError(fileName, line, column,
                                  "field '" + std::string(name) + "' must be " + expected);
        };
        std::visit(
            [&](auto m) {
                using T = std::remove_reference_t<decltype(config.*m)>;
                if constexpr (std::is_same_v<T, float>) {
                    // Whole numbers pass as well as fractions, so 30 and 30.5 are both accepted.
                    if (!it->is_number()) throw wrongType("a number");
                    config.*m = it->template get<float>();
                } else if constexpr (std::is_same_v<T, std::string>) {
                    if (!it->is_string()) throw wrongType("a text");
                    config.*m = it->template get<std::string>();
                } else {
                    if (!it->is_array()) throw wrongType("a list of texts");
                    // Filled aside and moved in at the end, so a wrong element leaves the field of
                    // config untouched.
                    T list;
                    for (const auto& element : *it) {
                        if (!element.is_string()) throw wrongType("a list of texts");
                        list.push_back(element.template get<std::string>());
                    }
                    config.*m = std::move(list);
                }
            },
            member);
    }
}

std::shared_ptr<const TableSet> ConfigLoader::Load(const std::filesystem::path& folder) {
    return Load(folder, DefaultTableChecks());
}

std::shared_ptr<const TableSet> ConfigLoader::Load(const std::filesystem::path& folder,
                                                   const std::vector<TableCheck>& checks) {
    // A fault throws TableLoadError; the caller (start-up) reports it once and stops.
    auto set = std::make_shared<TableSet>();
    const std::filesystem::path configPath = folder / kConfigFile;
    FileBytes file;
    if (!ReadFile(configPath, file)) {
        throw TableLoadError(configPath.string(), 0, 0,
                             "the configuration file is missing or unreadable");
    }
    ReadConfigFields(std::string(file.View()), configPath.string(), set->config);
    // Creates the source entry under the table's name before loading it; Fail later finds the
    // entry by that name.
    ForEachTable(
        *set, [&](auto entry) { LoadTable(folder, entry, set->sources[std::string(entry.name)]); });
    // The first check that throws ends the load, so the order of the list decides which fault is
    // reported.
    for (const TableCheck& check : checks) check.run(*set);
    std::size_t rows = 0;
    ForEachTable(*set, [&](auto entry) { rows += entry.table.dataArray.size(); });
    Log::Infof("[ConfigLoader](Load) {} tables, {} rows from {}", set->sources.size(), rows,
               folder.string());
    return set;
}

}  // namespace ashvale
