#pragma once
// AnimatorController: the designer's state machine for animators: parameters, clips and layers of
// named states with transitions. It is shared data; every Animator keeps its own run-time state
// (current state, times, parameter values, behaviour instances).
//
// JSON form (every key optional unless noted):
//   {"name": "Stand",
//    "parameters": [{"name": "HandAnim", "type": "Bool"|"Int"|"Float"|"Trigger", "default": v}],
//    "clips": [{"name": "idle", "length": 2, "frameRate": 30, "loop": true}],
//    "layers": [{"name": "Base Layer", "defaultState": "idle",            (first state if absent)
//      "states": [{"name": "idle" (required), "clip": "idle" | {clip object}, "speed": 1,
//                  "tag": "", "behaviours": [{"type": "RegisteredName", "fields": {...}}]}],
//      "transitions": [{"from": "idle" | "anyState": true, "to": "walk" (required),
//                  "conditions": [{"parameter": "p", "mode": "If"|"IfNot"|"Greater"|"Less"|
//                                  "Equals"|"NotEqual", "threshold": 0}],
//                  "hasExitTime": false, "exitTime": 0.75, "duration": 0.25,
//                  "fixedDuration": false, "offset": 0, "canTransitionToSelf": true}]}]}
// A transition's duration is a fraction of the source state's length unless fixedDuration (then
// seconds); offset is the normalized time the target starts at.

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/data/Asset.h"
#include "platform/data/FieldContext.h"
#include "platform/media/AnimationClip.h"

namespace engine {

/// Kinds of animator parameters.
enum class AnimatorParameterType : int { Float = 1, Int = 3, Bool = 4, Trigger = 9 };

/// A parameter and its default value.
struct AnimatorParameter {
    std::string name;
    AnimatorParameterType type = AnimatorParameterType::Bool;
    float defaultFloat = 0;
    int defaultInt = 0;
    bool defaultBool = false;
};

/// How a condition compares its parameter.
enum class AnimatorConditionMode : int {
    If = 1,
    IfNot = 2,
    Greater = 3,
    Less = 4,
    Equals = 6,
    NotEqual = 7
};

/// One condition of a transition.
struct AnimatorCondition {
    std::string parameter;
    AnimatorConditionMode mode = AnimatorConditionMode::If;
    float threshold = 0;
};

/// A behaviour attached to a state: its registered type name and designer fields.
struct StateBehaviourSpec {
    std::string type;
    Json fields = Json::object();  ///< Designer fields (key order kept).
};

/// A state of a layer.
struct AnimatorStateDef {
    std::string name;
    int clip = -1;  ///< Index into the controller's clips; -1 for a state without a clip.
    float speed = 1;
    std::string tag;
    std::vector<StateBehaviourSpec> behaviours;
};

/// A transition of a layer.
struct AnimatorTransitionDef {
    int from = -1;  ///< Source state index; -1 for a transition from any state.
    int to = 0;     ///< Target state index.
    std::vector<AnimatorCondition> conditions;
    bool hasExitTime = false;
    float exitTime = 0.75f;
    float duration = 0.25f;
    bool fixedDuration = false;
    float offset = 0;
    bool canTransitionToSelf = true;
};

/// A layer: its states and transitions.
struct AnimatorLayerDef {
    std::string name = "Base Layer";
    int defaultState = 0;
    std::vector<AnimatorStateDef> states;
    std::vector<AnimatorTransitionDef> transitions;

    /// Index of the state with this name, or -1.
    int FindState(const std::string& stateName) const;
};

/// An animator controller asset.
class AnimatorController : public Asset {
  public:
    explicit AnimatorController(std::string name = "");

    /// Reads the JSON form above; null and an error naming the faulty entry otherwise. Behaviour
    /// types must already be registered (StateBehaviour::Register).
    static std::unique_ptr<AnimatorController> FromJson(const nlohmann::json& json,
                                                        std::string& error);

    /// Every clip the controller uses, in first-use order (the game's `animationClips`).
    const std::vector<AnimationClip>& AnimationClips() const { return clips_; }
    /// Parameters with their defaults.
    const std::vector<AnimatorParameter>& Parameters() const { return parameters_; }
    /// Layers in order.
    const std::vector<AnimatorLayerDef>& Layers() const { return layers_; }

    // Building in code ------------------------------------------------------------------------
    /// Adds a clip (or returns the index of the clip of that name); -1 when the name is taken by
    /// a clip with other values.
    int AddClip(const AnimationClip& clip);
    /// Adds a parameter; false when the name is taken.
    bool AddParameter(const AnimatorParameter& parameter);
    /// Adds a layer and returns its index.
    int AddLayer(const std::string& layerName);
    /// Adds a state to a layer and returns its index (-1 for a bad layer or a taken name).
    int AddState(int layer, AnimatorStateDef state);
    /// Adds a transition to a layer; false for a bad layer or state index.
    bool AddTransition(int layer, AnimatorTransitionDef transition);
    /// Sets a layer's default state; false for bad indexes.
    bool SetDefaultState(int layer, int state);
    /// Incremented on every change, so animators bound to the controller rebind.
    int Version() const { return version_; }

    /// Index of the parameter with this name, or -1.
    int FindParameter(const std::string& parameterName) const;

  private:
    std::vector<AnimationClip> clips_;
    std::vector<AnimatorParameter> parameters_;
    std::vector<AnimatorLayerDef> layers_;
    int version_ = 0;
};

}  // namespace engine
