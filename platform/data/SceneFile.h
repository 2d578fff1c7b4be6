#pragma once
// Scene and prefab files: JSON under assets/scenes/<Name>.json and assets/prefabs/<Name>.json.
//
// One node shape serves both (every key optional except where noted):
//   {
//     "name": "Door",                      text, default "Object"
//     "id": 12,                            file-local id (unique in the file) for references
//     "active": true,                      own active flag, default true
//     "layer": 6,                          0..31 or a layer's name ("Ground"), default 0
//     "tag": "GhostWall",                  default "Untagged"
//     "transform": {                       local pose
//       "position": {"x": 0, "y": 1, "z": 0},
//       "rotation": {"x": 0, "y": 0, "z": 0, "w": 1},   or "euler": {"x": 0, "y": 90, "z": 0}
//       "scale": {"x": 1, "y": 1, "z": 1}
//     },
//     "components": [
//       {"type": "BoxCollider", "id": 13, "enabled": true, "fields": {"size": {"x": 2}}}
//     ],
//     "children": [ <node>, ... ]
//   }
// A scene file is {"objects": [<node>, ...]}; a prefab file is one node.
//
// Fields follow the populate rule of the serialiser (absent fields keep their defaults, records
// merge, lists are replaced). Enums may be numbers or names from the enum's table. A LayerMask
// field may be its bits (192), a layer's name ("Ground") or a list of names (["Ground",
// "InteractiveObject"]); an unknown layer name is an error of that field. A reference field holds
// null, a file-local id (a node id names the object; for a component field it names the node's
// first component of that type), or, for asset fields, the asset's name ("Sounds/Click"). An event
// field is a list of persistent listeners: [{"target": 13, "method": "Open"}], with an optional
// "argument" (bool, number or text) for a method of one parameter.
//
// A prefab instance is a node with "prefab": "<name>" (prefabs/<name>.json). Its "name",
// "active", "layer", "tag" and "transform" replace the prefab root's; "id" names the instance's
// root; "components" and "children" are added to the root; "overrides" change the prefab's
// insides: [{"target": <id inside the prefab file>, "fields": {...}}] merges fields into that
// component, and a target that is a node takes "name", "active", "layer", "tag", "transform".
// Ids in an instance node (also in its overrides' fields) are the ids of the file it is written
// in; objects inside the instance are reached from outside through the instance id only.
//
// Loading checks everything: node shape, value types, references (missing id, wrong type),
// unknown component types, prefab cycles. Every problem is an error line
// "<file>: object '<path>'[, component <Type>][, field '<field>']: <why>"; unknown keys are
// warnings. When any error was found nothing of the load is kept and no OnCreate runs.

#include <string>
#include <string_view>
#include <vector>

#include "platform/data/FieldContext.h"

namespace engine {

class Scene;
class SceneObject;
class Transform;
class Prefab;

/// Outcome of building objects from a file.
struct SceneBuildResult {
    bool ok = false;                    ///< True when everything was built.
    std::vector<SceneObject*> roots;    ///< The built roots (empty on failure).
    std::vector<std::string> errors;    ///< Every error, in file order.
    std::vector<std::string> warnings;  ///< Unknown keys and the like.
};

/// Builds scenes and prefab instances from their files.
class SceneFile {
  public:
    /// Builds a parsed scene file into scene (whose roots are appended). On failure nothing is
    /// kept. OnCreate/OnActivate of the new objects wait for any ActivationBatch open by the
    /// caller.
    static SceneBuildResult LoadInto(Scene& scene, const Json& file, const std::string& label);
    /// Parses text and builds it into scene; a parse error is "<label>: <why>".
    static SceneBuildResult LoadTextInto(Scene& scene, std::string_view text,
                                         const std::string& label);
    /// Builds one prefab instance under parent (null: a root of the active scene).
    static SceneBuildResult BuildPrefab(const Prefab& prefab, Transform* parent);
    /// Builds the prefab once into the engine's hidden template scene, its root inactive (so
    /// nothing in it wakes); Instantiate copies that live tree from then on.
    static SceneBuildResult BuildPrefabTemplate(const Prefab& prefab);
    /// Builds a file into a scratch scene and throws it away: the problems a load would report.
    static SceneBuildResult Validate(const Json& file, const std::string& label, bool isPrefab);
    /// Logs every warning and error of a result.
    static void Report(const SceneBuildResult& result);

  private:
    static SceneBuildResult BuildPrefabInto(const Prefab& prefab, Transform* parent, Scene* scene,
                                            bool asTemplate);
};

}  // namespace engine
