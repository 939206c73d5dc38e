#include "engine/random/random.h"

#include <chrono>
#include <random>

#include "engine/static_state.h"

namespace ashvale::engine {
namespace {

struct State {
    bool seeded = false;
    std::uint32_t seed = 0;
    std::mt19937 engine;  // its output sequence is fixed by the standard, on every platform
};

State& S() {
    static State s;
    return s;
}

const StaticReset reset{"Random", [] { Random::Reset(); }};

std::mt19937& Engine() {
    auto& s = S();
    if (!s.seeded) {
        const auto now = std::chrono::system_clock::now().time_since_epoch().count();
        Random::InitState(static_cast<std::uint32_t>(now ^ (now >> 32)));
    }
    return s.engine;
}

// 24 random bits over 2^24 - 1 steps, so both 0 and 1 can come out.
float Unit() {
    return static_cast<float>(Engine()() >> 8) / 16777215.0f;
}

}  // namespace

const Random::ValueDraw Random::value{};

void Random::InitState(std::uint32_t seed) {
    auto& s = S();
    s.seed = seed;
    s.seeded = true;
    s.engine.seed(seed);
}

std::uint32_t Random::Seed() {
    Engine();
    return S().seed;
}

float Random::Range(float a, float b) {
    const float u = Unit();
    if (u >= 1.0f) return b;  // exact end, free of rounding in a + (b - a)
    return a + (b - a) * u;
}

int Random::Range(int a, int b) {
    if (b <= a) return a;
    const auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(b) - a);
    // Rejection keeps every value equally likely.
    const std::uint64_t limit = (std::uint64_t{1} << 32) - ((std::uint64_t{1} << 32) % span);
    std::uint64_t r = 0;
    do {
        r = Engine()();
    } while (r >= limit);
    return static_cast<int>(a + static_cast<std::int64_t>(r % span));
}

float Random::Value() {
    return Unit();
}

void Random::Reset() {
    S().seeded = false;
}

}  // namespace ashvale::engine
