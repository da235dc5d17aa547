/*
 * Checks which praise clip a random draw picks and when a screen may play it. The table test calls
 * the picker directly; the others open a screen, seed the shared generator so that its next draw
 * is known, call Appriciation and read the audio events. Seeding has to come right before the
 * call, as the frames in between may draw too.
 */
#include "RandomPraise.h"
#include "DressupView.h"
#include "FrameFixture.h"
#include "MakeUpView.h"

#include <cstdint>

namespace {

// The index is the draw modulo ten; the null at 3 is the draw that plays nothing.
const char* const kVoices[10] = {
    "MV GOOD 1 .mp3",
    "MV FANTASTIC .mp3",
    "MV GREAT CHOICE .mp3",
    nullptr,
    "MV GREAT JOB .mp3",
    "MV I JUST LOVED IT .mp3",
    "MV THAT'S BEAUTIFUL .mp3",
    "MV IT'S BEAUTIFUL .mp3",
    "MV THIS LOOKS EXCELLENT .mp3",
    "MV WOW THIS 1 LOOKS BEAUTIFUL .mp3",
};

TEST(RandomPraiseTable, PicksTheVoiceByTheDrawModuloTen) {
    // Draws past nine wrap: 13 lands on the silent slot 3, and 2147483647, the largest 31-bit
    // value, on slot 7.
    for (std::uint32_t draw : {0u, 1u, 2u, 3u, 4u, 5u, 6u, 7u, 8u, 9u, 13u, 2147483647u}) {
        const char* expected = kVoices[draw % 10];
        const char* clip = RandomPraise::clipFor(draw);
        if (expected) {
            ASSERT_NE(clip, nullptr) << draw;
            EXPECT_STREQ(clip, expected) << draw;
        } else {
            EXPECT_EQ(clip, nullptr) << draw;
        }
    }
}

// A seed whose first draw lands on `slot`.
std::uint32_t seedDrawing(int slot) {
    // Returns the lowest fitting seed from 1 up. The slot must lie in 0 to 9, or the search never
    // ends.
    for (std::uint32_t seed = 1;; ++seed) {
        eng::Random random(seed);
        if (random.nonNegative31() % 10 == slot) {
            return seed;
        }
    }
}

long voicesPlayed() {
    long count = 0;
    for (const auto& e : FrameFixture::audioEvents("playEffect")) {
        for (const char* voice : kVoices) {
            // The null slot is skipped before the comparison; each match adds one.
            count += voice && e["file"] == voice;
        }
    }
    return count;
}

using RandomPraiseTest = FrameFixture;

TEST_F(RandomPraiseTest, GivesAtMostOnePraiseInThreeSeconds) {
    launch();
    DressupView* dressup = open<DressupView>();
    ASSERT_NE(dressup, nullptr);
    eng::Random::instance().seed(seedDrawing(6));
    dressup->Appriciation();
    EXPECT_EQ(effectsPlayed("MV THAT'S BEAUTIFUL .mp3"), 1);
    wait(2.9);
    // The draw would give a voice again, so only the guard can keep the count at one.
    eng::Random::instance().seed(seedDrawing(6));
    dressup->Appriciation();
    EXPECT_EQ(voicesPlayed(), 1);
    wait(0.2);
    eng::Random::instance().seed(seedDrawing(0));
    dressup->Appriciation();
    EXPECT_EQ(effectsPlayed("MV GOOD 1 .mp3"), 1);
    EXPECT_EQ(voicesPlayed(), 2);
}

TEST_F(RandomPraiseTest, TheSilentDrawStillStartsTheGuard) {
    launch();
    MakeUpView* makeup = open<MakeUpView>();
    ASSERT_NE(makeup, nullptr);
    eng::Random::instance().seed(seedDrawing(3));
    makeup->Appriciation();
    EXPECT_EQ(voicesPlayed(), 0);
    eng::Random::instance().seed(seedDrawing(1));
    makeup->Appriciation();
    EXPECT_EQ(voicesPlayed(), 0);
    wait(3.1);
    // Not seeded again: slot 1 comes out only if the refused call above left its draw unused.
    makeup->Appriciation();
    EXPECT_EQ(effectsPlayed("MV FANTASTIC .mp3"), 1);
}

// The operations the audio engine saw after `from` of them had happened.
std::vector<std::string> opsSince(std::size_t from) {
    std::vector<std::string> ops;
    const auto events = FrameFixture::dump()["audio_events"];
    for (std::size_t i = from; i < events.size(); ++i) {
        ops.push_back(events[i]["op"]);
    }
    return ops;
}

TEST_F(RandomPraiseTest, MakeupStopsTheOtherSoundsFirstAndDressupLetsThemPlay) {
    launch();
    MakeUpView* makeup = open<MakeUpView>();
    ASSERT_NE(makeup, nullptr);
    wait(1.0);
    std::size_t before = dump()["audio_events"].size();
    eng::Random::instance().seed(seedDrawing(2));
    makeup->Appriciation();
    EXPECT_EQ(opsSince(before), (std::vector<std::string>{"stopAllEffects", "playEffect"}));

    DressupView* dressup = open<DressupView>();
    ASSERT_NE(dressup, nullptr);
    // This is well under three seconds after the makeup praise, so the guard has to be each
    // screen's own.
    wait(1.0);
    before = dump()["audio_events"].size();
    eng::Random::instance().seed(seedDrawing(2));
    dressup->Appriciation();
    EXPECT_EQ(opsSince(before), (std::vector<std::string>{"playEffect"}));
    EXPECT_EQ(effectsPlayed("MV GREAT CHOICE .mp3"), 2);
}

} // namespace
