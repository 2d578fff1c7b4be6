#pragma once
// Pointer handler interfaces. A component takes an event by also deriving from the matching
// interface; the event system finds it on the hit object or the nearest ancestor that has one
// (only components that are active and enabled receive events). Every call is guarded.

#include "platform/core/math/Vector2.h"
#include "platform/ui/PointerEventData.h"

namespace engine {

class Camera;

/// Receives the press of a finger over the element.
class IPointerDownHandler {
  public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(PointerEventData& eventData) = 0;
};
/// Receives the release of a finger that pressed the element (wherever it is released).
class IPointerUpHandler {
  public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(PointerEventData& eventData) = 0;
};
/// Receives a click: press and release on the same element with no drag in between.
class IPointerClickHandler {
  public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(PointerEventData& eventData) = 0;
};
/// Receives the pointer entering the element (or a descendant).
class IPointerEnterHandler {
  public:
    virtual ~IPointerEnterHandler() = default;
    virtual void OnPointerEnter(PointerEventData& eventData) = 0;
};
/// Receives the pointer leaving the element (and its descendants), or the finger lifting.
class IPointerExitHandler {
  public:
    virtual ~IPointerExitHandler() = default;
    virtual void OnPointerExit(PointerEventData& eventData) = 0;
};
/// Called at the press on the element that would take the drag; may set useDragThreshold.
class IInitializePotentialDragHandler {
  public:
    virtual ~IInitializePotentialDragHandler() = default;
    virtual void OnInitializePotentialDrag(PointerEventData& eventData) = 0;
};
/// Receives the start of a drag (the pointer moved past the drag threshold).
class IBeginDragHandler {
  public:
    virtual ~IBeginDragHandler() = default;
    virtual void OnBeginDrag(PointerEventData& eventData) = 0;
};
/// Receives every frame in which a dragging pointer moved (also the frame the drag began).
class IDragHandler {
  public:
    virtual ~IDragHandler() = default;
    virtual void OnDrag(PointerEventData& eventData) = 0;
};
/// Receives the end of a drag, after the release.
class IEndDragHandler {
  public:
    virtual ~IEndDragHandler() = default;
    virtual void OnEndDrag(PointerEventData& eventData) = 0;
};
/// Receives a drag released over the element (before the dragged element's OnEndDrag).
class IDropHandler {
  public:
    virtual ~IDropHandler() = default;
    virtual void OnDrop(PointerEventData& eventData) = 0;
};

/// A per-graphic touch filter: a graphic on this object or below counts as hit only when every
/// filter on the way up says the location is valid (canvas groups are filters too).
class ICanvasRaycastFilter {
  public:
    virtual ~ICanvasRaycastFilter() = default;
    /// eventCamera is null for overlay canvases.
    virtual bool IsRaycastLocationValid(Vector2 screenPoint, const Camera* eventCamera) = 0;
};

}  // namespace engine
