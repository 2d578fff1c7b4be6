#pragma once
// Fixture of the game-shell tests: the foundation fixture plus every type the main scene names
// (platform modules, foundation, town, characters, advertising), analytics marked started, and
// helpers that build objects from scene-file text the way designer data does.

#include <string>
#include <vector>

#include "AppTypes.h"
#include "foundation/game/UserDataService.h"
#include "platform/data/AssetStore.h"
#include "platform/data/SceneFile.h"
#include "platform/data/SceneManager.h"
#include "platform/data/TypeRegistry.h"
#include "services/framework/firebase/GAManager.h"
#include "support/FoundationTest.h"
#include "town/tutorial/TutotialManager.h"

namespace foundation_testing {

/// Registers every type the game's scenes may name, exactly as the game does.
inline void RegisterEveryGameType() {
    RegisterAllTypes(engine::TypeRegistry::Current(), engine::AssetStore::Current());
}

class ShellTest : public FoundationTest {
  protected:
    void SetUp() override {
        FoundationTest::SetUp();
        RegisterEveryGameType();
        Orvik::Firebase::Analytics::GAManager::SetStartedForTesting(true);
    }

    /// Builds the scene-file text's objects into the active scene (OnCreate after all are built).
    std::vector<engine::SceneObject*> Build(const std::string& sceneText) {
        engine::SceneBuildResult result;
        {
            engine::ActivationBatch batch;
            result = engine::SceneFile::LoadTextInto(engine::SceneManager::GetActiveScene(),
                                                     sceneText, "test scene");
        }
        for (const std::string& e : result.errors)
            ADD_FAILURE() << e;
        return result.roots;
    }

    /// Maps a scene name to scene-file text (loaded when the game asks for it).
    static void RegisterScene(const std::string& name, std::string sceneText) {
        engine::SceneManager::RegisterSceneBuilder(
            name, [name, sceneText = std::move(sceneText)](engine::Scene& scene) {
                engine::SceneBuildResult r =
                    engine::SceneFile::LoadTextInto(scene, sceneText, name);
                for (const std::string& e : r.errors)
                    ADD_FAILURE() << e;
            });
    }

    /// Names of the analytics events asked for, in order (with sent ones only when sentOnly).
    static std::vector<std::string> EventNames(bool sentOnly = true) {
        std::vector<std::string> names;
        for (const auto& e : Orvik::Firebase::Analytics::GAManager::RecordedEvents())
            if (!sentOnly || e.sent)
                names.push_back(e.name);
        return names;
    }

    /// "name:placement" of each sent event that has a "placement" parameter, in order.
    static std::vector<std::string> Placements() {
        std::vector<std::string> out;
        for (const auto& e : Orvik::Firebase::Analytics::GAManager::RecordedEvents()) {
            if (!e.sent)
                continue;
            for (const auto& p : e.parameters)
                if (p.name == "placement")
                    if (const auto* text = std::get_if<std::string>(&p.value))
                        out.push_back(e.name + ":" + *text);
        }
        return out;
    }

    /// Plays on as a player who finished the tutorial: the step on screen goes and every track
    /// counts as complete (for tests of the town that the tutorial's first step would block).
    static void CompleteTutorial() {
        if (TutotialManager* tutorial = TutotialManager::Instance())
            tutorial->DestroyTut(false);
        UserDataService::SetTutorialStep(SceneTutorial::MainScene, 5);
        UserDataService::SetTutorialStep(SceneTutorial::Home, 1);
    }

    /// The active object of this name, or null.
    static engine::SceneObject* FindObject(const std::string& name) {
        for (engine::Scene* scene : engine::Engine::Current().LoadedScenes())
            for (engine::SceneObject* root : scene->GetRootObjects()) {
                engine::SceneObject* found = nullptr;
                root->VisitSubtree(true, [&](const engine::SceneObject& o) {
                    if (o.Name() == name)
                        found = const_cast<engine::SceneObject*>(&o);
                    return found == nullptr;
                });
                if (found)
                    return found;
            }
        return nullptr;
    }
};

}  // namespace foundation_testing
