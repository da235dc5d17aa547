#pragma once

#include "core/Math.h"

class PanelLayoutFile;

// Reads "DressUpConfig.plist": the dress-up screen's categories (each with its own button
// place), their items in the sub panel, each category's picture place on the character and
// the character's fixed parts. The same value rules as the makeup layout: whole numbers,
// positions as stored, far-away points, 0 and false for what is not there.
class gameConfigDressup2 {
  public:
    // Loads the file again and replaces everything held.
    static void Initialize();

    static int getTotalObjectOfMainPanel();
    static eng::Vec2 getSubPanelPosition(const char* name);
    static eng::Vec2 getCharacterObjectPosition(const char* name);
    // Per category, from 0.
    static int getTotalObjectOfSubPanel(int category);
    static int getAtATimeVisibleObjectOfSubPanel(int category);
    static eng::Vec2 getBigImagePositionOfSubPanel(int category);
    static eng::Vec2 getButtonPositionOfSubPanel(int category);
    static bool isNullAvailabel(int category);

  private:
    static PanelLayoutFile& layout();
};
