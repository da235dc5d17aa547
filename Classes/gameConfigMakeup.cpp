/*
 * Answers questions about the makeup layout by handing each one, with its plist key, to a single
 * PanelLayoutFile. Main panel, sub panel and character lookups go by name, while per-category
 * lookups go by index.
 */
#include "gameConfigMakeup.h"

#include "PanelLayoutFile.h"
#include "platform/SoftAssert.h"

PanelLayoutFile& gameConfigMakeup::layout() {
    // A function-local static: it is made on first use and lives on, so a later Initialize reloads
    // the same object that the getters read.
    static PanelLayoutFile file("MakeUpConfig.plist", "MainLabel", "SubLabel");
    return file;
}

void gameConfigMakeup::Initialize() {
    // The load stays outside the macro, so it runs even where the macro ignores its argument.
    const bool loaded = layout().load();
    ENG_SOFT_ASSERT(loaded, "dictionary must be not nill");
}

int gameConfigMakeup::getTotalObjectOfMainPanel() {
    return layout().mainNumber("TotalObject");
}

int gameConfigMakeup::getAtATimeVisibleObjectOfMainPanel() {
    return layout().mainNumber("AtATimeVisible");
}

eng::Vec2 gameConfigMakeup::getMainPanelPosition(const char* name) {
    return layout().mainPosition(name);
}

eng::Vec2 gameConfigMakeup::getSubPanelPosition(const char* name) {
    return layout().subPosition(name);
}

eng::Vec2 gameConfigMakeup::getCharacterObjectPosition(const char* name) {
    return layout().characterPosition(name);
}

int gameConfigMakeup::getTotalObjectOfSubPanel(int category) {
    return layout().labelNumber(category, "TotalObject");
}

int gameConfigMakeup::getAtATimeVisibleObjectOfSubPanel(int category) {
    return layout().labelNumber(category, "AtATimeVisible");
}

eng::Vec2 gameConfigMakeup::getBigImagePositionOfSubPanel(int category) {
    return layout().labelPosition(category, "Position");
}

bool gameConfigMakeup::isNullAvailabel(int category) {
    return layout().labelFlag(category, "isNullAvailabel");
}
