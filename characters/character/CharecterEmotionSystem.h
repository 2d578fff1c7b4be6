#pragma once
// CharecterEmotionSystem: a marker on character models for designer data; no fields, no
// behaviour.

#include "platform/core/Core.h"

/// Marker component of a character's emotion set-up.
class CharecterEmotionSystem : public engine::Component {
  public:
    template <class V>
    void VisitFields(V&) {}
};
