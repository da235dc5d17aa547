/*
 * Plays a random voice clip unless the marker node is still busy with an action. The marker holds
 * the only state, so callers sharing one marker share the pause.
 */
#include "RandomPraise.h"

#include "action/Actions.h"
#include "audio/AudioEngine.h"
#include "platform/Random.h"
#include "scene/Node.h"

namespace {

constexpr const char* kClips[10] = {
    "MV GOOD 1 .mp3",
    "MV FANTASTIC .mp3",
    "MV GREAT CHOICE .mp3",
    nullptr,
    "MV GREAT JOB .mp3",
    "MV I JUST LOVED IT .mp3",
    "MV THAT'S BEAUTIFUL .mp3",
    "MV IT'S BEAUTIFUL .mp3",
    "MV THIS LOOKS EXCELLENT .mp3",
    "MV WOW THIS 1 LOOKS BEAUTIFUL .mp3",
};

} // namespace

// A draw of 13 gives index 3, the silent entry.
const char* RandomPraise::clipFor(std::uint32_t draw) {
    return kClips[draw % 10];
}

void RandomPraise::give(eng::Node& marker, OtherEffects others) {
    if (marker.numberOfRunningActions() > 0) {
        return;
    }
    // Started before the draw, so a silent result also uses up the three seconds.
    marker.runAction(eng::act::delay(kGuardSeconds));
    eng::AudioEngine& audio = eng::AudioEngine::current();
    if (others == OtherEffects::Stop) {
        audio.stopAllEffects();
    }
    if (const char* clip =
            clipFor(static_cast<std::uint32_t>(eng::Random::instance().nonNegative31()))) {
        audio.playEffect(clip, false);
    }
}
