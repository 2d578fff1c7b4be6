#pragma once
// CallLoadingScene: a designer-bound request to load a building scene or unload the loaded one;
// loadingEvent runs as the load's callback, behind the black overlay. The request may come from
// the building scene itself (a back button), which is gone when the callback runs: the callback
// then does nothing.

#include <string>

#include "platform/core/Core.h"
#include "platform/data/Data.h"

/// A load or unload request for the scene loader.
class CallLoadingScene : public engine::Component {
  public:
    /// Logs sceneName, then asks LoadSceneManager to unload (unloadSubScene) or to load it.
    void LoadingScene();

    /// Saved fields.
    template <class V>
    void VisitFields(V& v) {
        v("unloadSubScene", unloadSubScene);
        v("sceneName", sceneName);
        v("loadingEvent", loadingEvent);
    }
    /// Methods callable by name.
    template <class V>
    void VisitMethods(V& v) {
        v("LoadingScene", &CallLoadingScene::LoadingScene);
    }

  private:
    bool unloadSubScene = false;
    std::string sceneName;
    engine::Event<> loadingEvent;
};
