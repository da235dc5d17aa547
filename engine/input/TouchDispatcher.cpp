/*
 * Routes one finger at a time, and the back key, through a snapshot of the scene's nodes taken
 * front to back. A new touch is recorded and offered to the menus; the first that accepts it
 * becomes owner_, and without an owner each phase goes to the layers through deliver. Later phases
 * count only when their id matches the recorded touch, so began has to come first. The snapshots
 * hold strong references, so a node that a handler removes stays valid until the walk is over.
 */
#include "input/TouchDispatcher.h"

#include "scene/Layer.h"
#include "scene/Menu.h"
#include "scene/Scene.h"

#include <algorithm>

namespace eng {

namespace {

// Appends a subtree in draw order: children with a negative zOrder, the node itself, then the
// rest. This relies on children() being sorted by zOrder, because the first loop stops at the
// first child that is not negative. Children at -1, 0 and 5 give -1, node, 0, 5.
void collectInDrawOrder(Node* node, std::vector<Ptr<Node>>& out) {
    const std::vector<Node*> children = node->children();
    auto it = children.begin();
    for (; it != children.end() && (*it)->zOrder() < 0; ++it) {
        collectInDrawOrder(*it, out);
    }
    out.emplace_back(node);
    for (; it != children.end(); ++it) {
        collectInDrawOrder(*it, out);
    }
}

} // namespace

TouchDispatcher::TouchDispatcher() = default;
TouchDispatcher::~TouchDispatcher() = default;

std::vector<Ptr<Node>> TouchDispatcher::frontToBack(Scene* scene) {
    std::vector<Ptr<Node>> nodes;
    // A null scene gives an empty list, which is why backKey needs no null check of its own.
    if (scene) {
        collectInDrawOrder(scene, nodes);
    }
    std::reverse(nodes.begin(), nodes.end());
    return nodes;
}

void TouchDispatcher::began(Scene* scene, int id, Vec2 location, Vec2 viewLocation) {
    if (active_) {
        return;
    }
    // Recorded before the scene is tested, so later phases of this finger still match by id and
    // can reach the layers if a scene is passed by then.
    active_ = Touch(id, location, viewLocation);
    owner_ = nullptr;
    if (!scene) {
        return;
    }
    for (const Ptr<Node>& node : frontToBack(scene)) {
        if (node->type() != NodeType::Menu) {
            continue;
        }
        // The cast relies on type() returning Menu for Menu objects only.
        Ptr<Menu> menu(static_cast<Menu*>(node.get()));
        // Asked again for each menu, since touchBegan of an earlier one may have changed the scene
        // after the snapshot was taken.
        if (menu->isRunning() && menu->touchBegan(*active_)) {
            owner_ = menu;
            return;
        }
    }
    deliver(scene, Phase::Began, *active_);
}

void TouchDispatcher::moved(Scene* scene, int id, Vec2 location, Vec2 viewLocation) {
    if (!active_ || active_->id() != id) {
        return;
    }
    active_->moveTo(location, viewLocation);
    if (owner_) {
        // An owner that has left the scene gets nothing, and the touch still does not fall through
        // to the layers.
        if (owner_->isRunning()) {
            owner_->touchMoved(*active_);
        }
        return;
    }
    deliver(scene, Phase::Moved, *active_);
}

void TouchDispatcher::ended(Scene* scene, int id, Vec2 location, Vec2 viewLocation) {
    finish(scene, Phase::Ended, id, location, viewLocation);
}

void TouchDispatcher::cancelled(Scene* scene, int id, Vec2 location, Vec2 viewLocation) {
    finish(scene, Phase::Cancelled, id, location, viewLocation);
}

void TouchDispatcher::finish(Scene* scene, Phase phase, int id, Vec2 location, Vec2 viewLocation) {
    if (!active_ || active_->id() != id) {
        return;
    }
    active_->moveTo(location, viewLocation);
    // Cleared before the handlers run, so the finger is up whatever they do.
    const Touch touch = *active_;
    active_.reset();
    // The local reference keeps the menu alive during its handler, even if that handler starts a
    // new touch that sets owner_ again.
    Ptr<Menu> owner = std::move(owner_);
    owner_ = nullptr;
    if (!owner) {
        deliver(scene, phase, touch);
    } else if (owner->isRunning()) {
        if (phase == Phase::Ended) {
            owner->touchEnded(touch);
        } else {
            owner->touchCancelled(touch);
        }
    }
}

void TouchDispatcher::deliver(Scene* scene, Phase phase, const Touch& touch) {
    if (!scene) {
        return;
    }
    // A copy, so each layer sees the same touch even if a handler changes active_.
    const std::vector<Touch> touches{touch};
    for (const Ptr<Node>& node : frontToBack(scene)) {
        auto* layer = dynamic_cast<Layer*>(node.get());
        // Earlier handlers may have switched this layer off or taken it out of the scene.
        if (!layer || !layer->isRunning() || !layer->isTouchEnabled()) {
            continue;
        }
        switch (phase) {
        case Phase::Began:
            layer->onTouchesBegan(touches);
            break;
        case Phase::Moved:
            layer->onTouchesMoved(touches);
            break;
        case Phase::Ended:
            layer->onTouchesEnded(touches);
            break;
        case Phase::Cancelled:
            layer->onTouchesCancelled(touches);
            break;
        }
    }
}

void TouchDispatcher::backKey(Scene* scene) {
    for (const Ptr<Node>& node : frontToBack(scene)) {
        auto* layer = dynamic_cast<Layer*>(node.get());
        if (layer && layer->isRunning() && layer->isBackKeyEnabled()) {
            layer->onBackKey();
        }
    }
}

void TouchDispatcher::reset() {
    active_.reset();
    owner_ = nullptr;
}

} // namespace eng
