#pragma once

#include "audio/AudioEngine.h"

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <vector>

namespace eng {

// Plays nothing and remembers everything: the music and its state, both volumes, the looping
// effects still running, and every call in order with the frame it came in.
class RecordingAudioEngine : public AudioEngine {
  public:
    enum class MusicState { Playing, Paused, Stopped };
    struct Music {
        std::string file;
        bool loop = false;
        MusicState state = MusicState::Stopped;
    };
    struct Effect {
        EffectId id = 0;
        std::string file;
        bool loop = false;
        bool paused = false;
    };
    // `op` is one of: playEffect, stopEffect, stopAllEffects, pauseEffect, resumeEffect,
    // playMusic, stopMusic, pauseMusic, resumeMusic, setMusicVolume, setEffectsVolume.
    // `file`, `id` and `loop` are those of the effect or music concerned (empty / 0 / false
    // otherwise, and for an id that was never played);
    // `volume` is set by the two volume ops only. Pausing or resuming all effects records
    // one pauseEffect / resumeEffect per effect it changes.
    struct Event {
        std::uint64_t frame = 0;
        std::string op;
        std::string file;
        EffectId id = 0;
        bool loop = false;
        std::optional<float> volume;
    };

    static RecordingAudioEngine& instance();
    static const char* stateName(MusicState state); // "playing", "paused", "stopped"

    // Where event frames come from (the host passes the director's frame counter).
    void setFrameSource(std::function<std::uint64_t()> source) { frameSource_ = std::move(source); }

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

    // Null until music was first played; afterwards the last music with its state.
    const std::optional<Music>& music() const { return music_; }
    // Looping effects not stopped, by id (a one-shot effect ends on its own).
    std::vector<Effect> loopingEffects() const;
    const std::vector<Event>& events() const { return events_; }
    // Back to the state of a fresh engine (the frame source stays).
    void reset();

  private:
    void record(const char* op, const std::string& file = {}, EffectId id = 0, bool loop = false,
                std::optional<float> volume = std::nullopt);

    std::function<std::uint64_t()> frameSource_;
    std::optional<Music> music_;
    Effect playedEffect(EffectId id) const;

    std::map<EffectId, Effect> effects_;
    std::vector<Effect> played_; // every effect ever played, by id - 1
    std::vector<Event> events_;
    EffectId nextId_ = 1;
    float musicVolume_ = 1.0f;
    float effectsVolume_ = 1.0f;
};

} // namespace eng
