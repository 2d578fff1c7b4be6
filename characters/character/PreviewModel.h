#pragma once
// PreviewModel: a marker on the character editor's preview models for designer data; no fields,
// no behaviour.

#include "platform/core/Core.h"

/// Marker component of an editor preview model.
class PreviewModel : public engine::Component {
  public:
    template <class V>
    void VisitFields(V&) {}
};
