#pragma once
// CustomSystem: the character editor's controller. It keeps the current slot of the row, follows
// the editor camera (TargetCharacter), opens a slot for editing on its second tap and carries
// out the clothing panel's commands (CustomCharacterEvent) on the current slot's preview model.
//
// Decisions:
// - The rewarded slot unlock unlocks the slot that was tapped (the success action holds it),
//   even when the current slot changed while the advertisement played.
// - RandomModel skips a slot type for which the catalogue has nothing to draw.

#include <vector>

#include "characters/editor/CameraDragController.h"
#include "characters/editor/OpenCharacterEditorButton.h"
#include "foundation/game/events/CustomCharacterEvent.h"
#include "platform/core/Core.h"
#include "platform/events/EventBus.h"
#include "platform/input/InputSystem.h"

/// The character editor's controller.
class CustomSystem : public engine::Component {
  public:
    /// Listens to the editor commands.
    void OnCreate() override;
    /// Wires every slot's tap to SelectCharacter and makes the first slot current.
    void OnFirstFrame() override;
    /// Ends the command subscription.
    void OnDestroyed() override;

    /// The current slot's transform (none without a current slot).
    engine::Transform* targetModel() const;
    /// The editor camera moved to camPosX: the nearest slot within 100 becomes current, and a
    /// move of 0.25 or more since the drag began marks a drag.
    void TargetCharacter(float camPosX);
    /// A tap on a slot: swallowed after a drag; makes another slot current; on the current slot
    /// asks for an unlock (locked) or opens the editor (unlocked).
    void SelectCharacter(OpenCharacterEditorButton& slot);

    /// Handles one editor command on the current slot.
    void OnBusEvent(const CustomCharacterEvent& e);
    /// Leaves editing without saving.
    void BackCustom();
    /// Leaves editing, saving the model.
    void SaveAndLeave();
    /// Puts the catalogue entry on the model (the id is the size argument).
    void EquipClothing(CustomType itemType, int clothingID);
    /// Takes the slot type off the model.
    void UnequipClothing(CustomType itemType);
    /// The current slot's SaveData.
    void SaveData();
    /// A random look, at most once every 0.4 s of game time.
    void RandomModel();
    /// Sets the model's body colour.
    void SetBodyColor(int id);
    /// Sets the model's hair colour.
    void SetItemColor(int id);
    /// Empties the current slot.
    void DeleteCharacter();
    /// Resets the current slot.
    void ResetModel();

    /// The current slot (none before the first frame).
    OpenCharacterEditorButton* currentModel() const { return _currentModel.Get(); }
    /// The last camera drag counted as a drag.
    bool drag() const { return _drag; }

    /// Saved fields.
    template <class V>
    void VisitFields(V& v) {
        v("_editBtns", _editBtns);
        v("_renderCam", _renderCam);
        v("_dragController", _dragController);
    }

  private:
    /// The current slot's preview model, or null.
    Targeted_Character* Model() const;
    /// Makes slot current: effects, delete button and the "SelectEdit" pose.
    void MakeCurrent(OpenCharacterEditorButton& slot);
    /// Opens the current slot for editing.
    void OpenEditor(OpenCharacterEditorButton& slot);
    /// Leaves editing: render camera off, the slot's action, equip effect, slots back, panel
    /// hidden.
    void LeaveEditing(void (OpenCharacterEditorButton::*slotAction)());
    /// Shows or hides every slot other than the current one.
    void ShowOtherSlots(bool shown);

    std::vector<engine::Ref<OpenCharacterEditorButton>> _editBtns;
    engine::Ref<engine::Camera> _renderCam;
    engine::Ref<CameraDragController> _dragController;
    engine::Ref<OpenCharacterEditorButton> _currentModel;
    float _oldPos = 0;
    bool _drag = false;
    double lastTimeRandom = -1.0e9;
    engine::SubscriptionToken token_;
};
