/*
 * Walks a node tree, collects its quads and commands in draw order, and turns them into GL calls.
 * addQuad() appends vertices and extends or starts a run; flush() uploads the vertices, replays
 * the runs and commands in order, then empties the queue. Anything that changes the target, the
 * colour mask or the cleared content flushes first, so queued quads are drawn under the state they
 * were queued for. Textures are uploaded when first drawn and kept until nobody else refers to
 * them. GL objects are made lazily and rebuilt after contextLost().
 */
#include "render/Renderer.h"

#include "io/Texture.h"
#include "platform/Log.h"
#include "render/FrameBuffer.h"
#include "render/GlResource.h"
#include "render/GlTexture.h"
#include "scene/Node.h"
#include "scene/Scene.h"
#include "time/Director.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <cstddef>

namespace eng {

namespace {

Renderer* activeRenderer = nullptr;

// Scales a channel by alpha/255, rounding to the nearest value: 200 at alpha 128 gives 25727 / 255
// = 100. Alpha 255 leaves the channel as it is.
std::uint8_t premultiply(std::uint8_t channel, std::uint8_t alpha) {
    return std::uint8_t((unsigned(channel) * alpha + 127) / 255);
}

} // namespace

Renderer::Renderer() = default;

Renderer::~Renderer() {
    if (activeRenderer == this) {
        activeRenderer = nullptr;
    }
    // Walks a copy, so a resource that unregisters itself in forgetGl() does not disturb the loop.
    for (GlResource* resource : std::vector<GlResource*>(resources_)) {
        resource->forgetGl();
    }
    for (const Ptr<Texture>& texture : uploaded_) {
        const GLuint name = texture->glHandle();
        glDeleteTextures(1, &name);
        texture->setGlHandle(0);
    }
    if (glReady_) {
        glDeleteBuffers(1, &vertexBuffer_);
        glDeleteBuffers(1, &indexBuffer_);
    }
}

Renderer* Renderer::active() {
    return activeRenderer;
}

void Renderer::setActive(Renderer* renderer) {
    activeRenderer = renderer;
}

// Colours are already multiplied by alpha on the CPU, so a source factor of GL_SRC_ALPHA would
// apply alpha a second time. It becomes GL_ONE; other factors pass unchanged.
BlendFunc Renderer::glBlend(BlendFunc requested) {
    constexpr unsigned kSrcAlpha = 770, kOne = 1;
    if (requested.src == kSrcAlpha) {
        requested.src = kOne;
    }
    return requested;
}

void Renderer::renderFrame(const Node* root, Size design, int pixelWidth, int pixelHeight) {
    if (!ensureGl()) {
        discard();
        return;
    }
    glViewport(0, 0, pixelWidth, pixelHeight);
    targetPoints_ = design;
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_CULL_FACE);
    clear(Color4F{0, 0, 0, 1});
    if (root) {
        visit(*root);
    }
    flush();
    // Has to follow flush(): queued entries hold references of their own, which would make their
    // textures look used.
    releaseUnusedTextures();
}

void Renderer::renderRunningScene(int pixelWidth, int pixelHeight) {
    Director& director = Director::instance();
    renderFrame(director.runningScene(), director.winSize(), pixelWidth, pixelHeight);
}

void Renderer::visit(const Node& node) {
    visitTree(node, node.nodeToWorld());
}

// Relies on children() being in ascending z order. With z values -1, 0 and 2, the first child is
// drawn before the node and the other two after it. An invisible node hides its whole subtree.
void Renderer::visitTree(const Node& node, const Affine& toWorld) {
    if (!node.isVisible()) {
        return;
    }
    const std::vector<Node*> children = node.children();
    std::size_t i = 0;
    for (; i < children.size() && children[i]->zOrder() < 0; ++i) {
        visitTree(*children[i], toWorld * children[i]->nodeToParent());
    }
    node.draw(*this, toWorld, node.displayedOpacity(), node.displayedColor());
    for (; i < children.size(); ++i) {
        visitTree(*children[i], toWorld * children[i]->nodeToParent());
    }
}

void Renderer::addQuad(Texture* texture, const QuadVertices& quad, BlendFunc blend) {
    if (!texture) {
        return;
    }
    blend = glBlend(blend);
    const int quadIndex = int(vertices_.size() / 4);
    // Only the latest entry can be extended, which keeps draw order: textures A, A, B, A give
    // three runs of 2, 1 and 1 quads.
    if (entries_.empty() || entries_.back().texture.get() != texture ||
        entries_.back().blend != blend) {
        entries_.push_back(Entry{Ptr<Texture>(texture), blend, quadIndex, 0, -1});
    }
    ++entries_.back().quadCount;
    const Color4 c = quad.color;
    const std::uint8_t r = premultiply(c.r, c.a), g = premultiply(c.g, c.a),
                       b = premultiply(c.b, c.a);
    for (int k = 0; k < 4; ++k) {
        vertices_.push_back(Vertex{quad.position[k].x, quad.position[k].y, quad.uv[k].x,
                                   quad.uv[k].y, r, g, b, c.a});
    }
}

void Renderer::addCommand(std::function<void()> command) {
    commands_.push_back(std::move(command));
    // A null texture marks the entry as a command. It matches no quad's texture, so the next quad
    // starts a new run.
    entries_.push_back(Entry{nullptr, {}, 0, 0, int(commands_.size()) - 1});
}

void Renderer::discard() {
    vertices_.clear();
    entries_.clear();
    commands_.clear();
}

bool Renderer::ensureGl() {
    if (glReady_) {
        return true;
    }
    // A failed shader build is remembered, so it is not retried and logged each frame;
    // contextLost() clears the flag.
    if (glFailed_) {
        return false;
    }
    std::string error;
    if (!program_.create(error)) {
        log("renderer: %s", error.c_str());
        glFailed_ = true;
        return false;
    }
    std::vector<std::uint16_t> indices(std::size_t(kMaxQuadsPerDraw) * 6);
    for (int q = 0; q < kMaxQuadsPerDraw; ++q) {
        // Corners bottom-left, bottom-right, top-left, top-right: two triangles.
        const auto base = std::uint16_t(q * 4);
        const std::uint16_t quad[6] = {base,
                                       std::uint16_t(base + 1),
                                       std::uint16_t(base + 2),
                                       std::uint16_t(base + 2),
                                       std::uint16_t(base + 1),
                                       std::uint16_t(base + 3)};
        std::copy(quad, quad + 6, indices.begin() + std::ptrdiff_t(q) * 6);
    }
    glGenBuffers(1, &vertexBuffer_);
    glGenBuffers(1, &indexBuffer_);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(indices.size() * sizeof(std::uint16_t)),
                 indices.data(), GL_STATIC_DRAW);
    glReady_ = true;
    return true;
}

void Renderer::bindState() {
    program_.use();
    program_.setTargetSize(targetPoints_.width, targetPoints_.height);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
    glEnableVertexAttribArray(QuadProgram::kPosition);
    glEnableVertexAttribArray(QuadProgram::kUv);
    glEnableVertexAttribArray(QuadProgram::kColor);
    glActiveTexture(GL_TEXTURE0);
    glEnable(GL_BLEND);
    applyColorMask();
}

void Renderer::flush() {
    // Commands may call methods that flush. The nested call returns at once, as the entries before
    // the command are already drawn. A command must not queue quads or commands, since the vectors
    // are being walked and are emptied afterwards.
    if (flushing_ || entries_.empty()) {
        return;
    }
    if (!ensureGl()) {
        discard();
        return;
    }
    flushing_ = true;
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(vertices_.size() * sizeof(Vertex)), vertices_.data(),
                 GL_STREAM_DRAW);
    bindState();
    for (const Entry& entry : entries_) {
        if (!entry.texture) {
            commands_[std::size_t(entry.command)]();
            // A command may leave any GL state behind.
            bindState();
            continue;
        }
        drawRun(entry);
    }
    flushing_ = false;
    discard();
}

void Renderer::drawRun(const Entry& entry) {
    const GLuint handle = textureHandle(entry.texture.get());
    // A texture that cannot be uploaded skips its run; later runs have their own firstQuad and are
    // unaffected.
    if (!handle) {
        return;
    }
    glBindTexture(GL_TEXTURE_2D, handle);
    glBlendFunc(entry.blend.src, entry.blend.dst);
    // Long runs are split to fit the index buffer. The indices start at vertex 0 for each draw, so
    // the attribute pointers move instead: a run with firstQuad 3 starts 12 vertices into the
    // buffer.
    for (int first = entry.firstQuad, left = entry.quadCount; left > 0;) {
        const int count = std::min(left, kMaxQuadsPerDraw);
        const std::size_t base = std::size_t(first) * 4 * sizeof(Vertex);
        glVertexAttribPointer(QuadProgram::kPosition, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                              reinterpret_cast<const void*>(base + offsetof(Vertex, x)));
        glVertexAttribPointer(QuadProgram::kUv, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                              reinterpret_cast<const void*>(base + offsetof(Vertex, u)));
        glVertexAttribPointer(QuadProgram::kColor, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex),
                              reinterpret_cast<const void*>(base + offsetof(Vertex, r)));
        glDrawElements(GL_TRIANGLES, count * 6, GL_UNSIGNED_SHORT, nullptr);
        ++stats_.drawCalls;
        stats_.quads += count;
        first += count;
        left -= count;
    }
}

unsigned Renderer::textureHandle(Texture* texture) {
    if (texture->glHandle()) {
        return texture->glHandle();
    }
    const int w = texture->width(), h = texture->height();
    const std::vector<std::uint8_t>& pixels = texture->pixels();
    // Missing or mismatched pixels give 0, and nothing is cached, so the check is repeated at the
    // next draw.
    if (w <= 0 || h <= 0 || pixels.size() != std::size_t(w) * std::size_t(h) * 4) {
        return 0;
    }
    // Linear filtering blends neighbouring texels, and premultiplying first stops the colour of
    // transparent ones from bleeding into edges. The texture's own pixels stay straight.
    std::vector<std::uint8_t> premultiplied(pixels.size());
    for (std::size_t i = 0; i < pixels.size(); i += 4) {
        const std::uint8_t a = pixels[i + 3];
        premultiplied[i] = premultiply(pixels[i], a);
        premultiplied[i + 1] = premultiply(pixels[i + 1], a);
        premultiplied[i + 2] = premultiply(pixels[i + 2], a);
        premultiplied[i + 3] = a;
    }
    // Row 0 of the picture (its top) is texture row 0, so v = 0 is the top edge.
    const GLuint name = GlTexture::create(w, h, premultiplied.data());
    texture->setGlHandle(name);
    // This reference keeps the texture object alive until its GL name has been deleted or dropped.
    uploaded_.emplace_back(texture);
    ++stats_.textureUploads;
    return name;
}

void Renderer::releaseUnusedTextures() {
    std::erase_if(uploaded_, [](const Ptr<Texture>& texture) {
        // A count of 1 means that uploaded_ holds the last reference.
        if (texture->referenceCount() > 1) {
            return false;
        }
        const GLuint name = texture->glHandle();
        glDeleteTextures(1, &name);
        texture->setGlHandle(0);
        return true;
    });
}

void Renderer::applyColorMask() const {
    glColorMask(mask_.r, mask_.g, mask_.b, mask_.a);
}

void Renderer::clear(Color4F color) {
    flush();
    // glClear obeys the colour mask, so it is opened for the clear and then put back.
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glClearColor(color.r, color.g, color.b, color.a);
    glClear(GL_COLOR_BUFFER_BIT);
    applyColorMask();
}

void Renderer::setColorMask(ColorMask mask) {
    flush();
    mask_ = mask;
    applyColorMask();
}

void Renderer::pushTarget(const FrameBuffer& target) {
    flush();
    SavedTarget saved{};
    // The current binding and viewport are read from GL, so popTarget() also returns to a
    // framebuffer that was bound outside the renderer.
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &saved.framebuffer);
    glGetIntegerv(GL_VIEWPORT, saved.viewport);
    saved.points = targetPoints_;
    saved.mask = mask_;
    targets_.push_back(saved);
    glBindFramebuffer(GL_FRAMEBUFFER, target.framebuffer());
    glViewport(0, 0, target.width(), target.height());
    // Inside a pushed target one point is one pixel.
    targetPoints_ = Size(float(target.width()), float(target.height()));
}

void Renderer::popTarget() {
    if (targets_.empty()) {
        return;
    }
    // Quads queued for the pushed target must be drawn while it is still bound.
    flush();
    const SavedTarget saved = targets_.back();
    targets_.pop_back();
    glBindFramebuffer(GL_FRAMEBUFFER, GLuint(saved.framebuffer));
    glViewport(saved.viewport[0], saved.viewport[1], saved.viewport[2], saved.viewport[3]);
    targetPoints_ = saved.points;
    mask_ = saved.mask;
    applyColorMask();
}

void Renderer::contextLost() {
    // The queue is dropped rather than flushed, since its GL objects are gone.
    discard();
    for (const Ptr<Texture>& texture : uploaded_) {
        // The names are zeroed without being deleted: in a new context the same numbers may belong
        // to other textures.
        texture->setGlHandle(0);
    }
    uploaded_.clear();
    // The list is moved out first, so removeResource() called from forgetGl() cannot disturb the
    // loop.
    const std::vector<GlResource*> resources = std::move(resources_);
    resources_.clear();
    for (GlResource* resource : resources) {
        resource->forgetGl();
    }
    program_.forget();
    vertexBuffer_ = indexBuffer_ = 0;
    // The next ensureGl() builds the program and buffers again.
    glReady_ = false;
    glFailed_ = false;
    targets_.clear();
    mask_ = ColorMask::all();
}

void Renderer::backUpResources() {
    // Queued drawing must reach the resources before they copy their contents, which needs the
    // context still alive; call this before contextLost().
    flush();
    for (GlResource* resource : resources_) {
        resource->backUp();
    }
}

void Renderer::addResource(GlResource* resource) {
    // A resource registered twice is kept once, so it is notified once. The pointer is not owned.
    if (std::find(resources_.begin(), resources_.end(), resource) == resources_.end()) {
        resources_.push_back(resource);
    }
}

void Renderer::removeResource(GlResource* resource) {
    std::erase(resources_, resource);
}

} // namespace eng
