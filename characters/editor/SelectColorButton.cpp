/*
 * Connects colour buttons to the editor's commands. The shared base handles wiring, outline and
 * swatch, and its listener calls the virtual OnTap, so the subclass decides whether the id goes
 * out as a body or a hair colour. Taps do nothing until Setup has run.
 */
#include "characters/editor/SelectColorButton.h"

#include "foundation/game/events/CustomCharacterEvent.h"

void SelectColorButton::Setup() {
    // Repeated calls must not add a second listener, or one tap would raise the command twice.
    if (wired_)
        return;
    engine::Button* button = _button.Get();
    if (!button) {
        engine::Debug::LogWarning("SelectColorButton: _button is missing on " +
                                  GetSceneObject().Name());
        return;
    }
    wired_ = true;
    button->OnClick().AddListener(*this, [this] { OnTap(); });
}

void SelectColorButton::ShowOutLine() {
    if (engine::SceneObject* outline = _outLine.Get())
        outline->SetActive(true);
}

void SelectColorButton::HideOutline() {
    if (engine::SceneObject* outline = _outLine.Get())
        outline->SetActive(false);
}

bool SelectColorButton::outlined() const {
    const engine::SceneObject* outline = _outLine.Get();
    return outline && outline->ActiveSelf();
}

// The id is stored even when there is no image to tint.
void SelectColorButton::EditorSetup(int id, const engine::Color& colour) {
    _id = id;
    if (engine::Image* image = img.Get())
        image->SetColor(colour);
}

// The outline is not changed here; showing or hiding it is left to the caller of ShowOutLine and
// HideOutline.
void SelectBodyColor::OnTap() {
    CustomCharacterEvent::SetBodyColor(_id);
}

void SelectItemColor::OnTap() {
    CustomCharacterEvent::SetItemColor(_id);
}
