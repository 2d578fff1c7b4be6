// AnimatorController::FromJson: reading and checking the controller's JSON form.
//   ParseParameter, ParseClip, ParseState, ParseCondition, ParseTransition, ParseLayer, FromJson

#include <cmath>
#include <functional>

#include "platform/media/AnimationKeys.h"
#include "platform/media/AnimatorController.h"
#include "platform/media/StateBehaviour.h"
#include "platform/media/detail/JsonRead.h"

namespace engine {

namespace {

using json = nlohmann::json;

// Always returns false, so a check can be written as "condition || Fail(...)" and yields both the
// result and the message in one expression.
bool Fail(std::string& error, const std::string& where, const std::string& what) {
    error = where + ": " + what;
    return false;
}

bool RequireObject(const json& value, const std::string& where, std::string& error) {
    return value.is_object() || Fail(error, where, "must be a JSON object");
}

// value[key] when it is text, fallback when absent; false (with error at where) for another type,
// which a bare lookup with a default would throw on.
bool OptionalText(const json& value, const char* key, std::string fallback, std::string& out,
                  const std::string& where, std::string& error) {
    // The reader's message lands in a local string first, because it lacks the place; Fail then
    // puts the place in front. The fallback is stored before reading, so an absent key leaves it
    // standing.
    std::string e;
    out = std::move(fallback);
    return mediajson::ReadText(value, key, out, e) || Fail(error, where, e);
}

bool RequireName(const json& value, const std::string& where, std::string& out,
                 std::string& error) {
    auto it = value.find("name");
    // The type is tested before the text is fetched, since get<std::string>() throws on a value
    // that is not a string. An empty name is refused like a missing one.
    if (it == value.end() || !it->is_string() || it->get<std::string>().empty())
        return Fail(error, where, "needs a non-empty \"name\"");
    out = it->get<std::string>();
    return true;
}

bool ParseParameter(const json& value, const std::string& where, AnimatorParameter& out,
                    std::string& error) {
    if (!RequireObject(value, where, error) || !RequireName(value, where, out.name, error))
        return false;
    std::string type;
    // The type has no default: an absent key gives an empty string, which matches none of the four
    // names and ends in the error below.
    if (!OptionalText(value, "type", "", type, where, error))
        return false;
    if (type == "Float")
        out.type = AnimatorParameterType::Float;
    else if (type == "Int")
        out.type = AnimatorParameterType::Int;
    else if (type == "Bool")
        out.type = AnimatorParameterType::Bool;
    else if (type == "Trigger")
        out.type = AnimatorParameterType::Trigger;
    else
        return Fail(error, where, "\"type\" must be Float, Int, Bool or Trigger");
    // Only the field that fits the type is read from "default". A Trigger matches none of the
    // three cases, so ok stays true, its "default" key is ignored and it starts cleared.
    std::string e;
    bool ok = true;
    if (out.type == AnimatorParameterType::Float)
        ok = mediajson::ReadNumber(value, "default", out.defaultFloat, e);
    if (out.type == AnimatorParameterType::Int)
        ok = mediajson::ReadInt(value, "default", out.defaultInt, e);
    if (out.type == AnimatorParameterType::Bool)
        ok = mediajson::ReadBool(value, "default", out.defaultBool, e);
    return ok || Fail(error, where, e);
}

bool ParseClip(const json& value, const std::string& where, AnimationClip& out,
               std::string& error) {
    if (!RequireObject(value, where, error) || !RequireName(value, where, out.name, error))
        return false;
    std::string e;
    if (!mediajson::ReadNumber(value, "length", out.length, e) ||
        !mediajson::ReadNumber(value, "frameRate", out.frameRate, e) ||
        !mediajson::ReadBool(value, "loop", out.loop, e))
        return Fail(error, where, e);
    // Written as a negated comparison so that NaN, for which every comparison is false, is refused
    // too; isfinite then catches infinity. A length of 0 is accepted, whereas a frame rate of 0 is
    // not.
    if (!(out.length >= 0) || !std::isfinite(out.length))
        return Fail(error, where, "\"length\" must be 0 or more");
    if (!(out.frameRate > 0) || !std::isfinite(out.frameRate))
        return Fail(error, where, "\"frameRate\" must be above 0");
    if (auto keys = value.find("keys"); keys != value.end()) {
        // The keys are read into an object of their own and attached to the clip only once reading
        // has succeeded, so a failure never leaves half-read keys on it.
        auto read = std::make_shared<AnimationKeys>();
        if (!ReadAnimationKeys(*keys, *read, e))
            return Fail(error, where, e);
        out.keys = std::move(read);
    }
    return true;
}

bool ParseBehaviours(const json& state, const std::string& where, AnimatorStateDef& out,
                     std::string& error) {
    auto it = state.find("behaviours");
    if (it == state.end())
        return true;
    if (!it->is_array())
        return Fail(error, where, "\"behaviours\" must be an array");
    for (std::size_t i = 0; i < it->size(); ++i) {
        const json& b = (*it)[i];
        const std::string at = where + ", behaviour " + std::to_string(i);
        if (!RequireObject(b, at, error))
            return false;
        StateBehaviourSpec spec;
        if (!OptionalText(b, "type", "", spec.type, at, error))
            return false;
        // Checked while loading, so that an unregistered type is reported together with the state
        // and behaviour index it came from. This is why registration has to happen before the
        // controller is read.
        if (!StateBehaviour::IsRegistered(spec.type))
            return Fail(error, at, "unknown behaviour type \"" + spec.type + "\"");
        if (auto f = b.find("fields"); f != b.end()) {
            if (!f->is_object())
                return Fail(error, at, "\"fields\" must be an object");
            // Without a "fields" key the spec keeps the empty object it was created with, so later
            // code can count on an object either way.
            spec.fields = engine::Json(*f);
        }
        out.behaviours.push_back(std::move(spec));
    }
    return true;
}

// Resolves the state's clip to an index, reads the remaining fields and adds the state to the
// layer last, so a state that fails a check is never added. The layer must already exist in the
// controller.
bool ParseState(AnimatorController& controller, int layer, const json& value,
                const std::string& where, std::string& error) {
    AnimatorStateDef state;
    if (!RequireObject(value, where, error) || !RequireName(value, where, state.name, error))
        return false;
    if (auto it = value.find("clip"); it != value.end()) {
        const auto& clips = controller.AnimationClips();
        if (it->is_string()) {
            // Clip names are unique within a controller, so at most one entry matches and the loop
            // needs no early exit. Inline clips of earlier states are in this list as well and can
            // be named here.
            for (std::size_t i = 0; i < clips.size(); ++i)
                if (clips[i].name == it->get<std::string>())
                    state.clip = static_cast<int>(i);
            if (state.clip < 0)
                return Fail(error, where, "clip \"" + it->get<std::string>() + "\" is not listed");
        } else {
            AnimationClip clip;
            if (!ParseClip(*it, where + ", clip", clip, error))
                return false;
            // An inline clip joins the controller's shared list. If "idle" is already listed with
            // the same length, frame rate and loop flag, its existing index is reused; a different
            // length makes AddClip return -1 and the load fails.
            state.clip = controller.AddClip(clip);
            if (state.clip < 0)
                return Fail(error, where,
                            "clip \"" + clip.name + "\" is defined twice differently");
        }
    }
    std::string e;
    if (!mediajson::ReadNumber(value, "speed", state.speed, e) ||
        !mediajson::ReadText(value, "tag", state.tag, e))
        return Fail(error, where, e);
    // Zero and negative speeds are accepted; only infinity and NaN are refused.
    if (!std::isfinite(state.speed))
        return Fail(error, where, "\"speed\" must be finite");
    if (!ParseBehaviours(value, where, state, error))
        return false;
    // The layer and clip indexes are known to be valid by now, so a taken name is the only reason
    // left for AddState to refuse, and the message can say so outright.
    if (controller.AddState(layer, std::move(state)) < 0)
        return Fail(error, where, "a state of this name already exists");
    return true;
}

bool ParseCondition(const AnimatorController& controller, const json& value,
                    const std::string& where, AnimatorCondition& out, std::string& error) {
    if (!RequireObject(value, where, error))
        return false;
    if (!OptionalText(value, "parameter", "", out.parameter, where, error))
        return false;
    // The index serves only to look up the parameter's type for the check below; the condition
    // itself keeps the name. Parameters must therefore be in the controller before any transition
    // is parsed.
    const int p = controller.FindParameter(out.parameter);
    if (p < 0)
        return Fail(error, where, "unknown parameter \"" + out.parameter + "\"");
    static const std::pair<const char*, AnimatorConditionMode> kModes[] = {
        {"If", AnimatorConditionMode::If},           {"IfNot", AnimatorConditionMode::IfNot},
        {"Greater", AnimatorConditionMode::Greater}, {"Less", AnimatorConditionMode::Less},
        {"Equals", AnimatorConditionMode::Equals},   {"NotEqual", AnimatorConditionMode::NotEqual}};
    std::string mode;
    if (!OptionalText(value, "mode", "If", mode, where, error))
        return false;
    bool found = false;
    // A separate flag records the match, because out.mode already holds a valid default and could
    // not show that the text was unknown.
    for (auto& [text, m] : kModes)
        if (mode == text)
            out.mode = m, found = true;
    if (!found)
        return Fail(error, where, "unknown mode \"" + mode + "\"");
    std::string e;
    if (!mediajson::ReadNumber(value, "threshold", out.threshold, e))
        return Fail(error, where, e);
    const AnimatorParameterType type = controller.Parameters()[p].type;
    const bool flag = type == AnimatorParameterType::Bool || type == AnimatorParameterType::Trigger;
    const bool truth =
        out.mode == AnimatorConditionMode::If || out.mode == AnimatorConditionMode::IfNot;
    const bool equality =
        out.mode == AnimatorConditionMode::Equals || out.mode == AnimatorConditionMode::NotEqual;
    // Bool and Trigger parameters take only If and IfNot, and numbers take only the other modes: a
    // Bool with "Greater" has flag true and truth false, so it is refused. Equality is further
    // limited to Int: a Float with "Equals" passes the first test but fails the second, while a
    // Float with "Less" passes both.
    if (flag != truth || (equality && type != AnimatorParameterType::Int))
        return Fail(error, where,
                    "mode \"" + mode + "\" does not fit parameter \"" + out.parameter + "\"");
    return true;
}

bool ParseTransition(AnimatorController& controller, int layer, const json& value,
                     const std::string& where, std::string& error) {
    if (!RequireObject(value, where, error))
        return false;
    // This reference points into the controller's layer list and would dangle if a layer were
    // added while it is in use. Adding a transition to the layer, as done at the end, does not
    // move it.
    const AnimatorLayerDef& l = controller.Layers()[layer];
    AnimatorTransitionDef t;
    bool anyState = false;
    std::string from, to, e;
    if (!mediajson::ReadBool(value, "anyState", anyState, e))
        return Fail(error, where, e);
    if (!OptionalText(value, "from", "", from, where, error) ||
        !OptionalText(value, "to", "", to, where, error))
        return false;
    // "anyState" takes precedence: a "from" given beside it must still be text, but it is not
    // looked up.
    if (anyState) {
        t.from = -1;
    } else {
        t.from = l.FindState(from);
        if (t.from < 0)
            return Fail(error, where, "needs \"from\" naming a state, or \"anyState\"");
    }
    t.to = l.FindState(to);
    if (t.to < 0)
        return Fail(error, where, "needs \"to\" naming a state");
    if (!mediajson::ReadBool(value, "hasExitTime", t.hasExitTime, e) ||
        !mediajson::ReadNumber(value, "exitTime", t.exitTime, e) ||
        !mediajson::ReadNumber(value, "duration", t.duration, e) ||
        !mediajson::ReadBool(value, "fixedDuration", t.fixedDuration, e) ||
        !mediajson::ReadNumber(value, "offset", t.offset, e) ||
        !mediajson::ReadBool(value, "canTransitionToSelf", t.canTransitionToSelf, e))
        return Fail(error, where, e);
    // The negated comparisons refuse NaN as well as negative values. A duration of 0 is allowed,
    // and the offset only has to be finite.
    if (!(t.duration >= 0) || !std::isfinite(t.duration) || !(t.exitTime >= 0) ||
        !std::isfinite(t.exitTime) || !std::isfinite(t.offset))
        return Fail(error, where, "\"duration\" and \"exitTime\" must be 0 or more");
    if (auto it = value.find("conditions"); it != value.end()) {
        if (!it->is_array())
            return Fail(error, where, "\"conditions\" must be an array");
        for (std::size_t i = 0; i < it->size(); ++i) {
            AnimatorCondition c;
            if (!ParseCondition(controller, (*it)[i], where + ", condition " + std::to_string(i), c,
                                error))
                return false;
            t.conditions.push_back(std::move(c));
        }
    }
    // The result can be ignored: both state indexes were just looked up in this same layer, or the
    // source is -1 for any state, so the range checks in AddTransition hold.
    controller.AddTransition(layer, std::move(t));
    return true;
}

// Calls each for every element in order and stops at the first failure, relying on the callback to
// have set the error. An absent key counts as an empty list and succeeds.
bool ParseArray(const json& parent, const char* key, const std::string& where, std::string& error,
                const std::function<bool(const json&, const std::string&)>& each) {
    auto it = parent.find(key);
    if (it == parent.end())
        return true;
    if (!it->is_array())
        return Fail(error, where, std::string("\"") + key + "\" must be an array");
    for (std::size_t i = 0; i < it->size(); ++i) {
        // Builds the path shown in error messages. At the root, where is empty and the first layer
        // becomes "layers[0]"; its third state then becomes "layers[0], states[2]".
        std::string at = where.empty() ? "" : where + ", ";
        at += std::string(key) + "[" + std::to_string(i) + "]";
        if (!each((*it)[i], at))
            return false;
    }
    return true;
}

bool ParseLayer(AnimatorController& controller, const json& value, const std::string& where,
                std::string& error) {
    if (!RequireObject(value, where, error))
        return false;
    std::string name;
    if (!OptionalText(value, "name", "Base Layer", name, where, error))
        return false;
    // The layer is added before its contents because states and transitions are stored through its
    // index. States come next, so that "defaultState" and every transition can name any state of
    // the layer, whatever its position in the list.
    const int layer = controller.AddLayer(name);
    if (!ParseArray(value, "states", where, error, [&](const json& s, const std::string& at) {
            return ParseState(controller, layer, s, at, error);
        }))
        return false;
    if (auto it = value.find("defaultState"); it != value.end()) {
        // Converting a value that is not text would throw, so such a value becomes -1, which
        // SetDefaultState refuses just as it does an unknown name. Without the key the default
        // stays at index 0, the first state.
        const int state = it->is_string() ? controller.Layers()[layer].FindState(*it) : -1;
        if (!controller.SetDefaultState(layer, state))
            return Fail(error, where, "\"defaultState\" must name a state of the layer");
    }
    return ParseArray(value, "transitions", where, error,
                      [&](const json& t, const std::string& at) {
                          return ParseTransition(controller, layer, t, at, error);
                      });
}

}  // namespace

std::unique_ptr<AnimatorController> AnimatorController::FromJson(const json& value,
                                                                 std::string& error) {
    const json& root = value;
    if (!root.is_object()) {
        error = "an animator controller must be a JSON object";
        return nullptr;
    }
    // The controller is filled in place while parsing. On any failure the unique_ptr destroys it,
    // so a caller never receives a partly built one.
    auto controller = std::make_unique<AnimatorController>();
    std::string name;
    if (!mediajson::ReadText(root, "name", name, error))
        return nullptr;
    controller->SetName(name);
    // The order of this chain matters: conditions look up parameters and states look up clips by
    // name, so both lists must be complete before the layers are read. The && operators stop at
    // the first failure, which keeps its message from being overwritten by a later one.
    const bool ok =
        ParseArray(root, "parameters", "", error,
                   [&](const nlohmann::json& p, const std::string& at) {
                       AnimatorParameter parameter;
                       if (!ParseParameter(p, at, parameter, error))
                           return false;
                       return controller->AddParameter(parameter) ||
                              Fail(error, at,
                                   "parameter \"" + parameter.name + "\" is declared twice");
                   }) &&
        ParseArray(root, "clips", "", error,
                   [&](const nlohmann::json& c, const std::string& at) {
                       AnimationClip clip;
                       if (!ParseClip(c, at, clip, error))
                           return false;
                       // Unlike a repeated parameter, which is always an error, a clip listed
                       // twice passes when AddClip finds the two equal; the second entry then adds
                       // nothing.
                       return controller->AddClip(clip) >= 0 ||
                              Fail(error, at,
                                   "clip \"" + clip.name + "\" is defined twice differently");
                   }) &&
        ParseArray(root, "layers", "", error, [&](const nlohmann::json& l, const std::string& at) {
            return ParseLayer(*controller, l, at, error);
        });
    if (!ok)
        return nullptr;
    return controller;
}

}  // namespace engine
