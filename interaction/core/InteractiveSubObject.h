#pragma once
// InteractiveSubObject: a part of a multi-part object. It forwards drags, releases, taps,
// targeted events, character drops and value queries to the main object, but decides CanDrop,
// CanTap and CanGetValue by its own action holder.
//
// A main-object chain that loops back to this part is refused with an error (it would recurse
// forever); a missing main object makes the forwarded calls do nothing.

#include "interaction/core/InteractiveObjects.h"

/// A part of a multi-part interactive object.
class InteractiveSubObject : public InteractiveObjects {
  public:
    /// The main object's CanDrag.
    bool CanDrag() override;
    /// The main object's DragEvent.
    void DragEvent() override;
    /// The main object's DropEvent.
    void DropEvent() override;
    /// Logs "sub click", then the main object's ClickEvent.
    void ClickEvent() override;
    /// The main object's TargetedEvent.
    void TargetedEvent(TargetedEventType type) override;
    /// The main object's TargetedValue.
    ::TargetedValue TargetedValue(TargetedEventType type) override;
    /// The main object's CharacterDropEvent.
    void CharacterDropEvent() override;

    /// Saved fields.
    template <class V>
    void VisitFields(V& v) {
        InteractiveObjects::VisitFields(v);
        v("_mainInteractiveObject", _mainInteractiveObject);
    }

  private:
    /// The main object, or null (reported) when missing or when the chain loops.
    InteractiveObjects* Main() const;

    engine::Ref<InteractiveObjects> _mainInteractiveObject;
};
