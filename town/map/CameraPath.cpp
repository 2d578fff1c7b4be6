/*
 * Maps a wanted camera x to a point on a polyline. Sorted supplies the live points in x order,
 * GetLine picks the segment around an x, and OnSegment interpolates on it. Two pairs of ends are
 * kept: the current pair survives a failed lookup, while the new pair is cleared first, and
 * NewPosition relies on that difference to notice that the camera has left the rail.
 */
#include "town/map/CameraPath.h"

#include <algorithm>

void CameraPath::OnFirstFrame() {
    Sorted();
}

const std::vector<engine::Ref<engine::Transform>>& CameraPath::Sorted() {
    // The sort runs once, at the first frame or at an earlier lookup. Points moved later keep
    // their place in the order, though their positions are read afresh.
    if (!sorted_) {
        sorted_ = true;
        _sortedPoint.clear();
        for (const auto& point : _points)
            if (point)
                _sortedPoint.push_back(point);
        std::stable_sort(
            _sortedPoint.begin(), _sortedPoint.end(),
            [](const auto& a, const auto& b) { return a->Position().x < b->Position().x; });
    }
    // A point destroyed since the sort no longer counts.
    std::erase_if(_sortedPoint, [](const auto& point) { return !point; });
    return _sortedPoint;
}

void CameraPath::GetLine(float x, float, float, bool current) {
    if (!current) {
        _newLeftPos = {};
        _newRightPos = {};
    }
    const auto& points = Sorted();
    // Writing i + 1 < size() keeps an empty list out of the loop; size() - 1 would wrap around,
    // being unsigned.
    for (std::size_t i = 0; i + 1 < points.size(); ++i) {
        const float left = points[i]->Position().x;
        const float right = points[i + 1]->Position().x;
        if (left <= x && x <= right) {
            (current ? _currentLeftPos : _newLeftPos) = points[i];
            (current ? _currentRightPos : _newRightPos) = points[i + 1];
            return;
        }
    }
}

std::optional<engine::Vector3> CameraPath::OnSegment(engine::Vector3 target) {
    GetLine(target.x, target.y, target.z, true);
    // When no segment holds the target, the pair of the last successful lookup is still here and
    // is used. The result is empty only if an end is missing.
    if (!_currentLeftPos || !_currentRightPos)
        return std::nullopt;
    const engine::Vector3 left = _currentLeftPos->Position();
    const engine::Vector3 right = _currentRightPos->Position();
    const float length = (right - left).Magnitude();
    if (length * length < 1e-10f)
        return left;
    // With left (0, 0, 0), right (10, 0, 0) and target (3, 4, 0) the distance is 5, so the ratio
    // is 0.5 and the result is (5, 0, 0). The cap at 1 stops a target far above or below the rail
    // from overshooting the right end.
    const float ratio = (left - target).Magnitude() / length;
    return left + (right - left) * std::min(ratio, 1.0f);
}

engine::Vector3 CameraPath::NewPosition(const engine::Transform& camera, float dx) {
    const engine::Vector3 position = camera.Position();
    const auto& points = Sorted();
    if (points.size() < 2)
        return position;
    const engine::Vector3 target{position.x + dx, position.y, position.z};
    const std::optional<engine::Vector3> onSegment = OnSegment(target);
    GetLine(target.x, target.y, target.z, false);
    // A value in onSegment may come from an older segment, so the freshly cleared new pair has to
    // confirm that the rail really holds target.x.
    if (onSegment && _newLeftPos && _newRightPos)
        return *onSegment;
    // Off the rail: its end on the side of the new x.
    const engine::Transform& end =
        target.x < points.front()->Position().x ? *points.front() : *points.back();
    return end.Position();
}

engine::Vector3 CameraPath::GetNewPosition(const engine::Transform& camera) {
    const engine::Vector3 position = camera.Position();
    if (Sorted().size() < 2)
        return position;
    return OnSegment(position).value_or(position);
}
