#pragma once
// ConsentFlowButton: a button that opens the consent library's privacy-options form. At its
// first frame it adds the form's opening to the click listeners of the button on its own object,
// then stays visible exactly when the library says the form is required (read once, then: place
// it where it first shows after consent, such as the settings panel).

#include "platform/core/Core.h"

/// The privacy-options button.
class ConsentFlowButton : public engine::Component {
  public:
    /// Wires the click and shows the object only when the form is required.
    void OnFirstFrame() override;

    /// Saved fields (none).
    template <class V>
    void VisitFields(V&) {}
};
