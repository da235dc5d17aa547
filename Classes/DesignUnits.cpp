/*
 * Turns design positions into window points by scaling x and y separately with the current window
 * size.
 */
#include "DesignUnits.h"

#include "time/Director.h"

namespace {

eng::Size currentWindow() {
    return eng::Director::instance().winSize();
}

} // namespace

float posXForWindow(eng::Size window) {
    // A 1536 x 2048 window gives 2 on both axes. A square one takes the 1024 branch in both
    // functions.
    return window.width < window.height ? window.width / 768.0f : window.width / 1024.0f;
}

float posYForWindow(eng::Size window) {
    return window.width > window.height ? window.height / 768.0f : window.height / 1024.0f;
}

float POSX() {
    return posXForWindow(currentWindow());
}

float POSY() {
    return posYForWindow(currentWindow());
}

eng::Vec2 designToWindow(float x, float y) {
    const eng::Size window = currentWindow();
    return {x * posXForWindow(window), y * posYForWindow(window)};
}
