/*
 * Sends each audio call to two engines: first to the recording base class, then to the SDL engine
 * that makes the sound. The two number their effects separately. playEffect() returns the
 * recorder's id and notes the mixer's id for it in mixerIds_, and the calls that stop, pause or
 * resume one effect translate through heard() before they reach the speakers. Music, volume and
 * whole-group calls need no id and pass straight on.
 */
#include "AudibleRecordingAudio.h"

using EffectId = eng::AudioEngine::EffectId;

// Looks up with find(), so asking about an unknown id adds no entry to the map.
EffectId AudibleRecordingAudio::heard(EffectId id) const {
    const auto it = mixerIds_.find(id);
    return it == mixerIds_.end() ? 0 : it->second;
}

EffectId AudibleRecordingAudio::playEffect(const std::string& file, bool loop) {
    const EffectId id = RecordingAudioEngine::playEffect(file, loop);
    // The game holds on to the recorder's id, so a mixer id that differs with the audio device
    // never reaches it or the record.
    mixerIds_[id] = speakers_.playEffect(file, loop);
    return id;
}

void AudibleRecordingAudio::stopEffect(EffectId id) {
    RecordingAudioEngine::stopEffect(id);
    speakers_.stopEffect(heard(id));
}

void AudibleRecordingAudio::stopAllEffects() {
    RecordingAudioEngine::stopAllEffects();
    speakers_.stopAllEffects();
}

void AudibleRecordingAudio::pauseEffect(EffectId id) {
    RecordingAudioEngine::pauseEffect(id);
    speakers_.pauseEffect(heard(id));
}

void AudibleRecordingAudio::resumeEffect(EffectId id) {
    RecordingAudioEngine::resumeEffect(id);
    speakers_.resumeEffect(heard(id));
}

void AudibleRecordingAudio::pauseAllEffects() {
    RecordingAudioEngine::pauseAllEffects();
    speakers_.pauseAllEffects();
}

void AudibleRecordingAudio::resumeAllEffects() {
    RecordingAudioEngine::resumeAllEffects();
    speakers_.resumeAllEffects();
}

void AudibleRecordingAudio::playBackgroundMusic(const std::string& file, bool loop) {
    RecordingAudioEngine::playBackgroundMusic(file, loop);
    speakers_.playBackgroundMusic(file, loop);
}

void AudibleRecordingAudio::stopBackgroundMusic() {
    RecordingAudioEngine::stopBackgroundMusic();
    speakers_.stopBackgroundMusic();
}

void AudibleRecordingAudio::pauseBackgroundMusic() {
    RecordingAudioEngine::pauseBackgroundMusic();
    speakers_.pauseBackgroundMusic();
}

void AudibleRecordingAudio::resumeBackgroundMusic() {
    RecordingAudioEngine::resumeBackgroundMusic();
    speakers_.resumeBackgroundMusic();
}

void AudibleRecordingAudio::setBackgroundMusicVolume(float volume) {
    RecordingAudioEngine::setBackgroundMusicVolume(volume);
    speakers_.setBackgroundMusicVolume(volume);
}

void AudibleRecordingAudio::setEffectsVolume(float volume) {
    RecordingAudioEngine::setEffectsVolume(volume);
    speakers_.setEffectsVolume(volume);
}
