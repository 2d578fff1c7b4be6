/*
 * Builds an animator controller's tables piece by piece and keeps their cross-references valid.
 * Clips, layers and states refer to one another by index, and entries are only ever appended, so
 * an index once returned stays good. Clips must therefore be added before the states that use
 * them, and states before the transitions and the default state that point at them. Every change
 * raises the version; a refused call returns -1 or false and leaves tables and version as they
 * were.
 */
#include "platform/media/AnimatorController.h"

namespace engine {

int AnimatorLayerDef::FindState(const std::string& stateName) const {
    for (std::size_t i = 0; i < states.size(); ++i)
        if (states[i].name == stateName)
            return static_cast<int>(i);
    return -1;
}

AnimatorController::AnimatorController(std::string name) : Asset(std::move(name)) {}

int AnimatorController::AddClip(const AnimationClip& clip) {
    for (std::size_t i = 0; i < clips_.size(); ++i) {
        const AnimationClip& c = clips_[i];
        if (c.name != clip.name)
            continue;
        // Adding "idle" (length 2, rate 30, looping) a second time returns the first index without
        // a version change; the same name with length 3 gives -1.
        const bool same =
            c.length == clip.length && c.frameRate == clip.frameRate && c.loop == clip.loop;
        return same ? static_cast<int>(i) : -1;
    }
    clips_.push_back(clip);
    ++version_;
    return static_cast<int>(clips_.size()) - 1;
}

bool AnimatorController::AddParameter(const AnimatorParameter& parameter) {
    if (FindParameter(parameter.name) >= 0)
        return false;
    parameters_.push_back(parameter);
    ++version_;
    return true;
}

int AnimatorController::AddLayer(const std::string& layerName) {
    AnimatorLayerDef layer;
    layer.name = layerName;
    layers_.push_back(std::move(layer));
    ++version_;
    return static_cast<int>(layers_.size()) - 1;
}

int AnimatorController::AddState(int layer, AnimatorStateDef state) {
    if (layer < 0 || layer >= static_cast<int>(layers_.size()))
        return -1;
    AnimatorLayerDef& l = layers_[layer];
    if (l.FindState(state.name) >= 0)
        return -1;
    // -1 passes as "no clip"; with three clips the accepted range is -1 to 2.
    if (state.clip < -1 || state.clip >= static_cast<int>(clips_.size()))
        return -1;
    l.states.push_back(std::move(state));
    ++version_;
    return static_cast<int>(l.states.size()) - 1;
}

bool AnimatorController::AddTransition(int layer, AnimatorTransitionDef transition) {
    if (layer < 0 || layer >= static_cast<int>(layers_.size()))
        return false;
    AnimatorLayerDef& l = layers_[layer];
    const int count = static_cast<int>(l.states.size());
    // A source of -1 means any state, but the target below must be a real state.
    if (transition.from < -1 || transition.from >= count)
        return false;
    if (transition.to < 0 || transition.to >= count)
        return false;
    l.transitions.push_back(std::move(transition));
    ++version_;
    return true;
}

bool AnimatorController::SetDefaultState(int layer, int state) {
    if (layer < 0 || layer >= static_cast<int>(layers_.size()))
        return false;
    // A layer without states refuses every index, so its default stays 0.
    if (state < 0 || state >= static_cast<int>(layers_[layer].states.size()))
        return false;
    layers_[layer].defaultState = state;
    ++version_;
    return true;
}

int AnimatorController::FindParameter(const std::string& parameterName) const {
    for (std::size_t i = 0; i < parameters_.size(); ++i)
        if (parameters_[i].name == parameterName)
            return static_cast<int>(i);
    return -1;
}

}  // namespace engine
