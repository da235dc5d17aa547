/*
 * One ConfigFile, built on first use as a function-local static, stands behind all the lookups;
 * Initialize() fills it, and positions and strand counts are then read by entry name or by list
 * name and index.
 */
#include "HairSalonViewConfig.h"

#include "ConfigFile.h"

ConfigFile& HairSalonViewConfig::file() {
    static ConfigFile config("HairSalonConfig.plist");
    return config;
}

void HairSalonViewConfig::Initialize() {
    file().load();
}

eng::Vec2 HairSalonViewConfig::PositionOfObject(const char* name) {
    return file().objectPosition(name);
}

int HairSalonViewConfig::totalFrontHair() {
    return file().listCount("FrontHair");
}

int HairSalonViewConfig::totalBackHair() {
    return file().listCount("BackHair");
}

eng::Vec2 HairSalonViewConfig::PositionOfFrontHair(int i) {
    return file().listPosition("FrontHair", i);
}

eng::Vec2 HairSalonViewConfig::PositionOfBackHair(int i) {
    return file().listPosition("BackHair", i);
}
