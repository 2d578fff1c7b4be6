#pragma once
// AnimationBar: holds the show and hide buttons of an animation bar for designers to wire; it has
// no behaviour of its own.

#include "platform/core/Core.h"
#include "platform/data/Data.h"
#include "platform/ui/Ui.h"

/// The show and hide buttons of an animation bar.
class AnimationBar : public engine::Component {
  public:
    /// Saved fields.
    template <class V>
    void VisitFields(V& v) {
        v("_showBtn", _showBtn);
        v("_hideBtn", _hideBtn);
    }

  private:
    engine::Ref<engine::Button> _showBtn;
    engine::Ref<engine::Button> _hideBtn;
};
