/*
 * Collects the action components of one scene object into separate lists, with one typed query for
 * each action base.
 */
#include "interaction/core/InteractiveAction.h"

namespace {

template <class T>
void FillFrom(const engine::SceneObject& object, std::vector<engine::Ref<T>>& list) {
    // Assigning instead of appending keeps repeated calls free of duplicates, but discards an
    // order arranged by hand.
    list = object.GetComponents<T>();
}

}  // namespace

void InteractiveAction::GetAllAction() {
    const engine::SceneObject& object = GetSceneObject();
    FillFrom(object, _actionClicks);
    FillFrom(object, _actionDrags);
    FillFrom(object, _actionDrops);
    FillFrom(object, _actionTargeted);
    FillFrom(object, _actionCharacterDrop);
}
