#pragma once

#include "io/Texture.h"
#include "scene/Node.h"

#include <functional>
#include <string>

namespace eng {

// An image button inside a Menu: the normal picture, or the selected one while a finger
// presses it. Placed like a sprite (position = where its anchor, default the centre, lies);
// its content size is the normal picture's.
class MenuItemImage : public Node {
  public:
    using Callback = std::function<void(MenuItemImage* item)>;

    static Ptr<MenuItemImage> create(const std::string& normalImage,
                                     const std::string& selectedImage, Callback callback);

    NodeType type() const override { return NodeType::MenuItem; }

    void setNormalImage(const std::string& fileName);
    void setSelectedImage(const std::string& fileName);
    const std::string& normalImageName() const { return normalName_; }
    const std::string& selectedImageName() const { return selectedName_; }
    Texture* normalTexture() const { return normal_.get(); }
    Texture* selectedTexture() const { return selected_.get(); }

    void setCallback(Callback callback) { callback_ = std::move(callback); }
    void setEnabled(bool on);
    bool isEnabled() const { return enabled_; }
    bool isSelected() const { return pressed_; }

    // Pressed / let go by the menu; a disabled item cannot be pressed.
    void select();
    void unselect();
    // Fires the callback if the item is enabled.
    void activate();

    void draw(RenderQueue& queue, const Affine& toWorld, std::uint8_t opacity,
              Color3 color) const override;

  protected:
    MenuItemImage();

  private:
    std::string normalName_;
    std::string selectedName_;
    Ptr<Texture> normal_;
    Ptr<Texture> selected_;
    Callback callback_;
    bool enabled_ = true;
    bool pressed_ = false;
};

} // namespace eng
