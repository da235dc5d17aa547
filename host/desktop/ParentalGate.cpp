/*
 * Spells a number in words, asks for it as digits and checks the typed answer. The number is fixed
 * at construction, so the question and the check of one gate refer to the same value.
 */
#include "ParentalGate.h"

#include <random>

namespace {

constexpr const char* kSmall[] = {"zero",    "one",     "two",       "three",    "four",
                                  "five",    "six",     "seven",     "eight",    "nine",
                                  "ten",     "eleven",  "twelve",    "thirteen", "fourteen",
                                  "fifteen", "sixteen", "seventeen", "eighteen", "nineteen"};
// The first two slots are never read, because inWords takes numbers below 20 from kSmall.
constexpr const char* kTens[] = {"",      "",      "twenty",  "thirty", "forty",
                                 "fifty", "sixty", "seventy", "eighty", "ninety"};

} // namespace

ParentalGate::ParentalGate(int number) : number_(number) {}

ParentalGate ParentalGate::withRandomNumber() {
    std::random_device device;
    std::uniform_int_distribution<int> pick(kLowest, kHighest);
    int number = pick(device);
    // Multiples of ten are drawn again, so the words have both a tens and a units part.
    while (number % 10 == 0) {
        number = pick(device);
    }
    return ParentalGate(number);
}

std::string ParentalGate::inWords(int number) {
    if (number < 0 || number > 99) {
        return std::to_string(number);
    }
    if (number < 20) {
        return kSmall[number];
    }
    // 47 joins kTens[4] and kSmall[7] into "forty-seven"; 40 stops at "forty".
    std::string words = kTens[number / 10];
    if (number % 10 != 0) {
        words += "-";
        words += kSmall[number % 10];
    }
    return words;
}

std::string ParentalGate::question() const {
    return "Type " + inWords(number_) + " as digits";
}

bool ParentalGate::accepts(const std::string& answer) const {
    const std::size_t first = answer.find_first_not_of(" \t");
    if (first == std::string::npos) {
        return false;
    }
    const std::size_t last = answer.find_last_not_of(" \t");
    // The comparison is on text: " 47 " passes, while "047" and "4 7" do not.
    return answer.substr(first, last - first + 1) == std::to_string(number_);
}
