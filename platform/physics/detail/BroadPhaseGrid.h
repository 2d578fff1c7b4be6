#pragma once
// BroadPhaseGrid: a sparse uniform grid of world cells holding proxy ids by their bounds.
//
// Rays walk the cells they cross in order (3D DDA) and stop as soon as the best hit so far lies
// before the next cell; box queries visit the cells their bounds cover. Proxies whose bounds cover
// more than kMaxCellsPerProxy cells (floors, big walls) live in a separate list that every query
// visits. Each query reports a proxy at most once.

#include <cstdint>
#include <limits>
#include <span>
#include <unordered_map>
#include <vector>

#include "platform/core/math/Vector3.h"
#include "platform/physics/Bounds.h"

namespace engine {

/// Sparse uniform grid of proxies.
class BroadPhaseGrid {
  public:
    /// Proxies spanning more cells than this go to the always-visited list.
    static constexpr int kMaxCellsPerProxy = 512;

    /// A grid with cubic cells of cellSize world units (values <= 0 use 2).
    explicit BroadPhaseGrid(float cellSize = 2.0f);

    /// Cell edge length in world units.
    float CellSize() const { return cellSize_; }
    /// Adds proxy id (>= 0, not present) with its bounds.
    void Insert(int id, const Bounds& bounds);
    /// Moves a present proxy to new bounds (cheap when its cells do not change).
    void Move(int id, const Bounds& bounds);
    /// True when a present proxy's cells are the same for these bounds (a Move would be free).
    bool SameCells(int id, const Bounds& bounds) const;
    /// Removes a present proxy.
    void Remove(int id);
    /// Removes everything.
    void Clear();

    /// Calls visit(id) for proxies that may meet the ray (unit direction) within maxDistance,
    /// nearest cells first, leaving out the ids in skip. visit returns the best hit distance
    /// found so far (infinity for none); the walk stops once that lies before the next cell.
    template <class F>
    void CastRay(Vector3 origin, Vector3 direction, float maxDistance, F&& visit,
                 std::span<const int> skip = {});
    /// Calls visit(id) for every proxy whose cells overlap the bounds.
    template <class F>
    void Query(const Bounds& bounds, F&& visit);

  private:
    struct CellRange {
        int lo[3] = {0, 0, 0};
        int hi[3] = {-1, -1, -1};
        bool oversize = false;
        bool present = false;
    };
    using Key = std::uint64_t;

    CellRange RangeOf(const Bounds& b) const;
    int CellOf(float v) const;
    static Key KeyOf(int x, int y, int z);
    void AddToCells(int id, const CellRange& r);
    void RemoveFromCells(int id, const CellRange& r);
    bool Mark(int id);  // true the first time id is seen in the current query
    void BeginQuery();
    void MarkSeen(std::span<const int> ids);  // ids the current query must not report
    const std::vector<int>* Cell(int x, int y, int z) const;

    float cellSize_;
    std::unordered_map<Key, std::vector<int>> cells_;
    std::vector<int> oversize_;
    std::vector<CellRange> ranges_;
    std::vector<std::uint32_t> stamps_;
    std::uint32_t stamp_ = 0;
    int occupiedLo_[3] = {0, 0, 0};
    int occupiedHi_[3] = {-1, -1, -1};
};

template <class F>
void BroadPhaseGrid::Query(const Bounds& bounds, F&& visit) {
    BeginQuery();
    for (int id : oversize_)
        if (Mark(id))
            visit(id);
    CellRange r = RangeOf(bounds);
    for (int a = 0; a < 3; ++a) {
        r.lo[a] = r.lo[a] > occupiedLo_[a] ? r.lo[a] : occupiedLo_[a];
        r.hi[a] = r.hi[a] < occupiedHi_[a] ? r.hi[a] : occupiedHi_[a];
        if (r.lo[a] > r.hi[a])
            return;
    }
    for (int x = r.lo[0]; x <= r.hi[0]; ++x)
        for (int y = r.lo[1]; y <= r.hi[1]; ++y)
            for (int z = r.lo[2]; z <= r.hi[2]; ++z)
                if (const std::vector<int>* cell = Cell(x, y, z))
                    for (int id : *cell)
                        if (Mark(id))
                            visit(id);
}

template <class F>
void BroadPhaseGrid::CastRay(Vector3 origin, Vector3 direction, float maxDistance, F&& visit,
                             std::span<const int> skip) {
    constexpr float kInf = std::numeric_limits<float>::infinity();
    BeginQuery();
    MarkSeen(skip);
    float best = kInf;
    for (int id : oversize_)
        if (Mark(id))
            best = visit(id);
    if (occupiedLo_[0] > occupiedHi_[0])
        return;
    // Clip the ray to the occupied part of the grid.
    float t0 = 0, t1 = maxDistance;
    for (int a = 0; a < 3; ++a) {
        float lo = occupiedLo_[a] * cellSize_, hi = (occupiedHi_[a] + 1) * cellSize_;
        float o = origin[a], d = direction[a];
        if (d == 0) {
            if (o < lo || o > hi)
                return;
            continue;
        }
        float ta = (lo - o) / d, tb = (hi - o) / d;
        if (ta > tb)
            std::swap(ta, tb);
        t0 = ta > t0 ? ta : t0;
        t1 = tb < t1 ? tb : t1;
        if (t0 > t1)
            return;
    }
    Vector3 start = origin + direction * t0;
    int cell[3], step[3];
    float next[3], delta[3];
    for (int a = 0; a < 3; ++a) {
        int c = CellOf(start[a]);
        c = c < occupiedLo_[a] ? occupiedLo_[a] : (c > occupiedHi_[a] ? occupiedHi_[a] : c);
        cell[a] = c;
        float d = direction[a];
        if (d > 0) {
            step[a] = 1;
            next[a] = ((c + 1) * cellSize_ - origin[a]) / d;
            delta[a] = cellSize_ / d;
        } else if (d < 0) {
            step[a] = -1;
            next[a] = (c * cellSize_ - origin[a]) / d;
            delta[a] = -cellSize_ / d;
        } else {
            step[a] = 0;
            next[a] = kInf;
            delta[a] = kInf;
        }
    }
    for (;;) {
        if (const std::vector<int>* ids = Cell(cell[0], cell[1], cell[2]))
            for (int id : *ids)
                if (Mark(id))
                    best = visit(id);
        int a = next[0] < next[1] ? (next[0] < next[2] ? 0 : 2) : (next[1] < next[2] ? 1 : 2);
        float exit = next[a];
        if (best < exit || exit > t1)
            return;
        cell[a] += step[a];
        if (cell[a] < occupiedLo_[a] || cell[a] > occupiedHi_[a])
            return;
        next[a] += delta[a];
    }
}

}  // namespace engine
