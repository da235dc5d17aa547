#pragma once

// The whole action set and the factories the game builds its animations with.
//
// Timing, at frame granularity: an action run on a node starts with the next update of the
// ActionManager and advances by that update's whole dt, so a 0.5 s action run before a series
// of 1/60 s frames ends on the 30th. An interval action sets its exact end value on the frame
// its time is up; sequences hand the rest of that frame to their next part; repeat-forever
// carries it into the next round.
//
// An action object runs on one node at a time and belongs to at most one composite; to run the
// same animation elsewhere, build it again or clone() it.

#include "action/Action.h"
#include "action/Animate.h"
#include "action/CompositeActions.h"
#include "action/EaseActions.h"
#include "action/InstantActions.h"
#include "action/LookActions.h"
#include "action/MotionActions.h"
#include "core/Color.h"
#include "core/Math.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace eng::act {

using Finite = Ptr<FiniteTimeAction>;

// --- placement ---
Finite moveTo(float seconds, Vec2 to);
Finite moveBy(float seconds, Vec2 delta);
Finite jumpTo(float seconds, Vec2 to, float height, int jumps);
Finite jumpBy(float seconds, Vec2 delta, float height, int jumps);
// Sets the position at once.
Finite place(Vec2 position);
Finite scaleTo(float seconds, float scale);
Finite scaleTo(float seconds, float sx, float sy);
Finite scaleBy(float seconds, float factor);
Finite scaleBy(float seconds, float fx, float fy);
// The shorter way round, ending at exactly `degrees` (clockwise).
Finite rotateTo(float seconds, float degrees);
Finite rotateBy(float seconds, float degrees);

// --- look ---
Finite fadeIn(float seconds);
Finite fadeOut(float seconds);
Finite fadeTo(float seconds, std::uint8_t opacity);
Finite tintTo(float seconds, Color3 color);
Finite show();
Finite hide();
Finite blink(float seconds, int times);

// --- time and composition ---
Finite delay(float seconds);
Finite sequence(std::vector<Finite> parts);
Finite spawn(std::vector<Finite> parts);
Finite repeat(Finite part, int times);
Ptr<Action> repeatForever(Finite part);

// --- easing ---
Finite easeBackOut(Finite inner);
Finite easeElasticInOut(Finite inner, float period = 0.3f);

// --- frame animation of a Sprite ---
Finite animate(std::vector<std::string> frames, float delayPerFrame);
// Looping: the frames again and again, never done; otherwise as above.
Ptr<Action> animate(std::vector<std::string> frames, float delayPerFrame, bool loop);

// --- call-backs (run as instant actions, in order with their neighbours) ---
Finite call(std::function<void()> fn);
Finite callWithNode(std::function<void(Node*)> fn);
// `fn(node, value)`, with the value captured when the action is made.
template <typename Fn, typename Value> Finite callWithNodeAndValue(Fn fn, Value value) {
    return callWithNode(
        [fn = std::move(fn), value = std::move(value)](Node* node) { fn(node, value); });
}

} // namespace eng::act
