// PNG files and the zlib streams inside them: round trips, files from another encoder, and
// refusal of damaged data.

#include <gtest/gtest.h>

#include <random>

#include "platform/desktop/PngImage.h"
#include "platform/desktop/detail/Zlib.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

PngImage TestPicture(int w, int h) {
    PngImage image{w, h, std::vector<std::uint8_t>(static_cast<std::size_t>(w) * h * 4)};
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            std::uint8_t* p = &image.pixels[(static_cast<std::size_t>(y) * w + x) * 4];
            bool flat = x < w / 2;  // half flat (long matches), half gradient (literals)
            p[0] = flat ? 200 : static_cast<std::uint8_t>(x * 7);
            p[1] = flat ? 40 : static_cast<std::uint8_t>(y * 13);
            p[2] = static_cast<std::uint8_t>((x ^ y) & 0xFF);
            p[3] = static_cast<std::uint8_t>(255 - (y & 0x3F));
        }
    return image;
}

TEST(PngImageTest, RoundTripKeepsEveryPixelAndWritesTheHeader) {
    PngImage image = TestPicture(321, 97);
    std::vector<std::uint8_t> bytes = EncodePng(image);
    ASSERT_GT(bytes.size(), 33u);
    const std::uint8_t signature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    EXPECT_TRUE(std::equal(std::begin(signature), std::end(signature), bytes.begin()));
    EXPECT_EQ(std::string(bytes.begin() + 12, bytes.begin() + 16), "IHDR");
    EXPECT_EQ((bytes[16] << 24) | (bytes[17] << 16) | (bytes[18] << 8) | bytes[19], 321);
    EXPECT_EQ((bytes[20] << 24) | (bytes[21] << 16) | (bytes[22] << 8) | bytes[23], 97);
    EXPECT_EQ(bytes[24], 8);  // bit depth
    EXPECT_EQ(bytes[25], 6);  // RGBA
    // The flat half compresses: far below the raw size.
    EXPECT_LT(bytes.size(), image.pixels.size() * 3 / 4);

    std::string error;
    auto decoded = DecodePng(bytes, error);
    ASSERT_TRUE(decoded) << error;
    EXPECT_EQ(decoded->width, 321);
    EXPECT_EQ(decoded->height, 97);
    EXPECT_EQ(decoded->pixels, image.pixels);
    EXPECT_GT(decoded->DistinctColors(), 100);
}

TEST(PngImageTest, FileRoundTripCreatesFolders) {
    testing::TempDir dir;
    PngImage image = TestPicture(16, 9);
    std::string error;
    auto path = dir.Path() / "a" / "b" / "shot.png";
    ASSERT_TRUE(WritePngFile(path, image, error)) << error;
    auto read = ReadPngFile(path, error);
    ASSERT_TRUE(read) << error;
    EXPECT_EQ(read->pixels, image.pixels);
    EXPECT_EQ(read->At(0, 0), 0xC8280000u | (255u));
    EXPECT_EQ(read->At(-1, 0), 0u);
    EXPECT_EQ(read->At(16, 0), 0u);
}

// A 5 x 4 RGB file written by another encoder (zlib level 9: a dynamic Huffman block).
TEST(PngImageTest, ReadsFileFromAnotherEncoder) {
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
            std::uint32_t r = (x * 50) % 256, g = (y * 70) % 256, b = ((x + y) * 30) % 256;
            EXPECT_EQ(image->At(x, y), (r << 24) | (g << 16) | (b << 8) | 0xFF) << x << "," << y;
        }
}

TEST(PngImageTest, RefusesDamagedFiles) {
    std::vector<std::uint8_t> good = EncodePng(TestPicture(8, 8));
    struct Case {
        const char* what;
        std::vector<std::uint8_t> bytes;
        std::string error;
    };
    auto flipped = good;
    flipped[45] ^= 0x10;  // inside the IDAT data: its CRC no longer matches
    auto truncated = std::vector<std::uint8_t>(good.begin(), good.begin() + good.size() / 2);
    std::vector<Case> cases = {
        {"empty", {}, "not a PNG file"},
        {"not png", {'G', 'I', 'F', '8', '9', 'a', 0, 0, 0}, "not a PNG file"},
        {"bad crc", flipped, "bad CRC in chunk IDAT"},
        {"truncated", truncated, "truncated PNG chunk"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(DecodePng(c.bytes, error)) << c.what;
        EXPECT_EQ(error, c.error) << c.what;
    }
    EXPECT_TRUE(EncodePng(PngImage{4, 4, std::vector<std::uint8_t>(10)}).empty());
}

TEST(ZlibTest, RoundTripsAndChecksIntegrity) {
    std::mt19937 rng(7);
    std::vector<std::uint8_t> data(70000);
    for (std::size_t i = 0; i < data.size(); ++i)
        data[i] =
            i % 1000 < 600 ? static_cast<std::uint8_t>(i % 3) : static_cast<std::uint8_t>(rng());
    auto stream = ZlibCompress(data);
    std::string error;
    auto back = ZlibDecompress(stream, data.size(), error);
    ASSERT_TRUE(back) << error;
    EXPECT_EQ(*back, data);

    EXPECT_FALSE(ZlibDecompress(stream, data.size() - 1, error));
    EXPECT_EQ(error, "output larger than expected");
    auto bad = stream;
    bad.back() ^= 1;
    EXPECT_FALSE(ZlibDecompress(bad, data.size(), error));
    EXPECT_EQ(error, "zlib checksum mismatch");

    auto empty = ZlibCompress({});
    auto none = ZlibDecompress(empty, 0, error);
    ASSERT_TRUE(none) << error;
    EXPECT_TRUE(none->empty());
}

TEST(ZlibTest, KnownChecksums) {
    std::string text = "123456789";
    std::span<const std::uint8_t> bytes(reinterpret_cast<const std::uint8_t*>(text.data()),
                                        text.size());
    EXPECT_EQ(Crc32(bytes), 0xCBF43926u);
    EXPECT_EQ(Adler32(bytes), 0x091E01DEu);
}

}  // namespace
}  // namespace engine
