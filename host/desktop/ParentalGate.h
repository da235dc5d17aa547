#pragma once

#include <string>

// A question between the child and the share: type a number written out in words as digits.
// Reading it takes a grown-up; tapping at random does not get through.
class ParentalGate {
  public:
    // Numbers asked are two-word numbers, 21 to 99 but not multiples of ten.
    static constexpr int kLowest = 21;
    static constexpr int kHighest = 99;

    explicit ParentalGate(int number);
    // A gate with a number of its own choosing (not the game's random source, so the game's
    // run is the same whether or not a gate was shown).
    static ParentalGate withRandomNumber();

    // 0 to 99 in English words, "forty-seven".
    static std::string inWords(int number);

    int number() const { return number_; }
    // "Type forty-seven as digits".
    std::string question() const;
    // The digits of the number, spaces around them allowed.
    bool accepts(const std::string& answer) const;

  private:
    int number_;
};
