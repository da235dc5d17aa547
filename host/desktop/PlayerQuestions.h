#pragma once

#include "Dialog.h"

class ParentalGate;

// What the window asks the player, in words.
class PlayerQuestions {
  public:
    static Dialog::Content parentalGate(const ParentalGate& gate);
    static Dialog::Content leave();
};
