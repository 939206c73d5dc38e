#pragma once
// An axis-aligned box in world space (centre and half-size), as colliders and world texts
// report their extent.
#include <algorithm>

#include "engine/core/vector.h"

namespace ashvale::engine {

struct Bounds {
    Vector3 center;
    Vector3 extents;  // half the size

    constexpr Bounds() = default;
    constexpr Bounds(Vector3 c, Vector3 size) : center(c), extents(size * 0.5f) {}
    static constexpr Bounds FromMinMax(Vector3 lo, Vector3 hi) {
        return Bounds((lo + hi) * 0.5f, hi - lo);
    }

    constexpr Vector3 size() const { return extents * 2.0f; }
    constexpr Vector3 min() const { return center - extents; }
    constexpr Vector3 max() const { return center + extents; }
    // Touching boxes intersect (the overlap test of floating texts counts a shared edge).
    constexpr bool Intersects(const Bounds& o) const {
        Vector3 a0 = min(), a1 = max(), b0 = o.min(), b1 = o.max();
        return a0.x <= b1.x && a1.x >= b0.x && a0.y <= b1.y && a1.y >= b0.y && a0.z <= b1.z &&
               a1.z >= b0.z;
    }
    constexpr bool Contains(Vector3 p) const {
        Vector3 a0 = min(), a1 = max();
        return p.x >= a0.x && p.x <= a1.x && p.y >= a0.y && p.y <= a1.y && p.z >= a0.z &&
               p.z <= a1.z;
    }
    void Encapsulate(Vector3 p) {
        Vector3 lo = min(), hi = max();
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y), std::min(lo.z, p.z)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y), std::max(hi.z, p.z)};
        *this = FromMinMax(lo, hi);
    }
    constexpr bool operator==(const Bounds&) const = default;
};

}  // namespace ashvale::engine
