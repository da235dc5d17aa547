/*
 * Pins the generator's exact output for a given seed, the range of its 31-bit values and the
 * reseeding of the process-wide instance.
 */
#include "platform/Random.h"

#include <gtest/gtest.h>

namespace {

TEST(RandomTest, SeedFixesTheSequenceOnEveryPlatform) {
    eng::Random random(1);
    // The standard fixes mt19937's output, so these hold everywhere.
    EXPECT_EQ(random.uint32(), 1791095845u);
    EXPECT_EQ(random.uint32(), 4282876139u);
    // Takes the third raw output and drops its lowest bit: 3093770124 becomes 1546885062, which
    // fits a signed int.
    EXPECT_EQ(random.nonNegative31(), int(3093770124u >> 1));

    random.seed(1);
    EXPECT_EQ(random.uint32(), 1791095845u);

    eng::Random a(77);
    eng::Random b(77);
    eng::Random other(78);
    bool differs = false;
    for (int i = 0; i < 1000; ++i) {
        const auto va = a.uint32();
        EXPECT_EQ(va, b.uint32());
        differs |= va != other.uint32();
    }
    EXPECT_TRUE(differs);
}

TEST(RandomTest, NonNegative31StaysInRangeAndUsesTheTopBit) {
    eng::Random random(5);
    bool sawHigh = false;
    for (int i = 0; i < 10000; ++i) {
        const std::int32_t v = random.nonNegative31();
        ASSERT_GE(v, 0);
        // A value reaches 2^30 only if the raw number had its top bit set, so masking that bit off
        // instead of shifting would fail here.
        sawHigh |= v >= (1 << 30);
    }
    EXPECT_TRUE(sawHigh);
}

TEST(RandomTest, ProcessWideSourceIsReseedable) {
    eng::Random::instance().seed(1);
    const auto first = eng::Random::instance().uint32();
    eng::Random::instance().seed(1);
    EXPECT_EQ(eng::Random::instance().uint32(), first);
}

} // namespace
