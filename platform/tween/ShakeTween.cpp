/*
 * Shakes a transform around its starting pose. Begin builds a table of random offsets whose first
 * and last entries are zero, and Render interpolates in that table and adds the result to the
 * stored start, so offsets do not pile up from frame to frame.
 */
#include "platform/tween/detail/ShakeTween.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Random.h"

namespace engine::tween_detail {
namespace {

Vector3 RandomDirection() {
    for (int i = 0; i < 8; ++i) {
        Vector3 v(Random::Range(-1.0f, 1.0f), Random::Range(-1.0f, 1.0f),
                  Random::Range(-1.0f, 1.0f));
        // Very short vectors are drawn again because their direction is poorly defined; after
        // eight failures the up vector stands in.
        if (v.SqrMagnitude() > 0.01f)
            return v.Normalized();
    }
    return Vector3::Up();
}

}  // namespace

ShakeTween::ShakeTween(Transform& transform, ShakeChannel channel, ShakeSettings settings)
    : channel_(channel), settings_(settings) {
    target = transform.Token();
}

void ShakeTween::Begin() {
    Transform* tr = LiveTransform(target);
    if (!tr)
        return;
    startVector_ = channel_ == ShakeChannel::LocalScale ? tr->LocalScale() : tr->LocalPosition();
    startRotation_ = tr->LocalRotation();

    // Vibrato counts segments per second: 10 over 0.5 seconds gives 5. The minimum of 2 leaves one
    // inner point to move to, and the maximum bounds the table and keeps the cast in range.
    const double wanted = std::max(0, settings_.vibrato) * static_cast<double>(duration);
    const int segments = static_cast<int>(std::clamp(wanted, 2.0, 10000.0));
    const float randomness = std::clamp(settings_.randomness, 0.0f, 180.0f);
    points_.assign(static_cast<std::size_t>(segments) + 1, Vector3::Zero());
    Vector3 direction = RandomDirection();
    for (int i = 1; i < segments; ++i) {
        if (i > 1) {
            const Quaternion turn = Quaternion::Euler(Random::Range(-randomness, randomness),
                                                      Random::Range(-randomness, randomness),
                                                      Random::Range(-randomness, randomness));
            // Each point lies opposite the previous one, turned by up to randomness degrees per
            // axis; 0 gives a plain back and forth.
            direction = turn * -direction;
        }
        // With 5 segments the inner points get sizes 1, 0.8, 0.6 and 0.4.
        const float size = settings_.fadeOut ? 1.0f - static_cast<float>(i - 1) / segments : 1.0f;
        points_[static_cast<std::size_t>(i)] = Vector3::Scale(direction, settings_.strength) * size;
    }
}

Vector3 ShakeTween::OffsetAt(float progress) const {
    if (points_.size() < 2)
        return Vector3::Zero();
    const int segments = static_cast<int>(points_.size()) - 1;
    const float u = std::clamp(progress, 0.0f, 1.0f) * segments;
    // At progress 1 with 5 segments, u is 5 but i stays 4, so the lerp reaches points_[5] without
    // reading past it.
    const int i = std::min(static_cast<int>(u), segments - 1);
    const auto at = static_cast<std::size_t>(i);
    return Vector3::LerpUnclamped(points_[at], points_[at + 1], u - i);
}

void ShakeTween::Render(double, double toElapsed, bool) {
    Transform* tr = LiveTransform(target);
    if (!tr)
        return;
    const Vector3 offset = OffsetAt(SampleAt(toElapsed).eased);
    switch (channel_) {
        case ShakeChannel::LocalPosition:
            tr->SetLocalPosition(startVector_ + offset);
            break;
        case ShakeChannel::LocalScale:
            tr->SetLocalScale(startVector_ + offset);
            break;
        case ShakeChannel::LocalRotation:
            tr->SetLocalRotation(startRotation_ * Quaternion::Euler(offset));
            break;
    }
}

}  // namespace engine::tween_detail
