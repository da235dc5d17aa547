#pragma once

#include "core/Ref.h"
#include "scene/Scene.h"

// The scene every screen lives in: a new scene whose only child is a new layer of the screen.
class ScreenScene {
  public:
    // A screen whose layer cannot be made leaves its scene empty.
    template <typename Screen> static eng::Ptr<eng::Scene> of() {
        eng::Ptr<eng::Scene> scene = eng::Scene::create();
        if (eng::Ptr<Screen> layer = Screen::create()) {
            scene->addChild(layer);
        }
        return scene;
    }
};
