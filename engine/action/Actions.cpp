/*
 * Builds animations: each function wraps its arguments in a new action that is not yet bound to a
 * node. Most forward straight to one class, and for composites and easings the handling of nulls
 * and odd values sits in that class's constructor. The call-back and looping variants are
 * assembled from other factories here. A Finite result can be nested as a part, whereas an endless
 * action comes back as a plain Ptr<Action>, which the composing functions do not take.
 */
#include "action/Actions.h"

namespace eng::act {

Finite moveTo(float seconds, Vec2 to) {
    return make<MoveTo>(seconds, to);
}

Finite moveBy(float seconds, Vec2 delta) {
    return make<MoveBy>(seconds, delta);
}

Finite jumpTo(float seconds, Vec2 to, float height, int jumps) {
    return make<JumpTo>(seconds, to, height, jumps);
}

Finite jumpBy(float seconds, Vec2 delta, float height, int jumps) {
    return make<JumpBy>(seconds, delta, height, jumps);
}

Finite place(Vec2 position) {
    return make<Place>(position);
}

Finite scaleTo(float seconds, float scale) {
    return make<ScaleTo>(seconds, scale, scale);
}

Finite scaleTo(float seconds, float sx, float sy) {
    return make<ScaleTo>(seconds, sx, sy);
}

Finite scaleBy(float seconds, float factor) {
    return make<ScaleBy>(seconds, factor, factor);
}

Finite scaleBy(float seconds, float fx, float fy) {
    return make<ScaleBy>(seconds, fx, fy);
}

Finite rotateTo(float seconds, float degrees) {
    return make<RotateTo>(seconds, degrees);
}

Finite rotateBy(float seconds, float degrees) {
    return make<RotateBy>(seconds, degrees);
}

Finite fadeIn(float seconds) {
    return make<FadeTo>(seconds, std::uint8_t{255});
}

Finite fadeOut(float seconds) {
    return make<FadeTo>(seconds, std::uint8_t{0});
}

Finite fadeTo(float seconds, std::uint8_t opacity) {
    return make<FadeTo>(seconds, opacity);
}

Finite tintTo(float seconds, Color3 color) {
    return make<TintTo>(seconds, color);
}

Finite show() {
    return make<Show>();
}

Finite hide() {
    return make<Hide>();
}

Finite blink(float seconds, int times) {
    return make<Blink>(seconds, times);
}

Finite delay(float seconds) {
    return make<Delay>(seconds);
}

Finite sequence(std::vector<Finite> parts) {
    // Null entries are dropped by the constructor, so an optional part may be passed as null.
    return make<Sequence>(std::move(parts));
}

Finite spawn(std::vector<Finite> parts) {
    return make<Spawn>(std::move(parts));
}

Finite repeat(Finite part, int times) {
    // A negative count is treated as 0, and a null part gives an action of zero duration.
    return make<Repeat>(std::move(part), times);
}

Ptr<Action> repeatForever(Finite part) {
    return make<RepeatForever>(std::move(part));
}

Finite easeBackOut(Finite inner) {
    return make<EaseBackOut>(std::move(inner));
}

Finite easeElasticInOut(Finite inner, float period) {
    return make<EaseElasticInOut>(std::move(inner), period);
}

Finite animate(std::vector<std::string> frames, float delayPerFrame) {
    return make<Animate>(std::move(frames), delayPerFrame);
}

Ptr<Action> animate(std::vector<std::string> frames, float delayPerFrame, bool loop) {
    Finite once = animate(std::move(frames), delayPerFrame);
    if (loop) {
        // One pass includes the last picture's time, so four frames at 0.1 s come round every 0.4
        // s.
        return repeatForever(std::move(once));
    }
    return once;
}

Finite call(std::function<void()> fn) {
    // An empty function becomes a call-back that does nothing; invoking an empty std::function
    // would throw.
    return callWithNode([fn = std::move(fn)](Node*) {
        if (fn) {
            fn();
        }
    });
}

Finite callWithNode(std::function<void(Node*)> fn) {
    return make<CallFunction>(std::move(fn));
}

} // namespace eng::act
