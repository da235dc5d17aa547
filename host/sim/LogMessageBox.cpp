/*
 * Logs the quoted title and the message, without waiting for an answer.
 */
#include "LogMessageBox.h"

#include "platform/Log.h"

void LogMessageBox::show(const std::string& title, const std::string& message) {
    eng::log("message box \"%s\": %s", title.c_str(), message.c_str());
}
