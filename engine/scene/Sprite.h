#pragma once

#include "core/BlendFunc.h"
#include "io/Texture.h"
#include "render/RenderQueue.h"
#include "scene/Node.h"

#include <string>

namespace eng {

// A picture. Its position is where its anchor point (default the centre) lies in the parent;
// its content size is the picture's size. A missing picture leaves it 0 x 0 and drawing
// nothing (the texture cache logs the missing file).
class Sprite : public Node {
  public:
    static Ptr<Sprite> create();
    static Ptr<Sprite> create(const std::string& fileName);
    static Ptr<Sprite> create(Ptr<Texture> texture);

    NodeType type() const override { return NodeType::Sprite; }

    // Swaps the picture; the content size follows it.
    void setTexture(const std::string& fileName);
    void setTexture(Ptr<Texture> texture);
    Texture* texture() const { return texture_.get(); }
    // The name last asked for, found or not.
    const std::string& fileName() const { return fileName_; }

    void setBlendFunc(BlendFunc blend) { blend_ = blend; }
    BlendFunc blendFunc() const { return blend_; }
    // Mirrors the picture inside its own rectangle; the node's transform is unchanged.
    void setFlipX(bool on) { flipX_ = on; }
    void setFlipY(bool on) { flipY_ = on; }
    bool flipX() const { return flipX_; }
    bool flipY() const { return flipY_; }

    void draw(RenderQueue& queue, const Affine& toWorld, std::uint8_t opacity,
              Color3 color) const override;

    // The quad of a whole picture drawn over the rectangle (0, 0, size) of a node.
    static QuadVertices pictureQuad(Size size, const Affine& toWorld, std::uint8_t opacity,
                                    Color3 color, bool flipX = false, bool flipY = false);

  protected:
    Sprite();

  private:
    Ptr<Texture> texture_;
    std::string fileName_;
    BlendFunc blend_;
    bool flipX_ = false;
    bool flipY_ = false;
};

} // namespace eng
