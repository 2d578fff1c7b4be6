#pragma once
// InputHandle: the pointer handler on a building's full-screen input surface. It turns the press,
// drag-step, release and click notifications of the surface into the actions of scene objects:
//   press      picks up the interactive object under the finger (main camera, object layer);
//   drag step  with a draggable held object: casts the hand, head, object, drag-plane, ground and
//              mannequin rays into InputState and runs the object's drag actions when the drag
//              plane was hit (and starts or stops the edge scroll); otherwise pans the camera;
//   release    hides the highlights, returns a character dropped over the character bar, or runs
//              the held object's release actions after a drag;
//   click      taps the object under the finger (tap effect, character animation bar).
// Only the release that brings the finger count to zero does the release work. The drag step is
// also called by the camera's edge scroll once a frame (without a finger it reads the last
// position) and by the character bar's drag handler.
//
// Designer references are checked where they are used: a missing one is logged with the object
// and field name and the gesture goes on without it.

#include "interaction/core/InteractiveObjects.h"
#include "platform/core/Core.h"
#include "platform/input/InputSystem.h"
#include "platform/media/Media.h"
#include "platform/physics/Physics.h"
#include "platform/ui/Ui.h"
#include "town/bar/CharacterBarSystem.h"
#include "town/map/CameraMoveSystem.h"

class InputState;

/// The pointer handler of a building scene.
class InputHandle : public engine::Component,
                    public engine::IPointerDownHandler,
                    public engine::IPointerUpHandler,
                    public engine::IPointerClickHandler,
                    public engine::IDragHandler {
  public:
    /// First frame: appends the drag step to the camera system's drag callbacks.
    void OnFirstFrame() override;

    /// Press of a finger on the surface.
    void OnPointerDown(engine::PointerEventData& eventData) override;
    /// Drag notification: one drag step (the pointer data is not read).
    void OnDrag(engine::PointerEventData& eventData) override;
    /// Release of a finger that pressed the surface.
    void OnPointerUp(engine::PointerEventData& eventData) override;
    /// Click after a release over the surface.
    void OnPointerClick(engine::PointerEventData& eventData) override;

    /// One drag step at the first touch's position (the last known one without a finger).
    void DragStep();
    /// The release work at a screen position.
    void Release(engine::Vector2 screenPosition);

    /// The held object of this handler.
    const engine::Ref<InteractiveObjects>& CurrentHoldObject() const { return _currentHoldObject; }
    /// Sets the held object of this handler.
    void SetCurrentHoldObject(const engine::Ref<InteractiveObjects>& obj) {
        _currentHoldObject = obj;
    }
    /// The pointer's screen position as a world point on the plane of _tapVFX, seen through the
    /// press camera; false when there is no _tapVFX or the plane cannot be met.
    bool ConvertToWorldPoint(const engine::PointerEventData& eventData,
                             engine::Vector3& worldPoint) const;

    /// No drag step since the last single-finger press.
    bool canClick() const { return _canClick; }
    /// Presses minus releases seen by this handler.
    int touchCount = 0;

    /// Saved fields.
    template <class V>
    void VisitFields(V& v) {
        v("_raycastDistance", _raycastDistance);
        v("_interactiveObjectLayer", _interactiveObjectLayer);
        v("_mannequinLayer", _mannequinLayer);
        v("_ghostLayer", _ghostLayer);
        v("_characterHand", _characterHand);
        v("_characterHead", _characterHead);
        v("_blindSpot", _blindSpot);
        v("_groundLayer", _groundLayer);
        v("_cameraMoveSystem", _cameraMoveSystem);
        v("_characterBarSystem", _characterBarSystem);
        v("_tapVFX", _tapVFX);
        v("_tapParticle", _tapParticle);
    }

  private:
    /// The mannequin ray's length, whatever _raycastDistance says.
    static constexpr float kManequinRayLength = 25;
    /// Width in pixels of the screen edge bands that start the edge scroll.
    static constexpr float kEdgeBand = 150;

    /// The nearest hit's InteractiveObjects on layer along ray, none when it is the held object.
    engine::Ref<InteractiveObjects> TargetUnder(const engine::Ray& ray, float length,
                                                int layer) const;
    /// Casts the drag-step rays for a held draggable object.
    void DragHeld(engine::Vector2 position, engine::Vector2 edge);
    /// Finds the ground point under the unraised ray.
    void FindGround(const engine::Ray& ray, InputState& state) const;
    /// Pans the camera by the finger's move since the previous step.
    void Pan(float x);
    /// Taps the interactive object hit at the pointer.
    void Tap(const engine::PointerEventData& eventData, InteractiveObjects& object);
    /// The camera system, or null after reporting it missing.
    CameraMoveSystem* Rail() const;
    /// Reports a missing reference with object and field.
    void Missing(const char* field) const;

    float _raycastDistance = 25;
    engine::LayerMask _interactiveObjectLayer;
    engine::LayerMask _mannequinLayer;
    engine::LayerMask _ghostLayer;
    engine::LayerMask _characterHand;
    engine::LayerMask _characterHead;
    engine::LayerMask _blindSpot;
    engine::LayerMask _groundLayer;
    engine::Ref<CameraMoveSystem> _cameraMoveSystem;
    engine::Ref<CharacterBarSystem> _characterBarSystem;
    engine::Ref<engine::UiTransform> _tapVFX;
    engine::Ref<engine::ParticleSystem> _tapParticle;
    engine::Ref<InteractiveObjects> _currentHoldObject;
    bool _canClick = true;
    float _oldInputPosX = 0;
};
