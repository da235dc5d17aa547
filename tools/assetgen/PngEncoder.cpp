/*
 * Encodes a Canvas as a PNG in memory with libpng. encode() fetches RGBA pixels, gives libpng a
 * pointer to each row, and collects the output in a vector through appendBytes(). Failures leave
 * as std::runtime_error.
 */
#include "PngEncoder.h"

#include <png.h>
#include <stdexcept>

namespace assetgen {

namespace {

// libpng delivers the file in pieces, so each is appended; the io pointer is the vector given to
// png_set_write_fn.
void appendBytes(png_structp png, png_bytep data, png_size_t length) {
    auto* out = static_cast<std::vector<std::uint8_t>*>(png_get_io_ptr(png));
    out->insert(out->end(), data, data + length);
}

// Memory needs no flushing, but with a null callback libpng could use its default, which expects a
// FILE.
void noFlush(png_structp) {}

} // namespace

std::vector<std::uint8_t> PngEncoder::encode(const Canvas& canvas) {
    std::vector<std::uint8_t> out;
    const std::vector<std::uint8_t> pixels = canvas.toRgba8();
    std::vector<png_bytep> rows(static_cast<size_t>(canvas.height()));
    for (int y = 0; y < canvas.height(); ++y) {
        // Rows point into pixels, which must therefore outlive the writing. At width 768, row 2
        // starts at byte 2 * 768 * 4 = 6144.
        rows[y] = const_cast<png_bytep>(&pixels[static_cast<size_t>(y) * canvas.width() * 4]);
    }

    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    if (png == nullptr) {
        throw std::runtime_error("libpng: cannot create a writer");
    }
    png_infop info = png_create_info_struct(png);
    // A libpng error in the calls below jumps back here with a nonzero result, and the writer is
    // freed before the throw.
    if (info == nullptr || setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        throw std::runtime_error("libpng: encoding failed");
    }
    png_set_write_fn(png, &out, appendBytes, noFlush);
    png_set_compression_level(png, 6);
    png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_SUB | PNG_FILTER_UP | PNG_FILTER_PAETH);
    png_set_IHDR(png, info, static_cast<png_uint_32>(canvas.width()),
                 static_cast<png_uint_32>(canvas.height()), 8, PNG_COLOR_TYPE_RGBA,
                 PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_BASE, PNG_FILTER_TYPE_BASE);
    png_write_info(png, info);
    png_write_image(png, rows.data());
    png_write_end(png, info);
    png_destroy_write_struct(&png, &info);
    return out;
}

} // namespace assetgen
