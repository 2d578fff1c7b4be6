#pragma once
// PathTween: moves a transform along waypoints, from where it stands at the start through each
// waypoint in turn, at constant speed along the curve (internal; made by Tween::Path). The curve's
// length is measured with `resolution` samples per segment. Incremental loops shift each cycle by
// the path's end minus its start.

#include <vector>

#include "platform/core/Transform.h"
#include "platform/tween/detail/TransformTweens.h"

namespace engine::tween_detail {

class PathTween final : public TweenCore {
  public:
    PathTween(Transform& transform, std::vector<Vector3> waypoints, PathType type, int resolution,
              bool local);

    /// Point of a Catmull-Rom or linear path through points at segment i, fraction u in [0, 1].
    static Vector3 PointOn(const std::vector<Vector3>& points, PathType type, int i, float u);

  protected:
    void Begin() override;
    void Render(double fromElapsed, double toElapsed, bool silent) override;

  private:
    Vector3 PointAtDistance(float progress) const;
    std::vector<Vector3> waypoints_;
    PathType type_;
    int resolution_;
    bool local_;
    std::vector<Vector3> points_;  // start followed by the waypoints
    std::vector<float> lengths_;   // cumulative length at each sample
};

}  // namespace engine::tween_detail
