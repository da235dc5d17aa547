#pragma once

#include "core/Math.h"
#include "io/ImageCodec.h"

#include <memory>
#include <string>

struct SDL_Window;

// The desktop window: SDL2 with an OpenGL ES 2.0 context (Mesa provides one under X), which
// stays current for the window's life. Window coordinates are SDL's points; the game draws
// in the drawable's pixels, which differ on high-density screens.
class GameWindow {
  public:
    static constexpr int kDesignWidth = 768;
    static constexpr int kDesignHeight = 1024;

    // Needs SDL's video subsystem. `width` x `height` is the drawable size asked for; 0 x 0
    // opens the largest 3:4 window that fits the display. Null with `error` set.
    static std::unique_ptr<GameWindow> open(const char* title, int width, int height,
                                            std::string& error);
    ~GameWindow();
    GameWindow(const GameWindow&) = delete;
    GameWindow& operator=(const GameWindow&) = delete;

    // The largest size of the design's 3:4 shape inside `width` x `height`.
    static void fitDesign(int width, int height, int& outWidth, int& outHeight);

    int pixelWidth() const { return pixelWidth_; }
    int pixelHeight() const { return pixelHeight_; }
    // Reads the sizes again after the window changed; true when the drawable size changed.
    bool refreshSize();
    // A point of the window (SDL's coordinates) in drawable pixels, origin top left, kept
    // inside the drawable.
    eng::Vec2 toPixels(float windowX, float windowY) const;
    // The other way.
    eng::Vec2 toWindow(eng::Vec2 pixels) const;

    // Throws the GL context away and makes a new one, as a phone does when the app returns
    // from the background; every GL name of the old one is void afterwards.
    bool recreateContext(std::string& error);

    // Swaps waiting for the display's refresh; false when the driver will not.
    bool waitForRefresh();
    // The display's refresh rate in Hz, 0 when unknown.
    int refreshRate() const;
    void present();

    // The back buffer as drawn so far (RGBA8, rows top to bottom, opaque).
    eng::Image readPixels() const;

  private:
    GameWindow() = default;

    SDL_Window* window_ = nullptr;
    void* context_ = nullptr; // SDL_GLContext
    int windowWidth_ = 1;
    int windowHeight_ = 1;
    int pixelWidth_ = 1;
    int pixelHeight_ = 1;
};
