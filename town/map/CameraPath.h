#pragma once
// CameraPath: the rail of a building camera, a polyline of designer points in any order. The
// points are sorted by world x (stably) at the first frame; every lookup reads their current
// positions. NewPosition puts the camera on the segment under the new x at the fraction given by
// the 3D distance from the segment's left end (measured at the camera's own height and depth, so
// on a rising rail the fraction is not that of x). Where no segment holds the new x the camera
// goes to the rail's end on that side: the first point left of the rail, the last right of it.
// A zero-length segment gives its left end; with fewer than two points the camera stays put.

#include <optional>
#include <vector>

#include "platform/core/Core.h"

/// The camera rail of a building map.
class CameraPath : public engine::Component {
  public:
    /// Sorts the points by world x (stable).
    void OnFirstFrame() override;

    /// The camera's world position on the rail after a horizontal move of dx (world units).
    engine::Vector3 NewPosition(const engine::Transform& camera, float dx);
    /// Finds the segment holding x into the current pair (current) or the new pair; y and z are
    /// not used. A shared point belongs to the left segment; no segment: nothing is stored.
    void GetLine(float x, float y, float z, bool current);
    /// The rail position for the camera's present x (ratio from the camera's own position).
    engine::Vector3 GetNewPosition(const engine::Transform& camera);

    /// The points sorted by x (empty before the first frame).
    const std::vector<engine::Ref<engine::Transform>>& sortedPoint() const { return _sortedPoint; }
    /// Left end of the current segment (none before the first lookup that found one).
    const engine::Ref<engine::Transform>& currentLeftPos() const { return _currentLeftPos; }

    /// Saved fields.
    template <class V>
    void VisitFields(V& v) {
        v("_points", _points);
    }

  private:
    /// The sorted points, sorting them first when the first frame has not run yet.
    const std::vector<engine::Ref<engine::Transform>>& Sorted();
    /// The interpolated point (steps 1 to 5 of a move) or none when no segment is known.
    std::optional<engine::Vector3> OnSegment(engine::Vector3 target);

    std::vector<engine::Ref<engine::Transform>> _points;
    std::vector<engine::Ref<engine::Transform>> _sortedPoint;
    bool sorted_ = false;
    engine::Ref<engine::Transform> _currentLeftPos;
    engine::Ref<engine::Transform> _currentRightPos;
    engine::Ref<engine::Transform> _newLeftPos;
    engine::Ref<engine::Transform> _newRightPos;
};
