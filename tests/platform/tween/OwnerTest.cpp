// Owners of tweens, sequences and delayed calls: nothing of a dead owner runs, whenever it dies;
// killing by scene object reaches the tweens keyed by its transform and components.

#include <gtest/gtest.h>

#include <functional>

#include "TweenTestSupport.h"

namespace engine::testing {
namespace {

using TweenOwnerTest = TweenTest;
using Events = std::vector<std::string>;

// An empty component that lets the tests use a component, rather than its scene object, as an
// owner or a target.
struct Sink : Component {};

// Each kind starts something owned by `owner` that moves `item` (a live object throughout) and
// records every call it makes, for 0.5 s (four frames).
struct BoundKind {
    const char* name;
    // Returns the common handle type so that the test can ask any kind whether it is still active.
    // The callbacks keep a reference to calls, which must outlive whatever was started.
    std::function<TweenHandle(Owner, Transform& item, Events& calls)> start;
};

const std::vector<BoundKind>& Kinds() {
    static const std::vector<BoundKind> kinds = {
        {"tween",
         [](Owner owner, Transform& item, Events& calls) {
             // OnKill is recorded too, because the death of an owner must not trigger even that
             // callback, unlike an explicit Kill.
             return Tween::Move(owner, item, {4, 0, 0}, 0.5f)
                 .OnUpdate([&calls] { calls.push_back("update"); })
                 .OnComplete([&calls] { calls.push_back("complete"); })
                 .OnKill([&calls] { calls.push_back("kill"); });
         }},
        {"value tween",
         [](Owner owner, Transform&, Events& calls) {
             // With no target to check, only the owner's death can stop this setter.
             return Tween::To(
                 owner, [] { return 0.0f; }, [&calls](float) { calls.push_back("set"); }, 1.0f,
                 0.5f);
         }},
        {"sequence",
         [](Owner owner, Transform& item, Events& calls) {
             // Converted explicitly, as the chain yields a sequence handle. The inner tween
             // records its own updates, so a nested tween that outlived the owner would show up.
             return TweenHandle(
                 Tween::Sequence(owner)
                     .Append(Tween::Move(owner, item, {1, 0, 0}, 0.25f).OnUpdate([&calls] {
                         calls.push_back("inner update");
                     }))
                     .AppendCallback([&calls] { calls.push_back("callback"); })
                     .Append(Tween::Move(owner, item, {2, 0, 0}, 0.25f))
                     .OnComplete([&calls] { calls.push_back("complete"); }));
         }},
        {"delayed call",
         [](Owner owner, Transform&, Events& calls) {
             // Records nothing before 0.5 s, so for this kind the baseline is zero and any entry
             // at all means a late call.
             return Tween::DelayedCall(owner, 0.5f, [&calls] { calls.push_back("call"); });
         }},
    };
    return kinds;
}

// The owner dies between frames (at once, or by Destroy at the end of the next frame) or inside
// the tween step, from a callback of an earlier tween of the same step.
enum class Death { NowBetweenFrames, AtEndOfFrame, DuringTheTweenStep };

TEST_F(TweenOwnerTest, NothingOfADeadOwnerRuns) {
    const std::pair<Death, const char*> deaths[] = {
        {Death::NowBetweenFrames, "destroyed at once between frames"},
        {Death::AtEndOfFrame, "destroyed at the end of a frame"},
        {Death::DuringTheTweenStep, "destroyed inside the tween step"}};
    // Each kind meets each way of dying with fresh objects: four kinds times three deaths.
    for (const BoundKind& kind : Kinds()) {
        for (auto [death, deathName] : deaths) {
            SCOPED_TRACE(std::string(kind.name) + ", " + deathName);
            SceneObject* owner = Make("Owner");
            // The bound kind is owned by this component, so destroying the scene object has to
            // reach it through its component.
            Sink* component = owner->AddComponent<Sink>();
            Transform& item = MakeTransform("Item");
            Events calls;
            // Runs before the bound kind in every tween step (tweens run in creation order).
            bool killNow = false;
            // Lasts 10 s so that it outlives the eight or so frames of a case; it must be created
            // before the bound kind to run ahead of it in the step.
            auto killer = Tween::To(
                Self(), [] { return 0.0f; },
                [&](float) {
                    // The setter runs on every step, so the pointer is cleared after the first
                    // destroy to prevent a second one.
                    if (killNow && owner) {
                        DestroyNow(owner);
                        owner = nullptr;
                    }
                },
                1.0f, 10.0f);
            TweenHandle bound = kind.start(Owner(component), item, calls);
            // Lets the bound kind begin, so that its owner dies in mid-run and not before the
            // start.
            Frames(1);
            const std::size_t before = calls.size();
            switch (death) {
                case Death::NowBetweenFrames:
                    DestroyNow(owner);
                    owner = nullptr;
                    break;
                case Death::AtEndOfFrame:
                    Destroy(owner);
                    Frames(1);  // still alive during this frame
                    owner = nullptr;
                    break;
                case Death::DuringTheTweenStep:
                    killNow = true;
                    break;
            }
            // In the end-of-frame case the owner still lives through one more frame, and calls
            // made in it are legitimate, so the baseline is taken after it. In the other two no
            // call is allowed after the first frame: inside the step the killer runs first.
            const std::size_t atDeath = death == Death::AtEndOfFrame ? calls.size() : before;
            // 0.75 s, longer than the 0.5 s lifetime, so that completions and delayed calls would
            // have come due.
            Frames(6);
            EXPECT_EQ(calls.size(), atDeath);
            EXPECT_FALSE(bound.IsActive());
            EXPECT_EQ(log_->Count(LogLevel::Error), 0);
            killer.Kill();
            DestroyNow(&item.GetSceneObject());
            if (owner)
                DestroyNow(owner);
            Frames(1);
            // Reaches zero only if the dead owner's tween was removed and not merely silenced; the
            // killer has been ended above for this reason.
            EXPECT_EQ(Module().ActiveCount(), 0);
        }
    }
}

TEST_F(TweenOwnerTest, ACallbackThatDestroysItsOwnerEndsTheTweenThere) {
    SceneObject* owner = Make("Owner");
    Transform& item = MakeTransform("Item");
    auto seq = Tween::Sequence(owner);
    // Both callbacks sit at time 0, so the second is due in the same step in which the first
    // destroys the owner. The sequence has to check its owner between items, not just once per
    // frame.
    seq.AppendCallback([&] { DestroyNow(owner); })
        .AppendCallback(Record("after"))
        .Append(Tween::Move(owner, item, {1, 0, 0}, 0.25f))
        .OnComplete(Record("complete"));
    Frames(4);
    EXPECT_TRUE(events_.empty());
    EXPECT_EQ(item.Position().x, 0.0f);
    EXPECT_FALSE(seq.IsActive());
}

TEST_F(TweenOwnerTest, ADeadOwnerStartsNothing) {
    // Held as a Ref because a raw pointer would dangle after the destroy, while the Ref can still
    // be passed as an owner.
    Ref<SceneObject> gone = Make("Gone");
    DestroyNow(gone.Get());
    Transform& item = MakeTransform("Item");
    EXPECT_FALSE(Tween::Move(gone, item, {1, 0, 0}, 0.25f).IsActive());
    EXPECT_FALSE(Tween::DelayedCall(gone, 0.1f, Record("never")).IsActive());
    EXPECT_FALSE(Tween::Sequence(gone).IsActive());
    // The cast gives the null pointer a type, so the owner is a missing component; this covers
    // null as well as destroyed.
    EXPECT_FALSE(Tween::To(
                     static_cast<Component*>(nullptr), [] { return 0; }, [](int) {}, 1, 0.1f)
                     .IsActive());
    Frames(4);
    EXPECT_TRUE(events_.empty());
    EXPECT_EQ(item.Position().x, 0.0f);
    // Comparing the whole log checks that each refused call reports once, under its own name, and
    // that nothing else is logged.
    EXPECT_EQ(log_->Texts(), (Events{"Tween: the owner is missing or destroyed",
                                     "Tween.DelayedCall: the owner is missing or destroyed",
                                     "Tween.Sequence: the owner is missing or destroyed",
                                     "Tween.To: the owner is missing or destroyed"}));
}

TEST_F(TweenOwnerTest, KillByObjectReachesTweensKeyedByItsTransformAndComponents) {
    SceneObject* obj = Make("Coin");
    Sink* sink = obj->AddComponent<Sink>();
    Transform& other = MakeTransform("Other");
    float value = 0;
    Tween::Move(Self(), obj->GetTransform(), {1, 0, 0}, 1.0f);
    // The last argument makes the component the target, while the owner is the test's own object,
    // so the kill must match on the target here.
    Tween::To(
        Self(), [&] { return value; }, [&](float v) { value = v; }, 1.0f, 1.0f, sink);
    Tween::DelayedCall(*sink, 1.0f, Record("owned by the component"));
    auto kept = Tween::Move(Self(), other, {1, 0, 0}, 1.0f);
    EXPECT_TRUE(Tween::IsTweening(obj));
    EXPECT_TRUE(Tween::IsTweening(Ref<SceneObject>(obj)));
    // The three are the move keyed by the transform, the value tween keyed by the component and
    // the delayed call owned by the component.
    EXPECT_EQ(Tween::Kill(Ref<SceneObject>(obj)), 3);
    EXPECT_FALSE(Tween::IsTweening(obj));
    EXPECT_TRUE(kept.IsActive());
    // 1.25 s, past the 1 s durations, so anything that survived the kill would have shown its
    // effect.
    Frames(10);
    EXPECT_EQ(value, 0.0f);
    EXPECT_EQ(obj->GetTransform().Position().x, 0.0f);
    EXPECT_TRUE(events_.empty());
}

}  // namespace
}  // namespace engine::testing
