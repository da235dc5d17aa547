/*
 * Decodes and encodes PNG and JPEG pictures held in memory, with sniff choosing the library from
 * the leading bytes. PNG goes through libpng's simplified API, which reports failure by return
 * value. JPEG goes through libjpeg, whose errors jump back into jpegRead or jpegWrite and are
 * turned into a return value there. Sizes are checked between reading the header and taking pixel
 * memory, and the caller's Image is filled only after the whole picture has decoded. The file
 * writers encode in memory first and then hand the bytes to AtomicFile.
 */
#include "io/ImageCodec.h"

#include "io/AtomicFile.h"

#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <jpeglib.h>
#include <png.h>

namespace eng {
namespace {

const std::uint8_t kPngSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};

std::string tooLarge(const std::string& name, unsigned w, unsigned h) {
    return name + ": image too large (" + std::to_string(w) + " x " + std::to_string(h) +
           ", limit " + std::to_string(ImageCodec::kMaxSide) + " x " +
           std::to_string(ImageCodec::kMaxSide) + ")";
}

// Takes unsigned values as both libraries report them, so the limit is applied before anything is
// narrowed to int. Within the limit the largest picture needs 8192 * 8192 * 4 = 268435456 bytes.
bool checkSize(const std::string& name, unsigned w, unsigned h, std::string& error) {
    if (w == 0 || h == 0) {
        error =
            name + ": image has no pixels (" + std::to_string(w) + " x " + std::to_string(h) + ")";
        return false;
    }
    if (w > unsigned(ImageCodec::kMaxSide) || h > unsigned(ImageCodec::kMaxSide)) {
        error = tooLarge(name, w, h);
        return false;
    }
    return true;
}

// The encoders read height rows of width * 4 bytes straight from rgba, so its length must match
// exactly: 2 x 3 pixels need 24 bytes. The signs are tested first, since a negative side would
// turn into a huge std::size_t in the product.
bool validImage(const Image& image, std::string& error) {
    if (image.width <= 0 || image.height <= 0 || image.width > ImageCodec::kMaxSide ||
        image.height > ImageCodec::kMaxSide ||
        image.rgba.size() != std::size_t(image.width) * std::size_t(image.height) * 4) {
        error = "image to encode has a bad size (" + std::to_string(image.width) + " x " +
                std::to_string(image.height) + ", " + std::to_string(image.rgba.size()) + " bytes)";
        return false;
    }
    return true;
}

// ---- PNG (libpng's simplified API keeps its longjmp inside the library) ----

bool pngBegin(const std::vector<std::uint8_t>& bytes, const std::string& name, png_image& png,
              std::string& error) {
    // libpng requires the structure to be zeroed and its version set before the first call.
    std::memset(&png, 0, sizeof png);
    png.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&png, bytes.data(), bytes.size())) {
        // The message lives inside png, so it is copied into error before the structure is
        // released.
        error = name + ": corrupt PNG: " + png.message;
        png_image_free(&png);
        return false;
    }
    if (!checkSize(name, png.width, png.height, error)) {
        png_image_free(&png);
        return false;
    }
    // On success png still holds the open reader, and the caller must finish the read or call
    // png_image_free. On failure it has already been released here.
    return true;
}

bool decodePng(const std::vector<std::uint8_t>& bytes, const std::string& name, Image& image,
               std::string& error) {
    png_image png;
    if (!pngBegin(bytes, name, png, error)) {
        return false;
    }
    // Has to be set before PNG_IMAGE_SIZE, which works out the bytes per pixel from the format.
    // Whatever the file stores, libpng converts it to RGBA.
    png.format = PNG_FORMAT_RGBA;
    std::vector<std::uint8_t> pixels(PNG_IMAGE_SIZE(png));
    // A row stride of 0 means tightly packed rows from top to bottom, the layout Image expects.
    if (!png_image_finish_read(&png, nullptr, pixels.data(), 0, nullptr)) {
        error = name + ": corrupt PNG: " + png.message;
        png_image_free(&png);
        return false;
    }
    image.width = int(png.width);
    image.height = int(png.height);
    // Moved only after a complete read, so a corrupt file leaves the caller's image unchanged.
    image.rgba = std::move(pixels);
    png_image_free(&png);
    return true;
}

// ---- JPEG (errors longjmp back to the setjmp in the same function; no C++ objects are
// created between the two) ----

struct JpegError {
    // Must stay the first member: libjpeg knows only the address of manager, and jpegFail casts it
    // back to the whole JpegError.
    jpeg_error_mgr manager;
    std::jmp_buf jump;
    char message[JMSG_LENGTH_MAX];
};

// libjpeg does not expect error_exit to return, so this formats the text into the JpegError and
// jumps to the setjmp of the running jpegRead or jpegWrite. The jump skips destructors, so that
// function must still be active and have no C++ objects waiting for cleanup.
void jpegFail(j_common_ptr info) {
    auto* err = reinterpret_cast<JpegError*>(info->err);
    (*info->err->format_message)(info, err->message);
    std::longjmp(err->jump, 1);
}

// A warning means damaged data (a truncated file decodes as grey otherwise): refuse it.
void jpegMessage(j_common_ptr info, int level) {
    // libjpeg passes -1 for a warning and 0 or more for trace messages, which are dropped.
    if (level < 0) {
        jpegFail(info);
    }
}

void jpegInitError(jpeg_common_struct& info, JpegError& err) {
    // jpeg_std_error fills in the whole table, so the two handlers have to be replaced after it.
    info.err = jpeg_std_error(&err.manager);
    err.manager.error_exit = jpegFail;
    err.manager.emit_message = jpegMessage;
    err.message[0] = '\0';
}

// Reads the header, and the pixels when `image` is given. Returns false with `message` set.
bool jpegRead(const std::vector<std::uint8_t>& bytes, ImageInfo& info, Image* image, JpegError& err,
              std::vector<std::uint8_t>& pixels, bool& sizeRefused) {
    jpeg_decompress_struct cinfo;
    jpegInitError(*reinterpret_cast<jpeg_common_struct*>(&cinfo), err);
    jpeg_create_decompress(&cinfo);
    // A libjpeg error in the calls below lands in this branch, with the text already in
    // err.message. The pixel vector belongs to decodeJpeg, outside the jump, so it is still
    // destroyed normally.
    if (setjmp(err.jump)) {
        jpeg_destroy_decompress(&cinfo);
        return false;
    }
    jpeg_mem_src(&cinfo, bytes.data(), static_cast<unsigned long>(bytes.size()));
    jpeg_read_header(&cinfo, TRUE);
    // Filled before the size test because decodeJpeg builds its message from these numbers. After
    // a size refusal info therefore holds the refused width and height.
    info.format = ImageFormat::Jpeg;
    info.width = int(cinfo.image_width);
    info.height = int(cinfo.image_height);
    if (cinfo.image_width == 0 || cinfo.image_height == 0 ||
        cinfo.image_width > unsigned(ImageCodec::kMaxSide) ||
        cinfo.image_height > unsigned(ImageCodec::kMaxSide)) {
        // Tells decodeJpeg that no libjpeg error took place and err.message is empty.
        sizeRefused = true;
        jpeg_destroy_decompress(&cinfo);
        return false;
    }
    if (image) {
        // A libjpeg-turbo colour space that writes four bytes per pixel with the alpha byte at
        // 255, so the rows match Image without a second pass.
        cinfo.out_color_space = JCS_EXT_RGBA;
        jpeg_start_decompress(&cinfo);
        // output_width and output_height are valid only after jpeg_start_decompress. At 10 pixels
        // wide the stride is 40, and row 3 starts at byte 120.
        const std::size_t stride = std::size_t(cinfo.output_width) * 4;
        pixels.resize(stride * cinfo.output_height);
        while (cinfo.output_scanline < cinfo.output_height) {
            JSAMPROW row = pixels.data() + stride * cinfo.output_scanline;
            // Advances output_scanline by the rows delivered, which is what ends the loop.
            jpeg_read_scanlines(&cinfo, &row, 1);
        }
        jpeg_finish_decompress(&cinfo);
    }
    jpeg_destroy_decompress(&cinfo);
    return true;
}

// Serves both readInfo and decode: with a null image only the header is read and pixels stays
// empty.
bool decodeJpeg(const std::vector<std::uint8_t>& bytes, const std::string& name, ImageInfo& info,
                Image* image, std::string& error) {
    JpegError err;
    std::vector<std::uint8_t> pixels;
    bool sizeRefused = false;
    if (!jpegRead(bytes, info, image, err, pixels, sizeRefused)) {
        if (sizeRefused) {
            checkSize(name, unsigned(info.width), unsigned(info.height), error);
        } else {
            error = name + ": corrupt JPEG: " + err.message;
        }
        return false;
    }
    if (image) {
        image->width = info.width;
        image->height = info.height;
        image->rgba = std::move(pixels);
    }
    return true;
}

bool jpegWrite(const Image& image, int quality, JpegError& err, unsigned char*& buffer,
               unsigned long& size) {
    jpeg_compress_struct cinfo;
    jpegInitError(*reinterpret_cast<jpeg_common_struct*>(&cinfo), err);
    jpeg_create_compress(&cinfo);
    if (setjmp(err.jump)) {
        jpeg_destroy_compress(&cinfo);
        return false;
    }
    jpeg_mem_dest(&cinfo, &buffer, &size);
    cinfo.image_width = JDIMENSION(image.width);
    cinfo.image_height = JDIMENSION(image.height);
    cinfo.input_components = 4;
    cinfo.in_color_space = JCS_EXT_RGBA;
    // The defaults depend on in_color_space, so that is set before, and they include a quality, so
    // jpeg_set_quality comes after.
    jpeg_set_defaults(&cinfo);
    jpeg_set_quality(&cinfo, quality, TRUE);
    jpeg_start_compress(&cinfo, TRUE);
    const std::size_t stride = std::size_t(image.width) * 4;
    while (cinfo.next_scanline < cinfo.image_height) {
        // JSAMPROW is not const, but compression only reads the row.
        JSAMPROW row = const_cast<std::uint8_t*>(image.rgba.data()) + stride * cinfo.next_scanline;
        jpeg_write_scanlines(&cinfo, &row, 1);
    }
    jpeg_finish_compress(&cinfo);
    jpeg_destroy_compress(&cinfo);
    return true;
}

// The result is always false, so callers can return it directly.
bool unknownFormat(const std::vector<std::uint8_t>& bytes, const std::string& name,
                   std::string& error) {
    error = bytes.empty() ? name + ": empty file" : name + ": not a PNG or JPEG image";
    return false;
}

} // namespace

ImageFormat ImageCodec::sniff(const std::uint8_t* data, std::size_t size) {
    // The length is tested before the bytes are looked at, so short or empty input falls through
    // to Other without being read.
    if (size >= sizeof kPngSignature &&
        std::memcmp(data, kPngSignature, sizeof kPngSignature) == 0) {
        return ImageFormat::Png;
    }
    if (size >= 3 && data[0] == 0xff && data[1] == 0xd8 && data[2] == 0xff) {
        return ImageFormat::Jpeg;
    }
    return ImageFormat::Other;
}

const char* ImageCodec::formatName(ImageFormat format) {
    switch (format) {
    case ImageFormat::Png:
        return "png";
    case ImageFormat::Jpeg:
        return "jpeg";
    case ImageFormat::Other:
        break;
    }
    return "other";
}

bool ImageCodec::readInfo(const std::vector<std::uint8_t>& bytes, const std::string& name,
                          ImageInfo& info, std::string& error) {
    // Clears values left from an earlier call, so a PNG that fails to open leaves the default
    // info.
    info = ImageInfo{};
    switch (sniff(bytes)) {
    case ImageFormat::Png: {
        png_image png;
        if (!pngBegin(bytes, name, png, error)) {
            return false;
        }
        info = ImageInfo{ImageFormat::Png, int(png.width), int(png.height)};
        // The header was all that was needed, so the open reader is dropped without decoding
        // pixels.
        png_image_free(&png);
        return true;
    }
    case ImageFormat::Jpeg:
        return decodeJpeg(bytes, name, info, nullptr, error);
    case ImageFormat::Other:
        break;
    }
    return unknownFormat(bytes, name, error);
}

bool ImageCodec::decode(const std::vector<std::uint8_t>& bytes, const std::string& name,
                        Image& image, std::string& error) {
    switch (sniff(bytes)) {
    case ImageFormat::Png:
        return decodePng(bytes, name, image, error);
    case ImageFormat::Jpeg: {
        ImageInfo info;
        return decodeJpeg(bytes, name, info, &image, error);
    }
    case ImageFormat::Other:
        break;
    }
    return unknownFormat(bytes, name, error);
}

bool ImageCodec::encodePng(const Image& image, std::vector<std::uint8_t>& out, std::string& error) {
    if (!validImage(image, error)) {
        return false;
    }
    png_image png;
    std::memset(&png, 0, sizeof png);
    png.version = PNG_IMAGE_VERSION;
    png.width = png_uint_32(image.width);
    png.height = png_uint_32(image.height);
    png.format = PNG_FORMAT_RGBA;
    png_alloc_size_t size = 0;
    // This first pass only measures: it stores the encoded length in size without producing
    // output. The second pass writes into a buffer of that length and reports the bytes used.
    if (!png_image_write_get_memory_size(png, size, 0, image.rgba.data(), 0, nullptr)) {
        error = std::string("PNG encoding failed: ") + png.message;
        return false;
    }
    out.resize(size);
    if (!png_image_write_to_memory(&png, out.data(), &size, 0, image.rgba.data(), 0, nullptr)) {
        error = std::string("PNG encoding failed: ") + png.message;
        out.clear();
        return false;
    }
    out.resize(size);
    return true;
}

bool ImageCodec::encodeJpeg(const Image& image, int quality, std::vector<std::uint8_t>& out,
                            std::string& error) {
    if (!validImage(image, error)) {
        return false;
    }
    if (quality < 1 || quality > 100) {
        error = "JPEG quality " + std::to_string(quality) + " outside 1..100";
        return false;
    }
    JpegError err;
    // A null buffer and zero size make jpeg_mem_dest allocate its own memory; the final address
    // and length are stored here when compression finishes.
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    const bool ok = jpegWrite(image, quality, err, buffer, size);
    if (ok) {
        out.assign(buffer, buffer + size);
    } else {
        error = std::string("JPEG encoding failed: ") + err.message;
    }
    std::free(buffer);
    return ok;
}

bool ImageCodec::writePng(const Image& image, const std::string& path, std::string& error) {
    std::vector<std::uint8_t> bytes;
    if (!encodePng(image, bytes, error)) {
        // Encoding errors do not know the file, so the path is put in front here.
        // AtomicFile::write already begins its messages with it.
        error = path + ": " + error;
        return false;
    }
    return AtomicFile::write(path, bytes.data(), bytes.size(), error);
}

bool ImageCodec::writeJpeg(const Image& image, int quality, const std::string& path,
                           std::string& error) {
    std::vector<std::uint8_t> bytes;
    // Encoding finishes before any file is opened, so a bad image or quality leaves an existing
    // file alone.
    if (!encodeJpeg(image, quality, bytes, error)) {
        error = path + ": " + error;
        return false;
    }
    return AtomicFile::write(path, bytes.data(), bytes.size(), error);
}

} // namespace eng
