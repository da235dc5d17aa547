/*
 * Checks the question that asks a grown-up to type a spelled-out number as digits: the wording,
 * the answers it takes and the range of random numbers.
 */
#include "ParentalGate.h"

#include <gtest/gtest.h>

TEST(ParentalGate, WritesNumbersOut) {
    // The cases cover single words below twenty, round tens and hyphenated pairs.
    const std::pair<int, const char*> cases[] = {
        {0, "zero"},         {7, "seven"},        {13, "thirteen"},    {20, "twenty"},
        {21, "twenty-one"},  {47, "forty-seven"}, {80, "eighty"},      {99, "ninety-nine"},
        {58, "fifty-eight"}, {64, "sixty-four"},  {72, "seventy-two"},
    };
    for (const auto& [number, words] : cases) {
        EXPECT_EQ(ParentalGate::inWords(number), words) << number;
    }
    EXPECT_EQ(ParentalGate(47).question(), "Type forty-seven as digits");
}

TEST(ParentalGate, AcceptsOnlyTheDigitsOfItsNumber) {
    const ParentalGate gate(47);
    // Spaces and tabs around the answer are ignored, but not inside it. "047" and "+47" equal 47
    // as numbers and are still refused, so the digits themselves have to match.
    const std::pair<const char*, bool> answers[] = {
        {"47", true},   {" 47 ", true}, {"\t47", true}, {"", false},    {"   ", false},
        {"74", false},  {"4", false},   {"477", false}, {"4 7", false}, {"forty-seven", false},
        {"47a", false}, {"047", false}, {"-47", false}, {"+47", false},
    };
    for (const auto& [answer, accepted] : answers) {
        EXPECT_EQ(gate.accepts(answer), accepted) << '"' << answer << '"';
    }
}

TEST(ParentalGate, RandomNumbersAreTwoWordNumbers) {
    // Many draws make a number outside the rule likely to appear. Round tens and the teens have no
    // hyphen and would fail.
    for (int i = 0; i < 200; ++i) {
        const int n = ParentalGate::withRandomNumber().number();
        ASSERT_GE(n, ParentalGate::kLowest);
        ASSERT_LE(n, ParentalGate::kHighest);
        ASSERT_NE(n % 10, 0);
        ASSERT_NE(ParentalGate::inWords(n).find('-'), std::string::npos);
    }
}
