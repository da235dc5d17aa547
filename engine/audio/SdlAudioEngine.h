#pragma once

#include "audio/AudioEngine.h"

#include <map>
#include <set>
#include <vector>

struct Mix_Chunk;
struct _Mix_Music;

namespace eng {

// Plays through SDL_mixer: each effect on a mixer channel of its own, one streamed music.
// Sounds load through the search path and their format is found from the content. A missing
// or unreadable sound is logged once and skipped. Until open() succeeds every call is a
// silent no-op, so a machine without an audio device still runs the game.
class SdlAudioEngine : public AudioEngine {
  public:
    static constexpr int kChannels = 32;

    SdlAudioEngine() = default;
    SdlAudioEngine(const SdlAudioEngine&) = delete;
    SdlAudioEngine& operator=(const SdlAudioEngine&) = delete;
    ~SdlAudioEngine() override;

    // Opens the audio device; false (and logged) when there is none.
    bool open();
    bool isOpen() const { return open_; }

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
    float backgroundMusicVolume() const override { return musicVolume_; }
    float effectsVolume() const override { return effectsVolume_; }

    // The channel playing effect `id`, or -1 when it has ended or was stopped.
    int channelOf(EffectId id) const;

  private:
    bool loadBytes(const std::string& file, std::vector<unsigned char>& bytes);
    void reportOnce(const std::string& file, const std::string& line);
    Mix_Chunk* chunk(const std::string& file);
    void freeMusic();

    bool open_ = false;
    bool subsystemStarted_ = false;
    std::map<std::string, Mix_Chunk*> chunks_;
    std::set<std::string> reported_;
    std::vector<EffectId> channelEffect_;
    _Mix_Music* music_ = nullptr;
    std::vector<unsigned char> musicBytes_; // streamed from while the music plays
    EffectId nextId_ = 1;
    float musicVolume_ = 1.0f;
    float effectsVolume_ = 1.0f;
};

} // namespace eng
