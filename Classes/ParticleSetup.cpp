/*
 * Shows a particle burst after a delay. ResetParticle() stores the request in members and starts a
 * timer, and ResetTimer() reads those members when it fires. Touches are only noted in lastTouch_.
 */
#include "ParticleSetup.h"

#include "DesignUnits.h"
#include "TouchPoint.h"
#include "audio/AudioEngine.h"
#include "scene/ParticleSystem.h"
#include "time/Director.h"

namespace {

constexpr const char* kSmallBurst = "eventPartical1.plist";
constexpr const char* kBigBurst = "PhaseCompleteParticle.plist";
constexpr const char* kSmallSound = "particleSound.mp3";
constexpr const char* kBigSound = "particle.mp3";
constexpr int kSmallZ = 10000;
constexpr int kBigZ = 9990;

} // namespace

eng::Ptr<ParticleSetup> ParticleSetup::create() {
    eng::Ptr<ParticleSetup> layer(new ParticleSetup());
    return layer->init() ? layer : nullptr;
}

bool ParticleSetup::init() {
    setTouchEnabled(true);
    return true;
}

// The members change at once even if the timer is already running. Requests at 0 s and 1 s, each
// with a delay of 2, give one burst at 2 s with the second one's settings.
void ParticleSetup::ResetParticle(bool big, eng::Vec2 position, float delay, bool sound) {
    big_ = big;
    position_ = position;
    sound_ = sound;
    scheduleOnce("ResetTimer", delay, [this] { ResetTimer(); });
}

void ParticleSetup::ResetTimer() {
    eng::Ptr<eng::ParticleSystem> burst =
        eng::ParticleSystem::create(big_ ? kBigBurst : kSmallBurst);
    burst->setScale(POSX(), POSY());
    // A big burst is centred in the window and ignores the requested position.
    if (big_) {
        const eng::Size win = eng::Director::instance().winSize();
        burst->setPosition(win.width * 0.5f, win.height * 0.5f);
    } else {
        burst->setPosition(position_);
    }
    // Small bursts get the higher order, 10000 against 9990, so they lie above big ones.
    addChild(burst, big_ ? kBigZ : kSmallZ);
    burst->resetSystem();
    if (sound_) {
        eng::AudioEngine::current().playEffect(big_ ? kBigSound : kSmallSound, false);
    }
}

// Without a usable point, the previous one is kept.
void ParticleSetup::recordTouch(const std::vector<eng::Touch>& touches) {
    if (const std::optional<eng::Vec2> point = TouchPoint::inNode(*this, touches)) {
        lastTouch_ = *point;
    }
}

void ParticleSetup::onTouchesBegan(const std::vector<eng::Touch>& touches) {
    recordTouch(touches);
}

void ParticleSetup::onTouchesMoved(const std::vector<eng::Touch>& touches) {
    recordTouch(touches);
}

void ParticleSetup::onTouchesEnded(const std::vector<eng::Touch>& touches) {
    recordTouch(touches);
}
