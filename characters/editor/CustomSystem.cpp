/*
 * Runs the row of character slots and the editing of the one that is current. Both camera drags
 * and taps choose the current slot, and a tap on the slot that is already current opens it for
 * editing or, if it is locked, offers an ad. While the panel is open, its commands arrive as bus
 * events and act on _currentModel, so that reference decides which character is changed, saved or
 * deleted. _oldPos and _drag pass information from camera movement to the next tap, which is
 * ignored when the camera was dragged.
 */
#include "characters/editor/CustomSystem.h"

#include <cmath>
#include <string>

#include "characters/character/ClothingManager.h"
#include "characters/character/Targeted_Character.h"
#include "foundation/game/DataAssetManager.h"
#include "foundation/game/UIManager.h"
#include "foundation/game/UserDataService.h"
#include "foundation/game/analytics/ComprehensiveService.h"
#include "foundation/game/events/PreviewModelEvent.h"
#include "services/framework/ads/NewMySimpleAdController.h"
#include "town/tutorial/TutotialManager.h"

using Orvik::Ads::ScenarioExample::NewMySimpleAdController;

namespace {

/// Nearer slots than this follow the editor camera.
constexpr float kFollowDistance = 100;
/// A camera move this long since the drag began counts as a drag.
constexpr float kDragDistance = 0.25f;
/// Seconds of game time between two accepted random looks.
constexpr double kRandomInterval = 0.4;
/// The pose a slot's model takes when it is picked.
const char* const kSelectPose = "SelectEdit";

void PlayPose(Targeted_Character& model) {
    if (engine::Animator* animator = model.anim().Get())
        animator->CrossFade(kSelectPose, 0.1f);
}

void ToggleDeleteButton(bool shown) {
    UIManager* ui = UIManager::Instance();
    if (!ui)
        return;
    if (shown)
        ui->ShowUI(UIType::DeleteCharacterBtn);
    else
        ui->HideUI(UIType::DeleteCharacterBtn);
}

}  // namespace

void CustomSystem::OnCreate() {
    // The handler captures a bare this; dropping token_ in OnDestroyed ends the subscription
    // before the object is gone.
    token_ = engine::EventBus<CustomCharacterEvent>::Subscribe(
        this, [this](const CustomCharacterEvent& e) { OnBusEvent(e); });
}

void CustomSystem::OnDestroyed() {
    token_ = {};
}

void CustomSystem::OnFirstFrame() {
    // The slot buttons keep this callback, so it holds a reference that can be checked instead of
    // a bare pointer; a tap after the editor is gone does nothing.
    const engine::Ref<CustomSystem> self(this);
    for (const auto& slot : _editBtns)
        if (OpenCharacterEditorButton* s = slot.Get())
            s->ButtonOnClickAddEvent([self](OpenCharacterEditorButton& tapped) {
                if (CustomSystem* editor = self.Get())
                    editor->SelectCharacter(tapped);
            });
    for (const auto& slot : _editBtns)
        if (OpenCharacterEditorButton* first = slot.Get()) {
            // No slot is current yet, so this takes the same path as a first tap: the slot is
            // highlighted and the camera glides to it, but the editor does not open.
            SelectCharacter(*first);
            return;
        }
}

// This is the slot's transform, not the preview model's, so the camera has a target even when a
// slot has no model.
engine::Transform* CustomSystem::targetModel() const {
    OpenCharacterEditorButton* slot = _currentModel.Get();
    return slot ? &slot->GetTransform() : nullptr;
}

// Null both when no slot is current and when the current slot has no preview model, so callers
// need one test for both.
Targeted_Character* CustomSystem::Model() const {
    OpenCharacterEditorButton* slot = _currentModel.Get();
    return slot ? slot->previewModel().Get() : nullptr;
}

void CustomSystem::TargetCharacter(float camPosX) {
    OpenCharacterEditorButton* nearest = nullptr;
    float best = kFollowDistance;
    for (const auto& slot : _editBtns) {
        OpenCharacterEditorButton* s = slot.Get();
        if (!s)
            continue;
        const float distance = std::abs(s->GetTransform().Position().x - camPosX);
        // The strict comparison gives a tie to the earlier slot: with slots at x 0 and 5, a camera
        // at 2.5 picks the one at 0. At a distance of 100 or more no slot qualifies and the
        // current one stays.
        if (distance < best) {
            best = distance;
            nearest = s;
        }
    }
    // Skipping the slot that is already current keeps its effect and pose from restarting at every
    // drag step.
    if (nearest && nearest != _currentModel.Get())
        MakeCurrent(*nearest);
    // Zero stands for no drag origin yet, and SelectCharacter puts it back at each tap. If the
    // first call has x 3, a later 3.2 is not yet a drag, but 3.25 is.
    if (_oldPos == 0)
        _oldPos = camPosX;
    if (std::abs(camPosX - _oldPos) >= kDragDistance)
        _drag = true;
}

void CustomSystem::MakeCurrent(OpenCharacterEditorButton& slot) {
    // The old slot's effect has to be stopped while _currentModel still points to it.
    if (OpenCharacterEditorButton* old = _currentModel.Get())
        if (engine::ParticleSystem* effect = old->selectEffect().Get())
            effect->StopAndClear();
    _currentModel = &slot;
    if (engine::ParticleSystem* effect = slot.selectEffect().Get())
        effect->Play();
    const bool filled = slot.NonEmptyData();
    // The delete button follows the slot's data: shown for a filled slot, hidden for an empty one,
    // which also gets no pose.
    ToggleDeleteButton(filled);
    if (filled)
        if (Targeted_Character* model = slot.previewModel().Get())
            PlayPose(*model);
}

void CustomSystem::SelectCharacter(OpenCharacterEditorButton& slot) {
    // A drag that ends over a slot can also arrive as a tap. That tap only resets the drag state,
    // so the slot under the finger is neither picked nor opened.
    const bool wasDrag = _drag;
    _oldPos = 0;
    if (wasDrag) {
        _drag = false;
        return;
    }
    // The first tap on another slot only selects it and moves the camera; unlocking and editing
    // need a further tap.
    if (&slot != _currentModel.Get()) {
        MakeCurrent(slot);
        if (CameraDragController* camera = _dragController.Get())
            camera->MoveTarget(&slot.GetTransform());
        return;
    }
    if (!slot.unlocked()) {
        NewMySimpleAdController* ads = NewMySimpleAdController::Instance();
        if (!ads) {
            engine::Debug::LogWarning("CustomSystem: no ad controller to unlock slot " +
                                      std::to_string(slot.index()));
            return;
        }
        // The reward callback can run after the slot is destroyed, hence the checked reference. It
        // unlocks the slot without opening the editor, which takes another tap.
        const engine::Ref<OpenCharacterEditorButton> tapped(&slot);
        ads->NewShowRewardedAd("Unlock_Character_Slot", [tapped] {
            if (OpenCharacterEditorButton* s = tapped.Get()) {
                UserDataService::UnlockCharacterSlot(s->index());
                s->CheckUnlockType(true);
            }
        });
        return;
    }
    OpenEditor(slot);
}

void CustomSystem::OpenEditor(OpenCharacterEditorButton& slot) {
    Targeted_Character* model = slot.previewModel().Get();
    if (!model) {
        engine::Debug::LogWarning("CustomSystem: slot " + std::to_string(slot.index()) +
                                  " has no preview model");
        return;
    }
    slot.ShowModel();
    model->EquipItemPlayParticle(CustomType::Dress);
    PlayPose(*model);
    // An empty slot gets its default form before the event below reads the model, so the panel
    // outlines what the character then wears.
    if (!slot.NonEmptyData())
        slot.DefaultCharacterForm();
    if (engine::Camera* camera = _renderCam.Get()) {
        camera->GetSceneObject().SetActive(true);
        engine::Transform& t = camera->GetTransform();
        engine::Vector3 position = t.Position();
        // Only x is aligned with the slot; the render camera keeps its y and z.
        position.x = slot.GetTransform().Position().x;
        t.SetPosition(position);
    }
    PreviewModelEvent::SelectModelUpdateUI(model->GetClothingData(), model->bodyColorID(),
                                           static_cast<int>(model->size()), model->hairColorID());
    ShowOtherSlots(false);
    UIManager* ui = UIManager::Instance();
    if (ui)
        ui->ShowUI(UIType::CharacterCustomPanel);
    // Everything below belongs to step 1 of the character creation tutorial. Work needed at every
    // opening must stay above this return.
    if (UserDataService::GetCurrentTutorialStep(SceneTutorial::CreateCharacter) != 1)
        return;
    if (TutotialManager* tutorial = TutotialManager::Instance())
        tutorial->ShowTut(SceneTutorial::CreateCharacter, true);
    if (ui)
        ui->CustomClothingOpenTab(2);
    if (ComprehensiveService* analytics = ComprehensiveService::Instance())
        analytics->LogCheckPoint(3);
}

// The current slot is left out both when hiding and when showing, so the slot has to stay the same
// from OpenEditor to LeaveEditing for the calls to match. CameraDragController helps by ignoring
// drags while the panel is open.
void CustomSystem::ShowOtherSlots(bool shown) {
    for (const auto& slot : _editBtns)
        if (OpenCharacterEditorButton* s = slot.Get(); s && s != _currentModel.Get())
            s->GetSceneObject().SetActive(shown);
}

// Shared way out of editing. The caller passes the one step that differs, LoadData for going back
// or SaveData for saving, and it runs before the other slots return and the panel closes.
void CustomSystem::LeaveEditing(void (OpenCharacterEditorButton::*slotAction)()) {
    if (engine::Camera* camera = _renderCam.Get())
        camera->GetSceneObject().SetActive(false);
    if (OpenCharacterEditorButton* slot = _currentModel.Get())
        (slot->*slotAction)();
    if (Targeted_Character* model = Model())
        model->EquipItemPlayParticle(CustomType::Dress);
    ShowOtherSlots(true);
    if (UIManager* ui = UIManager::Instance())
        ui->HideUI(UIType::CharacterCustomPanel);
}

void CustomSystem::OnBusEvent(const CustomCharacterEvent& e) {
    using Type = CustomCharacterEventType;
    switch (e.EventType) {
        case Type::BackCustom:
            BackCustom();
            break;
        case Type::PreviewModelEquipItem:
            EquipClothing(e.itemType, e.clothingID);
            break;
        case Type::PreviewModelUnequipItem:
            UnequipClothing(e.itemType);
            break;
        case Type::SaveModelData:
            SaveAndLeave();
            break;
        case Type::ResetModel:
            ResetModel();
            break;
        case Type::RandomModel:
            RandomModel();
            break;
        case Type::SetBodyColor:
            // The body colour id travels in clothingID, whereas the item colour below has its own
            // colorID field.
            SetBodyColor(e.clothingID);
            break;
        case Type::SetItemColor:
            SetItemColor(e.colorID);
            break;
        case Type::DeleteCharacter:
            DeleteCharacter();
            break;
    }
}

// The clothing panel's own back button does not come through here: it raises SaveModelData and
// ends in SaveAndLeave.
void CustomSystem::BackCustom() {
    LeaveEditing(&OpenCharacterEditorButton::LoadData);
}

void CustomSystem::SaveAndLeave() {
    LeaveEditing(&OpenCharacterEditorButton::SaveData);
}

void CustomSystem::SaveData() {
    if (OpenCharacterEditorButton* slot = _currentModel.Get())
        slot->SaveData();
}

void CustomSystem::EquipClothing(CustomType itemType, int clothingID) {
    Targeted_Character* model = Model();
    ClothingManager* catalogue = ClothingManager::Instance();
    if (!model || !catalogue)
        return;
    std::optional<ClothingInfor> entry = catalogue->GetClothingInfor(itemType, clothingID);
    // An unknown id leaves the model as it was.
    if (!entry) {
        engine::Debug::LogWarning("CustomSystem: no catalogue entry " + CustomTypeName(itemType) +
                                  " " + std::to_string(clothingID));
        return;
    }
    model->EquipItem(entry->assetReference, itemType, clothingID, false);
}

void CustomSystem::UnequipClothing(CustomType itemType) {
    if (Targeted_Character* model = Model())
        model->UnequipItem(itemType);
}

void CustomSystem::RandomModel() {
    const double now = engine::Time::GameTime();
    // After a run accepted at 10.0 seconds, a request at 10.3 is dropped and one at 10.5 goes
    // through.
    if (now - lastTimeRandom < kRandomInterval)
        return;
    Targeted_Character* model = Model();
    if (!model)
        return;
    // Everything comes off first, so a type for which the catalogue returns no entry stays bare.
    // If either manager is absent, the model ends up undressed with only a new body colour.
    model->UnequipAllItem();
    DataAssetManager* data = DataAssetManager::Instance();
    ClothingManager* catalogue = ClothingManager::Instance();
    if (data && catalogue)
        for (CustomType type : data->RandomForm()) {
            std::optional<ClothingInfor> entry = catalogue->RandomClothing(type);
            if (!entry)
                continue;
            const int size = type == CustomType::BodySize ? engine::Random::Range(0, 2) : -1;
            model->EquipItem(entry->assetReference, type, size, false);
        }
    model->SetBodyColor(engine::Random::Range(0, 12));
    // Stamped only after a completed run; a request that found no model does not start the waiting
    // time.
    lastTimeRandom = now;
}

void CustomSystem::SetBodyColor(int id) {
    engine::Debug::Log("set color - " + std::to_string(id));
    if (Targeted_Character* model = Model())
        model->SetBodyColor(id);
}

void CustomSystem::SetItemColor(int id) {
    // The item colour is applied to the Hair slot only.
    if (Targeted_Character* model = Model())
        model->SetItemColor(id, CustomType::Hair);
}

void CustomSystem::DeleteCharacter() {
    if (OpenCharacterEditorButton* slot = _currentModel.Get())
        slot->DeleteCharacter();
}

void CustomSystem::ResetModel() {
    if (OpenCharacterEditorButton* slot = _currentModel.Get())
        slot->ResetModel();
}
