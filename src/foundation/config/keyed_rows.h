#pragma once
// A read-only dictionary over table rows: it enumerates in sheet order (a vector of
// entries plus an index, never a hash map's order) and hands out the rows of the table
// itself, not copies. A lookup never inserts.
#include <cstddef>
#include <map>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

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
        for (const R& row : rows) {
            K key = keyOf(row);
            if (!index_.emplace(key, entries_.size()).second) {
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
        return index_.find(key) != index_.end();
    }

    // The row of the key, or nullptr.
    template <typename Q>
    const R* Find(const Q& key) const {
        const auto it = index_.find(key);
        return it == index_.end() ? nullptr : entries_[it->second].second;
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
    static std::string KeyText(const K& key) {
        if constexpr (std::is_same_v<K, std::string>) {
            return key;
        } else {
            return std::to_string(key);
        }
    }

    std::vector<Entry> entries_;
    std::map<K, std::size_t, std::less<>> index_;
    std::string tableName_;
};

}  // namespace ashvale
