#pragma once

#include "core/Math.h"

// Position units of the 768 x 1024 portrait design space: a design position (x, y) lands at
// (x * POSX(), y * POSY()) in window points. Both follow the window at every call, so a
// position handed out after a window change is already right.
float POSX();
float POSY();

// The same rule for a given window size in points: the long side counts as 1024 design
// points and the short side as 768.
float posXForWindow(eng::Size window);
float posYForWindow(eng::Size window);

// (x * POSX(), y * POSY()) for the current window.
eng::Vec2 designToWindow(float x, float y);
