/*
 * Computes a sound sample by sample from sine waves or filtered noise and returns it as a complete
 * WAV file in memory. The kind sets the length and the formula, the seed varies it, and the float
 * samples are then packed behind a header. Nothing is kept between calls, so equal arguments give
 * equal bytes.
 */
#include "WavSynth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace assetgen {

namespace {

constexpr float twoPi = 2.0f * std::numbers::pi_v<float>;

// Writes the low byte first, as WAV requires, whatever the byte order of the machine.
void put16(std::vector<std::uint8_t>& out, std::uint16_t v) {
    out.push_back(static_cast<std::uint8_t>(v & 0xff));
    out.push_back(static_cast<std::uint8_t>(v >> 8));
}

// The low half goes first, so 0x12345678 becomes 78 56 34 12.
void put32(std::vector<std::uint8_t>& out, std::uint32_t v) {
    put16(out, static_cast<std::uint16_t>(v & 0xffff));
    put16(out, static_cast<std::uint16_t>(v >> 16));
}

std::vector<std::uint8_t> wavFile(const std::vector<float>& samples) {
    std::vector<std::uint8_t> out;
    const std::uint32_t dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
    out.insert(out.end(), {'R', 'I', 'F', 'F'});
    // This size leaves out the first 8 bytes of the 44 byte header, hence 36. Four seconds of
    // music are 88200 samples or 176400 data bytes, so 176436 is written here.
    put32(out, 36 + dataBytes);
    out.insert(out.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
    put32(out, 16);
    put16(out, 1); // PCM
    put16(out, 1); // mono
    put32(out, WavSynth::sampleRate);
    // Bytes per second: one channel of two bytes per sample, 44100 in all. This and the next two
    // fields must change together with the sample format.
    put32(out, WavSynth::sampleRate * 2);
    put16(out, 2);
    put16(out, 16);
    out.insert(out.end(), {'d', 'a', 't', 'a'});
    put32(out, dataBytes);
    for (float s : samples) {
        // Clamping keeps loud samples from wrapping round to the opposite sign. The results run
        // from -32767 to 32767.
        const long v = std::lround(std::clamp(s, -1.0f, 1.0f) * 32767.0f);
        put16(out, static_cast<std::uint16_t>(static_cast<std::int16_t>(v)));
    }
    return out;
}

// Rises over `attack` seconds, falls to silence at the end.
float envelope(float t, float length, float attack) {
    // The attack must be above zero because it is a divisor. The fall takes the last 40 percent: a
    // chime of 0.45 seconds starts fading at 0.27.
    const float rise = std::min(1.0f, t / attack);
    const float fall = std::clamp((length - t) / (length * 0.4f), 0.0f, 1.0f);
    return rise * fall;
}

} // namespace

std::vector<std::uint8_t> WavSynth::make(Kind kind, unsigned seed) {
    // Gives seven pitches from 1.00 to 1.36, so seeds 0 and 7 sound at the same pitch.
    const float detune = 1.0f + static_cast<float>(seed % 7) * 0.06f;
    std::uint32_t noise = 0x9e3779b9u ^ (seed * 2654435761u);
    auto nextNoise = [&noise] {
        noise = noise * 1664525u + 1013904223u;
        // Maps the top 24 bits to the range from -1 up to just below 1. Only the hiss draws from
        // this.
        return static_cast<float>(noise >> 8) / 8388608.0f - 1.0f;
    };

    float length = 0.2f;
    switch (kind) {
    case Kind::Click:
        length = 0.08f;
        break;
    case Kind::Chime:
        length = 0.45f;
        break;
    case Kind::Voice:
        length = 0.7f;
        break;
    case Kind::Hiss:
        length = 0.8f;
        break;
    case Kind::Buzz:
        length = 0.8f;
        break;
    case Kind::Music:
        length = 4.0f;
        break;
    }
    const int count = static_cast<int>(length * sampleRate);
    std::vector<float> samples(static_cast<size_t>(count));
    // Lives outside the loop because the filter carries its value from one sample to the next.
    float lowPass = 0.0f;
    for (int i = 0; i < count; ++i) {
        const float t = static_cast<float>(i) / sampleRate;
        float s = 0.0f;
        switch (kind) {
        case Kind::Click:
            // Needs no envelope: after 0.08 seconds the decay has reached about 0.8 percent.
            s = std::sin(twoPi * 1200.0f * detune * t) * std::exp(-t * 60.0f) * 0.3f;
            break;
        case Kind::Chime: {
            const float f = t < 0.15f ? 880.0f : 1318.5f;
            s = std::sin(twoPi * f * detune * t) * envelope(t, length, 0.005f) * 0.18f;
            break;
        }
        case Kind::Voice: {
            // A hummed "mm-hm": a soft fundamental with two overtones and a gentle wobble.
            const float f = 196.0f * detune * (1.0f + 0.03f * std::sin(twoPi * 5.0f * t));
            s = (std::sin(twoPi * f * t) + 0.3f * std::sin(twoPi * 2 * f * t) +
                 0.1f * std::sin(twoPi * 3 * f * t)) *
                envelope(t, length, 0.05f) * 0.12f;
            break;
        }
        case Kind::Hiss:
            // Moves a quarter of the way towards each new noise value, which dulls the high
            // frequencies. The 0.05 second ramps below prevent clicks at both ends.
            lowPass += (nextNoise() - lowPass) * 0.25f;
            s = lowPass * 0.15f * std::min(1.0f, t / 0.05f) * std::min(1.0f, (length - t) / 0.05f);
            break;
        case Kind::Buzz: {
            const float f = 110.0f * detune;
            s = (std::sin(twoPi * f * t) * 0.6f + std::sin(twoPi * 2 * f * t) * 0.3f) * 0.1f *
                std::min(1.0f, t / 0.05f) * std::min(1.0f, (length - t) / 0.05f);
            break;
        }
        case Kind::Music: {
            // C major arpeggio, one note every quarter second, fading each note out.
            static constexpr float notes[] = {261.63f, 329.63f, 392.0f,  523.25f,
                                              392.0f,  329.63f, 293.66f, 349.23f};
            // Sixteen steps fit into four seconds, so the eight notes play twice. Each note decays
            // to about 22 percent before the next begins, and odd seeds play everything at three
            // quarters of the pitch.
            const int step = static_cast<int>(t / 0.25f);
            const float local = t - step * 0.25f;
            const float f = notes[step % 8] * (seed % 2 == 0 ? 1.0f : 0.75f);
            s = std::sin(twoPi * f * t) * std::exp(-local * 6.0f) * 0.12f;
            break;
        }
        }
        samples[static_cast<size_t>(i)] = s;
    }
    return wavFile(samples);
}

} // namespace assetgen
