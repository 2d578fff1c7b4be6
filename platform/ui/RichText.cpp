/*
 * Turns tagged text into a flat list of styled characters and places them in boxes of equal size.
 * ParseRichText walks the text once: a tag goes to ApplyTag, which changes a running Style, and
 * other text goes to Append, which copies that style onto a new character. LayoutRichText needs
 * just the parsed result: BreakLines splits character indices into lines, then the alignment
 * decides where the block and each line start. Glyphs refer to characters by index, so they are
 * meaningful only with the parsed text they came from.
 */
#include "platform/ui/RichText.h"

#include <algorithm>
#include <cctype>

namespace engine {

namespace {

// The cast to unsigned char matters for UTF-8 bytes from 0x80 up: where char is signed they are
// negative, which std::tolower does not accept.
std::string Lower(std::string_view s) {
    std::string out(s);
    for (char& c : out)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

// Removes one matching pair of quotes. The size check keeps a lone quote from counting as both the
// opening and the closing one; unequal quotes are left in place.
std::string_view Unquote(std::string_view v) {
    if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front())
        return v.substr(1, v.size() - 2);
    return v;
}

// Returns -1 for anything but a hex digit, which callers must test before using the value. For
// example 'F' becomes 'f' and gives 5 + 10 = 15.
int HexDigit(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return -1;
}

// Byte length of the UTF-8 sequence starting with lead (1 for stray bytes).
std::size_t Utf8Length(unsigned char lead) {
    // The order of the tests matters, since each bound also admits the larger leads: 0xE2 fails
    // the first, passes the second and gives 3.
    if (lead >= 0xF0)
        return 4;
    if (lead >= 0xE0)
        return 3;
    if (lead >= 0xC0)
        return 2;
    return 1;
}

// The flags are nesting depths, so the inner </b> of two nested <b> tags leaves the text bold.
// Colours form a stack, so closing one brings back the colour around it. There is a single open
// link at a time: a new one replaces it and a closing tag clears it.
struct Style {
    int bold = 0, italic = 0, underline = 0, strike = 0;
    std::vector<Color> colors;
    std::vector<int> sizes;
    int link = -1;
};

// Applies one tag body ("b", "/color", "link=\"x\""); false when it is not a known tag.
bool ApplyTag(std::string_view body, Style& style, ParsedRichText& out) {
    bool closing = !body.empty() && body.front() == '/';
    if (closing)
        body.remove_prefix(1);
    // Without '=' the position is npos and substr takes the whole body, so "b" and "color=red"
    // share this path.
    std::size_t eq = body.find('=');
    std::string name = Lower(body.substr(0, eq));
    std::string_view value =
        eq == std::string_view::npos ? std::string_view() : body.substr(eq + 1);
    // A flag tag with a value, such as <b=1>, is refused and stays literal. Depth stops at 0, so a
    // stray closing tag cannot cancel a later opening one.
    auto flag = [&](int& depth) {
        if (eq != std::string_view::npos)
            return false;
        if (closing)
            depth = std::max(0, depth - 1);
        else
            ++depth;
        return true;
    };
    if (name == "b")
        return flag(style.bold);
    if (name == "i")
        return flag(style.italic);
    if (name == "u")
        return flag(style.underline);
    if (name == "s")
        return flag(style.strike);
    if (name == "color") {
        if (closing) {
            if (!style.colors.empty())
                style.colors.pop_back();
            return true;
        }
        Color c;
        // Failing before the push leaves the style as it was, and the tag is then shown as text.
        if (!ParseRichTextColor(Unquote(value), c))
            return false;
        style.colors.push_back(c);
        return true;
    }
    if (name == "size") {
        if (closing) {
            if (!style.sizes.empty())
                style.sizes.pop_back();
            return true;
        }
        if (value.empty())
            return false;
        style.sizes.push_back(0);
        return true;
    }
    if (name == "link") {
        if (closing) {
            style.link = -1;
            return true;
        }
        RichTextLink link;
        link.id = std::string(Unquote(value));
        // The count of characters so far is the index the next appended character will get. For a
        // link that stays empty, this can equal the final size of chars.
        link.firstCharacterIndex = static_cast<int>(out.chars.size());
        out.links.push_back(link);
        // An index is kept rather than a pointer because adding another link may reallocate the
        // vector.
        style.link = static_cast<int>(out.links.size()) - 1;
        return true;
    }
    return false;
}

void Append(ParsedRichText& out, const Style& style, std::string utf8) {
    RichTextChar c;
    c.utf8 = std::move(utf8);
    c.bold = style.bold > 0;
    c.italic = style.italic > 0;
    c.underline = style.underline > 0;
    c.strikethrough = style.strike > 0;
    c.hasColor = !style.colors.empty();
    // The last colour on the stack is the innermost open one.
    if (c.hasColor)
        c.color = style.colors.back();
    c.link = style.link;
    if (c.link >= 0) {
        RichTextLink& link = out.links[static_cast<std::size_t>(c.link)];
        // The link's text grows here as characters arrive, and must read c.utf8 before c is moved
        // below. The length counts characters, not bytes: a two-byte "é" adds 2 bytes to the text
        // but 1 to the length.
        link.text += c.utf8;
        ++link.length;
    }
    out.chars.push_back(std::move(c));
}

}  // namespace

// Writes color only on success, so a caller's earlier value survives a bad string. "#FF8000" gives
// 255 / 255 = 1, 128 / 255 = about 0.502 and 0, with alpha left at 1.
bool ParseRichTextColor(std::string_view value, Color& color) {
    if (!value.empty() && value.front() == '#') {
        value.remove_prefix(1);
        if (value.size() != 6 && value.size() != 8)
            return false;
        float channels[4] = {1, 1, 1, 1};
        // The length is 6 or 8 here, so value[i + 1] stays in range.
        for (std::size_t i = 0; i < value.size(); i += 2) {
            int hi = HexDigit(value[i]), lo = HexDigit(value[i + 1]);
            if (hi < 0 || lo < 0)
                return false;
            channels[i / 2] = static_cast<float>(hi * 16 + lo) / 255.0f;
        }
        color = Color(channels[0], channels[1], channels[2], channels[3]);
        return true;
    }
    std::string name = Lower(value);
    struct Named {
        const char* name;
        Color color;
    };
    static const Named kNames[] = {{"white", Color::White()},
                                   {"black", Color::Black()},
                                   {"red", Color::Red()},
                                   {"green", Color::Green()},
                                   {"blue", Color::Blue()},
                                   {"yellow", Color::Yellow()},
                                   {"cyan", Color::Cyan()},
                                   {"magenta", Color::Magenta()},
                                   {"grey", Color::Gray()},
                                   {"gray", Color::Gray()},
                                   {"orange", Color(1.0f, 0.5f, 0.0f)},
                                   {"purple", Color(0.63f, 0.13f, 0.94f)}};
    for (const Named& n : kNames) {
        if (name == n.name) {
            color = n.color;
            return true;
        }
    }
    return false;
}

// Tags that were kept as literal text are part of the result, and so are line breaks.
std::string ParsedRichText::PlainText() const {
    std::string out;
    for (const RichTextChar& c : chars)
        out += c.utf8;
    return out;
}

ParsedRichText ParseRichText(std::string_view text, bool richText) {
    ParsedRichText out;
    Style style;
    std::size_t i = 0;
    while (i < text.size()) {
        if (richText && text[i] == '<') {
            std::size_t close = text.find('>', i + 1);
            std::size_t reopen = text.find('<', i + 1);
            // A '<' opens a tag only if a '>' comes before the next '<'. In "a < b <i>" the first
            // '<' therefore stays literal and <i> still works. ApplyTag comes last because it
            // changes the style and must see just a complete tag body.
            if (close != std::string_view::npos &&
                (reopen == std::string_view::npos || close < reopen) &&
                ApplyTag(text.substr(i + 1, close - i - 1), style, out)) {
                i = close + 1;
                continue;
            }
        }
        // The minimum stops a sequence cut off at the end of the text from reading past it. The
        // length is at least 1, so the loop always advances.
        std::size_t length =
            std::min(Utf8Length(static_cast<unsigned char>(text[i])), text.size() - i);
        Append(out, style, std::string(text.substr(i, length)));
        i += length;
    }
    return out;
}

namespace {

// Character indices per line, after explicit breaks and wrapping.
std::vector<std::vector<int>> BreakLines(const ParsedRichText& text, float width, float advance,
                                         bool wrap) {
    // Starting with one line keeps lines.back() valid; empty text thus counts as one empty line.
    std::vector<std::vector<int>> lines(1);
    for (int i = 0; i < static_cast<int>(text.chars.size()); ++i) {
        // The break is put on no line and so gets no glyph. "a\n" yields two lines, and the empty
        // second one still adds to the block height.
        if (text.chars[static_cast<std::size_t>(i)].utf8 == "\n") {
            lines.emplace_back();
            continue;
        }
        std::vector<int>& line = lines.back();
        // The check for an empty line lets a character stand alone in a rect narrower than itself.
        // The small tolerance absorbs rounding: with width 50 and advance 10 five characters fit,
        // and the sixth needs 60 and wraps.
        bool overflows = wrap && width > 0 && !line.empty() &&
                         static_cast<float>(line.size() + 1) * advance > width + 1e-3f;
        if (!overflows) {
            line.push_back(i);
            continue;
        }
        auto space = std::find_if(line.rbegin(), line.rend(), [&](int k) {
            return text.chars[static_cast<std::size_t>(k)].utf8 == " ";
        });
        std::vector<int> next;
        if (space != line.rend()) {
            // base() of a reverse iterator points one past its element, hence the - 1. The word
            // after the space must be copied before the erase removes it. With room for four, "ab
            // cd" overflows at 'd': the line keeps "ab" and the next one starts with "cd".
            auto at = space.base() - 1;  // the space itself stays on neither line
            next.assign(at + 1, line.end());
            line.erase(at, line.end());
        }
        // The carried word plus this character is no longer than the old line was, so it needs no
        // second overflow check.
        next.push_back(i);
        lines.push_back(std::move(next));
    }
    return lines;
}

}  // namespace

std::vector<TextGlyph> LayoutRichText(const ParsedRichText& text, const Rect& rect, float fontSize,
                                      TextAnchor alignment, bool wrap) {
    std::vector<TextGlyph> glyphs;
    float advance = kAdvanceEm * fontSize;
    float lineHeight = kLineHeightEm * fontSize;
    // A zero or negative font size yields no glyphs.
    if (advance <= 0)
        return glyphs;
    auto lines = BreakLines(text, rect.width, advance, wrap);
    // Relies on the enum being numbered row by row, three to a row: MiddleRight is 5, so column 2
    // and row 1.
    int column = static_cast<int>(alignment) % 3, row = static_cast<int>(alignment) / 3;
    float blockHeight = static_cast<float>(lines.size()) * lineHeight;
    // Here y grows upwards, so the block hangs down from top. In the lower row the last line rests
    // on YMin, and a block taller than the rect sticks out above it.
    float top = row == 0   ? rect.YMax()
                : row == 1 ? rect.Center().y + blockHeight * 0.5f
                           : rect.YMin() + blockHeight;
    for (std::size_t l = 0; l < lines.size(); ++l) {
        float width = static_cast<float>(lines[l].size()) * advance;
        float left = column == 0   ? rect.XMin()
                     : column == 1 ? rect.Center().x - width * 0.5f
                                   : rect.XMax() - width;
        // With top 100 and line height 12, the first line's bottom is 88 and the second's is 76.
        float bottom = top - static_cast<float>(l + 1) * lineHeight;
        for (std::size_t k = 0; k < lines[l].size(); ++k)
            glyphs.push_back(
                {Rect(left + static_cast<float>(k) * advance, bottom, advance, lineHeight),
                 lines[l][k]});
    }
    return glyphs;
}

}  // namespace engine
