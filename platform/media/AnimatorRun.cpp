// Animator: one update of the state machine: requests, time, fades, transitions and the state
// behaviour calls (see the rules in Animator.h).

#include <algorithm>
#include <cmath>

#include "platform/core/Debug.h"
#include "platform/core/Guard.h"
#include "platform/media/Animator.h"
#include "platform/media/AnimatorPose.h"

namespace engine {

namespace {
bool Contains(const std::vector<int>& list, int value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

// Per-loop for looping clips (fires again in every play), once reached for the others.
bool ExitTimeReached(float before, float now, float exitTime, bool looping) {
    // Time that ran backwards, as with a negative speed, does not reach an exit time.
    if (now < before || now < exitTime)
        return false;
    // Stays true on every later update, so a condition that becomes true after the exit time can
    // still fire the transition.
    if (!looping)
        return true;
    // At 1 or more, the exit time counts from the state's start and is crossed just once, even
    // though the clip loops.
    if (exitTime >= 1.0f)
        return before < exitTime;
    // Compares how many exit points lie behind each time. For exit time 0.75, going from 1.7 to
    // 1.8 gives floor(1.05) = 1 against floor(0.95) = 0 and fires; going from 1.8 to 1.9 gives 1
    // on both sides and does not.
    return std::floor(now - exitTime) > std::floor(before - exitTime);
}
}  // namespace

void Animator::Advance(float deltaTime) {
    if (updating_) {
        Debug::LogWarning("Animator.Advance: called from inside a state behaviour; ignored (" +
                          DescribeForLog(this) + ")");
        return;
    }
    if (!EnsureBound())
        return;
    // Behaviours receive this animator and may call back into it, so the flag stays set for the
    // whole layer loop.
    updating_ = true;
    const float dt = std::isfinite(deltaTime) ? deltaTime : 0.0f;
    for (int l = 0; l < static_cast<int>(layers_.size()); ++l)
        UpdateLayer(l, dt);
    updating_ = false;
    // Binding waits until the loop is over because UpdateLayer and the methods it calls hold
    // references into layers_. The pose comes last, so it samples the times this update has just
    // produced.
    if (pendingController_) {
        Ref<AnimatorController> next = *pendingController_;
        pendingController_.reset();
        controller_ = next;
        Bind();
    }
    if (!pose_)
        pose_ = std::make_unique<AnimatorPose>();
    pose_->Apply(*this);
}

void Animator::UpdateLayer(int l, float dt) {
    Layer& layer = layers_[l];
    // States begun during this update. They neither advance nor get a frame call until the next
    // one, so a begin and a frame call never fall together.
    std::vector<int> entered;
    // The default state's begin call is held back until the first update. If a request is already
    // waiting, ApplyRequest decides what happens to that state instead.
    if (layer.needsEnter && !layer.request) {
        layer.needsEnter = false;
        entered.push_back(layer.current);
        Call(l, layer.current, layer.time, Phase::Enter);
    }
    ApplyRequest(l, entered);
    if (layer.current < 0)
        return;

    const float scaled = dt * speed_;
    // Gives the step in normalized time: with a scaled delta of 0.2 s, state speed 1.5 and length
    // 2, the state moves on by 0.15.
    auto advance = [&](int state) {
        const AnimatorStateDef* s = StateDef(l, state);
        return s ? scaled * s->speed / StateLength(l, state) : 0.0f;
    };
    const float before = layer.time;
    const bool currentIsNew = Contains(entered, layer.current);
    if (!currentIsNew)
        layer.time += advance(layer.current);
    // Transitions are not checked while a fade runs; the fade has to finish first.
    if (layer.next >= 0) {
        if (!Contains(entered, layer.next)) {
            layer.nextTime += advance(layer.next);
            // The absolute value lets a fade complete when the animator runs backwards. The speeds
            // of the two states do not affect it.
            layer.fadeElapsed += std::fabs(scaled);
            if (layer.fadeElapsed >= layer.fadeSeconds)
                FinishFade(l);
        }
    } else if (!currentIsNew) {
        CheckTransitions(l, before, entered);
    }
    // Reads current and next afresh, since a fade or transition above may have changed them. A
    // state that has just ended gets no frame call, while the source of a new fade still does.
    if (layer.current >= 0 && !Contains(entered, layer.current))
        Call(l, layer.current, layer.time, Phase::Update);
    if (layer.next >= 0 && !Contains(entered, layer.next))
        Call(l, layer.next, layer.nextTime, Phase::Update);
}

void Animator::ApplyRequest(int l, std::vector<int>& entered) {
    Layer& layer = layers_[l];
    if (!layer.request)
        return;
    const Request r = *layer.request;
    // Cleared before any behaviour is called, so that clearing it cannot wipe a request stored
    // during those calls.
    layer.request.reset();
    if (layer.needsEnter) {  // the default state never started: go straight to the request
        layer.needsEnter = false;
        // With -1 as current, SwitchTo sends no end call for a state that never began.
        layer.current = -1;
    }
    if (!r.crossFade) {
        // Without an explicit time, asking for the state already playing changes nothing, and
        // asking for the fade's target completes the fade at once. With a time given, the state
        // restarts even if it is playing.
        if (r.normalizedTime == kNoTime) {
            if (layer.next < 0 && r.state == layer.current)
                return;
            if (layer.next >= 0 && r.state == layer.next)
                return FinishFade(l);
        }
        SwitchTo(l, r.state, r.normalizedTime == kNoTime ? 0.0f : r.normalizedTime, entered);
        return;
    }
    if (layer.next >= 0) {
        if (r.state == layer.next)
            return;
        // Only one fade can run per layer, so the old one is completed and its target becomes the
        // source of the new one.
        FinishFade(l);
    }
    if (r.state == layer.current)
        return;
    // A relative duration is a fraction of the current state's play: 0.25 of a 2 s state fades for
    // 0.5 s.
    const float seconds =
        r.fixedDuration ? r.duration : r.duration * StateSeconds(l, layer.current);
    if (layer.current < 0 || seconds <= 0)
        return SwitchTo(l, r.state, 0.0f, entered);
    StartFade(l, r.state, seconds, 0.0f, entered);
}

// The layer is fully updated before any call, so behaviours see the new state. The old values are
// saved first because the end calls report the times at which those states stopped; both end calls
// come before the target's begin.
void Animator::SwitchTo(int l, int target, float time, std::vector<int>& entered) {
    Layer& layer = layers_[l];
    const int oldCurrent = layer.current, oldNext = layer.next;
    const float currentTime = layer.time, nextTime = layer.nextTime;
    layer.current = target;
    layer.time = time;
    layer.next = -1;
    layer.fadeElapsed = layer.fadeSeconds = 0;
    if (oldCurrent >= 0)
        Call(l, oldCurrent, currentTime, Phase::Exit);
    if (oldNext >= 0)
        Call(l, oldNext, nextTime, Phase::Exit);
    entered.push_back(target);
    Call(l, target, time, Phase::Enter);
}

// The current state stays in place and keeps playing beside the target; its end call comes when
// the fade finishes or SwitchTo replaces it.
void Animator::StartFade(int l, int target, float seconds, float offset,
                         std::vector<int>& entered) {
    Layer& layer = layers_[l];
    layer.next = target;
    layer.nextTime = offset;
    layer.fadeSeconds = seconds;
    layer.fadeElapsed = 0;
    entered.push_back(target);
    Call(l, target, offset, Phase::Enter);
}

// Promotes the target with the time it has reached. It gets no begin call here, as StartFade
// already made it.
void Animator::FinishFade(int l) {
    Layer& layer = layers_[l];
    if (layer.next < 0)
        return;
    const int old = layer.current;
    const float oldTime = layer.time;
    layer.current = layer.next;
    layer.time = layer.nextTime;
    layer.next = -1;
    layer.fadeElapsed = layer.fadeSeconds = 0;
    if (old >= 0)
        Call(l, old, oldTime, Phase::Exit);
}

bool Animator::CheckTransitions(int l, float before, std::vector<int>& entered) {
    Layer& layer = layers_[l];
    const AnimatorLayerDef* def = LayerDef(l);
    if (!def)
        return false;
    const float length = StateSeconds(l, layer.current);
    const bool loop = StateLoops(l, layer.current);
    const std::vector<int>& params = layer.conditionParams;
    // The first pass tries transitions that start from any state (from is -1), the second those
    // leaving the current state. Within a pass, definition order decides and the first match wins.
    for (int pass = 0; pass < 2; ++pass) {
        std::size_t first = 0;  // the transition's first condition in params
        for (const AnimatorTransitionDef& t : def->transitions) {
            // All transitions share one flat index list, so the offset must move on even for those
            // skipped below. With 2, 0 and 3 conditions, they start at 0, 2 and 2.
            const std::size_t at = first;
            first += t.conditions.size();
            if (first > params.size())
                return false;  // bound to another shape of the controller: never read past
            if (pass == 0 ? t.from != -1 : t.from != layer.current)
                continue;
            if (t.from == -1 && t.to == layer.current && !t.canTransitionToSelf)
                continue;
            if (!t.hasExitTime && t.conditions.empty())
                continue;  // would fire every update
            if (t.hasExitTime && !ExitTimeReached(before, layer.time, t.exitTime, loop))
                continue;
            if (!ConditionsHold(t, params.data() + at))
                continue;
            // Triggers are used up only by the transition that is taken, and before its behaviours
            // run.
            ConsumeTriggers(t, params.data() + at);
            const float seconds = t.fixedDuration ? t.duration : t.duration * length;
            // A state fading into itself would share its behaviours: restart it at once instead.
            if (t.to == layer.current || seconds <= 0)
                SwitchTo(l, t.to, t.offset, entered);
            else
                StartFade(l, t.to, seconds, t.offset, entered);
            return true;
        }
    }
    return false;
}

// All conditions must hold; an empty list holds, which leaves the exit time to decide alone. An
// index outside the parameters makes the transition fail.
bool Animator::ConditionsHold(const AnimatorTransitionDef& transition, const int* params) const {
    for (const AnimatorCondition& c : transition.conditions) {
        const int index = *params++;
        if (index < 0 || index >= static_cast<int>(params_.size()))
            return false;
        const ParamValue& p = params_[index];
        const float number = p.type == AnimatorParameterType::Float ? p.f : static_cast<float>(p.i);
        bool holds = false;
        switch (c.mode) {
            case AnimatorConditionMode::If:
                holds = p.b;
                break;
            case AnimatorConditionMode::IfNot:
                holds = !p.b;
                break;
            case AnimatorConditionMode::Greater:
                holds = number > c.threshold;
                break;
            case AnimatorConditionMode::Less:
                holds = number < c.threshold;
                break;
            case AnimatorConditionMode::Equals:
                // The threshold is cut to a whole number, so 2.9 compares as 2.
                holds = p.i == static_cast<int>(c.threshold);
                break;
            case AnimatorConditionMode::NotEqual:
                holds = p.i != static_cast<int>(c.threshold);
                break;
        }
        if (!holds)
            return false;
    }
    return true;
}

void Animator::ConsumeTriggers(const AnimatorTransitionDef& transition, const int* params) {
    for (std::size_t i = 0; i < transition.conditions.size(); ++i) {
        const int index = params[i];
        if (index >= 0 && index < static_cast<int>(params_.size()) &&
            params_[index].type == AnimatorParameterType::Trigger)
            params_[index].b = false;
    }
}

// The time is passed in because, on an end call, the layer already describes another state. The
// names below are indexed by phase and must stay in the order of its values.
void Animator::Call(int l, int state, float time, Phase phase) {
    if (l < 0 || l >= static_cast<int>(layers_.size()))
        return;
    auto& perState = layers_[l].behaviours;
    if (state < 0 || state >= static_cast<int>(perState.size()) || perState[state].empty())
        return;
    const AnimatorStateInfo info = MakeInfo(l, state, time);
    static constexpr const char* kNames[] = {"OnStateBegin", "OnStateFrame", "OnStateEnd"};
    const char* name = kNames[static_cast<int>(phase)];
    for (auto& behaviour : perState[state]) {
        StateBehaviour* b = behaviour.get();
        CallGuarded(this, name, [&] {
            switch (phase) {
                case Phase::Enter:
                    b->OnStateBegin(*this, info, l);
                    break;
                case Phase::Update:
                    b->OnStateFrame(*this, info, l);
                    break;
                case Phase::Exit:
                    b->OnStateEnd(*this, info, l);
                    break;
            }
        });
    }
}

}  // namespace engine
