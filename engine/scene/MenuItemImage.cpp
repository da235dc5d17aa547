/*
 * Keeps two pictures and a pressed flag, and draws one quad from whichever picture fits. The
 * owning menu drives the flag through select() and unselect() and fires the callback through
 * activate(). Disabling the item drops a press in progress, and enabling it again does not restore
 * it.
 */
#include "scene/MenuItemImage.h"

#include "io/TextureCache.h"
#include "render/RenderQueue.h"
#include "scene/Sprite.h"

#include <utility>

namespace eng {

Ptr<MenuItemImage> MenuItemImage::create(const std::string& normalImage,
                                         const std::string& selectedImage, Callback callback) {
    Ptr<MenuItemImage> item(new MenuItemImage());
    item->setNormalImage(normalImage);
    item->setSelectedImage(selectedImage);
    item->callback_ = std::move(callback);
    return item;
}

MenuItemImage::MenuItemImage() {
    setAnchorPoint({0.5f, 0.5f});
}

void MenuItemImage::setNormalImage(const std::string& fileName) {
    normalName_ = fileName;
    normal_ = TextureCache::instance().get(fileName);
    // The content size is also the area the menu hit-tests, so an item without a normal picture
    // has an empty one.
    setContentSize(normal_ ? normal_->size() : Size());
}

void MenuItemImage::setSelectedImage(const std::string& fileName) {
    selectedName_ = fileName;
    selected_ = fileName.empty() ? nullptr : TextureCache::instance().get(fileName);
}

void MenuItemImage::setEnabled(bool on) {
    enabled_ = on;
    if (!on) {
        pressed_ = false;
    }
}

void MenuItemImage::select() {
    if (enabled_) {
        pressed_ = true;
    }
}

void MenuItemImage::unselect() {
    pressed_ = false;
}

void MenuItemImage::activate() {
    if (!enabled_ || !callback_) {
        return;
    }
    // Both held for the call: the callback may remove this item or replace its own callback.
    Ptr<MenuItemImage> keepAlive(this);
    const Callback callback = callback_;
    callback(this);
}

void MenuItemImage::draw(RenderQueue& queue, const Affine& toWorld, std::uint8_t opacity,
                         Color3 color) const {
    // Without a selected picture a pressed item keeps showing the normal one. Either is drawn at
    // its own size, so a larger selected picture reaches beyond the touch area.
    Texture* picture = pressed_ && selected_ ? selected_.get() : normal_.get();
    if (!picture) {
        return;
    }
    queue.addQuad(picture, Sprite::pictureQuad(picture->size(), toWorld, opacity, color),
                  BlendFunc{});
}

} // namespace eng
