#pragma once
// Text: a UI text with optional rich-text tags (see RichText.h for the tags and the approximate
// fixed-advance layout). Links (<link="id">) can be hit-tested by screen point.

#include <string>
#include <vector>

#include "platform/core/EnumNames.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RichText.h"

namespace engine {

/// What a line longer than the rect does.
enum class HorizontalWrapMode : int {
    Wrap = 0,     ///< Long lines wrap inside the rect.
    Overflow = 1  ///< Long lines run past the rect.
};

/// The names of HorizontalWrapMode values, as data files and texts spell them.
inline constexpr EnumName<HorizontalWrapMode> kHorizontalWrapModeNames[] = {
    {"Wrap", HorizontalWrapMode::Wrap},
    {"Overflow", HorizontalWrapMode::Overflow},
};
/// The name table of HorizontalWrapMode.
constexpr std::span<const EnumName<HorizontalWrapMode>> EnumNames(HorizontalWrapMode) {
    return kHorizontalWrapModeNames;
}

/// A UI text.
class Text : public Graphic {
  public:
    /// An empty text of size 14 in the default font, wrapping, reading tags.
    Text() = default;

    /// The source text, tags included.
    const std::string& GetText() const { return text_; }
    /// Sets the source text (tags are read when RichText is on).
    void SetText(std::string text) { text_ = std::move(text); }
    /// Font size in canvas units (default 14).
    int FontSize() const { return fontSize_; }
    /// Sets the font size in canvas units (not checked).
    void SetFontSize(int size) { fontSize_ = size; }
    /// Placement in the rect (default UpperLeft).
    TextAnchor Alignment() const { return alignment_; }
    /// Sets the placement in the rect.
    void SetAlignment(TextAnchor alignment) { alignment_ = alignment; }
    /// Tags are read (default true); off shows them literally.
    bool RichText() const { return richText_; }
    /// Sets whether tags are read.
    void SetRichText(bool value) { richText_ = value; }
    /// Wrapping of long lines (default Wrap).
    HorizontalWrapMode HorizontalOverflow() const { return horizontalOverflow_; }
    /// Sets the wrapping of long lines.
    void SetHorizontalOverflow(HorizontalWrapMode mode) { horizontalOverflow_ = mode; }
    /// Font name ("" for the default font).
    const std::string& FontName() const { return font_; }
    /// Sets the font by name ("" for the default font).
    void SetFontName(std::string name) { font_ = std::move(name); }

    /// The parsed characters and links of the current text.
    ParsedRichText Parsed() const;
    /// The text without tags, kept until the text or its rich-text flag changes.
    const std::string& GetParsedText() const;
    /// The links of the current text, in order.
    std::vector<RichTextLink> Links() const { return Parsed().links; }
    /// Character boxes in the rect's local space.
    std::vector<TextGlyph> Layout() const;

    /// Index of the link under a screen point, or -1 (camera: the canvas's event camera).
    int FindIntersectingLink(Vector2 screenPoint, const Camera* camera) const;
    /// Id of the link under a screen point, or "" (camera as above).
    std::string LinkIdAt(Vector2 screenPoint, const Camera* camera) const;

    /// The declared fields, in saved order.
    template <class V>
    void VisitFields(V& v) {
        Graphic::VisitFields(v);
        v("text", text_);
        v("fontSize", fontSize_);
        v("alignment", alignment_);
        v("richText", richText_);
        v("horizontalOverflow", horizontalOverflow_);
        v("font", font_);
    }

  private:
    std::string text_;
    int fontSize_ = 14;
    TextAnchor alignment_ = TextAnchor::UpperLeft;
    bool richText_ = true;
    HorizontalWrapMode horizontalOverflow_ = HorizontalWrapMode::Wrap;
    std::string font_;
    // The last text without tags and what it was made from (compared, so a loaded field counts).
    mutable std::string plain_;
    mutable std::string plainSource_;
    mutable bool plainRich_ = false;
    mutable bool plainKept_ = false;
};

}  // namespace engine
