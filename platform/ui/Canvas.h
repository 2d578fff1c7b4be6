#pragma once
// Canvas: the root of a UI tree. A root canvas (no canvas above it) in a screen-space mode sets
// its own UiTransform from the screen at every layout: an overlay canvas maps canvas units to
// screen pixels through the scale factor (world space then equals screen pixels), a camera canvas
// is placed planeDistance in front of its camera and fills its view. A camera canvas without a
// camera behaves as an overlay. A world-space canvas is left where it is and seen through its
// camera (or the main camera). A nested canvas lays out as a plain rect; with overrideSorting
// its subtree draws and hits with its own sortingOrder.

#include "platform/core/Component.h"
#include "platform/core/EnumNames.h"
#include "platform/core/Ref.h"
#include "platform/core/math/Math.h"
#include "platform/input/Camera.h"

namespace engine {

class Camera;
class UiTransform;

/// How a canvas is placed.
enum class RenderMode : int {
    ScreenSpaceOverlay = 0,  ///< Drawn over everything, in screen pixels.
    ScreenSpaceCamera = 1,   ///< Placed planeDistance in front of the world camera.
    WorldSpace = 2           ///< A rect in the world, like any object.
};

/// The names of RenderMode values, as data files and texts spell them.
inline constexpr EnumName<RenderMode> kRenderModeNames[] = {
    {"ScreenSpaceOverlay", RenderMode::ScreenSpaceOverlay},
    {"ScreenSpaceCamera", RenderMode::ScreenSpaceCamera},
    {"WorldSpace", RenderMode::WorldSpace},
};
/// The name table of RenderMode.
constexpr std::span<const EnumName<RenderMode>> EnumNames(RenderMode) {
    return kRenderModeNames;
}

/// The root of a UI tree.
class Canvas : public Component {
  public:
    /// An overlay canvas, sorting order 0, scale factor 1.
    Canvas() = default;

    /// Placement mode (default ScreenSpaceOverlay).
    RenderMode GetRenderMode() const { return renderMode_; }
    /// Sets the placement mode; the next layout places the rect anew.
    void SetRenderMode(RenderMode mode);
    /// Draw and hit order among canvases: higher is on top (default 0).
    int SortingOrder() const { return sortingOrder_; }
    /// Sets the sorting order.
    void SetSortingOrder(int order);
    /// A nested canvas with this set uses its own sortingOrder (default false).
    bool OverrideSorting() const { return overrideSorting_; }
    /// Sets whether a nested canvas uses its own sorting order.
    void SetOverrideSorting(bool value);
    /// The camera of a camera or world-space canvas (none by default).
    Camera* WorldCamera() const { return worldCamera_.Get(); }
    /// Sets the camera (may be none).
    void SetWorldCamera(Camera* camera);
    /// Distance of a camera canvas in front of its camera, world units (default 100).
    float PlaneDistance() const { return planeDistance_; }
    /// Sets the distance in front of the camera, world units.
    void SetPlaneDistance(float distance) { planeDistance_ = distance; }
    /// Scale factor without a UiScaler (default 1).
    void SetScaleFactor(float factor) { scaleFactor_ = factor; }
    /// Screen pixels per canvas unit: the UiScaler's when one is enabled on this object.
    float ScaleFactor() const;

    /// True when no canvas is above this one.
    bool IsRootCanvas() const;
    /// The root canvas of this tree (self for a root).
    Canvas& RootCanvas();
    /// The camera hits and conversions use: null for overlay (and camera mode without camera),
    /// the world camera for camera mode, the world camera or the main camera for world space.
    Camera* EventCamera() const;
    /// True when the root canvas draws over everything in screen space (overlay).
    bool IsOverlay() const;
    /// The canvas's UiTransform (null before the object has one).
    UiTransform* GetUiTransform() const;

    /// Sets a root screen-space canvas's rect from the screen, then lays out its tree.
    void UpdateLayout();

    /// Engine callbacks: ensure a UiTransform, register and lay out, unregister.
    void OnCreate() override;
    void OnActivate() override;
    void OnDeactivate() override;

    /// The declared fields, in saved order.
    template <class V>
    void VisitFields(V& v) {
        v("renderMode", renderMode_);
        v("sortingOrder", sortingOrder_);
        v("overrideSorting", overrideSorting_);
        v("worldCamera", worldCamera_);
        v("planeDistance", planeDistance_);
        v("scaleFactor", scaleFactor_);
    }

  private:
    friend class EventSystem;
    /// Places a root screen-space canvas's rect; lays out the tree when full is set or the
    /// rect's size changed (every other layout change is applied by the setter that made it).
    void UpdateLayout(bool full);
    /// Pixel rect the canvas covers (the screen, or its camera's pixel rect).
    Rect TargetPixelRect() const;
    void PlaceForCamera(UiTransform& rect, const Camera& camera, float scale);

    RenderMode renderMode_ = RenderMode::ScreenSpaceOverlay;
    int sortingOrder_ = 0;
    bool overrideSorting_ = false;
    Ref<Camera> worldCamera_;
    float planeDistance_ = 100.0f;
    float scaleFactor_ = 1.0f;
};

}  // namespace engine
