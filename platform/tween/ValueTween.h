#pragma once
// ValueTween<T>: a tween of any value reached through a getter and a setter (counters, colours,
// UI fields, material values). Supported T: float, int, Vector2, Vector3, Color. Internal; made
// by Tween::To.

#include <cmath>
#include <functional>
#include <type_traits>
#include <utility>

#include "platform/core/Guard.h"
#include "platform/core/math/Color.h"
#include "platform/core/math/Vector2.h"
#include "platform/core/math/Vector3.h"
#include "platform/tween/detail/TweenCore.h"

namespace engine::tween_detail {

/// True for the value types a generic tween can animate.
template <class T>
inline constexpr bool kTweenable =
    std::is_same_v<T, float> || std::is_same_v<T, int> || std::is_same_v<T, Vector2> ||
    std::is_same_v<T, Vector3> || std::is_same_v<T, Color>;

/// start + change x s, rounded to the nearest integer for int.
template <class T>
T Interpolate(const T& start, const T& change, double s) {
    if constexpr (std::is_same_v<T, int>) {
        return static_cast<int>(std::lround(start + change * s));
    } else {
        return start + change * static_cast<float>(s);
    }
}

/// Tweens a value read and written through functions toward an end value.
template <class T>
class ValueTween final : public TweenCore {
    static_assert(kTweenable<T>, "Tween::To supports float, int, Vector2, Vector3 and Color");

  public:
    /// Tweens what getter reads toward endValue, writing through setter.
    ValueTween(std::function<T()> getter, std::function<void(T)> setter, T endValue)
        : getter_(std::move(getter)), setter_(std::move(setter)), endValue_(endValue) {}

  protected:
    void Begin() override {
        T current{};
        if (!AliveInChain())
            return;  // the getter may belong to a dead owner
        if (!Guard("getter", [&] { current = getter_(); }))
            return;
        start_ = current;
        end_ = relative ? start_ + endValue_ : endValue_;
    }
    void Render(double, double toElapsed, bool) override {
        if (!AliveInChain())
            return;  // never touch a dead target or run a dead owner's setter
        const Sample s = SampleAt(toElapsed);
        T value = s.atEnd()     ? end_
                  : s.atStart() ? start_
                                : Interpolate<T>(start_, end_ - start_, s.eased + s.cycle);
        Guard("setter", [&] { setter_(value); });
    }

  private:
    // A throwing getter or setter is logged once and ends the tween quietly (it would throw again
    // every frame).
    template <class F>
    bool Guard(const char* name, F&& fn) {
        if (CallGuarded(Context(), name, std::forward<F>(fn)))
            return true;
        Drop();
        return false;
    }

    std::function<T()> getter_;
    std::function<void(T)> setter_;
    T endValue_{};
    T start_{};
    T end_{};
};

}  // namespace engine::tween_detail
