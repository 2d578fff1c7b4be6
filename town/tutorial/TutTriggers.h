#pragma once
// The tutorial's triggers, small components that designers bind to buttons and events to finish
// or show steps: TutDestroy, ClickDestroyTut, ClickShowTut, EasyDestroyTut (the first touch on
// screen) and TutDisableBlockPanel.

#include "foundation/game/GameEnums.h"
#include "platform/core/Core.h"

/// Finishes the step on screen, showing the next when _next.
class TutDestroy : public engine::Component {
  public:
    /// DestroyTut(_next) of the manager.
    void DestroyTut();

    /// Saved fields.
    template <class V>
    void VisitFields(V& v) {
        v("_next", _next);
    }
    /// Methods callable by name.
    template <class V>
    void VisitMethods(V& v) {
        v("DestroyTut", &TutDestroy::DestroyTut);
    }

  private:
    bool _next = false;
};

/// Finishes the step on screen.
class ClickDestroyTut : public engine::Component {
  public:
    /// DestroyTut(false) of the manager.
    void DestroyTutorial();

    /// Methods callable by name.
    template <class V>
    void VisitMethods(V& v) {
        v("DestroyTutorial", &ClickDestroyTut::DestroyTutorial);
    }
};

/// Shows one step of a track when it is due.
class ClickShowTut : public engine::Component {
  public:
    /// ShowTut(_sceneTutorial, _tutIndex, true) of the manager.
    void ShowTutorial();

    /// Saved fields.
    template <class V>
    void VisitFields(V& v) {
        v("_tutIndex", _tutIndex);
        v("_sceneTutorial", _sceneTutorial);
    }
    /// Methods callable by name.
    template <class V>
    void VisitMethods(V& v) {
        v("ShowTutorial", &ClickShowTut::ShowTutorial);
    }

  private:
    int _tutIndex = 0;
    SceneTutorial _sceneTutorial = SceneTutorial::MainScene;
};

/// Finishes the step on screen at the first frame with a touch, once in its life.
class EasyDestroyTut : public engine::Component {
  public:
    /// At the first frame with at least one touch: sets destroy and DestroyTut(false).
    void OnFrame() override;
    /// True once it has finished a step.
    bool Destroyed() const { return destroy; }

    /// Saved fields.
    template <class V>
    void VisitFields(V& v) {
        v("destroy", destroy);
    }

  private:
    bool destroy = false;
};

/// Switches the block panel off.
class TutDisableBlockPanel : public engine::Component {
  public:
    /// Deactivates the UI manager's block panel.
    void DisableBlockPanel();

    /// Methods callable by name.
    template <class V>
    void VisitMethods(V& v) {
        v("DisableBlockPanel", &TutDisableBlockPanel::DisableBlockPanel);
    }
};
