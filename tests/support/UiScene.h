#pragma once
// Small interface scenes built in code, shared by the suites that tap or draw widgets.

#include <string>

#include "platform/ui/Ui.h"

namespace engine::testing {

/// A root overlay canvas with a 1920-wide scaler and a raycaster, laid out at once.
inline UiTransform* MakeOverlayCanvas(const std::string& name = "Canvas", int sortingOrder = 0) {
    UiTransform* rect = UiTransform::Create(name);
    auto* canvas = rect->GetSceneObject().AddComponent<Canvas>();
    canvas->SetSortingOrder(sortingOrder);
    rect->GetSceneObject().AddComponent<UiScaler>();
    rect->GetSceneObject().AddComponent<UiRaycaster>();
    canvas->UpdateLayout();
    return rect;
}

/// A rect under parent with its anchors, pivot, anchored position and size.
inline UiTransform* MakeRect(const std::string& name, Transform* parent, Vector2 anchorMin,
                             Vector2 anchorMax, Vector2 pivot, Vector2 position, Vector2 size) {
    UiTransform* rect = UiTransform::Create(name, parent);
    rect->SetAnchors(anchorMin, anchorMax);
    rect->SetPivot(pivot);
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition(position);
    return rect;
}

}  // namespace engine::testing
