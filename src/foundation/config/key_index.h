#pragma once
// An open-addressing index from keys to positions in an array the caller keeps. The slots
// hold positions and hash bits only, never the keys, so an index copies and moves with its
// array and costs one allocation however many keys it holds: the loader, the checks and the
// registry build thousands of these lookups at every start-up.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>
#include <type_traits>
#include <vector>

namespace ashvale {

// The hash the index uses for a key: texts by their bytes, eight at a time (the tables' keys
// are short names such as "Forest_1" or "tl-leaf-get", for which a general string hash spends
// more on set-up than on the bytes); whole numbers mixed so that consecutive numbers spread
// over the slots.
inline std::size_t KeyHash(std::string_view key) {
    constexpr std::uint64_t kMul = 0x9E3779B97F4A7C15ull;
    const char* p = key.data();
    std::size_t n = key.size();
    std::uint64_t h = (n + 1) * kMul;
    const auto mix = [&h](std::uint64_t w) {
        h = (h ^ w) * kMul;
        h ^= h >> 32;
    };
    for (; n >= 8; p += 8, n -= 8) {
        std::uint64_t w;
        std::memcpy(&w, p, sizeof w);
        mix(w);
    }
    if (n > 0) {
        std::uint64_t w = 0;
        for (std::size_t i = 0; i < n; ++i)
            w |= static_cast<std::uint64_t>(static_cast<unsigned char>(p[i])) << (8 * i);
        mix(w);
    }
    return static_cast<std::size_t>(h ^ (h >> 29));
}
template <typename I>
requires std::is_integral_v<I> std::size_t KeyHash(I key) {
    const auto x = static_cast<std::uint64_t>(static_cast<std::int64_t>(key));
    return static_cast<std::size_t>((x * 0x9E3779B97F4A7C15ull) >> 17);
}

class KeyIndex {
  public:
    static constexpr std::uint32_t kNone = UINT32_MAX;

    KeyIndex() = default;
    explicit KeyIndex(std::size_t expected) { Reserve(expected); }

    // Empties the index and sizes it for `expected` keys without growing.
    void Reserve(std::size_t expected) {
        std::size_t size = 8;
        while (size < expected * 2) size *= 2;
        slots_.assign(size, Slot{});
        count_ = 0;
    }

    std::size_t size() const { return count_; }

    // The position of the key with this hash for which `matches(position)` holds, or kNone.
    template <typename Matches>
    std::uint32_t Find(std::size_t hash, Matches&& matches) const {
        if (slots_.empty()) return kNone;
        const std::size_t mask = slots_.size() - 1;
        const auto bits = static_cast<std::uint32_t>(hash);
        for (std::size_t i = hash & mask;; i = (i + 1) & mask) {
            const Slot& s = slots_[i];
            if (s.position == kNone) return kNone;
            if (s.hash == bits && matches(s.position)) return s.position;
        }
    }

    // Adds `position` under the hash unless a matching key is there already; returns that
    // key's position, or kNone when the position was added.
    template <typename Matches>
    std::uint32_t Insert(std::size_t hash, std::uint32_t position, Matches&& matches) {
        if ((count_ + 1) * 2 > slots_.size()) Grow();
        const std::size_t mask = slots_.size() - 1;
        const auto bits = static_cast<std::uint32_t>(hash);
        for (std::size_t i = hash & mask;; i = (i + 1) & mask) {
            Slot& s = slots_[i];
            if (s.position == kNone) {
                s = Slot{position, bits};
                ++count_;
                return kNone;
            }
            if (s.hash == bits && matches(s.position)) return s.position;
        }
    }

  private:
    struct Slot {
        std::uint32_t position = kNone;
        std::uint32_t hash = 0;
    };

    // Doubles the slots. Only the low 32 bits of a hash are kept, which places keys as well
    // as the full hash while the index has fewer than 2^32 slots.
    void Grow() {
        std::vector<Slot> old = std::move(slots_);
        slots_.assign(old.empty() ? 8 : old.size() * 2, Slot{});
        const std::size_t mask = slots_.size() - 1;
        for (const Slot& s : old) {
            if (s.position == kNone) continue;
            std::size_t i = s.hash & mask;
            while (slots_[i].position != kNone) i = (i + 1) & mask;
            slots_[i] = s;
        }
    }

    std::vector<Slot> slots_;
    std::size_t count_ = 0;
};

// A set of texts viewed elsewhere (rows of a table that outlives the set): the checks ask it
// whether a reference names a row, without copying the keys.
class KeyViewSet {
  public:
    KeyViewSet() = default;
    explicit KeyViewSet(std::size_t expected) : index_(expected) { keys_.reserve(expected); }

  private:
    // Declared first: the members below deduce its type.
    auto Equals(std::string_view key) const {
        return [this, key](std::uint32_t p) { return keys_[p] == key; };
    }

  public:
    // Adds the key; returns false when it was there already.
    bool insert(std::string_view key) {
        const auto position = static_cast<std::uint32_t>(keys_.size());
        if (index_.Insert(KeyHash(key), position, Equals(key)) != KeyIndex::kNone) return false;
        keys_.push_back(key);
        return true;
    }
    bool contains(std::string_view key) const {
        return index_.Find(KeyHash(key), Equals(key)) != KeyIndex::kNone;
    }
    std::size_t size() const { return keys_.size(); }

  private:
    std::vector<std::string_view> keys_;
    KeyIndex index_;
};

}  // namespace ashvale
