#pragma once

#include "core/Ref.h"
#include "input/Touch.h"

#include <optional>
#include <vector>

namespace eng {

class Layer;
class Menu;
class Node;
class Scene;

// Sends touches and the back key into a scene. One touch at a time: a second finger while
// one is down is ignored for its whole life.
//
// A touch that begins on an enabled, visible item of a touch-enabled, enabled, visible menu
// of the scene belongs to that menu for all its phases and reaches no layer. Every other
// touch phase goes to every touch-enabled layer of the scene that is in it at that moment,
// front to back (the reverse of draw order), so a layer switched on while a finger is down
// still gets the rest of that touch. Menus are asked front to back as well. The back key goes
// to every back-key-enabled layer, front to back.
class TouchDispatcher {
  public:
    TouchDispatcher();
    ~TouchDispatcher();
    TouchDispatcher(const TouchDispatcher&) = delete;
    TouchDispatcher& operator=(const TouchDispatcher&) = delete;

    // `scene` may be null (no scene, or input blocked): the touch is tracked but goes nowhere.
    void began(Scene* scene, int id, Vec2 location, Vec2 viewLocation);
    void moved(Scene* scene, int id, Vec2 location, Vec2 viewLocation);
    void ended(Scene* scene, int id, Vec2 location, Vec2 viewLocation);
    void cancelled(Scene* scene, int id, Vec2 location, Vec2 viewLocation);
    void backKey(Scene* scene);

    // Forgets the finger that is down and its owner.
    void reset();
    const std::optional<Touch>& activeTouch() const { return active_; }

  private:
    enum class Phase { Began, Moved, Ended, Cancelled };

    // The finger goes up (ended or cancelled): to its menu, or to the layers.
    void finish(Scene* scene, Phase phase, int id, Vec2 location, Vec2 viewLocation);
    void deliver(Scene* scene, Phase phase, const Touch& touch);
    static std::vector<Ptr<Node>> frontToBack(Scene* scene);

    std::optional<Touch> active_;
    Ptr<Menu> owner_;
};

} // namespace eng
