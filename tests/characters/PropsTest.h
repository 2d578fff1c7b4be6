#pragma once
// Fixture of the scene-prop tests: the drag scene (a sound hub, the map "Map" and the interaction
// state) with the props' objects added, and small helpers to read what the props did.

#include <string>

#include "interaction/DragScene.h"

namespace props_testing {

class PropsTest : public interaction_testing::DragTest {
  protected:
    /// The named object (inactive ones included); fails the test when there is none.
    static engine::SceneObject& Object(const std::string& name) {
        engine::SceneObject* object = FindObject(name);
        if (!object)
            throw std::runtime_error("no object " + name);
        return *object;
    }
    /// Whether the named object is active in the hierarchy.
    static bool Shown(const std::string& name) { return Object(name).ActiveInHierarchy(); }
    /// Forgets the captured log lines.
    void ClearLog() { log_->Clear(); }
    /// Destroys every root object (they are gone after the next frame).
    void Clear() {
        for (engine::Scene* scene : engine::Engine::Current().LoadedScenes())
            for (engine::SceneObject* root : scene->GetRootObjects())
                engine::Destroy(root);
        Step();
    }
    /// Number of captured lines of this level that start with prefix.
    int CountLines(engine::LogLevel level, const std::string& prefix) const {
        int n = 0;
        for (const std::string& line : Lines(level))
            n += line.rfind(prefix, 0) == 0 ? 1 : 0;
        return n;
    }
};

}  // namespace props_testing
