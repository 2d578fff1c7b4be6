/*
 * Swaps renderer objects to another layer and back, with _playing pairing each swap with one
 * restore and _oldLayer carrying the layers between the two.
 */
#include "interaction/orther/O_ChangeLayer.h"

#include "platform/media/Media.h"

void O_ChangeLayer::OnPlay() {
    if (_playing)
        return;
    _playing = true;
    const auto record = [this](engine::Component& renderer) {
        engine::SceneObject& object = renderer.GetSceneObject();
        // The layer has to be read before SetLayer replaces it: with layer 0 and a _targetLayer of
        // 8, the map keeps 0 while the object shows 8.
        _oldLayer[engine::Ref<engine::SceneObject>(&object)] = object.Layer();
        object.SetLayer(_targetLayer);
    };
    for (const auto& r : GetComponentsInChildren<engine::MeshRenderer>(true))
        if (r)
            record(*r);
    for (const auto& r : GetComponentsInChildren<engine::SkinnedMeshRenderer>(true))
        if (r)
            record(*r);
}

void O_ChangeLayer::OnStop() {
    if (!_playing)
        return;
    _playing = false;
    for (const auto& [object, layer] : _oldLayer)
        if (engine::SceneObject* o = object.Get())
            o->SetLayer(layer);
    _oldLayer.clear();
}
