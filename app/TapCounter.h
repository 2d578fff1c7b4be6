#pragma once
// TapCounter: the placeholder main scene's one behaviour. A button's onClick calls CountTap
// (bound in the scene file); it counts the taps and writes "Tapped N time(s)" into its label.
// The game's own screens replace it.

#include <string>

#include "core/Component.h"
#include "core/Ref.h"
#include "ui/Text.h"

/// Counts button taps into a label.
class TapCounter : public engine::Component {
  public:
    /// Adds one tap, updates the label and logs "TapCounter: <label text>".
    void CountTap();
    /// Taps counted so far.
    int Taps() const { return taps_; }

    template <class V>
    void VisitFields(V& v) {
        v("label", label_);
    }
    template <class V>
    void VisitMethods(V& v) {
        v("CountTap", &TapCounter::CountTap);
    }

  private:
    engine::Ref<engine::Text> label_;
    int taps_ = 0;
};
