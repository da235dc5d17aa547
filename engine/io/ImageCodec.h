#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace eng {

// Decoded picture: RGBA8, straight alpha, rows top to bottom.
struct Image {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;
};

enum class ImageFormat { Png, Jpeg, Other };

struct ImageInfo {
    ImageFormat format = ImageFormat::Other;
    int width = 0;
    int height = 0;
};

// PNG and JPEG by content (never by file extension). Every failure is a message naming the
// file and the fault; nothing throws.
class ImageCodec {
  public:
    // Larger pictures are refused before any pixel memory is taken.
    static constexpr int kMaxSide = 8192;

    static ImageFormat sniff(const std::uint8_t* data, std::size_t size);
    static ImageFormat sniff(const std::vector<std::uint8_t>& bytes) {
        return sniff(bytes.data(), bytes.size());
    }
    // "png", "jpeg" or "other".
    static const char* formatName(ImageFormat format);

    // Format and size from the header alone.
    static bool readInfo(const std::vector<std::uint8_t>& bytes, const std::string& name,
                         ImageInfo& info, std::string& error);
    static bool decode(const std::vector<std::uint8_t>& bytes, const std::string& name,
                       Image& image, std::string& error);

    static bool encodePng(const Image& image, std::vector<std::uint8_t>& out, std::string& error);
    // Alpha is dropped; quality 1..100.
    static bool encodeJpeg(const Image& image, int quality, std::vector<std::uint8_t>& out,
                           std::string& error);
    // Write the encoded bytes to `path` through a temporary file and a rename.
    static bool writePng(const Image& image, const std::string& path, std::string& error);
    static bool writeJpeg(const Image& image, int quality, const std::string& path,
                          std::string& error);
};

} // namespace eng
