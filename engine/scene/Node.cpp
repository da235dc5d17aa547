/*
 * Implements the scene tree: ownership, draw order, running state, transforms and cascaded colour.
 * A parent owns its children through counted references, while a child points back with a plain
 * pointer that is cleared when the two part. Entering and leaving spread down the tree and resume
 * or pause the node's callbacks and actions, which live in the Director's scheduler and action
 * manager with the node as their key. Transforms and displayed colours are worked out from the
 * parents on each call, so setters only store values.
 */
#include "scene/Node.h"

#include "action/ActionManager.h"
#include "input/Touch.h"
#include "platform/Log.h"
#include "time/Director.h"
#include "time/Scheduler.h"

#include <algorithm>

namespace eng {

namespace {

// Shared by all nodes so that insertion order is one global sequence.
std::uint64_t nextOrderOfArrival = 0;

// Treats 255 as one and rounds down: 255 leaves the other factor unchanged, and 128 with 128 gives
// 16384 / 255 = 64.
std::uint8_t multiply(std::uint8_t a, std::uint8_t b) {
    return static_cast<std::uint8_t>(unsigned(a) * unsigned(b) / 255u);
}

} // namespace

const char* nodeTypeName(NodeType type) {
    switch (type) {
    case NodeType::Scene:
        return "Scene";
    case NodeType::Layer:
        return "Layer";
    case NodeType::Sprite:
        return "Sprite";
    case NodeType::SpriteBatchNode:
        return "SpriteBatchNode";
    case NodeType::Menu:
        return "Menu";
    case NodeType::MenuItem:
        return "MenuItem";
    case NodeType::RenderTexture:
        return "RenderTexture";
    case NodeType::ParticleSystem:
        return "ParticleSystem";
    case NodeType::Skeleton:
        return "Skeleton";
    case NodeType::Label:
        return "Label";
    case NodeType::Node:
        return "Node";
    }
    return "Node";
}

Ptr<Node> Node::create() {
    return Ptr<Node>(new Node());
}

Node::Node() = default;

Node::~Node() {
    // Children held elsewhere outlive this node, so their plain parent pointers must not be left
    // dangling.
    for (auto& child : children_) {
        child->parent_ = nullptr;
    }
    // A node dropped without cleanup must not leave callbacks that point at it.
    Director& director = Director::instance();
    director.scheduler().unscheduleAll(this);
    if (director.actionManager().count(this) > 0) {
        director.actionManager().removeAll(this);
    }
}

void Node::setPosition(Vec2 p) {
    position_ = p;
}

void Node::setAnchorPoint(Vec2 a) {
    anchor_ = a;
}

void Node::setContentSize(Size s) {
    contentSize_ = s;
}

void Node::setScale(float sx, float sy) {
    scaleX_ = sx;
    scaleY_ = sy;
}

void Node::setRotation(float degreesClockwise) {
    rotation_ = degreesClockwise;
}

void Node::setAnchorPlacesPosition(bool on) {
    anchorPlacesPosition_ = on;
}

bool Node::isVisibleInTree() const {
    for (const Node* n = this; n; n = n->parent_) {
        if (!n->visible_) {
            return false;
        }
    }
    return true;
}

void Node::setOpacity(std::uint8_t o) {
    opacity_ = o;
}

void Node::setColor(Color3 c) {
    color_ = c;
}

void Node::setCascadeOpacity(bool on) {
    cascadeOpacity_ = on;
}

void Node::setCascadeColor(bool on) {
    cascadeColor_ = on;
}

// Climbs until it meets a parent that does not cascade, and that parent's own opacity is then left
// out. An opacity of 128 under a cascading parent displayed at 128 shows as 64.
std::uint8_t Node::displayedOpacity() const {
    if (parent_ && parent_->cascadeOpacity_) {
        return multiply(opacity_, parent_->displayedOpacity());
    }
    return opacity_;
}

Color3 Node::displayedColor() const {
    if (parent_ && parent_->cascadeColor_) {
        const Color3 p = parent_->displayedColor();
        return {multiply(color_.r, p.r), multiply(color_.g, p.g), multiply(color_.b, p.b)};
    }
    return color_;
}

void Node::addChild(Node* child, int z, int tag) {
    if (!child) {
        log("addChild: no node given");
        return;
    }
    // A child has one parent at a time, so it must be removed from the old one before it is added
    // here.
    if (child == this || child->parent_) {
        log("addChild: the node already has a parent");
        return;
    }
    children_.emplace_back(child);
    child->parent_ = this;
    child->z_ = z;
    // Without a tag argument the child keeps the tag it already had.
    if (tag != kNoTag) {
        child->tag_ = tag;
    }
    child->orderOfArrival_ = ++nextOrderOfArrival;
    childrenSorted_ = false;
    // Under a parent that is not running the child waits, and enters with it in onEnter().
    if (running_ && !child->running_) {
        child->onEnter();
    }
}

// Only cuts the link: no onExit() and no cleanup(). The reference is copied before the erase,
// since the list may hold the last one.
Ptr<Node> Node::detachChild(Node* child) {
    auto it = std::find_if(children_.begin(), children_.end(),
                           [child](const Ptr<Node>& c) { return c.get() == child; });
    if (it == children_.end()) {
        return nullptr;
    }
    Ptr<Node> kept = *it;
    children_.erase(it);
    kept->parent_ = nullptr;
    return kept;
}

void Node::removeChild(Node* child, bool cleanup) {
    if (!child || child->parent_ != this) {
        return;
    }
    // Held until the end: the caller may be one of the child's own callbacks.
    Ptr<Node> kept(child);
    // Leaving comes first and only pauses callbacks and actions. With cleanup false they survive,
    // and resume when the child is added to a running parent again.
    if (running_ && child->running_) {
        child->onExit();
    }
    if (cleanup) {
        child->cleanup();
    }
    // onExit may have run game code that already took the child out.
    if (child->parent_ == this) {
        detachChild(child);
    }
}

void Node::removeChildByTag(int tag, bool cleanup) {
    if (Node* child = childByTag(tag)) {
        removeChild(child, cleanup);
    }
}

void Node::removeFromParent(bool cleanup) {
    if (parent_) {
        parent_->removeChild(this, cleanup);
    }
}

void Node::removeAllChildren(bool cleanup) {
    // removeChild() changes children_, so the loop needs its own copy.
    const std::vector<Ptr<Node>> kept(children_.begin(), children_.end());
    for (const auto& child : kept) {
        removeChild(child.get(), cleanup);
    }
}

// The fresh arrival number puts the child after its siblings of equal z, even when z itself is
// unchanged.
void Node::reorderChild(Node* child, int z) {
    if (!child || child->parent_ != this) {
        return;
    }
    child->z_ = z;
    child->orderOfArrival_ = ++nextOrderOfArrival;
    childrenSorted_ = false;
}

// Where several children share a tag, the first in draw order is returned.
Node* Node::childByTag(int tag) const {
    sortChildrenIfNeeded();
    for (const auto& child : children_) {
        if (child->tag_ == tag) {
            return child.get();
        }
    }
    return nullptr;
}

// A copied list, so callers may change the tree while looping, but its pointers do not keep the
// nodes alive.
std::vector<Node*> Node::children() const {
    sortChildrenIfNeeded();
    std::vector<Node*> out;
    out.reserve(children_.size());
    for (const auto& child : children_) {
        out.push_back(child.get());
    }
    return out;
}

// Sorting waits until an order is needed. Arrival numbers differ between siblings, so equal z
// values still give one definite order without a stable sort.
void Node::sortChildrenIfNeeded() const {
    if (childrenSorted_) {
        return;
    }
    std::sort(children_.begin(), children_.end(), [](const Ptr<Node>& a, const Ptr<Node>& b) {
        if (a->z_ != b->z_) {
            return a->z_ < b->z_;
        }
        return a->orderOfArrival_ < b->orderOfArrival_;
    });
    childrenSorted_ = true;
}

void Node::onEnter() {
    // Set before the children are visited, so a child added by game code during the loop enters at
    // once through addChild(). The running_ test below then keeps a child from entering twice.
    running_ = true;
    Director& director = Director::instance();
    director.scheduler().resume(this);
    director.actionManager().resume(this);
    // A snapshot: game code in a child's onEnter may change this node's children.
    const std::vector<Ptr<Node>> kept(children_.begin(), children_.end());
    for (const auto& child : kept) {
        if (child->parent_ == this && !child->running_) {
            child->onEnter();
        }
    }
}

void Node::onExit() {
    running_ = false;
    Director& director = Director::instance();
    director.scheduler().pause(this);
    director.actionManager().pause(this);
    const std::vector<Ptr<Node>> kept(children_.begin(), children_.end());
    for (const auto& child : kept) {
        // An earlier sibling's onExit() may have removed this child or already stopped it.
        if (child->parent_ == this && child->running_) {
            child->onExit();
        }
    }
}

// Covers the whole subtree, whether or not it is running, and leaves the parent links in place.
void Node::cleanup() {
    stopAllActions();
    unscheduleAllCallbacks();
    const std::vector<Ptr<Node>> kept(children_.begin(), children_.end());
    for (const auto& child : kept) {
        child->cleanup();
    }
}

// The product applies from right to left: anchor to the origin, scale, rotate, then move into
// place. With size 100 x 40, anchor (0.5, 0.5) and position (10, 20), the anchor is the local
// point (50, 20). It lands on (10, 20) when the anchor places the position, otherwise on (60, 40),
// which leaves an unscaled, unrotated node's origin at (10, 20).
Affine Node::nodeToParent() const {
    const Vec2 anchorInPoints{anchor_.x * contentSize_.width, anchor_.y * contentSize_.height};
    Affine m = Affine::translation(position_.x, position_.y);
    if (!anchorPlacesPosition_) {
        m = m * Affine::translation(anchorInPoints.x, anchorInPoints.y);
    }
    return m * Affine::rotation(rotation_) * Affine::scaling(scaleX_, scaleY_) *
           Affine::translation(-anchorInPoints.x, -anchorInPoints.y);
}

Affine Node::nodeToWorld() const {
    Affine m = nodeToParent();
    for (const Node* p = parent_; p; p = p->parent_) {
        // Each parent is multiplied on the left, so its transform applies after those of the nodes
        // below it.
        m = p->nodeToParent() * m;
    }
    return m;
}

Vec2 Node::touchToNodeSpace(const Touch& touch) const {
    return toNodeSpace(touch.location());
}

// In the parent's coordinates and from this node's own content size; children do not widen it.
Rect Node::boundingBox() const {
    return nodeToParent().apply(Rect(Vec2{}, contentSize_));
}

Action* Node::runAction(Ptr<Action> action) {
    if (!action) {
        return nullptr;
    }
    // Taken before the move empties the reference. The returned pointer does not keep the action
    // alive.
    Action* raw = action.get();
    Director::instance().actionManager().add(std::move(action), this, !running_);
    return raw;
}

void Node::stopAllActions() {
    Director::instance().actionManager().removeAll(this);
}

void Node::stopAction(Action* action) {
    if (action) {
        Director::instance().actionManager().remove(action);
    }
}

void Node::stopActionByTag(int tag) {
    Director::instance().actionManager().removeByTag(tag, this);
}

Action* Node::actionByTag(int tag) const {
    return Director::instance().actionManager().byTag(tag, this);
}

int Node::numberOfRunningActions() const {
    return Director::instance().actionManager().count(this);
}

// As in the other scheduling calls, the last argument tells the scheduler whether the node is
// stopped; onEnter() resumes it later.
void Node::scheduleOnce(const std::string& key, float delay, std::function<void()> fn) {
    Director::instance().scheduler().scheduleOnce(this, key, delay, std::move(fn), !running_);
}

void Node::schedule(const std::string& key, float interval, std::function<void(float)> fn) {
    Director::instance().scheduler().schedule(this, key, interval, std::move(fn), !running_);
}

void Node::unschedule(const std::string& key) {
    Director::instance().scheduler().unschedule(this, key);
}

void Node::unscheduleAllCallbacks() {
    Director::instance().scheduler().unscheduleAll(this);
}

bool Node::isScheduled(const std::string& key) const {
    return Director::instance().scheduler().isScheduled(this, key);
}

void Node::scheduleUpdate() {
    Director::instance().scheduler().scheduleUpdate(this, !running_);
}

void Node::unscheduleUpdate() {
    Director::instance().scheduler().unscheduleUpdate(this);
}

void Node::update(float) {}

// A plain node only groups and places its children, so it adds no quads of its own.
void Node::draw(RenderQueue&, const Affine&, std::uint8_t, Color3) const {}

} // namespace eng
