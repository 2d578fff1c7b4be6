#pragma once
// CharacterBarDragController: the touch handler of the character bar's strip, which the bar's own
// camera draws. It reads the first touch, not the pointer data it is handed.
//   press      (exactly one touch) casts a ray from the bar camera through the touch, 25 units,
//              on _interactiveObject; an unlocked character hit becomes the selected one and may
//              be taken out. A touch outside the camera's pixel rectangle is ignored.
//   drag step  scrolls the bar by the finger's x travel × dragSpeed; once the finger is above
//              the bar's check line with a selected character, that character leaves the bar for
//              the building and is handed to the scene's pointer handler, which drives every
//              later step of the gesture. Nothing while an arrow button is held.
//   release    of the finger that began the gesture ends it whatever the touch count: the scene
//              release for a taken-out character, both characters forgotten, the bar re-centred.
//              Another finger's press and release do nothing.
//   click      on a locked character offers a rewarded advertisement ("Unlock_Character") whose
//              reward unlocks it for good.
// The arrows are crossed: the left one shows earlier characters (ArrowClick(Right)), the right
// one later ones (ArrowClick(Left)).

#include <optional>

#include "interaction/core/InteractiveObjects.h"
#include "interaction/input/InputHandle.h"
#include "platform/core/Core.h"
#include "platform/input/InputSystem.h"
#include "platform/physics/Physics.h"
#include "platform/ui/Ui.h"
#include "town/bar/CharacterBarSystem.h"

/// The character bar's touch handler.
class CharacterBarDragController : public engine::Component,
                                   public engine::IPointerDownHandler,
                                   public engine::IDragHandler,
                                   public engine::IPointerUpHandler,
                                   public engine::IPointerClickHandler {
  public:
    /// Wires the arrow buttons to the bar (crossed, see the file comment).
    void OnFirstFrame() override;

    /// Press of a finger on the strip.
    void OnPointerDown(engine::PointerEventData& eventData) override;
    /// One drag step at the first touch.
    void OnDrag(engine::PointerEventData& eventData) override;
    /// Release of a finger that pressed the strip.
    void OnPointerUp(engine::PointerEventData& eventData) override;
    /// A press and release without a drag step.
    void OnPointerClick(engine::PointerEventData& eventData) override;

    /// An arrow is held: drags wait.
    void ArrowPointerDown() { _canDrag = false; }
    /// The arrow is let go: drags scroll again.
    void ArrowPointerUp() { _canDrag = true; }

    /// The unlocked character pressed in this gesture (none when there is none).
    const engine::Ref<InteractiveObjects>& objectSelected() const { return _objectSelected; }
    /// The character taken out in this gesture (none when there is none).
    const engine::Ref<InteractiveObjects>& objectTaken() const { return _objectTaken; }
    /// The finger position of the last press or drag step (z 0).
    engine::Vector3 lastMousePosition() const { return _lastMousePosition; }
    /// Drags scroll (no arrow held).
    bool canDrag() const { return _canDrag; }

    /// Saved fields.
    template <class V>
    void VisitFields(V& v) {
        v("_inputHandle", _inputHandle);
        v("_interactiveObject", _interactiveObject);
        v("_camera", _camera);
        v("_characterBarSystem", _characterBarSystem);
        v("dragSpeed", dragSpeed);
        v("_leftBtn", _leftBtn);
        v("_rightBtn", _rightBtn);
    }
    /// Methods designers bind by name (the arrows' press and release).
    template <class V>
    void VisitMethods(V& v) {
        v("ArrowPointerDown", &CharacterBarDragController::ArrowPointerDown);
        v("ArrowPointerUp", &CharacterBarDragController::ArrowPointerUp);
    }

  private:
    /// The first touch's position (the last known one without a finger).
    static engine::Vector2 TouchPosition();
    /// The viewport test and the bar ray at the touch: nullopt when the touch lies outside the
    /// camera's rectangle (or there is no camera), else the hit or none.
    std::optional<std::optional<engine::RayHit>> CastAtTouch(engine::Vector2 touch) const;
    /// The hit's InteractiveObjects, or none (with a warning naming the object).
    engine::Ref<InteractiveObjects> ObjectOf(const engine::RayHit& hit) const;
    /// Offers the rewarded advertisement that unlocks a locked bar character.
    void OfferUnlock(InteractiveObjects& object);
    /// Reports a missing designer reference.
    void Missing(const char* field) const;

    engine::Ref<InputHandle> _inputHandle;
    engine::LayerMask _interactiveObject;
    engine::Ref<engine::Camera> _camera;
    engine::Ref<CharacterBarSystem> _characterBarSystem;
    float dragSpeed = 0.01f;
    engine::Ref<engine::Button> _leftBtn;
    engine::Ref<engine::Button> _rightBtn;

    engine::Vector3 _lastMousePosition{0, 0, 0};
    engine::Ref<InteractiveObjects> _objectTaken;
    engine::Ref<InteractiveObjects> _objectSelected;
    bool _canClick = false;
    bool _canDrag = true;
    /// The finger that began the gesture; -1 between gestures.
    int gestureFinger_ = -1;
};
