#pragma once
// The shell of the interaction tests' building scenes, as scene-file text.

#include <string>

namespace interaction_testing {

/// A building scene: a sound hub playing sounds (the entries of its sound list), the map
/// (MapInfor with mapFields; its depth marker "MaxZ", id 4, at z = maxZ), the input state, then
/// objects (comma-separated object nodes, or none).
inline std::string BuildingScene(const std::string& sounds, const std::string& mapFields, int maxZ,
                                 const std::string& objects) {
    return R"({"objects": [
  {"name": "Hub", "components": [
     {"type": "TessikOmnipotent", "fields": {"_audioManager": 2}},
     {"type": "AudioManager", "id": 2, "fields": {"Sounds": [
        )" +
           sounds + R"(]}}]},
  {"name": "Map", "components": [{"type": "MapInfor", "id": 3, "fields": {)" +
           mapFields + R"(}}],
   "children": [{"name": "MaxZ", "id": 4, "transform": {"position": {"x": 0, "y": 0, "z": )" +
           std::to_string(maxZ) + R"(}}}]},
  {"name": "State", "components": [{"type": "InputState", "fields": {"_mapInfor": 3}}]})" +
           (objects.empty() ? "" : ",\n" + objects) + "\n]}";
}

}  // namespace interaction_testing
