#pragma once
// Renderer: the base of components the front end draws. It holds an array of material slots.
//
// Shared and per-renderer materials:
//   SharedMaterial(s)  the materials as assigned (store assets, or copies); changing one changes
//                      every renderer that shares it.
//   GetMaterial(s)     per-renderer copies: on first access each slot that still holds a shared
//                      material is replaced by a copy of it that only this renderer uses; later
//                      calls return the same copies.
// A run-time copy lives while some renderer slot or a caller's shared pointer holds it; a Ref to
// a copy that nobody holds any more reads as none.
//
// Show and hide: the component's enabled flag (SetEnabled); IsVisible() is what the front end
// draws.

#include <memory>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/media/Material.h"

namespace engine {

/// Base of drawn components.
class Renderer : public Component {
  public:
    /// A renderer with no materials.
    Renderer() = default;

    /// True when the front end draws it: enabled and its object active in the hierarchy.
    bool IsVisible() const { return IsActiveAndEnabled(); }

    /// Material of slot 0 as assigned (none when there is no slot).
    Ref<Material> SharedMaterial() const;
    /// Puts material in slot 0 (adding the slot when the array is empty).
    void SetSharedMaterial(Ref<Material> material);
    /// Every slot as assigned.
    const std::vector<Ref<Material>>& SharedMaterials() const { return materials_; }
    /// Replaces the whole array.
    void SetSharedMaterials(std::vector<Ref<Material>> materials);

    /// This renderer's own copy of slot 0, made on first access (none when there is no slot or
    /// the slot is empty).
    Ref<Material> GetMaterial();
    /// Same as SetSharedMaterial (assigning never copies).
    void SetMaterial(Ref<Material> material) { SetSharedMaterial(std::move(material)); }
    /// This renderer's own copies of every slot, made on first access.
    std::vector<Ref<Material>> GetMaterials();
    /// Same as SetSharedMaterials.
    void SetMaterials(std::vector<Ref<Material>> materials) {
        SetSharedMaterials(std::move(materials));
    }
    /// Puts a material made in code (make_shared or Material::CreateCopy) in slot 0 as this
    /// renderer's own copy (GetMaterial returns it without copying); the renderer co-owns it.
    void SetRuntimeMaterial(std::shared_ptr<Material> material);

    /// Number of material slots.
    int MaterialCount() const { return static_cast<int>(materials_.size()); }

    /// Takes shared ownership of the run-time copies its slots name (after a scene load or copy).
    void OnCreate() override { RefreshOwnership(); }

    /// Declared fields: the material slots.
    template <class V>
    void VisitFields(V& v) {
        v("materials", materials_);
    }

  protected:
    /// Call after materials_ changed outside the setters (the data layer fills it by field).
    void RefreshOwnership();

  private:
    Ref<Material> CopyOfSlot(std::size_t slot);

    std::vector<Ref<Material>> materials_;
    // Shared ownership of every run-time copy the slots point at, and the slots that already
    // hold this renderer's own copy.
    std::vector<std::shared_ptr<Material>> held_;
    std::vector<std::shared_ptr<Material>> ownCopies_;
};

}  // namespace engine
