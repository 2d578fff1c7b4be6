#pragma once
// InteractiveAction: an object's action holder, five designer-ordered lists of action components
// (tap, drag step, release, targeted, character drop). InteractiveObjects walks them in order.
//
// The lists are fixed while the scene runs; a none or destroyed entry is skipped by the walks.

#include <vector>

#include "interaction/core/InteractiveActionCharacterDrop.h"
#include "interaction/core/InteractiveActionClick.h"
#include "interaction/core/InteractiveActionDrag.h"
#include "interaction/core/InteractiveActionDrop.h"
#include "interaction/core/InteractiveActionTargeted.h"
#include "platform/core/Core.h"

/// The ordered action lists of one interactive object.
class InteractiveAction : public engine::Component {
  public:
    /// True when the tap list has at least one entry.
    bool canTap() const { return !_actionClicks.empty(); }
    /// True when the drag-step list has at least one entry.
    bool canDrag() const { return !_actionDrags.empty(); }
    /// True when the release list has at least one entry.
    bool canDrop() const { return !_actionDrops.empty(); }

    /// Tap actions, in run order.
    const std::vector<engine::Ref<InteractiveActionClick>>& actionClicks() const {
        return _actionClicks;
    }
    /// Drag-step actions, in run order.
    const std::vector<engine::Ref<InteractiveActionDrag>>& actionDrags() const {
        return _actionDrags;
    }
    /// Release actions, in run order.
    const std::vector<engine::Ref<InteractiveActionDrop>>& actionDrops() const {
        return _actionDrops;
    }
    /// Targeted receivers, in run and query order.
    const std::vector<engine::Ref<InteractiveActionTargeted>>& actionTargeted() const {
        return _actionTargeted;
    }
    /// Character-drop actions, in run order.
    const std::vector<engine::Ref<InteractiveActionCharacterDrop>>& actionCharacterDrop() const {
        return _actionCharacterDrop;
    }

    /// Editor-time wiring: refills the five lists with this object's components of each base,
    /// in component order. Nothing calls it while the game runs.
    void GetAllAction();

    /// Saved fields.
    template <class V>
    void VisitFields(V& v) {
        v("_actionClicks", _actionClicks);
        v("_actionDrags", _actionDrags);
        v("_actionDrops", _actionDrops);
        v("_actionTargeted", _actionTargeted);
        v("_actionCharacterDrop", _actionCharacterDrop);
    }

  private:
    std::vector<engine::Ref<InteractiveActionClick>> _actionClicks;
    std::vector<engine::Ref<InteractiveActionDrag>> _actionDrags;
    std::vector<engine::Ref<InteractiveActionDrop>> _actionDrops;
    std::vector<engine::Ref<InteractiveActionTargeted>> _actionTargeted;
    std::vector<engine::Ref<InteractiveActionCharacterDrop>> _actionCharacterDrop;
};
