#pragma once
// A read-only dictionary over table rows: it enumerates in sheet order (a vector of
// entries plus an index, never a hash map's order) and hands out the rows of the table
// itself, not copies. A lookup never inserts.
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>  // std::in_range
#include <vector>

#include "foundation/config/key_index.h"

namespace ashvale {

// A lookup of a key that the table does not hold.
class KeyNotFoundError : public std::out_of_range {
  public:
    using std::out_of_range::out_of_range;
};

// Two rows with the same key.
class DuplicateKeyError : public std::logic_error {
  public:
    using std::logic_error::logic_error;
};

template <typename K, typename R>
class KeyedRows {
  public:
    using Entry = std::pair<K, const R*>;

    KeyedRows() = default;

    // Indexes the rows by keyOf(row), in their order; throws DuplicateKeyError naming the
    // table on a repeated key.
    template <typename KeyOf>
    KeyedRows(const std::vector<R>& rows, KeyOf keyOf, const std::string& tableName) {
        entries_.reserve(rows.size());
        index_.Reserve(rows.size());
        for (const R& row : rows) {
            K key = keyOf(row);
            const auto position = static_cast<std::uint32_t>(entries_.size());
            if (index_.Insert(KeyHash(AsLookup(key)), position, Matches(AsLookup(key))) !=
                KeyIndex::kNone) {
                throw DuplicateKeyError(tableName + ": duplicate key '" + KeyText(key) + "'");
            }
            entries_.emplace_back(std::move(key), &row);
        }
        tableName_ = tableName;
    }

    std::size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }
    auto begin() const { return entries_.begin(); }
    auto end() const { return entries_.end(); }

    template <typename Q>
    bool ContainsKey(const Q& key) const {
        return Find(key) != nullptr;
    }

    // The row of the key, or nullptr. Texts are looked up as views: no key is built.
    template <typename Q>
    const R* Find(const Q& key) const {
        if constexpr (std::is_integral_v<K> && std::is_integral_v<Q>) {
            if (!std::in_range<K>(key)) return nullptr;  // no row has a key beyond K
        }
        const auto lookup = AsLookup(key);
        const std::uint32_t position = index_.Find(KeyHash(lookup), Matches(lookup));
        return position == KeyIndex::kNone ? nullptr : entries_[position].second;
    }

    template <typename Q>
    bool TryGetValue(const Q& key, const R*& row) const {
        row = Find(key);
        return row != nullptr;
    }

    // The row of the key; throws KeyNotFoundError when the table does not hold it.
    template <typename Q>
    const R& At(const Q& key) const {
        const R* row = Find(key);
        if (!row) {
            throw KeyNotFoundError("The given key '" + KeyText(K(key)) + "' was not present in " +
                                   (tableName_.empty() ? std::string("the table") : tableName_));
        }
        return *row;
    }
    template <typename Q>
    const R& operator[](const Q& key) const {
        return At(key);
    }

    // The keys in sheet order.
    std::vector<K> Keys() const {
        std::vector<K> keys;
        keys.reserve(entries_.size());
        for (const auto& e : entries_) keys.push_back(e.first);
        return keys;
    }

  private:
    // The form a query is compared and hashed in: a view for text keys, the number itself
    // for numeric ones.
    template <typename Q>
    static auto AsLookup(const Q& key) {
        if constexpr (std::is_same_v<K, std::string>) {
            return std::string_view(key);
        } else {
            return static_cast<K>(key);
        }
    }
    template <typename L>
    auto Matches(L lookup) const {
        return [this, lookup](std::uint32_t p) { return entries_[p].first == lookup; };
    }

    static std::string KeyText(const K& key) {
        if constexpr (std::is_same_v<K, std::string>) {
            return key;
        } else {
            return std::to_string(key);
        }
    }

    std::vector<Entry> entries_;
    KeyIndex index_;
    std::string tableName_;
};

}  // namespace ashvale
