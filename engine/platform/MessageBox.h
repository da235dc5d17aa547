#pragma once

#include <string>

namespace eng {

// A modal note to the player, shown by the host (a dialog on a device, a log line headless).
class MessageBox {
  public:
    virtual ~MessageBox() = default;
    virtual void show(const std::string& title, const std::string& message) = 0;

    // The service the game uses. Defaults to RecordingMessageBox::instance().
    static MessageBox& current();
    // Not owned; null restores the default.
    static void setCurrent(MessageBox* service);
};

} // namespace eng
