#pragma once
// PngImage: an 8-bit RGBA picture and its PNG encoding. Writing always produces RGBA with a
// per-row filter chosen by the usual smallest-sum rule and the built-in zlib compressor. Reading
// accepts non-interlaced 8-bit grey, grey+alpha, RGB, RGBA and palette files (the sprite files
// a designer exports), and converts them to RGBA.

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
