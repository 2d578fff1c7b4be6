/*
 * Gives an image's rect the size of its sprite.
 */
#include "platform/ui/Image.h"

#include "platform/ui/UiTransform.h"

namespace engine {

void Image::SetNativeSize() {
    UiTransform* rect = GetUiTransform();
    if (!sprite_ || !rect)
        return;
    // Both anchors meet at the minimum first, so no anchor span adds to sizeDelta.
    rect->SetAnchors(rect->AnchorMin(), rect->AnchorMin());
    rect->SetSizeDelta(sprite_->Size());
}

}  // namespace engine
