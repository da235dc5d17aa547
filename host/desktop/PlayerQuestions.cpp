/*
 * Builds the texts and button labels of the window's two questions. Only content is made here;
 * comparing the typed digits with the number is the work of ParentalGate::accepts.
 */
#include "PlayerQuestions.h"

#include "ParentalGate.h"

Dialog::Content PlayerQuestions::parentalGate(const ParentalGate& gate) {
    Dialog::Content content;
    content.title = "For grown-ups";
    content.message = gate.question() + ", then press Save, to save the picture.";
    content.acceptLabel = "Save";
    content.cancelLabel = "Cancel";
    content.hasInput = true;
    return content;
}

Dialog::Content PlayerQuestions::leave() {
    Dialog::Content content;
    content.title = "Leave Vantrelle?";
    content.message = "The game closes.";
    content.acceptLabel = "Leave";
    content.cancelLabel = "Stay";
    return content;
}
