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
enum class AnimatorParameterType : int {
    Float = 1,   ///< A float value.
    Int = 3,     ///< An int value.
    Bool = 4,    ///< A bool value.
    Trigger = 9  ///< A bool that a firing transition clears.
};

/// A parameter and its default value.
struct AnimatorParameter {
    std::string name;  ///< Name the animator's parameter calls use.
    AnimatorParameterType type = AnimatorParameterType::Bool;  ///< Kind of value.
    float defaultFloat = 0;    ///< Starting value of a Float parameter.
    int defaultInt = 0;        ///< Starting value of an Int parameter.
    bool defaultBool = false;  ///< Starting value of a Bool or Trigger parameter.
};

/// How a condition compares its parameter.
enum class AnimatorConditionMode : int {
    If = 1,       ///< Holds while the parameter is true.
    IfNot = 2,    ///< Holds while the parameter is false.
    Greater = 3,  ///< Holds while the parameter exceeds the threshold.
    Less = 4,     ///< Holds while the parameter is below the threshold.
    Equals = 6,   ///< Holds while the Int parameter equals the threshold.
    NotEqual = 7  ///< Holds while the Int parameter differs from the threshold.
};

/// One condition of a transition.
struct AnimatorCondition {
    std::string parameter;                                   ///< Name of the parameter compared.
    AnimatorConditionMode mode = AnimatorConditionMode::If;  ///< How it is compared.
    float threshold = 0;  ///< The value compared against (unused by If and IfNot).
};

/// A behaviour attached to a state: its registered type name and designer fields.
struct StateBehaviourSpec {
    std::string type;              ///< Registered behaviour type name.
    Json fields = Json::object();  ///< Designer fields (key order kept).
};

/// A state of a layer.
struct AnimatorStateDef {
    std::string name;  ///< State name, unique in its layer.
    int clip = -1;     ///< Index into the controller's clips; -1 for a state without a clip.
    float speed = 1;   ///< Playback speed multiplier (1: the clip's own pace).
    std::string tag;   ///< Free text that state infos report.
    std::vector<StateBehaviourSpec>
        behaviours;  ///< Behaviours instantiated per animator for this state.
};

/// A transition of a layer.
struct AnimatorTransitionDef {
    int from = -1;  ///< Source state index; -1 for a transition from any state.
    int to = 0;     ///< Target state index.
    std::vector<AnimatorCondition> conditions;  ///< All must hold for the transition to fire.
    bool hasExitTime = false;                   ///< Waits for the source state to pass exitTime.
    float exitTime =
        0.75f;  ///< Normalized time of the source state after which the transition may fire.
    float duration = 0.25f;      ///< Fade length: fraction of the source state's length, or seconds
                                 ///< with fixedDuration.
    bool fixedDuration = false;  ///< Duration is in seconds.
    float offset = 0;            ///< Normalized time the target state starts at.
    bool canTransitionToSelf =
        true;  ///< An any-state transition may re-enter the state that plays.
};

/// A layer: its states and transitions.
struct AnimatorLayerDef {
    std::string name = "Base Layer";       ///< Layer name.
    int defaultState = 0;                  ///< Index of the state entered when the animator binds.
    std::vector<AnimatorStateDef> states;  ///< States by index.
    std::vector<AnimatorTransitionDef> transitions;  ///< Transitions in file order.

    /// Index of the state with this name, or -1.
    int FindState(const std::string& stateName) const;
};

/// An animator controller asset.
class AnimatorController : public Asset {
  public:
    /// An empty controller (no clips, parameters or layers).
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
