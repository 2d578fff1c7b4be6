#pragma once
// Animator: plays an AnimatorController's state machine on a scene object.
//
// When it runs: the AnimatorSystem module advances every active and enabled animator once per
// frame by the game delta time, in frame step 8 (after OnFrame, delayed calls and routines, before
// OnLateFrame). Advance(dt) advances it by hand; Advance(0) applies the
// pending Play/CrossFade at once without moving time.
//
// Requests: Play and CrossFade are recorded and take effect at the next update (the last request
// per layer wins); until then the state info still shows the old state.
//   Play(state, layer, t)     switch at once: exit the old state, enter the new one at normalized
//                             time t; with t = -inf a state that already plays is left alone, a
//                             state being faded into finishes its fade, any other starts at 0.
//   CrossFade(state, d)       start a fade of d x (source state's length) seconds: the target
//                             enters now at time 0, both play during the fade, the source exits
//                             when it ends. Fading to the state that plays (or is faded into)
//                             does nothing; a new fade during a fade first completes the old one.
// Transitions are checked after time advances, when no fade runs: any-state transitions first,
// then the current state's, in file order; the first whose conditions hold (and whose exit time
// was crossed in this update, for hasExitTime) fires and consumes its triggers.
// Normalized time keeps growing past 1 (1.2 = 20% into the second play), looping or not.
//
// Binding: becoming enabled binds the controller afresh (default states, default parameters,
// new behaviour instances); so does SetController. Neither calls OnStateEnd of the old states.
// A swap requested from inside a behaviour call happens when the current update ends.

#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/media/AnimationClip.h"
#include "platform/media/AnimatorController.h"
#include "platform/media/AnimatorPose.h"
#include "platform/media/AnimatorStateInfo.h"
#include "platform/media/StateBehaviour.h"

namespace engine {

/// Plays an animator controller.
class Animator : public Component {
  public:
    /// Starts with no controller and speed 1.
    Animator() = default;
    /// Leaves the controller's states without calling OnStateEnd.
    ~Animator() override;

    /// Normalized time meaning "not given" for Play.
    static constexpr float kNoTime = -std::numeric_limits<float>::infinity();

    /// The controller (the game's `runtimeAnimatorController`); may be none.
    const Ref<AnimatorController>& RuntimeAnimatorController() const { return controller_; }
    /// Swaps the controller (none unbinds); the new default states enter at the next update.
    void SetController(Ref<AnimatorController> controller);

    /// Playback speed multiplier for every layer (default 1).
    float Speed() const { return speed_; }
    /// Sets the speed multiplier; negative values are not rejected.
    void SetSpeed(float speed) { speed_ = speed; }

    /// Switches a layer to a state (layer -1: the first layer that has it); see above.
    void Play(const std::string& stateName, int layer = -1, float normalizedTime = kNoTime);
    /// Fades to a state over normalizedDuration x the current state's length; see above.
    void CrossFade(const std::string& stateName, float normalizedDuration, int layer = -1);
    /// Like CrossFade with the duration in seconds.
    void CrossFadeInFixedTime(const std::string& stateName, float seconds, int layer = -1);

    /// Sets a trigger; it stays set until a transition consumes it or ResetTrigger.
    void SetTrigger(const std::string& name);
    /// Clears a trigger.
    void ResetTrigger(const std::string& name);
    /// Bool (or trigger) parameter; false when missing (with a warning).
    bool GetBool(const std::string& name) const;
    /// Sets a bool (or trigger) parameter; warns when missing.
    void SetBool(const std::string& name, bool value);
    /// Int parameter; 0 when missing (with a warning).
    int GetInteger(const std::string& name) const;
    /// Sets an int parameter; warns when missing.
    void SetInteger(const std::string& name, int value);
    /// Float parameter; 0 when missing (with a warning).
    float GetFloat(const std::string& name) const;
    /// Sets a float parameter; warns when missing.
    void SetFloat(const std::string& name, float value);
    /// True when the bound controller has a parameter of this name.
    bool HasParameter(const std::string& name) const { return FindParam(name) >= 0; }

    /// Advances by deltaTime game seconds (0 applies pending requests only), then puts the
    /// playing clips' key poses onto the bones. Ignored, with a warning, when called from inside
    /// this animator's own behaviour calls.
    void Advance(float deltaTime);

    /// Number of layers of the bound controller.
    int LayerCount() const { return static_cast<int>(layers_.size()); }
    /// Name of a layer ("" for a bad index).
    std::string GetLayerName(int layer) const;
    /// The state playing on a layer (the source while a fade runs); empty for a bad layer.
    AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer) const;
    /// The state being faded into; empty when no fade runs.
    AnimatorStateInfo GetNextAnimatorStateInfo(int layer) const;
    /// The current state's clip (empty when it has none); weight drops as a fade proceeds.
    std::vector<AnimatorClipInfo> GetCurrentAnimatorClipInfo(int layer) const;
    /// The next state's clip during a fade (else empty).
    std::vector<AnimatorClipInfo> GetNextAnimatorClipInfo(int layer) const;
    /// True while a fade runs on the layer.
    bool IsInTransition(int layer) const;

    /// The first behaviour instance of type T on any state, or null.
    template <class T>
    T* GetBehaviour() const {
        for (auto& layer : layers_)
            for (auto& state : layer.behaviours)
                for (auto& b : state)
                    if (auto* t = dynamic_cast<T*>(b.get()))
                        return t;
        return nullptr;
    }

    /// Engine callbacks: activation binds the controller afresh and registers for updates.
    void OnActivate() override;
    void OnDeactivate() override;

    /// Designer fields: the controller and the speed.
    template <class V>
    void VisitFields(V& v) {
        v("runtimeAnimatorController", controller_);
        v("speed", speed_);
    }

  private:
    struct Request {
        int state = -1;
        float normalizedTime = kNoTime;
        bool crossFade = false;
        bool fixedDuration = false;
        float duration = 0;
    };
    struct ParamValue {
        AnimatorParameterType type = AnimatorParameterType::Bool;
        float f = 0;
        int i = 0;
        bool b = false;
    };
    struct Layer {
        int current = -1;
        float time = 0;
        bool needsEnter = false;
        int next = -1;
        float nextTime = 0;
        float fadeSeconds = 0;
        float fadeElapsed = 0;
        std::optional<Request> request;
        std::vector<std::vector<std::unique_ptr<StateBehaviour>>> behaviours;
        // The parameter index of every condition of every transition, in file order (-1: none),
        // resolved when the controller binds, so updates never look a name up.
        std::vector<int> conditionParams;
    };
    enum class Phase { Enter, Update, Exit };

    // Binding and lookups (Animator.cpp)
    void Bind();
    void Unbind();
    bool Bound() const;
    int FindParam(const std::string& name) const;
    ParamValue* Param(const std::string& name, const char* operation);
    const ParamValue* Param(const std::string& name, const char* operation) const;
    bool ResolveLayer(const std::string& stateName, int& layer, int& state, const char* op) const;
    const AnimatorLayerDef* LayerDef(int layer) const;
    const AnimatorStateDef* StateDef(int layer, int state) const;
    float StateLength(int layer, int state) const;  // seconds per play at speed 1, never 0
    AnimatorStateInfo MakeInfo(int layer, int state, float time) const;
    float StateSeconds(int layer, int state) const;  // one play at the state's speed
    bool StateLoops(int layer, int state) const;
    std::vector<AnimatorClipInfo> ClipInfo(int layer, int state, float weight) const;
    void Enqueue(const std::string& stateName, int layer, Request request, const char* operation);
    bool EnsureBound() const;

    // Running (AnimatorRun.cpp)
    void UpdateLayer(int layer, float deltaTime);
    void ApplyRequest(int layer, std::vector<int>& entered);
    void StartFade(int layer, int target, float seconds, float offset, std::vector<int>& entered);
    void SwitchTo(int layer, int target, float time, std::vector<int>& entered);
    void FinishFade(int layer);
    bool CheckTransitions(int layer, float before, std::vector<int>& entered);
    bool ConditionsHold(const AnimatorTransitionDef& transition, const int* params) const;
    void ConsumeTriggers(const AnimatorTransitionDef& transition, const int* params);
    void Call(int layer, int state, float time, Phase phase);

    Ref<AnimatorController> controller_;
    int boundVersion_ = -1;
    // A handle, not the pointer: a new controller made where a dead one was must not pass for it.
    Ref<AnimatorController> boundTo_;
    float speed_ = 1.0f;
    std::vector<ParamValue> params_;
    std::vector<Layer> layers_;
    bool updating_ = false;
    std::optional<Ref<AnimatorController>> pendingController_;
    bool registered_ = false;
    bool resetOnActivate_ = false;
    std::unique_ptr<AnimatorPose> pose_;  // the clips' key poses on the bones (AnimatorPose.h)
};

}  // namespace engine
