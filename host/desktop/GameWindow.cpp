/*
 * Owns an SDL window and its OpenGL ES context, and converts between window points and drawable
 * pixels. open builds both and makes the context current, which the swap and pixel-reading calls
 * rely on. The sizes cached by refreshSize feed the conversions and readPixels, so it has to run
 * after a resize before those are used again.
 */
#include "GameWindow.h"

#include <GLES2/gl2.h>
#include <SDL.h>

#include <algorithm>

namespace {

// Room left for the title bar and frame the window manager adds around the drawable.
constexpr int kDecorationAllowance = 64;

} // namespace

// Example: 1000 x 1000 gives min(333, 250) = 250 units, so 750 x 1000. At least one unit is used,
// so the result is never below 3 x 4, even for an empty area.
void GameWindow::fitDesign(int width, int height, int& outWidth, int& outHeight) {
    // Whole pixels of 3:4: the width a multiple of 3, the height the matching multiple of 4.
    const int units = std::max(1, std::min(width / 3, height / 4));
    outWidth = units * 3;
    outHeight = units * 4;
}

std::unique_ptr<GameWindow> GameWindow::open(const char* title, int width, int height,
                                             std::string& error) {
    // The hint and attributes have to be set before the window is created, because SDL uses them
    // when it picks the driver and the window's pixel format.
    SDL_SetHint(SDL_HINT_OPENGL_ES_DRIVER, "1");
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);

    // One missing side is enough to have both chosen here.
    if (width <= 0 || height <= 0) {
        // The design size is the fallback when no display answers: 1024 - 64 = 960 leaves 240
        // units, a window of 720 x 960.
        SDL_Rect usable{0, 0, kDesignWidth, kDesignHeight};
        if (SDL_GetDisplayUsableBounds(0, &usable) != 0) {
            SDL_GetDisplayBounds(0, &usable);
        }
        fitDesign(usable.w, std::max(usable.h - kDecorationAllowance, 4), width, height);
    }

    // Held by the pointer from the start, so an early return destroys whatever was already made.
    // The error text is built before that cleanup can change SDL's last error.
    std::unique_ptr<GameWindow> window(new GameWindow());
    window->window_ = SDL_CreateWindow(
        title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
        SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_SHOWN);
    if (!window->window_) {
        error = std::string("cannot open a window: ") + SDL_GetError();
        return nullptr;
    }
    window->context_ = SDL_GL_CreateContext(window->window_);
    if (!window->context_) {
        error = std::string("cannot create an OpenGL ES 2.0 context: ") + SDL_GetError();
        return nullptr;
    }
    if (SDL_GL_MakeCurrent(window->window_, window->context_) != 0) {
        error = std::string("cannot use the OpenGL ES context: ") + SDL_GetError();
        return nullptr;
    }
    window->refreshSize();
    return window;
}

GameWindow::~GameWindow() {
    // The context goes before the window it was made for; either may be null after a failed open.
    if (context_) {
        SDL_GL_DeleteContext(context_);
    }
    if (window_) {
        SDL_DestroyWindow(window_);
    }
}

bool GameWindow::refreshSize() {
    SDL_GetWindowSize(window_, &windowWidth_, &windowHeight_);
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(window_, &w, &h);
    // The conversions divide by these sizes, so zero is raised to one. A change of the window size
    // alone is stored but not reported.
    windowWidth_ = std::max(windowWidth_, 1);
    windowHeight_ = std::max(windowHeight_, 1);
    w = std::max(w, 1);
    h = std::max(h, 1);
    const bool changed = w != pixelWidth_ || h != pixelHeight_;
    pixelWidth_ = w;
    pixelHeight_ = h;
    return changed;
}

eng::Vec2 GameWindow::toPixels(float windowX, float windowY) const {
    const float x = windowX * float(pixelWidth_) / float(windowWidth_);
    const float y = windowY * float(pixelHeight_) / float(windowHeight_);
    // With a 400-point window on 800 pixels, x = 100 becomes 200 and x = -5 becomes 0. The upper
    // bound is inclusive, so x can equal the pixel width, one past the last column.
    return {std::clamp(x, 0.0f, float(pixelWidth_)), std::clamp(y, 0.0f, float(pixelHeight_))};
}

eng::Vec2 GameWindow::toWindow(eng::Vec2 pixels) const {
    return {pixels.x * float(windowWidth_) / float(pixelWidth_),
            pixels.y * float(windowHeight_) / float(pixelHeight_)};
}

// The window itself stays open, so its size and position survive the change of context.
bool GameWindow::recreateContext(std::string& error) {
    SDL_GL_DeleteContext(context_);
    context_ = SDL_GL_CreateContext(window_);
    if (!context_ || SDL_GL_MakeCurrent(window_, context_) != 0) {
        error = std::string("cannot create a new OpenGL ES context: ") + SDL_GetError();
        return false;
    }
    return true;
}

bool GameWindow::waitForRefresh() {
    // The interval applies to the current context, so one must be current when this is called.
    return SDL_GL_SetSwapInterval(1) == 0;
}

int GameWindow::refreshRate() const {
    SDL_DisplayMode mode;
    const int display = SDL_GetWindowDisplayIndex(window_);
    if (display < 0 || SDL_GetCurrentDisplayMode(display, &mode) != 0) {
        return 0;
    }
    return mode.refresh_rate;
}

void GameWindow::present() {
    // The back buffer is undefined after a swap, so readPixels has to come before this.
    SDL_GL_SwapWindow(window_);
}

eng::Image GameWindow::readPixels() const {
    eng::Image image;
    image.width = pixelWidth_;
    image.height = pixelHeight_;
    const std::size_t row = std::size_t(pixelWidth_) * 4;
    std::vector<std::uint8_t> bottomUp(row * std::size_t(pixelHeight_));
    // Reads from the window's own framebuffer, which stays bound afterwards, as does the pack
    // alignment set next.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, pixelWidth_, pixelHeight_, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
    image.rgba.resize(bottomUp.size());
    for (int y = 0; y < pixelHeight_; ++y) {
        // GL returns the bottom row first, so the rows are copied in reverse: with a height of 3,
        // output row 0 comes from row 2.
        std::copy_n(&bottomUp[std::size_t(pixelHeight_ - 1 - y) * row], row,
                    &image.rgba[std::size_t(y) * row]);
    }
    // Drawing can leave other alpha values in the buffer, which would make a saved picture
    // see-through. Starting at 3 in steps of 4 touches just the alpha bytes.
    for (std::size_t i = 3; i < image.rgba.size(); i += 4) {
        image.rgba[i] = 255;
    }
    return image;
}
