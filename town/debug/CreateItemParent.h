#pragma once
// CreateItemParent: a designer's helper that wraps a model in an item root. Create makes a new
// object of the same name under the object's parent (in the object's own scene when it is a
// root), moves the object under it keeping its world pose, and removes this component at once.
// With addBaseItemComp the root also gets the worn-item component (BaseItem).

#include "platform/core/Core.h"
#include "platform/data/Data.h"

/// Wraps its object in a new parent of the same name.
class CreateItemParent : public engine::Component {
  public:
    /// Makes the parent, moves the object under it and removes this component (do not use the
    /// component after the call).
    void Create();

    /// Saved fields.
    template <class V>
    void VisitFields(V& v) {
        v("addBaseItemComp", addBaseItemComp);
    }
    /// Methods callable by name.
    template <class V>
    void VisitMethods(V& v) {
        v("Create", &CreateItemParent::Create);
    }

    /// Editor-set: give the new root the worn-item component.
    bool addBaseItemComp = false;
};
