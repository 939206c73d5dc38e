#pragma once
// A set that keeps first-insertion order: saved sets read back in the order they were
// written, and "the first missing id" style rules depend on that order.
#include <algorithm>
#include <cstddef>
#include <initializer_list>
#include <type_traits>
#include <unordered_set>
#include <vector>

namespace ashvale::engine {

template <typename T>
class OrderedSet {
  public:
    using value_type = T;
    using const_iterator = typename std::vector<T>::const_iterator;

    OrderedSet() = default;
    OrderedSet(std::initializer_list<T> items) {
        for (const auto& i : items) Add(i);
    }
    template <typename It>
    OrderedSet(It first, It last) {
        for (; first != last; ++first) Add(*first);
    }

    // Returns false when the item was already present.
    bool Add(const T& item) {
        if (!index_.insert(item).second) return false;
        items_.push_back(item);
        return true;
    }
    bool Remove(const T& item) {
        if (index_.erase(item) == 0) return false;
        items_.erase(std::find(items_.begin(), items_.end(), item));
        return true;
    }
    bool Contains(const T& item) const { return index_.count(item) != 0; }
    std::size_t Size() const { return items_.size(); }
    bool Empty() const { return items_.empty(); }
    void Clear() {
        items_.clear();
        index_.clear();
    }
    const std::vector<T>& Items() const { return items_; }
    const_iterator begin() const { return items_.begin(); }
    const_iterator end() const { return items_.end(); }

    // Equal when they hold the same items, whatever the order.
    friend bool operator==(const OrderedSet& a, const OrderedSet& b) {
        return a.index_ == b.index_;
    }

  private:
    std::vector<T> items_;
    std::unordered_set<T> index_;
};

template <typename T>
inline constexpr bool kIsOrderedSet = false;
template <typename T>
inline constexpr bool kIsOrderedSet<OrderedSet<T>> = true;

}  // namespace ashvale::engine
