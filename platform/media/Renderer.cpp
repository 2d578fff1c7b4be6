/*
 * Slots hold refs that do not keep a material alive, so held_ and ownCopies_ carry the shared
 * pointers beside them. Slot changes made here end in RefreshOwnership, which rebuilds the first
 * list and prunes the second. GetMaterial and GetMaterials swap shared materials for copies
 * through CopyOfSlot.
 */
#include "platform/media/Renderer.h"

#include <algorithm>

namespace engine {

Ref<Material> Renderer::SharedMaterial() const {
    return materials_.empty() ? Ref<Material>() : materials_.front();
}

void Renderer::SetSharedMaterial(Ref<Material> material) {
    if (materials_.empty())
        materials_.push_back(std::move(material));
    else
        materials_.front() = std::move(material);
    RefreshOwnership();
}

void Renderer::SetSharedMaterials(std::vector<Ref<Material>> materials) {
    materials_ = std::move(materials);
    RefreshOwnership();
}

void Renderer::SetRuntimeMaterial(std::shared_ptr<Material> material) {
    // Taken before the move below empties the pointer; a null material leaves slot 0 with none.
    Ref<Material> ref(material.get());
    if (material)
        ownCopies_.push_back(std::move(material));
    SetSharedMaterial(ref);
}

void Renderer::RefreshOwnership() {
    std::vector<std::shared_ptr<Material>> held;
    for (auto& ref : materials_) {
        Material* m = ref.Get();
        if (!m)
            continue;
        if (auto owner = m->weak_from_this().lock())
            held.push_back(std::move(owner));
    }
    // The new list is complete before the old one is released, so a copy still in a slot never
    // loses its last owner in between.
    held_ = std::move(held);
    // Own copies no slot points at any more are no longer this renderer's.
    std::erase_if(ownCopies_, [&](const std::shared_ptr<Material>& copy) {
        return std::none_of(materials_.begin(), materials_.end(),
                            [&](const Ref<Material>& r) { return r.Get() == copy.get(); });
    });
}

Ref<Material> Renderer::CopyOfSlot(std::size_t slot) {
    Material* current = materials_[slot].Get();
    if (!current)
        return nullptr;
    // A slot already holding an own copy is returned as it is. One shared material in two slots
    // gives two separate copies, since each slot is checked by its current pointer.
    for (auto& own : ownCopies_)
        if (own.get() == current)
            return materials_[slot];
    auto copy = Material::CreateCopy(*current);
    materials_[slot] = Ref<Material>(copy.get());
    ownCopies_.push_back(copy);
    // May release the source if it was a run-time copy held only here, so current must not be used
    // after this.
    RefreshOwnership();
    return materials_[slot];
}

Ref<Material> Renderer::GetMaterial() {
    if (materials_.empty())
        return nullptr;
    return CopyOfSlot(0);
}

std::vector<Ref<Material>> Renderer::GetMaterials() {
    std::vector<Ref<Material>> out;
    out.reserve(materials_.size());
    for (std::size_t i = 0; i < materials_.size(); ++i)
        out.push_back(CopyOfSlot(i));
    return out;
}

}  // namespace engine
