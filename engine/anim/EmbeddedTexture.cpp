/*
 * Turns base64 text from a data file into a texture. The decoded bytes are inflated when their
 * first two bytes look like a gzip or zlib header, and otherwise go unchanged to the image codec,
 * whose pixels are moved into the texture. A failure at a step ends the work with a null result.
 */
#include "anim/EmbeddedTexture.h"

#include "io/Base64.h"
#include "io/ImageCodec.h"

#include <zlib.h>

#include <cstdint>
#include <utility>
#include <vector>

namespace eng {

namespace {

bool isGzip(const std::vector<std::uint8_t>& b) {
    return b.size() >= 2 && b[0] == 0x1f && b[1] == 0x8b;
}

// A zlib stream starts with a deflate method byte whose header checksum holds.
bool isZlib(const std::vector<std::uint8_t>& b) {
    // The two bytes, read as one big-endian number, must divide by 31: 0x78 0x9c is 30876, or 31 *
    // 996. A PNG starts with 0x89, whose low four bits are 9, so it is not taken for zlib.
    return b.size() >= 2 && (b[0] & 0x0f) == 8 && ((b[0] << 8) | b[1]) % 31 == 0;
}

// `fault` must come in empty, because the result is read from it. After a failure `out` may hold
// part of the data.
bool inflateAll(const std::vector<std::uint8_t>& in, int windowBits, std::vector<std::uint8_t>& out,
                std::string& fault) {
    z_stream zs{};
    if (inflateInit2(&zs, windowBits) != Z_OK) {
        fault = "cannot start decompression";
        return false;
    }
    zs.next_in = const_cast<Bytef*>(in.data());
    zs.avail_in = uInt(in.size());
    std::uint8_t chunk[16384];
    int rc = Z_OK;
    while (rc != Z_STREAM_END) {
        zs.next_out = chunk;
        zs.avail_out = sizeof chunk;
        rc = inflate(&zs, Z_NO_FLUSH);
        if (rc != Z_OK && rc != Z_STREAM_END) {
            fault = "compressed data is damaged";
            break;
        }
        // The limit is checked after each chunk, so `out` passes it by at most one chunk.
        out.insert(out.end(), chunk, chunk + (sizeof chunk - zs.avail_out));
        if (out.size() > EmbeddedTexture::kMaxInflatedBytes) {
            fault = "decompressed data is too large";
            break;
        }
        // Input is used up while output room remains, so the stream stopped before its end marker.
        if (rc == Z_OK && zs.avail_in == 0 && zs.avail_out != 0) {
            fault = "compressed data is truncated";
            break;
        }
    }
    inflateEnd(&zs);
    return fault.empty();
}

} // namespace

Ptr<Texture> EmbeddedTexture::decode(const std::string& base64, const std::string& name,
                                     std::string& error) {
    auto bytes = Base64::decode(base64);
    if (!bytes || bytes->empty()) {
        error = name + ": embedded picture is not valid base64";
        return nullptr;
    }
    std::vector<std::uint8_t> picture;
    if (isGzip(*bytes) || isZlib(*bytes)) {
        std::string fault;
        // 32 + 15: let zlib tell gzip from zlib headers itself.
        if (!inflateAll(*bytes, 32 + MAX_WBITS, picture, fault)) {
            error = name + ": embedded picture: " + fault;
            return nullptr;
        }
    } else {
        picture = std::move(*bytes);
    }
    Image image;
    if (!ImageCodec::decode(picture, name, image, error)) {
        return nullptr;
    }
    return make<Texture>(name, image.width, image.height, std::move(image.rgba));
}

} // namespace eng
