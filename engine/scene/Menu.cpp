/*
 * Turns a touch into a button press and, if the finger lifts over that same button, into its
 * callback. touchBegan stores the topmost hit button in pressed_, touchMoved only switches its
 * picture, and touchEnded or touchCancelled empties pressed_ again. Later calls act on the stored
 * button, so sliding onto another one never presses it.
 */
#include "scene/Menu.h"

#include "time/Director.h"

#include <utility>

namespace eng {

namespace {

bool hits(const MenuItemImage& item, Vec2 location) {
    const Affine toWorld = item.nodeToWorld();
    // A button scaled to nothing has no area to hit.
    if (toWorld.a * toWorld.d - toWorld.b * toWorld.c == 0) {
        return false;
    }
    const Size size = item.contentSize();
    // The point is taken into the item's own space, so a rotated or scaled button is still tested
    // against a plain rectangle starting at (0, 0).
    return Rect(Vec2{}, size).contains(toWorld.inverse().apply(location));
}

bool over(const MenuItemImage& item, Vec2 location) {
    return item.isVisible() && item.isEnabled() && hits(item, location);
}

} // namespace

Ptr<Menu> Menu::create() {
    return Ptr<Menu>(new Menu());
}

Ptr<Menu> Menu::create(const std::vector<MenuItemImage*>& items) {
    Ptr<Menu> menu = create();
    for (MenuItemImage* item : items) {
        menu->addChild(item);
    }
    return menu;
}

Menu::Menu() {
    setAnchorPlacesPosition(false);
    setAnchorPoint({0.5f, 0.5f});
    setContentSize(Director::instance().winSize());
    setCascadeOpacity(true);
    setCascadeColor(true);
}

bool Menu::accepting() const {
    return enabled_ && touchEnabled_ && isRunning() && isVisibleInTree();
}

MenuItemImage* Menu::itemAt(Vec2 location) const {
    // children() comes in draw order, so walking it backwards meets the topmost button first.
    const std::vector<Node*> items = children();
    for (auto it = items.rbegin(); it != items.rend(); ++it) {
        if ((*it)->type() != NodeType::MenuItem) {
            continue;
        }
        auto* item = static_cast<MenuItemImage*>(*it);
        if (over(*item, location)) {
            return item;
        }
    }
    return nullptr;
}

bool Menu::touchBegan(const Touch& touch) {
    if (!accepting()) {
        return false;
    }
    MenuItemImage* item = itemAt(touch.location());
    if (!item) {
        return false;
    }
    pressed_ = item;
    item->select();
    return true;
}

void Menu::touchMoved(const Touch& touch) {
    if (!pressed_) {
        return;
    }
    // The pressed button shows its selected picture only while the finger is over it.
    if (over(*pressed_, touch.location())) {
        pressed_->select();
    } else {
        pressed_->unselect();
    }
}

void Menu::touchEnded(const Touch& touch) {
    // Emptied before the callback runs, while the local reference keeps the button alive.
    Ptr<MenuItemImage> item = std::move(pressed_);
    pressed_ = nullptr;
    if (!item) {
        return;
    }
    item->unselect();
    // Tested again because the menu or the button may have changed since the press.
    if (accepting() && item->parent() == this && over(*item, touch.location())) {
        Ptr<Menu> keepAlive(this);
        item->activate();
    }
}

void Menu::touchCancelled(const Touch&) {
    if (Ptr<MenuItemImage> item = std::move(pressed_)) {
        pressed_ = nullptr;
        item->unselect();
    }
}

} // namespace eng
