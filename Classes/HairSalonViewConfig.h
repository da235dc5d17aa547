#pragma once

#include "core/Math.h"

class ConfigFile;

// Reads "HairSalonConfig.plist": where the separately drawn parts of the face sit on the
// hair salon screen, and the root of every front and back hair strand (numbered from 0).
// Every position comes back in window points for the window of the moment.
class HairSalonViewConfig {
  public:
    // Loads the file again and replaces what was held. Call before any other operation.
    static void Initialize();

    static eng::Vec2 PositionOfObject(const char* name);
    static int totalFrontHair();
    static int totalBackHair();
    static eng::Vec2 PositionOfFrontHair(int i);
    static eng::Vec2 PositionOfBackHair(int i);

  private:
    static ConfigFile& file();
};
