#pragma once

// Process-wide state shared by the screens. Defined once in AppDelegate.cpp; the launch
// writes most of it, the screens read it by name.

#include "core/Math.h"

namespace eng {
class Layer;
}
class SettingPanel;

inline constexpr int kItemChoiceCount = 50;

extern float ScalePixels;
extern int whichLevel;
extern int musicBG;
extern int musicVocal;
extern float myScaleX;
extern float myScaleY;
extern int I5_Height;
extern bool isIphone;
extern bool isIphone5;
extern eng::Size My_ScreenSize;
extern int MakeupIteamDefault[kItemChoiceCount];
extern int DressupIteamDefault[kItemChoiceCount];
extern eng::Layer* LevelPar;
extern SettingPanel* SettingSpa;
extern SettingPanel* SettingHair;
extern SettingPanel* SettingMakeup;
extern SettingPanel* SettingDressup;
