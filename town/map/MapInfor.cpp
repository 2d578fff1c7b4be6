/*
 * Restores a map's characters from the stored layout and writes them back, and answers floor
 * height and random request queries. _characterList is the shared state: the restore empties it
 * and refills it, AddCharacter and RemoveCharacter edit it, and CurrentLayout turns it into the
 * data that SaveLayout stores. Seats are stored as indexes into _parentList, so reordering that
 * list changes where the characters of an existing layout sit.
 */
#include "town/map/MapInfor.h"

#include <algorithm>
#include <string>

#include "characters/character/Targeted_Character.h"
#include "foundation/game/GameManager.h"
#include "foundation/game/UserDataService.h"
#include "interaction/input/InputState.h"
#include "interaction/orther/O_SetParent.h"
#include "platform/data/Data.h"
#include "platform/tween/Tween.h"

void MapInfor::OnFirstFrame() {
    // The returned token is kept in beforeSave_ for as long as the map holds its subscription.
    beforeSave_ = GameManager::AddBeforeSaveListener(this, [this] { SaveLayout(); });
    if (const Tessik::Shared<MapData> layout = UserDataService::GetMapData(_mapName)) {
        if (!_characterTemplate) {
            // Restoring without a template would drop every saved character at the next save.
            engine::Debug::LogError("MapInfor: _characterTemplate missing on '" +
                                    GetSceneObject().Name() + "'; the layout of map '" + _mapName +
                                    "' is kept as stored");
            // Makes SaveLayout return early for the rest of this map's life, both before a save
            // and on destruction.
            keepStoredLayout_ = true;
        } else {
            // Clearing has to come first: CharacterInstantiate appends to _characterList and seats
            // characters on parents that ClearDefaultCharacter resets.
            ClearDefaultCharacter();
            CharacterInstantiate(layout->characterInMap);
            engine::Tween::DelayedCall(*this, 0.5f, [this] { DestroyDefaultCharacters(); });
        }
    }
    if (auto state = InputState::Instance())
        state->characterSetupCompleted = true;
}

void MapInfor::OnDestroyed() {
    SaveLayout();
}

void MapInfor::ClearDefaultCharacter() {
    for (auto it = _characterList.rbegin(); it != _characterList.rend(); ++it)
        if (*it)
            (*it)->GetSceneObject().SetActive(false);
    for (const auto& parent : _parentList)
        if (parent)
            parent->TargetedEvent(TargetedEventType::ResetChild);
    // Moving the characters to a second list takes them out of the layout at once, so a save
    // during the 0.5 s wait does not store them beside the restored ones.
    _destroyList = _characterList;
    _characterList.clear();
}

void MapInfor::DestroyDefaultCharacters() {
    // A character that went during the wait leaves an empty reference, which is skipped.
    for (auto it = _destroyList.rbegin(); it != _destroyList.rend(); ++it)
        if (*it)
            engine::Destroy(&(*it)->GetSceneObject());
}

void MapInfor::CharacterInstantiate(const std::vector<CharacterInMap>& characters) {
    if (!_characterTemplate) {
        engine::Debug::LogError("MapInfor: _characterTemplate missing on '" +
                                GetSceneObject().Name() + "'");
        return;
    }
    for (const CharacterInMap& saved : characters) {
        Targeted_Character* character =
            engine::Instantiate(*_characterTemplate.Get(), &GetTransform());
        // Activating the copy lets the template itself be kept inactive in the scene.
        character->GetSceneObject().SetActive(true);
        engine::Debug::Log(std::string("usercharacter:") + engine::BoolText(saved.userChar));
        character->userCharacter = saved.userChar;
        if (auto object = character->GetComponent<InteractiveObjects>())
            object->DragEvent();
        character->characterID(saved.characterID);
        // The character ID is set before placing, and the pose after it.
        Place(*character, saved);
        character->SetMainAnimType(saved.animType);
        if (!saved.currentAnim.empty()) {
            engine::Debug::Log("Play " + saved.currentAnim);
            character->PlayAnim(saved.currentAnim);
        }
        // The saved angles are local ones, so they are applied after Place has settled the parent.
        character->GetTransform().SetLocalEulerAngles(saved.angle);
        _characterList.emplace_back(character);
    }
}

void MapInfor::Place(Targeted_Character& character, const CharacterInMap& saved) {
    const int index = saved.parentIndex;
    // Index -1 means no listed parent and goes straight to the stored position without a warning.
    // With three parents, index 1 seats the character on the second, while index 5 warns and falls
    // back to the position.
    if (index >= 0) {
        // The size test must stay ahead of the element access, since a stored index may exceed a
        // list that has become shorter.
        const bool listed = index < static_cast<int>(_parentList.size()) && _parentList[index];
        auto seat = character.GetComponent<O_SetParent>();
        if (listed && seat) {
            InteractiveObjects& parent = *_parentList[index].Get();
            engine::Debug::LogWarning(character.GetSceneObject().Name() + " - " +
                                      parent.GetSceneObject().Name());
            seat->CharacterSetParent(parent);
            return;
        }
        if (!listed)
            engine::Debug::LogWarning("MapInfor: map '" + _mapName + "' has no parent " +
                                      std::to_string(index) +
                                      " in _parentList; the character stands at its position");
        else
            engine::Debug::LogWarning("MapInfor: the character template of map '" + _mapName +
                                      "' has no O_SetParent; the character stands at its position");
    }
    character.GetTransform().SetPosition(saved.position);
}

int MapInfor::ParentIndex(const engine::Ref<InteractiveObjects>& parent) const {
    // An empty reference is answered before the search, so it cannot match an empty entry of
    // _parentList.
    if (!parent)
        return -1;
    const auto it = std::find(_parentList.begin(), _parentList.end(), parent);
    return it == _parentList.end() ? -1 : static_cast<int>(it - _parentList.begin());
}

MapData MapInfor::CurrentLayout() const {
    MapData layout;
    for (const auto& character : _characterList) {
        if (!character)
            continue;
        // Position is saved in world space and rotation in local space, matching the SetPosition
        // and SetLocalEulerAngles calls of the restore.
        const engine::Transform& transform = character->GetTransform();
        engine::Ref<InteractiveObjects> parent;
        if (auto seat = character->GetComponent<O_SetParent>())
            parent = seat->parent();
        layout.characterInMap.emplace_back(character->userCharacter, character->characterID(),
                                           transform.Position(), transform.LocalEulerAngles(),
                                           character->mainAnimType(), character->defaultAnim(),
                                           ParentIndex(parent));
    }
    return layout;
}

void MapInfor::SaveLayout() {
    if (keepStoredLayout_)
        return;
    UserDataService::SetMapData(_mapName, Tessik::Shared<MapData>::Make(CurrentLayout()));
}

float MapInfor::NewYPos(float z) const {
    if (!_maxYPos1 || !_maxYPos2)
        return _maxYPos;
    const engine::Vector3 first = _maxYPos1->Position();
    const engine::Vector3 second = _maxYPos2->Position();
    float t = 0;
    // Equal depths would divide by zero, so t stays 0 and the first marker's height is used. With
    // markers at z 0, y 1 and z 10, y 3, depth 5 gives t 0.5 and height 2, and depth 20 is clamped
    // to height 3. The markers may come in either depth order, as the signs cancel.
    if (first.z != second.z)
        t = std::clamp((z - first.z) / (second.z - first.z), 0.0f, 1.0f);
    return first.y + t * (second.y - first.y);
}

CharacterRequestType MapInfor::RandomRequest() const {
    // The empty list is handled here so that Pick has an element whose pointer can be
    // dereferenced.
    if (_requestInMap.empty()) {
        engine::Debug::LogWarning("No request available in the map: " + _mapName);
        return CharacterRequestType::None;
    }
    return *engine::Random::Pick(_requestInMap);
}

void MapInfor::AddCharacter(const engine::Ref<Targeted_Character>& character) {
    if (character)
        _characterList.push_back(character);
}

void MapInfor::RemoveCharacter(const engine::Ref<Targeted_Character>& character) {
    const auto it = std::find(_characterList.begin(), _characterList.end(), character);
    if (it != _characterList.end())
        _characterList.erase(it);
}
