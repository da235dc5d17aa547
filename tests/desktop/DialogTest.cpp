/*
 * Checks the dialog's text input and its closing rules without drawing anything. Each dialog
 * reports through a callback that appends to a list of outcomes, so a test can see which choice
 * was reported and how often.
 */
#include "Dialog.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

struct Outcome {
    Dialog::Choice choice;
    std::string input;
};

// The callback holds a reference to the list, so the list must be declared before the dialog and
// outlive it.
Dialog question(std::vector<Outcome>& outcomes, bool hasInput = true) {
    Dialog::Content content;
    content.title = "For grown-ups";
    content.cancelLabel = "Cancel";
    content.hasInput = hasInput;
    return Dialog(content, [&outcomes](Dialog::Choice choice, const std::string& input) {
        outcomes.push_back({choice, input});
    });
}

} // namespace

TEST(Dialog, TypedTextIsKeptWithinItsLimitAndErasedByCharacter) {
    std::vector<Outcome> outcomes;
    Dialog dialog = question(outcomes);
    // Control characters are dropped, not carried out: the backspace does not remove the 4.
    dialog.type("4\x08\n7");
    EXPECT_EQ(dialog.input(), "47");
    dialog.type("\xC3\xA9"); // one two-byte character
    // Removing only the last byte would leave a lone "\xC3" behind.
    dialog.erase();
    EXPECT_EQ(dialog.input(), "47");
    // With 42 characters offered in all, the input stops exactly at the limit.
    dialog.type(std::string(40, '1'));
    EXPECT_EQ(dialog.input().size(), Dialog::kMaxInput);
}

TEST(Dialog, ClosesOnceWithTheChoiceAndTheAnswer) {
    std::vector<Outcome> outcomes;
    Dialog dialog = question(outcomes);
    dialog.type("47");
    dialog.choose(Dialog::Choice::Accept);
    // Once closed, further choices and a dismissal must not call back again.
    dialog.choose(Dialog::Choice::Cancel);
    dialog.dismiss();
    ASSERT_EQ(outcomes.size(), 1u);
    EXPECT_EQ(outcomes[0].choice, Dialog::Choice::Accept);
    EXPECT_EQ(outcomes[0].input, "47");
    EXPECT_TRUE(dialog.isClosed());
}

TEST(Dialog, ClosingAQuestionCancelsItAndANoteAccepts) {
    std::vector<Outcome> outcomes;
    Dialog gate = question(outcomes);
    gate.dismiss();
    // hasInput is left alone here, and that makes this a note: typing has no effect and dismissing
    // accepts.
    Dialog::Content noteContent;
    noteContent.title = "Picture saved";
    Dialog note(noteContent, [&outcomes](Dialog::Choice c, const std::string&) {
        outcomes.push_back({c, {}});
    });
    note.type("typed into a note");
    EXPECT_EQ(note.input(), "");
    note.dismiss();
    ASSERT_EQ(outcomes.size(), 2u);
    EXPECT_EQ(outcomes[0].choice, Dialog::Choice::Cancel);
    EXPECT_EQ(outcomes[1].choice, Dialog::Choice::Accept);
}
