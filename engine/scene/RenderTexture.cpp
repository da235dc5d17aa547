/*
 * Keeps a picture that nodes can be drawn into and shows it as a quad. The pixels live in a GL
 * target belonging to one renderer, or in kept_ while no target holds them. target() makes the GL
 * side on demand and hands kept_ over to it; backUp copies the pixels back, and has to run before
 * forgetGl for the picture to survive a lost context. begin and end bracket the drawing, and
 * drawingWith_ is set between them only when a target exists.
 */
#include "scene/RenderTexture.h"

#include "io/FileUtils.h"
#include "platform/Log.h"
#include "render/FrameBuffer.h"
#include "render/Renderer.h"
#include "scene/Sprite.h"

#include <algorithm>
#include <cmath>

namespace eng {

namespace {

std::uint8_t unitToByte(float v) {
    return std::uint8_t(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
}

// PNG holds straight alpha. Fully transparent texels keep what they hold.
void unpremultiply(std::vector<std::uint8_t>& rgba) {
    for (std::size_t i = 0; i + 3 < rgba.size(); i += 4) {
        const unsigned a = rgba[i + 3];
        if (a == 0 || a == 255) {
            continue;
        }
        // Divides by alpha with rounding: a stored 64 under alpha 128 becomes (64 * 255 + 64) /
        // 128 = 128. A channel larger than its alpha would pass 255, hence the min.
        for (std::size_t k = 0; k < 3; ++k) {
            rgba[i + k] = std::uint8_t(std::min(255u, (rgba[i + k] * 255u + a / 2) / a));
        }
    }
}

} // namespace

Ptr<RenderTexture> RenderTexture::create(int width, int height) {
    if (width <= 0 || height <= 0 || width > ImageCodec::kMaxSide ||
        height > ImageCodec::kMaxSide) {
        log("render texture: size %dx%d is not allowed", width, height);
        return nullptr;
    }
    return Ptr<RenderTexture>(new RenderTexture(width, height));
}

RenderTexture::RenderTexture(int width, int height)
    : width_(width), height_(height),
      texture_(make<Texture>("render texture", width, height, std::vector<std::uint8_t>{})) {
    setAnchorPoint({0.5f, 0.5f});
    setContentSize(Size(float(width), float(height)));
}

RenderTexture::~RenderTexture() {
    // Unregisters first, so the renderer is not left with a pointer to a destroyed node.
    if (owner_) {
        owner_->removeResource(this);
    }
    if (frameBuffer_) {
        frameBuffer_->destroy();
    }
    // The texture is reference counted apart from this node, so its handle is zeroed rather than
    // left naming the target's picture.
    texture_->setGlHandle(0);
}

// Returns the current target if the active renderer owns it, otherwise builds a new one. owner_ is
// set only after a successful create, so a non-null owner_ implies that frameBuffer_ exists. It is
// const because draw and its queued command need it, which is why the GL members are mutable.
FrameBuffer* RenderTexture::target() const {
    Renderer* renderer = Renderer::active();
    if (!renderer) {
        return nullptr;
    }
    if (owner_ == renderer && frameBuffer_ && frameBuffer_->isCreated()) {
        return frameBuffer_.get();
    }
    if (owner_) {
        // Another renderer's context: its names mean nothing here.
        owner_->removeResource(const_cast<RenderTexture*>(this));
        frameBuffer_->forget();
    }
    frameBuffer_ = std::make_unique<FrameBuffer>(width_, height_);
    std::string error;
    if (!frameBuffer_->create(kept_, error)) {
        log("render texture: %s", error.c_str());
        frameBuffer_.reset();
        owner_ = nullptr;
        return nullptr;
    }
    // Released only once the target has been made from it. A failed create returns earlier without
    // clearing it, so a later call can try again.
    kept_ = {};
    owner_ = renderer;
    renderer->addResource(const_cast<RenderTexture*>(this));
    texture_->setGlHandle(frameBuffer_->texture());
    return frameBuffer_.get();
}

void RenderTexture::begin() {
    if (drawing_) {
        return;
    }
    // Set even when no target can be made, so clear and visit still know they are inside a
    // begin/end pair. A nested begin is ignored, and the first end closes the pair.
    drawing_ = true;
    if (FrameBuffer* fb = target()) {
        // Remembered so that end pops the target from the renderer it was pushed on, even if
        // another one has become active meanwhile.
        drawingWith_ = owner_;
        drawingWith_->pushTarget(*fb);
    }
}

void RenderTexture::end() {
    if (!drawing_) {
        return;
    }
    drawing_ = false;
    if (drawingWith_) {
        drawingWith_->popTarget();
        drawingWith_ = nullptr;
    }
}

void RenderTexture::clear(float r, float g, float b, float a) {
    if (!drawing_) {
        // begin sets drawing_, so the inner call takes the other path and the recursion is one
        // level deep.
        begin();
        clear(r, g, b, a);
        end();
        return;
    }
    if (drawingWith_) {
        drawingWith_->clear(Color4F{r, g, b, a});
        return;
    }
    // With no target the colour fills kept_, at four bytes per texel; a target made later starts
    // from this picture.
    const std::uint8_t texel[4] = {unitToByte(r), unitToByte(g), unitToByte(b), unitToByte(a)};
    kept_.resize(std::size_t(width_) * std::size_t(height_) * 4);
    for (std::size_t i = 0; i < kept_.size(); i += 4) {
        std::copy(texel, texel + 4, kept_.begin() + std::ptrdiff_t(i));
    }
}

void RenderTexture::visit(const Node& node) {
    if (!drawing_) {
        begin();
        visit(node);
        end();
        return;
    }
    if (drawingWith_) {
        drawingWith_->visit(node);
    }
}

void RenderTexture::setColorMask(ColorMask mask) {
    // Has no effect outside begin and end, where drawingWith_ is null.
    if (drawingWith_) {
        drawingWith_->setColorMask(mask);
    }
}

Image RenderTexture::readPixels() const {
    Image image;
    image.width = width_;
    image.height = height_;
    Renderer* renderer = Renderer::active();
    if (renderer && owner_ == renderer && frameBuffer_ && frameBuffer_->isCreated()) {
        // Quads still waiting in the renderer must reach the target before it is read, or the
        // picture would lack the latest draws.
        renderer->flush();
        image.rgba = frameBuffer_->read();
    } else if (!kept_.empty()) {
        image.rgba = kept_;
    } else {
        // Nothing drawn and nothing kept still yields a full-sized, transparent image, so callers
        // can rely on the buffer matching width and height.
        image.rgba.assign(std::size_t(width_) * std::size_t(height_) * 4, 0);
    }
    return image;
}

bool RenderTexture::saveToFile(const std::string& fileName, ImageFormat format, int jpegQuality) {
    const std::string path = FileUtils::instance().writableFile(fileName);
    if (path.empty()) {
        log("render texture: cannot save \"%s\": no writable folder or not a plain file name",
            fileName.c_str());
        return false;
    }
    // This is a copy, so un-premultiplying it for PNG leaves the live picture unchanged.
    Image image = readPixels();
    std::string error;
    bool ok = false;
    switch (format) {
    case ImageFormat::Png:
        unpremultiply(image.rgba);
        ok = ImageCodec::writePng(image, path, error);
        break;
    case ImageFormat::Jpeg:
        ok = ImageCodec::writeJpeg(image, jpegQuality, path, error);
        break;
    case ImageFormat::Other:
        error = "no encoder for that format";
        break;
    }
    if (!ok) {
        log("render texture: cannot save \"%s\": %s", fileName.c_str(), error.c_str());
    }
    return ok;
}

void RenderTexture::draw(RenderQueue& queue, const Affine& toWorld, std::uint8_t opacity,
                         Color3 color) const {
    if (drawing_) {
        // Never sampled while it is the target being drawn into.
        return;
    }
    Renderer* renderer = Renderer::active();
    if (renderer && !(owner_ == renderer && frameBuffer_ && frameBuffer_->isCreated())) {
        // First drawn in this context (or after it was lost): the target is made, with the
        // kept picture, when the queue reaches this point.
        Ptr<RenderTexture> self(const_cast<RenderTexture*>(this));
        queue.addCommand([self] { self->target(); });
    }
    // GL keeps the texture's rows bottom first, so the picture is sampled upside down.
    queue.addQuad(texture_.get(),
                  Sprite::pictureQuad(contentSize(), toWorld, opacity, color, false, true), blend_);
}

void RenderTexture::backUp() {
    if (frameBuffer_ && frameBuffer_->isCreated()) {
        kept_ = frameBuffer_->read();
    }
}

// Forgets the GL names instead of destroying them, since their context is gone. Clearing
// drawingWith_ keeps a later end from popping a target off that renderer; until then, clear writes
// to kept_.
void RenderTexture::forgetGl() {
    if (frameBuffer_) {
        frameBuffer_->forget();
    }
    texture_->setGlHandle(0);
    owner_ = nullptr;
    drawingWith_ = nullptr;
}

} // namespace eng
