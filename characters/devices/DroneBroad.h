#pragma once
// DroneBroad: the delivery drone's request board, which ticks the names of the objects put on
// the drone's pad. Only the calls that holders and the item release make are here so far: they
// note what was asked, and every object counts as wanted; the board's own work arrives with the
// drone.

#include <vector>

#include "platform/core/Core.h"

/// The drone's request board.
class DroneBroad : public engine::Component {
  public:
    /// Unticks obj's name on the board (noted so far).
    void RemoveObjectRequest(const engine::Ref<engine::SceneObject>& obj) {
        removed_.push_back(obj);
    }
    /// Whether obj is one the current order asks for (every object so far; noted).
    bool CheckObjectRequest(const engine::Ref<engine::SceneObject>& obj) {
        checked_.push_back(obj);
        return static_cast<bool>(obj);
    }
    /// The objects checked, in order.
    const std::vector<engine::Ref<engine::SceneObject>>& checkedObjects() const { return checked_; }
    /// The objects unticked, in order.
    const std::vector<engine::Ref<engine::SceneObject>>& removedObjects() const { return removed_; }

    /// Saved fields (none yet).
    template <class V>
    void VisitFields(V&) {}

  private:
    std::vector<engine::Ref<engine::SceneObject>> removed_;
    std::vector<engine::Ref<engine::SceneObject>> checked_;
};
