// Animator: binding, parameters, requests and state queries. The per-update state machine is in
// AnimatorRun.cpp.

#include "platform/media/Animator.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/core/Debug.h"
#include "platform/core/Engine.h"
#include "platform/core/Guard.h"
#include "platform/media/AnimatorPose.h"
#include "platform/media/AnimatorSystem.h"

namespace engine {

Animator::~Animator() = default;

// Binding -------------------------------------------------------------------------------------

bool Animator::Bound() const {
    // A binding holds only for the same controller at the same version. When either changes, the
    // next EnsureBound outside an update rebuilds parameters and layers, which puts the values
    // back to the controller's defaults.
    const AnimatorController* c = controller_.Get();
    return c && controller_ == boundTo_ && c->Version() == boundVersion_;
}

bool Animator::EnsureBound() const {
    if (Bound())
        return true;
    // Binding is a cache of the controller: queries may fill it. Animators are never const
    // objects (the engine owns them), so the cast is safe.
    auto* self = const_cast<Animator*>(this);
    if (updating_)
        return false;  // never rebind under running behaviour calls
    if (!controller_) {
        if (boundTo_.Token())  // bound once, alive or not
            self->Unbind();
        return false;
    }
    self->Bind();
    return true;
}

void Animator::Unbind() {
    params_.clear();
    layers_.clear();
    boundTo_ = nullptr;
    boundVersion_ = -1;
}

void Animator::Bind() {
    if (updating_) {  // behaviours are running: rebind once the update ends
        if (!pendingController_)
            pendingController_ = controller_;
        return;
    }
    // Clearing first means a missing controller leaves no parameters or layers behind, and that
    // the resize below creates fresh layers with no old time, fade or request.
    Unbind();
    const AnimatorController* c = controller_.Get();
    if (!c)
        return;
    boundTo_ = controller_;
    boundVersion_ = c->Version();
    // Same order as the controller's list, because Param uses the index from FindParameter
    // directly in params_.
    for (const AnimatorParameter& p : c->Parameters())
        params_.push_back({p.type, p.defaultFloat, p.defaultInt, p.defaultBool});
    layers_.resize(c->Layers().size());
    for (std::size_t l = 0; l < layers_.size(); ++l) {
        const AnimatorLayerDef& def = c->Layers()[l];
        Layer& layer = layers_[l];
        // A layer without states gets current -1, for which StateDef returns null, so its queries
        // give empty results and needsEnter stays false.
        layer.current = def.states.empty() ? -1 : def.defaultState;
        layer.needsEnter = layer.current >= 0;
        layer.behaviours.resize(def.states.size());
        // Each animator creates its own behaviour objects, grouped by state index. A spec for
        // which Create returns null is skipped, so a state's list may be shorter than its specs.
        for (std::size_t s = 0; s < def.states.size(); ++s)
            for (const StateBehaviourSpec& spec : def.states[s].behaviours)
                if (auto b = StateBehaviour::Create(spec.type, spec.fields,
                                                    "animator controller '" + c->Name() + "'"))
                    layer.behaviours[s].push_back(std::move(b));
        // Parameter indices are looked up once and stored flat, transition after transition: with
        // 2 conditions in the first transition and 1 in the second, the second's condition is
        // entry 2. A reader must walk transitions and conditions in this same order; an unknown
        // name still takes a slot, so later entries do not shift.
        for (const AnimatorTransitionDef& t : def.transitions)
            for (const AnimatorCondition& condition : t.conditions)
                layer.conditionParams.push_back(c->FindParameter(condition.parameter));
    }
}

// While behaviours run, the new controller only waits in pendingController_, since rebinding would
// destroy the layers and behaviours in use; a later call replaces it. Outside an update it binds
// at once, even if the controller is the same, so parameters and states start over.
void Animator::SetController(Ref<AnimatorController> controller) {
    if (updating_) {
        pendingController_ = std::move(controller);
        return;
    }
    pendingController_.reset();
    controller_ = std::move(controller);
    Bind();
}

// The registered_ flag keeps a later activation from adding the animator twice. An activation that
// follows a deactivation binds anew, so parameters return to their defaults and a layer with
// states starts again in its default state.
void Animator::OnActivate() {
    if (!registered_) {
        Engine::Current().GetModule<AnimatorSystem>().Add(*this);
        registered_ = true;
    }
    if (resetOnActivate_)
        Bind();
    resetOnActivate_ = false;
}

void Animator::OnDeactivate() {
    resetOnActivate_ = true;
}

// Parameters ----------------------------------------------------------------------------------

int Animator::FindParam(const std::string& name) const {
    if (!EnsureBound())
        return -1;
    return controller_->FindParameter(name);
}

// Common lookup of the parameter calls: on failure it returns null after a warning that names the
// calling operation, so setters do nothing and getters return 0 or false. The pointer goes into
// params_ and is valid only until the next bind.
const Animator::ParamValue* Animator::Param(const std::string& name, const char* operation) const {
    if (!EnsureBound()) {
        Debug::LogWarning(std::string(operation) + ": " + DescribeForLog(this) +
                          " has no animator controller");
        return nullptr;
    }
    const int index = FindParam(name);
    if (index < 0) {
        Debug::LogWarning(std::string(operation) + ": parameter \"" + name + "\" does not exist (" +
                          DescribeForLog(this) + ")");
        return nullptr;
    }
    return &params_[index];
}

Animator::ParamValue* Animator::Param(const std::string& name, const char* operation) {
    return const_cast<ParamValue*>(std::as_const(*this).Param(name, operation));
}

namespace {
// Bool and Trigger parameters share the field b, so SetTrigger also sets a bool and GetBool also
// reads a trigger.
bool IsFlag(AnimatorParameterType type) {
    return type == AnimatorParameterType::Bool || type == AnimatorParameterType::Trigger;
}
void WrongType(const char* operation, const std::string& name, const char* type,
               const Object* self) {
    Debug::LogWarning(std::string(operation) + ": parameter \"" + name + "\" is not " + type +
                      " (" + DescribeForLog(self) + ")");
}
}  // namespace

void Animator::SetTrigger(const std::string& name) {
    if (ParamValue* p = Param(name, "Animator.SetTrigger")) {
        if (IsFlag(p->type))
            p->b = true;
        else
            WrongType("Animator.SetTrigger", name, "a trigger", this);
    }
}

void Animator::ResetTrigger(const std::string& name) {
    if (ParamValue* p = Param(name, "Animator.ResetTrigger")) {
        if (IsFlag(p->type))
            p->b = false;
        else
            WrongType("Animator.ResetTrigger", name, "a trigger", this);
    }
}

bool Animator::GetBool(const std::string& name) const {
    const ParamValue* p = Param(name, "Animator.GetBool");
    if (p && !IsFlag(p->type))
        WrongType("Animator.GetBool", name, "a bool", this);
    return p && IsFlag(p->type) && p->b;
}

void Animator::SetBool(const std::string& name, bool value) {
    if (ParamValue* p = Param(name, "Animator.SetBool")) {
        if (IsFlag(p->type))
            p->b = value;
        else
            WrongType("Animator.SetBool", name, "a bool", this);
    }
}

// Int and Float parameters can both be read here: a float is cut toward zero, so 2.9 reads as 2
// and -2.9 as -2. Other types warn and give 0.
int Animator::GetInteger(const std::string& name) const {
    const ParamValue* p = Param(name, "Animator.GetInteger");
    if (!p)
        return 0;
    if (p->type == AnimatorParameterType::Int)
        return p->i;
    if (p->type == AnimatorParameterType::Float)
        return static_cast<int>(p->f);
    WrongType("Animator.GetInteger", name, "a number", this);
    return 0;
}

void Animator::SetInteger(const std::string& name, int value) {
    if (ParamValue* p = Param(name, "Animator.SetInteger")) {
        if (p->type == AnimatorParameterType::Int)
            p->i = value;
        else if (p->type == AnimatorParameterType::Float)
            p->f = static_cast<float>(value);
        else
            WrongType("Animator.SetInteger", name, "a number", this);
    }
}

float Animator::GetFloat(const std::string& name) const {
    const ParamValue* p = Param(name, "Animator.GetFloat");
    if (!p)
        return 0;
    if (p->type == AnimatorParameterType::Float)
        return p->f;
    if (p->type == AnimatorParameterType::Int)
        return static_cast<float>(p->i);
    WrongType("Animator.GetFloat", name, "a number", this);
    return 0;
}

// The parameter keeps its declared type: 2.9 set on an Int is stored as 2, and GetFloat then
// returns 2.0.
void Animator::SetFloat(const std::string& name, float value) {
    if (ParamValue* p = Param(name, "Animator.SetFloat")) {
        if (p->type == AnimatorParameterType::Float)
            p->f = value;
        else if (p->type == AnimatorParameterType::Int)
            p->i = static_cast<int>(value);
        else
            WrongType("Animator.SetFloat", name, "a number", this);
    }
}

// Requests ------------------------------------------------------------------------------------

bool Animator::ResolveLayer(const std::string& stateName, int& layer, int& state,
                            const char* op) const {
    const AnimatorController* c = controller_.Get();
    // layer is both input and result: -1 asks for a search through the layers in order, and the
    // first one that has the state wins. With 2 layers, -1 scans 0 to 1, 1 scans only itself, and
    // 2 is refused here with an error.
    if (layer < -1 || layer >= static_cast<int>(layers_.size())) {
        Debug::LogError(std::string(op) + ": layer " + std::to_string(layer) + " does not exist (" +
                        DescribeForLog(this) + ")");
        return false;
    }
    const int first = layer < 0 ? 0 : layer;
    const int last = layer < 0 ? static_cast<int>(layers_.size()) - 1 : layer;
    for (int l = first; l <= last; ++l) {
        state = c->Layers()[l].FindState(stateName);
        if (state >= 0) {
            layer = l;
            return true;
        }
    }
    Debug::LogWarning(std::string(op) + ": state \"" + stateName + "\" could not be found (" +
                      DescribeForLog(this) + ")");
    return false;
}

// Stores the request in the layer's single slot and changes no state itself; a later request for
// the same layer replaces one still there. Binding has to come first, because the layer check uses
// layers_ and a rebind would drop the request with the old layers.
void Animator::Enqueue(const std::string& stateName, int layer, Request request,
                       const char* operation) {
    if (!EnsureBound()) {
        Debug::LogWarning(std::string(operation) + ": " + DescribeForLog(this) +
                          " has no animator controller");
        return;
    }
    int state = -1;
    if (!ResolveLayer(stateName, layer, state, operation))
        return;
    request.state = state;
    layers_[layer].request = request;
}

void Animator::Play(const std::string& stateName, int layer, float normalizedTime) {
    Request r;
    // A NaN time is replaced by kNoTime, so the request never carries NaN.
    r.normalizedTime = std::isnan(normalizedTime) ? kNoTime : normalizedTime;
    Enqueue(stateName, layer, r, "Animator.Play");
}

// Negative, NaN and infinite durations become 0. fixedDuration keeps its default here, which is
// what sets this request apart from one made in seconds by CrossFadeInFixedTime.
void Animator::CrossFade(const std::string& stateName, float normalizedDuration, int layer) {
    Request r;
    r.crossFade = true;
    r.duration = std::isfinite(normalizedDuration) ? std::max(normalizedDuration, 0.0f) : 0.0f;
    Enqueue(stateName, layer, r, "Animator.CrossFade");
}

void Animator::CrossFadeInFixedTime(const std::string& stateName, float seconds, int layer) {
    Request r;
    r.crossFade = true;
    r.fixedDuration = true;
    r.duration = std::isfinite(seconds) ? std::max(seconds, 0.0f) : 0.0f;
    Enqueue(stateName, layer, r, "Animator.CrossFadeInFixedTime");
}

// Queries -------------------------------------------------------------------------------------

const AnimatorLayerDef* Animator::LayerDef(int layer) const {
    // Also serves as the bounds check for layers_: Bind gives it one entry per controller layer,
    // so a non-null result means layers_[layer] exists. Queries call this before they touch
    // layers_, since it may bind and rebuild it.
    if (!EnsureBound() || layer < 0 || layer >= static_cast<int>(layers_.size()))
        return nullptr;
    return &controller_->Layers()[layer];
}

const AnimatorStateDef* Animator::StateDef(int layer, int state) const {
    const AnimatorLayerDef* def = LayerDef(layer);
    if (!def || state < 0 || state >= static_cast<int>(def->states.size()))
        return nullptr;
    return &def->states[state];
}

// The result is above zero: a state without a clip, or with a clip of length 0, counts as 1 s.
float Animator::StateLength(int layer, int state) const {
    const AnimatorStateDef* s = StateDef(layer, state);
    if (!s || s->clip < 0)
        return 1.0f;
    const float length = controller_->AnimationClips()[s->clip].length;
    return length > 0 ? length : 1.0f;
}

std::string Animator::GetLayerName(int layer) const {
    const AnimatorLayerDef* def = LayerDef(layer);
    return def ? def->name : std::string();
}

AnimatorStateInfo Animator::MakeInfo(int layer, int state, float time) const {
    AnimatorStateInfo info;
    const AnimatorStateDef* s = StateDef(layer, state);
    if (!s)
        return info;
    info.name = s->name;
    info.fullPath = LayerDef(layer)->name + "." + s->name;
    info.tag = s->tag;
    info.layer = layer;
    info.normalizedTime = time;
    info.speed = s->speed;
    const float speed = std::fabs(s->speed);
    // Length at the state's speed, whatever its direction: a 2 s clip at speed -2 gives 1 s. Speed
    // 0 divides by 1 instead, so the plain length comes out.
    info.length = StateLength(layer, state) / (speed > 0 ? speed : 1.0f);
    info.loop = StateLoops(layer, state);
    return info;
}

float Animator::StateSeconds(int layer, int state) const {
    const AnimatorStateDef* s = StateDef(layer, state);
    if (!s)
        return 0;
    const float speed = std::fabs(s->speed);
    return StateLength(layer, state) / (speed > 0 ? speed : 1.0f);
}

bool Animator::StateLoops(int layer, int state) const {
    const AnimatorStateDef* s = StateDef(layer, state);
    return s && s->clip >= 0 && controller_->AnimationClips()[s->clip].loop;
}

std::vector<AnimatorClipInfo> Animator::ClipInfo(int layer, int state, float weight) const {
    const AnimatorStateDef* s = StateDef(layer, state);
    if (!s || s->clip < 0)
        return {};
    return {AnimatorClipInfo{controller_->AnimationClips()[s->clip], weight}};
}

namespace {
// 0.1 s into a 0.4 s fade gives 0.25, so the current clip weighs 0.75 and the next one 0.25. A
// fade of 0 s counts as complete, which avoids dividing by zero.
float FadeFraction(float elapsed, float seconds) {
    return seconds > 0 ? std::clamp(elapsed / seconds, 0.0f, 1.0f) : 1.0f;
}
}  // namespace

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layer) const {
    if (!LayerDef(layer))
        return {};
    const Layer& l = layers_[layer];
    return MakeInfo(layer, l.current, l.time);
}

AnimatorStateInfo Animator::GetNextAnimatorStateInfo(int layer) const {
    if (!LayerDef(layer))
        return {};
    const Layer& l = layers_[layer];
    return l.next < 0 ? AnimatorStateInfo{} : MakeInfo(layer, l.next, l.nextTime);
}

std::vector<AnimatorClipInfo> Animator::GetCurrentAnimatorClipInfo(int layer) const {
    if (!LayerDef(layer))
        return {};
    const Layer& l = layers_[layer];
    const float weight = l.next < 0 ? 1.0f : 1.0f - FadeFraction(l.fadeElapsed, l.fadeSeconds);
    return ClipInfo(layer, l.current, weight);
}

std::vector<AnimatorClipInfo> Animator::GetNextAnimatorClipInfo(int layer) const {
    if (!LayerDef(layer))
        return {};
    const Layer& l = layers_[layer];
    if (l.next < 0)
        return {};
    return ClipInfo(layer, l.next, FadeFraction(l.fadeElapsed, l.fadeSeconds));
}

// A next state of 0 or above marks a running transition. LayerDef is tested first, so a bad layer
// index gives false instead of reading outside layers_.
bool Animator::IsInTransition(int layer) const {
    return LayerDef(layer) && layers_[layer].next >= 0;
}

}  // namespace engine
