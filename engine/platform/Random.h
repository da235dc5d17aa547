#pragma once

#include <cstdint>
#include <random>

namespace eng {

// The one random source of the game. A 32-bit Mersenne Twister, whose sequence the C++
// standard fixes, so a seed gives the same numbers on every run and every platform.
class Random {
  public:
    static constexpr std::uint32_t kDefaultSeed = 1;

    static Random& instance();

    explicit Random(std::uint32_t seed = kDefaultSeed) : engine_(seed) {}
    void seed(std::uint32_t seed) { engine_.seed(seed); }

    // Uniform over 0 .. 2^32 - 1.
    std::uint32_t uint32() { return std::uint32_t(engine_()); }
    // Uniform over 0 .. 2^31 - 1.
    std::int32_t nonNegative31() { return std::int32_t(uint32() >> 1); }

  private:
    std::mt19937 engine_;
};

} // namespace eng
