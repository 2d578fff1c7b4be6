#include "platform/data/JsonTextWriter.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstring>
#include <utility>

#include "platform/core/Debug.h"
#include "platform/data/JsonSerializer.h"

namespace engine {

namespace {

// The length of the well-formed UTF-8 sequence starting at s[i], or 0 when it is not one (an
// overlong form, a surrogate, a value past U+10FFFF, a cut-off or stray byte).
std::size_t Utf8Length(std::string_view s, std::size_t i) {
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
    const unsigned char b0 = byte(i);
    std::size_t n = 0;
    unsigned char lo = 0x80, hi = 0xBF;
    if (b0 >= 0xC2 && b0 <= 0xDF) {
        n = 2;
    } else if (b0 >= 0xE0 && b0 <= 0xEF) {
        n = 3;
        if (b0 == 0xE0)
            lo = 0xA0;
        else if (b0 == 0xED)
            hi = 0x9F;
    } else if (b0 >= 0xF0 && b0 <= 0xF4) {
        n = 4;
        if (b0 == 0xF0)
            lo = 0x90;
        else if (b0 == 0xF4)
            hi = 0x8F;
    } else {
        return 0;
    }
    if (i + n > s.size())
        return 0;
    if (byte(i + 1) < lo || byte(i + 1) > hi)
        return 0;
    for (std::size_t k = 2; k < n; ++k)
        if (byte(i + k) < 0x80 || byte(i + k) > 0xBF)
            return 0;
    return n;
}

// The bytes an escape adds for each byte: 0 for bytes kept as they are.
constexpr auto kEscapeExtra = [] {
    std::array<unsigned char, 256> extra{};
    for (int c = 0; c < 0x20; ++c)
        extra[c] = 5;  // \u00XX
    for (unsigned char c : {'\b', '\t', '\n', '\f', '\r', '"', '\\'})
        extra[c] = 1;  // \n, \" and the like
    return extra;
}();

// The escaped length of a valid UTF-8 string without its quotes, or npos when it is not valid.
std::size_t EscapedLength(std::string_view s) {
    std::size_t length = s.size();
    for (std::size_t i = 0; i < s.size();) {
        const auto c = static_cast<unsigned char>(s[i]);
        if (c < 0x80) {
            length += kEscapeExtra[c];
            ++i;
            continue;
        }
        const std::size_t n = Utf8Length(s, i);
        if (n == 0)
            return std::string_view::npos;
        i += n;
    }
    return length;
}

// Each byte's text inside a JSON string: the byte itself, or its escape. Written eight bytes at a
// time and advanced by the text's length, so the copy does not branch on every quote and line end
// of a nested record's text.
struct ByteText {
    char text[8];
};
constexpr auto kByteTexts = [] {
    constexpr char hex[] = "0123456789abcdef";
    std::array<ByteText, 256> texts{};
    for (int c = 0; c < 256; ++c) {
        ByteText& t = texts[static_cast<std::size_t>(c)];
        t.text[0] = static_cast<char>(c);
        if (c < 0x20) {
            const char escaped[] = {'\\', 'u', '0', '0', hex[c >> 4], hex[c & 0xF]};
            for (std::size_t k = 0; k < sizeof(escaped); ++k)
                t.text[k] = escaped[k];
        }
    }
    const std::pair<char, char> shortForms[] = {{'\b', 'b'}, {'\t', 't'}, {'\n', 'n'}, {'\f', 'f'},
                                                {'\r', 'r'}, {'"', '"'},  {'\\', '\\'}};
    for (auto [c, letter] : shortForms) {
        ByteText& t = texts[static_cast<unsigned char>(c)];
        t.text[0] = '\\';
        t.text[1] = letter;
    }
    return texts;
}();

// True when one of the eight bytes is a control character, '"' or '\\' (bytes of 0x80 and up,
// parts of UTF-8 sequences, count as kept).
constexpr bool NeedsEscape(std::uint64_t word) {
    constexpr std::uint64_t ones = 0x0101010101010101ull, highs = 0x8080808080808080ull;
    const auto hasZero = [&](std::uint64_t w) { return (w - ones) & ~w & highs; };
    const std::uint64_t ascii = ~word & highs;  // the high bit of each byte below 0x80
    const std::uint64_t below20 = (word & ~highs) + (ones * (0x80 - 0x20));  // high bit: >= 0x20
    return ((~below20 & ascii) | hasZero(word ^ (ones * '"')) | hasZero(word ^ (ones * '\\'))) != 0;
}

}  // namespace

void AppendJsonString(std::string& out, std::string_view value) {
    const std::size_t length = EscapedLength(value);
    if (length == std::string_view::npos) {
        // Rare, and the replacement rules are the dumper's own: let it write this one.
        out += Json(std::string(value)).dump(-1, ' ', false, Json::error_handler_t::replace);
        return;
    }
    const std::size_t at = out.size();
    const std::size_t end = at + length + 2;
    if (length == value.size()) {  // nothing to escape
        out.resize(end);
        char* p = out.data() + at;
        *p++ = '"';
        p = std::copy(value.begin(), value.end(), p);
        *p = '"';
        return;
    }
    out.resize(end + sizeof(ByteText));  // room for the last byte's eight
    char* p = out.data() + at;
    *p++ = '"';
    const char* in = value.data();
    const char* const last = in + value.size();
    while (in < last) {
        // Eight bytes that need no escape (indentation, words) are copied as one.
        if (last - in >= 8) {
            std::uint64_t word;
            std::memcpy(&word, in, 8);
            if (!NeedsEscape(word)) {
                std::memcpy(p, in, 8);
                p += 8;
                in += 8;
                continue;
            }
        }
        const auto c = static_cast<unsigned char>(*in++);
        std::memcpy(p, kByteTexts[c].text, sizeof(ByteText));
        p += 1 + kEscapeExtra[c];
    }
    *p = '"';
    out.resize(end);
}

std::string JsonTooDeepText() {
    Debug::LogError("DumpJson: the value is nested deeper than " + std::to_string(kMaxJsonDepth) +
                    " levels; it is written as null");
    return "null";
}

void JsonTextWriter::NewLine(std::size_t depth) {
    static constexpr std::string_view kSpaces = "                                                ";
    out_ += '\n';
    for (std::size_t left = depth * 4; left > 0;) {
        const std::size_t n = left < kSpaces.size() ? left : kSpaces.size();
        out_.append(kSpaces.data(), n);
        left -= n;
    }
}

void JsonTextWriter::BeforeValue() {
    if (levels_.empty() || !levels_.back().array)
        return;  // a top-level value, or one after its key
    Level& level = levels_.back();
    if (!level.empty)
        out_ += ',';
    level.empty = false;
    if (indented_)
        NewLine(levels_.size());
}

bool JsonTextWriter::Open(char bracket, bool array) {
    if (failed_)
        return false;
    if (levels_.size() + 1 > static_cast<std::size_t>(kMaxJsonDepth)) {
        failed_ = true;
        return false;
    }
    BeforeValue();
    out_ += bracket;
    levels_.push_back({array, true});
    return true;
}

void JsonTextWriter::Close(char bracket) {
    if (failed_ || levels_.empty())
        return;
    const bool empty = levels_.back().empty;
    levels_.pop_back();
    if (!empty && indented_)
        NewLine(levels_.size());
    out_ += bracket;
}

void JsonTextWriter::Key(std::string_view key) {
    if (failed_ || levels_.empty())
        return;
    Level& level = levels_.back();
    if (!level.empty)
        out_ += ',';
    level.empty = false;
    if (indented_)
        NewLine(levels_.size());
    AppendJsonString(out_, key);
    out_ += indented_ ? ": " : ":";
}

void JsonTextWriter::Null() {
    BeforeValue();
    out_ += "null";
}

void JsonTextWriter::Bool(bool value) {
    BeforeValue();
    out_ += value ? "true" : "false";
}

void JsonTextWriter::Int(std::int64_t value) {
    BeforeValue();
    char buffer[24];
    auto written = std::to_chars(buffer, buffer + sizeof(buffer), value);
    out_.append(buffer, written.ptr);
}

void JsonTextWriter::UInt(std::uint64_t value) {
    BeforeValue();
    char buffer[24];
    auto written = std::to_chars(buffer, buffer + sizeof(buffer), value);
    out_.append(buffer, written.ptr);
}

void JsonTextWriter::Double(double value) {
    BeforeValue();
    if (!std::isfinite(value)) {
        out_ += "null";
        return;
    }
    // The dumper's own shortest-digits routine, so every float keeps today's text.
    char buffer[64];
    char* end = nlohmann::detail::to_chars(buffer, buffer + sizeof(buffer), value);
    out_.append(buffer, end);
}

void JsonTextWriter::String(std::string_view value) {
    BeforeValue();
    AppendJsonString(out_, value);
}

void JsonTextWriter::Value(const Json& value) {
    switch (value.type()) {
        case Json::value_t::object:
            if (!BeginObject())
                return;
            for (auto it = value.begin(); it != value.end() && !failed_; ++it) {
                Key(it.key());
                Value(it.value());
            }
            EndObject();
            return;
        case Json::value_t::array:
            if (!BeginArray())
                return;
            for (auto it = value.begin(); it != value.end() && !failed_; ++it)
                Value(*it);
            EndArray();
            return;
        case Json::value_t::null:
            Null();
            return;
        case Json::value_t::boolean:
            Bool(value.get<bool>());
            return;
        case Json::value_t::number_integer:
            Int(value.get<std::int64_t>());
            return;
        case Json::value_t::number_unsigned:
            UInt(value.get<std::uint64_t>());
            return;
        case Json::value_t::number_float:
            Double(value.get<double>());
            return;
        case Json::value_t::string:
            String(value.get_ref<const std::string&>());
            return;
        default:
            // Kinds no file of ours holds (binary, discarded): the dumper's own text.
            BeforeValue();
            out_ += value.dump(-1, ' ', false, Json::error_handler_t::replace);
            return;
    }
}

}  // namespace engine
