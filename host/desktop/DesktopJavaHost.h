#pragma once

#include "JavaHost.h"

#include <string>

// The Java side of the app as the desktop window plays it. Advertising, the more-games
// button and analytics only write a line to stderr (nothing leaves the machine); sharing and
// the back request are handed to the window, which asks the player first.
class DesktopJavaHost : public JavaHost {
  public:
    // What the window does for the two calls that need the player.
    class Player {
      public:
        virtual ~Player() = default;
        // The game saved `fileName` (in its writable folder) and wants it shared.
        virtual void shareRequested(const std::string& fileName) = 0;
        // The back key on the splash or title screen: the app would close.
        virtual void leaveRequested() = 0;
    };

    explicit DesktopJavaHost(Player& player);

    // False for a method the Java side does not have.
    bool call(const std::string& className, const std::string& method, const std::string& signature,
              const std::vector<std::string>& args) override;

  private:
    static void note(const std::string& line);

    Player& player_;
};
