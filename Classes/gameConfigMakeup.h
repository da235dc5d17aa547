#pragma once

#include "core/Math.h"

class PanelLayoutFile;

// Reads "MakeUpConfig.plist": the makeup screen's main panel of categories, its sub panel of
// items, each category's picture place on the character and the character's fixed parts.
// Numbers are whole numbers and positions come back as stored; nothing is converted. Data
// that is not there answers far-away points, 0 and false, so whatever uses it stays unseen.
class gameConfigMakeup {
  public:
    // Loads the file again and replaces everything held.
    static void Initialize();

    static int getTotalObjectOfMainPanel();
    static int getAtATimeVisibleObjectOfMainPanel();
    static eng::Vec2 getMainPanelPosition(const char* name);
    static eng::Vec2 getSubPanelPosition(const char* name);
    static eng::Vec2 getCharacterObjectPosition(const char* name);
    // Per category, from 0.
    static int getTotalObjectOfSubPanel(int category);
    static int getAtATimeVisibleObjectOfSubPanel(int category);
    static eng::Vec2 getBigImagePositionOfSubPanel(int category);
    static bool isNullAvailabel(int category);

  private:
    static PanelLayoutFile& layout();
};
