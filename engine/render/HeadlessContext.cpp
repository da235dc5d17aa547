/*
 * Opens an EGL display, makes an OpenGL ES 2 context on it and points drawing at an offscreen
 * framebuffer. create() runs open(), which picks the display, the config and, if needed, a
 * pbuffer, and then makeContext(), which builds everything that dies with the context. recreate()
 * repeats only that second half, so display, config and pbuffer outlive a context. Pixels are read
 * back from the offscreen framebuffer, not from an EGL surface.
 */
#include "render/HeadlessContext.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <GLES2/gl2.h>

#include <cstring>

namespace eng {

namespace {

// Matches whole words in a space-separated list, since strstr alone would find "EGL_EXT_image"
// inside "EGL_EXT_image_dma". A partial hit is skipped and the search goes on behind it; a null
// list holds nothing.
bool hasExtension(const char* list, const char* name) {
    if (!list) {
        return false;
    }
    const std::size_t length = std::strlen(name);
    for (const char* p = list; (p = std::strstr(p, name)) != nullptr; p += length) {
        const bool startsWord = p == list || p[-1] == ' ';
        const bool endsWord = p[length] == ' ' || p[length] == '\0';
        if (startsWord && endsWord) {
            return true;
        }
    }
    return false;
}

std::string eglFault(const char* step) {
    char code[32];
    // eglGetError reports on the latest EGL call of this thread and resets the code, so this has
    // to run before another EGL call is made.
    std::snprintf(code, sizeof code, "0x%04x", unsigned(eglGetError()));
    return std::string("EGL: ") + step + " failed (" + code + ")";
}

EGLDisplay surfacelessDisplay() {
    // Asking without a display yields the client extensions, which are known before a display
    // exists. The result is null where EGL does not support that query.
    const char* clientExtensions = eglQueryString(EGL_NO_DISPLAY, EGL_EXTENSIONS);
    if (!hasExtension(clientExtensions, "EGL_MESA_platform_surfaceless")) {
        return EGL_NO_DISPLAY;
    }
    auto getPlatformDisplay = reinterpret_cast<PFNEGLGETPLATFORMDISPLAYEXTPROC>(
        eglGetProcAddress("eglGetPlatformDisplayEXT"));
    if (!getPlatformDisplay) {
        return EGL_NO_DISPLAY;
    }
    return getPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
}

// Opened once and kept for the process: terminating a display unloads Mesa's driver, which
// leaves its allocations behind.
EGLDisplay processDisplay(std::string& error) {
    static EGLDisplay display = EGL_NO_DISPLAY;
    if (display != EGL_NO_DISPLAY) {
        return display;
    }
    EGLint major = 0, minor = 0;
    EGLDisplay candidate = surfacelessDisplay();
    // The default display is tried both when there is no surfaceless one and when that one does
    // not initialise.
    if (candidate == EGL_NO_DISPLAY || !eglInitialize(candidate, &major, &minor)) {
        candidate = eglGetDisplay(EGL_DEFAULT_DISPLAY);
        if (candidate == EGL_NO_DISPLAY || !eglInitialize(candidate, &major, &minor)) {
            error = eglFault("no display can be initialised; eglInitialize");
            // The static is left unset, so a later call tries again from the start.
            return EGL_NO_DISPLAY;
        }
    }
    display = candidate;
    return display;
}

} // namespace

std::unique_ptr<HeadlessContext> HeadlessContext::create(int width, int height,
                                                         std::string& error) {
    if (width <= 0 || height <= 0) {
        error = "headless context: size " + std::to_string(width) + "x" + std::to_string(height) +
                " is empty";
        return nullptr;
    }
    std::unique_ptr<HeadlessContext> context(new HeadlessContext(width, height));
    // When either step fails, the destructor releases whatever had been made up to then.
    if (!context->open(error) || !context->makeContext(error)) {
        return nullptr;
    }
    return context;
}

HeadlessContext::HeadlessContext(int width, int height) : width_(width), height_(height) {}

HeadlessContext::~HeadlessContext() {
    // The context goes first, because it may be current on the pbuffer.
    dropContext();
    if (pbuffer_) {
        eglDestroySurface(display_, pbuffer_);
    }
}

bool HeadlessContext::open(std::string& error) {
    EGLDisplay display = processDisplay(error);
    if (display == EGL_NO_DISPLAY) {
        return false;
    }
    display_ = display;
    if (!eglBindAPI(EGL_OPENGL_ES_API)) {
        error = eglFault("eglBindAPI(OpenGL ES)");
        return false;
    }
    // Decides whether a context can be current with no surface at all. If so, a surface type of 0
    // asks nothing of the config; leaving the attribute out would ask for window support.
    const bool surfaceless =
        hasExtension(eglQueryString(display, EGL_EXTENSIONS), "EGL_KHR_surfaceless_context");
    const EGLint attributes[] = {EGL_RENDERABLE_TYPE,
                                 EGL_OPENGL_ES2_BIT,
                                 EGL_SURFACE_TYPE,
                                 surfaceless ? 0 : EGL_PBUFFER_BIT,
                                 EGL_RED_SIZE,
                                 8,
                                 EGL_GREEN_SIZE,
                                 8,
                                 EGL_BLUE_SIZE,
                                 8,
                                 EGL_ALPHA_SIZE,
                                 8,
                                 EGL_NONE};
    EGLConfig config = nullptr;
    EGLint count = 0;
    if (!eglChooseConfig(display, attributes, &config, 1, &count) || count < 1) {
        error = eglFault("eglChooseConfig (RGBA8, OpenGL ES 2)");
        return false;
    }
    config_ = config;
    if (!surfaceless) {
        // One pixel is enough: the pbuffer only serves to make the context current, while drawing
        // goes to target_.
        const EGLint size[] = {EGL_WIDTH, 1, EGL_HEIGHT, 1, EGL_NONE};
        pbuffer_ = eglCreatePbufferSurface(display, config, size);
        if (pbuffer_ == EGL_NO_SURFACE) {
            error = eglFault("eglCreatePbufferSurface");
            return false;
        }
    }
    return true;
}

bool HeadlessContext::makeContext(std::string& error) {
    const EGLint attributes[] = {EGL_CONTEXT_CLIENT_VERSION, 2, EGL_NONE};
    context_ = eglCreateContext(display_, config_, EGL_NO_CONTEXT, attributes);
    if (context_ == EGL_NO_CONTEXT) {
        // Null tells dropContext() that there is nothing to destroy.
        context_ = nullptr;
        error = eglFault("eglCreateContext (OpenGL ES 2)");
        return false;
    }
    // In the surfaceless case pbuffer_ is still null, which is EGL_NO_SURFACE.
    if (!eglMakeCurrent(display_, pbuffer_, pbuffer_, context_)) {
        error = eglFault("eglMakeCurrent");
        return false;
    }
    if (const auto* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER))) {
        rendererName_ = name;
    }
    target_ = std::make_unique<FrameBuffer>(width_, height_);
    if (!target_->create({}, error)) {
        error = "headless context: " + error;
        return false;
    }
    // FrameBuffer::create() restores the earlier binding, so the target has to be bound explicitly
    // afterwards.
    glBindFramebuffer(GL_FRAMEBUFFER, target_->framebuffer());
    glViewport(0, 0, width_, height_);
    return true;
}

void HeadlessContext::dropContext() {
    if (!context_) {
        return;
    }
    if (target_) {
        // GL names can only be deleted while their context is current, so the target goes before
        // the context is released.
        target_->destroy();
    }
    target_.reset();
    eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    eglDestroyContext(display_, context_);
    context_ = nullptr;
}

bool HeadlessContext::makeCurrent() {
    if (!context_ || !eglMakeCurrent(display_, pbuffer_, pbuffer_, context_)) {
        return false;
    }
    glBindFramebuffer(GL_FRAMEBUFFER, target_->framebuffer());
    glViewport(0, 0, width_, height_);
    return true;
}

bool HeadlessContext::recreate(std::string& error) {
    dropContext();
    return makeContext(error);
}

Image HeadlessContext::readPixels() const {
    Image image;
    readPixels(image);
    return image;
}

void HeadlessContext::readPixels(Image& image) const {
    image.width = width_;
    image.height = height_;
    if (target_) {
        target_->read(image.rgba);
    } else {
        // Without a target the image still has its full size, in transparent black.
        image.rgba.assign(std::size_t(width_) * std::size_t(height_) * 4, 0);
    }
}

bool HeadlessContext::savePng(const std::string& path, std::string& error) const {
    Image image = readPixels();
    // Alpha is every fourth byte, starting at 3. Only the copy is changed; the framebuffer keeps
    // its alpha.
    for (std::size_t i = 3; i < image.rgba.size(); i += 4) {
        image.rgba[i] = 255;
    }
    return ImageCodec::writePng(image, path, error);
}

} // namespace eng
