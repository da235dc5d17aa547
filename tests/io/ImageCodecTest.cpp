/*
 * Checks the PNG and JPEG codec with fixture files, with images encoded in memory and with damaged
 * or oversized input. An image is straight RGBA, four bytes a pixel with the top row first, and
 * its format is told from its bytes, never from a file name. Failures return false and put a
 * message that starts with the given name into the error string. The helpers at the top build test
 * images and forge size fields in otherwise valid files.
 */
#include "io/ImageCodec.h"
#include "io/FileUtils.h"

#include "TempDir.h"

#include <gtest/gtest.h>
#include <zlib.h>

using eng::Image;
using eng::ImageCodec;
using eng::ImageFormat;

namespace {

const std::string kData = std::string(VANTRELLE_TEST_DATA) + "/io";

// A file that cannot be read becomes an empty vector, which then fails in the test that uses it.
std::vector<std::uint8_t> fixture(const std::string& name) {
    const auto bytes = eng::FileUtils::readBytesAt(kData + "/" + name);
    return bytes ? *bytes : std::vector<std::uint8_t>{};
}

// Red grows to the right and green downwards, so swapped axes or channels would show. Alpha grows
// along the diagonal from 0, which gives nearly transparent pixels with real colours.
Image gradient(int w, int h) {
    Image image{w, h, {}};
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            image.rgba.insert(image.rgba.end(),
                              {std::uint8_t(x * 255 / w), std::uint8_t(y * 255 / h), 128,
                               std::uint8_t((x + y) % 256)});
        }
    }
    return image;
}

// Writes the n lowest bytes of the value over existing ones, highest first: 8193 in four bytes is
// 00 00 20 01. The vector is not enlarged, so the place must already exist.
void putBigEndian(std::vector<std::uint8_t>& bytes, std::size_t at, std::uint32_t v, int n) {
    for (int i = 0; i < n; ++i) {
        bytes[at + std::size_t(i)] = std::uint8_t(v >> (8 * (n - 1 - i)));
    }
}

// A valid PNG whose header claims another size (with the header checksum fixed up).
std::vector<std::uint8_t> pngClaiming(std::uint32_t w, std::uint32_t h) {
    // In a PNG the header chunk's type starts at byte 12, width at 16, height at 20 and its
    // checksum at 29. The checksum covers the type and 13 data bytes, 17 in all; left stale, it
    // would make the file count as corrupt rather than too large.
    std::vector<std::uint8_t> png = fixture("rgba_3x2.png");
    putBigEndian(png, 16, w, 4);
    putBigEndian(png, 20, h, 4);
    const auto crc = crc32(0, png.data() + 12, 17);
    putBigEndian(png, 29, std::uint32_t(crc), 4);
    return png;
}

TEST(ImageCodecTest, DecodesFixturesToStraightRgbaTopRowFirst) {
    Image image;
    std::string error;
    ASSERT_TRUE(ImageCodec::decode(fixture("rgba_3x2.png"), "rgba_3x2.png", image, error)) << error;
    EXPECT_EQ(image.width, 3);
    EXPECT_EQ(image.height, 2);
    // The second pixel keeps green 255 at alpha 128 and the third keeps its blue at alpha 0:
    // colours are not multiplied by alpha.
    EXPECT_EQ(image.rgba,
              (std::vector<std::uint8_t>{255, 0,   0,   255, 0, 255, 0, 128, 0,  0,  255, 0,
                                         255, 255, 255, 255, 0, 0,   0, 255, 10, 20, 30,  40}));

    ASSERT_TRUE(ImageCodec::decode(fixture("gray_2x1.png"), "gray_2x1.png", image, error));
    // Grey is spread to all three colours and gets full alpha.
    EXPECT_EQ(image.rgba, (std::vector<std::uint8_t>{0, 0, 0, 255, 255, 255, 255, 255}));
}

TEST(ImageCodecTest, PngRoundTripIsExact) {
    const Image original = gradient(37, 11);
    std::vector<std::uint8_t> bytes;
    std::string error;
    ASSERT_TRUE(ImageCodec::encodePng(original, bytes, error)) << error;
    EXPECT_EQ(ImageCodec::sniff(bytes), ImageFormat::Png);
    Image back;
    ASSERT_TRUE(ImageCodec::decode(bytes, "mem.png", back, error)) << error;
    EXPECT_EQ(back.width, 37);
    EXPECT_EQ(back.height, 11);
    // Holds for the pixel with alpha 0 as well, so its colour must survive the trip.
    EXPECT_EQ(back.rgba, original.rgba);
}

TEST(ImageCodecTest, JpegRoundTripIsCloseAndOpaque) {
    const Image original = gradient(40, 24);
    std::vector<std::uint8_t> bytes;
    std::string error;
    ASSERT_TRUE(ImageCodec::encodeJpeg(original, 95, bytes, error)) << error;
    EXPECT_EQ(ImageCodec::sniff(bytes), ImageFormat::Jpeg);
    eng::ImageInfo info;
    ASSERT_TRUE(ImageCodec::readInfo(bytes, "mem.jpg", info, error)) << error;
    EXPECT_EQ(info.format, ImageFormat::Jpeg);
    EXPECT_EQ(info.width, 40);
    EXPECT_EQ(info.height, 24);
    Image back;
    ASSERT_TRUE(ImageCodec::decode(bytes, "mem.jpg", back, error)) << error;
    ASSERT_EQ(back.rgba.size(), original.rgba.size());
    int worst = 0;
    for (std::size_t i = 0; i < back.rgba.size(); ++i) {
        // Every fourth byte is alpha. The original has at most 39 + 23 = 62 there, but JPEG stores
        // no alpha and the image comes back opaque.
        if (i % 4 == 3) {
            EXPECT_EQ(back.rgba[i], 255);
        } else {
            worst = std::max(worst, std::abs(int(back.rgba[i]) - int(original.rgba[i])));
        }
    }
    // The colours must stay within 12 steps although alpha is low, so the encoder takes them as
    // they are and does not blend them.
    EXPECT_LE(worst, 12);
}

TEST(ImageCodecTest, WritesFilesAndSniffsByContent) {
    TempDir dir;
    std::string error;
    const Image image = gradient(8, 8);
    // The extension says nothing: the content decides.
    ASSERT_TRUE(ImageCodec::writeJpeg(image, 80, dir.file("photo.png"), error)) << error;
    ASSERT_TRUE(ImageCodec::writePng(image, dir.file("picture.jpg"), error)) << error;
    const auto jpeg = *eng::FileUtils::readBytesAt(dir.file("photo.png"));
    const auto png = *eng::FileUtils::readBytesAt(dir.file("picture.jpg"));
    EXPECT_STREQ(ImageCodec::formatName(ImageCodec::sniff(jpeg)), "jpeg");
    EXPECT_STREQ(ImageCodec::formatName(ImageCodec::sniff(png)), "png");
    EXPECT_STREQ(ImageCodec::formatName(ImageCodec::sniff(fixture("not_an_image.png"))), "other");
    Image back;
    EXPECT_TRUE(ImageCodec::decode(jpeg, "photo.png", back, error)) << error;

    // Missing folders are not created, and the error names the path that could not be written.
    EXPECT_FALSE(ImageCodec::writePng(image, dir.file("missing/dir/x.png"), error));
    EXPECT_NE(error.find("missing/dir/x.png"), std::string::npos) << error;
}

TEST(ImageCodecTest, DamagedFilesAreRefusedWithTheFault) {
    std::vector<std::uint8_t> png;
    std::vector<std::uint8_t> jpeg;
    std::string error;
    ASSERT_TRUE(ImageCodec::encodePng(gradient(64, 64), png, error));
    ASSERT_TRUE(ImageCodec::encodeJpeg(gradient(64, 64), 90, jpeg, error));
    std::vector<std::uint8_t> flipped = png;
    // Inverts one byte in the middle of the file, leaving its length and its beginning intact.
    flipped[flipped.size() / 2] ^= 0xff;

    struct Case {
        std::vector<std::uint8_t> bytes;
        std::string expected;
    };
    // The cuts after 20 and 4 bytes leave enough to recognise the format, so they count as corrupt
    // and not as an unknown kind of file. Empty input has its own message.
    const Case cases[] = {
        {{png.begin(), png.begin() + std::ptrdiff_t(png.size() / 2)}, "x: corrupt PNG: "},
        {{png.begin(), png.begin() + 20}, "x: corrupt PNG: "},
        {flipped, "x: corrupt PNG: "},
        {{jpeg.begin(), jpeg.begin() + std::ptrdiff_t(jpeg.size() / 2)}, "x: corrupt JPEG: "},
        {{jpeg.begin(), jpeg.begin() + 4}, "x: corrupt JPEG: "},
        {fixture("not_an_image.png"), "x: not a PNG or JPEG image"},
        {{}, "x: empty file"},
    };
    for (const auto& c : cases) {
        Image image;
        // Emptied so that a message from the case before cannot pass for this one.
        error.clear();
        EXPECT_FALSE(ImageCodec::decode(c.bytes, "x", image, error)) << c.expected;
        // Finding the text at position 0 means the message starts with it; the details after it
        // are left open.
        EXPECT_EQ(error.rfind(c.expected, 0), 0u) << error;
    }
}

TEST(ImageCodecTest, AbsurdSizesAreRefusedBeforeDecoding) {
    std::string error;
    Image image;
    // One pixel over the limit on a single side is enough. The 100000 x 100000 claim would need 40
    // GB, so the size must be refused before memory is taken for it.
    EXPECT_FALSE(ImageCodec::decode(pngClaiming(8193, 1), "wide.png", image, error));
    EXPECT_EQ(error, "wide.png: image too large (8193 x 1, limit 8192 x 8192)");
    EXPECT_FALSE(ImageCodec::decode(pngClaiming(100000, 100000), "huge.png", image, error));
    EXPECT_EQ(error, "huge.png: image too large (100000 x 100000, limit 8192 x 8192)");
    eng::ImageInfo info;
    // Reading only the header applies the same limit.
    EXPECT_FALSE(ImageCodec::readInfo(pngClaiming(1, 9000), "tall.png", info, error));

    std::vector<std::uint8_t> jpeg;
    ASSERT_TRUE(ImageCodec::encodeJpeg(gradient(8, 8), 90, jpeg, error));
    // The frame header (SOF0: FF C0, length, precision, height, width) holds the size.
    for (std::size_t i = 2; i + 9 < jpeg.size(); ++i) {
        if (jpeg[i] == 0xff && jpeg[i + 1] == 0xc0) {
            putBigEndian(jpeg, i + 5, 9000, 2);
            putBigEndian(jpeg, i + 7, 9000, 2);
            break;
        }
    }
    EXPECT_FALSE(ImageCodec::decode(jpeg, "huge.jpg", image, error));
    EXPECT_EQ(error, "huge.jpg: image too large (9000 x 9000, limit 8192 x 8192)");

    // The buffer fits the claimed size, so only the limit can refuse it.
    Image tooBig{9000, 1, std::vector<std::uint8_t>(9000 * 4)};
    std::vector<std::uint8_t> out;
    EXPECT_FALSE(ImageCodec::encodePng(tooBig, out, error));
    // A 4 x 4 image needs 64 bytes but has 10; the encoder has to notice before it reads past the
    // end.
    Image inconsistent{4, 4, std::vector<std::uint8_t>(10)};
    EXPECT_FALSE(ImageCodec::encodeJpeg(inconsistent, 90, out, error));
}

} // namespace
