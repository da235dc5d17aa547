/*
 * Drives SDL_mixer once open() has succeeded. Effects are read whole, decoded into `chunks_` and
 * reused by file name, and `channelEffect_` ties a mixer channel to the id last started on it.
 * Music is streamed from `musicBytes_`, so that buffer has to outlive the music object. File names
 * that failed collect in `reported_`, which limits logging to once and stops further attempts to
 * load them.
 */
#include "audio/SdlAudioEngine.h"

#include "io/FileUtils.h"
#include "platform/Log.h"

#include <SDL.h>
#include <SDL_mixer.h>

namespace eng {
namespace {

int mixerVolume(float volume) {
    // Adding 0.5 rounds to the nearest step: with a maximum of 128, 0.7 gives 89.6 and becomes 90,
    // where plain truncation would give 89.
    return int(volume * float(MIX_MAX_VOLUME) + 0.5f);
}

} // namespace

SdlAudioEngine::~SdlAudioEngine() {
    if (open_) {
        // Playback is halted before the chunks are freed, and both chunks and music go before the
        // mixer closes.
        Mix_HaltChannel(-1);
        freeMusic();
        for (auto& [file, chunk] : chunks_) {
            Mix_FreeChunk(chunk);
        }
        Mix_CloseAudio();
        Mix_Quit();
    }
    // Separate from `open_`, because the subsystem may have been started here even though opening
    // the mixer then failed. A subsystem that was already running is left to whoever started it.
    if (subsystemStarted_) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
}

bool SdlAudioEngine::open() {
    if (open_) {
        return true;
    }
    if (!SDL_WasInit(SDL_INIT_AUDIO)) {
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
            log("audio: no audio device (%s); playing silently", SDL_GetError());
            return false;
        }
        subsystemStarted_ = true;
    }
    Mix_Init(MIX_INIT_OGG | MIX_INIT_MP3);
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        log("audio: cannot open the mixer (%s); playing silently", Mix_GetError());
        Mix_Quit();
        return false;
    }
    open_ = true;
    Mix_AllocateChannels(kChannels);
    channelEffect_.assign(kChannels, 0);
    // Volumes set before opening were only stored, so they reach the mixer here.
    Mix_Volume(-1, mixerVolume(effectsVolume_));
    Mix_VolumeMusic(mixerVolume(musicVolume_));
    return true;
}

void SdlAudioEngine::reportOnce(const std::string& file, const std::string& line) {
    // insert() tells whether the name is new, so only the first failure of a file is logged.
    if (reported_.insert(file).second) {
        log("%s", line.c_str());
    }
}

bool SdlAudioEngine::loadBytes(const std::string& file, std::vector<unsigned char>& bytes) {
    auto data = FileUtils::instance().readBytes(file);
    if (!data) {
        reportOnce(file, "missing file: " + file);
        return false;
    }
    bytes = std::move(*data);
    return true;
}

Mix_Chunk* SdlAudioEngine::chunk(const std::string& file) {
    if (const auto it = chunks_.find(file); it != chunks_.end()) {
        return it->second;
    }
    // A file that failed before is not read again for the life of this engine.
    if (reported_.contains(file)) {
        return nullptr;
    }
    std::vector<unsigned char> bytes;
    if (!loadBytes(file, bytes)) {
        return nullptr;
    }
    // The chunk is decoded in full here, so the bytes may go afterwards.
    Mix_Chunk* loaded = Mix_LoadWAV_RW(SDL_RWFromConstMem(bytes.data(), int(bytes.size())), 1);
    if (!loaded) {
        reportOnce(file, file + ": unreadable sound: " + Mix_GetError());
        return nullptr;
    }
    chunks_[file] = loaded;
    return loaded;
}

AudioEngine::EffectId SdlAudioEngine::playEffect(const std::string& file, bool loop) {
    if (!open_) {
        return 0;
    }
    Mix_Chunk* sound = chunk(file);
    if (!sound) {
        return 0;
    }
    // Channel -1 asks for any free one, and the call returns -1 when all are busy; the effect is
    // then dropped with id 0. A loop count of -1 repeats without end, 0 plays once.
    const int channel = Mix_PlayChannel(-1, sound, loop ? -1 : 0);
    if (channel < 0 || channel >= int(channelEffect_.size())) {
        return 0;
    }
    const EffectId id = nextId_++;
    // Overwrites the id of the effect that used this channel before, so the old id can no longer
    // stop or pause the new sound.
    channelEffect_[std::size_t(channel)] = id;
    return id;
}

int SdlAudioEngine::channelOf(EffectId id) const {
    if (id == 0) {
        return -1;
    }
    for (std::size_t channel = 0; channel < channelEffect_.size(); ++channel) {
        // An effect that ends by itself leaves its id in the table, so the mixer is asked too. A
        // paused channel still counts as playing, which lets resumeEffect() find it.
        if (channelEffect_[channel] == id && Mix_Playing(int(channel))) {
            return int(channel);
        }
    }
    return -1;
}

void SdlAudioEngine::stopEffect(EffectId id) {
    if (const int channel = channelOf(id); channel >= 0) {
        Mix_HaltChannel(channel);
        channelEffect_[std::size_t(channel)] = 0;
    }
}

void SdlAudioEngine::stopAllEffects() {
    if (open_) {
        Mix_HaltChannel(-1);
        channelEffect_.assign(channelEffect_.size(), 0);
    }
}

void SdlAudioEngine::pauseEffect(EffectId id) {
    if (const int channel = channelOf(id); channel >= 0) {
        Mix_Pause(channel);
    }
}

void SdlAudioEngine::resumeEffect(EffectId id) {
    if (const int channel = channelOf(id); channel >= 0) {
        Mix_Resume(channel);
    }
}

void SdlAudioEngine::pauseAllEffects() {
    if (open_) {
        Mix_Pause(-1);
    }
}

void SdlAudioEngine::resumeAllEffects() {
    if (open_) {
        Mix_Resume(-1);
    }
}

void SdlAudioEngine::freeMusic() {
    if (music_) {
        Mix_HaltMusic();
        Mix_FreeMusic(music_);
        music_ = nullptr;
    }
    // Cleared only after the music is freed, since the music reads from these bytes.
    musicBytes_.clear();
}

void SdlAudioEngine::playBackgroundMusic(const std::string& file, bool loop) {
    if (!open_) {
        return;
    }
    // Has to come before loadBytes(), which replaces the buffer the old music streams from. As a
    // result, a new file that fails to load leaves silence, not the old music.
    freeMusic();
    if (reported_.contains(file) || !loadBytes(file, musicBytes_)) {
        return;
    }
    music_ = Mix_LoadMUS_RW(SDL_RWFromConstMem(musicBytes_.data(), int(musicBytes_.size())), 1);
    if (!music_) {
        reportOnce(file, file + ": unreadable music: " + Mix_GetError());
        musicBytes_.clear();
        return;
    }
    if (Mix_PlayMusic(music_, loop ? -1 : 0) != 0) {
        log("%s: cannot play music: %s", file.c_str(), Mix_GetError());
        freeMusic();
        return;
    }
    Mix_VolumeMusic(mixerVolume(musicVolume_));
}

void SdlAudioEngine::stopBackgroundMusic() {
    if (open_) {
        freeMusic();
    }
}

void SdlAudioEngine::pauseBackgroundMusic() {
    if (music_) {
        Mix_PauseMusic();
    }
}

void SdlAudioEngine::resumeBackgroundMusic() {
    if (music_) {
        Mix_ResumeMusic();
    }
}

void SdlAudioEngine::setBackgroundMusicVolume(float volume) {
    // Stored even while closed, so the getter reports it and open() can apply it.
    musicVolume_ = clampVolume(volume);
    if (open_) {
        Mix_VolumeMusic(mixerVolume(musicVolume_));
    }
}

void SdlAudioEngine::setEffectsVolume(float volume) {
    effectsVolume_ = clampVolume(volume);
    if (open_) {
        Mix_Volume(-1, mixerVolume(effectsVolume_));
    }
}

} // namespace eng
