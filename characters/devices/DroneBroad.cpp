/*
 * Matches the objects on the drone's pad against a randomly drawn order and launches the drone
 * once it is filled. GetRandomQuest copies the drawn order's names; CheckObjectRequest and
 * RemoveObjectRequest clean an object's name, adjust its count in padCounts_ and let ShowNameMarks
 * update the marks. The active state of the marks is itself the record of completion, which Move
 * reads through CheckFullTrueAllRequest. ResetAll, called when the drone arrives, empties the pad
 * and starts the next order.
 */
#include "characters/devices/DroneBroad.h"

#include <algorithm>

#include "characters/devices/Drone.h"
#include "interaction/drag/Drag_GetChildFromParent.h"

namespace {

constexpr int kQuestDraws = 100;

std::string NameOf(const engine::Ref<engine::SceneObject>& obj) {
    return obj ? obj->Name() : std::string("null");
}

}  // namespace

void DroneBroad::OnFirstFrame() {
    engine::Debug::Log("DroneBroad Start");
    GetRandomQuest();
}

void DroneBroad::GetRandomQuest() {
    if (_requests.empty()) {
        engine::Debug::LogWarning("DroneBroad: no orders on '" + GetSceneObject().Name() + "'");
        return;
    }
    const int count = static_cast<int>(_requests.size());
    // The limit ends the loop when there is no other order: with a single one each draw gives 0,
    // and an index of 0 stays. The first draw avoids the saved index too.
    for (int i = 0; i < kQuestDraws; ++i) {
        const int drawn = engine::Random::Range(0, count);
        if (drawn != _currentRequestIndex) {
            _currentRequestIndex = drawn;
            break;
        }
    }
    // Every draw lies within the orders, and an index that stayed equals one of them.
    const DroneBroadRequest& request = _requests[static_cast<std::size_t>(_currentRequestIndex)];
    if (engine::Image* image = _requestImage.Get())
        image->SetSprite(request._questSprite);
    // The names follow the order even without a picture to show, so such a board still works.
    _currentRequestNameObjects = request._nameQuestObjects;
}

// Only the object's name is cleaned; the order's names are compared as written, so they must be
// listed without such a suffix. "Apple (2) (Clone)" becomes "Apple".
std::string DroneBroad::CleanName(const std::string& name) {
    const std::size_t cut = name.find(" (");
    return cut == std::string::npos ? name : name.substr(0, cut);
}

int DroneBroad::FirstPosition(const std::string& name) const {
    const auto it =
        std::find(_currentRequestNameObjects.begin(), _currentRequestNameObjects.end(), name);
    return it == _currentRequestNameObjects.end()
               ? -1
               : static_cast<int>(it - _currentRequestNameObjects.begin());
}

bool DroneBroad::IsMarkIndex(int position) const {
    return position >= 0 && static_cast<std::size_t>(position) < _checkedImages.size();
}

void DroneBroad::ShowNameMarks(const std::string& name) {
    const auto found = padCounts_.find(name);
    const int count = found == padCounts_.end() ? 0 : found->second;
    int shown = 0;
    // For the order Apple, Pear, Apple and an Apple count of 1, mark 0 shows and mark 2 hides; a
    // count of 2 shows both. Pear's mark is not touched.
    for (std::size_t i = 0; i < _currentRequestNameObjects.size() && i < _checkedImages.size();
         ++i) {
        if (_currentRequestNameObjects[i] != name)
            continue;
        if (engine::Image* mark = _checkedImages[i].Get())
            mark->GetSceneObject().SetActive(shown < count);
        ++shown;
    }
}

void DroneBroad::CheckObjectRequest(const engine::Ref<engine::SceneObject>& obj) {
    const std::string name = obj ? CleanName(obj->Name()) : std::string();
    const int position = obj ? FirstPosition(name) : -1;
    if (position < 0) {
        engine::Debug::LogWarning("Object is NOT part of the current request: " + NameOf(obj));
        return;
    }
    // The count may exceed the marks: with three Apples for two marks, taking one off leaves 2 and
    // both marks stay.
    ++padCounts_[name];
    if (IsMarkIndex(position)) {
        ShowNameMarks(name);
        engine::Debug::Log("Object is part of the current request: " + NameOf(obj));
    }
    Move();
}

void DroneBroad::RemoveObjectRequest(const engine::Ref<engine::SceneObject>& obj) {
    const std::string name = obj ? CleanName(obj->Name()) : std::string();
    const int position = obj ? FirstPosition(name) : -1;
    if (!IsMarkIndex(position)) {
        engine::Debug::LogWarning("Object not found in the current request: " + NameOf(obj));
        return;
    }
    if (int& count = padCounts_[name]; count > 0)
        --count;
    ShowNameMarks(name);
    engine::Debug::Log("Object removed from the current request: " + NameOf(obj));
}

bool DroneBroad::CheckFullTrueAllRequest() const {
    // Every mark counts, even one past the order's last name, and an empty reference counts as not
    // shown.
    return std::all_of(_checkedImages.begin(), _checkedImages.end(),
                       [](const engine::Ref<engine::Image>& mark) {
                           return mark && mark->GetSceneObject().ActiveSelf();
                       });
}

void DroneBroad::Move() {
    if (!CheckFullTrueAllRequest() || !_canDroneMove)
        return;
    if (Drone* drone = _drone.Get())
        drone->MoveToEndPoint();
    else
        engine::Debug::LogWarning("DroneBroad: no drone on '" + GetSceneObject().Name() + "'");
}

void DroneBroad::ResetRequest() {
    for (const auto& mark : _checkedImages)
        if (engine::Image* image = mark.Get())
            image->GetSceneObject().SetActive(false);
    // Old counts would otherwise tick marks of a later order that asks for the same name.
    padCounts_.clear();
    GetRandomQuest();
}

void DroneBroad::ResetAll() {
    // With the names gone, a RemoveObjectRequest made while the pad empties would find no position
    // and change neither marks nor counts.
    _currentRequestNameObjects.clear();
    if (Drone* drone = _drone.Get()) {
        if (const auto pad = drone->GetComponentInChildren<Drag_GetChildFromParent>(true))
            pad->DeleteAllChild();
        else
            engine::Debug::LogWarning("DroneBroad: the drone '" + drone->GetSceneObject().Name() +
                                      "' carries no pad");
    }
    ResetRequest();
}
