#pragma once
// The tweens that animate a Transform directly (internal; made by the Tween facade): moves and
// scales (MoveTween), rotations (RotateTween). They hold the transform's life token, never the
// pointer, and write nothing once it died.

#include <memory>

#include "platform/core/Transform.h"
#include "platform/tween/detail/TweenCore.h"

namespace engine::tween_detail {

/// Which pose channel a move or scale tween writes.
enum class Channel : int { Position, LocalPosition, LocalScale };

/// Axis masks for per-axis tweens.
inline constexpr int kAxisX = 1, kAxisY = 2, kAxisZ = 4, kAllAxes = 7;

/// The transform behind a life token, or null once it died.
inline Transform* LiveTransform(const std::shared_ptr<LifeToken>& token) {
    return token && token->target ? static_cast<Transform*>(token->target) : nullptr;
}

/// Reads a channel of a transform.
Vector3 ReadChannel(const Transform& transform, Channel channel);
/// Writes a channel of a transform.
void WriteChannel(Transform& transform, Channel channel, const Vector3& value);

/// Position or scale towards a value, on all axes or on the masked ones only.
class MoveTween final : public TweenCore {
  public:
    MoveTween(Transform& transform, Channel channel, Vector3 endValue, int axes);

  protected:
    void Begin() override;
    void Render(double fromElapsed, double toElapsed, bool silent) override;

  private:
    Channel channel_;
    int axes_;
    Vector3 endValue_;
    Vector3 start_;
    Vector3 end_;
};

/// Rotation towards Euler angles, in one of the RotateModes, of the world or local rotation.
class RotateTween final : public TweenCore {
  public:
    RotateTween(Transform& transform, Vector3 euler, RotateMode mode, bool local);

  protected:
    void Begin() override;
    void Render(double fromElapsed, double toElapsed, bool silent) override;

  private:
    Quaternion Read(const Transform& transform) const;
    Vector3 euler_;
    RotateMode mode_;
    bool local_;
    Quaternion startRotation_;
    Quaternion endRotation_;
    Vector3 startEuler_;
    Vector3 endEuler_;
};

}  // namespace engine::tween_detail
