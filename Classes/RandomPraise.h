#pragma once

#include <cstdint>

namespace eng {
class Node;
}

// The spoken praise after the player picks an item on the makeup and dress-up screens: a
// voice chosen at random (one draw in ten is silent), at most one every three seconds.
class RandomPraise {
  public:
    static constexpr float kGuardSeconds = 3.0f;

    enum class OtherEffects { Keep, Stop };

    // The voice for a draw of the random source; null for the silent draw.
    static const char* clipFor(std::uint32_t draw);

    // The guard is a delay action running on `marker`, so no praise is given while the marker
    // runs any action.
    static void give(eng::Node& marker, OtherEffects others);
};
