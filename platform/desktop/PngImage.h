#pragma once
// PngImage: an 8-bit RGBA picture and its PNG files, read and written through libpng. Writing
// produces 8-bit RGBA. Reading accepts every PNG that libpng reads (grey, palette, RGB, with or
// without alpha, 16-bit, interlaced) and converts it to 8-bit RGBA. Bytes that are not a PNG, a
// damaged file and pictures over 8192 x 8192 pixels are refused with an error, never a crash;
// DecodePng is the entry point for anything that feeds the reader untrusted bytes.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace engine {

/// An RGBA picture, rows top to bottom, 4 bytes a pixel.
struct PngImage {
    int width = 0;                     ///< Pixels.
    int height = 0;                    ///< Pixels.
    std::vector<std::uint8_t> pixels;  ///< width * height * 4 bytes (R, G, B, A).

    /// The pixel at (x, y) from the top-left as 0xRRGGBBAA; 0 outside the picture.
    std::uint32_t At(int x, int y) const;
    /// Number of distinct pixel values (counting stops at limit).
    int DistinctColors(int limit = 1 << 20) const;
};

/// Encodes a picture as PNG bytes; empty when the size and the pixel count disagree.
std::vector<std::uint8_t> EncodePng(const PngImage& image);
/// Decodes PNG bytes; nothing with error on a file it cannot read.
std::optional<PngImage> DecodePng(std::span<const std::uint8_t> bytes, std::string& error);

/// Writes a picture to a PNG file (parent folders are created); false with error.
bool WritePngFile(const std::filesystem::path& path, const PngImage& image, std::string& error);
/// Reads a PNG file; nothing with error "<path>: <why>".
std::optional<PngImage> ReadPngFile(const std::filesystem::path& path, std::string& error);

}  // namespace engine
