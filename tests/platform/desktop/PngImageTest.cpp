// PNG files as the front end uses them: pictures written and read back unchanged, sprite files
// from another encoder, and damaged or hostile bytes refused with an error.

#include <gtest/gtest.h>

#include <fstream>

#include "platform/desktop/PngImage.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

// Checks the PNG encoder and decoder, in memory and through files on disk. Most pictures come from
// TestPicture, which stores four bytes per pixel, red first and alpha last, row by row from y = 0.
// The round trips compare every decoded byte with the source, and the refusal cases are made by
// altering a good encoding. A failed read or write gives a false result and a message in the error
// string, so the tests look at both.
PngImage TestPicture(int w, int h) {
    PngImage image{w, h, std::vector<std::uint8_t>(static_cast<std::size_t>(w) * h * 4)};
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            std::uint8_t* p = &image.pixels[(static_cast<std::size_t>(y) * w + x) * 4];
            bool flat = x < w / 2;  // half flat, half gradient
            p[0] = flat ? 200 : static_cast<std::uint8_t>(x * 7);
            p[1] = flat ? 40 : static_cast<std::uint8_t>(y * 13);
            p[2] = static_cast<std::uint8_t>((x ^ y) & 0xFF);
            p[3] = static_cast<std::uint8_t>(255 - (y & 0x3F));
        }
    return image;
}

// Reads four bytes from at on, high byte first, as PNG stores its numbers: 00 00 01 41 gives 321.
// There is no bounds check, so the caller must make sure that at + 3 is inside the data.
std::uint32_t BigEndian(const std::vector<std::uint8_t>& bytes, std::size_t at) {
    return (std::uint32_t(bytes[at]) << 24) | (std::uint32_t(bytes[at + 1]) << 16) |
           (std::uint32_t(bytes[at + 2]) << 8) | bytes[at + 3];
}

TEST(PngImageTest, RoundTripKeepsEveryPixelIncludingAlpha) {
    PngImage image = TestPicture(321, 97);
    std::vector<std::uint8_t> bytes = EncodePng(image);
    // The signature takes 8 bytes and the header chunk 25 (length 4, type 4, data 13, CRC 4). This
    // must stop the test on failure, because the lines below index into those bytes.
    ASSERT_GT(bytes.size(), 33u);
    EXPECT_EQ(std::string(bytes.begin() + 12, bytes.begin() + 16), "IHDR");
    EXPECT_EQ(BigEndian(bytes, 16), 321u);
    EXPECT_EQ(BigEndian(bytes, 20), 97u);
    // The raw picture has 321 * 97 * 4 = 124548 bytes, so the file must stay under 93411.
    EXPECT_LT(bytes.size(), image.pixels.size() * 3 / 4);  // compressed

    std::string error;
    auto decoded = DecodePng(bytes, error);
    ASSERT_TRUE(decoded) << error;
    EXPECT_EQ(decoded->width, 321);
    EXPECT_EQ(decoded->height, 97);
    EXPECT_EQ(decoded->pixels, image.pixels);
    EXPECT_GT(decoded->DistinctColors(), 100);
}

TEST(PngImageTest, FileRoundTripCreatesFoldersAndReadsPixels) {
    testing::TempDir dir;
    PngImage image = TestPicture(16, 9);
    std::string error;
    auto path = dir.Path() / "a" / "b" / "shot.png";
    ASSERT_TRUE(WritePngFile(path, image, error)) << error;
    auto read = ReadPngFile(path, error);
    ASSERT_TRUE(read) << error;
    EXPECT_EQ(read->pixels, image.pixels);
    // At packs red into the top byte and alpha into the lowest. Pixel (0, 0) is in the flat half:
    // red 200 is C8, green 40 is 28, blue is 0 and alpha 255.
    EXPECT_EQ(read->At(0, 0), 0xC8280000u | 255u);
    // Positions outside the picture read as 0; 16 is one past the last column.
    EXPECT_EQ(read->At(-1, 0), 0u);
    EXPECT_EQ(read->At(16, 0), 0u);
}

// A 5 x 4 RGB file written by another encoder: converted to RGBA, opaque.
TEST(PngImageTest, ReadsAnRgbFileFromAnotherEncoder) {
    const std::vector<std::uint8_t> file = {
        0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a, 0x00, 0x00, 0x00, 0x0d, 0x49, 0x48, 0x44,
        0x52, 0x00, 0x00, 0x00, 0x05, 0x00, 0x00, 0x00, 0x04, 0x08, 0x02, 0x00, 0x00, 0x00, 0xc9,
        0x51, 0x62, 0x17, 0x00, 0x00, 0x00, 0x3e, 0x49, 0x44, 0x41, 0x54, 0x78, 0xda, 0x05, 0xc1,
        0x21, 0x01, 0x00, 0x30, 0x08, 0x45, 0xc1, 0x97, 0x64, 0x21, 0xd0, 0xd3, 0x84, 0x40, 0x13,
        0x82, 0x10, 0xe8, 0x9f, 0x64, 0x21, 0xd0, 0x24, 0xda, 0x1d, 0x80, 0x71, 0x92, 0x2b, 0x62,
        0x28, 0xf0, 0x63, 0x7e, 0xd3, 0x43, 0x5e, 0xe3, 0x82, 0xbe, 0xd6, 0x91, 0x5d, 0x6a, 0x4d,
        0x3f, 0xd8, 0xb0, 0xad, 0x5c, 0x69, 0xdf, 0xec, 0x7e, 0x45, 0x3a, 0x18, 0x39, 0x69, 0xee,
        0xc8, 0x31, 0x00, 0x00, 0x00, 0x00, 0x49, 0x45, 0x4e, 0x44, 0xae, 0x42, 0x60, 0x82};
    std::string error;
    auto image = DecodePng(file, error);
    ASSERT_TRUE(image) << error;
    ASSERT_EQ(image->width, 5);
    ASSERT_EQ(image->height, 4);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 5; ++x) {
            // The formula the file's pixels follow: x = 4, y = 3 gives red 200, green 210 and blue
            // 210.
            std::uint32_t r = (x * 50) % 256, g = (y * 70) % 256, b = ((x + y) * 30) % 256;
            EXPECT_EQ(image->At(x, y), (r << 24) | (g << 16) | (b << 8) | 0xFF) << x << "," << y;
        }
}

TEST(PngImageTest, RefusesDamagedAndHostileBytes) {
    const std::vector<std::uint8_t> good = EncodePng(TestPicture(8, 8));
    ASSERT_FALSE(good.empty());
    auto flipped = good;
    flipped[good.size() - 20] ^= 0x10;  // inside the image data
    auto truncated = std::vector<std::uint8_t>(good.begin(), good.begin() + good.size() / 2);
    auto headerOnly = std::vector<std::uint8_t>(good.begin(), good.begin() + 33);
    auto huge = good;  // a header asking for 100000 x 100000 pixels (its CRC made to match)
    // Width sits in bytes 16 to 19 and height in 20 to 23; 00 01 86 A0 is 100000.
    huge[16] = huge[20] = 0x00;
    huge[17] = huge[21] = 0x01;
    huge[18] = huge[22] = 0x86;
    huge[19] = huge[23] = 0xA0;
    const std::uint32_t crc = [&] {
        std::uint32_t c = 0xFFFFFFFFu;
        // A chunk's CRC covers its type and data but not its length: 4 + 13 bytes, at 12 to 28.
        // The result is stored right after them, at 29 to 32.
        for (std::size_t i = 12; i < 29; ++i) {
            c ^= huge[i];
            // One bit per turn; the subtraction gives all ones when the low bit is set, so the
            // polynomial is mixed in only then.
            for (int k = 0; k < 8; ++k)
                c = (c >> 1) ^ (0xEDB88320u & (0u - (c & 1u)));
        }
        return ~c;
    }();
    for (int i = 0; i < 4; ++i)
        huge[29 + i] = static_cast<std::uint8_t>(crc >> (24 - 8 * i));
    struct Case {
        const char* what;
        std::vector<std::uint8_t> bytes;
        std::string error;  // the error, or a part of it
    };
    const std::vector<Case> cases = {
        {"empty", {}, "not a PNG file"},
        {"not png", {'G', 'I', 'F', '8', '9', 'a', 0, 0, 0}, "not a PNG file"},
        {"damaged data", flipped, "IDAT"},
        {"truncated", truncated, ""},
        {"header only", headerOnly, ""},
        {"huge", huge, "picture too large (100000 x 100000)"},
    };
    for (const Case& c : cases) {
        // Declared inside the loop so that a message left by one case cannot pass for the next.
        std::string error;
        EXPECT_FALSE(DecodePng(c.bytes, error)) << c.what;
        EXPECT_FALSE(error.empty()) << c.what;
        EXPECT_NE(error.find(c.error), std::string::npos) << c.what << ": " << error;
    }
    // A 4 x 4 picture needs 64 bytes, not 10; the encoder reports the mismatch by returning no
    // bytes.
    EXPECT_TRUE(EncodePng(PngImage{4, 4, std::vector<std::uint8_t>(10)}).empty());
    EXPECT_TRUE(EncodePng(PngImage{}).empty());
}

TEST(PngImageTest, FileErrorsNameTheFile) {
    testing::TempDir dir;
    std::string error;
    EXPECT_FALSE(ReadPngFile(dir.Path() / "missing.png", error));
    EXPECT_EQ(error, (dir.Path() / "missing.png").string() + ": cannot open");
    const auto broken = dir.Path() / "broken.png";
    // The temporary stream closes at the end of this statement, so the text is on disk before the
    // read below.
    std::ofstream(broken, std::ios::binary) << "not a picture";
    EXPECT_FALSE(ReadPngFile(broken, error));
    EXPECT_EQ(error, broken.string() + ": not a PNG file");
    EXPECT_FALSE(WritePngFile(dir.Path() / "bad.png", PngImage{2, 2, {}}, error));
    EXPECT_EQ(error, (dir.Path() / "bad.png").string() + ": picture size and pixel count disagree");
}

}  // namespace
}  // namespace engine
