#pragma once

#include "Globals.h"
#include "core/Math.h"

// The application as the engine sees it: the launch, and the trips to the background and
// back. Owns the process-wide globals (Globals.h).
class AppDelegate {
  public:
    // The launch, once the surface exists and the director knows its frame size. Always
    // succeeds: missing configuration is handled by the readers.
    bool applicationDidFinishLaunching();
    // Director paused, both volumes off.
    void applicationDidEnterBackground();
    // Director running again; each volume back on only if the player left it on.
    void applicationWillEnterForeground();

    // The small-device class, from the window in pixels before the design resolution is set.
    static bool isSmallDeviceWindow(eng::Size frame);

  private:
    static void clearItemChoices(int* choices, int count, const char* which);
};
