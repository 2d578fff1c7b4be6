/*
 * Hit-tests the rich text once per late frame for hovering and once per click for taps, both
 * through LinkAt. OnCreate must have fetched the text and camera first; without a text, both paths
 * raise nothing. Only hovering keeps state, in m_selectedLink.
 */
#include "services/framework/ump/RichTextLinkHandler.h"

#include "platform/input/InputSystem.h"

void RichTextLinkHandler::OnCreate() {
    m_TextComponent = GetComponent<engine::Text>();
    m_Canvas = GetComponentInParent<engine::Canvas>(true);
    if (m_Canvas && m_Canvas->GetRenderMode() != engine::RenderMode::ScreenSpaceOverlay)
        m_Camera = m_Canvas->WorldCamera();
}

int RichTextLinkHandler::LinkAt(engine::Vector2 screenPoint) const {
    if (!m_TextComponent)
        return -1;
    return m_TextComponent->FindIntersectingLink(screenPoint, m_Camera.Get());
}

void RichTextLinkHandler::OnLateFrame() {
    engine::UiTransform* rect = m_TextComponent ? m_TextComponent->GetUiTransform() : nullptr;
    // Only editor-bound listeners count here; one added from code does not switch tracking on by
    // itself.
    if (onLinkSelection.PersistentListeners().empty() || !rect) {
        m_selectedLink = -1;
        return;
    }
    const engine::Vector3 mouse = engine::Input::MousePosition();
    const engine::Vector2 pointer{mouse.x, mouse.y};
    if (!engine::UiTransformUtility::RectangleContainsScreenPoint(*rect, pointer, m_Camera.Get())) {
        m_selectedLink = -1;
        return;
    }
    const int index = LinkAt(pointer);
    // A gap between links keeps the selection: moving from link 2 to a gap and back raises
    // nothing, while going on to link 3 raises the event.
    if (index == -1 || index == m_selectedLink)
        return;
    const auto links = m_TextComponent->Links();
    if (index < 0 || index >= static_cast<int>(links.size()))
        return;
    // Stored before the event, so listeners reading SelectedLink() get the new index.
    m_selectedLink = index;
    onLinkSelection.Invoke(links[index].id, links[index].text, index);
}

void RichTextLinkHandler::OnPointerClick(engine::PointerEventData& eventData) {
    const int index = LinkAt(eventData.position);
    if (index == -1 || !m_TextComponent)
        return;
    const auto links = m_TextComponent->Links();
    if (index < 0 || index >= static_cast<int>(links.size()))
        return;
    onLinkClick.Invoke(links[index].id, links[index].text, index);
}
