#pragma once
// Prefab: an asset holding one object tree in the scene-file node shape (see SceneFile.h). It is
// parsed when loaded and built on each Instantiate(prefab, ...); every problem found while
// building is reported with the prefab's file, object and field, and a failed build leaves
// nothing behind.

#include <string>

#include "data/Asset.h"
#include "data/FieldContext.h"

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

  private:
    std::string file_;
    Json root_;
};

}  // namespace engine
