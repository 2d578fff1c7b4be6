#pragma once
// TestLoadScene: a developer's scene switcher (a scene singleton; set dontDestroyOnload to keep it
// across its own loads). At its first frame it loads startScene, and Load loads any scene: in
// single mode, waiting a frame at a time until the load is done, then making the scene active
// when it loaded. The engine has no environment lighting to refresh. A blank name loads nothing;
// a scene that fails to load is reported by the scene loader.

#include <string>

#include "foundation/framework/Singleton.h"
#include "platform/core/Core.h"
#include "platform/data/Data.h"

/// Loads scenes for developers.
class TestLoadScene : public Tessik::Singleton<TestLoadScene> {
  public:
    /// Starts loading sceneName in single mode.
    void Load(std::string sceneName);

    void OnFirstFrame() override;

    /// Saved fields.
    template <class V>
    void VisitFields(V& v) {
        Tessik::Singleton<TestLoadScene>::VisitFields(v);
        v("startScene", startScene);
    }
    /// Methods callable by name.
    template <class V>
    void VisitMethods(V& v) {
        v("Load", &TestLoadScene::Load);
    }

  private:
    engine::Routine LoadRoutine(std::string sceneName);

    std::string startScene;
};
