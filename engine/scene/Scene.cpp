/*
 * Takes the window size from the Director once, at construction; later changes are not followed
 * here.
 */
#include "scene/Scene.h"

#include "time/Director.h"

namespace eng {

Ptr<Scene> Scene::create() {
    return Ptr<Scene>(new Scene());
}

Scene::Scene() {
    setAnchorPlacesPosition(false);
    setAnchorPoint({0.5f, 0.5f});
    setContentSize(Director::instance().winSize());
}

} // namespace eng
