#pragma once

#include "io/ImageCodec.h"

#include <ctime>
#include <string>

// Copies the picture the game saved for sharing into the player's pictures folder, under
// Vantrelle/, named after the moment of the share and with the extension its content calls
// for (the game writes JPEG bytes under a .png name).
class PictureExport {
  public:
    static constexpr const char* kSubfolder = "Vantrelle";

    // ".png", ".jpg", or empty for content that is neither.
    static std::string extensionFor(eng::ImageFormat format);
    // "Vantrelle-2026-12-23-091530.jpg" for a JPEG shared at that local time.
    static std::string fileName(eng::ImageFormat format, const std::tm& localTime);

    // Copies `source` to `picturesFolder`/Vantrelle/, never over an existing file (a second
    // share within the same second gets "-2", "-3", ...). `savedPath` is the new file.
    static bool save(const std::string& source, const std::string& picturesFolder,
                     const std::tm& localTime, std::string& savedPath, std::string& error);
};
