/*
 * Holds the process-wide message box service, falling back to the recording one while none is
 * installed.
 */
#include "platform/MessageBox.h"

#include "platform/RecordingMessageBox.h"

namespace eng {
namespace {

MessageBox* currentService = nullptr;

} // namespace

MessageBox& MessageBox::current() {
    return currentService ? *currentService : RecordingMessageBox::instance();
}

void MessageBox::setCurrent(MessageBox* service) {
    currentService = service;
}

} // namespace eng
