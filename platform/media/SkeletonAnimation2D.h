#pragma once
// SkeletonAnimation2D: a 2D skeletal animation drawn as a UI graphic (building buttons, tutorial
// hands). It plays the animations of a SkeletonData asset on tracks (AnimationState()), with a
// tint colour and a time scale. Headless only the timing runs: the tracks advance in the
// component's OnFrame by the game delta time (the real delta time with unscaledTime) x timeScale.
// The starting animation, if any, is set on track 0 in OnCreate.

#include <string>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/math/Color.h"
#include "platform/media/SkeletonAnimationState.h"
#include "platform/media/SkeletonData.h"

namespace engine {

/// A 2D skeleton player for UI graphics.
class SkeletonAnimation2D : public Component {
  public:
    /// A white player at speed 1 with no skeleton data.
    SkeletonAnimation2D() : state_(this) {}

    /// The tracks: SetAnimation, AddAnimation, GetCurrent, listeners.
    SkeletonAnimationState& AnimationState() { return state_; }

    /// The skeleton data played (may be none).
    const Ref<SkeletonData>& SkeletonDataAsset() const { return skeletonDataAsset_; }
    /// Sets the skeleton data; clears every track when it changes.
    void SetSkeletonDataAsset(Ref<SkeletonData> data);
    /// Tint multiplied into the drawing (default white).
    const engine::Color& GetColor() const { return color_; }
    /// Sets the tint.
    void SetColor(const engine::Color& color) { color_ = color; }
    /// Speed multiplier of the player (default 1; the tracks' own scale multiplies in).
    float TimeScale() const { return timeScale_; }
    /// Sets the speed multiplier.
    void SetTimeScale(float timeScale) { timeScale_ = timeScale; }
    /// Animation set on track 0 in OnCreate ("" for none), and whether it loops.
    const std::string& StartingAnimation() const { return startingAnimation_; }
    /// Sets the animation OnCreate starts on track 0 and whether it loops.
    void SetStartingAnimation(std::string name, bool loop);
    /// Whether time is the real (unscaled) delta time (default false).
    bool UnscaledTime() const { return unscaledTime_; }
    /// Sets whether the player follows real time instead of game time.
    void SetUnscaledTime(bool unscaled) { unscaledTime_ = unscaled; }

    /// Engine callbacks: creation starts the starting animation, each frame advances the tracks.
    void OnCreate() override;
    void OnFrame() override;

    /// Designer fields.
    template <class V>
    void VisitFields(V& v) {
        v("skeletonDataAsset", skeletonDataAsset_);
        v("startingAnimation", startingAnimation_);
        v("startingLoop", startingLoop_);
        v("timeScale", timeScale_);
        v("unscaledTime", unscaledTime_);
        v("color", color_);
    }

  private:
    Ref<SkeletonData> skeletonDataAsset_;
    std::string startingAnimation_;
    bool startingLoop_ = false;
    float timeScale_ = 1.0f;
    bool unscaledTime_ = false;
    engine::Color color_ = engine::Color::White();
    SkeletonAnimationState state_;
};

}  // namespace engine
