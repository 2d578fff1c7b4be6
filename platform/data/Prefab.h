#pragma once
// Prefab: an asset holding one object tree in the scene-file node shape (see SceneFile.h). It is
// parsed when loaded; the first Instantiate(prefab, ...) builds it once into the engine's hidden
// template scene (inactive, so nothing in it wakes) and every instance is a copy of that live
// tree. Every problem found while building is reported with the prefab's file, object and field,
// and a failed build leaves nothing behind (and is tried again at the next Instantiate).

#include <string>

#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/data/Asset.h"
#include "platform/data/FieldContext.h"

namespace engine {

/// An object tree template loaded from prefabs/<name>.json.
class Prefab : public Asset {
  public:
    /// A prefab from a parsed root node; file is the label used in messages.
    Prefab(std::string name, std::string file, Json root)
        : Asset(std::move(name)), file_(std::move(file)), root_(std::move(root)) {}
    /// The file label ("prefabs/Chair.json").
    const std::string& File() const { return file_; }
    /// The root node.
    const Json& Root() const { return root_; }
    /// The built template tree, or none before the first successful Instantiate.
    const Ref<SceneObject>& Template() const { return template_; }
    /// Remembers the built template tree and whether the prefab's root is declared active.
    void SetTemplate(SceneObject* root, bool rootActive) const {
        template_ = Ref<SceneObject>(root);
        rootActive_ = rootActive;
    }
    /// The root's declared active flag (instances take it; the template itself stays inactive).
    bool RootActive() const { return rootActive_; }

  private:
    std::string file_;
    Json root_;
    mutable Ref<SceneObject> template_;
    mutable bool rootActive_ = true;
};

}  // namespace engine
