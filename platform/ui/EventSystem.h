#pragma once
// EventSystem: the engine module that turns touches into UI pointer events. It runs in the input
// step after the input module has read the touches (FramePriority::kUiEvents, after kTouches).
//
// Each frame: every root canvas places its rect from the screen, then every finger is routed, in
// the order the fingers went down. The trees below the canvases are laid out again only when
// the hierarchy changed (a re-parent, an activation, a new or removed component; see
// SceneObject::StructureEpoch) or a root's size did: the rect setters lay out what they change
// at once. The draw order is kept until the hierarchy or a canvas setting changes, and each
// entry keeps its rect's placement until the rect moves or any layout changes, so an unchanged
// frame neither walks the trees nor inverts matrices. A finger goes to the top-most graphic under
// it that takes rays: overlay canvases above camera and world canvases, then higher sortingOrder,
// then later in draw order (sibling order, children over parents). Only canvases with an enabled
// UiRaycaster are hit; raycastTarget, canvas groups and raycast filters are respected;
// inactive objects and disabled graphics or canvases are skipped. A finger over no graphic goes
// to no UI handler: the game reads it from Input (the scene's own full-screen surface is itself a
// UI element when the game wants one).
//
// Event order per finger:
//   press:   enter, down (on the hit object or nearest ancestor with a down handler; else the
//            nearest click handler becomes the pressed object), initialize-potential-drag
//   move:    enter/exit as the pointer crosses elements; a drag begins once the pointer is
//            DragThreshold reference pixels (default 10, scaled by screen width / 1920) from the
//            press point: begin-drag then drag; every later frame with movement: drag. When the
//            drag object is not the pressed object, the pressed object gets its up at drag start.
//   release: up (to the pressed object, wherever the finger is), then click when no drag began
//            and the finger is over the pressed object's click handler, otherwise drop (on the
//            element under the finger, nearest ancestor with a drop handler) when dragging; then
//            end-drag; then exit. A canceled touch gets up, end-drag and exit, never click or drop.

#include <array>
#include <cstdint>
#include <map>
#include <vector>

#include "platform/core/EngineModule.h"
#include "platform/core/Ref.h"
#include "platform/core/math/Math.h"
#include "platform/input/Touch.h"
#include "platform/ui/PointerEventData.h"

namespace engine {

class Canvas;
class Engine;
class Graphic;
class InputModule;

/// Where a graphic's rect is in the world, as of its latest move or layout.
struct RectPlacement {
    Rect rect;                       ///< The rect in its local space (UiTransform::GetRect).
    std::array<Vector3, 4> corners;  ///< World corners, in GetWorldCorners order.
    Matrix4x4 worldToLocal;          ///< Inverse of the rect's local-to-world matrix.
    Vector3 position;                ///< World position of the rect's pivot.
    Vector3 forward;                 ///< World direction of the rect's +Z (its normal).
    bool valid = false;              ///< False when the graphic or its rect is gone.
};

/// One graphic in draw order.
struct DrawEntry {
    Ref<Graphic> graphic;  ///< The graphic.
    Ref<Canvas> canvas;    ///< Its root canvas (cameras and raycasters come from it).
    int sortingOrder = 0;  ///< Sorting order of the canvas it draws with.
    bool overlay = true;   ///< Drawn by an overlay canvas.
    int depth = 0;         ///< Position in the full draw order.

    /// The graphic's placement, recomputed only when its rect moved or any layout changed.
    const RectPlacement& Placement() const;

  private:
    mutable RectPlacement placement_;
    mutable std::uint64_t placedLayout_ = ~std::uint64_t{0};
    mutable std::uint32_t placedChange_ = 0;
    mutable const void* placedRect_ = nullptr;
};

/// The UI event system of an engine.
class EventSystem : public EngineModule {
  public:
    /// Creates the event system of an engine, enabled, with the default threshold.
    explicit EventSystem(Engine& engine);
    /// The event system of the current engine (created on first use).
    static EventSystem& Current();

    /// Lays out the canvases and routes this frame's touches (frame step Input, after the touches).
    void OnInput();

    /// Drag threshold in reference pixels of a 1920-wide screen (default 10).
    float DragThreshold() const { return dragThreshold_; }
    /// Sets the drag threshold in reference pixels.
    void SetDragThreshold(float referencePixels) { dragThreshold_ = referencePixels; }
    /// The threshold in pixels of the current screen.
    float DragThresholdPixels() const;
    /// Off: fingers are not routed to UI (the canvases still lay out). Default on.
    bool Enabled() const { return enabled_; }
    /// Turning it off cancels every finger in progress (up, end-drag and exit).
    void SetEnabled(bool enabled);

    /// True when the finger (or, for -1, any finger) is over a UI graphic this frame; a finger
    /// lifted this frame still answers for the rest of the frame.
    bool IsPointerOverUi(int pointerId = -1) const;
    /// The event data of a finger known this frame, or null.
    const PointerEventData* Pointer(int pointerId) const;

    /// Every graphic in draw order (last is drawn on top), after laying out the canvases. The
    /// list is kept until the hierarchy changes: read it before calling into game code.
    const std::vector<DrawEntry>& DrawOrder();
    /// Every graphic hit at a screen point, top-most first.
    std::vector<RaycastResult> RaycastAll(Vector2 screenPoint);

    /// Registers a canvas (once, however often it is called); canvases do it while enabled.
    void AddCanvas(Canvas& canvas);
    /// Forgets a canvas; one never added is ignored.
    void RemoveCanvas(Canvas& canvas);
    /// Lays out every enabled root canvas (whole trees only after a hierarchy change).
    void UpdateCanvases();

  private:
    void ProcessTouch(const Touch& touch, const std::vector<DrawEntry>& draw);
    void Press(PointerEventData& p);
    void ProcessDrag(PointerEventData& p);
    void Release(PointerEventData& p, bool canceled);
    void HandleEnterExit(PointerEventData& p, SceneObject* newEnter);
    void CancelAll();
    RaycastResult FirstHit(const std::vector<DrawEntry>& draw, Vector2 screenPoint) const;
    std::vector<Canvas*> RootCanvases() const;

    static constexpr std::uint64_t kNever = ~std::uint64_t{0};
    InputModule& input_;
    std::vector<Ref<Canvas>> canvases_;
    std::vector<Ref<Canvas>> roots_;  // the enabled root canvases, as of laidOutEpoch_
    std::uint64_t laidOutEpoch_ = kNever;
    std::vector<DrawEntry> draw_;  // as of drawEpoch_
    std::uint64_t drawEpoch_ = kNever;
    std::map<int, PointerEventData> pointers_;
    std::vector<int> released_;  // fingers lifted last frame, dropped at the next input phase
    float dragThreshold_ = 10.0f;
    bool enabled_ = true;
};

}  // namespace engine
