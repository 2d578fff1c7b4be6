#pragma once
// Graphic: base of everything a canvas draws (images, raw images, texts). A graphic catches
// pointers when raycastTarget is set, its object is active, it is enabled, the point lies in its
// rect and every raycast filter above it agrees (see EventSystem.h).

#include <string>

#include "platform/core/Component.h"
#include "platform/core/math/Math.h"

namespace engine {

class Camera;
class Canvas;
class UiTransform;

/// Base of UI graphics.
class Graphic : public Component {
  public:
    /// An opaque white graphic that catches pointers.
    Graphic() = default;

    /// Tint colour with alpha (default opaque white).
    const Color& GetColor() const { return color_; }
    /// Sets the tint colour with alpha.
    void SetColor(const Color& color) { color_ = color; }
    /// Catches pointers (default true).
    bool RaycastTarget() const { return raycastTarget_; }
    /// Sets whether the graphic catches pointers.
    void SetRaycastTarget(bool value) { raycastTarget_ = value; }
    /// Name of the material the renderer uses ("" for the default UI material).
    const std::string& MaterialName() const { return material_; }
    /// Sets the material by name ("" for the default UI material).
    void SetMaterialName(std::string name) { material_ = std::move(name); }

    /// The object's UiTransform (null until the object has one).
    UiTransform* GetUiTransform() const;
    /// The nearest canvas above (or on) this object, or null.
    Ref<Canvas> GetCanvas() const;
    /// Colour alpha times the alpha of the canvas groups above: what the player sees.
    float EffectiveAlpha() const;

    /// True when the screen point hits this graphic's rect and every filter above allows it;
    /// does not look at raycastTarget or activity (the event system does).
    bool Raycast(Vector2 screenPoint, const Camera* eventCamera) const;

    /// Engine callback: gives the object a UiTransform.
    void OnCreate() override;

    /// The declared fields, in saved order.
    template <class V>
    void VisitFields(V& v) {
        v("color", color_);
        v("raycastTarget", raycastTarget_);
        v("material", material_);
    }

  private:
    friend class EventSystem;  // hit tests against its kept placements
    bool FiltersAllow(Vector2 screenPoint, const Camera* eventCamera) const;

    Color color_ = Color::White();
    bool raycastTarget_ = true;
    std::string material_;
};

}  // namespace engine
