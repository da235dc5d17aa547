#pragma once

#include "platform/MessageBox.h"

// Headless there is nobody to show a dialog to: each message box becomes one line of the
// game's log, so the state dump shows it.
class LogMessageBox : public eng::MessageBox {
  public:
    void show(const std::string& title, const std::string& message) override;
};
