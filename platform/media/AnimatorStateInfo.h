#pragma once
// AnimatorStateInfo: a snapshot of one state on one layer, as the animator reports it.

#include <string>
#include <string_view>

namespace engine {

/// A state playing on a layer. An empty name means no state (e.g. no transition running).
struct AnimatorStateInfo {
    std::string name;      ///< State name ("idle").
    std::string fullPath;  ///< "<layer name>.<state name>" ("Base Layer.idle").
    std::string tag;       ///< The state's tag ("" for none).
    int layer = 0;         ///< Layer index.
    float normalizedTime =
        0;              ///< 0 at the start, 1 after one play; keeps growing (1.2 = 2nd loop).
    float length = 0;   ///< Seconds one play of the state lasts at its speed.
    float speed = 1;    ///< The state's speed multiplier.
    bool loop = false;  ///< Whether the state's clip loops.

    /// True when name equals the state name or its full path.
    bool IsName(std::string_view stateName) const {
        return !name.empty() && (stateName == name || stateName == fullPath);
    }
    /// True when the state's tag equals tagName.
    bool IsTag(std::string_view tagName) const { return !name.empty() && tagName == tag; }
};

}  // namespace engine
