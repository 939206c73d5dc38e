#pragma once
// The game's one random generator. Float draws include both ends, integer draws exclude
// the upper end, and an empty or inverted integer range gives its lower end. A seed makes
// every draw sequence repeat exactly; without one the generator seeds itself from the
// clock on first use.
#include <cstdint>

namespace ashvale::engine {

class Random {
  public:
    static void InitState(std::uint32_t seed);
    // The seed in use (the clock-derived one when none was given).
    static std::uint32_t Seed();

    // Uniform in [a, b], both ends included (a > b draws in [b, a]).
    static float Range(float a, float b);
    // Uniform in [a, b); a when b <= a.
    static int Range(int a, int b);
    // Uniform in [0, 1], both ends included.
    static float Value();

    // `Random::value` reads as a fresh draw in [0, 1], like Value(); use it where a float
    // is expected (`auto v = Random::value` would keep the proxy, not a number).
    struct ValueDraw {
        operator float() const { return Value(); }  // NOLINT: implicit by design
    };
    static const ValueDraw value;

    // Forgets the seed: the next draw seeds from the clock again.
    static void Reset();
};

}  // namespace ashvale::engine
