/*
 * Runs the real SDL audio backend without a sound device and checks how effects, music, volumes
 * and bad files are handled. The fixture opens the engine on SDL's dummy driver, points file
 * lookup at the test data and captures the log. Tests then follow an effect from its id to its
 * mixer channel, and read the captured lines to see what was reported.
 */
#include "audio/SdlAudioEngine.h"
#include "io/FileUtils.h"
#include "platform/Log.h"

#include <algorithm>
#include <cstdlib>
#include <gtest/gtest.h>

namespace {

class SdlAudioEngineTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // SDL reads this variable when audio starts, so it must be set before open().
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        eng::FileUtils::instance().setSearchPaths({std::string(VANTRELLE_TEST_DATA) + "/io"});
        eng::setLogSink(&log);
        ASSERT_TRUE(audio.open());
    }
    // The sink is a member of the fixture, so it is detached before it is destroyed.
    void TearDown() override { eng::setLogSink(nullptr); }
    std::size_t logged(const std::string& line) const {
        return std::size_t(std::count(log.lines().begin(), log.lines().end(), line));
    }

    eng::RecordingLogSink log;
    eng::SdlAudioEngine audio;
};

TEST_F(SdlAudioEngineTest, PlaysByContentAndStopsEffectsById) {
    // WAV bytes under an .mp3 name.
    const auto loop = audio.playEffect("wav_bytes.mp3", true);
    const auto once = audio.playEffect("wav_bytes.mp3", false);
    ASSERT_NE(loop, 0u);
    ASSERT_NE(once, 0u);
    EXPECT_NE(loop, once);
    EXPECT_GE(audio.channelOf(loop), 0);
    EXPECT_NE(audio.channelOf(loop), audio.channelOf(once));
    audio.pauseEffect(loop);
    audio.resumeEffect(loop);
    audio.stopEffect(loop);
    // A channel of -1 means that the id no longer plays.
    EXPECT_EQ(audio.channelOf(loop), -1);
    EXPECT_GE(audio.channelOf(once), 0) << "stopping one effect leaves the others";
    audio.stopAllEffects();
    EXPECT_EQ(audio.channelOf(once), -1);

    audio.playBackgroundMusic("wav_bytes.mp3", true);
    audio.setBackgroundMusicVolume(0.5f);
    audio.setEffectsVolume(2.0f);
    EXPECT_EQ(audio.backgroundMusicVolume(), 0.5f);
    EXPECT_EQ(audio.effectsVolume(), 1.0f);
    audio.stopBackgroundMusic();
    EXPECT_TRUE(log.lines().empty());
}

TEST_F(SdlAudioEngineTest, MissingOrBrokenSoundsAreLoggedOnceAndSkipped) {
    EXPECT_EQ(audio.playEffect("absent.mp3", false), 0u);
    EXPECT_EQ(audio.playEffect("absent.mp3", true), 0u);
    audio.playBackgroundMusic("absent.mp3", true);
    // Two effect calls and one music call fail on the same name, yet one line is logged.
    EXPECT_EQ(logged("missing file: absent.mp3"), 1u);

    EXPECT_EQ(audio.playEffect("broken_sound.wav", false), 0u);
    EXPECT_EQ(audio.playEffect("broken_sound.wav", false), 0u);
    EXPECT_EQ(std::count_if(log.lines().begin(), log.lines().end(),
                            [](const std::string& l) {
                                // Searching from position 0 for a match at 0 tests for a prefix;
                                // the reason after it is left open.
                                return l.rfind("broken_sound.wav: unreadable sound: ", 0) == 0;
                            }),
              1);
    audio.stopEffect(12345); // unknown ids are ignored
}

} // namespace
