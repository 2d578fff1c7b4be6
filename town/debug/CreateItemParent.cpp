/*
 * Inserts a new object between this one and its current parent, then deletes the component, so the
 * wrapping is a one-time step.
 */
#include "town/debug/CreateItemParent.h"

#include "characters/character/BaseItem.h"

void CreateItemParent::Create() {
    engine::SceneObject& self = GetSceneObject();
    engine::Transform* parent = self.GetTransform().Parent();
    engine::SceneObject* root = nullptr;
    if (parent) {
        root = engine::SceneObject::Create(self.Name(), parent);
    } else if (engine::Scene* scene = self.GetScene()) {
        root = engine::SceneObject::CreateIn(self.Name(), *scene);
    } else {
        root = engine::SceneObject::Create(self.Name());
    }
    if (addBaseItemComp)
        root->AddComponent<BaseItem>();
    // Passing true preserves the world pose, so the model stays put wherever the new root stands.
    self.GetTransform().SetParent(&root->GetTransform(), true);
    engine::DestroyNow(this);  // last: this component is gone afterwards
}
