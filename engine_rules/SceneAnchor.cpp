/*
 * Sets a scene's anchor without letting that anchor shift its position.
 */
#include "SceneAnchor.h"

#include "scene/Scene.h"

void SceneAnchor::apply(eng::Scene& scene) {
    scene.setAnchorPlacesPosition(false);
    scene.setAnchorPoint(kAnchor);
}
