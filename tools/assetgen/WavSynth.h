#pragma once

#include <cstdint>
#include <vector>

namespace assetgen {

// Short, quiet placeholder sounds as 16-bit mono PCM WAV bodies (22050 Hz).
class WavSynth {
  public:
    enum class Kind {
        Click, // a soft tap
        Chime, // two rising notes: success, sparkle
        Voice, // a neutral hummed tone standing in for a spoken line
        Hiss,  // quiet filtered noise: water, spray, air, steam
        Buzz,  // a low hum: machines
        Music, // a gentle looping arpeggio
    };

    // `seed` varies the pitch and the noise so that different files sound apart.
    static std::vector<std::uint8_t> make(Kind kind, unsigned seed);
    static constexpr int sampleRate = 22050;
};

} // namespace assetgen
