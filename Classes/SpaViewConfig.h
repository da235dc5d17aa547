#pragma once

#include "core/Math.h"

class ConfigFile;

// Reads "SpaConfig.plist": where the separately drawn parts of the face sit on the spa
// screen, and the pimples and eyebrow hairs (numbered from 1). Every position comes back in
// window points for the window of the moment.
class SpaViewConfig {
  public:
    // Loads the file again and replaces what was held. Call before any other operation.
    static void Initialize();

    static eng::Vec2 PositionOfObject(const char* name);
    static int totalPimple();
    static eng::Vec2 PositionOfPimple(int i);
    static int totalEyebrowhair();
    static eng::Vec2 PositionOfEyebrow(int i);

  private:
    static ConfigFile& file();
};
