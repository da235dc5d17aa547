/*
 * Imitates a sound device by keeping state and an event log. An effect played goes into `played_`
 * and stays there until reset(), while loops also enter `effects_`, the set that pausing and
 * stopping work on. Calls that take an id look it up in `played_`, so their events name the file
 * even when the effect is no longer in `effects_`.
 */
#include "audio/RecordingAudioEngine.h"

namespace eng {

RecordingAudioEngine& RecordingAudioEngine::instance() {
    static RecordingAudioEngine engine;
    return engine;
}

const char* RecordingAudioEngine::stateName(MusicState state) {
    switch (state) {
    case MusicState::Playing:
        return "playing";
    case MusicState::Paused:
        return "paused";
    case MusicState::Stopped:
        break;
    }
    return "stopped";
}

void RecordingAudioEngine::record(const char* op, const std::string& file, EffectId id, bool loop,
                                  std::optional<float> volume) {
    // With no frame source set, events carry frame 0.
    const std::uint64_t frame = frameSource_ ? frameSource_() : 0;
    events_.push_back(Event{frame, op, file, id, loop, volume});
}

AudioEngine::EffectId RecordingAudioEngine::playEffect(const std::string& file, bool loop) {
    const EffectId id = nextId_++;
    played_.push_back(Effect{id, file, loop, false});
    // One-shot effects are never kept running: without decoding there is no length to end
    // them by.
    if (loop) {
        // This copy carries the pause flag from here on; the entry in `played_` stays unpaused.
        effects_[id] = played_.back();
    }
    record("playEffect", file, id, loop);
    return id;
}

void RecordingAudioEngine::stopEffect(EffectId id) {
    const Effect played = playedEffect(id);
    record("stopEffect", played.file, id, played.loop);
    effects_.erase(id);
}

void RecordingAudioEngine::stopAllEffects() {
    // One event covers the whole set, however many loops were running, even none.
    effects_.clear();
    record("stopAllEffects");
}

void RecordingAudioEngine::pauseEffect(EffectId id) {
    const Effect played = playedEffect(id);
    if (const auto it = effects_.find(id); it != effects_.end()) {
        it->second.paused = true;
    }
    record("pauseEffect", played.file, id, played.loop);
}

void RecordingAudioEngine::resumeEffect(EffectId id) {
    const Effect played = playedEffect(id);
    if (const auto it = effects_.find(id); it != effects_.end()) {
        it->second.paused = false;
    }
    record("resumeEffect", played.file, id, played.loop);
}

void RecordingAudioEngine::pauseAllEffects() {
    for (auto& [id, effect] : effects_) {
        // Effects paused earlier are skipped and give no event. The map is ordered by id, so
        // events come in ascending id order.
        if (!effect.paused) {
            effect.paused = true;
            record("pauseEffect", effect.file, id, effect.loop);
        }
    }
}

void RecordingAudioEngine::resumeAllEffects() {
    for (auto& [id, effect] : effects_) {
        if (effect.paused) {
            effect.paused = false;
            record("resumeEffect", effect.file, id, effect.loop);
        }
    }
}

void RecordingAudioEngine::playBackgroundMusic(const std::string& file, bool loop) {
    // Replaces the previous music whatever its state, without logging a stop for it.
    music_ = Music{file, loop, MusicState::Playing};
    record("playMusic", file, 0, loop);
}

void RecordingAudioEngine::stopBackgroundMusic() {
    if (music_) {
        // The music is kept as Stopped, not cleared, so later events can still name its file.
        // Resuming acts on Paused music alone, so it cannot restart stopped music.
        music_->state = MusicState::Stopped;
    }
    record("stopMusic", music_ ? music_->file : std::string(), 0, music_ && music_->loop);
}

void RecordingAudioEngine::pauseBackgroundMusic() {
    // The state moves only from Playing to Paused, but the call is logged in any case.
    if (music_ && music_->state == MusicState::Playing) {
        music_->state = MusicState::Paused;
    }
    record("pauseMusic", music_ ? music_->file : std::string(), 0, music_ && music_->loop);
}

void RecordingAudioEngine::resumeBackgroundMusic() {
    if (music_ && music_->state == MusicState::Paused) {
        music_->state = MusicState::Playing;
    }
    record("resumeMusic", music_ ? music_->file : std::string(), 0, music_ && music_->loop);
}

void RecordingAudioEngine::setBackgroundMusicVolume(float volume) {
    // The event gets the clamped value: a request for 1.5 is logged as 1.
    musicVolume_ = clampVolume(volume);
    record("setMusicVolume", {}, 0, false, musicVolume_);
}

void RecordingAudioEngine::setEffectsVolume(float volume) {
    effectsVolume_ = clampVolume(volume);
    record("setEffectsVolume", {}, 0, false, effectsVolume_);
}

std::vector<RecordingAudioEngine::Effect> RecordingAudioEngine::loopingEffects() const {
    std::vector<Effect> running;
    for (const auto& [id, effect] : effects_) {
        running.push_back(effect);
    }
    return running;
}

RecordingAudioEngine::Effect RecordingAudioEngine::playedEffect(EffectId id) const {
    // Ids start at 1 and grow in step with `played_`, so id 3 sits at index 2. Id 0 or one past
    // the end gives a blank effect that keeps the requested id.
    return id >= 1 && id <= played_.size() ? played_[id - 1] : Effect{id, {}, false, false};
}

void RecordingAudioEngine::reset() {
    music_.reset();
    effects_.clear();
    played_.clear();
    events_.clear();
    // Must restart together with the emptied `played_`, or playedEffect() would map ids to the
    // wrong index.
    nextId_ = 1;
    musicVolume_ = 1.0f;
    effectsVolume_ = 1.0f;
}

} // namespace eng
