/*
 * Holds the pointer to the engine in use, falling back to the recording engine, and the volume
 * clamp that the backends share.
 */
#include "audio/AudioEngine.h"

#include "audio/RecordingAudioEngine.h"

#include <cmath>

namespace eng {
namespace {

AudioEngine* currentEngine = nullptr;

} // namespace

AudioEngine& AudioEngine::current() {
    return currentEngine ? *currentEngine : RecordingAudioEngine::instance();
}

void AudioEngine::setCurrent(AudioEngine* engine) {
    currentEngine = engine;
}

float AudioEngine::clampVolume(float volume) {
    // NaN fails both range comparisons and would pass through, so it is tested by itself.
    if (std::isnan(volume) || volume < 0.0f) {
        return 0.0f;
    }
    return volume > 1.0f ? 1.0f : volume;
}

} // namespace eng
