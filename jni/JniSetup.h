#pragma once

#include "GameRuntime.h"

// Where the game keeps its files when a Java VM hosts it. The Java side only hands over the
// surface size, so the folders come from the environment:
//   VANTRELLE_WRITABLE_DIR  writable folder (default $XDG_DATA_HOME/vantrelle, else
//                           $HOME/.local/share/vantrelle, else ./vantrelle-data)
//   VANTRELLE_SETTINGS      settings store file (default: "settings.plist" in the writable
//                           folder)
//   VANTRELLE_ASSET_PATH    ':'-separated asset folders searched before the generated pack
class JniSetup {
  public:
    static GameRuntime::Setup fromEnvironment(int frameWidth, int frameHeight);
};
