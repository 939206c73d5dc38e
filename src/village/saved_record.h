#pragma once
// Reads a model's record back from the save file field by field. The file comes from the
// device, so a record may miss a field, hold a wrong type or a value out of range: each
// such field takes the caller's fallback and is noted, and the caller reports every repair
// of one record in a single warning that names the key. A record that is not an object of
// the expected type is not usable at all; the caller drops it (and says so).
#include <string>
#include <string_view>
#include <vector>

#include "engine/savefile/save_file.h"
#include "engine/savefile/save_types.h"

namespace ashvale::village {

class SavedRecord {
  public:
    SavedRecord(const engine::SaveFile& file, std::string key, std::string_view typeName);

    const std::string& Key() const { return key_; }
    bool Exists() const { return exists_; }
    // An object stored with the expected type name.
    bool Usable() const { return value_ != nullptr; }

    // The field as T; a missing field or one of another type gives fallback and is noted.
    template <typename T>
    T Get(std::string_view field, const T& fallback) {
        const engine::SaveJson* f = Find(field);
        if (!f) {
            Note(std::string(field) + " missing");
            return fallback;
        }
        try {
            return engine::SaveType<T>::Decode(*f);
        } catch (const engine::SaveFormatError&) {
            Note(std::string(field) + " unreadable");
            return fallback;
        }
    }

    // A repair the caller made after reading (a value out of range, an unknown name).
    void Note(std::string what) { repairs_.push_back(std::move(what)); }
    bool Repaired() const { return !repairs_.empty(); }
    const std::vector<std::string>& Repairs() const { return repairs_; }

    // One warning "<tag> saved record '<key>' <outcome>: <repairs>" when anything was noted.
    void WarnIfRepaired(std::string_view tag, std::string_view outcome = "repaired") const;
    // One warning that the record is dropped, with the reason.
    void WarnDropped(std::string_view tag, std::string_view reason) const;

  private:
    const engine::SaveJson* Find(std::string_view field) const;

    std::string key_;
    bool exists_ = false;
    const engine::SaveJson* value_ = nullptr;
    std::vector<std::string> repairs_;
};

}  // namespace ashvale::village
