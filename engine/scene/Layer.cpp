/*
 * Builds a node that takes the window's size once, at construction, and turns about its centre;
 * its input handlers do nothing until a subclass overrides them.
 */
#include "scene/Layer.h"

#include "time/Director.h"

namespace eng {

Ptr<Layer> Layer::create() {
    return Ptr<Layer>(new Layer());
}

Layer::Layer() {
    setAnchorPlacesPosition(false);
    setAnchorPoint({0.5f, 0.5f});
    setContentSize(Director::instance().winSize());
}

void Layer::onTouchesBegan(const std::vector<Touch>&) {}
void Layer::onTouchesMoved(const std::vector<Touch>&) {}
void Layer::onTouchesEnded(const std::vector<Touch>&) {}
void Layer::onTouchesCancelled(const std::vector<Touch>&) {}
void Layer::onBackKey() {}

} // namespace eng
