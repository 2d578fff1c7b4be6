/*
 * Turns finger events into picking up, dragging, dropping and tapping objects, or into camera
 * panning when nothing draggable is held. A press stores the hit object and sets _canClick, and
 * the first drag step clears that flag, so the same flag later tells Release to drop and
 * OnPointerClick to ignore the gesture. Drag steps write what lies under the finger into
 * InputState before the object's drag actions run, and the drop then works from those stored
 * targets. The held object is kept both here and in InputState.
 */
#include "interaction/input/InputHandle.h"

#include <string>

#include "characters/character/Targeted_Character.h"
#include "foundation/game/QuickAudio.h"
#include "foundation/game/UIManager.h"
#include "foundation/game/events/CharacterAnimationEvent.h"
#include "foundation/game/events/CharacterInteractiveColliderEvent.h"
#include "interaction/core/InteractiveObjects.h"
#include "interaction/input/InputState.h"
#include "town/bar/CharacterBarSystem.h"
#include "town/map/CameraMoveSystem.h"
#include "town/tutorial/TutotialManager.h"

namespace {

// The first touch's position; without a finger (the edge scroll's steps) the last one known.
engine::Vector2 PointerPosition() {
    if (engine::Input::TouchCount() > 0)
        return engine::Input::GetTouch(0).position;
    const engine::Vector3 last = engine::Input::MousePosition();
    return {last.x, last.y};
}

// The Targeted_Character the object answers to GetCharacter, or none.
engine::Ref<Targeted_Character> CharacterOf(InteractiveObjects& object) {
    return object.TargetedValue(TargetedEventType::GetCharacter).AsReceiver<Targeted_Character>();
}

}  // namespace

void InputHandle::Missing(const char* field) const {
    engine::Debug::LogError("InputHandle: " + std::string(field) + " missing on '" +
                            GetSceneObject().Name() + "'");
}

CameraMoveSystem* InputHandle::Rail() const {
    CameraMoveSystem* rail = _cameraMoveSystem.Get();
    if (!rail)
        Missing("_cameraMoveSystem");
    return rail;
}

void InputHandle::OnFirstFrame() {
    CameraMoveSystem* rail = Rail();
    if (!rail)
        return;
    // The callback captures a Ref and tests it on each call, so a drag callback that outlives this
    // handler does nothing.
    const engine::Ref<InputHandle> self(this);
    rail->AddDragAction(engine::Ref<engine::Component>(this), [self] {
        if (InputHandle* live = self.Get())
            live->DragStep();
    });
}

void InputHandle::OnPointerDown(engine::PointerEventData& eventData) {
    // Counted before the single-finger test, so extra fingers are included and their releases
    // balance out in OnPointerUp.
    ++touchCount;
    if (engine::Input::TouchCount() != 1)
        return;
    engine::Debug::LogWarning("PointerDown1");
    if (auto tutorial = TutotialManager::Instance())
        tutorial->DestroyTut(false);
    auto state = InputState::Instance();
    if (state)
        state->_pointerDown = true;
    // Gives Pan its starting point; without it the first pan step would measure from where the
    // previous gesture ended.
    _oldInputPosX = eventData.position.x;
    if (auto camera = engine::Camera::Main()) {
        const engine::Ray ray = camera->ScreenPointToRay(eventData.position);
        const auto hit = engine::Physics::Raycast(ray, _raycastDistance, _interactiveObjectLayer);
        // A miss leaves the held references as they were, while a hit on an object without
        // InteractiveObjects stores an empty reference in both places.
        if (hit && hit->sceneObject) {
            engine::Debug::Log("PointerDown2");
            const engine::Ref<InteractiveObjects> held(
                hit->sceneObject->GetComponent<InteractiveObjects>());
            _currentHoldObject = held;
            if (state)
                state->_currentHoldObject = held;
            engine::Debug::Log("PointerDown3");
        }
    }
    // Set on a miss too, because this flag only records that no drag step has followed the press.
    _canClick = true;
}

void InputHandle::OnDrag(engine::PointerEventData&) {
    DragStep();
}

void InputHandle::DragStep() {
    const engine::Vector2 position = PointerPosition();
    const float width = static_cast<float>(engine::Screen::Width());
    // Stays zero between the bands, which ends a running edge scroll. On a screen 1920 wide, x up
    // to 150 gives -1 and x from 1770 gives +1.
    engine::Vector2 edge{0, 0};
    if (position.x <= kEdgeBand)
        edge = {-1, 0};
    else if (position.x >= width - kEdgeBand)
        edge = {1, 0};
    if (_currentHoldObject && _currentHoldObject->CanDrag())
        DragHeld(position, edge);
    else
        Pan(position.x);
}

void InputHandle::Pan(float x) {
    _canClick = false;
    const float width = static_cast<float>(engine::Screen::Width());
    // Scales the move to a screen 1920 wide, so the same share of the screen pans equally at any
    // resolution. At width 960, a finger going from 500 to 450 gives 50 * 2 = 100 before the time
    // factor; a move to the left is positive.
    if (CameraMoveSystem* rail = Rail())
        rail->OnMove(engine::Time::FixedDeltaTime() * ((_oldInputPosX - x) * (1920.0f / width)));
    _oldInputPosX = x;
}

engine::Ref<InteractiveObjects> InputHandle::TargetUnder(const engine::Ray& ray, float length,
                                                         int layer) const {
    const auto hit = engine::Physics::Raycast(ray, length, layer);
    if (!hit || !hit->sceneObject)
        return {};
    engine::Ref<InteractiveObjects> target(hit->sceneObject->GetComponent<InteractiveObjects>());
    // Only the nearest hit is examined, so when the held object itself is in front, the result is
    // none even if another object lies behind it.
    return target == _currentHoldObject ? engine::Ref<InteractiveObjects>() : target;
}

void InputHandle::DragHeld(engine::Vector2 position, engine::Vector2 edge) {
    auto state = InputState::Instance();
    if (!state) {
        engine::Debug::LogError("InputHandle: no InputState in the scene of '" +
                                GetSceneObject().Name() + "'");
        return;
    }
    // DragStep has already checked that this reference is set, and the local copy keeps naming the
    // same object if a callback changes the member.
    const engine::Ref<InteractiveObjects> held = _currentHoldObject;
    if (held->isCharacter() && state->animBarActive) {
        state->characterBarActive = false;
        CharacterAnimationEvent::HideAnimBar();
    }
    // True only on the first drag step after a press, so the pick-up sound plays once. Clearing
    // the flag also turns the coming release into a drop and disables the click.
    if (_canClick) {
        _canClick = false;
        if (held->isCharacter()) {
            const auto character = CharacterOf(*held);
            const BodySize size = character ? character->bodySize() : BodySize::Big;
            QuickAudio::PlaySFX(AudioClipType::NhanVatPickUp, static_cast<int>(size));
        } else {
            QuickAudio::PlaySFX(AudioClipType::Drag, false, false);
        }
    }
    auto camera = engine::Camera::Main();
    if (!camera) {
        engine::Debug::LogError("InputHandle: no main camera for '" + GetSceneObject().Name() +
                                "'");
        return;
    }
    const engine::Ray ray = camera->ScreenPointToRay(position);
    // Shifts the ray's start up by the object's offset and keeps its direction, so targets are
    // sought above the finger. The drag plane and the ground use the unshifted ray, so the
    // object's position still follows the finger.
    const engine::Ray raised(ray.origin + engine::Vector3::Up() * held->raycastTargetOffset(),
                             ray.direction);
    // These three targets are written before DragEvent so that the drag actions see the current
    // step. A miss writes none, which removes the target of the step before.
    state->_targetHand = TargetUnder(raised, _raycastDistance, _characterHand);
    state->_targetHead = TargetUnder(raised, _raycastDistance, _characterHead);
    state->_targetInteractiveObject =
        TargetUnder(raised, _raycastDistance, _interactiveObjectLayer);
    if (const auto plane = engine::Physics::Raycast(ray, _raycastDistance, _ghostLayer)) {
        state->shostRayPoint = plane->point;
        if (held)
            held->DragEvent();
        if (CameraMoveSystem* rail = Rail())
            rail->AutoMove(edge);
    }
    // Runs after DragEvent, so drag actions that read the ground point or the mannequin target get
    // the values of the previous step.
    FindGround(ray, *state);
    state->_targetManequin = TargetUnder(raised, kManequinRayLength, _mannequinLayer);
}

void InputHandle::FindGround(const engine::Ray& ray, InputState& state) const {
    // When the ray meets the blind-spot layer, the ground is sought straight down from that hit: a
    // hit at (2, 3, 5) looks for ground at x 2, z 5. If no ground is found, the last groundPoint
    // stays.
    const auto blind = engine::Physics::Raycast(ray, _raycastDistance, _blindSpot);
    const auto ground = blind ? engine::Physics::Raycast(blind->point, engine::Vector3::Down(),
                                                         _raycastDistance, _groundLayer)
                              : engine::Physics::Raycast(ray, _raycastDistance, _groundLayer);
    if (ground)
        state.groundPoint = ground->point;
}

void InputHandle::OnPointerUp(engine::PointerEventData& eventData) {
    engine::Debug::LogWarning("PointerUp - TouchCount = " +
                              std::to_string(engine::Input::TouchCount()));
    --touchCount;
    // With two fingers down the count is 2: the first release leaves 1 and returns, the second
    // reaches 0 and does the release work.
    if (touchCount > 0)
        return;
    Release(eventData.position);
}

void InputHandle::Release(engine::Vector2 screenPosition) {
    engine::Debug::Log("PointerUp1");
    if (auto tutorial = TutotialManager::Instance()) {
        tutorial->ShowTut(SceneTutorial::Home, 2, false);
        tutorial->PlayTut();
    }
    auto state = InputState::Instance();
    if (state)
        state->_pointerDown = false;
    // A zero direction stops the edge scroll, which would otherwise go on calling DragStep after
    // the finger has left.
    if (CameraMoveSystem* rail = Rail())
        rail->AutoMove({0, 0});
    if (state)
        state->PointerUpHidePoint();
    // DropEvent may change the held object through SetCurentObject, so the release works on its
    // own copy.
    const engine::Ref<InteractiveObjects> held = _currentHoldObject;
    // Being over the bar means strictly below the check point: with its y at 300, a release at 120
    // counts and one at 300 does not. This case is tested first, so the character goes back to the
    // bar and its drop actions do not run.
    const bool overBar = state && state->characterBarActive && held && held->isCharacter() &&
                         screenPosition.y < state->characterBarCheckPoint().y;
    if (overBar) {
        if (CharacterBarSystem* bar = _characterBarSystem.Get())
            bar->CharacterPutIn(screenPosition);
        else
            Missing("_characterBarSystem");
        CharacterInteractiveColliderEvent::DisableColllider();
    } else if (!_canClick) {
        engine::Debug::Log("PointerUp2");
        if (held) {
            engine::Debug::Log("PointerUp3");
            QuickAudio::PlaySFX(AudioClipType::Drop, false, false);
            held->DropEvent();
            engine::Debug::Log("PointerUp4");
        }
    }
    _currentHoldObject = {};
    engine::Debug::Log("PointerUp5");
    // Release can also be called directly, without OnPointerUp, so the count is reset here to let
    // the next press start from zero.
    touchCount = 0;
}

void InputHandle::OnPointerClick(engine::PointerEventData& eventData) {
    if (engine::Input::TouchCount() != 1 || !_canClick)
        return;
    auto camera = engine::Camera::Main();
    if (!camera)
        return;
    const engine::Ray ray = camera->ScreenPointToRay(eventData.position);
    // Casts again instead of using the held object, since Release clears that reference.
    const auto hit = engine::Physics::Raycast(ray, _raycastDistance, _interactiveObjectLayer);
    if (!hit || !hit->sceneObject)
        return;
    const engine::Ref<InteractiveObjects> object(
        hit->sceneObject->GetComponent<InteractiveObjects>());
    if (object)
        Tap(eventData, *object);
}

void InputHandle::Tap(const engine::PointerEventData& eventData, InteractiveObjects& object) {
    // The panel and animation calls below may destroy the object, so this reference is tested
    // before each later use of it.
    const engine::Ref<InteractiveObjects> keep(&object);
    if (object.isCharacter()) {
        auto state = InputState::Instance();
        if (state)
            state->firstClickCharacter = true;
        if (auto ui = UIManager::Instance())
            ui->ShowUI(UIType::CharacterAnimationPanel);
        if (const auto character = CharacterOf(object)) {
            character->ReloadAnim();
            if (character->CanShowAnimBar())
                CharacterAnimationEvent::ShowAnimBar();
        }
        if (state)
            state->animBarActive = true;
    }
    if (!keep)
        return;
    if (object.CanTap()) {
        engine::Vector3 world;
        // Success implies that _tapVFX is set, so it is used without another test.
        if (ConvertToWorldPoint(eventData, world)) {
            _tapVFX->SetPosition(world);
            if (_tapParticle)
                _tapParticle->Play();
            else
                Missing("_tapParticle");
            QuickAudio::PlaySFX(AudioClipType::Tap, false, false);
        }
    }
    if (keep)
        object.ClickEvent();
}

bool InputHandle::ConvertToWorldPoint(const engine::PointerEventData& eventData,
                                      engine::Vector3& worldPoint) const {
    if (!_tapVFX) {
        Missing("_tapVFX");
        return false;
    }
    return engine::UiTransformUtility::ScreenPointToWorldPointInRectangle(
        *_tapVFX, eventData.position, eventData.pressEventCamera.Get(), worldPoint);
}
