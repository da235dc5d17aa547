/*
 * Holds the incoming and outgoing scenes as children while the change is shown, and reports to the
 * Director once it is over. update() only counts time; it does not end the transition, so finish()
 * has to be called from elsewhere.
 */
#include "scene/TransitionScene.h"

#include "time/Director.h"

#include <utility>

namespace eng {

Ptr<TransitionScene> TransitionScene::create(std::string kind, float duration,
                                             Ptr<Scene> incoming) {
    return Ptr<TransitionScene>(
        new TransitionScene(std::move(kind), duration, std::move(incoming)));
}

TransitionScene::TransitionScene(std::string kind, float duration, Ptr<Scene> incoming)
    : kind_(std::move(kind)), duration_(duration), incoming_(std::move(incoming)) {
    if (incoming_) {
        addChild(incoming_.get(), 1);
    }
}

void TransitionScene::adoptOutgoing(Ptr<Scene> outgoing) {
    outgoing_ = std::move(outgoing);
    // A scene that already has a parent is held but not added as a child.
    if (outgoing_ && !outgoing_->parent()) {
        addChild(outgoing_.get(), 0);
    }
}

Ptr<Scene> TransitionScene::releaseIncoming() {
    // This reference keeps the scene alive when detaching takes it off the child list.
    Ptr<Scene> scene = std::move(incoming_);
    incoming_ = nullptr;
    if (scene && scene->parent() == this) {
        detachChild(scene.get());
    }
    return scene;
}

void TransitionScene::onEnter() {
    Scene::onEnter();
    scheduleUpdate();
}

void TransitionScene::update(float dt) {
    elapsed_ += dt;
}

void TransitionScene::finish() {
    if (finished_) {
        return;
    }
    finished_ = true;
    Director::instance().finishTransition(this);
}

} // namespace eng
