#include "platform/desktop/PngImage.h"

#include <array>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <unordered_set>

#include "platform/desktop/detail/Zlib.h"

namespace engine {

namespace {

constexpr std::array<std::uint8_t, 8> kSignature = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
// Pictures larger than this are refused so a corrupt header cannot ask for gigabytes.
constexpr std::uint64_t kMaxPixels = 8192ull * 8192ull;

void PutU32(std::vector<std::uint8_t>& out, std::uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8)
        out.push_back(static_cast<std::uint8_t>(v >> shift));
}

std::uint32_t GetU32(const std::uint8_t* p) {
    return (std::uint32_t(p[0]) << 24) | (std::uint32_t(p[1]) << 16) | (std::uint32_t(p[2]) << 8) |
           p[3];
}

void PutChunk(std::vector<std::uint8_t>& out, const char* type,
              std::span<const std::uint8_t> data) {
    PutU32(out, static_cast<std::uint32_t>(data.size()));
    std::size_t start = out.size();
    out.insert(out.end(), type, type + 4);
    out.insert(out.end(), data.begin(), data.end());
    PutU32(out, Crc32(std::span(out).subspan(start)));
}

int Paeth(int a, int b, int c) {
    int p = a + b - c;
    int pa = std::abs(p - a), pb = std::abs(p - b), pc = std::abs(p - c);
    if (pa <= pb && pa <= pc)
        return a;
    return pb <= pc ? b : c;
}

// Filters one row with the filter whose output has the smallest sum of absolute values.
void FilterRow(const std::uint8_t* row, const std::uint8_t* above, std::size_t stride,
               std::vector<std::uint8_t>& out) {
    std::array<std::vector<std::uint8_t>, 3> candidates;
    std::array<long, 3> cost{};
    for (int f = 0; f < 3; ++f) {
        auto& c = candidates[f];
        c.resize(stride);
        for (std::size_t i = 0; i < stride; ++i) {
            int left = i >= 4 ? row[i - 4] : 0;
            int up = above ? above[i] : 0;
            int predicted = f == 0 ? 0 : f == 1 ? left : up;
            c[i] = static_cast<std::uint8_t>(row[i] - predicted);
            cost[f] += c[i] < 128 ? c[i] : 256 - c[i];
        }
    }
    int best = 0;
    for (int f = 1; f < 3; ++f)
        if (cost[f] < cost[best])
            best = f;
    out.push_back(static_cast<std::uint8_t>(best));  // 0 None, 1 Sub, 2 Up
    out.insert(out.end(), candidates[best].begin(), candidates[best].end());
}

bool Unfilter(std::vector<std::uint8_t>& raw, int width, int height, int bpp,
              std::vector<std::uint8_t>& out, std::string& error) {
    std::size_t stride = static_cast<std::size_t>(width) * bpp;
    if (raw.size() != (stride + 1) * height) {
        error = "image data has the wrong size";
        return false;
    }
    out.assign(stride * height, 0);
    for (int y = 0; y < height; ++y) {
        int filter = raw[y * (stride + 1)];
        const std::uint8_t* in = &raw[y * (stride + 1) + 1];
        std::uint8_t* row = &out[y * stride];
        const std::uint8_t* up = y > 0 ? &out[(y - 1) * stride] : nullptr;
        for (std::size_t i = 0; i < stride; ++i) {
            int a = i >= static_cast<std::size_t>(bpp) ? row[i - bpp] : 0;
            int b = up ? up[i] : 0;
            int c = (up && i >= static_cast<std::size_t>(bpp)) ? up[i - bpp] : 0;
            int predicted = 0;
            switch (filter) {
                case 0:
                    predicted = 0;
                    break;
                case 1:
                    predicted = a;
                    break;
                case 2:
                    predicted = b;
                    break;
                case 3:
                    predicted = (a + b) / 2;
                    break;
                case 4:
                    predicted = Paeth(a, b, c);
                    break;
                default:
                    error = "unknown row filter " + std::to_string(filter);
                    return false;
            }
            row[i] = static_cast<std::uint8_t>(in[i] + predicted);
        }
    }
    return true;
}

}  // namespace

std::uint32_t PngImage::At(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height)
        return 0;
    std::size_t i = (static_cast<std::size_t>(y) * width + x) * 4;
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
            if (static_cast<int>(seen.size()) >= limit)
                return limit;
        }
    return static_cast<int>(seen.size());
}

std::vector<std::uint8_t> EncodePng(const PngImage& image) {
    if (image.width <= 0 || image.height <= 0 ||
        image.pixels.size() != static_cast<std::size_t>(image.width) * image.height * 4)
        return {};
    std::size_t stride = static_cast<std::size_t>(image.width) * 4;
    std::vector<std::uint8_t> filtered;
    filtered.reserve((stride + 1) * image.height);
    for (int y = 0; y < image.height; ++y) {
        const std::uint8_t* row = &image.pixels[y * stride];
        FilterRow(row, y > 0 ? row - stride : nullptr, stride, filtered);
    }
    std::vector<std::uint8_t> out(kSignature.begin(), kSignature.end());
    std::vector<std::uint8_t> header;
    PutU32(header, static_cast<std::uint32_t>(image.width));
    PutU32(header, static_cast<std::uint32_t>(image.height));
    header.insert(header.end(), {8, 6, 0, 0, 0});  // 8-bit RGBA, deflate, adaptive, no interlace
    PutChunk(out, "IHDR", header);
    PutChunk(out, "IDAT", ZlibCompress(filtered));
    PutChunk(out, "IEND", {});
    return out;
}

namespace {

// What the chunks of a file say before the pixels are unpacked.
struct PngChunks {
    int width = 0;
    int height = 0;
    int colorType = -1;
    std::vector<std::uint8_t> idat, palette, paletteAlpha;
};

bool ReadChunks(std::span<const std::uint8_t> bytes, PngChunks& out, std::string& error) {
    if (bytes.size() < 8 || !std::equal(kSignature.begin(), kSignature.end(), bytes.begin())) {
        error = "not a PNG file";
        return false;
    }
    for (std::size_t pos = 8;;) {
        if (pos + 12 > bytes.size()) {
            error = "truncated PNG chunk";
            return false;
        }
        std::uint32_t length = GetU32(&bytes[pos]);
        if (length > bytes.size() - pos - 12) {
            error = "truncated PNG chunk";
            return false;
        }
        std::string type(reinterpret_cast<const char*>(&bytes[pos + 4]), 4);
        const std::uint8_t* data = &bytes[pos + 8];
        if (Crc32(bytes.subspan(pos + 4, length + 4)) != GetU32(data + length)) {
            error = "bad CRC in chunk " + type;
            return false;
        }
        if (type == "IHDR") {
            if (length != 13 || data[8] != 8 || data[12] != 0) {
                error = "only non-interlaced 8-bit PNG files are supported";
                return false;
            }
            out.width = static_cast<int>(GetU32(data) & 0x7FFFFFFF);
            out.height = static_cast<int>(GetU32(data + 4) & 0x7FFFFFFF);
            out.colorType = data[9];
        } else if (type == "PLTE") {
            out.palette.assign(data, data + length);
        } else if (type == "tRNS") {
            out.paletteAlpha.assign(data, data + length);
        } else if (type == "IDAT") {
            out.idat.insert(out.idat.end(), data, data + length);
        } else if (type == "IEND") {
            return true;
        }
        pos += 12 + length;
    }
}

// Converts unfiltered rows of the file's colour type to RGBA.
bool ToRgba(const PngChunks& c, const std::vector<std::uint8_t>& plain, int bpp, PngImage& image,
            std::string& error) {
    image.width = c.width;
    image.height = c.height;
    image.pixels.resize(static_cast<std::size_t>(c.width) * c.height * 4);
    for (std::size_t p = 0; p < static_cast<std::size_t>(c.width) * c.height; ++p) {
        const std::uint8_t* s = &plain[p * bpp];
        std::uint8_t* d = &image.pixels[p * 4];
        switch (c.colorType) {
            case 0:
                d[0] = d[1] = d[2] = s[0], d[3] = 255;
                break;
            case 2:
                d[0] = s[0], d[1] = s[1], d[2] = s[2], d[3] = 255;
                break;
            case 4:
                d[0] = d[1] = d[2] = s[0], d[3] = s[1];
                break;
            case 6:
                d[0] = s[0], d[1] = s[1], d[2] = s[2], d[3] = s[3];
                break;
            case 3: {
                std::size_t index = s[0];
                if (index * 3 + 2 >= c.palette.size()) {
                    error = "palette index out of range";
                    return false;
                }
                d[0] = c.palette[index * 3];
                d[1] = c.palette[index * 3 + 1];
                d[2] = c.palette[index * 3 + 2];
                d[3] = index < c.paletteAlpha.size() ? c.paletteAlpha[index] : 255;
                break;
            }
        }
    }
    return true;
}

}  // namespace

std::optional<PngImage> DecodePng(std::span<const std::uint8_t> bytes, std::string& error) {
    PngChunks chunks;
    if (!ReadChunks(bytes, chunks, error))
        return std::nullopt;
    static constexpr std::array<int, 7> kChannels = {1, 0, 3, 1, 2, 0, 4};
    if (chunks.width <= 0 || chunks.height <= 0 || chunks.colorType < 0 || chunks.colorType > 6 ||
        kChannels[chunks.colorType] == 0) {
        error = "missing or unsupported IHDR";
        return std::nullopt;
    }
    if (static_cast<std::uint64_t>(chunks.width) * chunks.height > kMaxPixels) {
        error = "picture too large";
        return std::nullopt;
    }
    int bpp = kChannels[chunks.colorType];
    std::size_t expected = (static_cast<std::size_t>(chunks.width) * bpp + 1) * chunks.height;
    auto raw = ZlibDecompress(chunks.idat, expected, error);
    if (!raw)
        return std::nullopt;
    std::vector<std::uint8_t> plain;
    if (!Unfilter(*raw, chunks.width, chunks.height, bpp, plain, error))
        return std::nullopt;
    PngImage image;
    if (!ToRgba(chunks, plain, bpp, image, error))
        return std::nullopt;
    return image;
}

bool WritePngFile(const std::filesystem::path& path, const PngImage& image, std::string& error) {
    std::vector<std::uint8_t> bytes = EncodePng(image);
    if (bytes.empty()) {
        error = path.string() + ": picture size and pixel count disagree";
        return false;
    }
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
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(file)),
                                    std::istreambuf_iterator<char>());
    auto image = DecodePng(bytes, error);
    if (!image)
        error = path.string() + ": " + error;
    return image;
}

}  // namespace engine
