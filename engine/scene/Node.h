#pragma once

#include "core/Color.h"
#include "core/Math.h"
#include "core/Ref.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace eng {

class Action;
class RenderQueue;
class Touch;

// What kind of node this is; the state dump names it.
enum class NodeType {
    Scene,
    Layer,
    Sprite,
    SpriteBatchNode,
    Menu,
    MenuItem,
    RenderTexture,
    ParticleSystem,
    Skeleton,
    Label,
    Node
};

const char* nodeTypeName(NodeType type);

// The base of the scene graph. A parent owns its children (through Ptr); everyone else keeps
// plain pointers. Positions are in the parent's space, y up, rotation in degrees clockwise.
// Nodes live on the heap only (create()/make<T>()): the engine takes strong references from
// raw pointers to keep a node alive while its callbacks run.
class Node : public Ref {
  public:
    static constexpr int kNoTag = -1;

    static Ptr<Node> create();
    ~Node() override;

    virtual NodeType type() const { return NodeType::Node; }
    // The game's class name for its own layers (shown in the state dump); empty otherwise.
    virtual std::string className() const { return {}; }

    // --- placement ---
    void setPosition(Vec2 p);
    void setPosition(float x, float y) { setPosition(Vec2{x, y}); }
    Vec2 position() const { return position_; }
    void setAnchorPoint(Vec2 a);
    Vec2 anchorPoint() const { return anchor_; }
    void setContentSize(Size s);
    Size contentSize() const { return contentSize_; }
    void setScale(float s) { setScale(s, s); }
    void setScale(float sx, float sy);
    void setScaleX(float sx) { setScale(sx, scaleY_); }
    void setScaleY(float sy) { setScale(scaleX_, sy); }
    float scaleX() const { return scaleX_; }
    float scaleY() const { return scaleY_; }
    void setRotation(float degreesClockwise);
    float rotation() const { return rotation_; }
    // True (sprites): the position is where the anchor point lies in the parent.
    // False (layers, scenes): the node's origin sits at its position and it scales and
    // rotates about its anchor point.
    void setAnchorPlacesPosition(bool on);
    bool anchorPlacesPosition() const { return anchorPlacesPosition_; }

    // --- look ---
    void setVisible(bool v) { visible_ = v; }
    bool isVisible() const { return visible_; }
    // Visible itself and every ancestor visible.
    bool isVisibleInTree() const;
    void setOpacity(std::uint8_t o);
    std::uint8_t opacity() const { return opacity_; }
    void setColor(Color3 c);
    Color3 color() const { return color_; }
    // When cascading, children multiply their own opacity / tint by this node's displayed one.
    void setCascadeOpacity(bool on);
    void setCascadeColor(bool on);
    bool cascadesOpacity() const { return cascadeOpacity_; }
    bool cascadesColor() const { return cascadeColor_; }
    std::uint8_t displayedOpacity() const;
    Color3 displayedColor() const;

    // --- tree ---
    // A child that already has a parent (or the node itself) is refused with a log line.
    void addChild(Node* child, int z = 0, int tag = kNoTag);
    void addChild(const Ptr<Node>& child, int z = 0, int tag = kNoTag) {
        addChild(child.get(), z, tag);
    }
    // Cleanup stops the child's actions and timers (and those of its subtree).
    void removeChild(Node* child, bool cleanup = true);
    void removeChildByTag(int tag, bool cleanup = true);
    void removeFromParent(bool cleanup = true);
    void removeAllChildren(bool cleanup = true);
    // A new z, or the same z again, puts the child last among the children of that z.
    void reorderChild(Node* child, int z);
    // The first child in draw order carrying the tag.
    Node* childByTag(int tag) const;
    // Children in draw order: by z, ties in insertion order.
    std::vector<Node*> children() const;
    std::size_t childCount() const { return children_.size(); }
    Node* parent() const { return parent_; }
    void setTag(int tag) { tag_ = tag; }
    int tag() const { return tag_; }
    int zOrder() const { return z_; }

    // --- life in the running scene ---
    bool isRunning() const { return running_; }
    // Entering resumes this node's timers and actions, leaving pauses them; both recurse.
    virtual void onEnter();
    virtual void onExit();
    // Stops actions and timers of this node and its subtree.
    virtual void cleanup();

    // --- spaces ---
    Affine nodeToParent() const;
    Affine parentToNode() const { return nodeToParent().inverse(); }
    Affine nodeToWorld() const;
    Affine worldToNode() const { return nodeToWorld().inverse(); }
    Vec2 toNodeSpace(Vec2 world) const { return worldToNode().apply(world); }
    Vec2 toWorldSpace(Vec2 local) const { return nodeToWorld().apply(local); }
    // A touch's engine location (design points, origin bottom left) in this node's space.
    Vec2 touchToNodeSpace(const Touch& touch) const;
    // The axis-aligned box of the transformed content rectangle, in the parent's space.
    Rect boundingBox() const;

    // --- actions (run by the Director's ActionManager) ---
    Action* runAction(Ptr<Action> action);
    void stopAllActions();
    void stopAction(Action* action);
    void stopActionByTag(int tag);
    Action* actionByTag(int tag) const;
    int numberOfRunningActions() const;

    // --- timers (keyed by name; see Scheduler for the one-shot rule) ---
    void scheduleOnce(const std::string& key, float delay, std::function<void()> fn);
    void schedule(const std::string& key, float interval, std::function<void(float)> fn);
    void unschedule(const std::string& key);
    void unscheduleAllCallbacks();
    bool isScheduled(const std::string& key) const;
    // Per-frame update(dt) while scheduled.
    void scheduleUpdate();
    void unscheduleUpdate();
    virtual void update(float dt);

    // --- drawing ---
    // Adds this node's own quads (not its children's) to the queue. `toWorld` is the node's
    // full transform, `opacity` and `color` the displayed values.
    virtual void draw(RenderQueue& queue, const Affine& toWorld, std::uint8_t opacity,
                      Color3 color) const;

  protected:
    Node();
    // Takes a child out of the tree without onExit or cleanup: it keeps running. For nodes
    // that hand a running child over to a new owner (transitions).
    Ptr<Node> detachChild(Node* child);

  private:
    void sortChildrenIfNeeded() const;

    Vec2 position_;
    Vec2 anchor_;
    Size contentSize_;
    float scaleX_ = 1, scaleY_ = 1;
    float rotation_ = 0;
    bool anchorPlacesPosition_ = true;
    bool visible_ = true;
    std::uint8_t opacity_ = 255;
    Color3 color_;
    bool cascadeOpacity_ = false;
    bool cascadeColor_ = false;
    int z_ = 0;
    int tag_ = kNoTag;
    std::uint64_t orderOfArrival_ = 0;
    bool running_ = false;
    Node* parent_ = nullptr;
    mutable std::vector<Ptr<Node>> children_;
    mutable bool childrenSorted_ = true;
};

} // namespace eng
