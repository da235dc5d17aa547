/*
 * Answers the spa screen's questions about positions and counts from one shared ConfigFile, which
 * Initialize fills.
 */
#include "SpaViewConfig.h"

#include "ConfigFile.h"

ConfigFile& SpaViewConfig::file() {
    // Built on the first call and kept until the program ends, so all functions here see the same
    // data.
    static ConfigFile config("SpaConfig.plist");
    return config;
}

void SpaViewConfig::Initialize() {
    file().load();
}

eng::Vec2 SpaViewConfig::PositionOfObject(const char* name) {
    return file().objectPosition(name);
}

int SpaViewConfig::totalPimple() {
    return file().listCount("Pimple");
}

eng::Vec2 SpaViewConfig::PositionOfPimple(int i) {
    return file().listPosition("Pimple", i);
}

int SpaViewConfig::totalEyebrowhair() {
    return file().listCount("EyebrowHair");
}

eng::Vec2 SpaViewConfig::PositionOfEyebrow(int i) {
    return file().listPosition("EyebrowHair", i);
}
