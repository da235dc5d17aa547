#pragma once

#include "audio/RecordingAudioEngine.h"
#include "audio/SdlAudioEngine.h"

#include <map>

// Plays through SDL_mixer and keeps the same record as the headless runner, so a window
// session's state dump shows what was played, with the ids the runner would give.
class AudibleRecordingAudio : public eng::RecordingAudioEngine {
  public:
    // Opens the audio device; false (logged, and the game plays on silently) without one.
    bool open() { return speakers_.open(); }

    EffectId playEffect(const std::string& file, bool loop) override;
    void stopEffect(EffectId id) override;
    void stopAllEffects() override;
    void pauseEffect(EffectId id) override;
    void resumeEffect(EffectId id) override;
    void pauseAllEffects() override;
    void resumeAllEffects() override;

    void playBackgroundMusic(const std::string& file, bool loop) override;
    void stopBackgroundMusic() override;
    void pauseBackgroundMusic() override;
    void resumeBackgroundMusic() override;

    void setBackgroundMusicVolume(float volume) override;
    void setEffectsVolume(float volume) override;

  private:
    // The mixer's id of a recorded effect; 0 when it never played (a missing sound).
    EffectId heard(EffectId id) const;

    eng::SdlAudioEngine speakers_;
    std::map<EffectId, EffectId> mixerIds_;
};
