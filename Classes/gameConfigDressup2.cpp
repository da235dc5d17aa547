/*
 * Answers questions about the dress-up layout by passing each one, with its plist key, to a single
 * PanelLayoutFile. Initialize fills that object from disk, and the getters read from it without
 * keeping a copy here.
 */
#include "gameConfigDressup2.h"

#include "PanelLayoutFile.h"
#include "platform/SoftAssert.h"

PanelLayoutFile& gameConfigDressup2::layout() {
    // Built on the first call and shared by every method here, so one Initialize serves all
    // getters.
    static PanelLayoutFile file("DressUpConfig.plist", "MainPanel", "SubPanel");
    return file;
}

void gameConfigDressup2::Initialize() {
    // Loaded outside the macro, so the load happens whatever the macro does with its argument.
    const bool loaded = layout().load();
    ENG_SOFT_ASSERT(loaded, "dictionary must be not nill");
}

int gameConfigDressup2::getTotalObjectOfMainPanel() {
    return layout().mainNumber("TotalObject");
}

eng::Vec2 gameConfigDressup2::getSubPanelPosition(const char* name) {
    return layout().subPosition(name);
}

eng::Vec2 gameConfigDressup2::getCharacterObjectPosition(const char* name) {
    return layout().characterPosition(name);
}

int gameConfigDressup2::getTotalObjectOfSubPanel(int category) {
    return layout().labelNumber(category, "TotalObject");
}

int gameConfigDressup2::getAtATimeVisibleObjectOfSubPanel(int category) {
    return layout().labelNumber(category, "AtATimeVisible");
}

eng::Vec2 gameConfigDressup2::getBigImagePositionOfSubPanel(int category) {
    return layout().labelPosition(category, "Position");
}

eng::Vec2 gameConfigDressup2::getButtonPositionOfSubPanel(int category) {
    return layout().labelPosition(category, "ButtonPosition");
}

bool gameConfigDressup2::isNullAvailabel(int category) {
    return layout().labelFlag(category, "isNullAvailabel");
}
