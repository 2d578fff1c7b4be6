#pragma once
// What the game's benchmarks share: a quiet engine with the game's component types registered
// (for the ones over the shipped designer data, all the app registers), a scene built from
// scene-file text, and the drag-step room of 200 interactive objects with the seven ray casts a
// drag step makes.

#include <filesystem>
#include <memory>
#include <string>

#include "app/AppTypes.h"
#include "characters/CharactersTypes.h"
#include "foundation/FoundationTypes.h"
#include "interaction/InteractionTypes.h"
#include "platform/core/Core.h"
#include "platform/data/Data.h"
#include "platform/input/InputSystem.h"
#include "platform/media/Media.h"
#include "platform/physics/Physics.h"
#include "platform/ui/Ui.h"
#include "town/TownTypes.h"

namespace bench {

/// What a game benchmark's engine registers beyond the platform modules, foundation,
/// interaction and characters.
struct GameBenchSetup {
    /// The persistent data folder's name under the temp folder.
    std::string folder;
    /// The town folder's types.
    bool town = false;
    /// Every type and asset loader the app registers, with the building layers' names its
    /// prefabs use, and the shipped data by an absolute path (relative roots are not resolved
    /// from a benchmark).
    bool shippedAssets = false;
};

/// A quiet engine (no log on stderr) with the game's types registered as setup asks.
struct GameBenchEngine {
    std::unique_ptr<engine::Engine> engine;

    explicit GameBenchEngine(const GameBenchSetup& setup) {
        engine::Debug::SetStderrEnabled(false);
        engine::EngineConfig config;
        config.persistentDataPath = std::filesystem::temp_directory_path() / setup.folder;
        engine = std::make_unique<engine::Engine>(config);
        engine::TypeRegistry& r = engine::TypeRegistry::Current();
        if (setup.shippedAssets) {
            RegisterAllTypes(r, engine::AssetStore::Current());
            engine::AssetStore& store = engine::AssetStore::Current();
            store.SetRoot(std::filesystem::absolute(store.Root()));
            return;
        }
        engine::RegisterDataTypes(r);
        engine::RegisterPhysicsTypes(r);
        engine::RegisterInputTypes(r);
        engine::RegisterUiTypes(r);
        engine::RegisterMediaTypes(r);
        RegisterFoundationTypes(r);
        RegisterInteractionTypes(r);
        RegisterCharactersTypes(r);
        if (setup.town)
            RegisterTownTypes(r);
    }
};

/// Builds the scene-file text's objects into the active scene; the first build error, or empty.
inline std::string BuildBenchScene(const std::string& text, const std::string& source) {
    engine::ActivationBatch batch;
    const engine::SceneBuildResult built =
        engine::SceneFile::LoadTextInto(engine::SceneManager::GetActiveScene(), text, source);
    return built.errors.empty() ? std::string() : built.errors.front();
}

/// The drag-step room's camera at (0, 1, -10) looking along +z (the scene's first object).
inline constexpr const char* kDragRoomCamera = R"(
  {"name": "Main Camera", "tag": "MainCamera", "transform": {"position": {"x": 0, "y": 1, "z": -10}},
   "components": [{"type": "Camera"}]},)";
/// The drag-step room's camera rail (id 3) and pointer handler (id 2, its layers those of
/// DragRoomObjects), each object closed with ",".
inline constexpr const char* kDragRoomPointer = R"(
  {"name": "Rail", "components": [{"type": "CameraMoveSystem", "id": 3, "fields": {"_camera": 4}}],
   "children": [{"name": "RailCam", "id": 4}]},
  {"name": "Surface", "components": [{"type": "InputHandle", "id": 2, "fields": {
     "_interactiveObjectLayer": 128, "_groundLayer": 64, "_ghostLayer": 256, "_characterHand": 512,
     "_characterHead": 1024, "_mannequinLayer": 2048, "_blindSpot": 4096, "_cameraMoveSystem": 3}}]},)";

/// A box collider object on layer at at, of size size; extra adds components (each opened with
/// ", "), children adds its child objects.
inline std::string BoxNode(const std::string& name, int layer, engine::Vector3 at,
                           engine::Vector3 size, const std::string& extra = "",
                           const std::string& children = "") {
    const auto v = [](engine::Vector3 p) {
        return R"({"x": )" + std::to_string(p.x) + R"(, "y": )" + std::to_string(p.y) +
               R"(, "z": )" + std::to_string(p.z) + "}";
    };
    return R"({"name": ")" + name + R"(", "layer": )" + std::to_string(layer) +
           R"(, "transform": {"position": )" + v(at) +
           R"(}, "components": [{"type": "BoxCollider", "fields": {"size": )" + v(size) + "}}" +
           extra + "]" + (children.empty() ? "" : R"(, "children": [)" + children + "]") + "}";
}

/// The drag-step room seen from (0, 1, -10) along +z, each object opened with ",\n": 200
/// interactive objects in a 20 x 10 grid on the object layer (7), a drag plane (8), a ground wall
/// (6), and hand, head and mannequin targets (9, 10, 11) under the pointer.
inline std::string DragRoomObjects() {
    std::string s;
    for (int i = 0; i < 200; ++i) {
        const float x = -9.5f + static_cast<float>(i % 20);
        const float z = -2.0f + static_cast<float>(i / 20);
        s += ",\n" +
             BoxNode("Item" + std::to_string(i), 7, {x, 0.5f, z}, {0.5f, 0.5f, 0.5f},
                     R"(, {"type": "InteractiveObjects", "fields": {"_interactiveAction": )" +
                         std::to_string(100 + i) + R"(}}, {"type": "InteractiveAction", "id": )" +
                         std::to_string(100 + i) + "}");
    }
    s += ",\n" + BoxNode("DragPlane", 8, {0, 1, 9}, {60, 40, 0.1f});
    s += ",\n" + BoxNode("Ground", 6, {0, 1, 10}, {60, 40, 0.1f});
    const char* const targets[] = {"Hand", "Head", "Manequin"};
    const int layers[] = {9, 10, 11};
    for (int i = 0; i < 3; ++i)
        s += ",\n" + BoxNode(targets[i], layers[i], {0, 2, 8}, {0.6f, 0.6f, 0.6f},
                             R"(, {"type": "InteractiveObjects"})");
    return s;
}

/// The seven ray casts of a drag step under pointer, made directly: three raised casts for hand,
/// head and object, the drag plane, the blind spot, the ground and the mannequin; the hit count.
inline int DragStepCasts(engine::Vector2 pointer) {
    const engine::Ray ray = engine::Camera::Main()->ScreenPointToRay(pointer);
    const engine::Ray raised(ray.origin + engine::Vector3::Up(), ray.direction);
    int hits = 0;
    hits += engine::Physics::Raycast(raised, 25, 512).has_value();
    hits += engine::Physics::Raycast(raised, 25, 1024).has_value();
    hits += engine::Physics::Raycast(raised, 25, 128).has_value();
    hits += engine::Physics::Raycast(ray, 25, 256).has_value();
    hits += engine::Physics::Raycast(ray, 25, 4096).has_value();
    hits += engine::Physics::Raycast(ray, 25, 64).has_value();
    hits += engine::Physics::Raycast(raised, 25, 2048).has_value();
    return hits;
}

}  // namespace bench
