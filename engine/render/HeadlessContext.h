#pragma once

#include "io/ImageCodec.h"
#include "render/FrameBuffer.h"

#include <memory>
#include <string>

namespace eng {

// An OpenGL ES 2.0 context with no window: a surfaceless EGL display (Mesa), or a pbuffer
// where surfaceless contexts are not offered, drawing into an offscreen framebuffer of the
// window's size. It stays current from creation on. The EGL display is opened once and kept
// for the process.
class HeadlessContext {
  public:
    // Null with `error` naming the step that failed.
    static std::unique_ptr<HeadlessContext> create(int width, int height, std::string& error);
    ~HeadlessContext();
    HeadlessContext(const HeadlessContext&) = delete;
    HeadlessContext& operator=(const HeadlessContext&) = delete;

    int width() const { return width_; }
    int height() const { return height_; }
    // GL_RENDERER, for logs ("llvmpipe ...").
    const std::string& rendererName() const { return rendererName_; }

    // Makes the context current with its framebuffer bound.
    bool makeCurrent();
    // Throws the GL context away and makes a new one, as a phone does when the app returns
    // from the background: every GL name of the old one is void afterwards.
    bool recreate(std::string& error);

    // The framebuffer as drawn: RGBA8, rows top to bottom.
    Image readPixels() const;
    // The same into `image`, reusing its memory (for reading back every frame).
    void readPixels(Image& image) const;
    // A screenshot: the screen shows no alpha, so the picture is saved opaque.
    bool savePng(const std::string& path, std::string& error) const;

  private:
    HeadlessContext(int width, int height);
    bool open(std::string& error);
    bool makeContext(std::string& error);
    void dropContext();

    int width_;
    int height_;
    void* display_ = nullptr;
    void* config_ = nullptr;
    void* context_ = nullptr;
    void* pbuffer_ = nullptr;
    std::unique_ptr<FrameBuffer> target_;
    std::string rendererName_;
};

} // namespace eng
