#pragma once
// Rich-text parsing and an approximate glyph layout.
//
// Tags (case-insensitive): <b> <i> <u> <s> <color=#RRGGBB[AA] | "name"> <size=N> <link="id">
// (quotes optional) and their closing forms. A malformed or unknown tag is kept as literal text;
// a closing tag with nothing open is dropped. <size> is accepted and ignored by the layout.
//
// Layout: every character (UTF-8 code point) advances a fixed kAdvanceEm x fontSize; lines are
// kLineHeightEm x fontSize tall; '\n' breaks a line and, with wrapping, a line breaks at its last
// space before it would pass the rect's width (mid-word when a word alone is wider). Lines align
// per TextAnchor inside the rect. This is enough for link hit tests and tests of where a word is;
// a front end with real fonts draws its own glyphs.

#include <string>
#include <string_view>
#include <vector>

#include "platform/core/EnumNames.h"
#include "platform/core/math/Math.h"

namespace engine {

/// Where text sits in its rect.
enum class TextAnchor : int {
    UpperLeft = 0,     ///< Top edge, left.
    UpperCenter = 1,   ///< Top edge, centred.
    UpperRight = 2,    ///< Top edge, right.
    MiddleLeft = 3,    ///< Vertical middle, left.
    MiddleCenter = 4,  ///< Vertical middle, centred.
    MiddleRight = 5,   ///< Vertical middle, right.
    LowerLeft = 6,     ///< Bottom edge, left.
    LowerCenter = 7,   ///< Bottom edge, centred.
    LowerRight = 8     ///< Bottom edge, right.
};

/// The names of TextAnchor values, as data files and texts spell them.
inline constexpr EnumName<TextAnchor> kTextAnchorNames[] = {
    {"UpperLeft", TextAnchor::UpperLeft},       {"UpperCenter", TextAnchor::UpperCenter},
    {"UpperRight", TextAnchor::UpperRight},     {"MiddleLeft", TextAnchor::MiddleLeft},
    {"MiddleCenter", TextAnchor::MiddleCenter}, {"MiddleRight", TextAnchor::MiddleRight},
    {"LowerLeft", TextAnchor::LowerLeft},       {"LowerCenter", TextAnchor::LowerCenter},
    {"LowerRight", TextAnchor::LowerRight},
};
/// The name table of TextAnchor.
constexpr std::span<const EnumName<TextAnchor>> EnumNames(TextAnchor) {
    return kTextAnchorNames;
}

/// One visible character and its style.
struct RichTextChar {
    std::string utf8;            ///< The character's bytes ("\n" for a line break).
    bool bold = false;           ///< Inside <b>.
    bool italic = false;         ///< Inside <i>.
    bool underline = false;      ///< Inside <u>.
    bool strikethrough = false;  ///< Inside <s>.
    bool hasColor = false;       ///< Inside <color>.
    Color color;                 ///< The <color> value when hasColor.
    int link = -1;               ///< Index into the links, or -1.
};

/// One <link> span.
struct RichTextLink {
    std::string id;               ///< The link id from the tag.
    std::string text;             ///< The link's visible text.
    int firstCharacterIndex = 0;  ///< Index of its first character in the parsed characters.
    int length = 0;               ///< Number of characters.
};

/// A parsed rich text.
struct ParsedRichText {
    std::vector<RichTextChar> chars;  ///< Visible characters in order (line breaks included).
    std::vector<RichTextLink> links;  ///< Links in order of appearance.
    /// The text without tags.
    std::string PlainText() const;
};

/// One laid-out character box in the rect's local space.
struct TextGlyph {
    Rect box;           ///< Area of the character.
    int charIndex = 0;  ///< Index into ParsedRichText::chars.
};

/// Fixed advance per character, in font sizes.
inline constexpr float kAdvanceEm = 0.5f;
/// Line height, in font sizes.
inline constexpr float kLineHeightEm = 1.2f;

/// Parses tags (or, with richText false, takes every byte literally).
ParsedRichText ParseRichText(std::string_view text, bool richText = true);
/// Named or #hex colour; false when unknown.
bool ParseRichTextColor(std::string_view value, Color& color);
/// Lays the characters out in rect (local space); line breaks get no glyph.
std::vector<TextGlyph> LayoutRichText(const ParsedRichText& text, const Rect& rect, float fontSize,
                                      TextAnchor alignment, bool wrap);

}  // namespace engine
