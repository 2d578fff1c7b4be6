#include "platform/tween/TweenModule.h"

#include <algorithm>

#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"

namespace engine {

namespace {
// A tween whose target died between two tween steps goes without callbacks, as in the step, and
// is not counted as killed: a kill must not run callbacks that belong to the dead.
bool DroppedWithItsTarget(tween_detail::TweenCore& t) {
    if (t.TargetsAlive())
        return false;
    t.Drop();
    return true;
}
}  // namespace

TweenModule::TweenModule(Engine& engine) {
    engine.Frame().Add(FrameStep::Tweens, FramePriority::kTweens, "TweenModule",
                       [this] { OnTweens(); });
}

TweenModule::~TweenModule() {
    for (auto& t : tweens_)
        t->Drop();
}

TweenHandle TweenModule::Add(std::shared_ptr<tween_detail::TweenCore> tween) {
    TweenHandle handle(tween);
    if (tween)
        tweens_.push_back(std::move(tween));
    return handle;
}

void TweenModule::OnTweens() {
    const double scaled = Time::DeltaTime();
    const double unscaled = Time::UnscaledDeltaTime();
    // Raw pointers are safe: tweens_ only loses entries in Compact, at the end of this step (kills
    // elsewhere only mark), and tweens created by callbacks are appended past `count`.
    const std::size_t count = tweens_.size();
    for (std::size_t i = 0; i < count; ++i) {
        tween_detail::TweenCore* t = tweens_[i].get();
        if (t->Killed() || t->Nested())
            continue;
        if (!t->TargetsAlive()) {
            t->Drop();
            continue;
        }
        const double dt = t->unscaled ? unscaled : scaled;
        if (dt > 0)
            t->Advance(dt);
        if (!t->Killed() && t->Completed())
            t->Kill(false);
    }
    Compact();
}

void TweenModule::Compact() {
    std::erase_if(tweens_, [](const auto& t) { return t->Killed() || t->Nested(); });
}

namespace {
// The keys a kill by object matches: the object itself and, for a scene object, each of its
// components (the transform among them).
std::vector<const LifeToken*> KeysOf(const Object* target) {
    std::vector<const LifeToken*> keys;
    if (!target)
        return keys;
    keys.push_back(target->Token().get());
    if (auto* object = dynamic_cast<const SceneObject*>(target))
        for (const auto& c : object->Components())
            keys.push_back(c->Token().get());
    return keys;
}

bool UsesAny(const tween_detail::TweenCore& t, const std::vector<const LifeToken*>& keys) {
    return std::any_of(keys.begin(), keys.end(),
                       [&](const LifeToken* key) { return t.UsesTarget(key); });
}
}  // namespace

int TweenModule::KillTarget(const Object* target, bool complete) {
    return KillKeys(KeysOf(target), complete);
}

int TweenModule::KillToken(const LifeToken* token, bool complete) {
    if (!token)
        return 0;
    return KillKeys({token}, complete);
}

int TweenModule::KillKeys(const std::vector<const LifeToken*>& keys, bool complete) {
    if (keys.empty())
        return 0;
    int killed = 0;
    const std::size_t count = tweens_.size();
    for (std::size_t i = 0; i < count; ++i) {
        tween_detail::TweenCore* t = tweens_[i].get();
        if (t->Killed() || t->Nested() || !UsesAny(*t, keys))
            continue;
        if (DroppedWithItsTarget(*t))
            continue;
        t->Kill(complete);
        ++killed;
    }
    return killed;
}

int TweenModule::KillAll(bool complete) {
    int killed = 0;
    const std::size_t count = tweens_.size();
    for (std::size_t i = 0; i < count; ++i) {
        tween_detail::TweenCore* t = tweens_[i].get();
        if (t->Killed() || t->Nested() || DroppedWithItsTarget(*t))
            continue;
        t->Kill(complete);
        ++killed;
    }
    return killed;
}

bool TweenModule::IsTweening(const Object* target) const {
    const std::vector<const LifeToken*> keys = KeysOf(target);
    return std::any_of(tweens_.begin(), tweens_.end(), [&](const auto& t) {
        return !t->Killed() && !t->Nested() && UsesAny(*t, keys);
    });
}

bool TweenModule::IsTweeningToken(const LifeToken* token) const {
    if (!token)
        return false;
    return std::any_of(tweens_.begin(), tweens_.end(), [&](const auto& t) {
        return !t->Killed() && !t->Nested() && t->UsesTarget(token) && t->TargetsAlive();
    });
}

int TweenModule::ActiveCount() const {
    return static_cast<int>(std::count_if(tweens_.begin(), tweens_.end(), [](const auto& t) {
        return !t->Killed() && !t->Nested();
    }));
}

}  // namespace engine
