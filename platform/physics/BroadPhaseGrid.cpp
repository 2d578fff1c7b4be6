/*
 * Files axis-aligned boxes, known by non-negative ids, under the uniform grid cells they cover, so
 * a search looks only at ids near its region. ranges_ keeps the cell range under which an id was
 * filed, and removal walks that stored range, so range and cell lists must change together. Boxes
 * that cover too many cells go to one separate list instead. Since an id can sit in several cells,
 * each query first calls BeginQuery for a fresh stamp, and Mark then accepts an id once per stamp.
 */
#include "platform/physics/detail/BroadPhaseGrid.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
// Cell coordinates are packed into 21 bits each; the grid covers +-1M cells per axis.
constexpr int kCellLimit = (1 << 20) - 1;
}  // namespace

BroadPhaseGrid::BroadPhaseGrid(float cellSize) : cellSize_(cellSize > 0 ? cellSize : 2.0f) {}

int BroadPhaseGrid::CellOf(float v) const {
    // Floor, not truncation: with cells of size 2, v = -0.5 gives cell -1, so the two sides of
    // zero don't share a cell.
    float c = std::floor(v / cellSize_);
    if (!(c > -kCellLimit))
        return -kCellLimit;  // also catches NaN
    // Clamping comes before the cast because converting a float outside int's range is undefined.
    if (c > kCellLimit)
        return kCellLimit;
    return static_cast<int>(c);
}

BroadPhaseGrid::Key BroadPhaseGrid::KeyOf(int x, int y, int z) {
    // The offset maps -1048575..1048575 to 1..2097151, which fits 21 bits, so two cells inside the
    // limits never share a key.
    auto part = [](int v) { return static_cast<Key>(v + (1 << 20)) & 0x1FFFFF; };
    return (part(x) << 42) | (part(y) << 21) | part(z);
}

BroadPhaseGrid::CellRange BroadPhaseGrid::RangeOf(const Bounds& b) const {
    CellRange r;
    long long cells = 1;
    for (int a = 0; a < 3; ++a) {
        r.lo[a] = CellOf(b.min[a]);
        // Keeps hi at or above lo even for an inverted box, so each axis counts at least one cell.
        r.hi[a] = std::max(r.lo[a], CellOf(b.max[a]));
        // The widest axis has 2097151 cells, and that number cubed still fits in 63 bits.
        cells *= static_cast<long long>(r.hi[a] - r.lo[a] + 1);
    }
    r.oversize = cells > kMaxCellsPerProxy;
    r.present = true;
    return r;
}

const std::vector<int>* BroadPhaseGrid::Cell(int x, int y, int z) const {
    auto it = cells_.find(KeyOf(x, y, z));
    // Removal leaves emptied lists in the map, so an empty list is reported like a missing one.
    return it == cells_.end() || it->second.empty() ? nullptr : &it->second;
}

void BroadPhaseGrid::AddToCells(int id, const CellRange& r) {
    if (r.oversize) {
        oversize_.push_back(id);
        return;
    }
    for (int a = 0; a < 3; ++a) {
        // lo above hi means nothing is filed yet. The limits grow here and removal doesn't shrink
        // them, so they may be wider than the cells in use.
        occupiedLo_[a] =
            occupiedLo_[a] > occupiedHi_[a] ? r.lo[a] : std::min(occupiedLo_[a], r.lo[a]);
        occupiedHi_[a] = std::max(occupiedHi_[a], r.hi[a]);
    }
    for (int x = r.lo[0]; x <= r.hi[0]; ++x)
        for (int y = r.lo[1]; y <= r.hi[1]; ++y)
            for (int z = r.lo[2]; z <= r.hi[2]; ++z)
                cells_[KeyOf(x, y, z)].push_back(id);
}

void BroadPhaseGrid::RemoveFromCells(int id, const CellRange& r) {
    // Overwrites the id with the last entry, which avoids shifting but changes the order inside a
    // cell.
    auto erase = [id](std::vector<int>& v) {
        auto it = std::find(v.begin(), v.end(), id);
        if (it != v.end()) {
            *it = v.back();
            v.pop_back();
        }
    };
    if (r.oversize) {
        // Keep the list's order stable so queries visit big proxies deterministically.
        auto it = std::find(oversize_.begin(), oversize_.end(), id);
        if (it != oversize_.end())
            oversize_.erase(it);
        return;
    }
    for (int x = r.lo[0]; x <= r.hi[0]; ++x)
        for (int y = r.lo[1]; y <= r.hi[1]; ++y)
            for (int z = r.lo[2]; z <= r.hi[2]; ++z) {
                auto it = cells_.find(KeyOf(x, y, z));
                if (it != cells_.end())
                    erase(it->second);
            }
}

void BroadPhaseGrid::Insert(int id, const Bounds& bounds) {
    if (id < 0)
        return;
    if (static_cast<std::size_t>(id) >= ranges_.size()) {
        ranges_.resize(id + 1);
        stamps_.resize(id + 1, 0);
    }
    // Inserting a known id refiles it; without this its old cells would keep listing it.
    if (ranges_[id].present)
        RemoveFromCells(id, ranges_[id]);
    ranges_[id] = RangeOf(bounds);
    AddToCells(id, ranges_[id]);
}

void BroadPhaseGrid::Move(int id, const Bounds& bounds) {
    if (id < 0 || static_cast<std::size_t>(id) >= ranges_.size() || !ranges_[id].present) {
        Insert(id, bounds);
        return;
    }
    CellRange r = RangeOf(bounds);
    const CellRange& old = ranges_[id];
    // The grid stores cells, not exact boxes, so a move within the same cells needs no work.
    if (r.oversize == old.oversize && std::equal(r.lo, r.lo + 3, old.lo) &&
        std::equal(r.hi, r.hi + 3, old.hi))
        return;
    // old refers to ranges_[id], so the removal must finish before the next line overwrites it.
    RemoveFromCells(id, old);
    ranges_[id] = r;
    AddToCells(id, r);
}

bool BroadPhaseGrid::SameCells(int id, const Bounds& bounds) const {
    if (id < 0 || static_cast<std::size_t>(id) >= ranges_.size() || !ranges_[id].present)
        return false;
    CellRange r = RangeOf(bounds);
    const CellRange& old = ranges_[id];
    return r.oversize == old.oversize && std::equal(r.lo, r.lo + 3, old.lo) &&
           std::equal(r.hi, r.hi + 3, old.hi);
}

void BroadPhaseGrid::Remove(int id) {
    if (id < 0 || static_cast<std::size_t>(id) >= ranges_.size() || !ranges_[id].present)
        return;
    RemoveFromCells(id, ranges_[id]);
    ranges_[id] = CellRange{};
}

void BroadPhaseGrid::Clear() {
    cells_.clear();
    oversize_.clear();
    ranges_.clear();
    stamps_.clear();
    for (int a = 0; a < 3; ++a) {
        // An inverted range marks the grid as empty for AddToCells.
        occupiedLo_[a] = 0;
        occupiedHi_[a] = -1;
    }
}

void BroadPhaseGrid::BeginQuery() {
    // After a wrap, old stamps could match again, so all are reset. Counting resumes at 1 because
    // 0 is the stamp of ids not yet seen.
    if (++stamp_ == 0) {
        std::fill(stamps_.begin(), stamps_.end(), 0);
        stamp_ = 1;
    }
}

// Makes Mark refuse these ids for the current query, so it must run after BeginQuery. Ids out of
// range are skipped.
void BroadPhaseGrid::MarkSeen(std::span<const int> ids) {
    for (int id : ids)
        if (id >= 0 && static_cast<std::size_t>(id) < stamps_.size())
            stamps_[static_cast<std::size_t>(id)] = stamp_;
}

// Does no range check: the id must have been inserted since the last Clear.
bool BroadPhaseGrid::Mark(int id) {
    if (stamps_[id] == stamp_)
        return false;
    stamps_[id] = stamp_;
    return true;
}

}  // namespace engine
