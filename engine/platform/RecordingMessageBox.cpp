/*
 * Appends each message shown to a list and provides the shared instance, created on first use.
 */
#include "platform/RecordingMessageBox.h"

namespace eng {

RecordingMessageBox& RecordingMessageBox::instance() {
    static RecordingMessageBox service;
    return service;
}

void RecordingMessageBox::show(const std::string& title, const std::string& message) {
    shown_.push_back(Shown{title, message});
}

} // namespace eng
