/*
 * Creates, reads back and deletes a texture-backed framebuffer. The two GL names are the whole
 * state: both are zero before create(), after destroy() or forget(), and after a failed create().
 * Pixels cross between GL's bottom-up rows and the callers' top-down rows in create() and read(),
 * through the same in-place flip.
 */
#include "render/FrameBuffer.h"

#include "render/GlTexture.h"

#include <GLES2/gl2.h>

#include <algorithm>

namespace eng {

namespace {

// GL keeps rows bottom to top; pictures are held top to bottom.
void flipRowsInPlace(std::vector<std::uint8_t>& rgba, int width, int height) {
    const std::size_t row = std::size_t(width) * 4;
    // Rows are swapped in pairs from the outside in; with height 5, rows 0 and 4 then 1 and 3
    // change places, and row 2 stays.
    for (int top = 0, bottom = height - 1; top < bottom; ++top, --bottom) {
        std::swap_ranges(rgba.begin() + std::ptrdiff_t(std::size_t(top) * row),
                         rgba.begin() + std::ptrdiff_t(std::size_t(top + 1) * row),
                         rgba.begin() + std::ptrdiff_t(std::size_t(bottom) * row));
    }
}

} // namespace

FrameBuffer::FrameBuffer(int width, int height) : width_(width), height_(height) {}

FrameBuffer::~FrameBuffer() {
    destroy();
}

bool FrameBuffer::create(const std::vector<std::uint8_t>& rgbaTopDown, std::string& error) {
    destroy();
    if (width_ <= 0 || height_ <= 0) {
        error = "framebuffer size " + std::to_string(width_) + "x" + std::to_string(height_) +
                " is empty";
        return false;
    }
    // Both bindings are saved because GlTexture::create() leaves its new texture bound and the
    // framebuffer must be bound to attach it.
    GLint previousFramebuffer = 0, previousTexture = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previousFramebuffer);
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &previousTexture);

    const std::size_t bytes = std::size_t(width_) * std::size_t(height_) * 4;
    // Content of any other size than width x height x 4 bytes, not just an empty vector, is
    // replaced by transparent black.
    std::vector<std::uint8_t> initial =
        rgbaTopDown.size() == bytes ? rgbaTopDown : std::vector<std::uint8_t>(bytes, 0);
    flipRowsInPlace(initial, width_, height_);
    texture_ = GlTexture::create(width_, height_, initial.data());

    glGenFramebuffers(1, &framebuffer_);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture_, 0);
    const GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);

    // Restored before the status is examined, so the failure path also leaves the caller's
    // bindings in place.
    glBindFramebuffer(GL_FRAMEBUFFER, GLuint(previousFramebuffer));
    glBindTexture(GL_TEXTURE_2D, GLuint(previousTexture));
    if (status != GL_FRAMEBUFFER_COMPLETE) {
        error = "framebuffer " + std::to_string(width_) + "x" + std::to_string(height_) +
                " is incomplete (status " + std::to_string(status) + ")";
        destroy();
        return false;
    }
    return true;
}

void FrameBuffer::destroy() {
    if (framebuffer_) {
        glDeleteFramebuffers(1, &framebuffer_);
    }
    if (texture_) {
        glDeleteTextures(1, &texture_);
    }
    forget();
}

void FrameBuffer::forget() {
    framebuffer_ = 0;
    texture_ = 0;
}

std::vector<std::uint8_t> FrameBuffer::read() const {
    std::vector<std::uint8_t> rgba;
    read(rgba);
    return rgba;
}

void FrameBuffer::read(std::vector<std::uint8_t>& rgba) const {
    rgba.resize(std::size_t(width_) * std::size_t(height_) * 4);
    if (!framebuffer_) {
        // Without GL objects the result is still full size, filled with transparent black, and no
        // GL call is made.
        std::fill(rgba.begin(), rgba.end(), 0);
        return;
    }
    GLint previous = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    // Rows arrive without padding, matching the width x 4 bytes per row that the flip assumes.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width_, height_, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
    glBindFramebuffer(GL_FRAMEBUFFER, GLuint(previous));
    flipRowsInPlace(rgba, width_, height_);
}

} // namespace eng
