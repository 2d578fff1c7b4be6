#pragma once
// Zlib: the zlib stream format (RFC 1950 around RFC 1951 deflate) that PNG files use, written
// here so the front end needs no compression library. Compression uses one fixed-Huffman block
// with greedy LZ77 matching: flat-shaded frames shrink well and it stays short. Decompression
// reads stored, fixed and dynamic blocks, so any ordinary PNG sprite file can be read.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace engine {

/// Compresses bytes into a zlib stream (header, one deflate block, Adler-32).
std::vector<std::uint8_t> ZlibCompress(std::span<const std::uint8_t> data);

/// Decompresses a zlib stream; nothing (with error set) on a malformed or truncated stream, a bad
/// checksum, or output beyond maxOutput bytes.
std::optional<std::vector<std::uint8_t>> ZlibDecompress(std::span<const std::uint8_t> stream,
                                                        std::size_t maxOutput, std::string& error);

/// CRC-32 (the PNG chunk checksum) of bytes, continuing from crc (0 to start).
std::uint32_t Crc32(std::span<const std::uint8_t> data, std::uint32_t crc = 0);

/// Adler-32 (the zlib checksum) of bytes.
std::uint32_t Adler32(std::span<const std::uint8_t> data);

}  // namespace engine
