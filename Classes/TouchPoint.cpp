/*
 * Converts the first touch of a set from view coordinates to engine coordinates and then into the
 * given node's own space.
 */
#include "TouchPoint.h"

#include "scene/Node.h"
#include "time/Director.h"

std::optional<eng::Vec2> TouchPoint::inNode(const eng::Node& node,
                                            const std::vector<eng::Touch>& touches) {
    if (touches.empty()) {
        return std::nullopt;
    }
    const eng::Director& director = eng::Director::instance();
    return node.toNodeSpace(director.viewToEngine(touches.front().locationInView()));
}
