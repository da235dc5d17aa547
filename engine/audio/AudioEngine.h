#pragma once

#include <string>

namespace eng {

// Sound effects with ids and one background music. Files are names on the search path; the
// format is found from the content. Volumes are 0..1 (clamped).
class AudioEngine {
  public:
    using EffectId = unsigned; // 0 is never a playing effect

    virtual ~AudioEngine() = default;

    virtual EffectId playEffect(const std::string& file, bool loop) = 0;
    virtual void stopEffect(EffectId id) = 0;
    virtual void stopAllEffects() = 0;
    virtual void pauseEffect(EffectId id) = 0;
    virtual void resumeEffect(EffectId id) = 0;
    virtual void pauseAllEffects() = 0;
    virtual void resumeAllEffects() = 0;

    virtual void playBackgroundMusic(const std::string& file, bool loop) = 0;
    virtual void stopBackgroundMusic() = 0;
    virtual void pauseBackgroundMusic() = 0;
    virtual void resumeBackgroundMusic() = 0;

    virtual void setBackgroundMusicVolume(float volume) = 0;
    virtual void setEffectsVolume(float volume) = 0;
    virtual float backgroundMusicVolume() const = 0;
    virtual float effectsVolume() const = 0;

    // The backend the game plays through. Defaults to RecordingAudioEngine::instance().
    static AudioEngine& current();
    // Not owned; null restores the default.
    static void setCurrent(AudioEngine* engine);

  protected:
    static float clampVolume(float volume);
};

} // namespace eng
