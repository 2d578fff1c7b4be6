/*
 * Compresses bytes into a zlib stream, expands such a stream again, and computes the CRC-32 and
 * Adler-32 checksums. Packing runs from ZlibCompress through a Matcher, which finds earlier
 * repeats, to a BitWriter, which packs the resulting Huffman codes into bytes. Unpacking checks
 * the two header bytes, lets an Inflater decode block after block, then compares the Adler-32
 * stored behind the data with that of the output. Both directions share the length and distance
 * tables. The packer writes one block with the fixed codes, while the unpacker also takes stored
 * and dynamic blocks.
 */
#include "platform/desktop/detail/Zlib.h"

#include <array>

namespace engine {

namespace {

// Length codes 257..285 and distance codes 0..29 (RFC 1951, 3.2.5).
constexpr std::array<std::uint16_t, 29> kLengthBase = {3,  4,  5,  6,   7,   8,   9,   10,  11, 13,
                                                       15, 17, 19, 23,  27,  31,  35,  43,  51, 59,
                                                       67, 83, 99, 115, 131, 163, 195, 227, 258};
// Extra bits that follow each length code, added to its base. Length 258 has a code of its own
// with no extra bits, although base 227 with 5 bits would reach it too.
constexpr std::array<std::uint8_t, 29> kLengthExtra = {0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2,
                                                       2, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 0};
constexpr std::array<std::uint16_t, 30> kDistBase = {
    1,   2,   3,   4,   5,   7,    9,    13,   17,   25,   33,   49,   65,    97,    129,
    193, 257, 385, 513, 769, 1025, 1537, 2049, 3073, 4097, 6145, 8193, 12289, 16385, 24577};
constexpr std::array<std::uint8_t, 30> kDistExtra = {0, 0, 0,  0,  1,  1,  2,  2,  3,  3,
                                                     4, 4, 5,  5,  6,  6,  7,  7,  8,  8,
                                                     9, 9, 10, 10, 11, 11, 12, 12, 13, 13};

// Packs bits into bytes, lowest bit first, and hands each byte on once it holds eight. Up to seven
// bits wait in current_, so Finish must run before anything else is appended to the same vector.
class BitWriter {
  public:
    explicit BitWriter(std::vector<std::uint8_t>& out) : out_(out) {}
    void Bits(std::uint32_t value, int count) {
        for (int i = 0; i < count; ++i) {
            if (((value >> i) & 1u) != 0)
                current_ |= static_cast<std::uint8_t>(1u << used_);
            if (++used_ == 8)
                Flush();
        }
    }
    // Huffman codes go most significant bit first.
    void Code(std::uint32_t code, int length) {
        // Bits writes the low bit first, so the code is passed one bit at a time from its top end.
        for (int i = length - 1; i >= 0; --i)
            Bits((code >> i) & 1u, 1);
    }
    // Pads the last byte with zero bits; writes nothing when the output already ends on a byte
    // boundary.
    void Finish() {
        if (used_ > 0)
            Flush();
    }

  private:
    void Flush() {
        out_.push_back(current_);
        current_ = 0;
        used_ = 0;
    }
    std::vector<std::uint8_t>& out_;
    std::uint8_t current_ = 0;
    int used_ = 0;
};

// Writes a literal, end-of-block or length symbol (0..287) in the fixed code, whose four ranges
// have their own first code and width. Symbol 65 becomes 0x30 + 65 = 0x71 in 8 bits; symbol 256
// becomes seven zero bits.
void WriteLiteral(BitWriter& w, int symbol) {
    if (symbol < 144)
        w.Code(0x30 + symbol, 8);
    else if (symbol < 256)
        w.Code(0x190 + symbol - 144, 9);
    else if (symbol < 280)
        w.Code(symbol - 256, 7);
    else
        w.Code(0xC0 + symbol - 280, 8);
}

// Writes a repeat as length symbol, extra bits, 5-bit distance code, extra bits. Needs length
// 3..258 and distance 1..32768; smaller values would run the searches below index 0. Length 20 at
// distance 100 picks base 19 (symbol 269, extra value 1 in 2 bits) and base 97 (code 13, extra
// value 3 in 5 bits).
void WriteMatch(BitWriter& w, int length, int distance) {
    // Searching down from the top finds the largest base that fits, and gives length 258 its own
    // code.
    int li = 28;
    while (kLengthBase[li] > length)
        --li;
    WriteLiteral(w, 257 + li);
    w.Bits(length - kLengthBase[li], kLengthExtra[li]);
    int di = 29;
    while (kDistBase[di] > distance)
        --di;
    w.Code(di, 5);
    w.Bits(distance - kDistBase[di], kDistExtra[di]);
}

void AppendBigEndian(std::vector<std::uint8_t>& out, std::uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8)
        out.push_back(static_cast<std::uint8_t>(v >> shift));
}

// Canonical Huffman decoding table (counts per length, symbols in code order).
struct Huffman {
    std::array<std::uint16_t, 16> count{};
    std::vector<std::uint16_t> symbol;
};

// Builds the table from n code lengths, each below 16. Lengths {2, 1, 3, 3} give symbol = {1, 0,
// 2, 3}: shorter codes first, equal lengths in symbol order. An incomplete set is accepted; Decode
// fails if the input uses one of its unassigned codes.
bool BuildHuffman(Huffman& h, const std::uint8_t* lengths, int n) {
    h.count.fill(0);
    h.symbol.assign(n, 0);
    for (int i = 0; i < n; ++i)
        ++h.count[lengths[i]];
    h.count[0] = 0;
    // Codes still free at the current length: each further bit doubles them, and the codes of that
    // length use some up. Three codes of length 1 give 2 - 3 = -1, more than can exist.
    int left = 1;
    for (int len = 1; len < 16; ++len) {
        left = left * 2 - h.count[len];
        if (left < 0)
            return false;  // over-subscribed
    }
    // Where the symbols of each length start in the symbol list; each start moves on as its
    // symbols are placed.
    std::array<std::uint16_t, 16> offset{};
    for (int len = 1; len < 15; ++len)
        offset[len + 1] = offset[len] + h.count[len];
    for (int i = 0; i < n; ++i)
        if (lengths[i] != 0)
            h.symbol[offset[lengths[i]]++] = static_cast<std::uint16_t>(i);
    return true;
}

// Decodes deflate data from a bit position that the block methods share. Running out of input sets
// failed_ rather than stopping at once, so values read by Bits count only while failed_ is clear.
class Inflater {
  public:
    Inflater(std::span<const std::uint8_t> in, std::size_t maxOutput)
        : in_(in), maxOutput_(maxOutput) {}

    // Decodes blocks until one is marked as last, appending to out. Consumed is meaningful only
    // after this returns true.
    bool Run(std::vector<std::uint8_t>& out, std::string& error) {
        out_ = &out;
        bool last = false;
        while (!last) {
            last = Bits(1) == 1;
            int type = Bits(2);
            bool ok = type == 0   ? Stored()
                      : type == 1 ? Fixed()
                      : type == 2 ? Dynamic()
                                  : Fail("invalid block type");
            if (!ok || failed_) {
                error = error_.empty() ? "truncated deflate data" : error_;
                return false;
            }
        }
        consumed_ = pos_ + (bit_ != 0 ? 1 : 0);  // a partly read byte is still data
        return true;
    }
    std::size_t Consumed() const { return consumed_; }

  private:
    // Keeps the first reason, since later failures may only follow from it. Returns false so that
    // callers can return the call itself.
    bool Fail(const char* why) {
        if (error_.empty())
            error_ = why;
        failed_ = true;
        return false;
    }
    // Reads count bits, the first becoming the lowest. A count of 0 reads nothing and gives 0; at
    // the end of the input the result is also 0, but with failed_ set.
    int Bits(int count) {
        int value = 0;
        for (int i = 0; i < count; ++i) {
            if (pos_ >= in_.size()) {
                Fail("truncated deflate data");
                return 0;
            }
            value |= ((in_[pos_] >> bit_) & 1) << i;
            if (++bit_ == 8) {
                bit_ = 0;
                ++pos_;
            }
        }
        return value;
    }
    // All output passes through here, so the size limit holds for literals, repeats and stored
    // bytes alike.
    bool Put(std::uint8_t b) {
        if (out_->size() >= maxOutput_)
            return Fail("output larger than expected");
        out_->push_back(b);
        return true;
    }
    bool Stored() {
        // A stored block starts on a byte boundary; the rest of a partly read byte is skipped.
        if (bit_ != 0) {
            bit_ = 0;
            ++pos_;
        }
        if (pos_ + 4 > in_.size())
            return Fail("truncated stored block");
        unsigned len = in_[pos_] | (in_[pos_ + 1] << 8);
        unsigned nlen = in_[pos_ + 2] | (in_[pos_ + 3] << 8);
        pos_ += 4;
        if ((len ^ 0xFFFFu) != nlen)
            return Fail("stored block length mismatch");
        if (pos_ + len > in_.size())
            return Fail("truncated stored block");
        for (unsigned i = 0; i < len; ++i)
            if (!Put(in_[pos_ + i]))
                return false;
        pos_ += len;
        return true;
    }
    // Reads one code bit by bit. At each length, first is the lowest code and index the place of
    // its symbol in the list. With lengths {2, 1, 3, 3}, bits 1, 1, 0 pass lengths 1 and 2, reach
    // code 6 with first 6 and index 2, and give symbol[2] = 2. Returns -1 on failure.
    int Decode(const Huffman& h) {
        int code = 0, first = 0, index = 0;
        for (int len = 1; len < 16; ++len) {
            code |= Bits(1);
            if (failed_)
                return -1;
            int count = h.count[len];
            if (code - count < first)
                return h.symbol[index + (code - first)];
            index += count;
            first = (first + count) << 1;
            code <<= 1;
        }
        Fail("invalid Huffman code");
        return -1;
    }
    bool Codes(const Huffman& lit, const Huffman& dist) {
        for (;;) {
            int symbol = Decode(lit);
            if (symbol < 0)
                return false;
            if (symbol < 256) {
                if (!Put(static_cast<std::uint8_t>(symbol)))
                    return false;
                continue;
            }
            if (symbol == 256)
                return true;
            symbol -= 257;
            // The fixed code can also yield symbols 286 and 287, which have no entry in the length
            // tables.
            if (symbol >= 29)
                return Fail("invalid length code");
            int length = kLengthBase[symbol] + Bits(kLengthExtra[symbol]);
            int ds = Decode(dist);
            if (ds < 0)
                return false;
            if (ds >= 30)
                return Fail("invalid distance code");
            std::size_t distance = kDistBase[ds] + Bits(kDistExtra[ds]);
            if (failed_)
                return false;
            // Bases start at 1, so distance is never 0; only reaching back before the first output
            // byte has to be refused.
            if (distance > out_->size())
                return Fail("distance beyond the output");
            // Copies byte by byte because a repeat may overlap its own output: after "ab",
            // distance 2 and length 5 append "ababa". The size grows with each Put, which moves
            // the source along.
            for (int i = 0; i < length; ++i)
                if (!Put((*out_)[out_->size() - distance]))
                    return false;
        }
    }
    bool Fixed() {
        std::array<std::uint8_t, 288> lengths{};
        for (int i = 0; i < 288; ++i)
            lengths[i] = i < 144 ? 8 : i < 256 ? 9 : i < 280 ? 7 : 8;
        std::array<std::uint8_t, 30> dl;
        dl.fill(5);
        Huffman lit, dist;
        // The results need no check: the literal lengths use up their codes exactly, and 30 of the
        // 32 five-bit codes are taken.
        BuildHuffman(lit, lengths.data(), 288);
        BuildHuffman(dist, dl.data(), 30);
        return Codes(lit, dist);
    }
    // Reads a block that brings its own codes: first a small code for code lengths, then with it
    // the literal and distance lengths, then the data.
    bool Dynamic() {
        int nlen = Bits(5) + 257, ndist = Bits(5) + 1, ncode = Bits(4) + 4;
        if (failed_)
            return false;
        if (nlen > 286 || ndist > 30)
            return Fail("bad dynamic block counts");
        // The order in which the lengths of the code lengths code arrive. At most 15 + 4 = 19 are
        // sent; those left out stay 0, meaning unused.
        static constexpr std::array<int, 19> kOrder = {16, 17, 18, 0, 8,  7, 9,  6, 10, 5,
                                                       11, 4,  12, 3, 13, 2, 14, 1, 15};
        std::array<std::uint8_t, 320> lengths{};
        for (int i = 0; i < ncode; ++i)
            lengths[kOrder[i]] = static_cast<std::uint8_t>(Bits(3));
        Huffman lencode;
        if (!BuildHuffman(lencode, lengths.data(), 19))
            return Fail("bad code lengths code");
        // The array is reused for the real lengths; lencode already holds what it needs from the
        // old content.
        lengths.fill(0);
        int index = 0;
        // Literal and distance lengths form one run, so a repeat may cross from the first group
        // into the second.
        while (index < nlen + ndist) {
            int symbol = Decode(lencode);
            if (symbol < 0)
                return false;
            if (symbol < 16) {
                lengths[index++] = static_cast<std::uint8_t>(symbol);
                continue;
            }
            // Symbol 16 repeats the previous length 3..6 times, 17 gives 3..10 zeros and 18 gives
            // 11..138 zeros.
            std::uint8_t repeat = 0;
            int times = 0;
            if (symbol == 16) {
                if (index == 0)
                    return Fail("repeat with no previous length");
                repeat = lengths[index - 1];
                times = 3 + Bits(2);
            } else if (symbol == 17) {
                times = 3 + Bits(3);
            } else {
                times = 11 + Bits(7);
            }
            if (index + times > nlen + ndist)
                return Fail("too many code lengths");
            while (times-- > 0)
                lengths[index++] = repeat;
        }
        // Without a code for symbol 256 the block could never end properly.
        if (lengths[256] == 0)
            return Fail("no end-of-block code");
        Huffman lit, dist;
        if (!BuildHuffman(lit, lengths.data(), nlen))
            return Fail("bad literal code");
        if (!BuildHuffman(dist, lengths.data() + nlen, ndist))
            return Fail("bad distance code");
        return Codes(lit, dist);
    }

    std::span<const std::uint8_t> in_;
    std::size_t maxOutput_;
    std::vector<std::uint8_t>* out_ = nullptr;
    // Next bit to read: byte index into in_, with bit_ (0..7) counted from that byte's low end.
    std::size_t pos_ = 0;
    int bit_ = 0;
    std::size_t consumed_ = 0;
    bool failed_ = false;
    std::string error_;
};

}  // namespace

// Inverting at both ends lets a sum be continued: passing the result for one piece as crc for the
// next gives the sum of both joined, starting from 0.
std::uint32_t Crc32(std::span<const std::uint8_t> data, std::uint32_t crc) {
    static const auto table = [] {
        // Entry n is the effect of shifting the eight bits of n through the polynomial, so the
        // loop below handles a whole byte at a time.
        std::array<std::uint32_t, 256> t{};
        for (std::uint32_t n = 0; n < 256; ++n) {
            std::uint32_t c = n;
            for (int k = 0; k < 8; ++k)
                c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[n] = c;
        }
        return t;
    }();
    crc ^= 0xFFFFFFFFu;
    for (std::uint8_t b : data)
        crc = table[(crc ^ b) & 0xFF] ^ (crc >> 8);
    return crc ^ 0xFFFFFFFFu;
}

// Running sum a starts at 1 and b sums the values of a. Empty data gives 1; the single byte 97
// gives a = b = 98, so 0x00620062.
std::uint32_t Adler32(std::span<const std::uint8_t> data) {
    std::uint32_t a = 1, b = 0;
    for (std::uint8_t byte : data) {
        a = (a + byte) % 65521u;
        b = (b + a) % 65521u;
    }
    return (b << 16) | a;
}

namespace {

// Greedy LZ77 over the 32 KiB window: hash chains of 3-byte prefixes, a bounded chain walk.
class Matcher {
  public:
    explicit Matcher(std::span<const std::uint8_t> data)
        : data_(data), head_(1u << kHashBits, -1), prev_(kWindow, -1) {}

    // Puts position i at the front of the chain for its three bytes. Positions go in ascending
    // order, and i only after Longest has been asked about it, or it would match itself at
    // distance 0. The last two positions lack a full prefix and are left out.
    void Insert(std::size_t i) {
        if (i + 2 >= data_.size())
            return;
        std::uint32_t h = Hash(i);
        prev_[i % kWindow] = head_[h];
        head_[h] = static_cast<std::int64_t>(i);
    }
    // Length of the longest earlier match at i (0 when none), and its distance.
    int Longest(std::size_t i, std::size_t& distance) const {
        if (i + 2 >= data_.size())
            return 0;
        int best = 0;
        std::size_t maxLength = std::min<std::size_t>(258, data_.size() - i);
        std::int64_t candidate = head_[Hash(i)];
        for (int chain = 0; candidate >= 0 && chain < kMaxChain; ++chain) {
            std::size_t c = static_cast<std::size_t>(candidate);
            if (i - c > kWindow - 1)
                break;
            std::size_t length = 0;
            // The compare may run past i into the bytes being matched; the decoder's byte-by-byte
            // copy reproduces such overlaps. It also weeds out hash collisions, so a result of 1
            // or 2 is possible.
            while (length < maxLength && data_[c + length] == data_[i + length])
                ++length;
            // Chains run from newest to oldest, so on equal lengths the nearer match stays.
            if (static_cast<int>(length) > best) {
                best = static_cast<int>(length);
                distance = i - c;
                if (length == maxLength)
                    break;
            }
            std::int64_t next = prev_[c % kWindow];
            if (next >= candidate)
                break;  // the slot was reused by a newer position
            candidate = next;
        }
        return best;
    }

  private:
    static constexpr int kHashBits = 15;
    static constexpr std::size_t kWindow = 32768;
    static constexpr int kMaxChain = 24;
    std::uint32_t Hash(std::size_t i) const {
        std::uint32_t v = data_[i] | (data_[i + 1] << 8) | (data_[i + 2] << 16);
        // The multiplication mixes all three bytes into the high bits, of which the top 15 index
        // head_.
        return (v * 2654435761u) >> (32 - kHashBits);
    }
    std::span<const std::uint8_t> data_;
    std::vector<std::int64_t> head_;
    // For a position modulo the window, the previous position with the same hash, or -1. New
    // positions overwrite those 32768 back, which keeps memory fixed.
    std::vector<std::int64_t> prev_;
};

}  // namespace

// Empty input still gives a valid stream: header, an empty block in two bytes and checksum 1,
// eight bytes in all.
std::vector<std::uint8_t> ZlibCompress(std::span<const std::uint8_t> data) {
    // 0x7801 is 31 * 991, which meets the divisibility check in ZlibDecompress.
    std::vector<std::uint8_t> out = {0x78, 0x01};
    BitWriter w(out);
    w.Bits(1, 1);  // final block
    w.Bits(1, 2);  // fixed Huffman codes
    Matcher matcher(data);
    for (std::size_t i = 0; i < data.size();) {
        std::size_t distance = 0;
        int length = matcher.Longest(i, distance);
        // Three is the shortest length the format can express.
        if (length >= 3) {
            WriteMatch(w, length, static_cast<int>(distance));
            // Positions inside the match go in too, so later matches can start there.
            for (int k = 0; k < length; ++k)
                matcher.Insert(i + k);
            i += length;
        } else {
            WriteLiteral(w, data[i]);
            matcher.Insert(i);
            ++i;
        }
    }
    // The end-of-block symbol; Finish then completes the byte so that the checksum starts on a
    // boundary.
    WriteLiteral(w, 256);
    w.Finish();
    AppendBigEndian(out, Adler32(data));
    return out;
}

// Returns the data, or nullopt with error set. maxOutput is a ceiling, so shorter output is fine;
// bytes after the checksum are ignored.
std::optional<std::vector<std::uint8_t>> ZlibDecompress(std::span<const std::uint8_t> stream,
                                                        std::size_t maxOutput, std::string& error) {
    // Two header bytes and four checksum bytes are the least a stream can have.
    if (stream.size() < 6) {
        error = "zlib stream too short";
        return std::nullopt;
    }
    // Requires method 8 (deflate), a header divisible by 31, and no preset dictionary, which is
    // not supported here.
    if ((stream[0] & 0x0F) != 8 || ((stream[0] << 8) | stream[1]) % 31 != 0 ||
        (stream[1] & 0x20) != 0) {
        error = "bad zlib header";
        return std::nullopt;
    }
    std::vector<std::uint8_t> out;
    Inflater inflater(stream.subspan(2), maxOutput);
    if (!inflater.Run(out, error))
        return std::nullopt;
    // Consumed counts from behind the header, so its two bytes are added back to find the
    // checksum.
    std::size_t end = 2 + inflater.Consumed();
    if (end + 4 > stream.size()) {
        error = "missing zlib checksum";
        return std::nullopt;
    }
    // The top byte is widened first because shifting it by 24 as a signed int could reach the sign
    // bit.
    std::uint32_t stored = (std::uint32_t(stream[end]) << 24) | (stream[end + 1] << 16) |
                           (stream[end + 2] << 8) | stream[end + 3];
    if (stored != Adler32(out)) {
        error = "zlib checksum mismatch";
        return std::nullopt;
    }
    return out;
}

}  // namespace engine
