#pragma once

#include "platform/MessageBox.h"

#include <vector>

namespace eng {

// Keeps every message box in order, for tests and the headless runner.
class RecordingMessageBox : public MessageBox {
  public:
    struct Shown {
        std::string title;
        std::string message;
    };

    static RecordingMessageBox& instance();

    void show(const std::string& title, const std::string& message) override;
    const std::vector<Shown>& shown() const { return shown_; }
    void clear() { shown_.clear(); }

  private:
    std::vector<Shown> shown_;
};

} // namespace eng
