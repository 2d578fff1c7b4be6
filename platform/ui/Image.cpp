#include "ui/Image.h"

#include "ui/RectTransform.h"

namespace engine {

void Image::SetNativeSize() {
    RectTransform* rect = GetRectTransform();
    if (!sprite_ || !rect)
        return;
    rect->SetAnchors(rect->AnchorMin(), rect->AnchorMin());
    rect->SetSizeDelta(sprite_->Size());
}

}  // namespace engine
