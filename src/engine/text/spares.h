#pragma once
// Vectors of text pieces refilled in place. The elements a shorter result leaves over go to a
// spare list, buffers and all, and serve a later, longer result: refilling allocates nothing
// once warm, whatever the order of long and short texts.
#include <cstddef>
#include <utility>
#include <vector>

namespace ashvale::engine::detail {

template <class T>
class Spares {
  public:
    // v[n], appended (from a spare when there is one) when v holds only n elements. Its old
    // contents are the caller's to overwrite.
    T& At(std::vector<T>& v, std::size_t n) {
        if (n == v.size()) {
            if (spare_.empty()) {
                v.emplace_back();
            } else {
                v.push_back(std::move(spare_.back()));
                spare_.pop_back();
            }
        }
        return v[n];
    }
    // Cuts v to n elements, keeping those past n. The list is bounded: the spares of texts long
    // gone must not pile up.
    void Trim(std::vector<T>& v, std::size_t n) {
        while (v.size() > n) {
            if (spare_.size() < kMaxSpares) spare_.push_back(std::move(v.back()));
            v.pop_back();
        }
    }

  private:
    static constexpr std::size_t kMaxSpares = 256;
    std::vector<T> spare_;
};

}  // namespace ashvale::engine::detail
