#pragma once

#include <functional>
#include <string>

// A modal question or note drawn over the game: a title, a message, an optional text field
// and one or two buttons. While one is open the game gets no input.
class Dialog {
  public:
    enum class Choice { Accept, Cancel };
    using Closed = std::function<void(Choice choice, const std::string& input)>;

    static constexpr std::size_t kMaxInput = 12;

    struct Content {
        std::string title;
        std::string message;
        std::string acceptLabel = "OK";
        std::string cancelLabel; // empty: a note with one button, whose closing accepts
        bool hasInput = false;
    };

    Dialog(Content content, Closed closed);

    const Content& content() const { return content_; }
    const std::string& input() const { return input_; }
    bool isClosed() const { return closed_ == nullptr; }

    // Typed text (UTF-8) goes into the field, up to kMaxInput bytes; control characters are
    // dropped. Erase takes the last character back.
    void type(const std::string& text);
    void erase();

    // The button the player chose, or Enter (accept) / Escape (cancel). Calls the handler
    // once; later choices are ignored.
    void choose(Choice choice);
    // Closing the dialog without a button: cancels a question, accepts a note.
    void dismiss();

  private:
    Content content_;
    std::string input_;
    Closed closed_;
};
