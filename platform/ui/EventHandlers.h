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
    /// Destroyed through the handler type.
    virtual ~IPointerDownHandler() = default;
    /// Handles the press.
    virtual void OnPointerDown(PointerEventData& eventData) = 0;
};
/// Receives the release of a finger that pressed the element (wherever it is released).
class IPointerUpHandler {
  public:
    /// Destroyed through the handler type.
    virtual ~IPointerUpHandler() = default;
    /// Handles the release.
    virtual void OnPointerUp(PointerEventData& eventData) = 0;
};
/// Receives a click: press and release on the same element with no drag in between.
class IPointerClickHandler {
  public:
    /// Destroyed through the handler type.
    virtual ~IPointerClickHandler() = default;
    /// Handles the click.
    virtual void OnPointerClick(PointerEventData& eventData) = 0;
};
/// Receives the pointer entering the element (or a descendant).
class IPointerEnterHandler {
  public:
    /// Destroyed through the handler type.
    virtual ~IPointerEnterHandler() = default;
    /// Handles the entry.
    virtual void OnPointerEnter(PointerEventData& eventData) = 0;
};
/// Receives the pointer leaving the element (and its descendants), or the finger lifting.
class IPointerExitHandler {
  public:
    /// Destroyed through the handler type.
    virtual ~IPointerExitHandler() = default;
    /// Handles the exit.
    virtual void OnPointerExit(PointerEventData& eventData) = 0;
};
/// Called at the press on the element that would take the drag; may set useDragThreshold.
class IInitializePotentialDragHandler {
  public:
    /// Destroyed through the handler type.
    virtual ~IInitializePotentialDragHandler() = default;
    /// Prepares a possible drag.
    virtual void OnInitializePotentialDrag(PointerEventData& eventData) = 0;
};
/// Receives the start of a drag (the pointer moved past the drag threshold).
class IBeginDragHandler {
  public:
    /// Destroyed through the handler type.
    virtual ~IBeginDragHandler() = default;
    /// Handles the drag start.
    virtual void OnBeginDrag(PointerEventData& eventData) = 0;
};
/// Receives every frame in which a dragging pointer moved (also the frame the drag began).
class IDragHandler {
  public:
    /// Destroyed through the handler type.
    virtual ~IDragHandler() = default;
    /// Handles a drag movement.
    virtual void OnDrag(PointerEventData& eventData) = 0;
};
/// Receives the end of a drag, after the release.
class IEndDragHandler {
  public:
    /// Destroyed through the handler type.
    virtual ~IEndDragHandler() = default;
    /// Handles the drag end.
    virtual void OnEndDrag(PointerEventData& eventData) = 0;
};
/// Receives a drag released over the element (before the dragged element's OnEndDrag).
class IDropHandler {
  public:
    /// Destroyed through the handler type.
    virtual ~IDropHandler() = default;
    /// Handles the drop.
    virtual void OnDrop(PointerEventData& eventData) = 0;
};

/// A per-graphic touch filter: a graphic on this object or below counts as hit only when every
/// filter on the way up says the location is valid (canvas groups are filters too).
class ICanvasRaycastFilter {
  public:
    /// Destroyed through the handler type.
    virtual ~ICanvasRaycastFilter() = default;
    /// eventCamera is null for overlay canvases.
    virtual bool IsRaycastLocationValid(Vector2 screenPoint, const Camera* eventCamera) = 0;
};

}  // namespace engine
