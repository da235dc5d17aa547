/*
 * Shows one texture as a quad the size of the node's content. The setTexture overloads keep
 * texture, name and content size in step, and draw passes them to pictureQuad, which RenderTexture
 * also uses for its own picture.
 */
#include "scene/Sprite.h"

#include "io/TextureCache.h"

#include <utility>

namespace eng {

Ptr<Sprite> Sprite::create() {
    return Ptr<Sprite>(new Sprite());
}

Ptr<Sprite> Sprite::create(const std::string& fileName) {
    Ptr<Sprite> sprite = create();
    sprite->setTexture(fileName);
    return sprite;
}

Ptr<Sprite> Sprite::create(Ptr<Texture> texture) {
    Ptr<Sprite> sprite = create();
    sprite->setTexture(std::move(texture));
    return sprite;
}

Sprite::Sprite() {
    setAnchorPoint({0.5f, 0.5f});
}

void Sprite::setTexture(const std::string& fileName) {
    setTexture(TextureCache::instance().get(fileName));
    // Must follow the call above, which sets fileName_ from the texture. This way the requested
    // name is kept even when the cache returns no texture.
    fileName_ = fileName;
}

void Sprite::setTexture(Ptr<Texture> texture) {
    texture_ = std::move(texture);
    fileName_ = texture_ ? texture_->name() : std::string();
    // Replaces any size set earlier; without a texture the size falls back to the default.
    setContentSize(texture_ ? texture_->size() : Size());
}

void Sprite::draw(RenderQueue& queue, const Affine& toWorld, std::uint8_t opacity,
                  Color3 color) const {
    const Size size = contentSize();
    if (!texture_ || size.width <= 0 || size.height <= 0) {
        return;
    }
    queue.addQuad(texture_.get(), pictureQuad(size, toWorld, opacity, color, flipX_, flipY_),
                  blend_);
}

// Transforms all four corners, so rotation and skew carry over. Positions and uvs share one order:
// bottom-left, bottom-right, top-left, top-right.
QuadVertices Sprite::pictureQuad(Size size, const Affine& toWorld, std::uint8_t opacity,
                                 Color3 color, bool flipX, bool flipY) {
    QuadVertices q;
    const float w = size.width, h = size.height;
    q.position[0] = toWorld.apply(Vec2{0, 0});
    q.position[1] = toWorld.apply(Vec2{w, 0});
    q.position[2] = toWorld.apply(Vec2{0, h});
    q.position[3] = toWorld.apply(Vec2{w, h});
    // uv (0,0) is the picture's top-left, so the quad's bottom edge samples v = 1.
    const float left = flipX ? 1.0f : 0.0f, right = 1.0f - left;
    const float bottom = flipY ? 0.0f : 1.0f, top = 1.0f - bottom;
    q.uv[0] = {left, bottom};
    q.uv[1] = {right, bottom};
    q.uv[2] = {left, top};
    q.uv[3] = {right, top};
    q.color = {color.r, color.g, color.b, opacity};
    return q;
}

} // namespace eng
