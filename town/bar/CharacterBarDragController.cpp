/*
 * Turns one finger's touches on the character bar into scrolling, taking a character out, or an
 * offer to unlock one. A press casts a ray and remembers the unlocked character it hits; drags
 * then scroll the bar until the finger rises above a check point, when that character is taken out
 * and later drags go to the InputHandle. The release ends the gesture and clears both references.
 * A click that had no drag before it casts again and offers an ad for a locked character. The
 * gesture finger, the click flag and the last touch position carry state between these handlers.
 */
#include "town/bar/CharacterBarDragController.h"

#include <string>

#include <fmt/format.h>

#include "characters/character/HandType.h"
#include "characters/character/Targeted_Character.h"
#include "foundation/game/UserDataService.h"
#include "interaction/core/LockInteractiveObject.h"
#include "interaction/input/InputHandle.h"
#include "interaction/input/InputState.h"
#include "services/framework/ads/NewMySimpleAdController.h"
#include "town/bar/CharacterBarSystem.h"

namespace {

// Longest distance at which a character can be hit; colliders farther along the ray are not found.
constexpr float kRayLength = 25;

}  // namespace

// Only logs: each caller decides for itself whether to return or carry on without the reference.
void CharacterBarDragController::Missing(const char* field) const {
    engine::Debug::LogWarning("CharacterBarDragController: " + std::string(field) +
                              " missing on '" + GetSceneObject().Name() + "'");
}

void CharacterBarDragController::OnFirstFrame() {
    // A missing bar gives a warning but does not stop the wiring; the arrows' clicks then do
    // nothing.
    const engine::Ref<CharacterBarSystem> bar = _characterBarSystem;
    if (!bar)
        Missing("_characterBarSystem");
    const auto wire = [&](const engine::Ref<engine::Button>& button, const char* field,
                          HandType side) {
        if (!button) {
            Missing(field);
            return;
        }
        // The listener holds a Ref and resolves it at each click, so a bar that has since been
        // destroyed is skipped rather than called.
        button->OnClick().AddListener(this, [bar, side] {
            if (CharacterBarSystem* live = bar.Get())
                live->ArrowClick(side);
        });
    };
    // The sides are crossed: the left arrow passes HandType::Right and the right arrow
    // HandType::Left.
    wire(_leftBtn, "_leftBtn", HandType::Right);
    wire(_rightBtn, "_rightBtn", HandType::Left);
}

// Falls back to the mouse position when no touch is reported, so handlers that run after the
// finger has lifted still get a point.
engine::Vector2 CharacterBarDragController::TouchPosition() {
    if (engine::Input::TouchCount() > 0)
        return engine::Input::GetTouch(0).position;
    const engine::Vector3 last = engine::Input::MousePosition();
    return {last.x, last.y};
}

// The two optional layers mean different things. An empty outer value says no ray was cast,
// because the camera is missing, its rectangle is empty or the touch lies outside it; an empty
// inner value says the ray was cast and hit nothing.
std::optional<std::optional<engine::RayHit>> CharacterBarDragController::CastAtTouch(
    engine::Vector2 touch) const {
    const engine::Camera* camera = _camera.Get();
    if (!camera) {
        Missing("_camera");
        return std::nullopt;
    }
    const engine::Rect rect = camera->PixelRect();
    // Keeps the divisions below from dividing by zero.
    if (rect.width <= 0 || rect.height <= 0)
        return std::nullopt;
    // Maps pixels to the camera's 0 to 1 range. With rect.x 100 and width 800, a touch at x 500
    // gives (500 - 100) / 800 = 0.5; a touch at x 50 gives a negative value and is rejected.
    const float vy = (touch.y - rect.y) / rect.height;
    const float vx = (touch.x - rect.x) / rect.width;
    if (vy > 1 || vx < 0 || vx > 1 || vy < 0)
        return std::nullopt;
    const engine::Ray ray = camera->ViewportPointToRay(engine::Vector3(vx, vy, 0));
    return engine::Physics::Raycast(ray, kRayLength, _interactiveObject);
}

// Returns an empty Ref, after a warning, when the hit object is gone or lacks the component, so
// callers must test the result.
engine::Ref<InteractiveObjects> CharacterBarDragController::ObjectOf(
    const engine::RayHit& hit) const {
    engine::Ref<InteractiveObjects> object;
    if (engine::SceneObject* hitObject = hit.sceneObject.Get())
        object = hitObject->GetComponent<InteractiveObjects>();
    if (!object)
        engine::Debug::LogWarning(
            "CharacterBarDragController: '" +
            (hit.sceneObject ? hit.sceneObject->Name() : std::string("null")) +
            "' has no InteractiveObjects; ignored");
    return object;
}

void CharacterBarDragController::OnPointerDown(engine::PointerEventData& eventData) {
    // A second finger landing during a gesture stops here and cannot replace gestureFinger_.
    if (engine::Input::TouchCount() != 1)
        return;
    gestureFinger_ = eventData.pointerId;
    _canClick = true;
    const engine::Vector2 touch = TouchPosition();
    const auto cast = CastAtTouch(touch);
    if (!cast)
        return;
    if (const auto& hit = *cast) {
        engine::Debug::Log("Đã click trúng: " + (hit->collider
                                                     ? hit->collider->GetSceneObject().Name()
                                                     : std::string()));
        if (const engine::Ref<InteractiveObjects> object = ObjectOf(*hit)) {
            if (object->Unlocked()) {
                engine::Debug::Log("Đã Unlock");
                // The choice is kept both here and in the bar. OnDrag compares the two before
                // taking the character out, since the bar can drop its own.
                _objectSelected = object;
                if (CharacterBarSystem* bar = _characterBarSystem.Get()) {
                    bar->selectedCharacter =
                        engine::Ref<engine::SceneObject>(&object->GetSceneObject());
                    bar->canTakeOut = true;
                } else {
                    Missing("_characterBarSystem");
                }
            } else {
                engine::Debug::Log("Chua Unlock");
            }
        }
    } else {
        engine::Debug::Log("Không trúng nhân vật nào.");
    }
    _lastMousePosition = engine::Vector3(touch.x, touch.y, 0);
}

void CharacterBarDragController::OnDrag(engine::PointerEventData& eventData) {
    if (eventData.pointerId != gestureFinger_ || !_canDrag)
        return;
    // One drag step is enough to cancel the click, so a scroll that ends on a locked character
    // does not open the unlock offer.
    _canClick = false;
    // Once a character is out, the bar stops scrolling and the rest of the gesture belongs to the
    // InputHandle.
    if (_objectTaken) {
        if (InputHandle* handle = _inputHandle.Get())
            handle->DragStep();
        else
            Missing("_inputHandle");
        return;
    }
    CharacterBarSystem* bar = _characterBarSystem.Get();
    if (!bar) {
        Missing("_characterBarSystem");
        return;
    }
    const engine::Vector2 touch = TouchPosition();
    InputState* state = InputState::Instance();
    const engine::Vector3 check = state ? state->characterBarCheckPoint() : engine::Vector3();
    engine::Debug::Log(fmt::format("input pos y:{0}, check pos:{1}", touch.y, check.y));
    // Moves by the change since the last handled touch: from x 300 to x 320 the bar gets 20 *
    // dragSpeed.
    bar->Drag((touch.x - _lastMousePosition.x) * dragSpeed);
    // The character must still be the bar's selection: a scroll may have sent it out of the
    // window, which clears the bar's choice.
    if (touch.y > check.y && _objectSelected && bar->canTakeOut &&
        bar->selectedCharacter.Get() == &_objectSelected->GetSceneObject()) {
        _objectTaken = _objectSelected;
        bar->ChacracterTakeOut(*_objectTaken.Get());
        if (state)
            state->SetCurentObject(_objectTaken);
    }
    _lastMousePosition = engine::Vector3(touch.x, touch.y, 0);
}

void CharacterBarDragController::OnPointerUp(engine::PointerEventData& eventData) {
    // Only the finger that began the gesture ends it, whatever else is down.
    if (gestureFinger_ < 0 || eventData.pointerId != gestureFinger_)
        return;
    gestureFinger_ = -1;
    // Release has to come before the references are cleared, because _objectTaken is what tells
    // that a character was out.
    if (_objectTaken) {
        engine::Debug::Log("PointerUp");
        if (InputHandle* handle = _inputHandle.Get())
            handle->Release(eventData.position);
        else
            Missing("_inputHandle");
    }
    _objectTaken = {};
    _objectSelected = {};
    // The bar is told of the release whether the gesture took a character out or merely scrolled.
    if (CharacterBarSystem* bar = _characterBarSystem.Get())
        bar->PointerUp();
}

void CharacterBarDragController::OnPointerClick(engine::PointerEventData&) {
    if (!_canClick)
        return;
    const auto cast = CastAtTouch(TouchPosition());
    // Tests both layers: no cast made, or a cast that hit nothing.
    if (!cast || !*cast)
        return;
    const engine::RayHit& hit = **cast;
    engine::Debug::Log("Đã click trúng: " +
                       (hit.collider ? hit.collider->GetSceneObject().Name() : std::string()));
    // Only locked characters matter here; unlocked ones were already selected on the press.
    if (const engine::Ref<InteractiveObjects> object = ObjectOf(hit); object && !object->Unlocked())
        OfferUnlock(*object.Get());
}

void CharacterBarDragController::OfferUnlock(InteractiveObjects& object) {
    auto* ads = Orvik::Ads::ScenarioExample::NewMySimpleAdController::Instance();
    if (!ads) {
        engine::Debug::LogWarning("CharacterBarDragController: no ad controller; '" +
                                  object.GetSceneObject().Name() + "' stays locked");
        return;
    }
    // The reward callback may run after the character has been destroyed, so it captures a Ref and
    // checks it again instead of keeping the reference parameter.
    const engine::Ref<InteractiveObjects> target(&object);
    ads->NewShowRewardedAd("Unlock_Character", [target] {
        InteractiveObjects* live = target.Get();
        if (!live)
            return;
        // The two steps are independent: a character without a lock child still has its ID passed
        // to UserDataService, and one without a Targeted_Character still has its lock opened.
        if (auto lock = live->GetComponentInChildren<LockInteractiveObject>(true))
            lock->UnlockAcharacter();
        if (auto character = live->GetComponentInChildren<Targeted_Character>(true))
            UserDataService::UnlockCharacterAvailable(character->characterID());
    });
}
