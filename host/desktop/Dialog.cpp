#include "Dialog.h"

#include <utility>

Dialog::Dialog(Content content, Closed closed)
    : content_(std::move(content)), closed_(std::move(closed)) {}

void Dialog::type(const std::string& text) {
    if (!content_.hasInput) {
        return;
    }
    for (char c : text) {
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F || input_.size() >= kMaxInput) {
            continue;
        }
        input_ += c;
    }
}

void Dialog::erase() {
    // Back over UTF-8 continuation bytes to the start of the last character.
    while (!input_.empty() && (static_cast<unsigned char>(input_.back()) & 0xC0) == 0x80) {
        input_.pop_back();
    }
    if (!input_.empty()) {
        input_.pop_back();
    }
}

void Dialog::choose(Choice choice) {
    if (!closed_) {
        return;
    }
    // The handler may replace this dialog: it gets its own copies.
    Closed handler = std::move(closed_);
    closed_ = nullptr;
    const std::string input = input_;
    handler(choice, input);
}

void Dialog::dismiss() {
    choose(content_.cancelLabel.empty() ? Choice::Accept : Choice::Cancel);
}
