#pragma once

#include "core/BlendFunc.h"
#include "core/Color.h"
#include "io/ImageCodec.h"
#include "io/Texture.h"
#include "render/ColorMask.h"
#include "render/GlResource.h"
#include "scene/Node.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace eng {

class FrameBuffer;
class Renderer;

// A picture drawn at run time: an RGBA8 target of whole pixels that nodes are drawn into,
// shown in the scene like a sprite (content size W x H, anchored at its centre) with its own
// blend factors. A world point (x, y) lands on the texel (x, y) counted from the bottom-left,
// so a window-sized texture holds exactly what the screen would show.
//
// Drawing goes through the active renderer. Without one (logic-only runs, no GL) clear() and
// saving still work on the picture kept in memory, and drawing nodes into it does nothing.
// Texel colours are premultiplied, as blending leaves them.
class RenderTexture : public Node, public GlResource {
  public:
    // Null when a side is not positive or beyond ImageCodec::kMaxSide.
    static Ptr<RenderTexture> create(int width, int height);
    ~RenderTexture() override;

    NodeType type() const override { return NodeType::RenderTexture; }
    int pixelWidth() const { return width_; }
    int pixelHeight() const { return height_; }

    // Everything between begin() and end() draws into this texture.
    void begin();
    void end();
    bool isDrawing() const { return drawing_; }
    // Every channel, whatever the colour mask. Outside begin()/end() it is a step of its own.
    void clear(float r, float g, float b, float a);
    // Draws `node` as it currently is (its world transform, displayed opacity and colour) with
    // its subtree; a hidden node draws nothing. Outside begin()/end() it is a step of its own.
    void visit(const Node& node);
    // Which channels the following draws write, until end() restores all four.
    void setColorMask(ColorMask mask);

    void setBlendFunc(BlendFunc blend) { blend_ = blend; }
    BlendFunc blendFunc() const { return blend_; }

    // The texels as stored, rows top to bottom.
    Image readPixels() const;
    // Into the writable folder under `fileName`, encoded as `format` whatever the name says.
    // PNG keeps alpha (un-premultiplied, as PNG wants it); JPEG drops it.
    bool saveToFile(const std::string& fileName, ImageFormat format, int jpegQuality = 90);

    void draw(RenderQueue& queue, const Affine& toWorld, std::uint8_t opacity,
              Color3 color) const override;

    // GlResource
    void backUp() override;
    void forgetGl() override;

  protected:
    RenderTexture(int width, int height);

  private:
    // The GL target in the active renderer's context, made (with the kept picture) if needed.
    FrameBuffer* target() const;

    int width_;
    int height_;
    BlendFunc blend_;
    bool drawing_ = false;
    Renderer* drawingWith_ = nullptr;
    Ptr<Texture> texture_;
    mutable std::unique_ptr<FrameBuffer> frameBuffer_;
    mutable Renderer* owner_ = nullptr;
    // The picture while no GL target holds it: rows top to bottom; empty = transparent.
    mutable std::vector<std::uint8_t> kept_;
};

} // namespace eng
