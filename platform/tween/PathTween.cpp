/*
 * Moves a transform along a path at a speed set by the ease, not by how the waypoints are spaced.
 * Begin puts the current position in front of the waypoints and measures the path into a table of
 * running lengths. Render then turns eased progress into a distance, looks it up in that table and
 * evaluates the curve there. Begin has to run before Render, which does nothing while there are no
 * points.
 */
#include "platform/tween/detail/PathTween.h"

#include <algorithm>

namespace engine::tween_detail {

PathTween::PathTween(Transform& transform, std::vector<Vector3> waypoints, PathType type,
                     int resolution, bool local)
    : waypoints_(std::move(waypoints)),
      type_(type),
      resolution_(std::clamp(resolution, 1, 1000)),
      local_(local) {
    target = transform.Token();
}

// Needs a non-empty p and a valid index i. The curved form is a Catmull-Rom spline: it passes
// through p1 at u = 0 and p2 at u = 1, while the outer neighbours shape the bend.
Vector3 PathTween::PointOn(const std::vector<Vector3>& p, PathType type, int i, float u) {
    const int last = static_cast<int>(p.size()) - 1;
    const Vector3 p1 = p[static_cast<std::size_t>(i)];
    const Vector3 p2 = p[static_cast<std::size_t>(std::min(i + 1, last))];
    if (type == PathType::Linear)
        return Vector3::LerpUnclamped(p1, p2, u);
    // The ends get mirrored control points, so the curve leaves and enters them straight.
    const Vector3 p0 = i > 0 ? p[static_cast<std::size_t>(i - 1)] : p1 + (p1 - p2);
    const Vector3 p3 = i + 2 <= last ? p[static_cast<std::size_t>(i + 2)] : p2 + (p2 - p1);
    const float u2 = u * u;
    const float u3 = u2 * u;
    return 0.5f * (2.0f * p1 + (p2 - p0) * u + (2.0f * p0 - 5.0f * p1 + 4.0f * p2 - p3) * u2 +
                   (3.0f * p1 - p0 - 3.0f * p2 + p3) * u3);
}

void PathTween::Begin() {
    Transform* tr = LiveTransform(target);
    if (!tr)
        return;
    points_.clear();
    points_.push_back(local_ ? tr->LocalPosition() : tr->Position());
    points_.insert(points_.end(), waypoints_.begin(), waypoints_.end());
    // Entry n is the length from the start to sample n, so the table begins with 0. Three points
    // at resolution 10 give 2 * 10 + 1 = 21 entries.
    lengths_.assign(1, 0.0f);
    const int segments = static_cast<int>(points_.size()) - 1;
    Vector3 previous = points_.front();
    for (int i = 0; i < segments; ++i) {
        for (int k = 1; k <= resolution_; ++k) {
            const Vector3 p = PointOn(points_, type_, i, static_cast<float>(k) / resolution_);
            lengths_.push_back(lengths_.back() + Vector3::Distance(previous, p));
            previous = p;
        }
    }
}

Vector3 PathTween::PointAtDistance(float progress) const {
    const int segments = static_cast<int>(points_.size()) - 1;
    if (segments <= 0)
        return points_.empty() ? Vector3::Zero() : points_.front();
    const float total = lengths_.back();
    // Progress outside [0, 1], as Back and Elastic eases produce, stops at the path's ends. A path
    // of no length has nothing to search.
    if (progress >= 1.0f || total <= 0)
        return progress >= 1.0f ? points_.back() : points_.front();
    if (progress <= 0.0f)
        return points_.front();
    const float wanted = progress * total;
    // With lengths 0, 2, 6 and progress 0.5, wanted is 3, sample is 1 and within is 0.25. At
    // resolution 2, along is 1.25 / 2 = 0.625, so the point lies in segment 0 at u = 0.625.
    const auto it = std::upper_bound(lengths_.begin(), lengths_.end(), wanted);
    const auto sample = static_cast<int>(std::distance(lengths_.begin(), it)) - 1;  // >= 0
    const float a = lengths_[static_cast<std::size_t>(sample)];
    const float b = lengths_[static_cast<std::size_t>(sample) + 1];
    const float within = b > a ? (wanted - a) / (b - a) : 0.0f;
    const float along = (static_cast<float>(sample) + within) / resolution_;
    // Keeps the index on the last segment if rounding lifts along to the segment count.
    const int segment = std::min(static_cast<int>(along), segments - 1);
    return PointOn(points_, type_, segment, along - segment);
}

void PathTween::Render(double, double toElapsed, bool) {
    Transform* tr = LiveTransform(target);
    if (!tr || points_.empty())
        return;
    const Sample s = SampleAt(toElapsed);
    Vector3 p = PointAtDistance(s.eased);
    // Each cycle shifts the path by its start-to-end offset: from x = 0 to 10, cycle 2 adds 20.
    if (s.cycle != 0)
        p += (points_.back() - points_.front()) * static_cast<float>(s.cycle);
    // Must write in the same space Begin read the start from, or the path would be displaced under
    // a moved parent.
    if (local_) {
        tr->SetLocalPosition(p);
    } else {
        tr->SetPosition(p);
    }
}

}  // namespace engine::tween_detail
