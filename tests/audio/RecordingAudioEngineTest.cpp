/*
 * Checks the audio backend that keeps a log of calls in place of playing sound. Each call becomes
 * an event stamped with the current frame, and the tests turn events into short text lines so that
 * a whole session compares as one list. Beside the log, the engine keeps the state of the music,
 * the volumes and the looping effects, which the second test follows through a chain of calls. The
 * last test covers the process-wide choice of backend, which it has to put back.
 */
#include "audio/RecordingAudioEngine.h"
#include "audio/AudioEngine.h"

#include <gtest/gtest.h>

using eng::RecordingAudioEngine;
using State = eng::RecordingAudioEngine::MusicState;

namespace {

std::string describe(const RecordingAudioEngine::Event& e) {
    std::string text = std::to_string(e.frame) + " " + e.op;
    if (!e.file.empty()) {
        text += " " + e.file;
    }
    if (e.id) {
        text += " #" + std::to_string(e.id);
    }
    if (e.loop) {
        text += " loop";
    }
    // This asks whether the event carries a volume, not whether it is above zero, so a volume of 0
    // is still printed. Cutting "0.000000" to four characters gives "0.00".
    if (e.volume) {
        text += " " + std::to_string(*e.volume).substr(0, 4);
    }
    return text;
}

std::vector<std::string> describeAll(const RecordingAudioEngine& audio) {
    std::vector<std::string> lines;
    for (const auto& e : audio.events()) {
        lines.push_back(describe(e));
    }
    return lines;
}

TEST(RecordingAudioEngineTest, RecordsEveryCallInOrderWithItsFrame) {
    RecordingAudioEngine audio;
    std::uint64_t frame = 3;
    // The lambda captures the variable by reference, so assigning to frame below changes the stamp
    // of later events.
    audio.setFrameSource([&] { return frame; });

    audio.playBackgroundMusic("Title.mp3", true);
    const auto click = audio.playEffect("Other button.mp3", false);
    frame = 10;
    const auto rub = audio.playEffect("Rub.mp3", true);
    audio.pauseEffect(rub);
    audio.resumeEffect(rub);
    audio.stopEffect(click);
    audio.pauseBackgroundMusic();
    audio.resumeBackgroundMusic();
    audio.setBackgroundMusicVolume(0.0f);
    audio.setEffectsVolume(1.5f);
    frame = 11;
    audio.stopEffect(rub);
    // An id that was never handed out is still recorded, but with no file name to go with it.
    // Known ids bring back their file and loop flag, even though the call passes only the number.
    audio.stopEffect(99);
    audio.stopAllEffects();
    audio.stopBackgroundMusic();

    EXPECT_NE(click, 0u);
    EXPECT_NE(rub, click);
    EXPECT_EQ(describeAll(audio), (std::vector<std::string>{
                                      "3 playMusic Title.mp3 loop",
                                      "3 playEffect Other button.mp3 #1",
                                      "10 playEffect Rub.mp3 #2 loop",
                                      "10 pauseEffect Rub.mp3 #2 loop",
                                      "10 resumeEffect Rub.mp3 #2 loop",
                                      "10 stopEffect Other button.mp3 #1",
                                      "10 pauseMusic Title.mp3 loop",
                                      "10 resumeMusic Title.mp3 loop",
                                      "10 setMusicVolume 0.00",
                                      "10 setEffectsVolume 1.00",
                                      "11 stopEffect Rub.mp3 #2 loop",
                                      "11 stopEffect #99",
                                      "11 stopAllEffects",
                                      "11 stopMusic Title.mp3 loop",
                                  }));
}

TEST(RecordingAudioEngineTest, KeepsMusicStateVolumesAndRunningLoops) {
    RecordingAudioEngine audio;
    EXPECT_FALSE(audio.music().has_value());
    EXPECT_EQ(audio.backgroundMusicVolume(), 1.0f);
    EXPECT_EQ(audio.effectsVolume(), 1.0f);

    audio.pauseBackgroundMusic(); // nothing playing: state stays absent
    EXPECT_FALSE(audio.music().has_value());
    audio.playBackgroundMusic("A.mp3", false);
    audio.pauseBackgroundMusic();
    EXPECT_EQ(audio.music()->state, State::Paused);
    // Starting new music replaces the paused one and begins in the playing state.
    audio.playBackgroundMusic("B.mp3", true);
    EXPECT_EQ(audio.music()->file, "B.mp3");
    EXPECT_TRUE(audio.music()->loop);
    EXPECT_EQ(audio.music()->state, State::Playing);
    audio.stopBackgroundMusic();
    audio.resumeBackgroundMusic(); // a stopped music does not come back by resuming
    // Stopped music keeps its entry, so music() still has a value here, unlike before the first
    // play.
    EXPECT_STREQ(RecordingAudioEngine::stateName(audio.music()->state), "stopped");

    audio.setBackgroundMusicVolume(-2.0f);
    audio.setEffectsVolume(0.25f);
    EXPECT_EQ(audio.backgroundMusicVolume(), 0.0f);
    EXPECT_EQ(audio.effectsVolume(), 0.25f);

    audio.playEffect("once.mp3", false);
    const auto a = audio.playEffect("loopA.mp3", true);
    const auto b = audio.playEffect("loopB.mp3", true);
    audio.stopEffect(a);
    audio.pauseAllEffects();
    // Only loopB is left: the one-shot effect is not listed as looping and loopA was stopped.
    ASSERT_EQ(audio.loopingEffects().size(), 1u);
    EXPECT_EQ(audio.loopingEffects()[0].id, b);
    EXPECT_TRUE(audio.loopingEffects()[0].paused);
    audio.resumeAllEffects();
    EXPECT_FALSE(audio.loopingEffects()[0].paused);
    const auto& events = audio.events();
    // Pausing or resuming all effects is logged as events for single effects. The last two entries
    // are therefore the pause and then the resume of loopB.
    EXPECT_EQ(events[events.size() - 2].op, "pauseEffect");
    EXPECT_EQ(events.back().op, "resumeEffect");
    EXPECT_EQ(events.back().id, b);
    audio.stopAllEffects();
    EXPECT_TRUE(audio.loopingEffects().empty());

    audio.reset();
    EXPECT_TRUE(audio.events().empty());
    EXPECT_FALSE(audio.music().has_value());
    // Three effects were played before the reset, so an id of 1 shows that numbering starts again.
    EXPECT_EQ(audio.playEffect("x.mp3", false), 1u);
}

TEST(RecordingAudioEngineTest, HostChoosesTheCurrentBackend) {
    EXPECT_EQ(&eng::AudioEngine::current(), &RecordingAudioEngine::instance());
    RecordingAudioEngine mine;
    eng::AudioEngine::setCurrent(&mine);
    eng::AudioEngine::current().playEffect("x.mp3", false);
    // Passing null brings back the default backend. It must happen before mine goes out of scope,
    // or the global choice would point to a destroyed object.
    eng::AudioEngine::setCurrent(nullptr);
    EXPECT_EQ(mine.events().size(), 1u);
    EXPECT_EQ(&eng::AudioEngine::current(), &RecordingAudioEngine::instance());
}

} // namespace
