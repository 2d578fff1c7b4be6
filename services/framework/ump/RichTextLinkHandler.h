#pragma once
// RichTextLinkHandler: turns the links of the rich text on its own object into events.
// After every frame, while onLinkSelection has a listener bound in the editor, the link under
// the pointer becomes the selected link (raising onLinkSelection once per new link); leaving the
// text's rectangle clears the selection. A tap on a link raises onLinkClick; a tap beside every
// link raises nothing. Only screen-space UI text is handled (the engine has no 3D text kind).

#include <string>

#include "platform/core/Core.h"
#include "platform/data/Data.h"
#include "platform/input/InputSystem.h"
#include "platform/ui/Ui.h"

/// Link events of a rich-text object.
class RichTextLinkHandler : public engine::Component, public engine::IPointerClickHandler {
  public:
    /// A link event: link id, link text, link index.
    using LinkEvent = engine::Event<std::string, std::string, int>;

    /// Editor-bound: the pointer moved onto a link.
    LinkEvent onLinkSelection;
    /// Editor-bound: a link was tapped.
    LinkEvent onLinkClick;

    /// Takes the text of this object and the camera of its canvas (none for an overlay).
    void OnCreate() override;
    /// Tracks the link under the pointer (see the header).
    void OnLateFrame() override;
    /// Raises onLinkClick for the link under the tap.
    void OnPointerClick(engine::PointerEventData& eventData) override;
    /// Index of the selected link, or -1.
    int SelectedLink() const { return m_selectedLink; }

    /// Saved fields.
    template <class V>
    void VisitFields(V& v) {
        v("onLinkSelection", onLinkSelection);
        v("onLinkClick", onLinkClick);
    }

  private:
    // The link under screenPoint, or -1; also -1 without a text.
    int LinkAt(engine::Vector2 screenPoint) const;

    int m_selectedLink = -1;
    engine::Ref<engine::Text> m_TextComponent;
    engine::Ref<engine::Canvas> m_Canvas;
    engine::Ref<engine::Camera> m_Camera;
};
