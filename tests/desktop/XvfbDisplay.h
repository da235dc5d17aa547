#pragma once

#include <string>

#include <sys/types.h>

// A virtual X server of its own for one test, on a display number it picks itself (so tests
// running side by side never share one). Gone with the object.
class XvfbDisplay {
  public:
    XvfbDisplay(int width, int height);
    ~XvfbDisplay();
    XvfbDisplay(const XvfbDisplay&) = delete;
    XvfbDisplay& operator=(const XvfbDisplay&) = delete;

    // ":N", or empty when the server did not start.
    const std::string& name() const { return name_; }

  private:
    pid_t pid_ = -1;
    std::string name_;
};
