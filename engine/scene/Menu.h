#pragma once

#include "input/Touch.h"
#include "scene/MenuItemImage.h"
#include "scene/Node.h"

#include <vector>

namespace eng {

// A window-sized holder of image buttons. Its origin sits at its position (default (0, 0))
// and it scales about its centre, like a layer; its opacity and tint cascade to its buttons.
//
// A touch that begins on one of its enabled, visible buttons, while the menu is enabled,
// touch-enabled and visible (with all its ancestors), presses that button and belongs to the
// menu. Letting go over the pressed button fires its callback; letting go elsewhere, or a
// cancelled touch, does nothing. Where buttons overlap, the one drawn on top is hit.
class Menu : public Node {
  public:
    static Ptr<Menu> create();
    static Ptr<Menu> create(const std::vector<MenuItemImage*>& items);

    NodeType type() const override { return NodeType::Menu; }

    void setEnabled(bool on) { enabled_ = on; }
    bool isEnabled() const { return enabled_; }
    void setTouchEnabled(bool on) { touchEnabled_ = on; }
    bool isTouchEnabled() const { return touchEnabled_; }

    // The enabled, visible button under an engine point, topmost first; null if none.
    MenuItemImage* itemAt(Vec2 location) const;
    MenuItemImage* pressedItem() const { return pressed_.get(); }

    // Called by the touch dispatcher. touchBegan says whether the menu takes the touch.
    bool touchBegan(const Touch& touch);
    void touchMoved(const Touch& touch);
    void touchEnded(const Touch& touch);
    void touchCancelled(const Touch& touch);

  protected:
    Menu();

  private:
    bool accepting() const;

    bool enabled_ = true;
    bool touchEnabled_ = true;
    Ptr<MenuItemImage> pressed_;
};

} // namespace eng
