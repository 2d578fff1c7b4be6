/*
 * Converts RGBA pixel buffers to PNG bytes and back with libpng's simplified in-memory API, and
 * wraps both directions in helpers that do the disk work. WritePngFile encodes before it touches
 * the disk, and ReadPngFile loads the whole file before decoding, so the format checks and size
 * limits sit in EncodePng and DecodePng alone. Failures come back as an empty result, with the
 * reason in error where the function takes one.
 */
#include "platform/desktop/PngImage.h"

#include <png.h>

#include <array>
#include <fstream>
#include <iterator>
#include <unordered_set>

namespace engine {

namespace {

constexpr std::array<std::uint8_t, 8> kSignature = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
// Pictures larger than this are refused so a damaged header cannot ask for gigabytes.
constexpr std::uint64_t kMaxPixels = 8192ull * 8192ull;

// Guards the encoder, which hands libpng a bare pointer with no length. The sides are tested for
// sign before the casts, and the product is taken in 64 bits. The ceiling is on the product, not
// on each side: 16384 x 4096 is exactly kMaxPixels and passes.
bool SizeMatches(const PngImage& image) {
    return image.width > 0 && image.height > 0 &&
           static_cast<std::uint64_t>(image.width) * static_cast<std::uint64_t>(image.height) <=
               kMaxPixels &&
           image.pixels.size() == static_cast<std::size_t>(image.width) * image.height * 4;
}

// Frees the reader's state on every path out of DecodePng.
struct ImageReader {
    png_image image{};
    ImageReader() { image.version = PNG_IMAGE_VERSION; }
    ~ImageReader() { png_image_free(&image); }
    // A copy would hold the same libpng state pointer and free it a second time.
    ImageReader(const ImageReader&) = delete;
    ImageReader& operator=(const ImageReader&) = delete;
};

}  // namespace

std::uint32_t PngImage::At(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height)
        return 0;
    // Widening y first keeps the product out of int. With width 100, pixel (3, 2) starts at byte
    // (2 * 100 + 3) * 4 = 812.
    std::size_t i = (static_cast<std::size_t>(y) * width + x) * 4;
    // The fields are public, so pixels may be shorter than width and height promise; such a pixel
    // reads as 0 too.
    if (i + 3 >= pixels.size())
        return 0;
    return (std::uint32_t(pixels[i]) << 24) | (std::uint32_t(pixels[i + 1]) << 16) |
           (std::uint32_t(pixels[i + 2]) << 8) | pixels[i + 3];
}

int PngImage::DistinctColors(int limit) const {
    std::unordered_set<std::uint32_t> seen;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            seen.insert(At(x, y));
            // A result equal to limit means "at least this many": five colours with limit 3 give
            // 3.
            if (static_cast<int>(seen.size()) >= limit)
                return limit;
        }
    return static_cast<int>(seen.size());
}

std::vector<std::uint8_t> EncodePng(const PngImage& image) {
    if (!SizeMatches(image))
        return {};
    png_image writer{};
    writer.version = PNG_IMAGE_VERSION;
    writer.width = static_cast<png_uint_32>(image.width);
    writer.height = static_cast<png_uint_32>(image.height);
    writer.format = PNG_FORMAT_RGBA;
    // Rows are tightly packed, top row first. The pixel ceiling keeps width * 4 within int.
    const png_int_32 stride = image.width * 4;
    // The first call only measures; the second writes into a buffer of that size.
    png_alloc_size_t size = 0;
    if (!png_image_write_to_memory(&writer, nullptr, &size, 0, image.pixels.data(), stride,
                                   nullptr)) {
        png_image_free(&writer);
        return {};
    }
    std::vector<std::uint8_t> bytes(size);
    if (!png_image_write_to_memory(&writer, bytes.data(), &size, 0, image.pixels.data(), stride,
                                   nullptr)) {
        png_image_free(&writer);
        return {};
    }
    png_image_free(&writer);
    // The second call sets size to the bytes really written, so any surplus is cut off.
    bytes.resize(size);
    return bytes;
}

std::optional<PngImage> DecodePng(std::span<const std::uint8_t> bytes, std::string& error) {
    // The length test must come first, because std::equal reads eight bytes from the start.
    if (bytes.size() < kSignature.size() ||
        !std::equal(kSignature.begin(), kSignature.end(), bytes.begin())) {
        error = "not a PNG file";
        return std::nullopt;
    }
    ImageReader reader;
    if (!png_image_begin_read_from_memory(&reader.image, bytes.data(), bytes.size())) {
        error = reader.image.message;
        return std::nullopt;
    }
    const std::uint64_t pixels =
        static_cast<std::uint64_t>(reader.image.width) * reader.image.height;
    // Runs before any pixel memory is reserved, and also guarantees that both sides fit the int
    // casts below. A zero side is reported with the same message.
    if (reader.image.width == 0 || reader.image.height == 0 || pixels > kMaxPixels) {
        error = "picture too large (" + std::to_string(reader.image.width) + " x " +
                std::to_string(reader.image.height) + ")";
        return std::nullopt;
    }
    // Reading the header filled in the file's own format; replacing it asks libpng to convert. It
    // must precede PNG_IMAGE_SIZE, which depends on the format.
    reader.image.format = PNG_FORMAT_RGBA;
    PngImage image;
    image.width = static_cast<int>(reader.image.width);
    image.height = static_cast<int>(reader.image.height);
    image.pixels.resize(PNG_IMAGE_SIZE(reader.image));
    if (!png_image_finish_read(&reader.image, nullptr, image.pixels.data(), 0, nullptr)) {
        error = reader.image.message;
        return std::nullopt;
    }
    return image;
}

bool WritePngFile(const std::filesystem::path& path, const PngImage& image, std::string& error) {
    std::vector<std::uint8_t> bytes = EncodePng(image);
    if (bytes.empty()) {
        error = path.string() + ": picture size and pixel count disagree";
        return false;
    }
    // Passing ec selects the overload that does not throw; if the folder is missing afterwards,
    // the stream fails to open and the check after the write reports it.
    std::error_code ec;
    if (path.has_parent_path())
        std::filesystem::create_directories(path.parent_path(), ec);
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
    if (!file) {
        error = path.string() + ": cannot write";
        return false;
    }
    return true;
}

std::optional<PngImage> ReadPngFile(const std::filesystem::path& path, std::string& error) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        error = path.string() + ": cannot open";
        return std::nullopt;
    }
    // The extra parentheses keep this from being parsed as a function declaration.
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(file)),
                                    std::istreambuf_iterator<char>());
    auto image = DecodePng(bytes, error);
    if (!image)
        error = path.string() + ": " + error;
    return image;
}

}  // namespace engine
