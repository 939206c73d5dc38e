/*
 * Looks a record up once, on construction, and keeps a pointer to its JSON when it is an object of
 * the expected type; field reads go through that pointer, and the repairs noted are gathered into
 * one log line.
 */
#include "village/saved_record.h"

#include "engine/log.h"

namespace ashvale::village {

SavedRecord::SavedRecord(const engine::SaveFile& file, std::string key, std::string_view typeName)
    : key_(std::move(key)) {
    exists_ = file.KeyExists(key_);
    if (!exists_ || file.TypeOf(key_) != typeName) return;
    // value_ borrows the save file's JSON, so fields must be read before that key is saved again.
    const engine::SaveJson* raw = file.RawValue(key_);
    if (raw && raw->is_object()) value_ = raw;
}

const engine::SaveJson* SavedRecord::Find(std::string_view field) const {
    if (!value_) return nullptr;
    const auto it = value_->find(std::string(field));
    return it == value_->end() ? nullptr : &*it;
}

void SavedRecord::WarnIfRepaired(std::string_view tag, std::string_view outcome) const {
    if (repairs_.empty()) return;
    std::string text;
    for (const auto& r : repairs_) text += (text.empty() ? "" : ", ") + r;
    engine::Log::Warningf("{} saved record '{}' {}: {}", tag, key_, outcome, text);
}

void SavedRecord::WarnDropped(std::string_view tag, std::string_view reason) const {
    engine::Log::Warningf("{} saved record '{}' dropped: {}", tag, key_, reason);
}

}  // namespace ashvale::village
