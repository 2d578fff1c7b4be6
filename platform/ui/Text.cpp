/*
 * Derives the plain text, the glyph boxes and the link under a point from the source text. Only
 * the plain text is cached, and a const method writes that cache; the other results are parsed
 * anew on each call. LinkIdAt builds on FindIntersectingLink, whose index counts into the list
 * that Links() returns.
 */
#include "platform/ui/Text.h"

#include "platform/ui/UiTransform.h"
#include "platform/ui/UiTransformUtility.h"

namespace engine {

ParsedRichText Text::Parsed() const {
    return ParseRichText(text_, richText_);
}

const std::string& Text::GetParsedText() const {
    if (!plainKept_ || plainRich_ != richText_ || plainSource_ != text_) {
        plain_ = Parsed().PlainText();
        plainSource_ = text_;
        plainRich_ = richText_;
        plainKept_ = true;
    }
    // The reference points into the cache, so the next call after a text change overwrites what it
    // refers to.
    return plain_;
}

std::vector<TextGlyph> Text::Layout() const {
    UiTransform* rect = GetUiTransform();
    Rect area = rect ? rect->GetRect() : Rect();
    return LayoutRichText(Parsed(), area, static_cast<float>(fontSize_), alignment_,
                          horizontalOverflow_ == HorizontalWrapMode::Wrap);
}

int Text::FindIntersectingLink(Vector2 screenPoint, const Camera* camera) const {
    UiTransform* rect = GetUiTransform();
    Vector2 local;
    if (!rect ||
        !UiTransformUtility::ScreenPointToLocalPointInRectangle(*rect, screenPoint, camera, local))
        return -1;
    // Kept for the lookup below, since each glyph's charIndex counts into the chars of this same
    // parse.
    ParsedRichText parsed = Parsed();
    std::vector<TextGlyph> glyphs =
        LayoutRichText(parsed, rect->GetRect(), static_cast<float>(fontSize_), alignment_,
                       horizontalOverflow_ == HorizontalWrapMode::Wrap);
    // The first box containing the point decides, whatever link its character has.
    for (const TextGlyph& g : glyphs)
        if (g.box.Contains(local))
            return parsed.chars[static_cast<std::size_t>(g.charIndex)].link;
    return -1;
}

std::string Text::LinkIdAt(Vector2 screenPoint, const Camera* camera) const {
    int index = FindIntersectingLink(screenPoint, camera);
    if (index < 0)
        return std::string();
    std::vector<RichTextLink> links = Links();
    return index < static_cast<int>(links.size()) ? links[static_cast<std::size_t>(index)].id
                                                  : std::string();
}

}  // namespace engine
